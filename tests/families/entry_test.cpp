// The textEntry family: a keypad whose keys append their texts and whose OK
// compares the whole field with the answer and reads its gate at that moment.

#include "tests/families/family_level.h"

#include "platform/stage.h"

#include <gtest/gtest.h>

using namespace engine;
using familytest::addCloseUp;
using familytest::declare;
using familytest::Play;

namespace {

// Keys "A", "B", "AB", "+"; answer "A+" behind the flag "seen"; the open pad
// (frame 6) offers the star.
Play padLevel() {
    return Play([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"typed", "seen"});
        defineTextEntry(
            lib, "Pad",
            {.solvedFlag = "typed",
             .keys = numberedKeys("a", {"A", "B", "AB", "+"}),
             .answer = "A+",
             .gates = {"seen"},
             .opening = {.frames = 6,
                         .rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}, .x = 20, .y = 20}}}});
        addCloseUp(c, "zoom1", {{"Pad", "pad", 300, 100}});
    });
}

std::string field(Play& p) {
    return p.at("pad.txt")->text();
}

void press(Play& p, const std::vector<int>& keys) {
    for (int k : keys)
        ASSERT_TRUE(p.tap("pad.a" + std::to_string(k)));
}

} // namespace

TEST(TextEntry, OkAcceptsExactlyTheAnswerWithItsGateAndNothingButANewShowingClearsTheField) {
    struct Case {
        std::vector<int> keys;
        bool gate;
        std::string shown;
        bool solves;
    };
    const Case cases[] = {
        {{1, 4}, true, "A+", true},      {{3, 4}, true, "AB+", false}, // three characters
        {{1, 2}, true, "AB", false},                                   // two keys give the text of one
        {{1, 4, 2}, true, "A+B", false},                               // a key after the answer spoils it
        {{1, 4}, false, "A+", false},                                  // the gate is read at OK
    };
    for (const Case& k : cases) {
        Play p = padLevel();
        if (k.gate) p.set({"seen"});
        p.go("zoom1");
        EXPECT_EQ(field(p), "");
        press(p, k.keys);
        EXPECT_EQ(field(p), k.shown);
        ASSERT_TRUE(p.tap("pad.onBut"));
        EXPECT_EQ(p.stored("typed"), k.solves) << k.shown;
        if (!k.solves) {
            EXPECT_EQ(field(p), k.shown) << "a refused text stays";
            p.go("main1");
            p.go("zoom1");
            EXPECT_EQ(field(p), "") << "a new showing empties the field";
        }
    }
}

TEST(TextEntry, TheSolvedPadIgnoresItsKeysDuringTheDelayThenOpensAndStaysOpen) {
    Play p = padLevel();
    p.set({"seen"});
    p.go("zoom1");
    press(p, {1, 4});
    ASSERT_TRUE(p.tap("pad.onBut"));
    p.tap("pad.a2");
    EXPECT_EQ(field(p), "A+") << "the keys are dead once it is solved";
    p.wait(300);
    EXPECT_EQ(p.at("pad")->currentFrame(), 1) << "it waits its delay";
    p.wait(150);
    EXPECT_TRUE(p.g().data().locked()) << "the opening locks input";
    p.wait(1000);
    EXPECT_FALSE(p.g().data().locked());
    ASSERT_TRUE(p.tap("pad.pt5"));
    p.wait(1000);
    EXPECT_TRUE(p.flag("star_taken"));
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.at("pad")->currentFrame(), 6);
    EXPECT_FALSE(p.at("pad.pt5")->visible) << "the reward taken stays gone";
}
