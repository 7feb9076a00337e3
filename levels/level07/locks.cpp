// The five dial locks, each drawn as its lock body with no words on it. Every
// dial shows the numerals 1 to 10 and stops on 10. A lock that needs power
// from a fuse box carries a small lamp that glows once the box is on.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;

namespace {

// The lamp of a lock powered by a fuse box: lit once `flag` is set.
void defineLamp(plat::Library& lib, const std::string& className, std::string flag) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [flag](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(c);
        scenery::drawPiece(p, "pilotlamp", {0, 0, 44, 44}, {.lit = g && g->flag(flag)});
    };
}

struct LockRow {
    const char* className;
    std::vector<int> answer;
    const char* gate;
    const char* solved;
    std::vector<int> used;
    std::vector<Reward> rewards;
    int frames;
    bool locks;       // the opening takes the input lock
    const char* lamp; // the lamp of the fuse box that powers it, or nullptr
    LockBody body;
};

// clang-format off
//  lock (close-up)          answer          gate            solved           used  rewards                        frames input lamp           body
const LockRow kLocks[] = {
    {"Symbol59_56",      {2, 4, 3},     "ball_hitted",  "puzzlesolved1", {},   {Reward::of(11, 320, 190)},     11, true,  nullptr,      LockBody::Padlock},  // zoom1
    {"Symbol65_225",     {9, 8, 3, 10}, "clue_seen2",   "puzzlesolved2", {},   {Reward::of(12, 320, 190)},     10, true,  nullptr,      LockBody::SafeDial}, // zoom10
    {"Symbol29copy_201", {4, 4, 1, 2},  "open4",        "puzzlesolved3", {13}, {Reward::of(14, 320, 190)},     10, true,  "CabinetLamp", LockBody::Padlock},  // zoom15
    {"Symbol81_253",     {2, 3, 4, 5},  "cloth_hitted", "puzzlesolved4", {},   {Reward::of(20, 320, 190)},     9,  true,  nullptr,      LockBody::Padlock},  // zoom20
    {"Symbol87copy_266", {4, 2, 3, 5},  "open7",        "puzzlesolved5", {23}, {Reward::of(24, 80, 190),
                                                                                 Reward::of(25, 320, 190)},     8,  false, "ChestLamp",   LockBody::Padlock},  // zoom27
};
// clang-format on

CycleDialSpec lockDefinition(const LockRow& r) {
    CycleDialSpec s;
    s.solvedFlag = r.solved;
    s.dials = int(r.answer.size());
    s.positions = 10;
    s.symbols = countingSymbols(10);
    s.answer = r.answer;
    s.gates = {r.gate};
    s.usedItems = r.used;
    s.delayMs = 400;
    s.opening.frames = r.frames;
    s.opening.rewards = r.rewards;
    // The chest opens with no input lock: the player may leave while it runs.
    if (!r.locks) s.opening.lock = false;
    s.look = {.w = 400, .h = 260, .caption = "", .emoji = "", .openEmoji = ""};
    s.body = r.body;
    s.dialSize = 76;
    if (r.lamp) s.children = {{r.lamp, "lamp", 1, 1, 330, 190}};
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
    for (const LockRow& r : kLocks)
        defineCycleDial(lib, r.className, dialLock(r.className));
}

} // namespace level07
