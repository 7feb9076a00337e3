#pragma once
// Level 24, the dress-board room: what its files share.

#include "engine/level.h"

#include <string>

namespace level24 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules and the flask's chain, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The press panels, the dial locks and the lamp switch (locks.cpp).
void defineLocks(plat::Library& lib);
// The targets, the three holders (which add their drop rules after the flask's), the flask, the
// wardrobes, the door and the way out, the game corner and the scene's pick-ups (props.cpp).
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: its clues (look.cpp).
void defineLook(plat::Library& lib);

// The five dial locks, by class name, as their clues show their answers (locks.cpp).
const engine::CycleDialSpec& dialLock(const std::string& className);
// The answer of a press panel, as the names of its buttons in the order to press (locks.cpp).
const std::string& pressAnswer(const std::string& className);

// Which dress goes on which doll: the two items of doll 1, 2 and 3 (props.cpp).
const std::vector<std::vector<int>>& dollDresses();

// The pick-ups that stand in close-ups, with their copies in the rooms (props.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

// Sizes the scene table places the level's clips by (props.cpp and locks.cpp draw them so).
constexpr double kPanelW = 300, kPanelH = 320; // a press panel of nine buttons
constexpr double kDialH = 170;                 // a dial lock
constexpr double dialW(int dials) {
    return 90.0 * dials + 16;
}
constexpr double kTargetW = 480, kTargetH = 300; // the screwed panel, the chained box
constexpr double kHolderW = 520, kHolderH = 300; // the key panel
constexpr double kBoxW = 300;                    // the button box (as high as the key panel)
// The lamp's close-up: the switch on the wall at its top left, the lamp beside it.
constexpr double kSwitchX = 200, kSwitchY = 230;
// The workshop door, in the back wall.
constexpr plat::Rect kDoorBox{822, 262, 132, 250};
// The game corner's links and its poster (props.cpp defines them).
std::vector<engine::Prop> gameCorner();

// The game portal: its pages are its host, then "/play/", a game's slug, then "/overview".
inline const char* const kPortalHost = "https://games.example.org";

namespace look = engine::art;

} // namespace level24
