// The five dial locks, the tile swap and the four pick-ups lying in close-ups.
// Every dial counts 1 to 9 and stops on 9; each lock wears the emblem of the
// clue that answers it.
//
//   lock           close-up  answer    gate                 used up        reward
//   Symbol4_87     zoom2     1 5 2 3   open2                Clue Paper 1   Symbol (2)
//   GDCLDF_190     zoom14    4 7 5 9   clue1 clue2 clue3    -              Symbol (8)
//   Symbol10_261   zoom18    3 1 6 5   brush_hitted         -              Clue Paper (11)
//   Symbol21_268   zoom16    4 6 5 2   open5                Clue Paper 12  Symbol (13)
//   Symbol23_270   zoom20    5 8 3 6   clue_seen5           -              Handle (14)
//   tile swap      zoom23    signs in the order of the paper in item 16   Clue Paper 16  Key (17)

#include "levels/level12/level.h"

#include <map>

namespace level12 {

using namespace engine;

namespace {

struct LockRow {
    const char* className;
    std::vector<int> answer;
    std::vector<std::string> gates;
    const char* solved;
    std::vector<int> used;
    int item;
    int frames;          // its last frame; input comes back on the one before
    const char* caption; // the lock's name, for the clues that answer it; no words are drawn under it
    const char* emblem;
    LockBody body;
};

const LockRow kLocks[] = {
    {"Symbol4_87", {1, 5, 2, 3}, {"open2"}, "puzzlesolved1", {1}, 2, 7, "Sun lock", "📜", LockBody::Keypad},
    {"GDCLDF_190",
     {4, 7, 5, 9},
     {"clue1", "clue2", "clue3"},
     "puzzlesolved2",
     {},
     8,
     8,
     "Club lock",
     "🖼️",
     LockBody::SafeDial},
    {"Symbol10_261",
     {3, 1, 6, 5},
     {"brush_hitted"},
     "puzzlesolved3",
     {},
     11,
     10,
     "Flower lock",
     "🪴",
     LockBody::Padlock},
    {"Symbol21_268",
     {4, 6, 5, 2},
     {"open5"},
     "puzzlesolved4",
     {12},
     13,
     12,
     "Spade lock",
     "🧾",
     LockBody::Keypad},
    {"Symbol23_270",
     {5, 8, 3, 6},
     {"clue_seen5"},
     "puzzlesolved5",
     {},
     14,
     10,
     "Handle lock",
     "📅",
     LockBody::Padlock},
};

const kit::ScenePickUp kPickUps[] = {
    {.item = 3, .holderClass = "MoonSymbol", .copyClass = "MoonSymbolCopy"},
    {.item = 4, .holderClass = "WoodenStick", .copyClass = "WoodenStickCopy"},
    {.item = 9, .holderClass = "GlassPiece", .copyClass = "GlassPieceCopy"},
    {.item = 10, .holderClass = "Brush", .copyClass = "BrushCopy"},
};

std::map<std::string, CycleDialSpec>& locks() {
    static std::map<std::string, CycleDialSpec> all = [] {
        std::map<std::string, CycleDialSpec> m;
        for (const LockRow& r : kLocks)
            m[r.className] = CycleDialSpec{
                .solvedFlag = r.solved,
                .positions = 9,
                .symbols = countingSymbols(9),
                .answer = r.answer,
                .gates = r.gates,
                .usedItems = r.used,
                .opening = {.frames = r.frames, .rewards = {Reward::of(r.item, 140, 70)}},
                .look = {.w = 360, .h = 200, .caption = r.caption, .emoji = r.emblem, .openEmoji = "🔓"},
                .body = r.body,
            };
        return m;
    }();
    return all;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return locks().at(className);
}

const std::vector<std::string>& tileSymbols() {
    static const std::vector<std::string> signs = {"☀️", "🌙", "⭐", "☁️", "⚡"};
    return signs;
}

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kPickUps, item);
}

void definePuzzles(plat::Library& lib) {
    // The locks carry no words under them: their names are for the clues that answer them.
    for (const auto& [name, lockDef] : locks()) {
        CycleDialSpec shown = lockDef;
        shown.look.caption.clear();
        defineCycleDial(lib, name, shown);
    }
    for (const kit::ScenePickUp& p : kPickUps)
        kit::defineScenePickUp(lib, p);

    // The tile swap: five signs to put in the order of the paper; solved, the
    // paper leaves the strip and, 400 ms later, the box opens on the last key.
    StagedClipSpec box;
    box.stages = {{.frame = 1, .flag = "puzzlesolved6"}};
    box.opening = {.frames = 8, .rewards = {Reward::of(17, 240, 90)}};
    box.look = {.w = 620, .h = 250, .caption = "Put the signs in order", .emoji = "", .openEmoji = "🗃️"};
    defineStagedClip(lib, "Symbol35copy2_201", box);
    addTileSwap(lib, "Symbol35copy2_201",
                {.solvedFlag = "puzzlesolved6",
                 .columns = 5,
                 .start = {5, 4, 3, 2, 1},
                 .goal = {1, 2, 3, 4, 5},
                 .symbols = tileSymbols(),
                 .tile = 96,
                 .gap = 18,
                 .tilePrefix = "M",
                 .secondClickClears = true,
                 .onSolved =
                     [](GameMc& g) {
                         g.visiblefalse(16);
                         plat::ClipPtr board = g.find("swapMc");
                         if (!board) return;
                         plat::Clip* b = board.get();
                         board->after(400, [b] { b->gotoAndPlay(2); });
                     }},
                30, 50);
}

} // namespace level12
