// Level 30's own mechanics on the real level: the light panel's key, buttons
// and running lights (its holder moving on gives the input back), the bulbs
// filling one socket a release, their switches, the tile board behind the
// magnifier, the TV's clue keys, the button lock's holder, the scale, the doors
// and their keys, the screw panel's order, the apple and its lock, and the exit lock.

#include "levels/level30/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr double kTick = 1000.0 / 24;

struct Room : enginetest::LevelGame {
    Room() : enginetest::LevelGame(level30::makeLevel) { newGame(); }
    void tapTimes(const std::string& path, int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(tap(path)) << path;
    }
    int frameOf(const std::string& path) { return at(path) ? at(path)->currentFrame() : 0; }
    void show(const std::string& label) {
        g().go("main1");
        g().go(label);
    }
};

TEST(LightPanel, ButtonsGoInOnlyAtA2OneARelease) {
    Room t;
    t.put(1, 3);
    t.put(2, 1);
    t.g().go("zoom6");
    t.dragItemOnto(3, "hmc.khit");
    EXPECT_FALSE(t.flag("button_hitted1")) << "no button before the key";
    EXPECT_TRUE(t.root->slotHolding(3));
    t.dragItemOnto(1, "hmc.khit");
    ASSERT_TRUE(t.stored("key_hitted1"));
    EXPECT_TRUE(t.data().locked()) << "the panel opens with input off";
    t.wait(1500);
    EXPECT_EQ(t.at("hmc")->currentLabel(), "a2");
    EXPECT_FALSE(t.data().locked());
    t.dragItemOnto(3, "hmc.bhit");
    EXPECT_TRUE(t.stored("button_hitted1")) << "button b goes to the first place";
    EXPECT_FALSE(t.flag("button_hitted2")) << "one place a release";
    EXPECT_FALSE(t.root->slotHolding(3));
}

TEST(LightPanel, TheThirdButtonStartsTheLightsWithInputBackWhileItsPlaceStillRan) {
    Room t;
    t.set({"key_hitted1", "button_hitted1", "button_hitted2"});
    t.put(1, 4);
    t.g().go("zoom6");
    ASSERT_EQ(t.frameOf("hmc"), 23) << "a continued panel stands at \"a2\"";
    EXPECT_GT(t.frameOf("hmc.b1"), 1) << "the places drawn from their flags";
    EXPECT_EQ(t.frameOf("hmc.b3"), 1);
    t.dragItemOnto(4, "hmc.bhit");
    ASSERT_TRUE(t.stored("allbutton_hitted"));
    EXPECT_TRUE(t.data().locked()) << "the third place runs";
    t.wait(250);
    EXPECT_EQ(t.frameOf("hmc"), 23) << "the lights wait 300 ms";
    t.wait(80);
    EXPECT_EQ(t.at("hmc")->currentLabel(), "a3");
    EXPECT_FALSE(t.at("hmc.b3")) << "the places went with \"a2\"";
    EXPECT_FALSE(t.data().locked()) << "a place that went while running gave the input back";
    t.wait(kTick + 1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(t.frameOf("hmc.g" + std::to_string(k)), 2) << "light " << k << " lit from the first tick";
}

TEST(LightPanel, ThreeStopsSolveAndAContinuedPanelOpensOnItsStage) {
    Room t;
    t.set({"key_hitted1", "button_hitted1", "button_hitted2", "button_hitted3", "allbutton_hitted"});
    t.g().go("zoom6");
    ASSERT_EQ(t.frameOf("hmc"), 24) << "straight to the running lights";
    for (int k : {3, 1, 2}) {
        std::string light = "hmc.g" + std::to_string(k);
        for (int n = 0; n < 100 && t.frameOf(light) != 2; ++n)
            t.wait(kTick / 2);
        ASSERT_TRUE(t.tap("hmc.f" + std::to_string(k)));
    }
    EXPECT_TRUE(t.stored("puzzlesolved13"));
    t.wait(400 + 12 * kTick);
    EXPECT_EQ(t.frameOf("hmc"), 35);
    EXPECT_FALSE(t.data().locked());
    t.set({"key_taken2"});
    t.show("zoom6");
    EXPECT_EQ(t.frameOf("hmc"), 35);
    EXPECT_FALSE(t.at("hmc.pt5")->visible) << "the key taken";
}

TEST(BulbSockets, EachReleaseFillsTheFirstEmptySocketWhicheverBulb) {
    Room t;
    const int bulbs[] = {28, 26, 25, 27};
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, bulbs[k]);
    t.g().go("zoom45");
    for (int k = 0; k < 4; ++k) {
        t.dragItemOnto(bulbs[k], "bhit");
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(t.flag("bulb_hitted" + std::to_string(s)), s <= k + 1) << "bulb " << bulbs[k];
        t.wait(1000);
        EXPECT_EQ(t.at("b" + std::to_string(k + 1))->currentLabel(), "a2");
    }
    EXPECT_FALSE(t.data().locked());
}

TEST(BulbSockets, ASwitchLightsOnlyABulbThatIsInAndTurningItOffKeepsTheClue) {
    Room t;
    t.set({"bulb_hitted1"});
    t.g().go("zoom45");
    ASSERT_TRUE(t.tap("sw2.mc"));
    EXPECT_EQ(t.frameOf("sw2"), 1) << "no bulb in socket 2";
    EXPECT_FALSE(t.flag("second_on"));
    ASSERT_TRUE(t.tap("sw1.mc"));
    EXPECT_TRUE(t.stored("first_on"));
    EXPECT_EQ(t.frameOf("b1"), 22) << "lit";
    EXPECT_TRUE(t.stored("bclue1"));
    EXPECT_TRUE(t.sounds().empty()) << "the switches are silent";
    EXPECT_FALSE(t.at("sw1.mc1")->buttonMode) << "no hand cursor";
    ASSERT_TRUE(t.tap("sw1.mc1"));
    EXPECT_TRUE(t.stored("first_off"));
    EXPECT_FALSE(t.flag("first_on"));
    EXPECT_EQ(t.at("b1")->currentLabel(), "a2");
    EXPECT_TRUE(t.flag("bclue1")) << "switching off keeps the clue";
    ASSERT_TRUE(t.tap("sw1.mc"));
    t.show("zoom45");
    EXPECT_EQ(t.frameOf("sw1"), 2) << "shown again on";
    EXPECT_EQ(t.frameOf("b1"), 22) << "its bulb lit after the bulb's own script";
}

TEST(TileBoard, PressesWaitForTheMagnifierAndTheSolveUsesItUpAndShowsTheReveal) {
    Room t;
    t.put(1, 23);
    t.g().go("zoom36");
    ASSERT_TRUE(t.tap("tiles.M1"));
    EXPECT_FALSE(t.at("tiles.M1")->glow.has_value());
    EXPECT_TRUE(t.sounds().empty()) << "not even a click before the magnifier";
    t.g().go("zoom35");
    t.dragItemOnto(23, "mmc.mhit");
    ASSERT_TRUE(t.stored("magnifier_hitted"));
    EXPECT_FALSE(t.g().slotShown(1));
    t.wait(35 * kTick);
    EXPECT_TRUE(t.g().slotShown(1)) << "given back";
    EXPECT_EQ(t.frameOf("mmc"), 1) << "ready for the next look";
    t.g().go("zoom36");
    for (auto [a, b] : {std::pair{"tiles.M1", "tiles.M5"}, {"tiles.M2", "tiles.M4"}}) {
        ASSERT_TRUE(t.tap(a));
        ASSERT_TRUE(t.tap(b));
        t.wait(250);
    }
    EXPECT_TRUE(t.stored("puzzlesolved7"));
    EXPECT_FALSE(t.root->slotHolding(23)) << "the magnifier used up";
    EXPECT_EQ(t.label(), "zoom36");
    t.wait(450);
    EXPECT_EQ(t.label(), "zoom37") << "400 ms later, the reveal";
    EXPECT_FALSE(t.at("tiles")) << "the board does not stand there";
    EXPECT_TRUE(t.data().locked()) << "the reveal plays";
    t.g().go("zoom36");
    EXPECT_EQ(t.label(), "zoom37") << "sent on while the reveal has not ended";
    t.wait(1000);
    EXPECT_TRUE(t.stored("anim_over1"));
    t.g().go("zoom36");
    EXPECT_EQ(t.label(), "zoom36");
}

TEST(Tv, TheRemoteWakesTheKeysAndOnlyTheClueDigitsShowAPicture) {
    Room t;
    t.put(1, 21);
    t.g().go("zoom31");
    EXPECT_FALSE(t.at("wtv.n2")->buttonMode);
    t.dragItemOnto(21, "wtv.rhit");
    ASSERT_TRUE(t.stored("remote_hitted"));
    t.wait(200);
    ASSERT_EQ(t.frameOf("wtv"), 2);
    for (const char* d : {"2", "6", "5", "9"}) {
        ASSERT_TRUE(t.tap(std::string("wtv.n") + d));
        EXPECT_EQ(t.at("wtv.tvMc")->currentLabel(), d);
    }
    ASSERT_TRUE(t.tap("wtv.n3"));
    EXPECT_EQ(t.frameOf("wtv.tvMc"), 1);
    EXPECT_TRUE(t.sounds().empty());
}

TEST(ButtonLock, TheFourthButtonBringsTheDialsWithInputBackAndTheyOpenOnKey20) {
    Room t;
    const int buttons[] = {16, 17, 18, 19};
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, buttons[k]);
    t.g().go("zoom27");
    EXPECT_FALSE(t.at("vmc.N1")) << "no dials before the buttons";
    t.dragItemOnto(18, "vmc.vhit");
    EXPECT_TRUE(t.stored("dbut_hitted3")) << "each button its own place";
    t.wait(1000);
    for (int b : {16, 17})
        t.dragItemOnto(b, "vmc.vhit"), t.wait(1000);
    t.dragItemOnto(19, "vmc.vhit");
    ASSERT_TRUE(t.stored("alldbut_hitted"));
    t.wait(330);
    EXPECT_EQ(t.at("vmc")->currentLabel(), "a2");
    EXPECT_FALSE(t.data().locked()) << "the fourth place went while running and gave the input back";
    t.tapTimes("vmc.N1", 3);
    t.tapTimes("vmc.N2", 2);
    t.tapTimes("vmc.N3", 1);
    EXPECT_TRUE(t.stored("puzzlesolved5"));
    t.wait(400 + 10 * kTick);
    EXPECT_EQ(t.frameOf("vmc"), 11);
    EXPECT_TRUE(t.at("vmc.pt20")->visible);
}

TEST(Scale, TheFourthWeightsPlaceLocksInputAndTheScaleGivesItBackAsItMovesOn300msLater) {
    Room t;
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, 6 + k);
    t.g().go("zoom12");
    for (int item : {6, 7, 8}) {
        t.dragItemOnto(item, "weightMc.whit");
        t.wait(1000);
    }
    ASSERT_FALSE(t.data().locked());
    t.dragItemOnto(9, "weightMc.whit");
    ASSERT_TRUE(t.stored("allweight_hitted"));
    EXPECT_TRUE(t.data().locked()) << "the fourth place runs";
    t.wait(250);
    EXPECT_EQ(t.frameOf("weightMc"), 1) << "the scale waits 300 ms";
    EXPECT_TRUE(t.data().locked());
    t.wait(80);
    EXPECT_EQ(t.frameOf("weightMc"), 2);
    EXPECT_FALSE(t.data().locked()) << "the scale's frame 2 gives the input back";
    t.wait(1000);
    EXPECT_FALSE(t.data().locked());
}

TEST(Doors, EachDoorTakesOnlyItsOwnKeyAndOpensOnAClickToTheNextRoom) {
    const std::pair<int, int> doors[] = {{1, 5}, {2, 10}, {3, 15}, {4, 20}, {5, 22}, {6, 24}};
    const char* opens[] = {"open3", "open4", "open6", "open10", "open13", "open14"};
    for (auto [room, key] : doors) {
        SCOPED_TRACE(room);
        Room t;
        int other = key == 5 ? 10 : 5;
        t.put(1, other);
        t.put(2, key);
        std::string door = "doorMc" + std::to_string(room);
        t.g().go("main" + std::to_string(room));
        t.dragItemOnto(other, door + ".khit");
        EXPECT_FALSE(t.flag("key_hitted" + std::to_string(room + 1))) << "another door's key";
        t.dragItemOnto(key, door + ".khit");
        EXPECT_TRUE(t.stored("key_hitted" + std::to_string(room + 1)));
        t.wait(1000);
        ASSERT_TRUE(t.tap(door + ".mc"));
        EXPECT_TRUE(t.stored(opens[room - 1]));
        t.wait(2000);
        std::string next = "main" + std::to_string(room + 1);
        ASSERT_TRUE(t.tap(door + "." + next));
        EXPECT_EQ(t.label(), next);
    }
}

TEST(ScrewPanel, ScrewDriverAFirstThenBAtA2) {
    Room t;
    t.put(1, 13);
    t.put(2, 14);
    t.g().go("zoom21");
    t.dragItemOnto(13, "smc.shit");
    EXPECT_FALSE(t.flag("sdriver_hitted2")) << "B before A is refused";
    t.dragItemOnto(14, "smc.shit");
    ASSERT_TRUE(t.stored("sdriver_hitted"));
    t.wait(4000);
    ASSERT_EQ(t.at("smc")->currentLabel(), "a2");
    EXPECT_FALSE(t.data().locked());
    t.dragItemOnto(13, "smc.shit");
    ASSERT_TRUE(t.stored("sdriver_hitted2"));
    t.wait(4000);
    EXPECT_EQ(t.frameOf("smc"), 151);
    EXPECT_FALSE(t.data().locked());
    EXPECT_TRUE(t.at("smc.pt15")->visible);
}

TEST(Apple, TheKnifeCutsItOnlyInItsCloseUpAndItsLockUsesItUpForGood) {
    Room t;
    t.put(1, 12);
    t.put(2, 11);
    t.g().go("zoom16");
    t.examineItem(12);
    ASSERT_EQ(t.label(), "iner1");
    t.dragItemOnto(11, "appleMc.khit");
    ASSERT_TRUE(t.stored("knife_hitted"));
    t.wait(1500);
    ASSERT_TRUE(t.tap("closeBtn"));
    EXPECT_EQ(t.label(), "zoom16");
    t.g().go("zoom14");
    t.tapTimes("lockMc.N1", 6);
    t.tapTimes("lockMc.N2", 3);
    t.tapTimes("lockMc.N3", 5);
    t.tapTimes("lockMc.N4", 8);
    EXPECT_TRUE(t.stored("puzzlesolved3"));
    EXPECT_FALSE(t.root->slotHolding(12)) << "the apple used up";
}

TEST(ExitLock, ThePencilsGateItAndItsSolveTakesThemAndSendsThePlayerToTheWayOut) {
    Room t;
    for (int k = 0; k < 4; ++k)
        t.put(k + 1, 29 + k);
    t.set({"pencil_hitted1", "pencil_hitted2", "pencil_hitted3"});
    t.g().go("zoom54");
    t.tapTimes("lockMc.N1", 1);
    t.tapTimes("lockMc.N2", 3);
    t.tapTimes("lockMc.N3", 5);
    t.tapTimes("lockMc.N4", 7);
    EXPECT_FALSE(t.flag("puzzlesolved12")) << "the fourth pencil has not drawn";
    t.set({"pencil_hitted4"});
    t.show("zoom54");
    t.tapTimes("lockMc.N1", 1);
    t.tapTimes("lockMc.N2", 3);
    t.tapTimes("lockMc.N3", 5);
    t.tapTimes("lockMc.N4", 7);
    ASSERT_TRUE(t.stored("puzzlesolved12"));
    for (int item = 29; item <= 32; ++item)
        EXPECT_FALSE(t.root->slotHolding(item)) << item;
    t.wait(450);
    EXPECT_EQ(t.label(), "main8");
    EXPECT_TRUE(t.data().locked()) << "the way out plays";
}

// ---------------------------------------------------------------- words

// A door, a panel or a lock writes no name plate of its own in any state it
// stands in (no note of which key fits, what is missing or that it is open):
// what is looked at is named by the close-up's title alone.
TEST(Words, AThingWritesNoNameOfItsOwnInAnyState) {
    const struct {
        const char* scene;
        const char* clip;
        const char* title;                            // the scene's caption; "" for a room's door
        std::vector<std::vector<const char*>> states; // the flags of each state after the first
    } cases[] = {
        {"main1", "doorMc1", "", {{"key_hitted2"}, {"key_hitted2", "open3"}}},
        {"main5", "doorMc5", "", {{"key_hitted6"}, {"key_hitted6", "open13"}}},
        {"main7", "doorMc7", "", {{"puzzlesolved10", "anim_over2"}}},
        {"zoom6",
         "hmc",
         "Light panel",
         {{"key_hitted1"}, {"key_hitted1", "allbutton_hitted", "puzzlesolved13"}}},
        {"zoom21", "smc", "Screw panel", {{"sdriver_hitted"}, {"sdriver_hitted", "sdriver_hitted2"}}},
        {"zoom2", "lockMc", "Hall lock", {{"puzzlesolved1"}}},
        {"zoom44", "lockMc", "Door lock", {{"puzzlesolved10", "anim_over2"}}},
        {"zoom31", "wtv", "TV", {{"remote_hitted"}}},
    };
    for (const auto& k : cases) {
        Room t;
        std::vector<std::vector<const char*>> states = {{}};
        states.insert(states.end(), k.states.begin(), k.states.end());
        if (*k.title) {
            EXPECT_EQ(t.g().config().scene(k.scene)->caption, k.title);
        }
        for (size_t s = 0; s < states.size(); ++s) {
            for (const char* f : states[s])
                t.data().set(f, true);
            t.g().go("main1");
            t.g().go(k.scene);
            t.wait(100);
            plat::ClipPtr c = t.at(k.clip);
            ASSERT_TRUE(c) << k.clip << " on " << k.scene;
            EXPECT_EQ(enginetest::ownTexts(*c), std::vector<std::string>{}) << k.clip << " in state " << s;
        }
    }
}

// A place things are dropped on says nothing of what goes in: a keyhole is
// drawn as a keyhole, and every drop area writes no word.
TEST(Words, ADropAreaNamesNoItem) {
    const struct {
        const char* scene;
        const char* area;
        std::vector<const char*> flags; // what brings it out
    } cases[] = {
        {"main1", "doorMc1.khit", {}},
        {"zoom6", "hmc.khit", {}},
        {"zoom6", "hmc.bhit", {"key_hitted1"}},
        {"zoom12", "weightMc.whit", {}},
        {"zoom21", "smc.shit", {}},
        {"zoom27", "vmc.vhit", {}},
        {"zoom31", "wtv.rhit", {}},
        {"zoom35", "mmc.mhit", {}},
        {"zoom45", "bhit", {}},
        {"zoom53", "pmc.phit", {}},
        {"iner1", "appleMc.khit", {}},
    };
    for (const auto& k : cases) {
        Room t;
        for (const char* f : k.flags)
            t.data().set(f, true);
        t.g().go(k.scene);
        t.wait(100);
        plat::ClipPtr c = t.at(k.area);
        ASSERT_TRUE(c) << k.area << " on " << k.scene;
        EXPECT_EQ(enginetest::ownTexts(*c), std::vector<std::string>{}) << k.area << " on " << k.scene;
    }
}

} // namespace
