#pragma once
// Level 23, the ring-lock room: what its files share.

#include "engine/level.h"

#include <string>

namespace level23 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules of the single targets and the weight chain, in release order (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The dial locks and the ring lock (locks.cpp).
void defineLocks(plat::Library& lib);
// The openers, targets, holders (the two sets add their rules), the sword display and the exit (props.cpp).
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: its clues and the coin display (look.cpp).
void defineLook(plat::Library& lib);

// A dial lock by class name, as its clue shows its answer (locks.cpp).
const engine::CycleDialSpec& dialLock(const std::string& className);
// The ring lock (locks.cpp).
const engine::RingRotateSpec& ringLock();
// The pick-up of an item lying in a close-up, with its copy in the room (props.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

namespace look = engine::art;

} // namespace level23
