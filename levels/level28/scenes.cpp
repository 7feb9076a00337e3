// Level 28's scene table: three rooms, 25 close-ups and ten item close-ups, on
// the frames the scene clip gives them.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                    |                    |
// | 17    | main1  | room | -     | doorways zoom1 zoom2 zoom3 zoom7 zoom8 zoom15 zoom22; room pictures of 3, 10, 15 (unwired); stores its label, not "saved" | arrows in main2, main3 |
// | 18    | main2  | room | -     | doorways zoom6 zoom9 zoom11 zoom13 zoom16 zoom18 zoom19 zoom21 zoom23 zoom25; room pictures of 4, 6, 11, 16, 18 and Symbol5copy4_240 (13) (unwired) | arrows in main1, main3 |
// | 19    | main3  | room | -     | doorways zoom4 zoom5 zoom10 zoom12 zoom14 zoom17 zoom20 zoom24; room pictures of 12, 17 (unwired); records nothing | arrows in main1, main2 |
// | 20    | zoom1  | C | main1 | opMc: _4AWcopy_58, wardrobe (open1; the safe's first dial)      | main1 |
// | 21    | zoom2  | C | main1 | lockMc: arae_270, the safe (open1-3; T Shirt 1)                 | main1 |
// | 22    | zoom3  | C | main1 | opMc: SRT_402, dresser drawer (open2; the safe's second dial)   | main1 |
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
// | 58    | iner1  | I | -     | the Shoe (3); opMc: Symbol17copy2_471 inside it (open8; Blade 21) | its slot |
// | 59    | iner2  | I | -     | boxMc: arejcopy3_377, the Box (4): takes the Blade (t shirt 22) | its slot |
// | 60    | iner3  | I | -     | tshirtMc: the t-shirt window t1..t4 (sets clue_seen2 with all four); with all four, the jewel box's code | the slot of 1, 2, 22 or 25 |
// | 61    | iner4  | I | -     | Clue Paper (5): the locker's first two dials (sets clue1)       | its slot |
// | 62    | iner5  | I | -     | the Hand Bag (6); opMc: sdjasd_478 inside it (open5; Puzzle 23) | its slot |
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
using kit::Side;

namespace {

// One close-up on frame 19 + zoom: its room, its doorway, what stands in it.
struct Spot {
    int zoom;
    const char* room;
    const char* caption;
    const char* emoji;
    std::vector<Prop> props;
    int pickUp = 0; // the item found here (0: none)
};

const std::vector<Spot>& spots() {
    static const std::vector<Spot> rows = {
        {1, "main1", "Wardrobe", "🚪", {kit::centred("_4AWcopy_58", "opMc", 360, 240)}},
        {2, "main1", "Safe", "🔐", {kit::centred("arae_270", "lockMc", 328, 240)}},
        {3, "main1", "Dresser", "🗄️", {kit::centred("SRT_402", "opMc", 360, 240)}},
        {4, "main3", "Locker", "🔒", {kit::centred("wehar_426", "lockMc", 328, 240)}},
        {5, "main3", "Strongbox", "🧰", {kit::centred("rajekz_441", "lockMc", 424, 240)}},
        {6, "main2", "Chest", "🧳", {kit::centred("_4AW_410", "opMc", 360, 240)}},
        {7, "main1", "Wall panel", "🔲", {kit::centred("rahar_449", "lockMc", 424, 240)}},
        {8, "main1", "Shoe rack", "👞", {}, 3},
        {9, "main2", "Shelf", "📚", {}, 4},
        {10, "main3", "Hidden safe", "🔒", {kit::centred("raehrae_279", "lockMc", 424, 240)}},
        {11, "main2", "Pot", "🏺", {{"Symbol48_258", "potMc", 120, 170}}, 6},
        {12, "main3", "Cabinet", "🗄️", {kit::centred("dtydykdyk_36", "lockMc", 980, 240)}},
        {13, "main2", "Suitcase", "💼", {kit::centred("AEWHr_64", "opMc", 300, 240)}},
        {14, "main3", "Computer", "💻", {{"dfcdcopy_2", "link1", 330, 300}, {"gtrf_3", "link2", 570, 300}}},
        {15, "main1", "Hat stand", "🎩", {}, 10},
        {16, "main2", "Tie rack", "🪝", {}, 11},
        {17, "main3", "Laundry basket", "🧺", {}, 12},
        {18, "main2", "Clothes line", "🧵", {}, 13},
        {19, "main2", "Notice board", "📌", {kit::centred("PanelClue", "note", 380, 170)}},
        {20, "main3", "Window", "🪟", {}},
        {21, "main2", "Jewel box", "💎", {kit::centred("raeat_411", "lockMc", 424, 240)}},
        {22, "main1", "Sofa", "🛋️", {}, 15},
        {23, "main2", "Rug", "🟫", {}, 16},
        {24, "main3", "Cup table", "☕", {{"raeh_450", "cupMc", 100, 170}}, 17},
        {25, "main2", "Plant", "🪴", {}, 18},
    };
    return rows;
}

std::string zoom(int n) {
    return "zoom" + std::to_string(n);
}

SceneEntry roomOf(const char* label, const char* caption, const char* left, const char* leftCaption,
                  const char* right, const char* rightCaption) {
    SceneEntry room = kit::room(label, caption);
    std::vector<kit::Doorway> doors;
    for (const Spot& s : spots())
        if (std::string(s.room) == label) doors.push_back({zoom(s.zoom), s.caption, s.emoji});
    kit::addDoorways(room, doors, {.x = 40, .y = 70, .dx = 200, .dy = 215, .perRow = 5});
    for (const Spot& s : spots())
        if (std::string(s.room) == label && s.pickUp)
            kit::addRoomCopy(room, scenePickUp(s.pickUp), zoom(s.zoom));
    room.hotspots.push_back(kit::arrow(left, Side::Left, leftCaption));
    room.hotspots.push_back(kit::arrow(right, Side::Right, rightCaption));
    return room;
}

SceneEntry closeUpOf(const Spot& s) {
    SceneEntry e = kit::closeUp(zoom(s.zoom), s.caption, s.room);
    e.props = s.props;
    if (s.pickUp) {
        // Beside the pot or the cup, else in the middle.
        bool beside = !s.props.empty();
        kit::addPickUp(e, scenePickUp(s.pickUp), beside ? 760 : 480, beside ? 300 : 290);
    }
    if (s.zoom == 19) addClueToScene(e, "clue_seen5");
    if (e.props.empty() && !s.pickUp) e.furniture = {{s.emoji, 440, 220, 180, "Nothing here"}};
    return e;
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

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));

    SceneEntry main1 = roomOf("main1", "Bedroom", "main3", "Living room", "main2", "Hall");
    main1.writesSaved = false;
    SceneEntry main2 = roomOf("main2", "Hall", "main1", "Bedroom", "main3", "Living room");
    SceneEntry main3 = roomOf("main3", "Living room", "main2", "Hall", "main1", "Bedroom");
    main3.records = false;
    main3.writesSaved = false;
    s.insert(s.end(), {main1, main2, main3});
    for (const Spot& z : spots())
        s.push_back(closeUpOf(z));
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
