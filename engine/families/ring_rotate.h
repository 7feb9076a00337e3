#pragma once
// ringRotate: pieces and buttons. Each button turns the looks of its own list
// of pieces one position on (the last piece's look goes to the first), at once,
// with "click" and no lock; after every turn the pieces are compared with the
// goal (some or all pieces on given looks), and the goal counts only while the
// gate flags hold. Solved: the flag is set and stored, the buttons stop
// listening, the used-up items leave the strip, and after the delay the clip
// plays its solving run. The game is a stage of a staged clip: stops before it
// (an opening click, a drop stage) come first; every showing of an unsolved
// game starts again from the start looks.

#include "engine/families/staged_clip.h"

#include <utility>
#include <vector>

namespace engine {

struct RingRotateSpec {
    std::string solvedFlag;
    std::vector<StageSpec> before;         // stops before the game, in order
    int gameFrame = 2;                     // the stop where the game stands
    std::string gameLabel;                 // its label ("a2", "a3")
    bool unlockAtGame = false;             // the game's stop gives the level's input back (a cut-short run)
    int looks = 2;                         // frames of a piece
    std::vector<int> start;                // the start look of piece k at [k - 1]
    std::vector<std::vector<int>> lists;   // the pieces button k turns, at [k - 1], in turning order
    std::vector<std::pair<int, int>> goal; // piece, look: all must hold
    std::vector<std::string> gates;        // flags that must hold for the goal to count
    std::vector<int> usedItems;            // leave the strip on the solve (after the flag)
    double delayMs = 200;
    std::string sound = "click"; // played on every turn; "": silent
    std::string piecePrefix = "m", buttonPrefix = "b", handler = "rot_fun";
    std::vector<plat::Point> piecesAt, buttonsAt; // where each piece and button stands
    plat::DrawFn pieceDraw;                       // a piece (it knows its name and look)
    plat::DrawFn buttonDraw;                      // a button (it knows its name)
    Opening opening;
    Look look;
    std::vector<plat::Placement> children;
};

void defineRingRotate(plat::Library& lib, const std::string& className, RingRotateSpec def);

// The looks after pressing button `button` (1-based) on `looks` (piece k at [k - 1]).
std::vector<int> ringTurn(const RingRotateSpec& def, std::vector<int> looks, int button);
// The goal holds on these looks (gates aside).
bool ringGoal(const RingRotateSpec& def, const std::vector<int>& looks);

} // namespace engine
