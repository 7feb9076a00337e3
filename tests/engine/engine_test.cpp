// The room engine over the fixture level: pick-ups, compaction, navigation,
// the input lock, the clock, pause and sound, the end page and loading.

#include "tests/engine/harness.h"

#include "platform/render.h"
#include "platform/scrollbar.h"

#include <gtest/gtest.h>

using enginetest::Game;
using enginetest::withOptions;
using plat::Value;

namespace {

std::string text(plat::Clip* c) {
    return c ? c->text() : "<none>";
}

} // namespace

TEST(PickUp, WritesLandWithTheItemInOrder) {
    Game game;
    game.newGame();
    ASSERT_EQ(game.label(), "main1");
    size_t mark = game.trace.size();
    ASSERT_TRUE(game.tap("pt2"));
    // In flight: input locked, nothing stored, flag still false.
    game.wait(400);
    EXPECT_TRUE(game.data().locked());
    EXPECT_FALSE(game.data().flag("knife_taken"));
    EXPECT_TRUE(game.tracedSince(mark, "store").empty());
    game.wait(150); // landed (0.5 s)
    std::vector<std::string> want = {"store inven1 [true,true,2,i2]"};
    auto writes = game.tracedSince(mark);
    ASSERT_GE(writes.size(), 4u);
    EXPECT_EQ(writes[0], "store inven1 " + Value(Value::List{true, true, 2, "i2"}).asText());
    EXPECT_EQ(writes[1], "flag knife_taken true");
    EXPECT_EQ(writes[2], "store knife_taken true");
    EXPECT_EQ(writes[3], "store saved saved");
    EXPECT_TRUE(game.data().locked()) << "the pop-in still runs";
    game.wait(250);
    EXPECT_FALSE(game.data().locked());
    EXPECT_EQ(game.root->slotHolding(2), game.g().slot(1));
    EXPECT_EQ(game.g().slot(1)->var("strName").asText(), "i2");
}

TEST(PickUp, FullStripGivesNothingAndUnlocks) {
    Game game;
    game.newGame();
    for (int n = 1; n <= engine::kSlots; ++n)
        game.put(n, 1);
    game.g().clickFunction(2, "knife_taken");
    game.wait(1000);
    EXPECT_FALSE(game.data().locked());
    EXPECT_FALSE(game.data().flag("knife_taken"));
    EXPECT_EQ(game.g().child("tweenMc"), nullptr);
    EXPECT_FALSE(game.g().sharedobj->has("knife_taken"));
}

TEST(Strip, CompactionKeepsHiddenToolsHiddenAndWritesEveryRecord) {
    Game game;
    game.newGame();
    game.put(1, 1);
    game.put(2, 2, false); // a tool in use: filled, hidden
    game.put(3, 3);
    game.g().visiblefalse(1);
    engine::GameMc& g = game.g();
    EXPECT_EQ(g.slotItem(1), 2);
    EXPECT_FALSE(g.slotShown(1)) << "the tool stays hidden where it moves";
    EXPECT_TRUE(g.placed[1]);
    EXPECT_EQ(g.slotItem(2), 3);
    EXPECT_TRUE(g.slotShown(2));
    EXPECT_FALSE(g.placed[3]);
    EXPECT_EQ(g.lastobj, "") << "a tool is not the examined slot";
    EXPECT_EQ(g.sharedobj->get("inven1"), Value(Value::List{true, true, 2, "i2"}));
    EXPECT_EQ(g.sharedobj->get("inven3"), Value(Value::List{}));
    g.visibletrue(2);
    EXPECT_TRUE(g.slotShown(1));
}

// A name too long for one line of its tile shrinks to fit, then breaks
// between words (or before a bracket) onto two lines: laid out as the renderer
// lays them out, every name's letters stay inside its tile, below its picture,
// its lines apart, and all of it shows. The names fill the strip's window.
namespace {
void expectNamesFitTheirTiles(const std::vector<std::string>& names) {
    const int first = 6; // the fixture's own items come first
    Game game(withOptions([&](engine::LevelConfig& c) {
        c.items.resize(first - 1);
        for (const std::string& n : names)
            c.items.push_back({n, "🍯"});
    }));
    game.newGame();
    for (size_t k = 0; k < names.size(); ++k)
        game.put(static_cast<int>(k) + 1, first + static_cast<int>(k));
    game.wait(100);
    plat::TextReader reader;
    std::vector<plat::DrawnText> texts = reader.read(*game.stage);
    const double half = engine::StripLayout::tile / 2;
    for (size_t k = 0; k < names.size(); ++k) {
        plat::Clip* slot = game.g().slot(static_cast<int>(k) + 1);
        plat::Point c = slot->localToStage({0, 0});
        plat::Rect tile{c.x - half, c.y - half, 2 * half, 2 * half};
        std::vector<plat::Rect> pictures;
        std::vector<plat::Stage::StageShape> shapes;
        plat::Stage::collectShapes(*slot, shapes, false);
        for (const plat::Stage::StageShape& s : shapes)
            if (s.shape.kind == plat::ShapeKind::Picture) pictures.push_back(s.m.mapRect(s.shape.box));
        ASSERT_FALSE(pictures.empty()) << names[k];
        std::string shown;
        std::vector<plat::Rect> lines;
        for (const plat::DrawnText& t : texts) {
            if (t.owner != slot) continue;
            shown += t.text;
            lines.push_back(t.ink);
            EXPECT_GE(t.ink.x, tile.x + 1) << names[k];
            EXPECT_LE(t.ink.right(), tile.right() - 1) << names[k];
            EXPECT_LE(t.ink.bottom(), tile.bottom() - 1) << names[k];
            EXPECT_GE(t.ink.y, pictures[0].bottom() - 1) << names[k] << ": under its picture";
            EXPECT_LE(t.ink.bottom(), t.box.bottom() + 1) << names[k] << ": a line wrapped again";
            EXPECT_GE(t.size, 7.5) << names[k];
        }
        auto bare = [](std::string s) {
            std::erase(s, ' ');
            return s;
        };
        EXPECT_EQ(bare(shown), bare(names[k]));
        ASSERT_LE(lines.size(), 2u) << names[k];
        if (lines.size() == 2) {
            EXPECT_LE(lines[0].bottom(), lines[1].y + 0.5) << names[k] << ": lines apart";
        }
    }
}
} // namespace

TEST(Strip, ALongNameFitsItsTileOnOneLineOrTwo) {
    expectNamesFitTheirTiles({"Key", "Knife", "Sugar Syrup", "Lemon Juice", "Greeting Card",
                              "Cocktail Mixing Box", "Rook(Castle)", "Knight(Horse)", "Screwdriver",
                              "Unbelievably", "Scotch Whisky"});
}

// M and W run wider than the other bold letters: a name full of them is laid
// out so that no line of it wraps again inside its tile.
TEST(Strip, ANameOfWideLettersFitsItsTileAsWell) {
    expectNamesFitTheirTiles({"Mushroom", "Wormwood", "Mower", "Mammoth Wig"});
}

// The strip's window shows six rows: a slot scrolled out of it takes no press
// (and is not drawn there) until the scroll bar brings it in; the point the
// probe gives is on the bar and does just that.
TEST(Strip, SlotsOutOfTheWindowAreReachedThroughTheScrollBar) {
    Game game;
    game.newGame();
    for (int n = 1; n <= 29; ++n)
        game.put(n, 1);
    game.put(30, 4);
    game.wait(100);
    plat::Clip* far = game.g().slot(30); // row 15
    plat::Point centre = far->localToStage({0, 0});
    EXPECT_GT(centre.y, plat::kStageHeight) << "placed below the window";
    plat::Clip* near = game.g().slot(3);
    EXPECT_EQ(game.stage->hitTest(near->localToStage({0, 0})), near);
    EXPECT_EQ(game.root->scrollPointFor(1), std::nullopt) << "slot 1 is in view already";

    auto at = game.root->scrollPointFor(4);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(game.stage->hitTest(*at), game.g().child("scrollBar").get());
    game.stage->pointerDown(*at);
    game.stage->pointerUp(*at);
    game.wait(600); // the strip glides
    EXPECT_EQ(game.root->scrollPointFor(4), std::nullopt);
    centre = far->localToStage({0, 0});
    EXPECT_EQ(game.stage->hitTest(centre), far);
    // The first rows are out of the window now: not pressable where they stand.
    plat::Point first = game.g().slot(1)->localToStage({0, 0});
    EXPECT_NE(game.stage->hitTest(first), game.g().slot(1));
    EXPECT_TRUE(game.root->scrollPointFor(1).has_value());
}

// With the window full, an item picked up flies to a slot below it: the strip
// glides (and its scroll bar follows) so that the slot is in view before the
// item lands. An item a drop rule shows again out of view comes into view too.
TEST(Strip, GlidesToTheSlotAnItemIsOnItsWayTo) {
    Game game(enginetest::crowdedFixture());
    game.newGame();
    engine::GameMc& g = game.g();
    plat::Clip* container = g.mcContainer();
    auto inWindow = [&](int n) { return engine::StripLayout::inView(g.slot(n)->y, container->y); };
    ASSERT_TRUE(inWindow(1));
    ASSERT_FALSE(inWindow(25));
    ASSERT_TRUE(game.tap("pt2"));
    game.wait(400); // the flight takes 500 ms
    EXPECT_FALSE(g.placed[25]) << "still on its way";
    EXPECT_TRUE(inWindow(25));
    game.wait(400);
    EXPECT_EQ(g.slotItem(25), 2);
    plat::Point at = g.slot(25)->localToStage({0, 0});
    EXPECT_EQ(game.stage->hitTest(at), g.slot(25)) << "pressable where it landed";
    auto* bar = dynamic_cast<plat::ScrollBar*>(g.child("scrollBar").get());
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->fraction(), 0.0) << "the bar shows where the strip stands";
    // A tool in use (filled, hidden) in row 12, the strip back at the top: shown again, it comes into view.
    g.slot(24)->visible = false;
    bar->setFraction(0);
    g.update(0);
    game.wait(600);
    ASSERT_FALSE(inWindow(24));
    g.visibletrue(g.slotItem(24));
    game.wait(400);
    EXPECT_TRUE(inWindow(24));
    EXPECT_TRUE(g.slotShown(24));
}

TEST(Strip, RecordsAreWrittenAlsoWhenTheStripWasFull) {
    Game game;
    game.newGame();
    for (int n = 1; n <= engine::kSlots; ++n)
        game.put(n, n == 10 ? 4 : 1);
    game.g().visiblefalse(4);
    EXPECT_EQ(game.g().sharedobj->get("inven10"), Value(Value::List{true, true, 1, "i1"}));
    EXPECT_EQ(game.g().sharedobj->get("inven49"), Value(Value::List{}));
}

TEST(Strip, ExaminedSlotMovesWithCompactionAndComesBackOnlyWhileItHoldsTheItem) {
    Game game;
    game.newGame();
    game.put(1, 1);
    game.put(2, 3); // the apple opens iner1
    engine::GameMc& g = game.g();
    ASSERT_TRUE(game.tap(*g.slot(2)));
    ASSERT_EQ(game.label(), "iner1");
    EXPECT_EQ(g.lastobj, "i2");
    EXPECT_FALSE(g.slotShown(2));
    g.visiblefalse(1); // used up inside the close-up
    EXPECT_EQ(g.lastobj, "i1");
    EXPECT_EQ(g.slotItem(1), 3);
    EXPECT_FALSE(g.slotShown(1));
    ASSERT_TRUE(game.tap("closeBtn"));
    EXPECT_EQ(game.label(), "main1");
    EXPECT_TRUE(g.slotShown(1));

    // Used up while examined: closing shows no slot at all.
    game.put(2, 4);
    ASSERT_TRUE(game.tap(*g.slot(1)));
    ASSERT_EQ(game.label(), "iner1");
    g.visiblefalse(3);
    EXPECT_EQ(g.slotItem(1), 4);
    EXPECT_TRUE(g.slotShown(1)) << "the coin moved up and stays shown";
    EXPECT_EQ(g.lastobj, "") << "the examined item is gone";
    game.tap("closeBtn");
    EXPECT_EQ(game.root->slotHolding(3), nullptr);
    EXPECT_FALSE(g.slotShown(2)) << "no free slot is shown";
}

// An item close-up shows the item large in the middle, unless the level draws
// the item there itself, and names it once: its title, no heading over a
// second name plate.
TEST(ItemCloseUp, TheItemIsDrawnLargeAndNamedOnceUnlessTheLevelDrawsItItself) {
    for (bool itemPicture : {true, false}) {
        Game game(withOptions([itemPicture](engine::LevelConfig& c) {
            for (engine::SceneEntry& e : c.scenes)
                if (e.label == "iner1") e.itemPicture = itemPicture;
        }));
        game.newGame();
        game.put(1, 3); // the apple opens iner1
        ASSERT_TRUE(game.tap(*game.g().slot(1)));
        ASSERT_EQ(game.label(), "iner1");
        std::vector<plat::Stage::StageShape> shapes;
        plat::Stage::collectShapes(game.g(), shapes, false);
        int large = 0;
        for (const auto& s : shapes)
            if (s.shape.kind == plat::ShapeKind::Picture && s.shape.text == game.root->config().emojiOf(3) &&
                s.shape.box.w >= 200)
                ++large;
        EXPECT_EQ(large, itemPicture ? 1 : 0) << itemPicture;
        std::vector<std::string> words;
        for (const auto& s : shapes)
            if (s.shape.kind == plat::ShapeKind::Text && s.owner == &game.g()) words.push_back(s.shape.text);
        EXPECT_EQ(words, std::vector<std::string>{"The apple"}) << itemPicture;
    }
}

TEST(Strip, ClosingRunsTheRehideRulesOfTheExaminedItem) {
    Game game;
    game.newGame();
    game.put(1, 3);
    game.tap(*game.g().slot(1));
    game.g().setFlag("coin_taken");
    game.tap("closeBtn");
    EXPECT_EQ(game.root->slotHolding(3), nullptr);
    EXPECT_FALSE(game.g().placed[1]);
}

TEST(Navigation, ZoomFunNames) {
    struct Case {
        const char* from;
        const char* name;
        const char* to;
        bool sound;
    };
    const Case cases[] = {
        {"main1", "main2", "main2", true},      // a room name
        {"main1", "zoom1", "zoom1", true},      // a close-up name
        {"zoom1", "downbtn", "main1", true},    // the down arrow
        {"main1", "main", "main1", false},      // a room name with no frame does nothing
        {"main1", "zoomNone", "main1", false},  // nor does a close-up name with no frame
        {"main1", "rope", "main1", false},      // any other name does nothing
        {"main1", "closeBtn1", "main1", false}, // prevsFrame is never set
        {"main2", "zoom2", "main2", false},     // the guard: silent while rope_cut is false
    };
    for (const Case& k : cases) {
        Game game;
        game.newGame();
        game.g().go(k.from);
        if (std::string(k.from) == "zoom1") game.g().go("zoom1");
        game.sound.clearHistory();
        game.g().zoomFun(k.name);
        EXPECT_EQ(game.label(), k.to) << k.name;
        bool played = false;
        for (auto& e : game.sound.history())
            played = played || e.name == "arrowsnd";
        EXPECT_EQ(played, k.sound) << k.name;
    }
    Game game;
    game.newGame();
    game.g().setFlag("rope_cut");
    game.g().go("main2");
    game.g().zoomFun("zoom2");
    EXPECT_EQ(game.label(), "zoom2") << "the guard lets it through once its flag is set";
}

TEST(Navigation, GuardFormsRedirectAndMessage) {
    Game redirect(withOptions([](engine::LevelConfig& c) {
        c.zoomGuard = engine::ZoomGuard::redirect("zoom2", "box_open", "main1");
    }));
    redirect.newGame();
    redirect.g().go("main2");
    redirect.g().zoomFun("zoom2");
    EXPECT_EQ(redirect.label(), "zoom2");
    redirect.g().go("main2");
    redirect.g().setFlag("box_open");
    redirect.g().zoomFun("zoom2");
    EXPECT_EQ(redirect.label(), "main1");

    Game message(withOptions([](engine::LevelConfig& c) {
        c.zoomGuard = engine::ZoomGuard::message("zoom2", "box_open", "exitDoor", 2);
    }));
    message.newGame();
    message.g().go("main2");
    message.g().zoomFun("zoom2");
    EXPECT_EQ(message.label(), "main2");
    EXPECT_EQ(message.g().find("exitDoor")->currentFrame(), 2);
}

TEST(InputLock, HoldsAcrossASceneChangeUntilThePopEnds) {
    Game game;
    game.newGame();
    game.tap("pt2");
    EXPECT_TRUE(game.data().locked());
    game.g().go("main2"); // a clip may change the scene while input is locked
    EXPECT_EQ(game.label(), "main2");
    EXPECT_TRUE(game.data().locked());
    EXPECT_FALSE(game.tap("main1")) << "hotspots of the new scene take no press";
    game.wait(800);
    EXPECT_FALSE(game.data().locked());
    EXPECT_TRUE(game.data().flag("knife_taken"));
    EXPECT_TRUE(game.tap("main1"));
    EXPECT_EQ(game.label(), "main1");
    game.data().enablefalse();
    game.data().enablefalse();
    game.data().enabletrue();
    EXPECT_FALSE(game.data().locked()) << "the lock is not counted";
}

TEST(Clock, TicksPausesAndShowsTwoDigits) {
    Game game;
    game.newGame();
    engine::GameMc& g = game.g();
    EXPECT_EQ(text(g.child("timeText").get()), "00:00") << "before the first second";
    game.wait(1000);
    EXPECT_EQ(game.data().timeCount, 1);
    EXPECT_EQ(text(g.child("timeText").get()), "00:01");
    EXPECT_EQ(g.sharedobj->get("timeCount"), Value(1));
    // Pause: cover up, sounds stop, clock holds.
    game.tap("pausebut");
    EXPECT_TRUE(g.pausevar);
    EXPECT_EQ(g.child("pauseMc")->currentFrame(), 2);
    EXPECT_EQ(game.sound.history().back().name, "stopall");
    game.wait(3000);
    EXPECT_EQ(game.data().timeCount, 1);
    ASSERT_TRUE(game.tap("MC"));
    EXPECT_EQ(g.child("pauseMc")->currentFrame(), 1);
    EXPECT_EQ(game.sound.history().back().name, "soundBg");
    game.wait(1000);
    EXPECT_EQ(game.data().timeCount, 2);
    EXPECT_EQ(engine::GameMc::clockText(7384), "123:04");
}

TEST(Sound, MuteAndEffectsButtons) {
    Game game;
    game.newGame();
    engine::GameMc& g = game.g();
    ASSERT_TRUE(game.tap("btnMute"));
    EXPECT_FALSE(game.data().bgsoundon);
    EXPECT_EQ(g.child("btnMute")->currentFrame(), 2);
    EXPECT_FALSE(game.sound.playing(game.data().sound));
    game.tap("btnMute");
    EXPECT_TRUE(game.data().bgsoundon);
    EXPECT_TRUE(game.sound.playing(game.data().sound));
    ASSERT_TRUE(game.tap("effectsoundbtn"));
    EXPECT_FALSE(game.data().effctsound);
    EXPECT_EQ(g.child("effectsoundbtn")->currentFrame(), 2);
    EXPECT_EQ(game.sound.playingCount(), 0u);
    game.sound.clearHistory();
    g.playsound("click");
    EXPECT_TRUE(game.sound.history().empty());
    game.tap("effectsoundbtn");
    g.playsound("click");
    ASSERT_FALSE(game.sound.history().empty());
    EXPECT_EQ(game.sound.history().back().name, "click");

    Game plain(withOptions([](engine::LevelConfig& c) {
        c.effectsButton = false;
        c.clockOn = false;
    }));
    plain.newGame();
    EXPECT_FALSE(plain.g().child("effectsoundbtn")->visible);
    plain.wait(3000);
    EXPECT_EQ(plain.data().timeCount, 0);
    EXPECT_EQ(text(plain.g().child("timeText").get()), "0:0");
    EXPECT_FALSE(plain.g().child("timeText")->visible) << "a level without a clock shows a clock box";
}

TEST(EndPage, ScoreAndNoNumberWithoutSeconds) {
    Game game;
    game.newGame();
    game.wait(3000);
    game.g().go("end");
    EXPECT_EQ(text(game.g().child("score").get()), "333333");
    EXPECT_TRUE(game.g().sharedobj->keys().empty());
    EXPECT_EQ(game.data().timeCount, 0);

    Game clockless(withOptions([](engine::LevelConfig& c) { c.clockOn = false; }));
    clockless.newGame();
    clockless.g().go("end");
    EXPECT_EQ(text(clockless.g().child("score").get()), "");
}

TEST(Continue, AStoredLabelThatNamesNoSceneResumesInTheFirstRoom) {
    for (const char* label : {"main99", "game", "end"}) {
        Game game;
        plat::Store& s = game.stores.open("level-30", "abcd");
        s.set("saved", "saved");
        s.set("labelname", label);
        game.g().go("end"); // leave and re-enter the title so it reads the store
        game.g().playagnfn();
        s.set("saved", "saved");
        s.set("labelname", label);
        game.g().go("inst");
        game.g().go("start");
        ASSERT_TRUE(game.tap("continuebtn")) << label;
        game.wait(10);
        EXPECT_EQ(game.label(), "main1") << label;
    }
}

// A counter in the restore list comes back as the number stored under its
// name, or as its value at load where none was stored; resets puts it back to
// that value, not to nothing.
TEST(Continue, ACounterInTheRestoreListComesBackAsItsNumber) {
    Game game(withOptions([](engine::LevelConfig& c) {
        c.counters = {{"tries"}, {"turns", 1}, {"laps", 1}};
        for (const char* k : {"turns", "laps"}) {
            c.resetList.push_back(k);
            c.restoreList.push_back(k);
        }
    }));
    game.newGame();
    game.data().setCounter("turns", 7);
    game.data().setCounter("laps", 7);
    game.data().resets();
    EXPECT_EQ(game.data().counter("turns"), 1);
    EXPECT_EQ(game.data().counter("tries"), 0);
    game.data().setCounter("laps", 7);
    game.g().write("turns", 20);
    game.g().sharedfun();
    EXPECT_EQ(game.data().counter("turns"), 20);
    EXPECT_EQ(game.data().counter("laps"), 1) << "never stored: its value at load";
}

TEST(LevelRoot, HidesTheLoadingCoverAndHasAPlayAgainFrame) {
    Game game;
    EXPECT_FALSE(game.loaderAnim->visible);
    EXPECT_EQ(game.root->theParent, &game.stage->root());
    game.loaderAnim->visible = true;
    game.stage->root().addChild(game.root); // moved again: the cover is left alone
    EXPECT_TRUE(game.loaderAnim->visible);
    EXPECT_EQ(game.root->totalFrames(), 2);

    // Alone on the stage (no cover) it still starts.
    plat::Stage stage(&game.services);
    auto alone = engine::LevelRoot::create(fixture::makeLevel);
    stage.root().addChild(alone);
    EXPECT_EQ(alone->sceneClip()->currentLabel(), "start");
}

TEST(LevelRoot, LoadsAsAModule) {
    plat::ModuleLoader loader(FIXTURE_MODULES_DIR);
    auto module = loader.load(30);
    ASSERT_NE(module, nullptr) << loader.error();
    EXPECT_STREQ(module->entry().title, "The Test Cellar");
    Game host;
    {
        plat::Stage stage(&host.services);
        auto root = module->entry().createRoot(stage);
        ASSERT_NE(root, nullptr);
        stage.root().addChild(root);
        auto* probe = dynamic_cast<engine::LevelProbe*>(root.get());
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(probe->titleShown());
        root->removeFromParent();
    }
}

TEST(Walking, RoutesFollowHotspotsAndDownArrows) {
    Game game;
    game.newGame();
    using V = std::vector<std::string>;
    EXPECT_EQ(game.root->routeTo("zoom2"), std::nullopt) << "its doorway does nothing until the rope is cut";
    game.data().set("rope_cut", true);
    EXPECT_EQ(game.root->routeTo("zoom2"), (V{"main2", "zoom2"}));
    EXPECT_EQ(game.root->routeTo("main1"), V{});
    EXPECT_EQ(game.root->routeTo("iner1"), std::nullopt) << "an item close-up opens from the strip";
    EXPECT_EQ(game.root->routeToUse("pt1"), V{"zoom1"});
    EXPECT_EQ(game.root->routeToUse("Tiles"), V{"main2"});
    EXPECT_EQ(game.root->routeToUse("pt4"), V{"slot:3"});
    game.g().go("zoom1");
    EXPECT_EQ(game.root->routeTo("main2"), (V{"downbtn", "main2"}));
}

TEST(Title, FlowsFromAFreshStoreAndAfterASave) {
    struct Case {
        engine::TitleFlow flow;
        const char* continueName;
        bool clearsWithoutSave; // the title itself clears a store that holds no save
        bool restoresOnTitle;
    };
    const Case cases[] = {
        {engine::TitleFlow::RestoreOnTitle, "continuebtn", false, true},
        {engine::TitleFlow::RestoreOnContinue, "continuebtn", true, false},
        {engine::TitleFlow::ResumeOnly, "resumebtn", false, false},
    };
    for (const Case& k : cases) {
        Game game(withOptions([&](engine::LevelConfig& c) { c.titleFlow = k.flow; }));
        EXPECT_FALSE(game.g().child(k.continueName)->visible) << int(k.flow);
        // A save appears; the title is shown again.
        plat::Store& s = game.stores.open("level-30", "abcd");
        s.set("stray", true);
        game.g().go("inst");
        game.g().go("start");
        EXPECT_EQ(s.has("stray"), !k.clearsWithoutSave) << int(k.flow);
        s.set("saved", "saved");
        s.set("labelname", "main2");
        s.set("key_taken", true);
        game.g().go("inst");
        game.g().go("start");
        EXPECT_TRUE(game.g().child(k.continueName)->visible) << int(k.flow);
        EXPECT_EQ(game.data().flag("key_taken"), k.restoresOnTitle) << int(k.flow);
        // Play again from the end page: nothing left to continue.
        game.g().go("end");
        ASSERT_TRUE(game.tap("playagnbtn")) << int(k.flow);
        EXPECT_EQ(game.label(), "start") << int(k.flow);
        EXPECT_FALSE(game.g().child(k.continueName)->visible) << int(k.flow);
        EXPECT_FALSE(game.data().flag("key_taken")) << int(k.flow);
    }
}

TEST(Drag, ReleasedOverAClipAboveTheSceneEndsTheDragAndSendsTheSlotHome) {
    // The launcher's menu button stands above the level; a drag let go over it
    // must still end, or the item would stay stuck to the pointer.
    Game game;
    game.newGame();
    game.put(1, 2);
    plat::Library lib;
    lib.define("Cover").draw = [](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, 60, 60}, plat::Color::rgb(0x223344));
    };
    plat::ClipPtr cover = lib.create("Cover", "menubtn");
    cover->x = 600, cover->y = 300;
    game.stage->root().addChild(cover);
    plat::Clip* slot = game.g().slot(1);
    plat::Rect b = slot->stageBounds();
    plat::Point from{b.x + b.w / 2, b.y + b.h / 2};
    double homeX = slot->x, homeY = slot->y;
    game.stage->pointerDown(from);
    game.stage->pointerMove({630, 330});
    ASSERT_TRUE(game.g().clicked);
    game.stage->pointerUp({630, 330});
    EXPECT_FALSE(game.g().clicked);
    EXPECT_EQ(game.stage->dragged(), nullptr);
    EXPECT_DOUBLE_EQ(slot->x, homeX);
    EXPECT_DOUBLE_EQ(slot->y, homeY);
    cover->removeFromParent();
}

// The cellar's shelf reached only through a part of a lamp in the cellar,
// which the lamp shows on its first frame and not while it runs.
void levelWithALampWay(engine::LevelConfig& c, plat::Library& lib) {
    fixture::makeLevel(c, lib);
    plat::ClipClass& part = lib.define("LampWay");
    part.draw = [](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, 80, 40}, plat::Color::rgb(0xF5C451));
    };
    plat::ClipClass& lamp = lib.define("Lamp", 3);
    lamp.scripts[1] = [](plat::Clip& k) { k.stop(); };
    lamp.scripts[3] = [](plat::Clip& k) { k.stop(); };
    lamp.children = {{"LampWay", "zoom1", 1, 1, 0, 0}};
    for (engine::SceneEntry& e : c.scenes)
        if (e.label == "main1") {
            std::erase_if(e.hotspots, [](const engine::Hotspot& h) { return h.name == "zoom1"; });
            e.props.push_back({"Lamp", "lamp", 300, 80});
            e.ways = {{.prop = "lamp", .child = "zoom1"}};
        }
}

TEST(Walking, AWayThroughAPropsPartIsTakenFromAnywhereWhileThePropShowsIt) {
    Game game(levelWithALampWay);
    game.newGame();
    using V = std::vector<std::string>;
    game.g().go("main2");
    EXPECT_EQ(game.root->routeTo("zoom1"), (V{"main1", "lamp.zoom1"})) << "from another room";
    game.g().go("main1");
    EXPECT_EQ(game.root->routeTo("zoom1"), V{"lamp.zoom1"});
    ASSERT_TRUE(game.tap("lamp.zoom1"));
    EXPECT_EQ(game.label(), "zoom1") << "the part leads where the route says";
    game.g().go("main1");
    game.g().find("lamp")->gotoAndStop(3);
    EXPECT_EQ(game.root->routeTo("zoom1"), std::nullopt)
        << "not while the lamp stands where it hides the part";
}
