// The level kit on the family test level: pick-ups with their room copies,
// drop stages, the opening's lock forms, dials counted from the answer, and
// clues drawn from their lock.

#include "tests/families/family_level.h"

#include "engine/art.h"
#include "engine/check.h"
#include "engine/kit.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;
using familytest::declare;
using familytest::Play;

namespace {

// Main1 gets a doorway into zoom1, which holds the key's pick-up; the room
// shows a copy of it beside the doorway.
void keyBehindADoorway(LevelConfig& c, plat::Library& lib, const kit::ScenePickUp& key) {
    declare(c, {"key_elsewhere"});
    c.items[0].taken = "key_taken";
    kit::defineScenePickUp(lib, key);
    SceneEntry& main1 = c.scenes[static_cast<size_t>(c.frameOf("main1") - 1)];
    kit::addDoorways(main1, {{"zoom1", "Shelf", "📚"}});
    kit::addRoomCopy(main1, key, "zoom1");
    SceneEntry zoom1 = kit::closeUp("zoom1", "The shelf", "main1");
    kit::addPickUp(zoom1, key, 500, 300);
    c.scenes.insert(c.scenes.end() - 1, std::move(zoom1));
}

} // namespace

// The copy in the room is only a picture: it takes no press, and once the
// pick-up is taken (by the flag the pick-up row names, else the item's own) the
// room no longer shows it.
TEST(KitPickUp, TheRoomCopyShowsUntilThePickUpIsTakenAndTakesNoPress) {
    const struct {
        const char* rowFlag;
        const char* setFlag;
    } cases[] = {{"", "key_taken"}, {"key_elsewhere", "key_elsewhere"}};
    for (const auto& k : cases) {
        kit::ScenePickUp key{
            .item = 1, .holderClass = "KeyHolder", .copyClass = "KeyCopy", .flag = k.rowFlag};
        Play p([&](LevelConfig& c, plat::Library& lib) { keyBehindADoorway(c, lib, key); });
        p.go("main1");
        ASSERT_TRUE(p.at("pt1")) << k.rowFlag;
        EXPECT_TRUE(p.at("pt1")->visible);
        EXPECT_FALSE(p.tap("pt1")) << "the copy took a press";
        EXPECT_TRUE(p.tap("zoom1"));
        p.wait(100);
        ASSERT_EQ(p.label(), "zoom1");
        EXPECT_TRUE(p.tap("pt1"));
        p.wait(1500);
        EXPECT_TRUE(p.flag(k.setFlag)) << k.rowFlag;
        EXPECT_TRUE(p.stored(k.setFlag)) << k.rowFlag;
        EXPECT_EQ(p.g().slotItem(1), 1);
        p.go("main1");
        ASSERT_TRUE(p.at("pt1"));
        EXPECT_FALSE(p.at("pt1")->visible) << "the room still shows a taken pick-up";
    }
}

// The close-up forms levels build their scene tables from.
namespace {

void noteClass(plat::Library& lib) {
    lib.define("Note").draw = [](const plat::Clip&, plat::Painter& pt) {
        pt.rect({0, 0, 300, 190}, plat::Color::rgb(0xFFFFFF));
    };
}

} // namespace

// A clue close-up sets and stores its flag on every showing, so a game reset
// between two looks still counts the second look.
TEST(KitCloseUps, AClueCloseUpSetsItsFlagOnEveryShowing) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        declare(c, {"clue_seen1"});
        noteClass(lib);
        c.scenes.insert(c.scenes.end() - 1,
                        kit::clueCloseUp("zoom1", "Poster", "main1", "Note", "clue_seen1"));
    });
    p.go("main1");
    EXPECT_FALSE(p.flag("clue_seen1"));
    p.go("zoom1");
    ASSERT_TRUE(p.at("note")) << "the clue's note is not on its close-up";
    EXPECT_TRUE(p.flag("clue_seen1"));
    EXPECT_TRUE(p.stored("clue_seen1"));
    p.data().set("clue_seen1", false);
    p.go("main1");
    p.go("zoom1");
    EXPECT_TRUE(p.flag("clue_seen1")) << "a second showing did not set the flag again";
}

// The pick-up on a pick-up close-up is taken by a tap, and the furniture it
// lies beside takes no press of its own.
TEST(KitCloseUps, APickUpCloseUpsPickUpIsTakenByATap) {
    kit::ScenePickUp key{.item = 1, .holderClass = "KeyHolder"};
    Play p([&](LevelConfig& c, plat::Library& lib) {
        c.items[0].taken = "key_taken";
        kit::defineScenePickUp(lib, key);
        c.scenes.insert(c.scenes.end() - 1, kit::pickUpCloseUp("zoom1", "Shelf", "main1", key, "📚"));
    });
    p.go("zoom1");
    ASSERT_TRUE(p.at("pt1"));
    EXPECT_TRUE(p.tap("pt1"));
    p.wait(1500);
    EXPECT_TRUE(p.stored("key_taken"));
    EXPECT_EQ(p.g().slotItem(1), 1);
}

// An item close-up is a look at an item, not a place: showing it leaves the
// stored scene and the save mark as the room left them.
TEST(KitCloseUps, AnItemCloseUpRecordsNothing) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        noteClass(lib);
        c.scenes.insert(c.scenes.end() - 1,
                        kit::itemCloseUp("iner1", "The note", {{"Note", "note", 200, 150}}));
    });
    p.go("main2");
    p.trace.clear();
    p.go("iner1");
    ASSERT_TRUE(p.at("note"));
    for (const std::string& line : p.trace) {
        EXPECT_NE(line.rfind("store labelname", 0), 0u) << line;
        EXPECT_NE(line.rfind("store saved", 0), 0u) << line;
    }
    EXPECT_EQ(p.g().sharedobj->get("labelname").asText(), "main2");
}

// Blank pages fill the table up to a frame, so the next scene stands where the
// level numbers it; a table already that long is left as it is.
TEST(KitCloseUps, BlanksFillTheTableUpToAFrame) {
    const struct { int count, have, sizeAfter; } cases[] = {{5, 1, 5}, {5, 5, 5}, {3, 4, 4}, {0, 0, 0}};
    for (const auto& k : cases) {
        std::vector<SceneEntry> s(static_cast<size_t>(k.have), kit::page("start"));
        kit::blanksTo(s, k.count);
        ASSERT_EQ(static_cast<int>(s.size()), k.sizeAfter) << k.count << " from " << k.have;
        for (size_t n = static_cast<size_t>(k.have); n < s.size(); ++n) {
            EXPECT_EQ(s[n].kind, SceneKind::Page);
            EXPECT_EQ(s[n].label, "");
        }
    }
}

// Numbered flag names, in order, with the number before any suffix.
// The table of spots a level's rooms and close-ups are built from: a key
// with a room copy and a knife with none.
namespace {

const kit::ScenePickUp& spotPickUp(int item) {
    static const kit::ScenePickUp rows[] = {
        {.item = 1, .holderClass = "KeyHolder", .copyClass = "KeyCopy"},
        {.item = 2, .holderClass = "KnifeHolder"},
    };
    return kit::pickUpOf(rows, item);
}

const std::vector<kit::Spot>& spotTable() {
    static const std::vector<kit::Spot> rows = {
        {1, "main1", "Shelf", "📚", {}, 1},
        {}, // a blank frame
        {2, "main2", "Desk", "🖊️", {}, 1},
        {3, "main1", "Poster", "🖼️", {{"Note", "note", 200, 150}}, 2, "clue_seen1"},
        {4, "main1", "Wall", "🧱"},
        {5, "main1", "Exit lock", "🔒", {}, 0, "", false},
    };
    return rows;
}

std::vector<std::string> propClasses(const SceneEntry& e) {
    std::vector<std::string> out;
    for (const Prop& p : e.props)
        out.push_back(p.className);
    return out;
}

} // namespace

// A room has a doorway into each spot that stands in it, in table order, and
// none into a blank frame, another room's spot or one reached another way; it
// pictures only the pick-ups that have a room copy.
TEST(KitSpots, ARoomHasADoorwayIntoEachOfItsOwnSpots) {
    SceneEntry room = kit::spotRoom("main1", "Hall", spotTable(), {}, spotPickUp);
    std::vector<std::string> doors;
    for (const Hotspot& h : room.hotspots)
        doors.push_back(h.name);
    EXPECT_EQ(doors, (std::vector<std::string>{"zoom1", "zoom3", "zoom4"}));
    EXPECT_EQ(room.furniture.size(), 3u) << "a doorway without its pictogram";
    EXPECT_EQ(kit::doorwaysIn(spotTable(), "main1"), 3u);
    EXPECT_EQ(propClasses(room), (std::vector<std::string>{"KeyCopy"}));
    EXPECT_EQ(propClasses(kit::spotRoom("main2", "Study", spotTable(), {}, spotPickUp)),
              (std::vector<std::string>{"KeyCopy"}));
}

// A row of rooms: each has a chevron on its left to the room before it and
// on its right to the room after it, captioned with that room's caption, and
// the spots that stand in it; the rooms at the ends have one chevron.
TEST(KitSpots, EachRoomOfARowHasAChevronToEachNeighbourAndItsOwnSpots) {
    const std::vector<kit::RoomName> row = {{"main1", "Hall"}, {"main2", "Study"}, {"main3", "Cellar"}};
    struct Case {
        size_t k;
        std::vector<std::string> ways; // the hotspots that are not spots, with their captions
    };
    for (const Case& c :
         {Case{0, {"main2 Study"}}, Case{1, {"main1 Hall", "main3 Cellar"}}, Case{2, {"main2 Study"}}}) {
        SceneEntry room =
            kit::roomInRow(row, c.k, "hall", {{"rug", kit::standing("rug")}}, spotTable(), spotPickUp);
        EXPECT_EQ(room.label, row[c.k].label);
        EXPECT_EQ(room.theme, "hall");
        ASSERT_EQ(room.pieces.size(), 1u);
        std::vector<std::string> ways, spots;
        for (const Hotspot& h : room.hotspots)
            if (h.name.rfind("zoom", 0) == 0)
                spots.push_back(h.name);
            else
                ways.push_back(h.name + " " + h.caption);
        EXPECT_EQ(ways, c.ways) << "room " << c.k;
        EXPECT_EQ(spots.size(), kit::doorwaysIn(spotTable(), row[c.k].label)) << "room " << c.k;
    }
}

// A spot's close-up leads back to its room and holds its props; its pick-up
// lies beside them, or in the middle where there are none; one that holds
// nothing says so; showing one with a clue sets the clue's flag.
TEST(KitSpots, ASpotsCloseUpHoldsItsPropsItsPickUpAndItsClue) {
    const std::vector<kit::Spot>& t = spotTable();
    SceneEntry shelf = kit::spotCloseUp(t[0], spotPickUp, 700);
    EXPECT_EQ(shelf.label, "zoom1");
    EXPECT_EQ(shelf.backFrame, "main1");
    ASSERT_EQ(propClasses(shelf), (std::vector<std::string>{"KeyHolder"}));
    EXPECT_EQ(shelf.props[0].x, 480);
    EXPECT_TRUE(shelf.furniture.empty());
    SceneEntry poster = kit::spotCloseUp(t[3], spotPickUp, 700);
    ASSERT_EQ(propClasses(poster), (std::vector<std::string>{"Note", "KnifeHolder"}));
    EXPECT_EQ(poster.props[1].x, 700);
    SceneEntry wall = kit::spotCloseUp(t[4], spotPickUp, 700);
    ASSERT_EQ(wall.furniture.size(), 1u);
    EXPECT_EQ(wall.furniture[0].emoji, "🧱");
    EXPECT_EQ(wall.furniture[0].caption, "Nothing here");

    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"clue_seen1"});
        noteClass(lib);
        kit::defineScenePickUp(lib, spotPickUp(2));
        c.scenes.insert(c.scenes.end() - 1, poster);
    });
    p.go("main1");
    EXPECT_FALSE(p.flag("clue_seen1"));
    p.go("zoom3");
    EXPECT_TRUE(p.flag("clue_seen1"));
}

// A spot's piece is seen near open, its find lying in it; a piece whose open
// state is broken (a mirror) stays whole, the find lying on it.
TEST(KitSpots, APieceSeenNearOpensForItsFindUnlessOpeningBreaksIt) {
    for (const char* kind : {"wardrobe", "mirror"}) {
        kit::Spot s{.zoom = 5, .room = "main1", .caption = "Thing", .pickUp = 1, .piece = {.kind = kind}};
        SceneEntry e = kit::spotCloseUp(s, spotPickUp, 700);
        ASSERT_EQ(e.pieces.size(), 1u) << kind;
        EXPECT_EQ(e.pieces[0].piece.looks.shownOpen, std::string(kind) == "wardrobe") << kind;
    }
}

// A prop standing on the piece a close-up shows near: a lock with its foot
// where the row says and its middle across the piece, a thing lying where
// things lie in the piece, nothing added for another spot or to a close-up
// that shows no piece.
TEST(KitSpots, APropStandsOnThePieceSeenNear) {
    kit::Spot safe{.zoom = 5, .room = "main1", .caption = "Safe", .piece = kit::standing("cabinet")};
    SceneEntry e = kit::spotCloseUp(safe, spotPickUp, 700);
    ASSERT_EQ(e.pieces.size(), 1u);
    const plat::Rect box = *e.pieces[0].piece.box;
    kit::standOnNear(e, safe,
                     {{5, {"Lock", "lockMc"}, 200, 100, 0.5, 0.6},
                      {5, {"Key", "pick1"}, 0, 30, 0.5, 0},
                      {6, {"Other", "other"}, 200, 100, 0.5, 0.6}});
    ASSERT_EQ(propClasses(e), (std::vector<std::string>{"Lock", "Key"}));
    EXPECT_DOUBLE_EQ(e.props[0].x + 100, box.x + box.w / 2) << "the lock is not across the middle";
    EXPECT_DOUBLE_EQ(e.props[0].y + 100, box.y + box.h * 0.6) << "the lock's foot is not where the row says";
    EXPECT_DOUBLE_EQ(e.props[1].y + 30, scenery::inside("cabinet", box).bottom())
        << "the thing does not lie where things lie in the piece";

    kit::Spot note{.zoom = 5, .room = "main1", .caption = "Note", .props = {{"Note", "note", 300, 200}}};
    SceneEntry bare = kit::spotCloseUp(note, spotPickUp, 700);
    kit::standOnNear(bare, note, {{5, {"Lock", "lockMc"}, 200, 100, 0.5, 0.6}});
    EXPECT_EQ(propClasses(bare), (std::vector<std::string>{"Note"}));
}

TEST(KitState, NumberedNamesRunFromFirstToLast) {
    const struct {
        const char *prefix, *suffix;
        int from, to;
        std::vector<std::string> names;
    } cases[] = {
        {"i", "_taken", 1, 3, {"i1_taken", "i2_taken", "i3_taken"}},
        {"open", "", 9, 11, {"open9", "open10", "open11"}},
        {"main", "", 4, 4, {"main4"}},
        {"Clue", "_Saw", 2, 1, {}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(kit::numbered(k.prefix, k.from, k.to, k.suffix), k.names) << k.prefix << k.from;
}

// A reward written as Reward::of sets the item's own taken flag.
TEST(KitPickUp, ARewardTakesTheItemsOwnFlag) {
    Play p([&](LevelConfig& c, plat::Library& lib) {
        c.items[2].taken = "coin_taken";
        defineOpener(lib, "Box",
                     {.flag = "box_open", .opening = {.frames = 3, .rewards = {Reward::of(3, 20, 20)}}});
        declare(c, {"box_open"});
        familytest::addCloseUp(c, "zoom1", {{"Box", "box", 300, 200}});
    });
    p.go("zoom1");
    EXPECT_TRUE(p.tap("box.mc"));
    p.wait(500);
    EXPECT_TRUE(p.tap("box.pt3"));
    p.wait(1500);
    EXPECT_TRUE(p.stored("coin_taken"));
    EXPECT_EQ(p.g().slotItem(1), 3);
}

// A single drop takes its item once, and over its part (here a drop area on
// the box) where it names one: the drop sets its flag, and with the flag
// already set the item is refused.
TEST(KitDrops, ASingleDropTakesItsItemOnceOverItsPart) {
    const struct {
        const char* part;
        bool flagFirst;
        const char* missOnto; // a place the drop is refused at; empty: none
        const char* onto;
        bool taken;
    } cases[] = {
        {"", false, "", "box", true},
        {"hit", false, "box", "box.hit", true},
        {"", true, "", "box", false},
    };
    for (const auto& k : cases) {
        std::string what = std::string("part '") + k.part + "'" + (k.flagFirst ? ", flag set first" : "");
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"box_hit"});
            plat::ClipClass& box = lib.define("Box");
            box.draw = [](const plat::Clip&, plat::Painter& pt) {
                pt.rect({0, 0, 200, 200}, plat::Color::rgb(0x806040));
            };
            box.children = {kit::dropAreaOn(lib, "Box", "hit", {.area = {0, 0, 50, 50}}, 145, 145)};
            familytest::addCloseUp(c, "zoom1", {{"Box", "box", 300, 200}});
            kit::addSingleDrops(c, {{"zoom1", "i1", "box_hit", "box", k.part}});
        });
        if (k.flagFirst) p.set({"box_hit"});
        p.put(1, 1);
        p.go("zoom1");
        if (*k.missOnto) {
            p.dragItemOnto(1, k.missOnto);
            p.wait(500);
            EXPECT_FALSE(p.flag("box_hit")) << what << ": taken off its part";
            ASSERT_TRUE(p.root->slotHolding(1)) << what;
        }
        p.dragItemOnto(1, k.onto);
        p.wait(500);
        EXPECT_EQ(p.stored("box_hit"), k.taken) << what;
        EXPECT_EQ(p.root->slotHolding(1) == nullptr, k.taken) << what;
    }
}

// Each drop stage takes only its own item, and only while the clip stands at
// its stop: the weight before the rope changes nothing.
TEST(KitStages, EachDropStageTakesItsOwnItemAtItsOwnStop) {
    StagedClipSpec wheel;
    wheel.stages = {StageSpec{.frame = 1, .flag = "rope_hit", .trigger = Trigger::Drop, .accepts = 1},
                    StageSpec{.frame = 5,
                              .label = "a2",
                              .flag = "weight_hit",
                              .trigger = Trigger::Drop,
                              .accepts = 2,
                              .hitPart = "whit"}};
    wheel.opening.frames = 9;
    wheel.children = {{"Spot", "whit", 1, 9, 10, 10}};
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"rope_hit", "weight_hit"});
        lib.define("Spot").draw = [](const plat::Clip&, plat::Painter& pt) {
            pt.rect({0, 0, 60, 60}, plat::Color::rgb(0xFFFFFF));
        };
        defineStagedClip(lib, "Wheel", wheel);
        familytest::addCloseUp(c, "zoom1", {{"Wheel", "wheel", 300, 200}});
        for (const StageSpec& st : wheel.stages)
            c.drops.push_back(stageDrop(st, "zoom1", "wheel"));
    });
    p.put(1, 1);
    p.put(2, 2);
    p.go("zoom1");
    p.dragItemOnto(2, "wheel.whit");
    p.wait(500);
    EXPECT_FALSE(p.flag("weight_hit"));
    EXPECT_EQ(p.family("wheel")->currentFrame(), 1);
    EXPECT_TRUE(p.root->slotHolding(2)) << "the weight left the strip";

    p.dragSlotOnto(1, "wheel");
    p.wait(500);
    EXPECT_TRUE(p.stored("rope_hit"));
    EXPECT_EQ(p.family("wheel")->currentFrameLabel(), "a2");

    p.dragItemOnto(2, "wheel.whit");
    p.wait(500);
    EXPECT_TRUE(p.stored("weight_hit"));
    EXPECT_TRUE(p.family("wheel")->atEnd());
}

// The opening's lock: by default on through the run and back before the last
// frame; `lock = false` never touches it; `holdLock` keeps it to the last frame.
TEST(KitOpening, TheOpeningsLockForms) {
    const struct {
        const char* name;
        bool lock, hold;
        bool lockedMidRun, lockedBeforeLast, lockedAtEnd;
    } cases[] = {
        {"default", true, false, true, false, false},
        {"no lock", false, false, false, false, false},
        {"held", true, true, true, true, false},
    };
    for (const auto& k : cases) {
        Play p([&](LevelConfig& c, plat::Library& lib) {
            declare(c, {"door_hit"});
            ReactClipSpec s{.flag = "door_hit",
                            .opening = {.frames = 10, .lock = k.lock, .holdLock = k.hold}};
            defineReactClip(lib, "Door", s);
            familytest::addCloseUp(c, "zoom1", {{"Door", "door", 300, 200}});
        });
        p.go("zoom1");
        playReaction(*p.at("door"));
        plat::ClipPtr door = p.at("door");
        auto waitForFrame = [&](int f) {
            for (int n = 0; n < 200 && door->currentFrame() != f; ++n)
                p.wait(5);
            ASSERT_EQ(door->currentFrame(), f) << k.name;
        };
        waitForFrame(4);
        EXPECT_EQ(p.data().locked(), k.lockedMidRun) << k.name;
        waitForFrame(9);
        EXPECT_EQ(p.data().locked(), k.lockedBeforeLast) << k.name;
        waitForFrame(10);
        EXPECT_TRUE(p.family("door")->atEnd()) << k.name;
        EXPECT_EQ(p.data().locked(), k.lockedAtEnd) << k.name;
    }
}

// A lock given only its answer has one dial for each figure of it, and the
// last dial counts towards the solve.
TEST(KitDials, ALockHasADialForEachFigureOfItsAnswer) {
    CycleDialSpec s{.solvedFlag = "lock_open", .positions = 5, .answer = {2, 1, 1, 3}};
    Play p([&](LevelConfig& c, plat::Library& lib) {
        declare(c, {"lock_open"});
        s.opening.frames = 4;
        defineCycleDial(lib, "Lock", s);
        familytest::addCloseUp(c, "zoom1", {{"Lock", "lock", 200, 200}});
    });
    p.go("zoom1");
    ASSERT_TRUE(p.at("lock.N4"));
    EXPECT_FALSE(p.at("lock.N5"));
    p.tap("lock.N1");
    EXPECT_FALSE(p.flag("lock_open"));
    p.tap("lock.N4");
    EXPECT_FALSE(p.flag("lock_open")) << "solved without its fourth dial";
    p.tap("lock.N4");
    EXPECT_TRUE(p.flag("lock_open"));
}

// A clue drawn from its lock shows the lock's answer in the lock's own
// symbols, and none of it takes a press.
TEST(KitArt, AClueShowsItsLocksAnswerAndTakesNoPress) {
    const struct {
        std::vector<std::string> symbols;
        std::vector<int> answer;
        std::vector<std::string> shown;
    } cases[] = {
        {{}, {4, 1, 10}, {"3", "0", "9"}},
        {countingSymbols(12), {6, 10, 8}, {"6", "10", "8"}},
        {{"⭐", "❤️", "🔷"}, {3, 1}, {"🔷", "⭐"}},
    };
    for (const auto& k : cases) {
        CycleDialSpec lock{.symbols = k.symbols, .answer = k.answer};
        std::vector<plat::Shape> shapes;
        plat::Painter p(shapes);
        art::answerDials(p, lock, 50, 50, 30, 80);
        std::vector<std::string> texts;
        for (const plat::Shape& s : shapes) {
            EXPECT_FALSE(s.hit) << "a clue shape takes a press";
            if (s.kind == plat::ShapeKind::Text) texts.push_back(s.text);
        }
        EXPECT_EQ(texts, k.shown);
        shapes.clear();
        art::answerText(p, lock, {0, 0, 300, 40}, 20);
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].text, dialAnswerText(lock));
        EXPECT_FALSE(shapes[0].hit);
    }
}

// A paper clue of a lock's answer shows the dials it is given in the lock's
// symbols and in order, in rows centred on a paper sized to them; the clip
// takes no press and keeps its own copy of the lock.
TEST(KitArt, AnAnswerPaperShowsItsDialsCentredOnAPaperSizedToThem) {
    const struct {
        const char* what;
        art::AnswerPaper look;
        std::vector<std::string> shown;
        double w, h;
        size_t rows;
    } cases[] = {
        {"the whole answer", {}, {"B", "E", "A", "C", "D"}, 180 + 4 * 80, 170, 1},
        {"a part", {.from = 2, .to = 3}, {"E", "A"}, 180 + 80, 170, 1},
        {"rows of two", {.perRow = 2}, {"B", "E", "A", "C", "D"}, 180 + 80, 170 + 2 * 80, 3},
        {"rows of two further apart",
         {.perRow = 2, .rowStep = 100},
         {"B", "E", "A", "C", "D"},
         180 + 80,
         170 + 2 * 100,
         3},
        {"one dial on a wider paper", {.minW = 400, .from = 4, .to = 4}, {"C"}, 400, 170, 1},
        {"a part past the answer's end", {.from = 4, .to = 9}, {"C", "D"}, 180 + 80, 170, 1},
    };
    for (const auto& k : cases) {
        plat::Library lib;
        {
            CycleDialSpec lock{.symbols = {"A", "B", "C", "D", "E"}, .answer = {2, 5, 1, 3, 4}};
            kit::defineAnswerClue(lib, "Clue", "The code", lock, k.look);
        }
        plat::ClipPtr clue = lib.create("Clue");
        EXPECT_FALSE(clue->mouseEnabled) << k.what;
        std::vector<plat::Shape> shapes;
        plat::Painter p(shapes);
        lib.find("Clue")->draw(*clue, p);
        ASSERT_FALSE(shapes.empty()) << k.what;
        EXPECT_EQ(shapes[0].box.w, k.w) << k.what;
        EXPECT_EQ(shapes[0].box.h, k.h) << k.what;
        std::vector<std::string> texts;
        std::map<double, std::vector<double>> rows; // dial centres by row
        for (const plat::Shape& s : shapes) {
            EXPECT_FALSE(s.hit) << k.what << ": a clue shape takes a press";
            if (s.kind == plat::ShapeKind::Text && s.text != "The code") texts.push_back(s.text);
            if (s.kind == plat::ShapeKind::Ellipse)
                rows[s.box.y + s.box.h / 2].push_back(s.box.x + s.box.w / 2);
        }
        EXPECT_EQ(texts, k.shown) << k.what;
        EXPECT_EQ(rows.size(), k.rows) << k.what;
        if (rows.empty()) continue;
        const std::vector<double>& full = rows.begin()->second;
        EXPECT_DOUBLE_EQ(full.front() + full.back(), k.w) << k.what << ": the dials are off the middle";
        EXPECT_LE(rows.rbegin()->first + k.look.r, k.h) << k.what << ": the last row hangs off the paper";
        EXPECT_DOUBLE_EQ(rows.rbegin()->first - rows.begin()->first, k.h - k.look.h)
            << k.what << ": the paper grows by other than the step between its rows";
    }
}

// A paper clip takes no press and draws its paper and heading under what the
// level draws on it.
TEST(KitArt, APaperDrawsItsHeadingUnderTheLevelsDrawing) {
    plat::Library lib;
    kit::definePaper(lib, "Note", "A note", 300, 120, {.headingY = 16, .corner = 8}, [](plat::Painter& p) {
        art::Decor(p).text({10, 50, 280, 40}, "1 2 3", 24, art::kDark);
    });
    plat::ClipPtr note = lib.create("Note");
    EXPECT_FALSE(note->mouseEnabled);
    std::vector<plat::Shape> shapes;
    plat::Painter p(shapes);
    lib.find("Note")->draw(*note, p);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].box.w, 300);
    EXPECT_EQ(shapes[0].box.h, 120);
    EXPECT_EQ(shapes[0].radius, 8);
    EXPECT_EQ(shapes[1].text, "A note");
    EXPECT_EQ(shapes[1].box.y, 16);
    EXPECT_EQ(shapes[2].text, "1 2 3");
}

// Items that share a name are told apart by their picture: a badge or another
// pictogram clears the level check, and the strip draws the badge on the tile.
TEST(KitArt, TwoItemsOfOneNameGetDifferentPictures) {
    const struct {
        const char* what;
        std::string emoji2, badge1, badge2;
        bool alike;
    } cases[] = {
        {"same pictogram, no badge", "🍶", "", "", true},
        {"same pictogram, same badge", "🍶", "1", "1", true},
        {"same pictogram, badges 1 and 2", "🍶", "1", "2", false},
        {"another pictogram", "🍾", "", "", false},
    };
    for (const auto& k : cases) {
        Play p([&](LevelConfig& c, plat::Library&) {
            c.items[1] = {"Bottle", "🍶", "", k.badge1};
            c.items[2] = {"Bottle", k.emoji2, "", k.badge2};
        });
        std::vector<std::string> lines = checkLevel(p.root->config(), p.root->library());
        bool reported = std::any_of(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("share the name") != l.npos; });
        EXPECT_EQ(reported, k.alike) << k.what;

        // What the strip's tile shows of each: its pictogram and any badge text.
        auto tile = [&](int item) {
            std::vector<plat::Shape> shapes;
            plat::Painter painter(shapes);
            art::itemPicture(painter, p.root->config(), item, {0, 0, 48, 48});
            std::string seen;
            for (const plat::Shape& s : shapes) {
                EXPECT_FALSE(s.hit) << k.what << ": a picture takes a press";
                seen += s.kind == plat::ShapeKind::Text ? "[" + s.text + "]" : s.text;
            }
            return seen;
        };
        EXPECT_EQ(tile(2) == tile(3), k.alike) << k.what << ": " << tile(2) << " / " << tile(3);
    }
}

// The badge that tells items of one name apart is the strip's: a pick-up on
// offer carries it, one lying where it is found and its copy in the room show
// only the thing itself.
TEST(KitPickUp, AThingLyingWhereItIsFoundShowsNoStripBadge) {
    for (bool lying : {false, true}) {
        kit::ScenePickUp key{.item = 1, .holderClass = "KeyHolder", .copyClass = "KeyCopy", .lying = lying};
        Play p([&](LevelConfig& c, plat::Library& lib) {
            c.items[0].badge = "7";
            keyBehindADoorway(c, lib, key);
        });
        auto words = [](const plat::Clip& c) {
            std::vector<std::string> out;
            for (const plat::Shape& s : c.shapes())
                if (s.kind == plat::ShapeKind::Text) out.push_back(s.text);
            return out;
        };
        p.go("main1");
        ASSERT_TRUE(p.at("pt1"));
        EXPECT_EQ(words(*p.at("pt1")), std::vector<std::string>{}) << "the room copy, lying " << lying;
        p.go("zoom1");
        ASSERT_TRUE(p.at("pt1"));
        EXPECT_EQ(words(*p.at("pt1")), lying ? std::vector<std::string>{} : std::vector<std::string>{"7"})
            << "the pick-up, lying " << lying;
    }
}

// A decoration laid over a doorway takes no press: the doorway under it still
// leads into its close-up, and the decoration itself is never what is pressed.
TEST(KitArt, ADecorationTakesNoPress) {
    Play p([](LevelConfig& c, plat::Library& lib) {
        kit::ScenePickUp key{.item = 1, .holderClass = "KeyHolder", .copyClass = "KeyCopy"};
        keyBehindADoorway(c, lib, key);
        lib.define("Poster").draw = [](const plat::Clip&, plat::Painter& painter) {
            art::Decor d(painter);
            d.rect({0, 0, 1000, 600}, art::kShade);
            d.picture({0, 0, 600, 600}, "🖼️");
            d.text({0, 0, 1000, 600}, "A poster over everything", 40, art::kInk);
            art::note(painter, {0, 0, 1000, 300}, "Words on the poster", 30, art::kPaper);
            art::badge(painter, 200, 200, 150, "7");
        };
        c.scenes[static_cast<size_t>(c.frameOf("main1") - 1)].props.push_back({"Poster", "poster", 0, 0});
    });
    p.go("main1");
    ASSERT_TRUE(p.at("poster"));
    EXPECT_FALSE(p.tap("poster")) << "the decoration took a press";
    EXPECT_TRUE(p.tap("zoom1")) << "the decoration kept the press from the doorway";
    p.wait(100);
    EXPECT_EQ(p.label(), "zoom1");
}

// Words are drawn in the ink readable on their ground.
TEST(KitArt, TextIsReadableOnItsGround) {
    const struct {
        plat::Color ground;
        plat::Color ink;
    } cases[] = {
        {art::kPaper, art::kDark},
        {plat::Color::rgb(0xFFE066), art::kDark}, // cream, yellow
        {art::kGold, art::kDark},
        {art::kWood, art::kInk},
        {plat::Color::rgb(0x1A1410), art::kInk},
        {plat::Color::rgb(0x2E6FD0), art::kInk}, // black, blue
    };
    for (const auto& k : cases)
        EXPECT_EQ(art::inkOn(k.ground), k.ink)
            << int(k.ground.r) << "," << int(k.ground.g) << "," << int(k.ground.b);
}
