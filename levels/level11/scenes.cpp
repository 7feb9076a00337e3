// The scene table of the garage level.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1-3   | start, inst, game | pages                                                           |                    |
// | 4     | main1  | room | -     | Hall: door doorMc: gbfhh_42 (child main2 once open), link linkMc: BNH_6 in the corner; views pt19 pt23 (unwired); records, no "saved" | start; main1 arrows |
// | 5     | main2  | room | -     | Workshop; views pt1 pt3 pt4 pt12 (unwired)                | doorMc.main2; arrow in main3 |
// | 6     | main3  | room | -     | Garage; views pt10 pt20 (unwired)                         | arrow in main2     |
// | 7     | zoom0  | C    | main1 | press panel pressMc: Symbol19_178 (Bolt 6)                | hotspot in main1   |
// | 8     | zoom10 | C    | main2 | pt1 Tool (pick1)                                          | main2              |
// | 9     | zoom2  | C    | main1 | red and blue cabinets op4: Symbol10_169, op5: Symbol9_168 | main1              |
// | 10    | zoom11 | C    | main2 | pt3 Gum Bottle (pick3)                                    | main2              |
// | 11    | zoom13 | C    | main2 | pt4 Mirror (pick4)                                        | main2              |
// | 12    | zoom21 | C    | main3 | car carMc: Symbol31_9 (lhit; Broken Key 18)               | main3              |
// | 13    | zoom1  | C    | main2 | tool board tmc: Symbol4_15 (thit; Bolt 2)                 | main2              |
// | 14    | zoom4  | C    | main2 | sealed cabinet pmc: Symbol5_250 (ghit, mhit; mirror code) | main2              |
// | 15    | zoom12 | C    | main2 | bolt holder bmc: Symbol17_194 (bhit, b1..b4; 8 and 9)     | main2              |
// | 16    | zoom3  | C    | main1 | painting: "3 . ." (sets clue1)                            | main1              |
// | 17    | zoom15 | C    | main2 | poster: ". 2 ." (sets clue2)                              | main2              |
// | 18    | zoom24 | C    | main3 | sign: ". . 1" (sets clue3)                                | main3              |
// | 19    | zoom20 | C    | main3 | drawer dmc: Symbol29_144 (bhit, b1: dfdfdf_147; Tool 17)  | main3              |
// | 20    | zoom14 | C    | main2 | wired box kmc: Symbol32_188 (khit, chit; Access Card 11)  | main2              |
// | 21    | zoom26 | C    | main3 | pt10 Cutting plier (pick10)                               | main3              |
// | 22    | zoom16 | C    | main2 | three-room lock lockA: Symbol27_244 (Bolt 7)              | main2              |
// | 23    | zoom17 | C    | main2 | pt12 Mobile Phone (pick12)                                | main2              |
// | 24    | zoom25 | C    | main3 | clock clockMc: Symbol6_267 (nhit, n1, n2; 21 and 22)      | main3              |
// | 25    | zoom18 | C    | main2 | green and yellow cabinets op6: Symbol11_171, op7: Symbol12_173 | main2         |
// | 26    | zoom19 | C    | main2 | phone lock lockB: Symbol33_258 (Button 13)                | main2              |
// | 27    | zoom27 | C    | main3 | iron box boxMc: Symbol39_276 (fhit; Button 26)            | main3              |
// | 28    | zoom22 | C    | main2 | card drawer op9: Symbol21_219 (Cards 14), paint tin op10: Symbol2copy_301 | main2 |
// | 29    | zoom5  | C    | main1 | mirror lock lockE: Symbol7_175 (Bolt 5)                   | main1              |
// | 30    | zoom6  | C    | main1 | pt19 Needle (pick19)                                      | main1              |
// | 31    | zoom28 | C    | main3 | pt20 Needle (pick20), latch latchMc: jkjk_304, matchsticks stickMc: Symbol4_305 (Metal Glue 24) | main3 |
// | 32    | zoom7  | C    | main1 | stopped clock: "10 : 3" (sets clue_seen7)                 | main1              |
// | 33    | zoom30 | C    | main3 | garage door lockMc: aerwher_211 (bhit, b1..b4), the exit  | main3              |
// | 34    | zoom8  | C    | main1 | pt23 Match Box (pick23)                                   | main1              |
// | 35    | zoom31 | C    | main3 | empty: no way leads here                                  | none               |
// | 36    | zoom9  | C    | main1 | car park carBoard: Symbol41_20 (Button 27)                | main1              |
// | 37    | zoom32 | C    | main3 | empty: no way leads here                                  | none               |
// | 38    | zoom23 | C    | main2 | card chest lockC: Symbol35_205 (Scroll 15), scroll chest lockD: Symbol36_260 (Handle 16) | main2 |
// | 39    | iner1  | I    | -     | Mobile Phone (12): mobMc: strjykcopy_297 (ahit; the code) | its slot           |
// | 40    | iner2  | I    | -     | Cards (14): "3 1 2" (sets clue_seen5)                     | its slot           |
// | 41    | iner3  | I    | -     | Scroll (15): "4 3 5"                                      | its slot           |
// | 42    | iner4  | I    | -     | Scroll (22): the matchstick figure                        | its slot           |
// | 43    | iner5  | I    | -     | Match Box (23): take three away, lay them again           | its slot           |
// | 44    | iner6  | I    | -     | Broken Key (21): keyMc: Symbol1copy4_331 (khit, ghit; Key 25) | its slot       |
// | 45    | end    | page |       | score, play again                                         |                    |
// clang-format on
//
// The rooms are drawn from the table of spots below (the hall, the workshop and
// the garage, in the cellar's bricks): each close-up is a piece of its room,
// standing open once opened; the hall door is drawn in the back wall.
//
// The workshop opens only through the hall door; the garage lies beyond the
// workshop. Each lock stands in a close-up of its own, never in the close-up of
// the item it uses up, so closing an item close-up can lose no reward.

#include "levels/level11/level.h"

#include <algorithm>

namespace level11 {

using namespace engine;

using kit::centred;
using kit::Side;

namespace {

// A thing of `size` standing on a close-up's floor in the middle.
Prop onFloor(const char* cls, const char* name, plat::Rect size) {
    return {cls, name, 542 - size.w / 2, kCloseUpFloor + 50 - size.h};
}

// Two things standing side by side on a close-up's floor, the left one `w` by
// `h`, the right one `rw` by `rh`.
std::vector<Prop> pair(const char* left, const char* leftName, const char* right, const char* rightName,
                       double w, double h, double rw = 0, double rh = 0) {
    if (rw == 0) rw = w, rh = h;
    double foot = kCloseUpFloor + 40;
    return {{left, leftName, 542 - 30 - w, foot - h}, {right, rightName, 542 + 30, foot - rh}};
}

// Every close-up of the three rooms: the piece of its room it is (standing on
// the floor against the back wall unless its row says more), what stands in
// it and the item found there.
std::vector<kit::Spot> spots() {
    using kit::hung, kit::onTop, kit::opensWith, kit::standing;
    return {
        // The hall (its button panel, zoom0, is a hotspot of its own below)
        {.zoom = 2,
         .room = "main1",
         .caption = "Red and blue cabinets",
         .props = pair("Symbol10_169", "op4", "Symbol9_168", "op5", kCabinet, kCabinet),
         .piece = opensWith(standing("cabinet:red"), "open5")},
        {.zoom = 3,
         .room = "main1",
         .caption = "Painting",
         .props = {centred("Clue1Note", "note", 300, 190)},
         .clue = "clue1",
         .piece = hung("picture")},
        {.zoom = 5,
         .room = "main1",
         .caption = "Wall safe",
         .props = {centred("Symbol7_175", "lockE", 420, 220)},
         .piece = opensWith(hung("wallsafe"), "puzzlesolved1")},
        {.zoom = 6,
         .room = "main1",
         .caption = "Basket",
         .pickUp = 19,
         .piece = {.kind = "basket", .box = plat::Rect{880, 540, 84, 64}}},
        {.zoom = 7,
         .room = "main1",
         .caption = "Stopped clock",
         .props = {centred("ClockNote", "note", 300, 190)},
         .clue = "clue_seen7",
         .piece = hung("clock")},
        {.zoom = 8, .room = "main1", .caption = "Stool", .pickUp = 23, .piece = standing("stool", 0.2)},
        {.zoom = 9,
         .room = "main1",
         .caption = "Car park game",
         .props = {{"Symbol41_20", "carBoard", 542 - 180, 40}},
         .piece = standing("cardtable", 0.3)},
        // The workshop
        {.zoom = 10, .room = "main2", .caption = "Toolbox", .pickUp = 1, .piece = onTop("toolbox", "bench")},
        {.zoom = 11, .room = "main2", .caption = "Shelf", .pickUp = 3, .piece = hung("shelf")},
        {.zoom = 13, .room = "main2", .caption = "Sofa", .pickUp = 4, .piece = standing("sofa", 0.3)},
        {.zoom = 1,
         .room = "main2",
         .caption = "Tool board",
         .props = {centred("Symbol4_15", "tmc", kToolBoard.w, kToolBoard.h)},
         .piece = hung("screwpanel")},
        {.zoom = 4,
         .room = "main2",
         .caption = "Sealed cabinet",
         .props = {centred("Symbol5_250", "pmc", 480, 300)},
         .piece = opensWith(standing("cupboard:grey"), "open3")},
        {.zoom = 12,
         .room = "main2",
         .caption = "Bolt holder",
         .props = {{"Symbol17_194", "bmc", 542 - 310, 100}},
         .piece = hung("socketpanel")},
        {.zoom = 15,
         .room = "main2",
         .caption = "Poster",
         .props = {centred("Clue2Note", "note", 300, 190)},
         .clue = "clue2",
         .piece = hung("poster")},
        {.zoom = 14,
         .room = "main2",
         .caption = "Wired box",
         .props = {onFloor("Symbol32_188", "kmc", kWiredBox)},
         .piece = opensWith(onTop("toolcase", "bench"), "cuttingplier_hitted")},
        {.zoom = 16,
         .room = "main2",
         .caption = "Three-room lock",
         .props = {centred("Symbol27_244", "lockA", 420, 220)},
         .piece = hung("dialpanel")},
        {.zoom = 17, .room = "main2", .caption = "Desk", .pickUp = 12, .piece = standing("desk")},
        {.zoom = 18,
         .room = "main2",
         .caption = "Green and yellow cabinets",
         .props = pair("Symbol11_171", "op6", "Symbol12_173", "op7", kCabinet, kCabinet),
         .piece = opensWith(standing("cabinet:green"), "open7")},
        {.zoom = 19,
         .room = "main2",
         .caption = "Phone lock",
         .props = {centred("Symbol33_258", "lockB", 420, 220)},
         .piece = hung("keypad")},
        {.zoom = 22,
         .room = "main2",
         .caption = "Drawers",
         .props = pair("Symbol21_219", "op9", "Symbol2copy_301", "op10", kCabinet, kCabinet, kTinW, kTinH),
         .piece = opensWith(standing("drawers"), "open9")},
        {.zoom = 23,
         .room = "main2",
         .caption = "Two chests",
         .props = {{"Symbol35_205", "lockC", 90, 170}, {"Symbol36_260", "lockD", 560, 170}},
         .piece = opensWith(standing("chest", 0.25), "puzzlesolved6")},
        // The garage
        {.zoom = 21,
         .room = "main3",
         .caption = "Old car",
         .props = {onFloor("Symbol31_9", "carMc", kCarNear)},
         .piece = {.kind = "car", .box = plat::Rect{70, 486, 400, 172}}},
        {.zoom = 24,
         .room = "main3",
         .caption = "Sign",
         .props = {centred("Clue3Note", "note", 300, 190)},
         .clue = "clue3",
         .piece = hung("doorplate")},
        {.zoom = 20,
         .room = "main3",
         .caption = "Drawer",
         .props = {onFloor("Symbol29_144", "dmc", kDrawer)},
         .piece = opensWith(standing("drawers"), "open11")},
        {.zoom = 26,
         .room = "main3",
         .caption = "Crate",
         .pickUp = 10,
         .piece = {.kind = "woodbox", .box = plat::Rect{880, 570, 130, 100}}},
        {.zoom = 25,
         .room = "main3",
         .caption = "Wall clock",
         .props = {centred("Symbol6_267", "clockMc", 420, 240)},
         .piece = hung("clock")},
        {.zoom = 27,
         .room = "main3",
         .caption = "Iron box",
         .props = {onFloor("Symbol39_276", "boxMc", kIronBox)},
         .piece = opensWith(onTop("strongbox", "zoom28"), "fullkey_hitted")},
        {.zoom = 28,
         .room = "main3",
         .caption = "Workbench",
         .props = {{"jkjk_304", "latchMc", 150, 200}, {"Symbol4_305", "stickMc", 400, 100}},
         .pickUp = 20,
         .piece = standing("counter")},
        {.zoom = 30,
         .room = "main3",
         .caption = "Garage door",
         .props = {centred("aerwher_211", "lockMc", 480, 360)},
         .piece = hung("door")},
    };
}

// A drawn room from the spots, with its still pieces and its ways to the other rooms.
SceneEntry room(const char* label, const char* caption, const char* theme, const std::vector<kit::Spot>& all,
                std::vector<StillPiece> still, std::vector<Hotspot> ways,
                const std::vector<plat::Rect>& keepClear = {}) {
    SceneEntry e = kit::room(label, caption, theme);
    e.pieces = std::move(still);
    e.hotspots = std::move(ways);
    kit::addSpots(e, all, scenePickUp, keepClear);
    return e;
}

} // namespace

void addScenes(LevelConfig& c, plat::Library&) {
    const std::vector<kit::Spot> all = spots();

    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    // The button panel's close-up is zoom0, a number no row of spots can carry.
    Hotspot panel{.name = "zoom0", .caption = "Button panel", .piece = kit::hung("buttonpanel")};
    SceneEntry main1 = room("main1", "Hall", "hall", all, {{"rug", {.kind = "rug", .depth = 0.6}}}, {panel},
                            {kDoorBox, kLinkBox});
    main1.writesSaved = false;
    main1.props.push_back({"gbfhh_42", "doorMc", kDoorBox.x, kDoorBox.y});
    main1.props.push_back({"BNH_6", "linkMc", kLinkBox.x, kLinkBox.y});
    // The door holds a doorway into the workshop, there once it is open.
    main1.ways = {{.prop = "doorMc", .child = "main2", .flags = {"open1"}, .frame = 10}};

    SceneEntry main2 =
        room("main2", "Workshop", "workshop", all, {{"bench", {.kind = "table", .depth = 0.15}}},
             {kit::arrow("main1", Side::Left, "Hall"), kit::arrow("main3", Side::Right, "Garage")});
    SceneEntry main3 =
        room("main3", "Garage", "cellar", all, {},
             {kit::arrow("main2", Side::Left, "Workshop"), kit::arrow("main1", Side::Right, "Hall")});

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3});
    // The close-ups in the frame order of the table above; zoom31 and zoom32 are
    // two corners of the garage that no way leads to.
    for (int zoom : {0,  10, 2,  11, 13, 21, 1, 4, 12, 3, 15, 24, 20, 14, 26, 16,
                     17, 25, 18, 19, 27, 22, 5, 6, 28, 7, 30, 8,  31, 9,  32, 23}) {
        auto spot =
            std::find_if(all.begin(), all.end(), [zoom](const kit::Spot& s) { return s.zoom == zoom; });
        if (zoom == 0) {
            c.scenes.push_back(kit::closeUp("zoom0", "Button panel", "main1",
                                            {centred("Symbol19_178", "pressMc", 340, 200)}));
            continue;
        }
        if (spot == all.end()) {
            c.scenes.push_back(kit::closeUp(kit::zoomLabel(zoom), "Corner", "main3"));
            continue;
        }
        SceneEntry e = kit::spotCloseUp(*spot, scenePickUp, 150);
        // On the workbench the needle lies in front of the latch.
        if (zoom == 28) e.props.back().y = 470;
        c.scenes.push_back(std::move(e));
    }
    c.scenes.push_back(kit::page("end"));

    addInerWindow(c, {.label = "iner1",
                      .item = 12,
                      .caption = "Mobile Phone",
                      .props = {{"strjykcopy_297", "mobMc", 302, 140}},
                      .rehide = {{"i12", {"puzzlesolved4"}, {12}}}});
    InerWindowSpec cards{.label = "iner2",
                         .item = 14,
                         .caption = "Cards",
                         .props = {{"CardsNote", "note", 392, 230}},
                         .rehide = {{"i14", {"puzzlesolved5"}, {14}}}};
    cards.script = [](GameMc& g) { g.setFlag("clue_seen5"); };
    addInerWindow(c, cards);
    addInerWindow(c, {.label = "iner3",
                      .item = 15,
                      .caption = "Scroll",
                      .props = {{"ScrollNote", "note", 392, 230}},
                      .rehide = {{"i15", {"puzzlesolved6"}, {15}}}});
    addInerWindow(c, {.label = "iner4",
                      .item = 22,
                      .caption = "Scroll",
                      .props = {{"FigureNote", "note", 262, 160}},
                      .rehide = {{"i22", {"puzzlesolved8"}, {22}}}});
    addInerWindow(c, {.label = "iner5",
                      .item = 23,
                      .caption = "Match Box",
                      .props = {{"MatchNote", "note", 392, 230}},
                      .rehide = {{"i23", {"metalglue_taken"}, {23}}}});
    addInerWindow(c, {.label = "iner6",
                      .item = 21,
                      .caption = "Broken Key",
                      .props = {{"Symbol1copy4_331", "keyMc", 302, 140}},
                      .rehide = {{"i21", {"fullkey_taken"}, {21}}}});
}

} // namespace level11
