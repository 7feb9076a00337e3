#pragma once
// Level 8, the three-board room: what its files share.

#include "engine/level.h"

#include <string>

namespace level08 {

// Fills the level's tables and defines its clip classes (level.cpp).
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
void defineProps(plat::Library& lib); // props.cpp: targets, cage, chair, openers, exit
void defineBoards(engine::LevelConfig& c, plat::Library& lib); // boards.cpp: gem, knife and star boards
void defineNotes(plat::Library& lib);                          // notes.cpp: the clues and the scene pick-ups

// The answer of the dial lock of that class in its dials' own numerals: what its clue shows.
std::string answerOf(const std::string& lockClass);

// The knife last laid on the chair: neither stored nor reset.
inline constexpr const char* kChairKnife = "bnum";

// Drawing helpers shared by the level's clips.
namespace look {
using plat::Color;
inline const Color kInk = Color::rgb(0xF2EEE4);
inline const Color kDark = Color::rgb(0x2A1A0A);
inline const Color kPaper = Color::rgb(0xF4EBD6);
inline const Color kGold = Color::rgb(0xF5C451);
// A drop area of w by h with a caption along its foot (what the overlap test measures).
void defineArea(plat::Library& lib, const std::string& className, double w, double h, std::string caption);
// A sheet with an emblem, a title and an answer in big numerals.
void note(plat::Painter& p, double w, double h, const std::string& emblem, const std::string& title,
          const std::string& text);
} // namespace look

} // namespace level08
