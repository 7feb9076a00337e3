// The painter's drawing help: polygons clipped to a convex region, curved
// paths flattened to points, and pattern fills laid over a region.

#include "platform/paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace plat;

namespace {

double area(const std::vector<Point>& pts) {
    double s = 0;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        s += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    return std::fabs(s) / 2;
}

std::vector<Point> reversed(std::vector<Point> pts) {
    std::reverse(pts.begin(), pts.end());
    return pts;
}

// Inside a convex polygon of either winding, or on its edge.
bool insideConvex(const std::vector<Point>& poly, Point p, double slack = 1e-6) {
    int sign = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Point a = poly[i], b = poly[(i + 1) % poly.size()];
        double c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        double len = std::hypot(b.x - a.x, b.y - a.y);
        if (std::fabs(c) <= slack * len) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

std::vector<Point> square(double x, double y, double side) {
    return Painter::corners({x, y, side, side});
}

// A floor in perspective: wider at the bottom than at the top.
const std::vector<Point> kFloor = {{200, 400}, {1080, 400}, {1280, 720}, {0, 720}};

} // namespace

// ---------------------------------------------------------------- clipping

TEST(ClipPolygon, KeepsThePartInsideTheClipWhateverEitherWinding) {
    struct Case {
        const char* what;
        std::vector<Point> subject, clip;
        double area; // of the part inside
    };
    const Case cases[] = {
        {"overlapping squares", square(0, 0, 100), square(50, 50, 100), 2500},
        {"subject inside the clip", square(20, 20, 10), square(0, 0, 100), 100},
        {"clip inside the subject", square(0, 0, 100), square(20, 20, 10), 100},
        {"a triangle across a square", {{-50, 50}, {150, 0}, {150, 100}}, square(0, 0, 100), 5000},
        {"a concave L cut by a square",
         {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}},
         square(25, 25, 50),
         1875},
    };
    for (const Case& c : cases)
        for (bool subjectTurned : {false, true})
            for (bool clipTurned : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (subjectTurned ? ", subject turned" : "") +
                             (clipTurned ? ", clip turned" : ""));
                std::vector<Point> clip = clipTurned ? reversed(c.clip) : c.clip;
                std::vector<Point> out = clipPolygon(subjectTurned ? reversed(c.subject) : c.subject, clip);
                ASSERT_GE(out.size(), 3u);
                EXPECT_NEAR(area(out), c.area, 1e-6);
                for (Point p : out)
                    EXPECT_TRUE(insideConvex(clip, p)) << p.x << "," << p.y;
            }
}

TEST(ClipPolygon, ShapesThatDoNotMeetGiveNothing) {
    struct Case {
        const char* what;
        std::vector<Point> subject, clip;
    };
    const Case cases[] = {
        {"apart", square(0, 0, 10), square(50, 0, 10)},
        {"touching along an edge", square(0, 0, 10), square(10, 0, 10)},
        {"a clip of two points", square(0, 0, 10), {{0, 0}, {5, 5}}},
        {"a subject of two points", {{0, 0}, {5, 5}}, square(0, 0, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(clipPolygon(c.subject, c.clip).empty());
        EXPECT_TRUE(clipPolygon(c.subject, reversed(c.clip)).empty());
    }
}

// ---------------------------------------------------------------- paths

TEST(PathFlattening, EachCurveEndsOnItsEndPointAndStaysNearItsControls) {
    struct Case {
        const char* what;
        Path path;
        Point end;
    };
    const Case cases[] = {
        {"a quadratic", Path().moveTo({0, 0}).quadTo({50, -80}, {100, 0}), {100, 0}},
        {"a cubic", Path().moveTo({10, 10}).cubicTo({10, 200}, {300, -100}, {300, 90}), {300, 90}},
        {"a line then a cubic",
         Path().moveTo({0, 0}).lineTo({20, 0}).cubicTo({40, 0}, {60, 40}, {60, 60}),
         {60, 60}},
        {"an arc a quarter round", Path().arc({0, 0}, 50, 0, 90), {0, 50}},
        {"an arc turning back", Path().arc({0, 0}, 50, 90, -90), {0, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Point>& pts = c.path.points();
        ASSERT_GE(pts.size(), 5u); // cut into pieces, not one straight run
        EXPECT_NEAR(pts.back().x, c.end.x, 1e-9);
        EXPECT_NEAR(pts.back().y, c.end.y, 1e-9);
        // No piece jumps: the curve is followed in small steps.
        for (size_t i = 1; i < pts.size(); ++i)
            EXPECT_LT(std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y), 25);
    }
}

TEST(PathFlattening, AnArcLiesOnItsCircleAndARoundedRectInsideItsBox) {
    Path arc;
    arc.arc({100, 100}, 40, -90, 180);
    for (Point p : arc.points())
        EXPECT_NEAR(std::hypot(p.x - 100, p.y - 100), 40, 1e-9);
    EXPECT_NEAR(arc.points().front().y, 60, 1e-9);
    EXPECT_NEAR(arc.points().back().x, 60, 1e-9);

    Rect box{10, 20, 200, 80};
    std::vector<Point> outline = Painter::rounded(box, 30);
    EXPECT_NEAR(area(outline), box.w * box.h - (4 - M_PI) * 30 * 30, 20);
    for (Point p : outline)
        EXPECT_TRUE(insideConvex(Painter::corners(box), p));
}

// ---------------------------------------------------------------- patterns

TEST(PatternFill, MarksStayInsideASlantedRegionAndTakeNoPress) {
    const Pattern::Kind kinds[] = {Pattern::Kind::Stripes, Pattern::Kind::Planks, Pattern::Kind::Tiles,
                                   Pattern::Kind::Bricks, Pattern::Kind::Dots};
    for (Pattern::Kind kind : kinds)
        for (bool vertical : {true, false}) {
            SCOPED_TRACE("pattern " + std::to_string(int(kind)) + (vertical ? " vertical" : " across"));
            for (const std::vector<Point>& region : {kFloor, reversed(kFloor)}) {
                std::vector<Shape> shapes;
                Painter painter(shapes);
                Pattern pat;
                pat.kind = kind, pat.vertical = vertical, pat.size = 40, pat.line = 3;
                pat.base = Color::rgb(0x806040), pat.mark = Color::rgb(0x604020);
                Shape& ground = painter.pattern(region, pat);
                ASSERT_GE(shapes.size(), 5u); // the ground and a few marks
                EXPECT_EQ(&ground, &shapes[0]);
                EXPECT_TRUE(ground.hit);
                EXPECT_EQ(ground.fill, pat.base);
                double marked = 0;
                for (size_t i = 1; i < shapes.size(); ++i) {
                    EXPECT_FALSE(shapes[i].hit);
                    EXPECT_EQ(shapes[i].fill, pat.mark);
                    for (Point p : shapes[i].points)
                        EXPECT_TRUE(insideConvex(region, p, 1e-6)) << p.x << "," << p.y;
                    marked += area(shapes[i].points);
                }
                // The marks cover part of the region, never more than all of it.
                EXPECT_GT(marked, 0);
                EXPECT_LT(marked, area(region));
            }
        }
}

TEST(PatternFill, StripesCoverHalfTheRegion) {
    std::vector<Shape> shapes;
    Painter painter(shapes);
    Pattern pat;
    pat.kind = Pattern::Kind::Stripes, pat.size = 20;
    painter.pattern(kFloor, pat);
    double marked = 0;
    for (size_t i = 1; i < shapes.size(); ++i)
        marked += area(shapes[i].points);
    EXPECT_NEAR(marked / area(kFloor), 0.5, 0.03);
}
