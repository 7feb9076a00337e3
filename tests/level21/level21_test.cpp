// Level 21's own mechanics on the real level: the front door's keypad and its
// 0 key, the two tools that come back until their last job, the ways in the
// room copies before and after their target is done, finished close-ups that
// pass on, the paper-piece window's two showings, the star board's swap, the
// cell grid and its clue paper, and the spent items a closed close-up hides.

#include "levels/level21/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Demolition : enginetest::LevelGame {
    Demolition() : enginetest::LevelGame(level21::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    void keyIn(const std::vector<std::string>& keys) {
        for (const std::string& k : keys)
            ASSERT_TRUE(tap("lock39." + k)) << k;
    }
    int display() { return at("lock39.numr_mc")->currentFrame(); }
    int slotOf(int item) {
        for (int n = 1; n <= 49; ++n)
            if (g().placed[static_cast<size_t>(n)] && g().slot(n)->currentFrame() == item) return n;
        return 0;
    }
};

TEST(Demolition, TheCodeNeedsTheZeroKeyTwiceAndTheClueAndThenTheDoorEndsTheLevel) {
    Demolition t;
    t.g().go("zoom56");
    ASSERT_TRUE(t.at("lock39.n10"));
    t.keyIn(level21::keypadCode());
    EXPECT_EQ(t.display(), 7) << "n10 is the 0 key: all six places right";
    ASSERT_TRUE(t.tap("lock39.enter_mc"));
    t.wait(600);
    EXPECT_FALSE(t.flag("puzzlesolved39")) << "the clue behind the wall is not seen yet";
    EXPECT_EQ(t.display(), 7) << "enter leaves the entry as it is";
    t.keyIn({"n1"});
    EXPECT_EQ(t.display(), 1) << "a seventh key empties the display";

    t.set({"puzzlesolved33"});
    t.g().go("main1");
    t.g().go("zoom56");
    EXPECT_EQ(t.display(), 1) << "every showing starts empty";
    t.keyIn(level21::keypadCode());
    ASSERT_TRUE(t.tap("lock39.enter_mc"));
    t.wait(250);
    EXPECT_FALSE(t.stored("puzzlesolved39"));
    t.wait(100);
    EXPECT_TRUE(t.stored("puzzlesolved39"));
    t.wait(14 * 1000.0 / 24 + 200);
    EXPECT_EQ(t.label(), "end") << "the door in the front hall plays to the end page";
}

TEST(Demolition, AWrongKeyDoesNotStartANewTryAndClearGoesBackToTheFirstPlace) {
    Demolition t;
    t.g().go("zoom56");
    t.keyIn({"n3", "n3", "n7"});
    EXPECT_EQ(t.display(), 1);
    t.keyIn({"n3"});
    EXPECT_EQ(t.display(), 2) << "after a wrong key the next right key is 3";
    t.keyIn({"n3", "clr"});
    EXPECT_EQ(t.display(), 1);
    t.keyIn({"n5"});
    EXPECT_EQ(t.display(), 1);
    ASSERT_TRUE(t.tap("lock39.n4"));
    EXPECT_EQ(t.at("lock39.n4")->currentFrame(), 2) << "a key lights on press";
    t.wait(120);
    EXPECT_EQ(t.at("lock39.n4")->currentFrame(), 1);
}

TEST(Demolition, OnlyClearAndEnterShowTheHandOverTheKeypad) {
    Demolition t;
    t.g().go("zoom56");
    auto handOver = [&t](const std::string& key) {
        plat::Rect b = t.at("lock39." + key)->stageBounds();
        t.stage->pointerMove({b.x + b.w / 2, b.y + b.h / 2});
        return t.stage->handCursor();
    };
    for (int k = 1; k <= 10; ++k)
        EXPECT_FALSE(handOver("n" + std::to_string(k))) << "key " << k;
    EXPECT_TRUE(handOver("clr"));
    EXPECT_TRUE(handOver("enter_mc"));
}

TEST(Demolition, TheScrewdriverComesBackToItsOwnSlotAfterItsFirstJobAndGoesAfterItsLast) {
    for (bool cabinetFirst : {true, false}) {
        Demolition t;
        t.put(1, 2);
        t.put(2, 5);
        t.put(3, 30);
        t.put(4, 7);
        auto cabinet = [&] {
            t.g().go("zoom4");
            t.dragItemOnto(2, "zm4_mc");
            EXPECT_TRUE(t.flag("i2_hit"));
            EXPECT_EQ(t.slotOf(2), 1) << "kept filled while it works";
            EXPECT_FALSE(t.g().slotShown(1));
            t.wait(2500);
        };
        auto chest = [&] {
            t.g().go("zoom34");
            if (!t.flag("i30_hit")) {
                t.dragItemOnto(30, "zm34_mc");
                t.wait(800);
            }
            t.dragItemOnto(2, "zm34_mc");
            EXPECT_TRUE(t.flag("puzzlesolved2"));
            t.wait(3000);
        };
        if (cabinetFirst)
            cabinet();
        else
            chest();
        EXPECT_EQ(t.slotOf(2), 1) << "back in the slot it had";
        EXPECT_TRUE(t.g().slotShown(1));
        EXPECT_EQ(t.slotOf(5), 2) << "the items behind it did not move";
        if (cabinetFirst)
            chest();
        else
            cabinet();
        EXPECT_EQ(t.slotOf(2), 0) << "used up after its second job";
        EXPECT_EQ(t.slotOf(5), 1);
        EXPECT_FALSE(t.data().locked());
    }
}

TEST(Demolition, TheCutterServesThreeTargetsInAnyOrderAndTheBothCutsClipFollows) {
    Demolition t;
    t.put(1, 31);
    t.set({"i30_hit", "puzzlesolved2"});
    t.g().go("zoom35");
    t.dragItemOnto(31, "zm35_mc");
    t.wait(1500);
    EXPECT_EQ(t.slotOf(31), 1);
    t.g().go("main8");
    EXPECT_EQ(t.at("cutsMc")->currentFrame(), 2) << "one cut done";
    t.g().go("zoom20");
    t.dragItemOnto(31, "zm20_mc");
    t.wait(3000);
    EXPECT_EQ(t.label(), "main4") << "the opened cage leads into the store room";
    EXPECT_EQ(t.slotOf(31), 1);
    EXPECT_TRUE(t.g().slotShown(1));
    t.g().go("zoom34");
    EXPECT_EQ(t.at("zm34_mc")->currentFrame(), 58);
    t.dragItemOnto(31, "zm34_mc");
    t.wait(5000);
    EXPECT_EQ(t.slotOf(31), 0) << "gone after the third cut";
    t.g().go("main8");
    EXPECT_EQ(t.at("cutsMc")->currentFrame(), 10);
}

TEST(Demolition, TheChestTakesItsThreeItemsOnlyInOrder) {
    Demolition t;
    t.put(1, 2);
    t.put(2, 31);
    t.put(3, 30);
    t.g().go("zoom34");
    t.dragItemOnto(2, "zm34_mc");
    t.dragItemOnto(31, "zm34_mc");
    EXPECT_FALSE(t.flag("puzzlesolved2"));
    EXPECT_FALSE(t.flag("puzzlesolved3"));
    EXPECT_TRUE(t.g().slotShown(1));
    t.dragItemOnto(30, "zm34_mc");
    t.wait(800);
    t.dragItemOnto(31, "zm34_mc");
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "the cutter waits for the screwdriver";
    t.dragItemOnto(2, "zm34_mc");
    t.wait(3000);
    EXPECT_EQ(t.at("zm34_mc")->currentFrame(), 58);
}

// The ways inside the room copies stand on their first frame and on their last:
// the close-ups behind them are reached before and after the job.
TEST(Demolition, TheRoomCopiesOfferTheirCloseUpBeforeAndAfterAndTheRoomOnlyAfter) {
    struct Case {
        const char* room;
        const char* copy;
        const char* zoom;
        const char* next; // "" none
        const char* flag;
    };
    for (const Case& c : {Case{"main2", "zm31_copy", "zoom31", "main8", "i28_hit"},
                          Case{"main6", "zm20_copy", "zoom20", "main4", "i31_hit"},
                          Case{"main4", "zm46_copy", "zoom46", "main10", "i47_hit"},
                          Case{"main5", "zm50_copy", "zoom51", "", "i48_hit"}}) {
        Demolition t;
        t.g().go(c.room);
        std::string zoom = std::string(c.copy) + "." + c.zoom;
        bool before = c.next[0] != 0;
        EXPECT_EQ(t.at(zoom) != nullptr, before) << zoom;
        if (before) {
            EXPECT_FALSE(t.at(std::string(c.copy) + "." + c.next));
        }
        t.set({c.flag});
        t.g().go("main1");
        t.g().go(c.room);
        ASSERT_TRUE(t.tap(zoom)) << zoom;
        if (before) {
            EXPECT_EQ(t.label(), c.next) << "the finished " << c.zoom << " passes straight on";
            t.g().go(c.room);
            ASSERT_TRUE(t.tap(std::string(c.copy) + "." + c.next));
            EXPECT_EQ(t.label(), c.next);
        } else {
            EXPECT_EQ(t.label(), c.zoom);
        }
    }
}

TEST(Demolition, TheSolvedSymbolBoardAndTheHatchPassOnAlsoAfterAContinue) {
    Demolition t;
    t.set({"puzzlesolved14", "puzzlesolved7", "i48_hit"});
    t.g().go("zoom19");
    EXPECT_EQ(t.label(), "main6");
    t.g().go("zoom50");
    EXPECT_EQ(t.label(), "main5");
}

TEST(Demolition, TheSymbolBoardTurnsIntoItsDialsWithTheThirdSymbolAndTestsEveryClick) {
    Demolition t;
    t.put(1, 15);
    t.put(2, 18);
    t.put(3, 46);
    t.g().go("zoom19");
    t.dragItemOnto(46, "zm19_mc");
    EXPECT_TRUE(t.at("zm19_mc.i3")->visible);
    EXPECT_FALSE(t.at("zm19_mc.i1")->visible);
    t.dragItemOnto(15, "zm19_mc");
    t.dragItemOnto(18, "zm19_mc");
    EXPECT_TRUE(t.stored("puzzlesolved14"));
    t.wait(300);
    ASSERT_EQ(t.at("zm19_mc")->currentFrame(), 3);
    t.tapTimes("zm19_mc.s1", 4);
    t.tapTimes("zm19_mc.s2", 7);
    t.tapTimes("zm19_mc.s3", 1);
    EXPECT_FALSE(t.flag("puzzlesolved7"));
    t.tapTimes("zm19_mc.s3", 1);
    EXPECT_TRUE(t.stored("puzzlesolved7")) << "no gate: the click that completes it solves";
    EXPECT_EQ(t.label(), "zoom19");
    t.wait(150);
    EXPECT_EQ(t.label(), "main6");
    EXPECT_TRUE(t.at("openMc.zoom27")) << "the bookcase wall opens three ways";
}

TEST(Demolition, ThePaperWindowJoinsThePiecesOnlyFromTheShowingAfterAllEightWereSeen) {
    Demolition t;
    for (int k = 19; k <= 26; ++k)
        t.put(k - 18, k);
    t.put(9, 27);
    t.set({"i19_taken", "i20_taken", "i21_taken", "i22_taken", "i23_taken", "i24_taken", "i25_taken"});
    t.g().go("main1");
    t.examineItem(19);
    EXPECT_EQ(t.label(), "iner3");
    EXPECT_FALSE(t.at("in3_mc.i8")->visible);
    EXPECT_TRUE(t.at("in3_mc.i1")->visible) << "the piece pressed shows too";
    EXPECT_FALSE(t.flag("puzzlesolved35"));
    ASSERT_TRUE(t.tap("closeBtn"));
    t.set({"i26_taken"});
    t.examineItem(20);
    EXPECT_TRUE(t.stored("puzzlesolved35"));
    t.dragItemOnto(27, "in3_mc");
    EXPECT_FALSE(t.flag("i27_hit")) << "refused in the showing that found them all";
    ASSERT_TRUE(t.tap("closeBtn"));
    t.examineItem(20);
    EXPECT_EQ(t.at("in3_mc")->currentFrame(), 7);
    t.dragItemOnto(27, "in3_mc");
    EXPECT_TRUE(t.flag("i27_hit"));
    EXPECT_TRUE(t.data().locked());
    t.wait(1000);
    EXPECT_EQ(t.at("in3_mc")->currentFrame(), 20);
    EXPECT_FALSE(t.data().locked());
}

TEST(Demolition, TheStarBoardSwapsOnlyNeighboursAndTestsOnlyAfterASwap) {
    Demolition t;
    t.set({"puzzlesolved10"});
    t.g().go("zoom15");
    ASSERT_EQ(t.at("zm15_mc")->currentFrame(), 9);
    auto frame = [&t](int k) { return t.at("zm15_mc.puz1.i" + std::to_string(k))->currentFrame(); };
    ASSERT_TRUE(t.tap("zm15_mc.puz1.i1"));
    ASSERT_TRUE(t.tap("zm15_mc.puz1.i3"));
    t.wait(200);
    EXPECT_EQ(frame(1), 6);
    EXPECT_EQ(frame(3), 11) << "1 and 3 are not neighbours";
    ASSERT_TRUE(t.tap("zm15_mc.puz1.i1"));
    ASSERT_TRUE(t.tap("zm15_mc.puz1.i12"));
    t.wait(900);
    EXPECT_EQ(frame(1), 6) << "still gliding";
    t.wait(300);
    EXPECT_EQ(frame(1), 5);
    EXPECT_EQ(frame(12), 6);
    EXPECT_FALSE(t.flag("puzzlesolved11"));
}

TEST(Demolition, TheGridWaitsForTheFuseBoxThenTakesTheCluePaperAndOffersTheDynamite) {
    Demolition t;
    t.put(1, 43);
    t.put(2, 5);
    t.g().go("zoom51");
    const std::vector<int>& goal = level21::gridLock().answer;
    for (size_t k = 0; k < goal.size(); ++k)
        if (goal[k] > 1) t.tapTimes("lock32.s" + std::to_string(k + 1), goal[k] - 1);
    EXPECT_FALSE(t.flag("puzzlesolved32")) << "the fuse box is still shut";
    t.set({"puzzlesolved37"});
    t.tapTimes("lock32.s6", 1); // a free cell: any picture, and the test runs again
    EXPECT_TRUE(t.stored("puzzlesolved32"));
    EXPECT_EQ(t.slotOf(43), 0) << "the clue paper leaves the strip at the solve";
    EXPECT_EQ(t.slotOf(5), 1);
    t.wait(300 + 19 * 1000.0 / 24 + 100);
    ASSERT_TRUE(t.tap("lock32.mc"));
    t.wait(1000);
    EXPECT_EQ(t.slotOf(44), 2);
}

TEST(Demolition, ClosingTheBroomAfterTheArrowRemovesTheBroomAndTheStripClosesUp) {
    Demolition t;
    t.put(1, 1);
    t.put(2, 3);
    t.put(3, 5);
    t.examineItem(1);
    ASSERT_EQ(t.label(), "iner1");
    t.dragItemOnto(3, "in1_mc");
    t.wait(1500);
    ASSERT_TRUE(t.tap("in1_mc.mc"));
    t.wait(1000);
    EXPECT_EQ(t.slotOf(1), 1) << "the broom stays until the close-up is closed";
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_EQ(t.slotOf(1), 0);
    EXPECT_EQ(t.slotOf(5), 1);
    EXPECT_EQ(t.slotOf(45), 2);
}

} // namespace
