// Level 27's own mechanics on the real level: the button board that takes
// its four buttons in order and then becomes a dial lock with input back, the
// bulb board whose own unlock comes before its last bulb's, the ten-button
// panel, the locks with their gates and used-up clue papers, the door that
// sends the game to the way out, and the scenes that record less.

#include "levels/level27/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using enginetest::picturesIn;

struct Buttons : enginetest::LevelGame {
    Buttons() : enginetest::LevelGame(level27::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    void dial(const std::string& lock, const std::vector<int>& answer) {
        for (size_t k = 0; k < answer.size(); ++k)
            tapTimes(lock + ".N" + std::to_string(k + 1), answer[k] - 1);
    }
    // Quits to the title with what is stored and continues.
    void continueGame() {
        g().go("start");
        ASSERT_TRUE(tap("continuebtn"));
        wait(300);
    }
};

TEST(ButtonBoard, ButtonsFillThePlacesInOrderAndTheFourthBringsUpTheDialWithInputBack) {
    Buttons t;
    const int order[] = {6, 3, 1, 2};
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, order[k]);
    t.g().go("zoom16");
    for (int k = 0; k < 3; ++k) {
        t.dragItemOnto(order[k], "puzzleMc.bhit");
        EXPECT_TRUE(t.flag("button_hitted" + std::to_string(k + 1))) << "item " << order[k];
        EXPECT_FALSE(t.flag("button_hitted" + std::to_string(k + 2)));
        t.wait(1000);
    }
    EXPECT_FALSE(t.flag("allbutton_hitted"));
    t.dragItemOnto(2, "puzzleMc.bhit");
    EXPECT_TRUE(t.stored("allbutton_hitted"));
    EXPECT_TRUE(t.data().locked()) << "the last place runs";
    t.wait(320);
    EXPECT_EQ(t.at("puzzleMc")->currentFrame(), 2) << "the dial stop";
    EXPECT_LT(t.at("puzzleMc.b4")->currentFrame(), 14) << "the last place still runs";
    EXPECT_FALSE(t.data().locked()) << "the board's step gives input back";
    ASSERT_TRUE(t.at("puzzleMc.N1"));
    t.g().go("main2");
    t.g().go("zoom16");
    EXPECT_EQ(t.at("puzzleMc")->currentFrame(), 2) << "a full board shows its dial";
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(t.at("puzzleMc.b" + std::to_string(k))->currentFrame(),
                  t.at("puzzleMc.b" + std::to_string(k))->totalFrames());
}

// On both boards a place shows the very button or bulb put in it, whichever
// came first, also in a continued game; a place still empty shows none.
TEST(Boards, APlaceShowsTheItemPutInItAlsoAfterContinuing) {
    struct Case {
        const char* scene;
        const char* holder;
        int first, second;
    };
    for (const Case& k : {Case{"zoom16", "puzzleMc", 6, 3}, Case{"zoom25", "bulbMc", 15, 10}}) {
        Buttons t;
        t.put(1, k.first);
        t.put(2, k.second);
        t.g().go(k.scene);
        const std::string hit = std::string(k.holder) + ".bhit", place = std::string(k.holder) + ".b";
        t.dragItemOnto(k.first, hit);
        t.wait(1500);
        t.dragItemOnto(k.second, hit);
        t.wait(1500);
        t.continueGame();
        t.g().go(k.scene);
        const std::string first = t.g().config().emojiOf(k.first), second = t.g().config().emojiOf(k.second);
        EXPECT_EQ(picturesIn(*t.at(place + "1")), std::vector<std::string>{first}) << k.scene;
        EXPECT_EQ(picturesIn(*t.at(place + "2")), std::vector<std::string>{second}) << k.scene;
        EXPECT_TRUE(picturesIn(*t.at(place + "3")).empty()) << k.scene;
    }
}

TEST(ButtonBoard, ItsDialNeedsEveryGateUsesUpTheFirstCluePaperAndOpensFromFrame3) {
    Buttons t;
    t.put(1, 8);
    t.set({"allbutton_hitted", "open2", "clue1", "clue2"});
    t.g().go("zoom16");
    const std::vector<int> answer = level27::lockDefinition("rytkdyuf_195").answer;
    t.dial("puzzleMc", answer);
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved4")) << "without the calendar";
    t.set({"clue3"});
    t.g().go("main2");
    t.g().go("zoom16");
    t.dial("puzzleMc", answer);
    EXPECT_TRUE(t.stored("puzzlesolved4"));
    EXPECT_FALSE(t.root->slotHolding(8));
    t.wait(390);
    EXPECT_EQ(t.at("puzzleMc")->currentFrame(), 2);
    EXPECT_FALSE(t.data().locked());
    t.wait(60);
    EXPECT_GE(t.at("puzzleMc")->currentFrame(), 3) << "played on from the dial stop";
    EXPECT_TRUE(t.data().locked()) << "the opening holds input";
    t.wait(1000);
    EXPECT_EQ(t.at("puzzleMc")->currentFrame(), 20);
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("puzzleMc.pt10"));
    t.wait(1000);
    EXPECT_TRUE(t.flag("bulb_taken1"));
}

TEST(BulbBoard, TheFourthBulbStoresTheBoardAtOnceAndTheBoardsOwnUnlockComesFirst) {
    Buttons t;
    const int bulbs[] = {14, 10, 15, 12};
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, bulbs[k]);
    t.g().go("zoom25");
    for (int k = 0; k < 4; ++k) {
        t.dragItemOnto(bulbs[k], "bulbMc.bhit");
        EXPECT_TRUE(t.flag("bulb_hitted" + std::to_string(k + 1)));
        if (k < 3) t.wait(1200);
    }
    EXPECT_TRUE(t.stored("allbulb_hitted")) << "before the board plays";
    t.wait(320);
    EXPECT_GT(t.at("bulbMc")->currentFrame(), 1);
    t.wait(300);
    EXPECT_EQ(t.at("bulbMc")->currentFrame(), 7);
    EXPECT_LT(t.at("bulbMc.b4")->currentFrame(), 24);
    EXPECT_FALSE(t.data().locked()) << "the board gave input back";
    t.wait(1000);
    EXPECT_FALSE(t.data().locked());
    EXPECT_TRUE(t.at("bulbMc.note")) << "the key lock's code shows";
}

TEST(PressPanel, OnlyTheFullRunWithItsGateSolvesAndAWrongPressStartsNothing) {
    Buttons t;
    t.g().go("zoom18");
    int clicks = t.heard("click");
    auto press = [&](const char* b) { ASSERT_TRUE(t.tap(std::string("pressMc.") + b)); };
    for (const char* b : {"S1", "S2", "S3", "S4"})
        press(b);
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "the gate is tested on the full run";
    t.set({"puzzlesolved2"});
    for (const char* b : {"S1", "S2", "S3", "S4"})
        press(b); // the first press lies past the answer's end: it empties the run
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved3"));
    for (const char* b : {"S1", "S3", "S2", "S3", "S4", "S1", "S2", "S9", "S3", "S4"})
        press(b);
    t.wait(1000);
    EXPECT_FALSE(t.flag("puzzlesolved3")) << "a wrong press is no first press";
    for (const char* b : {"S1", "S2", "S3", "S4"})
        press(b);
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    EXPECT_EQ(t.heard("click"), clicks) << "the panel is silent";
    t.wait(1500);
    EXPECT_EQ(t.at("pressMc")->currentFrame(), 19);
    ASSERT_TRUE(t.tap("pressMc.pt8"));
}

TEST(Locks, EachOpensOnItsAnswerOnlyWithEveryGateAndUsesUpItsCluePaper) {
    struct Case {
        const char* scene;
        const char* cls;
        int used;   // 0: none
        int reward; // 0: none
    };
    const Case cases[] = {
        {"zoom2", "aer_279", 0, 1},  {"zoom8", "Wegcopy_66", 0, 0},     {"zoom19", "Symbol6copy7_252", 11, 0},
        {"zoom20", "VYH_77", 0, 12}, {"zoom21", "aercopy2_233", 0, 13}, {"zoom24", "ert_74", 0, 16},
    };
    for (const Case& c : cases) {
        const CycleDialSpec& lock = level27::lockDefinition(c.cls);
        for (size_t held = lock.gates.size() - 1; held <= lock.gates.size(); ++held) {
            Buttons t;
            if (c.used) t.put(1, c.used);
            for (size_t k = 0; k < held; ++k)
                t.set({lock.gates[k].c_str()});
            t.g().go(c.scene);
            t.dial("lockMc", lock.answer);
            t.wait(2500);
            bool all = held == lock.gates.size();
            EXPECT_EQ(t.flag(lock.solvedFlag), all) << c.cls << " with " << held << " gates";
            if (c.used) {
                EXPECT_EQ(t.root->slotHolding(c.used) == nullptr, all) << c.cls;
            }
            if (!all) continue;
            EXPECT_FALSE(t.data().locked()) << c.cls;
            if (c.reward) {
                EXPECT_TRUE(t.tap("lockMc.pt" + std::to_string(c.reward))) << c.cls;
            }
        }
    }
}

TEST(CluePapers, UsedUpPapersStayOutOfTheStripWhenTheirCloseUpClosesAndOnContinue) {
    Buttons t;
    t.put(1, 11);
    t.put(2, 8);
    t.g().go("zoom19");
    t.examineItem(11);
    ASSERT_EQ(t.label(), "iner2");
    EXPECT_TRUE(t.stored("clue_seen5"));
    t.set({"puzzlesolved5"});
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_EQ(t.label(), "zoom19");
    EXPECT_FALSE(t.root->slotHolding(11));
    EXPECT_TRUE(t.root->slotHolding(8)) << "only the closed item";
}

TEST(WayOut, TheOpenDoorSendsTheGameToTheHallWhereTheWayOutPlaysAndEndsTheLevel) {
    Buttons t;
    t.put(1, 16);
    t.g().go("zoom27");
    t.dragItemOnto(16, "doorMc.khit");
    EXPECT_TRUE(t.stored("key_hitted2"));
    t.wait(1000);
    EXPECT_EQ(t.at("doorMc")->currentLabel(), "a2");
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("doorMc.mc"));
    EXPECT_TRUE(t.stored("open4"));
    EXPECT_EQ(t.label(), "main1");
    EXPECT_EQ(t.at("exitMc")->currentLabel(), "a2") << "the way out plays from a2";
    t.wait(15 * 42 + 20);
    EXPECT_TRUE(t.data().locked()) << "from its frame 17";
    t.wait(1000);
    EXPECT_EQ(t.at("exitMc")->currentFrame(), 35);
    t.wait(520);
    EXPECT_EQ(t.label(), "end");
}

// The hall's door is the way out itself: shut, a tap on it leads to its
// close-up, and it is the hall's only door.
TEST(WayOut, TheHallsDoorLeadsToItsCloseUp) {
    Buttons t;
    ASSERT_EQ(t.label(), "main1");
    EXPECT_EQ(t.at("exitMc")->currentFrame(), 1);
    ASSERT_TRUE(t.tap("exitMc.zoom27"));
    EXPECT_EQ(t.label(), "zoom27");
    ASSERT_TRUE(t.tap("downbtn"));
    EXPECT_EQ(t.label(), "main1");
}

TEST(WayOut, AContinuedGameWithTheDoorOpenGoesOnFromTheDoorAndPlaysTheWayOutAgain) {
    Buttons t;
    t.set({"key_hitted2", "open4"});
    t.g().go("zoom27");
    EXPECT_EQ(t.label(), "main1");
    EXPECT_GT(t.at("exitMc")->currentFrame(), 1);
    t.wait(3000);
    EXPECT_EQ(t.label(), "end");
}

TEST(Scenes, TheHallWritesNoSaveTheAtticAndTheItemCloseUpsRecordNothing) {
    Buttons t;
    EXPECT_FALSE(t.g().sharedobj->has("saved")) << "the hall alone, before the clock's first second";
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "main1");
    t.put(1, 8);
    t.g().go("zoom10");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "zoom10");
    t.g().go("main3");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "zoom10");
    t.g().go("zoom22");
    t.examineItem(8);
    ASSERT_EQ(t.label(), "iner1");
    EXPECT_EQ(t.g().sharedobj->get("labelname").asText(), "zoom22");
    EXPECT_TRUE(t.stored("clue1"));
}

TEST(Jar, TakingItsButtonAlsoEmptiesTheAtticsViewOfIt) {
    Buttons t;
    t.g().go("main3");
    plat::ClipPtr view = t.g().find("pt3");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->visibleOnStage());
    t.g().go("zoom22");
    ASSERT_TRUE(t.tap("buttonMc.pt3"));
    t.wait(1000);
    EXPECT_TRUE(t.flag("button_taken3"));
    t.g().go("main3");
    view = t.g().find("pt3");
    EXPECT_TRUE(!view || !view->visibleOnStage());
}

} // namespace
