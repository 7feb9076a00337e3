// The scene table of the lever-panel house: eight rooms, each a place drawn in
// a theme of its own, and the 33 close-ups of the spot table behind their
// pieces. The first three frames and the last are the pages.
//
//   frame  label    scene (theme)              reached from        what is there
//   1      start    title page                 -                   Play, Continue, More
//   2      inst     how to play                start               Start
//   3      game     set-up                     inst, Continue      -
//   4      main1    Study (study)              main2               door sjusrt_155, eight spots
//   5      main2    Living room (living)       main1's door, main3 door ewgarewh_361, eleven spots; way main1
//   6      main3    Kitchen (kitchen, hub)     main2's door        ten spots; ways main2, main4, main5, main6
//   7      main4    Pantry (stone)             main3               zoom26; way main3
//   8      main5    Workshop (workshop)        main3               zoom29, zoom33; way main3
//   9      main6    Stairs (office)            main3, main7, main8 wall safe wgawhcopy_392; ways main3, main7, main8
//   10     main7    Attic (attic)              main6               toy chest raehraedh_160; way main6
//   11     main8    Cellar (cellar)            main6               zoom40; way main6
//   12-44  close-ups, one a spot row (Back leads to the spot's room):
//          zoom1  Fridge (main3)       clue1 "2 4 1 3"     zoom2  Desk (main1)
//          zoom3  Counter (main3)      clue1, lever pt2    zoom4  Notice board (main1) clue2 red 3
//          zoom5  Sofa (main2)         clue3 blue 4        zoom6  Mantelpiece (main2) clue4 green 2
//          zoom7  Spice rack (main3)   clue5 yellow 1      zoom8  Armchair (main2)
//          zoom9  Rug (main1)          lever pt4           zoom10 Wall panel (main1) lever panel phit1
//          zoom11 Cabinet (main2)      cup pt6             zoom12 Oven (main3) phit2
//          zoom14 Cupboard (main3)                         zoom15 Clock (main2)
//          zoom16 Sink (main3)         phit3, sponge pt9   zoom17 Portrait (main2) phit4
//          zoom18 Plant (main2)                            zoom19 Lamp (main2)
//          zoom20 Pedestal (main1)     board phit5, ytk_395 zoom21 Table (main3)
//          zoom22 Radio (main2)                            zoom23 Painting (main1) clue7 fruit
//          zoom25 Bin (main3)                              zoom26 Shelf safe (main4) HATJST_368
//          zoom27 Bookshelf (main1)                        zoom28 Knife block (main3) knife pt15
//          zoom29 Fruit box (main5)    easej_449           zoom31 Fireplace (main2)
//          zoom32 Back door (main3)    exit phit6, pt17    zoom33 Control box (main5) strjykcopy_466
//          zoom34 Side table (main2)                       zoom35 Window (main1)
//          zoom40 Strongbox (main8)    rah_169
//   45     iner1    Glazed cup (item 7)        its slot            clue6 (the dots), lock wgawh_383
//   46     iner2    Phone (item 13)            its slot            lock HATJSTcopy3_192
//   47     iner3    Powder pocket (item 14)    its slot            pouch phit7, lock rsjrt_397
//   48     iner4    Bottle (item 16)           its slot            bottle phit8, lock HATJSTcopy4_400
//   49     end      end page
//
// Open doors hold doorways named like the rooms behind them: sjusrt_155.main2 once
// open1, ewgarewh_361.main3 once open2. The room pictures of pt2, pt4, pt6, pt9,
// pt15 and pt17 are looks only, lying on their pieces; those levers and things
// are taken in the close-ups.
//
// The close-up names zoom43, zoom44, zoom47, zoom49, zoom50, zoom52, zoom54, zoom56,
// zoom57, zoom58 and zoom59 have no frame and no hotspot.

#include "levels/level05/level.h"

namespace level05 {

namespace {

using kit::hung;
using kit::OnNear;
using kit::onTop;
using kit::opensWith;
using kit::Side;
using kit::Spot;
using kit::standing;
using scenery::Place;

// Drawn full whatever the flags: shelves only ever seen stocked.
constexpr PieceLooks kFull{.shownFull = true};

// A piece placed by hand on the floor `depth` into the room, its left edge at
// x, `size` times as large as it stands there: the low things nearer the
// front (a table, a rug, a bin) that stand clear of the row along the wall.
Piece nearer(std::string kind, double x, double depth, double size = 1) {
    scenery::RoomBox room = scenery::roomBox(kPlayArea);
    const scenery::Kind& k = scenery::kind(kind);
    double s = room.scaleAt(depth) * size, foot = room.onFloor(0.5, depth).y;
    return {.kind = std::move(kind), .depth = depth, .box = plat::Rect{x, foot - k.h * s, k.w * s, k.h * s}};
}

// A piece hung by hand with its top left at (x, y), `size` times its natural size.
Piece hungAt(std::string kind, double x, double y, double size = 1) {
    const scenery::Kind& k = scenery::kind(kind);
    return {
        .kind = std::move(kind), .place = Place::BackWall, .box = plat::Rect{x, y, k.w * size, k.h * size}};
}

Prop lockProp(const std::string& cls, double x, double y) {
    return {cls, cls, x, y};
}

// The close-ups, one a spot row, in frame order.
const std::vector<Spot>& spots() {
    static const std::vector<Spot> rows = {
        {.zoom = 1,
         .room = "main3",
         .caption = "Fridge",
         .emoji = "🧊",
         .clue = "clue1",
         .piece = standing("fridge")},
        {.zoom = 2, .room = "main1", .caption = "Desk", .emoji = "🗄️", .piece = standing("desk")},
        {.zoom = 3,
         .room = "main3",
         .caption = "Counter",
         .emoji = "🍞",
         .pickUp = 2,
         .clue = "clue1",
         .piece = standing("counter")},
        {.zoom = 4,
         .room = "main1",
         .caption = "Notice board",
         .emoji = "📌",
         .clue = "clue2",
         .piece = hungAt("noticeboard", 150, 140)},
        {.zoom = 5,
         .room = "main2",
         .caption = "Sofa",
         .emoji = "🛋️",
         .clue = "clue3",
         .piece = standing("sofa")},
        {.zoom = 6,
         .room = "main2",
         .caption = "Mantelpiece",
         .emoji = "🕯️",
         .clue = "clue4",
         .piece = onTop("lampshelf", "zoom31", kFull)},
        // Its clue flags are set by the close-up's own script (clue3 only once open3 is).
        {.zoom = 7,
         .room = "main3",
         .caption = "Spice rack",
         .emoji = "🧂",
         .piece = hung("jarshelf", kFull)},
        {.zoom = 8, .room = "main2", .caption = "Armchair", .emoji = "💺", .piece = standing("armchair")},
        {.zoom = 9,
         .room = "main1",
         .caption = "Rug",
         .emoji = "🧶",
         .pickUp = 4,
         .piece = nearer("rug", 330, 0.72)},
        {.zoom = 10,
         .room = "main1",
         .caption = "Wall panel",
         .emoji = "🎛️",
         .props = {{"HATJSTcopy_183", "phit1", 180, 150}},
         .piece = hungAt("socketpanel", 350, 170)},
        {.zoom = 11,
         .room = "main2",
         .caption = "Cabinet",
         .emoji = "🗃️",
         .pickUp = 6,
         .piece = standing("cabinet")},
        {.zoom = 12,
         .room = "main3",
         .caption = "Oven",
         .emoji = "♨️",
         .props = {{"vryhcopy2_416", "phit2", 330, 120}},
         .piece = standing("oven")},
        {.zoom = 14, .room = "main3", .caption = "Cupboard", .emoji = "🥫", .piece = hung("cupboard")},
        {.zoom = 15, .room = "main2", .caption = "Clock", .emoji = "🕰️", .piece = hung("clock")},
        {.zoom = 16,
         .room = "main3",
         .caption = "Sink",
         .emoji = "🚰",
         .props = {{"sxcdsa_390", "phit3", 200, 150}},
         .pickUp = 9,
         .piece = standing("sink")},
        {.zoom = 17,
         .room = "main2",
         .caption = "Portrait",
         .emoji = "🖼️",
         .props = {{"aherdah_417", "phit4", 340, 110}},
         .piece = hung("picture")},
        {.zoom = 18,
         .room = "main2",
         .caption = "Plant",
         .emoji = "🪴",
         .piece = onTop("flowerpot", "zoom11")},
        {.zoom = 19, .room = "main2", .caption = "Lamp", .emoji = "💡", .piece = standing("lamp")},
        {.zoom = 20,
         .room = "main1",
         .caption = "Pedestal",
         .emoji = "🏛️",
         .props = {{"HATJSTcopy2_433", "phit5", 140, 90}, {"ytk_395", "ytk_395", 292, 340}},
         .piece = standing("statue")},
        {.zoom = 21,
         .room = "main3",
         .caption = "Table",
         .emoji = "🍽️",
         .piece = nearer("table", 200, 0.75, 0.62)},
        {.zoom = 22, .room = "main2", .caption = "Radio", .emoji = "📻", .piece = onTop("radio", "zoom34")},
        {.zoom = 23,
         .room = "main1",
         .caption = "Painting",
         .emoji = "🖼️",
         .props = {kit::centred("StillLife", "painting", 440, 300)},
         .clue = "clue7",
         .piece = {.kind = "picture", .place = Place::RightWall, .box = plat::Rect{978, 210, 72, 110}}},
        {.zoom = 25,
         .room = "main3",
         .caption = "Bin",
         .emoji = "🗑️",
         .piece = nearer("bin", 780, 0.7, 0.5)},
        {.zoom = 26,
         .room = "main4",
         .caption = "Shelf safe",
         .emoji = "🧰",
         .props = {lockProp("HATJST_368", 340, 190)},
         .piece = standing("safe")},
        {.zoom = 27, .room = "main1", .caption = "Bookshelf", .emoji = "📚", .piece = standing("bookcase")},
        {.zoom = 28,
         .room = "main3",
         .caption = "Knife block",
         .emoji = "🔪",
         .pickUp = 15,
         .piece = onTop("knifeblock", "zoom3")},
        {.zoom = 29,
         .room = "main5",
         .caption = "Fruit box",
         .emoji = "🍱",
         .piece = opensWith(standing("basket"), "puzzlesolved5")},
        {.zoom = 31, .room = "main2", .caption = "Fireplace", .emoji = "🔥", .piece = standing("fireplace")},
        {.zoom = 32,
         .room = "main3",
         .caption = "Back door",
         .emoji = "🚪",
         .props = {{"arhj_141", "phit6", 340, 80}},
         .pickUp = 17,
         .piece = standing("door")},
        {.zoom = 33,
         .room = "main5",
         .caption = "Control box",
         .emoji = "🔌",
         .props = {lockProp("strjykcopy_466", 290, 100)},
         .piece = hung("keypad")},
        {.zoom = 34, .room = "main2", .caption = "Side table", .emoji = "🍷", .piece = standing("sidetable")},
        {.zoom = 35,
         .room = "main1",
         .caption = "Window",
         .emoji = "🪟",
         .piece = hungAt("window", 592, 92, 0.7)},
        {.zoom = 40,
         .room = "main8",
         .caption = "Strongbox",
         .emoji = "🧳",
         .piece = opensWith(standing("strongbox"), "puzzlesolved1")},
    };
    return rows;
}

// What stands on a piece seen near: the clues pinned, lying or propped on it,
// and the locks on the front of their boxes.
const std::vector<OnNear> kOnNear = {
    {1, {"FridgeNote", "note"}, 330, 170, 0.5, 0.46},
    {3, {"CounterScratch", "scratch"}, 330, 170, 0.5, 0.87},
    {4, {"RedCard", "card"}, 180, 230, 0.5, 0.78},
    {5, {"BlueCard", "card"}, 180, 230, 0.5, 0.78},
    {6, {"GreenCard", "card"}, 180, 230, 0.5, 0.65},
    {7, {"YellowCard", "card"}, 180, 230, 0.5, 0.65},
    {29, lockProp("easej_449", 0, 0), 368, 250, 0.29, 0.77},
    {40, lockProp("rah_169", 0, 0), 368, 250, 0.47, 0.74},
};

// Where a pick-up found beside a close-up's props lies: on the floor.
struct Beside {
    int zoom;
    double x, y;
};
constexpr Beside kBeside[] = {{16, 840, 470}, {32, 840, 560}};

SceneEntry closeUpOf(const Spot& s) {
    SceneEntry e = kit::spotCloseUp(s, scenePickUp, 820);
    kit::standOnNear(e, s, kOnNear);
    for (const Beside& b : kBeside)
        if (b.zoom == s.zoom)
            for (Prop& p : e.props)
                if (p.className == scenePickUp(s.pickUp).holderClass) p.x = b.x, p.y = b.y;
    // A piece that opens stands open near, its inside bare where nothing was
    // found, unless its lock opens it.
    for (StillPiece& p : e.pieces)
        if (scenery::kind(p.piece.kind).opens && p.piece.looks.open.empty()) p.piece.looks.shownOpen = true;
    return e;
}

// A door of the room's own, on a side wall or the back wall.
Hotspot doorTo(std::string room, std::string caption, Piece p) {
    return {.name = std::move(room), .caption = std::move(caption), .piece = std::move(p)};
}

SceneEntry room(std::string label, std::string caption, std::string theme, std::vector<Hotspot> ways,
                std::vector<StillPiece> stills, std::vector<plat::Rect> keepClear = {}) {
    SceneEntry r = kit::room(std::move(label), std::move(caption), std::move(theme));
    r.hotspots = std::move(ways);
    r.pieces = std::move(stills);
    kit::addSpots(r, spots(), scenePickUp, keepClear);
    return r;
}

// The door openers stand on the back wall's floor at the right.
constexpr plat::Rect kDoorBox{820, 252, 130, 260};

} // namespace

void defineScenes(LevelConfig& c) {
    SceneEntry start = kit::page("start");
    start.props = {{"TitleArt", "titleArt", 315, 255}};
    SceneEntry inst = kit::page("inst");
    SceneEntry game = kit::page("game");

    SceneEntry main1 =
        room("main1", "The study", "study", {}, {{"desklamp", onTop("desklamp", "zoom2")}}, {kDoorBox});
    main1.writesSaved = false;
    main1.props = {{"sjusrt_155", "sjusrt_155", kDoorBox.x, kDoorBox.y}};
    main1.ways = {{.prop = "sjusrt_155", .child = "main2", .flags = {"open1"}, .frame = 16}};

    SceneEntry main2 = room("main2", "The living room", "living",
                            {kit::arrow("main1", Side::Left, "To the study")}, {}, {kDoorBox});
    main2.props = {{"ewgarewh_361", "ewgarewh_361", kDoorBox.x, kDoorBox.y}};
    main2.ways = {{.prop = "ewgarewh_361", .child = "main3", .flags = {"open2"}, .frame = 15}};

    // The kitchen is the hub: back to the living room at the foot, the pantry
    // and the stairs at the sides, the workshop through a door of its own.
    SceneEntry main3 = room("main3", "The kitchen", "kitchen",
                            {kit::arrow("main2", Side::Middle, "To the living room"),
                             kit::arrow("main4", Side::Left, "To the pantry"),
                             kit::arrow("main6", Side::Right, "To the stairs"),
                             doorTo("main5", "To the workshop", standing("door"))},
                            {});

    SceneEntry main4 =
        room("main4", "The pantry", "stone", {kit::arrow("main3", Side::Left, "To the kitchen")},
             {{"jars", hung("jarshelf", kFull)},
              {"boxes", hung("boxshelf", kFull)},
              {"basket", standing("basket", 0, kFull)}});

    SceneEntry main5 =
        room("main5", "The workshop", "workshop", {kit::arrow("main3", Side::Left, "To the kitchen")},
             {{"bench", standing("table")},
              {"tools", onTop("toolbox", "bench")},
              {"stool", standing("stool")},
              {"boxes", hung("boxshelf", kFull)}});

    // The wall safe stands in the stairs' wall, by the ways up and down.
    const plat::Rect safe{300, 130, 380, 260};
    SceneEntry main6 = room("main6", "The stairs", "office",
                            {kit::arrow("main3", Side::Left, "To the kitchen"),
                             doorTo("main7", "Up to the attic", standing("door")),
                             doorTo("main8", "Down to the cellar", nearer("trapdoor", 420, 0.6, 0.9))},
                            {{"plant", standing("plant")}}, {safe});
    main6.props = {{"wgawhcopy_392", "wgawhcopy_392", safe.x, safe.y}};

    const plat::Rect chest{380, 320, 260, 190};
    SceneEntry main7 = room("main7", "The attic", "attic", {kit::arrow("main6", Side::Left, "To the stairs")},
                            {{"trunk", standing("trunk")}, {"boxes", standing("box")}}, {chest});
    main7.props = {{"raehraedh_160", "raehraedh_160", chest.x, chest.y}};

    SceneEntry main8 =
        room("main8", "The cellar", "cellar", {kit::arrow("main6", Side::Left, "To the stairs")},
             {{"barrel", standing("barrel")}, {"rack", standing("rack", 0, kFull)}});

    c.scenes = {start, inst, game, main1, main2, main3, main4, main5, main6, main7, main8};
    for (const Spot& s : spots()) {
        SceneEntry z = closeUpOf(s);
        if (s.zoom == 7) {
            // Nothing in the house opens open3, so only the yellow card is read here.
            addClueToScene(z, "clue3", {.flag = "open3"});
            addClueToScene(z, "clue5");
        }
        c.scenes.push_back(std::move(z));
    }
    c.scenes.push_back(kit::page("end"));

    // The item close-ups: each item's slot opens its own.
    addInerWindow(c, {.label = "iner1",
                      .item = 7,
                      .caption = "The glazed cup",
                      .props = {{"CupDots", "dots", 60, 200}, {"wgawh_383", "wgawh_383", 620, 200}},
                      .itemPicture = false,
                      .script = [](GameMc& g) { g.setFlag("clue6"); }});
    addInerWindow(c, {.label = "iner2",
                      .item = 13,
                      .caption = "The phone",
                      // The phone's keypad fills its close-up.
                      .props = {{"HATJSTcopy3_192", "HATJSTcopy3_192", 356, 200}},
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner3",
                      .item = 14,
                      .caption = "The powder pocket",
                      .props = {{"tjrswtj_474", "phit7", 60, 160}, {"rsjrt_397", "rsjrt_397", 620, 200}},
                      .itemPicture = false});
    addInerWindow(
        c, {.label = "iner4",
            .item = 16,
            .caption = "The bottle",
            .props = {{"tjsrf_479", "phit8", 60, 160}, {"HATJSTcopy4_400", "HATJSTcopy4_400", 620, 200}},
            .itemPicture = false});
}

} // namespace level05
