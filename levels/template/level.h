#pragma once
// Level 00, the template room: what its files share.

#include "engine/level.h"

#include <string>

namespace level00 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The puzzles and props (puzzles.cpp).
void definePuzzles(plat::Library& lib);
// The level's own pictures: its clues (look.cpp).
void defineLook(plat::Library& lib);

// The dial lock, as its clue shows its answer (puzzles.cpp).
const engine::CycleDialSpec& boxLock();

// The pick-up on the shelf and its copy in the room (puzzles.cpp).
const engine::kit::ScenePickUp& shelfKey();

namespace look = engine::art;

} // namespace level00
