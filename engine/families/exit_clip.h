#pragma once
// exitClip: the clip that ends the level. Its final flag is set by its trigger
// (a drop, a click or a puzzle); it plays with input locked and the lock is not
// given back during the animation. The last frame ends the level: at once
// (immediate form) or 500 ms later (unlock, stop the game, clear the store,
// the "end" page). A showing with the final flag set goes to the last frame (so
// a continued game ends there), or plays again (replayOnEntry), or plays until
// its animation-seen flag is set.
// The two-clip exit: a close-up's reactClip takes the final item and its last
// frame sends the scene clip to the room with the lock kept (Opening::goScene and
// keepLock); the room's exit clip has replayOnEntry and plays when shown.

#include "engine/families/staged_clip.h"

#include <optional>

namespace engine {

struct ExitClipSpec {
    std::string finalFlag;
    Trigger trigger = Trigger::Drop; // Drop or Code: the level sets the flag; Click: its part
    std::string part = "mc";
    std::string handler = "movefun";
    bool sound = true;
    int frames = 40;
    bool immediate = false; // the last frame ends the level at once
    double delayMs = 500;
    bool lock = true; // false: no input lock at all (the level can be left while it plays)
    // The frame of the run that takes the lock; empty: the run's first frame.
    std::optional<int> lockFrame;
    bool replayOnEntry = false;
    // While the exit runs, input stays off even when another clip gives its lock
    // back meanwhile (a place whose own run ends after the exit has started).
    bool holdLock = false;
    std::string animOverFlag;
    std::string startSound;        // played on the trigger ("dooropen")
    std::vector<StageSpec> before; // stages before the exit run (a lever, a lid)
    Look look = {.emoji = "🚪", .openEmoji = "🌅"};
    std::vector<plat::Placement> children;
};

void defineExitClip(plat::Library& lib, const std::string& className, ExitClipSpec def);

} // namespace engine
