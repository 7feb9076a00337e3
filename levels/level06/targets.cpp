// What items are dropped on: the two drawers, the Hammer Part's shaft, the
// crate, the wheel, the three walls, the door, and the exit in room 3.
//
// | clip       | class              | stops (flag)                              | last | gives          |
// |------------|--------------------|-------------------------------------------|------|----------------|
// | drawMc1    | jrst_295           | 1 key_hitted1                             | 23   | 6 Gem Chart    |
// | drawMc2    | rhaerj_242         | 1 gem_hitted, 10 "a2" open2 (drawer pull) | 21   | 7 Moon         |
// | wmc        | ew_438             | 1 wood_hitted                             | 21   | 24 Hammer      |
// | fmc        | zstrjuy_379        | 1 tool_hitted, 7 "a2" hammer_hitted       | 74   | 23 Key         |
// | wheelMc    | sydtkdytkdtt_271   | 1 rope_hitted, 18 "a2" weight_hitted      | 41   | 15 Brush       |
// | wall1..3   | rstk_205 ...       | 1 brush_hitted1..3; 147 gives the brush back (brushcheck) | 148 | - |
// | doorMc     | Symbol23copy2_406  | 1 key_hitted2; 20 sends the game to main3, input kept locked | 20 | - |
// | (exit)     | Symbol23copy_268   | 1, 19 key_hitted2; "aa" 20 walk-out; 77 ends the level | 77 | - |

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A place on `owner` something is dropped on, `w` by `h` at (x, y), drawn as what it is.
plat::Placement area(plat::Library& lib, const char* owner, const char* name, DropAreaKind kind,
                     plat::Rect at, int frame = 1, int count = 1) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind, .count = count}, at.x,
                           at.y, frame, frame);
}

void defineDrawers(plat::Library& lib) {
    {
        // The chest of drawers: its top drawer takes the Key.
        ReactClipSpec s{.flag = "key_hitted1"};
        s.opening.frames = 23;
        s.opening.rewards = {Reward::of(6, 0, 0)};
        s.look = {.w = 300, .h = 320, .piece = "drawers"};
        s.children = {area(lib, "jrst_295", "khit", DropAreaKind::Keyhole, {115, 40, 70, 70})};
        defineReactClip(lib, "jrst_295", std::move(s));
    }
    {
        // The side table: a Gem in the socket on its drawer frees the drawer.
        StagedClipSpec s;
        s.stages = {StageSpec{.frame = 1, .flag = "gem_hitted", .trigger = Trigger::Drop},
                    StageSpec{.frame = 10,
                              .label = "a2",
                              .flag = "open2",
                              .trigger = Trigger::Click,
                              .part = "mc",
                              .handler = "movefun2",
                              .caption = "Pull the drawer"}};
        s.opening.frames = 21;
        s.opening.rewards = {Reward::of(7, 0, 0)};
        s.look = {.w = 300, .h = 320, .piece = "sidetable"};
        s.children = {area(lib, "rhaerj_242", "ghit", DropAreaKind::Socket, {110, 60, 80, 80})};
        defineStagedClip(lib, "rhaerj_242", std::move(s));
    }
}

// The Hammer Part: a steel head with a hole for its shaft.
void defineHammer(plat::Library& lib) {
    ReactClipSpec s{.flag = "wood_hitted"};
    s.opening.frames = 21;
    s.opening.rewards = {Reward::of(24, 170, 200)};
    s.children = {area(lib, "ew_438", "whit", DropAreaKind::Hole, {125, 95, 90, 90})};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        if (f == c.totalFrames()) return; // the head is on its shaft: the Hammer lies there
        look::Decor d(p);
        // Its shadow on the table, then the head lit from the upper left.
        d.ellipse({40, 214, 260, 26}, Color::rgb(0x000000, 70));
        p.linear(plat::Painter::corners({30, 70, 280, 140}), {30, 70}, Color::rgb(0xC9D1D8), {310, 210},
                 Color::rgb(0x59636C));
        d.rect({30, 70, 280, 140}, {}, Color::rgb(0x3A4148), 3, 10);
        d.rect({40, 78, 260, 16}, Color::rgb(0xFFFFFF, 60), {}, 0, 6);
        // The wood slides in while it runs.
        if (f > 1) {
            double t = double(f - 1) / (c.totalFrames() - 1);
            d.rect({150, 140 - 120 * (1 - t), 40, 120}, Color::rgb(0xB07A45), Color::rgb(0x6B4423), 2, 6);
        }
    };
    defineReactClip(lib, "ew_438", std::move(s));
}

// The crate: four screws hold its lid, then a board nailed across it.
void defineCrate(plat::Library& lib) {
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "tool_hitted", .trigger = Trigger::Drop},
                StageSpec{.frame = 7, .label = "a2", .flag = "hammer_hitted", .trigger = Trigger::Drop}};
    s.opening.frames = 74;
    s.opening.rewards = {Reward::of(23, 0, 0)};
    s.look = {.w = 380, .h = 320, .piece = "woodbox"};
    s.children = {area(lib, "zstrjuy_379", "thit", DropAreaKind::Slot, {90, 150, 180, 50}, 1, 4),
                  area(lib, "zstrjuy_379", "hhit", DropAreaKind::Plate, {90, 145, 180, 60}, 7)};
    defineStagedClip(lib, "zstrjuy_379", std::move(s));
}

void defineWheel(plat::Library& lib) {
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "rope_hitted", .trigger = Trigger::Drop},
                StageSpec{.frame = 18, .label = "a2", .flag = "weight_hitted", .trigger = Trigger::Drop}};
    s.opening.frames = 41;
    s.opening.rewards = {Reward::of(15, 190, 290)};
    s.children = {area(lib, "sydtkdytkdtt_271", "rhit", DropAreaKind::Hook, {145, 105, 90, 90}),
                  area(lib, "sydtkdytkdtt_271", "whit", DropAreaKind::Hook, {260, 250, 80, 80}, 18)};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        look::Decor d(p);
        // The wheel's bracket on the wall, and the hatch under it.
        p.rect({170, 140, 40, 200}, Color::rgb(0x000000, 1));
        d.rect({176, 150, 28, 180}, Color::rgb(0x5A4030), Color::rgb(0x2E2018), 2, 4);
        d.rect({120, 250, 140, 80}, f == 41 ? Color::rgb(0x140F0A) : Color::rgb(0x7A5A40),
               Color::rgb(0x3A2818), 3, 6);
        // The wheel turns while it runs.
        double turn = f * 0.15;
        d.ellipse({84, 46, 220, 220}, Color::rgb(0x000000, 60));
        d.circle(190, 150, 110, Color::rgb(0x8D6E4A), Color::rgb(0x4A3520), 10);
        d.circle(190, 150, 92, {}, Color::rgb(0x6B4F34), 3);
        for (int k = 0; k < 6; ++k) {
            double a = turn + k * M_PI / 3;
            d.line({190, 150}, {190 + 96 * std::cos(a), 150 + 96 * std::sin(a)}, Color::rgb(0x4A3520), 7);
        }
        d.circle(190, 150, 16, Color::rgb(0xB0B8C0), Color::rgb(0x59636C), 3);
        if (f >= 2) {
            // The rope runs over the wheel and hangs down its right side.
            d.line({300, 150}, {300, 260}, Color::rgb(0xC8A165), 5);
            if (f >= 19) d.circle(300, 282, 24, Color::rgb(0x8A8A86), Color::rgb(0x4E4E4A), 3);
        }
        if (f == 41) d.rect({120, 250, 140, 80}, Color::rgb(0x140F0A), Color::rgb(0x8D6E4A), 2, 6);
    };
    defineStagedClip(lib, "sydtkdytkdtt_271", std::move(s));
}

void defineWalls(plat::Library& lib) {
    defineDropArea(lib, "wallPatch", {.area = {0, 0, 600, 420}, .fill = {}, .stroke = {}});
    struct Wall {
        const char* cls;
        const char* flag;
        const char* plaster; // the patch, in the colour it is painted
        Color paint;         // the wet paint while the brush works
    };
    const Wall walls[] = {{"rstk_205", "brush_hitted1", "plaster:red", Color::rgb(0xC0392B)},
                          {"rstkcopy3_260", "brush_hitted2", "plaster:yellow", Color::rgb(0xE8C23A)},
                          {"rstkcopy2_400", "brush_hitted3", "plaster:blue", Color::rgb(0x3A6EB8)}};
    for (size_t k = 0; k < std::size(walls); ++k) {
        const Wall& wl = walls[k];
        StagedClipSpec s;
        s.stages = {StageSpec{.frame = 1, .flag = wl.flag, .trigger = Trigger::Drop}};
        s.opening.frames = 148;
        s.children = {{"wallPatch", "bhit", 1, 1, 0, 0}};
        // Frame 147 gives the input back (the family), then the brush comes back or is used up.
        s.onFrame = [](GameMc& g, Clip&, int frame) {
            if (frame == 147) brushcheck(g);
        };
        std::string plaster = wl.plaster;
        Color paint = wl.paint;
        s.look.draw = [plaster, paint, k](const Clip& c, plat::Painter& p) {
            const double w = 600, h = 420;
            int f = c.currentFrame();
            // The brush paints the patch band by band from the top.
            scenery::drawPiece(p, plaster, {0, 0, w, h}, {.full = f == 148});
            if (f > 1 && f < 148) {
                double t = std::clamp(double(f - 1) / 146, 0.0, 1.0);
                look::Decor(p).rect({24, 24, w - 60, (h - 70) * t}, paint, {}, 0, 6);
                look::Decor(p).line({24, 24 + (h - 70) * t}, {w - 36, 24 + (h - 70) * t},
                                    Color::rgb(0x6B4423), 8);
            }
            // Once the clue page has shown the walls' numbers, each painted wall keeps its own.
            const GameMc* g = gameOf(c);
            if (f == 148 && g && g->flag("clue_seen5")) {
                const CycleDialSpec& lock = dialLock("aewhaerh_353");
                look::Decor(p).text({w / 2 - 70, h / 2 - 60, 140, 100}, dialSymbol(lock, lock.answer[k]), 80,
                                    Color::rgb(0xFFFFFF, 230), plat::Align::Center, true);
            }
        };
        defineStagedClip(lib, wl.cls, std::move(s));
    }
}

void defineDoor(plat::Library& lib) {
    ReactClipSpec s{.flag = "key_hitted2"};
    s.opening.frames = 20;
    s.opening.holdLock = true; // the input stays locked into room 3, where the exit takes it over
    s.opening.goScene = "main3";
    s.opening.keepLock = true;
    s.look = {.w = 220, .h = 420, .piece = "door"};
    s.children = {area(lib, "Symbol23copy2_406", "khit", DropAreaKind::Keyhole, {150, 200, 60, 80})};
    defineReactClip(lib, "Symbol23copy2_406", std::move(s));
}

// The way out in room 3: a door under its sign, its keyhole in the other
// room's door; it swings open onto the daylight.
void defineExit(plat::Library& lib) {
    StagedClipSpec s;
    // Frame 1 waits for the door's Key; a showing with it goes on to 19 and walks out from "aa".
    s.stages = {StageSpec{.frame = 1, .flag = "key_hitted2"}, StageSpec{.frame = 19, .flag = "key_hitted2"}};
    s.opening.frames = 77;
    s.opening.holdLock = true; // locked until the end page
    s.opening.ending = Ending::Exit;
    s.opening.exitDelayMs = 500;
    s.opening.animOverFlag = "anim_over1";
    // Its keyhole takes nothing: the Key goes into the door in the other room.
    lib.define("exitKeyhole"); // the door draws its own keyhole
    s.children = {{"exitKeyhole", "khit", 1, 1, 150, 200}};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        const double w = 190, h = 330;
        int f = c.currentFrame();
        double t = f < 20 ? 0 : double(f - 20) / 57;
        scenery::drawPiece(p, "door", {0, 40, w, h - 40}, {.open = t > 0});
        if (t > 0)
            look::Decor(p).rect({30, 60, 130, h - 90},
                                Color::rgb(0xFFF3C4, static_cast<uint8_t>(120 + 120 * t)), {}, 0, 4);
        look::Decor(p).rect({45, 0, 100, 32}, Color::rgb(0x2E7D32), Color::rgb(0xE8F5E9), 2, 6);
        look::Decor(p).text({45, 0, 100, 32}, "EXIT", 20, Color::rgb(0xFFFFFF), plat::Align::Center, true);
    };
    defineStagedClip(lib, "Symbol23copy_268", std::move(s));
    lib.extend("Symbol23copy_268").labels[20] = "aa"; // where the walk-out starts
}

} // namespace

void brushcheck(GameMc& g) {
    if (g.checkvariables(3, "brush_hitted")) {
        g.visiblefalse(15);
        g.go("iner4");
    } else {
        giveToolBack(g, 15);
    }
}

void defineTargets(plat::Library& lib) {
    defineDrawers(lib);
    defineHammer(lib);
    defineCrate(lib);
    defineWheel(lib);
    defineWalls(lib);
    defineDoor(lib);
    defineExit(lib);
}

} // namespace level06
