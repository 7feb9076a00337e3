// The five dial locks. Every dial shows the numerals 1 to 10 and stops on 10;
// each lock wears the emblem of the clue that answers it.
//
//   lock      close-up  answer    gate           reward           emblem
//   lockMc1   zoom1     2 4 3     ball_hitted    handle (11)      scale, clue on the stand
//   lockMc2   zoom10    9 8 3 10  clue_seen2     button (12)      calendar
//   lockMc3   zoom15    4 4 1 2   open4          stove (14)       scroll 13 (takes it away)
//   lockMc4   zoom20    2 3 4 5   cloth_hitted   blade (20)       window
//   lockMc5   zoom27    4 2 3 5   open7          bun (24), key (25)  sheet 23 (takes it away)

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// The lamp of a lock that needs power from a fuse box: red until the box is switched on.
void defineLamp(plat::Library& lib, const std::string& className, std::string flag) {
    plat::ClipClass& cls = lib.define(className);
    cls.scripts[1] = [](Clip& c) { c.stop(); };
    cls.draw = [flag](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        bool on = g && g->flag(flag);
        art::Decor(p).rect({0, 0, 110, 40}, Color::rgb(0x000000, 120), Color::rgb(0xC9A66B), 2, 10);
        art::Decor(p).circle(20, 20, 12, on ? Color::rgb(0x4CD964) : Color::rgb(0xE53935),
                             Color::rgb(0xF2EEE4), 2);
        art::Decor(p).text({36, 0, 70, 40}, on ? "Power" : "No power", 14, look::kInk, plat::Align::Left);
    };
}

struct LockRow {
    const char* className;
    int dials;
    std::vector<int> answer;
    std::vector<std::string> gates;
    const char* solved;
    std::vector<int> used;
    std::vector<Reward> rewards;
    int frames;
    bool locks; // the opening takes the input lock
    const char* caption;
    const char* emblem;
    const char* open;
    const char* lamp; // the fuse box flag that powers it, or nullptr
    LockBody body;
};

const LockRow kLocks[] = {
    {"Symbol59_56",
     3,
     {2, 4, 3},
     {"ball_hitted"},
     "puzzlesolved1",
     {},
     {Reward::of(11, 320, 190)},
     11,
     true,
     "Drawer",
     "⚖️",
     "🗃️",
     nullptr,
     LockBody::Padlock},
    {"Symbol65_225",
     4,
     {9, 8, 3, 10},
     {"clue_seen2"},
     "puzzlesolved2",
     {},
     {Reward::of(12, 320, 190)},
     10,
     true,
     "Wall safe",
     "📅",
     "🔓",
     nullptr,
     LockBody::SafeDial},
    {"Symbol29copy_201",
     4,
     {4, 4, 1, 2},
     {"open4"},
     "puzzlesolved3",
     {13},
     {Reward::of(14, 320, 190)},
     10,
     true,
     "Cabinet",
     "📜",
     "🔓",
     "CabinetLamp",
     LockBody::Padlock},
    {"Symbol81_253",
     4,
     {2, 3, 4, 5},
     {"cloth_hitted"},
     "puzzlesolved4",
     {},
     {Reward::of(20, 320, 190)},
     9,
     true,
     "Box",
     "🪟",
     "📦",
     nullptr,
     LockBody::Padlock},
    {"Symbol87copy_266",
     4,
     {4, 2, 3, 5},
     {"open7"},
     "puzzlesolved5",
     {23},
     {Reward::of(24, 80, 190), Reward::of(25, 320, 190)},
     8,
     false,
     "Chest",
     "📃",
     "🧳",
     "ChestLamp",
     LockBody::Padlock},
};

CycleDialSpec lockDefinition(const LockRow& r) {
    CycleDialSpec s;
    s.solvedFlag = r.solved;
    s.dials = r.dials;
    s.positions = 10;
    s.symbols = countingSymbols(10);
    s.answer = r.answer;
    s.gates = r.gates;
    s.usedItems = r.used;
    s.delayMs = 400;
    s.opening.frames = r.frames;
    s.opening.rewards = r.rewards;
    // The chest opens with no input lock: the player may leave while it runs.
    if (!r.locks) s.opening.lock = false;
    s.look = {.w = 400, .h = 260, .caption = r.caption, .emoji = r.emblem, .openEmoji = r.open};
    s.body = r.body;
    s.dialSize = 76;
    if (r.lamp) s.children = {{r.lamp, "lamp", 1, 1, 280, 196}};
    return s;
}

} // namespace

const CycleDialSpec& dialLock(const std::string& className) {
    static const std::vector<std::pair<std::string, CycleDialSpec>> lockDefs = [] {
        std::vector<std::pair<std::string, CycleDialSpec>> out;
        for (const LockRow& r : kLocks)
            out.emplace_back(r.className, lockDefinition(r));
        return out;
    }();
    return kit::rowFor(lockDefs, className);
}

void defineLocks(plat::Library& lib) {
    defineLamp(lib, "CabinetLamp", "open4");
    defineLamp(lib, "ChestLamp", "open7");
    // The locks carry no words: their names are for the clues that answer them.
    for (const LockRow& r : kLocks) {
        CycleDialSpec shown = dialLock(r.className);
        shown.look.caption.clear();
        defineCycleDial(lib, r.className, shown);
    }
}

} // namespace level07
