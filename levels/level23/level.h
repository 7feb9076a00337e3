#pragma once
// Level 23, the ring-lock room: what its files share.

#include "engine/level.h"

#include <string>

namespace level23 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules of the single targets and the weight chain, in release order (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The dial locks and the ring lock (locks.cpp).
void defineLocks(plat::Library& lib);
// The openers, targets, holders (the two sets add their rules), the sword display and the exit (props.cpp).
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: its clues and the coin display (look.cpp).
void defineLook(plat::Library& lib);

// A dial lock by class name, as its clue shows its answer (locks.cpp).
const engine::CycleDialSpec& dialLock(const std::string& className);
// The ring lock (locks.cpp).
const engine::RingRotateSpec& ringLock();
// The pick-up of an item lying in a close-up, with its copy in the room (props.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

// Sizes and places the scene table lays the level's clips out by (locks.cpp,
// props.cpp and look.cpp draw them so).
constexpr double kDialH = 170; // a dial lock
constexpr double dialW(int dials) {
    return 90.0 * dials + 16;
}
constexpr double kRingW = 720, kRingH = 545;     // the ring lock's board
constexpr double kTargetW = 480, kTargetH = 330; // the syrup tin
constexpr double kChestW = 520, kChestH = 330;   // the chest with its three sockets
constexpr double kScaleX = 150, kScaleY = 190;   // the scale, 460 by 420
constexpr double kScaleW = 460, kScaleH = 420;
constexpr double kFireX = 140, kFireY = 150; // the fireplace, 560 by 470
constexpr double kFireW = 560, kFireH = 470;
constexpr double kBesideX = 860, kBesideY = 600;     // a pick-up lying on the floor beside a close-up's clip
constexpr double kCrestW = 520, kCrestH = 380;       // the crest, the way out
constexpr double kBookW = 300, kBookH = 440;         // the locked book
constexpr double kRingClueW = 420, kRingClueH = 420; // the clue paper of the ring lock
constexpr double kHatchW = 220, kHatchH = 250;       // a hatch in the wall
constexpr double kCaseH = 430;                       // the sword cabinet
constexpr double kFloorY = 610; // where a clip standing on a close-up's floor has its foot

// The paper a clue of the dial lock `lock` is drawn on (look.cpp).
plat::Rect clueBox(const std::string& lock);
// The skull standing on its side table in its close-up: the clip's size and
// where the two are drawn in it (props.cpp).
struct SkullStand {
    double w = 0, h = 0;
    plat::Rect skull, table;
};
SkullStand skullStand();
// The two hatches of a close-up, side by side on its wall (props.cpp).
std::vector<engine::Prop> hatches(const std::string& left, const std::string& right,
                                  const std::string& leftName, const std::string& rightName);
// The sword hooks and the sword case, side by side on the armoury's wall (props.cpp).
std::vector<engine::Prop> swordWall();

namespace look = engine::art;

} // namespace level23
