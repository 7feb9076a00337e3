// The picture kept between frames on the measuring level's busy room (a full
// strip, the clock, the hover name, a drag to the bin, doorways): after every
// step it is the same, pixel for pixel, as one drawn from scratch.

#include "tests/render/kept_picture_checker.h"

#include "bench/engine/bench_level.h"

#include <gtest/gtest.h>

#include <string>

using keptpicture::Checker;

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
