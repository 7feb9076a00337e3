#pragma once
// Level 16, the symbol-board room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level16 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules of the four single targets, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The locks, boards, targets, openers and pick-ups (puzzles.cpp); the boards add their own drop rules.
void definePuzzles(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: its clues (look.cpp).
void defineLook(plat::Library& lib);

// The eight dial locks, by class name, as their clues show their answers (puzzles.cpp).
// A reward offered on part `mc` of a last frame.
engine::Reward reward16(int item);

const engine::CycleDialSpec& dialLock(const std::string& className);
// The plain pick-ups with their room copies (puzzles.cpp).
const std::vector<engine::kit::ScenePickUp>& scenePickUps();
// The thirty presses of the button panel, as button numbers (puzzles.cpp).
const std::vector<int>& panelOrder();

// A dial lock's height, and its width: its rows of dials (puzzles.cpp).
constexpr double kLockH = 200;
double lockWidth(const engine::CycleDialSpec& lock);
// The button panel's and the boards' sizes.
constexpr double kPanelW = 720, kPanelH = 160;
constexpr double kBoardW = 760, kBoardH = 220;
// The clue paper of that class: its size, from (0, 0) (look.cpp).
plat::Rect clueBox(const std::string& className);

namespace look = engine::art;

} // namespace level16
