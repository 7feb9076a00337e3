// What items are dropped on: the two drawers, the Hammer Part's shaft, the
// crate, the wheel, the three walls, the door, and the exit in room 3.
//
// | clip       | class              | stops (flag)                              | last | gives          |
// |------------|--------------------|-------------------------------------------|------|----------------|
// | drawMc1    | jrst_295           | 1 key_hitted1                             | 23   | 6 Gem Chart    |
// | drawMc2    | rhaerj_242         | 1 gem_hitted, 10 "a2" open2 (lid click)   | 21   | 7 Moon         |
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

// A place something is dropped on: a marked area of the clip it belongs to.
void defineArea(plat::Library& lib, const std::string& cls, double w, double h, std::string hint) {
    defineDropArea(lib, cls, {.area = {0, 0, w, h}, .caption = std::move(hint), .ink = look::kInk});
}

struct Box {
    double w, h;
};

// The drawing of a family clip that runs from stop to stop: the closed look
// on its stops, a bar while it moves, the open look on its last frame.
plat::DrawFn stagedDraw(Box b, std::vector<std::pair<int, std::string>> stops, std::string openEmoji,
                        std::string caption, Color fill = look::kWood) {
    return [b, stops, openEmoji, caption, fill](const Clip& c, plat::Painter& p) {
        const auto* fc = familyClip(const_cast<Clip*>(&c));
        int f = c.currentFrame();
        int last = c.totalFrames();
        bool done = f == last;
        p.rect({0, 0, b.w, b.h}, fill, look::kWoodEdge, 4, 12);
        std::string emoji = stops.front().second;
        int from = 1, to = last;
        for (const auto& [frame, e] : stops)
            if (frame <= f) emoji = e, from = frame;
        for (const auto& [frame, e] : stops)
            if (frame > f) {
                to = frame;
                break;
            }
        if (done) {
            look::Decor(p).rect({12, 12, b.w - 24, b.h - 24}, Color::rgb(0x140F0A), Color::rgb(0x8D6E4A), 2,
                                8);
            look::Decor(p).picture({b.w - 56, 14, 42, 42}, openEmoji);
        } else {
            double s = std::min(b.w, b.h) * 0.45;
            look::Decor(p).picture({(b.w - s) / 2, 16, s, s}, emoji);
            if (fc && fc->stageIndex() < 0) look::progress(p, 16, b.h - 22, b.w - 32, f, from, to);
        }
        look::caption(p, b.w, b.h, done ? caption + ": open" : caption);
    };
}

void defineDrawers(plat::Library& lib) {
    defineArea(lib, "keyhole", 90, 80, "keyhole");
    defineArea(lib, "gemSocket", 100, 80, "gem socket");
    {
        ReactClipSpec s{.flag = "key_hitted1"};
        s.opening.frames = 23;
        s.opening.rewards = {Reward::of(6, 160, 120)};
        s.look.draw = stagedDraw({320, 220}, {{1, "🗄️"}}, "🗺️", "Key drawer");
        s.children = {{"keyhole", "khit", 1, 1, 115, 130}};
        defineReactClip(lib, "jrst_295", std::move(s));
    }
    {
        StagedClipSpec s;
        s.stages = {StageSpec{.frame = 1, .flag = "gem_hitted", .trigger = Trigger::Drop},
                    StageSpec{.frame = 10,
                              .label = "a2",
                              .flag = "open2",
                              .trigger = Trigger::Click,
                              .part = "mc",
                              .handler = "movefun2",
                              .caption = "Lift the lid",
                              .emoji = "💎"}};
        s.opening.frames = 21;
        s.opening.rewards = {Reward::of(7, 160, 120)};
        s.look.draw = stagedDraw({320, 220}, {{1, "🗃️"}, {10, "💎"}}, "🌙", "Gem drawer");
        s.children = {{"gemSocket", "ghit", 1, 1, 110, 130}};
        defineStagedClip(lib, "rhaerj_242", std::move(s));
    }
}

void defineHammer(plat::Library& lib) {
    defineArea(lib, "shaftHole", 110, 90, "shaft hole");
    ReactClipSpec s{.flag = "wood_hitted"};
    s.opening.frames = 21;
    s.opening.rewards = {Reward::of(24, 170, 130)};
    s.look.draw = stagedDraw({340, 260}, {{1, "🔩"}}, "🔨", "Hammer head");
    s.children = {{"shaftHole", "whit", 1, 1, 115, 150}};
    defineReactClip(lib, "ew_438", std::move(s));
}

void defineCrate(plat::Library& lib) {
    defineArea(lib, "screws", 150, 80, "four screws");
    defineArea(lib, "nailedBoard", 150, 80, "nailed board");
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "tool_hitted", .trigger = Trigger::Drop},
                StageSpec{.frame = 7, .label = "a2", .flag = "hammer_hitted", .trigger = Trigger::Drop}};
    s.opening.frames = 74;
    s.opening.rewards = {Reward::of(23, 170, 130)};
    s.look.draw = stagedDraw({340, 260}, {{1, "📦"}, {7, "🪵"}}, "🗝️", "Crate");
    s.children = {{"screws", "thit", 1, 1, 95, 160}, {"nailedBoard", "hhit", 7, 7, 95, 160}};
    defineStagedClip(lib, "zstrjuy_379", std::move(s));
}

void defineWheel(plat::Library& lib) {
    defineArea(lib, "hub", 120, 90, "wheel hub");
    defineArea(lib, "hook", 110, 90, "hook");
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "rope_hitted", .trigger = Trigger::Drop},
                StageSpec{.frame = 18, .label = "a2", .flag = "weight_hitted", .trigger = Trigger::Drop}};
    s.opening.frames = 41;
    s.opening.rewards = {Reward::of(15, 190, 240)};
    s.children = {{"hub", "rhit", 1, 1, 130, 130}, {"hook", "whit", 18, 18, 135, 230}};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        const double w = 380, h = 340;
        int f = c.currentFrame();
        p.rect({0, 0, w, h}, Color::rgb(0x3E2A18), look::kWoodEdge, 4, 12);
        // The wheel turns while it runs.
        double turn = f * 0.15;
        look::Decor(p).circle(190, 150, 110, Color::rgb(0x8D6E4A), Color::rgb(0x4A3520), 8);
        for (int k = 0; k < 6; ++k) {
            double a = turn + k * M_PI / 3;
            look::Decor(p).line({190, 150}, {190 + 100 * std::cos(a), 150 + 100 * std::sin(a)},
                                Color::rgb(0x4A3520), 6);
        }
        if (f >= 2) {
            // The rope hangs from the wheel, and the hook at its end.
            look::Decor(p).line({300, 150}, {300, 250}, Color::rgb(0xC8A165), 5);
            look::Decor(p).picture({280, 240, 40, 40}, f >= 19 ? "🪨" : "⚓");
        }
        if (f == 41) {
            look::Decor(p).rect({130, 200, 120, 90}, Color::rgb(0x140F0A), Color::rgb(0x8D6E4A), 2, 8);
        } else if (f != 1 && f != 18) {
            look::progress(p, 20, h - 22, w - 40, f, f < 18 ? 1 : 18, f < 18 ? 18 : 41);
        }
        look::caption(p, w, h,
                      f == 41   ? "Wheel: the hatch is open"
                      : f >= 18 ? "Wheel with a rope"
                                : "Wheel");
    };
    defineStagedClip(lib, "sydtkdytkdtt_271", std::move(s));
}

void defineWalls(plat::Library& lib) {
    defineArea(lib, "wallPatch", 200, 130, "paint me");
    struct Wall {
        const char* cls;
        const char* flag;
        Color paint;
        const char* caption;
    };
    const Wall walls[] = {{"rstk_205", "brush_hitted1", Color::rgb(0xE53935), "Side wall"},
                          {"rstkcopy3_260", "brush_hitted2", Color::rgb(0xFDD835), "Left wall"},
                          {"rstkcopy2_400", "brush_hitted3", Color::rgb(0x1E88E5), "Back wall"}};
    for (size_t k = 0; k < std::size(walls); ++k) {
        const Wall& wl = walls[k];
        StagedClipSpec s;
        s.stages = {StageSpec{.frame = 1, .flag = wl.flag, .trigger = Trigger::Drop}};
        s.opening.frames = 148;
        s.children = {{"wallPatch", "bhit", 1, 1, 200, 160}};
        // Frame 147 gives the input back (the family), then the brush comes back or is used up.
        s.onFrame = [](GameMc& g, Clip&, int frame) {
            if (frame == 147) brushcheck(g);
        };
        Color paint = wl.paint;
        std::string caption = wl.caption;
        s.look.draw = [paint, caption, k](const Clip& c, plat::Painter& p) {
            const double w = 600, h = 420;
            int f = c.currentFrame();
            p.rect({0, 0, w, h}, Color::rgb(0x9E9E9E), Color::rgb(0x616161), 4, 6);
            // Brick joints, offset row by row and cut at the wall's edges.
            for (int row = 0; row < 6; ++row)
                for (int col = 0; col < 6; ++col) {
                    double x0 = std::max(0.0, col * 120.0 + (row % 2) * 60 - 60);
                    double x1 = std::min(w, col * 120.0 + (row % 2) * 60 + 58);
                    if (x1 - x0 > 4)
                        look::Decor(p).rect({x0, row * 70.0, x1 - x0, 68}, {}, Color::rgb(0x7E7E7E), 1);
                }
            // The brush paints the wall band by band from the top.
            double t = f == 1 ? 0 : std::clamp(double(f - 1) / 146, 0.0, 1.0);
            if (t > 0) look::Decor(p).rect({0, 0, w, h * t}, paint, {}, 0, 6);
            if (f > 1 && f < 148) look::Decor(p).picture({w / 2 - 30, h * t - 30, 60, 60}, "🖌️");
            // Once the clue page has shown the walls' numbers, each painted wall keeps its own.
            const GameMc* g = gameOf(const_cast<Clip&>(c));
            if (f == 148 && g && g->flag("clue_seen5")) {
                const CycleDialSpec& lock = dialLock("aewhaerh_353");
                look::Decor(p).circle(w / 2, h / 2, 70, Color::rgb(0xFFFFFF, 220), Color::rgb(0x212121), 4);
                look::Decor(p).text({w / 2 - 70, h / 2 - 50, 140, 100}, dialSymbol(lock, lock.answer[k]), 70,
                                    look::kDark, plat::Align::Center, true);
            }
            look::caption(p, w, h, f == 148 ? caption + ": painted" : caption + ": bare plaster");
        };
        defineStagedClip(lib, wl.cls, std::move(s));
    }
}

void defineDoor(plat::Library& lib) {
    defineArea(lib, "bigKeyhole", 100, 100, "keyhole");
    ReactClipSpec s{.flag = "key_hitted2"};
    s.opening.frames = 20;
    s.opening.holdLock = true; // the input stays locked into room 3, where the exit takes it over
    s.opening.goScene = "main3";
    s.opening.keepLock = true;
    s.children = {{"bigKeyhole", "khit", 1, 1, 130, 200}};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        const double w = 360, h = 420;
        int f = c.currentFrame();
        p.rect({0, 0, w, h}, Color::rgb(0x140F0A), look::kWoodEdge, 4, 8);
        double t = f == 1 ? 0 : double(f - 1) / 19;
        look::Decor(p).rect({0, 0, w * (1 - t), h}, Color::rgb(0x5D4037), Color::rgb(0x3E2723), 4, 8);
        if (f == 1) look::Decor(p).picture({130, 60, 100, 100}, "🚪");
        look::caption(p, w, h, "The locked door");
        look::note(p, {-60, h + 38, w + 120, 22}, "Its key opens the exit in room 3", 16, look::kDark);
    };
    defineReactClip(lib, "Symbol23copy2_406", std::move(s));
}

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
    plat::ClipClass& hole = lib.define("exitKeyhole");
    hole.draw = [](const Clip&, plat::Painter& p) { p.circle(10, 10, 8, Color::rgb(0x1B1B1B)); };
    s.children = {{"exitKeyhole", "khit", 1, 1, 150, 170}};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        const double w = 190, h = 330;
        int f = c.currentFrame();
        double t = f < 20 ? 0 : double(f - 20) / 57;
        p.rect({0, 0, w, h}, Color::rgb(0xFFF8E1), look::kWoodEdge, 4, 8);
        look::Decor(p).rect({0, 0, w * (1 - t), h}, Color::rgb(0x2E7D32), Color::rgb(0x1B5E20), 4, 8);
        look::Decor(p).rect({30, 14, 130, 34}, Color::rgb(0xC62828), Color::rgb(0xFFFFFF), 2, 6);
        look::Decor(p).text({30, 14, 130, 34}, "EXIT", 22, Color::rgb(0xFFFFFF), plat::Align::Center, true);
        if (t > 0) look::Decor(p).picture({w / 2 - 40, h / 2 - 40, 80, 80}, "☀️");
        if (f >= 20)
            look::Decor(p).rect({0, 0, w, h}, Color::rgb(0xFFFFFF, static_cast<uint8_t>(200 * t)), {}, 0, 8);
        look::caption(p, w, h, "The way out");
        look::note(p, {-10, h + 36, w + 20, 20}, "Opens from the locked door", 15, look::kDark);
        look::note(p, {-10, h + 56, w + 20, 20}, "in room 2", 15, look::kDark);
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
