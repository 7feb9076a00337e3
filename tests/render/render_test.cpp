#include "platform/headless/headless_backend.h"
#include "platform/render.h"
#include "platform/stage.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace plat;

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    // Outside the picture (or in one that could not be read) every pixel is
    // clear black, so a failed shot fails the checks on it instead of crashing.
    Color at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h || px.size() < size_t(w) * h * 4) return {0, 0, 0, 0};
        const uint8_t* p = &px[(size_t(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// A folder of the test's own for the pictures it writes and reads back. Test
// runs at once (ctest's parallel jobs, other builds of the tests) must never
// write over a picture another is reading.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "escape-render-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    bool made() const { return !path_.empty(); }

  private:
    std::filesystem::path path_;
};

Picture readPng(const std::string& path) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    Picture out;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
    img.format = PNG_FORMAT_RGBA;
    out.px.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.px.data(), 0, nullptr)) return {};
    out.w = int(img.width), out.h = int(img.height);
    return out;
}

bool near(Color a, Color b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

bool reddish(Color c) {
    return c.r > 200 && c.g < 60 && c.b < 60;
}
bool dark(Color c) {
    return c.r < 128 && c.g < 128 && c.b < 128;
}

// The ink of a picture in an area: pixels far from the stage's own colour.
struct Ink {
    int count = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

class RenderTest : public ::testing::Test {
  protected:
    Library lib;
    Stage stage;
    ScratchFolder scratch;
    int classes = 0;
    int shots = 0;

    // A clip drawing what fn paints, on the stage or in a parent clip.
    ClipPtr add(DrawFn fn, Clip* parent = nullptr) {
        std::string name = "shapes" + std::to_string(classes++);
        lib.define(name).draw = std::move(fn);
        ClipPtr c = lib.create(name);
        (parent ? *parent : stage.root()).addChild(c);
        return c;
    }

    Picture shot(int w = 1280, int h = 720) {
        EXPECT_TRUE(scratch.made());
        std::string path = scratch.file(std::to_string(shots++) + ".png");
        EXPECT_TRUE(writeStagePng(stage, path, w, h));
        Picture p = readPng(path);
        EXPECT_EQ(p.w, w);
        EXPECT_EQ(p.h, h);
        return p;
    }

    static Ink inkIn(const Picture& p, Rect area) {
        Color paper = p.at(1, 1);
        Ink ink;
        for (int y = int(area.y); y < int(area.bottom()); ++y)
            for (int x = int(area.x); x < int(area.right()); ++x)
                if (!near(p.at(x, y), paper, 40)) {
                    ++ink.count;
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    }
};

const Color kRed = Color::rgb(0xFF0000);

// ---------------------------------------------------------------- fitting the stage

TEST(FitStage, ScalesUniformlyAndCentresWithBars) {
    struct Case {
        int w, h;
        Rect expected;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},    // exact
        {2560, 1440, {0, 0, 2560, 1440}},  // same shape, larger
        {1280, 1024, {0, 152, 1280, 720}}, // too tall: bars above and below
        {1920, 720, {320, 0, 1280, 720}},  // too wide: bars left and right
        {640, 720, {0, 180, 640, 360}},    // smaller
        {720, 1280, {0, 437, 720, 405}},   // portrait
        {0, 720, {}},                      // no window
        {1280, -5, {}},
    };
    for (const Case& c : cases) {
        Rect r = fitStage(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_DOUBLE_EQ(r.x, c.expected.x);
        EXPECT_DOUBLE_EQ(r.y, c.expected.y);
        EXPECT_DOUBLE_EQ(r.w, c.expected.w);
        EXPECT_DOUBLE_EQ(r.h, c.expected.h);
    }
}

// ---------------------------------------------------------------- shapes

TEST_F(RenderTest, FilledRectCoversItsBoxAndNothingElse) {
    add([](const Clip&, Painter& p) { p.rect({100, 100, 200, 100}, kRed); });
    Picture pic = shot();
    Color paper = pic.at(5, 5);
    EXPECT_TRUE(reddish(pic.at(101, 101)));
    EXPECT_TRUE(reddish(pic.at(200, 150)));
    EXPECT_TRUE(reddish(pic.at(298, 198)));
    for (auto [x, y] : {std::pair{98, 150}, {302, 150}, {200, 98}, {200, 202}, {640, 400}})
        EXPECT_TRUE(near(pic.at(x, y), paper)) << x << "," << y;
}

TEST_F(RenderTest, StrokeAndRoundedCorners) {
    add([](const Clip&, Painter& p) {
        p.rect({100, 100, 200, 200}, Color::rgb(0xFFFFFF), Color::rgb(0x0000FF), 6, 40);
    });
    Picture pic = shot();
    Color paper = pic.at(5, 5);
    EXPECT_TRUE(near(pic.at(200, 100), Color::rgb(0x0000FF), 30)); // on the top edge's stroke
    EXPECT_TRUE(near(pic.at(200, 200), Color::rgb(0xFFFFFF)));     // inside
    EXPECT_TRUE(near(pic.at(104, 104), paper));                    // cut off by the rounded corner
}

TEST_F(RenderTest, ConcavePolygonLeavesItsNotchEmpty) {
    // An L: a fan from the first corner would fill the notch at the lower left.
    add([](const Clip&, Painter& p) {
        p.polygon({{100, 100}, {300, 100}, {300, 300}, {200, 300}, {200, 200}, {100, 200}}, kRed);
    });
    Picture pic = shot();
    Color paper = pic.at(5, 5);
    EXPECT_TRUE(reddish(pic.at(150, 150)));
    EXPECT_TRUE(reddish(pic.at(250, 250)));
    EXPECT_TRUE(near(pic.at(180, 230), paper));
    EXPECT_TRUE(near(pic.at(130, 290), paper));
}

TEST_F(RenderTest, EllipseAndThickLine) {
    add([](const Clip&, Painter& p) {
        p.ellipse({100, 100, 200, 100}, kRed);
        p.line({400, 100}, {600, 300}, kRed, 10);
    });
    Picture pic = shot();
    Color paper = pic.at(5, 5);
    EXPECT_TRUE(reddish(pic.at(200, 150)));
    EXPECT_TRUE(near(pic.at(110, 110), paper)); // the bounding box corner is not the ellipse
    EXPECT_TRUE(reddish(pic.at(500, 200)));
    EXPECT_TRUE(reddish(pic.at(503, 197))); // within half the width of the line
    EXPECT_TRUE(near(pic.at(510, 190), paper));
}

TEST_F(RenderTest, ClipAlphaFadesItsShapes) {
    auto c = add([](const Clip&, Painter& p) { p.rect({100, 100, 200, 100}, kRed); });
    c->alpha = 0.5;
    Picture pic = shot();
    Color paper = pic.at(5, 5), mid = pic.at(200, 150);
    EXPECT_NEAR(mid.r, (255 + paper.r) / 2, 10);
    EXPECT_NEAR(mid.g, paper.g / 2, 10);
    EXPECT_NEAR(mid.b, paper.b / 2, 10);
}

// ---------------------------------------------------------------- gradients and soft edges

// A grey of the picture, from its red channel.
int grey(const Picture& p, int x, int y) {
    return p.at(x, y).r;
}

TEST_F(RenderTest, ALinearGradientRunsEvenlyBetweenItsEndsAndHoldsPastThem) {
    // A rect wider than the gradient, and a turned clip drawing the same: the
    // gradient turns with the shape.
    auto draw = [](const Clip&, Painter& p) {
        Shape& s = p.rect({0, 0, 600, 100}, Color::rgb(0x000000));
        s.gradient = {Gradient::Kind::Linear, {100, 0}, {500, 0}, Color::rgb(0x000000), Color::rgb(0xFFFFFF)};
    };
    auto flat = add(draw);
    flat->x = 50, flat->y = 50;
    auto turned = add(draw);
    turned->x = 1000, turned->y = 20, turned->rotation = 90;
    Picture pic = shot();
    struct Case {
        double along; // from the shape's left edge
        int grey;
    };
    for (Case c : {Case{50, 0}, {100, 0}, {200, 64}, {300, 128}, {400, 191}, {500, 255}, {560, 255}}) {
        SCOPED_TRACE(c.along);
        EXPECT_NEAR(grey(pic, int(50 + c.along), 100), c.grey, 4);
        EXPECT_NEAR(grey(pic, 950, int(20 + c.along)), c.grey, 4);
    }
}

TEST_F(RenderTest, ARadialGradientChangesWithTheDistanceFromItsCentre) {
    // A round fill, and an L whose notch the gradient must not fill.
    add([](const Clip&, Painter& p) {
        p.radial(Painter::ellipsePoints({200, 300, 300, 300}), {350, 450}, 100, Color::rgb(0xFFFFFF),
                 Color::rgb(0x000000));
        p.radial({{700, 100}, {1000, 100}, {1000, 400}, {850, 400}, {850, 250}, {700, 250}}, {850, 250}, 150,
                 Color::rgb(0xFFFFFF), Color::rgb(0x000000));
    });
    Picture pic = shot();
    struct Case {
        int dx, dy, grey;
    };
    const Case cases[] = {{0, 0, 255}, {50, 0, 128}, {0, -50, 128}, {-35, 35, 129},
                          {80, 0, 51}, {0, 100, 0},  {-120, 0, 0},  {90, 90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        EXPECT_NEAR(grey(pic, 350 + c.dx, 450 + c.dy), c.grey, 5);
    }
    EXPECT_NEAR(grey(pic, 925, 250), 128, 5);
    EXPECT_NEAR(grey(pic, 850, 175), 128, 5);
    EXPECT_TRUE(near(pic.at(760, 330), pic.at(5, 5))); // the notch is paper
}

TEST_F(RenderTest, ASoftEdgeFadesOutPastTheOutlineAndTakesNoPress) {
    auto shadowed = add([](const Clip&, Painter& p) {
        Shape& s = p.rect({100, 100, 200, 100}, Color::rgb(0x000000));
        s.blur = 20;
    });
    Picture pic = shot();
    int paper = grey(pic, 5, 5);
    EXPECT_LT(grey(pic, 200, 150), 5);  // inside: the fill itself
    EXPECT_LT(grey(pic, 299, 150), 60); // at the outline: nearly full
    int mid = grey(pic, 310, 150);      // half way out: faded
    EXPECT_GT(mid, 60);
    EXPECT_LT(mid, paper - 30);
    EXPECT_GT(grey(pic, 316, 150), mid);        // fading on
    EXPECT_NEAR(grey(pic, 323, 150), paper, 2); // past the width: untouched
    EXPECT_NEAR(grey(pic, 200, 77), paper, 2);
    EXPECT_EQ(stage.hitTest({200, 150}), shadowed.get());
    EXPECT_EQ(stage.hitTest({310, 150}), nullptr);
}

// ---------------------------------------------------------------- transforms

TEST_F(RenderTest, ShapesLandWhereTheirMatricesSay) {
    struct Case {
        const char* name;
        double x, y, scaleX, scaleY, rotation;
        bool nested; // placed in a parent at (100, 50) scaled by 2
        std::vector<std::pair<int, int>> inside, outside;
    };
    // The shape is the rect (0, 0, 50, 10) in the clip's own space.
    const Case cases[] = {
        {"rotated 90 and doubled",
         400,
         300,
         2,
         2,
         90,
         false,
         {{390, 305}, {385, 390}},
         {{450, 310}, {410, 350}}},
        {"mirrored", 400, 300, -1, 1, 0, false, {{370, 305}}, {{420, 305}}},
        {"nested in a scaled parent",
         100,
         50,
         1,
         1,
         0,
         true,
         {{305, 160}, {390, 165}},
         {{290, 150}, {305, 175}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (!stage.root().children().empty())
            stage.root().removeChild(stage.root().children().back().get());
        Clip* parent = nullptr;
        if (c.nested) {
            auto outer = add([](const Clip&, Painter&) {});
            outer->x = 100, outer->y = 50, outer->scaleX = outer->scaleY = 2;
            parent = outer.get();
        }
        auto k = add([](const Clip&, Painter& p) { p.rect({0, 0, 50, 10}, kRed); }, parent);
        k->x = c.x, k->y = c.y, k->scaleX = c.scaleX, k->scaleY = c.scaleY, k->rotation = c.rotation;
        Picture pic = shot();
        for (auto [x, y] : c.inside)
            EXPECT_TRUE(reddish(pic.at(x, y))) << x << "," << y;
        for (auto [x, y] : c.outside)
            EXPECT_FALSE(reddish(pic.at(x, y))) << x << "," << y;
    }
}

TEST_F(RenderTest, LetterBoxedShotKeepsShapesOutOfTheBars) {
    // Fills the whole stage and more: nothing may spill into the bars.
    add([](const Clip&, Painter& p) { p.rect({-500, -500, 2280, 1720}, kRed); });
    Picture pic = shot(640, 480); // the stage is 640 x 360 at y = 60
    EXPECT_TRUE(reddish(pic.at(320, 240)));
    EXPECT_TRUE(reddish(pic.at(2, 62)));
    EXPECT_TRUE(reddish(pic.at(637, 417)));
    for (auto [x, y] : {std::pair{320, 30}, {320, 58}, {320, 422}, {0, 479}}) {
        Color bar = pic.at(x, y);
        EXPECT_TRUE(dark(bar)) << x << "," << y;
        EXPECT_FALSE(reddish(bar)) << x << "," << y;
    }
}

TEST_F(RenderTest, ScaledViewportScalesShapes) {
    add([](const Clip&, Painter& p) { p.rect({100, 100, 200, 100}, kRed); });
    Picture pic = shot(640, 360); // half size
    EXPECT_TRUE(reddish(pic.at(51, 51)));
    EXPECT_TRUE(reddish(pic.at(148, 98)));
    EXPECT_FALSE(reddish(pic.at(152, 75)));
    EXPECT_FALSE(reddish(pic.at(100, 102)));
}

// ---------------------------------------------------------------- text and pictures

TEST_F(RenderTest, TextIsInkedInsideItsBoxByAlignment) {
    Rect left{100, 100, 400, 40}, centre{100, 200, 400, 40}, right{100, 300, 400, 40};
    add([=](const Clip&, Painter& p) {
        p.text(left, "Key", 24, Color::rgb(0x000000), Align::Left);
        p.text(centre, "Key", 24, Color::rgb(0x000000), Align::Center);
        p.text(right, "Key", 24, Color::rgb(0x000000), Align::Right);
    });
    Picture pic = shot();
    Ink l = inkIn(pic, {0, 100, 1280, 40}), c = inkIn(pic, {0, 200, 1280, 40}),
        r = inkIn(pic, {0, 300, 1280, 40});
    ASSERT_GT(l.count, 50);
    ASSERT_GT(c.count, 50);
    ASSERT_GT(r.count, 50);
    EXPECT_LT(l.left, 110);
    EXPECT_NEAR((c.left + c.right) / 2.0, 300, 4);
    EXPECT_GT(r.right, 490);
    EXPECT_LE(r.right, 500);
    // The three words are the same, so the same width.
    EXPECT_NEAR(l.right - l.left, r.right - r.left, 2);
}

TEST_F(RenderTest, LongTextWrapsToTheBoxWidth) {
    Rect box{100, 100, 200, 300};
    add([=](const Clip&, Painter& p) {
        p.text(box, "a sentence far too long to stand on one line of this box", 20, Color::rgb(0x000000));
    });
    Picture pic = shot();
    Ink ink = inkIn(pic, {0, 0, 1280, 720});
    ASSERT_GT(ink.count, 100);
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.right, 300);
    EXPECT_GT(ink.bottom - ink.top, 3 * 20); // several lines
}

TEST_F(RenderTest, TextSizeFollowsTheMatrix) {
    auto small = add([](const Clip&, Painter& p) {
        p.text({0, 0, 600, 60}, "MMMM", 20, Color::rgb(0x000000));
    });
    small->x = 100, small->y = 100;
    auto big = add([](const Clip&, Painter& p) {
        p.text({0, 0, 600, 60}, "MMMM", 20, Color::rgb(0x000000));
    });
    big->x = 100, big->y = 300, big->scaleX = big->scaleY = 2;
    Picture pic = shot();
    Ink a = inkIn(pic, {0, 90, 1280, 80}), b = inkIn(pic, {0, 290, 1280, 160});
    ASSERT_GT(a.count, 50);
    double ratio = double(b.right - b.left) / (a.right - a.left);
    EXPECT_NEAR(ratio, 2.0, 0.15);
}

TEST_F(RenderTest, EmojiPictureIsDrawnInColourInsideItsBox) {
    Rect box{200, 200, 100, 100};
    add([=](const Clip&, Painter& p) { p.picture(box, "🍎"); });
    Picture pic = shot();
    int red = 0, outside = 0;
    for (int y = 150; y < 350; ++y)
        for (int x = 150; x < 350; ++x) {
            bool in = box.contains({x + 0.5, y + 0.5});
            Color c = pic.at(x, y);
            if (in && c.r > 150 && c.g < 100 && c.b < 100) ++red;
            if (!in && !near(c, pic.at(5, 5), 30)) ++outside;
        }
    EXPECT_GT(red, 1500); // an apple is mostly red, and not grey
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, APictureWithNoPictogramDrawsNothing) {
    // A look with no picture (a board whose pieces are its picture) must not
    // show the grey box that stands in for a missing font.
    Rect box{200, 200, 120, 120};
    add([=](const Clip&, Painter& p) { p.picture(box, ""); });
    Picture pic = shot();
    EXPECT_EQ(inkIn(pic, {150, 150, 220, 220}).count, 0);
}

// ---------------------------------------------------------------- clip rects

TEST_F(RenderTest, ClipRectCutsTheClipAndWhatItHoldsButNotWhatIsDragged) {
    auto window = add([](const Clip&, Painter& p) { p.rect({-100, -100, 600, 400}, kRed); });
    window->x = 200, window->y = 100;
    window->clipRect = Rect{0, 0, 200, 100}; // stage 200..400 x 100..200
    auto held = add(
        [](const Clip&, Painter& p) {
            p.rect({0, 0, 60, 60}, Color::rgb(0x0000FF));
        },
        window.get());
    held->x = 170, held->y = 70; // half out to the right and below
    auto taken = add(
        [](const Clip&, Painter& p) {
            p.rect({0, 0, 40, 40}, Color::rgb(0x00FF00));
        },
        window.get());
    Picture pic = shot();
    Color paper = pic.at(5, 5);
    EXPECT_TRUE(reddish(pic.at(250, 150)));
    EXPECT_TRUE(near(pic.at(380, 180), Color::rgb(0x0000FF)));
    for (auto [x, y] : {std::pair{150, 150}, {420, 150}, {250, 90}, {250, 210}, {410, 190}, {380, 210}})
        EXPECT_TRUE(near(pic.at(x, y), paper)) << x << "," << y;

    // Taken by the pointer, the green square shows outside the window.
    stage.pointerMove({210, 110});
    taken->startDrag();
    stage.pointerMove({510, 310});
    Picture dragged = shot();
    EXPECT_TRUE(near(dragged.at(520, 320), Color::rgb(0x00FF00)));
    EXPECT_TRUE(near(dragged.at(420, 150), paper));
}

// ---------------------------------------------------------------- glow

TEST_F(RenderTest, GlowHaloesTheClipInItsColour) {
    auto plain = add([](const Clip&, Painter& p) { p.rect({0, 0, 100, 60}, Color::rgb(0xFFFFFF)); });
    plain->x = 100, plain->y = 100;
    auto lit = add([](const Clip&, Painter& p) { p.rect({0, 0, 100, 60}, Color::rgb(0xFFFFFF)); });
    lit->x = 400, lit->y = 100;
    lit->glow = Glow{Color::rgb(0x00FF00), 1, 10, 10, 2, 15, false};
    Picture pic = shot();
    Color paper = pic.at(5, 5);
    EXPECT_TRUE(near(pic.at(96, 130), paper));                 // no glow: plain paper beside it
    Color halo = pic.at(396, 130);                             // four pixels left of the glowing rect
    EXPECT_GT(halo.g - halo.r, 40);                            // tinted green
    EXPECT_TRUE(near(pic.at(380, 130), paper, 20));            // and fading out within the blur
    EXPECT_TRUE(near(pic.at(450, 130), Color::rgb(0xFFFFFF))); // the clip itself draws on top
}

// ---------------------------------------------------------------- files and the headless backend

TEST(Png, WritesPixelsThatReadBackExactly) {
    const unsigned char rgba[] = {255, 0,  0,  255, 0,  255, 0,  128, 0,  0,  255, 0,
                                  10,  20, 30, 255, 40, 50,  60, 255, 70, 80, 90,  255};
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.made());
    std::string path = scratch.file("pixels.png");
    ASSERT_TRUE(writePng(path, rgba, 3, 2));
    Picture p = readPng(path);
    ASSERT_EQ(p.w, 3);
    ASSERT_EQ(p.h, 2);
    EXPECT_EQ(std::vector<uint8_t>(rgba, rgba + sizeof rgba), p.px);
}

TEST(Png, ReportsFailureForAnUnwritablePath) {
    const unsigned char rgba[] = {0, 0, 0, 255};
    EXPECT_FALSE(writePng("/nonexistent-dir/x.png", rgba, 1, 1));
    EXPECT_FALSE(writePng("/tmp/x.png", nullptr, 1, 1));
}

TEST(Headless, AdvancesVirtualTimeAndTakesStageSizedShots) {
    Stage stage;
    HeadlessBackend backend(stage);
    backend.advance(1000);
    EXPECT_EQ(stage.nowMicros(), 1000000);
    EXPECT_EQ(stage.frameCount(), uint64_t(kFrameRate));
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.made());
    std::string path = scratch.file("shot.png");
    ASSERT_TRUE(backend.screenshot(path));
    Picture p = readPng(path);
    EXPECT_EQ(p.w, 1280);
    EXPECT_EQ(p.h, 720);
}

} // namespace
