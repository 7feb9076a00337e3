// Level 28's puzzles: six dial locks whose dials stop at their last number, and
// the cabinet, which opens with a click and then shows twelve two-state toggles.

#include "levels/level28/level.h"

namespace level28 {

using namespace engine;

namespace {

// A dial lock of the level: numbers from 1, a click moves a dial one on (never
// round), "click" on every press, the opening 400 ms after the solve.
CycleDialSpec dialLock(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                       std::vector<int> used, int last, std::vector<Reward> rewards, LockBody body) {
    double w = static_cast<double>(answer.size()) * 96 + 40;
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(10),
                         .answer = std::move(answer),
                         .gates = std::move(gates),
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = std::move(rewards)},
                         .look = {.w = w, .h = 240},
                         .dialSize = 80,
                         .body = body};
}

// The cabinet: the door first (frame 1, `mc`), the toggles at "a2" (frame 15).
CycleDialSpec cabinet(std::vector<int> answer) {
    CycleDialSpec s{
        .solvedFlag = "puzzlesolved7",
        .symbols = {"0", "1"},
        .answer = std::move(answer),
        .gates = {"clue_seen7"},
        .usedItems = {19},
        .dialFrame = 15,
        .dialLabel = "a2",
        .opening = {.frames = 41, .rewards = {Reward::of(20, 720, 120)}},
        .look = {.w = 980, .h = 240, .emoji = "🗄️", .openEmoji = "🗃️"},
        .dialSize = 64};
    s.before = {StageSpec{.frame = 1,
                          .flag = "open6",
                          .trigger = Trigger::Click,
                          .part = "mc",
                          .handler = "movefun6",
                          .caption = "Open",
                          .emoji = "🗄️"}};
    return s;
}

const std::vector<std::pair<std::string, CycleDialSpec>>& locks() {
    static const std::vector<std::pair<std::string, CycleDialSpec>> rows = {
        {"arae_270", dialLock("puzzlesolved1", {4, 2, 3}, {"open1", "open2", "open3"}, {}, 21,
                              {Reward::of(1, 280, 120)}, LockBody::SafeDial)},
        {"raeat_411", dialLock("puzzlesolved2", {1, 2, 3, 4}, {"clue_seen2"}, {1, 2, 22, 25}, 30,
                               {Reward::of(5, 360, 120)}, LockBody::Padlock)},
        {"wehar_426", dialLock("puzzlesolved3", {1, 3, 2}, {"clue1", "clue2"}, {23, 5}, 20,
                               {Reward::of(7, 50, 120), Reward::of(8, 280, 120)}, LockBody::Padlock)},
        {"rajekz_441", dialLock("puzzlesolved4", {1, 3, 4, 2}, {"magnifier_hitted"}, {8}, 22,
                                {Reward::of(9, 360, 120)}, LockBody::SafeDial)},
        {"rahar_449", dialLock("puzzlesolved5", {9, 4, 7, 6}, {"clue_seen5"}, {}, 20, {}, LockBody::Keypad)},
        {"raehrae_279", dialLock("puzzlesolved6", {3, 5, 10, 8}, {"puzzlesolved5"}, {}, 20,
                                 {Reward::of(14, 360, 120)}, LockBody::SafeDial)},
        {"dtydykdyk_36", cabinet({1, 2, 2, 2, 2, 2, 1, 2, 2, 1, 2, 1})},
    };
    return rows;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return kit::rowFor(locks(), className);
}

void definePuzzles(plat::Library& lib) {
    for (const auto& [cls, dialDef] : locks()) {
        CycleDialSpec s = dialDef;
        // The wall panel, open, shows what stands behind it: the hidden safe's code.
        if (cls == "rahar_449")
            s.children.push_back(
                {"HiddenSafeCode", "code", 20, 20, (s.look.w - 340) / 2, (s.look.h - 150) / 2});
        defineCycleDial(lib, cls, s);
    }
}

} // namespace level28
