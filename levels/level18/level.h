#pragma once
// Level 18, the statue room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level18 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
// puzzles.cpp: the path, the swap board and its door, the path's door, the statue, the jigsaw, the boards
void definePuzzles(engine::LevelConfig& c, plat::Library& lib);
void defineTargets(plat::Library& lib); // targets.cpp: the axe's four targets and the other targets
void defineProps(plat::Library& lib);   // props.cpp: the pick-ups, openers, the shells, the intro, the exit
void defineLook(plat::Library& lib);    // look.cpp: the path's map and the doorways inside clips

// A child of a clip that leads to the scene it is named after, drawn as a doorway.
void defineWayChild(plat::Library& lib, const std::string& cls, const std::string& caption,
                    const std::string& emoji);

// The path's cells in the order to press them (puzzles.cpp).
const std::vector<int>& pathOrder();
// The swap board's start frames (puzzles.cpp).
const std::vector<int>& swapStart();

// A reward offered on part `mc` of a last frame at (x, y), its flag set at the click or on landing.
engine::Reward reward18(int item, bool flagAtClick, double x, double y);

namespace look = engine::art;

} // namespace level18
