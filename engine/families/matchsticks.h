#pragma once
// matchsticks: a board of stick slots behind a cover. Once the board is armed
// (its gate flag), the player takes sticks off the board one click each, up to
// the number of loose sticks; each take readies the next loose stick in the
// tray. With every loose stick taken they are dragged one by one: a release
// anywhere on the stage lays the dragged stick on the lowest-numbered empty slot
// it touches under the pixel-exact test, or sends it back to the tray. Laying a
// stick runs the goal test: sticks on every goal slot (and the gate) solve it:
// the used-up item leaves the strip, the solved flag is stored, the board stops
// listening, the level locks and the solved run plays to the reward. A reset
// button lays the board out afresh at any time before. Nothing but the flags is
// stored: every showing of the board starts from the start layout, and the
// stage's release listener lives only as long as the board it belongs to.

#include "engine/families/staged_clip.h"

#include <string>
#include <vector>

namespace engine {

// Where a slot lies on the board, in its own coordinates.
struct StickPlace {
    double x = 0, y = 0;
    bool upright = false; // a vertical stick
};

struct MatchsticksSpec {
    std::string coverFlag;                // the cover is open
    std::string coverHandler = "movefun"; // on the cover part `mc`
    std::string gate;                     // sticks can be taken only while it is set
    std::string solvedFlag;
    std::vector<StickPlace> slots; // slots `stick1`..
    std::vector<int> start;        // slots that hold a stick when the board is laid out
    std::vector<int> goal;         // slots that must all hold a stick
    int loose = 3;                 // loose sticks `match1`..
    std::vector<int> usedItems;    // leave the strip on the solve
    int boardFrame = 13;           // "a2"; the cover opens on the frames before it
    int lastFrame = 31;            // "a3"; the solved run plays up to it
    double solveDelayMs = 400;
    double length = 60, thickness = 10; // a stick
    std::vector<Reward> rewards;
    plat::Point tray = {0, 0};    // where the loose sticks wait (below each other)
    plat::Point resetAt = {0, 0}; // the reset button `resetBut`
    plat::Point hintAt = {0, 0};  // the sign `cmc`, shown while sticks may be taken
    Look look;
};

// Defines the board; its frame after the solved stage is "reset", which lays the board out again.
void defineMatchsticks(plat::Library& lib, const std::string& className, MatchsticksSpec def);

} // namespace engine
