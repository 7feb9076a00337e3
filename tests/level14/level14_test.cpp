// Level 14's own mechanics on the real level: the taken flag stored only when
// the item lands, the tile board (its first layout, which tiles move, a move
// cut short by leaving, the solve that ends the level), the locks whose dials
// may stay untouched or wait for a gate, the pieces the last lock uses up, the
// clue frame, and the pit that takes the Shovel only after the Magnet.

#include "levels/level14/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace engine;

struct House : enginetest::LevelGame {
    House() : enginetest::LevelGame(level14::makeLevel) { newGame(); }
    int frameOf(int cell) { return at("boardMc.puz1.i" + std::to_string(cell))->currentFrame(); }
    bool tapCell(int cell) { return tap("boardMc.puz1.i" + std::to_string(cell)); }
    void tapDial(int dial, int times) {
        for (int k = 0; k < times; ++k)
            ASSERT_TRUE(tap("lockMc.s" + std::to_string(dial)));
    }
};

const std::vector<int> kStart = {1, 2, 3, 1, 2, 3, 4, 6, 5, 5, 6, 4, 4, 5, 6, 2, 3, 1, 7};

TEST(House, TheRoomsLeadOnlyIntoZoom1ToZoom23AndEveryOtherCloseUpOpensInsideOneOfItsRoom) {
    LevelConfig c;
    plat::Library lib;
    level14::makeLevel(c, lib);
    std::set<std::string> fromRooms, named;
    for (int n = 1; n <= 23; ++n)
        named.insert("zoom" + std::to_string(n));
    for (const SceneEntry& e : c.scenes) {
        if (e.kind != SceneKind::Room) continue;
        for (const Hotspot& h : e.hotspots) {
            if (h.target().find("zoom") == std::string::npos) continue;
            EXPECT_TRUE(fromRooms.insert(h.target()).second) << h.target() << " twice";
        }
    }
    EXPECT_EQ(fromRooms, named);
    int inside = 0;
    for (const SceneEntry& e : c.scenes) {
        if (e.kind != SceneKind::CloseUp || fromRooms.count(e.label)) continue;
        ++inside;
        bool found = false;
        for (const SceneEntry& f : c.scenes)
            if (f.kind == SceneKind::CloseUp && f.backFrame == e.backFrame)
                for (const Hotspot& h : f.hotspots)
                    found = found || h.target() == e.label;
        EXPECT_TRUE(found) << e.label << " opens from no close-up of " << e.backFrame;
    }
    EXPECT_EQ(inside, 15);
}

TEST(House, TheMapIsZoom9TheLastLockZoom16AndTheTitleHasNoThirdButton) {
    enginetest::LevelGame title(level14::makeLevel);
    ASSERT_EQ(title.label(), "start");
    EXPECT_FALSE(title.at("mbut"));
    House t;
    t.g().go("zoom9");
    EXPECT_TRUE(t.stored("Clue5_Saw"));
    t.g().go("zoom16");
    ASSERT_TRUE(t.at("lockMc"));
    EXPECT_EQ(t.at("lockMc")->clipClass()->name, "Symbol16copy9_69");
    EXPECT_EQ(t.g().backFrame, "main13");
}

TEST(House, APickUpStoresItsTakenFlagOnlyWhenTheItemLands) {
    House t;
    t.g().go("zoom1");
    ASSERT_TRUE(t.tap("axeMc.mc"));
    t.wait(200); // the item is in flight
    EXPECT_FALSE(t.flag("i1_taken"));
    EXPECT_FALSE(t.stored("i1_taken")) << "a quit now must leave the Axe on offer";
    t.wait(1000);
    EXPECT_TRUE(t.flag("i1_taken"));
    EXPECT_TRUE(t.stored("i1_taken"));
    EXPECT_TRUE(t.root->slotHolding(1));
}

TEST(House, TheBoardStartsWithTheBlankAboveAndOnlyItsTwoNeighboursMove) {
    House t;
    t.g().go("zoom17");
    for (int cell = 1; cell <= 19; ++cell)
        EXPECT_EQ(t.frameOf(cell), kStart[static_cast<size_t>(cell - 1)]) << cell;
    for (int cell : {1, 2, 5, 9, 10, 18, 19}) {
        t.tapCell(cell);
        t.wait(600);
        EXPECT_EQ(t.frameOf(19), 7) << "cell " << cell << " has no blank beside it";
        EXPECT_FALSE(t.at("boardMc.puz1.i" + std::to_string(cell))->glow) << cell;
    }
    plat::ClipPtr tile3 = t.at("boardMc.puz1.i3");
    double x = tile3->x, y = tile3->y;
    ASSERT_TRUE(t.tapCell(3));
    t.wait(250);
    EXPECT_TRUE(tile3->glow) << "the moving tile glows";
    t.tapCell(4); // a click during the move does nothing
    t.wait(400);
    EXPECT_EQ(t.frameOf(19), 3);
    EXPECT_EQ(t.frameOf(3), 7);
    EXPECT_EQ(t.frameOf(4), 1);
    EXPECT_EQ(tile3->x, x);
    EXPECT_EQ(tile3->y, y);
    EXPECT_FALSE(tile3->glow);
}

TEST(House, LeavingTheBoardDuringAMoveShowsTheStartAgainAndKeepsInputOn) {
    House t;
    t.g().go("zoom17");
    ASSERT_TRUE(t.tapCell(4));
    t.wait(200);
    t.g().go("main8");
    t.wait(600);
    EXPECT_FALSE(t.data().locked());
    t.g().go("zoom17");
    for (int cell = 1; cell <= 19; ++cell)
        EXPECT_EQ(t.frameOf(cell), kStart[static_cast<size_t>(cell - 1)]) << cell;
    ASSERT_TRUE(t.tapCell(3)) << "the new board takes clicks";
    t.wait(600);
    EXPECT_EQ(t.frameOf(19), 3);
}

TEST(House, TheMoveThatCompletesTheBoardEndsTheLevelWithOrWithoutTheCard) {
    for (bool card : {true, false}) {
        House t;
        if (card) t.put(1, 17);
        t.g().go("zoom17");
        // One move from the goal: the blank in cell 3, its picture above it.
        const auto& goal = level14::boardGoal();
        for (int cell = 1; cell <= 18; ++cell)
            t.at("boardMc.puz1.i" + std::to_string(cell))->gotoAndStop(goal[static_cast<size_t>(cell - 1)]);
        t.at("boardMc.puz1.i3")->gotoAndStop(7);
        t.at("boardMc.puz1.i19")->gotoAndStop(3);
        ASSERT_TRUE(t.tapCell(19));
        t.wait(520);
        EXPECT_TRUE(t.stored("puzzlesolved10"));
        EXPECT_FALSE(t.root->slotHolding(17)) << "the card is used up";
        EXPECT_TRUE(t.data().locked()) << "the closing run holds input";
        t.wait(3000);
        EXPECT_EQ(t.label(), "end") << card;
        EXPECT_FALSE(t.data().locked());
    }
}

TEST(House, ABoardShownAlreadySolvedEndsTheLevelAtOnce) {
    House t;
    t.set({"puzzlesolved10"});
    t.g().go("zoom17");
    t.wait(100);
    EXPECT_EQ(t.label(), "end");
}

TEST(House, LocksOpenOnADialClickWithEveryGateAndUntouchedDialsMayBeRight) {
    struct Case {
        const char* scene;
        std::vector<const char*> gates;
        std::vector<std::pair<int, int>> taps; // dial, clicks
        const char* solved;
    };
    const Case cases[] = {
        {"zoom23", {"Clue5_Saw"}, {{2, 2}, {4, 3}, {5, 2}, {6, 1}}, "puzzlesolved7"},
        {"zoom8", {"Clue1_Saw"}, {{1, 1}, {2, 9}, {4, 6}}, "puzzlesolved3"},
        {"zoom22", {"Clue3_Saw", "Clue4_Saw"}, {{1, 5}, {2, 1}, {3, 3}, {4, 2}, {5, 4}}, "puzzlesolved5"},
    };
    for (const Case& c : cases) {
        House t;
        // Every gate but the last set: the right answer does nothing.
        std::vector<const char*> some(c.gates.begin(), c.gates.end() - 1);
        t.set(some);
        t.g().go(c.scene);
        for (auto [dial, n] : c.taps)
            t.tapDial(dial, n);
        t.wait(1000);
        EXPECT_FALSE(t.flag(c.solved)) << c.scene;
        // The gate alone opens nothing: only the next click tests again.
        t.set({c.gates.back()});
        t.wait(1000);
        EXPECT_FALSE(t.flag(c.solved)) << c.scene;
        t.g().go("main1");
        t.g().go(c.scene);
        for (auto [d, k] : c.taps)
            t.tapDial(d, k);
        t.wait(1000);
        EXPECT_TRUE(t.stored(c.solved)) << c.scene;
    }
}

TEST(House, ADialStaysOnItsLastSymbol) {
    House t;
    t.g().go("zoom16");
    t.tapDial(1, 14);
    EXPECT_EQ(t.at("lockMc.s1")->currentFrame(), 10);
}

TEST(House, TheCluePiecesShowOnTheFrameAndTheLastLockUsesAllFourUp) {
    House t;
    t.set({"i6_taken", "i11_taken", "i12_taken"});
    t.g().go("zoom16");
    EXPECT_FALSE(t.at("clueMc.s4")->visible);
    EXPECT_FALSE(t.flag("Clue6_Saw")) << "three pieces are not the code";
    t.set({"i16_taken"});
    int slot = 1;
    for (int piece : {6, 11, 12, 16})
        t.put(slot++, piece);
    t.put(slot, 2);
    t.g().go("main13");
    t.g().go("zoom16");
    EXPECT_TRUE(t.stored("Clue6_Saw"));
    t.tapDial(1, 9);
    t.tapDial(2, 7);
    t.tapDial(3, 3);
    t.tapDial(4, 3);
    t.wait(1500);
    EXPECT_TRUE(t.stored("puzzlesolved8"));
    for (int piece : {6, 11, 12, 16})
        EXPECT_FALSE(t.root->slotHolding(piece)) << piece;
    EXPECT_TRUE(t.g().slotShown(1)) << "the Mushroom moved down to the first slot";
}

TEST(House, ThePitTakesTheShovelOnlyAfterTheMagnet) {
    House t;
    t.put(1, 15);
    t.put(2, 14);
    t.g().go("zoom21");
    t.dragItemOnto(15, "sanim");
    t.wait(500);
    EXPECT_FALSE(t.flag("i15_hit"));
    EXPECT_TRUE(t.root->slotHolding(15));
    t.dragItemOnto(14, "sanim");
    t.wait(2000);
    EXPECT_TRUE(t.flag("i14_hit"));
    EXPECT_EQ(t.at("sanim")->currentLabel(), "a1");
    t.dragItemOnto(15, "sanim");
    t.wait(4000);
    EXPECT_TRUE(t.flag("i15_hit"));
    EXPECT_TRUE(t.at("sanim.mc")->visible);
}

TEST(House, TheFirstKeyMustMeetTheKeyholeOfTheGardenDoor) {
    House t;
    t.put(1, 3);
    t.g().go("zoom4");
    t.dragSlotOnto(1, "kanim", -120, -100);
    t.wait(300);
    EXPECT_FALSE(t.flag("i3_hit")) << "on the door, off the keyhole";
    t.dragSlotOnto(1, "kanim.hit");
    t.wait(300);
    EXPECT_TRUE(t.flag("i3_hit"));
    EXPECT_TRUE(t.at("kanim.main3"));
}

} // namespace
