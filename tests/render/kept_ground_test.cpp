// A drawn room's ground is kept as still scenery: it looks the same, pixel for
// pixel, as the same room drawn straight, in a window's frame and in a
// screenshot, in every drawn room and close-up of the fixture level; a still
// piece whose look follows a flag is drawn again in the kept picture when the
// flag changes; and a drawn piece, its drawing kept, still follows the pointer
// and its flag.

#include "tests/render/kept_picture_checker.h"

#include "tests/engine/level_harness.h"
#include "tests/fixtures/fixture_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using keptpicture::Checker;
using keptpicture::difference;
using keptpicture::fromScratch;

namespace {

void collectKept(plat::Clip& c, std::vector<plat::Clip*>& out) {
    if (c.cacheLayer) out.push_back(&c);
    for (const plat::ClipPtr& k : c.children())
        collectKept(*k, out);
}

struct Pictures {
    std::vector<unsigned char> frame, shot;
};

Pictures picture(plat::Stage& stage) {
    plat::StageCamera camera;
    return {fromScratch(stage), camera.shoot(stage)};
}

// The stage as it stands, its ground kept, against the same with every
// ground drawn straight.
void expectKeptAsStraight(plat::Stage& stage, const std::string& step) {
    SCOPED_TRACE(step);
    std::vector<plat::Clip*> kept;
    collectKept(stage.root(), kept);
    EXPECT_EQ(kept.size(), 1u) << "the scene's ground is kept";
    Pictures layered = picture(stage);
    for (plat::Clip* c : kept)
        c->cacheLayer = false;
    Pictures straight = picture(stage);
    for (plat::Clip* c : kept)
        c->cacheLayer = true;
    EXPECT_EQ(difference(layered.frame, straight.frame, 1280), "") << "in a window's frame";
    EXPECT_EQ(difference(layered.shot, straight.shot, 1280), "") << "in a screenshot";
}

// The fixture with a standing lamp in the hall, lit while the box is open,
// and the hall's chest drawn open then too.
engine::LevelMaker withLamp() {
    return enginetest::withOptions([](engine::LevelConfig& c) {
        for (engine::SceneEntry& e : c.scenes)
            if (e.label == "main2") {
                e.pieces.push_back(
                    {"lamp",
                     {.kind = "lamp", .box = plat::Rect{700, 300, 60, 170}, .looks = {.lit = "box_open"}}});
                for (engine::Hotspot& h : e.hotspots)
                    if (h.name == "zoom2") h.piece.looks.open = "box_open";
            }
    });
}

} // namespace

TEST(KeptGround, EveryDrawnSceneOfTheFixtureLooksAsDrawnStraight) {
    enginetest::LevelGame p(fixture::makeLevel);
    p.newGame();
    for (int n = 1; n <= 3; ++n)
        p.put(n, n);
    p.wait(100);
    for (const char* label : {"main1", "main2", "zoom1", "zoom2"}) {
        p.g().go(label);
        p.wait(400);
        expectKeptAsStraight(*p.stage, label);
    }
    // The pointer over a piece: its outline and name over the kept ground.
    p.g().go("main1");
    p.wait(400);
    plat::ClipPtr shelf = p.at("zoom1");
    ASSERT_TRUE(shelf);
    plat::Rect b = shelf->stageBounds();
    p.stage->pointerMove({b.x + b.w / 2, b.y + b.h / 2});
    p.wait(100);
    expectKeptAsStraight(*p.stage, "the pointer over the shelf");
}

TEST(KeptGround, APieceLitByAFlagIsDrawnAgainInTheKeptPicture) {
    enginetest::LevelGame p(withLamp());
    Checker c;
    ASSERT_TRUE(c.kept.ok());
    p.newGame();
    p.g().go("main2");
    p.wait(400);
    c.check(*p.stage, "the hall");
    int64_t whole = c.kept.renderer().lastDraw().layerPixels;
    EXPECT_GT(whole, 0);
    p.data().set("box_open", true);
    p.wait(100);
    c.check(*p.stage, "the lamp lit");
    const plat::DrawStats& lit = c.kept.renderer().lastDraw();
    EXPECT_GT(lit.layerPixels, 0) << "the lamp is drawn again in the ground's picture";
    EXPECT_LT(lit.layerPixels, whole / 4) << "and only where it changed";
    expectKeptAsStraight(*p.stage, "the lamp lit");
    // Into a close-up and back: the ground's picture is found again, lamp lit.
    p.g().go("zoom2");
    p.wait(400);
    c.check(*p.stage, "the box");
    p.g().go("main2");
    p.wait(400);
    c.check(*p.stage, "back in the hall");
    EXPECT_EQ(c.kept.renderer().lastDraw().layerPixels, 0);
}

TEST(KeptGround, ADrawnPieceFollowsThePointerAndItsFlag) {
    enginetest::LevelGame p(withLamp());
    p.newGame();
    p.g().go("main2");
    p.wait(400);
    plat::ClipPtr chest = p.at("zoom2");
    ASSERT_TRUE(chest);
    const uint64_t shut = enginetest::drawnLook(*chest);
    plat::Rect b = chest->stageBounds();
    p.stage->pointerMove({b.x + b.w / 2, b.y + b.h / 2});
    p.wait(100);
    EXPECT_NE(enginetest::drawnLook(*chest), shut) << "its outline shows under the pointer";
    p.stage->pointerMove({b.x + b.w / 2, b.bottom() + 120});
    p.wait(100);
    EXPECT_EQ(enginetest::drawnLook(*chest), shut) << "and goes with it";
    p.data().set("box_open", true);
    p.wait(100);
    EXPECT_NE(enginetest::drawnLook(*chest), shut) << "drawn open while its flag is set";
    p.data().set("box_open", false);
    p.wait(100);
    EXPECT_EQ(enginetest::drawnLook(*chest), shut);
}
