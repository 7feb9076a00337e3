// Drawing the stage in software: a busy room of the engine's measuring level
// (49 items in the strip, furniture, doorways, the play screen's buttons and
// clock), as a screenshot and as windowed frames: drawn whole, with only the
// clock's text changed, during a tween of a large clip, and unchanged.

#include "bench/engine/bench_level.h"

#include "platform/render.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The room standing with a full strip, the pointer over a slot (its name shown).
struct BusyRoom {
    benchlevel::Host host;
    BusyRoom() {
        host.newGame();
        host.fill(49);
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
        if (soft) renderer = std::make_unique<plat::Renderer>(soft);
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
};

void report(benchmark::State& state, const plat::DrawStats& s, const char* label) {
    state.counters["redrawn_px"] = double(s.pixels);
    state.counters["texts_laid_out"] = s.textsLaidOut;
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
void BM_SoftwareFrameOfABusyRoom(benchmark::State& state) {
    BusyRoom room;
    SoftwareWindow w(room.host.stage());
    if (!w.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        w.renderer->invalidate();
        w.frame(room.host.stage());
    }
    report(state, w.renderer->lastDraw(), "1280x720, drawn whole, warm caches");
}
BENCHMARK(BM_SoftwareFrameOfABusyRoom)->Unit(benchmark::kMillisecond);

// One frame after a second of play: the clock's text is the one thing changed.
void BM_SoftwareFrameWithTheClockChanged(benchmark::State& state) {
    BusyRoom room;
    SoftwareWindow w(room.host.stage());
    if (!w.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        room.host.wait(1000);
        state.ResumeTiming();
        w.frame(room.host.stage());
    }
    report(state, w.renderer->lastDraw(), "1280x720, the clock's text changed");
}
BENCHMARK(BM_SoftwareFrameWithTheClockChanged)->Unit(benchmark::kMillisecond);

// One frame of a tween moving a 200x200 clip (a framed picture) across the room.
void BM_SoftwareFrameDuringATween(benchmark::State& state) {
    BusyRoom room;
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
    if (!w.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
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
BENCHMARK(BM_SoftwareFrameDuringATween)->Unit(benchmark::kMillisecond);

// A frame where nothing changed: the display list, matched against the last.
void BM_SoftwareFrameUnchanged(benchmark::State& state) {
    BusyRoom room;
    SoftwareWindow w(room.host.stage());
    if (!w.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state)
        w.frame(room.host.stage());
    report(state, w.renderer->lastDraw(), "1280x720, nothing changed");
}
BENCHMARK(BM_SoftwareFrameUnchanged)->Unit(benchmark::kMicrosecond);

// What the windowed backend asks every frame before deciding to draw: the
// stage's display list and its fingerprint.
void BM_DisplayFingerprintOfABusyRoom(benchmark::State& state) {
    BusyRoom room;
    for (auto _ : state)
        benchmark::DoNotOptimize(room.host.stage().displayFingerprint());
}
BENCHMARK(BM_DisplayFingerprintOfABusyRoom)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
