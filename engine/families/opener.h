#pragma once
// opener: a clip the player opens with a click. One click (on its part `mc`,
// on an area such as `h1`, or on the whole clip) sets and stores its flag and
// plays the opening; a showing with the flag set stands open at once, its
// rewards still on offer until taken. The part takes clicks on the closed frame
// only, so a later click never replays the opening, unless keepHandler asks for
// that. Further click stages make the multi-click form (each stage a flag and a
// handler of its own, "a2", "a3"...).

#include "engine/families/staged_clip.h"

namespace engine {

struct OpenerSpec {
    std::string flag;                // "open" + N, "puzzlesolved" + N
    std::string part = "mc";         // the click part; "": the whole clip
    std::string handler = "movefun"; // "movefun" + N, "puzfun"
    bool sound = true;               // "click" on the click
    bool keepHandler = false;        // the part stays on and a later click plays the opening again
    Opening opening;
    Look look;
    std::vector<StageSpec> moreStages; // further click stages after frame 1, in order
    std::vector<plat::Placement> children;
    // What the click part says: a plain panel's tag reads "Open" where it is
    // empty; an opener drawn as its piece is opened by the piece and says nothing.
    std::string caption;
    // Called on every frame of the clip after the family's part of it (a frame of the
    // opening that switches something else on).
    std::function<void(GameMc&, plat::Clip&, int)> onFrame;

    // The click form with `mc`, "movefun" + n, "open" + n and "click".
    static OpenerSpec movefun(int n, int frames = 12);
    // The silent form: "puzfun", "puzzlesolved" + n, on the whole clip (or a part such as "h1").
    static OpenerSpec puzfun(int n, int frames = 12, std::string part = {});
};

void defineOpener(plat::Library& lib, const std::string& className, OpenerSpec def);

} // namespace engine
