// Level 22's own mechanics on the real level: the paired-dials panel (its
// silent count before the clues, a pair counted once, reset, a count that dies
// with the visit), the dial locks' gates and used-up items, the cup's levers in
// either order, the shoe's stages, the two lamps that share one clue paper and
// the way into the lamp's close-up, the share buttons' addresses, the item
// close-ups that let their item go, the star holder and the exit of a
// continued game.

#include "levels/level22/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Stars : enginetest::LevelGame {
    Stars() : enginetest::LevelGame(level22::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    int frame(const std::string& path) {
        plat::ClipPtr c = at(path);
        return c ? c->currentFrame() : 0;
    }
    // Steps the panel's dials on to (s1, s2) and presses OK.
    void enterPair(std::pair<int, int> to) {
        tapTimes("panelMc.n1", to.first - frame("panelMc.s1"));
        tapTimes("panelMc.n2", to.second - frame("panelMc.s2"));
        ASSERT_TRUE(tap("panelMc.okbut"));
    }
    std::vector<int> lights() {
        std::vector<int> out;
        for (int k = 1; k <= 4; ++k)
            out.push_back(frame("panelMc.l" + std::to_string(k)));
        return out;
    }
    void setDials(const std::string& lock, const std::vector<int>& answer) {
        for (size_t k = 0; k < answer.size(); ++k)
            tapTimes(lock + ".N" + std::to_string(k + 1), answer[k] - 1);
    }
};

using Lights = std::vector<int>;
const std::pair<int, int> kC{1, 3}, kB{2, 4}, kA{3, 5}, kD{4, 6};

TEST(Panel, CountsPairsSilentlyUntilEveryClueIsSeenAndTheNextOkLightsAndSolves) {
    Stars t;
    t.set({"cluea", "clueb", "cluec"});
    t.g().go("zoom5");
    for (auto pair : {kC, kB, kA, kD})
        t.enterPair(pair);
    EXPECT_EQ(t.lights(), (Lights{1, 1, 1, 1})) << "no light before the last clue";
    EXPECT_FALSE(t.flag("puzzlesolved1"));
    t.set({"clued"});
    ASSERT_TRUE(t.tap("panelMc.okbut"));
    EXPECT_EQ(t.lights(), (Lights{2, 2, 2, 2})) << "one light a pair accepted this visit";
    EXPECT_TRUE(t.stored("puzzlesolved1"));
    EXPECT_EQ(t.heard("click"), 0) << "the panel is silent";
    EXPECT_EQ(t.frame("panelMc"), 1);
    t.wait(450);
    EXPECT_EQ(t.frame("panelMc"), 2) << "the solved view 400 ms later";
    EXPECT_FALSE(t.data().locked()) << "the panel takes no input lock";
}

TEST(Panel, APairCountsOnceAndResetClearsTheDialsTheCountAndTheLights) {
    Stars t;
    t.set({"cluea", "clueb", "cluec", "clued"});
    t.g().go("zoom5");
    t.enterPair(kC);
    ASSERT_TRUE(t.tap("panelMc.okbut"));
    t.enterPair({5, 7}); // pair c's other setting
    EXPECT_EQ(t.lights(), (Lights{2, 1, 1, 1})) << "pair c once, whichever setting, however often";
    t.tapTimes("panelMc.n1", 20);
    EXPECT_EQ(t.frame("panelMc.s1"), 9) << "a dial stays on its last symbol";
    ASSERT_TRUE(t.tap("panelMc.resetbut"));
    EXPECT_EQ(t.lights(), (Lights{1, 1, 1, 1}));
    EXPECT_EQ(t.frame("panelMc.s1"), 1);
    EXPECT_EQ(t.frame("panelMc.s2"), 1);
    for (auto pair : {kB, kA, kD})
        t.enterPair(pair);
    EXPECT_FALSE(t.flag("puzzlesolved1")) << "pair c was forgotten by the reset";
    EXPECT_EQ(t.lights(), (Lights{2, 2, 2, 1}));
}

TEST(Panel, ACountDiesWithTheVisitAndASolvedPanelShowsItsViewWithNothingToPress) {
    Stars t;
    t.set({"cluea", "clueb", "cluec", "clued"});
    t.g().go("zoom5");
    t.enterPair(kC);
    t.enterPair(kB);
    t.g().go("main2");
    t.g().go("zoom5");
    EXPECT_EQ(t.lights(), (Lights{1, 1, 1, 1}));
    t.enterPair(kA);
    t.enterPair(kD);
    EXPECT_FALSE(t.flag("puzzlesolved1")) << "two pairs of this visit only";
    t.set({"puzzlesolved1"});
    t.g().go("main2");
    t.g().go("zoom5");
    EXPECT_EQ(t.frame("panelMc"), 2);
    EXPECT_FALSE(t.at("panelMc.okbut")) << "the buttons are gone with the panel's first frame";
}

// A lock whose dials show the answer while its gate is false stays shut; shown
// again with the gate, the answer solves it and its used-up item leaves.
struct LockCase {
    const char* lock;
    const char* scene;
    const char* gate;
    int used; // 0: none
    int reward;
};

class DialLocks : public testing::TestWithParam<LockCase> {};

TEST_P(DialLocks, TheGateMustHoldAtTheClickAndTheSolveUsesUpItsItem) {
    const LockCase& c = GetParam();
    Stars t;
    t.put(1, 9); // something else in the strip stays
    if (c.used) t.put(2, c.used);
    const std::vector<int>& answer = level22::dialLock(c.lock).answer;
    for (const std::string& g : level22::dialLock(c.lock).gates)
        if (g != c.gate) t.data().set(g, true); // all gates but this one
    t.g().go(c.scene);
    t.setDials("lockMc", answer);
    EXPECT_FALSE(t.flag(level22::dialLock(c.lock).solvedFlag)) << c.lock;
    t.set({c.gate});
    t.g().go("main1");
    t.g().go(c.scene);
    t.setDials("lockMc", answer);
    EXPECT_TRUE(t.stored(level22::dialLock(c.lock).solvedFlag)) << c.lock;
    if (c.used) {
        EXPECT_FALSE(t.root->slotHolding(c.used)) << c.lock << " uses up item " << c.used;
    }
    EXPECT_TRUE(t.root->slotHolding(9));
    t.wait(3000);
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.tap("lockMc.pt" + std::to_string(c.reward))) << c.lock;
    t.wait(1000);
    EXPECT_TRUE(t.root->slotHolding(c.reward));
}

INSTANTIATE_TEST_SUITE_P(Level22, DialLocks,
                         testing::Values(LockCase{"aerr_111", "zoom6", "puzzlesolved1", 0, 1},
                                         LockCase{"aerrcopy_246", "zoom8", "clue_seen3", 0, 2},
                                         LockCase{"aerrcopy2_116", "zoom21", "open1", 20, 3},
                                         LockCase{"RED_260", "zoom19", "cloth_hitted1", 6, 8},
                                         LockCase{"rsrs_398", "iner6", "clue_seen7", 15, 19},
                                         LockCase{"ahaejate_370", "zoom15", "open6", 0, 10}),
                         [](const auto& info) { return std::string(info.param.lock); });

TEST(Cup, TakesTheLeversInEitherOrder) {
    for (auto [first, second] : {std::pair{9, 12}, std::pair{12, 9}}) {
        Stars t;
        t.put(1, first);
        t.put(2, second);
        t.g().go("zoom24");
        t.dragItemOnto(first, "cupMc.lhit");
        EXPECT_TRUE(t.stored("lever_hitted1")) << first;
        t.wait(1500);
        EXPECT_EQ(t.at("cupMc")->currentLabel(), "a2");
        t.dragItemOnto(second, "cupMc.lhit");
        EXPECT_TRUE(t.stored("lever_hitted2")) << second;
        t.wait(1500);
        EXPECT_EQ(t.at("cupMc")->currentLabel(), "a3");
        EXPECT_FALSE(t.root->slotHolding(9));
        EXPECT_FALSE(t.root->slotHolding(12));
    }
}

TEST(Shoe, EachItemOnlyAtItsOwnStageAndAShowingStopsAtTheStageReached) {
    Stars t;
    t.put(1, 4);
    t.put(2, 5);
    t.put(3, 7);
    t.g().go("iner2");
    t.dragItemOnto(5, "shoeMc");
    t.dragItemOnto(7, "shoeMc");
    EXPECT_FALSE(t.flag("brush_hitted"));
    EXPECT_FALSE(t.flag("cloth_hitted1"));
    t.dragItemOnto(4, "shoeMc.phit");
    EXPECT_TRUE(t.stored("paste_hitted"));
    t.wait(1500);
    EXPECT_EQ(t.at("shoeMc")->currentLabel(), "a2");
    t.dragItemOnto(5, "shoeMc");
    EXPECT_FALSE(t.flag("brush_hitted")) << "the brush waits for the shoe's own click";
    EXPECT_TRUE(t.root->slotHolding(5));
    ASSERT_TRUE(t.tap("shoeMc.mc"));
    EXPECT_TRUE(t.stored("open2"));
    t.wait(1500);
    t.g().go("main1");
    t.g().go("iner2");
    EXPECT_EQ(t.at("shoeMc")->currentLabel(), "a3") << "shown again at the stage reached";
    t.dragItemOnto(5, "shoeMc.bhit");
    EXPECT_TRUE(t.stored("brush_hitted"));
}

TEST(Light, BothLampsShareOneCluePaperAndTheCloseUpIsReachedBeforeAndAfterTheRocket) {
    Stars t;
    t.put(1, 18);
    ASSERT_TRUE(t.root->routeTo("zoom26")) << "from the first room, before the rocket";
    t.g().go("zoom26");
    t.dragItemOnto(18, "light.rhit");
    EXPECT_FALSE(t.flag("rocket_hitted")) << "only the lamp in the bedroom takes the rocket";
    t.g().go("main3");
    t.dragItemOnto(18, "lightMc.rhit");
    EXPECT_TRUE(t.stored("rocket_hitted"));
    EXPECT_FALSE(t.root->routeTo("zoom26")) << "not while the lamp runs";
    t.wait(6000);
    EXPECT_EQ(t.frame("lightMc"), 118);
    ASSERT_TRUE(t.tap("lightMc.pt15"));
    t.wait(1000);
    EXPECT_TRUE(t.stored("cluepaper_taken1"));
    t.g().go("main1");
    ASSERT_TRUE(t.root->routeTo("zoom26")) << "after the rocket";
    t.g().go("zoom26");
    EXPECT_EQ(t.frame("light"), 118);
    plat::ClipPtr pt = t.at("light.pt15");
    EXPECT_TRUE(!pt || !pt->visible) << "the close lamp offers no second clue paper";
}

TEST(Share, EachButtonSendsTheRootsFieldsFormEncodedAndChangesNothing) {
    Stars t;
    std::string url, name;
    for (const auto& [k, v] : t.root->config().rootFields)
        (k == "Game_url" ? url : name) = v;
    ASSERT_NE(url.find('&'), std::string::npos) << "the address carries a query of its own";
    t.g().go("zoom20");
    size_t from = t.trace.size();
    struct Case {
        const char* button;
        std::string address;
    };
    for (const Case& c :
         {Case{"shareOne", "https://social-one.example.com/sharer.php?u=" + plat::formEncode(url) +
                               "&t=" + plat::formEncode(name)},
          Case{"shareTwo", "https://social-two.example.com/home?status=" + plat::formEncode(url)},
          Case{"shareThree", "https://social-three.example.com/share?url=" + plat::formEncode(url)}}) {
        ASSERT_TRUE(t.tap(c.button)) << c.button;
        ASSERT_FALSE(t.browser.opened().empty());
        EXPECT_EQ(t.browser.opened().back(), c.address) << c.button;
    }
    EXPECT_TRUE(t.tracedSince(from, "store").empty()) << "nothing stored";
    EXPECT_EQ(t.label(), "zoom20");
}

// Closing an item close-up lets the item go once it has done its part.
TEST(ItemCloseUps, ClosingLetsTheItemGoOnlyOnceItsPartIsDone) {
    const std::pair<int, const char*> rows[] = {{20, "puzzlesolved4"},    {6, "puzzlesolved5"},
                                                {10, "readyknife_taken"}, {14, "rocket_taken"},
                                                {15, "puzzlesolved7"},    {13, "key_taken"}};
    for (const auto& [item, done] : rows) {
        Stars t;
        t.put(1, item);
        t.g().go("zoom1");
        t.examineItem(item);
        ASSERT_EQ(t.label().rfind("iner", 0), 0u) << item;
        ASSERT_TRUE(t.tap("closeBtn"));
        EXPECT_TRUE(t.root->slotHolding(item)) << item << " stays while its part is to come";
        t.set({done});
        t.examineItem(item);
        ASSERT_TRUE(t.tap("closeBtn"));
        EXPECT_FALSE(t.root->slotHolding(item)) << item << " goes once " << done;
        EXPECT_EQ(t.label(), "zoom1");
    }
}

TEST(StarHolder, ShowsThePlacedStarsAndTheLastStarCompletesItLater) {
    Stars t;
    t.set({"star_hitted4"});
    t.put(1, 1);
    t.put(2, 2);
    t.put(3, 3);
    t.g().go("zoom16");
    EXPECT_TRUE(t.at("starMc.s4")->visible) << "as a continued game shows it";
    EXPECT_FALSE(t.at("starMc.s1")->visible);
    t.dragItemOnto(1, "starMc");
    EXPECT_FALSE(t.flag("star_hitted1")) << "outside the star place";
    for (int item : {3, 1, 2})
        t.dragItemOnto(item, "starMc.shit");
    EXPECT_TRUE(t.stored("allstar_hitted"));
    EXPECT_EQ(t.frame("starMc"), 1);
    t.wait(320);
    EXPECT_GT(t.frame("starMc"), 1) << "it plays 300 ms after the fourth star";
    t.wait(2000);
    EXPECT_EQ(t.frame("starMc"), 12);
    EXPECT_FALSE(t.data().locked());
}

TEST(Exit, AGameLeftDuringTheExitEndsWhenTheDoorIsShownAgain) {
    Stars t;
    t.set({"hole_hitted"});
    t.g().go("zoom28");
    EXPECT_EQ(t.frame("doorMc"), 64);
    EXPECT_EQ(t.at("doorMc")->currentLabel(), "a2");
    t.wait(600);
    EXPECT_EQ(t.label(), "end");
}

} // namespace
