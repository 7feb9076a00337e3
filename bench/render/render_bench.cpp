// Drawing the full stage in software: a busy room of the engine's measuring
// level (49 items in the strip, furniture, doorways, the play screen's
// buttons and clock), as a screenshot and as one windowed frame.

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

// One frame as the window draws it, into a 1280x720 software target, with
// the renderer's text and picture caches warm from the frames before.
void BM_SoftwareFrameOfABusyRoom(benchmark::State& state) {
    BusyRoom room;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* soft = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!soft) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        plat::Renderer renderer(soft);
        renderer.draw(room.host.stage(), plat::fitStage(1280, 720));
        for (auto _ : state) {
            renderer.draw(room.host.stage(), plat::fitStage(1280, 720));
            SDL_RenderFlush(soft);
        }
    }
    SDL_DestroyRenderer(soft);
    SDL_FreeSurface(surface);
    state.SetLabel("1280x720, warm caches");
}
BENCHMARK(BM_SoftwareFrameOfABusyRoom)->Unit(benchmark::kMillisecond);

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
