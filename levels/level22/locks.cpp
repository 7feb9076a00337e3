// Level 22's dial locks and digit steppers. Every dial counts from 1 and stops
// on its last symbol, every click sounds "click", and a lock opens 400 ms after
// the click that solves it, taking its used-up item out of the strip first.
//
// | lock          | where  | answer          | gate          | uses up        | last | gives        |
// |---------------|--------|-----------------|---------------|----------------|------|--------------|
// | aerr_111      | zoom6  | 1 5 3 7         | puzzlesolved1 | -              | 11   | Star 1       |
// | aerrcopy_246  | zoom8  | 4 1 3 2         | clue_seen3    | -              | 11   | Star 2       |
// | aerrcopy2_116 | zoom21 | 7 6 5 8 1 7 3 5 | open1         | Clue Paper 20  | 11   | Star 3       |
// | RED_260       | zoom19 | 3 2 4 1         | cloth_hitted1 | Shoe 6         | 4    | Star 8       |
// | rsrs_398      | iner6  | 2 1 3           | clue_seen7    | Clue Paper 15  | 15   | Key 19       |
// | ahaejate_370  | zoom15 | 5 9 4 7 (steppers N1..N4 move n1..n4) | open3..open6 | - | 13 | Broken Knife 10 |

#include "levels/level22/level.h"

#include "engine/families/lock_look.h"

#include <map>

namespace level22 {

using namespace engine;

namespace {

CycleDialSpec dials(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                    std::vector<int> used, int reward, int last, LockBody body) {
    // As wide as its row of dials: each dial and the gap after it.
    double w = 80.0 * static_cast<double>(answer.size()) + 16;
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(9),
                         .answer = std::move(answer),
                         .gates = std::move(gates),
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = {Reward::of(reward, w / 2, 130, 80)}},
                         .look = {.w = w, .h = 200, .emoji = "", .openEmoji = "🔓"},
                         .dialSize = 64,
                         .body = body};
}

} // namespace

const CycleDialSpec& dialLock(const std::string& className) {
    static const std::map<std::string, CycleDialSpec> locks = [] {
        std::map<std::string, CycleDialSpec> m;
        m["aerr_111"] =
            dials("puzzlesolved2", {1, 5, 3, 7}, {"puzzlesolved1"}, {}, 1, 11, LockBody::SafeDial);
        m["aerrcopy_246"] =
            dials("puzzlesolved3", {4, 1, 3, 2}, {"clue_seen3"}, {}, 2, 11, LockBody::Padlock);
        m["aerrcopy2_116"] =
            dials("puzzlesolved4", {7, 6, 5, 8, 1, 7, 3, 5}, {"open1"}, {20}, 3, 11, LockBody::SafeDial);
        m["RED_260"] = dials("puzzlesolved5", {3, 2, 4, 1}, {"cloth_hitted1"}, {6}, 8, 4, LockBody::Padlock);
        m["rsrs_398"] = dials("puzzlesolved7", {2, 1, 3}, {"clue_seen7"}, {15}, 19, 15, LockBody::Padlock);
        CycleDialSpec steps = dials("puzzlesolved6", {5, 9, 4, 7}, {"open3", "open4", "open5", "open6"}, {},
                                    10, 13, LockBody::Keypad);
        steps.stepperPrefix = "n";
        m["ahaejate_370"] = steps;
        return m;
    }();
    return locks.at(className);
}

void defineLocks(plat::Library& lib) {
    for (const char* k : {"aerr_111", "aerrcopy_246", "aerrcopy2_116", "RED_260", "rsrs_398", "ahaejate_370"})
        defineCycleDial(lib, k, dialLock(k));
}

} // namespace level22
