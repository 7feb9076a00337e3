// The scene table of the kitchen: four rooms, each a place drawn in a theme of
// its own, and the 30 close-ups of the spot table behind their pieces. The
// first three frames and the last are the pages.
//
// clang-format off
// frame label   kind        holds (instance: class)                            leads to / from
//  1    start   page        title: play, continue, more
//  2    inst    page        how to play, back
//  3    game    page        sets up the strip, starts the game
//  4    main1   room        Kitchen (kitchen): 11 pieces and the door          zoom1..zoom12
//  5    main2   room        Pantry (stone): 8 pieces                           zoom13..zoom20, main1, main3
//  6    main3   room        Scullery (workshop): 6 pieces and the heavy door   zoom21..zoom27, main2, main1
//  7    main4   room        Cold Room (cellar): 3 pieces                       zoom28..zoom30, main1
//  8    zoom1   close-up    drawers, padlock 2-4-3   lockMc1: Symbol59_56      back to main1
//  9    zoom4   close-up    sewing box on the table  pt1 (ScissorPick) lies in it
// 10    zoom2   close-up    flower pot on the drawers  fpotMc: Symbol48_32 (cut flowers pt2..pt5)
// 11    zoom3   close-up    flower board on the wall   fmc: Symbol27_39 (sockets f1..f4, knife pt6)
// 12    zoom5   close-up    basket              pt7 (OnionPick) lies in it
// 13    zoom6   close-up    towel rail          pt8 (ClothPick) hangs on it
// 14    zoom7   close-up    toy chest           opMc1: Symbol26_24 (ball pt9)
// 15    zoom9   close-up    shelf               pt10 (ScalePick) lies on it
// 16    zoom8   close-up    stand               omc: Symbol58_51 (clue "2 4 3")
// 17    zoom10  close-up    wall safe 9-8-3-10  lockMc2: Symbol65_225 (button pt12)
// 18    zoom12  close-up    calendar            clue "9 8 3 10", sets clue_seen2
// 19    zoom11  close-up    door                doorMc1: Symbol8copy4_16       child main2 once open
// 20    zoom13  close-up    cup on the worktop  cupMc1: Symbol67_228 (scroll pt13)   back to main2
// 21    zoom14  close-up    fuse box            gateMc1: Symbol2copy12_317 (powers lockMc3)
// 22    zoom15  close-up    cabinet 4-4-1-2     lockMc3: Symbol29copy_201 (stove pt14)
// 23    zoom16  close-up    cupboard            opMc5: Symbol80_235 (pan pt15)
// 24    zoom17  close-up    counter             pt16 (BladePick) lies on it
// 25    zoom19  close-up    window              windowMc: Symbol68_232 (clue "2 3 4 5")
// 26    zoom18  close-up    worktop             pt19 (PadPick) lies on it
// 27    zoom20  close-up    box on the counter 2-3-4-5  lockMc4: Symbol81_253 (blade pt20)
// 28    zoom21  close-up    toolbox on the bench  opMc6: Symbol5copy11_247 (blade pt21)  back to main3
// 29    zoom22  close-up    grinder             dmc: Symbol85copy_260 (sockets b1..b3, key pt22)
// 30    zoom23  close-up    fuse box            gateMc2: Symbol2copy13_324 (powers lockMc5)
// 31    zoom24  close-up    shelf               pt23 (SheetPick) lies on it
// 32    zoom26  close-up    fridge              fridgeMc: Symbol37copy4_293 (tomato pt26, cabbage pt27)
// 33    zoom27  close-up    chest 4-2-3-5       lockMc5: Symbol87copy_266 (bun pt24, key pt25)
// 34    zoom28  close-up    crate               vegMc: bgfhgh_312 (pumpkin pt17, leaf pt18)  back to main4
// 35    zoom29  close-up    freezer             opMc8: Symbol51_306 (raw meat pt28)
// 36    zoom30  close-up    hook rail           pt29 (SpatulaPick) hangs on it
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

using kit::hung;
using kit::onTop;

Piece floor(const char* kind, double depth = 0, PieceLooks looks = {}) {
    return kit::standing(kind, depth, std::move(looks));
}
// A piece placed by hand on the floor `depth` into the room, its left edge at
// x, `size` times as large as it stands there: the low things nearer the
// front that stand clear of the row along the wall.
Piece standing(const char* kind, double x, double depth, double size = 1, PieceLooks looks = {}) {
    scenery::RoomBox room = scenery::roomBox(kPlayArea);
    const scenery::Kind& k = scenery::kind(kind);
    double s = room.scaleAt(depth) * size, foot = room.onFloor(0.5, depth).y;
    return {.kind = kind,
            .depth = depth,
            .box = plat::Rect{x, foot - k.h * s, k.w * s, k.h * s},
            .looks = std::move(looks)};
}

// The pantry's worktop, and the cup standing on its top.
const Piece kWorktop = standing("table", 640, 0.4);
const Piece kCup{.kind = "lidcup",
                 .place = scenery::Place::OnPiece,
                 .on = "zoom18",
                 .box = plat::Rect{kWorktop.box->x + 30, kWorktop.box->y - 66, 70, 70},
                 .looks = {.open = "open3"}};

// Every close-up of the four rooms, in frame order: the piece of its room it
// is, what stands in it and the item found there.
std::vector<kit::Spot> spots() {
    auto centred = [](const char* cls, const char* name, double w, double h) {
        return std::vector<Prop>{kit::centred(cls, name, w, h)};
    };
    // A clip that is its piece, standing where the piece stands near.
    auto near = [](const char* cls, const char* name, const char* kind) {
        return std::vector<Prop>{kit::nearProp(cls, name, kind)};
    };
    return {
        // The kitchen
        {.zoom = 1,
         .room = "main1",
         .caption = "Drawers",
         .piece = floor("drawers", 0, {.open = "puzzlesolved1"})},
        {.zoom = 4,
         .room = "main1",
         .caption = "Sewing box",
         .pickUp = 1,
         .piece = onTop("sewingbox", "table")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Flower pot",
         .props = centred("Symbol48_32", "fpotMc", 480, 300),
         .piece = onTop("flowerpot", "zoom1")},
        {.zoom = 3,
         .room = "main1",
         .caption = "Flower board",
         .props = centred("Symbol27_39", "fmc", 420, 300),
         .piece = hung("socketpanel")},
        {.zoom = 5,
         .room = "main1",
         .caption = "Basket",
         .pickUp = 7,
         .piece = standing("basket", 430, 0.7, 0.8)},
        {.zoom = 6,
         .room = "main1",
         .caption = "Towel rail",
         .pickUp = 8,
         .piece = hung("towelrail", {.shownFull = true})},
        {.zoom = 7,
         .room = "main1",
         .caption = "Toy chest",
         .props = near("Symbol26_24", "opMc1", "toychest"),
         .piece = floor("toychest", 0.25, {.open = "open1"})},
        {.zoom = 9, .room = "main1", .caption = "Shelf", .pickUp = 10, .piece = hung("shelf")},
        {.zoom = 8,
         .room = "main1",
         .caption = "Stand",
         .props = centred("Symbol58_51", "omc", kStandW, kStandH),
         .piece = floor("sidetable")},
        {.zoom = 10,
         .room = "main1",
         .caption = "Wall safe",
         .props = centred("Symbol65_225", "lockMc2", 400, 260),
         .piece = hung("wallsafe", {.open = "puzzlesolved2"})},
        {.zoom = 12,
         .room = "main1",
         .caption = "Calendar",
         .props = near("CalendarNote", "calendar", "calendar"),
         .clue = "clue_seen2",
         .piece = hung("calendar")},
        {.zoom = 11,
         .room = "main1",
         .caption = "Door",
         .props = near("Symbol8copy4_16", "doorMc1", "door"),
         .piece = floor("door", 0, {.open = "open2"})},
        // The pantry
        {.zoom = 13,
         .room = "main2",
         .caption = "Cup",
         .props = near("Symbol67_228", "cupMc1", "lidcup"),
         .piece = kCup},
        {.zoom = 14,
         .room = "main2",
         .caption = "Fuse box",
         .props = near("Symbol2copy12_317", "gateMc1", "lightpanel"),
         .piece = hung("lightpanel", {.lit = "open4"})},
        {.zoom = 15,
         .room = "main2",
         .caption = "Cabinet",
         .piece = floor("cabinet", 0, {.open = "puzzlesolved3"})},
        {.zoom = 16,
         .room = "main2",
         .caption = "Cupboard",
         .props = near("Symbol80_235", "opMc5", "cupboard"),
         .piece = hung("cupboard", {.open = "open5"})},
        {.zoom = 17, .room = "main2", .caption = "Counter", .pickUp = 16, .piece = floor("counter")},
        {.zoom = 19,
         .room = "main2",
         .caption = "Window",
         .props = near("Symbol68_232", "windowMc", "window"),
         .piece = hung("window")},
        {.zoom = 18, .room = "main2", .caption = "Worktop", .pickUp = 19, .piece = kWorktop},
        {.zoom = 20,
         .room = "main2",
         .caption = "Box",
         .piece = onTop("woodbox", "zoom17", {.open = "puzzlesolved4"})},
        // The scullery
        {.zoom = 21,
         .room = "main3",
         .caption = "Toolbox",
         .props = near("Symbol5copy11_247", "opMc6", "toolbox"),
         .piece = onTop("toolbox", "bench", {.open = "open6"})},
        {.zoom = 22,
         .room = "main3",
         .caption = "Grinder",
         .props = centred("Symbol85copy_260", "dmc", 420, 300),
         .piece = hung("dialpanel")},
        {.zoom = 23,
         .room = "main3",
         .caption = "Fuse box",
         .props = near("Symbol2copy13_324", "gateMc2", "lightpanel"),
         .piece = hung("lightpanel", {.lit = "open7"})},
        {.zoom = 24, .room = "main3", .caption = "Shelf", .pickUp = 23, .piece = hung("boxshelf")},
        {.zoom = 26,
         .room = "main3",
         .caption = "Fridge",
         .props = near("Symbol37copy4_293", "fridgeMc", "fridge"),
         .piece = floor("fridge", 0, {.open = "fridgekey_hitted"})},
        {.zoom = 27,
         .room = "main3",
         .caption = "Chest",
         .piece = floor("chest", 0.35, {.open = "puzzlesolved5"})},
        // The cold room
        {.zoom = 28,
         .room = "main4",
         .caption = "Crate",
         .props = near("bgfhgh_312", "vegMc", "crate"),
         .piece = standing("crate", 560, 0.45, 1, {.shownOpen = true})},
        {.zoom = 29,
         .room = "main4",
         .caption = "Freezer",
         .props = near("Symbol51_306", "opMc8", "freezer"),
         .piece = floor("freezer", 0, {.open = "open8"})},
        {.zoom = 30,
         .room = "main4",
         .caption = "Hook rail",
         .pickUp = 29,
         .piece = hung("hookrail", {.shownFull = true})},
        // The scullery's heavy door, last of its room
        {.zoom = 25,
         .room = "main3",
         .caption = "Heavy door",
         .props = near("bfb_273", "doorMc2", "door"),
         .piece = floor("door:grey", 0, {.open = "key_hitted1"})},
    };
}

// The padlocks, each hanging on the piece it locks, seen near (the wall
// safe's dials are on its own door).
const std::vector<kit::OnNear> kPadlocks = {{1, {"Symbol59_56", "lockMc1"}, 400, 260, 0.5, 0.713},
                                            {15, {"Symbol29copy_201", "lockMc3"}, 400, 260, 0.5, 0.713},
                                            {20, {"Symbol81_253", "lockMc4"}, 400, 260, 0.5, 0.713},
                                            {27, {"Symbol87copy_266", "lockMc5"}, 400, 260, 0.5, 0.713}};

// A room drawn from the spots that stand in it, with its still pieces and
// its ways to the rooms beside it.
SceneEntry room(const char* label, const char* caption, const char* theme, const std::vector<kit::Spot>& all,
                std::vector<Hotspot> ways, std::vector<StillPiece> still) {
    SceneEntry e = kit::room(label, caption, theme);
    e.hotspots = std::move(ways);
    e.pieces = std::move(still);
    kit::addSpots(e, all, scenePickUp);
    return e;
}

} // namespace

void addScenes(LevelConfig& c) {
    using kit::Side;
    const std::vector<kit::Spot> all = spots();

    // The first room writes no save: a game only counts as started once the player leaves it.
    SceneEntry main1 = room("main1", "Kitchen", "kitchen", all, {}, {{"table", floor("table", 0.5)}});
    main1.writesSaved = false;
    SceneEntry main2 =
        room("main2", "Pantry", "stone", all,
             {kit::arrow("main1", Side::Left, "Kitchen"), kit::arrow("main3", Side::Right, "Scullery")},
             {{"jars", hung("jarshelf", {.shownFull = true})}});
    SceneEntry main3 =
        room("main3", "Scullery", "workshop", all,
             {kit::arrow("main2", Side::Left, "Pantry"), kit::arrow("main1", Side::Right, "Kitchen")},
             {{"bench", floor("table", 0.45)}});
    SceneEntry main4 = room(
        "main4", "Cold Room", "cellar", all, {kit::arrow("main1", Side::Left, "Kitchen")},
        {{"rack", floor("rack", 0, {.shownFull = true})}, {"boxes", hung("boxshelf", {.shownFull = true})}});

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3, main4});
    for (const kit::Spot& spot : all) {
        SceneEntry e = kit::spotCloseUp(spot, scenePickUp, 820);
        // The doors hold doorways named like the rooms behind them, there once open.
        if (spot.zoom == 11)
            e.ways = {
                {.prop = "doorMc1", .child = "main2", .flags = {"handle_hitted", "open2"}, .frame = 24}};
        if (spot.zoom == 25)
            e.ways = {{.prop = "doorMc2", .child = "main4", .flags = {"key_hitted1"}, .frame = 17}};
        kit::standOnNear(e, spot, kPadlocks);
        c.scenes.push_back(std::move(e));
    }
    c.scenes.push_back(kit::page("end"));

    // Item close-ups, each drawing its item itself. The cutting pad opens as the burger board once the cut
    // bun is taken.
    addInerWindow(c, {.label = "iner1",
                      .item = 13,
                      .caption = "Old scroll",
                      .props = {kit::centred("ScrollNote1", "note", kScroll.w, kScroll.h)},
                      .itemPicture = false,
                      .rehide = {{"i13", {"puzzlesolved3"}, {13}}}});
    addInerWindow(c, {.label = "iner2",
                      .item = 23,
                      .caption = "Folded sheet",
                      .props = {kit::centred("ScrollNote2", "note", kSheet.w, kSheet.h)},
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
