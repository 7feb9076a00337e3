// The runtime rules of the display tree, pinned by small traces.

#include "platform/clip.h"
#include "platform/log.h"
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;

namespace {

struct Trace {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    std::string joined() const {
        std::string out;
        for (auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

// A five-frame clip "Box": labels "a2" on 2, "a3" on 4; each frame script
// writes its number into the trace.
struct Fixture {
    Library lib;
    Trace trace;
    Stage stage;

    Fixture() {
        ClipClass& box = lib.define("Box", 5);
        box.labels = {{2, "a2"}, {4, "a3"}};
        for (int f = 1; f <= 5; ++f)
            box.scripts[f] = [this, f](Clip&) { trace.add("f" + std::to_string(f)); };
    }
    ClipPtr add(const std::string& cls, const std::string& name = {}) {
        ClipPtr c = lib.create(cls, name);
        stage.root().addChild(c);
        return c;
    }
};

} // namespace

TEST(Timeline, GotoCases) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> act;
        int frame;
        bool playing;
        const char* trace;
    };
    const std::vector<Case> cases = {
        {"forward by number", [](Clip& c) { c.gotoAndStop(3); }, 3, false, "f1 f3"},
        {"backward by number", [](Clip& c) { c.gotoAndStop(4), c.gotoAndStop(2); }, 2, false, "f1 f4 f2"},
        {"by label", [](Clip& c) { c.gotoAndStop("a3"); }, 4, false, "f1 f4"},
        {"same frame runs nothing", [](Clip& c) { c.gotoAndStop(1); }, 1, false, "f1"},
        {"same frame play only plays", [](Clip& c) { c.stop(), c.gotoAndPlay(1); }, 1, true, "f1"},
        {"unknown label changes nothing", [](Clip& c) { c.gotoAndStop(2), c.gotoAndStop("nope"); }, 2, false,
         "f1 f2"},
        {"past the end clamps to the last", [](Clip& c) { c.gotoAndStop(99); }, 5, false, "f1 f5"},
    };
    log::setSink([](log::Level, const std::string&) {});
    for (const Case& k : cases) {
        Fixture fx;
        ClipPtr c = fx.add("Box");
        k.act(*c);
        EXPECT_EQ(c->currentFrame(), k.frame) << k.what;
        EXPECT_EQ(c->isPlaying(), k.playing) << k.what;
        EXPECT_EQ(fx.trace.joined(), k.trace) << k.what;
    }
    log::setSink(nullptr);
}

TEST(Timeline, CurrentLabelIsNearestAtOrBefore) {
    Fixture fx;
    ClipPtr c = fx.add("Box");
    EXPECT_EQ(c->currentLabel(), "");
    c->gotoAndStop(3);
    EXPECT_EQ(c->currentLabel(), "a2");
    EXPECT_EQ(c->currentFrameLabel(), "");
    c->gotoAndStop(5);
    EXPECT_EQ(c->currentLabel(), "a3");
}

TEST(Timeline, NestedGotoFromScriptChainsStages) {
    // Frame 1 jumps to "a2", whose script jumps to "a3": one entry settles the chain,
    // and the calling script goes on after its go-to.
    Fixture fx;
    ClipClass& chain = fx.lib.define("Chain", 5);
    chain.labels = {{2, "a2"}, {4, "a3"}};
    chain.scripts[1] = [&](Clip& c) {
        fx.trace.add("1in");
        c.gotoAndStop("a2");
        fx.trace.add("1out@" + std::to_string(c.currentFrame()));
    };
    chain.scripts[2] = [&](Clip& c) {
        fx.trace.add("2");
        c.gotoAndStop("a3");
    };
    chain.scripts[4] = [&](Clip& c) {
        fx.trace.add("4");
        c.stop();
    };
    ClipPtr c = fx.add("Chain");
    EXPECT_EQ(fx.trace.joined(), "1in 2 4 1out@4");
    EXPECT_EQ(c->currentFrame(), 4);
    EXPECT_FALSE(c->isPlaying());
}

TEST(Timeline, PlayingClipAdvancesPerTickAndWraps) {
    Fixture fx;
    ClipPtr c = fx.add("Box");
    fx.trace.lines.clear();
    for (int i = 0; i < 6; ++i)
        fx.stage.advance(1000.0 / kFrameRate);
    EXPECT_EQ(fx.trace.joined(), "f2 f3 f4 f5 f1 f2");
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST(Timeline, ChildrenOnFrameRangesAndConstructionOrder) {
    // Scene with a child "kid" on frames 2-3; the kid has a grandchild. Entering
    // frame 2 builds them, runs the scene script (which sees the kid), then the
    // kid's frame-1 script, then the grandchild's.
    Fixture fx;
    ClipClass& grand = fx.lib.define("Grand");
    grand.scripts[1] = [&](Clip&) { fx.trace.add("grand"); };
    ClipClass& kid = fx.lib.define("Kid");
    kid.children = {{"Grand", "g", 1, 1}};
    kid.scripts[1] = [&](Clip& c) {
        fx.trace.add(std::string("kid sees g=") + (c.child("g") ? "yes" : "no"));
    };
    ClipClass& other = fx.lib.define("Other");
    other.scripts[1] = [&](Clip&) { fx.trace.add("other"); };
    ClipClass& scene = fx.lib.define("Scene", 4);
    scene.children = {{"Kid", "kid", 2, 3}, {"Other", "other", 2, 2}};
    scene.scripts[1] = [](Clip& c) { c.stop(); };
    scene.scripts[2] = [&](Clip& c) {
        fx.trace.add(std::string("scene sees kid=") + (c.child("kid") ? "yes" : "no"));
        c.child("kid")->setVar("set", true);
    };
    ClipPtr s = fx.add("Scene");
    EXPECT_EQ(s->child("kid"), nullptr);
    s->gotoAndStop(2);
    EXPECT_EQ(fx.trace.joined(), "scene sees kid=yes kid sees g=yes grand other");
    ClipPtr kidClip = s->child("kid");
    s->gotoAndStop(3); // kid stays, other goes
    EXPECT_EQ(s->child("kid"), kidClip);
    EXPECT_EQ(s->child("other"), nullptr);
    s->gotoAndStop(4); // kid leaves and is dead
    EXPECT_TRUE(kidClip->dead());
    s->gotoAndStop(2); // a fresh kid, at its frame 1, without the old fields
    ASSERT_NE(s->child("kid"), nullptr);
    EXPECT_NE(s->child("kid"), kidClip);
    EXPECT_TRUE(s->child("kid")->var("set").asBool()); // set again by the fresh scene script
}

TEST(Timeline, RemovalFromOwnScriptAndFromTimer) {
    Fixture fx;
    ClipClass& self = fx.lib.define("SelfRemove", 3);
    self.scripts[2] = [&](Clip& c) {
        c.removeFromParent();
        fx.trace.add("after-remove");
        c.gotoAndStop(3); // dead: runs nothing
    };
    self.scripts[3] = [&](Clip&) { fx.trace.add("never"); };
    ClipPtr a = fx.add("SelfRemove");
    fx.stage.advance(1000.0 / kFrameRate);
    EXPECT_TRUE(a->dead());
    EXPECT_EQ(fx.trace.joined(), "after-remove");

    // A timer of the stage removes a clip whose own timer is due at the same time.
    ClipPtr b = fx.add("Box");
    b->stop();
    bool bTimerRan = false;
    fx.stage.addTimer(
        100, false, [&] { b->removeFromParent(); }, nullptr);
    b->after(100, [&] { bTimerRan = true; });
    fx.stage.advance(200);
    EXPECT_TRUE(b->dead());
    EXPECT_FALSE(bTimerRan);
    EXPECT_EQ(fx.stage.pendingTimers(), 0u);
}

TEST(Timeline, TimersAndTweensOwnedByRemovedClipDie) {
    Fixture fx;
    ClipPtr c = fx.add("Box");
    int fired = 0, completed = 0;
    c->after(50, [&] { ++fired; });
    c->every(20, [&] { ++fired; });
    fx.stage.tween(*c, {.x = 100.0, .ms = 500, .onComplete = [&] { ++completed; }});
    fx.stage.root().removeChild(c.get());
    fx.stage.advance(1000);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(fx.stage.pendingOneShots(), 0u);
    // The handle stays usable and harmless.
    c->gotoAndPlay(3);
    EXPECT_FALSE(c->isPlaying());
}

TEST(Timeline, TimersDueTogetherRunInCreationOrder) {
    Stage stage;
    std::string order;
    stage.addTimer(
        30, false, [&] { order += "a"; }, nullptr);
    stage.addTimer(
        10, false, [&] { order += "b"; }, nullptr);
    stage.addTimer(
        30, false, [&] { order += "c"; }, nullptr);
    stage.addTimer(
        10, false, [&] { order += "d"; }, nullptr);
    stage.advance(30);
    EXPECT_EQ(order, "bdac");
    // Exact times: a repeating timer fires on its period, not on frame ticks.
    int n = 0;
    stage.addTimer(
        1000, true, [&] { ++n; }, nullptr);
    stage.advance(2999);
    EXPECT_EQ(n, 2);
    stage.advance(1);
    EXPECT_EQ(n, 3);
}

TEST(Timeline, TweenEasesAndCompletesOnTime) {
    Stage stage;
    Library lib;
    lib.define("Dot");
    ClipPtr c = lib.create("Dot");
    stage.root().addChild(c);
    double doneAt = -1;
    stage.tween(*c, {.x = 100.0, .scaleX = 0.5, .ms = 500, .ease = Ease::QuadOut, .onComplete = [&] {
                         doneAt = stage.nowMs();
                     }});
    stage.advance(250);
    // Quadratic ease-out is ahead of linear at half time.
    EXPECT_GT(c->x, 50.0);
    EXPECT_LT(c->x, 100.0);
    stage.advance(250);
    EXPECT_DOUBLE_EQ(c->x, 100.0);
    EXPECT_DOUBLE_EQ(c->scaleX, 0.5);
    EXPECT_DOUBLE_EQ(doneAt, 500.0);
    EXPECT_NEAR(Stage::ease(Ease::ExpoOut, 0.5), 1 - std::pow(2.0, -5), 1e-12);
    EXPECT_DOUBLE_EQ(Stage::ease(Ease::ExpoOut, 1.0), 1.0);
}

namespace {
// Two squares: "outer" at (100,100) 200x200 holding "inner" at (50,50) 50x50.
struct InputFixture {
    Library lib;
    Stage stage;
    ClipPtr outer, inner;
    std::vector<std::string> log;

    InputFixture() {
        ClipClass& sq = lib.define("Square");
        sq.draw = [](const Clip& c, Painter& p) {
            double s = c.var("size").asNumber();
            p.rect({0, 0, s, s}, Color::rgb(0x808080));
        };
        outer = lib.create("Square", "outer");
        outer->setVar("size", 200);
        outer->x = outer->y = 100;
        inner = lib.create("Square", "inner");
        inner->setVar("size", 50);
        inner->x = inner->y = 50;
        outer->addChild(inner);
        stage.root().addChild(outer);
        for (auto* c : {outer.get(), inner.get()})
            for (auto t : {EventType::Press, EventType::Release, EventType::Click})
                c->on(t, "log", [this, t](Event& e) {
                    const char* n = t == EventType::Press     ? "press"
                                    : t == EventType::Release ? "release"
                                                              : "click";
                    log.push_back(std::string(n) + ":" + e.currentTarget->name + "<" + e.target->name);
                });
    }
    void tap(double x, double y) {
        stage.pointerDown({x, y});
        stage.pointerUp({x, y});
    }
    std::string joined() const {
        std::string out;
        for (auto& l : log)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
};
} // namespace

TEST(Input, BubblesFromInnermostAndClicksNeedSameTarget) {
    InputFixture fx;
    fx.tap(160, 160);
    EXPECT_EQ(fx.joined(), "press:inner<inner press:outer<inner release:inner<inner release:outer<inner "
                           "click:inner<inner click:outer<inner");
    fx.log.clear();
    fx.stage.pointerDown({160, 160});
    fx.stage.pointerUp({280, 280}); // released on the outer square only: no click
    EXPECT_EQ(fx.joined(), "press:inner<inner press:outer<inner release:outer<outer");
}

TEST(Input, InputFlags) {
    struct Case {
        bool innerEnabled, outerEnabled, outerChildren;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {false, true, true, "press:outer<outer"}, // inner passes its hit through
        {true, true, false, "press:outer<outer"}, // outer takes its children's hits
        {true, false, true, "press:inner<inner"}, // outer itself off, inner still hit
        {true, false, false, ""},                 // the whole subtree is off
    };
    for (const Case& k : cases) {
        InputFixture fx;
        fx.inner->mouseEnabled = k.innerEnabled;
        fx.outer->mouseEnabled = k.outerEnabled;
        fx.outer->mouseChildren = k.outerChildren;
        fx.stage.pointerDown({160, 160});
        std::string first = fx.log.empty() ? "" : fx.log.front();
        EXPECT_EQ(first, k.expected);
    }
}

TEST(Input, ListenersAreKeyedByHandler) {
    InputFixture fx;
    int n = 0;
    fx.inner->on(EventType::Click, "count", [&](Event&) { ++n; });
    fx.inner->on(EventType::Click, "count", [&](Event&) { n += 100; });
    fx.tap(160, 160);
    EXPECT_EQ(n, 1);
    fx.inner->off(EventType::Click, "count");
    fx.tap(160, 160);
    EXPECT_EQ(n, 1);
    // A handler that removes a later one stops it running in the same dispatch.
    fx.inner->on(EventType::Click, "first", [&](Event&) { fx.inner->off(EventType::Click, "second"); });
    fx.inner->on(EventType::Click, "second", [&](Event&) { n += 10; });
    fx.tap(160, 160);
    EXPECT_EQ(n, 1);
}

TEST(Input, DragKeepsTheGrabOffset) {
    InputFixture fx;
    fx.stage.pointerMove({170, 180});
    fx.inner->startDrag();
    fx.stage.pointerMove({270, 200});
    EXPECT_DOUBLE_EQ(fx.inner->x, 150);
    EXPECT_DOUBLE_EQ(fx.inner->y, 70);
    fx.inner->stopDrag();
    fx.stage.pointerMove({0, 0});
    EXPECT_DOUBLE_EQ(fx.inner->x, 150);
}

// A clip rect bounds the pointer hits of a clip and what it holds (not its
// bounds nor overlap tests); the clip being dragged is no longer held by it.
TEST(Input, ClipRectBoundsHitsUntilTheClipIsDragged) {
    InputFixture fx;
    fx.outer->clipRect = Rect{0, 0, 75, 200}; // stage x 100..175: the inner square (150..200) half out
    auto hit = [&](double x, double y) {
        Clip* c = fx.stage.hitTest({x, y});
        return c ? c->name : std::string("-");
    };
    EXPECT_EQ(hit(160, 160), "inner");
    EXPECT_EQ(hit(190, 160), "-") << "the inner square's part outside the rect takes no press";
    EXPECT_EQ(hit(250, 250), "-") << "nor does the outer square's own part";
    EXPECT_DOUBLE_EQ(fx.inner->stageBounds().right(), 200);
    ClipClass& dot = fx.lib.define("Dot");
    dot.draw = [](const Clip&, Painter& p) { p.rect({0, 0, 4, 4}, Color::rgb(0xFF0000)); };
    ClipPtr d = fx.lib.create("Dot");
    fx.stage.root().addChild(d);
    d->x = 190, d->y = 160; // over the cut-off part of the inner square
    EXPECT_TRUE(Stage::hitTestPixels(*fx.inner, *d));

    fx.stage.pointerMove({160, 160});
    fx.inner->startDrag();
    fx.stage.pointerMove({300, 160}); // the square now stands at 290..340, far outside the rect
    EXPECT_EQ(hit(310, 170), "inner");
    fx.inner->stopDrag();
    EXPECT_EQ(hit(310, 170), "-");
}

TEST(Overlap, BoundingBoxAndPixelExact) {
    Library lib;
    Stage stage;
    ClipClass& disc = lib.define("Disc");
    disc.draw = [](const Clip&, Painter& p) { p.circle(50, 50, 50, Color::rgb(0x0000FF)); };
    ClipClass& sq = lib.define("Sq");
    sq.draw = [](const Clip&, Painter& p) { p.rect({0, 0, 10, 10}, Color::rgb(0xFF0000)); };
    ClipPtr d = lib.create("Disc"), s = lib.create("Sq");
    stage.root().addChild(d);
    stage.root().addChild(s);
    // In the disc's bounding-box corner, outside the disc.
    s->x = 2, s->y = 2;
    EXPECT_TRUE(Stage::hitTestObject(*d, *s));
    EXPECT_FALSE(Stage::hitTestPixels(*d, *s));
    // Over the disc itself.
    s->x = 40, s->y = 40;
    EXPECT_TRUE(Stage::hitTestPixels(*d, *s));
    // Far away; and a hidden clip overlaps nothing.
    s->x = 300;
    EXPECT_FALSE(Stage::hitTestObject(*d, *s));
    s->x = 40;
    s->visible = false;
    EXPECT_FALSE(Stage::hitTestObject(*d, *s));
    // Scale counts: a scaled-down disc no longer reaches the square.
    s->visible = true;
    d->scaleX = d->scaleY = 0.3;
    EXPECT_FALSE(Stage::hitTestPixels(*d, *s));
}

TEST(Timeline, AFreshChildSentElsewhereByTheSceneScriptRunsThatFrameOnce) {
    Fixture fx;
    ClipClass& scene = fx.lib.define("Holder", 1);
    scene.children = {{"Box", "door", 1, 1}};
    scene.scripts[1] = [](Clip& c) { c.child("door")->gotoAndStop(3); };
    fx.add("Holder");
    // Frame 3 ran once, from the go-to; frame 1 of the door never ran.
    EXPECT_EQ(fx.trace.joined(), "f3");
}

TEST(Timeline, ARemovedHandlerThatRemovesTheClipAgainIsHarmless) {
    Fixture fx;
    ClipPtr c = fx.add("Box");
    int removed = 0;
    c->on(EventType::Removed, "again", [&](Event&) {
        ++removed;
        c->removeFromParent();
    });
    fx.stage.root().removeChild(c.get());
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(c->dead());
    // A dead clip cannot be put back on the stage.
    fx.stage.root().addChild(c);
    EXPECT_EQ(c->parent(), nullptr);
}
