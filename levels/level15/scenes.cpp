// The scene table of the diamond room: seven rooms in a row, thirty-eight
// close-ups, four item close-ups.
//
// clang-format off
// | label  | kind | back  | holds (instance: class)                                        | ways in               |
// |--------|------|-------|----------------------------------------------------------------|-----------------------|
// | start, inst, game | pages                                                                  |                       |
// | main1  | room | -     | Hall; records, no "saved"                                       | start; chevrons       |
// | main2  | room | -     | Study                                                           | chevrons main1, main3 |
// | main3  | room | -     | Library                                                         | chevrons main2, main4 |
// | main4  | room | -     | Parlour                                                         | chevrons main3, main5 |
// | main5  | room | -     | Bedroom                                                         | chevrons main4, main6 |
// | main6  | room | -     | Workshop                                                        | chevrons main5, main7 |
// | main7  | room | -     | Exit: the door puzz4: Symbol6copy_117 (takes 28)                | chevron main6         |
// | zoom1  | C    | main1 | drawer op1: Symbol3copy2_9 (paper 1)                            | main1                 |
// | zoom2  | C    | main2 | jewel box op2: Symbol2copy11_48 (paper 2); book bk1: Symbol9_65 | main2                 |
// | zoom3  | C    | main4 | cupboard op3: Symbol1copy9_68 (paper 3)                         | main4                 |
// | zoom4  | C    | main5 | chest op4: Symbol4copy3_82 (paper 4)                            | main5                 |
// | zoom5  | C    | main3 | paper lock lk1: xcxcv_62 (button 9)                             | main3                 |
// | zoom6  | C    | main3 | coin cn3: sggdcopy3_81 (15); piggy bank pg2: Symbol8copy_129    | main3                 |
// | zoom7  | C    | main4 | fish lock lk7: நமநநம_121 (diamond 22)                           | main4                 |
// | zoom8  | C    | main5 | sun lock lk5: XVCVVV_87 (diamond 20)                            | main5                 |
// | zoom9  | C    | main1 | coin cn1a: sggdcopy_6 (13); piggy bank pg1: Symbol8_58          | main1                 |
// | zoom10 | C    | main2 | moon lock lk4: FDFFFF_52 (diamond 19)                           | main2                 |
// | zoom11 | C    | main5 | coin cn4: sggdcopy4_104 (16); book bk2: Symbol9copy_130         | main5                 |
// | zoom12 | C    | main6 | number pad pad: cxvvfff_75 (button 12)                          | main6                 |
// | zoom13 | C    | main1 | coin box puzz1: மநவநவவவ_11 (buttons 10, 8)                       | main1                 |
// | zoom14 | C    | main6 | note: the press order (Clue2_Saw)                               | main6                 |
// | zoom15 | C    | main4 | coin cn1b: sggdcopy_131 (13); piece pp2: Symbol4copy5_105 (26)  | main4                 |
// | zoom16 | C    | main6 | button board puzz2: xcvcv_106 (clue paper 17)                   | main6                 |
// | zoom17 | C    | main3 | star note (Clue3_Saw)                                           | main3                 |
// | zoom18 | C    | main4 | music box op6: வவவமநந_151 (Clue1_Saw)                           | main4                 |
// | zoom19 | C    | main1 | moon poster (Clue4_Saw)                                         | main1                 |
// | zoom20 | C    | main2 | moon note, the last dial (Clue5_Saw)                            | main2                 |
// | zoom21 | C    | main2 | coin cn2a: sggdcopy2_45 (14); piece pp1: Symbol1copy22_8 (25)   | main2                 |
// | zoom22 | C    | main6 | sun note (Clue6_Saw)                                            | main6                 |
// | zoom23 | C    | main5 | leaf lock lk6: _ெநநமந_119 (diamond 21)                          | main5                 |
// | zoom24 | C    | main1 | book lock lk2: வவவவவ_84 (button 7)                              | main1                 |
// | zoom25 | C    | main6 | bell lock lk8: மநமந_95 (diamond 23)                              | main6                 |
// | zoom26 | C    | main3 | star lock lk3: EWDEFDFDSFSD_70 (diamond 18)                     | main3                 |
// | zoom27 | C    | main1 | puzzle frame puzz5: நமநந_15 (diamond 24)                         | main1                 |
// | zoom28 | C    | main6 | leaf note (Clue7_Saw)                                           | main6                 |
// | zoom29 | C    | main7 | window (nothing to do)                                          | main7                 |
// | zoom30 | C    | main4 | fish note (Clue8_Saw)                                           | main4                 |
// | zoom31 | C    | main7 | doormat (nothing to do)                                         | main7                 |
// | zoom32 | C    | main3 | bell scroll, the first dial (Clue9_Saw)                         | main3                 |
// | zoom33 | C    | main2 | bell card, the second dial (Clue10_Saw)                         | main2                 |
// | zoom34 | C    | main6 | bell chart, the third dial (Clue11_Saw)                         | main6                 |
// | zoom35 | C    | main4 | bell poster, all four to read (Clue12_Saw)                      | main4                 |
// | zoom36 | C    | main5 | coin cn2b: sggdcopy2_132 (14); piece pp3: Symbol3copy4_61 (27)  | main5                 |
// | zoom37 | C    | main1 | diamond case puzz3: xvvcvv_22 (door piece 28)                   | main1                 |
// | zoom38 | C    | main6 | the solved button board (Clue15_Saw)                            | main6                 |
// | iner1  | I    | -     | papers 1-4: the paper display pieces: Tween1copy6_143           | slots of items 1-4    |
// | iner2  | I    | -     | piggy bank 5: piggy: hfghrhzdz_149 (button 11)                  | its slot              |
// | iner3  | I    | -     | book 6: the book lock's code                                    | its slot              |
// | iner4  | I    | -     | clue paper 17: the star lock's last dial (Clue13_Saw)           | its slot              |
// | end    | page |       | score, play again                                               |                       |
// clang-format on

// The seven rooms are drawn from the table of spots below, each in its own
// theme: every close-up is a piece of its room (a lock is the strongbox, safe
// or chest it keeps shut, standing open once solved). The exit room's door is
// drawn in its back wall; chevrons at the sides lead along the row.

#include "levels/level15/level.h"

#include <algorithm>

namespace level15 {

using namespace engine;
using kit::Side;
using scenery::Place;

namespace {

const kit::ScenePickUp kNone{};

// No close-up of this level holds a pick-up of the kit's: its pick-ups are
// clips of its own, placed with the props.
const kit::ScenePickUp& noPickUp(int) {
    return kNone;
}

using kit::hung, kit::onTop, kit::opensWith, kit::standing;

Piece wall(const char* kind, Place place = Place::BackWall) {
    Piece p = hung(kind);
    p.place = place;
    return p;
}

// A clip of the level's own drawn as `kind` near, where the close-up draws that piece.
Prop nearProp(const char* className, const char* name, const char* kind) {
    plat::Rect at = kit::nearBox({.kind = kind});
    return {className, name, at.x, at.y};
}

// A clue paper in the middle of its close-up.
Prop paperOn(const char* className) {
    plat::Rect paper = clueBox(className);
    return {className, "note", kPlayArea.x + (kPlayArea.w - paper.w) / 2, 300 - paper.h / 2};
}

// A lock in the middle of its close-up, on the wall of its room near: as
// wide as its row of dials.
Prop lockOn(const char* className, const char* name) {
    return kit::centred(className, name, lockWidth(lockDefinition(className)), kLockH);
}

// Things found in a piece: the close-up draws it near and open, the things
// lying along the bottom of its inside (pick-ups are placed by their middle).
struct Found {
    int zoom;
    std::vector<Prop> things;
};

// clang-format off
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        // The hall
        {.zoom = 1, .room = "main1", .caption = "Little drawer",
         .props = {nearProp("Symbol3copy2_9", "op1", "sidetable")},
         .piece = opensWith(standing("sidetable"), "puzzlesolved1")},
        {.zoom = 9, .room = "main1", .caption = "Basket", .piece = standing("basket", 0.45)},
        {.zoom = 13, .room = "main1", .caption = "Coin box",
         .props = {kit::centred("மநவநவவவ_11", "puzz1", 460, 260)}, .piece = onTop("strongbox", "zoom1")},
        {.zoom = 19, .room = "main1", .caption = "Moon poster", .props = {paperOn("MoonNote1")},
         .clue = "Clue4_Saw", .piece = wall("poster")},
        {.zoom = 24, .room = "main1", .caption = "Book lock", .props = {lockOn("வவவவவ_84", "lk2")},
         .piece = opensWith(standing("booksafe"), "puzzlesolved8")},
        {.zoom = 27, .room = "main1", .caption = "Puzzle frame",
         .props = {kit::centred("நமநந_15", "puzz5", 500, 340)}, .piece = wall("picture")},
        {.zoom = 37, .room = "main1", .caption = "Diamond case",
         .props = {kit::centred("xvvcvv_22", "puzz3", 520, 280)}, .piece = standing("display")},
        // The study
        {.zoom = 2, .room = "main2", .caption = "Jewel box",
         .props = {{"Symbol2copy11_48", "op2", kJewelBox.x, kJewelBox.y}, {"Symbol9_65", "bk1", 860, 520}},
         .piece = opensWith(onTop("jewelbox", "zoom21"), "puzzlesolved2")},
        {.zoom = 10, .room = "main2", .caption = "Moon lock", .props = {lockOn("FDFFFF_52", "lk4")},
         .piece = opensWith(standing("safe"), "puzzlesolved10")},
        {.zoom = 20, .room = "main2", .caption = "Moon note", .props = {paperOn("MoonNote2")},
         .clue = "Clue5_Saw", .piece = wall("note")},
        {.zoom = 21, .room = "main2", .caption = "Desk", .piece = standing("desk")},
        {.zoom = 33, .room = "main2", .caption = "Bell card", .props = {paperOn("BellNote2")},
         .clue = "Clue10_Saw", .piece = wall("calendar", Place::RightWall)},
        // The library
        {.zoom = 5, .room = "main3", .caption = "Paper lock", .props = {lockOn("xcxcv_62", "lk1")},
         .piece = opensWith(wall("wallsafe"), "puzzlesolved7")},
        {.zoom = 6, .room = "main3", .caption = "Shelf", .piece = standing("bookcase")},
        {.zoom = 17, .room = "main3", .caption = "Star note", .props = {paperOn("StarNote")},
         .clue = "Clue3_Saw", .piece = wall("map")},
        {.zoom = 26, .room = "main3", .caption = "Star lock", .props = {lockOn("EWDEFDFDSFSD_70", "lk3")},
         .piece = opensWith(standing("chest", 0.3), "puzzlesolved9")},
        {.zoom = 32, .room = "main3", .caption = "Bell scroll", .props = {paperOn("BellNote1")},
         .clue = "Clue9_Saw", .piece = wall("scroll", Place::LeftWall)},
        // The parlour
        {.zoom = 3, .room = "main4", .caption = "Cupboard",
         .props = {nearProp("Symbol1copy9_68", "op3", "cupboard")},
         .piece = opensWith(standing("cupboard"), "puzzlesolved3")},
        {.zoom = 7, .room = "main4", .caption = "Fish lock", .props = {lockOn("நமநநம_121", "lk7")},
         .piece = opensWith(standing("strongbox", 0.2), "puzzlesolved13")},
        {.zoom = 15, .room = "main4", .caption = "Sofa", .piece = standing("sofa", 0.3)},
        {.zoom = 18, .room = "main4", .caption = "Music box",
         .props = {nearProp("வவவமநந_151", "op6", kMusicBox)},
         .piece = opensWith(onTop(kMusicBox, "zoom3"), "puzzlesolved6")},
        {.zoom = 30, .room = "main4", .caption = "Fish note", .props = {paperOn("FishNote")},
         .clue = "Clue8_Saw", .piece = wall("picture")},
        {.zoom = 35, .room = "main4", .caption = "Bell poster", .props = {paperOn("BellNote4")},
         .clue = "Clue12_Saw", .piece = wall("poster", Place::RightWall)},
        // The bedroom
        {.zoom = 4, .room = "main5", .caption = "Chest",
         .props = {nearProp("Symbol4copy3_82", "op4", "toychest")},
         .piece = opensWith(standing("toychest", 0.4), "puzzlesolved4")},
        {.zoom = 8, .room = "main5", .caption = "Sun lock", .props = {lockOn("XVCVVV_87", "lk5")},
         .piece = opensWith(standing("safe:brown"), "puzzlesolved11")},
        {.zoom = 11, .room = "main5", .caption = "Bed", .piece = standing("bed")},
        {.zoom = 23, .room = "main5", .caption = "Leaf lock", .props = {lockOn("_ெநநமந_119", "lk6")},
         .piece = opensWith(onTop("suitcase", "zoom11"), "puzzlesolved12")},
        {.zoom = 36, .room = "main5", .caption = "Wardrobe", .piece = standing("wardrobe")},
        // The workshop
        {.zoom = 12, .room = "main6", .caption = "Number pad", .props = {kit::centred("cxvvfff_75", "pad", 460, 240)},
         .piece = wall("keypad")},
        {.zoom = 14, .room = "main6", .caption = "Pad note", .props = {paperOn("PressNote")},
         .clue = "Clue2_Saw", .piece = wall("note", Place::LeftWall)},
        {.zoom = 16, .room = "main6", .caption = "Button board",
         .props = {kit::centred("xcvcv_106", "puzz2", 520, 300)}, .piece = wall("board")},
        {.zoom = 22, .room = "main6", .caption = "Sun note", .props = {paperOn("SunNote")},
         .clue = "Clue6_Saw", .piece = wall("chart")},
        {.zoom = 25, .room = "main6", .caption = "Bell lock", .props = {lockOn("மநமந_95", "lk8")},
         .piece = opensWith(standing("locker"), "puzzlesolved14")},
        {.zoom = 28, .room = "main6", .caption = "Leaf note", .props = {paperOn("LeafNote")},
         .clue = "Clue7_Saw", .piece = onTop("pad", "workbench")},
        {.zoom = 34, .room = "main6", .caption = "Bell chart", .props = {paperOn("BellNote3")},
         .clue = "Clue11_Saw", .piece = wall("noticeboard", Place::RightWall)},
        {.zoom = 38, .room = "main6", .caption = "Board picture", .props = {paperOn("TileNote")},
         .clue = "Clue15_Saw", .piece = wall("picture")},
        // The exit room
        {.zoom = 29, .room = "main7", .caption = "Window", .piece = wall("window")},
        {.zoom = 31, .room = "main7", .caption = "Doormat", .piece = {.kind = "rug", .depth = 0.75}},
    };
    return rows;
}

// The pick-ups found in pieces, lying inside them once the close-up shows them open.
const std::vector<Found>& found() {
    static const std::vector<Found> rows = {
        {9, {{"sggdcopy_6", "cn1a"}, {"Symbol8_58", "pg1"}}},
        {21, {{"sggdcopy2_45", "cn2a"}, {"Symbol1copy22_8", "pp1"}}},
        {6, {{"sggdcopy3_81", "cn3"}, {"Symbol8copy_129", "pg2"}}},
        {15, {{"sggdcopy_131", "cn1b"}, {"Symbol4copy5_105", "pp2"}}},
        {11, {{"sggdcopy4_104", "cn4"}, {"Symbol9copy_130", "bk2"}}},
        {36, {{"sggdcopy2_132", "cn2b"}, {"Symbol3copy4_61", "pp3"}}},
    };
    return rows;
}
// clang-format on

// A spot's close-up; a piece that holds things is drawn near and open with
// them lying in it, apart from one another.
SceneEntry closeUpOf(const kit::Spot& spot) {
    SceneEntry e = kit::spotCloseUp(spot, noPickUp, 0);
    for (const Found& f : found()) {
        if (f.zoom != spot.zoom) continue;
        Piece near = spot.piece;
        near.place.reset();
        near.on.clear();
        near.box = kit::nearBox(near);
        near.looks.shownOpen = true;
        e.pieces = {{"", near}};
        plat::Rect in = scenery::inside(near.kind, *near.box);
        // Side by side, a pick-up's width and a little more apart.
        double step = std::max(in.w / static_cast<double>(f.things.size()), 130.0);
        double first = in.x + in.w / 2 - step * static_cast<double>(f.things.size() - 1) / 2;
        for (size_t k = 0; k < f.things.size(); ++k) {
            Prop p = f.things[k];
            p.x = first + step * static_cast<double>(k), p.y = in.bottom() - 50;
            e.props.push_back(p);
        }
    }
    return e;
}

const char* const kRoomNames[] = {"Hall", "Study", "Library", "Parlour", "Bedroom", "Workshop", "Exit"};
const char* const kThemes[] = {"hall", "study", "library", "living", "bedroom", "workshop", "stone"};

std::string roomLabel(int k) {
    return "main" + std::to_string(k + 1);
}

// Room k (from 0), drawn from the spots, with chevrons to its neighbours in the row.
SceneEntry room(int k, const std::vector<kit::Spot>& all, std::vector<StillPiece> still,
                std::vector<plat::Rect> keepClear = {}) {
    SceneEntry e = kit::room(roomLabel(k), kRoomNames[k], kThemes[k]);
    e.pieces = std::move(still);
    if (k > 0) e.hotspots.push_back(kit::arrow(roomLabel(k - 1), Side::Left, kRoomNames[k - 1]));
    if (k < 6) e.hotspots.push_back(kit::arrow(roomLabel(k + 1), Side::Right, kRoomNames[k + 1]));
    kit::addSpots(e, all, noPickUp, keepClear);
    return e;
}

} // namespace

void addScenes(LevelConfig& c) {
    const std::vector<kit::Spot>& all = spots();
    StillPiece rug{"rug", {.kind = "rug", .depth = 0.6}};
    SceneEntry main1 = room(0, all, {rug});
    main1.writesSaved = false;
    SceneEntry main6 = room(5, all, {{"workbench", standing("table", 0.1)}});
    SceneEntry main7 = room(6, all, {{"lamp", wall("lamp")}}, {kExitBox});
    main7.props = {{"Symbol6copy_117", "puzz4", kExitBox.x, kExitBox.y}};

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, room(1, all, {}), room(2, all, {rug}), room(3, all, {rug}),
                                     room(4, all, {}), main6, main7});
    for (const kit::Spot& spot : all)
        c.scenes.push_back(closeUpOf(spot));
    c.scenes.push_back(kit::page("end"));

    addInerWindow(c, {.label = "iner1",
                      .item = 1,
                      .caption = "Paper pieces",
                      .props = {{"Tween1copy6_143", "pieces", 330, 200}},
                      .itemPicture = false});
    for (const char* key : {"i2", "i3", "i4"})
        c.closeUps.push_back({key, "iner1", {}});
    addInerWindow(c, {.label = "iner2",
                      .item = 5,
                      .caption = "Piggy bank",
                      .props = {{"hfghrhzdz_149", "piggy", 324, 180}},
                      .itemPicture = false,
                      .rehide = {{"i5", {"button5_taken"}, {5}}}});
    addInerWindow(c, {.label = "iner3", .item = 6, .caption = "Book", .props = {paperOn("BookNote")}});
    InerWindowSpec paper{
        .label = "iner4", .item = 17, .caption = "Clue paper", .props = {paperOn("ClueNote")}};
    paper.script = [](GameMc& g) { g.setFlag("Clue13_Saw"); };
    addInerWindow(c, paper);
}

} // namespace level15
