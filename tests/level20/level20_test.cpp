// Level 20's own mechanics on the real level: pick-ups that store their flag
// as the item lands, the ball viewer that counts all nine, the gold ball whose
// close-up gives the clue and is spent on closing, the locks that spend the
// item of an item close-up standing outside it, the press panel's gate, the
// square holder that becomes the slide, a continued game's hidden items, and
// the names the locks, their catches and their clues go by.

#include "levels/level20/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace engine;

struct Diamonds : enginetest::LevelGame {
    Diamonds() : enginetest::LevelGame(level20::makeLevel) { newGame(); }
    bool holds(int item) { return root->slotHolding(item) != nullptr; }
    void dial(const std::string& lock) {
        const CycleDialSpec& lockDef = level20::dialLock(lock);
        for (size_t k = 0; k < lockDef.answer.size(); ++k)
            for (int n = 1; n < lockDef.answer[k]; ++n)
                ASSERT_TRUE(tap(lock + ".s" + std::to_string(k + 1)));
    }
};

TEST(Diamonds, APickUpStoresItsFlagOnlyWhenTheItemLands) {
    Diamonds t;
    t.g().go("zoom1");
    ASSERT_TRUE(t.tap("pick1.mc"));
    EXPECT_FALSE(t.stored("ball_taken1")) << "a quit during the flight must not lose the ball";
    EXPECT_FALSE(t.at("pick1.mc")->visible);
    EXPECT_EQ(t.heard("itemcollect"), 0) << "the plain pick-ups are silent";
    t.wait(1000);
    EXPECT_TRUE(t.stored("ball_taken1"));
    EXPECT_TRUE(t.holds(1));
}

TEST(Diamonds, TheBallViewerSetsItsClueOnlyWithAllNineBalls) {
    Diamonds t;
    for (int k = 1; k <= 8; ++k)
        t.put(k, k);
    t.set({"ball_taken1", "ball2_taken1", "ball3_taken1", "ball4_taken1", "ball5_taken1", "ball6_taken1",
           "ball7_taken1", "ball8_taken1"});
    t.examineItem(3);
    ASSERT_EQ(t.label(), "iner1");
    EXPECT_FALSE(t.flag("Clue1_Saw"));
    EXPECT_TRUE(t.at("viewer.s8")->visible);
    EXPECT_FALSE(t.at("viewer.s9")->visible);
    ASSERT_TRUE(t.tap("closeBtn"));
    t.put(9, 9);
    t.set({"ball9_taken1"});
    t.examineItem(9);
    EXPECT_TRUE(t.stored("Clue1_Saw"));
}

TEST(Diamonds, TheGoldBallStaysUntilItsClueIsTakenAndLeavesOnTheCloseAfter) {
    Diamonds t;
    t.put(1, 17);
    t.set({"gball_taken1"});
    t.examineItem(17);
    ASSERT_TRUE(t.tap("opener10"));
    t.wait(1000);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_TRUE(t.g().slotShown(1)) << "closed before the clue: the gold ball stays";
    t.examineItem(17);
    EXPECT_EQ(t.at("opener10")->currentFrame(), 11) << "shown open at once";
    ASSERT_TRUE(t.tap("opener10.mc"));
    t.wait(1000);
    EXPECT_TRUE(t.holds(18));
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_FALSE(t.holds(17)) << "spent once its clue is taken";
}

TEST(Diamonds, ALockThatSpendsAnExaminedItemKeepsItsRewardAfterTheSceneIsLeft) {
    Diamonds t;
    t.put(1, 18);
    t.set({"clue1_taken1", "Clue11_Saw"});
    t.g().go("zoom29");
    t.dial("lock12");
    EXPECT_TRUE(t.stored("puzzlesolved12"));
    EXPECT_FALSE(t.holds(18));
    t.g().go("main4"); // during the 300 ms
    t.wait(2000);
    EXPECT_FALSE(t.data().locked());
    t.g().go("zoom29");
    ASSERT_TRUE(t.at("lock12.mc"));
    EXPECT_TRUE(t.at("lock12.mc")->visible) << "the reward is still on offer";
}

TEST(Diamonds, ThePanelWantsItsGateAtTheLastPressAndSetsItsFlagWhenTheWaitIsOver) {
    Diamonds t;
    t.g().go("zoom6");
    for (int n : level20::pressOrder())
        ASSERT_TRUE(t.tap("lock5.n" + std::to_string(n)));
    t.wait(500);
    EXPECT_FALSE(t.flag("puzzlesolved5")) << "the gate was not seen";
    t.set({"Clue6_Saw"});
    ASSERT_TRUE(t.tap("lock5.n1")); // past the end: wrong, the run starts again
    for (int n : level20::pressOrder())
        ASSERT_TRUE(t.tap("lock5.n" + std::to_string(n)));
    EXPECT_FALSE(t.flag("puzzlesolved5")) << "the flag waits for the 300 ms";
    t.wait(350);
    EXPECT_TRUE(t.stored("puzzlesolved5"));
}

TEST(Diamonds, EachPressOfThePanelPutsAllSixButtonsOut100msLater) {
    Diamonds t;
    t.g().go("zoom6");
    ASSERT_TRUE(t.tap("lock5.n1"));
    t.wait(60);
    ASSERT_TRUE(t.tap("lock5.n2"));
    EXPECT_EQ(t.at("lock5.n1")->currentFrame(), 2);
    EXPECT_EQ(t.at("lock5.n2")->currentFrame(), 2);
    t.wait(50);
    EXPECT_EQ(t.at("lock5.n1")->currentFrame(), 1);
    EXPECT_EQ(t.at("lock5.n2")->currentFrame(), 1) << "the first press's timer puts the second out too";
}

TEST(Diamonds, TheSquareHolderShowsItsPlacedSquaresAndBecomesTheBoardWithTheFourth) {
    Diamonds t;
    const int squares[] = {25, 27, 23, 21};
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, squares[k]);
    t.g().go("zoom37");
    t.dragItemOnto(21, "sqbox");
    t.dragItemOnto(25, "sqbox");
    t.dragItemOnto(23, "sqbox");
    EXPECT_TRUE(t.flag("sqhit4"));
    EXPECT_EQ(t.at("sqbox.s4")->currentFrame(), 2);
    EXPECT_EQ(t.at("sqbox.s2")->currentFrame(), 1);
    EXPECT_FALSE(t.holds(21));
    t.g().go("main5");
    t.g().go("zoom37");
    EXPECT_EQ(t.at("sqbox.s3")->currentFrame(), 2) << "the places come back from the flags";
    t.dragItemOnto(27, "sqbox");
    EXPECT_TRUE(t.stored("sqhitok"));
    t.wait(50);
    EXPECT_EQ(t.at("sqbox")->currentFrame(), 2) << "the board, with no run";
    EXPECT_FALSE(t.data().locked());
    ASSERT_TRUE(t.at("sqbox.mc41.i12"));
}

// ---------------------------------------------------------------- names

// The caption of the scene labelled `label`.
std::string sceneCaption(Diamonds& t, const std::string& label) {
    for (const SceneEntry& e : t.root->config().scenes)
        if (e.label == label) return e.caption;
    return "";
}

bool startsWith(const std::string& s, const std::string& head) {
    return s.rfind(head, 0) == 0;
}

// Each dial lock, and each catch that a lock waits for, is called by a name of
// its own, shut and open alike, with no note after it; the close-up a lock
// stands in bears its name (but the shelf, where the brass padlock stands by a
// ball), and every clue to a lock is headed with that name.
TEST(Names, EveryLockAndCatchHasANameOfItsOwnThatItsCluesRepeat) {
    struct Clue {
        const char* scene;
        const char* path;
        std::vector<const char*> flags; // what makes it show
    };
    const struct {
        const char* lock;
        const char* scene;
        const char* solved;
        std::vector<Clue> clues;
    } locks[] = {
        {"lock1", "zoom34", "puzzlesolved1", {}},
        {"lock2", "zoom3", "puzzlesolved2", {{"zoom11", "clue", {}}}},
        {"lock3", "zoom1", "puzzlesolved3", {{"zoom13", "clue", {}}, {"zoom14", "clue", {}}}},
        {"lock4", "zoom12", "puzzlesolved4", {{"zoom17", "box.code", {"i13_hit"}}}},
        {"lock8", "zoom8", "puzzlesolved8", {{"zoom21", "clue", {}}}},
        {"lock9", "zoom28", "puzzlesolved9", {{"zoom24", "clue", {}}}},
        {"lock11", "zoom25", "puzzlesolved11", {{"zoom26", "clue", {}}}},
        {"lock12", "zoom29", "puzzlesolved12", {{"iner3", "clue", {}}}},
        {"lock13", "zoom10", "puzzlesolved13", {{"zoom30", "stone.code", {"i22_hit"}}}},
        {"lock15", "zoom22", "puzzlesolved15", {{"iner4", "clue", {}}}},
        {"lock18", "zoom36", "puzzlesolved18", {{"zoom35", "clue", {}}}},
        {"lock22", "zoom31", "puzzlesolved22", {{"zoom38", "clue", {}}}},
    };
    const struct {
        const char* opener;
        const char* scene;
        const char* flag;
        const char* lock;
    } catches[] = {{"opener14", "zoom39", "puzzlesolved14", "lock15"},
                   {"opener16", "zoom16", "puzzlesolved16", "lock18"}};

    std::map<std::string, std::string> names; // by lock or catch
    std::set<std::string> seen;
    auto nameOf = [](Diamonds& t, const std::string& scene, const std::string& path) {
        t.g().go(scene);
        plat::ClipPtr c = t.at(path);
        if (!c) return std::string("(no ") + path + " on " + scene + ")";
        std::vector<std::string> texts = enginetest::ownTexts(*c);
        return texts.size() == 1 ? texts[0] : "(" + std::to_string(texts.size()) + " texts)";
    };
    for (const auto& k : locks) {
        Diamonds t;
        std::string name = nameOf(t, k.scene, k.lock);
        EXPECT_EQ(name.find(':'), std::string::npos) << k.lock << ": " << name;
        EXPECT_TRUE(seen.insert(name).second) << k.lock << ": another thing is called " << name;
        names[k.lock] = name;
        if (std::string(k.scene) != "zoom1") {
            EXPECT_EQ(sceneCaption(t, k.scene), name) << k.lock;
        }
        for (const Clue& c : k.clues) {
            for (const char* f : c.flags)
                t.data().set(f, true);
            t.g().go(c.scene);
            plat::ClipPtr clip = t.at(c.path);
            ASSERT_TRUE(clip) << c.path << " on " << c.scene;
            std::vector<std::string> texts = enginetest::ownTexts(*clip);
            ASSERT_FALSE(texts.empty()) << c.path << " on " << c.scene;
            EXPECT_TRUE(startsWith(texts[0], name))
                << c.scene << ": the clue to " << name << " reads " << texts[0];
        }
        t.data().set(k.solved, true);
        EXPECT_EQ(nameOf(t, k.scene, k.lock), name) << k.lock << " open";
    }
    for (const auto& k : catches) {
        Diamonds t;
        std::string name = nameOf(t, k.scene, k.opener);
        EXPECT_TRUE(seen.insert(name).second) << k.opener << ": another thing is called " << name;
        EXPECT_TRUE(startsWith(name, names[k.lock] + " "))
            << k.opener << " (" << name << ") is not named for " << names[k.lock];
        t.data().set(k.flag, true);
        EXPECT_EQ(nameOf(t, k.scene, k.opener), name) << k.opener << " open";
    }
}

} // namespace
