#pragma once
// Level 17, the ball-board room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level17 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib); // locks.cpp: the twelve dial locks
// boards.cpp: the three set viewers with their drop sets, the ball board, the swap board
void defineBoards(engine::LevelConfig& c, plat::Library& lib);
void defineProps(plat::Library& lib); // props.cpp: the pick-ups, the openers, the targets and the exit
void defineLook(plat::Library& lib);  // look.cpp: the clue views

// A dial lock by class name, as its clues show it (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);
// Every dial lock's class, in the order of the lock table (locks.cpp).
const std::vector<std::string>& lockClasses();

// A reward offered on part `oc` of a last frame at (x, y), its flag set at the click or on landing.
engine::Reward reward17(int item, bool flagAtClick, double x, double y);

// The box a piece of the scenery is drawn in, seen near in a close-up: an
// opener or target drawn as that piece stands there.
inline plat::Rect nearOf(const char* kind) {
    return engine::kit::nearBox(engine::Piece{.kind = kind});
}
// The size of a clue paper or board that hangs alone on a close-up's wall (look.cpp).
plat::Rect propBox(const std::string& className);
// The picture size of the pick-ups that lie about.
inline constexpr double kPickUpSize = 64;
// Where the back room's cabinet and its loose clue paper stand.
inline constexpr plat::Rect kCabinetBox{560, 300, 230, 230};
inline constexpr plat::Point kPaperSpot{330, 600};
// The boards: the ball board's six places and the swap board's sixteen tiles.
inline constexpr plat::Rect kBallBoard{0, 0, 624, 230};
inline constexpr plat::Rect kSwapBoard{0, 0, 364, 364};

namespace look = engine::art;

} // namespace level17
