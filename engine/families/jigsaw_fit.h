#pragma once
// jigsawFit: loose picture pieces the player drags, each onto its own hole.
// Every showing lays the board out afresh: the pieces at their places, the
// holes see-through, nothing placed. A piece released with its `hit` over the
// `hit` of its own hole hides and its hole shows it in place; released anywhere
// else (another piece's hole too) it jumps back home. With every piece in place
// the pieces stop listening and, after the delay, the solved flag is set and
// stored and the scene clip may move on. A solved board shows as laid out and
// takes nothing. No item, sound or input lock; the strip stays live beside it.
// The delayed step belongs to the scene clip, so the flag lands even when the
// board's scene was left meanwhile; the scene moves only while the board is
// still shown.

#include "platform/clip.h"

#include <string>
#include <vector>

namespace engine {

struct JigsawFitSpec {
    std::string solvedFlag;
    std::vector<plat::Point> pieces;  // piece K's laid-out place (K from 1), entry K-1
    std::vector<plat::Point> holes;   // hole K's place
    std::vector<std::string> symbols; // what piece K shows
    double size = 90;                 // a piece and a hole
    double hitInset = 20;             // the `hit` area lies this far inside the piece
    double delayMs = 100;
    std::string afterScene; // the scene clip goes here after the delay ("": stays)
    double w = 900, h = 420;
    std::string caption;
};

// Defines the board `className` with pieces i1.. and holes h1.., each with a child `hit`.
void defineJigsawFit(plat::Library& lib, const std::string& className, JigsawFitSpec def);

} // namespace engine
