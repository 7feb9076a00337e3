// The scene table of the button-board level: three rooms (the hall, the living
// room, the attic), 27 close-ups and two item close-ups. The rooms are drawn
// from the table of spots below: each close-up is a piece of its room, and the
// hall's door is the way out itself, whose tap leads to its close-up.
//
// clang-format off
// | label  | kind | back  | holds (instance: class)                                              | ways in                 |
// |--------|------|-------|----------------------------------------------------------------------|-------------------------|
// | start, inst, game | pages                                                                       |                         |
// | main1  | room | -     | Hall: the way out exitMc: dgrryry4y5_87 (its door zoom27; plays once open4); records, no "saved" | start; arrow in main2; doorMc's end |
// |        |      |       | pieces zoom1..zoom8; arrow main2                                     |                         |
// | main2  | room | -     | Living room: views pt4 pt7 pt9 pt11 (unwired); pieces zoom9..zoom17; arrows main1 main3 | arrows in main1, main3 |
// | main3  | room | -     | Attic: view pt15 and the button's own view aghrhethbtrh_214 (unwired); records nothing | arrow in main2 |
// |        |      |       | pieces zoom18..zoom26; arrow main2                                   |                         |
// | zoom1  | C    | main1 | notice board: the red chest's code (sets clue_seen1)                 | main1                   |
// | zoom2  | C    | main1 | red chest's padlock lockMc: aer_279 (Button 1)                       | main1                   |
// | zoom3  | C    | main1 | scratched wall: the board dial's third number (sets clue2)           | main1                   |
// | zoom4  | C    | main1 | note: the trunk's last two numbers (sets aclue2)                     | main1                   |
// | zoom5  | C    | main1 | cabinet cabinet: arhcopy_171 (open1; Button 2)                       | main1                   |
// | zoom6  | C    | main1 | stone with a star hollow smc: Symbol6copy6_211 (shit; Key 5)         | main1                   |
// | zoom7  | C    | main1 | little box kmc: Wegcopy2_61 (khit; Button 6)                         | main1                   |
// | zoom8  | C    | main1 | wall safe lockMc: Wegcopy_66 (open: the ten buttons' order)          | main1                   |
// | zoom27 | C    | main1 | the door doorMc: YUY_300 (khit, then mc at "a2"; open: on to main1)  | exitMc.zoom27           |
// | zoom9  | C    | main2 | mirror mirrorMc: vh7copy_216 (hhit; the wall safe's code)            | main2                   |
// | zoom10 | C    | main2 | shelf: pt4 Star (takeFun4)                                           | main2                   |
// | zoom11 | C    | main2 | bench: pt7 Hammer (takeFun7)                                         | main2                   |
// | zoom12 | C    | main2 | sofa: pt9 Remote (takeFun9)                                          | main2                   |
// | zoom13 | C    | main2 | TV tvMc: wta_246 (rhit, then mc at "a2"; the board dial's first number) | main2                |
// | zoom14 | C    | main2 | calendar: the board dial's fourth number (sets clue3)                | main2                   |
// | zoom15 | C    | main2 | desk: pt11 Clue Paper (takeFun11)                                    | main2                   |
// | zoom16 | C    | main2 | button board puzzleMc: rytkdyuf_195 (bhit, b1..b4, then N1..N4; Bulb 10) | main2               |
// | zoom17 | C    | main2 | paper: the trunk's first three numbers (sets aclue1)                 | main2                   |
// | zoom18 | C    | main3 | ten buttons pressMc: dstnhryjns_256 (S1..S10; Clue Paper 8)          | main3                   |
// | zoom19 | C    | main3 | strongbox lockMc: Symbol6copy7_252 (open: the tool case's code)      | main3                   |
// | zoom20 | C    | main3 | tool case lockMc: VYH_77 (Bulb 12)                                   | main3                   |
// | zoom21 | C    | main3 | trunk lockMc: aercopy2_233 (Lever 13)                                | main3                   |
// | zoom22 | C    | main3 | jar: the button buttonMc: aghrhethbtrhcopy_291 (pt3, Button 3)       | main3                   |
// | zoom23 | C    | main3 | hatch rollMc: ydkdty_187 (lhit, then mc at "a2"; Bulb 14)          | main3                   |
// | zoom24 | C    | main3 | safe lockMc: ert_74 (Key 16)                                         | main3                   |
// | zoom25 | C    | main3 | bulb board bulbMc: a4qh5e_175 (bhit, b1..b4; the safe's code)        | main3                   |
// | zoom26 | C    | main3 | box: pt15 Bulb (takeFun15)                                           | main3                   |
// | iner1  | I    | -     | Clue Paper (8): the board dial's second number (sets clue1)          | its slot                |
// | iner2  | I    | -     | Clue Paper (11): the strongbox's code (sets clue_seen5)              | its slot                |
// | end    | page |       | score, play again                                                    |                         |
// clang-format on

#include "levels/level27/level.h"

namespace level27 {

using namespace engine;
using kit::hung;
using kit::nearProp;
using kit::onTop;
using kit::opensWith;
using kit::Side;
using kit::standing;
using scenery::Place;

namespace {

// The hall's door, placed by hand at the right of the back wall.
constexpr plat::Rect kHallDoor{800, 212, 150, 290};

// A piece drawn lit once `flag` is set, in its room as in its close-up.
Piece lights(Piece piece, const char* flag) {
    piece.looks.lit = flag;
    return piece;
}

// A lock or a board in the middle of its close-up.
Prop lockProp(const char* cls) {
    const CycleDialSpec& l = lockDefinition(cls);
    return kit::centred(cls, "lockMc", l.look.w, l.look.h);
}

// A clue in the middle of its close-up.
Prop noteProp(const char* cls) {
    plat::Rect b = noteBox(cls);
    return kit::centred(cls, "note", b.w, b.h);
}

// Every close-up of the three rooms, in the order of their frames: the piece
// of its room it is, what stands in it and the item found there.
std::vector<kit::Spot> spots() {
    return {
        // The hall
        {.zoom = 1,
         .room = "main1",
         .caption = "Notice board",
         .props = {noteProp("RedLockNote")},
         .clue = "clue_seen1",
         .piece = hung("noticeboard")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Red chest",
         .props = {lockProp("aer_279")},
         .piece = opensWith(standing("chest:red", 0.25), "puzzlesolved1")},
        {.zoom = 3,
         .room = "main1",
         .caption = "Scratched wall",
         .props = {noteProp("BoardNote3")},
         .clue = "clue2",
         .piece = {.kind = "plaster", .box = plat::Rect{600, 150, 140, 105}}},
        {.zoom = 4,
         .room = "main1",
         .caption = "Note",
         .props = {noteProp("LeverNoteB")},
         .clue = "aclue2",
         .piece = onTop("note", "hallTable")},
        {.zoom = 5,
         .room = "main1",
         .caption = "Cabinet",
         .props = {nearProp("arhcopy_171", "cabinet", "cabinet")},
         .piece = opensWith(standing("cabinet"), "open1")},
        {.zoom = 6,
         .room = "main1",
         .caption = "Stone",
         .props = {nearProp("Symbol6copy6_211", "smc", "stone")},
         .piece = standing("stone", 0.45)},
        {.zoom = 7,
         .room = "main1",
         .caption = "Little box",
         .props = {nearProp("Wegcopy2_61", "kmc", "woodbox")},
         .piece = opensWith(onTop("woodbox", "hallTable"), "key_hitted1")},
        {.zoom = 8,
         .room = "main1",
         .caption = "Wall safe",
         .props = {lockProp("Wegcopy_66")},
         .piece = opensWith(hung("wallsafe"), "puzzlesolved2")},
        {.zoom = 27,
         .room = "main1",
         .caption = "Door",
         .props = {nearProp("YUY_300", "doorMc", "door")},
         .doorway = false},
        // The living room
        {.zoom = 9,
         .room = "main2",
         .caption = "Mirror",
         .props = {nearProp("vh7copy_216", "mirrorMc", "mirror")},
         .piece = opensWith(hung("mirror"), "hammer_hitted")},
        {.zoom = 10, .room = "main2", .caption = "Shelf", .pickUp = 4, .piece = hung("shelf")},
        {.zoom = 11, .room = "main2", .caption = "Bench", .pickUp = 7, .piece = standing("table", 0.3)},
        {.zoom = 12, .room = "main2", .caption = "Sofa", .pickUp = 9, .piece = standing("sofa")},
        {.zoom = 13,
         .room = "main2",
         .caption = "TV",
         .props = {nearProp("wta_246", "tvMc", "tv")},
         .piece = lights(onTop("tv", "tvStand"), "remote_hitted")},
        {.zoom = 14,
         .room = "main2",
         .caption = "Calendar",
         .props = {noteProp("BoardNote4")},
         .clue = "clue3",
         .piece = hung("calendar")},
        {.zoom = 15, .room = "main2", .caption = "Desk", .pickUp = 11, .piece = standing("desk")},
        {.zoom = 16,
         .room = "main2",
         .caption = "Button board",
         .props = {kit::centred("rytkdyuf_195", "puzzleMc", 420, 260)},
         .piece = hung("buttonpanel")},
        {.zoom = 17,
         .room = "main2",
         .caption = "Paper",
         .props = {noteProp("LeverNoteA")},
         .clue = "aclue1",
         .piece = hung("note")},
        // The attic
        {.zoom = 18,
         .room = "main3",
         .caption = "Ten buttons",
         .props = {kit::centred("dstnhryjns_256", "pressMc", 400, 200)},
         .piece = hung("keypad")},
        {.zoom = 19,
         .room = "main3",
         .caption = "Strongbox",
         .props = {lockProp("Symbol6copy7_252")},
         .piece = opensWith(standing("strongbox"), "puzzlesolved5")},
        {.zoom = 20,
         .room = "main3",
         .caption = "Tool case",
         .props = {lockProp("VYH_77")},
         .piece = opensWith(onTop("toolcase", "atticTable"), "puzzlesolved6")},
        {.zoom = 21,
         .room = "main3",
         .caption = "Trunk",
         .props = {lockProp("aercopy2_233")},
         .piece = opensWith(standing("trunk", 0.35), "puzzlesolved7")},
        {.zoom = 22, .room = "main3", .caption = "Jar", .pickUp = 3, .piece = onTop("jar", "atticShelf")},
        {.zoom = 23,
         .room = "main3",
         .caption = "Hatch",
         .props = {nearProp("ydkdty_187", "rollMc", "flap")},
         .piece = opensWith(hung("flap"), "open3")},
        {.zoom = 24,
         .room = "main3",
         .caption = "Safe",
         .props = {lockProp("ert_74")},
         .piece = opensWith(standing("safe"), "puzzlesolved8")},
        {.zoom = 25,
         .room = "main3",
         .caption = "Bulb board",
         .props = {kit::centred("a4qh5e_175", "bulbMc", 420, 300)},
         .piece = lights(hung("lightpanel"), "allbulb_hitted")},
        {.zoom = 26, .room = "main3", .caption = "Box", .pickUp = 15, .piece = standing("box", 0.5)},
    };
}

} // namespace

plat::Rect nearOf(const std::string& kind) {
    return kit::nearBox({.kind = kind});
}

plat::Rect hallDoor() {
    return kHallDoor;
}

void addScenes(LevelConfig& c) {
    const std::vector<kit::Spot> all = spots();

    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 = kit::room("main1", "Hall", "hall");
    main1.pieces = {{"hallTable", {.kind = "table", .place = Place::Floor, .depth = 0.1}}};
    main1.hotspots.push_back(kit::arrow("main2", Side::Right, "Living room"));
    kit::addSpots(main1, all, scenePickUp, {kHallDoor});
    main1.writesSaved = false;
    main1.props.push_back({"dgrryry4y5_87", "exitMc", kHallDoor.x, kHallDoor.y});
    main1.ways = {{.prop = "exitMc", .child = "zoom27"}};

    SceneEntry main2 = kit::room("main2", "Living room", "living");
    main2.pieces = {{"tvStand", {.kind = "tvcabinet", .place = Place::Floor}}};
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    main2.hotspots.push_back(kit::arrow("main3", Side::Right, "Attic"));
    kit::addSpots(main2, all, scenePickUp);

    // The attic records nothing: a game left here resumes where the player was before.
    SceneEntry main3 = kit::room("main3", "Attic", "attic");
    main3.pieces = {{"atticTable", {.kind = "table", .place = Place::Floor, .depth = 0.15}},
                    {"atticShelf", {.kind = "shelf", .place = Place::BackWall}}};
    main3.hotspots.push_back(kit::arrow("main2", Side::Left, "Living room"));
    kit::addSpots(main3, all, scenePickUp);
    main3.records = false;
    main3.writesSaved = false;

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3});
    for (const kit::Spot& spot : all)
        c.scenes.push_back(kit::spotCloseUp(spot, scenePickUp, 700));
    c.scenes.push_back(kit::page("end"));

    addInerWindow(c, {.label = "iner1",
                      .item = 8,
                      .caption = "Clue Paper",
                      .props = {{"BoardNote2", "note", 340, 200}},
                      .itemPicture = false,
                      .rehide = {{"i8", {"puzzlesolved4"}, {8}}},
                      .script = [](GameMc& g) { g.setFlag("clue1"); }});
    addInerWindow(c, {.label = "iner2",
                      .item = 11,
                      .caption = "Clue Paper",
                      .props = {{"SixDialNote", "note", 320, 200}},
                      .itemPicture = false,
                      .rehide = {{"i11", {"puzzlesolved5"}, {11}}},
                      .script = [](GameMc& g) { g.setFlag("clue_seen5"); }});
}

} // namespace level27
