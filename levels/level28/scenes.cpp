// Level 28's scene table: three rooms, 25 close-ups and ten item close-ups, on
// the frames the scene clip gives them. The rooms (a bedroom, a hall, a living
// room) are drawn from the table of spots below: each close-up is a piece of
// its room, and each pick-up lies on the piece it is found on.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                    |                    |
// | 17    | main1  | room | -     | pieces zoom1 zoom2 zoom3 zoom7 zoom8 zoom15 zoom22; room pictures of 3, 10, 15 (unwired); stores its label, not "saved" | arrows in main2, main3 |
// | 18    | main2  | room | -     | pieces zoom6 zoom9 zoom11 zoom13 zoom16 zoom18 zoom19 zoom21 zoom23 zoom25; room pictures of 4, 6, 11, 16, 18 and Symbol5copy4_240 (13) (unwired) | arrows in main1, main3 |
// | 19    | main3  | room | -     | pieces zoom4 zoom5 zoom10 zoom12 zoom14 zoom17 zoom20 zoom24; room pictures of 12, 17 (unwired); records nothing | arrows in main1, main2 |
// | 20    | zoom1  | C | main1 | opMc: _4AWcopy_58, wardrobe (open1; the safe's first dial)      | main1 |
// | 21    | zoom2  | C | main1 | lockMc: arae_270, the safe (open1-3; T Shirt 1)                 | main1 |
// | 22    | zoom3  | C | main1 | opMc: SRT_402, dresser (open2; the safe's second dial)   | main1 |
// | 23    | zoom4  | C | main3 | lockMc: wehar_426, the locker (clue1, clue2; uses 23, 5; Clue Paper 7, Magnifier 8) | main3 |
// | 24    | zoom5  | C | main3 | lockMc: rajekz_441, the strongbox (magnifier_hitted; uses 8; Man 9) | main3 |
// | 25    | zoom6  | C | main2 | opMc: _4AW_410, chest (open3; the safe's third dial)            | main2 |
// | 26    | zoom7  | C | main1 | lockMc: rahar_449, the wall panel (clue_seen5; open: the hidden safe's code) | main1 |
// | 27    | zoom8  | C | main1 | pt3 Shoe                                                        | main1 |
// | 28    | zoom9  | C | main2 | pt4 Box                                                         | main2 |
// | 29    | zoom10 | C | main3 | lockMc: raehrae_279, the hidden safe (puzzlesolved5; Coin 14)   | main3 |
// | 30    | zoom11 | C | main2 | potMc: Symbol48_258, the pot (takes the Magnifier, shows the strongbox's code); pt6 Hand Bag | main2 |
// | 31    | zoom12 | C | main3 | lockMc: dtydykdyk_36, the cabinet (open6, then clue_seen7; uses 19; Document 20) | main3 |
// | 32    | zoom13 | C | main2 | opMc: AEWHr_64, suitcase (open4; T Shirt 2, Card 25)            | main2 |
// | 33    | zoom14 | C | main3 | link1: dfcdcopy_2, link2: gtrf_3 (game-portal pages)            | main3 |
// | 34    | zoom15 | C | main1 | pt10 Cap                                                        | main1 |
// | 35    | zoom16 | C | main2 | pt11 Tie                                                        | main2 |
// | 36    | zoom17 | C | main3 | pt12 Shirt                                                      | main3 |
// | 37    | zoom18 | C | main2 | pt13 Pant                                                       | main2 |
// | 38    | zoom19 | C | main2 | the notice board: the wall panel's code (sets clue_seen5)       | main2 |
// | 39    | zoom20 | C | main3 | the window: nothing there                                       | main3 |
// | 40    | zoom21 | C | main2 | lockMc: raeat_411, the jewel box (clue_seen2; uses 1, 2, 22, 25; Clue Paper 5) | main2 |
// | 41    | zoom22 | C | main1 | pt15 Coin                                                       | main1 |
// | 42    | zoom23 | C | main2 | pt16 Coin                                                       | main2 |
// | 43    | zoom24 | C | main3 | cupMc: raeh_450, the cup (six coins; Clue Paper 19); pt17 Coin  | main3 |
// | 44    | zoom25 | C | main2 | pt18 Coin                                                       | main2 |
// | 45-57 | -      | blank: no way leads there                                                  |       |
// | 58    | iner1  | I | -     | the Shoe (3); opMc: Symbol17copy2_471, the box inside it (open8; Blade 21) | its slot |
// | 59    | iner2  | I | -     | boxMc: arejcopy3_377, the Box (4): takes the Blade (t shirt 22) | its slot |
// | 60    | iner3  | I | -     | tshirtMc: the t-shirt window t1..t4 (sets clue_seen2 with all four); with all four, the jewel box's code | the slot of 1, 2, 22 or 25 |
// | 61    | iner4  | I | -     | Clue Paper (5): the locker's first two dials (sets clue1)       | its slot |
// | 62    | iner5  | I | -     | the Hand Bag (6); opMc: sdjasd_478, the purse inside it (open5; Puzzle 23) | its slot |
// | 63    | iner6  | I | -     | Puzzle (23): the locker's last dial (sets clue2)                 | its slot |
// | 64    | iner7  | I | -     | Clue Paper (7): the hint (sets hint_seen)                        | its slot |
// | 65    | iner8  | I | -     | manMc: haercopy3_480, the Man (9): places d1..d4 (Coin 24)       | its slot |
// | 66    | iner9  | I | -     | Clue Paper (19): the cabinet's switches (sets clue_seen7)        | its slot |
// | 67    | iner10 | I | -     | the Document (20); exitMc: sdfedf_493, the way out              | its slot |
// | 68    | -      | blank                                                                       |       |
// | 69    | end    | page |    | score, play again                                                |       |
// clang-format on
//
// No lock stands in the item close-up of an item it uses up, so its reward is
// always taken where it stands. The way out stands in the Document's close-up:
// the Document is the cabinet's reward, the last of the level.

#include "levels/level28/level.h"

namespace level28 {

using namespace engine;
using kit::hung;
using kit::nearProp;
using kit::onTop;
using kit::opensWith;
using kit::Side;
using kit::standing;
using scenery::Place;

namespace {

// A lock in the middle of its close-up.
Prop lockProp(const char* cls) {
    const CycleDialSpec& l = lockDefinition(cls);
    return kit::centred(cls, "lockMc", l.look.w, l.look.h);
}

// The close-ups on frames 20 to 44, one a frame: the piece of its room each
// is, what stands in it and the item found there.
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        {.zoom = 1,
         .room = "main1",
         .caption = "Wardrobe",
         .props = {nearProp("_4AWcopy_58", "opMc", "wardrobe")},
         .piece = opensWith(standing("wardrobe"), "open1")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Safe",
         .props = {lockProp("arae_270")},
         .piece = opensWith(standing("safe"), "puzzlesolved1")},
        {.zoom = 3,
         .room = "main1",
         .caption = "Dresser",
         .props = {nearProp("SRT_402", "opMc", "drawers")},
         .piece = opensWith(standing("drawers"), "open2")},
        {.zoom = 4,
         .room = "main3",
         .caption = "Locker",
         .props = {lockProp("wehar_426")},
         .piece = opensWith(standing("locker"), "puzzlesolved3")},
        {.zoom = 5,
         .room = "main3",
         .caption = "Strongbox",
         .props = {lockProp("rajekz_441")},
         .piece = opensWith(standing("strongbox", 0.3), "puzzlesolved4")},
        {.zoom = 6,
         .room = "main2",
         .caption = "Chest",
         .props = {nearProp("_4AW_410", "opMc", "chest")},
         .piece = opensWith(standing("chest", 0.3), "open3")},
        {.zoom = 7,
         .room = "main1",
         .caption = "Wall panel",
         .props = {lockProp("rahar_449")},
         .piece = hung("keypad")},
        {.zoom = 8, .room = "main1", .caption = "Shoe rack", .pickUp = 3, .piece = standing("rack")},
        {.zoom = 9, .room = "main2", .caption = "Shelf", .pickUp = 4, .piece = hung("shelf")},
        {.zoom = 10,
         .room = "main3",
         .caption = "Hidden safe",
         .props = {lockProp("raehrae_279")},
         .piece = opensWith(hung("wallsafe"), "puzzlesolved6")},
        {.zoom = 11,
         .room = "main2",
         .caption = "Pot",
         .props = {{"Symbol48_258", "potMc", 120, 225}},
         .pickUp = 6,
         .piece = {.kind = "vase", .box = plat::Rect{230, 380, 90, 130}}},
        {.zoom = 12,
         .room = "main3",
         .caption = "Cabinet",
         .props = {lockProp("dtydykdyk_36")},
         .piece = opensWith(standing("cabinet"), "puzzlesolved7")},
        {.zoom = 13,
         .room = "main2",
         .caption = "Suitcase",
         .props = {nearProp("AEWHr_64", "opMc", "suitcase")},
         .piece = opensWith(standing("suitcase", 0.4), "open4")},
        {.zoom = 14,
         .room = "main3",
         .caption = "Computer",
         .props = {{"dfcdcopy_2", "link1", 330, 300}, {"gtrf_3", "link2", 570, 300}},
         .piece = onTop("computer", "livingDesk")},
        {.zoom = 15, .room = "main1", .caption = "Chair", .pickUp = 10, .piece = standing("chair", 0.3)},
        {.zoom = 16, .room = "main2", .caption = "Coat rack", .pickUp = 11, .piece = hung("coatrack")},
        {.zoom = 17,
         .room = "main3",
         .caption = "Laundry basket",
         .pickUp = 12,
         .piece = standing("basket", 0.4)},
        {.zoom = 18, .room = "main2", .caption = "Stool", .pickUp = 13, .piece = standing("stool", 0.5)},
        {.zoom = 19,
         .room = "main2",
         .caption = "Notice board",
         .props = {kit::centred("PanelClue", "note", 380, 170)},
         .clue = "clue_seen5",
         .piece = hung("noticeboard")},
        {.zoom = 20, .room = "main3", .caption = "Window", .piece = hung("window")},
        {.zoom = 21,
         .room = "main2",
         .caption = "Jewel box",
         .props = {lockProp("raeat_411")},
         .piece = opensWith(onTop("jewelbox", "hallTable"), "puzzlesolved2")},
        {.zoom = 22, .room = "main1", .caption = "Bed", .pickUp = 15, .piece = standing("bed")},
        {.zoom = 23, .room = "main2", .caption = "Rug", .pickUp = 16, .piece = {.kind = "rug", .depth = 0.7}},
        {.zoom = 24,
         .room = "main3",
         .caption = "Cup",
         .props = {{"raeh_450", "cupMc", 100, 170}},
         .pickUp = 17,
         .piece = {.emoji = "☕", .place = Place::OnPiece, .on = "livingTable"}},
        {.zoom = 25, .room = "main2", .caption = "Plant", .pickUp = 18, .piece = standing("plant")},
    };
    return rows;
}

// A room of the level: its theme, its still pieces, its spots and the arrows
// to the other two rooms.
SceneEntry roomOf(const char* label, const char* caption, const char* theme, std::vector<StillPiece> still,
                  const char* left, const char* leftCaption, const char* right, const char* rightCaption) {
    SceneEntry room = kit::room(label, caption, theme);
    room.pieces = std::move(still);
    room.hotspots.push_back(kit::arrow(left, Side::Left, leftCaption));
    room.hotspots.push_back(kit::arrow(right, Side::Right, rightCaption));
    kit::addSpots(room, spots(), scenePickUp);
    return room;
}

InerWindowSpec paperView(const char* label, int item, const char* caption, const char* paperClass, double w,
                         double h, const char* flag) {
    return {.label = label,
            .item = item,
            .caption = caption,
            .props = {kit::centred(paperClass, "note", w, h)},
            .itemPicture = false,
            .script = [f = std::string(flag)](GameMc& g) { g.setFlag(f); }};
}

} // namespace

plat::Rect nearOf(const std::string& kind) {
    return kit::nearBox({.kind = kind});
}

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));

    SceneEntry main1 = roomOf("main1", "Bedroom", "bedroom", {}, "main3", "Living room", "main2", "Hall");
    main1.writesSaved = false;
    SceneEntry main2 = roomOf("main2", "Hall", "hall", {{"hallTable", standing("sidetable")}}, "main1",
                              "Bedroom", "main3", "Living room");
    SceneEntry main3 = roomOf("main3", "Living room", "living",
                              {{"livingDesk", standing("desk")}, {"livingTable", standing("table", 0.35)}},
                              "main2", "Hall", "main1", "Bedroom");
    main3.records = false;
    main3.writesSaved = false;
    s.insert(s.end(), {main1, main2, main3});
    for (const kit::Spot& z : spots()) {
        s.push_back(kit::spotCloseUp(z, scenePickUp, 760));
        // Beside the pot or the cup, the bag and the coin lie on the floor.
        if (z.pickUp && !z.props.empty())
            for (Prop& p : s.back().props)
                if (p.className == scenePickUp(z.pickUp).holderClass) p.y = kCloseUpFloor - 40;
    }
    kit::blanksTo(s, 57);

    // The item close-ups, frames 58 to 67.
    addInerWindow(
        c,
        {.label = "iner1", .item = 3, .caption = "Shoe", .props = {{"Symbol17copy2_471", "opMc", 715, 200}}});
    addInerWindow(c, {.label = "iner2",
                      .item = 4,
                      .caption = "Box",
                      .props = {kit::centred("arejcopy3_377", "boxMc", 420, 300)},
                      .itemPicture = false});
    InerWindowSpec tshirt{.label = "iner3",
                          .item = 1,
                          .caption = "T-shirt pieces",
                          .props = {{"TshirtWindow", "tshirtMc", 262, 130}, {"JewelCode", "code", 342, 330}},
                          .itemPicture = false};
    // The jewel box's code shows only beside all four pieces.
    tshirt.script = [](GameMc& g) {
        if (plat::ClipPtr code = g.find("code")) code->visible = g.checkvariables(4, "tshirt_taken");
    };
    addInerWindow(c, tshirt);
    for (const char* piece : {"i2", "i22", "i25"})
        c.closeUps.push_back({piece, "iner3", {}});
    addInerWindow(c, paperView("iner4", 5, "Clue Paper", "LockerClue1", 460, 190, "clue1"));
    addInerWindow(
        c, {.label = "iner5", .item = 6, .caption = "Hand Bag", .props = {{"sdjasd_478", "opMc", 715, 200}}});
    addInerWindow(c, paperView("iner6", 23, "Puzzle", "LockerClue2", 460, 190, "clue2"));
    addInerWindow(c, paperView("iner7", 7, "Clue Paper", "HintPaper", 560, 220, "hint_seen"));
    addInerWindow(c, {.label = "iner8",
                      .item = 9,
                      .caption = "Man",
                      .props = {kit::centred("haercopy3_480", "manMc", 520, 380)},
                      .itemPicture = false});
    addInerWindow(c, paperView("iner9", 19, "Clue Paper", "CabinetClue", 900, 170, "clue_seen7"));
    addInerWindow(c, {.label = "iner10",
                      .item = 20,
                      .caption = "Document",
                      .props = {{"sdfedf_493", "exitMc", 740, 150}}});
    s.push_back(kit::page(""));
    s.push_back(kit::page("end"));
}

} // namespace level28
