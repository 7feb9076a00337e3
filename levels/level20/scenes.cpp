// Level 20's scene table: five rooms (and ten more room frames), forty-one
// close-ups, six item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                             |
// |-------|--------|------|-------|---------------------------------------------------------------------|
// | 1, 11, 21 | start, inst, game | pages (the frames between are blank)                                |
// | 22-26 | main1..main5 | room | - | in a row, chevrons to the neighbours; the piece of each close-up of the room (the spot table); main1 stores its label but not "saved"; main1 also exitMc: exitDoor, its door |
// | 27-36 | main6..main15 | room | - | empty corridors with a chevron to main1; no way leads in         |
// | 39    | zoom1  | C | main1 | pick1 (ball 1), lock3: dialLock3 (diamond 12; gates Clue4_Saw, Clue5_Saw) |
// | 40    | zoom2  | C | main2 | pick3 (ball 3)                                                      |
// | 41    | zoom3  | C | main2 | lock2: dialLock2, twenty-four dials (diamond 11)                    |
// | 42    | zoom4  | C | main2 | pick13 (Hammer)                                                     |
// | 43    | zoom5  | C | main3 | pick5 (ball 5)                                                      |
// | 44    | zoom6  | C | main3 | lock5: pressPanel (diamond 15)                                      |
// | 45    | zoom7  | C | main4 | pick6 (ball 6)                                                      |
// | 46    | zoom8  | C | main4 | lock8: dialLock8 (diamond 16)                                       |
// | 47    | zoom9  | C | main5 | pick8 (ball 8)                                                      |
// | 48    | zoom10 | C | main5 | lock13: dialLock13 (symbol 23; gate i22_hit)                        |
// | 49    | zoom11 | C | main3 | clue of lock2 (sets Clue3_Saw)                                      |
// | 50    | zoom12 | C | main2 | lock4: dialLock4 (diamond 14; gate i13_hit)                         |
// | 51    | zoom13 | C | main2 | clue of lock3, first two dials (sets Clue4_Saw)                     |
// | 52    | zoom14 | C | main3 | clue of lock3, last dial (sets Clue5_Saw)                           |
// | 53    | zoom15 | C | main4 | pick22 (Bottle)                                                     |
// | 54    | zoom16 | C | main2 | opener16: bookLock                                                  |
// | 55    | zoom17 | C | main2 | box: boxClip (takes the Hammer; its end shows lock4's code)         |
// | 56    | zoom18 | C | main2 | pick4 (ball 4)                                                      |
// | 57    | zoom19 | C | main1 | the press order (sets Clue6_Saw)                                    |
// | 58    | zoom20 | C | main5 | pick9 (ball 9)                                                      |
// | 59    | zoom21 | C | main4 | clue of lock8 (sets Clue7_Saw)                                      |
// | 60    | zoom22 | C | main5 | lock15: dialLock15 (symbol 25; gate puzzlesolved14; takes the sketch) |
// | 61    | zoom23 | C | main3 | dimbox: diamondBoard (Ball 17)                                      |
// | 62    | zoom24 | C | main3 | clue of lock9 (sets Clue9_Saw)                                      |
// | 63    | zoom25 | C | main4 | lock11: dialLock11 (symbol 20)                                      |
// | 64    | zoom26 | C | main5 | clue of lock11 (sets Clue10_Saw)                                    |
// | 65    | zoom27 | C | main4 | pick7 (ball 7)                                                      |
// | 66    | zoom28 | C | main3 | lock9: dialLock9 (symbol 19)                                        |
// | 67    | zoom29 | C | main4 | lock12: dialLock12 (symbol 21; gate Clue11_Saw; takes the Clue)     |
// | 68    | zoom30 | C | main1 | stone: stoneClip (takes the Bottle; its end shows lock13's code)    |
// | 69    | zoom31 | C | main2 | lock22: dialLock22 (symbol 29, silent)                              |
// | 70    | zoom32 | C | main1 | view: boardView, the fruit board's second view                      |
// | 71    | zoom33 | C | main4 | pick24 (sketch)                                                     |
// | 72    | zoom34 | C | main1 | lock1: dialLock1 (diamond 10; gate Clue1_Saw; takes balls 1-9)      |
// | 73    | zoom35 | C | main1 | clue of lock18 (sets puzzlesolved17), pick2 (ball 2)                |
// | 74    | zoom36 | C | main5 | lock18: dialLock18 (symbol 27; gates puzzlesolved17, puzzlesolved16; takes the book) |
// | 75    | zoom37 | C | main5 | sqbox: squareBoard (squares 25, 27, 23, 21; then the slide, symbol 28) |
// | 76    | zoom38 | C | main2 | clue of lock22 (sets puzzlesolved21)                                |
// | 77    | zoom39 | C | main5 | pick26 (book), opener14: sketchLock                                 |
// | 78    | zoom40 | C | main4 | symbox: symbolBoard (clue 30)                                       |
// | 79    | zoom41 | C | main1 | puz1: swapBoard, the fruit board (gate i30_taken; takes clue 30)    |
// | 87    | iner1  | I | -     | viewer: ballViewer (items 1-9; sets Clue1_Saw with all nine)        |
// | 88    | iner2  | I | -     | opener10: goldBall (item 17; Clue 18)                               |
// | 89    | iner3  | I | -     | clue of lock12 (item 18; sets Clue11_Saw)                           |
// | 90    | iner4  | I | -     | clue of lock15 (item 24)                                            |
// | 91    | iner5  | I | -     | a page of the book (item 26)                                        |
// | 92    | iner6  | I | -     | the fruit board's goal (item 30; sets i30_taken)                    |
// | 93    | end    | page |     | score, play again                                                   |
// clang-format on
//
// Rooms: the hall in the "hall" theme, the landing "office", the study
// "study", the gallery "bar", the attic "attic", the corridors "stone". Each
// close-up is reached by its piece in its room (the spot table below); the
// rooms lead to their neighbours by the chevrons at their edges. The item
// close-ups open from their items in the strip, with a close button only.

#include "levels/level20/level.h"

#include <algorithm>

namespace level20 {

using namespace engine;
using kit::hung;
using kit::onSideWall;
using kit::onTop;
using kit::opensWith;
using kit::Side;
using kit::Spot;
using kit::standing;
using scenery::Place;

namespace {

// A piece standing on the piece of close-up `zoom`.
Piece onTopOf(const char* kind, int zoom) {
    return kit::onTop(kind, kit::zoomLabel(zoom));
}

const kit::ScenePickUp& pickUpOf(int item) {
    return kit::pickUpOf(plainPickUps(), item);
}

// A piece placed by hand: the things lying forward on the floor.
Piece at(const char* kind, plat::Rect box) {
    return {.kind = kind, .place = Place::Floor, .box = box};
}

// The close-ups, room by room. A lock, clue or board stands alone on the
// wall or the floor near; where its props are listed with the piece (onNear)
// the piece stands near with them on it.
// clang-format off
const std::vector<Spot>& spots() {
    static const std::vector<Spot> rows = {
        // The hall
        {.zoom = 1, .room = "main1", .caption = "Shelf", .emoji = "🗄️", .pickUp = 1, .piece = hung("shelf")},
        {.zoom = 19, .room = "main1", .caption = "Poster", .emoji = "📰",
         .props = {{"pressNote", "clue", 282, 210}}, .clue = "Clue6_Saw",
         .piece = onSideWall("poster", Place::RightWall)},
        {.zoom = 30, .room = "main1", .caption = "Dusty stone", .emoji = "🪨",
         .props = {{"stoneClip", "stone", 302, 300}}, .piece = at("stone", {150, 545, 165, 110})},
        {.zoom = 32, .room = "main1", .caption = "Display case", .emoji = "🍏",
         .props = {{"boardView", "view", 312, 90}}, .piece = standing("display")},
        {.zoom = 34, .room = "main1", .caption = "Ball lock", .emoji = "⚽",
         .props = {{"diallock1", "lock1", 390, 120}}, .piece = hung("keypad")},
        {.zoom = 35, .room = "main1", .caption = "Hall note", .emoji = "📝",
         .props = {{"clueBook", "clue", 412, 180}, {"pick2", "pick2", 760, 590}}, .clue = "puzzlesolved17",
         .piece = onSideWall("note", Place::LeftWall)},
        {.zoom = 41, .room = "main1", .caption = "Fruit board", .emoji = "🍇",
         .props = {{"swapBoard", "puz1", 342, 90}}, .piece = hung("board")},
        // The landing
        {.zoom = 2, .room = "main2", .caption = "Rug", .emoji = "🟫", .pickUp = 3,
         .piece = at("rug", {330, 580, 420, 84})},
        {.zoom = 3, .room = "main2", .caption = "Dial board", .emoji = "🎛️",
         .props = {{"diallock2", "lock2", 246, 150}}, .piece = hung("dialpanel")},
        {.zoom = 4, .room = "main2", .caption = "Tool chest", .emoji = "🧰", .pickUp = 13,
         .piece = at("toolbox", {130, 560, 170, 120})},
        {.zoom = 12, .room = "main2", .caption = "Cabinet", .emoji = "🚪",
         .piece = opensWith(standing("cabinet"), "puzzlesolved4")},
        {.zoom = 13, .room = "main2", .caption = "Landing note", .emoji = "📝",
         .props = {{"clueThreeA", "clue", 342, 200}}, .clue = "Clue4_Saw", .piece = hung("note")},
        {.zoom = 16, .room = "main2", .caption = "Bookcase", .emoji = "📚",
         .props = {{"bookLock", "opener16", 422, 100}}, .piece = opensWith(standing("bookcase"), "puzzlesolved16")},
        {.zoom = 17, .room = "main2", .caption = "Wooden box", .emoji = "📦",
         .props = {{"boxClip", "box", 342, 250}}, .piece = opensWith(onTop("woodbox", "table"), "i13_hit")},
        {.zoom = 18, .room = "main2", .caption = "Chair", .emoji = "🪑", .pickUp = 4, .piece = standing("chair")},
        {.zoom = 31, .room = "main2", .caption = "Corner safe", .emoji = "🔒",
         .piece = opensWith(standing("safe"), "puzzlesolved22")},
        {.zoom = 38, .room = "main2", .caption = "Scroll", .emoji = "📜",
         .props = {{"clueThree22", "clue", 412, 200}}, .clue = "puzzlesolved21", .piece = hung("scroll")},
        // The study
        {.zoom = 5, .room = "main3", .caption = "Flower pot", .emoji = "🪴", .pickUp = 5,
         .piece = onTop("flowerpot", "desk")},
        {.zoom = 6, .room = "main3", .caption = "Button panel", .emoji = "🔘",
         .props = {{"pressPanel", "lock5", 282, 200}}, .piece = hung("buttonpanel")},
        {.zoom = 11, .room = "main3", .caption = "Wall chart", .emoji = "🗺️",
         .props = {{"clueBoard24", "clue", 258, 150}}, .clue = "Clue3_Saw", .piece = hung("chart")},
        {.zoom = 14, .room = "main3", .caption = "Wall note", .emoji = "🗒️",
         .props = {{"clueThreeB", "clue", 342, 200}}, .clue = "Clue5_Saw", .piece = onSideWall("note", Place::RightWall)},
        {.zoom = 23, .room = "main3", .caption = "Diamond board", .emoji = "💎",
         .props = {{"diamondBoard", "dimbox", 292, 170}}, .piece = hung("socketpanel")},
        {.zoom = 24, .room = "main3", .caption = "Calendar", .emoji = "📅",
         .props = {{"clueNine", "clue", 412, 170}}, .clue = "Clue9_Saw", .piece = onSideWall("calendar", Place::RightWall)},
        {.zoom = 28, .room = "main3", .caption = "Chest", .emoji = "🪙",
         .piece = opensWith(standing("chest", 0.25), "puzzlesolved9")},
        // The gallery
        {.zoom = 7, .room = "main4", .caption = "Basket", .emoji = "🧺", .pickUp = 6,
         .piece = at("basket", {130, 560, 150, 123})},
        {.zoom = 8, .room = "main4", .caption = "Wall safe", .emoji = "🔒",
         .piece = opensWith(hung("wallsafe"), "puzzlesolved8")},
        {.zoom = 15, .room = "main4", .caption = "Bar shelf", .emoji = "🍷", .pickUp = 22,
         .piece = hung("bottleshelf")},
        {.zoom = 21, .room = "main4", .caption = "Picture frame", .emoji = "🖼️",
         .props = {{"clueFour8", "clue", 372, 200}}, .clue = "Clue7_Saw", .piece = hung("picture")},
        {.zoom = 25, .room = "main4", .caption = "Locker", .emoji = "🗄️",
         .props = {{"diallock11", "lock11", 294, 200}}, .piece = opensWith(standing("locker"), "puzzlesolved11")},
        {.zoom = 27, .room = "main4", .caption = "Plant", .emoji = "🌿", .pickUp = 7, .piece = standing("plant")},
        {.zoom = 29, .room = "main4", .caption = "Gold lock", .emoji = "🔏",
         .props = {{"diallock12", "lock12", 342, 250}}, .piece = opensWith(onTop("padlock", "sidetable"), "puzzlesolved12")},
        {.zoom = 33, .room = "main4", .caption = "Desk", .emoji = "✏️", .pickUp = 24, .piece = standing("desk")},
        {.zoom = 40, .room = "main4", .caption = "Symbol board", .emoji = "♠️",
         .props = {{"symbolBoard", "symbox", 352, 170}}, .piece = hung("socketpanel")},
        // The attic
        {.zoom = 9, .room = "main5", .caption = "Drawer", .emoji = "🗃️", .pickUp = 8, .piece = standing("drawers")},
        {.zoom = 10, .room = "main5", .caption = "Small safe", .emoji = "🔐",
         .piece = opensWith(standing("safe", 0.35), "puzzlesolved13")},
        {.zoom = 20, .room = "main5", .caption = "Vase", .emoji = "🏺", .pickUp = 9, .piece = onTopOf("vase", 9)},
        {.zoom = 22, .room = "main5", .caption = "Strongbox", .emoji = "🧳",
         .piece = opensWith(onTopOf("strongbox", 39), "puzzlesolved15")},
        {.zoom = 26, .room = "main5", .caption = "Map", .emoji = "🗾",
         .props = {{"clueFive", "clue", 332, 200}}, .clue = "Clue10_Saw", .piece = hung("map")},
        {.zoom = 36, .room = "main5", .caption = "Book safe", .emoji = "📕",
         .props = {{"diallock18", "lock18", 438, 170}}, .piece = opensWith(onTopOf("booksafe", 9), "puzzlesolved18")},
        {.zoom = 37, .room = "main5", .caption = "Square board", .emoji = "🧩",
         .props = {{"squareBoard", "sqbox", 225, 90}}, .piece = hung("board")},
        {.zoom = 39, .room = "main5", .caption = "Trunk", .emoji = "💼", .pickUp = 26, .piece = standing("trunk", 0.2)},
    };
    return rows;
}

// What stands on a spot's piece seen near: the prop, its size, its middle at
// `fx` across the piece's box and its foot at `fy` down it (0: where things
// lie on the piece, on its shelf or in its drawer).
struct OnNear {
    int zoom;
    Prop prop;
    double w, h, fx, fy;
};
const std::vector<OnNear>& onNear() {
    static const std::vector<OnNear> rows = {
        {1, {"diallock3", "lock3"}, 304, 170, 0.84, 0},
        {8, {"diallock8", "lock8"}, 400, 170, 0.5, 0.62},
        {10, {"diallock13", "lock13"}, 400, 170, 0.46, 0.55},
        {12, {"diallock4", "lock4"}, 400, 170, 0.62, 0.5},
        {22, {"diallock15", "lock15"}, 400, 170, 0.48, 0.72},
        {31, {"diallock22", "lock22"}, 304, 170, 0.46, 0.55},
        {28, {"diallock9", "lock9"}, 304, 328, 0.5, 0.9},
        {39, {"sketchLock", "opener14"}, 140, 196, 0.56, 0.93},
    };
    return rows;
}
// clang-format on

// A spot's close-up, with what stands on its piece there.
SceneEntry closeUpOf(const Spot& spot) {
    SceneEntry e = kit::spotCloseUp(spot, pickUpOf, 700);
    for (const OnNear& on : onNear()) {
        if (on.zoom != spot.zoom || e.pieces.empty() || !e.pieces.front().piece.box) continue;
        const plat::Rect& box = *e.pieces.front().piece.box;
        Prop p = on.prop;
        p.x = box.x + box.w * on.fx - on.w / 2;
        double foot = on.fy > 0 ? box.y + box.h * on.fy : scenery::inside(spot.piece.kind, box).bottom();
        p.y = foot - on.h;
        e.props.push_back(p);
    }
    return e;
}

const char* kRoomNames[] = {"Hall", "Landing", "Study", "Gallery", "Attic"};
const char* kThemes[] = {"hall", "office", "study", "bar", "attic"};

// The still pieces of each room: what makes it a place, and what spots stand on.
std::vector<StillPiece> stillPieces(int room) {
    switch (room) {
    case 2:
        return {{"table", {.kind = "table", .place = Place::Floor}}};
    case 3:
        return {{"desk", {.kind = "desk", .place = Place::Floor}}};
    case 4:
        return {{"sidetable", {.kind = "sidetable", .place = Place::Floor}}};
    default:
        return {};
    }
}

// Where the exit stands in the hall: the door in its back wall.
constexpr plat::Rect kExit{700, 221, 150, 290};

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 10);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 20);
    s.push_back(kit::page("game"));
    for (int r = 1; r <= 15; ++r) {
        std::string label = "main" + std::to_string(r);
        if (r > 5) {
            SceneEntry room = kit::room(label, "Corridor", "stone");
            room.hotspots.push_back(kit::arrow("main1", Side::Left, kRoomNames[0]));
            room.pieces = {{"lamp", {.kind = "lamp"}}};
            kit::layOut(room);
            s.push_back(room);
            continue;
        }
        SceneEntry room = kit::room(label, kRoomNames[r - 1], kThemes[r - 1]);
        room.writesSaved = r != 1;
        if (r > 1)
            room.hotspots.push_back(
                kit::arrow("main" + std::to_string(r - 1), Side::Left, kRoomNames[r - 2]));
        if (r < 5)
            room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, kRoomNames[r]));
        room.pieces = stillPieces(r);
        if (r == 1) room.props = {{"exitDoor", "exitMc", kExit.x, kExit.y}};
        kit::addSpots(room, spots(), pickUpOf,
                      r == 1 ? std::vector<plat::Rect>{kExit} : std::vector<plat::Rect>{});
        s.push_back(room);
    }
    kit::blanksTo(s, 38);
    std::vector<Spot> byZoom = spots();
    std::sort(byZoom.begin(), byZoom.end(), [](const Spot& a, const Spot& b) { return a.zoom < b.zoom; });
    for (const Spot& sp : byZoom)
        s.push_back(closeUpOf(sp));
    kit::blanksTo(s, 86);
    s.push_back(kit::page("end"));

    auto setFlagOnEntry = [](const char* flag) { return [flag](GameMc& g) { g.setFlag(flag); }; };
    addInerWindow(c, {.label = "iner1",
                      .item = 1,
                      .caption = "The balls",
                      .props = {{"ballViewer", "viewer", 60, 160}},
                      .itemPicture = false});
    for (int k = 2; k <= 9; ++k)
        c.closeUps.push_back({"i" + std::to_string(k), "iner1", {}});
    addInerWindow(c, {.label = "iner2",
                      .item = 17,
                      .caption = "The gold ball",
                      .props = {{"goldBall", "opener10", 340, 180}},
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner3",
                      .item = 18,
                      .caption = "Clue from the gold ball",
                      .props = {{"clueOfClue", "clue", 350, 200}},
                      .itemPicture = false,
                      .script = setFlagOnEntry("Clue11_Saw")});
    addInerWindow(c, {.label = "iner4",
                      .item = 24,
                      .caption = "The sketch",
                      .props = {{"clueSketch", "clue", 350, 200}},
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner5",
                      .item = 26,
                      .caption = "The book",
                      .props = {{"bookPage", "page", 260, 220}},
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner6",
                      .item = 30,
                      .caption = "Clue from the symbol board",
                      .props = {{"fruitGoal", "goal", 340, 110}},
                      .itemPicture = false,
                      .script = setFlagOnEntry("i30_taken")});
    // The item close-ups stand on frames 87 to 92 (inserted before the end page), the end page on 93.
}

} // namespace level20
