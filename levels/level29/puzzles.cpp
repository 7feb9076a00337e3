// Level 29's puzzles: nine dial locks whose dials stop at their last number,
// and the press panel of four buttons. (The coin board's tile swap stands with
// its holder in props.cpp.)

#include "levels/level29/level.h"

namespace level29 {

using namespace engine;

namespace {

// A dial lock of the level: numbers from 1, a click moves a dial one on (never
// round), "click" on every press, the opening 400 ms after the solve, its reward
// beside the open lock.
CycleDialSpec dialLock(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                       std::vector<int> used, int last, int reward, LockBody body) {
    double w = std::max(328.0, static_cast<double>(answer.size()) * 96 + 40);
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(10),
                         .answer = std::move(answer),
                         .gates = std::move(gates),
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = {Reward::of(reward, w - 50, 120)}},
                         .look = {.w = w, .h = 240},
                         .dialSize = 80,
                         .body = body};
}

const std::vector<std::pair<std::string, CycleDialSpec>>& locks() {
    static const std::vector<std::pair<std::string, CycleDialSpec>> rows = {
        {"tjdy_copy_299",
         dialLock("puzzlesolved1", {3, 4, 5, 2}, {"weight_hitted"}, {}, 14, 2, LockBody::Padlock)},
        {"tjdy_copy2_301",
         dialLock("puzzlesolved2", {2, 7, 10, 4}, {"nail_hitted"}, {}, 15, 4, LockBody::Padlock)},
        {"arehrae_277", dialLock("puzzlesolved3", {3, 4}, {"clue_seen3"}, {}, 13, 7, LockBody::Padlock)},
        {"reaj_232",
         dialLock("puzzlesolved4", {8, 5, 10, 7}, {"allstick_hitted"}, {}, 14, 8, LockBody::SafeDial)},
        {"rae_236", dialLock("puzzlesolved5", {4, 3, 5, 2, 1}, {"open1"}, {24}, 16, 10, LockBody::SafeDial)},
        {"rjdrtr_67",
         dialLock("puzzlesolved7", {3, 2, 5, 4}, {"clue_seen7"}, {}, 12, 13, LockBody::SafeDial)},
        {"atje_314", dialLock("puzzlesolved8", {8, 4}, {"clue_seen8a"}, {14}, 13, 15, LockBody::Keypad)},
        {"box_377", dialLock("puzzlesolved9", {3, 1, 3, 2, 6, 4, 5}, {}, {}, 16, 25, LockBody::Padlock)},
        {"reaaerj_272",
         dialLock("puzzlesolved10", {3, 4, 2, 1}, {"clue_seen10"}, {}, 17, 18, LockBody::Padlock)},
    };
    return rows;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return kit::rowFor(locks(), className);
}

const std::vector<std::string>& panelOrder() {
    static const std::vector<std::string> order = PressSequenceSpec::splitNames("S1S1S4S4S4S4S3S2S2S2");
    return order;
}

void definePuzzles(plat::Library& lib) {
    for (const auto& [cls, dialDef] : locks())
        defineCycleDial(lib, cls, dialDef);

    // The press panel: wired only when the clue paper was read before the panel
    // showed; a 50 ms flash; "click" on right presses only; the clue paper is used up.
    definePressSequence(lib, "rajae_51",
                        {.solvedFlag = "puzzlesolved6",
                         .buttons = PressSequenceSpec::numbered("S", 4),
                         .answer = panelOrder(),
                         .gate = "clue_seen6",
                         .gateAtArming = true,
                         .flashMs = 50,
                         .sound = "click",
                         .soundOnRightOnly = true,
                         .usedItems = {11},
                         .opening = {.frames = 13, .rewards = {Reward::of(12, 330, 110)}},
                         .look = {.w = 380, .h = 220, .emoji = "🎛️", .openEmoji = "🔓"},
                         .buttonSize = 72});
}

} // namespace level29
