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
    struct AxeTarget {
        const char* cls;
        const char* flag;
        int last;
        int reward;
        const char* caption;
        const char* emoji;
    };
    for (const AxeTarget& t : {AxeTarget{"Symbol40_110", "axe_hit1", 24, 3, "Bamboo grove", "🎋"},
                               AxeTarget{"Symbol26_108", "axe_hit2", 19, 5, "Old crate", "📦"},
                               AxeTarget{"Symbol28_35", "axe_hit3", 20, 6, "Tree stump", "🪵"},
                               AxeTarget{"Symbol30_132", "axe_hit4", 19, 7, "Barrel", "🛢️"}})
        defineReactClip(
            lib, t.cls,
            {.flag = t.flag,
             .opening = {.frames = t.last,
                         .rewards = {reward18(t.reward, true, 150, 110)},
                         // Each target's last frame counts the Axe's uses, also on a later showing.
                         .onLast = [axe](GameMc& g, plat::Clip&) { checkTool(g, axe); }},
             .look = {.w = 300,
                      .h = 220,
                      .caption = std::string(t.caption) + ": chop it with the Axe",
                      .emoji = t.emoji,
                      .openEmoji = ""}});

    struct Target {
        const char* cls;
        const char* flag;
        int last;
        int reward; // 0: none
        bool preset;
        bool lock;
        const char* caption;
        const char* emoji;
    };
    for (const Target& t :
         {Target{"Symbol6_111", "i1_hit", 15, 2, true, true, "Vine post: cut the vines free", "🌳"},
          Target{"Symbol37_126", "i10_hit", 16, 11, true, true, "Fire pit: light a torch here", "🔥"},
          Target{"Symbol48_161", "i15_hit", 15, 16, true, true, "Deep well: something lies at the bottom",
                 "🕳️"},
          Target{"Symbol124_178", "i28_hit", 18, 30, false, false, "Key box: a small keyhole", "🗃️"}}) {
        ReactClipSpec s{.flag = t.flag};
        s.opening = {.frames = t.last, .lock = t.lock};
        if (t.reward) s.opening.rewards = {reward18(t.reward, t.preset, 150, 110)};
        s.look = {.w = 300, .h = 220, .caption = t.caption, .emoji = t.emoji, .openEmoji = ""};
        defineReactClip(lib, t.cls, s);
    }

    // The first wood in its close-up: frame 1 is "a1", where the cloth wraps it.
    StagedClipSpec wood;
    wood.stages = {{.frame = 1, .label = "a1", .flag = "i9_hit", .trigger = Trigger::Drop}};
    wood.opening = {.frames = 9, .rewards = {reward18(10, true, 300, 110)}};
    wood.look = {
        .w = 600, .h = 240, .caption = "The wood: wrap it in cloth", .emoji = "🪵", .openEmoji = ""};
    defineStagedClip(lib, "Symbol35copy_203", wood);

    // The passage: the torch over its drop area burns it open; on to main5.
    defineDropArea(lib, "passage.hit", {.area = {0, 0, 140, 140}, .caption = "Cobwebs"});
    defineReactClip(
        lib, "Symbol43_187",
        {.flag = "i11_hit",
         .opening = {.frames = 17, .goScene = "main5"},
         .look = {.w = 360, .h = 280, .caption = "Dark passage", .emoji = "🕸️", .openEmoji = "🔥"},
         .children = {{"passage.hit", "hit", 1, 1, 110, 60}}});

    // The light on main9: the stone props it open on the way to the key box.
    defineWayChild(lib, "light.zoom30", "The key box", "🗃️");
    defineReactClip(lib, "Symbol121_171",
                    {.flag = "i29_hit",
                     .opening = {.frames = 42, .holdLock = true},
                     .look = {.w = 320,
                              .h = 260,
                              .caption = "Heavy hatch: wedge it with a stone",
                              .emoji = "🚪",
                              .openEmoji = ""},
                     .children = {{"light.zoom30", "zoom30", 42, 42, 100, 60}}});

    // The bridge on main7 and its view from main1.
    defineReactClip(lib, "Symbol13copy_166",
                    {.flag = "i23_hit",
                     .opening = {.frames = 9, .lock = false, .goScene = "main1"},
                     .look = {.w = 420,
                              .h = 240,
                              .caption = "A gap: lay a ladder across",
                              .emoji = "🕳️",
                              .openEmoji = "🪜"}});
    defineWayChild(lib, "bridge.main7", "To the gap", "🌉");
    defineReactClip(lib, "Symbol13_115",
                    {.flag = "i23_hit",
                     .opening = {.frames = 9, .lock = false},
                     .look = {.w = 300, .h = 230, .caption = "", .emoji = "", .openEmoji = ""},
                     .children = {{"bridge.main7", "main7", 1, 9, 20, 20}}});
}

} // namespace level18
