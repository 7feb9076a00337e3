// The scenery library: the themes and the room box drawn from them, and the
// drawn pieces in each of their states.

#include "engine/scenery.h"

#include <gtest/gtest.h>

#include <set>

namespace sc = engine::scenery;
using plat::Painter;
using plat::Point;
using plat::Rect;
using plat::Shape;

namespace {

const Rect kArea{22, 70, 1040, 630};

// What a shape may touch: its bounds and the soft edge around them.
Rect reach(const Shape& s) {
    Rect b = s.bounds();
    return {b.x - s.blur, b.y - s.blur, b.w + 2 * s.blur, b.h + 2 * s.blur};
}

bool within(Rect inner, Rect outer, double slack = 0.01) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

std::vector<Shape> drawn(const std::function<void(Painter&)>& fn) {
    std::vector<Shape> out;
    Painter p(out);
    fn(p);
    return out;
}

} // namespace

TEST(SceneryThemes, EachNamedThemeIsItsOwnAndAnUnknownNameGivesTheFirst) {
    const std::vector<std::string> names{"study",   "hall",    "kitchen", "bathroom", "bedroom", "living",
                                         "cellar",  "attic",   "office",  "bar",      "garden",  "workshop",
                                         "library", "nursery", "lab",     "stone"};
    std::set<std::string> seen;
    for (const std::string& n : names) {
        EXPECT_EQ(sc::theme(n).name, n);
        seen.insert(n);
    }
    EXPECT_EQ(sc::themes().size(), seen.size());
    EXPECT_EQ(sc::theme("no such room").name, sc::themes().front().name);
}

TEST(SceneryThemes, ATintDrawsEveryColourTowardsTheLevelsPalette) {
    const sc::Theme& t = sc::theme("kitchen");
    sc::Theme red = sc::tinted(t, plat::Color::rgb(0xFF0000), 0.5);
    EXPECT_GT(red.wall.base.r, t.wall.base.r);
    EXPECT_LT(red.wall.base.g, t.wall.base.g);
    EXPECT_GT(red.floor.base.r, t.floor.base.r);
    EXPECT_EQ(red.rug.a, 0) << "a theme without a rug gets none from its tint";
    EXPECT_EQ(red.light, t.light);
}

TEST(SceneryRoom, EveryThemesRoomStaysInItsAreaTakesNoPressAndShowsItsPatterns) {
    for (const sc::Theme& t : sc::themes()) {
        std::vector<Shape> shapes = drawn([&](Painter& p) { sc::drawRoom(p, sc::roomBox(kArea), t); });
        SCOPED_TRACE(t.name);
        // Walls and floor are more than their grounds: their patterns' marks are drawn.
        EXPECT_GT(shapes.size(), 60u);
        for (const Shape& s : shapes) {
            EXPECT_FALSE(s.hit);
            EXPECT_TRUE(within(reach(s), kArea))
                << reach(s).x << " " << reach(s).y << " " << reach(s).w << " " << reach(s).h;
        }
    }
}

TEST(SceneryRoom, TheBackWallTheFloorAndTheVanishingPointAgree) {
    sc::RoomBox b = sc::roomBox(kArea);
    EXPECT_TRUE(within(b.back, kArea));
    EXPECT_GT(b.ceiling, kArea.y);
    EXPECT_LT(b.ceiling, b.back.y);
    EXPECT_TRUE(b.back.contains(b.vanishing));
    // The floor runs from the back wall's foot to the area's bottom, widening.
    EXPECT_DOUBLE_EQ(b.onFloor(0.5, 0).y, b.floorY());
    EXPECT_DOUBLE_EQ(b.onFloor(0.5, 1).y, kArea.bottom());
    EXPECT_DOUBLE_EQ(b.onFloor(0, 0).x, b.back.x);
    EXPECT_LT(b.onFloor(0, 0.5).x, b.back.x);
    EXPECT_GE(b.onFloor(0, 1).x, kArea.x);
    EXPECT_DOUBLE_EQ(b.scaleAt(0), 1);
    EXPECT_GT(b.scaleAt(1), b.scaleAt(0.5));
    EXPECT_GT(b.scaleAt(0.5), 1);
}

TEST(SceneryRoom, ACloseUpsWallAndFloorFillTheAreaAndTakeNoPress) {
    Rect area{40, 100, 800, 500};
    for (const char* name : {"study", "cellar", "nursery"}) {
        std::vector<Shape> shapes = drawn([&](Painter& p) { sc::drawNear(p, area, sc::theme(name), 480); });
        ASSERT_FALSE(shapes.empty());
        EXPECT_TRUE(within(shapes.front().bounds(), area));
        EXPECT_GE(shapes.front().bounds().w, area.w - 0.01);
        for (const Shape& s : shapes) {
            EXPECT_FALSE(s.hit);
            EXPECT_TRUE(within(reach(s), area)) << name;
        }
    }
}
