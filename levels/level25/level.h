#pragma once
// Level 25, the doll-board room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level25 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The magnet's two uses, the plate, the lamp, the lever and the piggy bank's
// chain, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The seven dial locks (locks.cpp).
void defineLocks(plat::Library& lib);
// The pick-ups, the drawer, the piggy bank, the magnet's two targets, the doll
// board (which adds its drop rules), the lamp, the plate, the link and the way
// out (props.cpp).
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The clues (look.cpp).
void defineLook(plat::Library& lib);

// A lock by class name, as its clue shows it (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);

// The magnet: lent to the hole and the socket, used up after both.
const engine::ReusableToolSpec& magnet();
// The scene clip's check of the magnet, run by each of its targets when its run
// ends: used on both, it leaves the strip; else it shows in its slot again.
void checkmagnet(engine::GameMc& g);

// The pick-ups found in the close-ups, with their room pictures (props.cpp).
const std::vector<engine::kit::ScenePickUp>& scenePickUps();
const engine::kit::ScenePickUp& scenePickUp(int item);

// Sizes and places the scene table sets the level's clips by (props.cpp and locks.cpp draw them so).
constexpr double kLockW = 480, kLockH = 240;     // a dial lock of up to four dials
constexpr double kSixW = 616;                    // the six-dial lock
constexpr double kTargetW = 420, kTargetH = 280; // the hole in the wall, the deep socket
// The lamp's close-up: its clip's place, and in it the lamp, the wall socket
// and the switch on the cord.
constexpr double kLampX = 200, kLampY = 150;
constexpr plat::Rect kLampPiece{440, -70, 130, 430};
constexpr plat::Rect kSocket{40, 280, 80, 80};
constexpr plat::Rect kSwitch{200, 330, 60, 34};
constexpr plat::Rect kDoorBox{822, 262, 132, 250}; // the hall's door, in its back wall
constexpr plat::Rect kLinkBox{24, 646, 180, 50};   // the link, low in the living room's corner

// The publisher's developer page that the link in the hall opens.
inline const char* const kDeveloperPage = "https://example.com/developer";

namespace look = engine::art;

} // namespace level25
