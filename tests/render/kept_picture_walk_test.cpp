// The picture kept between frames on a walk through one level's rooms and
// close-ups (built once for each of levels 4 to 7): items put in the strip
// and one dragged out, every room and close-up, the pointer over a way out, a
// tap on a prop under way and done. After every step the kept picture is the
// same, pixel for pixel, as one drawn from scratch.

#include "tests/render/kept_picture_checker.h"

#include KEPT_LEVEL_HEADER
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

#include <string>

using keptpicture::Checker;

namespace {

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

TEST(KeptPictureInPlay, AWalkThroughTheLevel) {
    walkLevel(KEPT_LEVEL_NAMESPACE::makeLevel);
}
