// Level 9's own mechanics on the real level: the two doors its rooms open, the
// twin safes, the remote's battery pair, the two-stage targets, the clue that
// needs the lamp, the television, the lever box, the item close-ups that give
// their item up, and the exit.

#include "levels/level09/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Corridor : enginetest::LevelGame {
    Corridor() : enginetest::LevelGame(level09::makeLevel) {
        wait(3200); // the title buttons slide in
        newGame();
    }
    int frameOf(const std::string& path) {
        plat::ClipPtr c = at(path);
        return c ? c->currentFrame() : -1;
    }
    void tapN(const std::string& path, int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(tap(path)) << path;
    }
};

TEST(CorridorDoors, DoorsThreeAndSixOpenOnTheFirstShowingOfTheirRoomAfterTheirLock) {
    struct Case {
        const char* room;
        const char* away;
        const char* door;
        const char* solved;
        const char* flag;
        int last;
        const char* next;
    };
    const Case cases[] = {{"main3", "main2", "phit7", "puzzlesolved3", "cutter_taken8", 30, "main4"},
                          {"main6", "main5", "phit91", "puzzlesolved8", "allcoins_hitted", 18, "main7"}};
    for (const Case& k : cases) {
        Corridor t;
        t.g().go(k.room);
        EXPECT_EQ(t.frameOf(k.door), 1) << k.door << ": shut while its lock is unsolved";
        EXPECT_FALSE(t.at(std::string(k.door) + "." + k.next));
        t.set({k.solved});
        t.g().go(k.away);
        t.g().go(k.room);
        EXPECT_TRUE(t.stored(k.flag)) << k.door << ": stored before the animation";
        EXPECT_TRUE(t.data().locked()) << k.door << ": input is off while it opens";
        t.wait(3000);
        EXPECT_FALSE(t.data().locked());
        EXPECT_EQ(t.frameOf(k.door), k.last);
        ASSERT_TRUE(t.tap(std::string(k.door) + "." + k.next));
        EXPECT_EQ(t.label(), k.next);
        t.g().go(k.room);
        EXPECT_EQ(t.frameOf(k.door), k.last) << k.door << ": later showings stand open at once";
        EXPECT_FALSE(t.data().locked());
    }
}

TEST(CorridorDoors, TheExitEndsTheLevelHalfASecondAfterItsLastFrameAlsoInAContinuedGame) {
    for (bool continued : {false, true}) {
        Corridor t;
        t.put(1, 26);
        if (continued) {
            t.set({"item_hitted3"});
            t.g().go("main8");
            EXPECT_EQ(t.frameOf("phit92"), 84);
        } else {
            t.g().go("main8");
            t.dragSlotOnto(1, "phit92.mc");
            ASSERT_TRUE(t.flag("item_hitted3"));
            for (int ms = 0; ms < 5000 && t.frameOf("phit92") != 84; ms += 5)
                t.wait(5);
            ASSERT_EQ(t.frameOf("phit92"), 84);
        }
        EXPECT_TRUE(t.data().locked()) << "no input until the end page";
        t.wait(480);
        EXPECT_EQ(t.label(), "main8");
        t.wait(40);
        EXPECT_EQ(t.label(), "end");
        EXPECT_FALSE(t.g().saved()) << "the level store is empty";
    }
}

TEST(CorridorLocks, TheTwinSafesAreOneLockWithTwoRewards) {
    Corridor t;
    t.put(1, 1);
    t.set({"clue1", "open2"});
    t.g().go("zoom5");
    t.tapN("lockMc1b.N1", 3);
    t.tapN("lockMc1b.N2", 2);
    t.tapN("lockMc1b.N3", 4);
    EXPECT_TRUE(t.flag("puzzlesolved1"));
    EXPECT_FALSE(t.g().placed[1]) << "the clue paper is used up";
    t.wait(1000);
    ASSERT_TRUE(t.tap("lockMc1b.pt2"));
    t.wait(1000);
    EXPECT_TRUE(t.flag("coin_taken2"));
    t.g().go("zoom4");
    EXPECT_EQ(t.frameOf("lockMc1"), 10) << "the other safe stands open";
    ASSERT_TRUE(t.at("lockMc1.pt9"));
    EXPECT_TRUE(t.at("lockMc1.pt9")->visible);
    ASSERT_TRUE(t.tap("lockMc1.pt9"));
    t.wait(1000);
    EXPECT_TRUE(t.flag("button_taken1"));
    // The toy car offers the same paper: once taken from the safe, it is not offered there.
    t.set({"key_hitted1", "key_hitted2"});
    t.g().go("zoom14");
    EXPECT_EQ(t.frameOf("phit6"), 127);
    EXPECT_FALSE(t.at("phit6.pt9")->visible);
}

TEST(CorridorLocks, TheLeverBoxNeedsTheKeyTakenAndStandsSolved400msAfterWithoutLockingInput) {
    Corridor t;
    auto set = [&] {
        t.g().go("main6");
        t.g().go("zoom36");
        t.tapN("leverMc.L1", 1);
        t.tapN("leverMc.L2", 4);
        t.tapN("leverMc.L3", 5);
        t.tapN("leverMc.L4", 3);
    };
    set();
    EXPECT_FALSE(t.flag("puzzlesolved8")) << "the key of the right safe is not taken yet";
    t.set({"coin_taken2"});
    set();
    EXPECT_TRUE(t.stored("puzzlesolved8"));
    t.wait(390);
    EXPECT_EQ(t.frameOf("leverMc"), 1);
    EXPECT_FALSE(t.data().locked());
    t.wait(20);
    EXPECT_EQ(t.frameOf("leverMc"), 3);
    EXPECT_FALSE(t.data().locked());
    EXPECT_FALSE(t.tap("leverMc.L1")) << "the levers are gone";
}

TEST(CorridorRemote, EitherBatteryFillsTheFirstPlaceAndTheRemotePlaysOn300msAfterTheSecond) {
    for (auto [first, second] : {std::pair{12, 11}, {11, 12}}) {
        Corridor t;
        t.put(1, 13);
        t.put(2, first);
        t.put(3, second);
        t.g().go("zoom25");
        t.examineSlot(1);
        ASSERT_EQ(t.label(), "iner4");
        // The cover is shut: no battery goes in.
        t.dragItemOnto(first, "phit15");
        EXPECT_FALSE(t.flag("button_hitted1"));
        EXPECT_TRUE(t.g().slotShown(2));
        ASSERT_TRUE(t.tap("phit15.mc"));
        t.wait(500);
        ASSERT_EQ(t.at("phit15")->currentLabel(), "a2");
        t.dragItemOnto(first, "phit15.chit");
        EXPECT_TRUE(t.flag("button_hitted1")) << first;
        EXPECT_FALSE(t.flag("button_hitted2"));
        t.wait(1000);
        EXPECT_EQ(t.frameOf("phit15.b1"), 14);
        EXPECT_EQ(t.frameOf("phit15.b2"), 1);
        t.dragItemOnto(second, "phit15.chit");
        EXPECT_TRUE(t.flag("button_hitted2"));
        EXPECT_TRUE(t.stored("allbuttons_hitted"));
        t.wait(290);
        EXPECT_EQ(t.frameOf("phit15"), 3);
        t.wait(1000);
        // Both places stand filled on the batteries-in frame, and input is back.
        EXPECT_EQ(t.frameOf("phit15"), 5);
        EXPECT_EQ(t.frameOf("phit15.b1"), 14);
        EXPECT_EQ(t.frameOf("phit15.b2"), 14);
        EXPECT_FALSE(t.data().locked());
        ASSERT_TRUE(t.tap("phit15.mc"));
        t.wait(300);
        EXPECT_TRUE(t.flag("open10"));
        EXPECT_EQ(t.frameOf("phit15"), 6);
        ASSERT_TRUE(t.at("phit15.pt27"));
        EXPECT_TRUE(t.at("phit15.pt27")->visible);
    }
}

TEST(CorridorRemote, AContinuedGameWithOneBatteryInTakesTheOtherIntoTheSecondPlace) {
    Corridor t;
    t.set({"open9", "button_hitted1"});
    t.put(1, 13);
    t.put(2, 11);
    t.examineSlot(1);
    ASSERT_EQ(t.label(), "iner4");
    EXPECT_EQ(t.frameOf("phit15"), 3);
    EXPECT_EQ(t.frameOf("phit15.b1"), 14);
    EXPECT_EQ(t.frameOf("phit15.b2"), 1);
    t.dragItemOnto(11, "phit15.chit");
    EXPECT_TRUE(t.flag("button_hitted2"));
    EXPECT_TRUE(t.flag("allbuttons_hitted"));
    t.wait(1500);
    EXPECT_EQ(t.frameOf("phit15"), 5);
}

TEST(CorridorTargets, TheSecondItemOfATwoStageTargetIsTakenOnlyAtItsMiddleStop) {
    struct Case {
        const char* scene;
        const char* target;
        int first, second;
        const char* flag1;
        const char* flag2;
        int middle, last;
    };
    const Case cases[] = {{"zoom14", "phit6", 7, 8, "key_hitted1", "key_hitted2", 89, 127},
                          {"zoom38", "phit10", 21, 28, "coin_hitted1", "coin_hitted2", 80, 118}};
    for (const Case& k : cases) {
        Corridor t;
        t.put(1, k.first);
        t.put(2, k.second);
        t.g().go(k.scene);
        t.dragItemOnto(k.second, std::string(k.target) + ".mc");
        EXPECT_FALSE(t.flag(k.flag2)) << k.target << ": refused before the first stage";
        EXPECT_TRUE(t.g().slotShown(2));
        t.dragItemOnto(k.first, std::string(k.target) + ".mc");
        EXPECT_TRUE(t.flag(k.flag1));
        t.wait(6000);
        EXPECT_EQ(t.frameOf(k.target), k.middle);
        // Left and shown again, it waits at its middle stop for the second item.
        t.g().go("main1");
        t.g().go(k.scene);
        EXPECT_EQ(t.frameOf(k.target), k.middle);
        t.dragItemOnto(k.second, std::string(k.target) + ".mc");
        EXPECT_TRUE(t.flag(k.flag2)) << k.target;
        t.wait(3000);
        EXPECT_EQ(t.frameOf(k.target), k.last);
    }
}

TEST(CorridorClues, TheChalkboardCountsOnlyOnceTheLampIsLit) {
    Corridor t;
    t.g().go("zoom7");
    EXPECT_FALSE(t.flag("clue3"));
    t.g().go("zoom6");
    ASSERT_TRUE(t.tap("opMc3.mc"));
    t.wait(1500);
    EXPECT_FALSE(t.flag("clue3")) << "set by the chalkboard's own showing";
    t.g().go("zoom7");
    EXPECT_TRUE(t.stored("clue3"));
}

TEST(CorridorOpeners, TheTelevisionComesOnAtTheFifthFrameOfItsSwitch) {
    Corridor t;
    t.g().go("zoom21");
    EXPECT_EQ(t.frameOf("Tv"), 1);
    ASSERT_TRUE(t.tap("opMc5.mc"));
    EXPECT_TRUE(t.stored("open5"));
    t.wait(100); // frames 2 to 4
    EXPECT_LT(t.frameOf("opMc5"), 5);
    EXPECT_EQ(t.frameOf("Tv"), 1);
    t.wait(100);
    EXPECT_GE(t.frameOf("opMc5"), 5);
    EXPECT_EQ(t.frameOf("Tv"), 2);
    t.g().go("main4");
    t.g().go("zoom21");
    EXPECT_EQ(t.frameOf("Tv"), 2);
}

TEST(CorridorItemCloseUps, ClosingHidesTheHolderOnlyOnceWhatItGaveIsTaken) {
    struct Case {
        int item;
        const char* taken;
    };
    for (const Case& k : {Case{13, "cutter_taken6"}, Case{18, "cutter_taken7"}, Case{31, "cutter_taken10"}}) {
        Corridor t;
        t.put(1, k.item);
        t.g().go("zoom1");
        t.examineSlot(1);
        ASSERT_TRUE(t.tap("closeBtn"));
        EXPECT_TRUE(t.g().slotShown(1)) << k.item;
        t.set({k.taken});
        t.examineSlot(1);
        // An examinable item pressed inside an item close-up opens nothing and drags nothing.
        t.put(2, 1);
        std::string here = t.label();
        t.examineSlot(2);
        EXPECT_EQ(t.label(), here);
        ASSERT_TRUE(t.tap("closeBtn"));
        EXPECT_EQ(t.label(), "zoom1");
        EXPECT_FALSE(holdsItem(t.g(), k.item)) << k.item;
    }
}

} // namespace
