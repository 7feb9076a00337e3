// Family forms of cell grids, keypads with a display, and holders that play
// once and come round again.

#include "tests/families/family_level.h"

#include <gtest/gtest.h>

using namespace engine;
using familytest::addCloseUp;
using familytest::declare;
using familytest::Play;

namespace {

// A grid of 6 cells in rows of 3; cells 2 and 6 are free.
CycleDialSpec gridDef() {
    return {.solvedFlag = "grid_done",
            .dialPrefix = "s",
            .symbols = {"A", "B", "C"},
            .answer = {2, 0, 3, 1, 2, 0},
            .wrap = true,
            .sound = "",
            .gates = {"grid_on"},
            .gatesFirst = true,
            .delayMs = 300,
            .opening = {.frames = 6},
            .dialSize = 40,
            .dialColumns = 3};
}

void gridLevel(LevelConfig& c, plat::Library& lib) {
    declare(c, {"grid_done", "grid_on"});
    defineCycleDial(lib, "Grid", gridDef());
    addCloseUp(c, "zoom1", {{"Grid", "grid", 300, 150}});
}

} // namespace

TEST(CellGrid, FreeCellsAreNeverTestedAndTheCellsStandInRows) {
    Play p(gridLevel);
    p.go("zoom1");
    plat::ClipPtr s1 = p.at("grid.s1"), s4 = p.at("grid.s4");
    ASSERT_TRUE(s1 && s4);
    EXPECT_EQ(s4->x, s1->x) << "cell 4 starts the second row";
    EXPECT_GT(s4->y, s1->y);
    EXPECT_EQ(dialAnswerText(gridDef()), "B - C A B -");

    p.data().set("grid_on", true);
    ASSERT_TRUE(p.tap("grid.s2")); // a free cell moves and tests
    ASSERT_TRUE(p.tap("grid.s1"));
    ASSERT_TRUE(p.tap("grid.s5"));
    ASSERT_TRUE(p.tap("grid.s3"));
    EXPECT_FALSE(p.flag("grid_done")) << "cell 3 is one short";
    ASSERT_TRUE(p.tap("grid.s3"));
    EXPECT_TRUE(p.flag("grid_done")) << "cells 2 and 6 show anything";
}

TEST(CellGrid, APatternReachedWhileTheGateIsOffSolvesAtTheNextClickOfAFreeCell) {
    Play p(gridLevel);
    p.go("zoom1");
    for (const char* cell : {"grid.s1", "grid.s3", "grid.s3", "grid.s5"})
        ASSERT_TRUE(p.tap(cell));
    EXPECT_FALSE(p.flag("grid_done"));
    p.data().set("grid_on", true);
    ASSERT_TRUE(p.tap("grid.s6"));
    EXPECT_TRUE(p.flag("grid_done"));
    p.wait(300 + 400);
    EXPECT_EQ(p.at("grid")->currentFrame(), 6);
}

// ---------------------------------------------------------------- keypad display

namespace {

void keypadLevel(LevelConfig& c, plat::Library& lib) {
    declare(c, {"pad_done", "pad_clue"});
    definePressSequence(lib, "Pad",
                        {.solvedFlag = "pad_done",
                         .buttons = PressSequenceSpec::numbered("n", 4),
                         .answer = PressSequenceSpec::order("n", {2, 2, 4}),
                         .gate = "pad_clue",
                         .onPress = true,
                         .flashMs = 100,
                         .flashAll = true,
                         .delayMs = 300,
                         .flagAfterDelay = true,
                         .enterButton = "enter_mc",
                         .clearButton = "clr",
                         .displayPart = "numr_mc",
                         .afterScene = "main1",
                         .opening = {.frames = 3, .lock = false}});
    addCloseUp(c, "zoom1", {{"Pad", "pad", 300, 200}});
}

int display(Play& p) {
    return p.at("pad.numr_mc")->currentFrame();
}

} // namespace

TEST(KeypadDisplay, TheDisplayStandsOnTheCountAndEveryKeyGoesDarkAfterTheFlash) {
    Play p(keypadLevel);
    p.go("zoom1");
    EXPECT_EQ(display(p), 1);
    ASSERT_TRUE(p.tap("pad.n2"));
    EXPECT_EQ(display(p), 2);
    ASSERT_TRUE(p.tap("pad.n2"));
    EXPECT_EQ(display(p), 3);
    ASSERT_TRUE(p.tap("pad.n3")); // wrong: empty again
    EXPECT_EQ(display(p), 1);
    ASSERT_TRUE(p.tap("pad.n2"));
    p.wait(50);
    ASSERT_TRUE(p.tap("pad.n4")); // within the first key's flash
    EXPECT_EQ(p.at("pad.n4")->currentFrame(), 2);
    p.wait(60);
    EXPECT_EQ(p.at("pad.n4")->currentFrame(), 1) << "the first press's flash puts every key out";
    EXPECT_EQ(p.at("pad.n2")->currentFrame(), 1);
    ASSERT_TRUE(p.tap("pad.clr"));
    EXPECT_EQ(display(p), 1);
}

TEST(KeypadDisplay, EnterWithTheWholeCodeAndTheClueAcceptsLaterAndTheDisplayShowsItDone) {
    Play p(keypadLevel);
    p.go("zoom1");
    for (const char* k : {"pad.n2", "pad.n2", "pad.n4"})
        ASSERT_TRUE(p.tap(k));
    EXPECT_EQ(display(p), 4);
    ASSERT_TRUE(p.tap("pad.enter_mc"));
    EXPECT_EQ(display(p), 4) << "no clue: enter does nothing";
    p.wait(500);
    EXPECT_FALSE(p.flag("pad_done"));
    p.data().set("pad_clue", true);
    ASSERT_TRUE(p.tap("pad.enter_mc"));
    p.wait(250);
    EXPECT_FALSE(p.stored("pad_done")) << "stored only when the delay ends";
    p.wait(100);
    EXPECT_TRUE(p.stored("pad_done"));
    EXPECT_EQ(p.label(), "main1");
    p.go("zoom1");
    EXPECT_EQ(display(p), 4) << "an accepted keypad shows the whole code";
    EXPECT_TRUE(p.family("pad")->atEnd());
}

// ---------------------------------------------------------------- a holder that comes round again

TEST(PieceDisplay, AHolderPlayedFromFrame2RunsOnAndShowsEveryPieceWhenItComesRound) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"p1", "p2", "whole"});
        PieceDisplaySpec ring;
        ring.pieceFlags = {"p1", "p2"};
        ring.completion = PieceCompletion::StoreFlag;
        ring.completeFlag = "whole";
        ring.runFrames = 6;
        definePieceDisplay(lib, "Ring", ring);
        addCloseUp(c, "zoom1", {{"Ring", "ring", 100, 200}});
    });
    p.data().set("p1", true);
    p.go("zoom1");
    plat::ClipPtr ring = p.at("ring");
    EXPECT_EQ(ring->currentFrame(), 1) << "frame 1 stops";
    p.data().set("p2", true);
    EXPECT_FALSE(p.at("ring.s2")->visible);
    ring->gotoAndPlay(2);
    p.wait(3 * 1000.0 / 24);
    EXPECT_GT(ring->currentFrame(), 2) << "no script after frame 1 stops it";
    EXPECT_FALSE(p.data().locked()) << "no input lock";
    p.wait(8 * 1000.0 / 24);
    EXPECT_EQ(ring->currentFrame(), 1) << "round again to frame 1, which stops";
    EXPECT_TRUE(p.at("ring.s2")->visible);
    EXPECT_TRUE(p.stored("whole"));
}
