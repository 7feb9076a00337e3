// Level 17's twelve dial locks. Every one has dials s1.. that stop at their
// last face, is tested (answer and gates together) after every click, clicks
// silently, takes its used-up items after the flag and opens 300 ms later with
// input left on; its reward waits on part `oc` of the last frame.
//
// | lock              | answer                           | gates                     | solved | used up       | last | reward             |
// |-------------------|----------------------------------|---------------------------|--------|---------------|------|--------------------|
// | Symbol27_303      | 8 5 4 6 7 3                      | Clue1_Saw                 | ps1    | -             | 15   | 1 button (click)   |
// | ZXCZCXCC_284      | 8 2 6 4                          | Clue2_Saw                 | ps2    | 5-8 arrows    | 20   | 2 button (click)   |
// | ZXCXC_330         | 2 5 2 4 4 3 4 3 5 2 4 2 4 3 2 5  | Clue3_Saw                 | ps3    | -             | 20   | 3 button (click)   |
// | ZCCCC_288         | 6 3 8 9                          | Clue4_Saw                 | ps4    | -             | 20   | 25 buttone (click) |
// | ZXCC_374          | 2 3 4 5 6                        | puzzlesolved5             | ps6    | 1-4, 25       | 20   | 9 bottle           |
// | Symbol2copy22_377 | 3 5 2 4                          | puzzlesolved8             | ps7    | 9             | 20   | 10 key             |
// | Symbol25_308      | 2 4 6                            | Clue5_Saw..Clue7_Saw      | ps9    | -             | 15   | 12 clue paper      |
// | Symbol26_384      | 2 4 6 7                          | Clue15_Saw                | ps10   | 11-14         | 15   | 15 book            |
// | Symbol14copy3_300 | 1 3 7 5                          | Clue8_Saw                 | ps15   | -             | 15   | 22 Axe             |
// | Symbol16copy_405  | 9 4 7 2                          | i22_hit                   | ps16   | -             | 15   | 20 ball            |
// | czc_395           | 3 5 4 2                          | i10_hit                   | ps18   | -             | 20   | 11 clue paper      |
// | Symbol10copy3_315 | 3 7 4 3 6                        | puzzlesolved17            | ps23   | 15            | 15   | 21 ball            |
// (ps = puzzlesolved; "click": the reward's taken flag is set in Data at the click.)
//
// Each lock is drawn as its body on the piece it closes: the safes' dials, the
// keypads of the locker and the glass cabinet, padlocks on the rest.

#include "levels/level17/level.h"

#include <algorithm>
#include <map>

namespace level17 {

using namespace engine;

namespace {

struct LockRow {
    const char* cls;
    std::vector<int> answer;
    std::vector<std::string> gates;
    const char* solved;
    std::vector<int> used;
    int last;
    int reward;
    bool flagAtClick;
    LockBody body;
};

// clang-format off
const std::vector<LockRow>& rows() {
    static const std::vector<LockRow> r = {
        {"Symbol27_303", {8, 5, 4, 6, 7, 3}, {"Clue1_Saw"}, "puzzlesolved1", {}, 15, 1, true, LockBody::SafeDial},
        {"ZXCZCXCC_284", {8, 2, 6, 4}, {"Clue2_Saw"}, "puzzlesolved2", {5, 6, 7, 8}, 20, 2, true, LockBody::Padlock},
        {"ZXCXC_330", {2, 5, 2, 4, 4, 3, 4, 3, 5, 2, 4, 2, 4, 3, 2, 5}, {"Clue3_Saw"}, "puzzlesolved3", {}, 20, 3, true, LockBody::Keypad},
        {"ZCCCC_288", {6, 3, 8, 9}, {"Clue4_Saw"}, "puzzlesolved4", {}, 20, 25, true, LockBody::Padlock},
        {"ZXCC_374", {2, 3, 4, 5, 6}, {"puzzlesolved5"}, "puzzlesolved6", {1, 2, 3, 4, 25}, 20, 9, false, LockBody::SafeDial},
        {"Symbol2copy22_377", {3, 5, 2, 4}, {"puzzlesolved8"}, "puzzlesolved7", {9}, 20, 10, false, LockBody::Padlock},
        {"Symbol25_308", {2, 4, 6}, {"Clue5_Saw", "Clue6_Saw", "Clue7_Saw"}, "puzzlesolved9", {}, 15, 12, false, LockBody::Padlock},
        {"Symbol26_384", {2, 4, 6, 7}, {"Clue15_Saw"}, "puzzlesolved10", {11, 12, 13, 14}, 15, 15, false, LockBody::Padlock},
        {"Symbol14copy3_300", {1, 3, 7, 5}, {"Clue8_Saw"}, "puzzlesolved15", {}, 15, 22, false, LockBody::Keypad},
        {"Symbol16copy_405", {9, 4, 7, 2}, {"i22_hit"}, "puzzlesolved16", {}, 15, 20, false, LockBody::Padlock},
        {"czc_395", {3, 5, 4, 2}, {"i10_hit"}, "puzzlesolved18", {}, 20, 11, false, LockBody::Padlock},
        {"Symbol10copy3_315", {3, 7, 4, 3, 6}, {"puzzlesolved17"}, "puzzlesolved23", {15}, 15, 21, false, LockBody::Padlock},
    };
    return r;
}
// clang-format on

CycleDialSpec dials(const LockRow& r) {
    bool wide = r.answer.size() > 8;
    double n = static_cast<double>(r.answer.size());
    double w = wide ? 8 * 62 + 80 : std::max(330.0, n * 80 + 80);
    return CycleDialSpec{
        .solvedFlag = r.solved,
        .dialPrefix = "s",
        .positions = 9,
        .symbols = countingSymbols(9),
        .answer = r.answer,
        .wrap = false,
        .handler = "clickFun7",
        .sound = "",
        .gates = r.gates,
        .gatesFirst = false,
        .usedItems = r.used,
        .itemsBeforeFlag = false,
        .delayMs = 300,
        .opening = {.frames = r.last,
                    .lock = false,
                    .rewards = {reward17(r.reward, r.flagAtClick, w / 2, 110)}},
        .look = {.w = w, .h = wide ? 250.0 : 190.0, .caption = "", .emoji = "🔒", .openEmoji = "🔓"},
        .dialSize = wide ? 52.0 : 62.0,
        .dialColumns = wide ? 8 : 0,
        .body = r.body};
}

} // namespace

Reward reward17(int item, bool flagAtClick, double x, double y) {
    return {.pickUp = {.item = item,
                       .part = "oc",
                       .handler = "takeFun",
                       .flagAtClick = flagAtClick ? FlagAtClick::Data : FlagAtClick::None},
            .x = x,
            .y = y};
}

const CycleDialSpec& lockDefinition(const std::string& className) {
    static const std::map<std::string, CycleDialSpec> locks = [] {
        std::map<std::string, CycleDialSpec> m;
        for (const LockRow& r : rows())
            m.emplace(r.cls, dials(r));
        return m;
    }();
    return locks.at(className);
}

const std::vector<std::string>& lockClasses() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const LockRow& r : rows())
            v.push_back(r.cls);
        return v;
    }();
    return names;
}

void defineLocks(plat::Library& lib) {
    for (const std::string& k : lockClasses())
        defineCycleDial(lib, k, lockDefinition(k));
}

} // namespace level17
