// Timeline ticks and long headless runs of the display tree.

#include "platform/clip.h"
#include "platform/stage.h"

#include <benchmark/benchmark.h>

using namespace plat;

namespace {

// A library with a still panel and a 12-frame spinner that loops.
Library makeLibrary() {
    Library lib;
    ClipClass& panel = lib.define("Panel");
    panel.draw = [](const Clip&, Painter& p) { p.rect({0, 0, 20, 20}, Color::rgb(0x808080)); };
    ClipClass& spin = lib.define("Spinner", 12);
    spin.draw = [](const Clip& c, Painter& p) {
        p.rect({0, 0, 10.0 + c.currentFrame(), 10}, Color::rgb(0x3366CC));
    };
    return lib;
}

void populate(Stage& stage, const Library& lib, int total, int playing) {
    // Groups of ten under containers, like props on a scene.
    ClipPtr group;
    for (int i = 0; i < total; ++i) {
        if (i % 10 == 0) {
            group = lib.create("Panel");
            stage.root().addChild(group);
        }
        ClipPtr c = lib.create(i < playing ? "Spinner" : "Panel");
        c->x = i % 64 * 20;
        c->y = i / 64 * 20;
        if (i >= playing) c->stop();
        group->addChild(c);
    }
}

void BM_TickTwoThousandClips(benchmark::State& state) {
    Library lib = makeLibrary();
    Stage stage;
    populate(stage, lib, 2000, 50);
    for (auto _ : state)
        stage.advance(1000.0 / kFrameRate);
    state.SetLabel("one frame tick, 2000 clips, 50 playing");
}
BENCHMARK(BM_TickTwoThousandClips)->Unit(benchmark::kMillisecond);

void BM_TenMinutesHeadless(benchmark::State& state) {
    Library lib = makeLibrary();
    for (auto _ : state) {
        Stage stage;
        populate(stage, lib, 200, 10);
        int ticks = 0;
        stage.root().every(1000, [&] { ++ticks; });
        stage.advance(10 * 60 * 1000);
        benchmark::DoNotOptimize(ticks);
    }
    state.SetLabel("10 minutes of game time, 200 clips");
}
BENCHMARK(BM_TenMinutesHeadless)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
