// The six dial locks. Every dial shows the numbers 1 to 9 and stops on its
// last; each lock wears the emblem of the clue that answers it.
//
//   lock           close-up  answer            gate                   used up (once its rewards are taken)  reward
//   yhthyk_67      zoom5     5 4 3 2           readycup_hitted        -                                     Cuttingplier (5)
//   rfrertu_76     iner3     2 4 7 6           allskulls_hitted       skulls 8-11                           Pumpkin (12)
//   ggrfghtj_60    iner4     6 5 7 2           button_hitted1..4      pumpkin 12                            Board (17), Pumpkin (18)
//   sdwdefh_342    iner5     7 2 4, then 6 5 3 4  open4, then clue_seen5 pumpkin 18                         Board (22), Book (23)
//   hdfimgrkr_287  zoom28    5555 3333 4444 2222  three boards placed -                                     Key (29)
//   sdfdfg_89      iner6     4 5 1 4           readyfeather_hitted    book 23                               Board (25) in bmnhkj_91

#include "levels/level13/level.h"

#include "engine/families/slot_set.h"
#include "engine/game_mc.h"

namespace level13 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// Takes the examined item away once every reward of its close-up is taken
// (the same condition as its start hide row).
std::function<void(GameMc&)> doneWith(size_t row) {
    return [row](GameMc& g) {
        const HideRow& r = doneRows()[row];
        if (!r.condition.holds(g.data())) return;
        for (int item : r.items)
            g.visiblefalse(item);
    };
}

Reward reward(int item, double x, double y, std::function<void(GameMc&)> taken = {}) {
    return {.pickUp = {.item = item, .size = 90, .onTaken = std::move(taken)}, .x = x, .y = y};
}

// A lock with no words on it: its clue names it.
CycleDialSpec base(const char* solved, std::vector<int> answer, std::vector<std::string> gates, int frames,
                   LockBody body, const char* emblem) {
    CycleDialSpec s;
    s.solvedFlag = solved;
    s.positions = 9;
    s.symbols = countingSymbols(9);
    s.answer = std::move(answer);
    s.gates = std::move(gates);
    s.delayMs = 400;
    s.opening.frames = frames;
    // As wide as its dials: the family widens it to them.
    s.look = {.w = 0, .h = 220, .emoji = emblem, .openEmoji = "🔓"};
    s.body = body;
    s.dialSize = 66;
    return s;
}

std::vector<std::pair<std::string, CycleDialSpec>> makeLockDefs() {
    std::vector<std::pair<std::string, CycleDialSpec>> out;

    CycleDialSpec collar =
        base("puzzlesolved1", {5, 4, 3, 2}, {"readycup_hitted"}, 11, LockBody::Padlock, "📌");
    collar.opening.rewards = {reward(5, 150, 70)};
    out.push_back({"yhthyk_67", collar});

    CycleDialSpec skull =
        base("puzzlesolved2", {2, 4, 7, 6}, {"allskulls_hitted"}, 10, LockBody::Padlock, "🖼️");
    skull.opening.rewards = {reward(12, 150, 70, doneWith(2))};
    out.push_back({"rfrertu_76", skull});

    CycleDialSpec buttons = base("puzzlesolved3", {6, 5, 7, 2},
                                 {"button_hitted1", "button_hitted2", "button_hitted3", "button_hitted4"}, 9,
                                 LockBody::Keypad, "📅");
    buttons.opening.rewards = {reward(17, 80, 70, doneWith(3)), reward(18, 240, 70, doneWith(3))};
    out.push_back({"ggrfghtj_60", buttons});

    CycleDialSpec dotted = base("puzzlesolved4", {7, 2, 4}, {"open4"}, 17, LockBody::Padlock, "🗒️");
    dotted.after = {{.solvedFlag = "puzzlesolved5",
                     .frame = 11,
                     .label = "a2",
                     .answer = {6, 5, 3, 4},
                     .gates = {"clue_seen5"}}};
    dotted.opening.rewards = {reward(22, 80, 70, doneWith(4)), reward(23, 240, 70, doneWith(4))};
    out.push_back({"sdwdefh_342", dotted});

    CycleDialSpec board =
        base("puzzlesolved6", {5, 5, 5, 5, 3, 3, 3, 3, 4, 4, 4, 4, 2, 2, 2, 2}, {}, 10, LockBody::Keypad, "");
    board.before = {StageSpec{.frame = 1, .flag = "alldiamonds_hitted"}};
    board.dialFrame = 2;
    board.dialSize = 56;
    board.dialColumns = 4;
    board.opening.rewards = {reward(29, 150, 150)};
    out.push_back({"hdfimgrkr_287", board});

    CycleDialSpec book =
        base("puzzlesolved7", {4, 5, 1, 4}, {"readyfeather_hitted"}, 9, LockBody::Padlock, "🪧");
    book.usedItems = {};
    out.push_back({"sdfdfg_89", book});
    return out;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    static const std::vector<std::pair<std::string, CycleDialSpec>> lockDefs = makeLockDefs();
    return kit::rowFor(lockDefs, className);
}

void defineLocks(plat::Library& lib) {
    for (const char* cls : {"yhthyk_67", "rfrertu_76", "ggrfghtj_60", "sdwdefh_342"})
        defineCycleDial(lib, cls, lockDefinition(cls));

    // The book's lock, open, shows the third diamond board.
    definePickUp(lib, "bmnhkj_91", {.item = 25, .size = 90, .onTaken = doneWith(5)});
    CycleDialSpec book = lockDefinition("sdfdfg_89");
    book.children = {{"bmnhkj_91", "boardClip", 9, 9, 150, 70}};
    defineCycleDial(lib, "sdfdfg_89", book);

    // The board: three places on its first stop, sixteen dials on its second.
    const char* const places[] = {"jhj_289", "hhnmhj_290", "yhhjghj_291"};
    CycleDialSpec board = lockDefinition("hdfimgrkr_287");
    for (int k = 0; k < 3; ++k) {
        ReactClipSpec place{.flag = "diamond_hitted" + std::to_string(k + 1)};
        place.opening = {.frames = 10};
        // A diamond-shaped hollow; filled, it holds the board put in it.
        std::string flag = "diamond_hitted" + std::to_string(k + 1);
        place.look.draw = [flag](const Clip& c, plat::Painter& p) {
            look::Decor d(p);
            std::vector<plat::Point> hollow = {{40, 2}, {78, 40}, {40, 78}, {2, 40}};
            d.polygon(hollow, Color::rgb(0x1E140A), look::kBrassDark, 3);
            d.polygon({{40, 10}, {70, 40}, {40, 70}, {10, 40}}, Color::rgb(0x000000, 60));
            if (c.currentFrame() == 1) return;
            const GameMc* g = gameOf(const_cast<Clip&>(c));
            if (int item = g ? placedItem(*g, flag) : 0)
                look::itemPicture(p, g->config(), item, {12, 12, 56, 56});
        };
        defineReactClip(lib, places[k], place);
        board.children.push_back({places[k], "d" + std::to_string(k + 1), 1, 1, 22 + k * 92.0, 120});
    }
    // The boards are dropped onto the row of hollows.
    defineDropArea(lib, "hdfimgrkr_287.dhit", {.area = {0, 0, 280, 100}, .kind = DropAreaKind::Bare});
    board.children.push_back({"hdfimgrkr_287.dhit", "dhit", 1, 1, 12, 110});
    defineCycleDial(lib, "hdfimgrkr_287", board);
}

} // namespace level13
