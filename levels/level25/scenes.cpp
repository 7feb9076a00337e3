// Level 25's scene table: three rooms, 23 close-ups on the 31 close-up frames,
// and five item close-ups, on the frames the scene clip gives them.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1, 6, 14 | start, inst, game | pages (the frames between are blank)                    |                    |
// | 15    | main1  | room | -     | doorways zoom1 zoom2 zoom4 zoom5 zoom7 zoom8 zoom9 zoom10; pt20 Clue Paper (wired: taken here); the link arjcopy2_13; room pictures of 7, 18 (unwired); stores its label, not "saved" | arrows in main2, main3 |
// | 16    | main2  | room | -     | doorways zoom11 zoom6 zoom12 zoom13 zoom14 zoom15 zoom16; room pictures of 1, 8, 12 (unwired) | arrows in main1, main3 |
// | 17    | main3  | room | -     | doorways zoom3 zoom17 zoom18 zoom19 zoom20 zoom21 zoom22 zoom23; room pictures of 4, 10, 11 (unwired); records nothing | arrows in main1, main2 |
// | 18    | zoom1  | C | main1 | lockMc: aetyr_305, the plate lock (duster_hitted; uses 3; Plug 5) | main1 |
// | 19    | zoom2  | C | main1 | holeMc: areet_19, the hole (takes the Magnet; Number Plate 2)   | main1 |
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

namespace {

// The close-ups on frames 18 to 45, one a frame; a row with no close-up is a
// blank frame.
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        {1, "main1", "Plate lock", "🔐", {kit::centred("aetyr_305", "lockMc", 480, 240)}},
        {2, "main1", "Hole in the wall", "🕳️", {kit::centred("areet_19", "holeMc", 420, 280)}},
        {11, "main2", "Shelf", "📚", {}, 1},
        {4, "main1", "Lamp lock", "🔒", {kit::centred("VYH_23", "lockMc", 480, 240)}},
        {3, "main3", "Deep socket", "⚫", {kit::centred("rhe_369", "lmc", 420, 280)}},
        {17, "main3", "Broom cupboard", "🧹", {}, 4},
        {6, "main2", "Lamp", "💡", {kit::centred("tjrs_309", "lampMc", 420, 300)}},
        {}, // blank
        {5, "main1", "Drawer", "🗄️", {kit::centred("Symbol2copy11_303", "opMc", 300, 250)}},
        {7, "main1", "Sofa", "🛋️", {}, 7},
        {12, "main2", "Flower pot", "🪴", {}, 8},
        {}, // blank
        {18, "main3", "Rug", "🟫", {}, 10},
        {19, "main3", "Toolbox", "🧰", {}, 11},
        {13, "main2", "Table", "🍽️", {}, 12},
        {20, "main3", "Round lock", "⭕", {kit::centred("awhasecopy5_395", "lockMc", 480, 240)}},
        {21, "main3", "Six-dial lock", "🔐", {kit::centred("raetj_344", "lockMc", 616, 240)}},
        {14, "main2", "Poster", "🖼️", {kit::centred("BoxClueFirst", "note", 360, 200)}, 0, "clue_seen5"},
        {8, "main1", "Twelve-dial lock", "🔢", {kit::centred("ghar_371", "lockMc", 508, 330)}},
        {15, "main2", "Calendar", "📅", {kit::centred("ChestClue", "note", 300, 170)}, 0, "clue_seen6"},
        {}, // blank
        {16, "main2", "Three-dial chest", "🧳", {kit::centred("tjdy_copy_73", "lockMc", 480, 240)}},
        {9, "main1", "Bed", "🛏️", {}, 18},
        {22, "main3", "Doll board", "🪆", {kit::centred("raher_418", "dollMc", 560, 300)}},
        {}, // blank
        {23, "main3", "Door", "🚪", {kit::centred("srtjytdj_321", "lmc", 360, 380)}},
        {}, // blank
        {10, "main1", "Three-dial box", "📦", {kit::centred("tjdy__89", "lockMc", 480, 240)}},
    };
    return rows;
}

SceneEntry roomOf(const char* label, const char* caption, const char* left, const char* leftCaption,
                  const char* right, const char* rightCaption) {
    SceneEntry room = kit::spotRoom(label, caption, spots(),
                                    {.x = 40, .y = 70, .dx = 200, .dy = 215, .perRow = 5}, scenePickUp);
    room.hotspots.push_back(kit::arrow(left, Side::Left, leftCaption));
    room.hotspots.push_back(kit::arrow(right, Side::Right, rightCaption));
    return room;
}

// A pick-up lies beside the furniture it was found on.
SceneEntry closeUpOf(const kit::Spot& s) {
    if (s.pickUp)
        return kit::pickUpCloseUp(kit::zoomLabel(s.zoom), s.caption, s.room, scenePickUp(s.pickUp), s.emoji);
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

    SceneEntry main1 = roomOf("main1", "Living room", "main3", "Hall", "main2", "Study");
    main1.writesSaved = false;
    // The clue paper lies in the living room itself, and the link stands by the wall.
    kit::addPickUp(main1, scenePickUp(20), 700, 360);
    main1.props.push_back({"arjcopy2_13", "arjcopy2_13", 850, 300});
    SceneEntry main2 = roomOf("main2", "Study", "main1", "Living room", "main3", "Hall");
    SceneEntry main3 = roomOf("main3", "Hall", "main2", "Study", "main1", "Living room");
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
