#pragma once
// Level 7, the kitchen: what its files share.

#include "engine/level.h"

#include <string>

namespace level07 {

// The engine's drawing kit: decoration drawn through art::Decor takes no press.
namespace art = engine::art;

// Fills the level's tables and defines its clip classes (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp); needs the clip classes below.
void addScenes(engine::LevelConfig& c);
// The drop rules of the targets and recipes, in the order the release handler
// tries them (drops.cpp). The two socket panels add theirs after these.
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib);   // locks.cpp: the five dial locks
void defineOpeners(plat::Library& lib); // openers.cpp: the six openers and the scene pick-ups
void defineTargets(plat::Library& lib); // targets.cpp: pot, window, fridge, stand, cup, the two doors
void definePanels(engine::LevelConfig& c, plat::Library& lib); // panels.cpp: flower board, grinder
void defineRecipes(plat::Library& lib); // recipes.cpp: stove, cutting pad, burger board
void defineNotes(plat::Library& lib);   // notes.cpp: the calendar, the two scrolls, the crate

// Pick-ups that lie on a close-up, found by item (openers.cpp).
extern const engine::kit::ScenePickUp kScenePickUps[8];
const engine::kit::ScenePickUp& scenePickUp(int item);

// The dial lock of that class, as its clues show its answer (locks.cpp).
const engine::CycleDialSpec& dialLock(const std::string& className);

// The old scroll and the folded sheet as their item close-ups show them (notes.cpp).
constexpr plat::Rect kScroll{0, 0, 240, 360}, kSheet{0, 0, 300, 375};

// The stand's clip: the side table and the scale standing on it (targets.cpp).
constexpr double kStandW = 360, kStandH = 460;

// The knife: taken from the flower board, used four times on the cutting pad.
constexpr int kKnife = 6;

namespace look {
// Item `item`'s picture in `at` on clip `c` of the level, as the strip shows
// it; `lying`: lying there with its shadow under it (look.cpp).
void item(const plat::Clip& c, plat::Painter& p, int item, plat::Rect at, bool lying = false);
} // namespace look

} // namespace level07
