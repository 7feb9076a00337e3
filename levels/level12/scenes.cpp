// The scene table of the sign-and-symbol level.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                       | ways in               |
// |-------|--------|------|-------|---------------------------------------------------------------|-----------------------|
// | 1-3   | start, inst, game | pages                                                                |                       |
// | 4     | main1  | room | -     | Hall: hall door hallDoor: doojcopy_84 (child zoom9; child main2 once key_hitted1); views pt3 pt4 pt9 (unwired); records, no "saved" | start; arrow in main2 |
// |       |        |      |       | doorways zoom1-zoom8, zoom17, zoom9 (the door's close-up also through hallDoor.zoom9) |  |
// | 5     | main2  | room | -     | Study: the exit exitMc: GAJG_247 (plays while finalkey_hitted) | doorMc.main2, hallDoor.main2 (key_hitted1); dogMc's end; arrow in main3 |
// | 6     | main3  | room | -     | Attic; views pt10 (unwired)                                   | arrow in main2        |
// | 7     | zoom1  | C    | main1 | small box op1: box_81 (Clue Paper 1)                          | main1                 |
// | 8     | zoom2  | C    | main1 | sun lock's cover op2: Symbol2_283, sun lock lock1: Symbol4_87 (Symbol 2) | main1      |
// | 9     | zoom3  | C    | main1 | cupboard op3: Symbol6_90 (Symbol 6)                           | main1                 |
// | 10    | zoom5  | C    | main1 | wall wallMc: bgvb_76 (shit; Symbol 5)                         | main1                 |
// | 11    | zoom4  | C    | main1 | pt3 Symbol (takeFun3)                                         | main1                 |
// | 12    | zoom6  | C    | main1 | pt4 Wooden Stick (takeFun4)                                   | main1                 |
// | 13    | zoom8  | C    | main1 | symbol board symbolMc: Symbol7_92 (shit, s1..s4; Key 7)       | main1                 |
// | 14    | zoom9  | C    | main1 | study door doorMc: dooj_280 (khit; child main2 once open)     | main1; hallDoor.zoom9 |
// | 15    | zoom7  | C    | main1 | pt9 Glass Piece (takeFun9)                                    | main1                 |
// | 16    | zoom17 | C    | main1 | pillow pillowMc: Symbol13_264 (mhit; Clue Paper 12)           | main1                 |
// | 17    | zoom25 | C    | main1 | empty: no way leads here                                      | none                  |
// | 18    | zoom10 | C    | main2 | painting "4 · · ·" (sets clue1)                               | main2                 |
// | 19    | zoom11 | C    | main2 | poster "· 7 · ·" (sets clue2)                                 | main2                 |
// | 20    | zoom12 | C    | main3 | pt10 Brush (takeFun10)                                        | main3                 |
// | 21    | zoom13 | C    | main2 | plant plantMc: Symbol9_187 (mc, then bhit at "a1")            | main2                 |
// | 22    | zoom14 | C    | main3 | club lock lock2: GDCLDF_190 (Symbol 8)                        | main3                 |
// | 23    | zoom15 | C    | main3 | map "· · 5 9" (sets clue3)                                    | main3                 |
// | 24    | zoom16 | C    | main2 | spade lock's cover op5: Symbol2copy2_286, spade lock lock4: Symbol21_268 (Symbol 13) | main2 |
// | 25    | zoom18 | C    | main3 | flower lock lock3: Symbol10_261 (Clue Paper 11)               | main3                 |
// | 26    | zoom21 | C    | main3 | drawer drawMc: Symbol25_273 (hhit, hmc: gfghj_274, mc; Symbol 15) | main3             |
// | 27    | zoom19 | C    | main3 | calendar (sets clue_seen5)                                    | main3                 |
// | 28    | zoom22 | C    | main3 | sign board signMc: Symbol32_193 (shit, s1..s3; Clue Paper 16) | main3                 |
// | 29    | zoom20 | C    | main3 | handle lock lock5: Symbol23_270 (Handle 14)                   | main3                 |
// | 30    | zoom24 | C    | main2 | dog dogMc: GAJGcopy_281 (khit; then to main2)                 | main2                 |
// | 31    | zoom23 | C    | main2 | tile swap swapMc: Symbol35copy2_201 (M1..M5; Key 17)          | main2                 |
// | 32    | zoom26 | C    | main2 | empty: no way leads here                                      | none                  |
// | 33    | zoom27 | C    | main3 | empty: no way leads here                                      | none                  |
// | 34    | zoom28 | C    | main1 | empty: no way leads here                                      | none                  |
// | 35    | zoom29 | C    | main1 | empty: no way leads here                                      | none                  |
// | 36    | zoom30 | C    | main3 | empty: no way leads here                                      | none                  |
// | 37    | zoom31 | C    | main3 | empty: no way leads here                                      | none                  |
// | 38    | iner1  | I    | -     | Clue Paper (1): the sun lock's code                           | its slot              |
// | 39    | iner2  | I    | -     | Clue Paper (12): the spade lock's code                        | its slot              |
// | 40    | iner4  | I    | -     | Clue Paper (16): scrollMc: TRTRY_288 (phit; the order of the signs) | its slot        |
// | 41    | end    | page |       | score, play again                                             |                       |
// clang-format on
//
// The study opens only through the door the symbol board's key opens; the
// attic lies beyond the study. The locks that use up a clue paper and the tile
// swap stand in close-ups of their own, never in an item close-up, so closing
// one can lose no reward.

#include "levels/level12/level.h"

namespace level12 {

using namespace engine;
using kit::Side;

namespace {

// A lock with what opens it beside it.
SceneEntry pairScene(const char* label, const char* caption, const char* room, Prop left, Prop right) {
    left.x = 100, left.y = 200, right.x = 560, right.y = 200;
    return kit::closeUp(label, caption, room, {left, right});
}

} // namespace

void addScenes(LevelConfig& c) {
    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 = kit::room("main1", "Hall");
    main1.writesSaved = false;
    kit::addDoorways(main1,
                     {{"zoom1", "Small box", "📦"},
                      {"zoom2", "Sun lock", "🔒"},
                      {"zoom3", "Cupboard", "🚪"},
                      {"zoom5", "Brick wall", "🧱"},
                      {"zoom4", "Shelf", "📚"},
                      {"zoom6", "Fireplace", "🔥"},
                      {"zoom8", "Symbol board", "🔣"},
                      {"zoom7", "Window", "🪟"},
                      {"zoom17", "Bed", "🛏️"},
                      {"zoom9", "Study door", "🚪"}},
                     {.dx = 160, .perRow = 5});
    for (auto [item, doorway] :
         std::vector<std::pair<int, const char*>>{{3, "zoom4"}, {4, "zoom6"}, {9, "zoom7"}})
        kit::addRoomCopy(main1, scenePickUp(item), doorway);
    main1.props.push_back({"doojcopy_84", "hallDoor", 866, 290});
    main1.ways = {{.prop = "hallDoor", .child = "zoom9"},
                  {.prop = "hallDoor", .child = "main2", .flags = {"key_hitted1"}}};

    SceneEntry main2 = kit::room("main2", "Study");
    kit::addDoorways(main2,
                     {{"zoom10", "Painting", "🖼️"},
                      {"zoom11", "Poster", "📰"},
                      {"zoom13", "Plant", "🪴"},
                      {"zoom16", "Spade lock", "🔐"},
                      {"zoom24", "Dog", "🐕"},
                      {"zoom23", "Sign box", "🗃️"}},
                     {.dx = 170, .perRow = 3});
    main2.props.push_back({"GAJG_247", "exitMc", 720, 90});
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    main2.hotspots.push_back(kit::arrow("main3", Side::Right, "Attic"));

    SceneEntry main3 = kit::room("main3", "Attic");
    kit::addDoorways(main3,
                     {{"zoom12", "Easel", "🎨"},
                      {"zoom14", "Club lock", "🔒"},
                      {"zoom15", "Map", "🗺️"},
                      {"zoom18", "Flower lock", "🌸"},
                      {"zoom21", "Drawer", "🗄️"},
                      {"zoom19", "Calendar", "📅"},
                      {"zoom22", "Sign board", "🪧"},
                      {"zoom20", "Handle lock", "🔏"}},
                     {.dx = 200, .perRow = 4});
    kit::addRoomCopy(main3, scenePickUp(10), "zoom12");
    main3.hotspots.push_back(kit::arrow("main2", Side::Left, "Study"));

    SceneEntry door =
        kit::closeUp("zoom9", "Study door", "main1", {kit::centred("dooj_280", "doorMc", 300, 320)});
    door.ways = {{.prop = "doorMc", .child = "main2", .flags = {"key_hitted1"}, .frame = 18}};

    c.scenes = kit::startPages();
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            main2,
            main3,
            kit::closeUp("zoom1", "Small box", "main1", {kit::centred("box_81", "op1", 320, 200)}),
            pairScene("zoom2", "Sun lock", "main1", {"Symbol2_283", "op2"}, {"Symbol4_87", "lock1"}),
            kit::closeUp("zoom3", "Cupboard", "main1", {kit::centred("Symbol6_90", "op3", 320, 200)}),
            kit::closeUp("zoom5", "Brick wall", "main1", {kit::centred("bgvb_76", "wallMc", 360, 220)}),
            kit::pickUpCloseUp("zoom4", "Shelf", "main1", scenePickUp(3), "📚"),
            kit::pickUpCloseUp("zoom6", "Fireplace", "main1", scenePickUp(4), "🔥"),
            kit::closeUp("zoom8", "Symbol board", "main1",
                         {kit::centred("Symbol7_92", "symbolMc", 520, 300)}),
            door,
            kit::pickUpCloseUp("zoom7", "Window", "main1", scenePickUp(9), "🪟"),
            kit::closeUp("zoom17", "Bed", "main1", {kit::centred("Symbol13_264", "pillowMc", 360, 220)}),
            kit::closeUp("zoom25", "Corner", "main1"),
            kit::clueCloseUp("zoom10", "Painting", "main2", "Clue1Note", "clue1"),
            kit::clueCloseUp("zoom11", "Poster", "main2", "Clue2Note", "clue2"),
            kit::pickUpCloseUp("zoom12", "Easel", "main3", scenePickUp(10), "🎨"),
            kit::closeUp("zoom13", "Plant", "main2", {kit::centred("Symbol9_187", "plantMc", 500, 240)}),
            kit::closeUp("zoom14", "Club lock", "main3", {kit::centred("GDCLDF_190", "lock2", 360, 200)}),
            kit::clueCloseUp("zoom15", "Map", "main3", "Clue3Note", "clue3"),
            pairScene("zoom16", "Spade lock", "main2", {"Symbol2copy2_286", "op5"},
                      {"Symbol21_268", "lock4"}),
            kit::closeUp("zoom18", "Flower lock", "main3", {kit::centred("Symbol10_261", "lock3", 360, 200)}),
            kit::closeUp("zoom21", "Drawer", "main3", {kit::centred("Symbol25_273", "drawMc", 380, 220)}),
            kit::clueCloseUp("zoom19", "Calendar", "main3", "CalendarNote", "clue_seen5"),
            kit::closeUp("zoom22", "Sign board", "main3", {kit::centred("Symbol32_193", "signMc", 480, 300)}),
            kit::closeUp("zoom20", "Handle lock", "main3", {kit::centred("Symbol23_270", "lock5", 360, 200)}),
            kit::closeUp("zoom24", "Dog", "main2", {kit::centred("GAJGcopy_281", "dogMc", 380, 240)}),
            kit::closeUp("zoom23", "Sign box", "main2",
                         {kit::centred("Symbol35copy2_201", "swapMc", 620, 250)}),
            kit::closeUp("zoom26", "Corner", "main2"),
            kit::closeUp("zoom27", "Corner", "main3"),
            kit::closeUp("zoom28", "Corner", "main1"),
            kit::closeUp("zoom29", "Corner", "main1"),
            kit::closeUp("zoom30", "Corner", "main3"),
            kit::closeUp("zoom31", "Corner", "main3"),
            kit::page("end"),
        });

    addInerWindow(c, {.label = "iner1",
                      .item = 1,
                      .caption = "Clue Paper",
                      .props = {{"Paper1Note", "note", 372, 210}},
                      .itemPicture = false,
                      .rehide = {{"i1", {"puzzlesolved1"}, {1}}}});
    addInerWindow(c, {.label = "iner2",
                      .item = 12,
                      .caption = "Clue Paper",
                      .props = {{"Paper2Note", "note", 372, 210}},
                      .itemPicture = false,
                      .rehide = {{"i12", {"puzzlesolved4"}, {12}}}});
    addInerWindow(c, {.label = "iner4",
                      .item = 16,
                      .caption = "Clue Paper",
                      .props = {{"TRTRY_288", "scrollMc", 322, 190}},
                      .itemPicture = false,
                      .rehide = {{"i16", {"puzzlesolved6"}, {16}}}});
}

} // namespace level12
