// Level 20's own mechanics on the real level: pick-ups that store their flag
// as the item lands, the ball viewer that counts all nine, the gold ball whose
// close-up gives the clue and is spent on closing, the locks that spend the
// item of an item close-up standing outside it, the press panel's gate, the
// square holder that becomes the slide, and a continued game's hidden items.

#include "levels/level20/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Diamonds : enginetest::LevelGame {
    Diamonds() : enginetest::LevelGame(level20::makeLevel) { newGame(); }
    bool holds(int item) { return root->slotHolding(item) != nullptr; }
    void dial(const std::string& lock) {
        const CycleDialSpec& lockDef = level20::dialLock(lock);
        for (size_t k = 0; k < lockDef.answer.size(); ++k)
            for (int n = 1; n < lockDef.answer[k]; ++n)
                ASSERT_TRUE(tap(lock + ".s" + std::to_string(k + 1)));
    }
};

TEST(Diamonds, APickUpStoresItsFlagOnlyWhenTheItemLands) {
    Diamonds t;
    t.g().go("zoom1");
    ASSERT_TRUE(t.tap("pick1.mc"));
    EXPECT_FALSE(t.stored("ball_taken1")) << "a quit during the flight must not lose the ball";
    EXPECT_FALSE(t.at("pick1.mc")->visible);
    EXPECT_EQ(t.heard("itemcollect"), 0) << "the plain pick-ups are silent";
    t.wait(1000);
    EXPECT_TRUE(t.stored("ball_taken1"));
    EXPECT_TRUE(t.holds(1));
}

TEST(Diamonds, TheBallViewerSetsItsClueOnlyWithAllNineBalls) {
    Diamonds t;
    for (int k = 1; k <= 8; ++k)
        t.put(k, k);
    t.set({"ball_taken1", "ball2_taken1", "ball3_taken1", "ball4_taken1", "ball5_taken1", "ball6_taken1",
           "ball7_taken1", "ball8_taken1"});
    t.examineItem(3);
    ASSERT_EQ(t.label(), "iner1");
    EXPECT_FALSE(t.flag("Clue1_Saw"));
    EXPECT_TRUE(t.at("viewer.s8")->visible);
    EXPECT_FALSE(t.at("viewer.s9")->visible);
    ASSERT_TRUE(t.tap("closeBtn"));
    t.put(9, 9);
    t.set({"ball9_taken1"});
    t.examineItem(9);
    EXPECT_TRUE(t.stored("Clue1_Saw"));
}

TEST(Diamonds, TheGoldBallStaysUntilItsClueIsTakenAndLeavesOnTheCloseAfter) {
    Diamonds t;
    t.put(1, 17);
    t.set({"gball_taken1"});
    t.examineItem(17);
    ASSERT_TRUE(t.tap("opener10"));
    t.wait(1000);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_TRUE(t.g().slotShown(1)) << "closed before the clue: the gold ball stays";
    t.examineItem(17);
    EXPECT_EQ(t.at("opener10")->currentFrame(), 11) << "shown open at once";
    ASSERT_TRUE(t.tap("opener10.mc"));
    t.wait(1000);
    EXPECT_TRUE(t.holds(18));
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.holds(17)) << "spent once its clue is taken";
}

TEST(Diamonds, ALockThatSpendsAnExaminedItemKeepsItsRewardAfterTheSceneIsLeft) {
    Diamonds t;
    t.put(1, 18);
    t.set({"clue1_taken1", "Clue11_Saw"});
    t.g().go("zoom29");
    t.dial("lock12");
    EXPECT_TRUE(t.stored("puzzlesolved12"));
    EXPECT_FALSE(t.holds(18));
    t.g().go("main4"); // during the 300 ms
    t.wait(2000);
    EXPECT_FALSE(t.data().locked());
    t.g().go("zoom29");
    ASSERT_TRUE(t.at("lock12.mc"));
    EXPECT_TRUE(t.at("lock12.mc")->visible) << "the reward is still on offer";
}

TEST(Diamonds, ThePanelWantsItsGateAtTheLastPressAndSetsItsFlagWhenTheWaitIsOver) {
    Diamonds t;
    t.g().go("zoom6");
    for (int n : level20::pressOrder())
        ASSERT_TRUE(t.tap("lock5.n" + std::to_string(n)));
    t.wait(500);
    EXPECT_FALSE(t.flag("puzzlesolved5")) << "the gate was not seen";
    t.set({"Clue6_Saw"});
    ASSERT_TRUE(t.tap("lock5.n1")); // past the end: wrong, the run starts again
    for (int n : level20::pressOrder())
        ASSERT_TRUE(t.tap("lock5.n" + std::to_string(n)));
    EXPECT_FALSE(t.flag("puzzlesolved5")) << "the flag waits for the 300 ms";
    t.wait(350);
    EXPECT_TRUE(t.stored("puzzlesolved5"));
}

TEST(Diamonds, TheSquareHolderShowsItsPlacedSquaresAndBecomesTheBoardWithTheFourth) {
    Diamonds t;
    const int squares[] = {25, 27, 23, 21};
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, squares[k]);
    t.g().go("zoom37");
    t.dragItemOnto(21, "sqbox");
    t.dragItemOnto(25, "sqbox");
    t.dragItemOnto(23, "sqbox");
    EXPECT_TRUE(t.flag("sqhit4"));
    EXPECT_EQ(t.at("sqbox.s4")->currentFrame(), 2);
    EXPECT_EQ(t.at("sqbox.s2")->currentFrame(), 1);
    EXPECT_FALSE(t.holds(21));
    t.g().go("main5");
    t.g().go("zoom37");
    EXPECT_EQ(t.at("sqbox.s3")->currentFrame(), 2) << "the places come back from the flags";
    t.dragItemOnto(27, "sqbox");
    EXPECT_TRUE(t.stored("sqhitok"));
    t.wait(50);
    EXPECT_EQ(t.at("sqbox")->currentFrame(), 2) << "the board, with no run";
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.at("sqbox.mc41.i12"));
}

} // namespace
