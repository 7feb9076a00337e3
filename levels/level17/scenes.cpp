// Level 17's scene table: seven rooms, 38 close-ups, five item close-ups.
// Close-up frame F carries the label "zoom" + (F - 29); zoom35 to zoom37 have
// no doorway and hold nothing.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                      |
// |-------|--------|------|-------|--------------------------------------------------------------|
// | 1, 11, 21 | start, inst, game | pages (the frames between are blank)                     |
// | 22-28 | main1..main7 | room | - | a doorway into each close-up of the room; arrows to the rooms beside it; main1 stores its label but not "saved" |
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
// Ways: every close-up but zoom35 to zoom37 is reached by its doorway in its
// room (the table gives the room); rooms main1..main7 stand in a row, each
// with arrows to its neighbours; the item close-ups open from their items in
// the strip and close back to where they were opened.

#include "levels/level17/level.h"

namespace level17 {

using namespace engine;
using kit::Side;

namespace {

// One close-up: its room, its doorway, what stands in it.
struct ZoomRow {
    int zoom;
    const char* back;
    const char* caption;
    const char* emoji;
    const char* cls;  // the prop's class ("" none)
    const char* inst; // its instance name
    const char* clue; // a clue view: the flag it sets ("" none)
};

// clang-format off
const ZoomRow kCloseUps[] = {
    {1, "main1", "Poster", "📜", "clue1", "clue1", "Clue1_Saw"},
    {2, "main2", "Arrow lock", "🔒", "ZXCZCXCC_284", "lockMc", ""},
    {3, "main1", "Six-dial lock", "🔒", "Symbol27_303", "lockMc", ""},
    {4, "main2", "Button lock", "🔒", "ZXCC_374", "lockMc", ""},
    {5, "main4", "Cupboard", "🚪", "XCVZVC_441", "opMc", ""},
    {6, "main3", "Flower pot", "🪴", "pio_115", "opMc", ""},
    {7, "main2", "Paper lock", "🔒", "Symbol26_384", "lockMc", ""},
    {8, "main3", "Long note", "📝", "clue3", "clue3", "Clue3_Saw"},
    {9, "main3", "Sixteen-dial lock", "🔒", "ZXCXC_330", "lockMc", ""},
    {10, "main4", "Swap board", "🔢", "Symbol3copy16_418", "puz2", ""},
    {11, "main4", "Blue note", "📘", "clue4", "clue4", "Clue4_Saw"},
    {12, "main2", "Crate lock", "🔒", "Symbol16copy_405", "lockMc", ""},
    {13, "main4", "Blue-dot lock", "🔒", "ZCCCC_288", "lockMc", ""},
    {14, "main4", "Cabinet lock", "🔒", "Symbol2copy22_377", "lockMc", ""},
    {15, "main1", "Locked case", "🧰", "ZXCZCcopy2_112", "puzz15", ""},
    {16, "main5", "Shelf", "📚", "Symbol22copy8_307", "pick8", ""},
    {17, "main1", "First note", "🗒️", "clue5", "clue5", "Clue5_Saw"},
    {18, "main1", "Second note", "🗒️", "clue6", "clue6", "Clue6_Saw"},
    {19, "main1", "Third note", "🗒️", "clue7", "clue7", "Clue7_Saw"},
    {20, "main3", "Basket", "🧺", "Symbol2copy23_390", "opMc", ""},
    {21, "main1", "Three-dial lock", "🔒", "Symbol25_308", "lockMc", ""},
    {22, "main3", "Toy box", "🎁", "Symbol5copy4_402", "opMc", ""},
    {23, "main4", "Drawer", "🗄️", "Symbol7copy5_117", "opMc", ""},
    {24, "main1", "Tool lock", "🔒", "Symbol14copy3_300", "lockMc", ""},
    {25, "main4", "Rug", "🟫", "Symbol22copy7_373", "pick7", ""},
    {26, "main5", "Small chest", "🧳", "Symbol3copy9_447", "opMc", ""},
    {27, "main1", "Chest lock", "🔒", "czc_395", "lockMc", ""},
    {28, "main1", "Calendar", "📅", "clue8", "clue8", "Clue8_Saw"},
    {29, "main2", "Window sill", "🪟", "Symbol22copy4_111", "pick5", ""},
    {30, "main2", "Boarded crate", "🪵", "_00xcvxcvbxcb_295", "puzz30", ""},
    {31, "main5", "Box lock", "🔒", "Symbol10copy3_315", "lockMc", ""},
    {32, "main3", "Lamp", "💡", "Symbol22copy6_283", "pick6", ""},
    {33, "main3", "Ball board", "🎯", "Symbol35_322", "puzz33", ""},
    {34, "main5", "Cracked wall", "🧱", "xdfgadrgcopy2_412", "puzz34", ""},
    {35, "main4", "", "", "", "", ""},
    {36, "main5", "", "", "", "", ""},
    {37, "main1", "", "", "", "", ""},
    {38, "main6", "Coat hook", "🧥", "cluePaper13", "pick13", ""},
};
// clang-format on

bool reachable(const ZoomRow& z) {
    return *z.cls != '\0';
}

// Where a close-up's prop stands: locks wide on the left, the rest in the middle.
plat::Point placeOf(const ZoomRow& z) {
    std::string inst = z.inst;
    if (inst == "lockMc") return {lockDefinition(z.cls).answer.size() > 8 ? 30.0 : 150.0, 220};
    if (inst.starts_with("pick")) return {520, 330};
    if (inst == "puz2") return {300, 90};
    if (*z.clue) return {std::string(z.cls) == "clue3" ? 40.0 : 140.0, 160};
    return {300, 200};
}

// An item close-up: the set's viewer, or the item drawn large.
SceneEntry itemCloseUp(const char* label, const char* caption, const char* cls, const char* inst) {
    if (*cls) return kit::itemCloseUp(label, caption, {{cls, inst, 80, 160}});
    SceneEntry e = kit::itemCloseUp(label, caption, {});
    e.itemPicture = true;
    return e;
}

} // namespace

void addScenes(LevelConfig& c) {
    const char* names[] = {"Hall", "Study", "Library", "Workshop", "Cellar", "Cloakroom", "Back room"};
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 7; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), names[r - 1]);
        if (r == 1) room.writesSaved = false;
        std::vector<kit::Doorway> doors;
        for (const ZoomRow& z : kCloseUps)
            if (reachable(z) && room.label == z.back)
                doors.push_back({"zoom" + std::to_string(z.zoom), z.caption, z.emoji});
        kit::addDoorways(room, doors,
                         {.x = 30,
                          .y = 60,
                          .dx = 170,
                          .dy = 170,
                          .perRow = 6,
                          .emojiDx = 30,
                          .emojiSize = 70,
                          .arrowDy = 76,
                          .w = 130,
                          .h = 52});
        if (r > 1)
            room.hotspots.push_back(kit::arrow("main" + std::to_string(r - 1), Side::Left, names[r - 2]));
        if (r < 7) room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, names[r]));
        if (r == 7)
            room.props = {{"Symbol3copy18_393", "cabinet", 120, 160}, {"cluePaper14", "pick14", 640, 300}};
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
    for (const ZoomRow& z : kCloseUps) {
        SceneEntry e =
            kit::closeUp("zoom" + std::to_string(z.zoom), reachable(z) ? z.caption : "Bare wall", z.back);
        if (reachable(z)) {
            plat::Point at = placeOf(z);
            e.props = {{z.cls, z.inst, at.x, at.y}};
        }
        if (*z.clue) addClueToScene(e, z.clue);
        s.push_back(e);
    }
    s.push_back(itemCloseUp("iner1", "The arrows", "Symbol73_426", "i1mc"));
    s.push_back(itemCloseUp("iner2", "The buttons", "Symbol7copy4_429", "i2mc"));
    s.push_back(itemCloseUp("iner3", "The bottle", "", ""));
    s.push_back(itemCloseUp("iner4", "The clue papers", "Symbol17copy_442", "i4mc"));
    s.push_back(itemCloseUp("iner5", "The book", "", ""));
    kit::blanksTo(s, 74);
    s.push_back(kit::page("end"));
}

} // namespace level17
