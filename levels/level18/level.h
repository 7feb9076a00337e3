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

// A child of a clip that leads to the scene it is named after, `w` by `h`:
// a dark opening in the rock, a small board hung on the wall, or (Clear) the
// part of the drawn clip under it that takes the press.
enum class WayLook { Opening, Board, Clear };
void defineWayChild(plat::Library& lib, const std::string& cls, double w, double h, WayLook look);

// The box a piece of the scenery is drawn in seen near: a clip drawn as that piece stands there.
inline plat::Rect nearOf(const char* kind) {
    return engine::kit::nearBox(engine::Piece{.kind = kind});
}
// The picture size of the pick-ups that lie about.
inline constexpr double kPickUpSize = 64;
// Where the props of the rooms stand: the way to the gap and the way out in the
// courtyard, the two doors, the tile board beside the garden's door and the
// alcove beside the grotto's, the statue, the gap, the hatch and the stone box.
inline constexpr plat::Rect kArchBox{160, 235, 160, 270};
inline constexpr plat::Rect kExitBox{740, 240, 130, 265};
inline constexpr plat::Rect kDoorBox{740, 240, 130, 265};
inline constexpr plat::Rect kTileBoardBox{610, 290, 100, 100};
inline constexpr plat::Rect kAlcoveBox{590, 300, 110, 140};
inline constexpr plat::Rect kStatueBox{360, 185, 360, 320};
inline constexpr plat::Rect kGapBox{290, 540, 480, 130};
inline constexpr plat::Rect kHatchBox{340, 545, 400, 140};
inline constexpr plat::Rect kStoneBoxBox{470, 400, 180, 140};

// The path's cells in the order to press them (puzzles.cpp).
const std::vector<int>& pathOrder();
// The swap board's start frames (puzzles.cpp).
const std::vector<int>& swapStart();

// A reward offered on part `mc` of a last frame at (x, y), its flag set at the click or on landing.
engine::Reward reward18(int item, bool flagAtClick, double x, double y);

namespace look = engine::art;

} // namespace level18
