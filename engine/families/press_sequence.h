#pragma once
// pressSequence: a panel of buttons pressed in an order. Each press lights its
// button (for the flash, or for as long as the run holds) and is compared with
// the answer at the same place; a press past the answer's end is simply wrong.
// A wrong press empties the run (it does not start a new one). The whole answer
// while the gate holds solves: the buttons stop listening, used-up items leave,
// the solved flag is set and stored, and after the delay (owned by the panel)
// the opening plays. With flagAfterDelay the flag (and the items) wait for the
// delay instead, and still take effect when the panel's scene was left meanwhile;
// only the opening is skipped then. With an enter button the run is tested
// when enter is pressed; a clear button empties it. A display part shows the
// count of right presses as its frame; the panel itself draws no marks of the
// run. A listening button shows its pressed look while the pointer holds it
// down, and the same look while it is lit.

#include "engine/families/staged_clip.h"

namespace engine {

struct PressSequenceSpec {
    std::string solvedFlag;
    std::vector<std::string> buttons;  // instance names, in panel order
    std::vector<std::string> captions; // what each button shows (default: its name less its first letter)
    std::vector<std::string> answer;   // button names in the order to press
    std::string gate;
    std::vector<std::string> gates; // further gate flags: the gate holds while all of them are set
    bool gateAtArming = false;      // the buttons listen only if the gate held when the panel was shown
    bool gateEveryPress = false;    // a press while the gate is false does nothing
    std::string handler = "orderclickfun";
    bool onPress = false;     // pointer-down instead of click
    bool buttonCursor = true; // false: the buttons take presses without the hand cursor
    double flashMs = 200;     // how long a press lights its button (0: no light)
    bool flashAll = false;    // the flash's end puts every button out, not only the one pressed
    bool litStays = false;    // lit buttons stay lit while the run holds; a wrong press puts all out
    std::string sound;        // on each press ("": silent)
    bool soundOnRightOnly = false;
    std::vector<int> usedItems;
    double delayMs = 400;
    bool lockAtSolve = false;
    bool flagAfterDelay = false;
    std::string enterButton; // tests the run when pressed
    std::string clearButton; // empties the run
    // A display part of the panel, on every frame: it stands on frame `count` (one
    // more than the right presses so far) and on its last frame once solved.
    std::string displayPart;
    // Marks of the run, parts of the level's own (`children`) named marks + 1..
    // up to one fewer than the answer's length: mark k shows while the run holds
    // more than k right presses, so a row of lamps lights from the second press on.
    std::string marks;
    std::string afterScene; // the delayed step also sends the scene clip here
    int panelFrame = 1;
    std::vector<StageSpec> before;
    Opening opening;
    Look look = {.emoji = "🔒", .openEmoji = "🔓"};
    std::vector<plat::Placement> children;
    int columns = 0; // 0: one row
    double buttonSize = 64;

    // The answer of the name-string form: "S3S2S6S1" -> S3, S2, S6, S1 (a letter
    // prefix then digits).
    static std::vector<std::string> splitNames(const std::string& answer);
    // Buttons prefix + 1..count.
    static std::vector<std::string> numbered(const std::string& prefix, int count);
    // An order of button numbers -> button names.
    static std::vector<std::string> order(const std::string& prefix, const std::vector<int>& numbers);
};

void definePressSequence(plat::Library& lib, const std::string& className, PressSequenceSpec def);

} // namespace engine
