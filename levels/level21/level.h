#pragma once
// Level 21, the demolition room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level21 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The locks, boards, targets, containers and pick-ups (puzzles.cpp); the three
// collect-all sets add their own drop rules, after the single ones.
void definePuzzles(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: its clues and the ways inside clips (look.cpp).
void defineLook(plat::Library& lib);

// The two tools and the targets that use them up.
const engine::ReusableToolSpec& screwdriver();
const engine::ReusableToolSpec& cutter();

// The locks, as their clues show their answers (puzzles.cpp).
const engine::CycleDialSpec& hammerLock();
const engine::CycleDialSpec& ropeLock();
const engine::CycleDialSpec& symbolLock();
const engine::CycleDialSpec& paperLock();
const engine::CycleDialSpec& gridLock();
// The keypad's code, as key names (n10 is the 0 key).
const std::vector<std::string>& keypadCode();
// The start frame of each tile of the star board's swap, tile 1 first.
const std::vector<int>& swapStart();

// A way inside a clip: a child named after the scene it leads to (look.cpp).
// `cls` is the class to define; it is drawn as a doorway with its caption.
void defineWay(plat::Library& lib, const std::string& cls, const std::string& caption);

namespace look = engine::art;

} // namespace level21
