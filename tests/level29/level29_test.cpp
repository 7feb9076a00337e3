// Level 29's own mechanics on the real level: the boards whose last place is
// still running when their holder moves on (the input comes back), the coin
// board's tile swap, the letter holder, the thermometer and its two cups, the
// button panel wired only after its clue, the box lock with no gate, the two
// doors of the way out, and the rooms and close-ups that record less.

#include "levels/level29/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Room : enginetest::LevelGame {
    Room() : enginetest::LevelGame(level29::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    int frameOf(const std::string& path) { return at(path) ? at(path)->currentFrame() : 0; }
};

TEST(StickerBoard, AnyStickerTakesTheNextPlaceAndTheLastPlaceFinishesAfterTheBoardMoves) {
    Room t;
    const int stickers[] = {23, 7, 2, 4};
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, stickers[k]);
    t.g().go("zoom11");
    for (int k = 0; k < 3; ++k) {
        t.dragItemOnto(stickers[k], "smc.shit");
        EXPECT_TRUE(t.stored("stick_hitted" + std::to_string(k + 1))) << "sticker " << stickers[k];
        t.wait(1000);
    }
    t.dragItemOnto(4, "smc.shit");
    ASSERT_TRUE(t.stored("allstick_hitted"));
    t.wait(320);
    EXPECT_EQ(t.frameOf("smc"), 2) << "300 ms later the board stands complete";
    EXPECT_TRUE(t.data().locked()) << "the fourth place is still running";
    t.wait(1000);
    EXPECT_EQ(t.frameOf("smc.s4"), 12);
    EXPECT_FALSE(t.data().locked()) << "its run gave the input back";
}

TEST(CoinBoard, EachCoinHasItsPlaceAndTheBoardTurnsIntoTheTileSwapWithInputBack) {
    Room t;
    const int coins[] = {25, 16, 18, 19, 20, 21};
    for (int k = 0; k < 6; ++k)
        t.put(k + 1, coins[k]);
    t.g().go("zoom29");
    t.dragItemOnto(25, "dmc.chit");
    EXPECT_TRUE(t.stored("coin_hitted6")) << "coin 25 has the sixth place";
    EXPECT_FALSE(t.flag("coin_hitted1"));
    t.wait(1000);
    for (int k = 1; k < 5; ++k)
        t.dragItemOnto(coins[k], "dmc.chit"), t.wait(1000);
    t.dragItemOnto(21, "dmc.chit");
    ASSERT_TRUE(t.stored("allcoin_hitted"));
    EXPECT_TRUE(t.data().locked()) << "the fifth place runs";
    t.wait(320);
    EXPECT_EQ(t.frameOf("dmc"), 2) << "the tiles, 300 ms after the sixth coin";
    EXPECT_FALSE(t.at("dmc.c5")) << "the places went with frame 1";
    EXPECT_FALSE(t.data().locked()) << "a place that went while running gave the input back";
    const int start[] = {5, 4, 1, 2, 6, 3};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(t.frameOf("dmc.M" + std::to_string(k + 1)), start[k]);
    // The board's own pause between swaps does not touch the level's input.
    ASSERT_TRUE(t.tap("dmc.M1"));
    ASSERT_TRUE(t.tap("dmc.M3"));
    EXPECT_FALSE(t.data().locked());
    t.wait(250);
    for (auto [a, b] : {std::pair{"dmc.M2", "dmc.M4"}, {"dmc.M3", "dmc.M6"}, {"dmc.M5", "dmc.M6"}}) {
        ASSERT_TRUE(t.tap(a));
        ASSERT_TRUE(t.tap(b));
        t.wait(250);
    }
    EXPECT_TRUE(t.stored("puzzlesolved11")) << "four exchanges from the start";
    EXPECT_EQ(t.frameOf("dmc"), 2);
    t.wait(3000);
    EXPECT_EQ(t.frameOf("dmc"), 15);
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.at("dmc.pt22"));
    EXPECT_TRUE(t.at("dmc.pt22")->visible);
    t.g().go("main2");
    t.g().go("zoom29");
    EXPECT_EQ(t.frameOf("dmc"), 15) << "a solved board shows its end by way of frame 2";
}

TEST(LetterHolder, LettersGoToTheirOwnPlacesAndAContinuedFullHolderOffersItsCoin) {
    Room t;
    t.put(1, 13);
    t.g().go("zoom22");
    t.dragItemOnto(13, "cmc.ahit");
    EXPECT_TRUE(t.stored("alph_hitted3"));
    EXPECT_FALSE(t.flag("alph_hitted1"));
    t.wait(1000);
    EXPECT_FALSE(t.data().locked()) << "the letter holder's place unlocks on its own";
    // As a continued game brings it back.
    t.set({"alph_hitted1", "alph_hitted2", "alph_hitted4", "allalph_hitted"});
    t.g().go("main1");
    t.g().go("zoom22");
    EXPECT_EQ(t.frameOf("cmc"), 14);
    ASSERT_TRUE(t.at("cmc.pt16"));
    EXPECT_TRUE(t.at("cmc.pt16")->visible);
}

// A place that takes one item alone stores nothing of which one it took: it
// still shows the letter or the coin put in it, and an empty one shows none.
TEST(Holders, AFilledPocketOrHollowShowsTheItemPutInIt) {
    struct Case {
        const char* scene;
        const char* hit;
        int item;
        const char* filled;
        const char* empty;
    };
    for (const Case& k : {Case{"zoom22", "cmc.ahit", 13, "cmc.a3", "cmc.a1"},
                          Case{"zoom29", "dmc.chit", 19, "dmc.c3", "dmc.c1"}}) {
        Room t;
        t.put(1, k.item);
        t.g().go(k.scene);
        t.dragItemOnto(k.item, k.hit);
        t.wait(1000);
        ASSERT_TRUE(t.at(k.filled) && t.at(k.empty)) << k.scene;
        const std::string picture = t.g().config().items[static_cast<size_t>(k.item - 1)].emoji;
        EXPECT_EQ(enginetest::picturesIn(*t.at(k.filled)), std::vector<std::string>{picture}) << k.filled;
        EXPECT_TRUE(enginetest::picturesIn(*t.at(k.empty)).empty()) << k.empty;
    }
}

TEST(Thermometer, ComesBackFromEitherCupAndOnlyTheHotCupOpensTheThermoLock) {
    Room t;
    t.put(1, 14);
    t.g().go("zoom20");
    t.dragItemOnto(14, "cup2.thit");
    EXPECT_FALSE(t.g().slotShown(1));
    EXPECT_TRUE(t.g().placed[1]) << "kept while it is in the cup";
    t.wait(40 * 1000.0 / 24 + 20);
    EXPECT_TRUE(t.g().slotShown(1)) << "back on frame 42";
    t.wait(200);
    EXPECT_EQ(t.frameOf("cup2"), 1);
    EXPECT_FALSE(t.flag("clue_seen8a"));
    t.dragItemOnto(14, "cup1.thit");
    t.wait(42 * 1000.0 / 24);
    EXPECT_TRUE(t.stored("clue_seen8a"));
    EXPECT_EQ(t.frameOf("cup1"), 1) << "ready for the next dip";
    EXPECT_TRUE(t.g().slotShown(1));
    t.g().go("zoom17");
    t.tapTimes("lockMc.N1", 7);
    t.tapTimes("lockMc.N2", 3);
    EXPECT_TRUE(t.stored("puzzlesolved8"));
    EXPECT_FALSE(t.root->slotHolding(14)) << "the thermo lock uses it up";
}

TEST(Thermometer, ADropOverBothCupsDipsIntoTheFirst) {
    Room t;
    t.put(1, 14);
    t.g().go("zoom20");
    plat::Rect a = t.at("cup1.thit")->stageBounds(), b = t.at("cup2.thit")->stageBounds();
    // Move the second cup's hit part under the first so that one drop overlaps both.
    t.at("cup2")->x -= b.x - a.x;
    t.dragItemOnto(14, "cup1.thit");
    EXPECT_GT(t.frameOf("cup1"), 1);
    EXPECT_EQ(t.frameOf("cup2"), 1);
}

TEST(ButtonPanel, ListensOnlyAfterItsClueAndAWrongPressIsSilentAndNoFirstStep) {
    Room t;
    t.put(1, 11);
    t.g().go("zoom14");
    ASSERT_TRUE(t.tap("lockMc.S1"));
    EXPECT_EQ(t.heard("click"), 0) << "inert before the clue paper was read";
    t.set({"clue_seen6"});
    ASSERT_TRUE(t.tap("lockMc.S1"));
    EXPECT_EQ(t.heard("click"), 0) << "the gate counts at the showing only";
    t.g().go("main2");
    t.g().go("zoom14");
    t.tapTimes("lockMc.S1", 3); // right, right, wrong
    EXPECT_EQ(t.heard("click"), 2) << "a wrong press is silent";
    t.wait(100);
    const std::vector<std::string>& order = level29::panelOrder();
    for (const std::string& b : order)
        ASSERT_TRUE(t.tap("lockMc." + b)), t.wait(60);
    EXPECT_TRUE(t.stored("puzzlesolved6")) << "the wrong press started no new run";
    EXPECT_FALSE(t.root->slotHolding(11)) << "the clue paper is used up";
}

TEST(BoxLock, OpensOnItsAnswerAloneAndClosingTheBoxAfterItsCoinPutsTheBoxAway) {
    Room t;
    t.put(1, 17);
    t.examineItem(17);
    ASSERT_EQ(t.label(), "iner5");
    const int answer[] = {3, 1, 3, 2, 6, 4, 5};
    for (int k = 0; k < 7; ++k)
        t.tapTimes("lockMc.N" + std::to_string(k + 1), answer[k] - 1);
    EXPECT_TRUE(t.stored("puzzlesolved9"));
    t.wait(2000);
    ASSERT_TRUE(t.tap("lockMc.pt25"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("coin_taken6"));
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.root->slotHolding(17));
    EXPECT_TRUE(t.root->slotHolding(25));
}

TEST(WayOut, TheDoorSendsTheSceneOnLockedAndAContinuedGameEndsFromTheDoor) {
    {
        Room t;
        t.put(1, 22);
        t.g().go("zoom30");
        t.dragItemOnto(22, "doorMc.khit");
        EXPECT_TRUE(t.stored("key_hitted2"));
        t.wait(23 * 1000.0 / 24 + 10);
        EXPECT_EQ(t.label(), "main3");
        EXPECT_TRUE(t.data().locked()) << "the lock is kept for the exit";
        t.wait(2500);
        EXPECT_EQ(t.label(), "end");
        EXPECT_FALSE(t.data().locked());
    }
    {
        Room t; // continued after the key drop: the door stands open at "a2"
        t.set({"key_hitted2"});
        t.g().go("zoom30");
        EXPECT_EQ(t.label(), "main3");
        EXPECT_FALSE(t.data().locked()) << "the exit takes the lock on its frame 24";
        t.wait(20 * 1000.0 / 24);
        EXPECT_FALSE(t.data().locked()) << "frame " << t.frameOf("exitMc");
        t.wait(6 * 1000.0 / 24);
        EXPECT_TRUE(t.data().locked());
        t.wait(2000);
        EXPECT_EQ(t.label(), "end");
    }
}

TEST(Rooms, TheFirstRoomStoresNoSaveTheHallAndItemCloseUpsRecordNothing) {
    Room t;
    t.g().go("main2");
    t.g().sharedobj->clear();
    t.g().go("main3");
    EXPECT_TRUE(t.g().sharedobj->get("labelname").isUndefined());
    t.g().go("main1");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "main1");
    EXPECT_FALSE(t.g().saved());
    t.put(1, 9);
    t.examineItem(9);
    ASSERT_EQ(t.label(), "iner2");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "main1");
}

TEST(CloseList, TheBookGoesOnceTheCigaretteIsTakenAndAGameStartWithoutTheGiftBox) {
    Room t;
    t.put(1, 9);
    t.put(2, 8);
    t.examineItem(9);
    t.dragItemOnto(8, "bookMc.khit");
    EXPECT_TRUE(t.stored("key_hitted1"));
    t.wait(2000);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_TRUE(t.root->slotHolding(9)) << "the cigarette is still inside";
    t.examineItem(9);
    t.wait(2000);
    ASSERT_TRUE(t.tap("bookMc.pt24"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("scissor_taken"));
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.root->slotHolding(9));
    // A game starting with the fourth sticker taken has no Gift Box.
    t.put(3, 6);
    t.set({"stick_taken4"});
    t.g().inerwindowfun();
    EXPECT_FALSE(t.root->slotHolding(6));
}

} // namespace
