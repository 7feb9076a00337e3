#pragma once
// reactClip: a clip with no input of its own that something else plays: a drop
// rule, a completed set, a solved puzzle or a scene frame. Frame 1 stops; with
// its flag set it shows its end state at once. Played from frame 2 it locks
// input, gives it back before the last frame, and the last frame offers its
// rewards, sets a clue, sends the scene clip to a room or rewinds.

#include "engine/families/staged_clip.h"

namespace engine {

struct ReactClipSpec {
    std::string flag; // its end state shows when set; empty: it rewinds or shows frame 1
    // A showing with this flag set (and its own flag not yet) sets its flag and plays
    // at once: a clip a scene plays when the player comes back after a solve.
    std::string playWhen;
    Opening opening;
    Look look;
    std::vector<plat::Placement> children;
};

void defineReactClip(plat::Library& lib, const std::string& className, ReactClipSpec def);

// Plays a family clip from frame 2 (a target's reaction started by code).
void playReaction(plat::Clip& c);

} // namespace engine
