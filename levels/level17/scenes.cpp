// Level 17's scene table: seven rooms, 38 close-ups, five item close-ups.
// Close-up frame F carries the label "zoom" + (F - 29); zoom35 to zoom37 have
// no doorway and hold nothing.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                      |
// |-------|--------|------|-------|--------------------------------------------------------------|
// | 1, 11, 21 | start, inst, game | pages (the frames between are blank)                     |
// | 22-28 | main1..main7 | room | - | the piece of each close-up of the room; chevrons to the rooms beside it; main1 stores its label but not "saved" |
// | 28    | main7  | room | -     | cabinet: Symbol3copy18_393 (button 4 once the swap board is solved); pick14: cluePaper14 (clue paper 14) |
// | 30    | zoom1  | C    | main1 | clue1: six-dial lock's code (sets Clue1_Saw)                   |
// | 31    | zoom2  | C    | main2 | lockMc: ZXCZCXCC_284, arrow lock (button 2)                   |
// | 32    | zoom3  | C    | main1 | lockMc: Symbol27_303, six-dial lock (button 1)                |
// | 33    | zoom4  | C    | main2 | lockMc: ZXCC_374, button lock (bottle 9)                      |
// | 34    | zoom5  | C    | main4 | opMc: XCVZVC_441, cupboard: the cabinet lock's code           |
// | 35    | zoom6  | C    | main3 | opMc: pio_115, flower pot (ball 16)                           |
// | 36    | zoom7  | C    | main2 | lockMc: Symbol26_384, paper lock (book 15)                    |
// | 37    | zoom8  | C    | main3 | clue3: sixteen-dial lock's code (sets Clue3_Saw)              |
// | 38    | zoom9  | C    | main3 | lockMc: ZXCXC_330, sixteen-dial lock (button 3)               |
// | 39    | zoom10 | C    | main4 | puz2: Symbol3copy16_418, the swap board (button 4)            |
// | 40    | zoom11 | C    | main4 | clue4: blue-dot lock's code (sets Clue4_Saw)                  |
// | 41    | zoom12 | C    | main2 | lockMc: Symbol16copy_405, crate lock (ball 20)                |
// | 42    | zoom13 | C    | main4 | lockMc: ZCCCC_288, blue-dot lock (buttone 25)                 |
// | 43    | zoom14 | C    | main4 | lockMc: Symbol2copy22_377, cabinet lock (key 10)              |
// | 44    | zoom15 | C    | main1 | puzz15: ZXCZCcopy2_112, locked case (takes the key): the chest lock's code |
// | 45    | zoom16 | C    | main5 | pick8: Symbol22copy8_307 (arrow 8)                            |
// | 46-48 | zoom17..zoom19 | C | main1 | clue5..clue7: one dial each of the three-dial lock (set Clue5_Saw..Clue7_Saw) |
// | 49    | zoom20 | C    | main3 | opMc: Symbol2copy23_390, basket (ball 17)                     |
// | 50    | zoom21 | C    | main1 | lockMc: Symbol25_308, three-dial lock (clue paper 12)         |
// | 51    | zoom22 | C    | main3 | opMc: Symbol5copy4_402, toy box (ball 18)                     |
// | 52    | zoom23 | C    | main4 | opMc: Symbol7copy5_117, drawer (ball 19)                      |
// | 53    | zoom24 | C    | main1 | lockMc: Symbol14copy3_300, tool lock (Axe 22)                 |
// | 54    | zoom25 | C    | main4 | pick7: Symbol22copy7_373 (arrow 7)                            |
// | 55    | zoom26 | C    | main5 | opMc: Symbol3copy9_447, small chest: the box lock's code      |
// | 56    | zoom27 | C    | main1 | lockMc: czc_395, chest lock (clue paper 11)                   |
// | 57    | zoom28 | C    | main1 | clue8: tool lock's code (sets Clue8_Saw)                      |
// | 58    | zoom29 | C    | main2 | pick5: Symbol22copy4_111 (arrow 5)                            |
// | 59    | zoom30 | C    | main2 | puzz30: _00xcvxcvbxcb_295, boarded crate (takes the Axe): the crate lock's code |
// | 60    | zoom31 | C    | main5 | lockMc: Symbol10copy3_315, box lock (ball 21)                 |
// | 61    | zoom32 | C    | main3 | pick6: Symbol22copy6_283 (arrow 6)                            |
// | 62    | zoom33 | C    | main3 | puzz33: Symbol35_322, the ball board (takes the balls; hammer) |
// | 63    | zoom34 | C    | main5 | puzz34: xdfgadrgcopy2_412, cracked wall (takes the hammer): the exit |
// | 64-66 | zoom35..zoom37 | C | main4, main5, main1 | nothing; no doorway leads there          |
// | 67    | zoom38 | C    | main6 | pick13: cluePaper13 (clue paper 13)                           |
// | 68    | iner1  | I    | -     | i1mc: Symbol73_426, the arrows (sets Clue2_Saw with all four)  |
// | 69    | iner2  | I    | -     | i2mc: Symbol7copy4_429, the buttons; mc with all five sets puzzlesolved5 |
// | 70    | iner3  | I    | -     | the bottle                                                     |
// | 71    | iner4  | I    | -     | i4mc: Symbol17copy_442, the clue papers (sets Clue15_Saw with all four) |
// | 72    | iner5  | I    | -     | the book                                                       |
// | 75    | end    | page |       | score, play again                                              |
// clang-format on
//
// Ways: every close-up but zoom35 to zoom37 is reached by its piece in its
// room (the spot table below gives the room and the piece); rooms main1..main7
// stand in a row, each with chevrons to its neighbours; the item close-ups
// open from their items in the strip and close back to where they were opened.
//
// Rooms: the hall in the "hall" theme, the study "study", the library
// "library", the workshop "workshop", the cellar "cellar", the cloakroom
// "attic", the back room "office". A close-up shows its piece near: a lock
// stands on it (or alone on the wall), an opener or target is the piece
// itself, a clue hangs on the wall, a pick-up lies on it.

#include "levels/level17/level.h"

#include <algorithm>

namespace level17 {

using namespace engine;
using kit::Side;
using kit::Spot;
using scenery::Place;

namespace {

using kit::hung;
using kit::onSideWall;
using kit::onTop;
using kit::opensWith;
using kit::standing;

// A clip of the level that is the piece itself, seen near: it stands where
// the piece is drawn near.
Prop asPiece(const char* kind, const char* cls, const char* inst) {
    plat::Rect box = nearOf(kind);
    return {cls, inst, box.x, box.y};
}

// The close-ups, room by room.
// clang-format off
const std::vector<Spot>& spots() {
    static const std::vector<Spot> rows = {
        // The hall
        {.zoom = 1, .room = "main1", .caption = "Poster", .props = {{"clue1", "clue1"}}, .clue = "Clue1_Saw",
         .piece = hung("poster")},
        {.zoom = 3, .room = "main1", .caption = "Six-dial lock", .piece = opensWith(standing("safe"), "puzzlesolved1")},
        {.zoom = 15, .room = "main1", .caption = "Locked case",
         .props = {asPiece("jewelbox", "ZXCZCcopy2_112", "puzz15")},
         .piece = opensWith(onTop("jewelbox", "table"), "i10_hit")},
        {.zoom = 17, .room = "main1", .caption = "First note", .props = {{"clue5", "clue5"}}, .clue = "Clue5_Saw",
         .piece = hung("note")},
        {.zoom = 18, .room = "main1", .caption = "Second note", .props = {{"clue6", "clue6"}}, .clue = "Clue6_Saw",
         .piece = hung("note:yellow")},
        {.zoom = 19, .room = "main1", .caption = "Third note", .props = {{"clue7", "clue7"}}, .clue = "Clue7_Saw",
         .piece = onSideWall("note:pink", Place::RightWall)},
        {.zoom = 21, .room = "main1", .caption = "Three-dial lock", .piece = opensWith(standing("chest", 0.1), "puzzlesolved9")},
        {.zoom = 24, .room = "main1", .caption = "Tool lock", .piece = opensWith(standing("locker"), "puzzlesolved15")},
        {.zoom = 27, .room = "main1", .caption = "Chest lock", .piece = opensWith(standing("trunk"), "puzzlesolved18")},
        {.zoom = 28, .room = "main1", .caption = "Calendar", .props = {{"clue8", "clue8"}}, .clue = "Clue8_Saw",
         .piece = hung("calendar")},
        {.zoom = 37, .room = "main1", .caption = "Bare wall", .doorway = false},
        // The study
        {.zoom = 2, .room = "main2", .caption = "Arrow lock", .piece = opensWith(standing("desk"), "puzzlesolved2")},
        {.zoom = 4, .room = "main2", .caption = "Button lock", .piece = opensWith(hung("wallsafe"), "puzzlesolved6")},
        {.zoom = 7, .room = "main2", .caption = "Paper lock", .piece = opensWith(standing("cabinet"), "puzzlesolved10")},
        {.zoom = 12, .room = "main2", .caption = "Crate lock", .piece = opensWith(standing("strongbox", 0.3), "puzzlesolved16")},
        {.zoom = 29, .room = "main2", .caption = "Window sill", .piece = hung("windowsill")},
        {.zoom = 30, .room = "main2", .caption = "Boarded crate",
         .props = {asPiece("crate", "_00xcvxcvbxcb_295", "puzz30")},
         .piece = opensWith(standing("crate", 0.55), "i22_hit")},
        // The library
        {.zoom = 6, .room = "main3", .caption = "Flower pot", .props = {asPiece("flowerpot", "pio_115", "opMc")},
         .piece = opensWith(standing("flowerpot", 0.4), "puzzlesolved11")},
        {.zoom = 8, .room = "main3", .caption = "Long note", .props = {{"clue3", "clue3"}}, .clue = "Clue3_Saw",
         .piece = hung("scroll")},
        {.zoom = 9, .room = "main3", .caption = "Sixteen-dial lock", .piece = opensWith(standing("glasscabinet"), "puzzlesolved3")},
        {.zoom = 20, .room = "main3", .caption = "Basket", .props = {asPiece("basket", "Symbol2copy23_390", "opMc")},
         .piece = standing("basket", 0.3)},
        {.zoom = 22, .room = "main3", .caption = "Toy box", .props = {asPiece("toychest", "Symbol5copy4_402", "opMc")},
         .piece = opensWith(standing("toychest", 0.15), "puzzlesolved13")},
        {.zoom = 32, .room = "main3", .caption = "Lamp", .piece = standing("lamp")},
        {.zoom = 33, .room = "main3", .caption = "Ball board", .props = {{"Symbol35_322", "puzz33"}},
         .piece = hung("socketpanel")},
        // The workshop
        {.zoom = 5, .room = "main4", .caption = "Cupboard", .props = {asPiece("cupboard", "XCVZVC_441", "opMc")},
         .piece = opensWith(hung("cupboard"), "puzzlesolved8")},
        {.zoom = 10, .room = "main4", .caption = "Swap board", .props = {{"Symbol3copy16_418", "puz2"}},
         .piece = hung("board")},
        {.zoom = 11, .room = "main4", .caption = "Blue note", .props = {{"clue4", "clue4"}}, .clue = "Clue4_Saw",
         .piece = hung("note:blue")},
        {.zoom = 13, .room = "main4", .caption = "Blue-dot lock", .piece = opensWith(onTop("toolbox:blue", "bench"), "puzzlesolved4")},
        {.zoom = 14, .room = "main4", .caption = "Cabinet lock", .piece = opensWith(standing("cabinet"), "puzzlesolved7")},
        {.zoom = 23, .room = "main4", .caption = "Drawer", .props = {asPiece("drawers", "Symbol7copy5_117", "opMc")},
         .piece = opensWith(standing("drawers"), "puzzlesolved14")},
        {.zoom = 25, .room = "main4", .caption = "Rug", .piece = {.kind = "rug", .depth = 0.6}},
        {.zoom = 35, .room = "main4", .caption = "Bare wall", .doorway = false},
        // The cellar
        {.zoom = 16, .room = "main5", .caption = "Shelf", .piece = hung("shelf")},
        {.zoom = 26, .room = "main5", .caption = "Small chest", .props = {asPiece("chest:brown", "Symbol3copy9_447", "opMc")},
         .piece = opensWith(standing("chest:brown", 0.3), "puzzlesolved17")},
        {.zoom = 31, .room = "main5", .caption = "Box lock", .piece = opensWith(standing("toolcase", 0.2), "puzzlesolved23")},
        {.zoom = 34, .room = "main5", .caption = "Cracked wall", .props = {asPiece("plaster", "xdfgadrgcopy2_412", "puzz34")},
         .piece = hung("plaster")},
        {.zoom = 36, .room = "main5", .caption = "Bare wall", .doorway = false},
        // The cloakroom
        {.zoom = 38, .room = "main6", .caption = "Coat hook", .piece = hung("coatrack")},
    };
    return rows;
}

// What stands on a spot's piece seen near: the locks (a lock with no piece
// under it stands alone in the middle of the wall) and the pick-ups lying on
// their pieces.
kit::OnNear lockOn(int zoom, const char* cls, double fx, double fy) {
    const Look& look = lockDefinition(cls).look;
    return {zoom, {cls, "lockMc"}, look.w, look.h, fx, fy};
}
kit::OnNear lyingOn(int zoom, const char* cls, const char* inst, double fx, double fy) {
    return {zoom, {cls, inst}, 0, kPickUpSize / 2, fx, fy};
}
const std::vector<kit::OnNear>& onNear() {
    static const std::vector<kit::OnNear> rows = {
        lockOn(3, "Symbol27_303", 0.46, 0.62),
        lockOn(21, "Symbol25_308", 0.5, 0.8),
        lockOn(24, "Symbol14copy3_300", 0.5, 0.62),
        lockOn(27, "czc_395", 0.5, 0.8),
        lockOn(2, "ZXCZCXCC_284", 0.5, 0.62),
        lockOn(4, "ZXCC_374", 0.5, 0.75),
        lockOn(7, "Symbol26_384", 0.5, 0.62),
        lockOn(12, "Symbol16copy_405", 0.48, 0.75),
        lyingOn(29, "Symbol22copy4_111", "pick5", 0.5, 0),
        lockOn(9, "ZXCXC_330", 0.5, 0.6),
        lyingOn(32, "Symbol22copy6_283", "pick6", 0.7, 0.99),
        lockOn(13, "ZCCCC_288", 0.5, 0.75),
        lockOn(14, "Symbol2copy22_377", 0.5, 0.62),
        lyingOn(25, "Symbol22copy7_373", "pick7", 0.6, 0.8),
        lyingOn(16, "Symbol22copy8_307", "pick8", 0.5, 0),
        lockOn(31, "Symbol10copy3_315", 0.5, 0.8),
        lyingOn(38, "cluePaper13", "pick13", 0.5, 0),
    };
    return rows;
}
// clang-format on

// A spot's close-up: a clue or board hangs in the middle of the wall, a lock
// or pick-up stands on the piece seen near.
SceneEntry closeUpOf(const Spot& spot) {
    SceneEntry e = kit::spotCloseUp(spot, {}, 0);
    for (Prop& p : e.props)
        if (p.x == 0 && p.y == 0) {
            plat::Rect size = propBox(p.className);
            p.x = kPlayArea.x + (kPlayArea.w - size.w) / 2;
            p.y = kPlayArea.y + 64 + (kCloseUpFloor - kPlayArea.y - 84 - size.h) / 2;
        }
    kit::standOnNear(e, spot, onNear());
    return e;
}

// An item close-up: the set's viewer, or the item drawn large.
SceneEntry itemCloseUp(const char* label, const char* caption, const char* cls, const char* inst) {
    if (*cls) return kit::itemCloseUp(label, caption, {{cls, inst, 80, 160}});
    SceneEntry e = kit::itemCloseUp(label, caption, {});
    e.itemPicture = true;
    return e;
}

const char* const kRoomNames[] = {"Hall", "Study", "Library", "Workshop", "Cellar", "Cloakroom", "Back room"};
const char* const kThemes[] = {"hall", "study", "library", "workshop", "cellar", "attic", "office"};

// The still pieces of each room: what makes it a place, and what spots stand on.
std::vector<StillPiece> stillPieces(int room) {
    switch (room) {
    case 1:
        return {{"table", {.kind = "sidetable", .place = Place::Floor}}};
    case 2:
        return {{"lamp", {.kind = "lamp", .place = Place::Floor}}, {"picture", {.kind = "picture"}}};
    case 3:
        return {{"bookcase", {.kind = "bookcase", .place = Place::Floor}}};
    case 4:
        return {{"bench", {.kind = "table", .place = Place::Floor}}};
    case 5:
        return {{"bottles", {.kind = "bottleshelf", .looks = {.shownFull = true}}}};
    case 6:
        return {{"wardrobe", {.kind = "wardrobe", .place = Place::Floor}},
                {"stool", {.kind = "stool", .place = Place::Floor, .depth = 0.3}},
                {"rug", {.kind = "rug", .depth = 0.6}}};
    default:
        return {{"window", {.kind = "window"}},
                {"lamp", {.kind = "desklamp", .place = Place::OnPiece, .on = "desk"}},
                {"desk", {.kind = "desk", .place = Place::Floor}}};
    }
}

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 7; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), kRoomNames[r - 1], kThemes[r - 1]);
        if (r == 1) room.writesSaved = false;
        if (r > 1)
            room.hotspots.push_back(
                kit::arrow("main" + std::to_string(r - 1), Side::Left, kRoomNames[r - 2]));
        if (r < 7)
            room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, kRoomNames[r]));
        room.pieces = stillPieces(r);
        std::vector<plat::Rect> keepClear;
        if (r == 7) {
            room.props = {{"Symbol3copy18_393", "cabinet", kCabinetBox.x, kCabinetBox.y},
                          {"cluePaper14", "pick14", kPaperSpot.x, kPaperSpot.y}};
            keepClear = {kCabinetBox, {kPaperSpot.x - 50, kPaperSpot.y - 50, 100, 100}};
        }
        kit::addSpots(room, spots(), {}, keepClear);
        rooms.push_back(room);
    }

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 10);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 20);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    kit::blanksTo(s, 29);
    std::vector<Spot> byZoom = spots();
    std::sort(byZoom.begin(), byZoom.end(), [](const Spot& a, const Spot& b) { return a.zoom < b.zoom; });
    for (const Spot& sp : byZoom)
        s.push_back(closeUpOf(sp));
    s.push_back(itemCloseUp("iner1", "The arrows", "Symbol73_426", "i1mc"));
    s.push_back(itemCloseUp("iner2", "The buttons", "Symbol7copy4_429", "i2mc"));
    s.push_back(itemCloseUp("iner3", "The bottle", "", ""));
    s.push_back(itemCloseUp("iner4", "The clue papers", "Symbol17copy_442", "i4mc"));
    s.push_back(itemCloseUp("iner5", "The book", "", ""));
    kit::blanksTo(s, 74);
    s.push_back(kit::page("end"));
}

} // namespace level17
