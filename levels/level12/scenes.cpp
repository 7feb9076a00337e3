// The scene table of the sign-and-symbol level.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                       | ways in               |
// |-------|--------|------|-------|---------------------------------------------------------------|-----------------------|
// | 1-3   | start, inst, game | pages                                                                |                       |
// | 4     | main1  | room | -     | Hall: hall door hallDoor: doojcopy_84 (child zoom9; child main2 once key_hitted1); views pt3 pt4 pt9 (unwired); records, no "saved" | start; arrow in main2 |
// |       |        |      |       | doorways zoom1-zoom8, zoom17; the door's close-up zoom9 through hallDoor.zoom9 |  |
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
// The rooms are drawn from the table of spots below (the hall, the study and
// the attic): each close-up is a piece of its room, standing open once opened.
// The study door stands in the hall's back wall, the way out in the study's.
//
// The study opens only through the door the symbol board's key opens; the
// attic lies beyond the study. The locks that use up a clue paper and the tile
// swap stand in close-ups of their own, never in an item close-up, so closing
// one can lose no reward.

#include "levels/level12/level.h"

#include <algorithm>

namespace level12 {

using namespace engine;
using kit::Side;

namespace {

// A thing of `size` standing on a close-up's floor in the middle.
Prop onFloor(const char* cls, const char* name, plat::Rect size) {
    return {cls, name, 542 - size.w / 2, kCloseUpFloor + 50 - size.h};
}

// A lock's cover (left) and the lock behind it (right).
std::vector<Prop> pair(const char* cover, const char* coverName, const char* lock, const char* lockName) {
    return {{cover, coverName, 100, 200}, {lock, lockName, 560, 200}};
}

// Every close-up of the three rooms: the piece of its room it is (standing on
// the floor against the back wall unless its row says more), what stands in
// it and the item found there.
std::vector<kit::Spot> spots() {
    using kit::centred, kit::hung, kit::onTop, kit::opensWith, kit::standing;
    return {
        // The hall
        {.zoom = 1,
         .room = "main1",
         .caption = "Small box",
         .props = {centred("box_81", "op1", kBoxW, kBoxH)},
         .piece = opensWith(onTop("woodbox", "table"), "open1")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Sun lock",
         .props = pair("Symbol2_283", "op2", "Symbol4_87", "lock1"),
         .piece = opensWith(hung("flap:yellow"), "open2")},
        {.zoom = 3,
         .room = "main1",
         .caption = "Cupboard",
         .props = {centred("Symbol6_90", "op3", kBoxW, kBoxH)},
         .piece = opensWith(standing("cabinet"), "open3")},
        {.zoom = 5,
         .room = "main1",
         .caption = "Brick wall",
         .props = {centred("bgvb_76", "wallMc", kWallNear.w, kWallNear.h)},
         .piece = hung("plaster")},
        {.zoom = 4, .room = "main1", .caption = "Shelf", .pickUp = 3, .piece = hung("shelf")},
        {.zoom = 6, .room = "main1", .caption = "Fireplace", .pickUp = 4, .piece = standing("fireplace")},
        {.zoom = 8,
         .room = "main1",
         .caption = "Symbol board",
         .props = {{"Symbol7_92", "symbolMc", 542 - 260, 110}},
         .piece = hung("board")},
        {.zoom = 7,
         .room = "main1",
         .caption = "Window",
         .pickUp = 9,
         .piece = {.kind = "windowsill", .place = scenery::Place::LeftWall}},
        {.zoom = 17,
         .room = "main1",
         .caption = "Bed",
         .props = {onFloor("Symbol13_264", "pillowMc", kBedNear)},
         .piece = standing("bed", 0.3)},
        // The study door's close-up is reached through the door itself.
        {.zoom = 9,
         .room = "main1",
         .caption = "Study door",
         .props = {centred("dooj_280", "doorMc", 300, 320)},
         .doorway = false},
        // The study
        {.zoom = 10,
         .room = "main2",
         .caption = "Painting",
         .props = {centred("Clue1Note", "note", 300, 190)},
         .clue = "clue1",
         .piece = hung("picture")},
        {.zoom = 11,
         .room = "main2",
         .caption = "Poster",
         .props = {centred("Clue2Note", "note", 300, 190)},
         .clue = "clue2",
         .piece = hung("poster")},
        {.zoom = 13,
         .room = "main2",
         .caption = "Plant",
         .props = {{"Symbol9_187", "plantMc", 542 - 250, 70}},
         .piece = {.kind = "flowerpot", .box = plat::Rect{962, 452, 92, 132}}},
        {.zoom = 16,
         .room = "main2",
         .caption = "Spade lock",
         .props = pair("Symbol2copy2_286", "op5", "Symbol21_268", "lock4"),
         .piece = opensWith(hung("flap:blue"), "open5")},
        {.zoom = 24,
         .room = "main2",
         .caption = "Dog",
         .props = {onFloor("GAJGcopy_281", "dogMc", kDogNear)},
         .piece = {.emoji = "🐕", .depth = 0.45}},
        {.zoom = 23,
         .room = "main2",
         .caption = "Sign box",
         .props = {centred("Symbol35copy2_201", "swapMc", 620, 250)},
         .piece = opensWith(onTop("chest", "desk"), "puzzlesolved6")},
        // The attic
        {.zoom = 12, .room = "main3", .caption = "Easel", .pickUp = 10, .piece = standing("easel", 0.2)},
        {.zoom = 14,
         .room = "main3",
         .caption = "Club lock",
         .props = {centred("GDCLDF_190", "lock2", 360, 200)},
         .piece = opensWith(standing("strongbox", 0.3), "puzzlesolved2")},
        {.zoom = 15,
         .room = "main3",
         .caption = "Map",
         .props = {centred("Clue3Note", "note", 300, 190)},
         .clue = "clue3",
         .piece = hung("map")},
        {.zoom = 18,
         .room = "main3",
         .caption = "Flower lock",
         .props = {centred("Symbol10_261", "lock3", 360, 200)},
         .piece = opensWith(standing("chest:pink", 0.2), "puzzlesolved3")},
        {.zoom = 21,
         .room = "main3",
         .caption = "Drawer",
         .props = {centred("Symbol25_273", "drawMc", 380, 220)},
         .piece = opensWith(standing("drawers"), "open6")},
        {.zoom = 19,
         .room = "main3",
         .caption = "Calendar",
         .props = {centred("CalendarNote", "note", 300, 190)},
         .clue = "clue_seen5",
         .piece = hung("calendar")},
        {.zoom = 22,
         .room = "main3",
         .caption = "Sign board",
         .props = {{"Symbol32_193", "signMc", 542 - 240, 110}},
         .piece = hung("noticeboard")},
        {.zoom = 20,
         .room = "main3",
         .caption = "Handle lock",
         .props = {centred("Symbol23_270", "lock5", 360, 200)},
         .piece = opensWith(standing("trunk", 0.35), "puzzlesolved5")},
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

void addScenes(LevelConfig& c) {
    const std::vector<kit::Spot> all = spots();

    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 =
        room("main1", "Hall", "hall", all, {{"table", {.kind = "sidetable", .depth = 0.1}}}, {}, {kDoorBox});
    main1.writesSaved = false;
    main1.props.push_back({"doojcopy_84", "hallDoor", kDoorBox.x, kDoorBox.y});
    main1.ways = {{.prop = "hallDoor", .child = "zoom9"},
                  {.prop = "hallDoor", .child = "main2", .flags = {"key_hitted1"}}};

    SceneEntry main2 = room(
        "main2", "Study", "study", all, {{"desk", {.kind = "desk", .depth = 0.1}}},
        {kit::arrow("main1", Side::Left, "Hall"), kit::arrow("main3", Side::Right, "Attic")}, {kDoorBox});
    main2.props.push_back({"GAJG_247", "exitMc", kDoorBox.x, kDoorBox.y});

    SceneEntry main3 = room("main3", "Attic", "attic", all, {}, {kit::arrow("main2", Side::Left, "Study")});

    SceneEntry door = kit::spotCloseUp(
        *std::find_if(all.begin(), all.end(), [](const kit::Spot& s) { return s.zoom == 9; }), scenePickUp,
        640);
    door.ways = {{.prop = "doorMc", .child = "main2", .flags = {"key_hitted1"}, .frame = 18}};

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3});
    // The close-ups in the frame order of the table above; the corners are
    // places no way leads to.
    const std::pair<int, const char*> order[] = {
        {1, ""},      {2, ""},       {3, ""},       {5, ""},       {4, ""},       {6, ""},
        {8, ""},      {9, ""},       {7, ""},       {17, ""},      {25, "main1"}, {10, ""},
        {11, ""},     {12, ""},      {13, ""},      {14, ""},      {15, ""},      {16, ""},
        {18, ""},     {21, ""},      {19, ""},      {22, ""},      {20, ""},      {24, ""},
        {23, ""},     {26, "main2"}, {27, "main3"}, {28, "main1"}, {29, "main1"}, {30, "main3"},
        {31, "main3"}};
    for (const auto& [zoom, corner] : order) {
        if (*corner) {
            c.scenes.push_back(kit::closeUp(kit::zoomLabel(zoom), "Corner", corner));
            continue;
        }
        if (zoom == 9) {
            c.scenes.push_back(door);
            continue;
        }
        auto spot =
            std::find_if(all.begin(), all.end(), [zoom](const kit::Spot& s) { return s.zoom == zoom; });
        c.scenes.push_back(kit::spotCloseUp(*spot, scenePickUp, 640));
    }
    c.scenes.push_back(kit::page("end"));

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
