// Level 20's scene table: five rooms (and ten more room frames), forty-one
// close-ups, six item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                             |
// |-------|--------|------|-------|---------------------------------------------------------------------|
// | 1, 11, 21 | start, inst, game | pages (the frames between are blank)                                |
// | 22-26 | main1..main5 | room | - | in a row, arrows to the neighbours; a doorway into each close-up of the room; main1 stores its label but not "saved"; main1 also exitMc: exitDoor |
// | 27-36 | main6..main15 | room | - | empty rooms with an arrow to main1; no way leads in             |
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
// Ways: every close-up by its doorway in its room; the item close-ups from
// their items in the strip, with a close button only.

#include "levels/level20/level.h"

namespace level20 {

using namespace engine;
using kit::Side;

namespace {

struct ZoomRow {
    int zoom;
    const char* back;
    const char* caption;
    const char* emoji;
    std::vector<Prop> props;
    const char* clue = "";
};

// clang-format off
const std::vector<ZoomRow>& zooms() {
    static const std::vector<ZoomRow> rows = {
        {1, "main1", "Shelf", "🗄️", {{"pick1", "pick1", 700, 320}, {"diallock3", "lock3", 200, 200}}},
        {2, "main2", "Rug", "🟫", {{"pick3", "pick3", 500, 320}}},
        {3, "main2", "Dial board", "🎛️", {{"diallock2", "lock2", 200, 150}}},
        {4, "main2", "Tool chest", "🧰", {{"pick13", "pick13", 500, 320}}},
        {5, "main3", "Flower pot", "🪴", {{"pick5", "pick5", 500, 320}}},
        {6, "main3", "Button panel", "🔘", {{"pressPanel", "lock5", 220, 200}}},
        {7, "main4", "Basket", "🧺", {{"pick6", "pick6", 500, 320}}},
        {8, "main4", "Wall safe", "🔒", {{"diallock8", "lock8", 300, 200}}},
        {9, "main5", "Drawer", "🗃️", {{"pick8", "pick8", 500, 320}}},
        {10, "main5", "Small safe", "🔐", {{"diallock13", "lock13", 300, 200}}},
        {11, "main3", "Wall chart", "🗺️", {{"clueBoard24", "clue", 230, 150}}, "Clue3_Saw"},
        {12, "main2", "Cabinet", "🚪", {{"diallock4", "lock4", 300, 200}}},
        {13, "main2", "Door note", "📝", {{"clueThreeA", "clue", 380, 200}}, "Clue4_Saw"},
        {14, "main3", "Wall note", "🗒️", {{"clueThreeB", "clue", 380, 200}}, "Clue5_Saw"},
        {15, "main4", "Bar shelf", "🍷", {{"pick22", "pick22", 500, 320}}},
        {16, "main2", "Bookcase", "📚", {{"bookLock", "opener16", 400, 220}}},
        {17, "main2", "Wooden box", "📦", {{"boxClip", "box", 370, 200}}},
        {18, "main2", "Chair", "🪑", {{"pick4", "pick4", 500, 320}}},
        {19, "main1", "Poster", "📰", {{"pressNote", "clue", 260, 220}}, "Clue6_Saw"},
        {20, "main5", "Vase", "🏺", {{"pick9", "pick9", 500, 320}}},
        {21, "main4", "Picture frame", "🖼️", {{"clueFour8", "clue", 370, 200}}, "Clue7_Saw"},
        {22, "main5", "Strongbox", "🧳", {{"diallock15", "lock15", 300, 200}}},
        {23, "main3", "Diamond board", "💎", {{"diamondBoard", "dimbox", 270, 170}}},
        {24, "main3", "Calendar", "📅", {{"clueNine", "clue", 230, 200}}, "Clue9_Saw"},
        {25, "main4", "Locker", "🗄️", {{"diallock11", "lock11", 260, 200}}},
        {26, "main5", "Map", "🗾", {{"clueFive", "clue", 330, 200}}, "Clue10_Saw"},
        {27, "main4", "Plant", "🌿", {{"pick7", "pick7", 500, 320}}},
        {28, "main3", "Chest", "🪙", {{"diallock9", "lock9", 150, 200}}},
        {29, "main4", "Gold lock", "🔏", {{"diallock12", "lock12", 300, 200}}},
        {30, "main1", "Dusty stone", "🪨", {{"stoneClip", "stone", 370, 200}}},
        {31, "main2", "Corner safe", "🔒", {{"diallock22", "lock22", 300, 200}}},
        {32, "main1", "Display case", "🍏", {{"boardView", "view", 300, 90}}},
        {33, "main4", "Desk", "✏️", {{"pick24", "pick24", 500, 320}}},
        {34, "main1", "Ball lock", "⚽", {{"diallock1", "lock1", 150, 200}}},
        {35, "main1", "Hall note", "📝", {{"clueBook", "clue", 200, 200}, {"pick2", "pick2", 700, 320}}, "puzzlesolved17"},
        {36, "main5", "Book safe", "📕", {{"diallock18", "lock18", 300, 200}}},
        {37, "main5", "Square board", "🧩", {{"squareBoard", "sqbox", 150, 80}}},
        {38, "main2", "Scroll", "📜", {{"clueThree22", "clue", 370, 200}}, "puzzlesolved21"},
        {39, "main5", "Trunk", "💼", {{"pick26", "pick26", 700, 320}, {"sketchLock", "opener14", 200, 220}}},
        {40, "main4", "Symbol board", "♠️", {{"symbolBoard", "symbox", 330, 170}}},
        {41, "main1", "Fruit board", "🍇", {{"swapBoard", "puz1", 300, 80}}},
    };
    return rows;
}
// clang-format on

const char* kRoomNames[] = {"Hall", "Landing", "Study", "Gallery", "Attic"};

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 10);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 20);
    s.push_back(kit::page("game"));
    for (int r = 1; r <= 15; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), r <= 5 ? kRoomNames[r - 1] : "Corridor");
        room.writesSaved = r != 1;
        if (r <= 5) {
            std::vector<kit::Doorway> doors;
            for (const ZoomRow& z : zooms())
                if (room.label == z.back)
                    doors.push_back({"zoom" + std::to_string(z.zoom), z.caption, z.emoji});
            kit::addDoorways(room, doors,
                             {.x = 30,
                              .y = 60,
                              .dx = 165,
                              .dy = 150,
                              .perRow = 6,
                              .emojiDx = 30,
                              .emojiSize = 60,
                              .arrowDy = 66,
                              .w = 120,
                              .h = 48});
            if (r > 1)
                room.hotspots.push_back(
                    kit::arrow("main" + std::to_string(r - 1), Side::Left, kRoomNames[r - 2]));
            if (r < 5)
                room.hotspots.push_back(
                    kit::arrow("main" + std::to_string(r + 1), Side::Right, kRoomNames[r]));
        } else {
            room.hotspots.push_back(kit::arrow("main1", Side::Left, kRoomNames[0]));
        }
        if (r == 1) room.props = {{"exitDoor", "exitMc", 420, 380}};
        s.push_back(room);
    }
    kit::blanksTo(s, 38);
    for (const ZoomRow& z : zooms()) {
        SceneEntry e = kit::closeUp("zoom" + std::to_string(z.zoom), z.caption, z.back, z.props);
        if (*z.clue) addClueToScene(e, z.clue);
        s.push_back(e);
    }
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
