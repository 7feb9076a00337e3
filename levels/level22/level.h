#pragma once
// Level 22, the star-holder room: what its files share.

#include "engine/level.h"

#include <string>

namespace level22 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules of the single targets, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The dial locks and the digit steppers (locks.cpp).
void defineLocks(plat::Library& lib);
// The paired-dials panel aws_232 (panel.cpp).
void definePanel(plat::Library& lib);
// The props: targets, the star holder (with its drop rules), the shoe and the
// cup, the openers, the paper fold, the exit and the share buttons (props.cpp).
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: its clues (look.cpp).
void defineLook(plat::Library& lib);

// A dial lock or the digit steppers, by class name, as its clue shows its answer (locks.cpp).
const engine::CycleDialSpec& dialLock(const std::string& className);
// The pick-up of an item lying in a close-up, with its copy in the room (props.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

// The paired dials: the settings (s1, s2) each pair accepts (panel.cpp).
struct PanelPair {
    std::string doneFlag; // "adone".."ddone"
    std::pair<int, int> first, second;
};
const std::vector<PanelPair>& panelPairs();

// The shoe's stages, for the drop rules that feed it (props.cpp).
const engine::StagedClipSpec& shoeStages();

// The box of a clue drawn by the level, from (0, 0) (look.cpp).
plat::Rect clueBox(const std::string& className);
// The three share buttons pinned on the notice board (props.cpp).
std::vector<engine::Prop> shareCorner();
// Where the two fronts of a close-up that opens one by one stand: the
// drawers one above the other (`stacked`), the cupboard's doors side by side;
// `k` 0 or 1 (props.cpp).
plat::Rect frontBox(bool stacked, int k);

// Sizes the scene table places by.
constexpr double kPanelW = 760, kPanelH = 420;   // the paired dials
constexpr double kHolderW = 420, kHolderH = 380; // the star holder
// The bedroom's door and its lamp, placed by hand.
constexpr plat::Rect kDoorBox{826, 226, 136, 285};
constexpr plat::Rect kLampBox{90, 330, 96, 276};

namespace look = engine::art;

} // namespace level22
