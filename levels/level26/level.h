#pragma once
// Level 26, the jigsaw room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level26 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules, in the order the release handler tries them, with the
// jigsaw and dice boards whose rules they are (drops.cpp).
void addDrops(engine::LevelConfig& c, plat::Library& lib);
// The five dial locks, the press panel and the pick-ups of the close-ups (puzzles.cpp).
void definePuzzles(plat::Library& lib);
// The targets, the openers, the two doors of the way out and the link (props.cpp).
void defineProps(plat::Library& lib);
// The level's own pictures: its clues, the ladder, the holes of the boards (look.cpp).
void defineLook(plat::Library& lib);

// A dial lock by class name, as its clue shows its answer (puzzles.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);
// The press panel's order of buttons (puzzles.cpp).
const std::vector<std::string>& panelOrder();
// A pick-up lying in a close-up, with its copy in the room (puzzles.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

// An item close-up: the item, its label, and the flag after which the item
// leaves the strip (at the start of play and when its close-up closes).
struct ItemView {
    int item;
    const char* label;
    const char* goneOnce;
};
const std::vector<ItemView>& itemViews();

// Where the rooms' doors, the link and the ladder stand (scenes.cpp places them, props.cpp and look.cpp draw them).
constexpr plat::Rect kKitchenDoor{822, 262, 132, 250}; // the hall's door into the kitchen
constexpr plat::Rect kExitDoor{822, 262, 132, 250};    // the attic's door, the way out
constexpr plat::Rect kLinkBox{24, 646, 180, 50};       // the link, low in the hall's corner
constexpr plat::Rect kHighShelf{800, 96, 170, 56};     // the kitchen's high shelf
constexpr plat::Rect kLadder{830, 168, 110, 344};      // the ladder standing under it
constexpr double kLadderSpotH = 60;                    // the floor under the shelf, where the ladder goes

namespace look = engine::art;

} // namespace level26
