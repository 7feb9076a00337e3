// The six dial locks, drawn as padlocks, safe dials and a keypad. Every dial
// shows the numerals 1 to 10 and stops on 10; every clue shows its lock's own
// answer (lockDefinition), and the lock is named for the clue that answers it.
//
// clang-format off
// | lock         | scene  | answer      | gate            | uses up | solved        | run (lock/unlock/last) | gives            |
// |--------------|--------|-------------|-----------------|---------|---------------|------------------------|------------------|
// | golao_161    | zoom13 | 7 4 9 6     | clue_seen1      | 13      | puzzlesolved1 | 2 / 10 / 11            | 14 Cutting Plier |
// | esjrt_149    | zoom15 | 4 3 2 1     | clue_seen2      | 15      | puzzlesolved2 | 2 / 8 / 9              | 7 Knife          |
// | tsj_234      | zoom19 | 2 1 4 3     | bulb_hitted     | -       | puzzlesolved3 | 2 / 9 / 10             | 11 Key           |
// | tsjyjyd_283  | zoom11 | 2 4 3 5     | allknife_hitted | -       | puzzlesolved4 | 2 / 8 / 9              | 16 Cheese        |
// | resjcopy_214 | zoom16 | 3 2 1 3 4 2 | clue_seen5      | 26      | puzzlesolved5 | 2 / 8 / 9              | 27 Star          |
// | rjdrtr_266   | zoom12 | 6 3 7 2     | -               | -       | puzzlesolved6 | 2 / 8 / 9              | 28 Star          |
// clang-format on

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;

namespace {

struct LockRow {
    const char* className;
    std::vector<int> answer;
    const char* gate; // "" for none
    const char* solved;
    int usedItem; // 0 for none
    int frames;   // the last frame; the run unlocks on the one before
    int reward;
    const char* caption;
    LockBody body;
};

const LockRow kLocks[] = {
    {"golao_161", {7, 4, 9, 6}, "clue_seen1", "puzzlesolved1", 13, 11, 14, "Plate safe", LockBody::SafeDial},
    {"esjrt_149", {4, 3, 2, 1}, "clue_seen2", "puzzlesolved2", 15, 9, 7, "Paper locker", LockBody::Padlock},
    {"tsj_234", {2, 1, 4, 3}, "bulb_hitted", "puzzlesolved3", 0, 10, 11, "Lamp box", LockBody::Padlock},
    {"tsjyjyd_283",
     {2, 4, 3, 5},
     "allknife_hitted",
     "puzzlesolved4",
     0,
     9,
     16,
     "Knife box",
     LockBody::Padlock},
    {"resjcopy_214",
     {3, 2, 1, 3, 4, 2},
     "clue_seen5",
     "puzzlesolved5",
     26,
     9,
     27,
     "Diary safe",
     LockBody::Keypad},
    {"rjdrtr_266", {6, 3, 7, 2}, "", "puzzlesolved6", 0, 9, 28, "Painting safe", LockBody::SafeDial},
};

CycleDialSpec lockDefOf(const LockRow& r) {
    CycleDialSpec s;
    s.solvedFlag = r.solved;
    s.dials = static_cast<int>(r.answer.size());
    s.positions = 10;
    s.symbols = countingSymbols(10);
    s.answer = r.answer;
    if (r.gate[0]) s.gates = {r.gate};
    if (r.usedItem) s.usedItems = {r.usedItem};
    s.delayMs = 400;
    s.opening.frames = r.frames;
    double w = s.dials == 6 ? 560 : 420;
    s.opening.rewards = {Reward::of(r.reward, w / 2, 70)};
    s.look = {.w = w, .h = 220, .caption = r.caption, .openEmoji = "🔓"};
    s.body = r.body;
    s.dialSize = 74;
    return s;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    static const std::vector<std::pair<std::string, CycleDialSpec>> lockDefs = [] {
        std::vector<std::pair<std::string, CycleDialSpec>> out;
        for (const LockRow& r : kLocks)
            out.emplace_back(r.className, lockDefOf(r));
        return out;
    }();
    return kit::rowFor(lockDefs, className);
}

void defineLocks(plat::Library& lib) {
    // The locks carry no words: their names are their close-ups' titles.
    for (const LockRow& r : kLocks) {
        CycleDialSpec shown = lockDefinition(r.className);
        shown.look.caption.clear();
        defineCycleDial(lib, r.className, shown);
    }
}

} // namespace level08
