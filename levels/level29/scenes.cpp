// Level 29's scene table: three rooms, 30 close-ups and five item close-ups, on
// the frames the scene clip gives them. The rooms (a living room, a kitchen, a
// hall) are drawn from the table of spots below: each close-up is a piece of
// its room, and each pick-up lies on the piece it is found on.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1, 6, 12 | start, inst, game | pages (the frames between are blank)                    |                    |
// | 13    | main1  | room | -     | pieces zoom1 zoom2 zoom3 zoom6 zoom10 zoom11 zoom13 zoom18 zoom20 zoom22 zoom26 zoom28; room pictures of 1, 3, 6, 19 (unwired); stores its label, not "saved" | arrows in main2, main3 |
// | 14    | main2  | room | -     | pieces zoom4 zoom7 zoom9 zoom12 zoom14 zoom16 zoom19 zoom24 zoom27 zoom29; room picture of 20 (unwired) | arrows in main1, main3 |
// | 15    | main3  | room | -     | pieces zoom5 zoom8 zoom15 zoom17 zoom21 zoom23 zoom25 zoom30; room picture of 9 (unwired); exit: door_366, opening in the hall door (zoom30); records nothing | arrows in main1, main2; doorMc sends the scene here |
// | 16    | zoom1  | C | main1 | the calendar: the box lock's code                               | main1 |
// | 17    | zoom2  | C | main1 | wmc: stjdy_212, the scale (takes the Weight; the red lock's code) | main1 |
// | 18    | zoom3  | C | main1 | pt1 Weight                                                      | main1 |
// | 19    | zoom4  | C | main2 | lockMc: tjdy_copy_299, the red lock (weight_hitted; Sticker 2)  | main2 |
// | 20    | zoom5  | C | main3 | nmc: cyuhjkj_221, the pin board (takes the Pin; the blue lock's code) | main3 |
// | 21    | zoom6  | C | main1 | pt3 Pin                                                         | main1 |
// | 22    | zoom7  | C | main2 | lockMc: tjdy_copy2_301, the blue lock (nail_hitted; Sticker 4)  | main2 |
// | 23    | zoom8  | C | main3 | lockMc: arehrae_277, the green lock (clue_seen3; Sticker 7)     | main3 |
// | 24    | zoom9  | C | main2 | lockMc: reaj_232, the gold lock (allstick_hitted; Key 8)        | main2 |
// | 25    | zoom10 | C | main1 | pt6 Gift Box                                                    | main1 |
// | 26    | zoom11 | C | main1 | smc: sresrtkj_38, the sticker board (full: the gold lock's code); the green lock's code (sets clue_seen3) | main1 |
// | 27    | zoom12 | C | main2 | lockMc: rae_236, the five-dial lock (open1; uses 24; Alphabet 10) | main2 |
// | 28    | zoom13 | C | main1 | opMc: ed_382, cupboard (open1)                                  | main1 |
// | 29    | zoom14 | C | main2 | lockMc: rajae_51, the button panel (clue_seen6 at the showing; uses 11; Alphabet 12) | main2 |
// | 30    | zoom15 | C | main3 | pt9 Book                                                        | main3 |
// | 31    | zoom16 | C | main2 | lockMc: rjdrtr_67, the silver lock (clue_seen7; Alphabet 13)    | main2 |
// | 32    | zoom17 | C | main3 | lockMc: atje_314, the thermo lock (clue_seen8a; uses 14; Alphabet 15) | main3 |
// | 33    | zoom18 | C | main1 | opMc: Symbol2copy13_289, drawer (open2; Clue Paper 11)          | main1 |
// | 34    | zoom19 | C | main2 | the silver lock's code (sets clue_seen7)                        | main2 |
// | 35    | zoom20 | C | main1 | cup1: ydmut_64, the hot cup (reads the thermo lock's code, sets clue_seen8a); cup2: ydmutcopy_66 | main1 |
// | 36    | zoom21 | C | main3 | lockMc: reaaerj_272, the purple lock (clue_seen10; Coin 18)     | main3 |
// | 37    | zoom22 | C | main1 | cmc: raeaertj_253, the letter holder (Coin 16)                  | main1 |
// | 38    | zoom23 | C | main3 | opMc: Symbol2copy15_297, medicine box (open3; Thermometer 14)   | main3 |
// | 39    | zoom24 | C | main2 | _5rtsr_230: pt5 Knife                                           | main2 |
// | 40    | zoom25 | C | main3 | pt17 Box (no room picture)                                      | main3 |
// | 41    | zoom26 | C | main1 | the purple lock's code (sets clue_seen10)                       | main1 |
// | 42    | zoom27 | C | main2 | wreh_326: pt21 Coin                                             | main2 |
// | 43    | zoom28 | C | main1 | pt19 Coin                                                       | main1 |
// | 44    | zoom29 | C | main2 | dmc: atjecopy_331, the coin board, then its tile swap (key 22); pt20 Coin | main2 |
// | 45    | zoom30 | C | main3 | doorMc: doorcopy_378, the door (takes the key)                  | main3 |
// | 46-53 | -      | blank: no way leads there                                                  |       |
// | 54    | iner1  | I | -     | giftMc: rhswt_380, the Gift Box (6): takes the Knife (Sticker 23) | its slot |
// | 55    | iner2  | I | -     | bookMc: Symbol29copy_306, the Book (9): takes the Key (Cigarette 24) | its slot |
// | 56    | iner3  | I | -     | the Cigarette (24): the five-dial lock's code                   | its slot |
// | 57    | iner4  | I | -     | the Clue Paper (11): the button panel's order (sets clue_seen6) | its slot |
// | 58    | iner5  | I | -     | lockMc: box_377, the Box (17): the box lock on box: BoxBody (Coin 25) | its slot |
// | 59-60 | -      | blank                                                                       |       |
// | 61    | end    | page |    | score, play again                                                |       |
// clang-format on
//
// The five-dial lock and the button panel use up the Cigarette and the Clue
// Paper; they stand in room close-ups, so their rewards are never inside the
// item close-up of an item they take away.

#include "levels/level29/level.h"

namespace level29 {

using namespace engine;
using kit::Side;
using scenery::Place;

namespace {

// A lock in the middle of its close-up.
Prop lockProp(const char* cls) {
    const CycleDialSpec& l = lockDefinition(cls);
    return kit::centred(cls, "lockMc", l.look.w, l.look.h);
}

// A cup of tea on the living room's table, no lid on it; two of them stand there.
const Piece kCup{
    .kind = "lidcup", .place = Place::OnPiece, .on = "livingTable", .looks = {.shownOpen = true}};

// The close-ups on frames 16 to 45, one a frame: the piece of its room each
// is, what stands in it and the item found there.
const std::vector<kit::Spot>& spots() {
    using kit::hung;
    using kit::onTop;
    using kit::opensWith;
    using kit::standing;
    static const std::vector<kit::Spot> rows = {
        {.zoom = 1,
         .room = "main1",
         .caption = "Calendar",
         .props = {kit::centred("BoxClue", "note", 620, 170)},
         .piece = hung("calendar")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Scale",
         .props = {kit::nearProp("stjdy_212", "wmc", "scale")},
         .piece = onTop("scale", "livingTable")},
        {.zoom = 3,
         .room = "main1",
         .caption = "Gym bench",
         .pickUp = 1,
         .piece = standing("weightbench", 0.5)},
        {.zoom = 4,
         .room = "main2",
         .caption = "Red lock",
         .props = {lockProp("tjdy_copy_299")},
         .piece = opensWith(standing("locker"), "puzzlesolved1")},
        {.zoom = 5,
         .room = "main3",
         .caption = "Pin board",
         .props = {kit::nearProp("cyuhjkj_221", "nmc", "noticeboard")},
         .piece = hung("noticeboard")},
        {.zoom = 6,
         .room = "main1",
         .caption = "Sewing box",
         .pickUp = 3,
         .piece = onTop("sewingbox", "sideTable")},
        {.zoom = 7,
         .room = "main2",
         .caption = "Blue lock",
         .props = {lockProp("tjdy_copy2_301")},
         .piece = opensWith(standing("cabinet"), "puzzlesolved2")},
        {.zoom = 8,
         .room = "main3",
         .caption = "Green lock",
         .props = {lockProp("arehrae_277")},
         .piece = opensWith(standing("chest", 0.3), "puzzlesolved3")},
        {.zoom = 9,
         .room = "main2",
         .caption = "Gold lock",
         .props = {lockProp("reaj_232")},
         .piece = opensWith(standing("safe", 0.2), "puzzlesolved4")},
        {.zoom = 10, .room = "main1", .caption = "Shelf", .pickUp = 6, .piece = hung("shelf")},
        {.zoom = 11,
         .room = "main1",
         .caption = "Sticker board",
         .props = {{"GreenClue", "note", 60, 160}, {"sresrtkj_38", "smc", 500, 110}},
         .clue = "clue_seen3",
         .piece = hung("stickerboard", {.full = "allstick_hitted"})},
        {.zoom = 12,
         .room = "main2",
         .caption = "Five-dial lock",
         .props = {lockProp("rae_236")},
         .piece = opensWith(onTop("strongbox", "zoom24"), "puzzlesolved5")},
        {.zoom = 13,
         .room = "main1",
         .caption = "Cupboard",
         .props = {kit::nearProp("ed_382", "opMc", "cupboard")},
         .piece = opensWith(standing("cupboard"), "open1")},
        {.zoom = 14,
         .room = "main2",
         .caption = "Button panel",
         .props = {kit::centred("rajae_51", "lockMc", 348, 140)},
         .piece = hung("buttonpanel")},
        {.zoom = 15, .room = "main3", .caption = "Bookcase", .pickUp = 9, .piece = standing("bookcase")},
        {.zoom = 16,
         .room = "main2",
         .caption = "Silver lock",
         .props = {lockProp("rjdrtr_67")},
         .piece = opensWith(hung("wallsafe"), "puzzlesolved7")},
        {.zoom = 17,
         .room = "main3",
         .caption = "Thermo lock",
         .props = {lockProp("atje_314")},
         .piece = opensWith(standing("strongbox", 0.4), "puzzlesolved8")},
        {.zoom = 18,
         .room = "main1",
         .caption = "Drawers",
         .props = {kit::nearProp("Symbol2copy13_289", "opMc", "drawers")},
         .piece = opensWith(standing("drawers"), "open2")},
        {.zoom = 19,
         .room = "main2",
         .caption = "Wall note",
         .props = {kit::centred("SilverClue", "note", 380, 170)},
         .clue = "clue_seen7",
         .piece = hung("note")},
        {.zoom = 20,
         .room = "main1",
         .caption = "Two cups",
         .props = {{"ydmut_64", "cup1", 160, kCloseUpFloor - 270},
                   {"ydmutcopy_66", "cup2", 620, kCloseUpFloor - 270}},
         .piece = kCup},
        {.zoom = 21,
         .room = "main3",
         .caption = "Purple lock",
         .props = {lockProp("reaaerj_272")},
         .piece = opensWith(standing("trunk", 0.3), "puzzlesolved10")},
        {.zoom = 22,
         .room = "main1",
         .caption = "Letter holder",
         .props = {{"raeaertj_253", "cmc", 542 - 260, 60}},
         .piece = hung("letterholder", {.full = "allalph_hitted"})},
        {.zoom = 23,
         .room = "main3",
         .caption = "Medicine box",
         .props = {kit::nearProp("Symbol2copy15_297", "opMc", "box")},
         .piece = opensWith(onTop("box", "hallTable"), "open3")},
        {.zoom = 24,
         .room = "main2",
         .caption = "Kitchen table",
         .props = {kit::centred("_5rtsr_230", "", 110, 110)},
         .piece = standing("table", 0.35)},
        {.zoom = 25, .room = "main3", .caption = "Wardrobe", .pickUp = 17, .piece = standing("wardrobe")},
        {.zoom = 26,
         .room = "main1",
         .caption = "Poster",
         .props = {kit::centred("PurpleClue", "note", 380, 170)},
         .clue = "clue_seen10",
         .piece = hung("poster")},
        {.zoom = 27,
         .room = "main2",
         .caption = "Flower pot",
         .props = {kit::centred("wreh_326", "", 90, 90)},
         .piece = standing("flowerpot", 0.5)},
        {.zoom = 28, .room = "main1", .caption = "Sofa", .pickUp = 19, .piece = standing("sofa", 0.2)},
        {.zoom = 29,
         .room = "main2",
         .caption = "Coin board",
         .props = {{"atjecopy_331", "dmc", 100, 170}},
         .pickUp = 20,
         .piece = hung("coinboard", {.open = "puzzlesolved11", .full = "allcoin_hitted"})},
        {.zoom = 30,
         .room = "main3",
         .caption = "Door",
         .props = {kit::nearProp("doorcopy_378", "doorMc", "door")},
         .piece = {.kind = "door", .box = kHallDoor, .looks = {.open = "key_hitted2"}}},
    };
    return rows;
}

// A room of the level: its theme, its still pieces, its spots and the arrows
// to the other two rooms.
SceneEntry roomOf(const char* label, const char* caption, const char* theme, std::vector<StillPiece> still,
                  const char* left, const char* leftCaption, const char* right, const char* rightCaption,
                  const std::vector<plat::Rect>& keepClear = {}) {
    SceneEntry room = kit::room(label, caption, theme);
    room.pieces = std::move(still);
    room.hotspots.push_back(kit::arrow(left, Side::Left, leftCaption));
    room.hotspots.push_back(kit::arrow(right, Side::Right, rightCaption));
    kit::addSpots(room, spots(), scenePickUp, keepClear);
    return room;
}

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 11);
    s.push_back(kit::page("game"));

    SceneEntry main1 = roomOf("main1", "Living room", "living",
                              {{"livingTable", kit::standing("table", 0.35)},
                               {"sideTable", kit::standing("sidetable")},
                               {"secondCup", kCup}},
                              "main3", "Hall", "main2", "Kitchen");
    main1.writesSaved = false;
    SceneEntry main2 = roomOf("main2", "Kitchen", "kitchen", {{"kitchenWindow", kit::hung("window")}},
                              "main1", "Living room", "main3", "Hall");
    SceneEntry main3 = roomOf("main3", "Hall", "hall", {{"hallTable", kit::standing("sidetable")}}, "main2",
                              "Kitchen", "main1", "Living room");
    main3.records = false;
    main3.writesSaved = false;
    // The way out opens in the hall's door once the key has turned in it.
    main3.props.push_back({"door_366", "exitMc", kHallDoor.x, kHallDoor.y});
    s.insert(s.end(), {main1, main2, main3});
    for (const kit::Spot& z : spots())
        s.push_back(kit::spotCloseUp(z, scenePickUp, 760));
    kit::blanksTo(s, 53);

    // The item close-ups, frames 54 to 58.
    addInerWindow(c, {.label = "iner1",
                      .item = 6,
                      .caption = "Gift Box",
                      .props = {kit::centred("rhswt_380", "giftMc", kGiftBox.w, kGiftBox.h)},
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner2",
                      .item = 9,
                      .caption = "Book",
                      .props = {kit::centred("Symbol29copy_306", "bookMc", kBook.w, kBook.h)},
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner3",
                      .item = 24,
                      .caption = "Cigarette",
                      .props = {kit::centred("CigaretteCode", "note", kCigarette.w, kCigarette.h)},
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner4",
                      .item = 11,
                      .caption = "Clue Paper",
                      .props = {kit::centred("PressOrder", "note", 640, 170)},
                      .itemPicture = false,
                      .script = [](GameMc& g) { g.setFlag("clue_seen6"); }});
    addInerWindow(
        c, {.label = "iner5",
            .item = 17,
            .caption = "Box",
            // The lock across the box's front, which stands left of the box's middle
            // as its side goes back on the right.
            .props = {{"BoxBody", "box", 542 - kBoxBody.w / 2, 180}, {"box_377", "lockMc", 512 - 356, 300}},
            .itemPicture = false});
    kit::blanksTo(s, 60);
    s.push_back(kit::page("end"));
}

} // namespace level29
