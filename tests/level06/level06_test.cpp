// Level 6, the painted-walls room: the brush on three walls, the pairs game,
// the four strums, the button panel's gate, the door and the walk-out, the
// Hammer Part's close button, the clue view, the drop order and the sounds.

#include "levels/level06/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using engine::GameMc;

struct Level6 : enginetest::LevelGame {
    Level6() : enginetest::LevelGame(level06::makeLevel) {
        wait(1600); // the title buttons slide in
        newGame();
        wait(100);
    }
    bool inStrip(int item) { return root->slotHolding(item) != nullptr; }
};

TEST(Brush, ComesBackAfterTwoWallsAndIsUsedUpByTheThirdWhichOpensTheClueView) {
    Level6 p;
    p.put(1, 15);
    const char* scenes[] = {"zoom18", "zoom19", "zoom20"};
    for (int k = 1; k <= 3; ++k) {
        std::string wall = "wall" + std::to_string(k);
        p.g().go(scenes[k - 1]);
        p.sound.clearHistory();
        p.dragItemOnto(15, wall + ".bhit");
        EXPECT_TRUE(p.stored("brush_hitted" + std::to_string(k)));
        EXPECT_FALSE(p.inStrip(15)) << "the brush is out of the strip while it paints";
        p.wait(300);
        EXPECT_TRUE(p.data().locked());
        p.wait(7000);
        EXPECT_FALSE(p.data().locked());
        EXPECT_TRUE(p.sounds().empty()) << "drops, walls and the move to the clue view are silent";
        if (k < 3) {
            EXPECT_TRUE(p.inStrip(15)) << "the brush comes back after wall " << k;
            // A painted wall takes the brush no more.
            p.dragItemOnto(15, wall);
            EXPECT_TRUE(p.inStrip(15));
            EXPECT_EQ(p.at(wall)->currentFrame(), 148);
        }
    }
    EXPECT_EQ(p.label(), "iner4");
    EXPECT_TRUE(p.stored("clue_seen5"));
    EXPECT_FALSE(p.inStrip(15));
    EXPECT_FALSE(p.g().placed[1]) << "the third wall uses the brush up";
    ASSERT_TRUE(p.tap("downbtn"));
    EXPECT_EQ(p.label(), "zoom21");
    ASSERT_TRUE(p.at("bulb"));
    EXPECT_TRUE(p.at("bulb")->visible) << "the bulb shows once all three walls are painted";
}

TEST(ClueView, TheBulbOpensItSilentlyAndItKeepsTheStripsCloseUpsShut) {
    Level6 p;
    p.put(1, 6);
    p.g().go("zoom21");
    EXPECT_FALSE(p.at("bulb")->visible) << "no bulb before the walls are painted";
    for (const char* f : {"brush_hitted1", "brush_hitted2", "brush_hitted3"})
        p.data().set(f, true);
    p.g().go("main3");
    p.g().go("zoom21");
    ASSERT_TRUE(p.at("bulb")->visible);
    p.sound.clearHistory();
    ASSERT_TRUE(p.tap("bulb"));
    EXPECT_EQ(p.label(), "iner4");
    EXPECT_EQ(p.heard("arrowsnd"), 0);
    EXPECT_EQ(p.at("closeBtn"), nullptr) << "the clue view is left by its down arrow only";
    p.examineItem(6);
    p.wait(100);
    EXPECT_EQ(p.label(), "iner4") << "the Gem Chart does not open over the clue view";
    ASSERT_TRUE(p.tap("downbtn"));
    EXPECT_EQ(p.label(), "zoom21");
    EXPECT_EQ(p.heard("arrowsnd"), 1);
}

TEST(Pairs, EqualPairsVanishEveryPairLocksTheGameFor200MsAndTheGemWaitsForTheLast) {
    Level6 p;
    p.put(1, 6);
    p.g().go("zoom7");
    p.examineItem(6);
    ASSERT_EQ(p.label(), "iner6");
    p.sound.clearHistory();
    ASSERT_TRUE(p.tap("pt25"));
    p.wait(1000);
    EXPECT_FALSE(p.flag("gem_taken"));
    EXPECT_TRUE(p.at("pt25")->visible) << "the caged Gem stays on offer";
    EXPECT_TRUE(p.sounds().empty()) << "and the click on it is silent";

    // Fish and bell: a failed pair stays, and the input comes back after 200 ms.
    ASSERT_TRUE(p.tap("g1"));
    ASSERT_TRUE(p.tap("g2"));
    EXPECT_TRUE(p.at("g1")->visible && p.at("g2")->visible);
    EXPECT_TRUE(p.data().locked());
    p.wait(150);
    EXPECT_TRUE(p.data().locked());
    p.wait(100);
    EXPECT_FALSE(p.data().locked());
    EXPECT_FALSE(p.at("g1")->glow || p.at("g2")->glow);

    // The same tile twice drops the choice and keeps its glow.
    ASSERT_TRUE(p.tap("g2"));
    ASSERT_TRUE(p.tap("g2"));
    EXPECT_TRUE(p.at("g2")->glow.has_value());
    EXPECT_FALSE(p.data().locked());

    const char* pairs[][2] = {{"g3", "g5"}, {"g4", "g2"}, {"g7", "g8"}, {"g1", "g6"}};
    for (auto& pr : pairs) {
        ASSERT_TRUE(p.tap(pr[0]));
        ASSERT_TRUE(p.tap(pr[1]));
        EXPECT_FALSE(p.at(pr[0])->visible || p.at(pr[1])->visible) << pr[0] << " " << pr[1];
        EXPECT_FALSE(p.flag("puzzlesolved8"));
        p.wait(250);
    }
    EXPECT_TRUE(p.stored("puzzlesolved8"));
    EXPECT_EQ(p.heard("click"), 2 + 2 + 8);
    ASSERT_TRUE(p.tap("pt25"));
    EXPECT_EQ(p.heard("itemcollect"), 1);
    p.wait(1000);
    EXPECT_TRUE(p.stored("gem_taken"));
    ASSERT_TRUE(p.tap("closeBtn"));
    EXPECT_EQ(p.label(), "zoom7");
    EXPECT_FALSE(p.inStrip(6)) << "the Gem Chart is used up once the Gem is taken";
    EXPECT_TRUE(p.inStrip(25));
}

TEST(Guitar, EachStrumClicksOnceAndTheFourNotesStayDrawn) {
    Level6 p;
    p.put(1, 16);
    p.g().go("zoom21");
    p.examineItem(16);
    ASSERT_EQ(p.label(), "iner3");
    p.sound.clearHistory();
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(p.flag("clue_seen6"));
        ASSERT_TRUE(p.tap("srtjsrtk_410.mc")) << "strum " << k + 1;
        EXPECT_EQ(p.heard("click"), k + 1);
        p.wait(2500);
    }
    EXPECT_TRUE(p.stored("clue_seen6"));
    EXPECT_EQ(p.at("srtjsrtk_410")->currentFrame(), 201);
    EXPECT_EQ(p.at("srtjsrtk_410.mc"), nullptr) << "the strings take no fifth strum";
    p.wait(5000);
    EXPECT_EQ(p.at("srtjsrtk_410")->currentFrame(), 201) << "the clue stays";
    ASSERT_TRUE(p.tap("closeBtn"));
    p.examineItem(16);
    EXPECT_EQ(p.at("srtjsrtk_410")->currentFrame(), 1) << "every showing starts with silent strings";
}

TEST(ButtonPanel, ListensOnlyWhenTheClueWasReadBeforeItShowedAndAWrongPressIsSilent) {
    Level6 p;
    p.put(1, 12);
    p.g().go("zoom24");
    p.sound.clearHistory();
    for (const char* b : {"S1", "S2", "S3", "S4"})
        p.tap(std::string("tsjryddrjy_249.") + b);
    p.wait(1000);
    EXPECT_FALSE(p.flag("puzzlesolved4"));
    EXPECT_TRUE(p.sounds().empty());
    // The paper read while the panel shows does not arm it for this visit.
    p.data().set("clue_seen4", true);
    for (const char* b : {"S1", "S2", "S3", "S4"})
        p.tap(std::string("tsjryddrjy_249.") + b);
    p.wait(1000);
    EXPECT_FALSE(p.flag("puzzlesolved4"));

    p.g().go("main3");
    p.g().go("zoom24");
    ASSERT_TRUE(p.tap("tsjryddrjy_249.S2"));
    EXPECT_TRUE(p.sounds().empty()) << "a wrong press is silent";
    for (const char* b : {"S1", "S2", "S3", "S4"})
        ASSERT_TRUE(p.tap(std::string("tsjryddrjy_249.") + b));
    EXPECT_EQ(p.heard("click"), 4);
    EXPECT_TRUE(p.stored("puzzlesolved4"));
    EXPECT_FALSE(p.inStrip(12)) << "the Clue Paper is used up";
    p.wait(1500);
    ASSERT_TRUE(p.tap("tsjryddrjy_249.pt13"));
    p.wait(1000);
    EXPECT_TRUE(p.inStrip(13));
}

TEST(Exit, TheDoorKeepsTheInputLockedIntoRoom3AndTheEndPageTakesInput) {
    Level6 p;
    p.put(1, 23);
    p.g().go("zoom29");
    p.sound.clearHistory();
    p.dragItemOnto(23, "doorMc.khit");
    EXPECT_TRUE(p.stored("key_hitted2"));
    p.wait(200);
    EXPECT_TRUE(p.data().locked());
    p.wait(800);
    EXPECT_EQ(p.label(), "main3");
    EXPECT_TRUE(p.data().locked()) << "no input between the Key and the end page";
    p.wait(2000);
    EXPECT_EQ(p.label(), "main3");
    EXPECT_TRUE(p.data().locked());
    p.wait(2000);
    EXPECT_EQ(p.label(), "end");
    EXPECT_FALSE(p.data().locked());
    EXPECT_TRUE(p.sounds().empty()) << "door and walk-out are silent";
}

TEST(Exit, AContinuedGameWithTheWalkOutSeenEndsInRoom3WithInputLocked) {
    Level6 p;
    p.data().set("key_hitted2", true);
    p.data().set("anim_over1", true);
    p.g().go("main3");
    EXPECT_TRUE(p.data().locked()) << "the player cannot walk away from the ending";
    p.wait(400);
    EXPECT_EQ(p.label(), "main3");
    p.wait(200);
    EXPECT_EQ(p.label(), "end");
    EXPECT_FALSE(p.data().locked());
}

TEST(HammerPart, ClosingAfterTheWoodAndTheHammerHidesTheHammerPartWhereverItsSlotMoved) {
    Level6 p;
    p.put(1, 21); // Wood before the Hammer Part: using it up moves the examined slot
    p.put(2, 22);
    p.g().go("zoom28");
    p.examineItem(22);
    ASSERT_EQ(p.label(), "iner5");
    p.dragItemOnto(21, "wmc.whit");
    EXPECT_TRUE(p.stored("wood_hitted"));
    p.wait(1500);
    ASSERT_TRUE(p.tap("wmc.pt24"));
    p.wait(1000);
    ASSERT_TRUE(p.tap("closeBtn"));
    EXPECT_EQ(p.label(), "zoom28");
    EXPECT_FALSE(p.inStrip(22));
    EXPECT_FALSE(p.inStrip(21));
    EXPECT_TRUE(p.inStrip(24));
}

struct OrderCase {
    const char* name;
    const char* scene;
    int item;
    const char* target;
    const char* flag;
};

class OutOfOrder : public ::testing::TestWithParam<OrderCase> {};

// A target takes only the item its stop waits for.
TEST_P(OutOfOrder, TheItemIsRefusedAndStaysInTheStrip) {
    OrderCase k = GetParam();
    Level6 p;
    p.put(1, k.item);
    p.g().go(k.scene);
    p.dragItemOnto(k.item, k.target);
    p.wait(500);
    EXPECT_FALSE(p.flag(k.flag));
    EXPECT_TRUE(p.inStrip(k.item));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OutOfOrder,
    ::testing::Values(OrderCase{"WeightBeforeRope", "main3", 13, "wheelMc", "weight_hitted"},
                      OrderCase{"HammerBeforeTool", "zoom28", 24, "fmc", "hammer_hitted"},
                      OrderCase{"SunInTheMoonsPlace", "zoom13", 9, "imc.ihit1", "item_hitted1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourPanel, ThreeButtonsThenTwoSwapsOpenItAndGiveTheTool) {
    Level6 p;
    p.put(1, 17);
    p.put(2, 18);
    p.put(3, 19);
    p.g().go("zoom25");
    p.sound.clearHistory();
    p.dragItemOnto(17, "cmc.chit");
    p.wait(600); // each socket takes its Button with input locked
    p.dragItemOnto(18, "cmc.chit");
    p.wait(600);
    EXPECT_FALSE(p.flag("allcbutton_hitted"));
    p.dragItemOnto(19, "cmc.chit");
    EXPECT_TRUE(p.stored("allcbutton_hitted"));
    EXPECT_TRUE(p.sounds().empty()) << "the drops are silent";
    p.wait(400);
    ASSERT_EQ(p.at("cmc")->currentFrame(), 2);
    for (const char* t : {"cmc.M1", "cmc.M3", "cmc.M1", "cmc.M2"}) {
        ASSERT_TRUE(p.tap(t)) << t;
        p.wait(250);
    }
    EXPECT_TRUE(p.stored("puzzlesolved7"));
    EXPECT_EQ(p.heard("click"), 4);
    p.wait(1500);
    ASSERT_TRUE(p.tap("cmc.pt20"));
    p.wait(1000);
    EXPECT_TRUE(p.inStrip(20));
}

} // namespace
