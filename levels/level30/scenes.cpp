// Level 30's scene table: eight rooms in a chain, 54 close-ups and the apple's
// close-up, on the frames the scene clip gives them. Every room but the first
// is reached only through the open door of the room before; the down arrow of
// rooms 2 to 8 leads back to room 1.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                    |                    |
// | 17    | main1  | room | -     | doorways zoom1-6 zoom17; doorMc1: ARhetcopy_74 (Key 1; open3: doorway main2); room picture of 2 (unwired); stores its label, not "saved" | start; every down arrow |
// | 18    | main2  | room | main1 | doorways zoom8-13 zoom22; doorMc2: ARhetcopy2_194 (Key 2; open4: main3); picture of 9 | doorMc1.main2 (key_hitted2, open3, frame 34) |
// | 19    | main3  | room | main1 | doorways zoom7 zoom14-16 zoom18-21 zoom28 zoom33 zoom39 zoom47; doorMc3: ARhetcopy3_260 (Key 3; open6: main4); picture of 12 | doorMc2.main3 (key_hitted3, open4, 34) |
// | 20    | main4  | room | main1 | doorways zoom23-27; doorMc4: ARhetcopy4_301 (Key 4; open10: main5); picture of 19 | doorMc3.main4 (key_hitted4, open6, 34) |
// | 21    | main5  | room | main1 | doorways zoom29-32; doorMc5: ARhetcopy5_857 (Key 5; open13: main6) | doorMc4.main5 (key_hitted5, open10, 34) |
// | 22    | main6  | room | main1 | doorways zoom34-38; doorMc6: ARhet_871 (Key 6; open14: main7); picture of 23 | doorMc5.main6 (key_hitted6, open13, 37) |
// | 23    | main7  | room | main1 | doorways zoom40-46; doorMc7: ARhetcopy_873 (opens once puzzlesolved10: main8); picture of 25 | doorMc6.main7 (key_hitted7, open14, 37); the door lock sends the scene here |
// | 24    | main8  | room | main1 | doorways zoom48-53; exitMc: ARhet_944 (its tag zoom54; plays once puzzlesolved12); picture of 29 | doorMc7.main8 (puzzlesolved10, 22); the exit lock sends the scene here |
// | 32    | zoom1  | C | main1 | the hall lock's code (sets clue_seen1)                          | main1 |
// | 33    | zoom2  | C | main1 | lockMc: sthsryjyj_32, the hall lock (clue_seen1; Key P 1)       | main1 |
// | 34    | zoom3  | C | main1 | pt2 Button a                                                    | main1 |
// | 35    | zoom4  | C | main1 | rhest_27: pt3 Button b                                          | main1 |
// | 36    | zoom5  | C | main1 | opMc: Symbol6copy5_71, sewing box (open11; Button c 4)          | main1 |
// | 37    | zoom6  | C | main1 | hmc: hse_60, the light panel (khit; bhit, b1-b3 at "a2"; g1-g3, f1-f3 at "a3"; Key 1 5) | main1 |
// | 38    | zoom7  | C | main3 | opMc: srh_232, knife box (open5; Knife 11)                      | main3 |
// | 39    | zoom8  | C | main2 | flower2copy_191: pt6 Weight 1                                   | main2 |
// | 40    | zoom9  | C | main2 | opMc: flower2copy2_200, flower pot (open1; Weight 2 7)          | main2 |
// | 41    | zoom10 | C | main2 | opMc: darecopy_208, cupboard (open2; Weight 3 8)                | main2 |
// | 42    | zoom11 | C | main2 | pt9 Weight 4                                                    | main2 |
// | 43    | zoom12 | C | main2 | weightMc: aehst_201, the scale (whit, w1-w4; full: the scale lock's code) | main2 |
// | 44    | zoom13 | C | main2 | lockMc: Symbol70_196, the scale lock (allweight_hitted; Key 2 10) | main2 |
// | 45    | zoom14 | C | main3 | lockMc: rhatj_238, the apple lock (knife_hitted; uses up 12; Screw driver B 13) | main3 |
// | 46    | zoom15 | C | main3 | lockMc: rhatjcopy_256, the tool lock (clue_seen4; Screw driver A 14) | main3 |
// | 47    | zoom16 | C | main3 | pt12 Apple                                                      | main3 |
// | 48    | zoom17 | C | main1 | link1: BVBNcopy_2, link2: XCVVcopy_3 (game-portal pages)        | main1 |
// | 49    | zoom18 | C | main3 | nothing                                                         | main3 |
// | 50    | zoom19 | C | main3 | the tool lock's code (sets clue_seen4)                          | main3 |
// | 51    | zoom20 | C | main3 | nothing                                                         | main3 |
// | 52    | zoom21 | C | main3 | smc: arhsretjcopy2_213, the screw panel (shit: A, then B at "a2"; Key 3 15) | main3 |
// | 53    | zoom22 | C | main2 | nothing                                                         | main2 |
// | 54    | zoom23 | C | main4 | opMc: Symbol6copy6_269, drawer (open7; Button 1 16)             | main4 |
// | 55    | zoom24 | C | main4 | opMc: rejrs_262, jewel box (open8; Button 2 17)                 | main4 |
// | 56    | zoom25 | C | main4 | opMc: tsjsrt_265, toy chest (open9; Button 3 18)                | main4 |
// | 57    | zoom26 | C | main4 | pt19 Button 4; the button lock's code                           | main4 |
// | 58    | zoom27 | C | main4 | vmc: Symbol49copy_275, the button lock (vhit, v1-v4; "a2": N1-N4; Key 4 20) | main4 |
// | 59    | zoom28 | C | main3 | erewrr_330: the fish, dial 5 (sets clue1)                       | main3 |
// | 60    | zoom29 | C | main5 | where the eight-dial lock's code is (sets clue_seen6)           | main5 |
// | 61    | zoom30 | C | main5 | opMc: Symbol69copy_309, TV cabinet (open12; Remote 21)          | main5 |
// | 62    | zoom31 | C | main5 | wtv: Symbol12_957, the TV (rhit; n0-n9, tvMc)                    | main5 |
// | 63    | zoom32 | C | main5 | lockMc: Symbol69copy3_302, the eight-dial lock (clue_seen6, clue1-4; Key 5 22) | main5 |
// | 64    | zoom33 | C | main3 | sxssdc_339: the bird, dial 6 (sets clue2)                       | main3 |
// | 65    | zoom34 | C | main6 | pt23 Magnifier                                                  | main6 |
// | 66    | zoom35 | C | main6 | mmc: Symbol5copy8_864, tiny writing (mhit; the tiles' order; gives the magnifier back) | main6 |
// | 67    | zoom36 | C | main6 | tiles: Symbol35copy3_858, the tile board (M1-M5, once magnifier_hitted; uses up 23; on to zoom37) | main6 |
// | 68    | zoom37 | C | main6 | reveal: Symbol35copy2_959 (plays once puzzlesolved7: the tile lock's code) | main6; the tile board |
// | 69    | zoom38 | C | main6 | lockMc: Symbol4copy12_867, the tile lock (puzzlesolved7; Key 6 24) | main6 |
// | 70    | zoom39 | C | main3 | cccv_348: the turtle, dial 7 (sets clue3)                       | main3 |
// | 71    | zoom40 | C | main7 | pt25 Bulb 1                                                     | main7 |
// | 72    | zoom41 | C | main7 | opMc: Symbol3_894, lamp box (open15; Bulb 2 26)                 | main7 |
// | 73    | zoom42 | C | main7 | opMc: Symbol4copy13_895, tool case (open16; Bulb 3 27)          | main7 |
// | 74    | zoom43 | C | main7 | lid: Symbol10copy3_896 (open17: the lid lock's code); lockMc: Symbol11copy3_904, the lid lock (Bulb 4 28) | main7 |
// | 75    | zoom44 | C | main7 | lockMc: Symbol13copy3_874, the door lock (bclue1-4; on to main7) | main7 |
// | 76    | zoom45 | C | main7 | bulbs b1-b4: GHFGHFGcopy_888 .. (bhit), switches sw1-sw4: Symbol36copy2_906 .. (mc, mc1) | main7 |
// | 77    | zoom46 | C | main7 | nothing                                                         | main7 |
// | 78    | zoom47 | C | main3 | WAE_852: the bee, dial 8 (sets clue4)                           | main3 |
// | 79    | zoom48 | C | main8 | pt29 Pencil 1                                                   | main8 |
// | 80    | zoom49 | C | main8 | opMc: Symbol46_915, pencil case (open18; Pencil 2 30)           | main8 |
// | 81    | zoom50 | C | main8 | opMc: Symbol46copy_924, desk drawer (open19; Pencil 3 31)       | main8 |
// | 82    | zoom51 | C | main8 | the desk lock's code (sets clue_seen11)                         | main8 |
// | 83    | zoom52 | C | main8 | lockMc: Symbol1copy10_921, the desk lock (clue_seen11; Pencil 4 32) | main8 |
// | 84    | zoom53 | C | main8 | pmc: PencilPad, p1-p4: ASA_935, JUHGFDS_941, FGB_937, FFFGR_939 (phit; each gives its pencil back) | main8 |
// | 85    | zoom54 | C | main8 | lockMc: Symbol13copy2_961, the exit lock (pencil_hitted1-4; uses up 29-32; on to main8) | exitMc.zoom54 (every frame) |
// | 90    | iner1  | I | -     | appleMc: ewhsetkm_963, the Apple (12): takes the Knife (the apple lock's code) | its slot |
// | 98    | end    | page |    | score, play again                                                |       |
// clang-format on
//
// The apple lock uses the apple up, so it stands in a room close-up, never in
// the apple's own close-up.

#include "levels/level30/level.h"

namespace level30 {

using namespace engine;
using kit::hung;
using kit::nearProp;
using kit::onTop;
using kit::Side;
using kit::standing;
using scenery::Place;

namespace {

// Each room's name at the head of its picture.
const char* const kRoomNames[] = {"Hall",    "Kitchen", "Living room", "Playroom",
                                  "TV room", "Study",   "Lamp room",   "Last room"};

Prop lock(const char* cls) {
    const CycleDialSpec& l = lockDefinition(cls);
    return kit::centred(cls, "lockMc", l.look.w, l.look.h);
}

// The bulb sockets: the bulbs stand before their switches, so on entry a
// bulb is back in its socket before its switch lights it.
std::vector<Prop> sockets() {
    const char* bulbs[] = {"GHFGHFGcopy_888", "GHFGHFGcopy2_886", "GHFGHFGcopy3_881", "GHFGHFGcopy4_890"};
    const char* switches[] = {"Symbol36copy2_906", "Symbol36copy_909", "Symbol36copy7_911",
                              "Symbol36copy8_913"};
    std::vector<Prop> props;
    for (int k = 1; k <= 4; ++k)
        props.push_back({bulbs[k - 1], "b" + std::to_string(k), 130 + (k - 1) * 210.0, 110});
    for (int k = 1; k <= 4; ++k)
        props.push_back({switches[k - 1], "sw" + std::to_string(k), 145 + (k - 1) * 210.0, 420});
    props.push_back({"BulbHole", "bhit", 85, 255});
    return props;
}

// A rug lying on the floor in front, across the room's middle.
Piece rugInFront(double depth) {
    scenery::RoomBox room = scenery::roomBox(kPlayArea);
    const scenery::Kind& rug = scenery::kind("rug");
    double s = room.scaleAt(depth), w = rug.w * s, h = rug.h * s;
    plat::Point foot = room.onFloor(0.5, depth);
    return {.kind = "rug", .box = plat::Rect{foot.x - w / 2, foot.y - h, w, h}};
}

// The close-ups on frames 32 to 85, one a frame, each the piece of its room
// that leads there. The exit lock is reached by the way out's tag, through no
// piece of its own.
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        {1,
         "main1",
         "Wall note",
         "📝",
         {kit::centred("HallClue", "note", 380, 170)},
         0,
         "clue_seen1",
         true,
         hung("note")},
        {2,
         "main1",
         "Hall lock",
         "🔐",
         {lock("sthsryjyj_32")},
         0,
         "",
         true,
         hung("wallsafe", {.open = "puzzlesolved1"})},
        {3, "main1", "Shelf", "📚", {}, 2, "", true, hung("boxshelf")},
        {4,
         "main1",
         "Armchair",
         "🛋️",
         {kit::centred("rhest_27", "", 100, 100)},
         0,
         "",
         true,
         standing("armchair", 0.25)},
        {5,
         "main1",
         "Sewing box",
         "🧵",
         {nearProp("Symbol6copy5_71", "opMc", "sewingbox")},
         0,
         "",
         true,
         onTop("sewingbox", "hallTable", {.open = "open11"})},
        {6,
         "main1",
         "Light panel",
         "🚦",
         {kit::centred("hse_60", "hmc", 420, 300)},
         0,
         "",
         true,
         hung("lightpanel", {.lit = "puzzlesolved13"})},
        {7,
         "main3",
         "Knife box",
         "🧰",
         {nearProp("srh_232", "opMc", "knifebox")},
         0,
         "",
         true,
         onTop("knifebox", "livingShelf", {.open = "open5"})},
        {8,
         "main2",
         "Window sill",
         "🪟",
         {kit::centred("flower2copy_191", "", 100, 100)},
         0,
         "",
         true,
         hung("windowsill")},
        {9,
         "main2",
         "Flower pot",
         "🪴",
         {nearProp("flower2copy2_200", "opMc", "flowerpot")},
         0,
         "",
         true,
         onTop("flowerpot", "kitchenCounter")},
        {10,
         "main2",
         "Cupboard",
         "🗄️",
         {nearProp("darecopy_208", "opMc", "cupboard")},
         0,
         "",
         true,
         hung("cupboard", {.open = "open2"})},
        {11, "main2", "Rug", "🧶", {}, 9, "", true, rugInFront(0.55)},
        {12,
         "main2",
         "Scale",
         "⚖️",
         {kit::centred("aehst_201", "weightMc", 440, 300)},
         0,
         "",
         true,
         onTop("scale", "kitchenCounter", {.full = "allweight_hitted"})},
        {13,
         "main2",
         "Scale lock",
         "🔒",
         {lock("Symbol70_196")},
         0,
         "",
         true,
         onTop("strongbox", "kitchenCounter", {.open = "puzzlesolved2"})},
        {14,
         "main3",
         "Apple lock",
         "🍏",
         {lock("rhatj_238")},
         0,
         "",
         true,
         hung("wallsafe", {.open = "puzzlesolved3"})},
        {15,
         "main3",
         "Tool lock",
         "🔒",
         {lock("rhatjcopy_256")},
         0,
         "",
         true,
         onTop("toolbox", "livingShelf", {.open = "puzzlesolved4"})},
        {16, "main3", "Fruit bowl", "🥣", {}, 12, "", true, onTop("bowl", "livingStand")},
        {17,
         "main1",
         "Computer",
         "💻",
         {{"BVBNcopy_2", "link1", 330, 300}, {"XCVVcopy_3", "link2", 570, 300}},
         0,
         "",
         true,
         onTop("computer", "hallDesk")},
        {18, "main3", "Sofa", "🛋️", {}, 0, "", true, standing("sofa")},
        {19,
         "main3",
         "Poster",
         "🖼️",
         {kit::centred("ToolClue", "note", 380, 170)},
         0,
         "clue_seen4",
         true,
         hung("poster")},
        {20, "main3", "Plant", "🌿", {}, 0, "", true, standing("plant")},
        {21,
         "main3",
         "Screw panel",
         "🔩",
         {kit::centred("arhsretjcopy2_213", "smc", 420, 280)},
         0,
         "",
         true,
         {.kind = "screwpanel", .place = Place::RightWall}},
        {22, "main2", "Bookshelf", "📚", {}, 0, "", true, hung("shelf")},
        {23,
         "main4",
         "Drawer",
         "🗃️",
         {nearProp("Symbol6copy6_269", "opMc", "drawers")},
         0,
         "",
         true,
         standing("drawers", 0, {.open = "open7"})},
        {24,
         "main4",
         "Jewel box",
         "💼",
         {nearProp("rejrs_262", "opMc", "jewelbox")},
         0,
         "",
         true,
         onTop("jewelbox", "zoom23", {.open = "open8"})},
        {25,
         "main4",
         "Toy chest",
         "🧸",
         {nearProp("tsjsrt_265", "opMc", "toychest")},
         0,
         "",
         true,
         standing("toychest", 0.2, {.open = "open9"})},
        {26, "main4", "Desk", "🖊️", {{"ButtonClue", "note", 120, 150}}, 19, "", true, standing("desk")},
        {27,
         "main4",
         "Button lock",
         "⏺️",
         {kit::centred("Symbol49copy_275", "vmc", 420, 260)},
         0,
         "",
         true,
         hung("buttonpanel")},
        {28,
         "main3",
         "Fish tank",
         "🐟",
         {kit::centred("erewrr_330", "clip", 260, 170)},
         0,
         "",
         true,
         onTop("tank", "livingCabinet", {.full = "anim_over1"})},
        {29,
         "main5",
         "Notice",
         "📋",
         {kit::centred("EightDialNote", "note", 640, 200)},
         0,
         "clue_seen6",
         true,
         hung("noticeboard")},
        {30,
         "main5",
         "TV cabinet",
         "🗄️",
         {nearProp("Symbol69copy_309", "opMc", "tvcabinet")},
         0,
         "",
         true,
         standing("tvcabinet", 0, {.open = "open12"})},
        {31,
         "main5",
         "TV",
         "📺",
         {{"Symbol12_957", "wtv", 332, 216}},
         0,
         "",
         true,
         onTop("tv", "zoom30", {.lit = "remote_hitted"})},
        {32,
         "main5",
         "Eight-dial lock",
         "🔒",
         {lock("Symbol69copy3_302")},
         0,
         "",
         true,
         standing("locker", 0, {.open = "puzzlesolved6"})},
        {33,
         "main3",
         "Bird cage",
         "🐦",
         {kit::centred("sxssdc_339", "clip", 260, 170)},
         0,
         "",
         true,
         onTop("cage", "livingCabinet")},
        {34, "main6", "Side table", "🛋️", {}, 23, "", true, standing("sidetable", 0.2)},
        {35,
         "main6",
         "Tiny writing",
         "🔎",
         {kit::centred("Symbol5copy8_864", "mmc", 560, 240)},
         0,
         "",
         true,
         hung("scroll")},
        {36,
         "main6",
         "Tile board",
         "🧩",
         {kit::centred("Symbol35copy3_858", "tiles", 560, 170)},
         0,
         "",
         true,
         hung("board")},
        {37,
         "main6",
         "Picture frame",
         "🖼️",
         {kit::centred("Symbol35copy2_959", "reveal", 600, 340)},
         0,
         "",
         true,
         hung("picture", {.open = "puzzlesolved7"})},
        {38,
         "main6",
         "Tile lock",
         "🔒",
         {lock("Symbol4copy12_867")},
         0,
         "",
         true,
         onTop("strongbox", "studyDesk", {.open = "puzzlesolved8"})},
        {39,
         "main3",
         "Terrarium",
         "🐢",
         {kit::centred("cccv_348", "clip", 260, 170)},
         0,
         "",
         true,
         onTop("terrarium", "livingCabinet")},
        {40, "main7", "Lamp shelf", "🪔", {}, 25, "", true, hung("lampshelf")},
        {41,
         "main7",
         "Lamp box",
         "📦",
         {nearProp("Symbol3_894", "opMc", "box")},
         0,
         "",
         true,
         onTop("box", "lampTable", {.open = "open15"})},
        {42,
         "main7",
         "Tool case",
         "🧳",
         {nearProp("Symbol4copy13_895", "opMc", "toolcase")},
         0,
         "",
         true,
         onTop("toolcase", "lampTable", {.open = "open16"})},
        {43,
         "main7",
         "Lid lock",
         "📦",
         {{"Symbol10copy3_896", "lid", lidBox().x, lidBox().y}, {"Symbol11copy3_904", "lockMc", 560, 200}},
         0,
         "",
         true,
         standing("chest", 0.3, {.open = "open17"})},
        {44,
         "main7",
         "Door lock",
         "🔒",
         {lock("Symbol13copy3_874")},
         0,
         "",
         true,
         {.kind = "keypad", .box = plat::Rect{712, 290, 60, 82}, .looks = {.lit = "puzzlesolved10"}}},
        {45, "main7", "Bulb sockets", "💡", sockets(), 0, "", true, hung("socketpanel")},
        {46, "main7", "Wardrobe", "🚪", {}, 0, "", true, standing("wardrobe")},
        {47,
         "main3",
         "Bee picture",
         "🐝",
         {kit::centred("WAE_852", "clip", 260, 170)},
         0,
         "",
         true,
         hung("picture")},
        {48, "main8", "Window", "🪟", {}, 29, "", true, hung("windowsill")},
        {49,
         "main8",
         "Pencil case",
         "👝",
         {nearProp("Symbol46_915", "opMc", "pencilcase")},
         0,
         "",
         true,
         onTop("pencilcase", "officeDesk", {.open = "open18"})},
        {50,
         "main8",
         "Desk drawer",
         "🗃️",
         {nearProp("Symbol46copy_924", "opMc", "sidetable")},
         0,
         "",
         true,
         standing("sidetable", 0.15, {.open = "open19"})},
        {51,
         "main8",
         "Calendar",
         "📅",
         {kit::centred("DeskClue", "note", 380, 170)},
         0,
         "clue_seen11",
         true,
         hung("calendar")},
        {52,
         "main8",
         "Desk lock",
         "🔒",
         {lock("Symbol1copy10_921")},
         0,
         "",
         true,
         onTop("strongbox", "officeDesk", {.open = "puzzlesolved11"})},
        {53,
         "main8",
         "Drawing pad",
         "🎨",
         {kit::centred("PencilPad", "pmc", 560, 300)},
         0,
         "",
         true,
         onTop("pad", "officeDesk")},
        {54, "main8", "Exit lock", "🔒", {lock("Symbol13copy2_961")}, 0, "", false},
    };
    return rows;
}

// Each room's theme and the still pieces that make it a place: the tables
// things stand on, a rug, a lamp, a window.
struct RoomLook {
    const char* theme;
    std::vector<StillPiece> pieces;
};

const RoomLook& roomLook(int k) {
    static const RoomLook looks[] = {
        {"hall",
         {{"hallDesk", standing("desk", 0.1)},
          {"hallTable", standing("sidetable", 0.45)},
          {"clock", hung("clock")}}},
        {"kitchen", {{"kitchenCounter", standing("counter")}}},
        {"living",
         {{"livingCabinet", standing("counter")},
          {"livingStand", standing("sidetable")},
          {"livingShelf", hung("shelf")}}},
        {"nursery", {{"playClock", hung("clock")}, {"playRug", rugInFront(0.6)}}},
        {"attic", {{"atticLamp", standing("lamp")}, {"atticWindow", hung("window")}}},
        {"study", {{"studyDesk", standing("desk")}, {"studyBooks", standing("bookcase")}}},
        {"cellar", {{"lampTable", standing("table", 0.15)}}},
        {"office",
         {{"officeDesk", standing("desk")},
          {"officePlant", standing("plant")},
          {"officeRug", rugInFront(0.6)}}},
    };
    return looks[k - 1];
}

// The door of every room stands at the right of its back wall, placed by hand
// so that the pieces keep clear of it.
constexpr plat::Rect kDoor{790, 212, 150, 290};

// Room k with its pieces, its door and, in rooms 2 to 8, the way back to room 1.
SceneEntry roomOf(int k, const char* doorClass, const char* doorName, std::vector<PropWay> ways) {
    const RoomLook& look = roomLook(k);
    SceneEntry room = kit::room("main" + std::to_string(k), kRoomNames[k - 1], look.theme);
    room.pieces = look.pieces;
    if (k > 1) {
        room.backFrame = "main1";
        Hotspot down = kit::arrow("downbtn", Side::Left, "To the hall");
        down.leadsTo = "main1";
        room.hotspots.push_back(down);
    }
    kit::addSpots(room, spots(), scenePickUp, {kDoor});
    room.props.push_back({doorClass, doorName, kDoor.x, kDoor.y});
    room.ways = std::move(ways);
    return room;
}

// A close-up where what is found lies on the piece seen near (the
// armchair's button, the window sill's weight, the desk's card and button):
// the piece stands large in the middle and the things lie side by side along
// its top, a pick-up placed by its middle, a paper (the card) by its corner.
void layOnPiece(SceneEntry& e, const kit::Spot& s) {
    Piece near = s.piece;
    near.place.reset();
    near.on.clear();
    near.box = kit::nearBox(near);
    e.pieces.insert(e.pieces.begin(), {"", near});
    const plat::Rect& b = *near.box;
    const scenery::Kind& kind = scenery::kind(near.kind);
    // On a table top, or on what does not open (a seat) where a thing lies on it.
    double top = kind.opens ? b.y + b.h * kind.topAt : scenery::inside(near.kind, b).bottom();
    double x = e.props.size() == 1 ? b.x + b.w / 2 - 50 : b.x + b.w * 0.12;
    const plat::Rect card = look::answerPaperBox(lockDefinition("Symbol49copy_275"), kCardCode);
    for (Prop& p : e.props) {
        bool paper = p.name == "note";
        double w = paper ? card.w : 100;
        if (paper) {
            p.x = x, p.y = top - card.h + 6;
        } else {
            p.x = x + w / 2, p.y = top - 44;
        }
        x += w + 60;
    }
}

} // namespace

plat::Rect nearOf(const std::string& kind) {
    return kit::nearBox({.kind = kind});
}

plat::Rect lidBox() {
    const scenery::Kind& chest = scenery::kind("chest");
    double w = 440, h = w * chest.h / chest.w;
    return {60, kDownChevron.y - 10 - h, w, h};
}

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));

    auto way = [](int k, const char* open, int last) {
        std::string n = std::to_string(k);
        return PropWay{.prop = "doorMc" + n,
                       .child = "main" + std::to_string(k + 1),
                       .flags = {"key_hitted" + std::to_string(k + 1), open},
                       .frame = last};
    };
    SceneEntry main1 = roomOf(1, "ARhetcopy_74", "doorMc1", {way(1, "open3", 34)});
    main1.writesSaved = false;
    s.push_back(main1);
    s.push_back(roomOf(2, "ARhetcopy2_194", "doorMc2", {way(2, "open4", 34)}));
    s.push_back(roomOf(3, "ARhetcopy3_260", "doorMc3", {way(3, "open6", 34)}));
    s.push_back(roomOf(4, "ARhetcopy4_301", "doorMc4", {way(4, "open10", 34)}));
    s.push_back(roomOf(5, "ARhetcopy5_857", "doorMc5", {way(5, "open13", 37)}));
    s.push_back(roomOf(6, "ARhet_871", "doorMc6", {way(6, "open14", 37)}));
    s.push_back(roomOf(7, "ARhetcopy_873", "doorMc7",
                       {{.prop = "doorMc7", .child = "main8", .flags = {"puzzlesolved10"}, .frame = 22}}));
    s.push_back(roomOf(8, "ARhet_944", "exitMc", {{.prop = "exitMc", .child = "zoom54"}}));
    kit::blanksTo(s, 31);
    for (const kit::Spot& z : spots()) {
        s.push_back(kit::spotCloseUp(z, scenePickUp, 700));
        if (z.zoom == 4 || z.zoom == 8 || z.zoom == 26) layOnPiece(s.back(), z);
    }

    kit::blanksTo(s, 89);

    // The apple's close-up, frame 90.
    addInerWindow(c, {.label = "iner1",
                      .item = 12,
                      .caption = "Apple",
                      .props = {kit::centred("ewhsetkm_963", "appleMc", 420, 300)},
                      .itemPicture = false});
    kit::blanksTo(s, 97);
    s.push_back(kit::page("end"));
}

} // namespace level30
