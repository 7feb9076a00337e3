// The drop rules, in the order the release handler tries them, and the two
// boards whose rules they are. A drop anywhere else changes nothing.
//
// clang-format off
// | #     | scene  | item              | guard           | target (state)   | hit  | then                                  |
// |-------|--------|-------------------|-----------------|------------------|------|---------------------------------------|
// | 1     | zoom5  | 4 Wooden Stick    | stick_hitted    | wallMc (1)       | shit | wallMc plays from 2                   |
// | 2     | zoom17 | 9 Glass Piece     | mirror_hitted   | pillowMc (1)     | mhit | pillowMc plays from 2                 |
// | 3     | zoom13 | 10 Brush          | brush_hitted    | plantMc ("a1")   | bhit | plantMc plays on from "a1"            |
// | 4     | zoom9  | 7 Key             | key_hitted1     | doorMc (1)       | khit | doorMc plays from 2                   |
// | 5     | zoom21 | 14 Handle         | handle_hitted   | drawMc (1)       | hhit | drawMc.hmc plays from 2               |
// | 6     | zoom24 | 17 Key            | finalkey_hitted | dogMc (1)        | khit | dogMc plays from 2                    |
// | 7     | iner4  | 11 Clue Paper     | part_hitted     | scrollMc (1)     | phit | scrollMc plays from 2                 |
// | 8-10  | zoom22 | 13, 8, 15 Symbol  | sign_hitted1..3 | signMc (1)       | shit | s1, s2, s3 play; all: allsigns_hitted, signMc plays 300 ms later |
// | 11-14 | zoom8  | 2, 3, 5, 6 Symbol | symbol_hitted1..4 | symbolMc (1)   | shit | s1..s4 play; all: allsymbols_hitted, symbolMc plays 300 ms later |
// clang-format on
// Every rule uses its item up.

#include "levels/level12/level.h"

#include <algorithm>

namespace level12 {

using namespace engine;

namespace {

// A place of a board: an empty socket until its piece is dropped, then the
// piece slides in and stays there with its own picture.
void definePlace(plat::Library& lib, const std::string& className, const std::string& flag, int item,
                 const LevelConfig& c) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = 8};
    s.look = {.w = 80, .h = 80};
    s.look.draw = [emoji = c.emojiOf(item)](const plat::Clip& k, plat::Painter& p) {
        scenery::drawFitting(p, scenery::Fitting::Socket, {0, 0, 80, 80});
        if (k.currentFrame() == 1) return;
        double size = 64 * std::min(1.0, k.currentFrame() / 8.0);
        look::Decor(p).picture({40 - size / 2, 40 - size / 2, size, size}, emoji);
    };
    defineReactClip(lib, className, s);
}

} // namespace

void addDrops(LevelConfig& c, plat::Library& lib) {
    const DropRuleSpec rules[] = {
        {.scene = "zoom5",
         .items = {"i4"},
         .guardFlag = "stick_hitted",
         .target = "wallMc",
         .hitPart = "shit",
         .setFlags = {"stick_hitted"}},
        {.scene = "zoom17",
         .items = {"i9"},
         .guardFlag = "mirror_hitted",
         .target = "pillowMc",
         .hitPart = "mhit",
         .setFlags = {"mirror_hitted"}},
        {.scene = "zoom13",
         .items = {"i10"},
         .guardFlag = "brush_hitted",
         .target = "plantMc",
         .targetFrame = 0,
         .stageLabel = "a1",
         .hitPart = "bhit",
         .action = TargetAction::PassStage},
        {.scene = "zoom9",
         .items = {"i7"},
         .guardFlag = "key_hitted1",
         .target = "doorMc",
         .hitPart = "khit",
         .setFlags = {"key_hitted1"}},
        {.scene = "zoom21",
         .items = {"i14"},
         .guardFlag = "handle_hitted",
         .target = "drawMc",
         .hitPart = "hhit",
         .setFlags = {"handle_hitted"},
         .action = TargetAction::None,
         .then =
             [](GameMc& g, plat::Clip*) {
                 if (plat::ClipPtr h = g.find("drawMc.hmc")) h->gotoAndPlay(2);
             }},
        {.scene = "zoom24",
         .items = {"i17"},
         .guardFlag = "finalkey_hitted",
         .target = "dogMc",
         .hitPart = "khit",
         .setFlags = {"finalkey_hitted"}},
        {.scene = "iner4",
         .items = {"i11"},
         .guardFlag = "part_hitted",
         .target = "scrollMc",
         .hitPart = "phit",
         .setFlags = {"part_hitted"}},
    };
    for (const DropRuleSpec& r : rules)
        c.drops.push_back(dropRule(r));

    // The boards: one drop area for all their pieces, each piece in its own place.
    definePlace(lib, "HYU_196", "sign_hitted1", 13, c);
    definePlace(lib, "_____195", "sign_hitted2", 8, c);
    definePlace(lib, "ERFE_197", "sign_hitted3", 15, c);
    // A bare drop area over the places, which draw their own empty sockets.
    defineDropArea(lib, "BoardHit", {.area = {0, 0, 420, 110}, .kind = DropAreaKind::Bare});
    addSlotSet(c, lib, "Symbol32_193",
               {.scene = "zoom22",
                .holder = "signMc",
                .hitPart = "shit",
                .flagPrefix = "sign_hitted",
                .count = 3,
                .choice = PlaceChoice::Fixed,
                .fixed = {{"i13"}, {"i8"}, {"i15"}},
                .groupFlag = "allsigns_hitted",
                .opening = {.frames = 9, .rewards = {Reward::of(16, 330, 150)}},
                .look = {.w = 480, .h = 300, .caption = "♠  ♣  ♥", .emoji = "", .openEmoji = ""},
                .placeSize = 80,
                .children = {{"BoardHit", "shit", 1, 1, 30, 50}},
                .placeClasses = {"HYU_196", "_____195", "ERFE_197"}});

    definePlace(lib, "lkj_95", "symbol_hitted1", 2, c);
    definePlace(lib, "fdf_96", "symbol_hitted2", 3, c);
    definePlace(lib, "tt_97", "symbol_hitted3", 5, c);
    definePlace(lib, "htu_94", "symbol_hitted4", 6, c);
    addSlotSet(
        c, lib, "Symbol7_92",
        {.scene = "zoom8",
         .holder = "symbolMc",
         .hitPart = "shit",
         .flagPrefix = "symbol_hitted",
         .count = 4,
         .choice = PlaceChoice::Fixed,
         .fixed = {{"i2"}, {"i3"}, {"i5"}, {"i6"}},
         .groupFlag = "allsymbols_hitted",
         .opening = {.frames = 7, .rewards = {Reward::of(7, 380, 150)}},
         .look = {.w = 520, .h = 300, .caption = "Sun, moon, star, cloud", .emoji = "", .openEmoji = ""},
         .placeSize = 80,
         .children = {{"BoardHit", "shit", 1, 1, 30, 50}},
         .placeClasses = {"lkj_95", "fdf_96", "tt_97", "htu_94"}});
}

} // namespace level12
