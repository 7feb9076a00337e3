// Level 10's own mechanics on the real level: the shell game's draws, picks
// and shuffles, the blade board's steps, resets and step lock, the camera that
// is never given back once the photo box took it, the door of a continued game,
// and the title page's share addresses.

#include "levels/level10/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace engine;

struct Room : enginetest::LevelGame {
    Room() : enginetest::LevelGame(level10::makeLevel) { newGame(); }
    // The random numbers the next draws take, in order.
    void draws(std::deque<double> r) {
        queue = std::move(r);
        services.randomSource = [this] {
            double v = queue.empty() ? 0.5 : queue.front();
            if (!queue.empty()) queue.pop_front();
            return v;
        };
    }
    std::deque<double> queue;
};

// ---------------------------------------------------------------- shell game

TEST(ShellGame, EachDrawTakesTheIndexRoundedUpFromRTimesTheListLengthLessOne) {
    struct Case {
        std::vector<int> arr;
        std::vector<double> r;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{1, 2, 3}, {0.5, 0.9, 0.1}, {2, 3, 1}}, // r in (0, 0.5] gives 1
        {{1, 2, 3}, {0.7, 0.2, 0.0}, {3, 2, 1}}, // above 0.5 gives 2
        {{1, 2, 3}, {0.0, 0.3, 0.3}, {1, 3, 2}}, // exactly 0 gives 0: the first entry
        {{3, 2, 1}, {0.4, 0.6, 0.2}, {2, 1, 3}}, {{3, 2, 1}, {0.8, 0.5, 0.9}, {1, 2, 3}},
    };
    for (const Case& k : cases) {
        size_t i = 0;
        EXPECT_EQ(level10::drawOrder(k.arr, [&] { return k.r[i++]; }), k.order);
    }
}

struct Shell : Room {
    Shell() {
        set({"allcups_hitted", "neatpaper_hitted"});
        g().go("zoom6");
    }
    plat::Clip& cup(int k) { return *at("smc.c" + std::to_string(k)); }
    plat::Point spot(int k) { return {cup(k).x, cup(k).y}; }
};

TEST(ShellGame, AShuffleTurnsTheThreeCupsSoThePrizeCupNeverStaysPut) {
    // The first shuffle draws from 1, 2, 3; the next from 3, 2, 1.
    for (double r : {0.3, 0.8}) {
        Shell t;
        ASSERT_EQ(t.at("smc")->currentLabel(), "a3");
        for (int round = 0; round < 2; ++round) {
            t.draws({r, r, r});
            plat::Point before[4] = {{}, t.spot(1), t.spot(2), t.spot(3)};
            ASSERT_TRUE(t.tap("smc.shuffleBut"));
            EXPECT_EQ(t.cup(1).currentFrame(), 2) << "the prize shows first";
            ASSERT_TRUE(t.tap("smc.shuffleBut"));
            t.wait(1200);
            EXPECT_EQ(t.cup(1).currentFrame(), 1);
            std::vector<int> order = round == 0 ? (r <= 0.5 ? std::vector{2, 3, 1} : std::vector{3, 2, 1})
                                                : (r <= 0.5 ? std::vector{2, 1, 3} : std::vector{1, 2, 3});
            // x ends on y's spot, y on z's and z on x's.
            for (int i = 0; i < 3; ++i) {
                plat::Point want = before[order[(i + 1) % 3]];
                EXPECT_NEAR(t.spot(order[i]).x, want.x, 0.01) << "cup " << order[i] << " round " << round;
                EXPECT_NEAR(t.spot(order[i]).y, want.y, 0.01);
            }
            EXPECT_NE(t.spot(1).x, before[1].x);
        }
        EXPECT_EQ(t.heard("click"), 2) << "the press during a shuffle did nothing";
    }
}

TEST(ShellGame, PicksAreOpenFromTheShuffleUntilAWrongPicksUndo) {
    struct Case {
        const char* what;
        bool shuffle;
        std::vector<std::pair<int, double>> picks; // cup, wait after
        bool solved;
    };
    const Case cases[] = {
        {"before any shuffle", false, {{1, 0}}, false},
        {"the ball's cup during the reveal", true, {{1, 0}}, true},
        {"a wrong cup, then the ball's within 400 ms", true, {{2, 200}, {1, 0}}, true},
        {"a wrong cup, then the ball's too late", true, {{3, 2000}, {1, 0}}, false},
    };
    for (const Case& k : cases) {
        Shell t;
        t.draws({0.3, 0.3, 0.3});
        if (k.shuffle) {
            ASSERT_TRUE(t.tap("smc.shuffleBut"));
        }
        int clicks = t.heard("click");
        for (auto [c, ms] : k.picks) {
            ASSERT_TRUE(t.tap(t.cup(c))) << k.what;
            t.wait(ms);
        }
        EXPECT_EQ(t.flag("puzzlesolved1"), k.solved) << k.what;
        if (!k.shuffle) {
            EXPECT_EQ(t.heard("click"), clicks) << "a closed pick is silent";
        }
        if (k.solved) {
            EXPECT_EQ(t.at("smc")->currentLabel(), "a4") << k.what;
        }
    }
}

TEST(ShellGame, AWrongPickLiftsItsCupAndPutsEveryCupDown400MsLater) {
    Shell t;
    t.draws({0.3, 0.3, 0.3});
    ASSERT_TRUE(t.tap("smc.shuffleBut"));
    t.wait(1200);
    plat::Point spot2 = t.spot(2);
    ASSERT_TRUE(t.tap(t.cup(2)));
    EXPECT_EQ(t.cup(2).currentFrame(), 2);
    t.wait(350);
    EXPECT_EQ(t.cup(2).currentFrame(), 2);
    t.wait(100);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(t.cup(k).currentFrame(), 1);
    EXPECT_EQ(t.spot(2).x, spot2.x) << "the cups keep their new spots";
    EXPECT_FALSE(t.flag("puzzlesolved1"));
}

TEST(ShellGame, TheThirdCupMovesTheBoardToThePaperSlotWithInputLive) {
    Room t;
    t.set({"cup_hitted1", "cup_hitted2"});
    t.put(1, 3);
    t.g().go("zoom6");
    t.dragItemOnto(3, "smc.chit");
    EXPECT_TRUE(t.flag("cup_hitted3"));
    EXPECT_TRUE(t.stored("allcups_hitted"));
    EXPECT_TRUE(t.data().locked()) << "the place's run holds the input";
    t.wait(320);
    EXPECT_EQ(t.at("smc")->currentLabel(), "a2");
    EXPECT_FALSE(t.data().locked());
}

// ---------------------------------------------------------------- grid walk

struct Board : Room {
    Board() {
        set({"open9", "man_hitted1", "man_hitted2", "bothman_hitted"});
        g().go("zoom32");
    }
    plat::Clip& cell(int k) { return *at("puzMc2.a" + std::to_string(k)); }
    bool tapCell(int k) { return tap(cell(k)); }
    // Selects the man on `from` and steps him to `to`, then lets the step settle.
    void step(int from, int to) {
        ASSERT_TRUE(tapCell(from));
        ASSERT_TRUE(tapCell(to));
        wait(600);
    }
    std::vector<int> men() {
        std::vector<int> out;
        for (int k = 1; k <= 135; ++k)
            if (cell(k).currentFrame() != 1) out.push_back(k * 10 + cell(k).currentFrame());
        return out;
    }
};

TEST(GridWalk, AManStepsOnlyToAnEmptyOrthogonalNeighbour) {
    struct Case {
        int from, to;
        bool moves;
    };
    const Case cases[] = {{61, 46, true},  {61, 62, true},  {61, 76, true}, {61, 60, false},
                          {61, 47, false}, {75, 60, true},  {75, 74, true}, {75, 90, true},
                          {75, 76, false}, {61, 63, false}, {75, 61, false}};
    for (const Case& k : cases) {
        Board t;
        ASSERT_EQ(t.at("puzMc2")->currentLabel(), "a3");
        ASSERT_TRUE(t.tapCell(k.from));
        ASSERT_TRUE(t.tapCell(k.to));
        int man = k.from == 61 ? 2 : 3;
        EXPECT_EQ(t.cell(k.to).currentFrame() == man, k.moves) << k.from << " -> " << k.to;
        EXPECT_EQ(t.cell(k.from).currentFrame() == man, !k.moves) << k.from << " -> " << k.to;
    }
}

TEST(GridWalk, ClicksThatAreNoStepOnlyGlowAndTheSelectionStays) {
    Board t;
    ASSERT_TRUE(t.tapCell(20));
    EXPECT_TRUE(t.cell(20).glow);
    EXPECT_EQ(t.heard("click"), 0) << "an empty cell with nothing selected is silent";
    ASSERT_TRUE(t.tapCell(61));
    ASSERT_TRUE(t.tapCell(75));
    EXPECT_EQ(t.heard("click"), 1) << "the other man is silent";
    ASSERT_TRUE(t.tapCell(90));
    EXPECT_EQ(t.heard("click"), 2) << "an empty cell out of reach clicks";
    EXPECT_EQ(t.cell(75).currentFrame(), 3);
    ASSERT_TRUE(t.tapCell(62));
    EXPECT_EQ(t.cell(62).currentFrame(), 2) << "the first man stayed selected";
}

TEST(GridWalk, ABladeOnTheSteppedManResetsTheBoardHalfASecondLater) {
    Board t;
    t.step(61, 62);
    t.step(62, 63);
    // The second man's first step now lands under the blade of his column.
    ASSERT_TRUE(t.tapCell(75));
    ASSERT_TRUE(t.tapCell(74));
    t.wait(100);
    EXPECT_EQ(t.cell(74).currentFrame(), 3);
    t.wait(500);
    EXPECT_EQ(t.men(), (std::vector<int>{612, 753})) << "both men back on their start cells";
    EXPECT_FALSE(t.flag("puzzlesolved9"));
    // Walked straight, the first man reaches the target and the mark shows.
    for (int k = 61; k < 68; ++k)
        t.step(k, k + 1);
    EXPECT_EQ(t.men(), (std::vector<int>{753}));
    EXPECT_TRUE(t.at("puzMc2.m1")->visible);
    EXPECT_FALSE(t.at("puzMc2.m2")->visible);
}

TEST(GridWalk, DuringAStepOnlyTheBoardIgnoresClicks) {
    Board t;
    ASSERT_TRUE(t.tapCell(61));
    ASSERT_TRUE(t.tapCell(62));
    t.wait(100);
    ASSERT_TRUE(t.tapCell(75) || true);
    ASSERT_TRUE(t.tapCell(74) || true);
    EXPECT_EQ(t.cell(75).currentFrame(), 3) << "the board takes no clicks for 500 ms";
    EXPECT_FALSE(t.data().locked()) << "the level's input stays live";
    ASSERT_TRUE(t.tap("downbtn"));
    EXPECT_EQ(t.label(), "main4");
    t.wait(1000);
    t.g().go("zoom32");
    EXPECT_EQ(t.men(), (std::vector<int>{612, 753})) << "a new visit starts the walk again";
}

// ---------------------------------------------------------------- camera and exit

TEST(CameraProbe, ACameraUsedUpWhileLentNeverComesBack) {
    Room t;
    t.set({"clue1", "clue2", "clue3", "clue4"});
    t.put(1, 12);
    t.put(2, 17);
    t.g().go("zoom13");
    t.dragItemOnto(12, "lapMc.chit");
    ASSERT_TRUE(t.flag("camera_hitted1"));
    t.wait(500);
    // The photo box takes the camera while the laptop holds it.
    t.g().go("zoom9");
    for (auto [dial, clicks] : {std::pair{"N1", 6}, {"N2", 3}, {"N3", 7}, {"N4", 5}})
        for (int i = 0; i < clicks; ++i)
            ASSERT_TRUE(t.tap(std::string("photoMc.") + dial));
    ASSERT_TRUE(t.flag("puzzlesolved4"));
    EXPECT_FALSE(holdsItem(t.g(), 12));
    t.g().go("zoom13");
    ASSERT_EQ(t.at("lapMc")->currentLabel(), "a2");
    ASSERT_TRUE(t.tap("lapMc.maxMc"));
    t.wait(4000);
    EXPECT_FALSE(holdsItem(t.g(), 12));
    EXPECT_EQ(t.g().slotItem(1), 17);
    EXPECT_TRUE(t.g().slotShown(1));
    EXPECT_FALSE(t.g().slotShown(2)) << "no free slot shows an old camera picture";
    EXPECT_EQ(t.at("lapMc")->currentFrame(), 1);
}

TEST(Exit, AContinuedGameWithTheKeyInShowsTheOpenDoorAndEndsOnThePorch) {
    Room t;
    t.set({"finalkey_hitted"});
    t.g().go("zoom33");
    EXPECT_EQ(t.at("doorMc")->currentLabel(), "a2");
    EXPECT_EQ(t.label(), "zoom33") << "the open door does not lead on by itself";
    t.g().go("main4");
    t.wait(100);
    EXPECT_TRUE(t.data().locked());
    EXPECT_EQ(t.heard("dooropen"), 1);
    t.wait(2300);
    EXPECT_EQ(t.label(), "main4") << "56 frames, then 500 ms";
    t.wait(700);
    EXPECT_EQ(t.label(), "end");
    EXPECT_FALSE(t.data().locked());
}

// ---------------------------------------------------------------- turning puzzles

TEST(Turning, TheFirstTurnsMoveTheLooksTheirButtonsName) {
    struct Case {
        const char* scene;
        const char* clip;
        std::vector<const char*> flags;
        std::vector<int> presses;
        std::vector<std::pair<int, int>> looks; // piece, look afterwards
    };
    const Case cases[] = {
        {"zoom29", "puzzleMc", {"open6", "allbuttons_hitted"}, {1}, {{1, 4}, {2, 1}, {3, 2}, {4, 3}}},
        {"zoom29", "puzzleMc", {"open6", "allbuttons_hitted"}, {4}, {{2, 8}, {8, 2}}},
        {"zoom29",
         "puzzleMc",
         {"open6", "allbuttons_hitted"},
         {1, 1, 1, 1},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        // The wheel lid: the right edge of cell 2 turns down to its bottom edge.
        {"zoom16", "wheelMc", {"open4"}, {2}, {{6, 2}, {7, 1}}},
        {"zoom16", "wheelMc", {"open4"}, {1}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    };
    for (const Case& k : cases) {
        Room t;
        t.set(k.flags);
        t.g().go(k.scene);
        std::string clip = k.clip;
        for (int b : k.presses)
            ASSERT_TRUE(t.tap(clip + ".b" + std::to_string(b)));
        for (auto [piece, look] : k.looks)
            EXPECT_EQ(t.at(clip + ".m" + std::to_string(piece))->currentFrame(), look)
                << clip << " piece " << piece;
        EXPECT_FALSE(t.data().locked()) << clip << ": a turn takes no lock";
    }
}

TEST(Turning, TheTileBoxShowsItsGameAtOnceWithInputLiveOnceBothButtonsAreIn) {
    Room t;
    t.set({"open6", "button_hitted1"});
    t.put(1, 17);
    t.g().go("zoom29");
    ASSERT_EQ(t.at("puzzleMc")->currentLabel(), "a2");
    t.dragItemOnto(17, "puzzleMc.bhit");
    EXPECT_TRUE(t.stored("allbuttons_hitted"));
    EXPECT_TRUE(t.data().locked());
    t.wait(320);
    EXPECT_EQ(t.at("puzzleMc")->currentLabel(), "a3");
    EXPECT_FALSE(t.data().locked()) << "the cut-short button run gives the input back";
}

// ---------------------------------------------------------------- share

TEST(Share, TheTitlePagesButtonsSendTheGamesAddressEncoded) {
    enginetest::LevelGame t(level10::makeLevel);
    const char* const buttons[] = {"shareOne", "shareTwo", "shareThree"};
    for (const char* b : buttons)
        ASSERT_TRUE(t.tap(b)) << b;
    const std::string url = plat::formEncode("https://games.example.com/play/sunderlay");
    ASSERT_EQ(t.browser.opened().size(), 3u);
    EXPECT_EQ(t.browser.opened()[0], "https://social-one.example.com/sharer.php?u=" + url + "&t=Sunderlay");
    EXPECT_EQ(t.browser.opened()[1], "https://social-two.example.com/home?status=" + url);
    EXPECT_EQ(t.browser.opened()[2], "https://social-three.example.com/share?url=" + url);
    EXPECT_EQ(t.label(), "start");
}

} // namespace
