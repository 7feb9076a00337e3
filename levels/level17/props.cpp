// Level 17's simple clips: the six pick-ups lying free, the six openers (four
// hold a ball, two are the gates of dial locks and show their codes), the key's
// and the axe's targets (whose last frames show the codes of the locks they
// gate) and the exit, which the hammer starts. Nothing here locks input.

#include "levels/level17/level.h"

namespace level17 {

using namespace engine;

namespace {

// A code shown inside an opened clip: the answer of the lock it stands for.
void defineCode(plat::Library& lib, const std::string& cls, const std::string& lockClass, std::string title) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [lockClass, title](const plat::Clip&, plat::Painter& p) {
        const CycleDialSpec& lock = lockDefinition(lockClass);
        double w = 70.0 * static_cast<double>(lock.answer.size()) + 30;
        look::Decor d(p);
        d.rect({0, 0, w, 110}, look::kPaper, look::kPaperEdge, 3, 8);
        d.text({0, 6, w, 24}, title, 18, look::kDark, plat::Align::Center, true);
        look::answerDials(p, lock, 50, 72, 26, 70);
    };
}

} // namespace

void defineProps(plat::Library& lib) {
    // The pick-ups: the item lying there, taken with a click.
    struct Loose {
        const char* cls;
        int item;
        bool flagAtClick;
    };
    for (const Loose& l : {Loose{"Symbol22copy4_111", 5, true}, Loose{"Symbol22copy6_283", 6, true},
                           Loose{"Symbol22copy7_373", 7, true}, Loose{"Symbol22copy8_307", 8, true},
                           Loose{"cluePaper13", 13, false}, Loose{"cluePaper14", 14, false}})
        definePickUp(lib, l.cls,
                     {.item = l.item,
                      .handler = "takeFun",
                      .flagAtClick = l.flagAtClick ? FlagAtClick::Data : FlagAtClick::None,
                      .size = 80});

    // The ball openers: one click and frame 2 stands open with its ball.
    struct Ball {
        const char* cls;
        int solved;
        int item;
        const char* caption;
        const char* emoji;
    };
    for (const Ball& b :
         {Ball{"pio_115", 11, 16, "Flower pot", "🪴"}, Ball{"Symbol2copy23_390", 12, 17, "Basket", "🧺"},
          Ball{"Symbol5copy4_402", 13, 18, "Toy box", "🎁"},
          Ball{"Symbol7copy5_117", 14, 19, "Drawer", "🗄️"}}) {
        OpenerSpec s = OpenerSpec::puzfun(b.solved, 2);
        s.opening.lock = false;
        s.opening.rewards = {reward17(b.item, false, 130, 100)};
        s.look = {.w = 260, .h = 220, .caption = b.caption, .emoji = b.emoji, .openEmoji = "📭"};
        defineOpener(lib, b.cls, s);
    }

    // The two gate openers: each opens on the code of the lock it lets be solved.
    defineCode(lib, "boxCode", "Symbol10copy3_315", "BOX LOCK");
    OpenerSpec chest = OpenerSpec::puzfun(17, 5);
    chest.opening.lock = false;
    chest.look = {
        .w = 420, .h = 220, .caption = "Small chest (for the box lock)", .emoji = "🧳", .openEmoji = ""};
    chest.children = {{"boxCode", "code", 5, 5, 20, 50}};
    defineOpener(lib, "Symbol3copy9_447", chest);

    defineCode(lib, "cabinetCode", "Symbol2copy22_377", "CABINET LOCK");
    OpenerSpec cupboard = OpenerSpec::puzfun(8, 17);
    cupboard.opening.lock = false;
    cupboard.look = {
        .w = 340, .h = 220, .caption = "Cupboard (for the cabinet lock)", .emoji = "🚪", .openEmoji = ""};
    cupboard.children = {{"cabinetCode", "code", 17, 17, 20, 50}};
    defineOpener(lib, "XCVZVC_441", cupboard);

    // The key's and the axe's targets: each opens on the code of the lock it gates.
    defineCode(lib, "chestCode", "czc_395", "CHEST LOCK");
    defineReactClip(lib, "ZXCZCcopy2_112",
                    {.flag = "i10_hit",
                     .opening = {.frames = 29, .lock = false},
                     .look = {.w = 340, .h = 220, .caption = "Key case", .emoji = "🧰", .openEmoji = ""},
                     .children = {{"chestCode", "code", 29, 29, 20, 50}}});
    defineCode(lib, "crateCode", "Symbol16copy_405", "CRATE LOCK");
    defineReactClip(
        lib, "_00xcvxcvbxcb_295",
        {.flag = "i22_hit",
         .opening = {.frames = 22, .lock = false},
         .look = {.w = 340, .h = 220, .caption = "Boarded crate", .emoji = "🪵", .openEmoji = ""},
         .children = {{"crateCode", "code", 22, 22, 20, 50}}});

    // The exit: the hammer breaks the wall and the level ends on frame 116.
    defineExitClip(
        lib, "xdfgadrgcopy2_412",
        {.finalFlag = "i23_hit",
         .trigger = Trigger::Drop,
         .frames = 116,
         .immediate = true,
         .lock = false,
         .look = {.w = 360, .h = 300, .caption = "Cracked wall", .emoji = "🧱", .openEmoji = "🌅"}});
}

} // namespace level17
