// Level 18's props: the items lying free, the seven openers, the shells' view,
// the intro, the lantern that plays again and again, the lamp the last key puts
// out, and the way out (the last door and the exit on main1).

#include "levels/level18/level.h"

namespace level18 {

using namespace engine;
using plat::Clip;

void defineProps(plat::Library& lib) {
    // The plain pick-ups: the item lying there.
    struct Loose {
        const char* cls;
        int item;
        bool preset;
        bool sound;
    };
    for (const Loose& l :
         {Loose{"knifePickUp", 1, true, false}, Loose{"Symbol25copy2_124", 4, true, false},
          Loose{"Symbol42_123", 8, true, false}, Loose{"Symbol58copy_136", 9, true, false},
          Loose{"Symbol86copy2_192", 17, false, true}, Loose{"Symbol72copy6_127", 18, false, true},
          Loose{"Symbol72copy7_129", 19, true, false}, Loose{"Symbol72copy8_137", 20, true, false},
          Loose{"Symbol72copy9_138", 21, true, false}, Loose{"Symbol72copy10_139", 22, true, false},
          Loose{"Symbol3copy7_141", 25, true, false}, Loose{"Symbol122copy_170", 29, false, true}})
        definePickUp(lib, l.cls,
                     {.item = l.item,
                      .sound = l.sound,
                      .handler = "takeFun",
                      .flagAtClick = l.preset ? FlagAtClick::Data : FlagAtClick::None,
                      .size = kPickUpSize,
                      .lying = true});

    // The openers: one click on the piece, the reward lying inside it on `mc` of
    // the last frame. The stone box stands in its room, the others seen near.
    struct Open {
        const char* cls;
        int solved;
        int last;
        int reward; // 0: none
        bool preset;
        const char* piece;
    };
    for (const Open& o :
         {Open{"Symbol61_140", 5, 6, 12, true, "jewelbox"}, Open{"Symbol62_158", 6, 6, 13, false, "chest"},
          Open{"Symbol54_163", 7, 5, 14, false, "vase:brown"},
          Open{"Symbol88_149", 9, 10, 0, false, "cupboard"},
          Open{"Symbol109_142", 10, 10, 24, true, "chest:blue"},
          Open{"Symbol3copy8_213", 12, 17, 26, true, "woodbox"},
          Open{"Symbol3copy3_215", 13, 17, 27, true, "woodbox:grey"}}) {
        OpenerSpec s = OpenerSpec::puzfun(o.solved, o.last);
        if (o.reward) s.opening.rewards = {reward18(o.reward, o.preset, 0, 0)};
        plat::Rect box = std::string(o.cls) == "Symbol3copy3_215" ? kStoneBoxBox : nearOf(o.piece);
        s.caption = "";
        s.look = {.w = box.w, .h = box.h, .caption = "", .emoji = "", .openEmoji = "", .piece = o.piece};
        defineOpener(lib, o.cls, s);
    }

    // The shells, seen together: a part for each shell taken.
    definePieceDisplay(lib, "Symbol99_212",
                       {.pieceFlags = {"i24_taken", "i25_taken"},
                        .partPrefix = "a",
                        .emojis = {"🐚", "🐚"},
                        .loops = true,
                        .pieceSize = 120,
                        .caption = "Eyes lie in two boxes"});

    // The intro: it plays through and sets up play; the back button skips it.
    {
        constexpr int kFrames = 227;
        plat::ClipClass& intro = lib.define("Symbol1copy6_51", kFrames);
        intro.init = [](Clip& c) { c.mouseEnabled = false; };
        intro.scripts[kFrames] = [](Clip& c) {
            c.stop();
            if (GameMc* g = gameOf(c)) g->go("game");
        };
        intro.draw = [](const Clip& c, plat::Painter& p) {
            look::Decor d(p);
            d.rect({0, 0, 600, 60}, look::kShade, {}, 0, 10);
            d.picture({10, 6, 48, 48}, "🗿");
            look::note(p, {70, 14, 520, 32},
                       c.currentFrame() < 114 ? "A statue, a locked door..." : "...find the keys.", 22,
                       look::kDark);
        };
    }

    // A lantern that plays its flicker again on every click.
    StagedClipSpec lantern;
    lantern.stages = {{.frame = 1,
                       .trigger = Trigger::Click,
                       .part = "",
                       .handler = "playf",
                       .sound = false,
                       .keepHandler = true}};
    lantern.opening = {.frames = 50};
    lantern.look = {.w = 220, .h = 220, .caption = "Lantern", .emoji = "🏮", .openEmoji = "🏮"};
    defineStagedClip(lib, "Symbol32_47", lantern);

    // A lamp that goes out once the last key is turned.
    {
        plat::ClipClass& lamp = lib.define("Symbol32copy_120", 2);
        lamp.init = [](Clip& c) { c.mouseEnabled = false; };
        lamp.scripts[1] = [](Clip& c) {
            if (GameMc* g = gameOf(c)) c.visible = !g->flag("i30_hit");
        };
        lamp.draw = [](const Clip&, plat::Painter& p) { look::Decor(p).picture({0, 0, 90, 90}, "🕯️"); };
    }

    // The way out: the last door takes the second key and leads back to main1,
    // where the exit plays whenever the room shows with the door open.
    defineReactClip(lib, "Symbol130_197",
                    {.flag = "i30_hit",
                     .opening = {.frames = 15, .lock = false, .goScene = "main1"},
                     .look = {.w = nearOf("door").w,
                              .h = nearOf("door").h,
                              .caption = "",
                              .emoji = "",
                              .openEmoji = "",
                              .piece = "door"}});
    defineExitClip(lib, "Symbol132_117",
                   {.finalFlag = "i30_hit",
                    .trigger = Trigger::Code,
                    .frames = 51,
                    .immediate = true,
                    .replayOnEntry = true,
                    .look = {.w = kExitBox.w,
                             .h = kExitBox.h,
                             .caption = "",
                             .emoji = "",
                             .openEmoji = "",
                             .piece = "door"}});
}

} // namespace level18
