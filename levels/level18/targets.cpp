// Level 18's targets: the Axe's four (each gives the Axe back while uses
// remain), and the clips that turn one item into the next.
//
// | class            | instance, scene | item      | flag     | lock   | last | gives / then            |
// |------------------|-----------------|-----------|----------|--------|------|-------------------------|
// | Symbol40_110     | aanim, zoom3    | Axe       | axe_hit1 | 2-23   | 24   | bamboos 3               |
// | Symbol26_108     | aanim, zoom5    | Axe       | axe_hit2 | 2-18   | 19   | puzzle piece 5          |
// | Symbol28_35      | aanim, zoom6    | Axe       | axe_hit3 | 2-19   | 20   | puzzle piece 6          |
// | Symbol30_132     | aanim, zoom7    | Axe       | axe_hit4 | 2-18   | 19   | puzzle piece 7          |
// | Symbol6_111      | kanim, zoom2    | knife     | i1_hit   | 2-14   | 15   | vines 2                 |
// | Symbol35copy_203 | sanim, iner1    | cloth     | i9_hit   | 2-8    | 9    | wood 10 (frame 1 "a1")  |
// | Symbol37_126     | fanim, zoom11   | wood 10   | i10_hit  | 2-15   | 16   | fire torch 11           |
// | Symbol43_187     | fanim, zoom12   | torch     | i11_hit  | 2-16   | 17   | on to main5 (drop on hit) |
// | Symbol48_161     | hanim, zoom18   | hook      | i15_hit  | 2-14   | 15   | statue 16               |
// | Symbol121_171    | light, main9    | stone     | i29_hit  | 2-42   | 42   | the way zoom30          |
// | Symbol124_178    | puzz30, zoom30  | key 28    | i28_hit  | none   | 18   | key 30 (flag on landing) |
// | Symbol13copy_166 | brige, main7    | ladder    | i23_hit  | none   | 9    | back to main1           |
// | Symbol13_115     | main1           | -         | i23_hit  | -      | 9    | holds the way main7     |

#include "levels/level18/level.h"

namespace level18 {

using namespace engine;

namespace {

// The gap in the floor, dark down to its depth; once the ladder lies across,
// the ladder over it.
void drawGap(const plat::Clip& c, plat::Painter& p) {
    const auto* fc = dynamic_cast<const FamilyClip*>(&c);
    double w = kGapBox.w, h = kGapBox.h;
    std::vector<plat::Point> hole{{w * 0.12, 0}, {w * 0.88, 0}, {w, h}, {0, h}};
    p.linear(hole, {0, 0}, plat::Color::rgb(0x050404), {0, h}, plat::Color::rgb(0x2A221C));
    p.polygon(hole, {}, plat::Color::rgb(0x5A4A3A), 3).hit = false;
    if (!fc || !fc->atEnd()) return;
    for (double y : {h * 0.3, h * 0.7})
        p.rect({-20, y - 8, w + 40, 16}, look::kWood, look::kWoodEdge, 2, 4).hit = false;
    for (int k = 0; k <= 8; ++k)
        p.rect({w * k / 8.0 - 6, h * 0.3, 12, h * 0.4}, look::kWood, look::kWoodEdge, 1, 2).hit = false;
}

} // namespace

Reward reward18(int item, bool flagAtClick, double x, double y) {
    return {.pickUp = {.item = item,
                       .part = "mc",
                       .handler = "takeFun",
                       .flagAtClick = flagAtClick ? FlagAtClick::Data : FlagAtClick::None},
            .x = x,
            .y = y};
}

void defineTargets(plat::Library& lib) {
    const ReusableToolSpec axe{.item = 4, .useFlags = {"axe_hit1", "axe_hit2", "axe_hit3", "axe_hit4"}};
    // Each is drawn as what it is: the crate from the library, the others (which
    // the library has no piece for) as their pictograms standing there.
    struct AxeTarget {
        const char* cls;
        const char* flag;
        int last;
        int reward;
        const char* emoji;
        const char* piece;
    };
    for (const AxeTarget& t : {AxeTarget{"Symbol40_110", "axe_hit1", 24, 3, "🎋", "grove"},
                               AxeTarget{"Symbol26_108", "axe_hit2", 19, 5, "", "crate"},
                               AxeTarget{"Symbol28_35", "axe_hit3", 20, 6, "🪵", "stump"},
                               AxeTarget{"Symbol30_132", "axe_hit4", 19, 7, "🛢️", "barrel"}}) {
        plat::Rect box = nearOf(t.piece);
        defineReactClip(
            lib, t.cls,
            {.flag = t.flag,
             .opening = {.frames = t.last,
                         .rewards = {reward18(t.reward, true, box.w / 2, 110)},
                         // Each target's last frame counts the Axe's uses, also on a later showing.
                         .onLast = [axe](GameMc& g, plat::Clip&) { checkTool(g, axe); }},
             .look = {.w = box.w,
                      .h = box.h,
                      .caption = "",
                      .emoji = t.emoji,
                      .openEmoji = "",
                      .piece = t.piece}});
    }

    struct Target {
        const char* cls;
        const char* flag;
        int last;
        int reward; // 0: none
        bool preset;
        bool lock;
        const char* emoji;
        const char* piece; // a kind the library lacks: its pictogram standing
    };
    for (const Target& t : {Target{"Symbol6_111", "i1_hit", 15, 2, true, true, "🌳", "post"},
                            Target{"Symbol37_126", "i10_hit", 16, 11, true, true, "🔥", "fireplace"},
                            Target{"Symbol48_161", "i15_hit", 15, 16, true, true, "⛲", "well"},
                            Target{"Symbol124_178", "i28_hit", 18, 30, false, false, "", "strongbox"}}) {
        plat::Rect box = nearOf(t.piece);
        ReactClipSpec s{.flag = t.flag};
        s.opening = {.frames = t.last, .lock = t.lock};
        if (t.reward) s.opening.rewards = {reward18(t.reward, t.preset, box.w / 2, 110)};
        s.look = {.w = box.w, .h = box.h, .caption = "", .emoji = t.emoji, .openEmoji = "", .piece = t.piece};
        defineReactClip(lib, t.cls, s);
    }

    // The first wood in its close-up: frame 1 is "a1", where the cloth wraps it.
    StagedClipSpec wood;
    wood.stages = {{.frame = 1, .label = "a1", .flag = "i9_hit", .trigger = Trigger::Drop}};
    wood.opening = {.frames = 9, .rewards = {reward18(10, true, 300, 110)}};
    wood.look = {.w = 600, .h = 240, .caption = "The wood", .emoji = "🪵", .openEmoji = ""};
    defineStagedClip(lib, "Symbol35copy_203", wood);

    // The passage: cobwebs, which the torch over their middle burns open; on to main5.
    defineDropArea(lib, "passage.hit", {.area = {0, 0, 140, 140}, .kind = DropAreaKind::Bare});
    const plat::Rect web = nearOf("cobweb");
    defineReactClip(
        lib, "Symbol43_187",
        {.flag = "i11_hit",
         .opening = {.frames = 17, .goScene = "main5"},
         .look =
             {.w = web.w, .h = web.h, .caption = "", .emoji = "🕸️", .openEmoji = "🔥", .piece = "cobweb"},
         .children = {{"passage.hit", "hit", 1, 1, web.w / 2 - 70, web.h / 2 - 70}}});

    // The light on main9: the stone props it open on the way to the key box.
    // The hatch in the floor: wedged open, the way down into it.
    defineWayChild(lib, "light.zoom30", kHatchBox.w * 0.5, kHatchBox.h * 0.34, WayLook::Clear);
    defineReactClip(
        lib, "Symbol121_171",
        {.flag = "i29_hit",
         .opening = {.frames = 42, .holdLock = true},
         .look = {.w = kHatchBox.w,
                  .h = kHatchBox.h,
                  .caption = "",
                  .emoji = "",
                  .openEmoji = "",
                  .piece = "trapdoor"},
         .children = {{"light.zoom30", "zoom30", 42, 42, kHatchBox.w * 0.25, kHatchBox.h * 0.5}}});

    // The bridge on main7 and its view from main1.
    defineReactClip(lib, "Symbol13copy_166",
                    {.flag = "i23_hit",
                     .opening = {.frames = 9, .lock = false, .goScene = "main1"},
                     .look = {.w = kGapBox.w, .h = kGapBox.h, .caption = "", .draw = drawGap}});
    // The way to the gap from the courtyard: an arch in the rock.
    defineWayChild(lib, "bridge.main7", kArchBox.w, kArchBox.h, WayLook::Opening);
    defineReactClip(lib, "Symbol13_115",
                    {.flag = "i23_hit",
                     .opening = {.frames = 9, .lock = false},
                     .look = {.w = kArchBox.w, .h = kArchBox.h, .caption = "", .emoji = "", .openEmoji = ""},
                     .children = {{"bridge.main7", "main7", 1, 9, 0, 0}}});
}

} // namespace level18
