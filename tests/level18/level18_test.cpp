// Level 18's own mechanics on the real level: the Axe that comes back until its
// fourth use, the tile board behind its missing pieces, the delayed moves that
// stay put once the player has gone elsewhere (an item close-up too), the path's
// wrong press, the stick board's second stage, the statue and the corner picture
// in either order, the burnt passage, the way from the first room behind the
// ladder, and the item close-ups that a continued game never resumes into.

#include "levels/level18/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;

struct Statue : enginetest::LevelGame {
    Statue() : enginetest::LevelGame(level18::makeLevel) { newGame(); }
    void pressPath(size_t count) {
        const std::vector<int>& order = level18::pathOrder();
        for (size_t k = 0; k < count; ++k) {
            plat::ClipPtr cell = at("pathMc.n" + std::to_string(order[k]));
            ASSERT_TRUE(cell);
            plat::Rect b = cell->stageBounds();
            stage->pointerDown({b.x + b.w / 2, b.y + b.h / 2});
            stage->pointerUp({b.x + b.w / 2, b.y + b.h / 2});
        }
    }
    // Sorts the board with one exchange a misplaced tile; the last exchange is
    // followed by `lastWait` ms only.
    void sortBoard(double lastWait = 1200) {
        std::vector<int> a = level18::swapStart();
        for (int i = 0; i < 16; ++i) {
            if (a[static_cast<size_t>(i)] == i + 1) continue;
            int j = static_cast<int>(std::find(a.begin(), a.end(), i + 1) - a.begin());
            std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
            ASSERT_TRUE(tap("panim.puzz1.i" + std::to_string(i + 1)));
            ASSERT_TRUE(tap("panim.puzz1.i" + std::to_string(j + 1)));
            bool last = true;
            for (int k = i + 1; k < 16; ++k)
                last = last && a[static_cast<size_t>(k)] == k + 1;
            wait(last ? lastWait : 1200);
        }
    }
    // Leaves the level, loads it afresh on the same stores and continues.
    void quitAndContinue() {
        wait(50);
        stage->root().removeChild(root.get());
        root = LevelRoot::create(level18::makeLevel);
        stage->root().addChild(root);
        wait(50);
        ASSERT_TRUE(tap("continuebtn"));
        wait(300);
    }
};

TEST(Statue, TheAxeComesBackAfterEachOfTheFirstThreeUsesInAnyOrderAndLeavesAfterTheFourth) {
    Statue t;
    t.put(1, 4);
    t.put(2, 9);
    const char* scenes[] = {"zoom7", "zoom3", "zoom6", "zoom5"};
    for (int k = 0; k < 4; ++k) {
        t.g().go(scenes[k]);
        t.dragItemOnto(4, "aanim");
        EXPECT_FALSE(t.g().slotShown(1)) << "hidden while the target plays";
        t.wait(2000);
        if (k < 3) {
            EXPECT_TRUE(t.g().slotShown(1)) << scenes[k] << ": back after its use";
            t.g().go("main2");
            t.g().go(scenes[k]);
            EXPECT_TRUE(t.g().slotShown(1)) << "and still there on a later showing";
        }
    }
    EXPECT_FALSE(t.root->slotHolding(4)) << "used up after the fourth";
    EXPECT_EQ(t.g().slotItem(1), 9) << "the strip closed up";
}

TEST(Statue, TheTileBoardWaitsForItsPiecesAndMovesOnOnlyWhileItIsStillShown) {
    Statue t;
    t.set({"i5_hit", "i6_hit"});
    t.g().go("zoom10");
    EXPECT_TRUE(t.at("panim.puzz1.i15")->visible);
    EXPECT_FALSE(t.at("panim.puzz1.i5")->visible) << "its piece is missing";
    t.tap("panim.puzz1.i1");
    EXPECT_FALSE(t.at("panim.puzz1.i1")->glow.has_value()) << "no tile reacts with a piece missing";
    t.put(1, 7);
    t.dragItemOnto(7, "panim");
    EXPECT_TRUE(t.stored("i7_hit"));
    EXPECT_TRUE(t.at("panim.puzz1.i5")->visible);
    t.sortBoard();
    EXPECT_TRUE(t.stored("puzzlesolved1"));
    t.wait(1000);
    EXPECT_EQ(t.label(), "main3") << "500 ms later the door's room";

    Statue u;
    u.set({"i5_hit", "i6_hit", "i7_hit"});
    u.g().go("zoom10");
    u.sortBoard(1150); // the last exchange and its goal test, not the 500 ms after it
    ASSERT_TRUE(u.stored("puzzlesolved1")) << "stored at the solve";
    u.g().go("main2");
    u.wait(1000);
    EXPECT_EQ(u.label(), "main2") << "no move away from where the player went";
}

TEST(Statue, ThePathLeftDuringItsWaitStoresItsFlagButMovesNoOneAndAWrongPressPutsAllOut) {
    Statue t;
    t.g().go("zoom22");
    t.pressPath(5);
    EXPECT_EQ(t.at("pathMc.n8")->currentFrame(), 2) << "lit cells stay lit";
    t.pressPath(1); // cell 1 again: wrong
    for (int n : {1, 2, 3, 4, 8})
        EXPECT_EQ(t.at("pathMc.n" + std::to_string(n))->currentFrame(), 1);
    t.pressPath(16);
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "stored when the 300 ms end";
    t.g().go("main5");
    t.g().go("main3");
    t.wait(500);
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    EXPECT_EQ(t.label(), "main3") << "no move away from where the player went";
}

TEST(Statue, ThePathSolvedJustBeforeAnItemCloseUpLeavesThePlayerThereWithTheWayBackIntact) {
    Statue t;
    t.put(1, 8);
    t.g().go("zoom22");
    t.pressPath(level18::pathOrder().size());
    t.examineItem(8); // within the 300 ms
    ASSERT_EQ(t.label(), "iner1");
    t.wait(500);
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    EXPECT_EQ(t.label(), "iner1") << "the move does not tear the item close-up away";
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_EQ(t.label(), "zoom22");
    EXPECT_TRUE(t.g().slotShown(1)) << "the examined wood is back in the strip";
    ASSERT_TRUE(t.tap("downbtn"));
    EXPECT_EQ(t.label(), "main5");
}

TEST(Statue, AnItemCloseUpRecordsNothingSoAGameQuitInsideItContinuesWhereItWasOpened) {
    Statue t;
    t.g().go("zoom8");
    ASSERT_TRUE(t.tap("pick8.pt8"));
    t.wait(1000);
    ASSERT_TRUE(t.root->slotHolding(8));
    t.g().go("zoom9");
    t.examineItem(8);
    ASSERT_EQ(t.label(), "iner1");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "zoom9");
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_EQ(t.label(), "zoom9");
    ASSERT_TRUE(t.tap("downbtn"));
    EXPECT_EQ(t.label(), "main2") << "the way back is the close-up's own, not the item's";

    t.g().go("zoom9");
    t.examineItem(8);
    ASSERT_EQ(t.label(), "iner1");
    t.quitAndContinue();
    EXPECT_EQ(t.label(), "zoom9") << "resumed where the item was examined";
    plat::Clip* wood = t.root->slotHolding(8);
    ASSERT_TRUE(wood);
    EXPECT_TRUE(wood->visible) << "the examined item is back in the strip";
    ASSERT_TRUE(t.tap("downbtn"));
    EXPECT_EQ(t.label(), "main2");
}

TEST(Statue, TheStickBoardTakesTheVinesOnlyOnceItsSixSticksAreIn) {
    Statue t;
    t.put(1, 3);
    t.put(2, 2);
    for (int k = 0; k < 6; ++k)
        t.put(3 + k, 17 + k);
    t.g().go("main2");
    t.examineItem(3);
    ASSERT_EQ(t.label(), "iner2");
    t.dragItemOnto(2, "sanim");
    EXPECT_FALSE(t.flag("i2_hit")) << "refused while sticks are missing";
    EXPECT_TRUE(t.root->slotHolding(2));
    for (int item = 17; item <= 22; ++item)
        t.dragItemOnto(item, "sanim");
    EXPECT_TRUE(t.stored("puzzlesolved11"));
    t.wait(500);
    EXPECT_EQ(t.at("sanim")->currentFrame(), 2);
    t.dragItemOnto(2, "sanim");
    EXPECT_TRUE(t.stored("i2_hit"));
    t.wait(2000);
    EXPECT_EQ(t.at("sanim")->currentFrame(), 19);
    ASSERT_TRUE(t.tap("sanim.mc"));
    t.wait(1000);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.root->slotHolding(3)) << "the bamboos go once the ladder is taken";
}

TEST(Statue, TheStatueRestsUntilTheCornerPictureIsWholeThenTurnsAside) {
    Statue t;
    t.set({"i16_hit"});
    t.g().go("main4");
    t.wait(2000);
    EXPECT_EQ(t.at("statue")->currentFrame(), 27);
    EXPECT_TRUE(t.stored("puzzlesolved18"));
    EXPECT_FALSE(t.flag("puzzlesolved17"));
    EXPECT_FALSE(t.data().locked());
    t.set({"puzzlesolved16"});
    t.g().go("main1");
    t.g().go("main4");
    EXPECT_TRUE(t.stored("puzzlesolved17")) << "the steps of its resting frame run on entry";
    t.wait(2000);
    EXPECT_EQ(t.at("statue")->currentFrame(), 42);
    EXPECT_FALSE(t.data().locked());
    EXPECT_TRUE(t.at("statue.main8")->visible);
}

TEST(Statue, TheBurntPassageAlwaysLeadsOnToMain5) {
    Statue t;
    t.set({"puzzlesolved1", "puzzlesolved2", "i11_hit"});
    t.g().go("main3");
    ASSERT_TRUE(t.tap("door3.zoom12"));
    EXPECT_EQ(t.label(), "main5");
    t.g().go("zoom12"); // a game resumed there
    EXPECT_EQ(t.label(), "main5");
}

TEST(Statue, TheFirstRoomWritesNoSavedAndShowsItsWayOnOnlyOnceTheLadderLiesAcross) {
    Statue t;
    EXPECT_EQ(t.label(), "main1");
    EXPECT_FALSE(t.g().sharedobj->has("saved"));
    EXPECT_FALSE(t.at("main4")->visible);
    t.set({"i23_hit"});
    t.g().go("main2");
    EXPECT_EQ(t.g().sharedobj->get("saved").asText(), "saved");
    t.g().go("main1");
    EXPECT_TRUE(t.at("main4")->visible);
}

} // namespace
