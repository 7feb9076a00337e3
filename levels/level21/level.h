#pragma once
// Level 21, the demolition room: what its files share.

#include "engine/level.h"

#include <functional>
#include <string>
#include <vector>

namespace level21 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The locks, boards, targets, containers and pick-ups (puzzles.cpp); the three
// collect-all sets add their own drop rules, after the single ones.
void definePuzzles(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: its clues and the ways inside clips (look.cpp).
void defineLook(plat::Library& lib);

// The two tools and the targets that use them up.
const engine::ReusableToolSpec& screwdriver();
const engine::ReusableToolSpec& cutter();

// The locks, as their clues show their answers (puzzles.cpp).
const engine::CycleDialSpec& hammerLock();
const engine::CycleDialSpec& ropeLock();
const engine::CycleDialSpec& symbolLock();
const engine::CycleDialSpec& paperLock();
const engine::CycleDialSpec& gridLock();
// The keypad's code, as key names (n10 is the 0 key).
const std::vector<std::string>& keypadCode();
// The start frame of each tile of the star board's swap, tile 1 first.
const std::vector<int>& swapStart();

// The plain pick-ups, each found in a close-up (puzzles.cpp), and the row that gives `item`.
const std::vector<engine::kit::ScenePickUp>& plainPickUps();
const engine::kit::ScenePickUp& pickUpOf(int item);
// Where a piece of that kind stands large in its close-up (kit::nearBox): the
// openers and targets drawn as the piece take its box.
plat::Rect nearOf(const std::string& kind);

// A way inside a clip: a child named after the scene it leads to (look.cpp).
// `cls` is the class to define; it is drawn as the piece `kind` of the
// scenery in a box of `w` by `h`, open once its clip stands on `openFrom` or
// later (0: never).
void defineWay(plat::Library& lib, const std::string& cls, const std::string& kind, double w, double h,
               int openFrom = 0);
// A way drawn by `draw` in a box of `w` by h, told whether its clip stands on its end state.
void defineDrawnWay(plat::Library& lib, const std::string& cls, double w, double h,
                    std::function<void(plat::Painter&, plat::Rect, bool)> draw);
// A clip's drawing by `draw` in a box of `w` by `h`, told whether it stands on its end state.
plat::DrawFn drawnAt(double w, double h, std::function<void(plat::Painter&, plat::Rect, bool)> draw);

// The level's own drawings of things the scenery library has no piece for,
// each in the box it is given, in its state (look.cpp).
namespace drawn {
// Wire wound twice round a chest.
void wireBands(plat::Painter& p, plat::Rect box);
// A cable taut between two boxes on the wall, or cut.
void taughtCable(plat::Painter& p, plat::Rect box, bool cut);
// A door behind a wire mesh, or the cut mesh leaning on the wall.
void cagedDoor(plat::Painter& p, plat::Rect box, bool cut);
// A patch of bare bricks, or broken through.
void brickWall(plat::Painter& p, plat::Rect box, bool broken);
// A hatch in the floor barred and padlocked, or the opened padlock lying by it.
void padlockedHatch(plat::Painter& p, plat::Rect box, bool open);
// A rope ladder hanging from the loft.
void ropeLadder(plat::Painter& p, plat::Rect box, bool);
// A thick wall bound with steel, or blown open.
void thickWall(plat::Painter& p, plat::Rect box, bool blown);
// Three bookcases side by side, or swung open on the recess behind.
void bookcaseWall(plat::Painter& p, plat::Rect box, bool open);
// A row of lamps in their box, each lit or not.
void lampBox(plat::Painter& p, plat::Rect box, const std::vector<bool>& lit);
} // namespace drawn

// The blast room's thick wall (scenes.cpp places it).
constexpr double kThickWallW = 340, kThickWallH = 260;

namespace look = engine::art;

} // namespace level21
