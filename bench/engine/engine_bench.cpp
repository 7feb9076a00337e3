// The room engine's operations on a level holding 49 items: a pick-up, a
// drop, a scene change and a Continue, each through the path a player's
// input takes, with the frames it spans and the commits at their ends.

#include "bench/engine/bench_level.h"

#include <benchmark/benchmark.h>

namespace {

using benchlevel::Host;

// The strip holds 48 items; the pick-up flies the 49th in, lands it (writes,
// flag) and pops it in: 0.7 s of game time, 17 frames with their commits.
void BM_PickUpTheFortyNinthItem(benchmark::State& state) {
    Host host;
    host.newGame();
    host.fill(48);
    for (auto _ : state) {
        host.g().clickFunction(49, "taken49");
        host.wait(700);
        state.PauseTiming();
        if (!host.root().slotHolding(49)) state.SkipWithError("the item did not land");
        host.g().visiblefalse(49); // empties slot 49 again
        host.root().data().set("taken49", false);
        host.frame();
        state.ResumeTiming();
    }
    state.SetLabel("48 held -> 49, fly-in and pop-in");
}
BENCHMARK(BM_PickUpTheFortyNinthItem)->Unit(benchmark::kMicrosecond);

// The same pick-up's own work: the click's flyer and tween, then the landing
// (slot, records, flag) when the flight ends, without the frames between.
void BM_PickUpWorkAlone(benchmark::State& state) {
    Host host;
    host.newGame();
    host.fill(48);
    for (auto _ : state) {
        host.g().clickFunction(49, "taken49");
        state.PauseTiming();
        host.stage().runUntil(host.stage().nowMicros() + 499000);
        state.ResumeTiming();
        host.stage().runUntil(host.stage().nowMicros() + 2000); // the flight ends: land
        state.PauseTiming();
        host.wait(300);
        if (!host.root().slotHolding(49)) state.SkipWithError("the item did not land");
        host.g().visiblefalse(49);
        host.root().data().set("taken49", false);
        host.frame();
        state.ResumeTiming();
    }
    state.SetLabel("click + landing, frames between left out");
}
BENCHMARK(BM_PickUpWorkAlone)->Unit(benchmark::kMicrosecond);

// A full strip: the first slot dragged by the pointer onto the bin and
// released there; 49 drop rules are asked, one accepts, the item is used up
// and the strip compacts (49 records written), then one frame commits.
void BM_DropOnTheBin(benchmark::State& state) {
    Host host;
    host.newGame();
    host.fill(49);
    plat::Clip* bin = host.g().find("bin").get();
    plat::Rect b = bin->stageBounds();
    plat::Point onBin{b.x + b.w / 2, b.y + b.h / 2};
    for (auto _ : state) {
        plat::Clip* first = host.g().slot(1);
        int item = first->currentFrame();
        auto from = host.pressPoint(*first);
        if (!from) {
            state.SkipWithError("the first slot cannot be pressed");
            break;
        }
        host.stage().pointerDown(*from);
        host.stage().pointerMove({(from->x + onBin.x) / 2, (from->y + onBin.y) / 2});
        host.stage().pointerMove(onBin);
        host.stage().pointerUp(onBin);
        host.frame();
        state.PauseTiming();
        if (!host.root().flag("binned" + std::to_string(item)).value_or(false))
            state.SkipWithError("the drop was not taken");
        host.root().data().set("binned" + std::to_string(item), false);
        host.put(49, item); // back in the strip, at its end
        host.frame();
        state.ResumeTiming();
    }
    state.SetLabel("49 held, 49 rules, compaction");
}
BENCHMARK(BM_DropOnTheBin)->Unit(benchmark::kMicrosecond);

// A tap on a doorway: the scene clip leaves one room for the other (its
// children on the frame go, the new ones are built and their scripts run),
// the label is stored, and the frame ends with its commit.
void BM_SceneChange(benchmark::State& state) {
    Host host;
    host.newGame();
    host.fill(49);
    bool there = false;
    for (auto _ : state) {
        host.tap(there ? "main1" : "main2");
        host.frame();
        there = !there;
    }
    if (host.g().currentLabel() != (there ? "main2" : "main1"))
        state.SkipWithError("the scene did not change");
    state.SetLabel("room to room, 49 held");
}
BENCHMARK(BM_SceneChange)->Unit(benchmark::kMicrosecond);

// After a restart on a save of 49 items: the title page's Continue, the game
// page and its start (the store read back: flags, clock, 49 slot records),
// up to the stored room standing with its strip.
void BM_ContinueWithFortyNineItems(benchmark::State& state) {
    Host host;
    host.newGame();
    host.fill(49);
    host.wait(100);
    for (auto _ : state) {
        state.PauseTiming();
        host.restart();
        state.ResumeTiming();
        host.tap("continuebtn");
        host.wait(10); // the game page starts the game 5 ms later
        state.PauseTiming();
        if (host.g().currentLabel() != "main1" || !host.root().slotHolding(49))
            state.SkipWithError("continue did not bring the strip back");
        state.ResumeTiming();
    }
    state.SetLabel("title -> room, 49 slots restored");
}
BENCHMARK(BM_ContinueWithFortyNineItems)->Unit(benchmark::kMicrosecond);

// The same, with the level built afresh first (its classes, its scene clip and
// the title page), as when the launcher opens it on a save.
void BM_OpenAndContinueWithFortyNineItems(benchmark::State& state) {
    Host host;
    host.newGame();
    host.fill(49);
    host.wait(100);
    for (auto _ : state) {
        host.restart();
        host.tap("continuebtn");
        host.wait(10);
        state.PauseTiming();
        if (host.g().currentLabel() != "main1" || !host.root().slotHolding(49))
            state.SkipWithError("continue did not bring the strip back");
        state.ResumeTiming();
    }
    state.SetLabel("build level + title + continue");
}
BENCHMARK(BM_OpenAndContinueWithFortyNineItems)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
