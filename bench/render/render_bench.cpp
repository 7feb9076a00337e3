// Drawing the stage in software: a busy room of the engine's measuring level
// (49 items in the strip, furniture, doorways, the play screen's buttons and
// clock), as a screenshot and as windowed frames: drawn whole, with only the
// clock's text changed, during a tween of a large clip, and unchanged. Each
// frame is measured on the room as the level builds it (a grid of buttons,
// "grid"), and with a drawn room's still ground under them (the room box of a
// theme and the scenery library's furniture), drawn as it is ("drawn") and
// kept as still scenery ("kept"); and on the busiest drawn room of a level as
// the engine draws it, its ground kept ("fixture": the fixture level's hall,
// its tile board, doors, table, candle and chest, every item in the strip).

#include "bench/engine/bench_level.h"
#include "engine/scenery.h"
#include "tests/fixtures/fixture_level.h"

#include "platform/render.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A drawn room's still ground, as the kit draws it in a clip of its own:
// the room box of a theme, pieces hung on the back wall and standing on the
// floor at three depths, and a box on the desk.
void drawGround(const plat::Clip&, plat::Painter& p) {
    namespace sc = engine::scenery;
    sc::RoomBox box = sc::roomBox({22, 70, 1040, 630});
    sc::drawRoom(p, box, sc::theme("study"));
    const plat::Rect& wall = box.back;
    struct OnWall {
        const char* kind;
        double across, up; // the piece's centre on the back wall, 0..1
    };
    for (OnWall w : {OnWall{"window", 0.18, 0.4},
                     {"picture", 0.5, 0.3},
                     {"clock", 0.68, 0.25},
                     {"shelf", 0.85, 0.35},
                     {"poster", 0.35, 0.3}}) {
        const sc::Kind& k = sc::kind(w.kind);
        double cx = wall.x + wall.w * w.across, cy = wall.y + wall.h * w.up;
        sc::drawPiece(p, w.kind, {cx - k.w / 2, cy - k.h / 2, k.w, k.h});
    }
    struct OnFloor {
        const char* kind;
        double across, depth;
    };
    for (OnFloor f : {OnFloor{"wardrobe", 0.08, 0},
                      {"bookcase", 0.3, 0},
                      {"desk", 0.55, 0.05},
                      {"plant", 0.95, 0.1},
                      {"lamp", 0.8, 0.15},
                      {"sofa", 0.3, 0.45},
                      {"rug", 0.5, 0.7},
                      {"chest", 0.82, 0.6},
                      {"armchair", 0.12, 0.75}}) {
        const sc::Kind& k = sc::kind(f.kind);
        double scale = box.scaleAt(f.depth);
        plat::Point foot = box.onFloor(f.across, f.depth);
        plat::Rect r{foot.x - k.w * scale / 2, foot.y - k.h * scale, k.w * scale, k.h * scale};
        sc::drawPiece(p, f.kind, r);
        if (std::string(f.kind) == "desk") {
            const sc::Kind& b = sc::kind("box");
            double top = r.y + r.h * k.topAt;
            sc::drawPiece(p, "box", {r.x + r.w * 0.6, top - b.h * scale, b.w * scale, b.h * scale});
        }
    }
}

enum class Ground { None, Drawn, Kept, Fixture };

// The room standing with a full strip, the pointer over a slot (its name
// shown), over a drawn room's still ground or none; or the fixture level's
// hall with the level's every item in the strip.
struct BusyRoom {
    benchlevel::Host host;
    plat::Library ground;
    explicit BusyRoom(Ground under = Ground::None)
        : host(under == Ground::Fixture ? engine::LevelMaker(fixture::makeLevel)
                                        : engine::LevelMaker(benchlevel::makeLevel)) {
        host.newGame();
        if (under == Ground::Fixture) {
            host.fill(5);
            host.g().go("main2");
            host.wait(400);
        } else {
            host.fill(49);
        }
        if (under == Ground::Drawn || under == Ground::Kept) {
            ground.define("StillGround").draw = drawGround;
            plat::ClipPtr g = ground.create("StillGround", "ground");
            g->mouseEnabled = false;
            g->cacheLayer = under == Ground::Kept;
            host.g().addChildAt(g, 0);
        }
        plat::Clip* s = host.g().slot(3);
        host.stage().pointerMove(s->localToStage({0, 0}));
        host.wait(1000);
    }
};

// A 1280x720 software target and a renderer over it, its caches warm from a
// first frame of the room.
struct SoftwareWindow {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* soft = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::unique_ptr<plat::Renderer> renderer;

    explicit SoftwareWindow(plat::Stage& stage) {
        if (soft) renderer = std::make_unique<plat::Renderer>(soft, surface->format->format);
        if (renderer) frame(stage);
    }
    ~SoftwareWindow() {
        renderer.reset();
        if (soft) SDL_DestroyRenderer(soft);
        if (surface) SDL_FreeSurface(surface);
    }
    void frame(plat::Stage& stage) {
        renderer->draw(stage, plat::fitStage(1280, 720));
        SDL_RenderFlush(soft);
    }
    // False, and the benchmark marked skipped, where no software renderer could be made.
    bool ready(benchmark::State& state) const {
        if (!renderer) state.SkipWithError("no software renderer");
        return renderer != nullptr;
    }
};

// Every frame benchmark runs on the rooms side by side: the button grid alone,
// with the drawn ground under it, with that ground kept as a layer, and the
// fixture level's drawn room.
#define ON_EVERY_GROUND(fn, unit)                                                                            \
    BENCHMARK_CAPTURE(fn, grid, Ground::None)->Unit(unit);                                                   \
    BENCHMARK_CAPTURE(fn, drawn, Ground::Drawn)->Unit(unit);                                                 \
    BENCHMARK_CAPTURE(fn, kept, Ground::Kept)->Unit(unit);                                                   \
    BENCHMARK_CAPTURE(fn, fixture, Ground::Fixture)->Unit(unit)

void report(benchmark::State& state, const plat::DrawStats& s, const char* label) {
    state.counters["redrawn_px"] = double(s.pixels);
    state.counters["texts_laid_out"] = s.textsLaidOut;
    state.counters["layer_px"] = double(s.layerPixels);
    state.SetLabel(label);
}

// plat::writeStagePng: a fresh software renderer at twice the size (its text
// and pictures drawn anew), averaged down and written as a PNG.
void BM_ScreenshotOfABusyRoom(benchmark::State& state) {
    BusyRoom room;
    std::string path = (std::filesystem::temp_directory_path() / "render-bench.png").string();
    for (auto _ : state)
        if (!plat::writeStagePng(room.host.stage(), path)) state.SkipWithError("no screenshot");
    if (!std::getenv("RENDER_BENCH_KEEP")) std::filesystem::remove(path);
    state.SetLabel("1280x720 PNG, drawn at 2560x1440");
}
BENCHMARK(BM_ScreenshotOfABusyRoom)->Unit(benchmark::kMillisecond);

// A screenshot by a camera kept between shots, a second of play (the clock
// ticks on) after the last one.
void BM_KeptScreenshotAfterAClockTick(benchmark::State& state) {
    BusyRoom room;
    std::string path = (std::filesystem::temp_directory_path() / "render-bench-kept.png").string();
    plat::StageCamera camera;
    camera.shoot(room.host.stage());
    for (auto _ : state) {
        state.PauseTiming();
        room.host.wait(1000);
        state.ResumeTiming();
        if (!camera.writePng(room.host.stage(), path)) state.SkipWithError("no screenshot");
    }
    std::filesystem::remove(path);
    report(state, camera.lastDraw(), "1280x720 PNG, the clock's text redrawn at 2560x1440");
}
BENCHMARK(BM_KeptScreenshotAfterAClockTick)->Unit(benchmark::kMillisecond);

// One frame drawn whole, as every frame was before the picture was kept:
// into a 1280x720 software target, caches warm.
void BM_SoftwareFrameOfABusyRoom(benchmark::State& state, Ground under) {
    BusyRoom room(under);
    SoftwareWindow w(room.host.stage());
    if (!w.ready(state)) return;
    for (auto _ : state) {
        w.renderer->invalidate();
        w.frame(room.host.stage());
    }
    report(state, w.renderer->lastDraw(), "1280x720, drawn whole, warm caches");
}
ON_EVERY_GROUND(BM_SoftwareFrameOfABusyRoom, benchmark::kMillisecond);

// The frame coming back to the room from a page with nothing of it (as from
// a close-up): every pixel of the room drawn again; its still scenery, kept,
// is found again and copied.
void BM_SoftwareFrameBackInTheRoom(benchmark::State& state, Ground under) {
    BusyRoom room(under);
    SoftwareWindow w(room.host.stage());
    if (!w.ready(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        room.host.g().visible = false;
        w.frame(room.host.stage());
        room.host.g().visible = true;
        state.ResumeTiming();
        w.frame(room.host.stage());
    }
    report(state, w.renderer->lastDraw(), "1280x720, the room drawn again");
}
ON_EVERY_GROUND(BM_SoftwareFrameBackInTheRoom, benchmark::kMillisecond);

// One frame after a second of play: the clock's text is the one thing changed.
void BM_SoftwareFrameWithTheClockChanged(benchmark::State& state, Ground under) {
    BusyRoom room(under);
    SoftwareWindow w(room.host.stage());
    if (!w.ready(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        room.host.wait(1000);
        state.ResumeTiming();
        w.frame(room.host.stage());
    }
    report(state, w.renderer->lastDraw(), "1280x720, the clock's text changed");
}
ON_EVERY_GROUND(BM_SoftwareFrameWithTheClockChanged, benchmark::kMillisecond);

// One frame of a tween moving a 200x200 clip (a framed picture) across the room.
void BM_SoftwareFrameDuringATween(benchmark::State& state, Ground under) {
    BusyRoom room(under);
    plat::Library lib;
    lib.define("Painting").draw = [](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, 200, 200}, plat::Color::rgb(0xC89B5A), plat::Color::rgb(0x5A3A1A), 8, 6);
        p.rect({24, 24, 152, 152}, plat::Color::rgb(0x9CC7E8));
        p.picture({40, 40, 120, 120}, "🌻");
    };
    plat::ClipPtr painting = lib.create("Painting");
    painting->x = 80, painting->y = 120;
    room.host.stage().root().addChild(painting);
    SoftwareWindow w(room.host.stage());
    if (!w.ready(state)) return;
    plat::TweenSpec there;
    there.x = 880, there.ms = 1e9, there.ease = plat::Ease::Linear;
    room.host.stage().tween(*painting, there);
    for (auto _ : state) {
        state.PauseTiming();
        room.host.frame();
        state.ResumeTiming();
        w.frame(room.host.stage());
    }
    report(state, w.renderer->lastDraw(), "1280x720, a 200x200 clip moved");
    painting->removeFromParent();
}
ON_EVERY_GROUND(BM_SoftwareFrameDuringATween, benchmark::kMillisecond);

// A frame where nothing changed: the display list, matched against the last.
void BM_SoftwareFrameUnchanged(benchmark::State& state, Ground under) {
    BusyRoom room(under);
    SoftwareWindow w(room.host.stage());
    if (!w.ready(state)) return;
    for (auto _ : state)
        w.frame(room.host.stage());
    report(state, w.renderer->lastDraw(), "1280x720, nothing changed");
}
ON_EVERY_GROUND(BM_SoftwareFrameUnchanged, benchmark::kMicrosecond);

// What the windowed backend asks every frame before deciding to draw: the
// stage's display list and its fingerprint.
void BM_DisplayFingerprintOfABusyRoom(benchmark::State& state, Ground under) {
    BusyRoom room(under);
    for (auto _ : state)
        benchmark::DoNotOptimize(room.host.stage().displayFingerprint());
}
ON_EVERY_GROUND(BM_DisplayFingerprintOfABusyRoom, benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
