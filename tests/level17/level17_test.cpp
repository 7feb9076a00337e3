// Level 17's own mechanics on the real level: the buttons that stay in the
// strip while their close-up is shown (so it can always be opened again), the
// button viewer's button, the swap board that switches the whole scene off
// during an exchange, dials that stop at their last face and test their gate
// after every click, the ball board that fills in place order, the viewers
// that follow taken flags, the exit on a later showing, and the lists that
// leave the declared-only flags alone.

#include "levels/level17/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Balls : enginetest::LevelGame {
    Balls() : enginetest::LevelGame(level17::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    void dialIn(const std::vector<int>& answer) {
        for (size_t k = 0; k < answer.size(); ++k)
            tapTimes("lockMc.s" + std::to_string(k + 1), answer[k] - 1);
    }
    void takeButtons() {
        int n = 1;
        for (int item : {1, 2, 3, 4, 25}) {
            put(n++, item);
            data().set("i" + std::to_string(item) + "_taken", true);
        }
    }
};

TEST(Balls, ButtonsPressedInTheirCloseUpStayInTheStripAndItOpensAgain) {
    Balls t;
    t.takeButtons();
    t.g().go("main2");
    t.examineItem(1);
    ASSERT_EQ(t.label(), "iner2");
    for (int item : {2, 3, 4, 25})
        t.examineItem(item); // each press releases over its own home place
    for (const char* f : {"i1_hit", "i2_hit", "i3_hit", "i4_hit", "i25_hit"})
        EXPECT_FALSE(t.flag(f)) << f << ": the viewer takes no button";
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_EQ(t.label(), "main2");
    for (int item : {1, 2, 3, 4, 25})
        EXPECT_TRUE(t.root->slotHolding(item)) << "button " << item << " still in the strip";
    t.examineItem(25);
    ASSERT_EQ(t.label(), "iner2") << "the close-up opens again";
    ASSERT_TRUE(t.tap("i2mc.mc"));
    EXPECT_TRUE(t.stored("puzzlesolved5"));
}

TEST(Balls, TheButtonViewersButtonWaitsForAllFiveTakenAndThenStandsOpen) {
    Balls t;
    t.takeButtons();
    t.data().set("i3_taken", false);
    t.g().go("main1");
    t.examineItem(1);
    t.tap("i2mc.mc");
    EXPECT_FALSE(t.flag("puzzlesolved5")) << "four of five";
    EXPECT_FALSE(t.at("i2mc.a3")->visible);
    t.tap("closeBtn");
    t.data().set("i3_taken", true);
    t.examineItem(1);
    ASSERT_TRUE(t.tap("i2mc.mc"));
    EXPECT_TRUE(t.stored("puzzlesolved5"));
    t.wait(1000);
    EXPECT_EQ(t.at("i2mc")->currentFrame(), 10);
    t.tap("closeBtn");
    t.examineItem(2);
    EXPECT_EQ(t.at("i2mc")->currentFrame(), 10) << "shown again: open";
}

TEST(Balls, AnExchangeSwitchesOffTheWholeSceneAndASecondClickOnOneTileOnlyDeselects) {
    Balls t;
    t.put(1, 10);
    t.g().go("zoom10");
    ASSERT_TRUE(t.tap("puz2.i1"));
    ASSERT_TRUE(t.tap("puz2.i16"));
    EXPECT_FALSE(t.g().mouseChildren) << "the strip, the arrows and the pause with it";
    t.tap("downbtn");
    EXPECT_EQ(t.label(), "zoom10") << "the down arrow does not react";
    t.wait(1200);
    EXPECT_TRUE(t.g().mouseChildren);
    EXPECT_EQ(t.at("puz2.i1")->currentFrame(), 1);
    EXPECT_EQ(t.at("puz2.i16")->currentFrame(), 16);

    ASSERT_TRUE(t.tap("puz2.i2"));
    ASSERT_TRUE(t.tap("puz2.i2"));
    EXPECT_FALSE(t.at("puz2.i2")->glow.has_value()) << "the light goes out at once";
    EXPECT_FALSE(t.g().mouseChildren) << "input comes back only after the 100 ms";
    t.wait(150);
    EXPECT_TRUE(t.g().mouseChildren);
    EXPECT_EQ(t.at("puz2.i2")->currentFrame(), 15) << "nothing moved";
    t.g().go("main4");
    t.g().go("zoom10");
    EXPECT_EQ(t.at("puz2.i1")->currentFrame(), 16) << "leaving deals the start layout again";
}

TEST(Balls, TheSolvedSwapBoardAndTheCabinetShareOneReward) {
    Balls t;
    t.g().go("zoom10");
    for (int k = 1; k <= 8; ++k) {
        ASSERT_TRUE(t.tap("puz2.i" + std::to_string(k)));
        ASSERT_TRUE(t.tap("puz2.i" + std::to_string(17 - k)));
        t.wait(1200);
    }
    EXPECT_TRUE(t.stored("puzzlesolved20"));
    t.wait(1500);
    EXPECT_EQ(t.at("puz2")->currentFrame(), 20);
    t.g().go("main7");
    EXPECT_EQ(t.at("cabinet")->currentFrame(), 20) << "the cabinet opens with the board";
    ASSERT_TRUE(t.tap("cabinet.oc"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("i4_taken"));
    t.g().go("main4");
    t.g().go("zoom10");
    EXPECT_EQ(t.at("puz2")->currentFrame(), 20);
    EXPECT_FALSE(t.at("puz2.oc")->visible) << "taken from the cabinet, gone from the board";
}

TEST(Balls, DialsStopAtTheirLastFaceAndTheGateCountsOnlyFromTheNextClick) {
    Balls t;
    t.g().go("zoom12"); // the crate lock, gated by the Axe on the crate
    t.tapTimes("lockMc.s1", 12);
    EXPECT_EQ(t.at("lockMc.s1")->currentFrame(), 9) << "no wrap";
    t.dialIn({1, 4, 7, 2});
    EXPECT_FALSE(t.flag("puzzlesolved16")) << "right faces, gate false";
    t.data().set("i22_hit", true);
    EXPECT_FALSE(t.flag("puzzlesolved16")) << "nothing tests until a dial moves";
    t.g().go("main2");
    t.g().go("zoom12");
    EXPECT_EQ(t.at("lockMc.s1")->currentFrame(), 1) << "faces start afresh";
    t.dialIn({9, 4, 7, 2});
    EXPECT_TRUE(t.stored("puzzlesolved16"));
    EXPECT_FALSE(t.data().locked()) << "no input lock";
    EXPECT_TRUE(t.sounds().empty()) << "silent dials";
    t.wait(1500);
    EXPECT_EQ(t.at("lockMc")->currentFrame(), 15);
}

TEST(Balls, EveryLockTakesItsUsedUpItemsAndFourRewardsSetTheirFlagAtTheClick) {
    struct Case {
        const char* lock;
        int zoom;
        std::vector<const char*> gates;
        std::vector<int> used;
        int reward;
        bool atClick;
    };
    const Case cases[] = {
        {"Symbol27_303", 3, {"Clue1_Saw"}, {}, 1, true},
        {"ZXCZCXCC_284", 2, {"Clue2_Saw"}, {5, 6, 7, 8}, 2, true},
        {"ZXCXC_330", 9, {"Clue3_Saw"}, {}, 3, true},
        {"ZCCCC_288", 13, {"Clue4_Saw"}, {}, 25, true},
        {"ZXCC_374", 4, {"puzzlesolved5"}, {1, 2, 3, 4, 25}, 9, false},
        {"Symbol2copy22_377", 14, {"puzzlesolved8"}, {9}, 10, false},
        {"Symbol25_308", 21, {"Clue5_Saw", "Clue6_Saw", "Clue7_Saw"}, {}, 12, false},
        {"Symbol26_384", 7, {"Clue15_Saw"}, {11, 12, 13, 14}, 15, false},
        {"Symbol14copy3_300", 24, {"Clue8_Saw"}, {}, 22, false},
        {"czc_395", 27, {"i10_hit"}, {}, 11, false},
        {"Symbol10copy3_315", 31, {"puzzlesolved17"}, {15}, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        Balls t;
        int n = 1;
        for (int item : c.used)
            t.put(n++, item);
        t.set(c.gates);
        t.g().go("zoom" + std::to_string(c.zoom));
        const CycleDialSpec& dialDef = level17::lockDefinition(c.lock);
        t.dialIn(dialDef.answer);
        ASSERT_TRUE(t.stored(dialDef.solvedFlag));
        for (int item : c.used)
            EXPECT_FALSE(t.root->slotHolding(item)) << "item " << item << " used up";
        t.wait(1500);
        ASSERT_TRUE(t.tap("lockMc.oc"));
        std::string taken = "i" + std::to_string(c.reward) + "_taken";
        EXPECT_EQ(t.flag(taken), c.atClick) << "in Data before the flight";
        EXPECT_FALSE(t.stored(taken)) << "stored only on landing";
        t.wait(1000);
        EXPECT_TRUE(t.stored(taken));
    }
}

TEST(Balls, TheBallBoardFillsInPlaceOrderAndTheSixthPlaysItAtOnce) {
    Balls t;
    const int balls[] = {20, 17, 21, 16, 18, 19};
    for (int k = 0; k < 6; ++k)
        t.put(k + 1, balls[k]);
    t.g().go("zoom33");
    for (int k = 0; k < 5; ++k) {
        t.dragItemOnto(balls[k], "puzz33");
        EXPECT_TRUE(t.stored("i" + std::to_string(16 + k) + "_hit")) << "place " << k + 1;
    }
    EXPECT_FALSE(t.flag("i21_hit"));
    EXPECT_EQ(t.at("puzz33")->currentFrame(), 1);
    t.g().go("main3");
    t.g().go("zoom33");
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(t.at("puzz33.a" + std::to_string(k))->visible, k <= 5);
    t.dragItemOnto(19, "puzz33");
    EXPECT_TRUE(t.stored("i21_hit"));
    EXPECT_TRUE(t.at("puzz33")->isPlaying());
    t.wait(1500);
    EXPECT_EQ(t.at("puzz33")->currentFrame(), 15);
    EXPECT_TRUE(t.at("puzz33.oc")->visible) << "the hammer";
}

TEST(Balls, ViewersFollowTakenFlagsAndStoreTheirClueOnlyWithTheWholeSet) {
    Balls t;
    t.put(1, 5);
    t.set({"i5_taken", "i7_taken"});
    t.examineItem(5);
    ASSERT_EQ(t.label(), "iner1");
    EXPECT_TRUE(t.at("i1mc.a1")->visible);
    EXPECT_FALSE(t.at("i1mc.a2")->visible);
    EXPECT_TRUE(t.at("i1mc.a3")->visible);
    EXPECT_FALSE(t.flag("Clue2_Saw"));
    t.tap("closeBtn");
    t.set({"i6_taken", "i8_taken"}); // taken, though not in the strip now
    t.examineItem(5);
    EXPECT_TRUE(t.stored("Clue2_Saw"));
    EXPECT_TRUE(t.at("i1mc.a4")->visible);
}

TEST(Balls, TheExitShownWithItsFlagSetEndsTheLevelAtOnce) {
    Balls t;
    t.set({"i23_hit"});
    t.g().go("zoom34");
    EXPECT_EQ(t.label(), "end");
}

TEST(Balls, ResetAndRestoreLeaveTheDeclaredOnlyFlagsAloneAndTheFirstRoomWritesNoSaved) {
    Balls t;
    const LevelConfig& c = t.root->config();
    for (const char* f : {"puzzlesolved21", "puzzlesolved22", "puzzlesolved24", "puzzlesolved25"}) {
        EXPECT_EQ(std::count(c.resetList.begin(), c.resetList.end(), f), 0) << f;
        EXPECT_EQ(std::count(c.restoreList.begin(), c.restoreList.end(), f), 0) << f;
    }
    for (const char* f : {"puzzlesolved23", "puzzlesolved20", "i30_hit", "Clue15_Saw", "i24_taken"})
        EXPECT_EQ(std::count(c.resetList.begin(), c.resetList.end(), f), 1) << f;
    EXPECT_EQ(c.resetList, c.restoreList);
    EXPECT_EQ(t.label(), "main1");
    EXPECT_FALSE(t.g().sharedobj->has("saved"));
    t.g().go("main7");
    EXPECT_EQ(t.g().sharedobj->get("saved").asText(), "saved");
}

} // namespace
