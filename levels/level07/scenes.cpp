// The scene table of the kitchen.
//
// clang-format off
// frame label   kind        holds (instance: class)                            leads to / from
//  1    start   page        title: play, continue, more
//  2    inst    page        how to play, back
//  3    game    page        sets up the strip, starts the game
//  4    main1   room        Kitchen: 11 close-ups and the door                 zoom1..zoom12
//  5    main2   room        Pantry: 8 close-ups                                zoom13..zoom20, main1, main3
//  6    main3   room        Scullery: 6 close-ups and the heavy door           zoom21..zoom27, main2, main1
//  7    main4   room        Cold Room: 3 close-ups                             zoom28..zoom30, main1
//  8    zoom1   close-up    drawer lock 2-4-3   lockMc1: Symbol59_56           back to main1
//  9    zoom4   close-up    scissors            pt1 (ScissorPick)
// 10    zoom2   close-up    flower pot          fpotMc: Symbol48_32 (cut flowers pt2..pt5)
// 11    zoom3   close-up    flower board        fmc: Symbol27_39 (sockets f1..f4, knife pt6)
// 12    zoom5   close-up    onion               pt7 (OnionPick)
// 13    zoom6   close-up    cloth               pt8 (ClothPick)
// 14    zoom7   close-up    toy chest           opMc1: Symbol26_24 (ball pt9)
// 15    zoom9   close-up    scale               pt10 (ScalePick)
// 16    zoom8   close-up    stand               omc: Symbol58_51 (clue "2 4 3")
// 17    zoom10  close-up    wall safe 9-8-3-10  lockMc2: Symbol65_225 (button pt12)
// 18    zoom12  close-up    calendar            clue "9 8 3 10", sets clue_seen2
// 19    zoom11  close-up    door                doorMc1: Symbol8copy4_16       child main2 once open
// 20    zoom13  close-up    cup                 cupMc1: Symbol67_228 (scroll pt13)   back to main2
// 21    zoom14  close-up    fuse box            gateMc1: Symbol2copy12_317 (powers lockMc3)
// 22    zoom15  close-up    cabinet 4-4-1-2     lockMc3: Symbol29copy_201 (stove pt14)
// 23    zoom16  close-up    cupboard            opMc5: Symbol80_235 (pan pt15)
// 24    zoom17  close-up    blade               pt16 (BladePick)
// 25    zoom19  close-up    window              windowMc: Symbol68_232 (clue "2 3 4 5")
// 26    zoom18  close-up    cutting pad         pt19 (PadPick)
// 27    zoom20  close-up    box 2-3-4-5         lockMc4: Symbol81_253 (blade pt20)
// 28    zoom21  close-up    toolbox             opMc6: Symbol5copy11_247 (blade pt21)  back to main3
// 29    zoom22  close-up    grinder             dmc: Symbol85copy_260 (sockets b1..b3, key pt22)
// 30    zoom23  close-up    fuse box            gateMc2: Symbol2copy13_324 (powers lockMc5)
// 31    zoom24  close-up    sheet               pt23 (SheetPick)
// 32    zoom26  close-up    fridge              fridgeMc: Symbol37copy4_293 (tomato pt26, cabbage pt27)
// 33    zoom27  close-up    chest 4-2-3-5       lockMc5: Symbol87copy_266 (bun pt24, key pt25)
// 34    zoom28  close-up    crate               vegMc: bgfhgh_312 (pumpkin pt17, leaf pt18)  back to main4
// 35    zoom29  close-up    freezer             opMc8: Symbol51_306 (raw meat pt28)
// 36    zoom30  close-up    hook rail           pt29 (SpatulaPick)
// 37    zoom25  close-up    heavy door          doorMc2: bfb_273               child main4 once open; back to main3
// 38    iner1   item close-up  scroll (13)      clue "4 4 1 2"
// 39    iner2   item close-up  sheet (23)       clue "4 2 3 5"
// 40    iner3   item close-up  stove (14)       stoveMc: Symbol41copy2_202
// 41    iner5   item close-up  cutting pad (19) padMc2: Symbol1copy18_340  once cutburger_taken
// 42    iner4   item close-up  cutting pad (19) padMc: cvb_328             until then
// 43    end     page        score, play again
// clang-format on
//
// Gates: room 2 only through the first door (handle from the drawer lock, which
// needs the ball on the stand); room 4 only through the heavy door (key from the
// chest lock, which needs the fuse box of room 3). Every lock is in the room of
// its clue.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;

namespace {

// A piece of furniture with the arrow into its close-up beneath it, on a grid of
// four columns and three rows.
const kit::DoorwayGrid kSpots{.x = 63,
                              .y = 84,
                              .dx = 250,
                              .dy = 192,
                              .emojiDx = 17,
                              .emojiSize = 96,
                              .arrowDy = 100,
                              .w = 130,
                              .h = 44};

void spot(SceneEntry& e, const char* name, const char* emoji, const char* caption, int col, int row) {
    kit::addDoorway(e, {name, caption, emoji}, kSpots, col, row);
}

SceneEntry closeUp(const char* label, const char* caption, const char* room, std::vector<Prop> props,
                   std::vector<Furniture> furniture = {}) {
    SceneEntry e = kit::closeUp(label, caption, room);
    e.props = std::move(props);
    e.furniture = std::move(furniture);
    return e;
}

// A pick-up lying beside the furniture it was found on.
SceneEntry pickUpScene(const char* label, const char* caption, const char* room, int item,
                       const char* emoji) {
    SceneEntry e = closeUp(label, caption, room, {}, {{emoji, 280, 250, 150, ""}});
    kit::addPickUp(e, scenePickUp(item), 640, 340);
    return e;
}

} // namespace

void addScenes(LevelConfig& c) {
    SceneEntry start = kit::page("start");
    SceneEntry inst = kit::page("inst");
    SceneEntry game = kit::page("game");

    // The first room writes no save: a game only counts as started once the player leaves it.
    SceneEntry main1 = kit::room("main1", "Kitchen");
    main1.writesSaved = false;
    spot(main1, "zoom1", "🗄️", "Drawer", 0, 0);
    spot(main1, "zoom2", "🪴", "Flower pot", 1, 0);
    spot(main1, "zoom3", "🖼️", "Flower board", 2, 0);
    spot(main1, "zoom4", "🧵", "Sewing box", 3, 0);
    spot(main1, "zoom5", "🧺", "Basket", 0, 1);
    spot(main1, "zoom6", "🧣", "Towel rail", 1, 1);
    spot(main1, "zoom7", "🧸", "Toy chest", 2, 1);
    spot(main1, "zoom8", "🏛️", "Stand", 3, 1);
    spot(main1, "zoom9", "📚", "Shelf", 0, 2);
    spot(main1, "zoom10", "🔐", "Wall safe", 1, 2);
    spot(main1, "zoom12", "📅", "Calendar", 2, 2);
    spot(main1, "zoom11", "🚪", "Door", 3, 2);

    SceneEntry main2 = kit::room("main2", "Pantry");
    spot(main2, "zoom13", "☕", "Cup", 0, 0);
    spot(main2, "zoom14", "⚡", "Fuse box", 1, 0);
    spot(main2, "zoom15", "🗄️", "Cabinet", 2, 0);
    spot(main2, "zoom16", "🗃️", "Cupboard", 3, 0);
    spot(main2, "zoom17", "🧂", "Counter", 0, 1);
    spot(main2, "zoom18", "🍽️", "Worktop", 1, 1);
    spot(main2, "zoom19", "🪟", "Window", 2, 1);
    spot(main2, "zoom20", "📦", "Box", 3, 1);
    main2.hotspots.push_back(kit::arrow("main1", kit::Side::Left, "Kitchen"));
    main2.hotspots.push_back(kit::arrow("main3", kit::Side::Right, "Scullery"));

    SceneEntry main3 = kit::room("main3", "Scullery");
    spot(main3, "zoom21", "🧰", "Toolbox", 0, 0);
    spot(main3, "zoom22", "⚙️", "Grinder", 1, 0);
    spot(main3, "zoom23", "⚡", "Fuse box", 2, 0);
    spot(main3, "zoom24", "📚", "Shelf", 3, 0);
    spot(main3, "zoom26", "🧊", "Fridge", 0, 1);
    spot(main3, "zoom27", "🧳", "Chest", 1, 1);
    spot(main3, "zoom25", "🚪", "Heavy door", 3, 1);
    main3.hotspots.push_back(kit::arrow("main2", kit::Side::Left, "Pantry"));
    main3.hotspots.push_back(kit::arrow("main1", kit::Side::Right, "Kitchen"));

    SceneEntry main4 = kit::room("main4", "Cold Room");
    spot(main4, "zoom28", "📦", "Crate", 0, 0);
    spot(main4, "zoom29", "❄️", "Freezer", 1, 0);
    spot(main4, "zoom30", "🪝", "Hook rail", 2, 0);
    main4.hotspots.push_back(kit::arrow("main1", kit::Side::Left, "Kitchen"));

    SceneEntry zoom12 =
        closeUp("zoom12", "Calendar", "main1", {kit::centred("CalendarNote", "calendar", 420, 260)});
    addClueToScene(zoom12, "clue_seen2");
    // The doors hold doorways named like the rooms behind them, there once open.
    SceneEntry zoom11 =
        closeUp("zoom11", "Door", "main1", {kit::centred("Symbol8copy4_16", "doorMc1", 480, 300)});
    zoom11.ways = {{.prop = "doorMc1", .child = "main2", .flags = {"handle_hitted", "open2"}, .frame = 24}};
    SceneEntry zoom25 =
        closeUp("zoom25", "Heavy door", "main3", {kit::centred("bfb_273", "doorMc2", 480, 300)});
    zoom25.ways = {{.prop = "doorMc2", .child = "main4", .flags = {"key_hitted1"}, .frame = 17}};

    c.scenes = {
        start,
        inst,
        game,
        main1,
        main2,
        main3,
        main4,
        // Room 1
        closeUp("zoom1", "Drawer", "main1", {kit::centred("Symbol59_56", "lockMc1", 400, 260)}),
        pickUpScene("zoom4", "Sewing box", "main1", 1, "🧵"),
        closeUp("zoom2", "Flower pot", "main1", {kit::centred("Symbol48_32", "fpotMc", 480, 300)}),
        closeUp("zoom3", "Flower board", "main1", {kit::centred("Symbol27_39", "fmc", 420, 300)}),
        pickUpScene("zoom5", "Basket", "main1", 7, "🧺"),
        pickUpScene("zoom6", "Towel rail", "main1", 8, "🧣"),
        closeUp("zoom7", "Toy chest", "main1", {kit::centred("Symbol26_24", "opMc1", 380, 280)}),
        pickUpScene("zoom9", "Shelf", "main1", 10, "📚"),
        closeUp("zoom8", "Stand", "main1", {kit::centred("Symbol58_51", "omc", 480, 300)}),
        closeUp("zoom10", "Wall safe", "main1", {kit::centred("Symbol65_225", "lockMc2", 400, 260)}),
        zoom12,
        zoom11,
        // Room 2
        closeUp("zoom13", "Cup", "main2", {kit::centred("Symbol67_228", "cupMc1", 480, 300)}),
        closeUp("zoom14", "Fuse box", "main2", {kit::centred("Symbol2copy12_317", "gateMc1", 380, 280)}),
        closeUp("zoom15", "Cabinet", "main2", {kit::centred("Symbol29copy_201", "lockMc3", 400, 260)}),
        closeUp("zoom16", "Cupboard", "main2", {kit::centred("Symbol80_235", "opMc5", 380, 280)}),
        pickUpScene("zoom17", "Counter", "main2", 16, "🧂"),
        closeUp("zoom19", "Window", "main2", {kit::centred("Symbol68_232", "windowMc", 480, 300)}),
        pickUpScene("zoom18", "Worktop", "main2", 19, "🍽️"),
        closeUp("zoom20", "Box", "main2", {kit::centred("Symbol81_253", "lockMc4", 400, 260)}),
        // Room 3
        closeUp("zoom21", "Toolbox", "main3", {kit::centred("Symbol5copy11_247", "opMc6", 380, 280)}),
        closeUp("zoom22", "Grinder", "main3", {kit::centred("Symbol85copy_260", "dmc", 420, 300)}),
        closeUp("zoom23", "Fuse box", "main3", {kit::centred("Symbol2copy13_324", "gateMc2", 380, 280)}),
        pickUpScene("zoom24", "Shelf", "main3", 23, "📚"),
        closeUp("zoom26", "Fridge", "main3", {kit::centred("Symbol37copy4_293", "fridgeMc", 480, 300)}),
        closeUp("zoom27", "Chest", "main3", {kit::centred("Symbol87copy_266", "lockMc5", 400, 260)}),
        // Room 4
        closeUp("zoom28", "Crate", "main4", {kit::centred("bgfhgh_312", "vegMc", 420, 260)}),
        closeUp("zoom29", "Freezer", "main4", {kit::centred("Symbol51_306", "opMc8", 380, 280)}),
        pickUpScene("zoom30", "Hook rail", "main4", 29, "🪝"),
        zoom25,
        kit::page("end"),
    };

    // Item close-ups, each drawing its item itself. The cutting pad opens as the burger board once the cut
    // bun is taken.
    addInerWindow(c, {.label = "iner1",
                      .item = 13,
                      .caption = "Old scroll",
                      .props = {{"ScrollNote1", "note", 332, 200}},
                      .itemPicture = false,
                      .rehide = {{"i13", {"puzzlesolved3"}, {13}}}});
    addInerWindow(c, {.label = "iner2",
                      .item = 23,
                      .caption = "Folded sheet",
                      .props = {{"ScrollNote2", "note", 332, 200}},
                      .itemPicture = false,
                      .rehide = {{"i23", {"puzzlesolved5"}, {23}}}});
    addInerWindow(c, {.label = "iner3",
                      .item = 14,
                      .caption = "Stove",
                      .props = {{"Symbol41copy2_202", "stoveMc", 282, 84}},
                      .itemPicture = false,
                      .rehide = {{"i14", {"readymeat_taken"}, {14}}}});
    addInerWindow(c, {.label = "iner5",
                      .item = 19,
                      .caption = "Burger board",
                      .condition = {"cutburger_taken"},
                      .props = {{"Symbol1copy18_340", "padMc2", 282, 84}},
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner4",
                      .item = 19,
                      .caption = "Cutting pad",
                      .props = {{"cvb_328", "padMc", 282, 84}},
                      .itemPicture = false});
}

} // namespace level07
