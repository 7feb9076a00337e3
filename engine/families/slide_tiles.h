#pragma once
// slideTiles: a board of cells, one tile clip each; one cell shows the blank
// frame. A click on a tile that has the blank among its neighbours (by the
// board's adjacency table, in table order) moves it: the tile and the blank
// glide to each other's place together, with the board's own input off (the
// level's input lock is not used), then both jump home with their frames
// exchanged, so a tile never leaves its cell. The goal test runs after every
// move; once every listed cell shows its goal frame the solved flag is set and
// stored, the tiles stop listening and the closing run plays at once (its
// Opening: the last frame may end the level). Every showing of an unsolved
// board starts again from the start table; a board shown with its flag set
// goes to its last frame. A move cut short by leaving the scene dies with the
// board: it never completes and never touches the level's input.
// The one-tile form: only the clicked tile glides, raised above the others,
// onto the blank's place; the goal test runs as it lands, and the board's input,
// the glow and the selection come back a moment later. The goal may also need
// gate flags, read at the test, and the closing run may wait a delay of the
// board's own after the solve, or be replaced by a move of the scene clip.
// The tile-then-gap form: a click picks a tile (it glows), a click on a gap
// beside it moves it there (both glide, then hold, then jump home with their
// frames exchanged; the board's input comes back as they land, and the goal
// test runs a moment later); a gap that is not beside it refuses the move, and
// a click on any tile drops the pick. A reset button puts every tile back on
// its start frame. Stages may come before the board (a holder that is filled
// first), which then stands on the frame after them.

#include "engine/families/staged_clip.h"

namespace engine {

enum class SlidePick {
    Neighbour,   // one click: the tile moves into the first blank of its neighbours
    TileThenGap, // a click picks a tile, a click on a neighbouring gap moves it
};

struct SlideTilesSpec {
    std::string solvedFlag;
    std::string holder = "puz1"; // the child holding the tiles; "": the tiles stand on the board
    std::string tilePrefix = "i";
    std::vector<plat::Point> cells;           // where each cell's tile sits (cell K at index K-1)
    std::vector<int> start;                   // the frame of each cell when armed
    std::vector<int> goal;                    // the frame each cell must show (0: not tested)
    std::vector<std::vector<int>> neighbours; // cell K's neighbour cells, in table order
    int blankFrame = 7;
    double glideMs = 500;
    bool pairGlide = true; // false: only the moving tile glides (raised above the others)
    double glowBlur = 10;  // the moving tile's white glow
    double settleMs = 0;   // >0: the goal test runs as the move lands; input and glow come back this later
    std::vector<std::string> gates; // flags the goal also needs, read at the test
    double solveDelayMs = 0;        // the closing run starts this long after the solve
    // Set: instead of the closing run, the scene clip goes here (after solveDelayMs);
    // the solved board stays dead where it stands until its scene is left.
    std::string solvedScene;
    SlidePick pick = SlidePick::Neighbour;
    double holdMs = 0;             // TileThenGap: the hold after the glide (both tiles scaled to full size)
    std::string resetButton;       // a part of the board: its click puts every tile on its start frame
    std::vector<StageSpec> before; // stages before the board; the board stands on the frame after them
    std::vector<std::string> symbols; // frame f shows symbols[f - 1] ("" for the blank)
    double tile = 80;
    // Runs on the solve, after the flag is stored and before the closing run (items used up).
    std::function<void(GameMc&)> onSolved;
    Opening opening = {.frames = 25, .ending = Ending::ExitNow};
    Look look;
    std::vector<plat::Placement> children; // the board's own further parts
};

void defineSlideTiles(plat::Library& lib, const std::string& className, SlideTilesSpec def);

} // namespace engine
