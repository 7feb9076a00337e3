// Level 24's puzzles: the two press panels of nine buttons, the five dial
// locks (the dials stop on their last number) and the lamp switch whose lit
// state shows the code of the three-dial box.

#include "levels/level24/level.h"

#include "engine/families/lock_look.h"

#include <map>

namespace level24 {

using namespace engine;

namespace {

Reward reward(int item, double x, double y) {
    return {.pickUp = {.item = item, .size = 80}, .x = x, .y = y};
}

// A dial lock of this level: dials N1.. that click and stop on their last number,
// the opening 400 ms after the solve, its reward on the last frame. It is
// drawn as its body, with no words: the close-up's title names it.
CycleDialSpec dials(std::string solved, int symbols, std::vector<int> answer, std::string gate,
                    std::vector<int> used, int last, int item, LockBody body) {
    double w = dialW(static_cast<int>(answer.size()));
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(symbols),
                         .answer = std::move(answer),
                         .gates = {std::move(gate)},
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = {reward(item, w / 2 - 40, 40)}},
                         .look = {.w = w, .h = kDialH, .emoji = "", .openEmoji = "🔓"},
                         .dialSize = 74,
                         .body = body};
}

} // namespace

const CycleDialSpec& dialLock(const std::string& className) {
    static const std::map<std::string, CycleDialSpec> locks = {
        {"ae_234", dials("puzzlesolved5", 5, {4, 3, 2}, "syrup_hitted3", {14}, 15, 20, LockBody::Padlock)},
        {"dydycopy_227", dials("puzzlesolved6", 5, {3, 4, 2}, "clue_seen6", {}, 15, 15, LockBody::Padlock)},
        {"rstej_38", dials("puzzlesolved2", 5, {2, 4, 3, 1}, "clue_seen2", {}, 10, 8, LockBody::Padlock)},
        {"rstejcopy_42",
         dials("puzzlesolved7", 10, {6, 8, 10, 4}, "allbutton_hitted", {}, 10, 12, LockBody::SafeDial)},
        {"dydy_186",
         dials("puzzlesolved3", 5, {1, 3, 2, 4, 2, 1, 3, 4}, "clue_seen3", {8}, 15, 9, LockBody::Padlock)},
    };
    return locks.at(className);
}

const std::string& pressAnswer(const std::string& className) {
    static const std::map<std::string, std::string> answers = {
        {"zrhstjs_213", "S3S7S5S1S9"},
        {"tjsrt_196", "S9S7S2S6S3"},
    };
    return answers.at(className);
}

void defineLocks(plat::Library& lib) {
    for (const char* k : {"ae_234", "dydycopy_227", "rstej_38", "rstejcopy_42", "dydy_186"})
        defineCycleDial(lib, k, dialLock(k));

    // The press panels: nine buttons S1..S9 in a square on a keypad's panel, each press lit for 200 ms.
    struct Panel {
        const char* cls;
        const char* gate;
        const char* solved;
        int item;
    };
    const Panel panels[] = {
        {"zrhstjs_213", "clue_seen1", "puzzlesolved1", 7},
        {"tjsrt_196", "clue_seen4", "puzzlesolved4", 13},
    };
    for (const Panel& p : panels)
        definePressSequence(lib, p.cls,
                            {.solvedFlag = p.solved,
                             .buttons = PressSequenceSpec::numbered("S", 9),
                             .answer = PressSequenceSpec::splitNames(pressAnswer(p.cls)),
                             .gate = p.gate,
                             .opening = {.frames = 12, .rewards = {reward(p.item, kPanelW / 2, 150)}},
                             .look = {.w = kPanelW,
                                      .h = kPanelH,
                                      .draw =
                                          [](const plat::Clip& c, plat::Painter& q) {
                                              const auto* fc = dynamic_cast<const FamilyClip*>(&c);
                                              drawLockBody(q, LockBody::Keypad, kPanelW, kPanelH,
                                                           fc && fc->atEnd());
                                          }},
                             .columns = 3,
                             .buttonSize = 72});

    // The lamp switch: it flips in place, and lit it shows the three-dial box's code.
    defineFlipSwitch(lib, "tsjsrt_199", {.onFlag = "open4", .offFlag = "open5", .clueFlag = "clue_seen6"});
}

} // namespace level24
