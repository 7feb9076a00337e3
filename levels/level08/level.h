#pragma once
// Level 8, the three-board room: what its files share.

#include "engine/level.h"

#include <string>

namespace level08 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp); needs the clip classes below.
void addScenes(engine::LevelConfig& c);
// The fourteen single-target drop rules, in the order the release handler
// tries them (drops.cpp). The three boards add theirs after these.
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib); // locks.cpp: the six dial locks
void defineProps(plat::Library& lib); // props.cpp: targets, cage, chair, openers, exit, pick-ups
void defineBoards(engine::LevelConfig& c, plat::Library& lib); // boards.cpp: gem, knife and star boards
void defineLook(plat::Library& lib);                           // look.cpp: the clues

// The dial lock of that class, as its clue shows its answer (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);

// Pick-ups found in a close-up, with their copies in the room (props.cpp).
const engine::kit::ScenePickUp& vaseGem();     // gem 3 in the vase, zoom4 off the hall
const engine::kit::ScenePickUp& trunkGem();    // gem 4 in the old trunk, zoom10 off the study
const engine::kit::ScenePickUp& trunkAnchor(); // the anchor beside it

// The knife last laid on the chair, for the chair to give back: neither stored nor reset.
inline constexpr const char* kChairKnife = "bnum";

namespace look {
using namespace engine::art;
// A clue sheet of w by h: its lock's emblem, a title and the lock's answer.
void note(plat::Painter& p, double w, double h, const engine::CycleDialSpec& lock, const std::string& title);
} // namespace look

} // namespace level08
