// The picture kept between frames: after any sequence of changes, a frame
// that drew only what changed is the same, pixel for pixel, as one drawn from
// scratch; frames where nothing changed draw nothing and lay out no text.

#include "tests/render/kept_picture.h"

#include "platform/render.h"
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plat;
using keptpicture::difference;
using keptpicture::fromScratch;
using keptpicture::SoftTarget;

namespace {

const Color kRed = Color::rgb(0xD03030);
const Color kBlue = Color::rgb(0x3050D0);

double numberOr(const Clip& c, const std::string& key, double otherwise) {
    Value v = c.var(key);
    return v.isNumber() ? v.asNumber() : otherwise;
}

// A small room: a panel, a label, a pictogram, a framed card, a stack of two
// overlapping tiles, a clipped strip holding two chips, and the drawn room's
// kinds of fill: a lamp's light (a radial gradient), a rug (a pattern on a
// slanted region), a vase (a curved path in a linear gradient) and a soft
// shadow under it; and still scenery kept as a picture of its own (a papered
// wall holding a shelf and a pot) over a mat, under much of the rest.
struct Room {
    Library lib;
    Stage stage;
    ClipPtr panel, label, pict, card, tileA, tileB, strip, chip1, chip2, poster, sign, runner;
    ClipPtr light, rug, vase, shade, mat, ground, shelf, pot;

    ClipPtr add(const std::string& cls, DrawFn fn, Clip& parent, double x, double y) {
        lib.define(cls).draw = std::move(fn);
        ClipPtr c = lib.create(cls, cls);
        c->x = x, c->y = y;
        parent.addChild(c);
        return c;
    }

    Room() {
        Clip& root = stage.root();
        panel = add(
            "panel",
            [](const Clip&, Painter& p) {
                p.rect({0, 0, 1000, 560}, Color::rgb(0xE8E0D0), Color::rgb(0x806040), 3, 18);
            },
            root, 40, 40);
        mat = add(
            "mat",
            [](const Clip&, Painter& p) {
                p.rect({0, 0, 120, 70}, Color::rgb(0x6A4A8A), {}, 0, 8);
            },
            root, 520, 300);
        ground = add(
            "ground",
            [](const Clip&, Painter& p) {
                Pattern paper;
                paper.kind = Pattern::Kind::Stripes;
                paper.base = Color::rgb(0xD8CCB0), paper.mark = Color::rgb(0xCCBE9E);
                paper.size = 14;
                p.pattern(Painter::corners({0, 0, 420, 260}), paper);
            },
            root, 560, 80);
        ground->cacheLayer = true;
        shelf = add(
            "shelf",
            [](const Clip&, Painter& p) {
                p.shadow(Painter::rounded({-6, 70, 172, 20}, 8), Color::rgb(0x000000, 80), 10);
                Shape& board = p.rect({0, 0, 160, 80}, Color::rgb(0x8A5A30), Color::rgb(0x4A2A10), 2, 4);
                board.gradient = {
                    Gradient::Kind::Linear, {0, 0}, {0, 80}, Color::rgb(0xA06A3A), Color::rgb(0x6A4020)};
            },
            *ground, 40, 60);
        pot = add(
            "pot",
            [](const Clip& c, Painter& p) {
                p.ellipse({0, 0, 60, 60}, Color::rgb(uint32_t(numberOr(c, "colour", 0x50A050))));
            },
            *ground, 300, 150);
        label = add(
            "label",
            [](const Clip& c, Painter& p) {
                p.text({0, 0, 400, 40}, c.var("text").asText(), 26, Color::rgb(0x202020), Align::Left, true);
            },
            root, 80, 60);
        label->setVar("text", "The counting room");
        pict = add(
            "pict",
            [](const Clip&, Painter& p) {
                p.picture({0, 0, 120, 120}, "🕰️");
            },
            root, 600, 120);
        card = add(
            "card",
            [](const Clip&, Painter& p) {
                p.rect({0, 0, 200, 200}, Color::rgb(0xC89B5A), Color::rgb(0x5A3A1A), 8, 6);
                p.ellipse({30, 30, 140, 140}, Color::rgb(0x9CC7E8));
                p.line({20, 180}, {180, 20}, Color::rgb(0x203040), 5);
                p.text({0, 150, 200, 40}, "Sunflowers", 20, Color::rgb(0x101010));
            },
            root, 120, 200);
        auto tile = [](Color c) {
            return [c](const Clip&, Painter& p) { p.rect({0, 0, 150, 150}, c, {}, 0, 12); };
        };
        tileA = add("tileA", tile(kRed), root, 700, 300);
        tileB = add("tileB", tile(kBlue), root, 760, 360);
        strip = add(
            "strip",
            [](const Clip&, Painter& p) {
                p.rect({0, 0, 300, 100}, Color::rgb(0x303840));
            },
            root, 300, 600);
        strip->clipRect = Rect{0, 0, 300, 100};
        auto chip = [](const Clip&, Painter& p) {
            p.rect({0, 0, 90, 80}, Color::rgb(0xF0F0F0), Color::rgb(0x101010), 2, 8);
            p.picture({10, 5, 70, 70}, "🔑");
        };
        chip1 = add("chip1", chip, *strip, 20, 10);
        chip2 = add("chip2", chip, *strip, 250, 10); // half outside the strip's clip
        // Pictures drawn larger than their pictogram, stretched, and turned.
        poster = add(
            "poster",
            [](const Clip&, Painter& p) {
                p.picture({0, 0, 180, 180}, "🌻");
                p.text({0, 180, 180, 30}, "Wide words", 22, Color::rgb(0x402010));
            },
            root, 1060, 60);
        poster->scaleX = 1.1, poster->scaleY = 0.8;
        sign = add(
            "sign",
            [](const Clip&, Painter& p) {
                p.picture({0, 0, 90, 90}, "🍎");
                p.text({0, 90, 200, 30}, "Turned", 22, Color::rgb(0x102040));
            },
            root, 980, 420);
        sign->rotation = -12;
        // A small clip that runs across parts of the others.
        runner = add(
            "runner",
            [](const Clip&, Painter& p) {
                p.ellipse({0, 0, 24, 24}, kRed);
            },
            root, 1040, 100);
        light = add(
            "light",
            [](const Clip& c, Painter& p) {
                p.radial(Painter::ellipsePoints({0, 0, 260, 160}), {130, 40}, 140,
                         Color::rgb(0xFFF2C0, uint8_t(numberOr(c, "glow", 200))), Color::rgb(0xFFF2C0, 0));
            },
            root, 420, 250);
        rug = add(
            "rug",
            [](const Clip&, Painter& p) {
                Pattern bricks;
                bricks.kind = Pattern::Kind::Bricks;
                bricks.base = Color::rgb(0xB05A3A), bricks.mark = Color::rgb(0xE8D8C0);
                bricks.size = 18, bricks.line = 3;
                p.pattern({{40, 0}, {220, 0}, {260, 90}, {0, 90}}, bricks);
            },
            root, 80, 470);
        vase = add(
            "vase",
            [](const Clip& c, Painter& p) {
                p.shadow(Painter::ellipsePoints({-10, 150, 140, 30}), Color::rgb(0x000000, 90),
                         numberOr(c, "blur", 12));
                Path outline;
                outline.moveTo({30, 0}).lineTo({90, 0}).cubicTo({90, 60}, {130, 80}, {110, 160});
                outline.lineTo({10, 160}).cubicTo({-10, 80}, {30, 60}, {30, 0});
                Shape& body = p.path(outline, Color::rgb(0x3A6EA5), Color::rgb(0x1A3050), 2);
                body.gradient = {
                    Gradient::Kind::Linear, {0, 0}, {120, 0}, Color::rgb(0x5A8EC5), Color::rgb(0x1A4E85)};
            },
            root, 820, 120);
        // A soft shadow inside the clipped strip, cut by its clip rect.
        shade = add(
            "shade",
            [](const Clip&, Painter& p) {
                p.shadow(Painter::rounded({0, 0, 80, 60}, 10), Color::rgb(0x000000, 120), 16);
            },
            *strip, 130, 20);
    }
};

struct Change {
    const char* what;
    std::function<void(Room&)> apply;
};

// Each change is made to a room drawn once already; the kept picture must
// draw only part of the frame and still match a fresh one.
const std::vector<Change>& changes() {
    static const std::vector<Change> list = {
        {"a clip moves across others", [](Room& r) { r.card->x += 430, r.card->y += 37.25; }},
        {"two overlapping tiles swap places in the stack", [](Room& r) { r.tileA->raiseToTop(); }},
        {"a clip is removed", [](Room& r) { r.pict->removeFromParent(); }},
        {"a clip fades", [](Room& r) { r.card->alpha = 0.4; }},
        {"a text gets shorter", [](Room& r) { r.label->setVar("text", "Hall"); }},
        {"a clip is hidden", [](Room& r) { r.tileB->visible = false; }},
        {"an outer glow lights a clip and what it holds",
         [](Room& r) { r.strip->glow = Glow{Color::rgb(0xFFD040), 1, 12, 12, 2, 15, false}; }},
        {"an inner glow lights a clip", [](Room& r) { r.card->glow = Glow{kRed, 1, 10, 10, 2, 15, true}; }},
        {"a glowing text",
         [](Room& r) { r.label->glow = Glow{Color::rgb(0x40FF40), 1, 8, 8, 2, 15, false}; }},
        {"a clip rect narrows",
         [](Room& r) {
             r.strip->clipRect = Rect{0, 0, 180, 100};
         }},
        {"a clip in a clipped strip slides", [](Room& r) { r.chip1->x += 140; }},
        {"a clip turns", [](Room& r) { r.card->rotation = 17; }},
        {"a pictogram grows", [](Room& r) { r.pict->scaleX = r.pict->scaleY = 1.6; }},
        {"a text is scaled", [](Room& r) { r.label->scaleX = 1.3; }},
        {"a clip leaves the stage in part", [](Room& r) { r.tileB->x = 1200, r.tileB->y = 650; }},
        {"a small clip runs across part of a stretched picture and text",
         [](Room& r) { r.runner->x += 63.5, r.runner->y += 101; }},
        {"a small clip runs across part of a turned picture and text",
         [](Room& r) { r.runner->x = 1010, r.runner->y = 470; }},
        {"a soft shadow moves", [](Room& r) { r.vase->x -= 71.5, r.vase->y += 13; }},
        {"a soft shadow's edge widens", [](Room& r) { r.vase->setVar("blur", 30.0); }},
        {"a light dims", [](Room& r) { r.light->setVar("glow", 90.0); }},
        {"a light moves over a pattern", [](Room& r) { r.light->x = 150, r.light->y = 420; }},
        {"a pattern turns", [](Room& r) { r.rug->rotation = -8; }},
        {"a gradient stretches", [](Room& r) { r.vase->scaleX = 1.4, r.vase->scaleY = 0.9; }},
        {"a gradient shape glows",
         [](Room& r) { r.vase->glow = Glow{Color::rgb(0xFFD040), 1, 14, 14, 2, 15, false}; }},
        {"a gradient shape glows inside",
         [](Room& r) { r.light->glow = Glow{kBlue, 1, 10, 10, 2, 15, true}; }},
        {"a soft shadow slides under a clip rect", [](Room& r) { r.shade->x += 110; }},
        {"a soft shadow is hidden", [](Room& r) { r.vase->visible = false; }},
        {"a shape in still scenery changes", [](Room& r) { r.pot->setVar("colour", double(0xA05050)); }},
        {"a clip in still scenery moves", [](Room& r) { r.shelf->x += 33.5, r.shelf->y -= 21; }},
        {"a clip in still scenery is hidden", [](Room& r) { r.pot->visible = false; }},
        {"a clip in still scenery is removed", [](Room& r) { r.shelf->removeFromParent(); }},
        {"still scenery moves", [](Room& r) { r.ground->x -= 45, r.ground->y += 20.5; }},
        {"still scenery is hidden", [](Room& r) { r.ground->visible = false; }},
        {"still scenery is removed", [](Room& r) { r.ground->removeFromParent(); }},
        {"what lies under still scenery moves", [](Room& r) { r.mat->x += 31; }},
        {"still scenery glows", [](Room& r) { r.ground->glow = Glow{kRed, 1, 10, 10, 2, 15, false}; }},
        {"still scenery is no longer kept", [](Room& r) { r.ground->cacheLayer = false; }},
        {"a clip becomes still scenery", [](Room& r) { r.tileA->cacheLayer = true; }},
    };
    return list;
}

} // namespace

TEST(KeptPicture, EachChangeDrawsPartOfTheFrameAndMatchesAFreshOne) {
    for (const Change& c : changes()) {
        SCOPED_TRACE(c.what);
        Room room;
        SoftTarget kept;
        ASSERT_TRUE(kept.ok());
        kept.draw(room.stage);
        ASSERT_TRUE(kept.renderer().lastDraw().full);
        c.apply(room);
        std::vector<unsigned char> after = kept.draw(room.stage);
        const DrawStats& s = kept.renderer().lastDraw();
        EXPECT_FALSE(s.full);
        EXPECT_GT(s.pixels, 0);
        EXPECT_LT(s.pixels, 1280 * 720 / 2);
        EXPECT_EQ(difference(after, fromScratch(room.stage), 1280), "");
    }
}

TEST(KeptPicture, AllChangesOneAfterAnotherMatchAFreshPictureAtEveryStep) {
    Room room;
    SoftTarget kept;
    ASSERT_TRUE(kept.ok());
    kept.draw(room.stage);
    for (const Change& c : changes()) {
        SCOPED_TRACE(c.what);
        c.apply(room);
        EXPECT_EQ(difference(kept.draw(room.stage), fromScratch(room.stage), 1280), "");
    }
    // And back: changes undone are drawn away again.
    room.card->rotation = 0, room.card->alpha = 1, room.card->glow.reset();
    room.strip->glow.reset();
    room.stage.root().addChild(room.pict);
    EXPECT_EQ(difference(kept.draw(room.stage), fromScratch(room.stage), 1280), "");
}

TEST(KeptPicture, StillSceneryIsDrawnAgainOnlyWhereWhatItHoldsChanged) {
    Room room;
    SoftTarget kept;
    ASSERT_TRUE(kept.ok());
    kept.draw(room.stage);
    int64_t whole = kept.renderer().lastDraw().layerPixels;
    EXPECT_GE(whole, 420 * 260);
    // Something over it moves: its picture is copied, not drawn again.
    room.runner->x = 700, room.runner->y = 200;
    EXPECT_EQ(difference(kept.draw(room.stage), fromScratch(room.stage), 1280), "");
    EXPECT_GT(kept.renderer().lastDraw().pixels, 0);
    EXPECT_EQ(kept.renderer().lastDraw().layerPixels, 0);
    // Something in it changes: only that part of its picture is drawn again.
    room.pot->setVar("colour", double(0x5050A0));
    EXPECT_EQ(difference(kept.draw(room.stage), fromScratch(room.stage), 1280), "");
    EXPECT_GT(kept.renderer().lastDraw().layerPixels, 0);
    EXPECT_LT(kept.renderer().lastDraw().layerPixels, whole / 4);
    // Still scenery inside still scenery is kept in the outer one's picture.
    room.shelf->cacheLayer = true;
    kept.draw(room.stage);
    EXPECT_EQ(kept.renderer().lastDraw().pixels, 0);
    EXPECT_EQ(kept.renderer().lastDraw().layerPixels, 0);
    // Still scenery that leaves the picture and comes back finds its picture kept.
    room.ground->visible = false;
    EXPECT_EQ(difference(kept.draw(room.stage), fromScratch(room.stage), 1280), "");
    room.ground->visible = true;
    EXPECT_EQ(difference(kept.draw(room.stage), fromScratch(room.stage), 1280), "");
    EXPECT_GT(kept.renderer().lastDraw().pixels, 0);
    EXPECT_EQ(kept.renderer().lastDraw().layerPixels, 0);
    // A picture drawn anew draws it anew.
    kept.renderer().invalidate();
    kept.draw(room.stage);
    EXPECT_EQ(kept.renderer().lastDraw().layerPixels, whole);
}

TEST(KeptPicture, StillSceneryKeptLooksAsDrawnStraight) {
    Room kept, straight;
    straight.ground->cacheLayer = false;
    EXPECT_EQ(difference(fromScratch(kept.stage), fromScratch(straight.stage), 1280), "");
    // With something see-through under it and over it.
    for (Room* r : {&kept, &straight}) {
        r->mat->alpha = 0.5;
        r->tileA->x = 600, r->tileA->y = 100, r->tileA->alpha = 0.6;
    }
    EXPECT_EQ(difference(fromScratch(kept.stage), fromScratch(straight.stage), 1280), "");
}

// A ground of the kinds a drawn room's holds, kept or drawn straight: a
// caption and a pictogram (copied textures, the pictogram stretched by its
// clip's scale), slanted shapes at fractions of a pixel, and under it a
// slanted mat reaching into it from the left and from above.
struct Ground {
    Library lib;
    Stage stage;
    ClipPtr ground;
    explicit Ground(bool kept) {
        lib.define("mat").draw = [](const Clip&, Painter& p) {
            p.polygon({{0, 0}, {170.3, 25.7}, {150.6, 140.2}, {-20.4, 110.9}}, Color::rgb(0x6A4A8A));
        };
        lib.define("ground").draw = [](const Clip&, Painter& p) {
            p.polygon({{0, 0}, {500, 0}, {520, 300}, {-20, 300}}, Color::rgb(0x8A6A4A));
            for (int k = 0; k < 12; ++k)
                p.polygon({{10.25 + 40.5 * k, 20.5}, {40.75 + 40.5 * k, 22.5}, {38.5 + 40.5 * k, 60.25}},
                          Color::rgb(0xD8CCB0, 200));
            p.text({20, 240, 300, 40}, "The counting room", 24, Color::rgb(0xFFF4C8), Align::Left, true);
        };
        lib.define("sign").draw = [](const Clip&, Painter& p) { p.picture({0, 0, 90, 90}, "🕰️"); };
        ClipPtr mat = lib.create("mat", "mat");
        mat->x = 181.5, mat->y = 63.25;
        stage.root().addChild(mat);
        ground = lib.create("ground", "ground");
        ground->x = 240.5, ground->y = 100.75;
        ground->cacheLayer = kept;
        stage.root().addChild(ground);
        ClipPtr sign = lib.create("sign", "sign");
        sign->x = 300.25, sign->y = 90.5, sign->scaleX = 1.23, sign->scaleY = 0.87;
        ground->addChild(sign);
    }
};

TEST(KeptPicture, StillSceneryKeptLooksAsDrawnStraightInAFrameAndInAScreenshot) {
    Ground kept(true), straight(false);
    EXPECT_EQ(difference(fromScratch(kept.stage), fromScratch(straight.stage), 1280), "");
    StageCamera keptShot, straightShot;
    EXPECT_EQ(difference(keptShot.shoot(kept.stage), straightShot.shoot(straight.stage), 1280), "");
    // And after it moved by a fraction of a pixel, drawn again in part.
    for (Ground* g : {&kept, &straight})
        g->ground->x += 0.37, g->ground->y -= 0.61;
    EXPECT_EQ(difference(keptShot.shoot(kept.stage), straightShot.shoot(straight.stage), 1280), "");
}

TEST(KeptPicture, AnUnchangedFrameDrawsNothingAndLaysOutNoText) {
    Room room;
    SoftTarget kept;
    ASSERT_TRUE(kept.ok());
    kept.draw(room.stage);
    EXPECT_GT(kept.renderer().lastDraw().textsLaidOut, 0);
    EXPECT_GT(kept.renderer().lastDraw().picturesMade, 0);
    kept.draw(room.stage);
    const DrawStats& s = kept.renderer().lastDraw();
    EXPECT_FALSE(s.full);
    EXPECT_EQ(s.pixels, 0);
    EXPECT_EQ(s.textsLaidOut, 0);
    EXPECT_EQ(s.picturesMade, 0);
}

TEST(KeptPicture, MovingClipsReuseTheirTextAndPictograms) {
    Room room;
    SoftTarget kept;
    ASSERT_TRUE(kept.ok());
    kept.draw(room.stage);
    for (int step = 1; step <= 5; ++step) {
        room.card->x += 7.5 * step;
        room.chip1->y += 3;
        room.pict->x -= 11;
        kept.draw(room.stage);
        EXPECT_EQ(kept.renderer().lastDraw().textsLaidOut, 0) << "step " << step;
        EXPECT_EQ(kept.renderer().lastDraw().picturesMade, 0) << "step " << step;
    }
    // A text seen before at this size comes from the cache too.
    room.label->setVar("text", "Hall");
    kept.draw(room.stage);
    EXPECT_EQ(kept.renderer().lastDraw().textsLaidOut, 1);
    room.label->setVar("text", "The counting room");
    kept.draw(room.stage);
    EXPECT_EQ(kept.renderer().lastDraw().textsLaidOut, 0);
}

TEST(KeptPicture, ANewViewportOrAnInvalidatedPictureIsDrawnWhole) {
    Room room;
    SoftTarget kept(1280, 1024);
    ASSERT_TRUE(kept.ok());
    kept.draw(room.stage);
    room.card->x += 50;
    // The same target letter-boxed differently: the bars move, all is drawn anew.
    Rect narrower{160, 200, 960, 540};
    std::vector<unsigned char> shifted = kept.draw(room.stage, narrower);
    EXPECT_TRUE(kept.renderer().lastDraw().full);
    SoftTarget fresh(1280, 1024);
    EXPECT_EQ(difference(shifted, fresh.draw(room.stage, narrower), 1280), "");

    kept.renderer().invalidate();
    kept.draw(room.stage, narrower);
    EXPECT_TRUE(kept.renderer().lastDraw().full);
}

// ---------------------------------------------------------------- screenshots

TEST(StageCameraShots, AKeptCameraMatchesAFreshOneAfterChanges) {
    Room room;
    StageCamera kept(640, 360);
    kept.shoot(room.stage);
    room.card->x += 300;
    room.label->setVar("text", "The store room");
    std::vector<unsigned char> shot = kept.shoot(room.stage);
    EXPECT_FALSE(kept.lastDraw().full);
    StageCamera fresh(640, 360);
    EXPECT_EQ(difference(shot, fresh.shoot(room.stage), 640), "");
}

TEST(StageCameraShots, ABadSizeGivesNoPicture) {
    Room room;
    StageCamera none(0, 360);
    EXPECT_TRUE(none.shoot(room.stage).empty());
    EXPECT_FALSE(none.writePng(room.stage, "/tmp/never-written.png"));
}

// ---------------------------------------------------------------- the fingerprint

TEST(DisplayFingerprint, ChangesWithEverythingThatShows) {
    auto label = [](Align align, bool bold) {
        return [align, bold](const Clip&, Painter& p) {
            p.text({0, 0, 400, 40}, "The counting room", 26, Color::rgb(0x202020), align, bold);
        };
    };
    struct Case {
        const char* what;
        std::function<void(Room&)> before, after;
    };
    const Case cases[] = {
        {"the text's alignment", [&](Room& r) { r.lib.define("label").draw = label(Align::Left, true); },
         [&](Room& r) { r.lib.define("label").draw = label(Align::Right, true); }},
        {"the text's weight", [&](Room& r) { r.lib.define("label").draw = label(Align::Left, true); },
         [&](Room& r) { r.lib.define("label").draw = label(Align::Left, false); }},
        {"a glow on a clip with no shapes of its own",
         [](Room& r) {
             ClipPtr group = std::make_shared<Clip>();
             r.stage.root().addChild(group);
             group->addChild(r.tileA);
         },
         [](Room& r) { r.tileA->parent()->glow = Glow{}; }},
        {"an outer glow turned inner", [](Room& r) { r.chip1->glow = Glow{}; },
         [](Room& r) { r.chip1->glow->inner = true; }},
        {"the glow's vertical blur", [](Room& r) { r.card->glow = Glow{}; },
         [](Room& r) { r.card->glow->blurY = 9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Room room;
        c.before(room);
        uint64_t before = room.stage.displayFingerprint();
        c.after(room);
        EXPECT_NE(room.stage.displayFingerprint(), before);
    }
}
