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

TEST(SceneryThemes, ALevelsPaletteTintsEveryThemeAlikeAndAnUnknownOneLeavesItBe) {
    ASSERT_FALSE(sc::palettes().empty());
    for (const std::string& pal : sc::palettes()) {
        sc::Theme a = sc::inPalette("study", pal), b = sc::inPalette("kitchen", pal);
        EXPECT_EQ(a.name, "study");
        EXPECT_FALSE(a.wall.base == sc::theme("study").wall.base) << pal;
        EXPECT_FALSE(b.wall.base == sc::theme("kitchen").wall.base) << pal;
        EXPECT_FALSE(a.wall.base == b.wall.base) << "the rooms still differ";
    }
    EXPECT_TRUE(sc::inPalette("study", "no such palette").wall.base == sc::theme("study").wall.base);
    EXPECT_TRUE(sc::inPalette("study", "").floor.base == sc::theme("study").floor.base);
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

// A room lit by a window on a side wall keeps the window, its frame and its
// sill above the way to the next room standing at that edge.
TEST(SceneryRoom, AWindowOnASideWallKeepsClearOfTheWayAtThatEdge) {
    const plat::Color glass = plat::Color::rgb(0x9CCBEB), frame = plat::Color::rgb(0xEAE2D2),
                      sill = plat::Color::rgb(0xD4CAB6);
    int windows = 0;
    for (const sc::Theme& t : sc::themes()) {
        if (t.light != sc::Light::Window || t.window == sc::WindowWall::Back) continue;
        ++windows;
        Rect way = sc::wayAtEdge(kArea, t.window == sc::WindowWall::Left);
        for (const Shape& s : drawn([&](Painter& p) { sc::drawRoom(p, sc::roomBox(kArea), t); })) {
            bool ofWindow = s.gradient.on() ? s.gradient.a == glass : s.fill == frame || s.fill == sill;
            if (!ofWindow) continue;
            Rect b = s.bounds();
            EXPECT_FALSE(b.x < way.right() && way.x < b.right() && b.y < way.bottom() && way.y < b.bottom())
                << t.name << ": " << b.x << " " << b.y << " " << b.w << " " << b.h;
        }
    }
    EXPECT_GT(windows, 0);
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

namespace {

// Every state a kind shows, and the plain one.
std::vector<sc::State> statesOf(const sc::Kind& k) {
    std::vector<sc::State> out{{}};
    if (k.opens) out.push_back({.open = true});
    if (k.lights) out.push_back({.lit = true});
    if (k.fills) out.push_back({.full = true});
    if (k.opens && k.fills) out.push_back({.open = true, .full = true});
    out.push_back({.night = true});
    return out;
}

// A kind's box at its size in a room, and at close-up size.
std::vector<Rect> boxesOf(const sc::Kind& k) {
    double big = 520 / std::max(k.w, k.h);
    return {{100, 200, k.w, k.h}, {40, 30, k.w * big, k.h * big}, {10.5, 20.25, k.w * 0.5, k.h * 0.5}};
}

std::vector<Shape> piece(const std::string& kind, Rect box, sc::State st = {},
                         const std::string& emoji = "") {
    return drawn([&](Painter& p) { sc::drawPiece(p, kind, box, st, emoji); });
}

bool inPolygon(const std::vector<Point>& poly, Point q) {
    Shape s;
    s.kind = plat::ShapeKind::Polygon;
    s.points = poly;
    return s.contains(q);
}

uint64_t hashOf(const std::vector<Shape>& shapes) {
    plat::DrawHash h;
    for (const Shape& s : shapes)
        h.shape(s);
    return h.value();
}

} // namespace

TEST(SceneryPieces, TheLibraryKnowsTheKindsRoomsAreFurnishedWith) {
    for (const char* k : {"wardrobe",    "cabinet", "drawers",  "desk",   "table",     "shelf",   "bookcase",
                          "bed",         "sofa",    "armchair", "safe",   "strongbox", "chest",   "box",
                          "suitcase",    "tv",      "computer", "window", "curtain",   "picture", "poster",
                          "noticeboard", "clock",   "plant",    "lamp",   "fireplace", "sink",    "fridge",
                          "oven",        "door",    "trapdoor", "rug",    "statue",    "cage",    "tank"}) {
        EXPECT_TRUE(sc::known(k)) << k;
        EXPECT_EQ(sc::kind(k).name, k);
    }
    std::vector<std::string> all = sc::kinds();
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "a kind listed twice";
    EXPECT_FALSE(sc::known("spaceship"));
}

TEST(SceneryPieces, EveryKindInEveryStateDrawsInsideItsBoxShadowIncluded) {
    for (const std::string& k : sc::kinds())
        for (const Rect& box : boxesOf(sc::kind(k)))
            for (const sc::State& st : statesOf(sc::kind(k))) {
                std::vector<Shape> shapes = piece(k, box, st);
                ASSERT_GT(shapes.size(), 3u) << k;
                for (const Shape& s : shapes) {
                    Rect r = reach(s);
                    EXPECT_TRUE(within(r, box, 0.5))
                        << k << (st.open ? " open" : "") << (st.lit ? " lit" : "") << (st.full ? " full" : "")
                        << " at " << box.w << ": " << r.x << " " << r.y << " " << r.w << " " << r.h;
                }
            }
}

TEST(SceneryPieces, ABoxTooSmallToShowAPieceHoldsOnlyItsOutline) {
    for (const std::string& k : sc::kinds())
        for (Rect box : {Rect{5, 5, 1, 1}, Rect{5, 5, 0, 0}, Rect{5, 5, 300, 0.5}}) {
            std::vector<Shape> shapes = piece(k, box, {.open = true, .full = true});
            ASSERT_EQ(shapes.size(), 1u) << k;
            EXPECT_TRUE(shapes.front().hit);
        }
}

TEST(SceneryPieces, OnlyTheOutlineTakesThePressAndItCoversWhatIsDrawn) {
    for (const std::string& k : sc::kinds()) {
        Rect box = boxesOf(sc::kind(k))[1];
        std::vector<Shape> shapes = piece(k, box);
        ASSERT_FALSE(shapes.empty());
        EXPECT_TRUE(shapes.front().hit) << k;
        for (size_t i = 1; i < shapes.size(); ++i)
            EXPECT_FALSE(shapes[i].hit) << k << " shape " << i;
        // The centre of everything drawn lies in the outline.
        double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
        for (size_t i = 1; i < shapes.size(); ++i) {
            if (shapes[i].blur > 0) continue; // a shadow
            Rect s = shapes[i].bounds();
            l = std::min(l, s.x), t = std::min(t, s.y), r = std::max(r, s.right()),
            b = std::max(b, s.bottom());
        }
        EXPECT_TRUE(shapes.front().contains({(l + r) / 2, (t + b) / 2})) << k;
        // The outline is what the hover outline traces, and lies in the box.
        std::vector<Point> o = sc::outline(k, box);
        EXPECT_EQ(shapes.front().points.size(), o.size()) << k;
        for (const Point& q : o)
            EXPECT_TRUE(within({q.x, q.y, 0, 0}, box)) << k;
    }
}

TEST(SceneryPieces, EachStateAKindHasLooksDifferent) {
    for (const std::string& k : sc::kinds()) {
        const sc::Kind& kd = sc::kind(k);
        Rect box = boxesOf(kd)[0];
        uint64_t plain = hashOf(piece(k, box));
        if (kd.opens) {
            EXPECT_NE(hashOf(piece(k, box, {.open = true})), plain) << k << " open";
        }
        if (kd.lights) {
            EXPECT_NE(hashOf(piece(k, box, {.lit = true})), plain) << k << " lit";
        }
        if (kd.fills) {
            EXPECT_NE(hashOf(piece(k, box, {.full = true})), plain) << k << " full";
        }
    }
    Rect box{0, 0, 170, 190};
    EXPECT_NE(hashOf(piece("window", box, {.night = true})), hashOf(piece("window", box)));
}

TEST(SceneryPieces, WhatAnOpenedPieceHoldsLiesWithinIt) {
    for (const std::string& k : sc::kinds()) {
        const sc::Kind& kd = sc::kind(k);
        if (!kd.opens) continue;
        for (const Rect& box : boxesOf(kd)) {
            Rect in = sc::inside(k, box);
            std::vector<Point> o = sc::outline(k, box);
            EXPECT_GT(in.w, 0) << k;
            EXPECT_GT(in.h, 0) << k;
            Rect core{in.x + in.w * 0.1, in.y + in.h * 0.1, in.w * 0.8, in.h * 0.8};
            for (const Point& q : Painter::corners(core))
                EXPECT_TRUE(inPolygon(o, q)) << k << " at " << box.w << ": " << q.x << " " << q.y;
        }
    }
}

// What is put in a jar lies on its bottom, below its label; what a barrel
// holds stands in its mouth, at its top.
TEST(SceneryPieces, AJarsFindLiesOnItsBottomAndABarrelsInItsMouth) {
    Rect box{100, 100, 88, 128};
    Rect jar = sc::inside("jar", box);
    EXPECT_GT(jar.bottom(), box.y + box.h * 0.9);
    EXPECT_GT(jar.y, box.y + box.h * 0.5) << "it lies at the label's height";
    ASSERT_TRUE(sc::kind("barrel").opens);
    Rect barrel = sc::inside("barrel", {100, 100, 90, 120});
    EXPECT_LT(barrel.bottom(), 100 + 120 * 0.4);
}

// A letter put in a pocket of the holder stands tucked behind the pocket's
// front: the front covers the foot of each place and leaves the pocket's mouth
// open, takes no press, and a kind with nothing in front draws nothing.
TEST(SceneryPieces, TheLetterHoldersFrontCoversThePlacesFootAndLeavesTheirMouthsOpen) {
    const Rect box{0, 0, 520, 440};
    std::vector<Shape> shapes;
    Painter p(shapes);
    sc::drawFront(p, "letterholder", box);
    ASSERT_FALSE(shapes.empty());
    auto covered = [&](Point q) {
        for (const Shape& s : shapes)
            if (s.bounds().contains(q)) return true;
        return false;
    };
    Rect row = sc::inside("letterholder", box);
    for (int k = 0; k < 4; ++k) {
        Rect place = sc::placeInRow(row, k, 4);
        EXPECT_TRUE(covered({place.x + place.w / 2, place.bottom() - 2})) << "place " << k;
        EXPECT_FALSE(covered({place.x + place.w / 2, row.y + 2})) << "place " << k;
    }
    for (const Shape& s : shapes)
        EXPECT_FALSE(s.hit);

    std::vector<Shape> none;
    Painter q(none);
    sc::drawFront(q, "table", box);
    sc::drawFront(q, "no such kind", box);
    EXPECT_TRUE(none.empty());
}

TEST(SceneryPieces, AnUnknownKindIsItsPictogramStandingWithItsShadowAndNoFrame) {
    Rect box{100, 100, 120, 160};
    std::vector<Shape> shapes = piece("spaceship", box, {}, "🚀");
    ASSERT_FALSE(shapes.empty());
    EXPECT_TRUE(shapes.front().hit);
    EXPECT_EQ(shapes.front().fill.a, 0) << "the press is taken where it stands, unseen";
    int pictures = 0, shadows = 0;
    for (size_t i = 1; i < shapes.size(); ++i) {
        const Shape& s = shapes[i];
        EXPECT_FALSE(s.hit);
        if (s.kind == plat::ShapeKind::Picture) {
            ++pictures;
            EXPECT_EQ(s.text, "🚀");
            EXPECT_TRUE(within(s.box, box));
            EXPECT_NEAR(s.box.bottom(), box.bottom(), box.h * 0.1) << "it stands at the foot of its box";
        } else {
            EXPECT_GT(s.blur, 0) << "nothing but its shadow: no frame, no plate";
            ++shadows;
        }
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(shadows, 1);
    Rect in = sc::inside("spaceship", box);
    EXPECT_TRUE(within(in, box));
}

TEST(SceneryPieces, APaintedKindIsTheKindInThatColour) {
    Rect box{0, 0, 80, 90};
    EXPECT_TRUE(sc::known("flap:red"));
    EXPECT_EQ(sc::kind("flap:red").w, sc::kind("flap").w);
    EXPECT_NE(hashOf(piece("flap:red", box)), hashOf(piece("flap", box)));
    EXPECT_NE(hashOf(piece("flap:red", box)), hashOf(piece("flap:blue", box)));
    EXPECT_EQ(hashOf(piece("flap:nocolour", box)), hashOf(piece("flap", box)));
    EXPECT_FALSE(sc::known("spaceship:red"));
}

TEST(SceneryLooks, AChevronTakesThePressOnItsPlateAndPointsItsWay) {
    Rect box{20, 300, 60, 80};
    for (sc::Chevron d : {sc::Chevron::Left, sc::Chevron::Right, sc::Chevron::Down}) {
        std::vector<Shape> shapes = drawn([&](Painter& p) { sc::drawChevron(p, box, d); });
        ASSERT_GT(shapes.size(), 2u);
        EXPECT_TRUE(shapes.front().hit);
        EXPECT_TRUE(shapes.front().contains({50, 340}));
        EXPECT_LT(shapes.front().fill.a, 200) << "translucent";
        for (size_t i = 1; i < shapes.size(); ++i)
            EXPECT_FALSE(shapes[i].hit);
        for (const Shape& s : shapes)
            EXPECT_TRUE(within(reach(s), box, 0.5));
    }
    // The arrow's tip is on the side it points to.
    auto tipX = [&](sc::Chevron d) {
        std::vector<Shape> shapes = drawn([&](Painter& p) { sc::drawChevron(p, box, d); });
        double x = 50;
        for (const Shape& s : shapes)
            if (s.kind == plat::ShapeKind::Line && s.stroke.r == 255)
                for (const Point& q : s.points)
                    if (std::fabs(q.y - 340) < 1) x = q.x;
        return x;
    };
    EXPECT_LT(tipX(sc::Chevron::Left), 50);
    EXPECT_GT(tipX(sc::Chevron::Right), 50);
}

TEST(SceneryLooks, TheHoverOutlineFollowsTheOutlineAndTakesNoPress) {
    std::vector<Point> o = sc::outline("wardrobe", {100, 100, 190, 300});
    std::vector<Shape> shapes = drawn([&](Painter& p) { sc::hoverOutline(p, o); });
    ASSERT_FALSE(shapes.empty());
    for (const Shape& s : shapes) {
        EXPECT_FALSE(s.hit);
        EXPECT_TRUE(within(s.bounds(), {80, 80, 230, 340}));
    }
    EXPECT_TRUE(drawn([&](Painter& p) { sc::hoverOutline(p, {{0, 0}, {1, 1}}); }).empty());
}

TEST(SceneryRoom, APieceOnASideWallLiesOnThatWallAndOnlyItsOutlineTakesThePress) {
    sc::RoomBox b = sc::roomBox(kArea);
    for (bool left : {true, false}) {
        sc::WallSpot at{.left = left, .from = 0.2, .to = 0.8, .top = b.floorY() - 280, .bottom = b.floorY()};
        std::vector<Shape> shapes =
            drawn([&](Painter& p) { sc::drawOnSideWall(p, b, at, "door", {.open = true}); });
        ASSERT_GT(shapes.size(), 3u);
        EXPECT_TRUE(shapes.front().hit);
        for (size_t i = 1; i < shapes.size(); ++i)
            EXPECT_FALSE(shapes[i].hit);
        // Between the back wall's edge and the play area's edge, on its side.
        Rect wall = left ? Rect{kArea.x, kArea.y, b.back.x - kArea.x, kArea.h}
                         : Rect{b.back.right(), kArea.y, kArea.right() - b.back.right(), kArea.h};
        for (const Shape& s : shapes)
            EXPECT_TRUE(within(reach(s), wall, 1)) << (left ? "left" : "right");
        std::vector<Point> o = sc::sideOutline(b, at, "door");
        ASSERT_EQ(o.size(), shapes.front().points.size());
        for (size_t i = 0; i < o.size(); ++i) {
            EXPECT_DOUBLE_EQ(o[i].x, shapes.front().points[i].x);
            EXPECT_DOUBLE_EQ(o[i].y, shapes.front().points[i].y);
        }
        // Nearer is larger: the edge towards the eye is the taller one.
        double nearX = left ? kArea.x : kArea.right();
        double nearH = 0, farH = 0;
        for (const Point& q : o) {
            bool nearer = std::fabs(q.x - nearX) < std::fabs(q.x - (left ? b.back.x : b.back.right()));
            (nearer ? nearH : farH) = std::max(nearer ? nearH : farH, std::fabs(q.y - b.vanishing.y));
        }
        EXPECT_GT(nearH, farH);
    }
}

TEST(SceneryPieces, ACloseUpShowsThePieceLargeWhereItStandsAndOnlyItTakesThePress) {
    Rect area{16, 68, 1052, 636};
    for (const std::string& k : sc::kinds()) {
        const sc::Kind& kd = sc::kind(k);
        sc::Near n = sc::nearLayout(k, area);
        EXPECT_TRUE(within(n.box, area)) << k;
        EXPECT_GT(std::max(n.box.w / area.w, n.box.h / area.h), 0.3) << k << " is large";
        if (kd.place == sc::Place::BackWall) {
            EXPECT_LT(n.box.bottom(), n.floorY) << k << " hangs on the wall";
        } else if (kd.place == sc::Place::Floor) {
            EXPECT_GT(n.box.bottom(), n.floorY) << k << " stands on the floor";
        }
        std::vector<Shape> shapes =
            drawn([&](Painter& p) { sc::drawNearPiece(p, area, sc::theme("cellar"), k, {.open = true}); });
        int hits = 0;
        for (const Shape& s : shapes) {
            hits += s.hit;
            EXPECT_TRUE(within(reach(s), area, 0.5)) << k;
        }
        EXPECT_EQ(hits, 1) << k;
    }
}

TEST(SceneryLooks, EachFittingDrawsInItsBoxAndOnlyItsOutlineTakesThePress) {
    std::set<uint64_t> looks;
    for (sc::Fitting f :
         {sc::Fitting::Keyhole, sc::Fitting::Slot, sc::Fitting::Socket, sc::Fitting::Hook, sc::Fitting::Plate,
          sc::Fitting::Hole, sc::Fitting::Dial, sc::Fitting::Knob, sc::Fitting::Screw})
        for (Rect box : {Rect{10, 10, 40, 40}, Rect{100, 50, 200, 120}}) {
            std::vector<Shape> shapes = drawn([&](Painter& p) { sc::drawFitting(p, f, box); });
            ASSERT_GT(shapes.size(), 1u);
            EXPECT_TRUE(shapes.front().hit);
            EXPECT_TRUE(shapes.front().contains({box.x + box.w / 2, box.y + box.h / 2}));
            for (size_t i = 1; i < shapes.size(); ++i) {
                EXPECT_FALSE(shapes[i].hit);
                EXPECT_NE(shapes[i].kind, plat::ShapeKind::Text) << "nothing written on it";
            }
            for (const Shape& s : shapes)
                EXPECT_TRUE(within(reach(s), box, 0.5)) << int(f);
            if (box.w == 40) looks.insert(hashOf(shapes));
        }
    EXPECT_EQ(looks.size(), 9u) << "each fitting looks like itself";
}
