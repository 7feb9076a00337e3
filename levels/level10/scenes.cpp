// The scene table of the puzzle-box room.
//
// clang-format off
// | label  | kind     | room  | piece (where it stands)          | holds (instance: class)                 | clue / pick-up          |
// |--------|----------|-------|----------------------------------|-----------------------------------------|-------------------------|
// | start  | page     |       |                                  | share buttons Symbol24_166, Symbol25_169, Symbol26copy_172; link Symbol4_16 | |
// | main1  | room     |       | hall: the rug                    | zoom1 zoom2 zoom3 zoom4 zoom6 zoom7 zoom12 zoom13 zoom22 zoom23; chevrons to main2, main4; records, no "saved" | pictures of pt1, pt9 |
// | main2  | room     |       | study: the bookcase, the table   | zoom8 zoom9 zoom14 zoom15 zoom20 zoom24; chevrons to main1, main3 | picture of pt4 |
// | main3  | room     |       | library: the table, the armchair | zoom10 zoom11 zoom16 zoom17 zoom18 zoom19 zoom25 zoom27 zoom29; chevron to main2 | picture of pt2 |
// | main4  | room     | main1 | garden: the table, the plant     | zoom21 zoom26 zoom28 zoom30 zoom31 zoom32 zoom33; chevron to main1; exit gbgn_387 in the front door | pictures of pt3, pt18 |
// | zoom1  | close-up | main1 | cupboard (floor)                 |                                         | pt1 (cup 1)             |
// | zoom2  | close-up | main1 | umbrella stand (floor)           | glass Symbol31_95 over it               | pt9 (lever 9)           |
// | zoom3  | close-up | main1 | wall safe (back wall)            | tenMc: srhrtjcopy_354 on its door       | lever 8                 |
// | zoom4  | close-up | main1 | vase (on the cupboard)           | vaseMc: vryhcopy3_306 (open3)           | lever 10                |
// | zoom6  | close-up | main1 | card table (floor)               | smc: AHET_390, the cup board            | clue paper 7            |
// | zoom7  | close-up | main1 | toolbox (floor)                  | toolMc: cc_268 (open10)                 | lever 11                |
// | zoom12 | close-up | main1 | desk (floor)                     | drawMc: srhrtjcopy2_368 on its drawer   | camera 12               |
// | zoom13 | close-up | main1 | computer (on the desk)           | lapMc: ar4yhe_60                        | sets clue1              |
// | zoom22 | close-up | main1 | notice board (back wall)         | pinned note                             | sets hint1              |
// | zoom23 | close-up | main1 | notepad (on the card table)      | note                                    | sets hint2              |
// | zoom8  | close-up | main2 | plant in the corner (floor)      |                                         | pt4 (dustbin 4)         |
// | zoom9  | close-up | main2 | strongbox (on the table)         | photoMc: serjertcopy_317 on its front   | paper piece 13          |
// | zoom14 | close-up | main2 | air conditioner (back wall)      | acMc: arwhrtcopy2_197                   | sets clue2              |
// | zoom15 | close-up | main2 | chair (floor)                    | chairMc: dfdf_342                       | sets clue3              |
// | zoom20 | close-up | main2 | clipboard (left wall)            | note                                    | sets clue_seen3         |
// | zoom24 | close-up | main2 | notice (back wall)               | pinned note                             | sets hint3              |
// | zoom10 | close-up | main3 | safe (floor)                     | fiveMc: VYH_378 on its door             | doll 15                 |
// | zoom11 | close-up | main3 | side table (floor)               |                                         | pt2 (cup 2)             |
// | zoom16 | close-up | main3 | sewing box (on the table)        | wheelMc: raehsrt_72, the wheel lid      | screwdriver 14          |
// | zoom17 | close-up | main3 | jewel box (on the table)         | jewelMc: Symbol41_352 (open5)           | key 16                  |
// | zoom18 | close-up | main3 | picture (back wall)              | frameMc: tjdy__274 (open7)              | the hex box's numbers   |
// | zoom19 | close-up | main3 | screwed panel (back wall)        | rollMc: ydkdty_102                      |                         |
// | zoom25 | close-up | main3 | bookcase (floor)                 | card, and the display board RHSTR_83    | sets hint4              |
// | zoom27 | close-up | main3 | suitcase (floor)                 | lockMc: tjdy_copy_270                   | button 17               |
// | zoom29 | close-up | main3 | box (on the side table)          | puzzleMc: srtjyzrgare_200, the tile box | lever 19                |
// | zoom21 | close-up | main4 | photo (back wall)                | card                                    | sets clue4              |
// | zoom26 | close-up | main4 | note (right wall)                | pinned note                             | sets hint5              |
// | zoom28 | close-up | main4 | fireplace (floor)                |                                         | pt3 (cup 3)             |
// | zoom30 | close-up | main4 | coat rack (back wall)            |                                         | pt18 (button 18)        |
// | zoom31 | close-up | main4 | wooden box (on the table)        | hexMc: tjdy_copy3_278, the hex box      | doll 20                 |
// | zoom32 | close-up | main4 | chess table (floor)              | puzMc2: dfegfegreg_408, the blade board | key 21                  |
// | zoom33 | close-up | main4 | front door (back wall, by hand)  | doorMc: gbgncopy2_409                   | leads to main4, the way out |
// | iner1  | item     |       |                                  | Dustbin (4): vryhcopy2_411 (open1)      | crushed paper 5         |
// | iner2  | item     |       |                                  | Crushed Paper (5): GBFGH_415 (open2)    | paper piece 6           |
// | iner3  | item     |       |                                  | Clue Paper (7)                          | sets clue_seen2         |
// | iner4  | item     |       |                                  | Paper Piece (13)                        | sets clue_seen5         |
// | end    | page     |       |                                  |                                         |                         |
// clang-format on
//
// Order of play: the cups and the paper from the dustbin open the shell game; its
// clue paper opens the wall safe; four levers fill the desk drawer, whose clue is
// in the study; the camera films three clues for the photo box; its paper piece
// shows the wheel lid's goal; the screwdriver loosens the five-wheel safe's panel;
// the key, the buttons and the tile box give the selector; the hex box and the
// safe give the dolls; the blade board gives the last key.

#include "levels/level10/level.h"

namespace level10 {

using namespace engine;
using kit::hung, kit::onSideWall, kit::onTop, kit::opensWith, kit::standing;
using kit::Side;
using scenery::Place;

namespace {

const kit::ScenePickUp& pickUpOf(int item) {
    return scenePickUp(item);
}

// What the library has no piece for, standing where it is found.
Piece thing(const char* emoji, Place place, double depth = 0) {
    return {.emoji = emoji, .place = place, .depth = depth};
}

// A clue or a board in the middle of its close-up's wall, above the floor line.
Prop onWall(const char* className, const char* name, double w, double h) {
    return {className, name, kPlayArea.x + (kPlayArea.w - w) / 2,
            kPlayArea.y + 64 + (kCloseUpFloor - kPlayArea.y - 84 - h) / 2};
}
// A camera probe: what it watches stands on the floor line.
Prop probe(const char* className, const char* name) {
    return {className, name, kPlayArea.x + (kPlayArea.w - kProbeW) / 2, kCloseUpFloor + 40 - kProbeH};
}
Prop note(const char* className, double w = 360, double h = 200) {
    return onWall(className, "note", w, h);
}

// clang-format off
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        // The hall
        {.zoom = 1, .room = "main1", .caption = "Cupboard", .pickUp = 1, .piece = standing("cupboard", 0.1)},
        {.zoom = 2, .room = "main1", .caption = "Umbrella stand", .emoji = "☂️", .pickUp = 9,
         .piece = thing("☂️", Place::Floor, 0.3)},
        {.zoom = 3, .room = "main1", .caption = "Wall safe", .piece = opensWith(hung("wallsafe"), "puzzlesolved2")},
        {.zoom = 4, .room = "main1", .caption = "Vase", .props = {kit::nearProp("vryhcopy3_306", "vaseMc", "vase")},
         .piece = opensWith(onTop("vase", "zoom1"), "open3")},
        {.zoom = 6, .room = "main1", .caption = "Card table", .props = {onWall("AHET_390", "smc", kShellW, kShellH)},
         .piece = standing("cardtable", 0.5)},
        {.zoom = 7, .room = "main1", .caption = "Toolbox", .props = {kit::nearProp("cc_268", "toolMc", "toolbox")},
         .piece = opensWith(standing("toolbox", 0.85), "open10")},
        {.zoom = 12, .room = "main1", .caption = "Desk", .piece = opensWith(standing("desk"), "puzzlesolved3")},
        {.zoom = 13, .room = "main1", .caption = "Computer", .props = {probe("ar4yhe_60", "lapMc")},
         .piece = onTop("computer", "zoom12")},
        {.zoom = 22, .room = "main1", .caption = "Pin board", .props = {note("HintNote1")}, .clue = "hint1",
         .piece = hung("noticeboard")},
        {.zoom = 23, .room = "main1", .caption = "Notepad", .props = {note("HintNote2")}, .clue = "hint2",
         .piece = onTop("pad", "zoom6")},
        // The study
        {.zoom = 8, .room = "main2", .caption = "Corner", .pickUp = 4, .piece = standing("plant", 0.15)},
        {.zoom = 9, .room = "main2", .caption = "Photo box", .piece = opensWith(onTop("strongbox", "table"), "puzzlesolved4")},
        {.zoom = 14, .room = "main2", .caption = "Air conditioner", .props = {probe("arwhrtcopy2_197", "acMc")},
         .piece = hung("aircon")},
        {.zoom = 15, .room = "main2", .caption = "Chair", .props = {probe("dfdf_342", "chairMc")},
         .piece = standing("chair", 0.45)},
        {.zoom = 20, .room = "main2", .caption = "Clipboard", .props = {note("DrawerNote")}, .clue = "clue_seen3",
         .piece = onSideWall("note", Place::RightWall)},
        {.zoom = 24, .room = "main2", .caption = "Notice", .props = {note("HintNote3")}, .clue = "hint3",
         .piece = hung("note")},
        // The den
        {.zoom = 10, .room = "main3", .caption = "Five-wheel safe", .piece = opensWith(standing("safe"), "puzzlesolved6")},
        {.zoom = 11, .room = "main3", .caption = "Side table", .pickUp = 2, .piece = standing("sidetable", 0.35)},
        {.zoom = 16, .room = "main3", .caption = "Wheel lid", .props = {onWall("raehsrt_72", "wheelMc", kWheelW, kWheelH)},
         .piece = opensWith(onTop("sewingbox", "table"), "open4")},
        {.zoom = 17, .room = "main3", .caption = "Jewel box", .props = {kit::nearProp("Symbol41_352", "jewelMc", "jewelbox")},
         .piece = opensWith(onTop("jewelbox", "table"), "open5")},
        {.zoom = 18, .room = "main3", .caption = "Picture", .props = {kit::nearProp("tjdy__274", "frameMc", "picture")},
         .piece = opensWith(hung("picture"), "open7")},
        {.zoom = 19, .room = "main3", .caption = "Screwed panel", .props = {kit::nearProp("ydkdty_102", "rollMc", "screwpanel")},
         .piece = opensWith(hung("screwpanel"), "sdriver_hitted")},
        {.zoom = 25, .room = "main3", .caption = "Games shelf",
         .props = {{"HintNote4", "note", 70, 170},
                   {.className = "RHSTR_83", .name = "twinMc", .unwired = true}},
         .clue = "hint4", .piece = standing("bookcase")},
        {.zoom = 27, .room = "main3", .caption = "Small case", .props = {kit::nearProp("tjdy_copy_270", "lockMc", "suitcase")},
         .piece = opensWith(standing("suitcase", 0.6), "key_hitted1")},
        {.zoom = 29, .room = "main3", .caption = "Tile box", .props = {onWall("srtjyzrgare_200", "puzzleMc", kTileW, kTileH)},
         .piece = opensWith(onTop("box", "zoom11"), "open6")},
        // The porch
        {.zoom = 21, .room = "main4", .caption = "Photo", .props = {note("PhotoNote")}, .clue = "clue4",
         .piece = hung("picture")},
        {.zoom = 26, .room = "main4", .caption = "Note", .props = {note("HintNote5")}, .clue = "hint5",
         .piece = onSideWall("note", Place::RightWall)},
        {.zoom = 28, .room = "main4", .caption = "Mantelpiece", .pickUp = 3, .piece = standing("fireplace")},
        {.zoom = 30, .room = "main4", .caption = "Coat stand", .pickUp = 18, .piece = hung("coatrack")},
        {.zoom = 31, .room = "main4", .caption = "Hex box", .props = {onWall("tjdy_copy3_278", "hexMc", kHexW, kHexH)},
         .piece = opensWith(onTop("woodbox", "table"), "puzzlesolved7")},
        {.zoom = 32, .room = "main4", .caption = "Board game", .props = {onWall("dfegfegreg_408", "puzMc2", kBladeW, kBladeH)},
         .piece = standing("chesstable", 0.35)},
        {.zoom = 33, .room = "main4", .caption = "Front door", .props = {kit::nearProp("gbgncopy2_409", "doorMc", "door")},
         .piece = {.kind = "door", .box = kFrontDoor, .looks = {.open = "finalkey_hitted"}}},
    };
    return rows;
}

// The locks and the pick-ups standing on the pieces seen near.
kit::OnNear lockOn(int zoom, const char* cls, const char* name, double fx, double fy) {
    plat::Rect size = lockBox(cls);
    return {zoom, {cls, name}, size.w, size.h, fx, fy};
}
const std::vector<kit::OnNear>& onNear() {
    static const std::vector<kit::OnNear> rows = {
        lockOn(3, "srhrtjcopy_354", "tenMc", 0.5, 0.75),
        lockOn(12, "srhrtjcopy2_368", "drawMc", 0.72, 0.8),
        lockOn(9, "serjertcopy_317", "photoMc", 0.5, 0.85),
        lockOn(10, "VYH_378", "fiveMc", 0.5, 0.7),
        {2, {"Symbol31_95", "glass"}, 260, 200, 0.5, 0.98},
    };
    return rows;
}
// clang-format on

// The puzzles that stand on a table of their room, seen near: the table's
// top at `kTableTop`, the puzzle standing on it.
struct OnTable {
    int zoom;
    const char* kind;
    double w, h;     // the puzzle's size
    size_t prop = 0; // which of the close-up's props it is
    double x = 0;    // where it stands across (its left edge); 0: in the middle
};
const OnTable kOnTables[] = {{6, "cardtable", kShellW, kShellH},
                             {16, "table", kWheelW, kWheelH},
                             {29, "sidetable", kTileW, kTileH},
                             {31, "table", kHexW, kHexH},
                             {32, "chesstable", kBladeW, kBladeH},
                             // The display copy of the blade board stands on the games shelf's table.
                             {25, "table", kBladeW, kBladeH, 1, 500}};
constexpr double kTableTop = 486, kTableFoot = 628;

void standOnTable(SceneEntry& e, const OnTable& t) {
    double topAt = scenery::kind(t.kind).topAt;
    double h = (kTableFoot - kTableTop) / (1 - topAt), w = t.w + 90;
    double x = t.x > 0 ? t.x : kPlayArea.x + (kPlayArea.w - t.w) / 2;
    e.pieces.insert(e.pieces.begin(),
                    {"", {.kind = t.kind, .box = plat::Rect{x - 45, kTableTop - topAt * h, w, h}}});
    e.props[t.prop].x = x;
    e.props[t.prop].y = kTableTop + 6 - t.h;
}

SceneEntry room(const char* label, const char* caption, const char* theme, std::vector<StillPiece> still,
                const std::vector<kit::Spot>& all, std::vector<plat::Rect> keepClear = {}) {
    SceneEntry e = kit::room(label, caption, theme);
    e.pieces = std::move(still);
    if (std::string(label) == "main1") {
        e.hotspots.push_back(kit::arrow("main2", Side::Right, "Study"));
        e.hotspots.push_back(kit::arrow("main4", Side::Left, "Porch"));
    } else if (std::string(label) == "main2") {
        e.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
        e.hotspots.push_back(kit::arrow("main3", Side::Right, "Den"));
    } else if (std::string(label) == "main3") {
        e.hotspots.push_back(kit::arrow("main2", Side::Left, "Study"));
    } else {
        e.hotspots.push_back(kit::arrow("main1", Side::Right, "Hall"));
    }
    kit::addSpots(e, all, pickUpOf, keepClear);
    return e;
}

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry> pages = kit::startPages();
    pages[0].props = {{"Symbol24_166", "shareOne", 860, 440},
                      {"Symbol25_169", "shareTwo", 860, 500},
                      {"Symbol26copy_172", "shareThree", 860, 560},
                      {"Symbol4_16", "moreGames", 860, 620}};

    const std::vector<kit::Spot>& all = spots();
    // The first room writes no save: a game only counts as started once the player leaves it.
    SceneEntry main1 = room("main1", "Hall", "hall", {}, all);
    main1.writesSaved = false;
    SceneEntry main2 = room("main2", "Study", "study",
                            {{"bookcase", standing("bookcase")}, {"table", standing("table", 0.2)}}, all);
    SceneEntry main3 =
        room("main3", "Den", "library",
             {{"table", standing("table", 0.15)}, {"armchair", standing("armchair", 0.5)}}, all);
    // The porch: its down arrow leads back to the hall; the way out is its front door.
    SceneEntry main4 =
        room("main4", "Porch", "garden",
             {{"table", standing("table", 0.25)}, {"plant", standing("flowerpot", 0.55)}}, all, {kFrontDoor});
    main4.backFrame = "main1";
    main4.props.push_back({"gbgn_387", "exitMc", kFrontDoor.x, kFrontDoor.y});

    c.scenes = pages;
    c.scenes.insert(c.scenes.end(), {main1, main2, main3, main4});
    for (const kit::Spot& spot : all) {
        SceneEntry e = kit::spotCloseUp(spot, pickUpOf, 760);
        kit::standOnNear(e, spot, onNear());
        for (const OnTable& t : kOnTables)
            if (t.zoom == spot.zoom) standOnTable(e, t);
        // The dustbin stands on the floor beside the plant, not in its pot.
        if (spot.zoom == 8)
            for (Prop& p : e.props)
                if (p.className == scenePickUp(4).holderClass) {
                    plat::Rect plant = *e.pieces.front().piece.box;
                    p.x = plant.right() + 80;
                    p.y = plant.bottom() - scenePickUp(4).size / 2 - 6;
                }
        // The pin board's note is pinned on the board itself.
        if (spot.zoom == 22)
            e.pieces.insert(e.pieces.begin(),
                            {"", {.kind = "noticeboard", .box = kit::nearBox({.kind = "noticeboard"})}});
        c.scenes.push_back(std::move(e));
    }
    c.scenes.push_back(kit::page("end"));

    addInerWindow(c, {.label = "iner1",
                      .item = 4,
                      .caption = "Dustbin",
                      .props = {{"vryhcopy2_411", "binMc", kBin.x, kBin.y}},
                      .itemPicture = false,
                      .rehide = {{"i4", {"crushedpaper_taken"}, {4}}}});
    addInerWindow(c, {.label = "iner2",
                      .item = 5,
                      .caption = "Crushed paper",
                      .props = {{"GBFGH_415", "paperMc", 352, 200}},
                      .itemPicture = false,
                      .rehide = {{"i5", {"neatpaper_taken"}, {5}}}});
    addInerWindow(c, {.label = "iner3",
                      .item = 7,
                      .caption = "Clue paper",
                      .props = {{"ClueNote", "note", 322, 220}},
                      .itemPicture = false,
                      .rehide = {{"i7", {"puzzlesolved2"}, {7}}},
                      .script = [](GameMc& g) { g.setFlag("clue_seen2"); }});
    addInerWindow(c, {.label = "iner4",
                      .item = 13,
                      .caption = "Torn paper piece",
                      .props = {{"TornGrid", "note", 362, 170}},
                      .itemPicture = false,
                      .rehide = {{"i13", {"puzzlesolved5"}, {13}}},
                      .script = [](GameMc& g) { g.setFlag("clue_seen5"); }});
}

} // namespace level10
