#pragma once
// Level 20, the diamond room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level20 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The two single drop rules (drops.cpp); the three boards add theirs after them (puzzles.cpp).
void addDrops(engine::LevelConfig& c);
// The locks, the press panel, the openers, the targets, the boards and the pick-ups (puzzles.cpp).
void definePuzzles(engine::LevelConfig& c, plat::Library& lib);
// The square board, the big tile board, its second view and the exit (boards.cpp).
void defineBoards(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: the clues (look.cpp).
void defineLook(plat::Library& lib);

// The twelve dial locks by instance name (lock1, lock2, ...), as their clues show them (puzzles.cpp).
const engine::CycleDialSpec& dialLock(const std::string& name);
// The press panel's order, as button numbers (puzzles.cpp).
const std::vector<int>& pressOrder();
// The thirteen plain pick-ups, each found in a close-up of its own, lying
// where they are found (part "mc", click "takeFun"; puzzles.cpp).
const std::vector<engine::kit::ScenePickUp>& plainPickUps();

namespace look = engine::art;

} // namespace level20
