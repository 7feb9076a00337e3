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

CycleDialSpec base(const char* solved, std::vector<int> answer, std::vector<std::string> gates, int frames,
                   const char* caption, const char* emblem) {
    CycleDialSpec s;
    s.solvedFlag = solved;
    s.positions = 9;
    s.symbols = countingSymbols(9);
    s.answer = std::move(answer);
    s.gates = std::move(gates);
    s.delayMs = 400;
    s.opening.frames = frames;
    s.look = {.w = 420, .h = 220, .caption = caption, .emoji = emblem, .openEmoji = "🔓"};
    s.dialSize = 66;
    return s;
}

std::vector<std::pair<std::string, CycleDialSpec>> makeLockDefs() {
    std::vector<std::pair<std::string, CycleDialSpec>> out;

    CycleDialSpec collar = base("puzzlesolved1", {5, 4, 3, 2}, {"readycup_hitted"}, 11,
                                "Collar lock: the note board knows", "📌");
    collar.opening.rewards = {reward(5, 150, 70)};
    out.push_back({"yhthyk_67", collar});

    CycleDialSpec skull = base("puzzlesolved2", {2, 4, 7, 6}, {"allskulls_hitted"}, 10,
                               "Skull lock: the poster knows", "🖼️");
    skull.opening.rewards = {reward(12, 150, 70, doneWith(2))};
    out.push_back({"rfrertu_76", skull});

    CycleDialSpec buttons = base("puzzlesolved3", {6, 5, 7, 2},
                                 {"button_hitted1", "button_hitted2", "button_hitted3", "button_hitted4"}, 9,
                                 "Pumpkin lock: the calendar knows", "📅");
    buttons.opening.rewards = {reward(17, 80, 70, doneWith(3)), reward(18, 240, 70, doneWith(3))};
    out.push_back({"ggrfghtj_60", buttons});

    CycleDialSpec dotted = base("puzzlesolved4", {7, 2, 4}, {"open4"}, 17,
                                "Dotted lock: the fridge note, then the mirror", "🗒️");
    dotted.after = {{.solvedFlag = "puzzlesolved5",
                     .frame = 11,
                     .label = "a2",
                     .answer = {6, 5, 3, 4},
                     .gates = {"clue_seen5"}}};
    dotted.opening.rewards = {reward(22, 80, 70, doneWith(4)), reward(23, 240, 70, doneWith(4))};
    out.push_back({"sdwdefh_342", dotted});

    CycleDialSpec board = base("puzzlesolved6", {5, 5, 5, 5, 3, 3, 3, 3, 4, 4, 4, 4, 2, 2, 2, 2}, {}, 10,
                               "Diamond board: the answer beside it", "💠");
    board.before = {
        StageSpec{.frame = 1, .flag = "alldiamonds_hitted", .caption = "Three diamond boards fit here"}};
    board.dialFrame = 2;
    board.dialSize = 36;
    board.opening.rewards = {reward(29, 300, 70)};
    board.look.w = 660;
    board.look.h = 200;
    out.push_back({"hdfimgrkr_287", board});

    CycleDialSpec book = base("puzzlesolved7", {4, 5, 1, 4}, {"readyfeather_hitted"}, 9,
                              "Book lock: the old sign knows", "🪧");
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
        place.look.draw = [](const Clip& c, plat::Painter& p) {
            p.rect({0, 0, 80, 80}, Color::rgb(0x1E140A), look::kGold, 3, 8).hit = false;
            if (c.currentFrame() > 1) p.picture({10, 10, 60, 60}, "💎").hit = false;
        };
        defineReactClip(lib, places[k], place);
        board.children.push_back({places[k], "d" + std::to_string(k + 1), 1, 1, 60 + k * 110.0, 50});
    }
    defineDropArea(lib, "hdfimgrkr_287.dhit",
                   {.area = {0, 0, 340, 40}, .caption = "the boards", .ink = look::kInk});
    board.children.push_back({"hdfimgrkr_287.dhit", "dhit", 1, 1, 50, 140});
    defineCycleDial(lib, "hdfimgrkr_287", board);
}

} // namespace level13
