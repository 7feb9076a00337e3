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
void defineSceneArt(plat::Library& lib); // scenes.cpp: the poster, the paper, the painted walls

// The Gem Chart close-up's own frame script: the Gem and the pairs game (pairs.cpp).
void setUpPairs(engine::GameMc& g);
// Each wall calls this when its paint has dried: the brush comes back, or
// after the third wall it is used up and the clue view opens (targets.cpp).
void brushcheck(engine::GameMc& g);

// Pick-up parts that stand on a scene frame, with a look-only copy in the room
// whose doorway leads to them (openers.cpp).
struct ScenePickUp {
    int item;
    const char* flag;
    const char* holderClass; // the close-up's pick-up, part "pt" + item
    const char* copyClass;   // the room's picture of it, same part name, no input
};
extern const ScenePickUp kScenePickUps[7];

// Drawing helpers shared by the level's clips.
namespace look {
using plat::Color;
inline const Color kInk = Color::rgb(0xF2EEE4);
inline const Color kDark = Color::rgb(0x2A1A0A);
inline const Color kWood = Color::rgb(0x6B4423);
inline const Color kWoodEdge = Color::rgb(0xC9A66B);
inline const Color kPaper = Color::rgb(0xF4EBD6);
inline const Color kMetal = Color::rgb(0x5A6A7A);
inline const Color kMetalEdge = Color::rgb(0xC0CCD8);
// A round dial face with a symbol, like the dial locks show.
void dialFace(plat::Painter& p, double cx, double cy, double r, const std::string& symbol,
              Color rim = Color::rgb(0x6B4F2A));
// Caption text beneath a clip of width w and height h.
void caption(plat::Painter& p, double w, double h, const std::string& text);
// A progress bar for a clip that is animating between frames a and b.
void progress(plat::Painter& p, double x, double y, double w, int frame, int from, int to);
} // namespace look

} // namespace level06
