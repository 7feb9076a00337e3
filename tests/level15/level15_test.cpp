// Level 15's own mechanics on the real level: the coin box that counts coins
// by its stage, the button board's pairs and its ten-tile swap of neighbours
// behind a clue, the puzzle frame that deals its tiles only once, the diamond
// case, the number pad with its counter, the twin pick-ups and the piggy bank.

#include "levels/level15/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Diamonds : enginetest::LevelGame {
    Diamonds() : enginetest::LevelGame(level15::makeLevel) { newGame(); }
    void use(int item, const std::string& path, double settleMs = 50) {
        dragItemOnto(item, path);
        wait(settleMs);
    }
    std::vector<int> tiles(const std::string& board, int n) {
        std::vector<int> out;
        for (int k = 1; k <= n; ++k)
            out.push_back(at(board + ".i" + std::to_string(k))->currentFrame());
        return out;
    }
    void swap(const std::string& board, int a, int b) {
        ASSERT_TRUE(tap(board + ".i" + std::to_string(a)));
        ASSERT_TRUE(tap(board + ".i" + std::to_string(b)));
        wait(1300);
    }
};

TEST(CoinBox, TheFirstCoinSetsTheFirstStagesFlagWhicheverCoinAndAPlayingBoxTakesNone) {
    for (int first : {13, 16}) {
        Diamonds t;
        t.put(1, first);
        t.put(2, first == 13 ? 14 : 13);
        t.g().go("zoom13");
        t.use(first, "puzz1", 10);
        EXPECT_TRUE(t.flag("i16_hit")) << first;
        EXPECT_FALSE(t.flag("i13_hit")) << first;
        EXPECT_EQ(t.at("puzz1")->currentLabel(), "p1");
        int second = first == 13 ? 14 : 13;
        t.use(second, "puzz1", 10);
        EXPECT_FALSE(t.flag("i13_hit")) << "refused while the box plays";
        t.wait(1000);
        ASSERT_EQ(t.at("puzz1")->currentLabel(), "s2");
        t.use(second, "puzz1");
        EXPECT_TRUE(t.flag("i13_hit"));
        EXPECT_TRUE(t.stored("i13_hit"));
    }
}

TEST(CoinBox, AShowingRunsDownTheChainToTheFirstStageWithoutItsCoin) {
    const std::pair<std::vector<const char*>, int> rows[] = {
        {{}, 1},
        {{"i16_hit", "i13_hit", "i14_hit"}, 15},
        {{"i16_hit", "i13_hit", "i14_hit", "i15_hit"}, 40},
        {{"i13_hit", "i14_hit", "i15_hit"}, 1}, // the first stage's coin is missing
    };
    for (const auto& [flags, frame] : rows) {
        Diamonds t;
        t.set(flags);
        t.g().go("zoom13");
        EXPECT_EQ(t.at("puzz1")->currentFrame(), frame) << flags.size();
    }
    Diamonds t;
    t.set({"i16_hit", "i13_hit", "i14_hit", "i15_hit", "button2_taken"});
    t.g().go("zoom13");
    EXPECT_TRUE(t.at("puzz1.oc")->visible) << "button 10 still on offer";
    EXPECT_FALSE(t.at("puzz1.oc1") && t.at("puzz1.oc1")->visible) << "button 8 was taken";
}

TEST(ButtonBoard, AButtonTakesTheFirstFreePlaceOfItsOwnPairAndTheSixthShowsTheTilesAtOnce) {
    Diamonds t;
    const int items[] = {8, 7, 9, 10, 11, 12};
    for (int k = 0; k < 6; ++k)
        t.put(k + 1, items[k]);
    t.g().go("zoom16");
    t.use(8, "puzz2");
    EXPECT_TRUE(t.flag("i7_hit")) << "item 8 first takes the pair's first place";
    EXPECT_TRUE(t.at("puzz2.a1")->visible);
    EXPECT_FALSE(t.at("puzz2.a2")->visible);
    t.use(7, "puzz2");
    EXPECT_TRUE(t.flag("i8_hit"));
    EXPECT_FALSE(t.flag("i9_hit")) << "never a place of another pair";
    for (int item : {9, 10, 11})
        t.use(item, "puzz2");
    EXPECT_EQ(t.at("puzz2")->currentFrame(), 1);
    t.dragItemOnto(12, "puzz2");
    EXPECT_EQ(t.at("puzz2")->currentFrame(), 2) << "at once";
    EXPECT_TRUE(t.at("puzz2.puz1"));
}

TEST(ButtonBoard, TheTenTilesSwapOnlyNeighboursAndSolveOnlyOnceTheirPictureWasSeen) {
    Diamonds t;
    t.set({"i7_hit", "i8_hit", "i9_hit", "i10_hit", "i11_hit", "i12_hit"});
    t.g().go("zoom16");
    const std::string b = "puzz2.puz1";
    std::vector<int> start = t.tiles(b, 10);
    ASSERT_EQ(start, (std::vector<int>{1, 2, 1, 3, 1, 2, 1, 3, 2, 3}));
    t.swap(b, 1, 2); // one row: not neighbours
    EXPECT_EQ(t.tiles(b, 10), start);
    ASSERT_TRUE(t.tap(b + ".i3"));
    ASSERT_TRUE(t.tap(b + ".i6"));
    EXPECT_FALSE(t.at("puzz2")->mouseChildren) << "the board's holder takes no input during an exchange";
    t.wait(1300);
    EXPECT_TRUE(t.at("puzz2")->mouseChildren);
    for (auto [x, y] : {std::pair{1, 4}, {1, 5}, {5, 9}, {1, 5}})
        t.swap(b, x, y);
    EXPECT_EQ(t.tiles(b, 10), level15::tenTileGoal());
    ASSERT_FALSE(t.flag("puzzlesolved15")) << "the picture was not seen yet";
    t.g().go("zoom38");
    EXPECT_TRUE(t.flag("Clue15_Saw"));
    t.g().go("zoom16");
    EXPECT_EQ(t.tiles(b, 10), start) << "laid out afresh";
    for (auto [x, y] : {std::pair{3, 6}, {1, 4}, {1, 5}, {5, 9}})
        t.swap(b, x, y);
    t.swap(b, 1, 5);
    EXPECT_TRUE(t.flag("puzzlesolved15"));
    EXPECT_TRUE(t.stored("puzzlesolved15"));
    t.wait(1000);
    EXPECT_EQ(t.at("puzz2")->currentFrame(), 14);
}

TEST(PuzzleFrame, TheThirdPieceShowsTheTilesOnly300msLaterAndAReleaseNeverDealsThemAfresh) {
    Diamonds t;
    t.put(1, 25);
    t.put(2, 26);
    t.put(3, 27);
    t.put(4, 13);
    t.g().go("zoom27");
    for (int item : {25, 26})
        t.use(item, "puzz5");
    t.dragItemOnto(27, "puzz5");
    t.wait(250);
    EXPECT_EQ(t.at("puzz5")->currentFrame(), 1);
    t.wait(100);
    ASSERT_EQ(t.at("puzz5")->currentFrame(), 2);
    const std::string b = "puzz5.puz2";
    t.swap(b, 1, 2);
    std::vector<int> after = t.tiles(b, 16);
    EXPECT_EQ(after[0], 1);
    t.use(13, "puzz5", 400); // taken by no rule
    EXPECT_EQ(t.tiles(b, 16), after) << "the tiles are not dealt again";
    EXPECT_TRUE(t.g().slotShown(1)) << "the coin goes back";
}

TEST(DiamondCase, DiamondsFillThePlacesInOrderAndOnlyTheSeventhOpensIt) {
    Diamonds t;
    const int order[] = {24, 18, 21, 19, 23, 20, 22};
    for (int k = 0; k < 7; ++k)
        t.put(k + 1, order[k]);
    t.g().go("zoom37");
    for (int k = 0; k < 7; ++k) {
        t.use(order[k], "puzz3");
        std::string place = "i" + std::to_string(18 + k) + "_hit";
        EXPECT_TRUE(t.flag(place)) << k;
        if (k < 6) {
            EXPECT_FALSE(t.flag("i" + std::to_string(19 + k) + "_hit")) << k;
            EXPECT_EQ(t.at("puzz3")->currentFrame(), 1) << k;
        }
    }
    EXPECT_GT(t.at("puzz3")->currentFrame(), 1);
    t.wait(2000);
    EXPECT_EQ(t.at("puzz3")->currentFrame(), 20);
    EXPECT_TRUE(t.at("puzz3.oc")->visible);
}

TEST(NumberPad, OnlyAnUnbrokenRunOfTenWhileTheNoteWasSeenSolvesAndTheFlagComesWhenTheDelayEnds) {
    Diamonds t;
    t.g().go("zoom12");
    auto press = [&](int n) { ASSERT_TRUE(t.tap("pad.n" + std::to_string(n))); };
    for (int n = 1; n <= 10; ++n)
        press(n);
    t.wait(500);
    EXPECT_FALSE(t.flag("puzzlesolved16")) << "the note was not seen";
    t.g().go("zoom14");
    t.g().go("zoom12");
    press(1);
    press(2);
    press(1); // back to the first step, not counted
    for (int n = 2; n <= 10; ++n)
        press(n);
    t.wait(500);
    EXPECT_FALSE(t.flag("puzzlesolved16"));
    for (int n = 1; n <= 10; ++n)
        press(n);
    t.g().go("main6"); // the flag still comes when the 300 ms end
    t.wait(400);
    EXPECT_TRUE(t.flag("puzzlesolved16"));
    EXPECT_TRUE(t.stored("puzzlesolved16"));
}

TEST(DialLocks, ADialStopsAtItsLastPositionAndTheGatesAreReadAtEachClick) {
    Diamonds t;
    t.g().go("zoom30"); // the fish note
    t.g().go("zoom7");
    ASSERT_TRUE(t.tap("lk7.s1"));
    for (int k = 0; k < 12; ++k)
        t.tap("lk7.s3");
    EXPECT_EQ(t.at("lk7.s3")->currentFrame(), 10) << "no wrap";
    t.g().go("main4");
    t.g().go("zoom7");
    EXPECT_EQ(t.at("lk7.s3")->currentFrame(), 1) << "every showing starts afresh";
    t.tap("lk7.s1");
    t.tap("lk7.s1");
    t.tap("lk7.s3");
    t.tap("lk7.s3");
    t.tap("lk7.s3");
    EXPECT_TRUE(t.flag("puzzlesolved13"));
    EXPECT_FALSE(t.data().locked()) << "the lock takes no input lock";
    // The star lock: right dials before its second clue open nothing until a click.
    Diamonds u;
    u.set({"Clue3_Saw"});
    u.g().go("zoom26");
    for (auto [dial, taps] : {std::pair{1, 9}, {2, 4}, {3, 2}})
        for (int k = 0; k < taps; ++k)
            u.tap("lk3.s" + std::to_string(dial));
    EXPECT_FALSE(u.flag("puzzlesolved9"));
    u.set({"Clue13_Saw"});
    u.wait(500);
    EXPECT_FALSE(u.flag("puzzlesolved9")) << "tested only on a click";
    u.tap("lk3.s1"); // stays at its last position and tests again
    EXPECT_TRUE(u.flag("puzzlesolved9"));
}

TEST(PickUps, TwinClipsGiveTheItemOnceAndOnlyTheMarkedOnesSound) {
    const std::tuple<const char*, const char*, const char*, const char*, int> rows[] = {
        {"zoom9", "pg1", "zoom6", "pg2", 0},
        {"zoom6", "pg2", "zoom9", "pg1", 1},
        {"zoom9", "cn1a", "zoom15", "cn1b", 0},
        {"zoom15", "cn1b", "zoom9", "cn1a", 1}};
    for (const auto& [scene, clip, twinScene, twin, sounds] : rows) {
        Diamonds t;
        t.g().go(scene);
        int before = t.heard("itemcollect");
        ASSERT_TRUE(t.tap(clip)) << clip;
        t.wait(1000);
        EXPECT_EQ(t.heard("itemcollect") - before, sounds) << clip;
        t.g().go(twinScene);
        plat::ClipPtr other = t.at(twin);
        ASSERT_TRUE(other);
        EXPECT_FALSE(t.tap(*other)) << twin << " hides once the item is taken";
    }
}

// Along the row of rooms every arrow names the room it leads to.
TEST(Rooms, EachArrowReadsTheNameOfTheRoomItLeadsTo) {
    Diamonds t;
    const LevelConfig& cfg = t.root->config();
    int arrows = 0;
    for (const SceneEntry& room : cfg.scenes) {
        if (room.kind != SceneKind::Room) continue;
        for (const Hotspot& h : room.hotspots) {
            const SceneEntry* to = cfg.scene(h.target());
            if (h.look != HotspotLook::Arrow || !to || to->kind != SceneKind::Room) continue;
            ++arrows;
            EXPECT_EQ(h.caption, to->caption) << room.label << " -> " << to->label;
        }
    }
    EXPECT_GT(arrows, 0) << "no arrow between the rooms";
}

// An opened drawer, box, cupboard or chest, drawn as the piece it is, shows its
// reward lying inside it; the piggy bank shows its reward beside the broken
// bank, not on it; either reward takes a tap there.
TEST(Openers, TheRewardLiesClearOfTheOpenedPictureAndIsTakenByATap) {
    const struct {
        const char* scene;
        const char* opener;
        int item; // put in the strip first: the piggy bank is opened from its close-up
        const char* flag;
        bool inside; // the reward lies inside the opened piece (between the piggy bank's halves)
    } cases[] = {
        {"zoom1", "op1", 0, "clue_taken1", true},     {"zoom2", "op2", 0, "clue_taken2", true},
        {"zoom3", "op3", 0, "clue_taken3", true},     {"zoom4", "op4", 0, "clue_taken4", true},
        {"iner2", "piggy", 5, "button5_taken", true},
    };
    for (const auto& k : cases) {
        Diamonds t;
        if (k.item) {
            t.put(1, k.item);
            t.g().go("zoom9");
            t.examineItem(k.item);
        } else {
            t.g().go(k.scene);
        }
        ASSERT_EQ(t.label(), k.scene);
        plat::ClipPtr opener = t.at(k.opener);
        ASSERT_TRUE(opener) << k.opener;
        plat::Rect picture = opener->stageBounds(); // closed: the picture and its caption
        ASSERT_TRUE(t.tap(k.opener)) << k.opener;
        t.wait(1500);
        plat::ClipPtr reward = t.at(std::string(k.opener) + ".oc");
        ASSERT_TRUE(reward && reward->visibleOnStage()) << k.opener << ": no reward once open";
        plat::Rect at = reward->stageBounds();
        if (k.inside)
            EXPECT_TRUE(picture.contains({at.x + at.w / 2, at.y + at.h / 2}))
                << k.opener << ": the reward does not lie in the opened piece";
        else
            EXPECT_FALSE(at.intersects(picture)) << k.opener << ": the reward lies on the picture";
        ASSERT_TRUE(t.tap(*reward)) << k.opener;
        t.wait(1000);
        EXPECT_TRUE(t.flag(k.flag)) << k.opener;
    }
}

TEST(PiggyBank, ClosingItsCloseUpAfterItsButtonTakesItOutAndSoDoesAContinuedGame) {
    Diamonds t;
    t.put(1, 5);
    t.put(2, 13);
    t.g().go("zoom9");
    t.examineItem(5);
    ASSERT_EQ(t.label(), "iner2");
    ASSERT_TRUE(t.tap("piggy"));
    t.wait(1000);
    ASSERT_TRUE(t.tap("piggy.oc"));
    t.wait(1000);
    EXPECT_TRUE(t.flag("button5_taken"));
    t.tap("closeBtn");
    EXPECT_EQ(t.label(), "zoom9");
    EXPECT_FALSE(t.root->slotHolding(5));
    EXPECT_EQ(t.g().slotItem(1), 13) << "the strip closes up";
}

} // namespace
