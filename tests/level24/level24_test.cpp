// Level 24's own mechanics on the real level: the dress board (each dress on
// its own doll, by its drawn figure, only after the poster), the flask that
// takes the chemicals in any order and walks its stages when shown again, the
// lamp switch that flips in place and keeps its clue, the two buttons holders,
// the way out in two clips (also for a continued game), the finished items
// hidden again, and the workshop that records no label.

#include "levels/level24/level.h"
#include "tests/engine/level_harness.h"

#include "platform/stage.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Dresses : enginetest::LevelGame {
    Dresses() : enginetest::LevelGame(level24::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    void press(const std::string& panel, std::vector<int> buttons) {
        for (int b : buttons)
            ASSERT_TRUE(tap("lockMc.S" + std::to_string(b)));
        (void)panel;
    }
    // The stage point at (dx, dy) of a clip's top left corner.
    plat::Point corner(const std::string& path, double dx, double dy) {
        plat::Rect b = at(path)->stageBounds();
        return {b.x + dx, b.y + dy};
    }
};

TEST(Dresses, EachDressGoesOnItsOwnDollOnlyAfterThePoster) {
    struct Case {
        int item;
        const char* doll;
        const char* takes; // the place flag set, "" refused
    };
    const Case cases[] = {
        {5, "picMc.hit2", ""},
        {5, "picMc.hit3", ""},
        {5, "picMc.hit1", "dress_hitted1"},
        {2, "picMc.hit1", "dress_hitted2"},
        {6, "picMc.hit1", ""},
        {6, "picMc.hit2", "dress_hitted3"},
        {3, "picMc.hit2", "dress_hitted4"},
        {1, "picMc.hit3", "dress_hitted5"},
        {4, "picMc.hit3", "dress_hitted6"},
    };
    Dresses t;
    t.put(1, 7);
    for (int k = 1; k <= 6; ++k)
        t.put(k + 1, k);
    t.g().go("iner1");
    t.dragItemOnto(5, "picMc.hit1");
    EXPECT_FALSE(t.flag("dress_hitted1")) << "not before the fashion poster";
    EXPECT_TRUE(t.root->slotHolding(5));
    t.set({"order_seen"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " on " + c.doll);
        t.dragItemOnto(c.item, c.doll);
        if (*c.takes) {
            EXPECT_TRUE(t.stored(c.takes));
            EXPECT_FALSE(t.root->slotHolding(c.item));
            std::string part = "picMc.d" + std::string(c.takes).substr(12);
            EXPECT_TRUE(t.at(part)->visible) << part;
        } else {
            EXPECT_TRUE(t.root->slotHolding(c.item)) << "goes back to the strip";
        }
    }
    EXPECT_TRUE(t.stored("alldress_hitted"));
    EXPECT_EQ(t.at("picMc")->currentFrame(), 1) << "the board plays 300 ms later";
    t.wait(2000);
    EXPECT_EQ(t.at("picMc")->currentFrame(), 15);
    ASSERT_TRUE(t.tap("picMc.pt19"));
    t.wait(1000);
    EXPECT_TRUE(t.flag("abut_taken3"));
}

TEST(Dresses, ADressWhoseBoxTouchesADollButNotItsFigureGoesBack) {
    Dresses t;
    t.put(1, 5);
    t.set({"order_seen", "pic_taken"});
    t.g().go("iner1");
    // The doll's top corner lies inside its box but beside its head.
    plat::Point p = t.corner("picMc.hit1", 12, 12);
    plat::Clip& slot = *t.g().slot(1);
    t.dragSlotTo(slot, p);
    EXPECT_FALSE(t.flag("dress_hitted1"));
    // The fixture is what it claims: after the same drag, held there, the boxes overlap and the figures do not.
    plat::Point from = slot.localToStage({0, 0});
    t.stage->pointerDown(from);
    t.stage->pointerMove(p);
    EXPECT_TRUE(plat::Stage::hitTestObject(slot, *t.at("picMc.hit1")));
    EXPECT_FALSE(plat::Stage::hitTestPixels(slot, *t.at("picMc.hit1")));
    t.stage->pointerUp(p);
    t.dragItemOnto(5, "picMc.hit1");
    EXPECT_TRUE(t.flag("dress_hitted1")) << "on the figure itself it is taken";
}

TEST(Dresses, TheFlaskTakesTheChemicalsInAnyOrderAndAShowingWalksToItsFirstOpenStage) {
    Dresses t;
    t.put(1, 14);
    t.put(2, 17);
    t.put(3, 15);
    t.g().go("iner3");
    t.dragItemOnto(17, "flaskMc.shit");
    EXPECT_TRUE(t.stored("syrup_hitted1")) << "whichever chemical comes first";
    t.wait(3000);
    EXPECT_EQ(t.at("flaskMc")->currentLabel(), "a2");
    EXPECT_FALSE(t.data().locked());

    // A continued game with two chemicals in stands at "a3" and takes only the third.
    Dresses u;
    u.set({"syrup_hitted1", "syrup_hitted2", "flask_taken"});
    u.put(1, 14);
    u.put(2, 16);
    u.g().go("iner3");
    EXPECT_EQ(u.at("flaskMc")->currentFrame(), 70);
    u.dragItemOnto(16, "flaskMc.shit");
    EXPECT_TRUE(u.flag("syrup_hitted3"));
    u.wait(6000);
    EXPECT_EQ(u.at("flaskMc")->currentFrame(), 110);
    EXPECT_TRUE(u.at("flaskMc.code")) << "the full flask shows the chemist's box's code";
    u.put(3, 15);
    u.dragItemOnto(15, "flaskMc.shit");
    EXPECT_TRUE(u.root->slotHolding(15)) << "nothing more goes into the full flask";
}

TEST(Dresses, TheLampFlipsInPlaceStoresBothFlagsAndKeepsItsClue) {
    Dresses t;
    t.g().go("zoom3");
    ASSERT_TRUE(t.tap("switchMc.mc"));
    EXPECT_EQ(t.label(), "zoom3");
    EXPECT_EQ(t.at("switchMc")->currentFrame(), 2);
    EXPECT_TRUE(t.stored("open4"));
    EXPECT_FALSE(t.stored("open5"));
    EXPECT_TRUE(t.stored("clue_seen6"));
    ASSERT_TRUE(t.tap("switchMc.mc"));
    EXPECT_EQ(t.at("switchMc")->currentFrame(), 1);
    EXPECT_FALSE(t.stored("open4"));
    EXPECT_TRUE(t.stored("open5"));
    EXPECT_TRUE(t.flag("clue_seen6")) << "the clue stays seen";
    EXPECT_EQ(t.heard("click"), 2);

    Dresses u;
    u.set({"open4"});
    u.g().go("zoom3");
    EXPECT_EQ(u.at("switchMc")->currentFrame(), 2) << "a continued game shows the lamp lit";
    EXPECT_TRUE(u.flag("clue_seen6"));
}

TEST(Dresses, TheButtonBoxFillsWithoutLockingAndTheKeyPanelPlaysLater) {
    Dresses t;
    t.put(1, 11);
    t.put(2, 9);
    t.put(3, 10);
    t.g().go("zoom12");
    t.dragItemOnto(11, "bmc.bhit");
    EXPECT_TRUE(t.flag("button_hitted1")) << "the first that comes takes the first place";
    EXPECT_TRUE(t.at("bmc.b1")->visible);
    EXPECT_FALSE(t.at("bmc.b2")->visible);
    t.dragItemOnto(9, "bmc.bhit");
    t.dragItemOnto(10, "bmc.bhit");
    EXPECT_TRUE(t.stored("allbutton_hitted"));
    t.wait(100);
    EXPECT_FALSE(t.data().locked());
    EXPECT_EQ(t.at("bmc")->currentFrame(), 1);
    t.wait(300);
    EXPECT_EQ(t.at("bmc")->currentFrame(), 2);
    EXPECT_FALSE(t.data().locked()) << "the box never takes the input";

    Dresses u;
    u.set({"abut_hitted1", "abut_hitted2"});
    u.put(1, 19);
    u.put(2, 12);
    u.g().go("zoom25");
    EXPECT_TRUE(u.at("amc.a1")->visible);
    EXPECT_TRUE(u.at("amc.a2")->visible);
    EXPECT_FALSE(u.at("amc.a3")->visible);
    u.dragItemOnto(19, "amc.ahit");
    u.dragItemOnto(12, "amc.ahit");
    EXPECT_TRUE(u.stored("allabut_hitted")) << "stored with the fourth button";
    u.wait(200);
    EXPECT_EQ(u.at("amc")->currentFrame(), 1);
    u.wait(2000);
    EXPECT_EQ(u.at("amc")->currentFrame(), 11);
    EXPECT_TRUE(u.at("amc.pt22")->visible) << "the key on offer";
}

TEST(Dresses, TheKeyTurnsTheLockAndTheWorkshopDoorEndsTheLevelWithoutInput) {
    Dresses t;
    t.put(1, 22);
    t.g().go("zoom26");
    t.dragItemOnto(22, "doorMc.doorMc1.khit");
    EXPECT_TRUE(t.stored("key_hitted"));
    EXPECT_TRUE(t.data().locked());
    t.wait(1000); // 22 frames of the lock
    EXPECT_EQ(t.label(), "main3");
    EXPECT_TRUE(t.data().locked()) << "input stays off on the way to the door";
    t.wait(43 * 1000.0 / 24 - 1000);
    EXPECT_TRUE(t.data().locked());
    EXPECT_NE(t.label(), "end");
    t.wait(1500);
    EXPECT_EQ(t.label(), "end");
    EXPECT_FALSE(t.data().locked());
}

TEST(Dresses, AContinuedGameWithTheKeyInEndsOnceTheWorkshopIsShown) {
    for (const char* resume : {"zoom26", "main3"}) {
        SCOPED_TRACE(resume);
        Dresses t;
        t.set({"key_hitted"});
        t.g().go(resume);
        EXPECT_EQ(t.label(), "main3");
        t.wait(4000);
        EXPECT_EQ(t.label(), "end");
    }
}

TEST(Dresses, FinishedItemsAreHiddenAtTheStartAndWhenTheirCloseUpCloses) {
    struct Case {
        int item;
        const char* done;
        const char* closeUp;
    };
    for (const Case& c : {Case{7, "abut_taken3", "iner1"}, Case{8, "puzzlesolved3", "iner2"},
                          Case{14, "puzzlesolved5", "iner3"}}) {
        SCOPED_TRACE(c.item);
        Dresses t;
        t.g().go("main2");
        t.put(1, c.item);
        t.examineItem(c.item);
        ASSERT_EQ(t.label(), c.closeUp);
        ASSERT_TRUE(t.tap("closeBtn"));
        EXPECT_TRUE(t.g().slotShown(1)) << "kept while not finished with";
        t.examineItem(c.item);
        t.set({c.done});
        ASSERT_TRUE(t.tap("closeBtn"));
        EXPECT_FALSE(t.g().slotShown(1)) << "hidden again once finished with";
        EXPECT_EQ(t.label(), "main2");
    }
}

TEST(Dresses, TheDollCabinetEmptiesItsRunOnAWrongPressAndTheToolCabinetNeedsItsPage) {
    Dresses t;
    t.set({"clue_seen1"});
    t.g().go("zoom1");
    t.press("zrhstjs_213", {3, 7, 4, 5, 1, 9});
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved1")) << "the 4 emptied the run, and 5 1 9 is no answer";
    t.press("zrhstjs_213", {3, 7, 5, 1, 9});
    EXPECT_TRUE(t.stored("puzzlesolved1"));

    Dresses u;
    u.g().go("zoom8");
    u.press("tjsrt_196", {9, 7, 2, 6, 3});
    u.wait(1000);
    EXPECT_FALSE(u.flag("puzzlesolved4")) << "not without the torn page";
    u.set({"clue_seen4"});
    u.press("tjsrt_196", {9});
    u.wait(300);
    EXPECT_FALSE(u.flag("puzzlesolved4")) << "a press past the answer's end is wrong";
    u.press("tjsrt_196", {9, 7, 2, 6, 3});
    EXPECT_TRUE(u.stored("puzzlesolved4"));
}

TEST(Dresses, TheEightDialChestOpensWithDialsOneAndSixUntouchedAndKeepsThePaper) {
    Dresses t;
    t.put(1, 8);
    t.set({"clue_seen3"});
    t.g().go("zoom11");
    const int clicks[] = {0, 2, 1, 3, 1, 0, 2, 3};
    for (int k = 0; k < 8; ++k)
        t.tapTimes("lockMc.N" + std::to_string(k + 1), clicks[k]);
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    EXPECT_FALSE(t.g().slotShown(1)) << "the clue paper is used up";
    t.wait(2000);
    EXPECT_TRUE(t.at("lockMc.pt9")->visible);
}

TEST(Dresses, TheWorkshopRecordsNoLabelSoAContinuedGameResumesBeforeIt) {
    Dresses t;
    t.g().go("zoom25");
    t.g().go("main3");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "zoom25");
    EXPECT_EQ(t.data().currentlabel, "zoom25");
}

TEST(Dresses, ALinkOfTheGameCornerOpensOnePageAndChangesNothing) {
    Dresses t;
    t.g().go("zoom4");
    size_t before = t.trace.size();
    ASSERT_TRUE(t.tap("dfcdcopy4_260"));
    EXPECT_EQ(t.browser.opened(),
              std::vector<std::string>{"https://games.example.org/play/tailor-room-escape/overview"});
    EXPECT_TRUE(t.tracedSince(before, "store").empty());
    EXPECT_EQ(t.label(), "zoom4");
}

} // namespace
