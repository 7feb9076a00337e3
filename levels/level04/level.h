#pragma once
// The chess room: what the files of this level share. Each file builds one
// part of the level's tables or clip classes; makeLevel (level.cpp) puts them
// together.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level04 {

// The engine's drawing kit: decoration drawn through art::Decor takes no press.
namespace art = engine::art;

// state.cpp: options, flags, items, the reset / restore / hide / re-hide lists.
void declareState(engine::LevelConfig& c);
// The 75 flags in their stored order.
const std::vector<std::string>& flagNames();

// scenes.cpp: the scene table, its rooms drawn from the table of spots.
void buildScenes(engine::LevelConfig& c);

// drops.cpp: the release rules, in the order they are tried.
void addDrops(engine::LevelConfig& c);

// locks.cpp: the dial locks, drawn on their pieces, and the button panel.
void defineLocks(plat::Library& lib);
// The locks whose clues are written from their answers: the little box's
// (the greeting card), the wall safe's (the clue paper), the bar cabinet's
// (the poured glasses) and the bottle rack's (the three flaps, red, yellow
// and blue for its dials N1 to N3).
const engine::CycleDialSpec& lidBoxLock();
const engine::CycleDialSpec& wallSafeLock();
const engine::CycleDialSpec& barCabinetLock();
const engine::CycleDialSpec& bottleRackLock();
// The button panel's symbols in the order they are pressed (the painting's clue).
std::vector<std::string> buttonOrder();
// openers.cpp: the cupboard, the flaps, the chest, the dustbin, the shelf and fridge pick-ups.
void defineOpeners(plat::Library& lib);
// boards.cpp: the roast, the glasses, the mixing box, the paper, the card table, the chess board.
void defineBoards(plat::Library& lib);
// look.cpp: scene pick-ups, room copies, clue pictures, item close-up cards, the exit door.
void defineArt(plat::Library& lib);
// A pick-up on a close-up, lying where it is found, with its copy on the room's piece it is found in.
const engine::kit::ScenePickUp& scenePickUp(int item);
// The whisky's and the lemon juice's rows: only their room copies, the close-up
// holding each in a clip of its own.
engine::kit::ScenePickUp heldPickUp(int item);
// Where a piece of that kind stands large in its close-up (kit::nearBox): the
// clips drawn as the piece near take its box.
plat::Rect nearOf(const std::string& kind);

// What is placed by hand: the exit door and its plate in the bar lounge, the
// whisky on its shelf, the lemon juice in the fridge and the lid box inside
// the open cupboard.
constexpr plat::Rect kExitDoor{834, 294, 114, 218};
constexpr plat::Rect kDoorPlate{860, 238, 62, 34};
constexpr plat::Point kWhiskyAt{542, 257};
constexpr plat::Point kLemonAt{536, 204};
constexpr plat::Rect kLidBox{400, 318, 260, 132};
constexpr plat::Point kLidBoxAt{kLidBox.x, kLidBox.y};

void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// Drawing and class helpers shared by the clip files (look.cpp).
namespace paint {
constexpr plat::Color ink = plat::Color::rgb(0xF2EEE4);
constexpr plat::Color dark = plat::Color::rgb(0x2A1A0A);
constexpr plat::Color wood = plat::Color::rgb(0x7B4A21);
constexpr plat::Color woodDark = plat::Color::rgb(0x3B2210);
constexpr plat::Color brass = plat::Color::rgb(0xC9A66B);
constexpr plat::Color gold = plat::Color::rgb(0xF5C451);
constexpr plat::Color paper = plat::Color::rgb(0xF4EBD6);
constexpr plat::Color red = plat::Color::rgb(0xD64545);
constexpr plat::Color yellow = plat::Color::rgb(0xF2C53D);
constexpr plat::Color blue = plat::Color::rgb(0x3F7FD6);

// A shape that is drawn but takes no pointer and no overlap test.
inline plat::Shape& deco(plat::Shape& s) {
    s.hit = false;
    return s;
}
void emoji(plat::Painter& p, double x, double y, double size, const std::string& e);
void label(plat::Painter& p, plat::Rect box, const std::string& text, double size, plat::Color color = ink,
           bool bold = true);
// 0 at `from`, 1 at `to`.
double progress(int frame, int from, int to);
} // namespace paint

// The names the level's files use unqualified.
using namespace engine;
using namespace paint;
using plat::Clip;
using plat::Color;
using plat::Painter;

// Gives a part a family placed on a class its own look and place (the family
// draws its click parts and dials as plain buttons).
void restylePart(plat::Library& lib, const std::string& className, const std::string& part, double x,
                 double y, plat::DrawFn draw = {});
// Adds a label to a frame of a class already defined.
void addLabel(plat::Library& lib, const std::string& className, int frame, const std::string& label);
// The clip's shapes take no pointer at all (pictures over hotspots).
void inertClass(plat::Library& lib, const std::string& className, plat::DrawFn draw, int frames = 1);

} // namespace level04
