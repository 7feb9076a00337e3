// How the families draw what they are: drop areas as the fittings they are,
// with an outline while an item is dragged. Every look keeps the places that
// take the pointer and the drop where they were.

#include "tests/families/family_level.h"

#include <gtest/gtest.h>

#include "engine/scenery.h"

#include <algorithm>
#include <functional>

using namespace engine;
using familytest::declare;
using familytest::Play;

namespace {

bool drawsWords(const plat::Clip& c) {
    auto shapes = c.shapes();
    return std::any_of(shapes.begin(), shapes.end(),
                       [](const plat::Shape& s) { return s.kind == plat::ShapeKind::Text; });
}

// A stroke around the clip's whole box that takes nothing: the drag outline.
bool outlined(const plat::Clip& c, plat::Rect area) {
    auto shapes = c.shapes();
    return std::any_of(shapes.begin(), shapes.end(), [&](const plat::Shape& s) {
        plat::Rect b = s.bounds();
        return !s.hit && s.fill.transparent() && s.strokeWidth > 0 && b.x <= area.x + 0.5 &&
               b.right() >= area.right() - 0.5 && b.y <= area.y + 0.5 && b.bottom() >= area.bottom() - 0.5;
    });
}

// A box in close-up "zoom1" with drop areas on it, one under the other, and
// the drop rules; item 1 (the key) in slot 1.
struct AreaBox : Play {
    AreaBox(std::vector<std::pair<std::string, DropAreaLook>> areas, std::vector<DropRuleSpec> rules)
        : Play([areas, rules](LevelConfig& c, plat::Library& lib) {
              declare(c, {"box_hit"});
              plat::ClipClass& box = lib.define("Box");
              box.draw = [](const plat::Clip&, plat::Painter& pt) {
                  pt.rect({0, 0, 400, 300}, plat::Color::rgb(0x806040));
              };
              double y = 20;
              for (const auto& [name, look] : areas) {
                  box.children.push_back(kit::dropAreaOn(lib, "Box", name, look, 40, y));
                  y += look.area.h + 40;
              }
              familytest::addCloseUp(c, "zoom1", {{"Box", "box", 200, 100}});
              for (const DropRuleSpec& r : rules)
                  c.drops.push_back(dropRule(r));
          }) {
        put(1, 1);
        go("zoom1");
    }
};

} // namespace

// ---------------------------------------------------------------- drop areas

// Whatever it is drawn as, a drop area takes the pointer and the drop over its
// whole area, as the marked look does, and no kind names what fits.
TEST(DropAreaLooks, EveryKindTakesTheDropOverItsWholeAreaAndNamesNothing) {
    const std::pair<const char*, DropAreaKind> kinds[] = {
        {"marked", DropAreaKind::Marked}, {"keyhole", DropAreaKind::Keyhole}, {"slot", DropAreaKind::Slot},
        {"socket", DropAreaKind::Socket}, {"hook", DropAreaKind::Hook},       {"plate", DropAreaKind::Plate},
        {"hole", DropAreaKind::Hole},     {"screw", DropAreaKind::Screw},     {"bare", DropAreaKind::Bare}};
    const plat::Rect area{0, 0, 160, 90};
    for (auto [name, kind] : kinds) {
        DropRuleSpec rule = kit::singleDrop({"zoom1", "i1", "box_hit", "box", "hit"});
        rule.overlap = Overlap::Pixels;
        AreaBox p({{"hit", {.area = area, .caption = "a key", .kind = kind, .count = 2}}}, {rule});
        plat::ClipPtr hit = p.at("box.hit");
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(drawsWords(*hit), kind == DropAreaKind::Marked)
            << name << ": only the marked look has words";
        plat::Rect b = hit->stageBounds();
        EXPECT_DOUBLE_EQ(b.x, 239) << name;
        EXPECT_DOUBLE_EQ(b.w, 162) << name;
        EXPECT_DOUBLE_EQ(b.h, 92) << name;
        // The corners, away from anything drawn in the middle, are the area's.
        for (plat::Point corner : {plat::Point{3, 3}, plat::Point{157, 87}})
            EXPECT_EQ(p.stage->hitTest(hit->localToStage(corner)), hit.get()) << name;
        p.dragSlotTo(1, hit->localToStage({80, 200}));
        p.wait(300);
        EXPECT_FALSE(p.flag("box_hit")) << name << ": let go beside the area";
        p.dragSlotTo(1, hit->localToStage({4, 4}));
        p.wait(300);
        EXPECT_TRUE(p.flag("box_hit")) << name << ": let go over the area's corner";
    }
}

// While the player drags an item every drop area in view shows its outline, the
// one that takes it and the one that does not; before the press and after the
// release none does.
TEST(DropAreaLooks, EveryAreaShowsItsOutlineOnlyWhileAnItemIsDragged) {
    const plat::Rect area{0, 0, 120, 80};
    AreaBox p({{"hit", {.area = area, .kind = DropAreaKind::Keyhole}}, {"other", {.area = area}}},
              {kit::singleDrop({"zoom1", "i1", "box_hit", "box", "hit"})});
    plat::ClipPtr right = p.at("box.hit"), wrong = p.at("box.other");
    ASSERT_TRUE(right && wrong);
    auto both = [&] { return outlined(*right, area) + outlined(*wrong, area); };
    EXPECT_EQ(both(), 0) << "nothing is dragged";
    plat::Point from = p.g().slot(1)->localToStage({0, 0});
    p.stage->pointerDown(from);
    p.stage->pointerMove({from.x - 300, from.y + 100});
    EXPECT_EQ(both(), 2) << "the key is dragged";
    p.stage->pointerUp({from.x - 300, from.y + 100});
    EXPECT_EQ(both(), 0) << "let go";
    EXPECT_FALSE(p.flag("box_hit"));
}

// A bare area lies on a thing drawn under it (a face, a cup): it hides none
// of it, showing nothing at all until an item is dragged, and then only its
// outline; the fittings draw something of their own.
TEST(DropAreaLooks, ABareAreaShowsOnlyTheOutlineWhileAnItemIsDragged) {
    const plat::Rect area{0, 0, 120, 80};
    AreaBox p({{"hit", {.area = area, .kind = DropAreaKind::Bare}},
               {"hook", {.area = area, .kind = DropAreaKind::Hook}}},
              {kit::singleDrop({"zoom1", "i1", "box_hit", "box", "hit"})});
    plat::ClipPtr bare = p.at("box.hit"), hook = p.at("box.hook");
    ASSERT_TRUE(bare && hook);
    auto seen = [](const plat::Clip& c) {
        int n = 0;
        for (const plat::Shape& s : c.shapes())
            if (s.fill.a > 8 || (s.strokeWidth > 0 && s.stroke.a > 8)) ++n;
        return n;
    };
    EXPECT_EQ(seen(*bare), 0) << "nothing is dragged";
    EXPECT_GT(seen(*hook), 0) << "a hook is drawn";
    plat::Point from = p.g().slot(1)->localToStage({0, 0});
    p.stage->pointerDown(from);
    p.stage->pointerMove({from.x - 300, from.y + 100});
    EXPECT_TRUE(outlined(*bare, area)) << "the key is dragged";
    EXPECT_EQ(seen(*bare), 1) << "the outline alone";
    p.stage->pointerUp(bare->localToStage({60, 40}));
    p.wait(300);
    EXPECT_TRUE(p.flag("box_hit")) << "let go over the bare area";
    EXPECT_EQ(seen(*bare), 0);
}

// ---------------------------------------------------------------- locks

namespace {

// The words a clip shows plainly (not the faint ones turning out of sight).
std::vector<std::string> textsOf(const plat::Clip& c) {
    std::vector<std::string> out;
    for (const plat::Shape& s : c.shapes())
        if (s.kind == plat::ShapeKind::Text && !s.text.empty() && s.fill.a > 200) out.push_back(s.text);
    return out;
}

bool shows(const plat::Clip& c, const std::string& text) {
    auto t = textsOf(c);
    return std::find(t.begin(), t.end(), text) != t.end();
}

} // namespace

// Drawn as a padlock, a keypad or a safe's door, a lock keeps its box and each
// dial where the plain panel has it (a padlock's lower down, in the middle of
// its body under the shackle); a tap on a dial turns it, the dial shows its
// symbol, and the right symbols open the lock.
TEST(LockLooks, EveryBodyKeepsItsDialsWhereTheyTurnAndShowsTheirSymbols) {
    const std::pair<const char*, LockBody> bodies[] = {{"panel", LockBody::Panel},
                                                       {"padlock", LockBody::Padlock},
                                                       {"keypad", LockBody::Keypad},
                                                       {"safe dial", LockBody::SafeDial}};
    std::vector<plat::Rect> panelBoxes;
    for (auto [name, body] : bodies) {
        Play p([body](LevelConfig& c, plat::Library& lib) {
            declare(c, {"lock_open"});
            defineCycleDial(lib, "Lock",
                            {.solvedFlag = "lock_open",
                             .symbols = {"☀", "☾", "★"},
                             .answer = {2, 3},
                             .opening = {.frames = 4},
                             .look = {.w = 300, .h = 180, .caption = "Lock"},
                             .body = body});
            familytest::addCloseUp(c, "zoom1", {{"Lock", "lock", 300, 200}});
        });
        p.go("zoom1");
        std::vector<plat::Rect> boxes = {p.at("lock")->stageBounds(), p.at("lock.N1")->stageBounds(),
                                         p.at("lock.N2")->stageBounds()};
        if (body == LockBody::Panel) panelBoxes = boxes;
        for (size_t k = 0; k < boxes.size(); ++k) {
            EXPECT_NEAR(boxes[k].x, panelBoxes[k].x, 2) << name << ", box " << k;
            if (body == LockBody::Padlock && k > 0) {
                // Clear of the shackle, as far from the body's top as from its foot.
                double bodyTop = boxes[0].y + padlockShackle(300, 180), foot = boxes[0].y + 180 - 4;
                EXPECT_GT(boxes[k].y, bodyTop + 8) << name << ", box " << k;
                EXPECT_NEAR(boxes[k].y - bodyTop, foot - boxes[k].bottom(), 8)
                    << name << ", box " << k;
            } else {
                EXPECT_NEAR(boxes[k].y, panelBoxes[k].y, 2) << name << ", box " << k;
            }
            EXPECT_NEAR(boxes[k].w, panelBoxes[k].w, 4) << name << ", box " << k;
            EXPECT_NEAR(boxes[k].h, panelBoxes[k].h, 4) << name << ", box " << k;
        }
        plat::ClipPtr n1 = p.at("lock.N1");
        EXPECT_TRUE(shows(*n1, "☀")) << name;
        // The middle of the dial is the dial's.
        plat::Rect b = boxes[1];
        EXPECT_EQ(p.stage->hitTest({b.x + b.w / 2, b.y + b.h / 2}), n1.get()) << name;
        ASSERT_TRUE(p.tap(*n1));
        EXPECT_TRUE(shows(*n1, "☾")) << name;
        ASSERT_TRUE(p.tap("lock.N2"));
        ASSERT_TRUE(p.tap("lock.N2"));
        EXPECT_TRUE(p.flag("lock_open")) << name;
        p.wait(1000);
        EXPECT_TRUE(p.family("lock")->atEnd()) << name;
    }
}

// A lock drawn as its body shows by the body that it stands open: with no
// caption it writes no word under itself, shut or open, where the plain panel
// says "Open".
TEST(LockLooks, ABodyWithNoCaptionWritesNothingShutOrOpen) {
    for (LockBody body : {LockBody::Panel, LockBody::Padlock, LockBody::Keypad, LockBody::SafeDial}) {
        Play p([body](LevelConfig& c, plat::Library& lib) {
            declare(c, {"lock_open"});
            defineCycleDial(lib, "Lock",
                            {.solvedFlag = "lock_open",
                             .answer = {2},
                             .opening = {.frames = 4},
                             .look = {.w = 300, .h = 180},
                             .body = body});
            familytest::addCloseUp(c, "zoom1", {{"Lock", "lock", 300, 200}});
        });
        p.go("zoom1");
        EXPECT_TRUE(textsOf(*p.at("lock")).empty());
        ASSERT_TRUE(p.tap("lock.N1"));
        p.wait(1000);
        ASSERT_TRUE(p.family("lock")->atEnd());
        std::vector<std::string> open = textsOf(*p.at("lock"));
        if (body == LockBody::Panel)
            EXPECT_EQ(open, std::vector<std::string>{"Open"});
        else
            EXPECT_TRUE(open.empty()) << static_cast<int>(body) << ": " << open.front();
    }
}

// A lock drawn as its body, or an opener drawn as its piece, is named only by
// the level's own caption, shut and open: the state shows in the drawing, never
// as a word such as "Open" or a note joined to the name.
TEST(LockLooks, ALockOrOpenerDrawnAsItsPieceAddsNoWordForItsState) {
    struct Case {
        const char* name;
        std::function<void(plat::Library&)> define;
        std::vector<std::string> shut, open;
        const char* part; // what the player taps to open it
    };
    auto padlock = [](Look look) {
        return [look](plat::Library& lib) {
            defineCycleDial(lib, "Thing",
                            {.solvedFlag = "open1",
                             .answer = {2},
                             .opening = {.frames = 4},
                             .look = look,
                             .body = LockBody::Padlock});
        };
    };
    auto cabinet = [](Look look) {
        return [look](plat::Library& lib) {
            OpenerSpec s = OpenerSpec::movefun(1, 4);
            s.look = look;
            defineOpener(lib, "Thing", s);
        };
    };
    const std::vector<Case> cases = {
        {"padlock", padlock({.w = 300, .h = 180, .caption = "Lock"}), {"Lock"}, {"Lock"}, "thing.N1"},
        {"padlock with its open caption",
         padlock({.w = 300, .h = 180, .caption = "Lock", .openCaption = "The lock hangs open"}),
         {"Lock"},
         {"The lock hangs open"},
         "thing.N1"},
        {"cabinet",
         cabinet({.w = 300, .h = 260, .caption = "Cabinet", .piece = "cabinet"}),
         {"Cabinet"},
         {"Cabinet"},
         "thing.mc"},
        {"cabinet with no caption", cabinet({.w = 300, .h = 260, .piece = "cabinet"}), {}, {}, "thing.mc"},
    };
    for (const Case& k : cases) {
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"open1"});
            k.define(lib);
            familytest::addCloseUp(c, "zoom1", {{"Thing", "thing", 300, 150}});
        });
        p.go("zoom1");
        EXPECT_EQ(textsOf(*p.at("thing")), k.shut) << k.name << ", shut";
        if (plat::ClipPtr mc = p.at("thing.mc")) {
            EXPECT_TRUE(textsOf(*mc).empty()) << k.name << ": the piece is opened by itself, with no tag";
        }
        ASSERT_TRUE(p.tap(k.part)) << k.name;
        p.wait(1000);
        ASSERT_TRUE(p.family("thing")->atEnd()) << k.name;
        EXPECT_EQ(textsOf(*p.at("thing")), k.open) << k.name << ", open";
    }
}

// A plain panel opener keeps its tag, which reads "Open" where the level gives
// it no word of its own; the panel's caption is the name alone.
TEST(LockLooks, APanelOpenersTagSaysOpenAndItsCaptionIsTheNameAlone) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open1"});
        OpenerSpec s = OpenerSpec::movefun(1, 4);
        s.look = {.w = 300, .h = 200, .caption = "Cabinet"};
        defineOpener(lib, "Thing", s);
        familytest::addCloseUp(c, "zoom1", {{"Thing", "thing", 300, 150}});
    });
    p.go("zoom1");
    EXPECT_EQ(textsOf(*p.at("thing")), std::vector<std::string>{"Cabinet"});
    EXPECT_EQ(textsOf(*p.at("thing.mc")), std::vector<std::string>{"Open"});
}

// A plain panel's caption is its name alone, shut or open: a dial lock opened
// says nothing more ("Lock", never "Lock: open"), and a stop's note stands on
// a line of its own beneath the name, never joined to it with a colon.
TEST(LockLooks, APanelsCaptionIsItsNameAndAStopsNoteStandsBeneathIt) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"lock_open", "handle_fixed", "drawer_open"});
        defineCycleDial(lib, "Lock",
                        {.solvedFlag = "lock_open",
                         .answer = {2},
                         .opening = {.frames = 4},
                         .look = {.w = 300, .h = 180, .caption = "Lock"}});
        StagedClipSpec drawer;
        drawer.stages = {{.frame = 1, .flag = "handle_fixed", .caption = "No handle"},
                         {.frame = 2, .flag = "drawer_open", .trigger = Trigger::Click, .caption = "Pull"}};
        drawer.opening = {.frames = 4};
        drawer.look = {.w = 200, .h = 120, .caption = "Drawer"};
        defineStagedClip(lib, "Drawer", drawer);
        familytest::addCloseUp(c, "zoom1", {{"Lock", "lock", 100, 150}, {"Drawer", "drawer", 600, 150}});
    });
    p.go("zoom1");
    EXPECT_EQ(textsOf(*p.at("lock")), std::vector<std::string>{"Lock"});
    ASSERT_TRUE(p.tap("lock.N1"));
    p.wait(1000);
    ASSERT_TRUE(p.family("lock")->atEnd());
    EXPECT_EQ(textsOf(*p.at("lock")), std::vector<std::string>{"Lock"});

    plat::ClipPtr drawer = p.at("drawer");
    EXPECT_EQ(textsOf(*drawer), (std::vector<std::string>{"Drawer", "No handle"}));
    std::vector<plat::Rect> lines;
    for (const plat::Shape& s : drawer->shapes())
        if (s.kind == plat::ShapeKind::Text) lines.push_back(s.box);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GE(lines[1].y, lines[0].bottom()) << "the note is not beneath the name";
}

// ---------------------------------------------------------------- pieces

// An opener that names a piece is that piece: closed, the player opens it by
// the piece itself; opened, its reward lies inside it and takes the tap.
TEST(PieceLooks, AnOpenerIsOpenedByItsPieceAndItsRewardLiesInsideAndTakesTheTap) {
    for (const char* kind : {"safe", "wardrobe", "suitcase", "a piece the library lacks"}) {
        const plat::Rect box{0, 0, 320, 280};
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"open1"});
            OpenerSpec s = OpenerSpec::movefun(1, 6);
            s.look = {.w = box.w, .h = box.h, .caption = "Safe", .emoji = "🗄️", .piece = kind};
            s.opening.rewards = {{.pickUp = {.item = 1, .flag = "key_taken"}, .x = 500, .y = 500}};
            defineOpener(lib, "Safe", s);
            familytest::addCloseUp(c, "zoom1", {{"Safe", "safe", 300, 150}});
        });
        p.go("zoom1");
        plat::ClipPtr mc = p.at("safe.mc");
        ASSERT_TRUE(mc) << kind;
        plat::Rect part = mc->stageBounds();
        EXPECT_GE(part.x, 300 - 1) << kind << ": the part is the piece, not a tag beside it";
        EXPECT_LE(part.bottom(), 150 + box.h + 1) << kind << ": the part is the piece, not a tag beneath it";
        plat::Clip* hit = p.stage->hitTest({300 + box.w / 2, 150 + box.h / 2});
        EXPECT_TRUE(hit && mc->contains(hit)) << kind << ": the piece's middle opens it";
        ASSERT_TRUE(p.tap(*mc)) << kind;
        p.wait(1000);
        ASSERT_TRUE(p.family("safe")->atEnd()) << kind;
        plat::ClipPtr reward = p.at("safe.pt1");
        ASSERT_TRUE(reward && reward->visible) << kind;
        plat::Rect in = scenery::inside(kind, box);
        plat::Rect r = reward->stageBounds();
        plat::Point mid{r.x + r.w / 2, r.y + r.h / 2};
        EXPECT_GE(mid.x, 300 + in.x) << kind;
        EXPECT_LE(mid.x, 300 + in.right()) << kind;
        EXPECT_GE(mid.y, 150 + in.y) << kind;
        EXPECT_LE(mid.y, 150 + in.bottom()) << kind;
        EXPECT_LE(r.h, in.h + 14) << kind << ": the reward fits the inside";
        hit = p.stage->hitTest(mid);
        EXPECT_TRUE(hit && reward->contains(hit)) << kind << ": the reward takes the tap";
        ASSERT_TRUE(p.tap(*reward)) << kind;
        p.wait(1000);
        EXPECT_TRUE(p.flag("key_taken")) << kind;
    }
}

// A piece that lights rather than opens (a switch panel) stands lit once the
// opener has run, and unlit before.
TEST(PieceLooks, AnOpenerDrawnAsAPieceThatLightsIsLitOnceOpened) {
    const plat::Rect box{0, 0, 300, 200};
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"open1"});
        OpenerSpec s = OpenerSpec::movefun(1, 6);
        s.look = {.w = box.w, .h = box.h, .caption = "", .piece = "lightpanel"};
        defineOpener(lib, "Panel", s);
        familytest::addCloseUp(c, "zoom1", {{"Panel", "panel", 300, 150}});
    });
    auto fills = [](const std::vector<plat::Shape>& shapes) {
        std::vector<plat::Color> out;
        for (const plat::Shape& s : shapes)
            out.push_back(s.fill);
        return out;
    };
    auto drawn = [&](bool lit) {
        std::vector<plat::Shape> shapes;
        plat::Painter painter(shapes);
        scenery::drawPiece(painter, "lightpanel", box, {.lit = lit});
        return fills(shapes);
    };
    ASSERT_NE(drawn(true), drawn(false));
    p.go("zoom1");
    plat::ClipPtr mc = p.at("panel.mc");
    ASSERT_TRUE(mc);
    EXPECT_EQ(fills(mc->shapes()), drawn(false)) << "unlit while shut";
    ASSERT_TRUE(p.tap(*mc));
    p.wait(1000);
    ASSERT_TRUE(p.family("panel")->atEnd());
    std::vector<plat::Color> shown = fills(p.at("panel")->shapes());
    shown.resize(std::min(shown.size(), drawn(true).size()));
    EXPECT_EQ(shown, drawn(true)) << "lit once opened";
}

// ---------------------------------------------------------------- boards

// A filled place shows the item placed in it: the one its place takes, or the
// one the player put there, also when the set is shown again.
TEST(BoardLooks, APlacedItemShowsItsOwnPictureAlsoWhenShownAgain) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"gem1", "gem2", "coin1"});
        addSlotSet(c, lib, "Board",
                   {.scene = "zoom1",
                    .holder = "board",
                    .flagPrefix = "gem",
                    .count = 2,
                    .items = {"i4", "i5"},
                    .completion = SetCompletion::None,
                    .look = {.w = 300, .h = 200}});
        addSlotSet(c, lib, "Tray",
                   {.scene = "zoom1",
                    .holder = "tray",
                    .flagPrefix = "coin",
                    .count = 1,
                    .choice = PlaceChoice::Fixed,
                    .fixed = {{"i3"}},
                    .completion = SetCompletion::None,
                    .look = {.w = 200, .h = 200}});
        familytest::addCloseUp(c, "zoom1", {{"Board", "board", 100, 100}, {"Tray", "tray", 600, 100}});
    });
    p.put(1, 5);
    p.put(2, 4);
    p.put(3, 3);
    p.go("zoom1");
    p.dragItemOnto(5, "board");
    p.dragItemOnto(4, "board");
    p.dragItemOnto(3, "tray");
    ASSERT_TRUE(p.flag("gem2") && p.flag("coin1"));
    auto picture = [&](const std::string& path) {
        for (const plat::Shape& s : p.at(path)->shapes())
            if (s.kind == plat::ShapeKind::Picture) return s.text;
        return std::string();
    };
    EXPECT_EQ(picture("board.s1"), "⭐") << "the star went in first";
    EXPECT_EQ(picture("board.s2"), "💎");
    EXPECT_EQ(picture("tray.s1"), "🪙");
    p.go("main1");
    p.go("zoom1");
    EXPECT_EQ(picture("board.s1"), "⭐");
    EXPECT_EQ(picture("board.s2"), "💎");
}

// A numbered board writes each place's number over that place's own socket.
TEST(BoardLooks, ANumberedBoardWritesEachPlacesNumberOverIt) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"gem1", "gem2", "gem3"});
        addSlotSet(c, lib, "Board",
                   {.scene = "zoom1",
                    .holder = "board",
                    .flagPrefix = "gem",
                    .count = 3,
                    .items = {"i4", "i5"},
                    .completion = SetCompletion::None,
                    .look = {.w = 300, .h = 200},
                    .numberedPlaces = true});
        familytest::addCloseUp(c, "zoom1", {{"Board", "board", 100, 100}});
    });
    p.go("zoom1");
    const std::vector<plat::Shape> drawn = p.at("board")->shapes();
    for (int k = 1; k <= 3; ++k) {
        const plat::Clip& slot = *p.at("board.s" + std::to_string(k));
        plat::Rect place{slot.x, slot.y, 56, 56}; // the family's place size, in the board's frame
        const plat::Shape* number = nullptr;
        for (const plat::Shape& s : drawn)
            if (s.kind == plat::ShapeKind::Text && s.text == std::to_string(k)) number = &s;
        ASSERT_NE(number, nullptr) << "place " << k;
        double mid = number->box.x + number->box.w / 2;
        EXPECT_GT(mid, place.x) << "place " << k;
        EXPECT_LT(mid, place.right()) << "place " << k;
        EXPECT_LE(number->box.bottom(), place.y) << "over place " << k;
    }
}

// ---------------------------------------------------------------- clues

// Whatever a clue is written on, it shows the lock's answer in the lock's
// symbols, in order, and takes no press.
TEST(ClueLooks, EveryGroundShowsTheAnswerInItsSymbolsAndTakesNoPress) {
    CycleDialSpec lock{.symbols = {"A", "B", "C"}, .answer = {2, 3, 1}};
    for (art::ClueGround ground : {art::ClueGround::Plain, art::ClueGround::Pinned, art::ClueGround::Card,
                                   art::ClueGround::Screen, art::ClueGround::Wall}) {
        std::vector<plat::Shape> shapes;
        plat::Painter p(shapes);
        art::answerPaper(p, lock, "Code", {.paper = {.ground = ground}});
        std::vector<std::string> texts;
        for (const plat::Shape& s : shapes) {
            EXPECT_FALSE(s.hit) << static_cast<int>(ground);
            // A word's shadow is the same word again, drawn dark.
            if (s.kind == plat::ShapeKind::Text && s.text != "Code" && s.fill.a > 200)
                texts.push_back(s.text);
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"B", "C", "A"})) << static_cast<int>(ground);
    }
}
