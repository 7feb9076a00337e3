#pragma once
// Level 10, the puzzle-box room: what its files share.

#include "engine/level.h"

#include <cmath>
#include <string>
#include <vector>

namespace level10 {

// Fills the level's tables and defines its clip classes (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules and the camera rules, in release order (drops.cpp); the
// collect-all sets add theirs where their holders are defined.
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineNotes(plat::Library& lib);                         // look.cpp: the clue notes and papers
void defineShell(engine::LevelConfig& c, plat::Library& lib); // shell.cpp: the cup board smc
void defineGrid(engine::LevelConfig& c, plat::Library& lib);  // grid.cpp: the board puzMc2 and its twin
void defineRings(engine::LevelConfig& c, plat::Library& lib); // rings.cpp: ring rows, rotating groups
void defineLocks(engine::LevelConfig& c, plat::Library& lib); // locks.cpp: the five dial locks
void defineProps(plat::Library& lib); // props.cpp: probes, openers, key hole, roller, door, exit, pick-ups
void defineShare(plat::Library& lib); // share.cpp: the three share buttons and the store link
// The six pick-ups that lie in close-ups (items 1, 2, 3, 4, 9, 18), each with its room copy.
const engine::kit::ScenePickUp& scenePickUp(int item);

// The cup board's shuffle draw: from the draw list `arr`, three cup numbers in
// the order drawn, each index ceil(r * (length - 1)) for a fresh r from `random`.
template <class Random> std::vector<int> drawOrder(std::vector<int> arr, Random&& random);

// The grid walk's board: 15 by 9 cells, the blades' rows by look.
constexpr int kColumns = 15, kRows = 9;
// The row blade `blade` (its column) covers on look `frame`.
int bladeRow(int blade, int frame);
// The blade's look after one step from `frame`.
int bladeNext(int frame);

// The rotating groups' edges (index 1 to 60): the corner each starts from on
// the 5 by 5 grid and whether it stands upright (rings.cpp).
struct EdgePlace {
    int gx = 0, gy = 0;
    bool upright = false;
};
std::vector<EdgePlace> edgePlaces();

// Where the level's own clips stand: the sizes of the puzzles seen near, the
// camera probes and the front door of the porch (the way out stands in it).
constexpr double kShellW = 520, kShellH = 320; // the cup board smc
constexpr double kProbeW = 460, kProbeH = 330; // each camera probe
constexpr double kWheelW = 380, kWheelH = 440; // the wheel lid wheelMc
constexpr double kTileW = 640, kTileH = 420;   // the tile box puzzleMc
constexpr double kHexW = 340, kHexH = 260;     // the hex box hexMc
constexpr double kBladeW = 520, kBladeH = 400; // the blade board puzMc2 and its twin
inline constexpr plat::Rect kFrontDoor{800, 212, 150, 290};
inline constexpr plat::Rect kBin{362, 170, 360, 300}; // the dustbin looked at from the strip
// A dial lock of the level (locks.cpp) and its box as the family lays its dials out.
const engine::CycleDialSpec& lockOf(const std::string& className);
plat::Rect lockBox(const engine::CycleDialSpec& lock);
plat::Rect lockBox(const std::string& className);

// The answers of the dial locks (frames of the dials, shown 1 to 10).
namespace answer {
inline const std::vector<int> kFive = {8, 10, 7, 5, 4};
inline const std::vector<int> kCamera = {7, 4, 8, 6};
inline const std::vector<int> kDrawer = {2, 1, 1, 2};
inline const std::vector<int> kTen = {3, 1, 9, 1, 4, 1, 6, 1, 7, 1};
inline const std::vector<int> kTwo = {3, 1};
} // namespace answer

// Drawing helpers shared by the level's clips (look.cpp).
namespace look {
using plat::Color;
inline const Color kInk = Color::rgb(0xF2EEE4);
inline const Color kDark = Color::rgb(0x1B1420);
inline const Color kGold = Color::rgb(0xF5C451);

// A clue clip of w by h that takes no press: `text` written large on its
// ground (a pinned paper, a card, a photo), under `heading`.
void defineNote(plat::Library& lib, const std::string& className, engine::art::ClueGround ground,
                std::string heading, std::string text, double w = 360, double h = 200);
// The drop area `name` of `owner` at `at`, drawn as the fitting it is, on the
// owner's frames `from` to `to`.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, plat::Rect at,
                     engine::DropAreaKind kind, int from = 1, int to = 1);
// A place that shows the item set in it: an empty socket of diameter `size`
// until its drop plays it from frame 2, when the item settles in and stays.
engine::ReactClipSpec socket(std::string flag, int frames, std::string emoji, double size);
// A puzzle's frame with its face (`done`: solved), and what it says along its
// foot, as the families' boards are drawn.
void board(plat::Painter& p, double w, double h, bool done, const std::string& told = {});
// The click part `part` of stage `stage` (from 0) of the family clip `owner`
// drawn by `draw` where the clip stands (the lid, the box itself), in place of
// a tag beneath it.
void clickOn(plat::Library& lib, const std::string& owner, const std::string& part, size_t stage,
             plat::DrawFn draw);
} // namespace look

template <class Random> std::vector<int> drawOrder(std::vector<int> arr, Random&& random) {
    std::vector<int> out;
    for (int k = 0; k < 3 && !arr.empty(); ++k) {
        int tlen = static_cast<int>(arr.size()) - 1;
        double r = random();
        int i = static_cast<int>(std::ceil(r * tlen));
        if (i < 0) i = 0;
        if (i > tlen) i = tlen;
        out.push_back(arr[static_cast<size_t>(i)]);
        arr.erase(arr.begin() + i);
    }
    return out;
}

} // namespace level10
