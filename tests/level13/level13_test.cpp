// Level 13's own mechanics on the real level: the hammer that smashes the first
// shown skull and comes back until the fourth, the two-stage dotted lock whose
// pumpkin stays in the strip until both rewards are taken, and the diamond
// board that fills its places in drop order and shows its dials 300 ms after
// the third.

#include "levels/level13/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Room : enginetest::LevelGame {
    Room() : enginetest::LevelGame(level13::makeLevel) { newGame(); }
    int frameOf(const std::string& path) { return at(path)->currentFrame(); }
    void use(int item, const std::string& path, double settleMs = 3000) {
        dragItemOnto(item, path);
        wait(settleMs);
    }
    // Taps dial `k` of the lock until it shows `frame`.
    void dial(const std::string& lock, int k, int frame) {
        std::string path = lock + ".N" + std::to_string(k);
        while (frameOf(path) < frame)
            ASSERT_TRUE(tap(path)) << path;
    }
};

TEST(SkullRoom, TheHammerSmashesTheFirstShownSkullAndComesBackUntilTheFourth) {
    Room t;
    t.put(1, 9);
    t.put(2, 11);
    t.put(3, 7);
    t.set({"skull_taken2", "skull_taken4", "hammer_taken"});
    t.examineItem(9);
    ASSERT_EQ(t.label(), "iner3");
    EXPECT_FALSE(t.at("skullMc.s1")->visible);
    EXPECT_TRUE(t.at("skullMc.s2")->visible);
    t.dragItemOnto(7, "skullMc.hhit");
    EXPECT_TRUE(t.stored("hammer_hitted2"));
    EXPECT_FALSE(t.flag("hammer_hitted1")) << "skull 1 is not shown";
    EXPECT_FALSE(t.g().slotShown(3)) << "the hammer is away while the skull breaks";
    EXPECT_TRUE(t.g().placed[3]) << "and its slot is kept";
    t.wait(3000);
    EXPECT_TRUE(t.g().slotShown(3)) << "it comes back at the end of the smash";
    t.use(7, "skullMc.hhit");
    EXPECT_TRUE(t.flag("hammer_hitted4"));
    t.use(7, "skullMc.hhit");
    EXPECT_FALSE(t.flag("hammer_hitted1"));
    EXPECT_FALSE(t.flag("hammer_hitted3"));
    EXPECT_TRUE(t.g().slotShown(3)) << "a third drop finds no skull to smash";

    // With the other two skulls taken, the fourth smash stores the group flag at
    // the drop and uses the hammer up when its run ends.
    t.put(4, 8);
    t.put(5, 10);
    t.set({"skull_taken1", "skull_taken3"});
    ASSERT_TRUE(t.tap("closeBtn"));
    t.examineItem(8);
    t.use(7, "skullMc.hhit");
    EXPECT_TRUE(t.flag("hammer_hitted1"));
    t.dragItemOnto(7, "skullMc.hhit");
    EXPECT_TRUE(t.stored("allskulls_hitted"));
    EXPECT_TRUE(t.g().placed[3]);
    t.wait(3000);
    EXPECT_EQ(t.root->slotHolding(7), nullptr) << "the hammer is used up";
}

TEST(SkullRoom, TheDottedPumpkinStaysInTheStripUntilBothRewardsOfItsLockAreTaken) {
    Room t;
    t.put(1, 18);
    t.set({"dottedpumpkin_taken", "knife_hitted", "camphor_hitted", "matchbox_hitted", "open3", "open4"});
    t.examineItem(18);
    ASSERT_EQ(t.label(), "iner5");
    ASSERT_EQ(t.at("pmc2")->currentLabel(), "a6");
    for (int k = 1; k <= 3; ++k)
        t.dial("lockMc", k, std::vector<int>{7, 2, 4}[static_cast<size_t>(k - 1)]);
    EXPECT_TRUE(t.stored("puzzlesolved4"));
    t.wait(3000);
    EXPECT_EQ(t.at("lockMc")->currentLabel(), "a2");
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_TRUE(t.g().slotShown(1)) << "the second answer is still to come: the pumpkin stays";

    // The mirror's clue, then the second answer in the same lock, shown anew at its second stage.
    t.g().go("zoom27");
    EXPECT_TRUE(t.flag("clue_seen5"));
    t.examineItem(18);
    EXPECT_EQ(t.at("lockMc")->currentLabel(), "a2");
    for (int k = 1; k <= 4; ++k)
        t.dial("lockMc", k, std::vector<int>{6, 5, 3, 4}[static_cast<size_t>(k - 1)]);
    EXPECT_TRUE(t.stored("puzzlesolved5"));
    t.wait(3000);
    ASSERT_TRUE(t.tap("lockMc.pt22"));
    t.wait(1000);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_NE(t.root->slotHolding(18), nullptr) << "the book is still in the close-up";
    t.examineItem(18);
    ASSERT_TRUE(t.tap("lockMc.pt23"));
    t.wait(1000);
    EXPECT_EQ(t.root->slotHolding(18), nullptr) << "both rewards taken: the pumpkin's work is done";
    EXPECT_NE(t.root->slotHolding(22), nullptr);
    EXPECT_NE(t.root->slotHolding(23), nullptr);
}

TEST(SkullRoom, TheBoardsFillThePlacesInDropOrderAndTheDialsShow300MsAfterTheThird) {
    Room t;
    t.put(1, 25);
    t.put(2, 17);
    t.put(3, 22);
    t.g().go("zoom28");
    t.use(25, "boardMc.dhit");
    EXPECT_TRUE(t.flag("diamond_hitted1"));
    EXPECT_FALSE(t.flag("diamond_hitted2"));
    t.use(17, "boardMc.dhit");
    EXPECT_TRUE(t.flag("diamond_hitted2"));
    EXPECT_FALSE(t.at("boardMc.N1")) << "no dials before the third board";
    t.dragItemOnto(22, "boardMc.dhit");
    EXPECT_TRUE(t.stored("alldiamonds_hitted"));
    t.wait(290);
    EXPECT_EQ(t.frameOf("boardMc"), 1);
    t.wait(20);
    EXPECT_EQ(t.frameOf("boardMc"), 2);
    EXPECT_TRUE(t.at("boardMc.N16"));
}

TEST(SkullRoom, TheAntsShowTheirSugarAndItsTrailTogetherAndTakingOneTakesBoth) {
    Room t;
    t.put(1, 1);
    t.g().go("zoom4");
    t.dragItemOnto(1, "antMc.shit");
    t.wait(1000);
    EXPECT_TRUE(t.stored("sugar_hitted"));
    EXPECT_EQ(t.frameOf("antMc"), 5) << "the ants wait for a click at \"a2\"";
    EXPECT_FALSE(t.at("antMc.pt4")) << "no reward before the click";
    ASSERT_TRUE(t.tap("antMc.mc"));
    EXPECT_TRUE(t.stored("open9"));
    t.wait(4000);
    ASSERT_EQ(t.frameOf("antMc"), 76);
    EXPECT_TRUE(t.at("antMc.pt4")->visible);
    EXPECT_TRUE(t.at("antMc.cc")->visible) << "the trail shows with the sugar";
    ASSERT_TRUE(t.tap("antMc.pt4"));
    t.wait(1000);
    EXPECT_TRUE(t.flag("orgsugar_taken"));
    EXPECT_NE(t.root->slotHolding(4), nullptr);
    EXPECT_FALSE(t.at("antMc.pt4")->visible);
    EXPECT_FALSE(t.at("antMc.cc")->visible) << "and goes with it";

    // Shown again, both stay hidden.
    t.g().go("main3");
    t.g().go("zoom4");
    EXPECT_EQ(t.frameOf("antMc"), 76);
    EXPECT_FALSE(t.at("antMc.pt4")->visible);
    EXPECT_FALSE(t.at("antMc.cc")->visible);
}

} // namespace
