// The lever-panel house's own mechanics: the lever panel and its counters, the
// rewards of the item close-ups, the symbol board, the clock dials, the control
// box keypad, and which of them make a sound.

#include "levels/level05/level.h"

#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::picturesIn;

namespace {

struct House : enginetest::LevelGame {
    House() : enginetest::LevelGame(level05::makeLevel) { newGame(); }

    // Sets the flag through the scene clip, which stores it.
    void set(const std::string& f) { g().setFlag(f); }
    // Taps `path` n times, letting each tap settle.
    void taps(const std::string& path, int n = 1) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(tap(path)) << path;
            wait(50);
        }
    }
    bool holds(int item) {
        for (int n = 1; n <= kSlots; ++n)
            if (g().placed[static_cast<size_t>(n)] && g().slotShown(n) && g().slotItem(n) == item)
                return true;
        return false;
    }
    // Quits to the title with what is stored and continues.
    void continueGame() {
        g().go("start");
        ASSERT_TRUE(tap("continuebtn"));
        wait(300);
    }
};

// ---------------------------------------------------------------- lever panel

TEST(LeverPanel, FourLeversInAndPulledOpenThePanelAndOnlyAStandingLeverClicks) {
    House h;
    for (int k = 1; k <= 4; ++k)
        h.put(k, k);
    h.g().go("zoom10");
    for (int k = 1; k <= 4; ++k) {
        h.dragSlotOnto(1, "phit1.b" + std::to_string(k));
        h.wait(1000);
        EXPECT_EQ(h.data().counter(level05::kSockets[k - 1]), 10);
    }
    EXPECT_FALSE(h.holds(1) || h.holds(4));
    size_t before = h.sounds().size();
    h.taps("phit1.b1"); // standing: pulled
    h.wait(1000);
    h.taps("phit1.b1"); // already down: nothing
    h.wait(500);
    auto heard = h.sounds();
    EXPECT_EQ(std::vector<std::string>(heard.begin() + long(before), heard.end()),
              std::vector<std::string>{"click"});
    for (int k = 2; k <= 3; ++k) {
        h.taps("phit1.b" + std::to_string(k));
        h.wait(1000);
    }
    EXPECT_FALSE(h.flag("hitFin1"));
    h.taps("phit1.b4");
    h.wait(2000);
    EXPECT_TRUE(h.flag("hitFin1"));
    EXPECT_EQ(h.at("phit1")->currentFrame(), 13);
    EXPECT_FALSE(h.data().locked());
    ASSERT_TRUE(h.tap("phit1.pt5"));
    h.wait(1000);
    EXPECT_TRUE(h.holds(5));
}

// Left in the middle of the fourth pull: every counter stored as pulled and no
// open flag. The next showing opens the panel with its reward on offer.
TEST(LeverPanel, AllCountersPulledWithoutTheOpenFlagFinishOnTheNextShowing) {
    House h;
    for (const char* k : level05::kSockets)
        h.g().write(k, 20);
    h.g().write("labelname", "zoom10");
    h.g().write("saved", "saved");
    h.continueGame();
    EXPECT_EQ(h.label(), "zoom10");
    EXPECT_TRUE(h.flag("hitFin1"));
    EXPECT_TRUE(h.g().sharedobj->get("hitFin1").asBool());
    EXPECT_EQ(h.at("phit1")->currentFrame(), 13);
    EXPECT_TRUE(h.at("phit1.pt5")->buttonMode);
}

TEST(LeverPanel, StoredCountersComeBackAndOddValuesMeanAnEmptySocket) {
    House h;
    const int stored[] = {10, 7, 20, 0};
    const int frame[] = {10, 1, 20, 1};
    for (int k = 0; k < 4; ++k)
        h.g().write(level05::kSockets[k], stored[k]);
    h.g().write("labelname", "zoom10");
    h.g().write("saved", "saved");
    h.continueGame();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(h.at("phit1.b" + std::to_string(k + 1))->currentFrame(), frame[k]) << k + 1;
    EXPECT_FALSE(h.flag("hitFin1"));
}

// ---------------------------------------------------------------- item close-ups

TEST(ItemCloseUp, TheCupStaysUntilTheSaucersRewardIsTaken) {
    House h;
    h.put(1, 7);
    h.g().go("main3");
    h.examineSlot(1);
    ASSERT_EQ(h.label(), "iner1");
    EXPECT_TRUE(h.flag("clue6"));
    h.taps("wgawh_383.N1");
    h.taps("wgawh_383.N2", 3);
    h.taps("wgawh_383.N4", 2);
    h.wait(1500);
    ASSERT_TRUE(h.flag("puzzlesolved3"));
    ASSERT_TRUE(h.tap("closeBtn"));
    EXPECT_EQ(h.label(), "main3");
    EXPECT_TRUE(h.holds(7)); // closing early loses nothing
    h.examineSlot(1);
    ASSERT_TRUE(h.tap("wgawh_383.pt8"));
    h.wait(1500);
    EXPECT_TRUE(h.holds(8));
    EXPECT_FALSE(h.holds(7));
    ASSERT_TRUE(h.tap("closeBtn"));
    EXPECT_FALSE(h.holds(7));
}

struct HideCase {
    const char* name;
    int item;
    std::vector<std::string> flags;
    bool kept;
};

class StartHide : public ::testing::TestWithParam<HideCase> {};

TEST_P(StartHide, AnExaminedItemIsUsedUpOnlyWithItsLocksRewardTaken) {
    const HideCase& c = GetParam();
    House h;
    h.put(1, c.item);
    h.g().rearrange();
    for (const std::string& f : c.flags)
        h.set(f);
    h.g().write("saved", "saved");
    h.continueGame();
    EXPECT_EQ(h.holds(c.item), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartHide,
    ::testing::Values(HideCase{"cupSolvedOnly", 7, {"puzzlesolved3"}, true},
                      HideCase{"cupRewardTaken", 7, {"puzzlesolved3", "objtaken8"}, false},
                      HideCase{"phoneSolvedOnly", 13, {"puzzlesolved6"}, true},
                      HideCase{"phoneRewardTaken", 13, {"puzzlesolved6", "objtaken14"}, false},
                      HideCase{"pouchRewardTaken", 14, {"puzzlesolved7", "objtaken16"}, false},
                      HideCase{"bottleSolvedOnly", 16, {"puzzlesolved8"}, true},
                      HideCase{"bottleRewardTaken", 16, {"puzzlesolved8", "objtaken18"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- symbol board

// Any symbol fills any socket, and the socket shows the one put in it, also
// when the game is continued: the moon in socket 3, the star in socket 1.
TEST(SymbolBoard, ASocketShowsTheSymbolPutInItAfterContinuing) {
    House h;
    h.put(1, 8);
    h.put(2, 5);
    h.g().go("zoom20");
    h.dragItemOnto(8, "phit5.b3");
    h.wait(1500);
    h.dragItemOnto(5, "phit5.b1");
    h.wait(1500);
    EXPECT_TRUE(h.flag("hitFin11"));
    EXPECT_TRUE(h.flag("hitFin5"));
    EXPECT_FALSE(h.flag("hitFin8"));
    h.continueGame();
    h.g().go("zoom20");
    const std::string moon = h.g().config().emojiOf(8), star = h.g().config().emojiOf(5);
    EXPECT_EQ(picturesIn(*h.at("phit5.b3")), std::vector<std::string>{moon});
    EXPECT_EQ(picturesIn(*h.at("phit5.b1")), std::vector<std::string>{star});
    EXPECT_TRUE(picturesIn(*h.at("phit5.b2")).empty());
}

// ---------------------------------------------------------------- clock dials

TEST(ClockDials, DialsWrapAtTwelveAndCountOnlyWithTheBoardFull) {
    House h;
    h.g().go("zoom20");
    h.taps("ytk_395.N1", 9); // at 10, but the board is empty
    EXPECT_FALSE(h.at("ytk_395.N2")->visible);
    h.taps("ytk_395.N1", 3); // 11, 12, then round to 1
    EXPECT_EQ(h.at("ytk_395.N1")->currentFrame(), 1);
    for (const char* f : {"hitFin5", "hitFin8", "hitFin11", "hitFin12"})
        h.set(f);
    h.g().go("zoom1");
    h.g().go("zoom20");
    size_t before = h.sounds().size();
    h.taps("ytk_395.N1", 9);
    EXPECT_TRUE(h.at("ytk_395.N2")->visible);
    EXPECT_FALSE(h.at("ytk_395.N1")->buttonMode);
    // Dial 2 at 7 shows dial 3, already on its 1, and with it dial 4.
    h.taps("ytk_395.N2", 6);
    EXPECT_TRUE(h.at("ytk_395.N3")->visible);
    EXPECT_TRUE(h.at("ytk_395.N4")->visible);
    EXPECT_FALSE(h.at("ytk_395.N3")->buttonMode);
    h.taps("ytk_395.N4", 3);
    EXPECT_TRUE(h.flag("open17"));
    h.wait(1500);
    EXPECT_EQ(h.at("ytk_395")->currentFrame(), 13);
    EXPECT_EQ(h.at("ytk_395.N1"), nullptr);
    EXPECT_EQ(h.sounds().size(), before); // the dials are silent
}

// ---------------------------------------------------------------- control box

TEST(ControlBox, PressesCountOnlyWithPowerAndAWrongKeyStartsAgain) {
    House h;
    h.g().go("zoom33");
    h.taps("strjykcopy_466.mc");
    h.wait(1000);
    ASSERT_TRUE(h.flag("objtaken22"));
    h.taps("strjykcopy_466.n1");
    h.taps("strjykcopy_466.n2");
    EXPECT_FALSE(h.at("strjykcopy_466.a1")->visible); // no power
    h.set("puzzlesolved5");
    h.taps("strjykcopy_466.n1");
    h.taps("strjykcopy_466.n2");
    h.taps("strjykcopy_466.n3");
    EXPECT_TRUE(h.at("strjykcopy_466.a2")->visible);
    h.taps("strjykcopy_466.n5"); // wrong
    EXPECT_FALSE(h.at("strjykcopy_466.a1")->visible);
    EXPECT_EQ(h.at("strjykcopy_466.n1")->currentFrame(), 1);
    size_t before = h.sounds().size();
    for (int b = 1; b <= 7; ++b)
        h.taps("strjykcopy_466.n" + std::to_string(b));
    EXPECT_TRUE(h.flag("objtaken25"));
    h.wait(1500);
    EXPECT_EQ(h.at("strjykcopy_466")->currentFrame(), 26);
    EXPECT_EQ(h.at("strjykcopy_466.n1"), nullptr); // no key left to press
    EXPECT_EQ(h.sounds().size(), before);
}

// ---------------------------------------------------------------- navigation and sound

TEST(Navigation, ACloseUpNameWithNoFrameDoesNothing) {
    House h;
    h.g().go("main3");
    size_t before = h.sounds().size();
    for (const char* name : {"zoom43", "zoom59", "main"}) {
        h.g().zoomFun(name);
        EXPECT_EQ(h.label(), "main3") << name;
    }
    EXPECT_EQ(h.sounds().size(), before) << "no move, no sound";
    h.g().zoomFun("zoom1");
    EXPECT_EQ(h.label(), "zoom1");
    EXPECT_EQ(h.sounds().back(), "arrowsnd");
}

TEST(Drops, AcceptedDropsAreSilentAndARefusedOneChangesNothing) {
    House h;
    h.put(1, 9);
    h.g().go("zoom16");
    size_t before = h.sounds().size();
    h.dragSlotOnto(1, "phit3.mc"); // the tap is still off
    h.wait(200);
    EXPECT_FALSE(h.flag("open20"));
    EXPECT_TRUE(h.holds(9));
    h.taps("phit3.mc");
    h.wait(1500);
    h.dragSlotOnto(1, "phit3.mc");
    h.wait(2500);
    EXPECT_TRUE(h.flag("open20"));
    EXPECT_FALSE(h.holds(9));
    auto heard = h.sounds();
    EXPECT_EQ(std::vector<std::string>(heard.begin() + long(before), heard.end()),
              std::vector<std::string>{"click"}); // the tap only
}

} // namespace
