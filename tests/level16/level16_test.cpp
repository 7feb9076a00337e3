// Level 16's own mechanics on the real level: the scene leaving during a
// lock's or the button panel's 300 ms wait, the panel's counter and gate, the
// boards that fill in slot order whatever the item, the symbol board that ends
// a continued game, the item close-ups' pieces and gate flags, the keys' own
// targets, and the first room that records no "saved".

#include "levels/level16/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Symbols : enginetest::LevelGame {
    Symbols() : enginetest::LevelGame(level16::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    void pressOrder(int count) {
        const std::vector<int>& order = level16::panelOrder();
        for (int k = 0; k < count; ++k)
            ASSERT_TRUE(tap("lockMc.n" + std::to_string(order[static_cast<size_t>(k)])));
    }
};

TEST(Symbols, ADialLockLeftDuringItsWaitKeepsItsFlagLocksNothingAndShowsOpenNextTime) {
    Symbols t;
    t.put(1, 6);
    t.put(2, 8);
    t.set({"puzzlesolved20"});
    t.g().go("zoom36");
    const int answer[] = {7, 2, 5, 4, 6};
    for (int k = 0; k < 5; ++k)
        t.tapTimes("lockMc.s" + std::to_string(k + 1), answer[k] - 1);
    EXPECT_TRUE(t.stored("puzzlesolved1")) << "stored at the solving click";
    EXPECT_FALSE(t.g().slotShown(1)) << "the flowers leave with the flag";
    EXPECT_FALSE(t.g().slotShown(2));
    t.g().go("main4"); // within the 300 ms
    t.wait(2000);
    EXPECT_FALSE(t.data().locked()) << "no opening ran on a removed lock";
    EXPECT_EQ(t.label(), "main4");
    t.g().go("zoom36");
    EXPECT_EQ(t.at("lockMc")->currentFrame(), 11);
    ASSERT_TRUE(t.at("lockMc.mc"));
    EXPECT_TRUE(t.at("lockMc.mc")->visible) << "its Bird face still on offer";
}

TEST(Symbols, ThePanelLeftDuringItsWaitStillSolvesAndUsesUpThePiecesWithInputFree) {
    Symbols t;
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, 11 + k);
    t.put(5, 2);
    t.set({"puzzlesolved21"});
    t.g().go("zoom40");
    t.pressOrder(30);
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "the flag waits for the finish";
    t.g().go("main1");
    t.wait(1000);
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_NE(t.g().slotShown(k) ? t.g().slotItem(k) : 0, 10 + k) << "piece " << 10 + k << " used up";
    EXPECT_TRUE(t.root->slotHolding(2)) << "the Bird face stays";
    EXPECT_FALSE(t.data().locked());
    t.g().go("zoom40");
    EXPECT_EQ(t.at("lockMc")->currentFrame(), 11);
    EXPECT_TRUE(t.at("lockMc.mc")->visible);
}

TEST(Symbols, ThePanelNeedsItsGateAtTheLastPressAndAWrongPressIsNoFirstStep) {
    Symbols t;
    t.g().go("zoom40");
    t.pressOrder(30);
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "the whole order without the gate";
    t.set({"puzzlesolved21"});
    ASSERT_TRUE(t.tap("lockMc.n1")); // past the end: wrong, the run starts afresh
    t.pressOrder(29);
    ASSERT_TRUE(t.tap("lockMc.n1")) << "a wrong 30th press"; // the last step is a 9
    t.pressOrder(30);
    t.wait(1000);
    EXPECT_TRUE(t.flag("puzzlesolved3"));

    Symbols u;
    u.set({"puzzlesolved21"});
    u.g().go("zoom40");
    u.tapTimes("lockMc.n1", 4); // the fourth press expected a 2: the run is empty, not at step 2
    u.pressOrder(30);
    u.wait(1000);
    EXPECT_TRUE(u.flag("puzzlesolved3"));
}

TEST(Symbols, BoardsFillTheNextFreeSlotWhateverTheItemAndPlayWhenFull) {
    Symbols t;
    const int order[] = {4, 2, 5, 3};
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, order[k]);
    t.g().go("zoom16");
    for (int k = 0; k < 3; ++k) {
        t.dragItemOnto(order[k], "banim");
        EXPECT_TRUE(t.stored("bird_hit" + std::to_string(k + 1))) << "item " << order[k];
        EXPECT_FALSE(t.flag("bird_hit" + std::to_string(k + 2)));
    }
    EXPECT_TRUE(t.at("banim.s1")->visible && t.at("banim.s3")->visible);
    EXPECT_FALSE(t.at("banim.s4")->visible);
    t.dragItemOnto(3, "banim");
    EXPECT_TRUE(t.stored("puzzlesolved4"));
    EXPECT_TRUE(t.data().locked()) << "the board plays at once";
    t.wait(2000);
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("banim.mc"));
    t.wait(1000);
    EXPECT_TRUE(t.root->slotHolding(15));
}

TEST(Symbols, EachKeyHasItsOwnTargetAndASetItemFitsOnlyItsBoard) {
    Symbols t;
    t.put(1, 33);
    t.put(2, 15);
    t.put(3, 26);
    t.g().go("zoom17");
    t.dragItemOnto(33, "kanim");
    EXPECT_FALSE(t.flag("i15_hit"));
    t.g().go("zoom41");
    t.dragItemOnto(15, "kanim");
    EXPECT_FALSE(t.flag("i33_hit"));
    t.g().go("zoom48");
    t.dragItemOnto(26, "sanim");
    EXPECT_FALSE(t.flag("star_hit1"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(t.g().slotShown(n)) << "slot " << n << " back home";
}

TEST(Symbols, AContinuedGameWithTheSymbolBoardFullEndsOnItsCloseUp) {
    Symbols t;
    t.set({"puzzlesolved19"});
    t.g().go("zoom49");
    EXPECT_EQ(t.label(), "end");
}

TEST(Symbols, ItemCloseUpsShowThePiecesTakenAndStoreTheGateOnlyWithTheWholeSet) {
    struct Case {
        const char* label;
        std::vector<const char*> taken;
        std::vector<int> shown; // parts s1.. shown
        const char* gate;
        bool stores;
    };
    const Case cases[] = {
        {"iner1", {"i6_taken", "i8_taken", "i10_taken"}, {1, 3, 5}, "puzzlesolved20", false},
        {"iner1",
         {"i6_taken", "i7_taken", "i8_taken", "i9_taken", "i10_taken"},
         {1, 2, 3, 4, 5},
         "puzzlesolved20",
         true},
        {"iner2", {"i11_taken", "i12_taken", "i13_taken", "i14_taken"}, {1, 2, 3, 4}, "puzzlesolved21", true},
        {"iner3", {"i16_taken", "i23_taken", "i25_taken"}, {1, 2, 4}, "puzzlesolved22", false},
        {"iner3", {"i16_taken", "i23_taken", "i24_taken", "i25_taken"}, {1, 2, 3, 4}, "puzzlesolved22", true},
    };
    for (const Case& c : cases) {
        Symbols t;
        t.set(c.taken);
        t.g().go(c.label);
        std::string display = std::string(c.label) == "iner1"   ? "flowerMc"
                              : std::string(c.label) == "iner2" ? "pieceMc"
                                                                : "colourMc";
        int parts = std::string(c.label) == "iner1" ? 5 : 4;
        for (int k = 1; k <= parts; ++k) {
            bool want = std::find(c.shown.begin(), c.shown.end(), k) != c.shown.end();
            EXPECT_EQ(t.at(display + ".s" + std::to_string(k))->visible, want) << c.label << " s" << k;
        }
        EXPECT_EQ(t.stored(c.gate), c.stores) << c.label;
    }
}

TEST(Symbols, TheFirstRoomRecordsItsLabelButNotSavedAndTheOthersBoth) {
    Symbols t;
    EXPECT_EQ(t.label(), "main1");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "main1");
    EXPECT_FALSE(t.g().sharedobj->has("saved"));
    t.g().go("main2");
    EXPECT_EQ(t.g().sharedobj->get("saved").asText(), "saved");
}

} // namespace
