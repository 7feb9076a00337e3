#pragma once
// Level 12, the sign-and-symbol room: what its files share.

#include "engine/level.h"

#include <string>

namespace level12 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules, in the order the release handler tries them, and the two
// boards (drops.cpp).
void addDrops(engine::LevelConfig& c, plat::Library& lib);
// The five dial locks and the tile swap (puzzles.cpp).
void definePuzzles(plat::Library& lib);
// The openers, the plant, the drawer, the reactions, the dog and the exit (props.cpp).
void defineProps(plat::Library& lib);
// The level's own pictures: its clues (look.cpp).
void defineLook(plat::Library& lib);

// A dial lock by class name, as its clue shows its answer (puzzles.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);
// The five signs the tiles show, in the order of the goal (puzzles.cpp).
const std::vector<std::string>& tileSymbols();

// The study door in the hall's back wall, and the way out in the study's.
constexpr plat::Rect kDoorBox{822, 262, 132, 250};
// The openers seen near: the small box and the cupboard, a lock's cover.
constexpr double kBoxW = 320, kBoxH = 260, kCoverW = 300, kCoverH = 220;

// The targets drawn as the things themselves in their close-ups: the brick
// wall's plaster (on the wall), the bed with its pillow and the dog (on the floor).
constexpr plat::Rect kWallNear{0, 0, 380, 250}, kBedNear{0, 0, 460, 250}, kDogNear{0, 0, 360, 250};

// The four pick-ups lying in close-ups, each with its copy in a room (puzzles.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

namespace look = engine::art;

} // namespace level12
