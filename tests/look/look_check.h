#pragma once
// The look check: what a player would see as wrong on one screen, read from
// the display tree as it stands. Each fault is one line naming the objects.
//
// The rules, as measured:
// - A text's letters are where the renderer lays them out at the stage's own
//   size (plat::TextReader): its lines, from the top of the tallest letter to
//   the foot of the lowest.
// - Two texts overlap when their letters share more than a pixel each way. A
//   text drawn again a few pixels off itself (a shadow) is not a second text.
// - A text spills out of its box when its letters run more than a pixel past
//   the box it was given (a sixth of the letter size above and below).
// - A text's plate is the nearest plate shape (a fill hiding at least two
//   fifths of what lies under it, not a soft shadow) drawn before it under its
//   middle, of its own clip when its clip has one there, else of any clip; the
//   text is off its plate when a corner of its letters lies outside the plate.
// - An internal name: a word, or a piece of a compound name ("opMc", "pt3",
//   "zoom12", "hitArea", "room_copy"), that is zoom, iner or Mc (in any case),
//   main or pt with a number; Symbol in a compound, before a number or as the
//   whole text; hit or copy in a compound or as the whole text. "White",
//   "Machine", "a copy of it", "Symbol board" pass.
// - What takes a press: a visible clip that listens for presses or is in
//   button mode, reached by the pointer (its ancestors let their children take
//   presses); a clip that covers most of the stage is a ground or a cover, not
//   an object. Drop areas are the scene's drop targets (or their hit parts)
//   that can take a drop now.
// - An object that takes a press or a drop shows nothing when what it draws
//   itself covers under a tenth of where it takes it: its visible shapes and
//   its children's, and those of the clips it is a part of up to the scene
//   (a press part over its prop's picture); not the scene's, nor another prop's.
// - Two objects that take a press cover each other where both take it (more
//   than where two edges touch), unless one is inside the other: in the tree,
//   or wholly within the other's bounds (a button on a bigger one, a thing
//   shut in behind a door).
// - On the play screen (the strip shown) nothing of the play area reaches into
//   the right-hand column (x 1070 and on): neither the scene's own drawing
//   (but the column's frame) nor anything placed in the scene but the
//   column's own controls; a ground as wide as the stage is no object. On a page,
//   nothing of the scene's but its ground lies under the host's menu button.

#include "platform/render.h"
#include "platform/stage.h"

#include <string>
#include <vector>

namespace look {

// Where the play area ends and the right-hand column begins.
constexpr double kColumnX = 1070;

struct Screen {
    plat::Clip* scene = nullptr;            // the level's scene clip, or the launcher's screen
    std::vector<plat::Clip*> dropAreas;     // what takes a drop here now
    const plat::Clip* menuButton = nullptr; // the host's menu button, when it shows
};

// The faults of the screen as it stands, one line each.
std::vector<std::string> check(plat::Stage& stage, const Screen& screen, plat::TextReader& texts);

// The internal names a text holds (empty: none).
std::vector<std::string> internalNames(const std::string& text);

} // namespace look
