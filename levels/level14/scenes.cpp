// Level 14's scene table: fifteen rooms in a row, thirty-eight close-ups and
// four item close-ups. The rooms are drawn from the table of spots below, each
// in a theme of its own: every close-up is a piece of its room (the things the
// library has no piece for, a snail, a well, stand as their pictures),
// standing open once opened. The rooms lead into zoom1 to zoom23; the fifteen
// others (zoom24 to zoom38) open from inside a close-up of the same room, by
// that piece itself standing small at the close-up's right ("via" below).
//
// clang-format off
// | label  | kind | back   | holds (instance: class)                                  | ways in                      |
// |--------|------|--------|----------------------------------------------------------|------------------------------|
// | start, inst, game | pages |                                                      |                              |
// | main1  | room | -      | doorways zoom1 zoom2; records, no "saved"                | start; arrow in main2        |
// | main2  | room | -      | doorways zoom3 zoom4 zoom5                               | arrows in main1, main3       |
// | main3  | room | -      | doorways zoom6 zoom7                                     | kanim.main3 of zoom4 (once i3_hit); arrow in main4 |
// | main4..main15 | rooms | - | doorways below; main11 has none                       | arrows from both neighbours  |
// | zoom1  | C | main1  | axeMc: Symbol65copy_130 (part mc, Axe 1)                    | main1                        |
// | zoom2  | C | main1  | aanim: Symbol5copy4_146 (Axe; Mushroom 2)                   | main1                        |
// | zoom24 | C | main1  | bookshelf                                                   | via zoom2                    |
// | zoom3  | C | main2  | manim: Symbol5copy3_155 (Mushroom; Key 3)                   | main2                        |
// | zoom4  | C | main2  | kanim: Symbol1copy8_45 (hit; Key 3; child main3 when open)   | main2                        |
// | zoom5  | C | main2  | boxMc: Symbol42_149 (mc1: Key 4)                             | main2                        |
// | zoom25, zoom26 | C | main2 | rug, clock                                           | via zoom5, via zoom3         |
// | zoom6  | C | main3  | kanim: Symbol20copy_50 (Key 4; Letter 5)                    | main3                        |
// | zoom7  | C | main3  | the painting: the tool chest's code (sets Clue1_Saw)        | main3                        |
// | zoom27, zoom38 | C | main3 | bench, flower bed                                    | via zoom6, via zoom7         |
// | zoom10 | C | main4  | sanim: Symbol27copy_75 (Screw Driver; Bucket 8)             | main4                        |
// | zoom11 | C | main4  | banim: Symbol45_154 (Bucket; Water Bucket 9)                | main4                        |
// | zoom35 | C | main4  | hatchMc: Symbol22_159 (powers the nine-dial lock)           | via zoom10                   |
// | zoom28, zoom29, zoom30 | C | main4 | lamp, chair, window                          | via zoom11, zoom35, zoom28   |
// | zoom13 | C | main5  | lockMc: Symbol7copy6_140 (Letter used up; Clue Piece 6)     | main5                        |
// | zoom14 | C | main5  | lockMc: Symbol7copy8_100 (Ball used up; Clue Piece 11)      | main5                        |
// | zoom31, zoom32, zoom37 | C | main5 | barrel, crate, cupboard                      | via zoom13, zoom14, zoom31   |
// | zoom15 | C | main6  | lighterMc: Symbol16copy11_109 (part mc, Lighter 13)         | main6                        |
// | zoom33, zoom34 | C | main6 | sofa, plant                                          | via zoom15, via zoom33       |
// | zoom18 | C | main7  | lanim: Symbol24_61 (Lighter; Magnet 14)                     | main7                        |
// | zoom17 | C | main8  | boardMc: Symbol64_78, the tile board and the exit           | main8; curtainMc.zoom17 (once puzzlesolved6) |
// | zoom19 | C | main8  | second note of the two-note lock (sets Clue4_Saw)           | main8                        |
// | zoom36 | C | main8  | curtainMc: Symbol5copy3_105 (child zoom17 when open)        | via zoom19                   |
// | zoom20 | C | main9  | first note of the two-note lock (sets Clue3_Saw)            | main9                        |
// | zoom21 | C | main9  | sanim: Symbol51_133 (Magnet, then Shovel at a1; Clue Piece 16) | main9                     |
// | zoom22 | C | main10 | lockMc: Symbol23_114 (Clue Piece 12)                        | main10                       |
// | zoom23 | C | main12 | lockMc: Symbol27_122 (Shovel 15)                            | main12                       |
// | zoom9  | C | main13 | the map: the shed lock's code (sets Clue5_Saw)              | main13                       |
// | zoom16 | C | main13 | lockMc: Symbol16copy9_69 (pieces used up; CLue Card 17), clueMc: Symbol69_161 | main13   |
// | zoom12 | C | main14 | wanim: Symbol23copy_53 (Water Bucket; Ball 10)              | main14                       |
// | zoom8  | C | main15 | lockMc: Symbol7copy7_96 (Screw Driver 7)                    | main15                       |
// | iner1  | I | -      | Letter (5): the nine-dial code                              | its slot                     |
// | iner2  | I | -      | Clue Pieces (6, 11, 12, 16): clueMc: Symbol69_161           | any piece's slot             |
// | iner3  | I | -      | Ball (10): the ball lock's code (sets Clue2_Saw)            | its slot                     |
// | iner4  | I | -      | CLue Card (17): the tile board's goal                       | its slot                     |
// | end    | page |     | score, play again                                           |                              |
// clang-format on
//
// The garden door in zoom4 is the only way into main3 and the rooms beyond it.
// Every lock stands on a close-up of its own, never in the item close-up of the
// item it uses up, so its reward is always taken where the lock stands.

#include "levels/level14/level.h"

#include "levels/level14/level.h"

namespace level14 {

using namespace engine;
using kit::Side;

namespace {

using kit::centred, kit::hung, kit::onTop, kit::opensWith, kit::standing;

// A target that reacts to an item standing on the close-up's floor in the middle.
Prop onFloor(const char* cls, const char* name) {
    return {cls, name, 542 - kTargetW / 2, kCloseUpFloor + 50 - kTargetH};
}

// A thing the library has no piece for: its pictogram standing on the floor.
Piece pictogram(const char* emoji, double depth = 0) {
    return {.emoji = emoji, .depth = depth};
}

struct RoomRow {
    const char* caption;
    const char* theme;
    std::vector<StillPiece> still; // what makes the room a place, taking no press
};

// The fifteen rooms in their row, main1 to main15.
const RoomRow kRooms[] = {
    {"Hall", "hall", {{"rug", {.kind = "rug", .depth = 0.6}}}},
    {"Porch", "stone", {}},
    {"Garden", "garden", {}},
    {"Cellar", "cellar", {}},
    {"Kitchen", "kitchen", {{"table", {.kind = "table", .depth = 0.3}}}},
    {"Parlour", "living", {{"rug", {.kind = "rug", .depth = 0.6}}}},
    {"Stage", "bar", {{"curtain", {.kind = "curtain"}}, {"lamp", {.kind = "lamp"}}}},
    {"Gallery", "library", {{"picture", {.kind = "picture", .place = scenery::Place::BackWall}}}},
    {"Yard", "nursery", {{"plant", {.kind = "plant"}}}},
    {"Study", "study", {{"desk", {.kind = "desk"}}, {"bookcase", {.kind = "bookcase"}}}},
    {"Corridor",
     "office",
     {{"rug", {.kind = "rug", .depth = 0.6}},
      {"picture", {.kind = "picture", .place = scenery::Place::BackWall}},
      {"window", {.kind = "window"}}}},
    {"Shed", "workshop", {{"shelf", {.kind = "boxshelf", .looks = {.shownFull = true}}}}},
    {"Attic", "attic", {{"window", {.kind = "window"}}}},
    {"Balcony", "bedroom", {{"window", {.kind = "window"}}}},
    {"Roof", "lab", {{"window", {.kind = "window"}}}},
};

std::string roomOf(int n) {
    return "main" + std::to_string(n);
}

// The fifteen close-ups beyond zoom23, each opened by its piece standing at the
// right of another close-up of its room: (close-up, the one it opens from).
const std::pair<int, int> kOpensFrom[] = {{24, 2},  {25, 5},  {26, 3},  {27, 6},  {38, 7},
                                          {35, 10}, {28, 11}, {29, 35}, {30, 28}, {31, 13},
                                          {32, 14}, {37, 31}, {33, 15}, {34, 33}, {36, 19}};

// Every close-up, room by room in the order of the scene table: the piece of
// its room it is, and what stands in it. Four of them show a clue.
std::vector<kit::Spot> spots() {
    auto spot = [](int zoom, int room, const char* caption, Piece piece, std::vector<Prop> props = {}) {
        return kit::Spot{.zoom = zoom,
                         .room = roomOf(room),
                         .caption = caption,
                         .props = std::move(props),
                         .piece = std::move(piece)};
    };
    // A close-up the room has no way into: it opens from inside another close-up of the room.
    auto inside = [](int zoom, int room, const char* caption, Piece piece, std::vector<Prop> props = {}) {
        return kit::Spot{.zoom = zoom,
                         .room = roomOf(room),
                         .caption = caption,
                         .props = std::move(props),
                         .doorway = false,
                         .piece = std::move(piece)};
    };
    auto clue = [](int zoom, int room, const char* caption, Piece piece, const char* note, const char* flag) {
        return kit::Spot{.zoom = zoom,
                         .room = roomOf(room),
                         .caption = caption,
                         .props = {centred(note, "note", 600, 220)},
                         .clue = flag,
                         .piece = std::move(piece)};
    };
    return {
        spot(1, 1, "Coat stand", pictogram("🧥"), {{"Symbol65copy_130", "axeMc", 540, 330}}),
        spot(2, 1, "Fallen log", {.kind = "log", .depth = 0.4}, {onFloor("Symbol5copy4_146", "aanim")}),
        inside(24, 1, "Bookshelf", standing("bookcase")),
        spot(3, 2, "Snail", {.emoji = "🐌", .box = plat::Rect{600, 566, 96, 96}},
             {onFloor("Symbol5copy3_155", "manim")}),
        spot(4, 2, "Garden door", opensWith(standing("door"), "i3_hit"),
             {centred("Symbol1copy8_45", "kanim", 170, 320)}),
        spot(5, 2, "Wooden box", opensWith(standing("woodbox", 0.2), "puzzlesolved1"),
             {onFloor("Symbol42_149", "boxMc")}),
        inside(25, 2, "Rug", {.kind = "rug", .depth = 0.6}),
        inside(26, 2, "Clock", hung("clock")),
        spot(6, 3, "Post box", pictogram("📪", 0.2), {onFloor("Symbol20copy_50", "kanim")}),
        clue(7, 3, "Painting", hung("picture"), "PaintingNote", "Clue1_Saw"),
        inside(27, 3, "Bench", standing("chair", 0.3)),
        inside(38, 3, "Flower bed", standing("flowerpot", 0.5)),
        spot(10, 4, "Screwed panel", hung("screwpanel"),
             {centred("Symbol27copy_75", "sanim", kTargetW, kTargetH)}),
        spot(11, 4, "Well", pictogram("🕳️", 0.4), {onFloor("Symbol45_154", "banim")}),
        inside(35, 4, "Power hatch", opensWith(hung("flap"), "puzzlesolved9"),
               {centred("Symbol22_159", "hatchMc", 320, 240)}),
        inside(28, 4, "Lamp", standing("lamp")),
        inside(29, 4, "Chair", standing("chair", 0.2)),
        inside(30, 4, "Window", hung("window")),
        spot(13, 5, "Nine-dial lock", hung("dialpanel"), {centred("Symbol7copy6_140", "lockMc", 760, 200)}),
        spot(14, 5, "Ball lock", opensWith(hung("wallsafe"), "puzzlesolved4"),
             {centred("Symbol7copy8_100", "lockMc", 440, 200)}),
        inside(31, 5, "Barrel", pictogram("🛢️", 0.2)),
        inside(32, 5, "Crate", standing("woodbox", 0.4)),
        inside(37, 5, "Cupboard", hung("cupboard")),
        spot(15, 6, "Side table", standing("sidetable"), {{"Symbol16copy11_109", "lighterMc", 540, 330}}),
        inside(33, 6, "Sofa", standing("sofa", 0.2)),
        inside(34, 6, "Plant", standing("plant")),
        spot(18, 7, "Ice block", pictogram("🧊", 0.4), {onFloor("Symbol24_61", "lanim")}),
        spot(17, 8, "Tile board", hung("board"), {centred("Symbol64_78", "boardMc", 560, 380)}),
        clue(19, 8, "Second note", hung("note"), "NoteRight", "Clue4_Saw"),
        inside(36, 8, "Curtain", opensWith(hung("curtain"), "puzzlesolved6"),
               {centred("Symbol5copy3_105", "curtainMc", 320, 240)}),
        clue(20, 9, "First note", hung("note"), "NoteLeft", "Clue3_Saw"),
        spot(21, 9, "Digging pit", pictogram("🕳️", 0.5), {centred("Symbol51_133", "sanim", 320, 240)}),
        spot(22, 10, "Two-note lock", opensWith(standing("safe"), "puzzlesolved5"),
             {centred("Symbol23_114", "lockMc", 440, 200)}),
        spot(23, 12, "Shed lock", opensWith(standing("locker"), "puzzlesolved7"),
             {centred("Symbol27_122", "lockMc", 520, 200)}),
        clue(9, 13, "Map", hung("map"), "MapNote", "Clue5_Saw"),
        spot(16, 13, "Last lock", opensWith(standing("chest", 0.3), "puzzlesolved8"),
             {{"Symbol16copy9_69", "lockMc", 542 - 180, 110}, {"Symbol69_161", "clueMc", 542 - 130, 440}}),
        spot(12, 14, "Flower pot", standing("flowerpot", 0.3), {onFloor("Symbol23copy_53", "wanim")}),
        spot(8, 15, "Tool chest", opensWith(standing("trunk", 0.3), "puzzlesolved3"),
             {centred("Symbol7copy7_96", "lockMc", 360, 200)}),
    };
}

// The way from a close-up into the one beyond it: that piece itself, standing
// small at the close-up's right (on its floor, or on its wall when it hangs).
Hotspot wayInside(const kit::Spot& to) {
    const scenery::Kind& k = scenery::kind(to.piece.kind);
    bool hangs = to.piece.where() != scenery::Place::Floor;
    double s = std::min(130 / k.w, (hangs ? 150 : 190) / k.h);
    double w = k.w * s, h = k.h * s;
    double x = kPlayArea.right() - 24 - w, y = hangs ? kPlayArea.y + 120 : kCloseUpFloor + 40 - h;
    Piece piece = to.piece;
    piece.place.reset();
    piece.on.clear();
    piece.depth = 0;
    piece.box.reset();
    return {.name = kit::zoomLabel(to.zoom),
            .x = x,
            .y = y,
            .w = w,
            .h = h,
            .caption = to.caption,
            .piece = piece};
}

} // namespace

void addScenes(LevelConfig& c) {
    const std::vector<kit::Spot> all = spots();
    c.scenes = kit::startPages();
    for (int n = 1; n <= 15; ++n) {
        const RoomRow& r = kRooms[n - 1];
        SceneEntry room = kit::room(roomOf(n), r.caption, r.theme);
        if (n == 1) room.writesSaved = false;
        room.pieces = r.still;
        // The close-ups opened from inside another stand in the room as still pieces, seen but not a way in.
        for (const kit::Spot& s : all)
            if (!s.doorway && s.room == room.label) room.pieces.push_back({kit::zoomLabel(s.zoom), s.piece});
        // The porch has no way into the garden but the garden door.
        if (n > 1) room.hotspots.push_back(kit::arrow(roomOf(n - 1), Side::Left, kRooms[n - 2].caption));
        if (n < 15 && n != 2)
            room.hotspots.push_back(kit::arrow(roomOf(n + 1), Side::Right, kRooms[n].caption));
        kit::addSpots(room, all, {});
        c.scenes.push_back(std::move(room));
    }
    for (const kit::Spot& s : all) {
        SceneEntry e = kit::spotCloseUp(s, {}, 640);
        for (const auto& [zoom, from] : kOpensFrom)
            if (from == s.zoom)
                for (const kit::Spot& t : all)
                    if (t.zoom == zoom) e.hotspots.push_back(wayInside(t));
        // The garden door holds the way into the garden once the first Key has opened it;
        // the curtain holds a second way to the tile board.
        if (s.zoom == 4) e.ways = {{.prop = "kanim", .child = "main3", .flags = {"i3_hit"}, .frame = 3}};
        if (s.zoom == 36)
            e.ways = {{.prop = "curtainMc", .child = "zoom17", .flags = {"puzzlesolved6"}, .frame = 26}};
        c.scenes.push_back(std::move(e));
    }
    c.scenes.push_back(kit::page("end"));

    addInerWindow(c, {.label = "iner1",
                      .item = 5,
                      .caption = "Letter",
                      .props = {kit::centred("LetterNote", "note", 600, 220)}});
    addInerWindow(c, {.label = "iner2",
                      .item = 6,
                      .caption = "Clue Pieces",
                      .props = {kit::centred("Symbol69_161", "clueMc", 260, 76)}});
    for (int piece : {11, 12, 16})
        c.closeUps.push_back({"i" + std::to_string(piece), "iner2", {}});
    InerWindowSpec ball{.label = "iner3",
                        .item = 10,
                        .caption = "Ball",
                        .props = {kit::centred("BallNote", "note", 600, 220)}};
    ball.script = [](GameMc& g) { g.setFlag("Clue2_Saw"); };
    addInerWindow(c, ball);
    addInerWindow(c, {.label = "iner4",
                      .item = 17,
                      .caption = "CLue Card",
                      .props = {kit::centred("GoalCard", "card", 600, 340)}});
}

} // namespace level14
