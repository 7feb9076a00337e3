// Level 28's own mechanics on the real level: the magnifier that comes back
// from the pot after every look, the man who takes clothes only after the hint
// and uses the hint up with his play, the cup that fills in drop order, the
// t-shirt window's gate, the cabinet's door and toggles, the hidden safe's gate,
// the close list, the exit of a continued game and the rooms that record less.

#include "levels/level28/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Room : enginetest::LevelGame {
    Room() : enginetest::LevelGame(level28::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    int frameOf(const std::string& path) { return at(path) ? at(path)->currentFrame() : 0; }
};

TEST(Magnifier, ComesBackFromThePotAfterEveryLookUntilTheStrongboxUsesItUp) {
    Room t;
    t.put(1, 5);
    t.put(2, 8);
    t.put(3, 9);
    t.g().go("zoom11");
    for (int look = 0; look < 2; ++look) {
        t.dragItemOnto(8, "potMc.mhit");
        EXPECT_TRUE(t.stored("magnifier_hitted"));
        EXPECT_FALSE(t.g().slotShown(2)) << "hidden while the pot plays";
        EXPECT_TRUE(t.g().placed[2]) << "but its slot is kept";
        EXPECT_TRUE(t.data().locked());
        t.wait(104 * 1000.0 / 24);
        EXPECT_TRUE(t.g().slotShown(2)) << "given back on frame 106, look " << look;
        EXPECT_EQ(t.g().slotItem(2), 8) << "in the same slot";
        EXPECT_FALSE(t.data().locked());
        t.wait(100);
        EXPECT_EQ(t.frameOf("potMc"), 1) << "the pot rewinds, ready again";
    }
    // The strongbox takes it for good; the pot then stays as it is.
    t.g().go("zoom5");
    t.tapTimes("lockMc.N2", 2);
    t.tapTimes("lockMc.N3", 3);
    t.tapTimes("lockMc.N4", 1);
    EXPECT_TRUE(t.stored("puzzlesolved4"));
    EXPECT_FALSE(t.root->slotHolding(8));
    t.g().go("zoom11");
    EXPECT_EQ(t.frameOf("potMc"), 1);
}

TEST(Man, TakesClothesOnlyOnceTheHintWasReadAndUsesTheHintUpAsHePlays) {
    Room t;
    t.put(1, 9);
    t.put(2, 7);
    for (int k = 0; k < 4; ++k)
        t.put(3 + k, 10 + k);
    t.examineItem(9);
    ASSERT_EQ(t.label(), "iner8");
    t.dragItemOnto(10, "manMc.dhit");
    EXPECT_FALSE(t.flag("dress_hitted1")) << "the hint paper was never read";
    EXPECT_TRUE(t.root->slotHolding(10)) << "back in the strip";
    // The hint read in an earlier game counts as well.
    t.set({"hint_seen"});
    t.dragItemOnto(12, "manMc.dhit");
    EXPECT_TRUE(t.stored("dress_hitted3")) << "the shirt has its own place";
    EXPECT_FALSE(t.flag("dress_hitted1"));
    t.wait(2000);
    for (int item : {10, 11, 13})
        t.dragItemOnto(item, "manMc.dhit"), t.wait(2000);
    EXPECT_TRUE(t.flag("alldress_hitted"));
    EXPECT_TRUE(t.stored("alldress_hitted"));
}

TEST(Man, TheFourthPieceHoldsInputUntilTheHintLeavesAndTheManPlays) {
    Room t;
    t.set({"hint_seen", "dress_hitted1", "dress_hitted3", "dress_hitted4"});
    t.put(1, 9);
    t.put(2, 7);
    t.put(3, 11);
    t.examineItem(9);
    EXPECT_EQ(t.frameOf("manMc.d1"), 28) << "placed pieces show at their last frame";
    EXPECT_EQ(t.frameOf("manMc.d2"), 1);
    t.dragItemOnto(11, "manMc.dhit");
    ASSERT_TRUE(t.stored("alldress_hitted"));
    EXPECT_TRUE(t.data().locked()) << "the tie's own run holds input";
    t.wait(280);
    EXPECT_TRUE(t.root->slotHolding(7));
    EXPECT_EQ(t.frameOf("manMc"), 1);
    EXPECT_TRUE(t.data().locked()) << "the player cannot leave before the step";
    t.wait(40);
    EXPECT_FALSE(t.root->slotHolding(7)) << "the hint leaves as the man starts";
    EXPECT_GT(t.frameOf("manMc"), 1);
    t.wait(2000);
    EXPECT_EQ(t.frameOf("manMc"), 24);
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("manMc.pt24"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("coin_taken6"));
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.root->slotHolding(9)) << "the man's picture goes once his coin is taken";
}

TEST(Cup, FillsItsPlacesInDropOrderAndPlaysAfterTheSixth) {
    Room t;
    const int coins[] = {24, 16, 14, 18, 15, 17};
    for (int k = 0; k < 6; ++k)
        t.put(k + 1, coins[k]);
    t.g().go("zoom24");
    t.dragItemOnto(24, "cupMc");
    EXPECT_TRUE(t.stored("coin_hitted1")) << "item 24 first takes place 1";
    t.wait(1000);
    t.dragItemOnto(14, "cupMc.c1");
    EXPECT_FALSE(t.flag("coin_hitted2")) << "a coin off the cup's hit area goes back";
    for (int k = 1; k < 6; ++k) {
        t.dragItemOnto(coins[k], "cupMc.chit");
        EXPECT_TRUE(t.flag("coin_hitted" + std::to_string(k + 1)));
        if (k < 5) t.wait(1000);
    }
    EXPECT_TRUE(t.stored("allcoin_hitted"));
    t.wait(280);
    EXPECT_EQ(t.frameOf("cupMc"), 1);
    t.wait(40);
    EXPECT_GT(t.frameOf("cupMc"), 1);
    t.wait(2000);
    ASSERT_TRUE(t.at("cupMc.pt19"));
    EXPECT_TRUE(t.at("cupMc.pt19")->visible);
}

// The texts a clip and everything in it draw (a badge's letter), in drawing order.
std::vector<std::string> textsIn(const plat::Clip& c) {
    std::vector<plat::Stage::StageShape> shapes;
    plat::Stage::collectShapes(c, shapes, false);
    std::vector<std::string> out;
    for (const plat::Stage::StageShape& s : shapes)
        if (s.shape.kind == plat::ShapeKind::Text && !s.shape.text.empty()) out.push_back(s.shape.text);
    return out;
}

// Each of the cup's places shows the very coin put in it, by its letter, and
// names nothing while empty; also in a continued game.
TEST(Cup, APlaceShowsTheCoinPutInItAndAnEmptyOneNamesNothing) {
    Room t;
    t.put(1, 24);
    t.put(2, 16);
    t.g().go("zoom24");
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(textsIn(*t.at("cupMc.c" + std::to_string(k))).empty()) << "place " << k;
    t.dragItemOnto(24, "cupMc.chit");
    t.wait(1000);
    t.dragItemOnto(16, "cupMc.chit");
    t.wait(1000);
    t.g().go("start");
    ASSERT_TRUE(t.tap("continuebtn"));
    t.wait(300);
    t.g().go("zoom24");
    EXPECT_EQ(textsIn(*t.at("cupMc.c1")), std::vector<std::string>{"F"}) << "coin F, item 24, went in first";
    EXPECT_EQ(textsIn(*t.at("cupMc.c2")), std::vector<std::string>{"C"}) << "coin C, item 16";
    EXPECT_TRUE(textsIn(*t.at("cupMc.c3")).empty());
}

TEST(TshirtWindow, OpensFromAnyPieceAndStoresItsGateOnlyWithAllFour) {
    Room t;
    t.set({"tshirt_taken1", "tshirt_taken2", "tshirt_taken4"});
    t.put(1, 25);
    t.examineItem(25);
    ASSERT_EQ(t.label(), "iner3");
    EXPECT_TRUE(t.at("tshirtMc.t1")->visible);
    EXPECT_FALSE(t.at("tshirtMc.t3")->visible);
    EXPECT_FALSE(t.at("code")->visible) << "no code without the fourth piece";
    EXPECT_FALSE(t.flag("clue_seen2"));
    ASSERT_TRUE(t.tap("closeBtn"));
    t.set({"tshirt_taken3"});
    t.put(2, 22);
    t.examineItem(22);
    ASSERT_EQ(t.label(), "iner3");
    EXPECT_TRUE(t.at("tshirtMc.t3")->visible);
    EXPECT_TRUE(t.at("code")->visible);
    EXPECT_TRUE(t.stored("clue_seen2"));
}

TEST(Cabinet, AStoredDoorShowsTheTogglesAfreshAndTheSolveUsesUpTheClue) {
    Room t;
    t.put(1, 19);
    t.g().go("zoom12");
    EXPECT_EQ(t.frameOf("lockMc"), 1);
    ASSERT_TRUE(t.tap("lockMc.mc"));
    EXPECT_TRUE(t.stored("open6"));
    t.wait(1000);
    EXPECT_EQ(t.at("lockMc")->currentLabel(), "a2");
    t.tapTimes("lockMc.N2", 2);
    EXPECT_EQ(t.frameOf("lockMc.N2"), 2) << "a clicked toggle stays at state 2";
    // The right pattern without the clue seen opens nothing.
    for (int n : {3, 4, 5, 6, 8, 9, 11})
        t.tapTimes("lockMc.N" + std::to_string(n), 1);
    EXPECT_FALSE(t.flag("puzzlesolved7"));
    t.g().go("main3");
    t.g().go("zoom12");
    EXPECT_EQ(t.at("lockMc")->currentLabel(), "a2") << "the door stays open";
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(t.frameOf("lockMc.N" + std::to_string(n)), 1) << "toggle " << n;
    t.set({"clue_seen7"});
    for (int n : {2, 3, 4, 5, 6, 8, 9, 11})
        t.tapTimes("lockMc.N" + std::to_string(n), 1);
    EXPECT_TRUE(t.stored("puzzlesolved7"));
    EXPECT_FALSE(t.root->slotHolding(19));
    t.wait(3000);
    EXPECT_EQ(t.frameOf("lockMc"), 41);
    EXPECT_FALSE(t.data().locked());
}

TEST(HiddenSafe, StaysShutUntilTheWallPanelIsOpenAndAClickOnALastNumberThenSolvesIt) {
    Room t;
    t.g().go("zoom10");
    t.tapTimes("lockMc.N1", 2);
    t.tapTimes("lockMc.N2", 4);
    t.tapTimes("lockMc.N3", 9);
    t.tapTimes("lockMc.N4", 7);
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved6"));
    t.set({"puzzlesolved5"});
    t.tapTimes("lockMc.N3", 1); // 10 is its last number: it stays, and the check runs
    EXPECT_EQ(t.frameOf("lockMc.N3"), 10);
    EXPECT_TRUE(t.stored("puzzlesolved6"));
}

TEST(CloseList, TheShoeGoesOnlyOnceTheBladeIsTaken) {
    Room t;
    t.put(1, 3);
    t.examineItem(3);
    ASSERT_EQ(t.label(), "iner1");
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_TRUE(t.root->slotHolding(3)) << "the blade is still inside";
    t.examineItem(3);
    ASSERT_TRUE(t.tap("opMc.mc"));
    t.wait(3000);
    ASSERT_TRUE(t.tap("opMc.pt21"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("blade_taken"));
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.root->slotHolding(3));
    EXPECT_TRUE(t.root->slotHolding(21));
}

TEST(Exit, AContinuedGameLeftDuringTheExitEndsOnTheDocumentsCloseUp) {
    Room t;
    t.set({"open7", "file_taken"});
    t.put(1, 20);
    t.examineItem(20);
    ASSERT_EQ(t.label(), "iner10");
    EXPECT_EQ(t.frameOf("exitMc"), 71);
    t.wait(600);
    EXPECT_EQ(t.label(), "end");
    EXPECT_FALSE(t.data().locked());
}

TEST(Rooms, TheBedroomStoresNoSaveAndTheLivingRoomRecordsNothing) {
    Room t;
    t.g().go("main2");
    t.g().sharedobj->clear();
    t.g().go("main3");
    EXPECT_TRUE(t.g().sharedobj->get("labelname").isUndefined()) << "the living room records nothing";
    EXPECT_FALSE(t.g().saved());
    t.g().go("main1");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "main1");
    EXPECT_FALSE(t.g().saved()) << "the bedroom writes no \"saved\"";
    t.g().go("main2");
    EXPECT_TRUE(t.g().saved());
}

TEST(Links, EveryClickOpensItsPageAndStoresNothing) {
    Room t;
    t.g().go("zoom14");
    size_t before = t.browser.opened().size();
    ASSERT_TRUE(t.tap("link1"));
    ASSERT_TRUE(t.tap("link1"));
    ASSERT_TRUE(t.tap("link2"));
    ASSERT_EQ(t.browser.opened().size(), before + 3);
    EXPECT_EQ(t.browser.opened()[before], level28::kPortalPage1);
    EXPECT_EQ(t.browser.opened()[before + 2], level28::kPortalPage2);
    EXPECT_EQ(t.label(), "zoom14");
}

} // namespace
