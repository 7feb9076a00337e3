// Level 26's own mechanics on the real level: the high shelf behind the
// ladder, the fixed start of every fly-in, the jigsaw board's holes (each
// piece in its own, by the drawn disc) and its reward after a part gave input
// back early, the dice in drop order, the press panel's order, the locks with
// their gates and used-up items, the dog's plate handed over on a later visit,
// and the door of two keys with the attic's way out.

#include "levels/level26/level.h"
#include "tests/engine/level_harness.h"

#include "engine/families/drop_rule.h"
#include "platform/stage.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Jigsaw : enginetest::LevelGame {
    Jigsaw() : enginetest::LevelGame(level26::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
};

TEST(HighShelf, ItsDoorwayDoesNothingUntilTheLadderStandsThenLeadsOnWithItsSound) {
    Jigsaw t;
    t.put(1, 8);
    t.g().go("main2");
    EXPECT_FALSE(t.at("lmc")->visible);
    int before = t.heard("arrowsnd");
    ASSERT_TRUE(t.tap("zoom10"));
    EXPECT_EQ(t.label(), "main2");
    EXPECT_EQ(t.heard("arrowsnd"), before) << "no sound either";
    t.dragItemOnto(8, "lhit");
    EXPECT_TRUE(t.stored("ladder_hitted"));
    EXPECT_TRUE(t.at("lmc")->visible) << "shown at once";
    EXPECT_FALSE(t.root->slotHolding(8));
    EXPECT_FALSE(t.data().locked()) << "nothing plays";
    ASSERT_TRUE(t.tap("zoom10"));
    EXPECT_EQ(t.label(), "zoom10");
    EXPECT_EQ(t.heard("arrowsnd"), before + 1);
    t.g().go("main2");
    EXPECT_TRUE(t.at("lmc")->visible) << "the kitchen shows the ladder from its flag";
}

TEST(FlyIn, EveryItemStartsFromTheMiddleOfTheRoomAlsoTheDogsPlate) {
    Jigsaw t;
    t.g().go("zoom18");
    ASSERT_TRUE(t.tap("pt9"));
    plat::ClipPtr flyer = t.g().child("tweenMc");
    ASSERT_TRUE(flyer);
    EXPECT_DOUBLE_EQ(flyer->x, 465.35);
    EXPECT_DOUBLE_EQ(flyer->y, 287.05);
    t.wait(1000);
    EXPECT_TRUE(t.flag("key_taken1"));

    // The fed dog gives its plate with no click and no sound, from the same point.
    t.set({"noodles_hitted"});
    int sounds = t.heard("itemcollect");
    t.g().go("zoom2");
    flyer = t.g().child("tweenMc");
    ASSERT_TRUE(flyer) << "a continued game hands the plate over on the first visit";
    EXPECT_DOUBLE_EQ(flyer->x, 465.35);
    EXPECT_DOUBLE_EQ(flyer->y, 287.05);
    t.wait(1000);
    EXPECT_TRUE(t.stored("plate_taken"));
    EXPECT_EQ(t.heard("itemcollect"), sounds);
    t.g().go("main1");
    t.g().go("zoom2");
    EXPECT_FALSE(t.g().child("tweenMc")) << "once only";
}

TEST(JigsawBoard, EachPieceFitsOnlyItsOwnHole) {
    Jigsaw t;
    t.put(1, 10);
    t.put(2, 18);
    t.g().go("zoom15");
    t.dragItemOnto(10, "puzzleMc.phit2");
    t.dragItemOnto(18, "puzzleMc.phit1");
    EXPECT_FALSE(t.flag("puzzle_hitted1"));
    EXPECT_FALSE(t.flag("puzzle_hitted2"));
    EXPECT_FALSE(t.flag("puzzle_hitted4"));
    EXPECT_TRUE(t.g().slotShown(1) && t.g().slotShown(2)) << "both back in the strip";
    t.dragItemOnto(18, "puzzleMc.phit4");
    EXPECT_TRUE(t.stored("puzzle_hitted4"));
    EXPECT_GT(t.at("puzzleMc.p4")->currentFrame(), 1) << "its own part plays";
    EXPECT_EQ(t.at("puzzleMc.p1")->currentFrame(), 1);
}

TEST(JigsawBoard, APieceOverTheHolesBoxButNotItsDiscIsRefused) {
    Jigsaw t;
    t.put(1, 10);
    t.g().go("zoom15");
    plat::Clip* slot = t.g().slot(1);
    plat::ClipPtr hole = t.at("puzzleMc.phit1");
    plat::Rect h = hole->stageBounds();
    plat::Point from = slot->localToStage({0, 0});
    plat::Point corner{h.x - 33, h.y - 33}; // the slot's centre, up and left of the hole's corner
    t.stage->pointerDown(from);
    t.stage->pointerMove(corner);
    ASSERT_TRUE(overlaps(*slot, *hole, Overlap::Box));
    ASSERT_FALSE(overlaps(*slot, *hole, Overlap::Pixels));
    t.stage->pointerUp(corner);
    EXPECT_FALSE(t.flag("puzzle_hitted1"));
    EXPECT_TRUE(t.g().slotShown(1));
}

TEST(JigsawBoard, TheFourthPieceStartsTheBoardLaterAndLeavingAfterAPartGaveInputBackKeepsTheReward) {
    Jigsaw t;
    t.set({"puzzle_hitted1", "puzzle_hitted2", "puzzle_hitted3"}); // a continued game with three pieces
    t.put(1, 18);
    t.g().go("zoom15");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(t.at("puzzleMc.p" + std::to_string(k))->currentFrame(), 15) << "piece " << k << " laid";
    EXPECT_EQ(t.at("puzzleMc.p4")->currentFrame(), 1);
    EXPECT_EQ(t.at("puzzleMc")->currentFrame(), 1) << "three pieces never start it";
    t.dragItemOnto(18, "puzzleMc.phit4");
    EXPECT_TRUE(t.stored("allpuzzle_hitted")) << "stored at the drop";
    t.wait(250);
    EXPECT_EQ(t.at("puzzleMc")->currentFrame(), 1);
    t.wait(100);
    EXPECT_GT(t.at("puzzleMc")->currentFrame(), 1) << "300 ms later";
    // The piece's own run gives input back while the board still plays.
    t.wait(250);
    ASSERT_FALSE(t.data().locked());
    ASSERT_LT(t.at("puzzleMc")->currentFrame(), 15);
    t.g().go("main2");
    t.wait(1000);
    EXPECT_FALSE(t.data().locked());
    t.g().go("zoom15");
    EXPECT_EQ(t.at("puzzleMc")->currentFrame(), 15);
    ASSERT_TRUE(t.tap("puzzleMc.pt13"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("dice_taken2"));
}

TEST(DiceBoard, TheFirstDieWhicheverFillsTheFirstPlaceAndTheSecondCompletesIt) {
    for (int first : {7, 13}) {
        Jigsaw t;
        int second = first == 7 ? 13 : 7;
        t.put(1, first);
        t.put(2, second);
        t.g().go("zoom16");
        t.dragItemOnto(first, "drawMc.dhit");
        EXPECT_TRUE(t.flag("dice_hitted1")) << first;
        EXPECT_FALSE(t.flag("dice_hitted2"));
        EXPECT_GT(t.at("drawMc.d1")->currentFrame(), 1);
        t.wait(1000);
        t.dragItemOnto(second, "drawMc.dhit");
        EXPECT_TRUE(t.stored("dice_hitted2")) << first;
        EXPECT_TRUE(t.stored("alldice_hitted"));
        t.wait(2000);
        EXPECT_EQ(t.at("drawMc")->currentFrame(), 14);
        EXPECT_FALSE(t.data().locked());
        ASSERT_TRUE(t.tap("drawMc.pt14"));
        t.wait(1000);
        EXPECT_TRUE(t.flag("badge_taken"));
    }
}

TEST(PressPanel, AWrongLastPressEmptiesTheRunAndTheWholeOrderSolvesOnlyWithThePoster) {
    Jigsaw t;
    t.g().go("zoom11");
    const std::vector<std::string>& order = level26::panelOrder();
    auto press = [&](const std::string& b) { ASSERT_TRUE(t.tap("pressMc." + b)); };
    for (const std::string& b : order)
        press(b);
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved7")) << "not without the poster";
    t.g().go("zoom22");
    EXPECT_TRUE(t.stored("clue_seen7"));
    t.g().go("zoom11");
    for (size_t k = 0; k + 1 < order.size(); ++k)
        press(order[k]);
    press("S3"); // the last press wrong: the run is empty, and the answer starts again from its first button
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved7"));
    for (const std::string& b : order)
        press(b);
    EXPECT_TRUE(t.stored("puzzlesolved7"));
    t.wait(1500);
    EXPECT_EQ(t.at("pressMc")->currentFrame(), 15);
    ASSERT_TRUE(t.tap("pressMc.pt15"));
}

TEST(Locks, EachOpensOnItsAnswerOnlyWithItsGateUsesUpItsItemAndOffersItsReward) {
    struct Case {
        const char* scene;
        const char* cls;
        int used;   // 0: none
        int reward; // 0: none
    };
    const Case cases[] = {
        {"iner7", "Symbol48_291", 0, 21}, {"zoom3", "Symbol24copy3_41", 2, 4},  {"zoom4", "jvvd_218", 6, 7},
        {"zoom7", "Symbol46_224", 0, 16}, {"zoom8", "Symbol16copy_231", 20, 0},
    };
    for (const Case& c : cases) {
        const CycleDialSpec& lock = level26::lockDefinition(c.cls);
        for (bool gate : {false, true}) {
            Jigsaw t;
            if (c.used) t.put(1, c.used);
            if (gate) t.set({lock.gates.front().c_str()});
            std::string path = "lockMc";
            if (std::string(c.scene).rfind("iner", 0) == 0) {
                t.put(2, 16);
                t.g().go("main1");
                t.examineItem(16);
            } else {
                t.g().go(c.scene);
            }
            ASSERT_EQ(t.label(), c.scene);
            for (size_t k = 0; k < lock.answer.size(); ++k)
                t.tapTimes(path + ".N" + std::to_string(k + 1), lock.answer[k] - 1);
            t.wait(2000);
            EXPECT_EQ(t.flag(lock.solvedFlag), gate) << c.cls;
            if (c.used) {
                EXPECT_EQ(t.root->slotHolding(c.used) == nullptr, gate) << c.cls << " uses up " << c.used;
            }
            if (!gate) continue;
            EXPECT_TRUE(t.stored(lock.solvedFlag));
            EXPECT_FALSE(t.data().locked());
            if (c.reward) {
                EXPECT_TRUE(t.tap(path + ".pt" + std::to_string(c.reward))) << c.cls;
            }
        }
    }
}

TEST(Drawer, TheHandleLeavesItWaitingForThePullAndBothShowItOpenWithThePaperOnOffer) {
    Jigsaw t;
    t.set({"handle_hitted"});
    t.g().go("zoom6");
    EXPECT_EQ(t.at("dmc")->currentLabel(), "a2");
    EXPECT_EQ(t.at("dmc")->currentFrame(), 11);
    ASSERT_TRUE(t.tap("dmc.mc"));
    EXPECT_TRUE(t.stored("open2"));
    t.wait(1000);
    EXPECT_EQ(t.at("dmc")->currentFrame(), 25);
    EXPECT_FALSE(t.data().locked());
    t.g().go("main3");
    t.g().go("zoom6");
    EXPECT_EQ(t.at("dmc")->currentFrame(), 25);
    ASSERT_TRUE(t.tap("dmc.pt6"));
}

TEST(WayOut, EitherKeyFirstThenTheOtherSendsTheGameToTheAtticWhereTheDoorEndsTheLevel) {
    for (int first : {21, 22}) {
        Jigsaw t;
        int second = first == 21 ? 22 : 21;
        t.put(1, first);
        t.put(2, second);
        t.g().go("zoom24");
        t.dragItemOnto(first, "doorMc.khit");
        EXPECT_TRUE(t.stored("key_hitted2")) << first;
        t.wait(1500);
        EXPECT_EQ(t.at("doorMc")->currentLabel(), "a2");
        EXPECT_FALSE(t.data().locked());
        t.dragItemOnto(second, "doorMc.khit");
        EXPECT_TRUE(t.stored("key_hitted3")) << first;
        t.wait(1000);
        EXPECT_EQ(t.label(), "main3");
        EXPECT_TRUE(t.data().locked()) << "no input from the second key to the end";
        EXPECT_GE(t.at("exitMc")->currentFrame(), 32);
        t.wait(4500);
        EXPECT_EQ(t.label(), "end") << first;
    }
}

TEST(WayOut, AContinuedGameShowsOneKeyInOrEndsSoonAfterTheAtticOnceTheDoorHasOpened) {
    {
        Jigsaw t;
        t.set({"key_hitted2"});
        t.g().go("main3");
        EXPECT_EQ(t.at("exitMc")->currentFrame(), 31);
        EXPECT_TRUE(t.tap("exitMc.zoom24"));
        EXPECT_EQ(t.label(), "zoom24");
        EXPECT_EQ(t.at("doorMc")->currentLabel(), "a2");
    }
    {
        // Left in the 500 ms after the door opened: the close-up stays put, the attic ends the level.
        Jigsaw t;
        t.set({"key_hitted2", "key_hitted3", "anim_over1"});
        t.g().go("zoom24");
        EXPECT_EQ(t.label(), "zoom24");
        EXPECT_FALSE(t.data().locked());
        t.g().go("main3");
        EXPECT_EQ(t.at("exitMc")->currentFrame(), 112);
        t.wait(450);
        EXPECT_EQ(t.label(), "main3");
        t.wait(100);
        EXPECT_EQ(t.label(), "end");
    }
}

// A puzzle piece lying in the attic is drawn as itself: the number that tells
// the pieces apart in the strip is not painted on the rug's or the bookcase's.
TEST(RoomPictures, APieceLyingInTheAtticCarriesNoStripBadge) {
    Jigsaw t;
    t.g().go("main3");
    for (const char* part : {"pt10", "pt12"}) {
        plat::ClipPtr copy = t.at(part);
        ASSERT_TRUE(copy && copy->visible) << part;
        EXPECT_TRUE(enginetest::ownTexts(*copy).empty()) << part << " shows its badge";
    }
}

} // namespace
