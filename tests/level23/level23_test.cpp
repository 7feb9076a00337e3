// Level 23's own mechanics on the real level: the silent ring lock and its
// gate, the crest exit that takes any written word, the tool safe that uses up
// the coins it finds, the sword holder and the chest in drop order, the scale's
// stages, the two clips that offer one sword, the box's order, and the item
// close-ups that let their item go.

#include "levels/level23/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

struct Rings : enginetest::LevelGame {
    Rings() : enginetest::LevelGame(level23::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    int frame(const std::string& path) {
        plat::ClipPtr c = at(path);
        return c ? c->currentFrame() : 0;
    }
    plat::TextField* field() { return dynamic_cast<plat::TextField*>(at("exitMc.wtxt").get()); }
    void type(const std::string& s) {
        ASSERT_TRUE(tap("exitMc.wtxt"));
        stage->typeText(s);
    }
};

// The clue paper reads the gold column top to bottom as rings 1 to 5: the
// first cell of each ring must stand there, in that order, and a turn must
// move a ring's numbers one place round, each to the next cell of its list.
TEST(RingLock, TheFirstCellsStandInTheGoldColumnRingOneAtTheTop) {
    Rings t;
    t.g().go("zoom20");
    plat::ClipPtr first = t.at("lockMc.m1");
    ASSERT_TRUE(first);
    for (int r = 2; r <= 5; ++r) {
        plat::ClipPtr above = t.at("lockMc.m" + std::to_string(r - 1)),
                      cell = t.at("lockMc.m" + std::to_string(r));
        ASSERT_TRUE(cell);
        EXPECT_NEAR(cell->x, first->x, 0.5) << "ring " << r << " is out of the column";
        EXPECT_GT(cell->y, above->y + 20) << "ring " << r << " does not stand under ring " << r - 1;
    }
    const RingRotateSpec& ring = level23::ringLock();
    for (const std::vector<int>& list : ring.lists) {
        // Round the ring: every cell as far from the middle as its first, no two on one spot.
        auto centre = [&t](int cell) {
            plat::ClipPtr c = t.at("lockMc.m" + std::to_string(cell));
            return plat::Point{c->x, c->y};
        };
        plat::Point a = centre(list[0]);
        for (size_t k = 1; k < list.size(); ++k) {
            plat::Point b = centre(list[k]), before = centre(list[k - 1]);
            EXPECT_GT(std::hypot(b.x - before.x, b.y - before.y), 30)
                << "cells " << list[k - 1] << ", " << list[k];
            EXPECT_GT(std::hypot(b.x - a.x, b.y - a.y), 30);
        }
    }
}

TEST(RingLock, OpensOnTheGoldColumnInAnyOrderOnlyWithTheClueSeenAndSilently) {
    Rings t;
    t.put(1, 7);
    t.g().go("zoom20");
    const std::pair<int, int> presses[] = {{1, 1}, {2, 2}, {3, 5}, {4, 8}, {5, 3}};
    for (auto [b, n] : presses)
        t.tapTimes("lockMc.b" + std::to_string(b), n);
    EXPECT_EQ(t.frame("lockMc.m1"), 8);
    EXPECT_EQ(t.frame("lockMc.m4"), 1) << "eight turns bring a ring round";
    EXPECT_FALSE(t.flag("puzzlesolved4")) << "the clue paper has not been read";
    t.set({"clue_seen4"});
    t.g().go("main3");
    t.g().go("zoom20");
    EXPECT_EQ(t.frame("lockMc.m1"), 1) << "every showing starts from the start table";
    EXPECT_EQ(t.frame("lockMc.m6"), 2);
    for (auto it = std::rbegin(presses); it != std::rend(presses); ++it)
        t.tapTimes("lockMc.b" + std::to_string(it->first), it->second);
    EXPECT_TRUE(t.stored("puzzlesolved4"));
    EXPECT_FALSE(t.root->slotHolding(7)) << "the clue paper is used up";
    EXPECT_EQ(t.heard("click"), 0) << "the rings turn silently";
    t.wait(350);
    EXPECT_EQ(t.frame("lockMc"), 1);
    t.wait(100);
    EXPECT_GT(t.frame("lockMc"), 1) << "it plays from frame 2 400 ms after the solve";
    t.wait(2000);
    EXPECT_EQ(t.frame("lockMc"), 14);
    EXPECT_FALSE(t.data().locked());
}

TEST(RingLock, TheSwordIsOfferedByTheLockAndTheRackUnderOneFlag) {
    Rings t;
    t.set({"puzzlesolved4"});
    t.g().go("zoom12");
    EXPECT_EQ(t.frame("rack"), 15);
    ASSERT_TRUE(t.tap("rack.pt8"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("sword_taken1"));
    t.g().go("zoom20");
    EXPECT_EQ(t.frame("lockMc"), 14);
    plat::ClipPtr pt = t.at("lockMc.pt8");
    EXPECT_TRUE(!pt || !pt->visible) << "taken from the rack, gone from the lock";
}

TEST(Exit, AnyWrittenWordOpensItAndTheFieldIsEmptyOnEveryShowing) {
    Rings t;
    t.put(1, 20);
    t.g().go("zoom23");
    t.examineItem(20);
    ASSERT_EQ(t.label(), "iner3");
    ASSERT_TRUE(t.tap("exitMc.mc"));
    EXPECT_TRUE(t.stored("open7"));
    t.wait(1000);
    ASSERT_EQ(t.at("exitMc")->currentLabel(), "a2");
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("exitMc.okBut"));
    EXPECT_EQ(t.frame("exitMc"), 6) << "nothing written";
    t.type(std::string(100, 'x'));
    EXPECT_EQ(t.field()->value.size(), 24u) << "the field keeps to its length";
    ASSERT_TRUE(t.tap("closeBtn"));
    t.examineItem(20);
    ASSERT_TRUE(t.field());
    EXPECT_EQ(t.field()->value, "") << "the word is not kept";
    size_t from = t.trace.size();
    t.type(" ");
    ASSERT_TRUE(t.tap("exitMc.okBut"));
    EXPECT_TRUE(t.tracedSince(from, "store").empty()) << "the word is neither stored nor tested";
    EXPECT_EQ(t.heard("click"), 1) << "only the opening click sounded";
    t.wait(200);
    EXPECT_TRUE(t.data().locked()) << "the closing run keeps input locked";
    t.wait(2400);
    EXPECT_EQ(t.frame("exitMc"), 64);
    EXPECT_TRUE(t.data().locked());
    t.wait(600);
    EXPECT_EQ(t.label(), "end");
}

TEST(ToolSafe, UsesUpOnlyTheCoinsTheStripHolds) {
    Rings t;
    t.put(1, 1);
    t.put(2, 6);
    t.put(3, 3);
    t.set({"open1", "open2", "open3", "open4"});
    t.g().go("zoom6");
    const std::vector<int>& answer = level23::dialLock("sa_24").answer;
    for (size_t k = 0; k < answer.size(); ++k)
        t.tapTimes("lockMc.N" + std::to_string(k + 1), answer[k] - 1);
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    EXPECT_FALSE(t.root->slotHolding(1));
    EXPECT_FALSE(t.root->slotHolding(3));
    EXPECT_TRUE(t.root->slotHolding(6)) << "the hammer stays";
}

TEST(Holders, SwordsAndButtonsFillTheirPlacesInDropOrderWhicheverItem) {
    Rings t;
    t.put(1, 9);
    t.put(2, 8);
    t.g().go("zoom12");
    t.dragItemOnto(9, "smc.shit");
    EXPECT_TRUE(t.stored("sword_hitted1"));
    EXPECT_TRUE(t.at("smc.s1")->visible);
    EXPECT_FALSE(t.at("smc.s2")->visible);
    t.wait(500);
    EXPECT_EQ(t.frame("smc"), 1) << "one sword only shows";
    t.dragItemOnto(8, "smc.shit");
    EXPECT_TRUE(t.stored("sword_hitted2"));
    EXPECT_GT(t.frame("smc"), 1) << "the second plays the holder";
    t.wait(2000);
    EXPECT_EQ(t.frame("smc"), 15);

    t.put(1, 21);
    t.put(2, 16);
    t.put(3, 19);
    t.g().go("zoom23");
    for (int item : {21, 16})
        t.dragItemOnto(item, "chestMc.whit");
    EXPECT_TRUE(t.at("chestMc.w2")->visible);
    EXPECT_FALSE(t.at("chestMc.w3")->visible);
    t.dragItemOnto(19, "chestMc.whit");
    EXPECT_TRUE(t.stored("allbutton_hitted"));
    EXPECT_EQ(t.frame("chestMc"), 1);
    t.wait(320);
    EXPECT_GT(t.frame("chestMc"), 1) << "the chest plays 300 ms after the third";
}

TEST(Scale, TakesAWeightAStageOnlyOnceUnlatchedAndShowsTheStageReached) {
    Rings t;
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, std::vector<int>{10, 12, 13, 14}[static_cast<size_t>(k)]);
    t.g().go("zoom18");
    t.dragItemOnto(10, "cmc");
    EXPECT_FALSE(t.flag("weight_hitted1")) << "still latched";
    ASSERT_TRUE(t.tap("cmc.mc"));
    t.wait(1000);
    for (int item : {14, 13, 10}) {
        t.dragItemOnto(item, "cmc.whit");
        t.wait(1000);
    }
    EXPECT_TRUE(t.stored("weight_hitted3"));
    t.g().go("main1");
    t.g().go("zoom18");
    EXPECT_EQ(t.at("cmc")->currentLabel(), "a5");
    t.dragItemOnto(12, "cmc.whit");
    EXPECT_TRUE(t.stored("weight_hitted4"));
    t.wait(1000);
    EXPECT_EQ(t.at("cmc")->currentLabel(), "a6");
}

TEST(Box, TakesTheToolBeforeTheHammer) {
    Rings t;
    t.put(1, 6);
    t.put(2, 5);
    t.g().go("zoom9");
    t.dragItemOnto(6, "boxMc");
    EXPECT_FALSE(t.flag("hammer_hitted"));
    t.dragItemOnto(5, "boxMc.thit");
    t.wait(1000);
    EXPECT_EQ(t.at("boxMc")->currentLabel(), "a2");
    t.dragItemOnto(6, "boxMc.hhit");
    EXPECT_TRUE(t.stored("hammer_hitted"));
}

TEST(ItemCloseUps, ClosingLetsTheItemGoOnlyOnceItsPartIsDone) {
    struct Row {
        int item;
        const char* done;
        std::vector<int> gone;
    };
    for (const Row& r : {Row{3, "puzzlesolved3", {1, 3}}, Row{7, "puzzlesolved4", {7}},
                         Row{22, "button_taken3", {22}}, Row{20, "", {}}}) {
        Rings t;
        t.put(1, r.item);
        if (r.item == 3) t.put(2, 1);
        t.g().go("zoom1");
        t.examineItem(r.item);
        ASSERT_EQ(t.label().rfind("iner", 0), 0u) << r.item;
        ASSERT_TRUE(t.tap("closeBtn"));
        EXPECT_TRUE(t.root->slotHolding(r.item)) << r.item;
        if (!*r.done) continue;
        t.set({r.done});
        t.examineItem(r.item);
        ASSERT_TRUE(t.tap("closeBtn"));
        for (int item : r.gone)
            EXPECT_FALSE(t.root->slotHolding(item)) << item << " goes once " << r.done;
    }
}

} // namespace
