// The scene table of the button-board level.
//
// clang-format off
// | label  | kind | back  | holds (instance: class)                                              | ways in                 |
// |--------|------|-------|----------------------------------------------------------------------|-------------------------|
// | start, inst, game | pages                                                                       |                         |
// | main1  | room | -     | Hall: the way out exitMc: dgrryry4y5_87 (plays once open4); records, no "saved" | start; arrow in main2; doorMc's end |
// |        |      |       | doorways zoom1..zoom8, zoom27; arrow main2                           |                         |
// | main2  | room | -     | Living room: views pt4 pt7 pt9 pt11 (unwired); doorways zoom9..zoom17; arrows main1 main3 | arrows in main1, main3 |
// | main3  | room | -     | Attic: view pt15 and the button's own view aghrhethbtrh_214 (unwired); records nothing | arrow in main2 |
// |        |      |       | doorways zoom18..zoom26; arrow main2                                 |                         |
// | zoom1  | C    | main1 | note: the red lock's code (sets clue_seen1)                          | main1                   |
// | zoom2  | C    | main1 | red lock lockMc: aer_279 (Button 1)                                  | main1                   |
// | zoom3  | C    | main1 | wall: the board dial's third number (sets clue2)                     | main1                   |
// | zoom4  | C    | main1 | paper: the lever lock's second half (sets aclue2)                    | main1                   |
// | zoom5  | C    | main1 | cabinet cabinet: arhcopy_171 (open1; Button 2)                       | main1                   |
// | zoom6  | C    | main1 | star hollow smc: Symbol6copy6_211 (shit; Key 5)                      | main1                   |
// | zoom7  | C    | main1 | little box kmc: Wegcopy2_61 (khit; Button 6)                         | main1                   |
// | zoom8  | C    | main1 | mirror lock lockMc: Wegcopy_66 (open: the panel's order)             | main1                   |
// | zoom27 | C    | main1 | the door doorMc: YUY_300 (khit, then mc at "a2"; open: on to main1)  | main1                   |
// | zoom9  | C    | main2 | mirror mirrorMc: vh7copy_216 (hhit; the mirror lock's code)          | main2                   |
// | zoom10 | C    | main2 | pt4 Symbol (takeFun4)                                                | main2                   |
// | zoom11 | C    | main2 | pt7 Hammer (takeFun7)                                                | main2                   |
// | zoom12 | C    | main2 | pt9 Remote (takeFun9)                                                | main2                   |
// | zoom13 | C    | main2 | TV tvMc: wta_246 (rhit, then mc at "a2"; the board dial's first number) | main2                |
// | zoom14 | C    | main2 | calendar: the board dial's fourth number (sets clue3)                | main2                   |
// | zoom15 | C    | main2 | pt11 Clue Paper (takeFun11)                                          | main2                   |
// | zoom16 | C    | main2 | button board puzzleMc: rytkdyuf_195 (bhit, b1..b4, then N1..N4; Bulb 10) | main2               |
// | zoom17 | C    | main2 | paper: the lever lock's first half (sets aclue1)                     | main2                   |
// | zoom18 | C    | main3 | ten buttons pressMc: dstnhryjns_256 (S1..S10; Clue Paper 8)          | main3                   |
// | zoom19 | C    | main3 | six-dial lock lockMc: Symbol6copy7_252 (open: the bulb lock's code)  | main3                   |
// | zoom20 | C    | main3 | bulb lock lockMc: VYH_77 (Bulb 12)                                   | main3                   |
// | zoom21 | C    | main3 | lever lock lockMc: aercopy2_233 (Lever 13)                           | main3                   |
// | zoom22 | C    | main3 | the button pt3: aghrhethbtrhcopy_291 (Button 3)                      | main3                   |
// | zoom23 | C    | main3 | roller rollMc: ydkdty_187 (lhit, then mc at "a2"; Bulb 14)           | main3                   |
// | zoom24 | C    | main3 | key lock lockMc: ert_74 (Key 16)                                     | main3                   |
// | zoom25 | C    | main3 | bulb board bulbMc: a4qh5e_175 (bhit, b1..b4; the key lock's code)    | main3                   |
// | zoom26 | C    | main3 | pt15 Bulb (takeFun15)                                                | main3                   |
// | iner1  | I    | -     | Clue Paper (8): the board dial's second number (sets clue1)          | its slot                |
// | iner2  | I    | -     | Clue Paper (11): the six-dial lock's code (sets clue_seen5)          | its slot                |
// | end    | page |       | score, play again                                                    |                         |
// clang-format on

#include "levels/level27/level.h"

namespace level27 {

using namespace engine;
using kit::Side;

namespace {

const kit::DoorwayGrid kGrid{.dx = 165, .perRow = 5};

} // namespace

void addScenes(LevelConfig& c) {
    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 = kit::room("main1", "Hall");
    main1.writesSaved = false;
    kit::addDoorways(main1,
                     {{"zoom1", "Note", "📝"},
                      {"zoom2", "Red lock", "🔴"},
                      {"zoom3", "Wall", "🧱"},
                      {"zoom4", "Paper", "📄"},
                      {"zoom5", "Cabinet", "🗄️"},
                      {"zoom6", "Star hollow", "🪨"},
                      {"zoom7", "Little box", "🧰"},
                      {"zoom8", "Mirror lock", "🔐"},
                      {"zoom27", "Door", "🚪"}},
                     kGrid);
    main1.props.push_back({"dgrryry4y5_87", "exitMc", 860, 80});
    main1.hotspots.push_back(kit::arrow("main2", Side::Right, "Living room"));

    SceneEntry main2 = kit::room("main2", "Living room");
    kit::addDoorways(main2,
                     {{"zoom9", "Mirror", "🪞"},
                      {"zoom10", "Shelf", "📚"},
                      {"zoom11", "Bench", "🪚"},
                      {"zoom12", "Sofa", "🛋️"},
                      {"zoom13", "TV", "📺"},
                      {"zoom14", "Calendar", "📅"},
                      {"zoom15", "Desk", "🪑"},
                      {"zoom16", "Button board", "🔲"},
                      {"zoom17", "Paper", "📄"}},
                     kGrid);
    for (auto [item, doorway] : std::vector<std::pair<int, const char*>>{
             {4, "zoom10"}, {7, "zoom11"}, {9, "zoom12"}, {11, "zoom15"}})
        kit::addRoomCopy(main2, scenePickUp(item), doorway);
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    main2.hotspots.push_back(kit::arrow("main3", Side::Right, "Attic"));

    // The attic records nothing: a game left here resumes where the player was before.
    SceneEntry main3 = kit::room("main3", "Attic");
    main3.records = false;
    main3.writesSaved = false;
    kit::addDoorways(main3,
                     {{"zoom18", "Ten buttons", "🔘"},
                      {"zoom19", "Six-dial lock", "🔒"},
                      {"zoom20", "Bulb lock", "💡"},
                      {"zoom21", "Lever lock", "🕹️"},
                      {"zoom22", "Jar", "🫙"},
                      {"zoom23", "Roller", "🛢️"},
                      {"zoom24", "Key lock", "🗝️"},
                      {"zoom25", "Bulb board", "🔆"},
                      {"zoom26", "Box", "📦"}},
                     kGrid);
    kit::addRoomCopy(main3, scenePickUp(15), "zoom26");
    kit::addRoomCopy(main3, scenePickUp(3), "zoom22");
    main3.hotspots.push_back(kit::arrow("main2", Side::Left, "Living room"));

    SceneEntry jar = kit::closeUp("zoom22", "Jar", "main3");
    jar.furniture = {{"🫙", 280, 250, 150, ""}};
    jar.props = {{"aghrhethbtrhcopy_291", "buttonMc", 640, 320}};

    c.scenes = kit::startPages();
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            main2,
            main3,
            kit::clueCloseUp("zoom1", "Note", "main1", "RedLockNote", "clue_seen1", 400, 170),
            kit::closeUp("zoom2", "Red lock", "main1", {kit::centred("aer_279", "lockMc", 440, 170)}),
            kit::clueCloseUp("zoom3", "Wall", "main1", "BoardNote3", "clue2", 400, 170),
            kit::clueCloseUp("zoom4", "Paper", "main1", "LeverNoteB", "aclue2", 400, 170),
            kit::closeUp("zoom5", "Cabinet", "main1", {kit::centred("arhcopy_171", "cabinet", 360, 220)}),
            kit::closeUp("zoom6", "Star hollow", "main1",
                         {kit::centred("Symbol6copy6_211", "smc", 360, 240)}),
            kit::closeUp("zoom7", "Little box", "main1", {kit::centred("Wegcopy2_61", "kmc", 360, 240)}),
            kit::closeUp("zoom8", "Mirror lock", "main1", {kit::centred("Wegcopy_66", "lockMc", 420, 170)}),
            kit::closeUp("zoom27", "The door", "main1", {kit::centred("YUY_300", "doorMc", 300, 360)}),
            kit::closeUp("zoom9", "Mirror", "main2", {kit::centred("vh7copy_216", "mirrorMc", 360, 240)}),
            kit::pickUpCloseUp("zoom10", "Shelf", "main2", scenePickUp(4), "📚"),
            kit::pickUpCloseUp("zoom11", "Bench", "main2", scenePickUp(7), "🪚"),
            kit::pickUpCloseUp("zoom12", "Sofa", "main2", scenePickUp(9), "🛋️"),
            kit::closeUp("zoom13", "TV", "main2", {kit::centred("wta_246", "tvMc", 380, 240)}),
            kit::clueCloseUp("zoom14", "Calendar", "main2", "BoardNote4", "clue3", 400, 170),
            kit::pickUpCloseUp("zoom15", "Desk", "main2", scenePickUp(11), "🪑"),
            kit::closeUp("zoom16", "Button board", "main2",
                         {kit::centred("rytkdyuf_195", "puzzleMc", 420, 260)}),
            kit::clueCloseUp("zoom17", "Paper", "main2", "LeverNoteA", "aclue1", 400, 170),
            kit::closeUp("zoom18", "Ten buttons", "main3",
                         {kit::centred("dstnhryjns_256", "pressMc", 400, 200)}),
            kit::closeUp("zoom19", "Six-dial lock", "main3",
                         {kit::centred("Symbol6copy7_252", "lockMc", 540, 170)}),
            kit::closeUp("zoom20", "Bulb lock", "main3", {kit::centred("VYH_77", "lockMc", 420, 170)}),
            kit::closeUp("zoom21", "Lever lock", "main3", {kit::centred("aercopy2_233", "lockMc", 440, 170)}),
            jar,
            kit::closeUp("zoom23", "Roller", "main3", {kit::centred("ydkdty_187", "rollMc", 380, 240)}),
            kit::closeUp("zoom24", "Key lock", "main3", {kit::centred("ert_74", "lockMc", 420, 170)}),
            kit::closeUp("zoom25", "Bulb board", "main3", {kit::centred("a4qh5e_175", "bulbMc", 420, 300)}),
            kit::pickUpCloseUp("zoom26", "Box", "main3", scenePickUp(15), "📦"),
            kit::page("end"),
        });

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
                      .props = {{"SixDialNote", "note", 340, 200}},
                      .itemPicture = false,
                      .rehide = {{"i11", {"puzzlesolved5"}, {11}}},
                      .script = [](GameMc& g) { g.setFlag("clue_seen5"); }});
}

} // namespace level27
