// The five dial locks. Every dial shows 1 to 10 and stops on 10; each lock
// wears the emblem of the clue that answers it.
//
//   lock                         close-up  answer               gate                  reward
//   five-dial   VYH_378          zoom10    8 10 7 5 4           hint1..5, screwdriver doll (15)
//   camera      serjertcopy_317  zoom9     7 4 8 6              clue1..4 (uses camera) paper piece (13)
//   drawer      drawMc           zoom12    2 1 1 2              clue_seen3, 4 levers  camera (12)
//   ten-dial    srhrtjcopy_354   zoom3     3 1 9 1 4 1 6 1 7 1  clue_seen2 (uses paper) lever (8)
//   two-dial    hexMc            zoom31    3 1                  open7, selector       doll (20)

#include "levels/level10/level.h"

namespace level10 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

CycleDialSpec lock(const char* solved, std::vector<int> answer, std::vector<std::string> gates, int frames,
                   Reward reward, Look look) {
    CycleDialSpec s;
    s.solvedFlag = solved;
    s.dials = static_cast<int>(answer.size());
    s.symbols = countingSymbols(10);
    s.positions = 10;
    s.answer = std::move(answer);
    s.gates = std::move(gates);
    s.delayMs = 400;
    s.opening.frames = frames;
    s.opening.rewards = {reward};
    s.look = std::move(look);
    s.dialSize = s.dials > 5 ? 62 : 72;
    return s;
}

} // namespace

void defineLocks(LevelConfig&, plat::Library& lib) {
    defineCycleDial(lib, "VYH_378",
                    lock("puzzlesolved6", answer::kFive,
                         {"hint1", "hint2", "hint3", "hint4", "hint5", "sdriver_hitted"}, 10,
                         {.pickUp = {.item = 15, .flag = "doll_taken"}, .x = 200, .y = 140},
                         {.w = 460,
                          .h = 220,
                          .caption = "Five-wheel safe: its panel is screwed shut until loosened",
                          .emoji = "🔢",
                          .openEmoji = "🔓"}));
    defineCycleDial(lib, "serjertcopy_317", [] {
        CycleDialSpec s = lock("puzzlesolved4", answer::kCamera, {"clue1", "clue2", "clue3", "clue4"}, 10,
                               {.pickUp = {.item = 13, .flag = "puzpaper_taken"}, .x = 160, .y = 130},
                               {.w = 380,
                                .h = 220,
                                .caption = "Photo box: four numbers, four photos",
                                .emoji = "📷",
                                .openEmoji = "🔓"});
        s.usedItems = {12};
        s.itemsBeforeFlag = true;
        return s;
    }());
    defineCycleDial(lib, "srhrtjcopy_354", [] {
        CycleDialSpec s = lock("puzzlesolved2", answer::kTen, {"clue_seen2"}, 11,
                               {.pickUp = {.item = 8, .flag = "lever_taken1"}, .x = 360, .y = 120},
                               {.w = 660,
                                .h = 200,
                                .caption = "Ten-wheel safe: the clue paper's numbers",
                                .emoji = "📜",
                                .openEmoji = "🔓"});
        s.usedItems = {7};
        s.itemsBeforeFlag = false;
        return s;
    }());

    // The lever drawer: four sockets, then four dials.
    // Any lever fills the next free socket: each shows "a lever".
    defineReactClip(lib, "edcopy_373", look::socket("lever_hitted1", 12, "🕹️", 64));
    defineReactClip(lib, "edd_372", look::socket("lever_hitted2", 12, "🕹️", 64));
    defineReactClip(lib, "dty_370", look::socket("lever_hitted3", 12, "🕹️", 64));
    defineReactClip(lib, "zzz_371", look::socket("lever_hitted4", 12, "🕹️", 64));
    look::defineHit(lib, "DrawerHit", 330, 90, "🕹️");
    CycleDialSpec drawer =
        lock("puzzlesolved3", answer::kDrawer, {"clue_seen3"}, 10,
             {.pickUp = {.item = 12, .flag = "camera_taken"}, .x = 160, .y = 110},
             {.w = 380, .h = 240, .caption = "Desk drawer", .emoji = "🗄️", .openEmoji = "📂"});
    drawer.before = {{.frame = 1,
                      .flag = "alllever_hitted",
                      .trigger = Trigger::Drop,
                      .caption = "four lever sockets",
                      .emoji = "🗄️"}};
    drawer.dialFrame = 2;
    drawer.dialLabel = "a2";
    drawer.unlockAtDials = true;
    drawer.opening.label = "a3";
    drawer.children = {{"DrawerHit", "lhit", 1, 1, 25, 130},
                       {"edcopy_373", "l1", 1, 1, 30, 140},
                       {"edd_372", "l2", 1, 1, 110, 140},
                       {"dty_370", "l3", 1, 1, 190, 140},
                       {"zzz_371", "l4", 1, 1, 270, 140}};
    defineCycleDial(lib, "srhrtjcopy2_368", drawer);

    // The selector box: a click opens it, the selector lever goes in, then two dials.
    // The selector's socket: no flag of its own (its box follows selector_hitted).
    ReactClipSpec sel = look::socket("", 10, "🎚️", 80);
    sel.opening.onLast = [](GameMc&, Clip& c) {
        if (Clip* box = c.parent()) box->gotoAndStop("a3");
    };
    defineReactClip(lib, "gfghgv_286", sel);
    look::defineHit(lib, "SelectorHit", 160, 110, "🎚️", "a2");
    CycleDialSpec hex = lock("puzzlesolved7", answer::kTwo, {"open7"}, 16,
                             {.pickUp = {.item = 20, .flag = "doll_taken2"}, .x = 130, .y = 110},
                             {.w = 340, .h = 240, .caption = "Hex box", .emoji = "🔶", .openEmoji = "🔓"});
    hex.before = {{.frame = 1,
                   .flag = "open8",
                   .trigger = Trigger::Click,
                   .handler = "movefun7",
                   .caption = "Open",
                   .emoji = "🔶"},
                  {.frame = 8,
                   .label = "a2",
                   .flag = "selector_hitted",
                   .trigger = Trigger::Drop,
                   .caption = "a socket for a selector lever",
                   .emoji = "🕳️"}};
    hex.dialFrame = 9;
    hex.dialLabel = "a3";
    hex.unlockAtDials = true;
    hex.opening.lockFrame = 0;
    hex.opening.unlockFrame = 15;
    hex.children = {{"SelectorHit", "shit", 8, 8, 90, 100}, {"gfghgv_286", "s1", 8, 8, 130, 115}};
    defineCycleDial(lib, "tjdy_copy3_278", hex);
}

} // namespace level10
