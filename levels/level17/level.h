#pragma once
// Level 17, the ball-board room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level17 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib); // locks.cpp: the twelve dial locks
// boards.cpp: the three set viewers with their drop sets, the ball board, the swap board
void defineBoards(engine::LevelConfig& c, plat::Library& lib);
void defineProps(plat::Library& lib); // props.cpp: the pick-ups, the openers, the targets and the exit
void defineLook(plat::Library& lib);  // look.cpp: the clue views

// A dial lock by class name, as its clues show it (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);
// Every dial lock's class, in the order of the lock table (locks.cpp).
const std::vector<std::string>& lockClasses();

// A reward offered on part `oc` of a last frame at (x, y), its flag set at the click or on landing.
engine::Reward reward17(int item, bool flagAtClick, double x, double y);

namespace look = engine::art;

} // namespace level17
