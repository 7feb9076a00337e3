// The scene table of the skull-and-pumpkin room.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                        | ways in            |
// |-------|--------|------|-------|----------------------------------------------------------------|--------------------|
// | 1-3   | start, inst, game | pages                                                                |                    |
// | 4     | main1  | room | -     | Hall: exit exitMc: bfb_92; copies of pt2 pt6 pt8 pt15; records, no "saved" | start; arrows |
// | 5     | main2  | room | -     | Kitchen; copies of pt1 pt3 pt11 pt13 pt14 pt19 pt21             | arrows             |
// | 6     | main3  | room | -     | Cellar; copies of pt9 pt16                                     | arrows             |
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
// The three rooms lead into one another by the chevrons at their sides. Each
// is drawn from the table of spots below in its own theme (hall, kitchen,
// cellar): every close-up is a piece of its room, standing open in the room
// once opened. The way out is the door in the hall's back wall; the cellar's
// door, where the key goes, is a piece of the cellar. The spoon lies under
// the kitchen's hatch, in a cellar corner: its down arrow leads into the
// cellar.

#include "levels/level13/level.h"

namespace level13 {

using namespace engine;

using kit::Side;
using scenery::Place;

namespace {

const kit::ScenePickUp& pickUpOf(int item) {
    return scenePickUp(item);
}

using kit::hung, kit::onTop, kit::opensWith, kit::standing;

Piece wall(const char* kind, Place place = Place::BackWall) {
    Piece p = hung(kind);
    p.place = place;
    return p;
}
// What the library has no piece for, standing where it is found: on a piece,
// or in a box of the floor placed by hand.
Piece thing(const char* emoji, const char* under) {
    return {.emoji = emoji, .place = Place::OnPiece, .on = under};
}
Piece thing(const char* emoji, plat::Rect box) {
    return {.emoji = emoji, .place = Place::Floor, .box = box};
}

// A clip of the level's own drawn as `kind` near, where the close-up draws that piece.
Prop nearProp(const char* className, const char* name, const char* kind) {
    plat::Rect at = nearOf(kind);
    return {className, name, at.x, at.y};
}

// A clue paper in the middle of its close-up, a little above the floor line.
Prop paperOn(const char* className, plat::Rect paper) {
    return {className, "note", kPlayArea.x + (kPlayArea.w - paper.w) / 2, 300 - paper.h / 2};
}

// Every close-up of the three rooms: the piece of its room it is, what stands
// in it and the item found there.
std::vector<kit::Spot> spots() {
    return {
        // The hall
        {.zoom = 1,
         .room = "main1",
         .caption = "Poster",
         .props = {paperOn("SkullNote", clueBox("SkullNote"))},
         .piece = wall("poster")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Chest",
         .props = {nearProp("ggbfgghghk_339", "op1", "chest")},
         .piece = opensWith(standing("chest", 0.3), "open1")},
        {.zoom = 6, .room = "main1", .caption = "Table", .pickUp = 2, .piece = standing("table", 0.1)},
        {.zoom = 9,
         .room = "main1",
         .caption = "Note board",
         .props = {paperOn("CollarNote", clueBox("CollarNote"))},
         .piece = wall("noticeboard")},
        {.zoom = 10, .room = "main1", .caption = "Fireplace", .pickUp = 6, .piece = standing("fireplace")},
        {.zoom = 11, .room = "main1", .caption = "Shelf", .pickUp = 8, .piece = wall("shelf")},
        {.zoom = 15,
         .room = "main1",
         .caption = "Calendar",
         .props = {paperOn("ButtonNote", clueBox("ButtonNote"))},
         .piece = wall("calendar")},
        {.zoom = 18,
         .room = "main1",
         .caption = "Armchair",
         .pickUp = 15,
         .piece = standing("armchair", 0.35)},
        {.zoom = 20,
         .room = "main1",
         .caption = "Cupboard",
         .props = {nearProp("htytyhf_297", "op5", "cabinet")},
         .piece = {.kind = "cabinet", .box = plat::Rect{630, 320, 160, 190}, .looks = {.open = "open5"}}},
        // The kitchen
        {.zoom = 3, .room = "main2", .caption = "Sugar jar", .pickUp = 1, .piece = onTop("jar", "counter")},
        {.zoom = 5,
         .room = "main2",
         .caption = "Cat basket",
         .props = {{"bgbgjh_253", "catMc", 40, 150}, {"yhthyk_67", "lockMc", 560, 170}},
         .piece = standing("basket", 0.5)},
        {.zoom = 14, .room = "main2", .caption = "Oven", .pickUp = 11, .piece = standing("oven")},
        {.zoom = 16, .room = "main2", .caption = "Sink", .pickUp = 13, .piece = standing("sink")},
        {.zoom = 17, .room = "main2", .caption = "Stool", .pickUp = 14, .piece = standing("stool", 0.45)},
        {.zoom = 21,
         .room = "main2",
         .caption = "Chopping board",
         .emoji = "🪵",
         .pickUp = 19,
         .piece = thing("🪵", "counter")},
        {.zoom = 22,
         .room = "main2",
         .caption = "Fridge note",
         .props = {paperOn("DottedNote", clueBox("DottedNote"))},
         .piece = standing("fridge")},
        {.zoom = 23, .room = "main2", .caption = "Spice rack", .pickUp = 21, .piece = wall("jarshelf")},
        {.zoom = 26,
         .room = "main2",
         .caption = "Red stain",
         .props = {kit::centred("bfgghy_351", "bloodMc", 480, 300)},
         .piece = thing("🩸", {470, 600, 56, 56})},
        {.zoom = 28,
         .room = "main2",
         .caption = "Diamond board",
         .props = {{"hdfimgrkr_287", "boardMc", 200, 110}, {"BoardNote", "note", 640, 130}},
         .piece = wall("dialpanel", Place::RightWall)},
        {.zoom = 7,
         .room = "main2",
         .caption = "Cellar hatch",
         .pickUp = 3,
         .piece = standing("trapdoor", 0.8)},
        // The cellar
        {.zoom = 4,
         .room = "main3",
         .caption = "Ant hill",
         .props = {kit::centred("rh_324", "antMc", 480, 300)},
         .piece = thing("🐜", {170, 570, 64, 64})},
        {.zoom = 8,
         .room = "main3",
         .caption = "Nailed box",
         .props = {nearProp("fgrg_334", "boxMc", "woodbox")},
         .piece = opensWith(standing("woodbox", 0.4), "crowbar_hitted")},
        {.zoom = 12, .room = "main3", .caption = "Barrel", .pickUp = 9, .piece = standing("barrel", 0.2)},
        {.zoom = 13,
         .room = "main3",
         .caption = "Drawer",
         .props = {nearProp("gybfvbgg_283", "op2", "drawers")},
         .piece = opensWith(standing("drawers"), "open2")},
        {.zoom = 19, .room = "main3", .caption = "Crate", .pickUp = 16, .piece = standing("box", 0.5)},
        {.zoom = 25,
         .room = "main3",
         .caption = "Old sign",
         .props = {paperOn("BookNote", clueBox("BookNote"))},
         .piece = wall("scroll")},
        {.zoom = 27,
         .room = "main3",
         .caption = "Mirror",
         .props = {paperOn("MirrorNote", clueBox("MirrorNote"))},
         .clue = "clue_seen5",
         .piece = wall("mirror")},
        {.zoom = 29,
         .room = "main3",
         .caption = "Door",
         .props = {nearProp("bfbcopy_353", "doorMc", "door")},
         .piece = opensWith(standing("door"), "finalkey_hitted")},
    };
}

// A drawn room with its still pieces, its chevrons to the other two rooms
// and its spots, laid out together.
SceneEntry room(const char* label, const char* caption, const char* theme, const std::vector<kit::Spot>& all,
                std::vector<StillPiece> still, const char* left, const char* leftCaption, const char* right,
                const char* rightCaption, std::vector<plat::Rect> keepClear = {}) {
    SceneEntry e = kit::room(label, caption, theme);
    e.pieces = std::move(still);
    e.hotspots.push_back(kit::arrow(left, Side::Left, leftCaption));
    e.hotspots.push_back(kit::arrow(right, Side::Right, rightCaption));
    kit::addSpots(e, all, pickUpOf, keepClear);
    return e;
}

} // namespace

plat::Rect nearOf(const std::string& kind) {
    return kit::nearBox({.kind = kind});
}

void addScenes(LevelConfig& c) {
    const std::vector<kit::Spot> all = spots();

    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 = room("main1", "Hall", "hall", all, {{"rug", {.kind = "rug", .depth = 0.6}}}, "main2",
                            "Kitchen", "main3", "Cellar", {kExitBox});
    main1.writesSaved = false;
    main1.props.push_back({"bfb_92", "exitMc", kExitBox.x, kExitBox.y});
    SceneEntry main2 =
        room("main2", "Kitchen", "kitchen", all, {{"counter", standing("counter")}, {"clock", wall("clock")}},
             "main3", "Cellar", "main1", "Hall");
    SceneEntry main3 = room("main3", "Cellar", "cellar", all, {}, "main1", "Hall", "main2", "Kitchen");

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3});
    for (const kit::Spot& spot : all) {
        SceneEntry e = kit::spotCloseUp(spot, pickUpOf, 700);
        // The hatch opens on a corner of the cellar.
        if (spot.zoom == 7) e.backFrame = "main3";
        c.scenes.push_back(std::move(e));
    }
    // Corners no way leads to.
    for (const auto& [label, back] : {std::pair{"zoom30", "main1"}, {"zoom31", "main2"}, {"zoom32", "main1"}})
        c.scenes.push_back(kit::closeUp(label, "Corner", back));
    c.scenes.push_back(kit::page("end"));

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
    addInerWindow(c, {.label = "iner3",
                      .item = 8,
                      .caption = "Skulls",
                      .props = {{"gbggfhg_360", "skullMc", 60, 150}, {"rfrertu_76", "lockMc", 600, 170}},
                      .itemPicture = false,
                      .rehide = rehide({"i8", "i9", "i10", "i11"}, 2)});
    for (int item : {9, 10, 11})
        c.closeUps.push_back({"i" + std::to_string(item), "iner3", {}});
    addInerWindow(c, {.label = "iner4",
                      .item = 12,
                      .caption = "Pumpkin",
                      .props = {{"ButtonPumpkin", "pmc1", 60, 150}, {"ggrfghtj_60", "lockMc", 600, 170}},
                      .itemPicture = false,
                      .rehide = rehide({"i12"}, 3)});
    addInerWindow(c, {.label = "iner5",
                      .item = 18,
                      .caption = "Pumpkin",
                      .props = {{"hnghk_372", "pmc2", 40, 140}, {"sdwdefh_342", "lockMc", 600, 170}},
                      .itemPicture = false,
                      .rehide = rehide({"i18"}, 4)});
    addInerWindow(c, {.label = "iner6",
                      .item = 23,
                      .caption = "Book",
                      .props = {{"sprite9copy2_379", "bookMc", 40, 140}, {"sdfdfg_89", "lockMc", 600, 170}},
                      .itemPicture = false,
                      .rehide = rehide({"i23"}, 5)});
}

} // namespace level13
