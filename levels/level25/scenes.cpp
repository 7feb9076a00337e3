// Level 25's scene table: three rooms, 23 close-ups on the 31 close-up frames,
// and five item close-ups, on the frames the scene clip gives them. The rooms
// are drawn from the table of spots (a living room, a study, a hall): each
// close-up is a piece of its room, seen near.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1, 6, 14 | start, inst, game | pages (the frames between are blank)                    |                    |
// | 15    | main1  | room | -     | zoom1 zoom2 zoom4 zoom5 zoom7 zoom8 zoom9 zoom10; pt20 Clue Paper on the rug (wired: taken here); the link arjcopy2_13 in the corner; room pictures of 7, 18 (unwired); stores its label, not "saved" | arrows in main2, main3 |
// | 16    | main2  | room | -     | zoom11 zoom6 zoom12 zoom13 zoom14 zoom15 zoom16; room pictures of 1, 8, 12 (unwired) | arrows in main1, main3 |
// | 17    | main3  | room | -     | zoom3 zoom17 zoom18 zoom19 zoom20 zoom21 zoom22 zoom23; room pictures of 4, 10, 11 (unwired); records nothing | arrows in main1, main2 |
// | 18    | zoom1  | C | main1 | lockMc: aetyr_305, the plate lock (duster_hitted; uses 3; Plug 5) | main1 |
// | 19    | zoom2  | C | main1 | holeMc: areet_19, the hole (takes the Magnet; Plate Piece 2)    | main1 |
// | 20    | zoom11 | C | main2 | pt1 Magnet                                                      | main2 |
// | 21    | zoom4  | C | main1 | lockMc: VYH_23, the lamp lock (open1; Doll 6)                   | main1 |
// | 22    | zoom3  | C | main3 | lmc: rhe_369, the socket (takes the Magnet; Number Plate 3)     | main3 |
// | 23    | zoom17 | C | main3 | pt4 Duster                                                      | main3 |
// | 24    | zoom6  | C | main2 | lampMc: tjrs_309, the lamp (takes the Plug, then its switch: the lamp lock's code) | main2 |
// | 25    | -      | blank: no way leads there                                              |       |
// | 26    | zoom5  | C | main1 | opMc: Symbol2copy11_303, the drawer (open2; Coin 9)             | main1 |
// | 27    | zoom7  | C | main1 | pt7 Coin                                                        | main1 |
// | 28    | zoom12 | C | main2 | pt8 Coin                                                        | main2 |
// | 29    | -      | blank                                                                   |       |
// | 30    | zoom18 | C | main3 | pt10 Coin                                                       | main3 |
// | 31    | zoom19 | C | main3 | pt11 Coin                                                       | main3 |
// | 32    | zoom13 | C | main2 | pt12 Piggy Bank                                                 | main2 |
// | 33    | zoom20 | C | main3 | lockMc: awhasecopy5_395, the round lock (clue_seen3; uses 21; Doll 13) | main3 |
// | 34    | zoom21 | C | main3 | lockMc: raetj_344, the six-dial lock (clue_seen7; uses 16; Doll 17) | main3 |
// | 35    | zoom14 | C | main2 | the poster: the three-dial box's first two numbers (sets clue_seen5) | main2 |
// | 36    | zoom8  | C | main1 | lockMc: ghar_371, the twelve-dial lock (clue_seen4; uses 20; open: the box's last number, sets clue_seen5a) | main1 |
// | 37    | zoom15 | C | main2 | the calendar: the three-dial chest's code (sets clue_seen6)     | main2 |
// | 38    | -      | blank                                                                   |       |
// | 39    | zoom16 | C | main2 | lockMc: tjdy_copy_73, the three-dial chest (clue_seen6; Clue Paper 16) | main2 |
// | 40    | zoom9  | C | main1 | pt18 Doll                                                       | main1 |
// | 41    | zoom22 | C | main3 | dollMc: raher_418, the doll board (Dolls 6 13 15 17 18; Lever 19) | main3 |
// | 42    | -      | blank                                                                   |       |
// | 43    | zoom23 | C | main3 | lmc: srtjytdj_321, the door (takes the Lever, then its pull: the end) | main3 |
// | 44    | -      | blank                                                                   |       |
// | 45    | zoom10 | C | main1 | lockMc: tjdy__89, the three-dial box (clue_seen5, clue_seen5a; Doll 15) | main1 |
// | 46-55 | -      | blank                                                                   |       |
// | 56    | iner1  | I | -     | pmc: tz_446, the Number Plate (3): takes the piece, then the duster (the plate lock's code) | its slot |
// | 57    | iner2  | I | -     | the Clue Paper (21): the round lock's number (sets clue_seen3)  | its slot |
// | 58    | iner3  | I | -     | the Clue Paper (16): the six-dial lock's code (sets clue_seen7) | its slot |
// | 59    | iner4  | I | -     | pigMc: are_315, the Piggy Bank (12): five coins (Clue Paper 21) | its slot |
// | 60    | iner5  | I | -     | the Clue Paper (20): the twelve-dial lock's code (sets clue_seen4) | its slot |
// | 61-62 | -      | blank (61 would be the Clue Box's, which no one is given)              |       |
// | 63    | end    | page |    | score, play again                                                |       |
// clang-format on
//
// The plate lock, the round lock, the twelve-dial lock and the six-dial lock use
// up the item whose close-up shows their code; they stand in room close-ups, so
// an opening is never cut short by closing the close-up of the item it took.

#include "levels/level25/level.h"

namespace level25 {

using namespace engine;
using kit::centred;
using kit::Side;
using scenery::Place;

namespace {

using kit::hung;
using kit::nearProp;
using kit::onTop;
using kit::opensWith;
using kit::standing;

// A piece drawn with looks that follow more flags than its opening.
Piece with(Piece piece, PieceLooks looks) {
    piece.looks = std::move(looks);
    return piece;
}

// The close-ups on frames 18 to 45, one a frame, each the piece of its room
// that leads there; a row with no close-up is a blank frame.
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        {.zoom = 1,
         .room = "main1",
         .caption = "Plate lock",
         .props = {centred("aetyr_305", "lockMc", kLockW, kLockH)},
         .piece = opensWith(hung("wallsafe"), "puzzlesolved1")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Hole in the wall",
         .props = {centred("areet_19", "holeMc", kTargetW, kTargetH)},
         .piece = hung("plaster")},
        {.zoom = 11, .room = "main2", .caption = "Shelf", .pickUp = 1, .piece = hung("shelf")},
        {.zoom = 4,
         .room = "main1",
         .caption = "Lamp lock",
         .props = {centred("VYH_23", "lockMc", kLockW, kLockH)},
         .piece = opensWith(standing("strongbox", 0.3), "puzzlesolved2")},
        {.zoom = 3,
         .room = "main3",
         .caption = "Deep socket",
         .props = {centred("rhe_369", "lmc", kTargetW, kTargetH)},
         .piece = hung("panel")},
        {.zoom = 17, .room = "main3", .caption = "Broom cupboard", .pickUp = 4, .piece = standing("locker")},
        {.zoom = 6,
         .room = "main2",
         .caption = "Lamp",
         .props = {{"tjrs_309", "lampMc", kLampX, kLampY}},
         .piece = with(standing("lamp", 0), {.lit = "open1"})},
        {}, // blank
        {.zoom = 5,
         .room = "main1",
         .caption = "Drawer",
         .props = {nearProp("Symbol2copy11_303", "opMc", "sidetable")},
         .piece = opensWith(standing("sidetable"), "open2")},
        {.zoom = 7, .room = "main1", .caption = "Sofa", .pickUp = 7, .piece = standing("sofa")},
        {.zoom = 12,
         .room = "main2",
         .caption = "Flower pot",
         .pickUp = 8,
         .piece = standing("flowerpot", 0.2)},
        {}, // blank
        {.zoom = 18, .room = "main3", .caption = "Rug", .pickUp = 10, .piece = standing("rug", 0.6)},
        {.zoom = 19, .room = "main3", .caption = "Toolbox", .pickUp = 11, .piece = standing("toolbox", 0.35)},
        {.zoom = 13, .room = "main2", .caption = "Table", .pickUp = 12, .piece = standing("table", 0.25)},
        {.zoom = 20,
         .room = "main3",
         .caption = "Round lock",
         .props = {centred("awhasecopy5_395", "lockMc", kLockW, kLockH)},
         .piece = opensWith(hung("wallsafe"), "puzzlesolved3")},
        {.zoom = 21,
         .room = "main3",
         .caption = "Six-dial lock",
         .props = {centred("raetj_344", "lockMc", kSixW, kLockH)},
         .piece = opensWith(standing("trunk", 0.2), "puzzlesolved7")},
        {.zoom = 14,
         .room = "main2",
         .caption = "Poster",
         .props = {centred("BoxClueFirst", "note", 360, 200)},
         .clue = "clue_seen5",
         .piece = hung("poster")},
        {.zoom = 8,
         .room = "main1",
         .caption = "Twelve-dial lock",
         .props = {centred("ghar_371", "lockMc", 508, 330)},
         .piece = opensWith(standing("safe", 0), "puzzlesolved4")},
        {.zoom = 15,
         .room = "main2",
         .caption = "Calendar",
         .props = {centred("ChestClue", "note", 300, 170)},
         .clue = "clue_seen6",
         .piece = hung("calendar")},
        {}, // blank
        {.zoom = 16,
         .room = "main2",
         .caption = "Three-dial chest",
         .props = {centred("tjdy_copy_73", "lockMc", kLockW, kLockH)},
         .piece = opensWith(standing("chest", 0.3), "puzzlesolved6")},
        {.zoom = 9, .room = "main1", .caption = "Bed", .pickUp = 18, .piece = standing("bed")},
        {.zoom = 22,
         .room = "main3",
         .caption = "Doll board",
         .props = {centred("raher_418", "dollMc", 560, 300)},
         .piece = with(hung("boxshelf"), {.full = "alldoll_hitted"})},
        {}, // blank
        {.zoom = 23,
         .room = "main3",
         .caption = "Door",
         .props = {nearProp("srtjytdj_321", "lmc", "door")},
         .piece = {.kind = "door", .box = kDoorBox, .looks = {.open = "open3"}}},
        {}, // blank
        {.zoom = 10,
         .room = "main1",
         .caption = "Three-dial box",
         .props = {centred("tjdy__89", "lockMc", kLockW, kLockH)},
         .piece = opensWith(onTop("jewelbox", "zoom5"), "puzzlesolved5")},
    };
    return rows;
}

// A room of the three in a ring, its still pieces and its spots, with an
// arrow to each of the other two.
SceneEntry roomOf(const char* label, const char* caption, const char* theme, std::vector<StillPiece> still,
                  const char* left, const char* leftCaption, const char* right, const char* rightCaption,
                  std::vector<plat::Rect> keepClear = {}) {
    SceneEntry room = kit::room(label, caption, theme);
    room.pieces = std::move(still);
    room.hotspots.push_back(kit::arrow(left, Side::Left, leftCaption));
    room.hotspots.push_back(kit::arrow(right, Side::Right, rightCaption));
    kit::addSpots(room, spots(), scenePickUp, keepClear);
    return room;
}

// A pick-up lies in the piece it was found in, seen near.
SceneEntry closeUpOf(const kit::Spot& s) {
    return kit::spotCloseUp(s, scenePickUp, 0);
}

// An item close-up whose paper shows a lock's code; showing it sets the lock's gate.
InerWindowSpec cluePaper(const char* label, int item, const char* note, double w, double h,
                         std::string flag) {
    return {.label = label,
            .item = item,
            .caption = "Clue Paper",
            .props = {kit::centred(note, "note", w, h)},
            .itemPicture = false,
            .script = [flag](GameMc& g) { g.setFlag(flag); }};
}

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 13);
    s.push_back(kit::page("game"));

    // The link to the developer's page hangs low in the living room's corner,
    // away from everything that takes a part in the game.
    SceneEntry main1 = roomOf("main1", "Living room", "living", {{"rug", standing("rug", 0.55)}}, "main3",
                              "Hall", "main2", "Study", {kLinkBox});
    main1.writesSaved = false;
    main1.props.push_back({"arjcopy2_13", "arjcopy2_13", kLinkBox.x, kLinkBox.y});
    // The clue paper lies on the rug, taken in the room itself.
    const Piece& rug = main1.pieces.front().piece;
    kit::addPickUp(main1, scenePickUp(20), rug.box->x + rug.box->w * 0.7, rug.box->y + rug.box->h * 0.45);
    SceneEntry main2 = roomOf("main2", "Study", "study", {}, "main1", "Living room", "main3", "Hall");
    SceneEntry main3 = roomOf("main3", "Hall", "hall", {}, "main2", "Study", "main1", "Living room");
    main3.records = false;
    main3.writesSaved = false;
    s.insert(s.end(), {main1, main2, main3});
    kit::blanksTo(s, 17);
    for (const kit::Spot& z : spots())
        s.push_back(z.zoom ? closeUpOf(z) : kit::page(""));
    kit::blanksTo(s, 55);

    // The item close-ups, frames 56 to 60 (their re-hide rows are in state.cpp).
    std::vector<InerWindowSpec> iners = {
        {.label = "iner1",
         .item = 3,
         .caption = "Number Plate",
         .props = {kit::centred("tz_446", "pmc", 520, 300)},
         .itemPicture = false},
        cluePaper("iner2", 21, "RoundClue", 260, 170, "clue_seen3"),
        cluePaper("iner3", 16, "SixDialClue", 540, 170, "clue_seen7"),
        {.label = "iner4",
         .item = 12,
         .caption = "Piggy Bank",
         .props = {kit::centred("are_315", "pigMc", 520, 340)},
         .itemPicture = false},
        cluePaper("iner5", 20, "TwelveClue", 560, 250, "clue_seen4"),
    };
    for (InerWindowSpec& w : iners)
        addInerWindow(c, std::move(w));
    kit::blanksTo(s, 62);
    s.push_back(kit::page("end"));
}

} // namespace level25
