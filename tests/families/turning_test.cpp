// The turning puzzles, the share buttons, borrowed-tool targets and slot sets
// held by another family's staged clip.

#include "tests/families/family_level.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using familytest::addCloseUp;
using familytest::declare;
using familytest::Play;

plat::DrawFn box(double w, double h) {
    return [w, h](const plat::Clip&, plat::Painter& p) { p.rect({0, 0, w, h}, plat::Color::rgb(0x808080)); };
}

TEST(RingRotate, ATurnMovesEachLookOneOnAlongItsList) {
    RingRotateSpec s;
    s.start = {1, 2, 3, 4, 5, 6};
    s.lists = {{1, 2, 3, 4}, {2, 6}, {5}};
    struct Case {
        std::vector<int> presses;
        std::vector<int> looks;
    };
    const Case cases[] = {
        {{1}, {4, 1, 2, 3, 5, 6}},          // the last look goes to the first place
        {{2}, {1, 6, 3, 4, 5, 2}},          // a pair exchanges its looks
        {{1, 1, 1, 1}, {1, 2, 3, 4, 5, 6}}, // four turns of four come back round
        {{3}, {1, 2, 3, 4, 5, 6}},          // a list of one changes nothing
        {{1, 2}, {4, 6, 2, 3, 5, 1}},
    };
    for (const Case& k : cases) {
        std::vector<int> looks = s.start;
        for (int b : k.presses)
            looks = ringTurn(s, looks, b);
        EXPECT_EQ(looks, k.looks);
    }
}

// Two pieces swapped by one button; the goal is the swapped order, and counts only
// while "seen" holds.
struct Swap : Play {
    Swap()
        : Play([](LevelConfig& c, plat::Library& lib) {
              declare(c, {"solved", "seen", "open"});
              RingRotateSpec s;
              s.solvedFlag = "solved";
              s.before = {{.frame = 1, .flag = "open", .trigger = Trigger::Click}};
              s.gameFrame = 3;
              s.gameLabel = "a2";
              s.looks = 2;
              s.start = {1, 2};
              s.lists = {{1, 2}};
              s.goal = {{1, 2}, {2, 1}};
              s.gates = {"seen"};
              s.usedItems = {3};
              s.piecesAt = {{0, 0}, {60, 0}};
              s.buttonsAt = {{0, 80}};
              s.pieceDraw = box(50, 50);
              s.buttonDraw = box(50, 30);
              s.opening.frames = 8;
              s.look.draw = box(200, 150);
              defineRingRotate(lib, "Swapper", s);
              addCloseUp(c, "zoom1", {{"Swapper", "sw", 300, 200}});
          }) {}
    int look(int k) { return at("sw.m" + std::to_string(k))->currentFrame(); }
};

TEST(RingRotate, TheGoalCountsOnlyWhileTheGatesHoldAndTheSolveUsesUpItsItem) {
    Swap p;
    p.put(1, 3);
    p.go("zoom1");
    ASSERT_TRUE(p.tap("sw.mc"));
    p.wait(500);
    ASSERT_EQ(p.at("sw")->currentLabel(), "a2");
    ASSERT_TRUE(p.tap("sw.b1"));
    EXPECT_EQ(p.look(1), 2);
    EXPECT_FALSE(p.flag("solved")) << "the goal is met but the gate is not";
    p.set({"seen"});
    ASSERT_TRUE(p.tap("sw.b1"));
    EXPECT_FALSE(p.flag("solved")) << "that turn left the goal";
    ASSERT_TRUE(p.tap("sw.b1"));
    EXPECT_TRUE(p.flag("solved"));
    EXPECT_TRUE(p.stored("solved"));
    EXPECT_FALSE(holdsItem(p.g(), 3));
    EXPECT_EQ(p.heard("click"), 4); // the opening click and three turns
    ASSERT_TRUE(p.tap("sw.b1"));
    EXPECT_EQ(p.look(1), 2) << "the buttons stop with the solve";
    EXPECT_EQ(p.at("sw")->currentFrame(), 3) << "the solving run waits 200 ms";
    p.wait(150);
    EXPECT_EQ(p.at("sw")->currentFrame(), 3);
    p.wait(1000);
    EXPECT_EQ(p.at("sw")->currentFrame(), 8);
}

TEST(RingRotate, EveryShowingOfAnUnsolvedGameStartsFromTheStartLooks) {
    Swap p;
    p.set({"open"});
    p.go("zoom1");
    ASSERT_TRUE(p.tap("sw.b1"));
    ASSERT_EQ(p.look(1), 2);
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.at("sw")->currentLabel(), "a2");
    EXPECT_EQ(p.look(1), 1);
    EXPECT_EQ(p.look(2), 2);
}

TEST(RingRotate, ASilentGameOnFrameOneTurnsWithNoSoundAndPlaysFromFrameTwoAfterItsDelay) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"solved"});
        RingRotateSpec s;
        s.solvedFlag = "solved";
        s.gameFrame = 1;
        s.looks = 3;
        s.start = {1, 2, 3};
        s.lists = {{1, 2, 3}};
        s.goal = {{1, 2}}; // the first piece only
        s.delayMs = 400;
        s.sound = "";
        s.piecesAt = {{0, 0}, {60, 0}, {120, 0}};
        s.buttonsAt = {{0, 80}};
        s.pieceDraw = box(50, 50);
        s.buttonDraw = box(50, 30);
        s.opening.frames = 8;
        s.look.draw = box(200, 150);
        defineRingRotate(lib, "Ring", s);
        addCloseUp(c, "zoom1", {{"Ring", "ring", 300, 200}});
    });
    p.go("zoom1");
    ASSERT_TRUE(p.tap("ring.b1"));
    EXPECT_EQ(p.at("ring.m1")->currentFrame(), 3);
    ASSERT_TRUE(p.tap("ring.b1"));
    EXPECT_TRUE(p.stored("solved")) << "the first piece on its goal, whatever the others show";
    EXPECT_EQ(p.heard("click"), 0);
    p.wait(350);
    EXPECT_EQ(p.at("ring")->currentFrame(), 1);
    p.wait(100);
    EXPECT_GT(p.at("ring")->currentFrame(), 1) << "plays on from frame 2 after 400 ms";
    p.wait(1000);
    EXPECT_EQ(p.at("ring")->currentFrame(), 8);
}

// A text stage after a click stage: OK passes only with something typed; the
// field is empty on every showing of the stage.
TEST(StagedClip, ATextStagePassesOnOkOnlyWithATextAndEmptiesItsFieldWhenShown) {
    for (std::string answer : {"", "A+"}) {
        Play p([answer](LevelConfig& c, plat::Library& lib) {
            declare(c, {"lid"});
            defineEntryField(lib, "Field", 200, 40, 8);
            lib.define("OkPart").draw = box(60, 30);
            defineStagedClip(lib, "Entry",
                             {.stages = {{.frame = 1, .flag = "lid", .trigger = Trigger::Click},
                                         {.frame = 4,
                                          .label = "a2",
                                          .trigger = Trigger::Text,
                                          .part = "ok",
                                          .handler = "okfun",
                                          .sound = false,
                                          .textField = "txt",
                                          .answer = answer}},
                              .opening = {.frames = 9},
                              .look = {.draw = box(300, 200)},
                              .children = {{"Field", "txt", 4, 4, 10, 10}, {"OkPart", "ok", 4, 4, 10, 100}}});
            addCloseUp(c, "zoom1", {{"Entry", "entry", 300, 200}});
        });
        p.go("zoom1");
        ASSERT_TRUE(p.tap("entry.mc"));
        p.wait(500);
        ASSERT_EQ(p.at("entry")->currentLabel(), "a2");
        ASSERT_TRUE(p.tap("entry.ok"));
        EXPECT_EQ(p.at("entry")->currentFrame(), 4) << "nothing typed";
        ASSERT_TRUE(p.tap("entry.txt"));
        p.stage->typeText("xyz0123456789");
        auto* field = dynamic_cast<plat::TextField*>(p.at("entry.txt").get());
        ASSERT_TRUE(field);
        EXPECT_EQ(field->value, "xyz01234") << "the field keeps to its length";
        p.go("main1");
        p.go("zoom1");
        field = dynamic_cast<plat::TextField*>(p.at("entry.txt").get());
        ASSERT_TRUE(field);
        EXPECT_EQ(field->value, "") << "emptied when the stage is shown again";
        ASSERT_TRUE(p.tap("entry.txt"));
        p.stage->typeText(answer.empty() ? " " : "A");
        ASSERT_TRUE(p.tap("entry.ok"));
        if (answer.empty()) {
            EXPECT_GT(p.at("entry")->currentFrame(), 4) << "a single blank is a text";
        } else {
            EXPECT_EQ(p.at("entry")->currentFrame(), 4) << "not the answer";
            ASSERT_TRUE(p.tap("entry.txt")); // OK took the focus
            p.stage->typeText("+");
            ASSERT_TRUE(p.tap("entry.ok"));
            EXPECT_GT(p.at("entry")->currentFrame(), 4);
        }
        p.wait(1000);
        EXPECT_EQ(p.at("entry")->currentFrame(), 9);
        EXPECT_FALSE(p.data().locked());
    }
}

TEST(ShareButton, EachClickOpensTheRootFieldsEncodedAndChangesNothing) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        c.rootFields = {{"Game_Name", "Two & Two"}, {"Game_url", "https://example.com/a b?x=1&y=#2"}};
        defineShareButton(
            lib, "One",
            {.address = "https://one.example/sharer.php", .query = {{"u", "Game_url"}, {"t", "Game_Name"}}});
        defineShareButton(lib, "Three",
                          {.address = "https://three.example/share?url=", .appendField = "Game_url"});
        addCloseUp(c, "zoom1", {{"One", "one", 100, 100}, {"Three", "three", 400, 100}});
    });
    p.go("zoom1");
    size_t saved = p.g().sharedobj->keys().size();
    ASSERT_TRUE(p.tap("one"));
    ASSERT_TRUE(p.tap("one"));
    ASSERT_TRUE(p.tap("three"));
    const std::vector<std::string>& opened = p.browser.opened();
    ASSERT_EQ(opened.size(), 3u);
    const std::string url = "https%3A%2F%2Fexample.com%2Fa+b%3Fx%3D1%26y%3D%232";
    EXPECT_EQ(opened[0], "https://one.example/sharer.php?u=" + url + "&t=Two+%26+Two");
    EXPECT_EQ(opened[1], opened[0]) << "every click opens the same address again";
    EXPECT_EQ(opened[2], "https://three.example/share?url=" + url) << "the appended address is encoded too";
    EXPECT_EQ(p.g().sharedobj->keys().size(), saved);
    EXPECT_FALSE(p.at("one")->buttonMode);
}

// The camera (item 1) borrowed by one probe: drop, record, give back, clue.
struct Probe : Play {
    Probe()
        : Play([](LevelConfig& c, plat::Library& lib) {
              declare(c, {"placed", "clue"});
              plat::ClipClass& part = lib.define("Rec");
              part.draw = box(60, 30);
              plat::ClipClass& hit = lib.define("ProbeHit");
              hit.draw = box(80, 80);
              ToolTargetSpec s;
              s.tool = 1;
              s.placedFlag = "placed";
              s.clueFlag = "clue";
              s.waitFrame = 6;
              s.returnFrame = 10;
              s.frames = 14;
              s.look.draw = box(200, 150);
              s.children = {{"ProbeHit", "chit", 1, 1, 0, 0}, {"Rec", "maxMc", 6, 6, 100, 100}};
              defineToolTarget(lib, "Probe", s);
              ReusableToolSpec camera{.item = 1};
              DropRuleSpec use = toolUse(camera, "zoom1", "probe", "placed");
              use.hitPart = "chit";
              c.drops.push_back(dropRule(use));
              addCloseUp(c, "zoom1", {{"Probe", "probe", 300, 200}});
          }) {}
    plat::Clip& probe() { return *at("probe"); }
};

TEST(ToolTarget, TheToolIsLentGivenBackOnItsFrameAndTakenAgainAfterTheRewind) {
    Probe p;
    p.put(1, 1);
    p.go("zoom1");
    for (int use = 1; use <= 2; ++use) {
        p.dragSlotOnto(1, "probe.chit");
        EXPECT_TRUE(p.flag("placed"));
        EXPECT_FALSE(p.g().slotShown(1)) << "lent";
        EXPECT_TRUE(p.g().placed[1]) << "but kept in the strip";
        p.wait(1000);
        ASSERT_EQ(p.probe().currentLabel(), "a2");
        EXPECT_FALSE(p.data().locked());
        ASSERT_TRUE(p.tap("probe.maxMc"));
        EXPECT_FALSE(p.flag("placed")) << "the click clears the placed flag at once";
        EXPECT_FALSE(p.stored("placed"));
        EXPECT_TRUE(p.data().locked());
        p.wait(1000);
        EXPECT_TRUE(p.g().slotShown(1)) << "back on its frame";
        EXPECT_TRUE(p.flag("clue"));
        EXPECT_EQ(p.probe().currentFrame(), 1) << "rewound, ready for the tool again";
        EXPECT_FALSE(p.data().locked());
    }
    EXPECT_EQ(p.heard("click"), 2);
}

TEST(ToolTarget, AShowingWithTheToolInPlaceWaitsForTheClickAndAUsedUpToolNeverComesBack) {
    Probe p;
    p.put(1, 1, false);
    p.set({"placed"});
    p.go("zoom1");
    EXPECT_EQ(p.probe().currentLabel(), "a2");
    EXPECT_FALSE(p.data().locked()) << "no lock on a showing";
    ASSERT_TRUE(p.tap("probe.maxMc"));
    p.wait(100);
    // The tool is used up elsewhere while the recording runs: its slot is freed.
    p.g().visiblefalse(1);
    p.put(1, 2, false); // a later item hidden in the same slot keeps its own state
    p.wait(1000);
    EXPECT_FALSE(holdsItem(p.g(), 1));
    EXPECT_FALSE(p.g().slotShown(1)) << "no slot shows again for a tool that is gone";
    EXPECT_TRUE(p.flag("clue"));
}

// A staged clip whose stage "a2" takes two items, then moves to "a3" 300 ms later.
TEST(SlotSet, AHolderOfAnotherFamilyTakesItemsOnlyAtItsStageLabel) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open", "put1", "put2", "full"});
        plat::ClipClass& hit = lib.define("SetHit");
        hit.draw = box(100, 100);
        ReactClipSpec place1{.flag = "put1"}, place2{.flag = "put2"};
        place1.opening.frames = place2.opening.frames = 10;
        defineReactClip(lib, "Place1", place1);
        defineReactClip(lib, "Place2", place2);
        StagedClipSpec s;
        s.stages = {{.frame = 1, .flag = "open", .trigger = Trigger::Click},
                    {.frame = 4, .label = "a2", .flag = "full", .trigger = Trigger::Drop},
                    {.frame = 5, .label = "a3"}};
        s.opening.frames = 6;
        s.look.draw = box(200, 150);
        s.children = {
            {"SetHit", "hit", 1, 4, 0, 0}, {"Place1", "p1", 4, 4, 0, 0}, {"Place2", "p2", 4, 4, 0, 0}};
        defineStagedClip(lib, "Holder", s);
        SlotSetSpec set;
        set.scene = "zoom1";
        set.holder = "holder";
        set.hitPart = "hit";
        set.flagPrefix = "put";
        set.count = 2;
        set.items = {"i1", "i2"};
        set.groupFlag = "full";
        set.completion = SetCompletion::StopLater;
        set.stopFrame = 5;
        set.partPrefix = "p";
        set.holderLabel = "a2";
        addSlotSetRule(c, set);
        addCloseUp(c, "zoom1", {{"Holder", "holder", 300, 200}});
    });
    p.put(1, 2);
    p.put(2, 1);
    p.go("zoom1");
    p.dragSlotOnto(1, "holder.hit");
    EXPECT_FALSE(p.flag("put1")) << "refused while the holder is closed";
    EXPECT_TRUE(p.g().slotShown(1));
    ASSERT_TRUE(p.tap("holder.mc"));
    p.wait(500);
    ASSERT_EQ(p.at("holder")->currentLabel(), "a2");
    p.dragSlotOnto(1, "holder.hit");
    EXPECT_TRUE(p.flag("put1")) << "the first item fills the first place, whichever it is";
    EXPECT_EQ(p.at("holder.p1")->currentFrame(), 2);
    p.wait(1000);                    // the place's run holds the input
    p.dragSlotOnto(1, "holder.hit"); // the strip closed up: item 1 stands in slot 1 now
    EXPECT_TRUE(p.flag("put2"));
    EXPECT_TRUE(p.stored("full"));
    EXPECT_EQ(p.at("holder")->currentFrame(), 4);
    EXPECT_TRUE(p.data().locked());
    p.wait(350);
    EXPECT_EQ(p.at("holder")->currentLabel(), "a3");
    EXPECT_FALSE(p.data().locked()) << "the cut-short place gives its lock back";
}

} // namespace
