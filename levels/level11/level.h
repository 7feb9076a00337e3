#pragma once
// Level 11, the garage: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level11 {

// Fills the level's tables and defines its clip classes (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp); needs the clip classes below.
void addScenes(engine::LevelConfig& c, plat::Library& lib);
// The drop rules in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineProps(plat::Library& lib);  // props.cpp: openers, staged targets, reactions, the exit, the link
void defineLocks(plat::Library& lib);  // locks.cpp: the five dial locks, the clock, the press panel
void defineBoards(plat::Library& lib); // boards.cpp: the car board, the matchsticks, the nut holder
void defineLook(plat::Library& lib);   // look.cpp: the clues, the codes, the item close-up pictures

// The dial locks by class name, the clock among them, as their clues show them (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);

// The hall door in the back wall, and the corner where the link to more games sits.
constexpr plat::Rect kDoorBox{822, 262, 132, 250};
constexpr plat::Rect kLinkBox{28, 636, 180, 50};
// The sizes of the openers seen near: a cabinet or a chest of drawers, the
// paint tin beside the drawers, the latch on the workbench.
constexpr double kCabinet = 280, kTinW = 170, kTinH = 146, kLatchW = 130, kLatchH = 170;

// The targets drawn as the things themselves in their close-ups: the tool
// board's screwed plate (on the wall), the old car and the iron box (on the floor).
constexpr plat::Rect kToolBoard{0, 0, 330, 270}, kCarNear{0, 0, 500, 216}, kIronBox{0, 0, 330, 240};
// The wired box, a metal case standing on the bench near, and the garage's chest of drawers.
constexpr plat::Rect kWiredBox{0, 0, 400, 292}, kDrawer{0, 0, 320, 340};

// The eight pick-ups lying in close-ups, each with its copy in its room (look.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

// The matchstick board's slots: three seven-bar figures side by side.
std::vector<engine::StickPlace> stickPlaces();
inline const std::vector<int> kStickGoal = {1, 2, 3, 4, 5, 7, 11, 14, 20};

// Drawing helpers shared by the level's clips: the drawing kit and a card.
namespace look {
using namespace engine::art;
// A framed card with a pictogram, a title above and a line of text beneath.
void card(plat::Painter& p, double w, double h, const std::string& emoji, const std::string& title,
          const std::string& text, bool done);
} // namespace look

} // namespace level11
