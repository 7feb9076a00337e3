#pragma once
// flipSwitch: a two-state switch whose state is stored. Frame 1 is state one,
// frame 2 state two; every showing stands on the state its flags call for. A
// click in state one sets the on flag and clears the off flag (both stored) and
// shows state two; a click in state two does the reverse. Options: the click
// part of each state, sound and hand cursor, a clue set whenever state two shows,
// and a companion clip (a bulb) that must stand ready for the flip and follows it.
// The family form shows its own scene again after a flip (reloadScene): going to
// the frame the scene already stands on runs nothing, so the switch shows its new
// state itself and then every other clip the scene frame placed runs its current
// frame's script again, showing what the flags now call for.

#include "platform/clip.h"

#include <functional>
#include <string>

namespace engine {

class GameMc;

struct FlipSwitchSpec {
    std::string onFlag;       // state two
    std::string offFlag;      // state one after a flip back
    std::string part = "mc";  // click part of state one
    std::string part2 = "mc"; // click part of state two ("mc1")
    std::string handler = "flipfun", handler2 = "flipfun";
    bool sound = true; // "click" on each flip
    bool handCursor = true;
    std::string clueFlag;              // set and stored whenever state two shows
    std::string companion;             // path from the scene clip of a clip that follows the switch
    std::string companionReady = "a2"; // the companion's label in state one; state two: its last frame
    bool reloadScene = false;          // after a flip the scene's other clips show the flags afresh
    std::function<void(GameMc&, bool on)> onFlip; // after each flip
    std::string offEmoji = "🔘", onEmoji = "💡";
    std::string caption;
};

void defineFlipSwitch(plat::Library& lib, const std::string& className, FlipSwitchSpec def);

} // namespace engine
