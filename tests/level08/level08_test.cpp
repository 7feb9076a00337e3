// Level 8, the three-board room, on the real level in-process: the chair that
// lends a knife back, the three boards' sockets and their delay, the cage's two
// stages, the dial locks' gates and stops, the rope in the anchor's close-up
// with the strip closing up under it, the exit of a continued game, and what
// the scene frames record.

#include "levels/level08/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Room : enginetest::LevelGame {
    Room() : enginetest::LevelGame(level08::makeLevel) {
        wait(1600); // the title buttons slide in
        newGame();
        wait(100);
    }
    bool inStrip(int item) { return root->slotHolding(item) != nullptr; }
    int frameOf(const std::string& path) { return at(path) ? at(path)->currentFrame() : -1; }
};

TEST(Chair, AnyKnifeIsLentOnceAndTheSameSlotShowsItAgainWithNothingMoved) {
    for (int knife : {6, 7, 8, 9}) {
        Room t;
        t.put(1, 1);
        t.put(2, knife);
        t.put(3, 3);
        t.g().go("zoom1");
        t.dragSlotOnto(2, "chairMc.khit");
        EXPECT_TRUE(t.stored("knife_hitted")) << knife;
        EXPECT_EQ(t.data().counter(level08::kChairKnife), knife);
        EXPECT_FALSE(t.g().slotShown(2)) << "the chair holds knife " << knife;
        EXPECT_TRUE(t.g().placed[2]) << "its slot stays filled";
        EXPECT_EQ(t.g().slotItem(3), 3) << "the items after it do not move up";
        t.wait(300);
        EXPECT_TRUE(t.data().locked());
        t.wait(1500);
        EXPECT_FALSE(t.data().locked());
        EXPECT_TRUE(t.g().slotShown(2)) << "knife " << knife << " is back where it was";
        EXPECT_EQ(t.g().slotItem(2), knife);
        EXPECT_EQ(t.g().sharedobj->get("inven2").asList().size(), 4u) << "and its slot record is stored";
        EXPECT_TRUE(t.at("chairMc.pt5")->visible) << "gem 5 is on offer";
        // Once is all: a second knife stays in its slot.
        t.put(4, knife == 6 ? 7 : 6);
        t.dragSlotOnto(4, "chairMc");
        EXPECT_TRUE(t.g().slotShown(4));
    }
}

TEST(Chair, AShowingAfterTheKnifeStandsOpenAndGivesNothingBack) {
    Room t;
    t.set({"knife_hitted"});
    t.put(1, 6, false); // a hidden knife in the strip must stay as it is
    t.g().go("zoom1");
    EXPECT_EQ(t.frameOf("chairMc"), 35);
    t.wait(2000);
    EXPECT_FALSE(t.g().slotShown(1)) << "the chair's give-back runs only at the end of its own run";
}

TEST(Boards, SocketsFillInDropOrderAndAFullBoardOpens300msLater) {
    struct Case {
        const char* scene;
        const char* board;
        const char* hit;
        std::vector<int> drops;
        std::vector<const char*> filledInOrder; // the socket each drop fills
        const char* group;
        int last;
    };
    const Case cases[] = {
        {"zoom7",
         "gmc",
         "ghit",
         {5, 3, 1, 4, 2},
         {"gem_hitted5", "gem_hitted1", "gem_hitted2", "gem_hitted3", "gem_hitted4"},
         "allgem_hitted",
         10},
        {"zoom9",
         "hmc",
         "khit",
         {9, 6, 8, 7},
         {"knife_hitted1", "knife_hitted2", "knife_hitted3", "knife_hitted4"},
         "allknife_hitted",
         4},
        {"main5",
         "smc",
         "shit",
         {30, 27, 29, 28},
         {"star_hitted1", "star_hitted2", "star_hitted3", "star_hitted4"},
         "allstar_hitted",
         10},
    };
    for (const Case& k : cases) {
        Room t;
        t.set({"knife_hitted"});
        for (size_t i = 0; i < k.drops.size(); ++i)
            t.put(static_cast<int>(i) + 1, k.drops[i]);
        t.g().go(k.scene);
        std::string hit = std::string(k.board) + "." + k.hit;
        for (size_t i = 0; i < k.drops.size(); ++i) {
            t.dragItemOnto(k.drops[i], hit);
            EXPECT_TRUE(t.stored(k.filledInOrder[i])) << k.board << " drop " << i;
            for (size_t j = i + 1; j < k.drops.size(); ++j)
                EXPECT_FALSE(t.flag(k.filledInOrder[j])) << k.board << " drop " << i;
            EXPECT_FALSE(t.inStrip(k.drops[i]));
            if (i + 1 < k.drops.size()) t.wait(1000);
        }
        EXPECT_TRUE(t.stored(k.group)) << "stored in the release that fills the last socket";
        t.wait(250);
        EXPECT_EQ(t.frameOf(k.board), 1) << k.board << " waits 300 ms";
        t.wait(100);
        EXPECT_GT(t.frameOf(k.board), 1) << k.board;
        t.wait(1000);
        EXPECT_EQ(t.frameOf(k.board), k.last) << k.board;
        EXPECT_FALSE(t.data().locked());
    }
}

TEST(Boards, GemsOneToFourNeverTakeTheFifthSocketAndKnivesWaitForTheChair) {
    {
        // A continued game with the first four sockets filled: they stand filled.
        Room t;
        t.set({"gem_hitted1", "gem_hitted2", "gem_hitted3", "gem_hitted4"});
        t.put(1, 2);
        t.put(2, 5);
        t.g().go("zoom7");
        const int filled[] = {11, 11, 9, 10};
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(t.frameOf("gmc.g" + std::to_string(k)), filled[k - 1]);
        EXPECT_EQ(t.frameOf("gmc.g5"), 1);
        t.dragSlotOnto(1, "gmc.ghit");
        EXPECT_FALSE(t.flag("gem_hitted5")) << "gem 2 does not go into the fifth socket";
        EXPECT_TRUE(t.g().slotShown(1));
        t.dragSlotOnto(2, "gmc.ghit", 0, -200);
        EXPECT_FALSE(t.flag("gem_hitted5")) << "a drop beside the sockets is refused";
        EXPECT_EQ(t.g().slot(2)->x, t.g().posXarray[2]) << "and the gem goes home";
        t.dragSlotOnto(2, "gmc.ghit");
        EXPECT_TRUE(t.flag("gem_hitted5"));
        EXPECT_TRUE(t.stored("allgem_hitted"));
    }
    {
        Room t;
        t.put(1, 6);
        t.put(2, 7);
        t.g().go("zoom9");
        for (int n : {1, 2}) {
            t.dragSlotOnto(n, "hmc.khit");
            EXPECT_TRUE(t.g().slotShown(n)) << "no knife before one lay on the chair";
        }
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(t.flag("knife_hitted" + std::to_string(k)));
        t.set({"knife_hitted"});
        t.dragSlotOnto(2, "hmc.khit");
        EXPECT_TRUE(t.flag("knife_hitted1"));
    }
}

TEST(Boards, LeavingDuringTheDelayPlaysNothingAndTheNextShowingIsOpenWithItsReward) {
    Room t;
    t.set({"star_hitted1", "star_hitted2", "star_hitted3"});
    t.put(1, 28);
    t.g().go("main5");
    t.dragSlotOnto(1, "smc.shit");
    EXPECT_TRUE(t.stored("allstar_hitted"));
    t.g().go("main1");
    t.wait(1000);
    EXPECT_FALSE(t.data().locked());
    t.g().go("main5");
    EXPECT_EQ(t.frameOf("smc"), 10);
    ASSERT_TRUE(t.at("smc.pt31"));
    EXPECT_TRUE(t.at("smc.pt31")->visible);
}

TEST(Cage, TheKeyCountsOnlyOnceTheLidIsUpAndTheCagePlaysOnFromThere) {
    Room t;
    t.put(1, 11);
    t.g().go("main1");
    t.dragSlotOnto(1, "cageMc");
    EXPECT_FALSE(t.flag("key_hitted1")) << "the lid is still down";
    EXPECT_TRUE(t.g().slotShown(1));
    ASSERT_TRUE(t.tap("cageMc.mc"));
    EXPECT_TRUE(t.stored("open1"));
    t.wait(500);
    EXPECT_EQ(t.at("cageMc")->currentLabel(), "a2");
    // A continued game with the lid up stands at the inner lock.
    t.g().go("main2");
    t.g().go("main1");
    EXPECT_EQ(t.frameOf("cageMc"), 4);
    t.dragSlotOnto(1, "cageMc.khit");
    EXPECT_TRUE(t.stored("key_hitted1"));
    EXPECT_FALSE(t.inStrip(11));
    t.wait(100);
    EXPECT_GT(t.frameOf("cageMc"), 4) << "played on from the inner lock, not from frame 2";
    EXPECT_TRUE(t.data().locked());
    t.wait(4000);
    EXPECT_EQ(t.frameOf("cageMc"), 80);
    EXPECT_FALSE(t.data().locked());
    EXPECT_TRUE(t.at("cageMc.pt12")->visible);
}

TEST(Openers, EachPlaysAtOnceOnItsClickAndOffersItsItem) {
    struct Case {
        const char* scene;
        const char* clip;
        const char* flag;
        int item;
    };
    const Case cases[] = {{"zoom6", "opMc2", "open2", 2},   {"zoom5", "opMc3", "open3", 6},
                          {"zoom14", "opMc4", "open4", 9},  {"zoom26", "opMc5", "open5", 8},
                          {"zoom25", "opMc6", "open6", 30}, {"zoom24", "opMc7", "open7", 29}};
    for (const Case& k : cases) {
        Room t;
        t.g().go(k.scene);
        ASSERT_TRUE(t.tap(std::string(k.clip) + ".mc")) << k.clip;
        EXPECT_TRUE(t.stored(k.flag)) << k.clip;
        t.wait(50);
        EXPECT_TRUE(t.data().locked()) << k.clip << " opens with no wait";
        t.wait(1000);
        EXPECT_FALSE(t.data().locked()) << k.clip;
        ASSERT_TRUE(t.tap(std::string(k.clip) + ".pt" + std::to_string(k.item))) << k.clip;
        t.wait(1000);
        EXPECT_TRUE(t.inStrip(k.item)) << k.clip;
    }
}

// The dials of each lock clicked to the answer, N1 first.
void dialIn(Room& t, const std::string& lock, const std::vector<int>& answer) {
    for (size_t k = 0; k < answer.size(); ++k)
        for (int c = 1; c < answer[k]; ++c)
            ASSERT_TRUE(t.tap(lock + ".N" + std::to_string(k + 1)));
}

TEST(DialLocks, EachOpensOnItsAnswerOnlyWithItsGateAndUsesUpItsClue) {
    struct Case {
        const char* scene;
        const char* lock;
        std::vector<int> answer;
        const char* gate; // "" for none
        const char* solved;
        int clueItem; // used up, 0 for none
        int reward;
    };
    const Case cases[] = {
        {"zoom13", "lockMc1", {7, 4, 9, 6}, "clue_seen1", "puzzlesolved1", 13, 14},
        {"zoom15", "lockMc2", {4, 3, 2, 1}, "clue_seen2", "puzzlesolved2", 15, 7},
        {"zoom19", "lockMc3", {2, 1, 4, 3}, "bulb_hitted", "puzzlesolved3", 0, 11},
        {"zoom11", "lockMc4", {2, 4, 3, 5}, "allknife_hitted", "puzzlesolved4", 0, 16},
        {"zoom16", "lockMc5", {3, 2, 1, 3, 4, 2}, "clue_seen5", "puzzlesolved5", 26, 27},
        {"zoom12", "lockMc6", {6, 3, 7, 2}, "", "puzzlesolved6", 0, 28},
    };
    for (const Case& k : cases) {
        Room t;
        if (k.clueItem) t.put(1, k.clueItem);
        t.put(2, 30);
        t.g().go(k.scene);
        if (k.gate[0]) {
            dialIn(t, k.lock, k.answer);
            t.wait(1000);
            EXPECT_FALSE(t.flag(k.solved)) << k.lock << " waits for " << k.gate;
            t.set({k.gate});
            t.g().go("main1");
            t.g().go(k.scene);
            EXPECT_EQ(t.frameOf(std::string(k.lock) + ".N1"), 1) << "every showing starts the dials afresh";
        }
        dialIn(t, k.lock, k.answer);
        EXPECT_TRUE(t.stored(k.solved)) << k.lock;
        if (k.clueItem) {
            EXPECT_FALSE(t.inStrip(k.clueItem)) << k.lock << " uses up its clue";
            EXPECT_EQ(t.g().slotItem(1), 30) << "and the strip closes up";
        }
        t.wait(350);
        EXPECT_FALSE(t.data().locked()) << k.lock << " opens 400 ms after the click";
        t.wait(100);
        EXPECT_TRUE(t.data().locked()) << k.lock;
        t.wait(1000);
        EXPECT_FALSE(t.data().locked());
        ASSERT_TRUE(t.tap(std::string(k.lock) + ".pt" + std::to_string(k.reward))) << k.lock;
        t.wait(1000);
        EXPECT_TRUE(t.inStrip(k.reward)) << k.lock;
    }
}

TEST(DialLocks, ADialStopsAtItsLastNumeralAndStillClicks) {
    Room t;
    t.g().go("zoom12");
    t.sound.clearHistory();
    for (int c = 0; c < 12; ++c)
        ASSERT_TRUE(t.tap("lockMc6.N1"));
    EXPECT_EQ(t.frameOf("lockMc6.N1"), 10) << "no wrap back to 1";
    EXPECT_EQ(t.heard("click"), 12);
}

// The strip closing up under an open close-up: the rope's slot comes before
// the anchor's, so dropping the rope moves the hidden anchor up one slot.
TEST(AnchorCloseUp, TheRopeLeavesTheStripAndCloseShowsTheAnchorWhereItMovedTo) {
    for (bool takeTiedAnchor : {false, true}) {
        Room t;
        t.put(1, 23);
        t.put(2, 25);
        t.put(3, 22);
        t.g().go("zoom28");
        t.examineSlot(2);
        ASSERT_EQ(t.label(), "iner2");
        t.dragSlotOnto(1, "anchorMc.rhit");
        EXPECT_TRUE(t.stored("rope_hitted"));
        EXPECT_EQ(t.g().slotItem(1), 25);
        EXPECT_FALSE(t.g().slotShown(1)) << "the anchor stays hidden while it is examined";
        EXPECT_EQ(t.g().slotItem(2), 22);
        EXPECT_TRUE(t.g().slotShown(2));
        t.wait(1500);
        if (takeTiedAnchor) {
            ASSERT_TRUE(t.tap("anchorMc.pt24"));
            t.wait(1000);
        }
        ASSERT_TRUE(t.tap("closeBtn"));
        EXPECT_EQ(t.label(), "zoom28");
        if (takeTiedAnchor) {
            EXPECT_FALSE(t.inStrip(25)) << "the anchor goes once the tied anchor is taken";
            EXPECT_EQ(t.g().slotItem(1), 22);
            EXPECT_EQ(t.g().slotItem(2), 24);
            EXPECT_TRUE(t.g().slotShown(1) && t.g().slotShown(2));
        } else {
            EXPECT_TRUE(t.g().slotShown(1)) << "the anchor shows again in the slot it moved to";
            EXPECT_EQ(t.g().slotItem(1), 25);
            EXPECT_TRUE(t.g().slotShown(2)) << "key 22 is still shown";
            EXPECT_EQ(t.g().slotItem(2), 22);
            EXPECT_FALSE(t.g().placed[3]);
        }
    }
}

TEST(Exit, KeyTwentyTwoEndsTheLevelHalfASecondAfterTheLockTurnsAndAContinuedGameEndsOnOpening) {
    {
        Room t;
        t.put(1, 31);
        t.put(2, 22);
        t.g().go("main5");
        t.examineSlot(1);
        t.dragSlotOnto(2, "bookMc.khit");
        EXPECT_TRUE(t.stored("key_hitted3"));
        t.wait(2700);
        EXPECT_TRUE(t.data().locked()) << "no frame of the lock's run gives input back";
        t.wait(900);
        EXPECT_EQ(t.label(), "end");
    }
    {
        Room t;
        t.set({"key_hitted3"});
        t.put(1, 31);
        t.g().go("main5");
        t.examineSlot(1);
        EXPECT_EQ(t.frameOf("bookMc"), 66);
        t.wait(450);
        EXPECT_EQ(t.label(), "iner5");
        t.wait(100);
        EXPECT_EQ(t.label(), "end");
        EXPECT_FALSE(t.g().saved()) << "the store is cleared";
    }
}

TEST(Scenes, WhatEachKindOfFrameRecordsAndTheCluesSetOnEveryShowing) {
    Room t;
    EXPECT_EQ(t.label(), "main1");
    EXPECT_FALSE(t.g().saved()) << "the first room writes no save";
    t.g().go("main2");
    EXPECT_TRUE(t.g().saved());
    t.g().go("main3");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "main2") << "the workshop records nothing";
    t.g().go("zoom3");
    EXPECT_EQ(t.g().backFrame, "main3");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "zoom3");
    struct Clue {
        int item;
        const char* label;
        const char* flag;
    };
    for (Clue k : {Clue{13, "iner1", "clue_seen1"}, Clue{26, "iner3", "clue_seen5"},
                   Clue{15, "iner4", "clue_seen2"}}) {
        t.put(1, k.item);
        for (int twice = 0; twice < 2; ++twice) {
            t.data().set(k.flag, false);
            t.examineSlot(1);
            EXPECT_EQ(t.label(), k.label);
            EXPECT_TRUE(t.stored(k.flag)) << k.label << " showing " << twice;
            ASSERT_TRUE(t.tap("closeBtn"));
        }
        EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "zoom3") << "item close-ups record nothing";
    }
    // The main diary is never hidden by its close button.
    t.set({"key_hitted1", "puzzlesolved1", "puzzlesolved2", "puzzlesolved5", "readyanchor_taken"});
    t.put(2, 31);
    t.examineSlot(2);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_TRUE(t.g().slotShown(2));
}

} // namespace
