// The shared clip families on a small level of their own: each family's main
// paths, its forms and options, its refusals, and leaving its scene in the
// middle of each delay.

#include "tests/families/family_level.h"

#include <gtest/gtest.h>

using namespace engine;
using familytest::addCloseUp;
using familytest::declare;
using familytest::Play;

namespace {

std::vector<std::string> flagTrace(Play& p, size_t from) {
    std::vector<std::string> out;
    for (const std::string& s : p.tracedSince(from))
        if (s.rfind("flag ", 0) == 0 || s.rfind("store inven1 ", 0) == 0) out.push_back(s);
    return out;
}

int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

} // namespace

// ---------------------------------------------------------------- opener

struct OpenerCase {
    const char* name;
    OpenerSpec def;
    const char* clickPath; // what the player clicks
    bool clicks;           // "click" is heard
};

class OpenerForms : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(OpenerForms, ClickStoresTheFlagLocksDuringTheOpeningAndOffersTheReward) {
    OpenerCase k = GetParam();
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {k.def.flag});
        OpenerSpec s = k.def;
        s.opening.frames = 6;
        s.opening.rewards = {{.pickUp = {.item = 1, .flag = "key_taken"}, .x = 40, .y = 40}};
        defineOpener(lib, "Chest", s);
        addCloseUp(c, "zoom1", {{"Chest", "chest", 300, 200}});
    });
    p.go("zoom1");
    FamilyClip* chest = p.family("chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(p.at("chest.pt1"), nullptr) << "no reward before the opening";
    ASSERT_TRUE(p.tap(k.clickPath));
    EXPECT_TRUE(p.flag(k.def.flag));
    EXPECT_TRUE(p.stored(k.def.flag)) << "stored at the click, before any animation";
    EXPECT_EQ(count(p.sounds(), "click"), k.clicks ? 1 : 0);
    p.wait(45); // frame 2
    EXPECT_TRUE(p.data().locked());
    p.wait(42 * 3); // frame 5, the one before the last
    EXPECT_FALSE(p.data().locked());
    p.wait(100);
    EXPECT_EQ(chest->currentFrame(), 6);
    EXPECT_FALSE(chest->isPlaying());
    ASSERT_TRUE(p.tap("chest.pt1"));
    p.wait(1000);
    EXPECT_TRUE(p.flag("key_taken"));

    // A second showing stands open at once: no lock, no sound, reward gone.
    p.go("main1");
    p.sound.clearHistory();
    p.go("zoom1");
    EXPECT_EQ(p.family("chest")->currentFrame(), 6);
    EXPECT_FALSE(p.data().locked());
    EXPECT_TRUE(p.sounds().empty());
    EXPECT_FALSE(p.at("chest.pt1")->visible);
}

INSTANTIATE_TEST_SUITE_P(Forms, OpenerForms,
                         ::testing::Values(OpenerCase{"movefun", OpenerSpec::movefun(3), "chest.mc", true},
                                           OpenerCase{"puzfun", OpenerSpec::puzfun(4), "chest", false},
                                           OpenerCase{"area", OpenerSpec::puzfun(5, 12, "h1"), "chest.h1",
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Opener, ThePartTakesClicksOnTheClosedFrameOnlyUnlessTheHandlerStays) {
    for (bool keep : {false, true}) {
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"open1"});
            OpenerSpec s = OpenerSpec::movefun(1, 30);
            s.keepHandler = keep;
            defineOpener(lib, "Lid", s);
            addCloseUp(c, "zoom1", {{"Lid", "lid", 300, 200}});
        });
        p.go("zoom1");
        ASSERT_TRUE(p.tap("lid.mc"));
        p.wait(2000);
        ASSERT_EQ(p.family("lid")->currentFrame(), 30);
        plat::ClipPtr mc = p.at("lid.mc");
        if (!keep) {
            EXPECT_EQ(mc, nullptr) << "the part belongs to the closed frame";
            continue;
        }
        ASSERT_TRUE(mc);
        ASSERT_TRUE(p.tap(*mc));
        EXPECT_EQ(p.family("lid")->currentFrame(), 2) << "the kept handler replays the opening";
    }
}

TEST(Opener, ItsTagStandsBeneathTheLookSoItNeverHidesThePicture) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open1"});
        OpenerSpec s = OpenerSpec::movefun(1);
        s.look = {.w = 320, .h = 200, .caption = "Small box", .emoji = "📦"};
        defineOpener(lib, "Box", s);
        addCloseUp(c, "zoom1", {{"Box", "box", 300, 100}});
    });
    p.go("zoom1");
    plat::Rect tag = p.at("box.mc")->stageBounds();
    EXPECT_GE(tag.y, 100 + 200) << "below the panel the picture stands in";
    EXPECT_NEAR(tag.x + tag.w / 2, 300 + 160, 1) << "centred under it";
    ASSERT_TRUE(p.tap("box.mc"));
    EXPECT_TRUE(p.flag("open1"));
}

TEST(Opener, MultiClickStagesStoreEachStageAndAShowingWalksToTheFirstOpenOne) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open8", "open9", "open10"});
        OpenerSpec s = OpenerSpec::movefun(8, 30);
        s.moreStages = {{.frame = 10, .label = "a2", .flag = "open9", .handler = "movefun9"},
                        {.frame = 20, .label = "a3", .flag = "open10", .handler = "movefun10"}};
        defineOpener(lib, "Cupboard", s);
        addCloseUp(c, "zoom1", {{"Cupboard", "cup", 300, 200}});
    });
    p.go("zoom1");
    ASSERT_TRUE(p.tap("cup.mc"));
    p.wait(1000);
    FamilyClip* cup = p.family("cup");
    EXPECT_EQ(cup->currentLabel(), "a2");
    EXPECT_FALSE(p.data().locked());
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.family("cup")->currentLabel(), "a2") << "the stored stage, with no animation";
    EXPECT_FALSE(p.family("cup")->isPlaying());
    ASSERT_TRUE(p.tap("cup.mc"));
    EXPECT_TRUE(p.flag("open9"));
    EXPECT_FALSE(p.flag("open10"));
}

// ---------------------------------------------------------------- leaving during a run or a delay

TEST(Shell, LeavingDuringARunGivesTheLockBackAndTheNextShowingIsTheEndState) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open1"});
        defineOpener(lib, "Lid", OpenerSpec::movefun(1, 40));
        addCloseUp(c, "zoom1", {{"Lid", "lid", 300, 200}});
    });
    p.go("zoom1");
    ASSERT_TRUE(p.tap("lid.mc"));
    p.wait(200);
    ASSERT_TRUE(p.data().locked());
    p.go("main1"); // moved by code while the lid runs
    EXPECT_FALSE(p.data().locked());
    p.wait(3000);
    EXPECT_FALSE(p.data().locked());
    p.go("zoom1");
    EXPECT_EQ(p.family("lid")->currentFrame(), 40);
}

// ---------------------------------------------------------------- stagedClip and dropRule

namespace {

// A target drawn as two posts with a gap between them: its box covers the gap,
// its pixels do not.
void defineGate(plat::Library& lib) {
    plat::ClipClass& g = lib.define("Posts");
    g.draw = [](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, 40, 200}, plat::Color::rgb(0x805030));
        p.rect({200, 0, 40, 200}, plat::Color::rgb(0x805030));
    };
}

void stagedLevel(LevelConfig& c, plat::Library& lib) {
    declare(c, {"lid_open", "key_in", "posts_hit"});
    StagedClipSpec s;
    s.stages = {{.frame = 1, .flag = "lid_open", .trigger = Trigger::Click},
                {.frame = 8, .label = "a2", .flag = "key_in", .trigger = Trigger::Drop}};
    s.opening.frames = 16;
    s.opening.rewards = {{.pickUp = {.item = 4, .flag = "gem_taken"}, .x = 60, .y = 60}};
    defineStagedClip(lib, "Box", s);
    defineGate(lib);
    addCloseUp(c, "zoom1", {{"Box", "box", 200, 150}, {"Posts", "posts", 600, 200}});
    c.drops.push_back(dropRule({.scene = "zoom1",
                                .items = {"i1"},
                                .target = "box",
                                .stageLabel = "a2",
                                .action = TargetAction::PassStage}));
    c.drops.push_back(dropRule({.scene = "zoom1",
                                .items = {"i2"},
                                .guardFlag = "posts_hit",
                                .target = "posts",
                                .overlap = Overlap::Pixels,
                                .setFlags = {"posts_hit"},
                                .action = TargetAction::None}));
}

} // namespace

TEST(StagedClip, ADropCountsOnlyAtItsStageAndEntryWalksTheStoredStages) {
    Play p(stagedLevel);
    p.put(1, 1);
    p.go("zoom1");
    p.dragSlotOnto(1, "box", {90, 80});
    EXPECT_FALSE(p.flag("key_in")) << "the lid is still closed";
    EXPECT_TRUE(p.g().slotShown(1));
    EXPECT_EQ(p.g().slot(1)->x, p.g().posXarray[1]) << "a refused drop goes home";
    ASSERT_TRUE(p.tap("box.mc"));
    p.wait(100);
    p.dragSlotOnto(1, "box", {90, 80});
    EXPECT_FALSE(p.flag("key_in")) << "not while the lid runs";
    p.wait(1000);
    ASSERT_EQ(p.family("box")->currentLabel(), "a2");
    p.dragSlotOnto(1, "box", {90, 80});
    EXPECT_TRUE(p.flag("key_in"));
    EXPECT_TRUE(p.stored("key_in"));
    EXPECT_FALSE(p.g().placed[1]);
    EXPECT_EQ(p.g().sharedobj->get("inven1"), plat::Value(plat::Value::List{}));
    p.wait(1000);
    EXPECT_EQ(p.family("box")->currentFrame(), 16);
    EXPECT_TRUE(p.at("box.pt4")->visible);
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.family("box")->currentFrame(), 16);
}

TEST(DropRule, PixelExactRefusesABoxOnlyOverlapAndTakesTheDrawnPart) {
    Play p(stagedLevel);
    p.put(1, 2);
    p.go("zoom1");
    plat::ClipPtr posts = p.at("posts");
    // Centre of the gap: the slot's box meets the target's box, no drawn pixel.
    plat::Point gap = posts->localToStage({120, 100});
    p.dragSlotTo(1, gap);
    EXPECT_FALSE(p.flag("posts_hit"));
    EXPECT_TRUE(p.g().slotShown(1));
    p.dragSlotTo(1, posts->localToStage({20, 100}));
    EXPECT_TRUE(p.flag("posts_hit"));
    EXPECT_FALSE(p.g().slotShown(1));
}

TEST(DropRule, WrongItemWrongSceneAndUnmetFlagsChangeNothing) {
    std::vector<int> refusals;
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"lamp_lit", "oil_in"});
        defineReactClip(lib, "Lamp", {.flag = "oil_in", .opening = {.frames = 5}});
        addCloseUp(c, "zoom1", {{"Lamp", "lamp", 300, 200}});
        c.drops.push_back(dropRule({.scene = "zoom1",
                                    .items = {"i3"},
                                    .guardFlag = "oil_in",
                                    .target = "lamp",
                                    .needFlags = {"lamp_lit"},
                                    .setFlags = {"oil_in"},
                                    .refused = [&](GameMc&, plat::Clip*) { refusals.push_back(1); }}));
    });
    p.put(1, 2); // wrong item
    p.put(2, 3);
    p.go("zoom1");
    size_t mark = p.trace.size();
    p.dragSlotOnto(1, "lamp", {80, 80});
    p.dragSlotOnto(2, "lamp", {80, 80});
    EXPECT_EQ(refusals.size(), 1u) << "only the right item meets the unmet flag";
    EXPECT_TRUE(p.tracedSince(mark, "store").empty());
    EXPECT_TRUE(p.g().slotShown(1) && p.g().slotShown(2));
    p.data().set("lamp_lit", true);
    p.go("main1");
    p.dragSlotTo(2, {500, 300});
    EXPECT_FALSE(p.flag("oil_in")) << "another scene";
    p.go("zoom1");
    p.dragSlotOnto(2, "lamp", {80, 80});
    EXPECT_TRUE(p.flag("oil_in"));
    p.wait(60);
    EXPECT_TRUE(p.data().locked()) << "the target plays from frame 2 and locks";
}

TEST(DropRule, AChainActsOnItsFirstMatchOnly) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"cup1", "cup2"});
        defineReactClip(lib, "Cup", {.opening = {.frames = 3, .rewind = true}});
        addCloseUp(c, "zoom1", {{"Cup", "a", 300, 200}, {"Cup", "b", 320, 220}});
        c.drops.push_back(firstOf({{.scene = "zoom1",
                                    .items = {"i2"},
                                    .guardFlag = "cup1",
                                    .target = "a",
                                    .effect = DropEffect::Keep,
                                    .setFlags = {"cup1"}},
                                   {.scene = "zoom1",
                                    .items = {"i2"},
                                    .guardFlag = "cup2",
                                    .target = "b",
                                    .effect = DropEffect::Keep,
                                    .setFlags = {"cup2"}}}));
    });
    p.put(1, 2);
    p.go("zoom1");
    p.dragSlotOnto(1, "b", {40, 40}); // over both cups
    EXPECT_TRUE(p.flag("cup1"));
    EXPECT_FALSE(p.flag("cup2"));
    EXPECT_TRUE(p.g().placed[1]) << "a tool stays in the strip, hidden";
    EXPECT_FALSE(p.g().slotShown(1));
    p.wait(500);
    EXPECT_EQ(p.family("a")->currentFrame(), 1) << "a rewinding target waits again";
    EXPECT_FALSE(p.data().locked());
    giveToolBack(p.g(), 2);
    p.dragSlotOnto(1, "b", {40, 40});
    EXPECT_TRUE(p.flag("cup2"));
}

// ---------------------------------------------------------------- reactClip and exitClip

TEST(ReactClip, ALastFrameThatLeadsOnKeepsTheLockForTheExitThatEndsTheLevel) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"door_hit", "final"});
        defineReactClip(lib, "Door",
                        {.flag = "door_hit", .opening = {.frames = 6, .goScene = "main2", .keepLock = true}});
        defineExitClip(
            lib, "Exit",
            {.finalFlag = "door_hit", .trigger = Trigger::Code, .frames = 10, .replayOnEntry = true});
        addCloseUp(c, "zoom1", {{"Door", "door", 300, 200}});
        c.scenes[static_cast<size_t>(c.frameOf("main2") - 1)].props = {{"Exit", "exit", 400, 200}};
        c.drops.push_back(
            dropRule({.scene = "zoom1", .items = {"i1"}, .target = "door", .setFlags = {"door_hit"}}));
    });
    p.put(1, 1);
    p.go("zoom1");
    p.dragSlotOnto(1, "door", {80, 80});
    p.wait(4 * 42 + 20); // frame 6: on to the room, lock kept
    EXPECT_EQ(p.label(), "main2");
    EXPECT_TRUE(p.data().locked());
    p.wait(42 * 9 + 20); // the exit runs to its last frame, still locked
    EXPECT_EQ(p.family("exit")->currentFrame(), 10);
    EXPECT_TRUE(p.data().locked());
    p.wait(400);
    EXPECT_EQ(p.label(), "main2");
    p.wait(150);
    EXPECT_EQ(p.label(), "end");
    EXPECT_FALSE(p.data().locked());
}

TEST(ToolDip, EveryUseRunsLockedGivesTheToolBackOnItsFrameAndRewinds) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"read"});
        defineToolDip(lib, "Pot", {.tool = 1, .frames = 8, .giveBackFrame = 6, .clueFlag = "read"});
        addCloseUp(c, "zoom1", {{"Pot", "pot", 300, 200}});
        DropRuleSpec use{.scene = "zoom1", .items = {"i1"}, .target = "pot", .effect = DropEffect::Keep};
        c.drops.push_back(dropRule(use));
    });
    p.put(1, 1);
    p.go("zoom1");
    for (int use = 0; use < 2; ++use) {
        p.dragSlotOnto(1, "pot", {40, 40});
        EXPECT_FALSE(p.g().slotShown(1)) << "use " << use;
        EXPECT_TRUE(p.g().placed[1]) << "kept while in use";
        EXPECT_TRUE(p.data().locked());
        p.wait(42 * 4 + 10); // frame 6
        EXPECT_TRUE(p.g().slotShown(1)) << "back on its frame";
        EXPECT_FALSE(p.data().locked());
        p.wait(100);
        EXPECT_EQ(p.family("pot")->currentFrame(), 1) << "ready again";
        EXPECT_TRUE(p.stored("read"));
    }
    // A tool used up meanwhile never comes back as an empty slot.
    p.dragSlotOnto(1, "pot", {40, 40});
    p.g().visiblefalse(1);
    p.wait(500);
    EXPECT_FALSE(p.g().slotShown(1));
    EXPECT_FALSE(p.g().placed[1]);
}

TEST(ExitClip, ALaterLockFrameLeavesInputFreeUntilItAndTheEndUnlocks) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"final"});
        defineExitClip(lib, "Exit",
                       {.finalFlag = "final", .trigger = Trigger::Code, .frames = 10, .lockFrame = 6});
        addCloseUp(c, "zoom1", {{"Exit", "exit", 300, 200}});
    });
    p.go("zoom1");
    p.family("exit")->pass();
    p.wait(42 * 2 + 10); // frame 4
    EXPECT_FALSE(p.data().locked());
    p.wait(42 * 3); // frame 7
    EXPECT_TRUE(p.data().locked());
    p.wait(42 * 3 + 600);
    EXPECT_EQ(p.label(), "end");
    EXPECT_FALSE(p.data().locked());
}

TEST(ReactClip, ALastFrameThatLeadsOnUnlessAFlagStaysPutAndGivesTheLockBackOnceTheFlagIsSet) {
    for (bool seen : {false, true}) {
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"door_hit", "seen"});
            defineReactClip(lib, "Door",
                            {.flag = "door_hit",
                             .opening = {.frames = 6,
                                         .holdLock = true,
                                         .goScene = "main2",
                                         .keepLock = true,
                                         .goSceneUnless = "seen"}});
            addCloseUp(c, "zoom1", {{"Door", "door", 300, 200}});
            c.drops.push_back(
                dropRule({.scene = "zoom1", .items = {"i1"}, .target = "door", .setFlags = {"door_hit"}}));
        });
        p.data().set("seen", seen);
        p.put(1, 1);
        p.go("zoom1");
        p.dragSlotOnto(1, "door", {80, 80});
        p.wait(4 * 42 + 20);
        EXPECT_EQ(p.label(), seen ? "zoom1" : "main2") << seen;
        EXPECT_EQ(p.data().locked(), !seen) << "the lock goes on with the scene only";
        // A later showing of the finished clip does the same.
        p.data().enabletrue();
        p.go("main1");
        p.go("zoom1");
        EXPECT_EQ(p.label(), seen ? "zoom1" : "main2") << seen;
    }
}

TEST(ExitClip, ImmediateAndDelayedEndingsAndAContinuedGameEndsOnTheExitScene) {
    for (bool immediate : {false, true}) {
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"final"});
            defineExitClip(lib, "Exit", {.finalFlag = "final", .frames = 8, .immediate = immediate});
            addCloseUp(c, "zoom1", {{"Exit", "exit", 300, 200}});
        });
        p.data().set("final", true); // as a continued game brings it back
        p.go("zoom1");
        if (!immediate) {
            EXPECT_EQ(p.family("exit")->currentFrame(), 8) << "no replay of the exit";
            EXPECT_EQ(p.label(), "zoom1");
            EXPECT_TRUE(p.data().locked());
            p.wait(520);
        }
        EXPECT_EQ(p.label(), "end") << immediate;
    }
}

// ---------------------------------------------------------------- cycleDial

namespace {

struct DialCase {
    const char* name;
    CycleDialSpec def;
    std::vector<int> clicks; // clicks per dial that reach the answer
    double delayMs;
    int clickSounds;
};

CycleDialSpec formB() {
    return {.solvedFlag = "lock_open", .dials = 3, .positions = 5, .answer = {2, 1, 4}, .usedItems = {3}};
}

CycleDialSpec formA() {
    CycleDialSpec s = formB();
    s.dialPrefix = "s";
    s.handler = "clickFun7";
    s.sound = "";
    s.wrap = true;
    s.delayMs = 300;
    s.itemsBeforeFlag = false;
    return s;
}

plat::Clip* dialClicked(Play& p, const CycleDialSpec& s, int k) {
    return p.at("lock." + s.dialPrefix + std::to_string(k)).get();
}

void levelWith(LevelConfig& c, plat::Library& lib, CycleDialSpec s) {
    declare(c, {"lock_open", "gate1", "clue5"});
    s.opening.frames = 10;
    if (s.opening.clueFlag.empty()) s.opening.rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}}};
    defineCycleDial(lib, "Lock", s);
    addCloseUp(c, "zoom1", {{"Lock", "lock", 300, 200}});
}

} // namespace

class DialForms : public ::testing::TestWithParam<DialCase> {};

TEST_P(DialForms, TheAnswerSolvesStoresAtOnceAndOpensAfterTheDelay) {
    DialCase k = GetParam();
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, k.def); });
    p.put(1, 3);
    p.go("zoom1");
    if (!k.def.before.empty()) {
        ASSERT_EQ(dialClicked(p, k.def, 1), nullptr) << "the dials stand behind the lid";
        ASSERT_TRUE(p.tap("lock.mc"));
        p.wait(500);
    }
    size_t mark = p.trace.size();
    for (int d = 1; d <= k.def.dials; ++d)
        for (int n = 0; n < k.clicks[static_cast<size_t>(d - 1)]; ++n)
            ASSERT_TRUE(p.tap(*dialClicked(p, k.def, d)));
    if (!k.def.okButton.empty()) {
        EXPECT_FALSE(p.flag("lock_open")) << "dials only move; OK tests";
        ASSERT_TRUE(p.tap("lock." + k.def.okButton));
        ASSERT_TRUE(p.tap("lock." + k.def.okButton)); // a second OK repeats nothing
    }
    ASSERT_TRUE(p.flag("lock_open"));
    EXPECT_TRUE(p.stored("lock_open"));
    auto t = flagTrace(p, mark);
    ASSERT_EQ(count(t, "flag lock_open true"), 1);
    auto flagAt = std::find(t.begin(), t.end(), "flag lock_open true") - t.begin();
    auto itemAt =
        std::find_if(t.begin(), t.end(), [](auto& s) { return s.rfind("store inven1", 0) == 0; }) - t.begin();
    EXPECT_EQ(itemAt < flagAt, k.def.itemsBeforeFlag);
    EXPECT_FALSE(p.g().placed[1]) << "the used-up item left";
    EXPECT_EQ(count(p.sounds(), "click"), k.clickSounds);
    FamilyClip* lock = p.family("lock");
    p.wait(k.delayMs - 20);
    EXPECT_EQ(lock->currentFrame(), k.def.dialFrame) << "waits for the delay";
    p.wait(20 + 45);
    EXPECT_GT(lock->currentFrame(), k.def.dialFrame);
    EXPECT_TRUE(p.data().locked());
    p.wait(1000);
    EXPECT_EQ(lock->currentFrame(), 10);
    EXPECT_FALSE(p.data().locked());
    EXPECT_TRUE(p.at("lock.pt5")->visible);
}

INSTANTIATE_TEST_SUITE_P(Forms, DialForms,
                         ::testing::Values(DialCase{"clickForm", formB(), {1, 0, 3}, 400, 4},
                                           DialCase{"silentWrapping", formA(), {6, 5, 8}, 300, 0},
                                           DialCase{"okButton",
                                                    [] {
                                                        CycleDialSpec s = formB();
                                                        s.okButton = "okBut";
                                                        return s;
                                                    }(),
                                                    {1, 0, 3},
                                                    400,
                                                    4},
                                           DialCase{"steppers",
                                                    [] {
                                                        CycleDialSpec s = formB();
                                                        s.stepperPrefix = "n";
                                                        return s;
                                                    }(),
                                                    {1, 0, 3},
                                                    400,
                                                    4},
                                           DialCase{"afterALid",
                                                    [] {
                                                        CycleDialSpec s = formB();
                                                        s.before = {{.frame = 1,
                                                                     .flag = "gate1",
                                                                     .trigger = Trigger::Click,
                                                                     .sound = false}};
                                                        s.dialFrame = 4;
                                                        return s;
                                                    }(),
                                                    {1, 0, 3},
                                                    400,
                                                    4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CycleDial, ADialStopsAtItsLastSymbolOrWrapsAndEveryShowingStartsAfresh) {
    for (bool wrap : {false, true}) {
        CycleDialSpec s = formB();
        s.wrap = wrap;
        Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
        p.go("zoom1");
        plat::Clip* d = dialClicked(p, s, 1);
        for (int n = 0; n < 5; ++n)
            p.tap(*d);
        EXPECT_EQ(d->currentFrame(), wrap ? 1 : 5);
        EXPECT_EQ(count(p.sounds(), "click"), 5) << "heard also when it does not move";
        p.go("main1");
        p.go("zoom1");
        EXPECT_EQ(dialClicked(p, s, 1)->currentFrame(), 1);
    }
}

TEST(CycleDial, AnOkLockMayShowItsDialsWithoutTheHandCursorAndTheyStillTurn) {
    CycleDialSpec s = formB();
    s.okButton = "okBut";
    s.dialCursor = false;
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
    p.go("zoom1");
    plat::Clip* d = dialClicked(p, s, 1);
    EXPECT_FALSE(d->buttonMode);
    EXPECT_TRUE(p.at("lock.okBut")->buttonMode);
    p.tap(*d);
    EXPECT_EQ(d->currentFrame(), 2);
}

TEST(CycleDial, SteppersInRowsStandBetweenTheirDialAndTheNextRow) {
    CycleDialSpec s = formB();
    s.dials = 4;
    s.answer = {2, 1, 4, 1};
    s.stepperPrefix = "n";
    s.dialColumns = 2;
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
    p.go("zoom1");
    for (int k : {1, 2}) {
        plat::Rect button = p.at("lock.N" + std::to_string(k))->stageBounds();
        plat::Rect own = p.at("lock.n" + std::to_string(k))->stageBounds();
        plat::Rect below = p.at("lock.n" + std::to_string(k + 2))->stageBounds();
        EXPECT_GE(button.y, own.y + own.h) << "under its own dial";
        EXPECT_LE(button.y + button.h, below.y) << "clear of the next row's dial";
    }
    plat::Rect last = p.at("lock.N4")->stageBounds(), lock = p.at("lock")->stageBounds();
    EXPECT_LE(last.y + last.h, lock.y + lock.h) << "inside the lock";
}

TEST(CycleDial, ASecondAnswerStageHasItsOwnDialsGateAndHandlersAndFollowsTheFirstRun) {
    CycleDialSpec s = formB();
    s.after = {{.solvedFlag = "gate1", .frame = 11, .label = "a2", .answer = {3, 2}, .gates = {"clue5"}}};
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
    p.put(1, 3);
    p.go("zoom1");
    p.tap(*dialClicked(p, s, 1));
    for (int n = 0; n < 3; ++n)
        p.tap(*dialClicked(p, s, 3));
    EXPECT_TRUE(p.stored("lock_open"));
    EXPECT_FALSE(p.g().slotShown(1)) << "the first stage's item is used up at its solve";
    p.wait(3000);
    plat::ClipPtr lock = p.at("lock");
    ASSERT_EQ(lock->currentLabel(), "a2");
    EXPECT_FALSE(p.at("lock.N3")) << "the second stage shows only its own two dials";
    EXPECT_EQ(dialClicked(p, s, 1)->currentFrame(), 1) << "its dials start on their first symbol";
    auto setSecond = [&] {
        for (int n = 0; n < 2; ++n)
            p.tap(*dialClicked(p, s, 1));
        p.tap(*dialClicked(p, s, 2));
    };
    setSecond();
    EXPECT_FALSE(p.flag("gate1")) << "its own gate is not met";
    // Shown anew, the lock stands at its second stage with its dials on frame 1.
    p.data().set("clue5", true);
    p.go("main1");
    p.go("zoom1");
    ASSERT_EQ(p.at("lock")->currentLabel(), "a2");
    setSecond();
    EXPECT_TRUE(p.stored("gate1"));
    p.wait(3000);
    EXPECT_EQ(p.at("lock")->currentFrame(), 12) << "the opening ran to the last frame";
    EXPECT_TRUE(p.at("lock.pt5")->visible);
}

TEST(CycleDial, GatesMustHoldAtTheClickAndAClueSeenLaterOpensNothing) {
    for (bool first : {false, true}) {
        CycleDialSpec s = formB();
        s.gates = {"gate1"};
        s.gatesFirst = first;
        Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
        p.go("zoom1");
        p.tap(*dialClicked(p, s, 1));
        for (int n = 0; n < 3; ++n)
            p.tap(*dialClicked(p, s, 3));
        EXPECT_FALSE(p.flag("lock_open"));
        p.data().set("gate1", true);
        p.wait(1000);
        EXPECT_FALSE(p.flag("lock_open")) << "tested only after a click";
        p.tap(*dialClicked(p, s, 3)); // moves dial 3 off its answer
        EXPECT_FALSE(p.flag("lock_open"));
    }
}

TEST(CycleDial, LeavingDuringTheDelayPlaysNothingLocksNothingAndTheNextShowingIsOpen) {
    CycleDialSpec s = formB();
    s.lockAtSolve = true;
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
    p.go("zoom1");
    p.tap(*dialClicked(p, s, 1));
    for (int n = 0; n < 3; ++n)
        p.tap(*dialClicked(p, s, 3));
    ASSERT_TRUE(p.flag("lock_open"));
    EXPECT_TRUE(p.data().locked()) << "this lock takes the input at the solve";
    p.wait(200);
    p.go("main1");
    EXPECT_FALSE(p.data().locked());
    p.wait(1000);
    EXPECT_FALSE(p.data().locked());
    EXPECT_EQ(p.stage->pendingOneShots(), 0u);
    p.go("zoom1");
    EXPECT_EQ(p.family("lock")->currentFrame(), 10);
    EXPECT_TRUE(p.at("lock.pt5")->visible) << "the reward is still on offer";
}

TEST(CycleDial, ChainedDialsShowOneAtATimeAndALastFrameCanSetAClue) {
    CycleDialSpec s = formB();
    s.chained = true;
    s.delayMs = 0;
    s.opening.clueFlag = "clue5";
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
    p.go("zoom1");
    EXPECT_FALSE(dialClicked(p, s, 2)->visible);
    p.tap(*dialClicked(p, s, 1));
    EXPECT_TRUE(dialClicked(p, s, 2)->visible);
    p.tap(*dialClicked(p, s, 1)); // disarmed once right
    EXPECT_EQ(dialClicked(p, s, 1)->currentFrame(), 2);
    // Dial 2's answer is its first symbol: one click passes it by.
    p.tap(*dialClicked(p, s, 2));
    EXPECT_FALSE(dialClicked(p, s, 3)->visible);
    p.wait(2000);
    EXPECT_FALSE(p.flag("clue5"));
}

// Dial 2's answer is its first symbol: shown, it is set at once and dial 3
// comes with it; a set dial shows no hand and turns no more.
TEST(CycleDial, AChainedDialShownAtItsAnswerPassesAtOnce) {
    CycleDialSpec s = formB();
    s.chained = true;
    s.passShownRight = true;
    s.delayMs = 0;
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
    p.go("zoom1");
    p.tap(*dialClicked(p, s, 1));
    EXPECT_TRUE(dialClicked(p, s, 3)->visible);
    for (int k : {1, 2})
        EXPECT_FALSE(dialClicked(p, s, k)->buttonMode) << k;
    p.tap(*dialClicked(p, s, 2));
    EXPECT_EQ(dialClicked(p, s, 2)->currentFrame(), 1);
    for (int i = 0; i < 3; ++i)
        p.tap(*dialClicked(p, s, 3));
    EXPECT_TRUE(p.flag("lock_open"));
}

TEST(CycleDial, DialsShowTheirSymbolsAndTheClueTextUsesThem) {
    CycleDialSpec s = formB();
    EXPECT_EQ(dialAnswerText(s), "1 0 3");
    s.symbols = {"♠", "♥", "♦", "♣", "★"};
    EXPECT_EQ(dialAnswerText(s), "♥ ♠ ♣");
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
    p.go("zoom1");
    auto shapes = dialClicked(p, s, 1)->shapes();
    bool shown = std::any_of(shapes.begin(), shapes.end(), [](auto& sh) { return sh.text == "♠"; });
    EXPECT_TRUE(shown);
}

// ---------------------------------------------------------------- pressSequence

namespace {

PressSequenceSpec nameForm() {
    return {.solvedFlag = "panel_done",
            .buttons = PressSequenceSpec::numbered("S", 4),
            .answer = PressSequenceSpec::splitNames("S3S1S4"),
            .gate = "clue1"};
}

void panelLevel(LevelConfig& c, plat::Library& lib, PressSequenceSpec s) {
    declare(c, {"panel_done", "clue1"});
    s.opening.frames = 8;
    definePressSequence(lib, "Panel", s);
    addCloseUp(c, "zoom1", {{"Panel", "panel", 300, 200}});
}

void press(Play& p, const std::vector<std::string>& names) {
    for (const std::string& n : names)
        ASSERT_TRUE(p.tap("panel." + n)) << n;
}

} // namespace

TEST(PressSequence, SplitsNamesOfAnyLength) {
    EXPECT_EQ(PressSequenceSpec::splitNames("S3S2S10S1"),
              (std::vector<std::string>{"S3", "S2", "S10", "S1"}));
    EXPECT_EQ(PressSequenceSpec::order("n", {2, 7}), (std::vector<std::string>{"n2", "n7"}));
}

// Marks light from the second right press on, one for each press after the
// first; a wrong press puts them all out, and a fresh showing starts dark.
TEST(PressSequence, MarksShowTheRunFromItsSecondPress) {
    PressSequenceSpec s = nameForm();
    s.marks = "a";
    s.children = {{"Mark", "a1", 1, 1, 0, 0}, {"Mark", "a2", 1, 1, 30, 0}};
    auto shown = [](Play& p) {
        return std::vector<bool>{p.at("panel.a1")->visible, p.at("panel.a2")->visible};
    };
    Play p([&](LevelConfig& c, plat::Library& lib) {
        lib.define("Mark");
        panelLevel(c, lib, s);
    });
    p.go("zoom1");
    EXPECT_EQ(shown(p), (std::vector<bool>{false, false}));
    press(p, {"S3"});
    EXPECT_EQ(shown(p), (std::vector<bool>{false, false}));
    press(p, {"S1"});
    EXPECT_EQ(shown(p), (std::vector<bool>{true, false}));
    press(p, {"S2"});
    EXPECT_EQ(shown(p), (std::vector<bool>{false, false}));
    press(p, {"S3", "S1"});
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(shown(p), (std::vector<bool>{false, false}));
}

TEST(PressSequence, RightOrderSolvesAWrongPressEmptiesTheRunAndPastTheEndIsWrong) {
    Play p([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, nameForm()); });
    p.go("zoom1");
    press(p, {"S3", "S2"}); // wrong second press: the run is empty again
    EXPECT_EQ(p.at("panel")->var("str").asText(), "");
    press(p, {"S1"}); // a failing press starts no run, so S1 alone is wrong too
    EXPECT_EQ(p.at("panel")->var("str").asText(), "");
    press(p, {"S3", "S1", "S4"});
    EXPECT_FALSE(p.flag("panel_done")) << "the gate is false";
    press(p, {"S2"}); // past the end of the answer
    EXPECT_EQ(p.at("panel")->var("str").asText(), "");
    p.data().set("clue1", true);
    press(p, {"S3", "S1", "S4"});
    EXPECT_TRUE(p.flag("panel_done"));
    EXPECT_TRUE(p.sounds().empty()) << "the family form is silent";
    p.wait(380);
    EXPECT_EQ(p.family("panel")->currentFrame(), 1);
    p.wait(1000);
    EXPECT_EQ(p.family("panel")->currentFrame(), 8);
}

TEST(PressSequence, APressLightsItsButtonForTheFlashOrWhileTheRunHolds) {
    PressSequenceSpec s = nameForm();
    s.flashMs = 50;
    Play p([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, s); });
    p.go("zoom1");
    press(p, {"S3"});
    EXPECT_EQ(p.at("panel.S3")->currentFrame(), 2);
    p.wait(60);
    EXPECT_EQ(p.at("panel.S3")->currentFrame(), 1);

    s.litStays = true;
    Play q([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, s); });
    q.go("zoom1");
    press(q, {"S3", "S1"});
    q.wait(500);
    EXPECT_EQ(q.at("panel.S3")->currentFrame(), 2);
    EXPECT_EQ(q.at("panel.S1")->currentFrame(), 2);
    press(q, {"S2"});
    EXPECT_EQ(q.at("panel.S3")->currentFrame(), 1) << "a wrong press puts all out";
}

plat::Point middleOf(const plat::Clip& c) {
    plat::Rect b = c.stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

TEST(PressSequence, AHeldButtonLooksPressedAndThePanelDrawsNoMarksOfTheRun) {
    // A pad that reacts on pointer-down and lights nothing of its own.
    PressSequenceSpec s = nameForm();
    s.onPress = true;
    s.flashMs = 0;
    Play p([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, s); });
    p.go("zoom1");
    plat::ClipPtr key = p.at("panel.S3"), other = p.at("panel.S1");
    const uint64_t rest = enginetest::drawnLook(*key);
    key->gotoAndStop(2);
    const uint64_t lit = enginetest::drawnLook(*key);
    key->gotoAndStop(1);
    ASSERT_NE(rest, lit);
    const uint64_t panelBefore = enginetest::drawnLook(*p.at("panel"));

    plat::Point at = middleOf(*key);
    p.stage->pointerDown(at);
    EXPECT_EQ(enginetest::drawnLook(*key), lit) << "held down, it looks pressed";
    EXPECT_EQ(key->currentFrame(), 1) << "its frame is not changed";
    p.stage->pointerUp(at);
    EXPECT_EQ(enginetest::drawnLook(*key), rest) << "let go, it stands up again";
    EXPECT_EQ(p.at("panel")->var("str").asText(), "S3") << "the press counted";
    EXPECT_EQ(enginetest::drawnLook(*p.at("panel")), panelBefore) << "the run leaves no mark";

    const uint64_t otherRest = enginetest::drawnLook(*other);
    p.stage->pointerDown(middleOf(*other));
    EXPECT_NE(enginetest::drawnLook(*other), otherRest);
    p.stage->pointerMove({5, 5});
    EXPECT_EQ(enginetest::drawnLook(*other), otherRest) << "the pointer slid off";
    p.stage->pointerUp({5, 5});
}

TEST(PressSequence, GateAtArmingLeavesThePanelInertForTheVisit) {
    PressSequenceSpec s = nameForm();
    s.gateAtArming = true;
    s.sound = "click";
    Play p([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, s); });
    p.go("zoom1");
    p.data().set("clue1", true);
    press(p, {"S3", "S1", "S4"});
    EXPECT_FALSE(p.flag("panel_done"));
    EXPECT_TRUE(p.sounds().empty());
    p.go("main1");
    p.go("zoom1");
    press(p, {"S3", "S1", "S4"});
    EXPECT_TRUE(p.flag("panel_done"));
    EXPECT_EQ(count(p.sounds(), "click"), 3);
}

TEST(PressSequence, AFlagStoredAfterTheDelayStillLandsWhenTheSceneWasLeft) {
    for (bool stay : {true, false}) {
        PressSequenceSpec s{.solvedFlag = "panel_done",
                            .buttons = PressSequenceSpec::numbered("n", 5),
                            .answer = PressSequenceSpec::order("n", {5, 2, 2}),
                            .onPress = true,
                            .flashMs = 0,
                            .usedItems = {6},
                            .delayMs = 300,
                            .flagAfterDelay = true};
        Play p([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, s); });
        p.put(1, 6);
        p.go("zoom1");
        press(p, {"n5", "n2", "n2"});
        EXPECT_FALSE(p.flag("panel_done")) << "not before the delay";
        EXPECT_TRUE(p.g().placed[1]);
        if (!stay) p.go("main1");
        p.wait(320);
        EXPECT_TRUE(p.flag("panel_done"));
        EXPECT_TRUE(p.stored("panel_done"));
        EXPECT_FALSE(p.g().placed[1]);
        if (stay) {
            EXPECT_GT(p.family("panel")->currentFrame(), 1);
        } else {
            EXPECT_FALSE(p.data().locked());
            p.go("zoom1");
            EXPECT_EQ(p.family("panel")->currentFrame(), 8);
        }
    }
}

TEST(PressSequence, AKeypadTestsOnEnterAndClearEmptiesTheRun) {
    PressSequenceSpec s{.solvedFlag = "panel_done",
                        .buttons = PressSequenceSpec::numbered("n", 10),
                        .answer = PressSequenceSpec::order("n", {3, 3, 5}),
                        .onPress = true,
                        .enterButton = "enter_mc",
                        .clearButton = "clr",
                        .columns = 5};
    Play p([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, s); });
    p.go("zoom1");
    press(p, {"n3", "n3"});
    EXPECT_EQ(p.at("panel")->var("count").asInt(), 3) << "the counter counts from 1";
    press(p, {"enter_mc"});
    EXPECT_FALSE(p.flag("panel_done"));
    press(p, {"n5", "clr"});
    EXPECT_EQ(p.at("panel")->var("count").asInt(), 1);
    press(p, {"enter_mc"});
    EXPECT_FALSE(p.flag("panel_done"));
    press(p, {"n3", "n3", "n5"});
    EXPECT_FALSE(p.flag("panel_done")) << "waits for enter";
    press(p, {"enter_mc"});
    EXPECT_TRUE(p.flag("panel_done"));
}

// ---------------------------------------------------------------- slotSet

namespace {

void boardLevel(LevelConfig& c, plat::Library& lib, SlotSetSpec s) {
    declare(c, {"card1", "card2", "card3", "allcard"});
    s.scene = "zoom1";
    s.holder = "board";
    s.flagPrefix = "card";
    s.count = 3;
    s.groupFlag = "allcard";
    s.opening.frames = 8;
    s.opening.rewards = {{.pickUp = {.item = 5, .flag = "star_taken"}}};
    addSlotSet(c, lib, "Board", s);
    addCloseUp(c, "zoom1", {{"Board", "board", 300, 200}});
}

} // namespace

TEST(SlotSet, PlacesFillOneByOneAndTheFullSetStoresAtOnceAndPlaysLater) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        boardLevel(c, lib, {.choice = PlaceChoice::NextFree, .items = {"i3", "i4", "i6"}});
    });
    p.put(1, 6);
    p.put(2, 3);
    p.put(3, 4);
    p.put(4, 1);
    p.go("zoom1");
    EXPECT_FALSE(p.at("board.s1")->visible);
    p.dragSlotOnto(4, "board", {30, 30}); // not a member
    EXPECT_TRUE(p.g().slotShown(4));
    p.dragSlotOnto(1, "board", {30, 30});
    EXPECT_TRUE(p.flag("card1"));
    EXPECT_TRUE(p.at("board.s1")->visible);
    EXPECT_EQ(p.g().slotItem(1), 3) << "the strip closed up";
    p.go("main1");
    p.go("zoom1");
    EXPECT_TRUE(p.at("board.s1")->visible) << "drawn from the flags";
    EXPECT_FALSE(p.at("board.s2")->visible);
    p.dragSlotOnto(1, "board", {30, 30});
    p.dragSlotOnto(1, "board", {30, 30});
    EXPECT_TRUE(p.flag("allcard"));
    EXPECT_TRUE(p.stored("allcard"));
    p.wait(280);
    EXPECT_EQ(p.family("board")->currentFrame(), 1);
    p.wait(2000);
    EXPECT_EQ(p.family("board")->currentFrame(), 8);
    EXPECT_TRUE(p.at("board.s3")->visible);
}

TEST(SlotSet, PlacesNamedOneByOneWithNoGroupFlagPlayTheHolderAndAFullOneShowsItsEnd) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"red_in", "blue_in", "p1", "p2"});
        addSlotSet(c, lib, "Board",
                   {.scene = "zoom1",
                    .holder = "board",
                    .placeFlags = {"red_in", "blue_in"},
                    .items = {"i3", "i4"},
                    .completion = SetCompletion::PlayNow,
                    .partPrefix = "a",
                    .opening = {.frames = 8, .lock = false}});
        // A display's parts filled by a set that only shows them.
        definePieceDisplay(lib, "View", {.pieceFlags = {"p1", "p2"}, .partPrefix = "a"});
        addSlotSetRule(c, {.scene = "zoom2",
                           .holder = "view",
                           .placeFlags = {"red_in", "blue_in"},
                           .items = {"i6"},
                           .completion = SetCompletion::None,
                           .partPrefix = "a",
                           .placesPlay = false});
        addCloseUp(c, "zoom1", {{"Board", "board", 100, 200}});
        addCloseUp(c, "zoom2", {{"View", "view", 100, 200}});
    });
    p.put(1, 4);
    p.put(2, 3);
    p.go("zoom1");
    p.dragSlotOnto(1, "board", {30, 30});
    EXPECT_TRUE(p.stored("red_in")) << "the first named place, whichever item";
    EXPECT_TRUE(p.at("board.a1")->visible);
    EXPECT_EQ(p.family("board")->currentFrame(), 1) << "no group flag to wait on, one place still free";
    p.dragSlotOnto(1, "board", {30, 30});
    EXPECT_TRUE(p.stored("blue_in"));
    EXPECT_TRUE(p.family("board")->isPlaying()) << "the last place plays the holder at once";
    p.wait(1000);
    EXPECT_EQ(p.family("board")->currentFrame(), 8);
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.family("board")->currentFrame(), 8) << "a full holder shows its end state";

    p.data().set("red_in", false);
    p.data().set("blue_in", false);
    p.put(1, 6);
    p.go("zoom2");
    p.dragSlotOnto(1, "view", {30, 30});
    EXPECT_TRUE(p.flag("red_in"));
    EXPECT_TRUE(p.at("view.a1")->visible) << "shown, not played";
    EXPECT_EQ(p.at("view.a1")->currentFrame(), 1);
    EXPECT_FALSE(p.at("view.a2")->visible) << "the display's other part keeps its own state";
}

TEST(SlotSet, FixedPlacesRefuseOtherItemsAndLeavingDuringTheDelayShowsTheEndState) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        boardLevel(c, lib, {.choice = PlaceChoice::Fixed, .fixed = {{"i3"}, {"i4"}, {"i6"}}});
    });
    p.put(1, 4);
    p.put(2, 3);
    p.put(3, 6);
    p.go("zoom1");
    p.dragSlotOnto(1, "board", {30, 30});
    EXPECT_TRUE(p.flag("card2")) << "the gem has its own place";
    EXPECT_FALSE(p.flag("card1"));
    p.dragSlotOnto(1, "board", {30, 30});
    p.dragSlotOnto(1, "board", {30, 30});
    ASSERT_TRUE(p.flag("allcard"));
    p.wait(100);
    p.go("main1");
    p.wait(1000);
    EXPECT_FALSE(p.data().locked());
    p.go("zoom1");
    EXPECT_EQ(p.family("board")->currentFrame(), 8);
}

TEST(SlotSet, TheDelayedStepUsesUpAnItemAsTheHolderPlaysAndDiesWithTheHolder) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        boardLevel(c, lib,
                   {.choice = PlaceChoice::Fixed,
                    .fixed = {{"i3"}, {"i4"}, {"i6"}},
                    .onDelayed = [](GameMc& g) { g.visiblefalse(1); }});
    });
    p.put(1, 1);
    p.put(2, 3);
    p.put(3, 4);
    p.put(4, 6);
    p.go("zoom1");
    for (int n = 0; n < 3; ++n)
        p.dragSlotOnto(2, "board", {30, 30});
    ASSERT_TRUE(p.stored("allcard"));
    EXPECT_TRUE(p.root->slotHolding(1)) << "the item stays until the delay ends";
    p.wait(280);
    EXPECT_TRUE(p.root->slotHolding(1));
    EXPECT_EQ(p.family("board")->currentFrame(), 1);
    p.wait(40);
    EXPECT_FALSE(p.root->slotHolding(1)) << "used up as the holder starts";
    EXPECT_GT(p.family("board")->currentFrame(), 1);

    // Leaving during the delay: neither the step nor the play happens.
    Play q([&](LevelConfig& c, plat::Library& lib) {
        boardLevel(c, lib,
                   {.choice = PlaceChoice::Fixed,
                    .fixed = {{"i3"}, {"i4"}, {"i6"}},
                    .onDelayed = [](GameMc& g) { g.visiblefalse(1); }});
    });
    q.put(1, 1);
    q.put(2, 3);
    q.put(3, 4);
    q.put(4, 6);
    q.go("zoom1");
    for (int n = 0; n < 3; ++n)
        q.dragSlotOnto(2, "board", {30, 30});
    q.wait(100);
    q.go("main1");
    q.wait(1000);
    EXPECT_TRUE(q.root->slotHolding(1));
    EXPECT_FALSE(q.data().locked());
}

TEST(SlotSet, StagesByLabelTakeCoinsInDropOrder) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"coin_hitted1", "coin_hitted2"});
        StagedClipSpec s;
        s.stages = {{.frame = 1, .flag = "coin_hitted1", .trigger = Trigger::Drop},
                    {.frame = 4, .label = "a2", .flag = "coin_hitted2", .trigger = Trigger::Drop}};
        s.opening.frames = 7;
        defineStagedClip(lib, "Piggy", s);
        addCloseUp(c, "zoom1", {{"Piggy", "piggy", 300, 200}});
        c.drops.push_back(dropRule({.scene = "zoom1",
                                    .items = {"i3", "i4"},
                                    .target = "piggy",
                                    .targetFrame = 0,
                                    .action = TargetAction::PassStage}));
    });
    p.put(1, 4);
    p.put(2, 3);
    p.go("zoom1");
    p.dragSlotOnto(1, "piggy", {40, 40});
    EXPECT_TRUE(p.flag("coin_hitted1"));
    p.dragSlotOnto(1, "piggy", {40, 40});
    EXPECT_FALSE(p.flag("coin_hitted2")) << "not while it runs";
    EXPECT_TRUE(p.g().slotShown(1));
    p.wait(500);
    p.dragSlotOnto(1, "piggy", {40, 40});
    EXPECT_TRUE(p.flag("coin_hitted2"));
}

// ---------------------------------------------------------------- clueFlag and pieceDisplay

TEST(ClueFlag, ShowingSetsTheFlagEveryTimeWhileItsConditionHolds) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"clue3", "open3", "clue4"});
        defineClueFlag(lib, "Note", {.flag = "clue4", .text = "2 7 1"});
        addCloseUp(c, "zoom1", {{"Note", "note", 300, 200}});
        addClueToScene(c.scenes[static_cast<size_t>(c.frameOf("main2") - 1)], "clue3", {"open3"});
    });
    p.go("main2");
    EXPECT_FALSE(p.flag("clue3"));
    p.data().set("open3", true);
    p.go("main1");
    p.go("main2");
    EXPECT_TRUE(p.stored("clue3"));
    p.go("zoom1");
    EXPECT_TRUE(p.stored("clue4"));
    auto shapes = p.at("note")->shapes();
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](auto& s) { return s.text == "2 7 1"; }));
}

TEST(PieceDisplay, PartsFollowTheFlagsAndTheCompletionStepActsOnlyWithAll) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"p1", "p2", "whole_seen"});
        definePieceDisplay(lib, "View",
                           {.pieceFlags = {"p1", "p2"},
                            .completion = PieceCompletion::StoreFlag,
                            .completeFlag = "whole_seen"});
        definePieceDisplay(lib, "Giver",
                           {.pieceFlags = {"p1", "p2"},
                            .completion = PieceCompletion::GiveItem,
                            .give = {.item = 6, .flag = "card_taken"}});
        addCloseUp(c, "zoom1", {{"View", "view", 100, 200}, {"Giver", "giver", 100, 400}});
    });
    p.data().set("p2", true);
    p.go("zoom1");
    EXPECT_FALSE(p.at("view.s1")->visible);
    EXPECT_TRUE(p.at("view.s2")->visible);
    EXPECT_FALSE(p.flag("whole_seen"));
    EXPECT_FALSE(p.at("giver.mc")->visible);
    p.data().set("p1", true);
    p.go("main1");
    p.go("zoom1");
    EXPECT_TRUE(p.stored("whole_seen"));
    ASSERT_TRUE(p.tap("giver.mc"));
    p.wait(1000);
    EXPECT_TRUE(p.flag("card_taken"));
    p.go("main1");
    p.go("zoom1");
    EXPECT_FALSE(p.at("giver.mc")->visible);
}

TEST(PieceDisplay, AButtonArmedOnlyWithEveryPieceSolvesOnceAndTheDisplayStandsOpen) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"p1", "p2", "opened"});
        definePieceDisplay(lib, "View",
                           {.pieceFlags = {"p1", "p2"},
                            .completion = PieceCompletion::OpenPart,
                            .completeFlag = "opened",
                            .openFrames = 10});
        addCloseUp(c, "zoom1", {{"View", "view", 100, 200}});
    });
    p.data().set("p1", true);
    p.go("zoom1");
    EXPECT_FALSE(p.at("view.s2")->visible);
    p.tap("view.mc");
    EXPECT_FALSE(p.flag("opened")) << "not with a piece missing";
    EXPECT_EQ(p.at("view")->currentFrame(), 1);
    p.data().set("p2", true);
    p.go("main1");
    p.go("zoom1");
    ASSERT_TRUE(p.tap("view.mc"));
    EXPECT_TRUE(p.stored("opened"));
    p.wait(1000);
    EXPECT_EQ(p.at("view")->currentFrame(), 10);
    EXPECT_FALSE(p.at("view")->isPlaying());
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.at("view")->currentFrame(), 10) << "every later showing stands open";
}

TEST(PieceDisplay, PiecesOfTheLevelsOwnClassesAreShownByTheirFlagsAndPlayThemselves) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"p1", "p2", "hit1"});
        defineReactClip(lib, "Shard", {.flag = "hit1", .opening = {.frames = 6}});
        definePieceDisplay(lib, "View", {.pieceFlags = {"p1", "p2"}, .pieceClasses = {"Shard", "Shard"}});
        addCloseUp(c, "zoom1", {{"View", "view", 100, 200}});
    });
    p.data().set("p1", true);
    p.go("zoom1");
    EXPECT_TRUE(p.at("view.s1")->visible);
    EXPECT_FALSE(p.at("view.s2")->visible);
    plat::ClipPtr s1 = p.at("view.s1");
    ASSERT_TRUE(familyClip(s1.get())) << "the piece is the level's clip";
    s1->gotoAndPlay(2);
    p.wait(1000);
    EXPECT_EQ(s1->currentFrame(), 6);
    EXPECT_EQ(p.at("view")->currentFrame(), 1);
}

// ---------------------------------------------------------------- reusableTool

TEST(ReusableTool, ComesBackBetweenUsesIsUsedUpAfterTheLastAndNeverShowsAFreeSlot) {
    ReusableToolSpec knife{.item = 2, .useFlags = {"cut1", "cut2"}};
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"cut1", "cut2"});
        defineReactClip(lib, "Rope", {.opening = {.frames = 4, .onLast = [knife](GameMc& g, plat::Clip&) {
                                                      checkTool(g, knife);
                                                  }}});
        addCloseUp(c, "zoom1", {{"Rope", "r1", 200, 200}, {"Rope", "r2", 600, 200}});
        c.drops.push_back(dropRule(toolUse(knife, "zoom1", "r1", "cut1")));
        c.drops.push_back(dropRule(toolUse(knife, "zoom1", "r2", "cut2")));
    });
    p.put(1, 2);
    p.put(2, 1);
    p.go("zoom1");
    p.dragSlotOnto(1, "r1", {20, 20});
    EXPECT_TRUE(p.flag("cut1"));
    EXPECT_FALSE(p.g().slotShown(1));
    EXPECT_EQ(p.g().slotItem(2), 1) << "no compaction while the tool is away";
    p.wait(300);
    EXPECT_TRUE(p.g().slotShown(1));
    p.dragSlotOnto(1, "r2", {20, 20});
    p.wait(300);
    EXPECT_FALSE(holdsItem(p.g(), 2));
    EXPECT_EQ(p.g().slotItem(1), 1);
    // Slot 2 still shows the key's old picture; a late give-back must not show it.
    giveToolBack(p.g(), 1 + 1);
    EXPECT_FALSE(p.g().slotShown(2));
}

// ---------------------------------------------------------------- flipSwitch and linkButton

TEST(FlipSwitch, FlipsStoreBothFlagsAndEveryShowingStandsOnTheStoredState) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open4", "open5", "clue_seen6"});
        defineFlipSwitch(lib, "Switch", {.onFlag = "open4", .offFlag = "open5", .clueFlag = "clue_seen6"});
        addCloseUp(c, "zoom1", {{"Switch", "sw", 300, 200}});
    });
    p.go("zoom1");
    ASSERT_TRUE(p.tap("sw.mc"));
    EXPECT_EQ(p.at("sw")->currentFrame(), 2);
    EXPECT_TRUE(p.stored("open4"));
    EXPECT_TRUE(p.stored("clue_seen6"));
    ASSERT_TRUE(p.tap("sw.mc"));
    EXPECT_EQ(p.at("sw")->currentFrame(), 1);
    EXPECT_FALSE(p.stored("open4"));
    EXPECT_TRUE(p.stored("open5"));
    EXPECT_TRUE(p.flag("clue_seen6")) << "the clue stays";
    EXPECT_EQ(count(p.sounds(), "click"), 2);
    ASSERT_TRUE(p.tap("sw.mc"));
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.at("sw")->currentFrame(), 2);
}

TEST(FlipSwitch, ACompanionMustStandReadyAndFollowsTheSwitch) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"first_on", "first_off"});
        plat::ClipClass& bulb = lib.define("Bulb", 5);
        bulb.labels = {{3, "a2"}};
        for (int f = 1; f <= 5; ++f)
            bulb.scripts[f] = [](plat::Clip& b) { b.stop(); };
        defineFlipSwitch(lib, "Light",
                         {.onFlag = "first_on",
                          .offFlag = "first_off",
                          .part2 = "mc1",
                          .sound = false,
                          .handCursor = false,
                          .companion = "b1"});
        addCloseUp(c, "zoom1", {{"Bulb", "b1", 100, 100}, {"Light", "sw", 300, 200}});
    });
    p.go("zoom1");
    ASSERT_TRUE(p.tap("sw.mc"));
    EXPECT_FALSE(p.flag("first_on")) << "the bulb is not in place yet";
    p.at("b1")->gotoAndStop("a2");
    ASSERT_TRUE(p.tap("sw.mc"));
    EXPECT_TRUE(p.flag("first_on"));
    EXPECT_EQ(p.at("b1")->currentFrame(), 5);
    ASSERT_TRUE(p.tap("sw.mc1"));
    EXPECT_TRUE(p.flag("first_off"));
    EXPECT_EQ(p.at("b1")->currentLabel(), "a2");
    EXPECT_TRUE(p.sounds().empty());
}

TEST(LinkButton, EveryClickOpensTheAddressAndChangesNothing) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        defineLinkButton(lib, "More", {.address = "https://example.org/more"});
        addCloseUp(c, "zoom1", {{"More", "more", 300, 200}});
    });
    p.go("zoom1");
    size_t mark = p.trace.size();
    ASSERT_TRUE(p.tap("more"));
    ASSERT_TRUE(p.tap("more"));
    EXPECT_EQ(p.browser.opened(),
              (std::vector<std::string>{"https://example.org/more", "https://example.org/more"}));
    EXPECT_TRUE(p.tracedSince(mark, "store").empty());
}

// ---------------------------------------------------------------- pickUp

namespace {

struct PickUpCase {
    const char* name;
    PickUpSpec def;
    bool heard;      // "itemcollect" on the click
    bool setAtClick; // the taken flag is in Data before the flight
    bool storedAtClick;
};

} // namespace

class PickUpForms : public ::testing::TestWithParam<PickUpCase> {};

TEST_P(PickUpForms, TheClickTakesTheItemOnceWithItsSoundAndFlagTiming) {
    PickUpCase k = GetParam();
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"drawer_open"});
        definePickUp(lib, "Loose", k.def);
        addCloseUp(c, "zoom1", {{"Loose", "loose", 300, 200}});
    });
    p.go("zoom1");
    if (!k.def.gate.empty()) {
        ASSERT_TRUE(p.tap("loose.pt1"));
        EXPECT_TRUE(p.sounds().empty()) << "a gated pick-up does nothing yet";
        EXPECT_TRUE(p.at("loose.pt1")->visible);
        EXPECT_FALSE(p.data().locked());
        p.data().set(k.def.gate, true);
    }
    ASSERT_TRUE(p.tap("loose.pt1"));
    EXPECT_EQ(count(p.sounds(), "itemcollect"), k.heard ? 1 : 0);
    EXPECT_EQ(p.flag("key_taken"), k.setAtClick);
    EXPECT_EQ(p.stored("key_taken"), k.storedAtClick);
    EXPECT_FALSE(p.at("loose.pt1")->visible);
    EXPECT_TRUE(p.data().locked()) << "the flight takes the input";
    p.wait(1000);
    EXPECT_TRUE(p.stored("key_taken"));
    EXPECT_EQ(p.g().slotItem(1), 1);
    EXPECT_FALSE(p.data().locked());
    p.go("main1");
    p.go("zoom1");
    EXPECT_FALSE(p.at("loose.pt1")->visible) << "hidden once taken";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PickUpForms,
    ::testing::Values(
        PickUpCase{"plain", {.item = 1, .flag = "key_taken"}, true, false, false},
        PickUpCase{"silent", {.item = 1, .flag = "key_taken", .sound = false}, false, false, false},
        PickUpCase{"gated", {.item = 1, .flag = "key_taken", .gate = "drawer_open"}, true, false, false},
        PickUpCase{"flagInData",
                   {.item = 1, .flag = "key_taken", .flagAtClick = FlagAtClick::Data},
                   true,
                   true,
                   false},
        PickUpCase{"flagStored",
                   {.item = 1, .flag = "key_taken", .sound = false, .flagAtClick = FlagAtClick::Store},
                   false,
                   true,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickUp, RewardsOnAStopFrameTwoOnTheLastFrameAndAGiftWithNoClick) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"lid_open"});
        StagedClipSpec s;
        s.stages = {{.frame = 1,
                     .flag = "lid_open",
                     .trigger = Trigger::Click,
                     .offers = {{.pickUp = {.item = 2, .flag = "knife_taken"}, .x = 150, .y = 20}}}};
        s.opening.frames = 6;
        s.opening.rewards = {{.pickUp = {.item = 1, .flag = "key_taken"}, .x = 40, .y = 40},
                             {.pickUp = {.item = 3, .flag = "coin_taken"}, .x = 140, .y = 40}};
        s.opening.gives = {{4, "gem_taken"}};
        defineStagedClip(lib, "Box", s);
        addCloseUp(c, "zoom1", {{"Box", "box", 300, 200}});
    });
    p.go("zoom1");
    ASSERT_TRUE(p.tap("box.pt2")) << "offered on the stop frame";
    p.wait(1000);
    EXPECT_TRUE(p.flag("knife_taken"));
    ASSERT_TRUE(p.tap("box.mc"));
    p.sound.clearHistory();
    p.wait(1500);
    ASSERT_EQ(p.family("box")->currentFrame(), 6);
    EXPECT_TRUE(p.flag("gem_taken")) << "given on the last frame with no click";
    EXPECT_TRUE(p.sounds().empty()) << "and no sound";
    ASSERT_TRUE(p.tap("box.pt3"));
    p.wait(1000);
    EXPECT_TRUE(p.at("box.pt1")->visible) << "each reward on its own";
    ASSERT_TRUE(p.tap("box.pt1"));
    p.wait(1000);
    EXPECT_TRUE(p.flag("key_taken") && p.flag("coin_taken"));
    p.go("main1");
    p.go("zoom1");
    p.wait(1000);
    EXPECT_FALSE(p.g().placed[5]) << "the gift is given once";
}

// ---------------------------------------------------------------- dropRule: hit child and scene parts

TEST(DropRule, PixelExactAgainstAHitChildAndAShownPartOfTheSceneClip) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"frame_hit", "f_hit"});
        defineGate(lib);
        plat::ClipClass& frame = lib.define("Frame");
        frame.children = {{"Posts", "khit", 1, 1, 0, 0}};
        plat::ClipClass& area = lib.define("Area");
        area.draw = [](const plat::Clip&, plat::Painter& pt) {
            pt.rect({0, 0, 80, 80}, plat::Color::rgb(0x405060));
        };
        addCloseUp(c, "zoom1",
                   {{"Frame", "frame", 100, 150}, {"Area", "fhit", 600, 150}, {"Area", "f1", 600, 350}});
        c.drops.push_back(dropRule({.scene = "zoom1",
                                    .items = {"i1"},
                                    .guardFlag = "frame_hit",
                                    .target = "frame",
                                    .hitPart = "khit",
                                    .overlap = Overlap::Pixels,
                                    .setFlags = {"frame_hit"},
                                    .action = TargetAction::None}));
        c.drops.push_back(dropRule({.scene = "zoom1",
                                    .items = {"i2"},
                                    .guardFlag = "f_hit",
                                    .hitPart = "fhit",
                                    .hitOnScene = true,
                                    .setFlags = {"f_hit"},
                                    .action = TargetAction::ShowPart,
                                    .showPart = "f1"}));
    });
    p.put(1, 1);
    p.put(2, 2);
    p.go("zoom1");
    p.at("f1")->visible = false;
    p.dragSlotOnto(1, "frame.khit", {120, 100}); // between the posts of the hit child
    EXPECT_FALSE(p.flag("frame_hit"));
    p.dragSlotOnto(1, "frame.khit", {220, 100});
    EXPECT_TRUE(p.flag("frame_hit"));
    p.dragSlotOnto(1, "f1", {40, 40}); // the part, not its hit area
    EXPECT_FALSE(p.flag("f_hit"));
    p.dragSlotOnto(1, "fhit", {40, 40});
    EXPECT_TRUE(p.flag("f_hit"));
    EXPECT_TRUE(p.at("f1")->visible);
}

// ---------------------------------------------------------------- slotSet: completions, sockets, holes,
// later tests

namespace {

// 0: frame 1, 1: on its way, 2: the last frame.
int stateOf(Play& p) {
    int f = p.family("board")->currentFrame();
    return f == 1 ? 0 : f == 8 ? 2 : 1;
}

void fillBoard(Play& p) {
    for (int n = 0; n < 3; ++n)
        p.dragSlotOnto(1, "board", {30, 30});
}

struct CompletionCase {
    const char* name;
    SetCompletion completion;
    bool group;                    // the group flag is stored
    int atOnce, after350, after2s; // stateOf
};

} // namespace

class SlotSetCompletions : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(SlotSetCompletions, TheFullSetActsAsTheInstanceSays) {
    CompletionCase k = GetParam();
    Play p([&](LevelConfig& c, plat::Library& lib) {
        boardLevel(c, lib, {.items = {"i3", "i4", "i6"}, .completion = k.completion});
    });
    p.put(1, 3);
    p.put(2, 4);
    p.put(3, 6);
    p.go("zoom1");
    fillBoard(p);
    EXPECT_TRUE(p.flag("card3"));
    EXPECT_EQ(p.stored("allcard"), k.group);
    EXPECT_EQ(stateOf(p), k.atOnce);
    p.wait(350);
    EXPECT_EQ(stateOf(p), k.after350);
    p.wait(1650);
    EXPECT_EQ(stateOf(p), k.after2s);
    EXPECT_FALSE(p.data().locked());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SlotSetCompletions,
    ::testing::Values(CompletionCase{"playLater", SetCompletion::PlayLater, true, 0, 1, 2},
                      CompletionCase{"playNow", SetCompletion::PlayNow, true, 1, 2, 2},
                      CompletionCase{"finishLater", SetCompletion::FinishLater, true, 0, 2, 2},
                      CompletionCase{"storeOnly", SetCompletion::StoreOnly, true, 0, 0, 0},
                      CompletionCase{"none", SetCompletion::None, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlotSet, SocketPlacesPlayTheirOwnRunWithInputLockedAndRebuildFromTheirFlags) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        for (int k = 1; k <= 3; ++k)
            defineReactClip(lib, "Sock" + std::to_string(k),
                            {.flag = "card" + std::to_string(k), .opening = {.frames = 6}});
        boardLevel(c, lib, {.items = {"i3", "i4", "i6"}, .placeClasses = {"Sock1", "Sock2", "Sock3"}});
    });
    p.put(1, 3);
    p.go("zoom1");
    p.dragSlotOnto(1, "board", {30, 30});
    ASSERT_TRUE(p.flag("card1"));
    EXPECT_EQ(p.at("board.s1")->currentFrame(), 2) << "the socket plays from frame 2";
    EXPECT_TRUE(p.data().locked());
    EXPECT_TRUE(p.at("board.s2")->visible) << "an empty socket stays shown";
    p.wait(42 * 2 + 10); // frame 4, the run still going
    EXPECT_TRUE(p.data().locked());
    p.wait(200);
    EXPECT_EQ(p.at("board.s1")->currentFrame(), 6);
    EXPECT_FALSE(p.data().locked());
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(p.at("board.s1")->currentFrame(), 6);
    EXPECT_EQ(p.at("board.s2")->currentFrame(), 1);
}

TEST(SlotSet, PlacesBehindHolesOfTheirOwnTakeTheItemDroppedOnTheirHole) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        plat::ClipClass& hole = lib.define("Hole");
        hole.draw = [](const plat::Clip&, plat::Painter& pt) {
            pt.rect({0, 0, 40, 40}, plat::Color::rgb(0x101010));
        };
        // Place 1 stands behind the right hole, place 2 behind the left one: they cross.
        boardLevel(c, lib,
                   {.choice = PlaceChoice::Fixed,
                    .fixed = {{"i3", "i4"}, {"i3", "i4"}, {"i6"}},
                    .children = {{"Hole", "hA", 1, 1, 0, 0}, {"Hole", "hB", 1, 1, 170, 0}},
                    .placeHits = {"hB", "hA", ""}});
    });
    p.put(1, 3);
    p.put(2, 4);
    p.put(3, 6);
    p.go("zoom1");
    p.dragSlotOnto(1, "board.hA", {20, 20});
    EXPECT_TRUE(p.flag("card2")) << "the left hole fills its crossed place";
    EXPECT_FALSE(p.flag("card1"));
    p.dragSlotOnto(1, "board.hA", {20, 20}); // the second piece: its place there is full
    EXPECT_FALSE(p.flag("card1"));
    EXPECT_TRUE(p.g().slotShown(1));
    p.dragSlotOnto(1, "board.hB", {20, 20});
    EXPECT_TRUE(p.flag("card1"));
    p.dragSlotOnto(1, "board", {100, 100});
    EXPECT_TRUE(p.flag("allcard"));
}

TEST(SlotSet, AGroupTestLaterActsOnceAndASetWhoseTestNeverCameCompletesWhenShown) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        boardLevel(c, lib,
                   {.items = {"i3", "i4", "i6"}, .completion = SetCompletion::PlayNow, .checkDelayMs = 300});
    });
    p.put(1, 3);
    p.put(2, 4);
    p.put(3, 6);
    p.go("zoom1");
    fillBoard(p);
    EXPECT_FALSE(p.flag("allcard")) << "tested 300 ms after the release";
    p.wait(320);
    EXPECT_TRUE(p.stored("allcard"));
    EXPECT_GT(p.family("board")->currentFrame(), 1);

    Play q([&](LevelConfig& c, plat::Library& lib) {
        boardLevel(c, lib,
                   {.items = {"i3", "i4", "i6"}, .completion = SetCompletion::PlayNow, .checkDelayMs = 300});
    });
    q.put(1, 3);
    q.put(2, 4);
    q.put(3, 6);
    q.go("zoom1");
    fillBoard(q);
    q.go("main1"); // before the test
    q.wait(500);
    EXPECT_FALSE(q.flag("allcard"));
    EXPECT_FALSE(q.data().locked());
    q.go("zoom1");
    EXPECT_TRUE(q.stored("allcard"));
    EXPECT_EQ(q.family("board")->currentFrame(), 8) << "the end state, no run";
}

TEST(SlotSet, ATestAfterEveryReleaseSeesPlacesFilledElsewhereAndNeverReplays) {
    for (bool every : {false, true}) {
        Play p([&](LevelConfig& c, plat::Library& lib) {
            boardLevel(c, lib,
                       {.items = {"i3", "i4", "i6"},
                        .completion = SetCompletion::PlayNow,
                        .checkDelayMs = 300,
                        .checkOnEveryRelease = every});
        });
        p.put(1, 1); // not a member
        p.data().set("card1", true);
        p.data().set("card2", true);
        p.go("zoom1");
        p.data().set("card3", true); // filled by another rule while the board is shown
        p.dragSlotOnto(1, "board", {30, 30});
        EXPECT_TRUE(p.g().slotShown(1));
        p.wait(320);
        EXPECT_EQ(p.flag("allcard"), every) << every;
        if (!every) continue;
        p.wait(2000);
        ASSERT_EQ(p.family("board")->currentFrame(), 8);
        p.dragSlotOnto(1, "board", {30, 30});
        p.wait(320);
        EXPECT_EQ(p.family("board")->currentFrame(), 8) << "a later release does not play the board again";
    }
}

// ---------------------------------------------------------------- clips that loop back to frame 1

TEST(Loop, ALoopingClipWrapsToFrame1AndRunsItsScriptAgain) {
    for (bool loop : {false, true}) {
        int rounds = 0;
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"lit", "clue5"});
            defineReactClip(lib, "Box",
                            {.flag = "lit",
                             .opening = {.frames = 4,
                                         .clueFlag = "clue5",
                                         .loop = loop,
                                         .onLast = [&](GameMc&, plat::Clip&) { ++rounds; }}});
            defineReactClip(lib, "Spin", {.opening = {.frames = 4, .loop = loop}});
            addCloseUp(c, "zoom1", {{"Box", "box", 200, 200}, {"Spin", "spin", 600, 200}});
        });
        p.data().set("lit", true);
        p.go("zoom1");
        EXPECT_EQ(p.family("box")->currentFrame(), 4);
        p.wait(42 * 6);
        EXPECT_EQ(p.family("box")->currentFrame(), 4) << "frame 1 sends it straight back";
        EXPECT_EQ(rounds > 1, loop) << "each round runs the last frame again";
        EXPECT_EQ(p.family("box")->isPlaying(), loop);

        FamilyClip* spin = p.family("spin");
        spin->gotoAndPlay(2);
        p.wait(42 * 3 + 10);
        EXPECT_EQ(spin->currentFrame(), loop ? 1 : 4) << "an open frame 1 waits again";
        EXPECT_FALSE(spin->isPlaying());
        EXPECT_FALSE(p.data().locked());
    }
}

TEST(Loop, ALoopingPieceDisplayFollowsFlagsSetWhileItIsShown) {
    for (bool loops : {false, true}) {
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"p1", "p2"});
            definePieceDisplay(lib, "Shells", {.pieceFlags = {"p1", "p2"}, .loops = loops});
            addCloseUp(c, "zoom1", {{"Shells", "shells", 100, 200}});
        });
        p.go("zoom1");
        EXPECT_FALSE(p.at("shells.s1")->visible);
        p.data().set("p1", true);
        p.wait(100);
        EXPECT_EQ(p.at("shells.s1")->visible, loops);
        EXPECT_FALSE(p.at("shells.s2")->visible);
    }
}

// ---------------------------------------------------------------- flipSwitch: the scene shown again

TEST(FlipSwitch, TheReloadFormShowsTheOtherClipsOfTheSceneFromTheNewFlags) {
    for (bool reload : {false, true}) {
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"open4", "open5"});
            defineFlipSwitch(lib, "Switch", {.onFlag = "open4", .offFlag = "open5", .reloadScene = reload});
            defineReactClip(lib, "Lamp", {.flag = "open4", .opening = {.frames = 5}});
            addCloseUp(c, "zoom1", {{"Switch", "sw", 300, 200}, {"Lamp", "lamp", 600, 200}});
        });
        p.go("zoom1");
        size_t mark = p.trace.size();
        ASSERT_TRUE(p.tap("sw.mc"));
        EXPECT_EQ(p.at("sw")->currentFrame(), 2);
        EXPECT_EQ(p.label(), "zoom1");
        EXPECT_EQ(p.family("lamp")->currentFrame(), reload ? 5 : 1) << reload;
        EXPECT_FALSE(p.family("lamp")->isPlaying());
        EXPECT_TRUE(p.tracedSince(mark, "scene").empty()) << "no scene change";
        ASSERT_TRUE(p.tap("sw.mc"));
        EXPECT_EQ(p.at("sw")->currentFrame(), 1);
        EXPECT_EQ(count(p.sounds(), "click"), 2);
    }
}

// ---------------------------------------------------------------- cycleDial: a clue instead of a reward

TEST(CycleDial, ALastFrameThatSetsAClueOffersNoReward) {
    CycleDialSpec s = formB();
    s.opening.clueFlag = "clue5";
    Play p([&](LevelConfig& c, plat::Library& lib) { levelWith(c, lib, s); });
    p.go("zoom1");
    p.tap(*dialClicked(p, s, 1));
    for (int n = 0; n < 3; ++n)
        p.tap(*dialClicked(p, s, 3));
    ASSERT_TRUE(p.flag("lock_open"));
    EXPECT_FALSE(p.flag("clue5"));
    p.wait(2000);
    EXPECT_EQ(p.family("lock")->currentFrame(), 10);
    EXPECT_TRUE(p.stored("clue5"));
    EXPECT_EQ(p.at("lock.pt5"), nullptr);
}

// ---------------------------------------------------------------- pressSequence: sounds and a gate on every
// press

TEST(PressSequence, SoundOnEveryPressOrOnRightPressesOnly) {
    for (bool rightOnly : {false, true}) {
        PressSequenceSpec s = nameForm();
        s.sound = "click";
        s.soundOnRightOnly = rightOnly;
        Play p([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, s); });
        p.data().set("clue1", true);
        p.go("zoom1");
        press(p, {"S3", "S2", "S3", "S1", "S4"});
        EXPECT_TRUE(p.flag("panel_done"));
        EXPECT_EQ(count(p.sounds(), "click"), rightOnly ? 4 : 5);
    }
}

TEST(PressSequence, AGateTestedOnEveryPressUndoesThePressWhileItIsFalse) {
    PressSequenceSpec s = nameForm();
    s.gateEveryPress = true;
    Play p([&](LevelConfig& c, plat::Library& lib) { panelLevel(c, lib, s); });
    p.go("zoom1");
    press(p, {"S3"});
    EXPECT_EQ(p.at("panel")->var("str").asText(), "");
    p.data().set("clue1", true);
    press(p, {"S3", "S1"});
    p.data().set("clue1", false);
    press(p, {"S4"});
    EXPECT_EQ(p.at("panel")->var("str").asText(), "S3S1") << "the run is kept, the press is not counted";
    p.data().set("clue1", true);
    press(p, {"S4"});
    EXPECT_TRUE(p.flag("panel_done"));
}

// ---------------------------------------------------------------- forms added for the corridor of rooms

TEST(Opener, AFrameHookActsWhenTheOpeningReachesItsFrame) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open5"});
        plat::ClipClass& lamp = lib.define("Lamp", 2);
        lamp.scripts[1] = [](plat::Clip& k) { k.stop(); };
        lamp.scripts[2] = [](plat::Clip& k) { k.stop(); };
        OpenerSpec s = OpenerSpec::movefun(5, 8);
        s.onFrame = [](GameMc& g, plat::Clip&, int frame) {
            if (frame == 5) g.find("lamp")->gotoAndStop(2);
        };
        defineOpener(lib, "Switch", s);
        addCloseUp(c, "zoom1", {{"Switch", "switch", 300, 200}, {"Lamp", "lamp", 600, 200}});
    });
    p.go("zoom1");
    ASSERT_TRUE(p.tap("switch.mc"));
    p.wait(42 * 2 + 10); // frame 4
    EXPECT_EQ(p.family("switch")->currentFrame(), 4);
    EXPECT_EQ(p.at("lamp")->currentFrame(), 1);
    p.wait(42);
    EXPECT_EQ(p.at("lamp")->currentFrame(), 2);
    p.wait(500);
    EXPECT_EQ(p.family("switch")->currentFrame(), 8);
}

TEST(CycleDial, ALockThatFinishesAtOnceStandsOnItsLastFrameAfterTheDelayWithNoRun) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"puzzlesolved8"});
        CycleDialSpec s;
        s.solvedFlag = "puzzlesolved8";
        s.dials = 2;
        s.dialPrefix = "L";
        s.answer = {2, 1};
        s.opening.frames = 3;
        s.opening.lockFrame = 0;
        s.opening.unlockFrame = 0;
        s.finishAtOnce = true;
        defineCycleDial(lib, "Levers", s);
        addCloseUp(c, "zoom1", {{"Levers", "levers", 300, 200}});
    });
    p.go("zoom1");
    size_t from = p.trace.size();
    ASSERT_TRUE(p.tap("levers.L1"));
    EXPECT_TRUE(p.stored("puzzlesolved8"));
    p.wait(390);
    EXPECT_EQ(p.family("levers")->currentFrame(), 1);
    p.wait(20);
    EXPECT_EQ(p.family("levers")->currentFrame(), 3);
    EXPECT_FALSE(p.data().locked());
    for (const std::string& s : p.tracedSince(from))
        EXPECT_EQ(s.find("lock"), std::string::npos) << s;
}

TEST(SlotSet, ASetOnAnotherFamilysHolderTakesItemsAtItsLabelAndMovesItOnLater) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open9", "cell1", "cell2", "allcells", "open10"});
        for (int k = 1; k <= 2; ++k)
            defineReactClip(lib, "Cell" + std::to_string(k),
                            {.flag = "cell" + std::to_string(k), .opening = {.frames = 10}});
        plat::ClipClass& hit = lib.define("CellHit");
        hit.draw = [](const plat::Clip&, plat::Painter& pt) {
            pt.rect({0, 0, 120, 80}, plat::Color::rgb(0x888888));
        };
        StagedClipSpec s;
        s.stages = {{.frame = 1, .flag = "open9", .trigger = Trigger::Click, .lock = false},
                    {.frame = 3, .label = "a2", .flag = "allcells", .lock = false},
                    {.frame = 5, .label = "a3", .flag = "open10", .trigger = Trigger::Click, .lock = false}};
        s.opening = {.frames = 6, .lockFrame = 0, .unlockFrame = 0};
        s.children = {
            {"CellHit", "chit", 3, 6, 0, 60}, {"Cell1", "b1", 3, 6, 10, 60}, {"Cell2", "b2", 3, 6, 60, 60}};
        defineStagedClip(lib, "Remote", s);
        addCloseUp(c, "zoom1", {{"Remote", "remote", 300, 200}});
        addSlotSetRule(c, {.scene = "zoom1",
                           .holder = "remote",
                           .hitPart = "chit",
                           .flagPrefix = "cell",
                           .count = 2,
                           .items = {"i3", "i4"},
                           .groupFlag = "allcells",
                           .completion = SetCompletion::StopLater,
                           .stopFrame = 5,
                           .partPrefix = "b",
                           .placeClasses = {"Cell1", "Cell2"},
                           .holderLabel = "a2"});
    });
    p.put(1, 4);
    p.put(2, 3);
    p.go("zoom1");
    p.dragSlotOnto(1, "remote", {20, 20});
    EXPECT_FALSE(p.flag("cell1")) << "not while the holder stands shut";
    ASSERT_TRUE(p.tap("remote.mc"));
    p.wait(200);
    ASSERT_EQ(p.at("remote")->currentLabel(), "a2");
    p.dragSlotOnto(1, "remote.chit", {20, 20});
    EXPECT_TRUE(p.flag("cell1"));
    EXPECT_EQ(p.at("remote.b1")->currentFrame(), 2) << "the place plays from frame 2";
    p.wait(500);
    p.dragSlotOnto(1, "remote.chit", {20, 20});
    EXPECT_TRUE(p.flag("cell2"));
    EXPECT_TRUE(p.stored("allcells"));
    p.wait(280);
    EXPECT_EQ(p.at("remote")->currentFrame(), 3);
    p.wait(600);
    EXPECT_EQ(p.at("remote")->currentFrame(), 5) << "on its next stop";
    EXPECT_EQ(p.at("remote.b2")->currentFrame(), 10);
    EXPECT_FALSE(p.data().locked());
}
