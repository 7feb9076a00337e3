// Level 11's own mechanics on the real level: the title buttons' slide, the
// mirror that comes back after each use, the bolts that fill the holder in drop
// order, the clock's needles, the press panel's four gates, the car park's
// first moves, the drawer's handle, and the garage door that keeps input off
// from the fourth button to the end page.

#include "levels/level11/level.h"
#include "tests/engine/level_harness.h"

#include "platform/stage.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Garage : enginetest::LevelGame {
    explicit Garage(bool play = true) : enginetest::LevelGame(level11::makeLevel) {
        if (!play) return;
        wait(3200); // the title buttons slide in
        newGame();
    }
    // Drags the slot that holds `item` onto the clip at `path` and lets the scene settle.
    void use(int item, const std::string& path, double settleMs = 3000) {
        dragItemOnto(item, path);
        wait(settleMs);
    }
};

TEST(Garage, TheTitleButtonsSlideToTheirPointsTwoSecondsAfterTheTitleShows) {
    Garage t(false);
    ASSERT_EQ(t.label(), "start");
    EXPECT_EQ(t.g().sharedobj->name(), "abcdef");
    plat::ClipPtr play = t.at("playbtn");
    double x0 = play->x;
    t.wait(1950);
    EXPECT_EQ(play->x, x0) << "still where the title picture placed it";
    t.wait(1200);
    const std::pair<const char*, plat::Point> ends[] = {
        {"playbtn", {290, 400.35}}, {"continuebtn", {500, 400.35}}, {"mbut", {713.05, 400.35}}};
    for (const auto& [name, at] : ends) {
        plat::ClipPtr b = t.at(name);
        ASSERT_TRUE(b) << name;
        EXPECT_DOUBLE_EQ(b->x, at.x) << name;
        EXPECT_DOUBLE_EQ(b->y, at.y) << name;
    }
    EXPECT_FALSE(t.at("continuebtn")->visible) << "nothing saved yet";
}

TEST(Garage, TheMirrorIsRefusedBeforeTheCabinetIsOpenAndComesBackAfterEveryUse) {
    Garage t;
    t.put(1, 4);
    t.put(2, 1);
    t.g().go("zoom4");
    t.use(4, "pmc.ghit");
    EXPECT_TRUE(t.g().slotShown(1)) << "refused at \"a1\"";
    t.set({"gum_hitted", "open2", "open3"});
    t.g().go("main2");
    t.g().go("zoom4");
    ASSERT_EQ(t.at("pmc")->currentLabel(), "a4");
    for (int use = 1; use <= 2; ++use) {
        t.dragItemOnto(4, "pmc.mhit");
        EXPECT_FALSE(t.g().slotShown(1)) << use;
        EXPECT_TRUE(t.g().placed[1]) << "its slot stays taken";
        EXPECT_EQ(t.g().slotItem(2), 1) << "the strip does not close up";
        t.wait(1000);
        EXPECT_FALSE(t.flag("mirror_hitted") && use == 1) << "set only when the beam has turned";
        t.wait(1500);
        EXPECT_TRUE(t.g().slotShown(1)) << use;
        EXPECT_TRUE(t.flag("mirror_hitted"));
        EXPECT_TRUE(t.stored("mirror_hitted"));
        EXPECT_EQ(t.at("pmc")->currentLabel(), "a4");
        EXPECT_FALSE(t.data().locked());
    }
}

TEST(Garage, BoltsFillTheHolderInDropOrderWhicheverBoltAndItOpensWithTheFourthTightNut) {
    const std::vector<int> orders[] = {{2, 5, 6, 7}, {7, 6, 5, 2}, {6, 2, 7, 5}};
    for (const std::vector<int>& order : orders) {
        Garage t;
        for (int k = 0; k < 4; ++k)
            t.put(k + 1, order[static_cast<size_t>(k)]);
        t.g().go("zoom12");
        for (int k = 0; k < 4; ++k) {
            t.use(order[static_cast<size_t>(k)], "bmc.bhit", 1000);
            for (int f = 1; f <= 4; ++f)
                EXPECT_EQ(t.flag("bolt_hitted" + std::to_string(f)), f <= k + 1)
                    << order[0] << " place " << f;
        }
        EXPECT_FALSE(t.g().placed[1]) << "every bolt used up";
        for (int k : {4, 2, 1}) {
            ASSERT_TRUE(t.tap("bmc.b" + std::to_string(k) + ".nut"));
            t.wait(1500);
        }
        EXPECT_FALSE(t.flag("allnut_click"));
        // Shown again with three nuts tight: the holder still waits.
        t.g().go("main2");
        t.g().go("zoom12");
        EXPECT_EQ(t.at("bmc")->currentFrame(), 1);
        ASSERT_TRUE(t.tap("bmc.b3.nut"));
        t.wait(2000);
        EXPECT_TRUE(t.flag("allnut_click"));
        EXPECT_TRUE(t.at("bmc.pt8")->visible);
        EXPECT_TRUE(t.at("bmc.pt9")->visible);
    }
}

TEST(Garage, TheClockShowsItsHandsOnly300MsAfterTheSecondNeedleInEitherOrder) {
    for (bool first19 : {true, false}) {
        Garage t;
        t.put(1, first19 ? 19 : 20);
        t.put(2, first19 ? 20 : 19);
        t.g().go("zoom25");
        t.use(first19 ? 19 : 20, "clockMc.nhit");
        EXPECT_TRUE(t.flag(first19 ? "needle_hitted1" : "needle_hitted2"));
        EXPECT_FALSE(t.flag("bothneedles_hitted"));
        EXPECT_EQ(t.at("clockMc")->currentFrame(), 1);
        EXPECT_FALSE(t.at("clockMc.N1")) << "no hands to turn yet";
        t.dragItemOnto(first19 ? 20 : 19, "clockMc.nhit");
        EXPECT_TRUE(t.flag("bothneedles_hitted"));
        EXPECT_TRUE(t.stored("bothneedles_hitted"));
        t.wait(250);
        EXPECT_EQ(t.at("clockMc")->currentFrame(), 1);
        t.wait(100);
        EXPECT_EQ(t.at("clockMc")->currentFrame(), 2);
        ASSERT_TRUE(t.at("clockMc.N1"));
        EXPECT_EQ(t.at("clockMc.N1")->currentFrame(), 1);
    }
}

TEST(Garage, ThePressPanelNeedsAllFourCabinetsAndAFullEntryIsEmptiedByTheNextPress) {
    Garage t;
    t.set({"open4", "open5", "open6"});
    t.g().go("zoom0");
    for (const char* b : {"S1", "S2", "S3", "S4"})
        ASSERT_TRUE(t.tap(std::string("pressMc.") + b));
    EXPECT_FALSE(t.flag("puzzlesolved2"));
    EXPECT_EQ(t.at("pressMc")->var("str").asText(), "S1S2S3S4") << "the entry stays full";
    t.set({"open7"});
    ASSERT_TRUE(t.tap("pressMc.S1"));
    EXPECT_EQ(t.at("pressMc")->var("str").asText(), "") << "past the answer's end: a mismatch";
    for (const char* b : {"S1", "S3", "S2"})
        ASSERT_TRUE(t.tap(std::string("pressMc.") + b));
    EXPECT_EQ(t.at("pressMc")->var("str").asText(), "") << "S3 emptied it; S2 cannot begin a run";
    for (const char* b : {"S1", "S2", "S3", "S4"})
        ASSERT_TRUE(t.tap(std::string("pressMc.") + b));
    EXPECT_TRUE(t.flag("puzzlesolved2"));
    EXPECT_TRUE(t.data().locked()) << "locked the moment it is solved";
    t.wait(2000);
    EXPECT_TRUE(t.at("pressMc.pt6")->visible);
}

TEST(Garage, AtTheStartOnlyTheBottomCarMovesAndFirstToThirdIsAlwaysBlocked) {
    Garage t;
    t.set({"open14"});
    t.g().go("zoom9");
    auto move = [&](int from, int to) {
        ASSERT_TRUE(t.tap("carBoard.a" + std::to_string(from)));
        ASSERT_TRUE(t.tap("carBoard.a" + std::to_string(to)));
        t.wait(3000);
    };
    auto car = [&](int cell) { return t.at("carBoard.a" + std::to_string(cell))->currentFrame() == 1; };
    for (auto [from, to] : {std::pair{1, 2}, {4, 6}, {7, 8}, {1, 3}}) {
        move(from, to);
        EXPECT_TRUE(car(from)) << from << " to " << to << " is blocked";
        EXPECT_FALSE(car(to));
    }
    move(10, 12);
    EXPECT_TRUE(car(12));
    EXPECT_FALSE(car(10)) << "two steps through cell 11";
    // With the bottom car in cell 12, first-to-third moves still cross it.
    for (auto [from, to] : {std::pair{7, 9}, {4, 6}, {1, 3}}) {
        move(from, to);
        EXPECT_TRUE(car(from)) << from << " to " << to;
    }
    move(7, 8);
    EXPECT_TRUE(car(8)) << "down, along and up: cells 10 and 11 are free";
}

TEST(Garage, AStickLaidOnAnySlotTouchesThatSlotOnly) {
    Garage t;
    t.set({"open12", "open13"});
    t.g().go("zoom28");
    plat::ClipPtr stick = t.at("stickMc.match1");
    ASSERT_TRUE(stick);
    stick->gotoAndStop(1);
    for (int n = 1; n <= 21; ++n) {
        plat::ClipPtr slot = t.at("stickMc.stick" + std::to_string(n));
        ASSERT_TRUE(slot) << n;
        // The stick's centre on the slot's centre, as a drag lays it.
        plat::Rect want = slot->stageBounds(), have = stick->stageBounds();
        stick->x += want.x + want.w / 2 - (have.x + have.w / 2);
        stick->y += want.y + want.h / 2 - (have.y + have.h / 2);
        for (int m = 1; m <= 21; ++m)
            EXPECT_EQ(plat::Stage::hitTestPixels(*stick, *t.at("stickMc.stick" + std::to_string(m))), m == n)
                << "a stick on slot " << n << " and slot " << m;
    }
}

TEST(Garage, TheDrawerWithItsHandleButNotOpenedWaitsForItsPull) {
    Garage t;
    t.set({"handle_hitted"});
    t.g().go("zoom20");
    plat::ClipPtr dmc = t.at("dmc");
    EXPECT_EQ(dmc->currentFrame(), 2);
    EXPECT_EQ(t.at("dmc.b1")->currentFrame(), 11) << "the handle stands in";
    ASSERT_TRUE(t.tap("dmc.mc"));
    EXPECT_TRUE(t.flag("open11"));
    t.wait(1000);
    EXPECT_TRUE(t.at("dmc.pt17")->visible);
    // Shown again once open, the handle's last frame sends the drawer back to 2, which opens again.
    t.g().go("main3");
    t.g().go("zoom20");
    EXPECT_EQ(t.at("dmc")->currentFrame(), 11);
}

TEST(Garage, TheFourthButtonKeepsInputOffFromItsDropToTheEndPage) {
    Garage t;
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, std::vector<int>{9, 13, 26, 27}[static_cast<size_t>(k)]);
    t.g().go("zoom30");
    // On the door's picture, away from its sockets' drop area: back to its slot.
    t.dragSlotTo(2, t.at("lockMc")->localToStage({100, 120}));
    EXPECT_FALSE(t.flag("button_hitted1"));
    EXPECT_TRUE(t.g().slotShown(2));
    for (int item : {13, 9, 27}) {
        t.use(item, "lockMc.bhit", 1000);
        EXPECT_EQ(t.at("lockMc")->currentFrame(), 1) << "the first three start only their places";
    }
    EXPECT_TRUE(t.flag("button_hitted3"));
    t.dragItemOnto(26, "lockMc.bhit");
    EXPECT_TRUE(t.flag("button_hitted4"));
    EXPECT_TRUE(t.stored("allbuttons_hitted"));
    t.wait(280);
    EXPECT_EQ(t.at("lockMc")->currentFrame(), 1);
    // The fourth place gives its lock back on its frame 10, after the door has begun.
    for (double at = 300; at < 2400; at += 50) {
        t.wait(50);
        ASSERT_TRUE(t.data().locked()) << at << " ms after the drop";
        ASSERT_NE(t.label(), "end");
    }
    t.wait(500);
    EXPECT_EQ(t.label(), "end");
    EXPECT_FALSE(t.data().locked());
}

TEST(Garage, AContinuedGameLeftDuringTheDoorEndsWhenTheDoorIsShown) {
    Garage t;
    t.set({"allbuttons_hitted", "button_hitted1", "button_hitted2", "button_hitted3", "button_hitted4"});
    t.g().go("zoom30");
    EXPECT_EQ(t.at("lockMc")->currentFrame(), 46);
    EXPECT_TRUE(t.data().locked());
    t.wait(450);
    EXPECT_EQ(t.label(), "zoom30");
    t.wait(100);
    EXPECT_EQ(t.label(), "end");
}

} // namespace
