// Level 19's own mechanics on the real level: the title that resumes the strip
// alone, the guarded garage, the suitcase and mobile close-ups and what their
// close button takes out, the car that wants three items, the gold board that
// fills from its first place, the slide's tracks and the ending that keeps
// input locked to the end page.

#include "levels/level19/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Railway : enginetest::LevelGame {
    Railway() : enginetest::LevelGame(level19::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    // Enters the answer of a dial lock shown on the scene.
    void dial(const std::string& lock) {
        const CycleDialSpec& dialDef = level19::dialLock(lock);
        for (size_t k = 0; k < dialDef.answer.size(); ++k)
            tapTimes(lock + ".N" + std::to_string(k + 1), dialDef.answer[k] - 1);
    }
    bool stores(const std::string& key) { return !g().sharedobj->get(key).isUndefined(); }
    // Leaves the level and loads it afresh on the same stores.
    void reload() {
        wait(50);
        stage->root().removeChild(root.get());
        root = LevelRoot::create(level19::makeLevel);
        stage->root().addChild(root);
        wait(50);
    }
};

TEST(Railway, RoomsWriteNoSaveACloseUpDoesAndResumeBringsBackTheStripAlone) {
    Railway t;
    for (const char* room : {"main2", "main3", "main1"})
        t.g().go(room);
    EXPECT_FALSE(t.stores("saved")) << "walking the rooms saves nothing";
    t.g().go("zoom9");
    EXPECT_TRUE(t.stores("saved"));
    ASSERT_TRUE(t.tap("pt7"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("gem_taken"));
    EXPECT_FALSE(t.stores("timeCount")) << "the level runs no clock";

    t.reload();
    EXPECT_TRUE(t.at("resumebtn")->visible);
    ASSERT_TRUE(t.tap("resumebtn"));
    t.wait(300);
    EXPECT_EQ(t.label(), "main1") << "every game starts in the first room";
    EXPECT_TRUE(t.root->slotHolding(7)) << "the strip comes back";
    EXPECT_FALSE(t.flag("gem_taken")) << "no flag is read back";
    t.g().go("zoom9");
    ASSERT_TRUE(t.at("pt7"));
    EXPECT_TRUE(t.at("pt7")->visible) << "the gem is on offer again";
}

// The level counts no time, so no clock box stands over its rooms, neither in
// a new game nor in a continued one.
TEST(Railway, NoClockBoxShowsInANewGameOrAContinuedOne) {
    Railway t;
    t.wait(2000);
    ASSERT_TRUE(t.g().child("timeText"));
    EXPECT_FALSE(t.g().child("timeText")->visibleOnStage()) << "a clock box in a new game";
    t.g().go("zoom9");
    t.wait(100);
    EXPECT_FALSE(t.g().child("timeText")->visibleOnStage()) << "a clock box on a close-up";
    t.reload();
    ASSERT_TRUE(t.tap("resumebtn"));
    t.wait(300);
    ASSERT_TRUE(t.g().child("timeText"));
    EXPECT_FALSE(t.g().child("timeText")->visibleOnStage()) << "a clock box in a continued game";
}

TEST(Railway, TheGarageBeforeTheGateOpensPlaysTheMessageSilentlyAndStays) {
    Railway t;
    size_t before = t.sounds().size();
    ASSERT_TRUE(t.tap("zoom33"));
    EXPECT_EQ(t.label(), "main1");
    EXPECT_EQ(t.at("msgMc")->currentFrame(), 2);
    EXPECT_TRUE(t.data().locked()) << "the message locks input while it shows";
    EXPECT_EQ(t.sounds().size(), before) << "no sound";
    t.wait(1000);
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("zoom33"));
    EXPECT_EQ(t.at("msgMc")->currentFrame(), 2) << "a second refusal shows it again";
    t.wait(1000);
    t.set({"gate_open"});
    ASSERT_TRUE(t.tap("zoom33"));
    EXPECT_EQ(t.label(), "zoom33");
}

TEST(Railway, TheCarWantsBothMedicinesAndTheBloodByTheirTakenFlags) {
    Railway t;
    t.put(1, 8);
    t.set({"gate_open", "glucose_taken", "blood_taken"});
    t.g().go("zoom33");
    t.dragItemOnto(8, "car.khit");
    EXPECT_FALSE(t.flag("carkey_hitted"));
    EXPECT_EQ(t.at("car.msgMc")->currentFrame(), 2) << "the car says what it misses";
    EXPECT_TRUE(t.g().slotShown(1)) << "the key stays";
    t.wait(1000);
    t.set({"medicine_taken"});
    t.dragItemOnto(8, "car.khit");
    EXPECT_TRUE(t.stored("carkey_hitted"));
    EXPECT_FALSE(t.root->slotHolding(8)) << "the key is used up";
    // From here to the end page the player can do nothing.
    for (int ms = 0; ms < 12000; ms += 250) {
        t.wait(250);
        if (t.label() == "end") break;
        ASSERT_TRUE(t.data().locked()) << "at " << ms << " ms on " << t.label();
    }
    EXPECT_EQ(t.label(), "end");
    EXPECT_FALSE(t.stores("saved")) << "the store is cleared";
}

TEST(Railway, TheSuitcaseLockKeepsTheMedicineOnOfferWhenItsCloseUpIsClosedEarly) {
    Railway t;
    t.put(1, 28);
    t.put(2, 30);
    t.set({"puzzlesolved9"});
    t.examineItem(30);
    ASSERT_EQ(t.label(), "iner1");
    t.dial("lock8");
    EXPECT_TRUE(t.stored("puzzlesolved8"));
    EXPECT_FALSE(t.root->slotHolding(28)) << "the mobile goes at the solve";
    t.wait(2000);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_TRUE(t.root->slotHolding(30)) << "closed before the medicine: the suitcase stays";
    t.examineItem(30);
    ASSERT_TRUE(t.at("lock8.pt31"));
    EXPECT_TRUE(t.at("lock8.pt31")->visible) << "the medicine is still on offer";
    ASSERT_TRUE(t.tap("lock8.pt31"));
    t.wait(1000);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.root->slotHolding(30)) << "closed after the medicine: the suitcase goes";
    EXPECT_TRUE(t.root->slotHolding(31));
}

TEST(Railway, TheGoldBoardFillsFromItsFirstPlaceAndOpensLaterRefusingGoldMeanwhile) {
    Railway t;
    const int golds[] = {27, 2, 16, 4, 5, 9, 15, 20, 21, 22, 23, 24, 25, 26};
    for (int k = 0; k < 14; ++k)
        t.put(k + 1, golds[k]);
    t.put(15, 1);
    t.g().go("zoom30");
    t.dragItemOnto(27, "gmc.ghit");
    t.dragItemOnto(2, "gmc.ghit");
    t.dragItemOnto(16, "gmc.ghit");
    EXPECT_TRUE(t.flag("gold_hitted3"));
    EXPECT_FALSE(t.flag("gold_hitted4"));
    EXPECT_TRUE(t.at("gmc.g3")->visible);
    EXPECT_FALSE(t.at("gmc.g4")->visible);
    t.dragItemOnto(1, "gmc.ghit");
    EXPECT_TRUE(t.root->slotHolding(1)) << "a bulb is refused";
    for (int k = 3; k < 14; ++k)
        t.dragItemOnto(golds[k], "gmc.ghit");
    EXPECT_TRUE(t.stored("allgold_hitted"));
    EXPECT_EQ(t.at("gmc")->currentFrame(), 1) << "the board waits 300 ms";
    t.wait(320);
    EXPECT_GT(t.at("gmc")->currentFrame(), 1);
    EXPECT_TRUE(t.data().locked());
    t.wait(2000);
    EXPECT_FALSE(t.data().locked());
    EXPECT_EQ(t.at("gmc")->currentFrame(), 30);
    ASSERT_TRUE(t.tap("gmc.pt29"));
    t.wait(1000);
    t.g().go("main4");
    t.g().go("zoom30");
    EXPECT_EQ(t.at("gmc")->currentFrame(), 30);
    EXPECT_FALSE(t.at("gmc.pt29")->visible) << "the flag taken stays gone";
    EXPECT_TRUE(t.at("gmc.pt28")->visible) << "the mobile is still on offer";
}

TEST(Railway, TheSlideMovesOnlyATileBesideTheBlankAndItsGoalWaitsForTheYardPlan) {
    Railway t;
    t.g().go("zoom6");
    ASSERT_TRUE(t.tap("slideMc.M7"));
    t.wait(300);
    EXPECT_EQ(t.at("slideMc.M7")->currentFrame(), 3) << "tile 7 is not beside the blank";
    for (const char* m : {"M6", "M12", "M8", "M10", "M7"}) {
        ASSERT_TRUE(t.tap(std::string("slideMc.") + m)) << m;
        t.wait(300);
    }
    for (size_t k = 0; k < 13; ++k)
        EXPECT_EQ(t.at("slideMc.M" + std::to_string(k + 1))->currentFrame(), level19::slideGoal()[k])
            << k + 1;
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "the goal without the yard plan";
    t.g().go("zoom4");
    t.g().go("zoom6");
    EXPECT_EQ(t.at("slideMc.M2")->currentFrame(), 4) << "shown again, the board starts afresh";
    for (const char* m : {"M6", "M12", "M8", "M10", "M7"}) {
        ASSERT_TRUE(t.tap(std::string("slideMc.") + m)) << m;
        t.wait(300);
    }
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    t.wait(350);
    EXPECT_EQ(t.label(), "main3");
    t.wait(2000);
    EXPECT_TRUE(t.flag("anim_over1"));
    ASSERT_TRUE(t.tap("wallMc.main4"));
    EXPECT_EQ(t.label(), "main4");
}

} // namespace
