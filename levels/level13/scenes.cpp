// The scene table of the skull-and-pumpkin room.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                        | ways in            |
// |-------|--------|------|-------|----------------------------------------------------------------|--------------------|
// | 1-3   | start, inst, game | pages                                                                |                    |
// | 4     | main1  | room | -     | Hall: exit exitMc: bfb_92; views pt2 pt6 pt8 pt15 (unwired); records, no "saved" | start; arrows |
// | 5     | main2  | room | -     | Kitchen; views pt1 pt3 pt11 pt13 pt14 pt19 pt21 (unwired)       | arrows             |
// | 6     | main3  | room | -     | Cellar; views pt9 pt16 (unwired)                               | arrows             |
// | 7     | zoom1  | C    | main1 | poster: the skull lock's answer                                | main1              |
// | 8     | zoom2  | C    | main1 | chest op1: ggbfgghghk_339 (Skull 10)                           | main1              |
// | 9     | zoom3  | C    | main2 | pt1 Sugar                                                      | main2              |
// | 10    | zoom6  | C    | main1 | pt2 Milk                                                       | main1              |
// | 11    | zoom7  | C    | main3 | pt3 Spoon                                                      | main2              |
// | 12    | zoom4  | C    | main3 | ants antMc: rh_324 (shit; Sugar 4)                             | main3              |
// | 13    | zoom5  | C    | main2 | cat catMc: bgbgjh_253 (chit), collar lock lockMc: yhthyk_67 (Cuttingplier 5) | main2 |
// | 14    | zoom9  | C    | main1 | note: the collar lock's answer                                 | main1              |
// | 15    | zoom10 | C    | main1 | pt6 Iron Rod                                                   | main1              |
// | 16    | zoom8  | C    | main3 | box boxMc: fgrg_334 (chit; Hammer 7)                           | main3              |
// | 17    | zoom11 | C    | main1 | pt8 Skull                                                      | main1              |
// | 18    | zoom12 | C    | main3 | pt9 Skull                                                      | main3              |
// | 19    | zoom13 | C    | main3 | drawer op2: gybfvbgg_283 (Match Box 20)                        | main3              |
// | 20    | zoom14 | C    | main2 | pt11 Skull                                                     | main2              |
// | 21    | zoom15 | C    | main1 | note: the button pumpkin's answer                              | main1              |
// | 22    | zoom16 | C    | main2 | pt13 Button                                                    | main2              |
// | 23    | zoom17 | C    | main2 | pt14 Button                                                    | main2              |
// | 24    | zoom18 | C    | main1 | pt15 Button                                                    | main1              |
// | 25    | zoom19 | C    | main3 | pt16 Button                                                    | main3              |
// | 26    | zoom20 | C    | main1 | cupboard op5: htytyhf_297 (Feather 24)                         | main1              |
// | 27    | zoom21 | C    | main2 | pt19 Knife                                                     | main2              |
// | 28    | zoom22 | C    | main2 | note: the dotted pumpkin's first answer                        | main2              |
// | 29    | zoom23 | C    | main2 | pt21 Camphor                                                   | main2              |
// | 30    | zoom25 | C    | main3 | note: the book's answer                                        | main3              |
// | 31    | zoom27 | C    | main3 | mirror: the dotted pumpkin's second answer (sets clue_seen5)   | main3              |
// | 32    | zoom26 | C    | main2 | blood bloodMc: bfgghy_351 (fhit; Feather 28)                   | main2              |
// | 33    | zoom28 | C    | main2 | board boardMc: hdfimgrkr_287 (dhit, d1..d3; Key 29), its answer beside it | main2   |
// | 34    | zoom29 | C    | main3 | door doorMc: bfbcopy_353 (khit), the exit's first half         | main3              |
// | 35    | zoom30 | C    | main1 | empty: no way leads here                                       | none               |
// | 36    | zoom31 | C    | main2 | empty: no way leads here                                       | none               |
// | 37    | zoom32 | C    | main1 | empty: no way leads here                                       | none               |
// | 38    | iner1  | I    | -     | Milk (2): cupMc: vbbght_355 (shit; Milk 26)                    | its slot           |
// | 39    | iner2  | I    | -     | Iron Rod (6): cmc: hnjhjhk_358 (chit; Crowbar 27)              | its slot           |
// | 40    | iner3  | I    | -     | Skulls (8-11): skullMc: gbggfhg_360 (hhit, s1..s4), lockMc: rfrertu_76 (Pumpkin 12) | their slots |
// | 41    | iner4  | I    | -     | Pumpkin (12): pmc1 (bhit, b1..b4), lockMc: ggrfghtj_60 (Boards 17, Pumpkin 18) | its slot |
// | 42    | iner5  | I    | -     | Pumpkin (18): pmc2: hnghk_372 (khit chit mhit), lockMc: sdwdefh_342 (Board 22, Book 23) | its slot |
// | 43    | iner6  | I    | -     | Book (23): bookMc: sprite9copy2_379 (fhit), lockMc: sdfdfg_89 (open: boardClip: bmnhkj_91, Board 25) | its slot |
// | 44    | end    | page |       | score, play again                                              |                    |
// clang-format on
//
// The three rooms lead into one another by the arrows along their feet. The
// spoon lies in a cellar corner that opens from the kitchen's doorway; its
// down arrow leads into the cellar.

#include "levels/level13/level.h"

namespace level13 {

using namespace engine;

using kit::Side;

namespace {

SceneEntry clueScene(const char* label, const char* caption, const char* room, const char* note) {
    return kit::closeUp(label, caption, room, {kit::centred(note, "note", 300, 190)});
}

void addCopies(SceneEntry& room, std::vector<std::pair<int, const char*>> copies) {
    for (const auto& [item, doorway] : copies)
        kit::addRoomCopy(room, scenePickUp(item), doorway);
}

const kit::DoorwayGrid kGrid = {.x = 40, .y = 90, .dx = 170, .dy = 230, .perRow = 6};

} // namespace

void addScenes(LevelConfig& c) {
    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 = kit::room("main1", "Hall");
    main1.writesSaved = false;
    kit::addDoorways(main1,
                     {{"zoom1", "Poster", "🖼️"},
                      {"zoom2", "Chest", "🧰"},
                      {"zoom6", "Table", "🍽️"},
                      {"zoom9", "Note board", "📌"},
                      {"zoom10", "Fireplace", "🧱"},
                      {"zoom11", "Shelf", "📚"},
                      {"zoom15", "Calendar", "📅"},
                      {"zoom18", "Armchair", "🛋️"},
                      {"zoom20", "Cupboard", "🗄️"}},
                     kGrid);
    addCopies(main1, {{2, "zoom6"}, {6, "zoom10"}, {8, "zoom11"}, {15, "zoom18"}});
    main1.props.push_back({"bfb_92", "exitMc", 880, 470});
    main1.hotspots.push_back(kit::arrow("main2", Side::Left, "Kitchen"));
    main1.hotspots.push_back(kit::arrow("main3", Side::Right, "Cellar"));

    SceneEntry main2 = kit::room("main2", "Kitchen");
    kit::addDoorways(main2,
                     {{"zoom3", "Sugar jar", "🫙"},
                      {"zoom5", "Cat basket", "🐈"},
                      {"zoom14", "Oven", "♨️"},
                      {"zoom16", "Sink", "🚰"},
                      {"zoom17", "Stool", "🪑"},
                      {"zoom21", "Chopping board", "🪵"},
                      {"zoom22", "Fridge note", "🗒️"},
                      {"zoom23", "Spice rack", "🌶️"},
                      {"zoom26", "Red stain", "🩸"},
                      {"zoom28", "Diamond board", "💠"},
                      {"zoom7", "Cellar hatch", "🕳️"}},
                     kGrid);
    addCopies(main2, {{1, "zoom3"},
                      {3, "zoom7"},
                      {11, "zoom14"},
                      {13, "zoom16"},
                      {14, "zoom17"},
                      {19, "zoom21"},
                      {21, "zoom23"}});
    main2.hotspots.push_back(kit::arrow("main3", Side::Left, "Cellar"));
    main2.hotspots.push_back(kit::arrow("main1", Side::Right, "Hall"));

    SceneEntry main3 = kit::room("main3", "Cellar");
    kit::addDoorways(main3,
                     {{"zoom4", "Ant hill", "🐜"},
                      {"zoom8", "Nailed box", "📦"},
                      {"zoom12", "Barrel", "🛢️"},
                      {"zoom13", "Drawer", "🗃️"},
                      {"zoom19", "Crate", "🧺"},
                      {"zoom25", "Old sign", "🪧"},
                      {"zoom27", "Mirror", "🪞"},
                      {"zoom29", "Door", "🚪"}},
                     kGrid);
    addCopies(main3, {{9, "zoom12"}, {16, "zoom19"}});
    main3.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    main3.hotspots.push_back(kit::arrow("main2", Side::Right, "Kitchen"));

    SceneEntry mirror = clueScene("zoom27", "Mirror", "main3", "MirrorNote");
    addClueToScene(mirror, "clue_seen5");

    SceneEntry board = kit::closeUp("zoom28", "Diamond board", "main2",
                                    {{"hdfimgrkr_287", "boardMc", 40, 90}, {"BoardNote", "note", 720, 300}});

    c.scenes = kit::startPages();
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            main2,
            main3,
            clueScene("zoom1", "Poster", "main1", "SkullNote"),
            kit::closeUp("zoom2", "Chest", "main1", {kit::centred("ggbfgghghk_339", "op1", 320, 220)}),
            kit::pickUpCloseUp("zoom3", "Sugar jar", "main2", scenePickUp(1), "🫙"),
            kit::pickUpCloseUp("zoom6", "Table", "main1", scenePickUp(2), "🍽️"),
            kit::pickUpCloseUp("zoom7", "Cellar corner", "main3", scenePickUp(3), "🕳️"),
            kit::closeUp("zoom4", "Ant hill", "main3", {kit::centred("rh_324", "antMc", 480, 300)}),
            kit::closeUp("zoom5", "Cat basket", "main2",
                         {{"bgbgjh_253", "catMc", 40, 150}, {"yhthyk_67", "lockMc", 560, 170}}),
            clueScene("zoom9", "Note board", "main1", "CollarNote"),
            kit::pickUpCloseUp("zoom10", "Fireplace", "main1", scenePickUp(6), "🧱"),
            kit::closeUp("zoom8", "Nailed box", "main3", {kit::centred("fgrg_334", "boxMc", 480, 300)}),
            kit::pickUpCloseUp("zoom11", "Shelf", "main1", scenePickUp(8), "📚"),
            kit::pickUpCloseUp("zoom12", "Barrel", "main3", scenePickUp(9), "🛢️"),
            kit::closeUp("zoom13", "Drawer", "main3", {kit::centred("gybfvbgg_283", "op2", 320, 220)}),
            kit::pickUpCloseUp("zoom14", "Oven", "main2", scenePickUp(11), "♨️"),
            clueScene("zoom15", "Calendar", "main1", "ButtonNote"),
            kit::pickUpCloseUp("zoom16", "Sink", "main2", scenePickUp(13), "🚰"),
            kit::pickUpCloseUp("zoom17", "Stool", "main2", scenePickUp(14), "🪑"),
            kit::pickUpCloseUp("zoom18", "Armchair", "main1", scenePickUp(15), "🛋️"),
            kit::pickUpCloseUp("zoom19", "Crate", "main3", scenePickUp(16), "🧺"),
            kit::closeUp("zoom20", "Cupboard", "main1", {kit::centred("htytyhf_297", "op5", 320, 220)}),
            kit::pickUpCloseUp("zoom21", "Chopping board", "main2", scenePickUp(19), "🪵"),
            clueScene("zoom22", "Fridge note", "main2", "DottedNote"),
            kit::pickUpCloseUp("zoom23", "Spice rack", "main2", scenePickUp(21), "🌶️"),
            clueScene("zoom25", "Old sign", "main3", "BookNote"),
            mirror,
            kit::closeUp("zoom26", "Red stain", "main2", {kit::centred("bfgghy_351", "bloodMc", 480, 300)}),
            board,
            kit::closeUp("zoom29", "Door", "main3", {kit::centred("bfbcopy_353", "doorMc", 480, 360)}),
            kit::closeUp("zoom30", "Corner", "main1"),
            kit::closeUp("zoom31", "Corner", "main2"),
            kit::closeUp("zoom32", "Corner", "main1"),
            kit::page("end"),
        });

    // Each item close-up hides its item again on closing once its work is done.
    const std::vector<HideRow>& done = doneRows();
    auto rehide = [&](std::vector<std::string> keys, size_t row) {
        std::vector<RehideRow> out;
        for (const std::string& k : keys)
            out.push_back({k, done[row].condition, done[row].items});
        return out;
    };
    addInerWindow(c, {.label = "iner1",
                      .item = 2,
                      .caption = "Milk",
                      .props = {{"vbbght_355", "cupMc", 302, 140}},
                      .itemPicture = false,
                      .rehide = rehide({"i2"}, 0)});
    addInerWindow(c, {.label = "iner2",
                      .item = 6,
                      .caption = "Iron Rod",
                      .props = {{"hnjhjhk_358", "cmc", 302, 140}},
                      .itemPicture = false,
                      .rehide = rehide({"i6"}, 1)});
    InerWindowSpec skulls{.label = "iner3",
                          .item = 8,
                          .caption = "Skulls",
                          .props = {{"gbggfhg_360", "skullMc", 60, 150}, {"rfrertu_76", "lockMc", 600, 170}},
                          .rehide = rehide({"i8", "i9", "i10", "i11"}, 2)};
    skulls.itemPicture = false;
    addInerWindow(c, skulls);
    for (int item : {9, 10, 11})
        c.closeUps.push_back({"i" + std::to_string(item), "iner3", {}});
    InerWindowSpec buttons{.label = "iner4",
                           .item = 12,
                           .caption = "Pumpkin",
                           .props = {{"ButtonPumpkin", "pmc1", 60, 150}, {"ggrfghtj_60", "lockMc", 600, 170}},
                           .rehide = rehide({"i12"}, 3)};
    buttons.itemPicture = false;
    addInerWindow(c, buttons);
    InerWindowSpec dotted{.label = "iner5",
                          .item = 18,
                          .caption = "Pumpkin",
                          .props = {{"hnghk_372", "pmc2", 40, 140}, {"sdwdefh_342", "lockMc", 600, 170}},
                          .rehide = rehide({"i18"}, 4)};
    dotted.itemPicture = false;
    addInerWindow(c, dotted);
    InerWindowSpec book{.label = "iner6",
                        .item = 23,
                        .caption = "Book",
                        .props = {{"sprite9copy2_379", "bookMc", 40, 140}, {"sdfdfg_89", "lockMc", 600, 170}},
                        .rehide = rehide({"i23"}, 5)};
    book.itemPicture = false;
    addInerWindow(c, book);
}

} // namespace level13
