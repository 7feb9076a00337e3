#pragma once
// Level 9, the corridor of eight rooms: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level09 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp); needs the clip classes below.
void addScenes(engine::LevelConfig& c);
// The drop rules in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib);   // locks.cpp: the eleven dial locks and the lever box
void defineOpeners(plat::Library& lib); // openers.cpp: the openers, the television, the links, the pick-ups
void defineTargets(plat::Library& lib); // targets.cpp: the reaction and two-stage targets, the remote
void defineDoors(plat::Library& lib);   // doors.cpp: the seven doors and the exit
void defineLook(plat::Library& lib);    // look.cpp: the clues on scenes and in item close-ups

// A lock by its class, as its clue shows its answer (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);

// The pick-ups found in close-ups, each with its picture in the room (openers.cpp).
const std::vector<engine::kit::ScenePickUp>& scenePickUps();

// Where each room's door stands in its back wall, and the pond on room 7's floor.
constexpr plat::Rect kDoorBox{822, 262, 132, 250};
constexpr plat::Rect kPondBox{200, 566, 300, 96};

// The chalkboard in its close-up.
constexpr double kChalkboardW = 620, kChalkboardH = 380;

// The portal pages the two link buttons open (settings of the level).
inline const char* const kPortalPage1 = "https://games.example.org/escape";
inline const char* const kPortalPage2 = "https://games.example.org/rooms";

// Drawing: the kit's palette and decoration, and the level's own helpers (look.cpp).
namespace look {
using namespace engine::art;
// A paper card with the emblem and name (or `title`) of the lock it answers, and
// that lock's answer.
void note(plat::Painter& p, double w, double h, const engine::CycleDialSpec& lock, std::string title = {});
// The lamp of a lock whose gate is an opener: red until the opener's flag is set, then green.
void defineLamp(plat::Library& lib, const std::string& className, std::string flag);
} // namespace look

} // namespace level09
