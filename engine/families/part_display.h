#pragma once
// pieceDisplay: a view of the pieces of a set. Every showing shows part K
// exactly while piece flag K is true (flags, not the strip: a used-up piece
// still shows). Completion: none; store a flag on each showing with all pieces;
// or offer the combined item (a pick-up, hidden once its flag is set); or arm a
// button of its own (OpenPart): with every piece held its part gets the hand
// cursor, and one click sets and stores the flag and plays the display from
// frame 2 to its last frame, where every later showing stands. A looping
// display never stops, so it follows flags that change while it is shown.

#include "engine/families/pick_up.h"

#include "platform/clip.h"

#include <string>
#include <vector>

namespace engine {

enum class PieceCompletion { None, StoreFlag, GiveItem, OpenPart };

struct PieceDisplaySpec {
    std::vector<std::string> pieceFlags; // piece K shows while flag K is true
    std::string partPrefix = "s";
    std::vector<std::string> emojis; // what piece K looks like
    PieceCompletion completion = PieceCompletion::None;
    std::string completeFlag; // StoreFlag: set and stored on each showing with every piece
    PickUpSpec give;          // GiveItem: the combined item (part "mc" unless named)
    // OpenPart: the button (set with completeFlag), its click handler, the last frame of
    // the run it plays; the button and the level's children stand on frame 1 unless placed later.
    std::string openPart = "mc";
    std::string openHandler = "puzfun";
    int openFrames = 10;
    bool loops = false; // does not stop on frame 1: its script runs every frame, testing the flags afresh
    // Frames after frame 1 with no script of their own: played from frame 2 (the full
    // set going in), the display runs on and wraps to frame 1, whose script shows it anew.
    int runFrames = 0;
    // When given, piece K is an instance of pieceClasses[K-1], a clip of the level
    // (it draws and plays itself); the display only shows and hides it.
    std::vector<std::string> pieceClasses;
    std::vector<plat::Placement> children; // the display's own parts (a drop area), placed as given
    double pieceSize = 56;
    std::string caption;
};

void definePieceDisplay(plat::Library& lib, const std::string& className, PieceDisplaySpec def);

} // namespace engine
