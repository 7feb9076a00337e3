#pragma once
// Level 6, the painted-walls room: what its files share.

#include "engine/level.h"

#include <string>

namespace level06 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp); needs the clip classes below.
void addScenes(engine::LevelConfig& c);
// The drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib);    // locks.cpp: the five dial locks, the button panel, the bulb
void defineOpeners(plat::Library& lib);  // openers.cpp: the three openers and every pick-up
void defineTargets(plat::Library& lib);  // targets.cpp: drawers, hammer, crate, wheel, walls, door, exit
void definePanels(plat::Library& lib);   // panels.cpp: the object board, the sky panel, the colour panel
void defineGuitar(plat::Library& lib);   // guitar.cpp: the four strings
void definePairs(plat::Library& lib);    // pairs.cpp: the Gem Chart's pairs game and the Gem
void defineSceneArt(plat::Library& lib); // look.cpp: the poster, the paper, the painted walls

// The Gem Chart close-up's own frame script: the Gem and the pairs game (pairs.cpp).
void setUpPairs(engine::GameMc& g);
// Each wall calls this when its paint has dried: the brush comes back, or
// after the third wall it is used up and the clue view opens (targets.cpp).
void brushcheck(engine::GameMc& g);

// Pick-ups that stand on a close-up, with a look-only copy in the room whose
// doorway leads to them (openers.cpp).
extern const engine::kit::ScenePickUp kScenePickUps[7];
const engine::kit::ScenePickUp& scenePickUp(int item);

// The click parts "mc" of the level's own clip `cls` (one for each of its
// `stages` click stops) are the thing the clip draws itself: they stand at its
// corner and draw `draw` (openers.cpp).
void drawnPart(plat::Library& lib, const std::string& cls, int stages, plat::DrawFn draw);

// The dial lock of that class, as its clues show its answer (locks.cpp).
const engine::CycleDialSpec& dialLock(const std::string& className);

// The level draws with the engine's drawing kit.
namespace look = engine::art;

} // namespace level06
