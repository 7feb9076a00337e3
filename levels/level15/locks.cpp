// The eight dial locks and the press sequence of ten numbered buttons. Every
// dial stops at its last position (no wrap), the test runs after every click
// with the gates read inside it, the locks are silent and never lock input.
//
//   lock             dials  answer        gate                          used up    reward
//   xcxcv_62         4      8 6 4 2       Clue14_Saw                    1 2 3 4    button 9
//   வவவவவ_84         4      4 6 8 1       -                             6          button 7
//   EWDEFDFDSFSD_70  3      10 5 3        Clue3_Saw Clue13_Saw          17         diamond 18
//   FDFFFF_52        3      9 7 5         Clue4_Saw Clue5_Saw           -          diamond 19
//   XVCVVV_87        5      10 6 2 4 8    Clue6_Saw                     -          diamond 20
//   _ெநநமந_119       4      5 4 6 3       Clue7_Saw                     -          diamond 21
//   நமநநம_121        3      3 1 4         Clue8_Saw                     -          diamond 22
//   மநமந_95          3      5 3 2         Clue9_Saw .. Clue12_Saw       -          diamond 23
//   cxvvfff_75       n1 .. n10 in order, on press-down     Clue2_Saw    -          button 12

#include "levels/level15/level.h"

namespace level15 {

using namespace engine;

namespace {

struct LockRow {
    const char* className;
    std::vector<int> answer;
    std::vector<std::string> gates;
    const char* solved;
    std::vector<int> used;
    int item;
    const char* taken;
    LockBody body; // what it is drawn as: no words on it, its clues name it
    const char* emblem;
};

const LockRow kLocks[] = {
    {"xcxcv_62",
     {8, 6, 4, 2},
     {"Clue14_Saw"},
     "puzzlesolved7",
     {1, 2, 3, 4},
     9,
     "button3_taken",
     LockBody::Padlock,
     "📄"},
    {"வவவவவ_84", {4, 6, 8, 1}, {}, "puzzlesolved8", {6}, 7, "button1_taken", LockBody::Padlock, "📕"},
    {"EWDEFDFDSFSD_70",
     {10, 5, 3},
     {"Clue3_Saw", "Clue13_Saw"},
     "puzzlesolved9",
     {17},
     18,
     "diamond_taken1",
     LockBody::SafeDial,
     "⭐"},
    {"FDFFFF_52",
     {9, 7, 5},
     {"Clue4_Saw", "Clue5_Saw"},
     "puzzlesolved10",
     {},
     19,
     "diamond_taken2",
     LockBody::SafeDial,
     "🌙"},
    {"XVCVVV_87",
     {10, 6, 2, 4, 8},
     {"Clue6_Saw"},
     "puzzlesolved11",
     {},
     20,
     "diamond_taken3",
     LockBody::Keypad,
     "☀️"},
    {"_ெநநமந_119",
     {5, 4, 6, 3},
     {"Clue7_Saw"},
     "puzzlesolved12",
     {},
     21,
     "diamond_taken4",
     LockBody::Padlock,
     "🍃"},
    {"நமநநம_121",
     {3, 1, 4},
     {"Clue8_Saw"},
     "puzzlesolved13",
     {},
     22,
     "diamond_taken5",
     LockBody::SafeDial,
     "🐟"},
    {"மநமந_95",
     {5, 3, 2},
     {"Clue9_Saw", "Clue10_Saw", "Clue11_Saw", "Clue12_Saw"},
     "puzzlesolved14",
     {},
     23,
     "diamond_taken6",
     LockBody::Padlock,
     "🔔"},
};

CycleDialSpec lockDefOf(const LockRow& r) {
    CycleDialSpec s;
    s.solvedFlag = r.solved;
    s.dials = static_cast<int>(r.answer.size());
    s.dialPrefix = "s";
    s.positions = 10;
    s.symbols = countingSymbols(10);
    s.answer = r.answer;
    s.wrap = false;
    s.handler = "clickFun7";
    s.sound = "";
    s.gates = r.gates;
    s.usedItems = r.used;
    s.itemsBeforeFlag = false;
    s.delayMs = 300;
    s.opening.frames = 15;
    s.opening.lock = false;
    s.opening.rewards = {{.pickUp = {.item = r.item,
                                     .flag = r.taken,
                                     .part = "oc",
                                     .handler = "takeFun",
                                     .flagAtClick = FlagAtClick::Data,
                                     .size = 90},
                          .x = 40,
                          .y = 60}};
    s.look = {.w = 0, .h = kLockH, .emoji = r.emblem, .openEmoji = "🔓"}; // the family widens it to its dials
    s.body = r.body;
    s.dialSize = 62;
    return s;
}

} // namespace

double lockWidth(const CycleDialSpec& lock) {
    constexpr double gap = 16; // as the family lays the dials out
    return static_cast<double>(lock.answer.size()) * (lock.dialSize + gap) + gap;
}

const CycleDialSpec& lockDefinition(const std::string& className) {
    static const std::vector<std::pair<std::string, CycleDialSpec>> lockDefs = [] {
        std::vector<std::pair<std::string, CycleDialSpec>> out;
        for (const LockRow& r : kLocks)
            out.push_back({r.className, lockDefOf(r)});
        return out;
    }();
    return kit::rowFor(lockDefs, className);
}

void defineLocks(plat::Library& lib) {
    for (const LockRow& r : kLocks)
        defineCycleDial(lib, r.className, lockDefinition(r.className));

    PressSequenceSpec press;
    press.solvedFlag = "puzzlesolved16";
    press.buttons = PressSequenceSpec::numbered("n", 10);
    press.answer = PressSequenceSpec::numbered("n", 10);
    press.gate = "Clue2_Saw";
    press.handler = "listenfun";
    press.onPress = true;
    press.flashMs = 0;
    press.sound = "";
    press.delayMs = 300;
    press.flagAfterDelay = true;
    press.opening.frames = 15;
    press.opening.lock = false;
    press.opening.rewards = {{.pickUp = {.item = 12,
                                         .flag = "button6_taken",
                                         .part = "oc",
                                         .handler = "takeFun",
                                         .flagAtClick = FlagAtClick::Data,
                                         .size = 90},
                              .x = 40,
                              .y = 60}};
    press.look = {.w = 460, .h = 240, .emoji = "🔢", .openEmoji = "🔓"};
    press.columns = 5;
    press.buttonSize = 60;
    definePressSequence(lib, "cxvvfff_75", press);
}

} // namespace level15
