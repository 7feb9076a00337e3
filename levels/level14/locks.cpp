// The six dial locks and the clue display. Every dial counts 1 to 10, is
// silent and stops on its last number; a lock opens 300 ms after the solving
// click.
//
//   lock              close-up  answer              gate                    used up          reward
//   Symbol7copy6_140  zoom13    2 3 3 3 3 2 2 2 3   puzzlesolved9           Letter 5         Clue Piece 6
//   Symbol7copy7_96   zoom8     2 10 1 7            Clue1_Saw               -                Screw Driver 7
//   Symbol7copy8_100  zoom14    2 3 4 5 6           Clue2_Saw               Ball 10          Clue Piece 11
//   Symbol23_114      zoom22    6 2 4 3 5           Clue3_Saw Clue4_Saw     -                Clue Piece 12
//   Symbol27_122      zoom23    1 3 1 4 3 2         Clue5_Saw               -                Shovel 15
//   Symbol16copy9_69  zoom36    10 8 4 4            Clue6_Saw               6 11 12 16       CLue Card 17

#include "levels/level14/level.h"

#include <map>

namespace level14 {

using namespace engine;

namespace {

struct LockRow {
    const char* className;
    std::vector<int> answer;
    std::vector<std::string> gates;
    const char* solved;
    std::vector<int> used;
    int item;
    int frames;
    const char* caption; // the lock's name, for the clues that answer it; no words are drawn under it
    LockBody body;
};

const LockRow kLocks[] = {
    {"Symbol7copy6_140",
     {2, 3, 3, 3, 3, 2, 2, 2, 3},
     {"puzzlesolved9"},
     "puzzlesolved2",
     {5},
     6,
     6,
     "Nine-dial lock",
     LockBody::SafeDial},
    {"Symbol7copy7_96",
     {2, 10, 1, 7},
     {"Clue1_Saw"},
     "puzzlesolved3",
     {},
     7,
     5,
     "Tool chest",
     LockBody::Padlock},
    {"Symbol7copy8_100",
     {2, 3, 4, 5, 6},
     {"Clue2_Saw"},
     "puzzlesolved4",
     {10},
     11,
     6,
     "Ball lock",
     LockBody::SafeDial},
    {"Symbol23_114",
     {6, 2, 4, 3, 5},
     {"Clue3_Saw", "Clue4_Saw"},
     "puzzlesolved5",
     {},
     12,
     17,
     "Two-note lock",
     LockBody::SafeDial},
    {"Symbol27_122",
     {1, 3, 1, 4, 3, 2},
     {"Clue5_Saw"},
     "puzzlesolved7",
     {},
     15,
     11,
     "Shed lock",
     LockBody::Keypad},
    {"Symbol16copy9_69",
     {10, 8, 4, 4},
     {"Clue6_Saw"},
     "puzzlesolved8",
     {6, 11, 12, 16},
     17,
     8,
     "Last lock",
     LockBody::Padlock},
};

std::map<std::string, CycleDialSpec> makeLockDefs() {
    std::map<std::string, CycleDialSpec> out;
    for (const LockRow& r : kLocks) {
        CycleDialSpec s{.solvedFlag = r.solved,
                        .dialPrefix = "s",
                        .positions = 10,
                        .symbols = countingSymbols(10),
                        .answer = r.answer,
                        .handler = "clickFun7",
                        .sound = "",
                        .gates = r.gates,
                        .usedItems = r.used,
                        .delayMs = 300};
        s.opening = {.frames = r.frames,
                     .rewards = {{.pickUp = {.item = r.item, .part = "mc", .handler = "takeFun", .size = 80},
                                  .x = 40,
                                  .y = 40}}};
        double w = std::max<double>(360, 80.0 * static_cast<double>(r.answer.size()) + 40);
        s.look = {.w = w, .h = 200, .caption = r.caption, .emoji = "🔒", .openEmoji = "🔓"};
        s.body = r.body;
        s.dialSize = 64;
        out.emplace(r.className, s);
    }
    return out;
}

const std::map<std::string, CycleDialSpec>& lockDefs() {
    static const std::map<std::string, CycleDialSpec> all = makeLockDefs();
    return all;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return lockDefs().at(className);
}

void defineLocks(plat::Library& lib) {
    // The locks carry no words under them: their names are for the clues that answer them.
    for (const auto& [name, lockDef] : lockDefs()) {
        CycleDialSpec shown = lockDef;
        shown.look.caption.clear();
        defineCycleDial(lib, name, shown);
    }

    // The clue display: one part per piece taken; all four make the last lock's code.
    definePieceDisplay(lib, "Symbol69_161",
                       {.pieceFlags = {"i6_taken", "i11_taken", "i12_taken", "i16_taken"},
                        .emojis = {"🔟", "8️⃣", "4️⃣", "4️⃣"},
                        .completion = PieceCompletion::StoreFlag,
                        .completeFlag = "Clue6_Saw"});
}

} // namespace level14
