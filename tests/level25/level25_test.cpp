// Level 25's own mechanics on the real level: the magnet lent to two targets
// (and a game left while the second one ran), the round lock tested by OK, the
// twelve steppers and the three-dial box they gate, the piggy bank's stops, the
// doll board, the lamp and the plate, the way out, and where the locks that use
// up an examined item stand.

#include "levels/level25/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Room : enginetest::LevelGame {
    Room() : enginetest::LevelGame(level25::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    // Enters the answer of the dial lock `lockMc` shown on the scene.
    void dial(const std::string& cls) {
        const CycleDialSpec& dialDef = level25::lockDefinition(cls);
        for (size_t k = 0; k < dialDef.answer.size(); ++k)
            tapTimes("lockMc.N" + std::to_string(k + 1), dialDef.answer[k] - 1);
    }
    int frameOf(const std::string& path) { return at(path) ? at(path)->currentFrame() : 0; }
    // Leaves the level and loads it afresh on the same stores, then continues.
    void continueGame() {
        wait(50);
        stage->root().removeChild(root.get());
        root = LevelRoot::create(level25::makeLevel);
        stage->root().addChild(root);
        wait(1600); // the title's buttons slide in
        ASSERT_TRUE(tap("continuebtn"));
        wait(50);
    }
};

TEST(Magnet, ComesBackInItsSlotAfterItsFirstTargetAndLeavesAfterTheSecond) {
    Room t;
    t.put(1, 1);
    t.put(2, 4);
    t.g().go("zoom2");
    t.dragItemOnto(1, "holeMc.mhit");
    EXPECT_TRUE(t.stored("magnet_hitted1"));
    EXPECT_FALSE(t.g().slotShown(1)) << "hidden while the hole runs";
    EXPECT_TRUE(t.g().placed[1]) << "but kept";
    EXPECT_TRUE(t.data().locked());
    t.wait(1500);
    EXPECT_EQ(t.frameOf("holeMc"), 21);
    EXPECT_FALSE(t.data().locked());
    EXPECT_TRUE(t.g().slotShown(1)) << "back in its own slot";
    EXPECT_EQ(t.g().slotItem(1), 1);

    t.dragItemOnto(1, "holeMc");
    EXPECT_TRUE(t.g().slotShown(1)) << "a target served once takes it no more";

    t.g().go("zoom3");
    t.dragItemOnto(1, "lmc.mhit");
    EXPECT_TRUE(t.stored("magnet_hitted2"));
    t.wait(1500);
    EXPECT_EQ(t.frameOf("lmc"), 20);
    EXPECT_FALSE(t.root->slotHolding(1)) << "used on both, it is used up";
    EXPECT_EQ(t.g().slotItem(1), 4) << "the duster moves up";
    ASSERT_TRUE(t.at("lmc.pt3"));
    EXPECT_TRUE(t.at("lmc.pt3")->visible);
}

TEST(Magnet, AGameLeftWhileTheSecondTargetRanDoesNotKeepTheSpentMagnet) {
    Room t;
    t.put(1, 1);
    t.g().restore();
    t.set({"magnet_hitted1"});
    t.g().go("zoom3");
    t.dragItemOnto(1, "lmc.mhit");
    t.wait(200); // the socket still runs: no check has run, the slot record is the filled one
    ASSERT_TRUE(t.stored("magnet_hitted2"));
    t.g().setFlag("magnet_hitted1");
    t.continueGame();
    EXPECT_EQ(t.label(), "zoom3");
    EXPECT_EQ(t.frameOf("lmc"), 20) << "the socket shows its end, with no check";
    EXPECT_FALSE(t.root->slotHolding(1)) << "the start hide takes the magnet out";

    // With one target served the magnet stays.
    Room u;
    u.put(1, 1);
    u.g().restore();
    u.g().setFlag("magnet_hitted1");
    u.g().go("zoom3");
    u.continueGame();
    EXPECT_TRUE(u.root->slotHolding(1));
}

TEST(RoundLock, OnlyOkTestsItSilentlyAndASecondOkRepeatsNothing) {
    Room t;
    t.put(1, 21);
    t.set({"clue_seen3"});
    t.g().go("zoom20");
    t.tapTimes("lockMc.N1", 3);
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "the dial only turns";
    EXPECT_FALSE(t.at("lockMc.N1")->buttonMode) << "no hand cursor on the dial";
    int clicks = t.heard("click");
    size_t mark = t.trace.size();
    ASSERT_TRUE(t.tap("lockMc.okBut"));
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    EXPECT_FALSE(t.root->slotHolding(21)) << "the clue paper is used up";
    t.wait(200);
    ASSERT_TRUE(t.tap("lockMc.okBut"));
    EXPECT_EQ(t.heard("click"), clicks) << "OK makes no sound";
    t.wait(250);
    EXPECT_GT(t.frameOf("lockMc"), 1) << "the opening started 400 ms after the first OK";
    int running = t.frameOf("lockMc");
    t.wait(100);
    EXPECT_GT(t.frameOf("lockMc"), running) << "and was not started again";
    EXPECT_EQ(t.tracedSince(mark, "flag puzzlesolved3").size(), 1u);
    t.wait(1000);
    EXPECT_EQ(t.frameOf("lockMc"), 12);
    EXPECT_TRUE(t.at("lockMc.pt13")->visible);
}

TEST(RoundLock, OkShowsItsOwnUpOverAndDownLooks) {
    Room t;
    t.g().go("zoom20");
    plat::ClipPtr ok = t.at("lockMc.okBut");
    ASSERT_TRUE(ok);
    plat::Rect b = ok->stageBounds();
    plat::Point on{b.x + b.w / 2, b.y + b.h / 2};
    const uint64_t up = enginetest::drawnLook(*ok);
    t.stage->pointerMove(on);
    const uint64_t over = enginetest::drawnLook(*ok);
    t.stage->pointerDown(on);
    const uint64_t down = enginetest::drawnLook(*ok);
    t.stage->pointerUp(on);
    EXPECT_NE(up, over);
    EXPECT_NE(over, down);
    EXPECT_NE(up, down);
    EXPECT_EQ(enginetest::drawnLook(*ok), over) << "let go, the pointer is still over it";
    t.stage->pointerMove({5, 5});
    EXPECT_EQ(enginetest::drawnLook(*ok), up);
}

TEST(RoundLock, AWrongNumberOrAnUnreadClueLeavesItShut) {
    Room t;
    t.g().go("zoom20");
    t.tapTimes("lockMc.N1", 3);
    ASSERT_TRUE(t.tap("lockMc.okBut"));
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "the clue paper was not read";
    t.set({"clue_seen3"});
    t.tapTimes("lockMc.N1", 1);
    ASSERT_TRUE(t.tap("lockMc.okBut"));
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "5 is not 4";
}

TEST(TwelveDials, EachButtonTurnsItsOwnDialAndTheOpenLockGatesTheThreeDialBox) {
    Room t;
    t.put(1, 20);
    t.set({"clue_seen4", "clue_seen5"});
    t.g().go("zoom10");
    t.dial("tjdy__89");
    EXPECT_FALSE(t.flag("puzzlesolved5")) << "the twelve-dial lock is still shut";

    t.g().go("zoom8");
    ASSERT_TRUE(t.tap("lockMc.N7"));
    EXPECT_EQ(t.frameOf("lockMc.B7"), 2);
    EXPECT_EQ(t.frameOf("lockMc.B6"), 1);
    EXPECT_EQ(t.frameOf("lockMc.N7"), 1) << "the button itself does not turn";
    t.g().go("main1");
    t.g().go("zoom8");
    const CycleDialSpec& twelve = level25::lockDefinition("ghar_371");
    for (size_t k = 0; k < twelve.answer.size(); ++k)
        t.tapTimes("lockMc.N" + std::to_string(k + 1), twelve.answer[k] - 1);
    EXPECT_TRUE(t.stored("puzzlesolved4"));
    EXPECT_FALSE(t.root->slotHolding(20));
    EXPECT_FALSE(t.flag("clue_seen5a")) << "set by the open lock, not the solve";
    t.wait(1500);
    EXPECT_EQ(t.frameOf("lockMc"), 20);
    EXPECT_TRUE(t.stored("clue_seen5a"));
    EXPECT_FALSE(t.at("lockMc.pt14")) << "no item is offered";

    t.g().go("zoom10");
    t.dial("tjdy__89");
    EXPECT_TRUE(t.stored("puzzlesolved5"));
}

TEST(PiggyBank, TakesAnyCoinAtEachStopOnlyInItsCloseUpAndStandsWhereItWasLeft) {
    Room t;
    for (int k = 0; k < 5; ++k)
        t.put(k + 1, 11 - k); // coins 11, 10, 9, 8, 7
    t.put(6, 12);
    t.g().go("zoom13");
    t.dragItemOnto(11, "pt12");
    EXPECT_TRUE(t.root->slotHolding(11)) << "a coin goes in only in the piggy bank's close-up";
    t.examineItem(12);
    ASSERT_EQ(t.label(), "iner4");
    for (int coin : {8, 11, 9}) {
        t.dragItemOnto(coin, "pigMc.chit");
        t.wait(1000);
    }
    EXPECT_TRUE(t.stored("coin_hitted3"));
    EXPECT_FALSE(t.flag("coin_hitted4"));
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_TRUE(t.root->slotHolding(12)) << "kept until its clue paper is taken";
    t.examineItem(12);
    EXPECT_EQ(t.at("pigMc")->currentLabel(), "a4");
    t.dragItemOnto(7, "pigMc.chit");
    t.wait(1000);
    EXPECT_EQ(t.at("pigMc")->currentLabel(), "a5");
    t.dragItemOnto(10, "pigMc.chit");
    t.wait(2000);
    EXPECT_EQ(t.frameOf("pigMc"), 55);
    ASSERT_TRUE(t.tap("pigMc.pt21"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("clue_taken4"));
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.root->slotHolding(12)) << "closed after its paper, the piggy bank goes";
    EXPECT_TRUE(t.root->slotHolding(21));
}

TEST(DollBoard, EachDollInItsOwnPlaceAnyOrderAndLeavingDuringTheDelayStillGivesTheLever) {
    Room t;
    const int dolls[] = {18, 6, 17, 13, 15};
    for (int k = 0; k < 5; ++k)
        t.put(k + 1, dolls[k]);
    t.g().go("zoom22");
    t.dragSlotOnto(1, "dollMc", 0, 120);
    EXPECT_TRUE(t.root->slotHolding(18)) << "dropped beside its hit area";
    t.dragItemOnto(18, "dollMc.dhit");
    EXPECT_TRUE(t.stored("doll_hitted5"));
    EXPECT_GT(t.frameOf("dollMc.d5"), 1) << "its own place shows it";
    EXPECT_EQ(t.frameOf("dollMc.d1"), 1);
    for (int doll : {6, 17, 13, 15})
        t.dragItemOnto(doll, "dollMc.dhit");
    EXPECT_TRUE(t.stored("alldoll_hitted"));
    t.g().go("main3"); // gone within the 300 ms
    t.wait(1000);
    t.g().go("zoom22");
    EXPECT_EQ(t.frameOf("dollMc"), 11);
    ASSERT_TRUE(t.at("dollMc.pt19"));
    EXPECT_TRUE(t.at("dollMc.pt19")->visible);
}

TEST(PlateAndLamp, EachTakesItsItemThenItsSecondStepAndOpensItsLock) {
    Room t;
    t.put(1, 3);
    t.put(2, 4);
    t.put(3, 2);
    t.put(4, 5);
    t.examineItem(3);
    ASSERT_EQ(t.label(), "iner1");
    t.dragItemOnto(4, "pmc.phit");
    EXPECT_TRUE(t.root->slotHolding(4)) << "the duster before the piece is refused";
    t.dragItemOnto(2, "pmc.phit");
    t.wait(1000);
    EXPECT_EQ(t.at("pmc")->currentLabel(), "a2");
    t.dragItemOnto(4, "pmc.dhit");
    t.wait(2000);
    EXPECT_EQ(t.frameOf("pmc"), 39);
    ASSERT_TRUE(t.tap("closeBtn"));
    t.g().go("zoom1");
    t.dial("aetyr_305");
    EXPECT_TRUE(t.stored("puzzlesolved1"));
    EXPECT_FALSE(t.root->slotHolding(3)) << "the plate lock uses up the plate";

    t.g().go("zoom6");
    t.dragItemOnto(5, "lampMc.phit");
    t.wait(1000);
    EXPECT_EQ(t.at("lampMc")->currentLabel(), "a2");
    t.g().go("main2");
    t.g().go("zoom6");
    EXPECT_EQ(t.at("lampMc")->currentLabel(), "a2") << "shown again it waits for its switch";
    ASSERT_TRUE(t.tap("lampMc.mc"));
    EXPECT_TRUE(t.stored("open1"));
    t.wait(1500);
    EXPECT_EQ(t.frameOf("lampMc"), 20);
    t.g().go("zoom4");
    t.dial("VYH_23");
    EXPECT_TRUE(t.stored("puzzlesolved2"));
}

TEST(WayOut, TheLeverThenItsPullEndTheLevelAndAGameLeftDuringTheRunEndsOnContinue) {
    Room t;
    t.put(1, 19);
    t.g().go("zoom23");
    t.dragItemOnto(19, "lmc.lhit");
    t.wait(1000);
    EXPECT_EQ(t.at("lmc")->currentLabel(), "a2");
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("lmc.mc"));
    EXPECT_TRUE(t.stored("open3"));
    t.wait(200);
    EXPECT_TRUE(t.data().locked());
    t.continueGame();
    EXPECT_EQ(t.label(), "zoom23");
    EXPECT_EQ(t.frameOf("lmc"), 118);
    t.wait(400);
    EXPECT_EQ(t.label(), "zoom23");
    t.wait(200);
    EXPECT_EQ(t.label(), "end");
}

// The locks that use up an examined item stand in room close-ups, never in that
// item's own close-up: closing it during the opening would lose the reward.
TEST(Bindings, ALockThatUsesUpAnItemDoesNotStandInThatItemsCloseUp) {
    LevelConfig c;
    plat::Library lib;
    level25::makeLevel(c, lib);
    const char* locks[] = {"aetyr_305", "awhasecopy5_395", "ghar_371", "raetj_344"};
    for (const char* cls : locks) {
        const SceneEntry* home = nullptr;
        for (const SceneEntry& e : c.scenes)
            for (const Prop& p : e.props)
                if (p.className == cls) home = &e;
        ASSERT_TRUE(home) << cls;
        EXPECT_EQ(home->kind, SceneKind::CloseUp) << cls;
        for (int item : level25::lockDefinition(cls).usedItems)
            for (const CloseUpRow& row : c.closeUps)
                if (row.itemKey == "i" + std::to_string(item)) {
                    EXPECT_NE(row.label, home->label) << cls;
                }
    }
}

// A coin or a doll lying in a room is drawn as itself: the number that tells
// it apart in the strip is not painted on the sofa's coin or the bed's doll.
TEST(RoomPictures, AThingLyingInARoomCarriesNoStripBadge) {
    Room t;
    t.g().go("main1");
    for (const char* part : {"pt7", "pt18"}) {
        plat::ClipPtr copy = t.at(part);
        ASSERT_TRUE(copy && copy->visible) << part;
        EXPECT_TRUE(enginetest::ownTexts(*copy).empty()) << part << " shows its badge";
    }
}

} // namespace
