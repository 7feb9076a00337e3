// Drawn rooms from the kit's tables: the layout of a room's pieces, the piece
// that is the button into its close-up, the ways at the play area's edges,
// the room copy lying on its piece and the close-up drawn near.

#include "tests/families/family_level.h"

#include "engine/game_mc.h"
#include "engine/kit.h"

#include <gtest/gtest.h>

using namespace engine;
using familytest::declare;
using familytest::Play;
using plat::Rect;
using scenery::Place;

namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() - 0.5 && b.x < a.right() - 0.5 && a.y < b.bottom() - 0.5 && b.y < a.bottom() - 0.5;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.right() <= outer.right() + 0.5 &&
           inner.bottom() <= outer.bottom() + 0.5;
}

struct Laid {
    std::string name, on;
    Rect box;
    Place place = Place::Floor;
    // Where it is seen: a piece on a side wall reaches beyond its box towards the edge.
    Rect seen() const {
        if (place != Place::LeftWall && place != Place::RightWall) return box;
        scenery::RoomBox room = scenery::roomBox(kPlayArea);
        return scenery::seenOnSideWall(room, scenery::wallSpotOf(room, place == Place::LeftWall, box));
    }
};

// Every piece of a laid-out room, hotspots' and still ones, with its box.
std::vector<Laid> piecesOf(const SceneEntry& room) {
    std::vector<Laid> out;
    for (const Hotspot& h : room.hotspots)
        if (h.piece.named()) {
            EXPECT_TRUE(h.piece.box) << h.name << " was not laid out";
            if (!h.piece.box) continue;
            Rect b = *h.piece.box;
            EXPECT_TRUE(b.x == h.x && b.y == h.y && b.w == h.w && b.h == h.h) << h.name << ": not its box";
            out.push_back({h.name, h.piece.on, b, h.piece.where()});
        }
    for (const StillPiece& s : room.pieces) {
        EXPECT_TRUE(s.piece.box) << s.name << " was not laid out";
        if (s.piece.box) out.push_back({s.name, s.piece.on, *s.piece.box, s.piece.where()});
    }
    return out;
}

// `a` stands on `b`, or on what stands on `b`.
bool standsOn(const std::vector<Laid>& all, const Laid& a, const Laid& b) {
    std::string on = a.on;
    for (int depth = 0; !on.empty() && depth < 8; ++depth) {
        if (on == b.name) return true;
        auto it = std::find_if(all.begin(), all.end(), [&](const Laid& l) { return l.name == on; });
        on = it == all.end() ? "" : it->on;
    }
    return false;
}

Hotspot spotAt(std::string name, std::string kind, std::optional<Place> place = {}, std::string on = "") {
    return {.name = std::move(name),
            .caption = "A piece",
            .piece = {.kind = std::move(kind), .place = place, .on = on}};
}

// Rooms of every kind of crowding: the usual furniture of a study, a room of
// a dozen spots, one of nothing but tall cupboards, things on things, the
// side walls, a piece further forward, and the ways to other rooms.
std::vector<SceneEntry> rooms() {
    SceneEntry study = kit::room("main1", "Study", "study");
    study.hotspots = {spotAt("zoom1", "wardrobe"),
                      spotAt("zoom2", "desk"),
                      spotAt("zoom3", "box", Place::OnPiece, "zoom2"),
                      spotAt("zoom4", "picture"),
                      spotAt("zoom5", "clock"),
                      spotAt("zoom6", "bookcase"),
                      spotAt("zoom7", "window"),
                      spotAt("zoom8", "plant")};
    study.hotspots.push_back(kit::arrow("main2", kit::Side::Right, "To the hall"));
    study.pieces = {{"rug", {.kind = "rug"}}};

    SceneEntry crowded = kit::room("main2", "Hall", "hall");
    const char* kinds[] = {"wardrobe", "cabinet", "drawers", "safe",        "sofa",  "armchair",
                           "fridge",   "picture", "poster",  "noticeboard", "clock", "window"};
    for (int k = 0; k < 12; ++k)
        crowded.hotspots.push_back(spotAt("zoom" + std::to_string(10 + k), kinds[k]));
    crowded.hotspots.push_back(kit::arrow("main1", kit::Side::Left, "To the study"));
    Hotspot back = kit::arrow("downbtn", kit::Side::Middle, "Back");
    back.leadsTo = "main1";
    crowded.hotspots.push_back(back);

    SceneEntry tall = kit::room("main3", "Store", "cellar");
    for (int k = 0; k < 9; ++k)
        tall.hotspots.push_back(spotAt("zoom" + std::to_string(30 + k), "wardrobe"));

    SceneEntry stacked = kit::room("main4", "Kitchen", "kitchen");
    stacked.pieces = {{"table", {.kind = "table"}}, {"shelf", {.kind = "shelf"}}};
    stacked.hotspots = {
        spotAt("zoom40", "box", Place::OnPiece, "table"),  spotAt("zoom41", "vase", Place::OnPiece, "table"),
        spotAt("zoom42", "box", Place::OnPiece, "zoom40"), spotAt("zoom43", "vase", Place::OnPiece, "shelf"),
        spotAt("zoom44", "picture", Place::LeftWall),      spotAt("zoom45", "window", Place::RightWall),
        spotAt("zoom46", "picture", Place::LeftWall)};
    Hotspot forward = spotAt("zoom47", "table");
    forward.piece.depth = 0.5;
    stacked.hotspots.push_back(forward);
    stacked.hotspots.push_back(kit::arrow("main1", kit::Side::Left, "To the study"));
    return {study, crowded, tall, stacked};
}

} // namespace

// No two pieces of a laid-out room cover each other unless one stands on the
// other; every piece lies in the play area, clear of the strip's column, the
// title and the ways to other rooms.
TEST(KitLayout, PiecesNeitherCoverEachOtherNorLeaveThePlayArea) {
    for (SceneEntry room : rooms()) {
        kit::layOut(room);
        std::vector<Laid> all = piecesOf(room);
        std::vector<Rect> ways;
        for (const Hotspot& h : room.hotspots)
            if (!h.piece.named()) ways.push_back({h.x, h.y, h.w, h.h});
        for (size_t i = 0; i < all.size(); ++i) {
            const Laid& a = all[i];
            EXPECT_TRUE(within(a.box, kPlayArea)) << room.label << " " << a.name << " leaves the play area";
            EXPECT_LE(a.box.right(), 1070) << room.label << " " << a.name << " reaches the strip's column";
            EXPECT_GT(a.box.w, 20) << room.label << " " << a.name << " shrank to nothing";
            for (const Rect& w : ways)
                EXPECT_FALSE(overlap(a.seen(), w)) << room.label << " " << a.name << " covers a way";
            for (size_t j = i + 1; j < all.size(); ++j) {
                const Laid& b = all[j];
                if (standsOn(all, a, b) || standsOn(all, b, a)) continue;
                EXPECT_FALSE(overlap(a.box, b.box)) << room.label << ": " << a.name << " covers " << b.name;
            }
        }
        for (const Rect& w : ways)
            EXPECT_TRUE(within(w, kPlayArea)) << room.label << ": a way leaves the play area";
    }
}

// In scale: a piece stands at its natural size where there is room, one on
// another has its foot on the other's top, one further forward is larger and
// lower, and the ways stand at the edges (the way back at the bottom centre).
TEST(KitLayout, PiecesStandInScaleWhereTheyBelong) {
    std::vector<SceneEntry> rs = rooms();
    SceneEntry& study = rs[0];
    kit::layOut(study);
    scenery::RoomBox box = scenery::roomBox(kPlayArea);
    const Hotspot* wardrobe = kit::hotspot(study, "zoom1");
    const scenery::Kind& w = scenery::kind("wardrobe");
    EXPECT_NEAR(wardrobe->h / wardrobe->w, w.h / w.w, 0.01) << "a piece out of proportion";
    EXPECT_NEAR(wardrobe->y + wardrobe->h, box.floorY(), 1) << "a floor piece not standing on the floor";
    const Hotspot* desk = kit::hotspot(study, "zoom2");
    const Hotspot* onDesk = kit::hotspot(study, "zoom3");
    EXPECT_NEAR(onDesk->y + onDesk->h, desk->y + desk->h * scenery::kind("desk").topAt, 1);
    EXPECT_TRUE(onDesk->x >= desk->x && onDesk->x + onDesk->w <= desk->x + desk->w);
    const Hotspot* picture = kit::hotspot(study, "zoom4");
    EXPECT_LT(picture->y + picture->h, box.floorY()) << "a hung piece on the floor";
    const Hotspot* toHall = kit::hotspot(study, "main2");
    EXPECT_GT(toHall->x, kPlayArea.right() - 100) << "the way right is not at the right edge";

    SceneEntry& kitchen = rs[3];
    kit::layOut(kitchen);
    const Hotspot* forward = kit::hotspot(kitchen, "zoom47");
    const StillPiece& table = kitchen.pieces[0];
    EXPECT_GT(forward->w, table.piece.box->w * 1.05) << "a piece further forward is not larger";
    EXPECT_GT(forward->y + forward->h, box.floorY() + 20) << "a piece further forward is not lower";
    EXPECT_LT(kit::hotspot(kitchen, "zoom44")->x + kit::hotspot(kitchen, "zoom44")->w, box.back.x + 1);
    EXPECT_GT(kit::hotspot(kitchen, "zoom45")->x, box.back.right() - 1);

    SceneEntry& hall = rs[1];
    kit::layOut(hall);
    const Hotspot* down = kit::hotspot(hall, "downbtn");
    EXPECT_NEAR(down->x + down->w / 2, kPlayArea.x + kPlayArea.w / 2, 1);
    EXPECT_LT(kit::hotspot(hall, "main1")->x, kPlayArea.x + 100);
}

// A piece placed by hand keeps its box; the others go round it, and round
// what the level keeps clear (a door clip of its own).
TEST(KitLayout, AHandPlacedPieceKeepsItsBoxAndTheOthersGoRound) {
    SceneEntry room = kit::room("main1", "Hall", "hall");
    Rect byHand{400, 200, 200, 310};
    Rect door{700, 180, 150, 330};
    room.hotspots = {kit::door("zoom1", byHand.x, byHand.y, "The safe", byHand.w, byHand.h, "safe")};
    for (int k = 2; k <= 6; ++k)
        room.hotspots.push_back(spotAt("zoom" + std::to_string(k), "cabinet"));
    kit::layOut(room, {door});
    const Hotspot* safe = kit::hotspot(room, "zoom1");
    EXPECT_EQ(safe->x, byHand.x);
    EXPECT_EQ(safe->w, byHand.w);
    for (const Hotspot& h : room.hotspots) {
        if (h.name == "zoom1") continue;
        Rect b{h.x, h.y, h.w, h.h};
        EXPECT_FALSE(overlap(b, byHand)) << h.name;
        EXPECT_FALSE(overlap(b, door)) << h.name;
    }
}

// Spots added to a room that holds its still pieces and its ways already are
// laid out with them: a spot stands on the still table it names, the ways
// are chevrons at the edges, and a spot of another room stays out.
TEST(KitLayout, SpotsAddedToAFurnishedRoomStandOnItsPieces) {
    SceneEntry room = kit::room("main2", "Landing", "office");
    room.pieces = {{"table", {.kind = "table"}}};
    room.hotspots = {kit::arrow("main1", kit::Side::Left, "Hall")};
    std::vector<kit::Spot> spots = {
        {.zoom = 1,
         .room = "main2",
         .caption = "Box",
         .piece = {.kind = "woodbox", .place = Place::OnPiece, .on = "table"}},
        {.zoom = 2, .room = "main2", .caption = "Cabinet", .piece = {.kind = "cabinet"}},
        {.zoom = 3, .room = "elsewhere", .caption = "Chest", .piece = {.kind = "chest"}}};
    kit::addSpots(room, spots, [](int) -> const kit::ScenePickUp& {
        static const kit::ScenePickUp none;
        return none;
    });

    EXPECT_FALSE(kit::hotspot(room, "zoom3")) << "a spot of another room";
    const Hotspot* box = kit::hotspot(room, "zoom1");
    ASSERT_TRUE(box && room.pieces[0].piece.box);
    const Rect& table = *room.pieces[0].piece.box;
    EXPECT_NEAR(box->y + box->h, table.y + table.h * scenery::kind("table").topAt, 1) << "not on the table";
    EXPECT_TRUE(box->x >= table.x && box->x + box->w <= table.right());
    EXPECT_FALSE(overlap({box->x, box->y, box->w, box->h}, *kit::hotspot(room, "zoom2")->piece.box));
    EXPECT_LT(kit::hotspot(room, "main1")->x, kPlayArea.x + 100) << "the way is not a chevron at the edge";
}

// A box or a basket set down on the floor stands there, in the row along the
// back wall or further forward, as large as it is; left to where its kind
// usually stands it would wait for a piece to stand on.
TEST(KitLayout, ABoxSetDownOnTheFloorStandsOnTheFloor) {
    SceneEntry room = kit::room("main1", "Cellar", "cellar");
    std::vector<kit::Spot> spots = {
        {.zoom = 1, .room = "main1", .caption = "Crate", .piece = kit::standing("box")},
        {.zoom = 2, .room = "main1", .caption = "Basket", .piece = kit::standing("basket", 0.5)}};
    kit::addSpots(room, spots, [](int) -> const kit::ScenePickUp& {
        static const kit::ScenePickUp none;
        return none;
    });
    scenery::RoomBox box = scenery::roomBox(kPlayArea);
    const Hotspot* crate = kit::hotspot(room, "zoom1");
    const Hotspot* basket = kit::hotspot(room, "zoom2");
    ASSERT_TRUE(crate && crate->piece.box && basket && basket->piece.box);
    EXPECT_GT(crate->w, 20) << "the box is not drawn";
    EXPECT_NEAR(crate->y + crate->h, box.floorY(), 1) << "the box does not stand on the floor";
    EXPECT_GT(basket->y + basket->h, box.floorY() + 20) << "the basket does not stand forward on the floor";
}

// A room row with doors and furniture of its own takes its spots' pieces in
// with them: the room's own door keeps its name and leads where it did, the
// chevron stays a way, and all are laid out together, none covering another.
TEST(KitLayout, ARoomsOwnPiecesAndItsSpotsAreLaidOutTogether) {
    SceneEntry own = kit::room("main3", "The kitchen", "kitchen");
    own.hotspots = {kit::arrow("main2", kit::Side::Left, "To the hall"),
                    {.name = "main5", .caption = "To the workshop", .piece = {.kind = "door"}}};
    own.pieces = {{"jars", {.kind = "jarshelf", .looks = {.shownFull = true}}}};
    std::vector<kit::Spot> spots = {
        {.zoom = 1, .room = "main3", .caption = "Fridge", .piece = {.kind = "fridge"}},
        {.zoom = 2, .room = "main3", .caption = "Oven", .piece = {.kind = "oven"}},
        {.zoom = 3, .room = "main1", .caption = "Desk", .piece = {.kind = "desk"}}};
    kit::ScenePickUp none;
    SceneEntry room = own;
    kit::addSpots(room, spots, [&none](int) -> const kit::ScenePickUp& { return none; });
    ASSERT_NE(kit::hotspot(room, "zoom1"), nullptr);
    ASSERT_NE(kit::hotspot(room, "zoom2"), nullptr);
    EXPECT_EQ(kit::hotspot(room, "zoom3"), nullptr) << "a spot of another room";
    const Hotspot* door = kit::hotspot(room, "main5");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->target(), "main5");
    EXPECT_NEAR(door->y + door->h, scenery::roomBox(kPlayArea).floorY(), 1)
        << "the door does not stand on the floor";
    std::vector<Laid> all = piecesOf(room);
    EXPECT_EQ(all.size(), 4u) << "the door, the shelf and the two spots";
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(overlap(all[i].box, all[j].box)) << all[i].name << " covers " << all[j].name;
    const Hotspot* way = kit::hotspot(room, "main2");
    EXPECT_LT(way->x, kPlayArea.x + 100) << "the chevron left its edge";
    LevelConfig config;
    EXPECT_TRUE(room.pieces[0].piece.looks.in(Data(config)).full) << "a shelf shown full is drawn full";
}

// A fire that burns all along is drawn lit with its flag unset, and only lit:
// a lamp that follows its flag stays dark until the flag is set.
TEST(PieceLooks, APieceShownLitIsLitWhateverItsFlag) {
    LevelConfig config;
    Data data(config);
    PieceLooks fire{.lit = "fire_lit", .shownLit = true}, lamp{.lit = "fire_lit"};
    EXPECT_TRUE(fire.in(data).lit);
    EXPECT_FALSE(fire.in(data).open);
    EXPECT_FALSE(fire.in(data).full);
    EXPECT_FALSE(lamp.in(data).lit);
}

namespace {

// main1 drawn in the study theme: the wardrobe into zoom1 (the key found
// there, its room copy lying on the wardrobe), the way to main2 at the right.
void drawnStudy(LevelConfig& c, plat::Library& lib) {
    kit::ScenePickUp key{.item = 1, .holderClass = "KeyHolder", .copyClass = "KeyCopy", .flag = "key_taken"};
    kit::defineScenePickUp(lib, key);
    std::vector<kit::Spot> spots = {{.zoom = 1,
                                     .room = "main1",
                                     .caption = "Wardrobe",
                                     .emoji = "🚪",
                                     .pickUp = 1,
                                     .piece = {.kind = "wardrobe"}}};
    SceneEntry& main1 = c.scenes[static_cast<size_t>(c.frameOf("main1") - 1)];
    SceneEntry drawn =
        kit::spotRoom("main1", "The study", "study", spots, [key](int) -> const kit::ScenePickUp& {
            static kit::ScenePickUp k;
            k = key;
            return k;
        });
    drawn.hotspots.push_back(kit::arrow("main2", kit::Side::Right, "To the hall"));
    kit::layOut(drawn);
    main1 = drawn;
    SceneEntry zoom1 = kit::closeUp("zoom1", "The wardrobe", "main1");
    kit::addPickUp(zoom1, key, 500, 300);
    c.scenes.insert(c.scenes.end() - 1, std::move(zoom1));
}

} // namespace

// The drawn piece is the button: a press on the wardrobe opens its close-up;
// over it the pointer shows the hand and the piece's name beside it, which
// goes when the pointer leaves it or the scene changes. The way to the next
// room is a chevron at the edge, under the same name.
TEST(KitDrawnRoom, ThePieceIsTheButtonAndItsNameShowsBesideThePointer) {
    Play p(drawnStudy);
    p.go("main1");
    plat::ClipPtr wardrobe = p.at("zoom1");
    ASSERT_TRUE(wardrobe);
    plat::Rect b = wardrobe->stageBounds();
    plat::Point mid{b.x + b.w / 2, b.y + b.h / 2};
    p.stage->pointerMove(mid);
    EXPECT_TRUE(p.stage->handCursor());
    plat::ClipPtr name = p.g().child("pointerName");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Wardrobe");
    EXPECT_GT(name->x, mid.x) << "the name is not beside the pointer";
    EXPECT_LT(std::abs(name->y - mid.y), 40);
    p.stage->pointerMove({kPlayArea.x + 300, kPlayArea.y + 30});
    EXPECT_EQ(name->text(), "") << "the name stays after the pointer left";

    ASSERT_TRUE(p.at("pt1")) << "no room copy";
    plat::Rect copy = p.at("pt1")->stageBounds();
    EXPECT_TRUE(within(copy, b)) << "the room copy does not lie on its piece";

    p.stage->pointerMove(mid);
    EXPECT_TRUE(p.tap("zoom1"));
    p.wait(100);
    EXPECT_EQ(p.label(), "zoom1");
    EXPECT_EQ(name->text(), "") << "the name stays in the close-up";
    EXPECT_TRUE(p.tap("downbtn"));
    p.wait(100);
    EXPECT_EQ(p.label(), "main1");
    plat::ClipPtr way = p.at("main2");
    ASSERT_TRUE(way);
    EXPECT_GT(way->stageBounds().x, kPlayArea.right() - 100);
    EXPECT_TRUE(p.tap("main2"));
    p.wait(100);
    EXPECT_EQ(p.label(), "main2");
}

// A spot that names its piece is seen near: the piece stands large in the
// close-up, open, clear of the title and the way back, and the pick-up found
// there lies in it.
TEST(KitDrawnRoom, ASpotsCloseUpShowsItsPieceNearWithThePickUpInIt) {
    kit::ScenePickUp key{.item = 1, .holderClass = "KeyHolder", .size = 60};
    const char* kinds[] = {"wardrobe", "picture", "desk", "box"};
    for (const char* kind : kinds) {
        kit::Spot spot{.zoom = 1, .room = "main1", .caption = "Here", .pickUp = 1, .piece = {.kind = kind}};
        SceneEntry near = kit::spotCloseUp(
            spot, [&key](int) -> const kit::ScenePickUp& { return key; }, 700);
        ASSERT_EQ(near.pieces.size(), 1u) << kind;
        const Piece& piece = near.pieces[0].piece;
        ASSERT_TRUE(piece.box) << kind;
        EXPECT_TRUE(piece.looks.shownOpen) << kind;
        EXPECT_TRUE(within(*piece.box, kPlayArea)) << kind;
        EXPECT_FALSE(overlap(*piece.box, kDownChevron)) << kind << " covers the way back";
        EXPECT_GT(piece.box->h, kPlayArea.h * 0.3) << kind << " is not near";
        ASSERT_EQ(near.props.size(), 1u) << kind;
        plat::Point at{near.props[0].x, near.props[0].y};
        EXPECT_TRUE(piece.box->contains(at)) << kind << ": the pick-up does not lie in it";
    }
}
