// Level 12's own mechanics on the real level: the tile swap (a second click on
// the lit tile puts its light out; the solve uses up the last clue paper and
// opens 400 ms after the pause), the dial lock whose first dial must stay
// unclicked, the sign board's fixed places and its delayed play, the drawer
// that its handle moves on, and the dog that keeps input off until the end page.

#include "levels/level12/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Room : enginetest::LevelGame {
    Room() : enginetest::LevelGame(level12::makeLevel) { newGame(); }
    void show(const std::string& label) {
        g().go("main1");
        g().go(label);
    }
    int frameOf(const std::string& path) { return at(path)->currentFrame(); }
};

TEST(SignRoom, AFreshStoreOffersNoContinueAndHoldsEveryFlagFalse) {
    enginetest::LevelGame t(level12::makeLevel);
    EXPECT_EQ(t.g().sharedobj->name(), "abcd");
    EXPECT_FALSE(t.at("continuebtn")->visible);
    EXPECT_FALSE(t.at("mbut")) << "the title has no third button";
    EXPECT_EQ(t.g().config().flags.size(), 49u);
    for (const FlagDecl& f : t.g().config().flags)
        EXPECT_FALSE(t.flag(f.name)) << f.name;
}

TEST(SignRoom, ASecondClickOnTheLitTileEmptiesTheChoiceAndPutsItsLightOut) {
    Room t;
    t.show("zoom23");
    ASSERT_TRUE(t.tap("swapMc.M2"));
    EXPECT_TRUE(t.at("swapMc.M2")->glow.has_value());
    ASSERT_TRUE(t.tap("swapMc.M2"));
    EXPECT_FALSE(t.at("swapMc.M2")->glow.has_value());
    EXPECT_EQ(t.heard("click"), 2);
    // The next click starts a new choice: M2 and M3 exchange.
    ASSERT_TRUE(t.tap("swapMc.M2"));
    ASSERT_TRUE(t.tap("swapMc.M3"));
    EXPECT_EQ(t.frameOf("swapMc.M2"), 3);
    EXPECT_EQ(t.frameOf("swapMc.M3"), 4);
}

TEST(SignRoom, TheTileSwapSolvesInTwoExchangesUsesUpThePaperAndOpensAfterThePause) {
    for (bool holdsPaper : {true, false}) {
        Room t;
        if (holdsPaper) t.put(1, 16);
        t.put(holdsPaper ? 2 : 1, 9);
        t.show("zoom23");
        const std::vector<int> start = {5, 4, 3, 2, 1};
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(t.frameOf("swapMc.M" + std::to_string(k)), start[k - 1]);
        t.tap("swapMc.M1");
        t.tap("swapMc.M5");
        t.tap("swapMc.M2"); // within the pause: not taken
        EXPECT_FALSE(t.at("swapMc.M2")->glow.has_value());
        t.wait(200);
        t.tap("swapMc.M2");
        t.tap("swapMc.M4");
        EXPECT_FALSE(t.flag("puzzlesolved6")) << "tested only after the pause";
        t.wait(200);
        EXPECT_TRUE(t.stored("puzzlesolved6"));
        EXPECT_EQ(t.g().slotItem(1), 9) << "the paper left the strip, if it was there";
        t.wait(390);
        EXPECT_EQ(t.frameOf("swapMc"), 1);
        t.wait(20);
        EXPECT_GT(t.frameOf("swapMc"), 1) << "the opening starts 400 ms after the pause";
        t.wait(1000);
        EXPECT_TRUE(t.at("swapMc.pt17")->visible);
    }
}

TEST(SignRoom, TheSunLockCountsItsFirstDialOnlyUnclickedAndOnlyWithItsCoverOpen) {
    Room t;
    t.put(1, 1);
    t.show("zoom2");
    auto enter = [&] {
        for (auto [dial, clicks] : std::vector<std::pair<const char*, int>>{{"N2", 4}, {"N3", 1}, {"N4", 2}})
            for (int i = 0; i < clicks; ++i)
                t.tap(std::string("lock1.") + dial);
    };
    enter();
    t.wait(500);
    EXPECT_FALSE(t.flag("puzzlesolved1")) << "the cover is shut";
    t.tap("op2.mc");
    t.wait(1000);
    // The dials stand right; opening the gate does not solve it, a click does, and
    // the first dial has passed its answer.
    EXPECT_FALSE(t.flag("puzzlesolved1"));
    for (int i = 0; i < 12; ++i)
        t.tap("lock1.N1");
    EXPECT_EQ(t.frameOf("lock1.N1"), 9) << "a dial stops at its last frame";
    EXPECT_FALSE(t.flag("puzzlesolved1"));
    t.show("zoom2");
    EXPECT_EQ(t.frameOf("lock1.N1"), 1) << "a new showing starts the dials afresh";
    enter();
    EXPECT_TRUE(t.stored("puzzlesolved1"));
    EXPECT_FALSE(t.g().slotShown(1)) << "the first clue paper is used up";
}

TEST(SignRoom, TheSignsLightTheirOwnPlacesAndTheBoardPlaysOrFinishesAfterTheThird) {
    for (bool stay : {true, false}) {
        Room t;
        t.put(1, 15);
        t.put(2, 8);
        t.put(3, 13);
        t.show("zoom22");
        t.dragItemOnto(15, "signMc.shit");
        t.wait(1000);
        EXPECT_EQ(t.frameOf("signMc.s3"), 8);
        EXPECT_EQ(t.frameOf("signMc.s1"), 1);
        t.dragItemOnto(8, "signMc.shit");
        t.wait(1000);
        EXPECT_EQ(t.frameOf("signMc.s2"), 8);
        EXPECT_FALSE(t.flag("allsigns_hitted"));
        t.dragItemOnto(13, "signMc.shit");
        EXPECT_TRUE(t.stored("allsigns_hitted"));
        EXPECT_EQ(t.frameOf("signMc"), 1);
        if (!stay) {
            t.wait(100);
            t.show("zoom22");
            EXPECT_EQ(t.frameOf("signMc"), 9) << "finished on the next visit";
        } else {
            t.wait(310);
            EXPECT_GT(t.frameOf("signMc"), 1) << "plays 300 ms after the third sign";
            t.wait(1000);
        }
        EXPECT_TRUE(t.at("signMc.pt16")->visible);
    }
}

TEST(SignRoom, TheHandleMovesTheDrawerOnAndThePullIsLiveFromThere) {
    Room t;
    t.put(1, 14);
    t.show("zoom21");
    t.dragItemOnto(14, "drawMc.hhit");
    EXPECT_TRUE(t.stored("handle_hitted"));
    EXPECT_EQ(t.frameOf("drawMc"), 1) << "the handle plays first";
    t.wait(1000);
    EXPECT_EQ(t.frameOf("drawMc"), 2);
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("drawMc.mc"));
    EXPECT_TRUE(t.stored("open6"));
    t.wait(1000);
    EXPECT_TRUE(t.at("drawMc.pt15")->visible);
}

TEST(SignRoom, TheDogKeepsInputOffFromItsRunThroughTheStudyToTheEndPage) {
    Room t;
    t.put(1, 17);
    t.show("zoom24");
    t.dragItemOnto(17, "dogMc.khit");
    EXPECT_TRUE(t.stored("finalkey_hitted")) << "stored before the run";
    bool everOn = false;
    bool sawStudy = false;
    for (int ms = 0; ms < 8000 && t.label() != "end"; ms += 20) {
        t.wait(20);
        if (t.label() == "main2") sawStudy = true;
        if (t.label() != "end" && !t.data().locked()) everOn = true;
    }
    EXPECT_TRUE(sawStudy);
    EXPECT_EQ(t.label(), "end");
    EXPECT_FALSE(everOn);
}

} // namespace
