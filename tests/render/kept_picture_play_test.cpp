// The picture kept between frames on the game's own pictures: after every
// step of play it is the same, pixel for pixel, as one drawn from scratch.
// The measuring level's busy room (a full strip, the clock, the hover name)
// and a walk through the rooms and close-ups of levels 4 to 7.

#include "tests/render/kept_picture.h"

#include "bench/engine/bench_level.h"
#include "levels/level04/level.h"
#include "levels/level05/level.h"
#include "levels/level06/level.h"
#include "levels/level07/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using keptpicture::difference;
using keptpicture::fromScratch;
using keptpicture::SoftTarget;

namespace {

// Draws the stage on the kept target and compares it with a fresh picture.
struct Checker {
    SoftTarget kept;
    int partial = 0; // steps drawn in part only
    int written = 0;
    void check(plat::Stage& stage, const std::string& step) {
        std::vector<unsigned char> now = kept.draw(stage);
        if (!kept.renderer().lastDraw().full) ++partial;
        std::vector<unsigned char> fresh = fromScratch(stage);
        std::string diff = difference(now, fresh, 1280);
        EXPECT_EQ(diff, "") << "after " << step;
        if (!diff.empty() && !written++) {
            // The first pair that differs, to look at.
            auto dir = std::filesystem::temp_directory_path();
            plat::writePng((dir / "kept-picture-kept.png").string(), now.data(), 1280, 720);
            plat::writePng((dir / "kept-picture-fresh.png").string(), fresh.data(), 1280, 720);
        }
    }
};

// The first clip taking taps in the scene that is neither a way out of it nor
// one of the play screen's buttons: a prop, a drawer, a dial.
plat::Clip* firstProp(plat::Clip& c) {
    for (const plat::ClipPtr& k : c.children()) {
        const std::string& cls = k->className();
        bool screen = cls == "StripScroll" || cls == "MuteButton" || cls == "EffectsButton" ||
                      cls == "PauseButton" || cls.rfind("hotspot:", 0) == 0;
        if (k->buttonMode && k->visibleOnStage() && !screen) return k.get();
        if (plat::Clip* inner = firstProp(*k)) return inner;
    }
    return nullptr;
}

plat::Clip* firstHotspot(plat::Clip& c) {
    for (const plat::ClipPtr& k : c.children())
        if (k->buttonMode && k->visibleOnStage() && k->className().rfind("hotspot:", 0) == 0) return k.get();
    return nullptr;
}

void walkLevel(const engine::LevelMaker& make) {
    enginetest::LevelGame p(make);
    Checker c;
    ASSERT_TRUE(c.kept.ok());
    c.check(*p.stage, "the title page");
    p.newGame();
    c.check(*p.stage, "the first room");
    // A few items in the strip, one of them dragged half way across the room.
    for (int n = 1; n <= 3; ++n)
        p.put(n, n);
    p.wait(100);
    c.check(*p.stage, "items put in the strip");
    plat::Point from = p.g().slot(2)->localToStage({0, 0});
    p.stage->pointerDown(from);
    p.stage->pointerMove({from.x - 300, from.y - 250});
    p.wait(50);
    c.check(*p.stage, "a slot dragged out of the strip");
    p.stage->pointerUp({from.x - 300, from.y - 250});
    p.wait(600);
    c.check(*p.stage, "the dragged slot let go");

    for (const auto& [frame, label] : p.g().clipClass()->labels) {
        if (label.rfind("main", 0) != 0 && label.rfind("zoom", 0) != 0) continue;
        p.g().go(label);
        p.wait(400);
        c.check(*p.stage, label);
        if (plat::Clip* h = firstHotspot(p.g())) {
            plat::Rect b = h->stageBounds();
            p.stage->pointerMove({b.x + b.w / 2, b.y + b.h / 2});
            p.wait(100);
            c.check(*p.stage, "the pointer over a way out of " + label);
        }
        if (plat::Clip* prop = firstProp(p.g())) {
            std::string name = prop->name;
            p.tap(*prop);
            p.wait(250);
            c.check(*p.stage, "a tap on " + name + " in " + label + ", under way");
            p.wait(1200);
            c.check(*p.stage, "a tap on " + name + " in " + label);
        }
    }
    EXPECT_GT(c.partial, 20) << "most steps draw only what changed";
}

} // namespace

TEST(KeptPictureInPlay, TheBusyRoomThroughHoverScrollDragAndTheClock) {
    benchlevel::Host host;
    Checker c;
    ASSERT_TRUE(c.kept.ok());
    host.newGame();
    host.fill(49);
    c.check(host.stage(), "the strip filled");
    for (int n : {3, 4, 9}) {
        host.stage().pointerMove(host.g().slot(n)->localToStage({0, 0}));
        host.wait(300);
        c.check(host.stage(), "the pointer over slot " + std::to_string(n));
    }
    host.wait(1000);
    c.check(host.stage(), "a second on the clock");
    if (plat::ClipPtr bar = host.g().find("scrollBar")) {
        plat::Rect b = bar->stageBounds();
        host.stage().pointerDown({b.x + b.w / 2, b.bottom() - 4});
        host.stage().pointerUp({b.x + b.w / 2, b.bottom() - 4});
        host.wait(300);
        c.check(host.stage(), "the strip scrolled");
    }
    plat::Clip* bin = host.g().find("bin").get();
    ASSERT_NE(bin, nullptr);
    plat::Point onBin = bin->localToStage({80, 100});
    plat::Point from = host.g().slot(1)->localToStage({0, 0});
    host.stage().pointerDown(from);
    host.stage().pointerMove({(from.x + onBin.x) / 2, (from.y + onBin.y) / 2});
    c.check(host.stage(), "an item dragged half way to the bin");
    host.stage().pointerMove(onBin);
    c.check(host.stage(), "an item held over the bin");
    host.stage().pointerUp(onBin);
    host.wait(500);
    c.check(host.stage(), "an item dropped in the bin");
    host.tap("main2");
    host.wait(500);
    c.check(host.stage(), "the store room");
    host.tap("main1");
    host.wait(500);
    c.check(host.stage(), "back in the counting room");
    host.tap("zoom1");
    host.wait(500);
    c.check(host.stage(), "the desk");
    EXPECT_GE(c.partial, 8);
}

TEST(KeptPictureInPlay, AWalkThroughLevel4) {
    walkLevel(level04::makeLevel);
}

TEST(KeptPictureInPlay, AWalkThroughLevel5) {
    walkLevel(level05::makeLevel);
}

TEST(KeptPictureInPlay, AWalkThroughLevel6) {
    walkLevel(level06::makeLevel);
}

TEST(KeptPictureInPlay, AWalkThroughLevel7) {
    walkLevel(level07::makeLevel);
}
