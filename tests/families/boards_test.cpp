// The board families on the small family level: cars on fixed routes,
// matchsticks laid with the pixel test, nut holders; and the forms added for
// holders of another family (press panels with several gates, slot set rules on
// such holders, exits that keep input off through their run).

#include "tests/families/family_level.h"

#include "platform/stage.h"

#include <gtest/gtest.h>

using namespace engine;
using familytest::addCloseUp;
using familytest::declare;
using familytest::Play;

namespace {

plat::Point centre(plat::Clip& c) {
    plat::Rect b = c.stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

// ---------------------------------------------------------------- routeSlide

// Two rows of two: cars in cells 1 and 4. The top car goes down and up again
// into cell 2 (two steps); the bottom car moves along its row (one step).
RouteSlideSpec smallPark() {
    RouteSlideSpec s;
    s.coverFlag = "cover";
    s.coverHandler = "movefun14";
    s.solvedFlag = "parked";
    s.rows = 2;
    s.columns = 2;
    s.start = {1, 2, 2, 1};
    s.destinations = {{2}, {1}, {4}, {3}};
    s.routes = {{1, 3, 2}, {2, 3, 1}, {3, 4}, {4, 3}};
    s.goal = {2, 4};
    s.rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}, .x = 20, .y = 20}};
    return s;
}

Play parkLevel() {
    return Play([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"cover", "parked"});
        defineRouteSlide(lib, "Park", smallPark());
        addCloseUp(c, "zoom1", {{"Park", "park", 300, 100}});
    });
}

int frameOf(Play& p, const std::string& path) {
    return p.at(path)->currentFrame();
}

TEST(RouteSlide, ABlockedRouteIsRefusedAtOnceAndAFreeOneExchangesAsItsLastStepBegins) {
    Play p = parkLevel();
    p.go("zoom1");
    ASSERT_TRUE(p.tap("park.mc"));
    p.wait(1000);
    EXPECT_TRUE(p.flag("cover"));
    ASSERT_EQ(p.family("park")->currentLabel(), "a2");

    // A one-step move exchanges when its step ends and tidies 500 ms later.
    p.tap("park.a4");
    p.tap("park.a3");
    EXPECT_FALSE(p.at("park")->mouseChildren) << "the board ignores clicks during a move";
    EXPECT_FALSE(p.data().locked()) << "the rest of the level stays live";
    p.wait(150);
    EXPECT_EQ(frameOf(p, "park.a3"), 2);
    p.wait(100);
    EXPECT_EQ(frameOf(p, "park.a3"), 1);
    EXPECT_EQ(frameOf(p, "park.a4"), 2);
    EXPECT_TRUE(p.at("park.a4")->glow) << "not tidied yet";
    p.wait(500);
    EXPECT_FALSE(p.at("park.a4")->glow);
    EXPECT_TRUE(p.at("park")->mouseChildren);
    plat::ClipPtr a4 = p.at("park.a4");
    EXPECT_EQ(a4->x, a4->var("posx").asNumber()) << "the travelled cell is home again";

    // The top car's route runs through cell 3, which holds a car now.
    p.sound.clearHistory();
    p.tap("park.a1");
    p.tap("park.a2");
    EXPECT_EQ(p.sounds(), (std::vector<std::string>{"click", "click"}));
    EXPECT_EQ(frameOf(p, "park.a1"), 1);
    EXPECT_EQ(frameOf(p, "park.a2"), 2);
    EXPECT_FALSE(p.at("park.a1")->glow) << "a refused move tidies at once";
    EXPECT_FALSE(p.at("park.a2")->glow);
    EXPECT_TRUE(p.at("park")->mouseChildren);

    p.tap("park.a3");
    p.tap("park.a4");
    p.wait(1000);
    // A two-step move: the frames change when its last step begins (200 ms in).
    p.sound.clearHistory();
    p.tap("park.a1");
    p.tap("park.a2");
    p.wait(150);
    EXPECT_EQ(frameOf(p, "park.a2"), 2);
    p.wait(100);
    EXPECT_EQ(frameOf(p, "park.a2"), 1);
    EXPECT_FALSE(p.flag("parked")) << "the goal is tested when the board tidies";
    p.wait(500);
    EXPECT_TRUE(p.flag("parked"));
    EXPECT_TRUE(p.stored("parked"));
    EXPECT_TRUE(p.data().locked()) << "solved: the level locks until the run ends";
    EXPECT_EQ(p.sounds(), (std::vector<std::string>{"click", "click", "arrowsnd", "arrowsnd"}));
    p.wait(2000);
    EXPECT_FALSE(p.data().locked());
    EXPECT_TRUE(p.family("park")->atEnd());
    EXPECT_TRUE(p.at("park.pt5")->visible);
}

TEST(RouteSlide, OnlyACarStartsAMoveAndOnlyOneOfItsDestinationsEndsIt) {
    Play p = parkLevel();
    p.data().set("cover", true);
    p.go("zoom1");
    p.sound.clearHistory();
    p.tap("park.a2"); // an empty cell with nothing selected
    EXPECT_TRUE(p.at("park.a2")->glow) << "every clicked cell glows";
    EXPECT_TRUE(p.sounds().empty());
    p.tap("park.a4"); // the source
    p.tap("park.a1"); // another car: glows, not selected
    p.tap("park.a2"); // empty, but not a destination of cell 4
    EXPECT_EQ(p.sounds(), (std::vector<std::string>{"click", "click"}));
    EXPECT_TRUE(p.at("park")->mouseChildren) << "no move started";
    p.tap("park.a3"); // the source is still cell 4
    p.wait(1000);
    EXPECT_EQ(frameOf(p, "park.a3"), 1);
    EXPECT_EQ(frameOf(p, "park.a4"), 2);
    EXPECT_TRUE(p.at("park.a1")->glow) << "a glow the move did not take stays on";
    EXPECT_TRUE(p.at("park.a2")->glow);
}

TEST(RouteSlide, AMoveUnderWayDiesWithTheBoardAndTheNextShowingStartsAfresh) {
    for (bool leave : {true, false}) {
        Play p = parkLevel();
        p.data().set("cover", true);
        p.go("zoom1");
        // One move short of the goal: the top car already stands in cell 2.
        p.at("park.a1")->gotoAndStop(2);
        p.at("park.a2")->gotoAndStop(1);
        p.at("park.a3")->gotoAndStop(1);
        p.at("park.a4")->gotoAndStop(2);
        p.tap("park.a3");
        p.tap("park.a4");
        if (leave) p.go("main1");
        p.wait(2500);
        EXPECT_EQ(p.flag("parked"), !leave) << leave;
        EXPECT_FALSE(p.data().locked()) << leave;
        if (!leave) continue;
        EXPECT_FALSE(p.stored("parked"));
        p.go("zoom1");
        EXPECT_EQ(frameOf(p, "park.a1"), 1) << "the start layout again";
        EXPECT_EQ(frameOf(p, "park.a2"), 2);
        EXPECT_EQ(frameOf(p, "park.a4"), 1);
        EXPECT_TRUE(p.at("park")->mouseChildren);
    }
}

// ---------------------------------------------------------------- matchsticks

// Four horizontal slots, the first two close enough for one stick to touch both;
// sticks on 1 and 2, two loose sticks.
MatchsticksSpec smallBoard() {
    MatchsticksSpec s;
    s.coverFlag = "lid";
    s.coverHandler = "movefun13";
    s.gate = "freed";
    s.solvedFlag = "laid";
    s.slots = {{20, 40}, {20, 55}, {20, 120}, {20, 160}};
    s.start = {1, 2};
    s.goal = {3, 4};
    s.loose = 2;
    s.usedItems = {6};
    s.rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}, .x = 20, .y = 20}};
    s.tray = {200, 40};
    s.resetAt = {200, 200};
    s.hintAt = {20, 220};
    s.look = {.w = 340, .h = 280};
    return s;
}

struct Sticks : Play {
    Sticks()
        : Play([](LevelConfig& c, plat::Library& lib) {
              declare(c, {"lid", "freed", "laid"});
              defineMatchsticks(lib, "Board", smallBoard());
              addCloseUp(c, "zoom1", {{"Board", "board", 300, 100}});
          }) {
        data().set("lid", true);
        put(1, 6);
    }
    int frame(int slot) { return at("board.stick" + std::to_string(slot))->currentFrame(); }
    // Presses the loose stick, carries it to `to` and releases there.
    void carry(int stick, plat::Point to) {
        plat::ClipPtr s = at("board.match" + std::to_string(stick));
        plat::Point from = centre(*s);
        stage->pointerDown(from);
        stage->pointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        stage->pointerMove(to);
        stage->pointerUp(to);
    }
    bool listening() { return stage->root().hasListener(plat::EventType::Release, "dropstickfun"); }
};

TEST(Matchsticks, TakingWaitsForTheGateAndAllSticksMustBeTakenBeforeOneIsDragged) {
    Sticks p;
    p.go("zoom1");
    EXPECT_FALSE(p.at("board.cmc")->visible);
    p.sound.clearHistory();
    p.tap("board.stick1");
    EXPECT_EQ(p.frame(1), 1) << "nothing is taken before the gate";
    EXPECT_TRUE(p.sounds().empty());
    p.data().set("freed", true);
    p.tap("board.stick1");
    EXPECT_EQ(p.frame(1), 2);
    EXPECT_EQ(p.at("board.match1")->currentFrame(), 1) << "the first take readies the first loose stick";
    EXPECT_EQ(p.at("board.match2")->currentFrame(), 2);
    p.carry(1, centre(*p.at("board.stick3")));
    EXPECT_EQ(p.frame(3), 2) << "no drag before every stick is taken";
    p.tap("board.stick3"); // an empty slot: only the sound
    EXPECT_EQ(p.at("board.match2")->currentFrame(), 2);
    p.tap("board.stick2");
    EXPECT_FALSE(p.at("board.cmc")->visible);
    p.sound.clearHistory();
    p.tap("board.stick1"); // a third take does nothing, silently
    EXPECT_TRUE(p.sounds().empty());
}

TEST(Matchsticks, AStickGoesToTheLowestEmptySlotItTouchesAndTheGoalUsesTheItemUp) {
    Sticks p;
    p.data().set("freed", true);
    p.go("zoom1");
    p.tap("board.stick1");
    p.tap("board.stick2");
    plat::ClipPtr m1 = p.at("board.match1");
    plat::Point home{m1->x, m1->y};
    // Between slots 1 and 2 (both empty now): the lower one takes it.
    plat::Point a = centre(*p.at("board.stick1")), b = centre(*p.at("board.stick2"));
    p.carry(1, {a.x, (a.y + b.y) / 2});
    EXPECT_EQ(p.frame(1), 1);
    EXPECT_EQ(p.frame(2), 2);
    EXPECT_FALSE(m1->visible);
    EXPECT_EQ(m1->x, home.x) << "back home, hidden";
    // Over a filled slot: back to the tray.
    p.carry(2, centre(*p.at("board.stick1")));
    EXPECT_TRUE(p.at("board.match2")->visible);
    EXPECT_EQ(p.frame(1), 1);
    // Reset lays the board out afresh.
    p.tap("board.resetBut");
    EXPECT_EQ(p.frame(1), 1);
    EXPECT_EQ(p.frame(2), 1);
    EXPECT_EQ(p.at("board.match1")->currentFrame(), 2);
    EXPECT_TRUE(p.at("board.match1")->visible);
    EXPECT_TRUE(p.listening()) << "one release listener for the new board";
    // The goal: both sticks onto slots 3 and 4.
    p.tap("board.stick1");
    p.tap("board.stick2");
    p.carry(1, centre(*p.at("board.stick4")));
    EXPECT_FALSE(p.flag("laid"));
    p.carry(2, centre(*p.at("board.stick3")));
    EXPECT_TRUE(p.flag("laid"));
    EXPECT_TRUE(p.stored("laid"));
    EXPECT_FALSE(p.g().placed[1]) << "the item is used up";
    EXPECT_FALSE(p.listening()) << "a solved board stops listening";
    EXPECT_TRUE(p.data().locked());
    p.wait(2000);
    EXPECT_FALSE(p.data().locked());
    EXPECT_TRUE(p.family("board")->atEnd());
    EXPECT_TRUE(p.at("board.pt5")->visible);
}

TEST(Matchsticks, TheReleaseListenerGoesWithTheBoardWhenItsSceneIsLeft) {
    Sticks p;
    p.go("zoom1");
    EXPECT_TRUE(p.listening());
    p.go("main1");
    p.stage->purgeDead();
    EXPECT_FALSE(p.listening());
    p.stage->pointerDown({10, 10});
    p.stage->pointerUp({10, 10}); // nothing to call
    p.go("zoom1");
    EXPECT_TRUE(p.listening());
}

// ---------------------------------------------------------------- nutTighten

struct Nuts : Play {
    Nuts()
        : Play([](LevelConfig& c, plat::Library& lib) {
              declare(c, {"bolt1", "bolt2", "nut1", "nut2", "allnuts"});
              NutTightenSpec s;
              s.places = {{"Place1", "bolt1", "nut1"}, {"Place2", "bolt2", "nut2"}};
              s.groupFlag = "allnuts";
              s.opening = {.frames = 8, .rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}}}};
              s.look = {.w = 300, .h = 260};
              defineDropArea(lib, "Holder.hit", {.area = {0, 0, 120, 80}});
              s.children = {{"Holder.hit", "bhit", 1, 1, 150, 10}};
              defineNutTighten(lib, "Holder", s);
              addCloseUp(c, "zoom1", {{"Holder", "holder", 300, 100}});
              SlotSetSpec bolts;
              bolts.scene = "zoom1";
              bolts.holder = "holder";
              bolts.hitPart = "bhit";
              bolts.flagPrefix = "bolt";
              bolts.count = 2;
              bolts.items = {"i3", "i4"};
              bolts.partPrefix = "b";
              bolts.completion = SetCompletion::None;
              addSlotSetRule(c, bolts);
          }) {
        put(1, 4);
        put(2, 3);
    }
};

TEST(NutTighten, BoltsFillPlacesInDropOrderAndTheHolderOpensOnlyWithEveryNutTight) {
    Nuts p;
    p.go("zoom1");
    EXPECT_FALSE(p.at("holder.b1.nut")) << "no nut before its bolt";
    p.dragSlotOnto(1, "holder.bhit");
    EXPECT_TRUE(p.flag("bolt1")) << "item 4 fills place 1";
    EXPECT_TRUE(p.data().locked()) << "the bolt goes in with input locked";
    p.wait(1000);
    EXPECT_FALSE(p.data().locked());
    EXPECT_EQ(p.family("holder.b1")->currentLabel(), "a2");
    // A nut may be tightened before the other bolt is in.
    p.sound.clearHistory();
    ASSERT_TRUE(p.tap("holder.b1.nut"));
    EXPECT_TRUE(p.stored("nut1"));
    EXPECT_TRUE(p.sounds().empty()) << "tightening is silent";
    p.wait(1500);
    EXPECT_TRUE(p.family("holder.b1")->atEnd());
    EXPECT_FALSE(p.flag("allnuts"));
    // Shown again, the tight nut asks the holder again, which still waits.
    p.go("main1");
    p.go("zoom1");
    EXPECT_TRUE(p.family("holder.b1")->atEnd());
    EXPECT_EQ(p.family("holder")->currentFrame(), 1);
    p.dragSlotOnto(1, "holder.bhit");
    EXPECT_TRUE(p.flag("bolt2"));
    p.wait(1000);
    ASSERT_TRUE(p.tap("holder.b2.nut"));
    p.wait(600);
    EXPECT_FALSE(p.flag("allnuts")) << "the holder opens when the last nut's run ends";
    p.wait(1500);
    EXPECT_TRUE(p.flag("allnuts"));
    EXPECT_TRUE(p.family("holder")->atEnd());
    EXPECT_TRUE(p.at("holder.pt5")->visible);
}

TEST(NutTighten, ASetWhoseLastRunWasCutShortOpensWhenShownAgain) {
    Nuts p;
    p.data().set("bolt1", true);
    p.data().set("bolt2", true);
    p.data().set("nut1", true);
    p.data().set("nut2", true); // left during the last tightening
    p.go("zoom1");
    EXPECT_TRUE(p.flag("allnuts"));
    p.wait(1000);
    EXPECT_TRUE(p.family("holder")->atEnd());
    p.go("main1");
    p.go("zoom1");
    EXPECT_TRUE(p.family("holder")->atEnd()) << "an open holder stays open";
}

// ---------------------------------------------------------------- forms for other holders

TEST(PressSequence, EveryGateMustHoldForTheAnswerToSolve) {
    for (bool all : {false, true}) {
        Play p([](LevelConfig& c, plat::Library& lib) {
            declare(c, {"g1", "g2", "pressed"});
            PressSequenceSpec s;
            s.solvedFlag = "pressed";
            s.buttons = PressSequenceSpec::numbered("S", 2);
            s.answer = PressSequenceSpec::splitNames("S1S2");
            s.gates = {"g1", "g2"};
            s.opening.frames = 6;
            definePressSequence(lib, "Panel", s);
            addCloseUp(c, "zoom1", {{"Panel", "panel", 300, 100}});
        });
        p.data().set("g1", true);
        if (all) p.data().set("g2", true);
        p.go("zoom1");
        p.tap("panel.S1");
        p.tap("panel.S2");
        EXPECT_EQ(p.flag("pressed"), all);
    }
}

TEST(TileSwap, TilesOnALaterStopAreThereOnlyThereAndTheSolveRunsTheOpeningFromIt) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"full", "swapped"});
        StagedClipSpec board;
        board.stages = {StageSpec{.frame = 1, .flag = "full"}, StageSpec{.frame = 2, .flag = "swapped"}};
        board.opening = {.frames = 6, .rewards = {Reward::of(5, 20, 20)}};
        defineStagedClip(lib, "Board", board);
        addTileSwap(lib, "Board",
                    {.solvedFlag = "swapped",
                     .columns = 2,
                     .start = {2, 1},
                     .goal = {1, 2},
                     .symbols = {"A", "B"},
                     .tilePrefix = "M",
                     .onSolved =
                         [](GameMc& g) {
                             plat::ClipPtr b = g.find("board");
                             if (plat::Clip* c = b.get()) c->after(400, [c] { familyClip(c)->runOn(); });
                         }},
                    10, 10, 2);
        addCloseUp(c, "zoom1", {{"Board", "board", 300, 100}});
    });
    p.go("zoom1");
    EXPECT_EQ(p.family("board")->currentFrame(), 1);
    EXPECT_FALSE(p.at("board.M1")) << "no tiles before their stop";
    p.go("main1");
    p.data().set("full", true);
    p.go("zoom1");
    ASSERT_EQ(p.family("board")->currentFrame(), 2) << "the stored stage walks on to the tiles";
    ASSERT_TRUE(p.at("board.M1"));
    EXPECT_EQ(p.at("board.M1")->currentFrame(), 2) << "laid out at the start";
    ASSERT_TRUE(p.tap("board.M1"));
    ASSERT_TRUE(p.tap("board.M2"));
    EXPECT_EQ(p.at("board.M1")->currentFrame(), 1);
    p.wait(250);
    EXPECT_TRUE(p.stored("swapped"));
    EXPECT_EQ(p.family("board")->currentFrame(), 2) << "the opening waits 400 ms";
    p.wait(2000);
    EXPECT_EQ(p.family("board")->currentFrame(), 6);
    EXPECT_FALSE(p.data().locked());
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.family("board")->currentFrame(), 6) << "a solved board shows its end";
}

TEST(SlotSet, AStopLaterSetSendsItsHolderToItsFrameAndAPlaceOfTheHolderPlays) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"needle1", "needle2", "both", "done"});
        ReactClipSpec place{.flag = "needle1"};
        place.opening = {.frames = 5};
        defineReactClip(lib, "NeedlePlace1", place);
        place.flag = "needle2";
        defineReactClip(lib, "NeedlePlace2", place);
        defineDropArea(lib, "Clock.hit", {.area = {0, 0, 120, 80}});
        CycleDialSpec clock{.solvedFlag = "done", .dials = 1, .positions = 3, .answer = {2}};
        clock.before = {StageSpec{.frame = 1, .flag = "both"}};
        clock.dialFrame = 2;
        clock.opening.frames = 6;
        clock.children = {{"NeedlePlace1", "n1", 1, 6, 10, 150},
                          {"NeedlePlace2", "n2", 1, 6, 80, 150},
                          {"Clock.hit", "hit", 1, 1, 150, 10}};
        defineCycleDial(lib, "Clock", clock);
        addCloseUp(c, "zoom1", {{"Clock", "clock", 300, 100}});
        SlotSetSpec s;
        s.scene = "zoom1";
        s.holder = "clock";
        s.hitPart = "hit";
        s.flagPrefix = "needle";
        s.count = 2;
        s.choice = PlaceChoice::Fixed;
        s.fixed = {{"i3"}, {"i4"}};
        s.partPrefix = "n";
        s.groupFlag = "both";
        s.completion = SetCompletion::StopLater;
        s.stopFrame = 2;
        addSlotSetRule(c, s);
    });
    p.put(1, 4);
    p.put(2, 3);
    p.go("zoom1");
    p.dragSlotOnto(1, "clock.hit");
    EXPECT_TRUE(p.flag("needle2")) << "item 4 has the second place";
    EXPECT_GT(p.family("clock.n2")->currentFrame(), 1) << "its place plays";
    p.wait(1000);
    EXPECT_FALSE(p.flag("both"));
    p.dragSlotOnto(1, "clock.hit");
    EXPECT_TRUE(p.flag("both"));
    p.wait(250);
    EXPECT_EQ(p.family("clock")->currentFrame(), 1);
    p.wait(100);
    EXPECT_EQ(p.family("clock")->currentFrame(), 2) << "300 ms later, stopped on its frame";
    EXPECT_TRUE(p.at("clock.N1")) << "its dials are there";
}

TEST(ExitClip, AHeldExitKeepsInputOffWhenAnotherClipGivesItsLockBackDuringTheRun) {
    for (bool hold : {false, true}) {
        Play p([hold](LevelConfig& c, plat::Library& lib) {
            declare(c, {"final", "placed"});
            ReactClipSpec place{.flag = "placed"};
            place.opening = {.frames = 12};
            defineReactClip(lib, "Place", place);
            ExitClipSpec exit{.finalFlag = "final", .frames = 30, .holdLock = hold};
            exit.children = {{"Place", "b1", 1, 30, 10, 10}};
            defineExitClip(lib, "Exit", exit);
            addCloseUp(c, "zoom1", {{"Exit", "exit", 300, 100}});
        });
        p.go("zoom1");
        p.at("exit.b1")->gotoAndPlay(2);
        p.wait(100);
        p.g().setFlag("final");
        p.at("exit")->gotoAndPlay(2);
        p.wait(500); // the place gives its lock back meanwhile
        EXPECT_EQ(p.data().locked(), hold) << hold;
    }
}

// ---------------------------------------------------------------- tileSwap

// Three tiles on frame 1 of a staged box: exchanging the first two solves it,
// and the box's opening follows the solve.
Play swapLevel(bool secondClickClears) {
    return Play([secondClickClears](LevelConfig& c, plat::Library& lib) {
        declare(c, {"swapped"});
        StagedClipSpec box;
        box.stages = {{.frame = 1, .flag = "swapped"}};
        box.opening = {.frames = 6,
                       .rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}, .x = 20, .y = 20}}};
        box.look = {.w = 360, .h = 160, .emoji = ""};
        defineStagedClip(lib, "Box", box);
        addTileSwap(lib, "Box",
                    {.solvedFlag = "swapped",
                     .columns = 3,
                     .start = {2, 1, 3},
                     .goal = {1, 2, 3},
                     .symbols = {"A", "B", "C"},
                     .tilePrefix = "t",
                     .secondClickClears = secondClickClears,
                     .onSolved =
                         [](GameMc& g) {
                             if (plat::ClipPtr b = g.find("box")) b->gotoAndPlay(2);
                         }},
                    20, 20);
        addCloseUp(c, "zoom1", {{"Box", "box", 300, 100}});
    });
}

TEST(TileSwap, PressingTheLitTileAgainDropsTheChoiceAndOnlySecondClickClearsPutsItsLightOut) {
    for (bool clears : {false, true}) {
        SCOPED_TRACE(clears ? "secondClickClears" : "the light stays");
        Play p = swapLevel(clears);
        p.go("zoom1");
        ASSERT_TRUE(p.tap("box.t1"));
        EXPECT_TRUE(p.at("box.t1")->glow.has_value());
        ASSERT_TRUE(p.tap("box.t1"));
        EXPECT_EQ(p.at("box.t1")->glow.has_value(), !clears);
        ASSERT_TRUE(p.tap("box.t3"));
        EXPECT_EQ(frameOf(p, "box.t1"), 2) << "the dropped choice exchanges nothing";
        EXPECT_EQ(frameOf(p, "box.t3"), 3);
        EXPECT_TRUE(p.at("box.t3")->glow.has_value()) << "the next press is a first pick";
        ASSERT_TRUE(p.tap("box.t2"));
        EXPECT_EQ(frameOf(p, "box.t3"), 1);
        p.wait(250);
        EXPECT_FALSE(p.at("box.t2")->glow || p.at("box.t3")->glow) << "the exchanged pair goes out";
        EXPECT_EQ(p.at("box.t1")->glow.has_value(), !clears) << "a light left on waits for its own exchange";
        ASSERT_TRUE(p.tap("box.t1"));
        ASSERT_TRUE(p.tap("box.t3"));
        p.wait(250);
        EXPECT_FALSE(p.at("box.t1")->glow.has_value());
    }
}

// Four tiles that glide, two by two, the board standing alone or switching off
// the scene around it; exchanging the first two does not solve it.
Play glideLevel(bool holderInput) {
    return Play([holderInput](LevelConfig& c, plat::Library& lib) {
        declare(c, {"sorted"});
        defineTileSwap(lib, "Tiles",
                       {.solvedFlag = "sorted",
                        .columns = 2,
                        .rows = 2,
                        .start = {3, 1, 2, 4},
                        .goal = {1, 2, 3, 4},
                        .symbols = {"A", "B", "C", "D"},
                        .form = SwapForm::Glide,
                        .adjacentOnly = true,
                        .tilePrefix = "t",
                        .holderInput = holderInput});
        addCloseUp(c, "zoom1", {{"Tiles", "board", 200, 200}});
    });
}

TEST(TileSwap, AGlidingBoardIgnoresEveryTapUntilItsChoiceIsDroppedAndLightsItsPicksWhite) {
    struct Case {
        const char* what;
        const char* second; // the second pick
        double wait;        // from the second pick to the tap that must do nothing
        std::vector<int> after;
    };
    const Case cases[] = {
        {"between the exchange and the dropped choice", "t2", 1050, {1, 3, 2, 4}},
        {"at once after picking the same tile twice", "t1", 0, {3, 1, 2, 4}},
        {"at once after a pick that is not beside the first", "t4", 0, {3, 1, 2, 4}},
    };
    for (bool holder : {false, true})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (holder ? ", the scene switched off" : ", alone"));
            Play p = glideLevel(holder);
            p.go("zoom1");
            ASSERT_TRUE(p.tap("board.t1"));
            ASSERT_TRUE(p.at("board.t1")->glow);
            EXPECT_EQ(p.at("board.t1")->glow->color, plat::Color::rgb(0xFFFFFF));
            EXPECT_EQ(p.at("board.t1")->glow->blurX, 10);
            ASSERT_TRUE(p.tap(std::string("board.") + k.second));
            p.wait(k.wait);
            p.tap("board.t3"); // beside the first pick
            EXPECT_FALSE(p.at("board.t3")->glow.has_value()) << "the tap did nothing";
            p.wait(1500);
            std::vector<int> frames;
            for (const char* t : {"board.t1", "board.t2", "board.t3", "board.t4"})
                frames.push_back(frameOf(p, t));
            EXPECT_EQ(frames, k.after) << "only the two picks count";
            ASSERT_TRUE(p.tap("board.t3"));
            EXPECT_TRUE(p.at("board.t3")->glow.has_value()) << "the next tap is a first pick again";
        }
}

TEST(TileSwap, OnAStagedClipTheSolveIsCheckedAfterThePauseAndTheOpeningFollows) {
    Play p = swapLevel(true);
    p.go("zoom1");
    ASSERT_TRUE(p.tap("box.t1"));
    ASSERT_TRUE(p.tap("box.t2"));
    EXPECT_EQ(frameOf(p, "box.t1"), 1) << "exchanged at once";
    EXPECT_EQ(frameOf(p, "box.t2"), 2);
    EXPECT_FALSE(p.flag("swapped")) << "the goal waits for the pause";
    p.tap("box.t3");
    EXPECT_FALSE(p.at("box.t3")->glow.has_value()) << "no pick during the pause";
    p.wait(250);
    EXPECT_TRUE(p.stored("swapped"));
    p.wait(1000);
    EXPECT_EQ(frameOf(p, "box"), 6);
    EXPECT_TRUE(p.at("box.pt5")) << "the open box offers its reward";
    EXPECT_FALSE(p.at("box.t1")) << "the tiles belong to frame 1";
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(frameOf(p, "box"), 6) << "shown solved, it stands open";
}

// A board whose presses wait for a lens: solving it uses the lens up, and 400
// ms later the board plays on to its last frame, which sends the scene to the
// close-up of the reveal until the reveal has been seen.
Play gatedSwapLevel() {
    return Play([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"lens", "swapped", "seen"});
        StagedClipSpec board;
        board.stages = {{.frame = 1, .flag = "swapped"}};
        board.opening = {.frames = 2, .lock = false, .goScene = "zoom2", .goSceneUnless = "seen"};
        board.look = {.w = 260, .h = 140, .emoji = ""};
        defineStagedClip(lib, "Board", board);
        addTileSwap(lib, "Board",
                    {.solvedFlag = "swapped",
                     .columns = 2,
                     .start = {2, 1},
                     .goal = {1, 2},
                     .symbols = {"A", "B"},
                     .tilePrefix = "M",
                     .gate = "lens",
                     .pressGate = "lens",
                     .usedItems = {2},
                     .playOnAfterMs = 400},
                    20, 20);
        addCloseUp(c, "zoom1", {{"Board", "board", 300, 100}});
        addCloseUp(c, "zoom2", {});
    });
}

TEST(TileSwap, APressGateShutsEveryPressTheSolveUsesItsItemUpAndTheDelayedStepMovesTheScene) {
    Play p = gatedSwapLevel();
    p.put(1, 2);
    p.go("zoom1");
    ASSERT_TRUE(p.tap("board.M1"));
    EXPECT_FALSE(p.at("board.M1")->glow.has_value()) << "no light before the gate";
    EXPECT_TRUE(p.sounds().empty()) << "and no sound";
    ASSERT_TRUE(p.tap("board.M2"));
    p.wait(300);
    EXPECT_EQ(frameOf(p, "board.M1"), 2) << "nothing exchanged";
    p.data().set("lens", true);
    ASSERT_TRUE(p.tap("board.M1"));
    ASSERT_TRUE(p.tap("board.M2"));
    p.wait(250);
    ASSERT_TRUE(p.stored("swapped"));
    EXPECT_EQ(p.root->slotHolding(2), nullptr) << "the solve used the item up";
    EXPECT_EQ(p.label(), "zoom1") << "the step waits its delay";
    p.wait(400);
    EXPECT_EQ(p.label(), "zoom2");
    p.go("zoom1");
    EXPECT_EQ(p.label(), "zoom2") << "shown again solved, it sends the scene on";
    p.data().set("seen", true);
    p.go("zoom1");
    EXPECT_EQ(p.label(), "zoom1");
    EXPECT_TRUE(p.family("board")->atEnd());
}

TEST(TileSwap, TheDelayedStepOfABoardLeftDuringItsDelayDoesNothing) {
    Play p = gatedSwapLevel();
    p.data().set("lens", true);
    p.go("zoom1");
    ASSERT_TRUE(p.tap("board.M1"));
    ASSERT_TRUE(p.tap("board.M2"));
    p.wait(250);
    ASSERT_TRUE(p.flag("swapped"));
    p.go("main1");
    p.wait(1000);
    EXPECT_EQ(p.label(), "main1");
}

// ---------------------------------------------------------------- slideTiles

// Two rows of two, tiles standing on the board itself, the blank (frame 4) in
// cell 3; cell 4 moving into it completes the goal, and the board opens on a reward.
Play slideLevel() {
    return Play([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"slid"});
        SlideTilesSpec s;
        s.solvedFlag = "slid";
        s.holder = "";
        s.tilePrefix = "t";
        s.cells = {{0, 0}, {90, 0}, {0, 90}, {90, 90}};
        s.start = {1, 2, 4, 3};
        s.goal = {1, 2, 3, 4};
        s.neighbours = {{2, 3}, {1, 4}, {1, 4}, {2, 3}};
        s.blankFrame = 4;
        s.symbols = {"A", "B", "C", ""};
        s.opening = {.frames = 6,
                     .rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}, .x = 20, .y = 20}}};
        defineSlideTiles(lib, "Slide", s);
        addCloseUp(c, "zoom1", {{"Slide", "board", 300, 100}});
    });
}

TEST(SlideTiles, OnlyATileBesideTheBlankMovesAndTheCompletingMoveOpensTheBoard) {
    Play p = slideLevel();
    p.go("zoom1");
    ASSERT_TRUE(p.tap("board.t2")) << "no blank among its neighbours";
    p.wait(600);
    EXPECT_EQ(frameOf(p, "board.t2"), 2);
    EXPECT_EQ(frameOf(p, "board.t3"), 4);
    ASSERT_TRUE(p.tap("board.t4"));
    p.wait(250);
    EXPECT_FALSE(p.g().data().locked()) << "only the board's own input is off";
    EXPECT_FALSE(p.flag("slid"));
    p.wait(300);
    EXPECT_EQ(frameOf(p, "board.t3"), 3);
    EXPECT_EQ(frameOf(p, "board.t4"), 4);
    EXPECT_TRUE(p.stored("slid"));
    p.wait(1000);
    EXPECT_TRUE(p.at("board.pt5")) << "the open board offers its reward";
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.at("board")->currentFrame(), 6) << "shown solved, it stands open";
}

TEST(SlideTiles, AMoveCutShortByLeavingNeverLandsAndTheNextShowingStartsAfresh) {
    Play p = slideLevel();
    p.go("zoom1");
    ASSERT_TRUE(p.tap("board.t4"));
    p.wait(200);
    p.go("main1");
    p.wait(1000);
    EXPECT_FALSE(p.flag("slid"));
    EXPECT_FALSE(p.g().data().locked());
    p.go("zoom1");
    EXPECT_EQ(frameOf(p, "board.t3"), 4);
    EXPECT_EQ(frameOf(p, "board.t4"), 3);
}

} // namespace

namespace {

// The one-tile form on the same two-by-two board: only the clicked tile glides
// (0.2 s) onto the blank, the goal also needs the flag "seen", and 400 ms after
// the solve the scene clip goes to main2 instead of a closing run.
Play oneTileLevel() {
    return Play([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"slid", "seen"});
        SlideTilesSpec s;
        s.solvedFlag = "slid";
        s.holder = "";
        s.tilePrefix = "t";
        s.cells = {{0, 0}, {90, 0}, {0, 90}, {90, 90}};
        s.start = {1, 2, 4, 3};
        s.goal = {1, 2, 3, 4};
        s.neighbours = {{2, 3}, {1, 4}, {1, 4}, {2, 3}};
        s.blankFrame = 4;
        s.symbols = {"A", "B", "C", ""};
        s.glideMs = 200;
        s.pairGlide = false;
        s.glowBlur = 5;
        s.settleMs = 10;
        s.gates = {"seen"};
        s.solveDelayMs = 400;
        s.solvedScene = "main2";
        s.opening = {.frames = 2, .lock = false};
        defineSlideTiles(lib, "Slide", s);
        addCloseUp(c, "zoom1", {{"Slide", "board", 300, 100}});
    });
}

} // namespace

TEST(SlideTiles, OneTileFormGlidesOnlyTheClickedTileAndTestsTheGoalBeforeTheBoardTakesClicksAgain) {
    Play p = oneTileLevel();
    p.go("zoom1");
    plat::Point blankHome{p.at("board.t3")->x, p.at("board.t3")->y};
    ASSERT_TRUE(p.tap("board.t4"));
    p.wait(100);
    EXPECT_EQ(p.at("board.t3")->x, blankHome.x) << "the blank stays where it is";
    EXPECT_NE(p.at("board.t4")->x, 90) << "the clicked tile is on its way";
    ASSERT_TRUE(p.at("board.t4")->glow);
    EXPECT_EQ(p.at("board.t4")->glow->blurX, 5);
    EXPECT_FALSE(p.at("board")->mouseChildren) << "the board takes no clicks during the move";
    EXPECT_FALSE(p.g().data().locked()) << "the rest of the scene stays live";
    p.wait(105);
    EXPECT_EQ(frameOf(p, "board.t3"), 3);
    EXPECT_EQ(frameOf(p, "board.t4"), 4);
    EXPECT_FALSE(p.flag("slid")) << "the goal without the gate solves nothing";
    p.wait(20);
    EXPECT_TRUE(p.at("board")->mouseChildren);
    EXPECT_FALSE(p.at("board.t4")->glow);

    // With the gate, the landing move solves before the board takes clicks again.
    p.set({"seen"});
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(frameOf(p, "board.t3"), 4) << "a new showing starts from the start table";
    ASSERT_TRUE(p.tap("board.t4"));
    p.wait(202);
    EXPECT_TRUE(p.stored("slid"));
    EXPECT_FALSE(p.at("board")->mouseChildren);
    p.wait(300);
    EXPECT_EQ(p.g().currentLabel(), "zoom1") << "the scene waits its delay";
    p.wait(120);
    EXPECT_EQ(p.g().currentLabel(), "main2");
}

// ---------------------------------------------------------------- jigsawFit

namespace {

struct Jigsaw : Play {
    Jigsaw()
        : Play([](LevelConfig& c, plat::Library& lib) {
              declare(c, {"fitted"});
              defineJigsawFit(lib, "Board",
                              {.solvedFlag = "fitted",
                               .pieces = {{20, 20}, {140, 20}, {260, 20}},
                               .holes = {{20, 200}, {140, 200}, {260, 200}},
                               .symbols = {"🌲", "🌳", "🌴"},
                               .afterScene = "main2",
                               .w = 400,
                               .h = 320});
              addCloseUp(c, "zoom1", {{"Board", "board", 100, 100}});
          }) {}
    // Presses piece k, carries it so that its centre lands on `to`, and releases.
    void carry(int k, plat::Point to) {
        plat::Point from = centre(*at("board.i" + std::to_string(k)));
        stage->pointerDown(from);
        stage->pointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        stage->pointerMove(to);
        stage->pointerUp(to);
    }
    plat::Point hole(int k, double dx = 0) {
        plat::Point c = centre(*at("board.h" + std::to_string(k)));
        return {c.x + dx, c.y};
    }
};

} // namespace

TEST(JigsawFit, APieceFitsOnlyItsOwnHoleAndTheLastOneStoresTheFlagAndMovesOnLater) {
    Jigsaw p;
    p.go("zoom1");
    plat::ClipPtr one = p.at("board.i1");
    plat::Point home{one->x, one->y};
    EXPECT_EQ(p.at("board.h1")->alpha, 0) << "holes see-through while armed";
    p.carry(1, p.hole(2));
    EXPECT_TRUE(one->visible) << "another piece's hole does not take it";
    EXPECT_EQ(one->x, home.x);
    EXPECT_EQ(one->y, home.y) << "back home at once";
    p.carry(1, p.hole(1, 45)); // a sliver of overlap between the hit areas is enough
    EXPECT_FALSE(one->visible);
    EXPECT_EQ(p.at("board.h1")->alpha, 1);
    p.carry(2, p.hole(2));
    p.carry(3, p.hole(3));
    EXPECT_FALSE(p.flag("fitted")) << "the flag waits for the delay";
    EXPECT_FALSE(p.stage->root().hasListener(plat::EventType::Release, "upfun"));
    p.wait(150);
    EXPECT_TRUE(p.stored("fitted"));
    EXPECT_EQ(p.label(), "main2");
    p.go("zoom1");
    EXPECT_TRUE(p.at("board.i1")->visible) << "solved: shown as laid out";
    EXPECT_FALSE(p.at("board.i1")->buttonMode) << "and armed no more";
}

TEST(JigsawFit, LeavingLaysTheBoardOutAfreshAndALeftFinishStoresButStaysWhereThePlayerWent) {
    Jigsaw p;
    p.go("zoom1");
    p.carry(1, p.hole(1));
    p.go("main1");
    p.go("zoom1");
    EXPECT_TRUE(p.at("board.i1")->visible) << "nothing stays placed";
    EXPECT_EQ(p.at("board.h1")->alpha, 0);
    for (int k = 1; k <= 3; ++k)
        p.carry(k, p.hole(k));
    p.go("main1"); // within the 100 ms
    p.wait(150);
    EXPECT_TRUE(p.stored("fitted"));
    EXPECT_EQ(p.label(), "main1") << "no move away from where the player went";
}

TEST(TileSwap, TilesWaitForTheirFlagsAndTheBoardListensOnlyWithAllOfThem) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"sorted", "piece_in"});
        defineTileSwap(lib, "Tiles",
                       {.solvedFlag = "sorted",
                        .columns = 2,
                        .rows = 1,
                        .start = {2, 1},
                        .goal = {1, 2},
                        .symbols = {"A", "B"},
                        .form = SwapForm::Glide,
                        .tileFlags = {"", "piece_in"}});
        addCloseUp(c, "zoom1", {{"Tiles", "board", 200, 200}});
    });
    p.go("zoom1");
    EXPECT_TRUE(p.at("board.tile1")->visible);
    EXPECT_FALSE(p.at("board.tile2")->visible) << "its piece is missing";
    p.tap("board.tile1");
    EXPECT_FALSE(p.at("board.tile1")->glow.has_value()) << "no tile listens yet";
    p.data().set("piece_in", true);
    armTileSwap(*p.at("board"));
    EXPECT_TRUE(p.at("board.tile2")->visible);
    ASSERT_TRUE(p.tap("board.tile1"));
    ASSERT_TRUE(p.tap("board.tile2"));
    p.wait(1300);
    EXPECT_TRUE(p.stored("sorted"));
}

TEST(Hotspot, AFlaggedHotspotShowsAndRoutesOnlyWhileItsFlagsHold) {
    Play p([](LevelConfig& c, plat::Library&) {
        declare(c, {"bridge_down"});
        addCloseUp(c, "zoom1", {});
        for (SceneEntry& e : c.scenes)
            if (e.label == "main1")
                e.hotspots.push_back({.name = "zoom1", .x = 300, .y = 300, .flags = {"bridge_down"}});
    });
    p.go("main2");
    p.go("main1");
    EXPECT_FALSE(p.at("zoom1")->visible);
    EXPECT_FALSE(p.root->routeTo("zoom1").has_value());
    p.data().set("bridge_down", true);
    p.go("main2");
    p.go("main1");
    EXPECT_TRUE(p.at("zoom1")->visible);
    ASSERT_TRUE(p.root->routeTo("zoom1").has_value());
    ASSERT_TRUE(p.tap("zoom1"));
    EXPECT_EQ(p.label(), "zoom1");
}

namespace {

// The tile-then-gap form on one row of three cells and a cell below the first:
// cells 1-2-3 in a row, cell 4 under cell 1; the gap starts in cell 2. A stage
// before the board (frame 1) waits for the flag "filled"; the goal reads cell 2
// only (tile A there); a reset button stands on the board.
Play pickLevel(std::string holder = "") {
    return Play([holder](LevelConfig& c, plat::Library& lib) {
        declare(c, {"filled", "slid"});
        plat::ClipClass& reset = lib.define("Reset");
        reset.draw = [](const plat::Clip&, plat::Painter& p) {
            p.rect({0, 0, 60, 40}, plat::Color::rgb(0xF5C451));
        };
        SlideTilesSpec s;
        s.solvedFlag = "slid";
        s.holder = holder;
        s.tilePrefix = "t";
        s.cells = {{0, 0}, {90, 0}, {180, 0}, {0, 90}};
        s.start = {1, 4, 3, 2};
        s.goal = {0, 1, 0, 0};
        s.neighbours = {{2, 4}, {1, 3}, {2}, {1}};
        s.blankFrame = 4;
        s.symbols = {"A", "B", "C", ""};
        s.pick = SlidePick::TileThenGap;
        s.glideMs = 500;
        s.holdMs = 500;
        s.settleMs = 100;
        s.resetButton = "reset";
        s.before = {StageSpec{.frame = 1, .flag = "filled", .trigger = Trigger::Code}};
        s.solveDelayMs = 500;
        s.opening = {.frames = 6};
        s.children = {{"Reset", "reset", 2, 6, 300, 0}};
        defineSlideTiles(lib, "Picker", s);
        addCloseUp(c, "zoom1", {{"Picker", "board", 300, 100}});
    });
}

int frame(Play& p, int cell) {
    return p.at("board.t" + std::to_string(cell))->currentFrame();
}

} // namespace

TEST(SlideTiles, TileThenGapPicksAMovesOnlyIntoANeighbouringGapAndTestsAfterItSettles) {
    Play p = pickLevel();
    p.go("zoom1");
    EXPECT_FALSE(p.at("board.t1")) << "the board waits for its stage";
    p.set({"filled"});
    p.go("main1");
    p.go("zoom1");
    ASSERT_EQ(p.at("board")->currentFrame(), 2);
    ASSERT_TRUE(p.tap("board.t2"));
    EXPECT_FALSE(p.at("board.t1")->glow) << "a gap picked first does nothing";
    ASSERT_TRUE(p.tap("board.t3"));
    EXPECT_TRUE(p.at("board.t3")->glow);
    ASSERT_TRUE(p.tap("board.t4")); // another tile: the pick is dropped, nothing new picked
    EXPECT_FALSE(p.at("board.t3")->glow);
    EXPECT_FALSE(p.at("board.t4")->glow);
    // Tile 4 is not beside the gap of cell 2: refused, the pick dropped 100 ms later.
    ASSERT_TRUE(p.tap("board.t4"));
    ASSERT_TRUE(p.tap("board.t2"));
    EXPECT_FALSE(p.at("board.t4")->glow);
    p.wait(150);
    EXPECT_EQ(frame(p, 2), 4);
    EXPECT_EQ(frame(p, 4), 2);
    // Tile 3 into the gap, then reset: every tile on its start frame again.
    ASSERT_TRUE(p.tap("board.t3"));
    ASSERT_TRUE(p.tap("board.t2"));
    p.wait(1200);
    EXPECT_EQ(frame(p, 2), 3);
    ASSERT_TRUE(p.tap("board.reset"));
    EXPECT_EQ(frame(p, 2), 4);
    EXPECT_EQ(frame(p, 3), 3);
    // Tile 1 into the gap beside it: glide 0.5 s, hold 0.5 s, land, and the goal test 100 ms later.
    ASSERT_TRUE(p.tap("board.t1"));
    ASSERT_TRUE(p.tap("board.t2"));
    p.wait(600);
    EXPECT_FALSE(p.at("board")->mouseChildren) << "the board is deaf through the move";
    EXPECT_EQ(frame(p, 2), 4) << "still holding";
    p.wait(450);
    EXPECT_EQ(frame(p, 2), 1);
    EXPECT_EQ(frame(p, 1), 4);
    EXPECT_TRUE(p.at("board")->mouseChildren) << "input back as the tiles land";
    EXPECT_FALSE(p.flag("slid")) << "the test waits for the settle";
    p.wait(100);
    EXPECT_TRUE(p.stored("slid"));
    EXPECT_FALSE(p.g().data().locked());
    p.wait(2000);
    EXPECT_EQ(p.at("board")->currentFrame(), 6) << "the closing run follows the solve";
}

TEST(SlideTiles, TheWholeBoardIsDeafThroughAMoveButTheResetWorksOnceTheTilesLand) {
    // The tiles in a holder of their own: the board's reset button is deaf through the move too.
    Play p = pickLevel("grid");
    p.set({"filled"});
    p.go("zoom1");
    plat::ClipPtr t3 = p.at("board.grid.t3");
    ASSERT_TRUE(t3);
    plat::Point home{t3->x, t3->y};
    ASSERT_TRUE(p.tap("board.grid.t3"));
    ASSERT_TRUE(p.tap("board.grid.t2"));
    p.wait(250);
    EXPECT_FALSE(p.tap("board.reset")) << "the reset waits for the move";
    p.wait(800);
    EXPECT_EQ(t3->x, home.x) << "the tiles jump home as they land";
    EXPECT_EQ(t3->currentFrame(), 4);
    EXPECT_EQ(p.at("board.grid.t2")->currentFrame(), 3);
    // In the settle after the landing the tiles ignore clicks, but the reset is live again.
    EXPECT_FALSE(p.at("board.grid.t1")->glow);
    ASSERT_TRUE(p.tap("board.reset"));
    EXPECT_EQ(p.at("board.grid.t2")->currentFrame(), 4);
    EXPECT_EQ(t3->currentFrame(), 3);
    p.wait(200);
    ASSERT_TRUE(p.tap("board.grid.t1"));
    EXPECT_TRUE(p.at("board.grid.t1")->glow) << "the reset leaves nothing under way";
    ASSERT_TRUE(p.tap("board.grid.t2"));
    p.wait(1200);
    EXPECT_TRUE(p.stored("slid")) << "the board plays on after the reset";
}
