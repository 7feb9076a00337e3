#pragma once
// Level 9, the corridor of eight rooms: what its files share.

#include "engine/level.h"

#include <string>

namespace level09 {

// Fills the level's tables and defines its clip classes (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp); needs the clip classes below.
void addScenes(engine::LevelConfig& c);
// The drop rules in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib);   // locks.cpp: the eleven dial locks and the lever lock
void defineOpeners(plat::Library& lib); // openers.cpp: the ten openers, the television, the portal links
void defineTargets(plat::Library& lib); // targets.cpp: the reaction and two-stage targets, the remote
void defineDoors(plat::Library& lib);   // doors.cpp: the seven doors and the exit
void defineNotes(plat::Library& lib);   // notes.cpp: the clues, the pick-ups and the room pictures

// The portal pages the two link buttons open (settings of the level).
inline const char* const kPortalPage1 = "https://games.example.org/escape";
inline const char* const kPortalPage2 = "https://games.example.org/rooms";

// Drawing helpers shared by the level's clips (notes.cpp).
namespace look {
using plat::Color;
inline const Color kInk = Color::rgb(0xF2EEE4);
inline const Color kDark = Color::rgb(0x2A1A0A);
inline const Color kPaper = Color::rgb(0xF4EBD6);
inline const Color kGold = Color::rgb(0xF5C451);
// A paper card with a title, the emblem of the lock it answers and a line of big symbols.
void note(plat::Painter& p, double w, double h, const std::string& emblem, const std::string& title,
          const std::string& code);
// A drop area of w by h with the faded picture of the item it waits for (0: none).
// It takes no pointer input, so clicks fall through to what is under it.
void defineHit(plat::Library& lib, const std::string& className, double w, double h, int item,
               std::string caption);
// The lamp of a lock whose gate is an opener: red until the opener's flag is set.
void defineLamp(plat::Library& lib, const std::string& className, std::string flag, std::string on,
                std::string off);
} // namespace look

} // namespace level09
