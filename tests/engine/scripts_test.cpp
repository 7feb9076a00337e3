// The fixture level played by the headless player, through the same input path
// as a person.

#include "tests/engine/harness.h"

#include <gtest/gtest.h>

using enginetest::runPlay;
using enginetest::withOptions;

TEST(Scripts, WalkthroughFromAFreshStore) {
    enginetest::FixtureHost host;
    play::PlayerOptions opts;
    opts.out = [](const std::string&) {};
    auto r = play::runScriptFile(FIXTURE_WALKTHROUGH, host, opts);
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
}

// With a strip holding more than its window shows, every item the walkthrough
// takes lands out of view: drag, examine and seek scroll the strip first.
TEST(Scripts, WalkthroughWithACrowdedStrip) {
    enginetest::FixtureHost host(enginetest::crowdedFixture());
    play::PlayerOptions opts;
    opts.out = [](const std::string&) {};
    auto r = play::runScriptFile(FIXTURE_WALKTHROUGH, host, opts);
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
}

// Continue after a kill in the middle of play brings back what was stored:
// the scene, the strip, the flags and the clock.
TEST(Scripts, ContinueAfterRestartBringsBackWhatWasStored) {
    const char* script = "launch\n"
                         "tap playbtn\n"
                         "tap backbtn\n"
                         "wait 10\n"
                         "tap pt2\n"
                         "seek pt1\n"
                         "tap pt1\n"
                         "wait 1500\n"
                         "expect store inven2 [true,true,1,i1]\n"
                         "expect store labelname zoom1\n"
                         "restart\n"
                         "expect label start\n"
                         "tap continuebtn\n"
                         "wait 10\n"
                         "expect label zoom1\n"
                         "expect item 1\n"
                         "expect item 2\n"
                         "expect flag key_taken\n"
                         "expect flag knife_taken\n"
                         "expect noitem 3\n"
                         "expect store timeCount 3\n";
    for (auto flow : {engine::TitleFlow::RestoreOnTitle, engine::TitleFlow::RestoreOnContinue}) {
        auto r = runPlay(script, withOptions([flow](engine::LevelConfig& c) { c.titleFlow = flow; }));
        EXPECT_EQ(r.exitCode, 0) << int(flow) << " line " << r.line << ": " << r.message;
    }
}

// A save made and then a new game: play clears it, and play again leaves a title
// with nothing to continue.
TEST(Scripts, TitleFlowsAfterASaveAndAfterPlayAgain) {
    const char* script = "launch\n"
                         "tap playbtn\n"
                         "tap backbtn\n"
                         "wait 10\n"
                         "tap pt2\n"
                         "wait 1500\n"
                         "restart\n"
                         "tap playbtn\n"
                         "wait 10\n"
                         "expect store knife_taken undefined\n"
                         "expect flag knife_taken false\n"
                         "tap backbtn\n"
                         "wait 10\n"
                         "expect noitem 2\n"
                         "expect label main1\n"
                         "tap pt2\n"
                         "wait 1500\n"
                         "expect item 2\n";
    for (auto flow : {engine::TitleFlow::RestoreOnTitle, engine::TitleFlow::RestoreOnContinue}) {
        auto r = runPlay(script, withOptions([flow](engine::LevelConfig& c) { c.titleFlow = flow; }));
        EXPECT_EQ(r.exitCode, 0) << int(flow) << " line " << r.line << ": " << r.message;
    }
}

// Resume brings back the strip only; flags start false and the first room shows.
TEST(Scripts, ResumeOnlyBringsBackTheStripAlone) {
    auto r = runPlay("launch\n"
                     "tap playbtn\n"
                     "wait 10\n"
                     "expect label main1\n"
                     "tap pt2\n"
                     "goto zoom1\n"
                     "wait 1500\n"
                     "restart\n"
                     "tap resumebtn\n"
                     "wait 10\n"
                     "expect label main1\n"
                     "expect item 2\n"
                     "expect flag knife_taken false\n"
                     "expect store langvar 1\n",
                     withOptions([](engine::LevelConfig& c) {
                         c.titleFlow = engine::TitleFlow::ResumeOnly;
                         c.titleSlideIn.reset();
                     }));
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
}
