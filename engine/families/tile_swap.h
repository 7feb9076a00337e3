#pragma once
// tileSwap: a board of tiles; the player picks two and they exchange symbols,
// until every tile shows its goal. Two forms:
// - Swap: each press plays "click" and lights the tile red; a second, other tile
//   exchanges at once and the board takes no input for 200 ms, then the two
//   tiles' lights go out and the goal is checked. Pressing the lit tile again
//   drops the choice (its light stays on until the tile takes part in an
//   exchange, or goes out at once with secondClickClears).
// - Glide: picked tiles light white. The two tiles glide to each other's place
//   (0.5 s), settle (0.5 s), then jump home with their symbols exchanged and
//   the board takes input again; 100 ms later the choice clears and the goal is
//   checked. The same tile twice, or (adjacent only) two tiles not side by
//   side, puts the lights out and moves nothing; the board takes input again
//   when the choice clears, 100 ms later.
// From the second pick until the choice clears a press on a tile does nothing.
// Which tiles are side by side follows the grid, or a neighbour table where the
// tiles stand in places of their own. A gate flag holds the goal test back
// while it is false. A board that is a part of a holder clip may switch off the
// holder's input during an exchange instead of its own (a board standing on the
// scene clip switches off the whole scene). Tiles may wait for flags of their own (pieces
// dropped on the board): hidden until then, and the board listens only with all.
// A press gate makes every press do nothing at all (no sound, no light) while
// its flag is false. The solve may use items up (before its flag is stored)
// and, on a board that stands on a staged clip, play that clip on after a
// delay of the clip's own (its last frame may then send the scene clip on).

#include "platform/clip.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameMc;

enum class SwapForm { Swap, Glide };

struct TileSwapSpec {
    std::string solvedFlag;
    int columns = 3, rows = 1;
    std::vector<int> start, goal;     // the frame of each tile, row by row
    std::vector<std::string> symbols; // frame f shows symbols[f - 1]
    SwapForm form = SwapForm::Swap;
    bool adjacentOnly = false;
    double tile = 90, gap = 12;
    std::string tilePrefix = "tile";
    bool secondClickClears = false; // Swap: pressing the lit tile again also puts its light out
    // Tile K's neighbours (numbers from 1), entry K-1; empty: the grid's.
    std::vector<std::vector<int>> neighbours;
    // Where tile K stands, entry K-1; empty: the grid.
    std::vector<plat::Point> places;
    std::string gate;           // the goal test runs only while this flag holds
    std::string pressGate;      // a press does nothing at all while this flag is false
    std::vector<int> usedItems; // leave the strip at the solve, in order, before the flag is stored
    // When set: this long after the solve the staged clip the tiles stand on
    // plays on from its stop (the delay is the clip's: it dies with it).
    std::optional<double> playOnAfterMs;
    bool holderInput = false; // an exchange switches off the input of the board's parent
    // Tile K shows only while tileFlags[K-1] is set (empty or missing: always); the
    // tiles listen only once every one of them is set (a board missing pieces).
    std::vector<std::string> tileFlags;
    std::function<void(GameMc&)> onSolved;
};

// Defines `className`: the board with its tiles `tilePrefix` + 1..n.
void defineTileSwap(plat::Library& lib, const std::string& className, TileSwapSpec def);
// Puts the tiles on a stop frame of a class defined already (a staged clip whose
// opening follows the solve; frame 1, or a later stop behind an earlier stage):
// they are laid out and wired on every arrival at that frame that the class's
// own script leaves there; (x, y) is where the first tile stands in the clip.
void addTileSwap(plat::Library& lib, const std::string& className, TileSwapSpec def, double x = 0,
                 double y = 0, int frame = 1);
// Lays the board out and wires it again, as its showing does (a drop rule that
// brings the last missing piece).
void armTileSwap(plat::Clip& board);

} // namespace engine
