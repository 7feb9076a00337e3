// The eight dial locks of the house. A click turns a dial on (it stops at its
// last symbol); the lock opens when every dial shows its answer and its clue was
// read. The four locks in the item close-ups use up their item only once their
// reward is taken, so closing the close-up early loses nothing.
//
// | lock            | where         | body     | symbols      | answer  | gates                   | gives |
// |-----------------|---------------|----------|--------------|---------|-------------------------|-------|
// | rah_169         | zoom40        | padlock  | 1-9          | 2 4 1 3 | clue1                   | 1     |
// | HATJST_368      | zoom26        | safe     | 1-9, rimmed  | 3 4 2 1 | clue2 clue3 clue4 clue5 | 3     |
// | easej_449       | zoom29        | padlock  | fruit        | 2 4 3 5 | clue7                   | -     |
// | wgawhcopy_392   | main6         | safe     | 1-9          | 7 5 9 8 | open19                  | 11    |
// | wgawh_383       | iner1         | padlock  | colour dots  | 2 4 1 3 | clue6                   | 8     |
// | HATJSTcopy3_192 | iner2         | keypad   | 1-9, 0       | 9 8 4 6 | objtaken25              | 14    |
// | rsjrt_397       | iner3         | padlock  | 1-15         | 2 5 10 13 | hitFin15              | 16    |
// | HATJSTcopy4_400 | iner4 (L1-L4) | padlock  | A-E          | 2 1 4 3 | hitFin17                | 18    |

#include "levels/level05/level.h"

namespace level05 {

namespace {

constexpr double kDialSize = 72;

// A dial lock of four dials, opening on its reward (the item it uses up leaves
// the strip only when that reward is taken).
CycleDialSpec lock(std::string solved, std::vector<std::string> symbols, std::vector<int> answer,
                   std::vector<std::string> gates, int frames, LockBody body, std::string caption,
                   std::string openCaption, int reward = 0, int used = 0) {
    CycleDialSpec s;
    s.solvedFlag = std::move(solved);
    s.dials = 4;
    s.symbols = std::move(symbols);
    s.answer = std::move(answer);
    s.gates = std::move(gates);
    s.delayMs = 400;
    s.dialSize = kDialSize;
    s.opening.frames = frames;
    s.body = body;
    s.look = {.w = 4 * (kDialSize + 16) + 16, .h = 250, .caption = std::move(caption)};
    s.look.openCaption = std::move(openCaption);
    if (reward) {
        PickUpSpec pu{.item = reward, .size = 64};
        if (used) pu.onTaken = [used](GameMc& g) { g.visiblefalse(used); };
        s.opening.rewards = {{pu, s.look.w / 2, 150}};
    }
    return s;
}

// A dial whose symbols are pictures: the body's own dial with the picture on it.
plat::DrawFn pictureDial(LockBody body, std::vector<std::string> symbols) {
    return [body, symbols](const Clip& c, Painter& p) {
        drawLockDial(p, body, kDialSize, "");
        size_t i = static_cast<size_t>(c.currentFrame() - 1);
        if (i < symbols.size()) art::Decor(p).picture({18, 18, kDialSize - 36, kDialSize - 36}, symbols[i]);
    };
}

// The colour safe's dials: each ringed in the colour of the card that gives its digit.
plat::DrawFn rimmedDial(std::vector<std::string> symbols) {
    return [symbols](const Clip& c, Painter& p) {
        size_t i = static_cast<size_t>(c.currentFrame() - 1);
        drawLockDial(p, LockBody::SafeDial, kDialSize, i < symbols.size() ? symbols[i] : "");
        Color rim = kCardColours[(c.name.back() - '1') & 3];
        art::Decor(p).circle(kDialSize / 2, kDialSize / 2, kDialSize / 2 - 2, {}, rim, 5);
    };
}

std::vector<std::pair<std::string, CycleDialSpec>> makeLocks() {
    const std::vector<std::string> fruit = {"🍎", "🍌", "🍇", "🍒", "🍋", "🍐"};
    const std::vector<std::string> colourDots = {"🔴", "🟢", "🔵", "🟡", "🟣"};
    std::vector<std::string> phoneDigits = countingSymbols(9);
    phoneDigits.push_back("0");

    CycleDialSpec strongbox = lock("puzzlesolved1", countingSymbols(9), {2, 4, 1, 3}, {"clue1"}, 13,
                                   LockBody::Padlock, "The strongbox", "The strongbox is open", 1);
    CycleDialSpec shelfSafe =
        lock("puzzlesolved2", countingSymbols(9), {3, 4, 2, 1}, {"clue2", "clue3", "clue4", "clue5"}, 14,
             LockBody::SafeDial, "The shelf safe", "The shelf safe is open", 3);
    shelfSafe.dialDraw = rimmedDial(shelfSafe.symbols);
    CycleDialSpec fruitBox = lock("puzzlesolved5", fruit, {2, 4, 3, 5}, {"clue7"}, 14, LockBody::Padlock,
                                  "The fruit box", "The power is on");
    fruitBox.dialDraw = pictureDial(LockBody::Padlock, fruit);
    // Opened, it shows the note that tells the control box's keys.
    fruitBox.children = {{"KeyOrderNote", "note", 14, 14, fruitBox.look.w + 24, 20}};
    CycleDialSpec wallSafe = lock("puzzlesolved4", countingSymbols(9), {7, 5, 9, 8}, {"open19"}, 15,
                                  LockBody::SafeDial, "The wall safe", "The wall safe is open", 11);
    CycleDialSpec saucer = lock("puzzlesolved3", colourDots, {2, 4, 1, 3}, {"clue6"}, 14, LockBody::Padlock,
                                "The saucer's drawer", "The drawer slid out", 8, 7);
    saucer.dialDraw = pictureDial(LockBody::Padlock, colourDots);
    saucer.opening.lock = false;
    CycleDialSpec phone = lock("puzzlesolved6", phoneDigits, {9, 8, 4, 6}, {"objtaken25"}, 11,
                               LockBody::Keypad, "The phone", "The phone's back is open", 14, 13);
    CycleDialSpec tag = lock("puzzlesolved7", countingSymbols(15), {2, 5, 10, 13}, {"hitFin15"}, 13,
                             LockBody::Padlock, "The pouch's tag lock", "The tag lock is open", 16, 14);
    CycleDialSpec cap = lock("puzzlesolved8", {"A", "B", "C", "D", "E"}, {2, 1, 4, 3}, {"hitFin17"}, 15,
                             LockBody::Padlock, "The bottle's cap lock", "The cap is off", 18, 16);
    cap.dialPrefix = "L";

    return {{"rah_169", strongbox},      {"HATJST_368", shelfSafe}, {"easej_449", fruitBox},
            {"wgawhcopy_392", wallSafe}, {"wgawh_383", saucer},     {"HATJSTcopy3_192", phone},
            {"rsjrt_397", tag},          {"HATJSTcopy4_400", cap}};
}

const std::vector<std::pair<std::string, CycleDialSpec>>& locks() {
    static const auto rows = makeLocks();
    return rows;
}

} // namespace

const CycleDialSpec& lockOf(const std::string& className) {
    return kit::rowFor(locks(), className);
}

void defineLocks(plat::Library& lib) {
    for (const auto& [name, dial] : locks())
        defineCycleDial(lib, name, dial);
}

} // namespace level05
