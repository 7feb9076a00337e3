// The timed stop (running lights stopped on their lit frame) and the clue
// keypad (digit keys that show clue pictures) on the family level.

#include "engine/families/clue_keypad.h"
#include "engine/families/timed_stop.h"
#include "tests/families/family_level.h"

#include <gtest/gtest.h>

using namespace engine;
using familytest::addCloseUp;
using familytest::declare;
using familytest::Play;

namespace {

constexpr double kTick = 1000.0 / 24;

TimedStopSpec lightsDef() {
    return {.solvedFlag = "lights_done",
            .lights = 3,
            .lightFrames = {8, 12, 6},
            .litMs = {300, 250, 400},
            .opening = {.frames = 10,
                        .rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}, .x = 60, .y = 40}}}};
}

void lightsLevel(LevelConfig& c, plat::Library& lib) {
    declare(c, {"lights_done", "star_taken"});
    defineTimedStop(lib, "Lights", lightsDef());
    addCloseUp(c, "zoom1", {{"Lights", "panel", 300, 200}});
}

// Waits until light k stands lit.
void untilLit(Play& p, int k) {
    for (int n = 0; n < 200 && p.at("panel.g" + std::to_string(k))->currentFrame() != 2; ++n)
        p.wait(kTick / 2);
    ASSERT_EQ(p.at("panel.g" + std::to_string(k))->currentFrame(), 2);
}

} // namespace

TEST(TimedStop, EachLightIsLitFromTheFirstTickStaysLitLongEnoughAndLoopsWithinTwoSeconds) {
    Play p(lightsLevel);
    p.go("zoom1");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(p.at("panel.g" + std::to_string(k))->currentFrame(), 1);
    p.wait(kTick + 1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(p.at("panel.g" + std::to_string(k))->currentFrame(), 2) << "lit from the first tick";
    p.wait(240);
    EXPECT_EQ(p.at("panel.g2")->currentFrame(), 2) << "still lit a quarter second on";
    p.wait(200);
    EXPECT_NE(p.at("panel.g2")->currentFrame(), 2) << "and then it runs on";
    for (int k = 1; k <= 3; ++k)
        EXPECT_LE(timedStopRoundMs(lightsDef(), k), 2000);
}

TEST(TimedStop, APressStopsItsLightOnlyWhileLitAndTheThirdStopSolvesAfterTheDelay) {
    Play p(lightsLevel);
    p.go("zoom1");
    p.wait(kTick + 1);
    p.wait(450); // every light has left its lit frame
    ASSERT_NE(p.at("panel.g1")->currentFrame(), 2);
    ASSERT_TRUE(p.tap("panel.f1"));
    p.wait(3000);
    EXPECT_NE(p.at("panel.g1")->currentFrame(), 2) << "a press off the lit frame changes nothing";
    untilLit(p, 1);
    ASSERT_TRUE(p.tap("panel.f1"));
    p.wait(3000);
    EXPECT_EQ(p.at("panel.g1")->currentFrame(), 2) << "stopped on its lit frame";
    EXPECT_TRUE(p.sounds().empty()) << "the buttons are silent";
    untilLit(p, 3);
    ASSERT_TRUE(p.tap("panel.f3"));
    EXPECT_FALSE(p.flag("lights_done"));
    untilLit(p, 2);
    ASSERT_TRUE(p.tap("panel.f2"));
    EXPECT_TRUE(p.stored("lights_done")) << "the third stop stores the flag";
    p.wait(380);
    EXPECT_EQ(p.at("panel")->currentFrame(), 1);
    p.wait(100 + 9 * kTick);
    EXPECT_TRUE(p.family("panel")->atEnd());
    EXPECT_FALSE(p.data().locked());
    ASSERT_TRUE(p.tap("panel.pt5")) << "its reward on offer";
}

TEST(TimedStop, LeavingWithLightsStoppedStartsThemAllAgainAndASolvedPanelOpensAtOnce) {
    Play p(lightsLevel);
    p.go("zoom1");
    untilLit(p, 1);
    ASSERT_TRUE(p.tap("panel.f1"));
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.at("panel.g1")->currentFrame(), 1) << "running afresh";
    p.wait(kTick + 1);
    p.wait(400);
    EXPECT_NE(p.at("panel.g1")->currentFrame(), 2);
    p.data().set("lights_done", true);
    p.go("main1");
    p.go("zoom1");
    EXPECT_TRUE(p.family("panel")->atEnd());
}

// ---------------------------------------------------------------- clue keypad

namespace {

void tvLevel(LevelConfig& c, plat::Library& lib) {
    declare(c, {"remote_in"});
    defineClueKeypad(
        lib, "Tv",
        {.onFlag = "remote_in", .clueDigits = {"2", "6", "5", "9"}, .pictures = {"🐱", "🐶", "🐟", "🐦"}});
    addCloseUp(c, "zoom1", {{"Tv", "wtv", 300, 150}});
}

} // namespace

TEST(ClueKeypad, KeysWaitForTheFlagThenClueDigitsShowTheirFrameAndTheOthersFrame1) {
    Play p(tvLevel);
    p.go("zoom1");
    plat::ClipPtr tv = p.at("wtv");
    EXPECT_EQ(tv->currentFrame(), 1);
    ASSERT_FALSE(p.at("wtv.n2")->buttonMode) << "no key listens before the flag";
    p.tap("wtv.n2");
    EXPECT_EQ(p.at("wtv.tvMc")->currentFrame(), 1);

    p.data().set("remote_in", true);
    tv->gotoAndPlay(2); // as the drop plays it
    p.wait(3 * kTick);
    EXPECT_EQ(tv->currentFrame(), 2) << "round through frame 1 and back to stay";
    ASSERT_TRUE(p.tap("wtv.n2"));
    EXPECT_EQ(p.at("wtv.tvMc")->currentLabel(), "2");
    ASSERT_TRUE(p.tap("wtv.n6"));
    EXPECT_EQ(p.at("wtv.tvMc")->currentLabel(), "6") << "a later clue replaces the picture";
    for (const char* other : {"wtv.n0", "wtv.n1", "wtv.n3", "wtv.n4", "wtv.n7", "wtv.n8"}) {
        ASSERT_TRUE(p.tap("wtv.n9"));
        ASSERT_TRUE(p.tap(other));
        EXPECT_EQ(p.at("wtv.tvMc")->currentFrame(), 1) << other;
    }
    EXPECT_TRUE(p.sounds().empty());
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.at("wtv")->currentFrame(), 2) << "a later showing opens with the keys live";
    EXPECT_EQ(p.at("wtv.tvMc")->currentFrame(), 1);
    ASSERT_TRUE(p.tap("wtv.n5"));
    EXPECT_EQ(p.at("wtv.tvMc")->currentLabel(), "5");
}
