// Level 16's scene table: five rooms, 49 close-ups, three item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                  |
// |-------|--------|------|-------|----------------------------------------------------------|
// | 1, 11, 21 | start, inst, game | pages (the frames between are blank)                 |
// | 22-26 | main1..main5 | room | - | each close-up of the room a piece of it, with the room copy of the pick-up found there; chevrons to the rooms beside it; main1 stores its label but not "saved" |
// | 39    | zoom1  | C    | main2 | pick1: Symbol23copy2_74 (Stick 1)                        |
// | 40    | zoom2  | C    | main4 | sanim: Symbol2_106 (takes the Stick; Bird face 2)        |
// | 41-45 | zoom3..zoom7 | C | main1, main5, main1, main4, main3 | pick6..pick10: the five flowers (6-10) |
// | 46    | zoom8  | C    | main2 | pick11: Symbol16copy6_51 (Piece of clue 11)              |
// | 47    | zoom9  | C    | main5 | clue of the ten dials (sets puzzlesolved23)              |
// | 48-50 | zoom10..zoom12 | C | main3, main1, main2 | pick12..pick14: pieces of clue 12-14   |
// | 51-53, 56 | zoom13..zoom15, zoom18 | C | main4, main5, main1, main3 | pick19..pick22: brushes 19-22 |
// | 54    | zoom16 | C    | main2 | banim: Symbol17_59, the bird board (Key 15)              |
// | 55    | zoom17 | C    | main4 | kanim: xfg_108 (takes Key 15; clue piece 16)             |
// | 57    | zoom19 | C    | main1 | first half of the two-note clue (sets puzzlesolved24)    |
// | 58    | zoom20 | C    | main2 | second half of the two-note clue (sets puzzlesolved25)   |
// | 59, 60 | zoom21, zoom22 | C | main4, main1 | pick24, pick25: clue pieces 24, 25            |
// | 61, 62 | zoom23, zoom24 | C | main2, main4 | pick35, pick38: stars 35, 38                  |
// | 63    | zoom25 | C    | main4 | opMc: Symbol18_84, drawer (Brush 17)                     |
// | 64    | zoom26 | C    | main3 | aanim: Symbol19_85, the brush board (clue piece 23)      |
// | 65    | zoom27 | C    | main2 | opMc: Symbol14_62, vase (symbol 27)                      |
// | 66    | zoom28 | C    | main4 | opMc: Symbol45_142, tool cupboard, click h1 (Axe 29)     |
// | 67, 68, 70, 71 | zoom29, zoom30, zoom32, zoom33 | C | main5, main2, main5, main5 | opMc: Symbol5copy_78, Symbol5copy2_98, Symbol5copy3_101, Symbol5copy4_150, click h1 (stars 36, 37, 39, 40) |
// | 69    | zoom31 | C    | main5 | clue of Symbol8copy4_135 (sets puzzlesolved26)           |
// | 72    | zoom34 | C    | main3 | aanim: Symbol22copy_93 (takes the Axe; symbol 30)        |
// | 73    | zoom35 | C    | main5 | clue of Symbol9_117 (sets puzzlesolved27)                |
// | 74    | zoom36 | C    | main4 | lockMc: cxcv_56, flower lock (Bird face 3)               |
// | 75    | zoom37 | C    | main1 | clue of Symbol7copy3_63 (sets puzzlesolved28)            |
// | 76    | zoom38 | C    | main2 | lockMc: Symbol7copy2_81, ten dials (Bird face 4)         |
// | 77    | zoom39 | C    | main3 | clue of Symbol1copy7_46 (sets puzzlesolved29)            |
// | 78    | zoom40 | C    | main1 | lockMc: Symbol11_41, button panel (Bird face 5)          |
// | 79    | zoom41 | C    | main2 | kanim: FGSymbol56_71 (takes Key 33; symbol 34)           |
// | 80    | zoom42 | C    | main1 | lockMc: Symbol22_110, two-note lock (Brush 18)           |
// | 81    | zoom43 | C    | main2 | lockMc: Symbol10copy_128, colour lock (symbol 26)        |
// | 82    | zoom44 | C    | main3 | lockMc: Symbol8copy4_135 (symbol 28)                     |
// | 83    | zoom45 | C    | main4 | lockMc: Symbol9_117 (symbol 31)                          |
// | 84    | zoom46 | C    | main3 | lockMc: Symbol7copy3_63 (symbol 32)                      |
// | 85    | zoom47 | C    | main5 | lockMc: Symbol1copy7_46 (Key 33)                         |
// | 86    | zoom48 | C    | main5 | sanim: Symbol15copy4_148, the star board (symbol 41)     |
// | 87    | zoom49 | C    | main4 | danim: Symbol15copy_120, the symbol board: the exit      |
// | 88    | -      | blank close-up frame: nothing there, no way leads to it          |
// | 93    | iner1  | I    | -     | flowerMc: the five flowers s1..s5 and the flower lock's code (sets puzzlesolved20 with all five) |
// | 94    | iner2  | I    | -     | pieceMc: the four pieces s1..s4 and the press order (sets puzzlesolved21 with all four) |
// | 95    | iner3  | I    | -     | colourMc: the four clue pieces s1..s4 and the colour code (sets puzzlesolved22 with all four) |
// | 99    | end    | page |       | score, play again                                        |
// clang-format on
//
// Ways: every close-up is reached through its piece in its room (the table
// above gives the room); rooms main1..main5 (hall, study, kitchen, workshop,
// attic) stand in a row, each with chevrons to its neighbours, each drawn in
// its own theme from the table of spots below; the item close-ups open from
// their items in the strip.

#include "levels/level16/level.h"

namespace level16 {

using namespace engine;
using kit::Side;
using scenery::Place;

namespace {

const kit::ScenePickUp& pickUpOf(int item) {
    return kit::pickUpOf(scenePickUps(), item);
}

using kit::hung, kit::onTop, kit::opensWith, kit::standing;

Piece wall(const char* kind, Place place = Place::BackWall) {
    Piece p = hung(kind);
    p.place = place;
    return p;
}
// What the library has no piece for, standing where it is found.
Piece thing(const char* emoji, Place place = Place::Floor, double depth = 0) {
    return {.emoji = emoji, .place = place, .depth = depth};
}

// A clip of the level's own drawn as `kind` near, where the close-up draws that piece.
Prop nearProp(const char* className, const char* name, const char* kind) {
    plat::Rect at = kit::nearBox({.kind = kind});
    return {className, name, at.x, at.y};
}
// A clue paper or a board in the middle of its close-up, a little above the floor line.
Prop middle(const char* className, const char* name, plat::Rect size) {
    return {className, name, kPlayArea.x + (kPlayArea.w - size.w) / 2, 300 - size.h / 2};
}
Prop clue(const char* className) {
    return middle(className, className, clueBox(className));
}
Prop lock(const char* className) {
    return middle(className, "lockMc", {0, 0, lockWidth(dialLock(className)), kLockH});
}

// clang-format off
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        // The hall
        {.zoom = 3, .room = "main1", .caption = "Flower pot", .pickUp = 6, .piece = onTop("flowerpot", "zoom5")},
        {.zoom = 5, .room = "main1", .caption = "Side table", .pickUp = 8, .piece = standing("sidetable")},
        {.zoom = 11, .room = "main1", .caption = "Rug", .pickUp = 13, .piece = {.kind = "rug", .depth = 0.6}},
        {.zoom = 15, .room = "main1", .caption = "Mirror", .pickUp = 21, .piece = wall("mirror")},
        {.zoom = 19, .room = "main1", .caption = "Music sheet", .props = {clue("clue24")}, .clue = "puzzlesolved24",
         .piece = wall("note")},
        {.zoom = 22, .room = "main1", .caption = "Clock", .pickUp = 25, .piece = wall("clock")},
        {.zoom = 37, .room = "main1", .caption = "Tiles", .props = {clue("clue28")}, .clue = "puzzlesolved28",
         .piece = wall("plaster")},
        {.zoom = 40, .room = "main1", .caption = "Button panel",
         .props = {middle("Symbol11_41", "lockMc", {0, 0, kPanelW, kPanelH})}, .piece = wall("buttonpanel", Place::RightWall)},
        {.zoom = 42, .room = "main1", .caption = "Two-note lock", .props = {lock("Symbol22_110")},
         .piece = opensWith(standing("safe:brown"), "puzzlesolved32")},
        // The study
        {.zoom = 1, .room = "main2", .caption = "Umbrella stand", .emoji = "☂️", .pickUp = 1, .piece = thing("☂️")},
        {.zoom = 8, .room = "main2", .caption = "Bookshelf", .pickUp = 11, .piece = standing("bookcase")},
        {.zoom = 12, .room = "main2", .caption = "Coat hook", .emoji = "🧥", .pickUp = 14,
         .piece = thing("🧥", Place::RightWall)},
        {.zoom = 16, .room = "main2", .caption = "Bird board", .props = {middle("Symbol17_59", "banim", {0, 0, kBoardW, kBoardH})},
         .piece = wall("board")},
        {.zoom = 20, .room = "main2", .caption = "Music book", .props = {clue("clue25")}, .clue = "puzzlesolved25",
         .piece = onTop("pad", "zoom41")},
        {.zoom = 23, .room = "main2", .caption = "Shoe rack", .emoji = "👞", .pickUp = 35, .piece = thing("👞", Place::Floor, 0.5)},
        {.zoom = 27, .room = "main2", .caption = "Vase", .props = {nearProp("Symbol14_62", "opMc", "vase")},
         .piece = opensWith(onTop("vase", "zoom8"), "puzzlesolved8")},
        {.zoom = 30, .room = "main2", .caption = "Blue box", .props = {nearProp("Symbol5copy2_98", "opMc", "box:blue")},
         .piece = opensWith(standing("box:blue", 0.35), "puzzlesolved15")},
        {.zoom = 38, .room = "main2", .caption = "Ten dials", .props = {lock("Symbol7copy2_81")},
         .piece = opensWith(standing("safe:grey"), "puzzlesolved31")},
        {.zoom = 41, .room = "main2", .caption = "Iron chest", .props = {nearProp("FGSymbol56_71", "kanim", "chest:grey")},
         .piece = opensWith(standing("chest:grey", 0.2), "i33_hit")},
        {.zoom = 43, .room = "main2", .caption = "Colour lock", .props = {lock("Symbol10copy_128")},
         .piece = opensWith(wall("wallsafe"), "puzzlesolved7")},
        // The kitchen
        {.zoom = 7, .room = "main3", .caption = "Vase stand", .pickUp = 10, .piece = onTop("vase:green", "counter")},
        {.zoom = 10, .room = "main3", .caption = "Desk", .pickUp = 12, .piece = standing("desk")},
        {.zoom = 18, .room = "main3", .caption = "Sink", .pickUp = 22, .piece = standing("sink")},
        {.zoom = 26, .room = "main3", .caption = "Brush board", .props = {middle("Symbol19_85", "aanim", {0, 0, kBoardW, kBoardH})},
         .piece = wall("board")},
        {.zoom = 34, .room = "main3", .caption = "Wooden crate", .props = {nearProp("Symbol22copy_93", "aanim", "woodbox")},
         .piece = opensWith(standing("woodbox", 0.4), "i29_hit")},
        {.zoom = 39, .room = "main3", .caption = "Calendar", .props = {clue("clue29")}, .clue = "puzzlesolved29",
         .piece = wall("calendar")},
        {.zoom = 44, .room = "main3", .caption = "Four dials", .props = {lock("Symbol8copy4_135")},
         .piece = opensWith(standing("cabinet"), "puzzlesolved9")},
        {.zoom = 46, .room = "main3", .caption = "Nine dials", .props = {lock("Symbol7copy3_63")},
         .piece = wall("dialpanel", Place::RightWall)},
        // The workshop
        {.zoom = 2, .room = "main4", .caption = "Tall tree", .props = {nearProp("Symbol2_106", "sanim", "plant")},
         .piece = standing("plant", 0.1)},
        {.zoom = 6, .room = "main4", .caption = "Basket", .pickUp = 9, .piece = standing("basket", 0.5)},
        {.zoom = 13, .room = "main4", .caption = "Paint pot", .emoji = "🪣", .pickUp = 19, .piece = thing("🪣", Place::Floor, 0.6)},
        {.zoom = 17, .room = "main4", .caption = "Locked box", .props = {nearProp("xfg_108", "kanim", "strongbox")},
         .piece = opensWith(onTop("strongbox", "zoom25"), "i15_hit")},
        {.zoom = 21, .room = "main4", .caption = "Lamp", .pickUp = 24, .piece = standing("lamp")},
        {.zoom = 24, .room = "main4", .caption = "Plant", .pickUp = 38, .piece = standing("flowerpot", 0.3)},
        {.zoom = 25, .room = "main4", .caption = "Drawer", .props = {nearProp("Symbol18_84", "opMc", "drawers")},
         .piece = opensWith(standing("drawers"), "puzzlesolved5")},
        {.zoom = 28, .room = "main4", .caption = "Tool cupboard", .props = {nearProp("Symbol45_142", "opMc", "locker")},
         .piece = opensWith(standing("locker"), "puzzlesolved10")},
        {.zoom = 36, .room = "main4", .caption = "Flower lock", .props = {lock("cxcv_56")},
         .piece = opensWith(standing("safe"), "puzzlesolved1")},
        {.zoom = 45, .room = "main4", .caption = "Five dials", .props = {lock("Symbol9_117")},
         .piece = opensWith(standing("trunk", 0.3), "puzzlesolved11")},
        {.zoom = 49, .room = "main4", .caption = "Symbol board", .props = {middle("Symbol15copy_120", "danim", {0, 0, kBoardW, kBoardH})},
         .piece = standing("door")},
        // The attic
        {.zoom = 4, .room = "main5", .caption = "Window sill", .pickUp = 7, .piece = wall("windowsill")},
        {.zoom = 9, .room = "main5", .caption = "Wall chart", .props = {clue("clue23")}, .clue = "puzzlesolved23",
         .piece = wall("chart")},
        {.zoom = 14, .room = "main5", .caption = "Easel", .emoji = "🖼️", .pickUp = 20, .piece = thing("🖼️")},
        {.zoom = 29, .room = "main5", .caption = "Red box", .props = {nearProp("Symbol5copy_78", "opMc", "box:red")},
         .piece = opensWith(standing("box:red", 0.3), "puzzlesolved14")},
        {.zoom = 31, .room = "main5", .caption = "Poster", .props = {clue("clue26")}, .clue = "puzzlesolved26",
         .piece = wall("poster")},
        {.zoom = 32, .room = "main5", .caption = "Green box", .props = {nearProp("Symbol5copy3_101", "opMc", "box:green")},
         .piece = opensWith(standing("box:green", 0.45), "puzzlesolved16")},
        {.zoom = 33, .room = "main5", .caption = "Gold box", .props = {nearProp("Symbol5copy4_150", "opMc", "box:gold")},
         .piece = opensWith(standing("box:gold", 0.6), "puzzlesolved17")},
        {.zoom = 35, .room = "main5", .caption = "Note", .props = {clue("clue27")}, .clue = "puzzlesolved27",
         .piece = wall("note", Place::RightWall)},
        {.zoom = 47, .room = "main5", .caption = "Eight dials", .props = {lock("Symbol1copy7_46")},
         .piece = opensWith(standing("toychest", 0.2), "puzzlesolved13")},
        {.zoom = 48, .room = "main5", .caption = "Star board", .props = {middle("Symbol15copy4_148", "sanim", {0, 0, kBoardW, kBoardH})},
         .piece = wall("board", Place::LeftWall)},
    };
    return rows;
}
// clang-format on

// An item close-up: the set's display and, beneath it, the code the whole set reads.
SceneEntry itemCloseUp(const char* label, const char* caption, const char* cls, const char* inst,
                       const char* code) {
    return kit::itemCloseUp(label, caption, {{cls, inst, 200, 90}, {code, std::string(code), 100, 330}});
}

} // namespace

void addScenes(LevelConfig& c) {
    const char* names[] = {"Hall", "Study", "Kitchen", "Workshop", "Attic"};
    const char* themes[] = {"hall", "study", "kitchen", "workshop", "attic"};
    const std::vector<kit::Spot>& all = spots();
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 5; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), names[r - 1], themes[r - 1]);
        if (r == 1) room.writesSaved = false;
        if (r == 3) room.pieces = {{"counter", standing("counter")}};
        if (r > 1)
            room.hotspots.push_back(kit::arrow("main" + std::to_string(r - 1), Side::Left, names[r - 2]));
        if (r < 5) room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, names[r]));
        kit::addSpots(room, all, pickUpOf);
        rooms.push_back(room);
    }

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 10);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 20);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    kit::blanksTo(s, 38);
    // The close-ups in the order of their numbers: frame 38 + N is "zoom" + N.
    for (int n = 1; n <= 49; ++n)
        for (const kit::Spot& spot : all)
            if (spot.zoom == n) s.push_back(kit::spotCloseUp(spot, pickUpOf, 700));
    kit::blanksTo(s, 92);
    s.push_back(itemCloseUp("iner1", "The flowers", "flowerSet", "flowerMc", "flowerCode"));
    s.push_back(itemCloseUp("iner2", "The pieces of clue", "pieceSet", "pieceMc", "pressCode"));
    s.push_back(itemCloseUp("iner3", "The clue pieces", "colourSet", "colourMc", "colourCode"));
    kit::blanksTo(s, 98);
    s.push_back(kit::page("end"));
}

} // namespace level16
