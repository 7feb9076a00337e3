// The scene table of the garage level.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1-3   | start, inst, game | pages                                                           |                    |
// | 4     | main1  | room | -     | Hall: door doorMc: gbfhh_42 (child main2 once open), poster linkMc: BNH_6; views pt19 pt23 (unwired); records, no "saved" | start; main1 arrows |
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
// The workshop opens only through the hall door; the garage lies beyond the
// workshop. Each lock stands in a close-up of its own, never in the close-up of
// the item it uses up, so closing an item close-up can lose no reward.

#include "levels/level11/level.h"

namespace level11 {

using namespace engine;

using kit::Side;

namespace {

// The workshop's fourteen doorways stand in two rows of seven above the arrows along its foot.
const kit::DoorwayGrid kGrid = {.x = 22,
                                .y = 90,
                                .dx = 148,
                                .dy = 230,
                                .perRow = 7,
                                .emojiDx = 20,
                                .emojiSize = 80,
                                .arrowDy = 95,
                                .w = 120,
                                .h = 52};

// The copies of the pick-ups found behind a room's doorways.
void addCopies(SceneEntry& room, std::vector<std::pair<int, const char*>> copies) {
    for (const auto& [item, doorway] : copies)
        kit::addRoomCopy(room, scenePickUp(item), doorway);
}

} // namespace

void addScenes(LevelConfig& c, plat::Library&) {
    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 = kit::room("main1", "Hall");
    main1.writesSaved = false;
    kit::addDoorways(main1,
                     {{"zoom0", "Button panel", "🎛️"},
                      {"zoom2", "Cabinets", "🗄️"},
                      {"zoom3", "Painting", "🖼️"},
                      {"zoom5", "Mirror lock", "🪞"},
                      {"zoom6", "Basket", "🧺"},
                      {"zoom7", "Stopped clock", "🕰️"},
                      {"zoom8", "Stool", "🪑"},
                      {"zoom9", "Car park game", "🅿️"}},
                     {.dx = 200, .perRow = 4});
    addCopies(main1, {{19, "zoom6"}, {23, "zoom8"}});
    main1.props.push_back({"gbfhh_42", "doorMc", 850, 80});
    main1.props.push_back({"BNH_6", "linkMc", 60, 580});
    // The door holds a doorway into the workshop, there once it is open.
    main1.ways = {{.prop = "doorMc", .child = "main2", .flags = {"open1"}, .frame = 10}};

    SceneEntry main2 = kit::room("main2", "Workshop");
    kit::addDoorways(main2,
                     {{"zoom10", "Tool rack", "🧰"},
                      {"zoom11", "Shelf", "🪣"},
                      {"zoom13", "Sofa", "🛋️"},
                      {"zoom1", "Tool board", "🪛"},
                      {"zoom4", "Sealed cabinet", "🚪"},
                      {"zoom12", "Bolt holder", "🔩"},
                      {"zoom15", "Poster", "📰"},
                      {"zoom14", "Wired box", "📦"},
                      {"zoom16", "Three-room lock", "🔒"},
                      {"zoom17", "Desk", "🗃️"},
                      {"zoom18", "Cabinets", "🗄️"},
                      {"zoom19", "Phone lock", "🔐"},
                      {"zoom22", "Drawers", "🗂️"},
                      {"zoom23", "Two chests", "🧳"}},
                     kGrid);
    addCopies(main2, {{1, "zoom10"}, {3, "zoom11"}, {4, "zoom13"}, {12, "zoom17"}});
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    main2.hotspots.push_back(kit::arrow("main3", Side::Right, "Garage"));

    SceneEntry workbench =
        kit::closeUp("zoom28", "Workbench", "main3",
                     {{"jkjk_304", "latchMc", 60, 100}, {"Symbol4_305", "stickMc", 400, 100}});
    kit::addPickUp(workbench, scenePickUp(20), 150, 420);

    SceneEntry main3 = kit::room("main3", "Garage");
    kit::addDoorways(main3,
                     {{"zoom21", "Old car", "🚗"},
                      {"zoom24", "Sign", "🪧"},
                      {"zoom20", "Drawer", "🗄️"},
                      {"zoom26", "Crate", "🧺"},
                      {"zoom25", "Wall clock", "🕰️"},
                      {"zoom27", "Iron box", "🧰"},
                      {"zoom28", "Workbench", "🪵"},
                      {"zoom30", "Garage door", "🚪"}},
                     {.dx = 200, .perRow = 4});
    addCopies(main3, {{10, "zoom26"}, {20, "zoom28"}});
    main3.hotspots.push_back(kit::arrow("main2", Side::Left, "Workshop"));
    main3.hotspots.push_back(kit::arrow("main1", Side::Right, "Hall"));

    c.scenes = kit::startPages();
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            main2,
            main3,
            kit::closeUp("zoom0", "Button panel", "main1",
                         {kit::centred("Symbol19_178", "pressMc", 340, 200)}),
            kit::pickUpCloseUp("zoom10", "Tool rack", "main2", scenePickUp(1), "🧰"),
            kit::closeUp("zoom2", "Red and blue cabinets", "main1",
                         {{"Symbol10_169", "op4", 180, 170}, {"Symbol9_168", "op5", 580, 170}}),
            kit::pickUpCloseUp("zoom11", "Shelf", "main2", scenePickUp(3), "🪣"),
            kit::pickUpCloseUp("zoom13", "Sofa", "main2", scenePickUp(4), "🛋️"),
            kit::closeUp("zoom21", "Old car", "main3", {kit::centred("Symbol31_9", "carMc", 480, 300)}),
            kit::closeUp("zoom1", "Tool board", "main2", {kit::centred("Symbol4_15", "tmc", 480, 300)}),
            kit::closeUp("zoom4", "Sealed cabinet", "main2", {kit::centred("Symbol5_250", "pmc", 480, 300)}),
            kit::closeUp("zoom12", "Bolt holder", "main2", {kit::centred("Symbol17_194", "bmc", 620, 320)}),
            kit::clueCloseUp("zoom3", "Painting", "main1", "Clue1Note", "clue1"),
            kit::clueCloseUp("zoom15", "Poster", "main2", "Clue2Note", "clue2"),
            kit::clueCloseUp("zoom24", "Sign", "main3", "Clue3Note", "clue3"),
            kit::closeUp("zoom20", "Drawer", "main3", {kit::centred("Symbol29_144", "dmc", 480, 300)}),
            kit::closeUp("zoom14", "Wired box", "main2", {kit::centred("Symbol32_188", "kmc", 480, 300)}),
            kit::pickUpCloseUp("zoom26", "Crate", "main3", scenePickUp(10), "🧺"),
            kit::closeUp("zoom16", "Three-room lock", "main2",
                         {kit::centred("Symbol27_244", "lockA", 420, 220)}),
            kit::pickUpCloseUp("zoom17", "Desk", "main2", scenePickUp(12), "🗃️"),
            kit::closeUp("zoom25", "Wall clock", "main3", {kit::centred("Symbol6_267", "clockMc", 420, 240)}),
            kit::closeUp("zoom18", "Green and yellow cabinets", "main2",
                         {{"Symbol11_171", "op6", 180, 170}, {"Symbol12_173", "op7", 580, 170}}),
            kit::closeUp("zoom19", "Phone lock", "main2", {kit::centred("Symbol33_258", "lockB", 420, 220)}),
            kit::closeUp("zoom27", "Iron box", "main3", {kit::centred("Symbol39_276", "boxMc", 480, 300)}),
            kit::closeUp("zoom22", "Drawers", "main2",
                         {{"Symbol21_219", "op9", 180, 170}, {"Symbol2copy_301", "op10", 580, 170}}),
            kit::closeUp("zoom5", "Mirror lock", "main1", {kit::centred("Symbol7_175", "lockE", 420, 220)}),
            kit::pickUpCloseUp("zoom6", "Basket", "main1", scenePickUp(19), "🧺"),
            workbench,
            kit::clueCloseUp("zoom7", "Stopped clock", "main1", "ClockNote", "clue_seen7"),
            kit::closeUp("zoom30", "Garage door", "main3", {kit::centred("aerwher_211", "lockMc", 480, 360)}),
            kit::pickUpCloseUp("zoom8", "Stool", "main1", scenePickUp(23), "🪑"),
            kit::closeUp("zoom31", "Corner", "main3"),
            kit::closeUp("zoom9", "Car park game", "main1",
                         {kit::centred("Symbol41_20", "carBoard", 360, 480)}),
            kit::closeUp("zoom32", "Corner", "main3"),
            kit::closeUp("zoom23", "Two chests", "main2",
                         {{"Symbol35_205", "lockC", 90, 170}, {"Symbol36_260", "lockD", 560, 170}}),
            kit::page("end"),
        });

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
