// Level 7's own mechanics on the real level: clicks that count only at their
// own stage, the knife that comes back between cuts, the cutting pad that
// becomes the burger board, the ending reached from a continued game, the
// powered lock and its lamp, the buttons that are the things pressed, and
// which actions are heard.

#include "levels/level07/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Kitchen : enginetest::LevelGame {
    Kitchen() : enginetest::LevelGame(level07::makeLevel) {
        wait(3200); // the title buttons slide in
        newGame();
    }
};

// The pad's flags up to (not including) its stage `upTo`, in stage order.
const char* const kPadStages[] = {"onion_hitted",   "knife_hitted1", "tomato_hitted", "knife_hitted2",
                                  "cabbage_hitted", "open10",        "green_hitted",  "open11",
                                  "butter_hitted",  "knife_hitted3", "burger_hitted"};

TEST(Kitchen, AClickCountsOnlyAtTheStageThatShowsItsButton) {
    struct Case {
        int item;
        std::vector<const char*> flags;
        const char* clip;
        const char* label; // where the clip stands: a drop stage between two click stages
        const char* clickFlag;
    };
    const Case cases[] = {
        {14, {"open9"}, "stoveMc", "a2", "open14"},
        {19, {"cutburger_taken", "cutburger_hitted", "open12"}, "padMc2", "a3", "open13"},
        {19,
         {"onion_hitted", "knife_hitted1", "tomato_hitted", "knife_hitted2", "cabbage_hitted", "open10"},
         "padMc",
         "a7",
         "open11"},
    };
    for (const Case& k : cases) {
        Kitchen t;
        t.set(k.flags);
        t.put(1, k.item);
        t.g().go("zoom30");
        t.examineSlot(1);
        plat::ClipPtr clip = t.g().find(k.clip);
        ASSERT_TRUE(clip) << k.clip;
        ASSERT_EQ(clip->currentLabel(), k.label);
        int frame = clip->currentFrame();
        EXPECT_EQ(clip->child("mc"), nullptr) << k.clip << ": no button between its click stages";
        t.tap(*clip);
        t.wait(500);
        EXPECT_FALSE(t.flag(k.clickFlag)) << k.clip;
        EXPECT_EQ(clip->currentFrame(), frame) << k.clip << ": the drop stage is not skipped";
    }
}

TEST(Kitchen, TheKnifeComesBackAfterEachOfThreeCutsAndTheFourthUsesItUp) {
    Kitchen t;
    t.set({"onion_hitted"});
    t.put(1, 19);
    t.put(2, level07::kKnife);
    t.g().go("zoom30");
    t.examineSlot(1);
    ASSERT_EQ(t.label(), "iner4");
    t.dragSlotOnto(2, "padMc.khit");
    EXPECT_TRUE(t.flag("knife_hitted1"));
    EXPECT_FALSE(t.g().slotShown(2)) << "away while it cuts";
    EXPECT_TRUE(t.g().placed[2]) << "but kept in the strip";
    t.wait(300);
    EXPECT_TRUE(t.data().locked());
    t.wait(2000);
    EXPECT_FALSE(t.data().locked());
    EXPECT_TRUE(t.g().slotShown(2)) << "back once the onion is cut";
    EXPECT_EQ(t.g().find("padMc")->currentLabel(), "a3");

    // The last cut, on the bun: the knife does not come back.
    for (const char* f : kPadStages)
        t.data().set(f, true);
    ASSERT_TRUE(t.tap("closeBtn"));
    t.examineSlot(1);
    ASSERT_EQ(t.g().find("padMc")->currentLabel(), "a12");
    t.dragSlotOnto(2, "padMc.khit");
    EXPECT_TRUE(t.flag("knife_hitted4"));
    t.wait(3000);
    EXPECT_FALSE(holdsItem(t.g(), level07::kKnife));
    EXPECT_FALSE(t.g().slotShown(2));
    EXPECT_TRUE(t.g().find("padMc.pt36")->visible) << "the cut bun is on offer";
}

TEST(Kitchen, TheCuttingPadOpensAsTheBurgerBoardOnceTheCutBunIsTaken) {
    Kitchen t;
    t.put(1, 19);
    t.g().go("zoom18");
    t.examineSlot(1);
    EXPECT_EQ(t.label(), "iner4");
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_EQ(t.label(), "zoom18");
    EXPECT_TRUE(t.g().slotShown(1)) << "the pad is kept";
    t.set({"cutburger_taken"});
    t.examineSlot(1);
    EXPECT_EQ(t.label(), "iner5");
}

TEST(Kitchen, AContinuedGameWithTheLidOnEndsWithInputLockedUntilTheEnd) {
    Kitchen t;
    t.set({"cutburger_taken", "cutburger_hitted", "open12", "readymeat_hitted", "cutbutter_hitted",
           "cutonion_hitted", "cutgreen_hitted", "cuttomato_hitted", "cutcabbage_hitted", "open13"});
    t.put(1, 19);
    t.g().go("zoom30");
    t.examineSlot(1);
    ASSERT_EQ(t.label(), "iner5");
    EXPECT_EQ(t.g().find("padMc2")->currentFrame(), 166);
    EXPECT_TRUE(t.data().locked()) << "no way out of the close-up before the end";
    t.tap("closeBtn");
    t.wait(400);
    EXPECT_EQ(t.label(), "iner5");
    t.wait(200);
    EXPECT_EQ(t.label(), "end");
    EXPECT_FALSE(t.data().locked());
}

TEST(Kitchen, TheCabinetTestsItsPowerAtEachClickAndTakesTheScrollAway) {
    Kitchen t;
    t.put(1, 13);
    auto enter = [&] {
        t.g().go("main2");
        t.g().go("zoom15");
        for (auto [dial, clicks] : {std::pair{"N1", 3}, {"N2", 3}, {"N4", 1}})
            for (int i = 0; i < clicks; ++i)
                ASSERT_TRUE(t.tap(std::string("lockMc3.") + dial));
    };
    enter();
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "no power yet";
    t.set({"open4"});
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "tested only at a click";
    enter();
    EXPECT_TRUE(t.flag("puzzlesolved3"));
    EXPECT_FALSE(t.g().placed[1]) << "the scroll leaves the strip";
    t.wait(2000);
    EXPECT_TRUE(t.g().find("lockMc3.pt14")->visible);
}

TEST(Kitchen, APoweredLocksLampGlowsOnceItsFuseBoxIsOnAndSaysNothing) {
    struct Case {
        const char* room;
        const char* closeUp;
        const char* lamp;
        const char* power;
    };
    for (const Case& k : {Case{"main2", "zoom15", "lockMc3.lamp", "open4"},
                          Case{"main3", "zoom27", "lockMc5.lamp", "open7"}}) {
        Kitchen t;
        t.g().go(k.room);
        t.g().go(k.closeUp);
        plat::ClipPtr lamp = t.g().find(k.lamp);
        ASSERT_TRUE(lamp) << k.lamp;
        EXPECT_TRUE(enginetest::ownTexts(*lamp).empty()) << k.lamp << ": no words for the power";
        uint64_t off = enginetest::drawnLook(*lamp);
        t.set({k.power});
        t.g().go(k.room);
        t.g().go(k.closeUp);
        lamp = t.g().find(k.lamp);
        ASSERT_TRUE(lamp) << k.lamp;
        EXPECT_NE(enginetest::drawnLook(*lamp), off) << k.lamp << ": lit once the power is on";
    }
}

TEST(Kitchen, AClickStagesButtonIsTheThingPressedWithNoWordsOnIt) {
    struct Case {
        std::vector<const char*> flags;
        const char* clip;
        const char* shows; // the picture of the thing pressed; "": the knob drawn under it
    };
    const Case cases[] = {
        {{}, "stoveMc", ""},
        {{"onion_hitted", "knife_hitted1", "tomato_hitted", "knife_hitted2", "cabbage_hitted"},
         "padMc",
         "🥬"},
        {{"cutburger_taken", "cutburger_hitted"}, "padMc2", "🫓"},
    };
    for (const Case& k : cases) {
        Kitchen t;
        t.set(k.flags);
        t.put(1, 19);
        t.put(2, 14);
        t.g().go("zoom30");
        t.examineSlot(std::string(k.clip) == "stoveMc" ? 2 : 1);
        plat::ClipPtr button = t.g().find(std::string(k.clip) + ".mc");
        ASSERT_TRUE(button) << k.clip;
        EXPECT_TRUE(enginetest::ownTexts(*button).empty()) << k.clip << ": no tag to read";
        std::vector<std::string> pictures = enginetest::picturesIn(*button);
        if (k.shows[0])
            EXPECT_EQ(pictures, std::vector<std::string>{k.shows}) << k.clip;
        else
            EXPECT_TRUE(pictures.empty()) << k.clip;
    }
}

TEST(Kitchen, DialsAndOpenersClickPickUpsChimeMovesSoundAndDropsAreSilent) {
    Kitchen t;
    t.put(1, 9);
    t.put(2, 10);
    t.g().go("zoom8");
    t.sound.clearHistory();
    t.dragSlotOnto(1, "omc.ohit"); // the ball before the scale: refused
    EXPECT_FALSE(t.flag("ball_hitted"));
    EXPECT_TRUE(t.g().slotShown(1));
    EXPECT_EQ(t.g().slot(1)->x, t.g().posXarray[1]) << "a refused drop goes home";
    t.dragSlotOnto(2, "omc.ohit");
    EXPECT_TRUE(t.flag("obj_hitted"));
    EXPECT_TRUE(t.sounds().empty()) << "drops are silent";
    t.wait(1000);
    ASSERT_TRUE(t.tap("downbtn"));
    ASSERT_TRUE(t.tap("zoom7"));
    ASSERT_TRUE(t.tap("opMc1.mc"));
    t.wait(1000);
    ASSERT_TRUE(t.tap("opMc1.pt9"));
    t.wait(1000);
    t.g().go("zoom1");
    ASSERT_TRUE(t.tap("lockMc1.N1"));
    EXPECT_EQ(t.sounds(),
              (std::vector<std::string>{"arrowsnd", "arrowsnd", "click", "itemcollect", "click"}));
}

} // namespace
