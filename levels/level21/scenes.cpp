// Level 21's scene table: fifteen rooms, fifty-six close-ups, eight item close-ups.
//
// clang-format off
// | frame  | label  | kind | back   | holds (instance: class)                                               |
// |--------|--------|------|--------|-----------------------------------------------------------------------|
// | 1, 11, 21 | start, inst, game | pages (the frames between are blank)                                |
// | 22     | main1  | room | -      | exit_mc (the front door); lock39b (the door's lamp, the keypad's second view); pieces zoom1 zoom5 zoom52 zoom56; doors to main2 main3 main5 main6 main7 main9 main11; stores its label but not "saved" |
// | 23     | main2  | room | -      | zm31_copy: its way zoom31 (frames 1, 37), main8 (frame 37, once i28_hit); pieces zoom2 zoom6 zoom29 |
// | 24     | main3  | room | -      | pieces zoom3 zoom7 zoom8 zoom15 zoom17 zoom49                          |
// | 25     | main4  | room | -      | zm46_copy: zoom46 (1, 22), main10 (22, once i47_hit); view32 (unwired); pieces zoom21..zoom26; chevron main6 |
// | 26     | main5  | room | -      | zm50_copy: zoom51 (frame 24, once i48_hit); pieces zoom9 zoom10 zoom11 zoom16 zoom50 |
// | 27     | main6  | room | -      | zm20_copy: zoom20 (1, 60), main4 (60, once i31_hit); openMc: zoom27 zoom28 zoom36 (frame 9, once puzzlesolved7); pieces zoom19 zoom33 |
// | 28     | main7  | room | -      | pieces zoom13 zoom18 zoom43 zoom45 zoom48                              |
// | 29     | main8  | room | -      | cutsMc (the both-cuts lamps); pieces zoom32 zoom34 zoom35 zoom37 zoom38 zoom39 zoom42; chevron main2 |
// | 30     | main9  | room | -      | pieces zoom4 zoom12 zoom14 zoom30 zoom40                               |
// | 31     | main10 | room | -      | view26 (unwired); pieces zoom41 zoom44 zoom47 zoom53; chevron main4    |
// | 32     | main11 | room | -      | zm54_mc (takes the second dynamite): zoom55 (frame 60, once i50_hit); piece zoom54; chevron main13 |
// | 33     | main12 | room | -      | nothing; no way leads here, a chevron leads out to main1               |
// | 34-36  | main13..main15 | room | - | pick23 in main13; a corridor of chevrons main11 - main13 - main14 - main15 |
// | 39-94  | zoom1..zoom56 | C | the room of spots() | what spots() gives                                  |
// | 96-103 | iner1..iner8 | I | -  | in1_mc, cont34, in3_mc, cont36, in5_mc, the clue paper, cont38, in8_mc |
// | 106    | end    | page |        | score, play again                                                     |
// clang-format on
//
// Rooms, each in a theme of its own: the front hall "hall", the workshop
// "workshop", the kitchen "kitchen", the store room "stone", the garage "lab",
// the study "study", the bedroom "bedroom", the cellar "cellar", the bathroom
// "bathroom", the office "office", the blast room "bar", the boarded room
// "living", the corridor "library", the attic "attic", the balcony "garden".
//
// Ways: the front hall has a door to each of main2, main3, main5, main6, main7,
// main9 and main11 (two down each side wall, three in the back wall beside the
// front door), and every one of those rooms a chevron back to it. main8 opens
// from main2 once the drill breaks the brick wall, main4 from main6 once the
// cutter opens the wire cage, main10 from main4 once the key opens the hatch;
// each has a chevron back. The close-ups zoom20, zoom31, zoom46, zoom51,
// zoom55, zoom27, zoom28 and zoom36 are reached only through the ways inside
// clips above; every other close-up through its piece in its room. Finished
// targets pass on: zoom31 to main8, zoom50 to main5, zoom46 to main10, zoom20
// to main4, and the solved zoom19 to main6.

#include "levels/level21/level.h"

#include <algorithm>

namespace level21 {

using namespace engine;
using kit::Side;
using kit::Spot;
using scenery::Place;

namespace {

// What a spot is in its room.
using kit::hung;
using kit::onTop;
using kit::opensWith;
using kit::standing;

Piece at(const char* kind, plat::Rect box) {
    return {.kind = kind, .box = box};
}

// A thing the library has no piece for: its picture standing in scale.
Piece thing(const char* emoji, plat::Rect box) {
    return {.emoji = emoji, .box = box};
}

// The opener or lock that is the piece itself, drawn large where the piece stands near.
Prop nearProp(const char* cls, const char* name, const char* kind) {
    plat::Rect box = nearOf(kind);
    return {cls, name, box.x, box.y};
}

// clang-format off
std::vector<Spot> spots() {
    return {
        // The front hall
        {.zoom = 1, .room = "main1", .caption = "Umbrella stand", .emoji = "☂️", .pickUp = 1,
         .piece = thing("☂️", {160, 540, 90, 110})},
        {.zoom = 5, .room = "main1", .caption = "Shoe cupboard", .pickUp = 3,
         .piece = at("tvcabinet", {740, 530, 190, 110})},
        {.zoom = 52, .room = "main1", .caption = "Hall cabinet",
         .piece = opensWith(at("cabinet", {300, 470, 140, 190}), "puzzlesolved20")},
        {.zoom = 56, .room = "main1", .caption = "Front door keypad",
         .props = {nearProp("keypadClip", "lock39", "keypad")}, .piece = at("keypad", {630, 330, 44, 64})},
        // The workshop
        {.zoom = 2, .room = "main2", .caption = "Tool box",
         .props = {nearProp("Container1", "cont1", "toolbox")}, .piece = opensWith(onTop("toolbox", "zoom6"), "puzzlesolved1")},
        {.zoom = 6, .room = "main2", .caption = "Workbench", .pickUp = 28, .piece = standing("table", 0.1)},
        {.zoom = 29, .room = "main2", .caption = "Sink", .pickUp = 16, .piece = standing("sink")},
        // The kitchen
        {.zoom = 3, .room = "main3", .caption = "Fridge", .pickUp = 5, .piece = standing("fridge")},
        {.zoom = 7, .room = "main3", .caption = "Oven",
         .props = {nearProp("Container4", "cont4", "oven")}, .piece = opensWith(standing("oven"), "puzzlesolved4")},
        {.zoom = 8, .room = "main3", .caption = "Jar shelf", .pickUp = 6, .piece = hung("jarshelf")},
        {.zoom = 15, .room = "main3", .caption = "Star board", .props = {{"zm15Clip", "zm15_mc", 242, 90}},
         .piece = hung("socketpanel")},
        {.zoom = 17, .room = "main3", .caption = "Tap", .props = {{"zm17Clip", "zm17_mc", 392, 200}},
         .piece = standing("sink")},
        {.zoom = 49, .room = "main3", .caption = "Loose tiles", .props = {{"zm49Clip", "zm49_mc", 372, 330}},
         .piece = at("plate", {420, 600, 170, 56})},
        // The store room
        {.zoom = 21, .room = "main4", .caption = "Crate", .pickUp = 40, .piece = standing("woodbox", 0.35)},
        {.zoom = 22, .room = "main4", .caption = "Box shelf", .pickUp = 32, .piece = hung("boxshelf")},
        {.zoom = 23, .room = "main4", .caption = "Cabinet",
         .props = {nearProp("Container25", "cont25", "cabinet")}, .piece = opensWith(standing("cabinet"), "puzzlesolved25")},
        {.zoom = 24, .room = "main4", .caption = "Barrel",
         .props = {nearProp("Container26", "cont26", "barrel")}, .piece = opensWith(standing("barrel", 0.2), "puzzlesolved26")},
        {.zoom = 25, .room = "main4", .caption = "Boxes", .pickUp = 35, .piece = standing("box", 0.5)},
        {.zoom = 26, .room = "main4", .caption = "Locker",
         .props = {nearProp("Container27", "cont27", "locker")}, .piece = opensWith(standing("locker"), "puzzlesolved27")},
        // The garage
        {.zoom = 9, .room = "main5", .caption = "Car", .emoji = "🚗", .pickUp = 7, .piece = at("car", {540, 440, 360, 170})},
        {.zoom = 10, .room = "main5", .caption = "Tyres", .emoji = "🛞", .pickUp = 9, .piece = thing("🛞", {150, 560, 110, 110})},
        {.zoom = 11, .room = "main5", .caption = "Tool chest",
         .props = {nearProp("Container5", "cont5", "toolcase")}, .piece = opensWith(standing("toolcase"), "puzzlesolved5")},
        {.zoom = 16, .room = "main5", .caption = "Paint cans",
         .props = {nearProp("Container6", "cont6", "painttin")}, .piece = opensWith(standing("painttin", 0.1), "puzzlesolved6")},
        {.zoom = 50, .room = "main5", .caption = "Loft hatch", .props = {{"zm50Clip", "zm50_mc", 392, 150}},
         .piece = opensWith(at("flap", {300, 70, 140, 90}), "i48_hit")},
        // The study
        {.zoom = 19, .room = "main6", .caption = "Symbol board", .props = {{"zm19Clip", "zm19_mc", 372, 220}},
         .piece = at("socketpanel", {330, 250, 150, 70})},
        {.zoom = 33, .room = "main6", .caption = "Desk",
         .props = {nearProp("Container18", "cont18", "desk")}, .piece = opensWith(at("desk", {320, 505, 240, 165}), "puzzlesolved18")},
        // The bedroom
        {.zoom = 13, .room = "main7", .caption = "Bed",
         .props = {nearProp("Container8", "cont8", "suitcase")}, .piece = standing("bed", 0.1)},
        {.zoom = 18, .room = "main7", .caption = "Flower pot", .props = {{"zm18Clip", "zm18_mc", 392, 200}},
         .piece = onTop("flowerpot", "zoom48")},
        {.zoom = 43, .room = "main7", .caption = "Card holder", .props = {{"zm43Clip", "zm43_mc", 312, 160}},
         .piece = at("noticeboard", {240, 180, 160, 120})},
        {.zoom = 45, .room = "main7", .caption = "Wardrobe", .piece = opensWith(standing("wardrobe"), "puzzlesolved29")},
        {.zoom = 48, .room = "main7", .caption = "Night stand",
         .props = {nearProp("Container9", "cont9", "sidetable")}, .piece = opensWith(standing("sidetable", 0.2), "puzzlesolved9")},
        // The cellar
        {.zoom = 32, .room = "main8", .caption = "Fuse box",
         .props = {nearProp("Container37", "cont37", "flap:grey")}, .piece = opensWith(hung("flap:grey"), "puzzlesolved37")},
        {.zoom = 34, .room = "main8", .caption = "Chained chest", .props = {nearProp("zm34Clip", "zm34_mc", "chest")},
         .piece = opensWith(standing("chest", 0.4), "puzzlesolved3")},
        {.zoom = 35, .room = "main8", .caption = "Cable", .props = {{"zm35Clip", "zm35_mc", 262, 160}},
         .piece = kit::onSideWall("screwpanel", Place::RightWall)},
        {.zoom = 37, .room = "main8", .caption = "Old desk", .pickUp = 43, .piece = standing("desk")},
        {.zoom = 38, .room = "main8", .caption = "Barrel",
         .props = {nearProp("Container15", "cont15", "barrel")}, .piece = opensWith(standing("barrel", 0.3), "puzzlesolved15")},
        {.zoom = 39, .room = "main8", .caption = "Crate",
         .props = {nearProp("Container16", "cont16", "woodbox")}, .piece = opensWith(standing("woodbox", 0.2), "puzzlesolved16")},
        {.zoom = 42, .room = "main8", .caption = "Shelf", .pickUp = 29, .piece = hung("shelf")},
        // The bathroom
        {.zoom = 4, .room = "main9", .caption = "Mirror cabinet", .props = {nearProp("zm4Clip", "zm4_mc", "cabinet:white")},
         .piece = opensWith(at("cabinet:white", {450, 150, 120, 140}), "i45_hit")},
        {.zoom = 12, .room = "main9", .caption = "Bath", .emoji = "🛁",
         .props = {nearProp("Container45", "cont45", "flap:white")}, .piece = thing("🛁", {560, 470, 240, 170})},
        {.zoom = 14, .room = "main9", .caption = "Laundry basket", .pickUp = 38, .piece = standing("basket", 0.3)},
        {.zoom = 30, .room = "main9", .caption = "Towel rail", .pickUp = 36, .piece = hung("glassshelf")},
        {.zoom = 40, .room = "main9", .caption = "Cupboard",
         .props = {nearProp("Container17", "cont17", "cupboard")}, .piece = opensWith(standing("cupboard"), "puzzlesolved17")},
        // The office
        {.zoom = 41, .room = "main10", .caption = "Filing cabinet", .pickUp = 26, .piece = standing("drawers")},
        {.zoom = 44, .room = "main10", .caption = "Wall safe", .props = {{"lock31Clip", "lock31", 332, 170}},
         .piece = opensWith(hung("wallsafe"), "puzzlesolved31")},
        {.zoom = 47, .room = "main10", .caption = "Calendar", .props = {{"calendarClue", "calendar", 332, 130}},
         .piece = hung("calendar")},
        {.zoom = 53, .room = "main10", .caption = "Desk", .pickUp = 27, .piece = standing("desk", 0.2)},
        // The blast room
        {.zoom = 54, .room = "main11", .caption = "Rubble", .props = {nearProp("Container19b", "cont19b", "drawers")},
         .piece = at("stone", {170, 560, 180, 110})},
        // Reached through the ways inside clips
        {.zoom = 20, .room = "main6", .caption = "Wire cage", .props = {{"zm20Clip", "zm20_mc", 392, 130}},
         .doorway = false},
        {.zoom = 27, .room = "main6", .caption = "Secret shelf",
         .props = {nearProp("Container23", "cont23", "jewelbox")}, .doorway = false},
        {.zoom = 28, .room = "main6", .caption = "Secret drawer",
         .props = {nearProp("Container19", "cont19", "drawers")}, .doorway = false},
        {.zoom = 31, .room = "main2", .caption = "Brick wall", .props = {{"zm31Clip", "zm31_mc", 392, 170}},
         .doorway = false},
        {.zoom = 36, .room = "main6", .caption = "Secret safe",
         .props = {nearProp("Container22", "cont22", "strongbox")}, .doorway = false},
        {.zoom = 46, .room = "main4", .caption = "Padlocked hatch", .props = {{"zm46Clip", "zm46_mc", 342, 250}},
         .doorway = false},
        {.zoom = 51, .room = "main5", .caption = "Loft", .props = {{"lock32Clip", "lock32", 332, 110}},
         .doorway = false},
        {.zoom = 55, .room = "main11", .caption = "Behind the wall", .props = {{"keypadClue", "keypadClue", 312, 180}},
         .doorway = false},
    };
}
// clang-format on

const char* kRoomNames[] = {"Front hall", "Workshop",     "Kitchen",  "Store room", "Garage",
                            "Study",      "Bedroom",      "Cellar",   "Bathroom",   "Office",
                            "Blast room", "Boarded room", "Corridor", "Attic",      "Balcony"};
const char* kThemes[] = {"hall",     "workshop", "kitchen", "stone",  "lab",     "study", "bedroom", "cellar",
                         "bathroom", "office",   "bar",     "living", "library", "attic", "garden"};

// The still pieces of each room: what makes it a place.
std::vector<StillPiece> stillPieces(int room) {
    switch (room) {
    case 6:
        return {{"lamp", {.kind = "desklamp", .place = Place::OnPiece, .on = "zoom33"}}};
    case 7:
        return {{"window", {.kind = "window", .box = plat::Rect{780, 150, 120, 150}}}};
    case 10:
        return {{"computer", {.kind = "computer", .place = Place::OnPiece, .on = "zoom53"}},
                {"plant", {.kind = "plant"}}};
    case 12:
        return {{"curtain", {.kind = "curtain"}}, {"armchair", {.kind = "armchair"}}};
    case 13:
        return {{"rug", {.kind = "rug", .depth = 0.5}},
                {"picture", {.kind = "picture"}},
                {"lamp", {.kind = "lamp"}}};
    case 14:
        return {{"trunk", {.kind = "trunk"}}, {"window", {.kind = "window"}}};
    case 15:
        return {{"plant", {.kind = "plant"}}, {"table", {.kind = "table"}}};
    default:
        return {};
    }
}

// A door standing on the floor down a side wall, from `from` to `to` along it
// (0: its corner with the back wall, 1: the play area's edge).
Piece sideDoor(Place wall, double from, double to) {
    scenery::RoomBox room = scenery::roomBox(kPlayArea);
    bool left = wall == Place::LeftWall;
    double span = left ? room.back.x - kPlayArea.x : kPlayArea.right() - room.back.right();
    double x = left ? room.back.x - to * span : room.back.right() + from * span;
    double h = room.back.h * 0.62;
    return {.kind = "door", .place = wall, .box = plat::Rect{x, room.floorY() - h, (to - from) * span, h}};
}

// The front hall's doors: two down each side wall, three in the back wall.
void addHallDoors(SceneEntry& hall) {
    const std::pair<int, Piece> doors[] = {
        {2, sideDoor(Place::LeftWall, 0.08, 0.44)},   {3, sideDoor(Place::LeftWall, 0.56, 0.92)},
        {6, sideDoor(Place::RightWall, 0.08, 0.44)},  {7, sideDoor(Place::RightWall, 0.56, 0.92)},
        {5, {.kind = "door", .place = Place::Floor}}, {9, {.kind = "door", .place = Place::Floor}},
        {11, {.kind = "door", .place = Place::Floor}}};
    for (const auto& [to, piece] : doors)
        hall.hotspots.push_back(
            {.name = "main" + std::to_string(to), .caption = kRoomNames[to - 1], .piece = piece});
}

// The props placed by hand in the rooms, and the ways inside them.
constexpr plat::Rect kExit{450, 221, 150, 290};
constexpr plat::Rect kDoorLamp{495, 180, 60, 34};
constexpr plat::Rect kBrickWall{560, 300, 360, 180};
constexpr plat::Rect kCageDoor{160, 221, 290, 290};
constexpr plat::Rect kBookcaseWall{560, 211, 420, 300};
constexpr plat::Rect kHatch{380, 560, 340, 110};
constexpr plat::Rect kLadder{330, 160, 80, 350};
constexpr plat::Rect kThickWall{520, 250, 340, 260};
constexpr plat::Rect kFuseLamps{760, 120, 140, 60};

std::vector<plat::Rect> keepClearIn(int room) {
    switch (room) {
    case 1:
        return {kExit, kDoorLamp};
    case 2:
        return {kBrickWall};
    case 4:
        return {kHatch};
    case 5:
        return {kLadder};
    case 6:
        return {kCageDoor, kBookcaseWall};
    case 8:
        return {kFuseLamps};
    case 11:
        return {kThickWall};
    default:
        return {};
    }
}

// Where a second thing lies on a piece seen near: beside the first.
void addBeside(SceneEntry& closeUp, int item) {
    if (closeUp.pieces.empty() || !closeUp.pieces.front().piece.box) return;
    const Piece& near = closeUp.pieces.front().piece;
    plat::Rect in = scenery::inside(near.kind, *near.box);
    const kit::ScenePickUp& pu = pickUpOf(item);
    kit::addPickUp(closeUp, pu, in.x + in.w / 2 + pu.size * 1.4, in.bottom() - pu.size / 2);
}

// What stands on a piece seen near: a lock on the cabinet or wardrobe it
// locks, its middle at `fx` across the piece's box and its foot at `fy` down it.
void standOn(SceneEntry& closeUp, Prop prop, double w, double h, double fx, double fy) {
    if (closeUp.pieces.empty() || !closeUp.pieces.front().piece.box) return;
    const plat::Rect& box = *closeUp.pieces.front().piece.box;
    prop.x = box.x + box.w * fx - w / 2;
    prop.y = box.y + box.h * fy - h;
    closeUp.props.push_back(std::move(prop));
}

} // namespace

void addScenes(LevelConfig& c) {
    const std::vector<Spot> all = spots();
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 15; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), kRoomNames[r - 1], kThemes[r - 1]);
        room.pieces = stillPieces(r);
        rooms.push_back(std::move(room));
    }
    auto at = [&rooms](int r) -> SceneEntry& { return rooms[static_cast<size_t>(r - 1)]; };
    at(1).writesSaved = false;
    addHallDoors(at(1));
    for (int r : {2, 3, 5, 6, 7, 9, 11, 12})
        at(r).hotspots.push_back(kit::arrow("main1", Side::Left, kRoomNames[0]));
    at(8).hotspots.push_back(kit::arrow("main2", Side::Left, kRoomNames[1]));
    at(4).hotspots.push_back(kit::arrow("main6", Side::Left, kRoomNames[5]));
    at(10).hotspots.push_back(kit::arrow("main4", Side::Left, kRoomNames[3]));
    at(11).hotspots.push_back(kit::arrow("main13", Side::Right, kRoomNames[12]));
    at(13).hotspots.push_back(kit::arrow("main11", Side::Left, kRoomNames[10]));
    at(13).hotspots.push_back(kit::arrow("main14", Side::Right, kRoomNames[13]));
    at(14).hotspots.push_back(kit::arrow("main13", Side::Left, kRoomNames[12]));
    at(14).hotspots.push_back(kit::arrow("main15", Side::Right, kRoomNames[14]));
    at(15).hotspots.push_back(kit::arrow("main14", Side::Left, kRoomNames[13]));

    at(1).props = {{"exitClip", "exit_mc", kExit.x, kExit.y},
                   {"keypadView", "lock39b", kDoorLamp.x, kDoorLamp.y}};
    at(2).props = {{"zm31Copy", "zm31_copy", kBrickWall.x, kBrickWall.y}};
    at(2).ways = {{.prop = "zm31_copy", .child = "zoom31"},
                  {.prop = "zm31_copy", .child = "main8", .flags = {"i28_hit"}, .frame = 37}};
    at(4).props = {{"zm46Copy", "zm46_copy", kHatch.x, kHatch.y}};
    at(4).ways = {{.prop = "zm46_copy", .child = "zoom46"},
                  {.prop = "zm46_copy", .child = "main10", .flags = {"i47_hit"}, .frame = 22}};
    at(5).props = {{"zm50Copy", "zm50_copy", kLadder.x, kLadder.y}};
    at(5).ways = {{.prop = "zm50_copy", .child = "zoom51", .flags = {"i48_hit"}, .frame = 24}};
    at(6).props = {{"zm20Copy", "zm20_copy", kCageDoor.x, kCageDoor.y},
                   {"openClip", "openMc", kBookcaseWall.x, kBookcaseWall.y}};
    at(6).ways = {{.prop = "zm20_copy", .child = "zoom20"},
                  {.prop = "zm20_copy", .child = "main4", .flags = {"i31_hit"}, .frame = 60},
                  {.prop = "openMc", .child = "zoom27", .flags = {"puzzlesolved7"}, .frame = 9},
                  {.prop = "openMc", .child = "zoom28", .flags = {"puzzlesolved7"}, .frame = 9},
                  {.prop = "openMc", .child = "zoom36", .flags = {"puzzlesolved7"}, .frame = 9}};
    at(8).props = {{"cutsClip", "cutsMc", kFuseLamps.x, kFuseLamps.y}};
    at(11).props = {{"zm54Clip", "zm54_mc", kThickWall.x, kThickWall.y}};
    at(11).ways = {{.prop = "zm54_mc", .child = "zoom55", .flags = {"i50_hit"}, .frame = 60}};
    at(13).props = {{"PickUp23", "pick23", 560, 600}};
    for (int r = 1; r <= 15; ++r)
        kit::addSpots(at(r), all, pickUpOf, keepClearIn(r));

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 10);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 20);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    kit::blanksTo(s, 38);
    std::vector<Spot> byZoom = all;
    std::sort(byZoom.begin(), byZoom.end(), [](const Spot& a, const Spot& b) { return a.zoom < b.zoom; });
    for (const Spot& spot : byZoom) {
        SceneEntry e = kit::spotCloseUp(spot, pickUpOf, 700);
        if (spot.zoom == 42) addBeside(e, 21);
        if (spot.zoom == 52) standOn(e, {"lock20Clip", "lock20"}, 290, 200, 0.5, 0.7);
        if (spot.zoom == 45) standOn(e, {"lock29Clip", "lock29"}, 290, 200, 0.5, 0.82);
        if (spot.zoom == 33) e.props.push_back({"symbolNote", "symbolNote", 130, 120});
        if (spot.zoom == 47) addClueToScene(e, "puzzlesolved30");
        if (spot.zoom == 55) addClueToScene(e, "puzzlesolved33");
        s.push_back(std::move(e));
    }
    kit::blanksTo(s, 95);
    s.push_back(kit::itemCloseUp("iner1", "Broom", {{"in1Clip", "in1_mc", 350, 180}}));
    s.push_back(kit::itemCloseUp("iner2", "Cap", {{"Container34", "cont34", 360, 200}}));
    s.push_back(kit::itemCloseUp("iner3", "Paper pieces", {{"in3Clip", "in3_mc", 220, 140}}));
    s.push_back(kit::itemCloseUp("iner4", "Pot", {{"Container36", "cont36", 360, 200}}));
    s.push_back(kit::itemCloseUp("iner5", "Hook", {{"in5Clip", "in5_mc", 350, 180}}));
    s.push_back(kit::itemCloseUp("iner6", "Clue paper", {{"gridClue", "gridClue", 220, 130}}));
    s.push_back(kit::itemCloseUp("iner7", "Matchbox", {{"Container38", "cont38", 360, 200}}));
    s.push_back(kit::itemCloseUp("iner8", "Dynamite", {{"in8Clip", "in8_mc", 350, 180}}));
    kit::blanksTo(s, 105);
    s.push_back(kit::page("end"));
}

} // namespace level21
