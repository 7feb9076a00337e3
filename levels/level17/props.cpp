// Level 17's simple clips: the six pick-ups lying where they are found, the six
// openers (four hold a ball, two are the gates of dial locks and show their
// codes), the key's and the axe's targets (whose last frames show the codes of
// the locks they gate) and the exit, which the hammer starts. Nothing here
// locks input. Each opener, target and the exit is drawn as the piece it is,
// opened with what it holds lying inside.

#include "levels/level17/level.h"

namespace level17 {

using namespace engine;

namespace {

// The code card lying inside an opened piece: the answer of the lock it stands for.
constexpr look::AnswerPaper kCode = {
    .r = 22,
    .step = 54,
    .dialsY = 70,
    .margin = 50,
    .h = 104,
    .paper = {.headingY = 8, .headingSize = 18, .ground = look::ClueGround::Card}};

// Defines the card and places it inside `kind` seen near, on the frames from `frame` on.
plat::Placement codeInside(plat::Library& lib, const std::string& cls, const char* lockClass,
                           const char* heading, const char* kind, int frame, int last) {
    const CycleDialSpec& lock = lockDefinition(lockClass);
    kit::defineAnswerClue(lib, cls, heading, lock, kCode);
    plat::Rect box = nearOf(kind), card = look::answerPaperBox(lock, kCode);
    plat::Rect in = scenery::inside(kind, {0, 0, box.w, box.h});
    return {cls, "code", frame, last, in.x + (in.w - card.w) / 2, in.bottom() - card.h};
}

// The look of a clip drawn as a piece seen near.
Look pieceLook(const char* kind, const char* caption) {
    plat::Rect box = nearOf(kind);
    return {.w = box.w, .h = box.h, .caption = caption, .emoji = "", .openEmoji = "", .piece = kind};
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
                      .size = kPickUpSize,
                      .lying = true});

    // The ball openers: one click and frame 2 stands open with its ball.
    struct Ball {
        const char* cls;
        int solved;
        int item;
        const char* kind;
    };
    for (const Ball& b :
         {Ball{"pio_115", 11, 16, "flowerpot"}, Ball{"Symbol2copy23_390", 12, 17, "basket"},
          Ball{"Symbol5copy4_402", 13, 18, "toychest"}, Ball{"Symbol7copy5_117", 14, 19, "drawers"}}) {
        OpenerSpec s = OpenerSpec::puzfun(b.solved, 2);
        s.opening.lock = false;
        s.opening.rewards = {reward17(b.item, false, 0, 0)};
        s.caption = "";
        s.look = pieceLook(b.kind, "");
        defineOpener(lib, b.cls, s);
    }

    // The two gate openers: each opens on the code of the lock it lets be solved.
    OpenerSpec chest = OpenerSpec::puzfun(17, 5);
    chest.opening.lock = false;
    chest.caption = "";
    chest.look = pieceLook("chest:brown", "");
    chest.children = {codeInside(lib, "boxCode", "Symbol10copy3_315", "Box lock", "chest:brown", 5, 5)};
    defineOpener(lib, "Symbol3copy9_447", chest);

    OpenerSpec cupboard = OpenerSpec::puzfun(8, 17);
    cupboard.opening.lock = false;
    cupboard.caption = "";
    cupboard.look = pieceLook("cupboard", "");
    cupboard.children = {
        codeInside(lib, "cabinetCode", "Symbol2copy22_377", "Cabinet lock", "cupboard", 17, 17)};
    defineOpener(lib, "XCVZVC_441", cupboard);

    // The key's and the axe's targets: each opens on the code of the lock it gates.
    defineReactClip(
        lib, "ZXCZCcopy2_112",
        {.flag = "i10_hit",
         .opening = {.frames = 29, .lock = false},
         .look = pieceLook("jewelbox", ""),
         .children = {codeInside(lib, "chestCode", "czc_395", "Chest lock", "jewelbox", 29, 29)}});
    defineReactClip(
        lib, "_00xcvxcvbxcb_295",
        {.flag = "i22_hit",
         .opening = {.frames = 22, .lock = false},
         .look = pieceLook("crate", ""),
         .children = {codeInside(lib, "crateCode", "Symbol16copy_405", "Crate lock", "crate", 22, 22)}});

    // The exit: the hammer breaks the wall and the level ends on frame 116.
    defineExitClip(lib, "xdfgadrgcopy2_412",
                   {.finalFlag = "i23_hit",
                    .trigger = Trigger::Drop,
                    .frames = 116,
                    .immediate = true,
                    .lock = false,
                    .look = pieceLook("plaster", "")});
}

} // namespace level17
