// Level 21's scene table: fifteen rooms, fifty-six close-ups, eight item close-ups.
//
// clang-format off
// | frame  | label  | kind | back   | holds (instance: class)                                               |
// |--------|--------|------|--------|-----------------------------------------------------------------------|
// | 1, 11, 21 | start, inst, game | pages (the frames between are blank)                                |
// | 22     | main1  | room | -      | exit_mc (the front door); lock39b (the keypad's second view); doorways zoom1 zoom5 zoom52 zoom56 and to main2 main3 main5 main6 main7 main9 main11; stores its label but not "saved" |
// | 23     | main2  | room | -      | zm31_copy: its way zoom31 (frames 1, 37), main8 (frame 37, once i28_hit); doorways zoom2 zoom6 zoom29 |
// | 24     | main3  | room | -      | doorways zoom3 zoom7 zoom8 zoom15 zoom17 zoom49                        |
// | 25     | main4  | room | -      | zm46_copy: zoom46 (1, 22), main10 (22, once i47_hit); ViewCopy32 (unwired); doorways zoom21..zoom26; arrow main6 |
// | 26     | main5  | room | -      | zm50_copy: zoom51 (frame 24, once i48_hit); doorways zoom9 zoom10 zoom11 zoom16 zoom50 |
// | 27     | main6  | room | -      | zm20_copy: zoom20 (1, 60), main4 (60, once i31_hit); openMc: zoom27 zoom28 zoom36 (frame 9, once puzzlesolved7); doorways zoom19 zoom33 |
// | 28     | main7  | room | -      | doorways zoom13 zoom18 zoom43 zoom45 zoom48                            |
// | 29     | main8  | room | -      | cutsMc (the both-cuts state); doorways zoom32 zoom34 zoom35 zoom37 zoom38 zoom39 zoom42; arrow main2 |
// | 30     | main9  | room | -      | doorways zoom4 zoom12 zoom14 zoom30 zoom40                             |
// | 31     | main10 | room | -      | ViewCopy26 (unwired); doorways zoom41 zoom44 zoom47 zoom53; arrow main4 |
// | 32     | main11 | room | -      | zm54_mc (takes the second dynamite): zoom55 (frame 60, once i50_hit); doorway zoom54; arrow main13 |
// | 33     | main12 | room | -      | nothing; no way leads here, an arrow leads out to main1                |
// | 34-36  | main13..main15 | room | - | pick23 in main13; a corridor of arrows main11 - main13 - main14 - main15 |
// | 39-94  | zoom1..zoom56 | C | the room of kCloseUps | what kCloseUps gives                               |
// | 96-103 | iner1..iner8 | I | -  | in1_mc, cont34, in3_mc, cont36, in5_mc, the clue paper, cont38, in8_mc |
// | 106    | end    | page |        | score, play again                                                     |
// clang-format on
//
// Ways: every room but main4, main8, main10 and main12 has a doorway in the
// front hall (main1) and an arrow back to it. main8 opens from main2 once the
// drill breaks the brick wall, main4 from main6 once the cutter opens the wire
// cage, main10 from main4 once the key opens the hatch; each has an arrow back.
// The close-ups zoom20, zoom31, zoom46, zoom51, zoom55, zoom27, zoom28 and
// zoom36 are reached only through the ways inside clips above; every other
// close-up through its doorway in its room. Finished targets pass on: zoom31
// to main8, zoom50 to main5, zoom46 to main10, zoom20 to main4, and the solved
// zoom19 to main6.

#include "levels/level21/level.h"

namespace level21 {

using namespace engine;
using kit::Side;

namespace {

struct CloseUpRow {
    int zoom;
    const char* room;
    const char* caption;
    const char* emoji;
    bool doorway; // a doorway in its room (else a way inside a clip leads there)
    std::vector<Prop> props;
};

// clang-format off
const std::vector<CloseUpRow>& closeUps() {
    static const std::vector<CloseUpRow> rows = {
        {1, "main1", "Umbrella stand", "☂️", true, {{"PickUp1", "pick1", 420, 300}}},
        {2, "main2", "Tool box", "🧰", true, {{"Container1", "cont1", 360, 200}}},
        {3, "main3", "Fridge", "🧊", true, {{"PickUp5", "pick5", 450, 300}}},
        {4, "main9", "Mirror cabinet", "🪞", true, {{"zm4Clip", "zm4_mc", 350, 180}}},
        {5, "main1", "Shoe cupboard", "👞", true, {{"PickUp3", "pick3", 450, 300}}},
        {6, "main2", "Workbench", "🪚", true, {{"PickUp28", "pick28", 450, 300}}},
        {7, "main3", "Oven", "♨️", true, {{"Container4", "cont4", 360, 200}}},
        {8, "main3", "Shelf", "🗄️", true, {{"PickUp6", "pick6", 450, 300}}},
        {9, "main5", "Car", "🚗", true, {{"PickUp7", "pick7", 450, 300}}},
        {10, "main5", "Tyres", "🛞", true, {{"PickUp9", "pick9", 450, 300}}},
        {11, "main5", "Tool chest", "🗄️", true, {{"Container5", "cont5", 360, 200}}},
        {12, "main9", "Bath", "🛁", true, {{"Container45", "cont45", 360, 200}}},
        {13, "main7", "Bed", "🛏️", true, {{"Container8", "cont8", 360, 200}}},
        {14, "main9", "Laundry basket", "🧺", true, {{"PickUp38", "pick38", 450, 300}}},
        {15, "main3", "Star board", "🌌", true, {{"zm15Clip", "zm15_mc", 200, 70}}},
        {16, "main5", "Paint cans", "🪣", true, {{"Container6", "cont6", 360, 200}}},
        {17, "main3", "Tap", "🚰", true, {{"zm17Clip", "zm17_mc", 350, 180}}},
        {18, "main7", "Flower pot", "🪴", true, {{"zm18Clip", "zm18_mc", 350, 180}}},
        {19, "main6", "Symbol board", "🔣", true, {{"zm19Clip", "zm19_mc", 330, 200}}},
        {20, "main6", "Wire cage", "🕸️", false, {{"zm20Clip", "zm20_mc", 350, 180}}},
        {21, "main4", "Crate", "📦", true, {{"PickUp40", "pick40", 450, 300}}},
        {22, "main4", "Shelf", "🗄️", true, {{"PickUp32", "pick32", 450, 300}}},
        {23, "main4", "Cabinet", "🗄️", true, {{"Container25", "cont25", 360, 200}}},
        {24, "main4", "Barrel", "🛢️", true, {{"Container26", "cont26", 360, 200}}},
        {25, "main4", "Boxes", "📦", true, {{"PickUp35", "pick35", 450, 300}}},
        {26, "main4", "Locker", "🚪", true, {{"Container27", "cont27", 360, 200}}},
        {27, "main6", "Secret shelf", "📚", false, {{"Container23", "cont23", 360, 200}}},
        {28, "main6", "Secret drawer", "🗃️", false, {{"Container19", "cont19", 360, 200}}},
        {29, "main2", "Sink", "🚰", true, {{"PickUp16", "pick16", 450, 300}}},
        {30, "main9", "Towel rail", "🧻", true, {{"PickUp36", "pick36", 450, 300}}},
        {31, "main2", "Brick wall", "🧱", false, {{"zm31Clip", "zm31_mc", 350, 180}}},
        {32, "main8", "Fuse box", "⚡", true, {{"Container37", "cont37", 360, 200}}},
        {33, "main6", "Desk", "🖋️", true, {{"Container18", "cont18", 560, 200}, {"symbolNote", "symbolNote", 140, 200}}},
        {34, "main8", "Chained chest", "⛓️", true, {{"zm34Clip", "zm34_mc", 350, 180}}},
        {35, "main8", "Cable", "〰️", true, {{"zm35Clip", "zm35_mc", 360, 190}}},
        {36, "main6", "Secret safe", "🔐", false, {{"Container22", "cont22", 360, 200}}},
        {37, "main8", "Old desk", "🪑", true, {{"PickUp43", "pick43", 450, 300}}},
        {38, "main8", "Barrel", "🛢️", true, {{"Container15", "cont15", 360, 200}}},
        {39, "main8", "Crate", "📦", true, {{"Container16", "cont16", 360, 200}}},
        {40, "main9", "Cupboard", "🚪", true, {{"Container17", "cont17", 360, 200}}},
        {41, "main10", "Filing cabinet", "🗄️", true, {{"PickUp26", "pick26", 450, 300}}},
        {42, "main8", "Shelf", "🗄️", true, {{"PickUp29", "pick29", 300, 300}, {"PickUp21", "pick21", 620, 300}}},
        {43, "main7", "Card holder", "🪪", true, {{"zm43Clip", "zm43_mc", 220, 200}}},
        {44, "main10", "Wall safe", "🔒", true, {{"lock31Clip", "lock31", 290, 180}}},
        {45, "main7", "Wardrobe", "🚪", true, {{"lock29Clip", "lock29", 290, 180}}},
        {46, "main4", "Padlocked hatch", "🔐", false, {{"zm46Clip", "zm46_mc", 350, 180}}},
        {47, "main10", "Calendar", "📅", true, {{"calendarClue", "calendar", 290, 160}}},
        {48, "main7", "Night stand", "🗄️", true, {{"Container9", "cont9", 360, 200}}},
        {49, "main3", "Loose tiles", "🟫", true, {{"zm49Clip", "zm49_mc", 350, 180}}},
        {50, "main5", "Loft hatch", "🪜", true, {{"zm50Clip", "zm50_mc", 350, 180}}},
        {51, "main5", "Loft", "🕸️", false, {{"lock32Clip", "lock32", 270, 90}}},
        {52, "main1", "Hall cabinet", "🗄️", true, {{"lock20Clip", "lock20", 290, 180}}},
        {53, "main10", "Desk", "🖥️", true, {{"PickUp27", "pick27", 450, 300}}},
        {54, "main11", "Rubble", "🪨", true, {{"Container19b", "cont19b", 360, 200}}},
        {55, "main11", "Behind the wall", "🧱", false, {{"keypadClue", "keypadClue", 270, 180}}},
        {56, "main1", "Front door keypad", "🔢", true, {{"keypadClip", "lock39", 330, 170}}},
    };
    return rows;
}
// clang-format on

const kit::DoorwayGrid kGrid{.x = 30,
                             .y = 60,
                             .dx = 170,
                             .dy = 150,
                             .perRow = 6,
                             .emojiDx = 30,
                             .emojiSize = 60,
                             .arrowDy = 66,
                             .w = 120,
                             .h = 48};

} // namespace

void addScenes(LevelConfig& c) {
    const char* names[] = {"Front hall", "Workshop",     "Kitchen",  "Store room", "Garage",
                           "Study",      "Bedroom",      "Cellar",   "Bathroom",   "Office",
                           "Blast room", "Boarded room", "Corridor", "Attic",      "Balcony"};
    const char* emojis[] = {"🚪", "🔧", "🍳", "📦",    "🚗", "📚",       "🛏️", "🕯️",
                            "🛁", "💼", "💥", "🪵", "🚶", "🏚️", "🌇"};
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 15; ++r) {
        std::string label = "main" + std::to_string(r);
        SceneEntry room = kit::room(label, names[r - 1]);
        std::vector<kit::Doorway> doors;
        for (const CloseUpRow& z : closeUps())
            if (z.doorway && label == z.room)
                doors.push_back({"zoom" + std::to_string(z.zoom), z.caption, z.emoji});
        if (r == 1) {
            room.writesSaved = false;
            for (int to : {2, 3, 5, 6, 7, 9, 11})
                doors.push_back({"main" + std::to_string(to), names[to - 1], emojis[to - 1]});
        }
        kit::addDoorways(room, doors, kGrid);
        rooms.push_back(room);
    }
    auto at = [&rooms](int r) -> SceneEntry& { return rooms[static_cast<size_t>(r - 1)]; };
    for (int r : {2, 3, 5, 6, 7, 9, 11, 12})
        at(r).hotspots.push_back(kit::arrow("main1", Side::Left, names[0]));
    at(8).hotspots.push_back(kit::arrow("main2", Side::Left, names[1]));
    at(4).hotspots.push_back(kit::arrow("main6", Side::Left, names[5]));
    at(10).hotspots.push_back(kit::arrow("main4", Side::Left, names[3]));
    at(11).hotspots.push_back(kit::arrow("main13", Side::Right, names[12]));
    at(13).hotspots.push_back(kit::arrow("main11", Side::Left, names[10]));
    at(13).hotspots.push_back(kit::arrow("main14", Side::Right, names[13]));
    at(14).hotspots.push_back(kit::arrow("main13", Side::Left, names[12]));
    at(14).hotspots.push_back(kit::arrow("main15", Side::Right, names[14]));
    at(15).hotspots.push_back(kit::arrow("main14", Side::Left, names[13]));

    at(1).props = {{"exitClip", "exit_mc", 560, 360}, {"keypadView", "lock39b", 820, 380}};
    at(2).props = {{"zm31Copy", "zm31_copy", 560, 370}};
    at(2).ways = {{.prop = "zm31_copy", .child = "zoom31"},
                  {.prop = "zm31_copy", .child = "main8", .flags = {"i28_hit"}, .frame = 37}};
    at(4).props = {{"zm46Copy", "zm46_copy", 560, 370}, {"ViewCopy32", "view32", 330, 440, true}};
    at(4).ways = {{.prop = "zm46_copy", .child = "zoom46"},
                  {.prop = "zm46_copy", .child = "main10", .flags = {"i47_hit"}, .frame = 22}};
    at(5).props = {{"zm50Copy", "zm50_copy", 560, 370}};
    at(5).ways = {{.prop = "zm50_copy", .child = "zoom51", .flags = {"i48_hit"}, .frame = 24}};
    at(6).props = {{"zm20Copy", "zm20_copy", 40, 370}, {"openClip", "openMc", 420, 370}};
    at(6).ways = {{.prop = "zm20_copy", .child = "zoom20"},
                  {.prop = "zm20_copy", .child = "main4", .flags = {"i31_hit"}, .frame = 60},
                  {.prop = "openMc", .child = "zoom27", .flags = {"puzzlesolved7"}, .frame = 9},
                  {.prop = "openMc", .child = "zoom28", .flags = {"puzzlesolved7"}, .frame = 9},
                  {.prop = "openMc", .child = "zoom36", .flags = {"puzzlesolved7"}, .frame = 9}};
    at(8).props = {{"cutsClip", "cutsMc", 560, 420}};
    at(10).props = {{"ViewCopy26", "view26", 600, 440, true}};
    at(11).props = {{"zm54Clip", "zm54_mc", 400, 360}};
    at(11).ways = {{.prop = "zm54_mc", .child = "zoom55", .flags = {"i50_hit"}, .frame = 60}};
    at(13).props = {{"PickUp23", "pick23", 480, 380}};

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 10);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 20);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    kit::blanksTo(s, 38);
    for (const CloseUpRow& z : closeUps()) {
        SceneEntry e = kit::closeUp("zoom" + std::to_string(z.zoom), z.caption, z.room);
        e.props = z.props;
        if (z.zoom == 47) addClueToScene(e, "puzzlesolved30");
        if (z.zoom == 55) addClueToScene(e, "puzzlesolved33");
        s.push_back(e);
    }
    kit::blanksTo(s, 95);
    s.push_back(kit::itemCloseUp("iner1", "The broom", {{"in1Clip", "in1_mc", 350, 180}}));
    s.push_back(kit::itemCloseUp("iner2", "The cap", {{"Container34", "cont34", 360, 200}}));
    s.push_back(kit::itemCloseUp("iner3", "The paper pieces", {{"in3Clip", "in3_mc", 220, 140}}));
    s.push_back(kit::itemCloseUp("iner4", "The pot", {{"Container36", "cont36", 360, 200}}));
    s.push_back(kit::itemCloseUp("iner5", "The hook", {{"in5Clip", "in5_mc", 350, 180}}));
    s.push_back(kit::itemCloseUp("iner6", "The clue paper", {{"gridClue", "gridClue", 220, 130}}));
    s.push_back(kit::itemCloseUp("iner7", "The matchbox", {{"Container38", "cont38", 360, 200}}));
    s.push_back(kit::itemCloseUp("iner8", "The dynamite", {{"in8Clip", "in8_mc", 350, 180}}));
    kit::blanksTo(s, 105);
    s.push_back(kit::page("end"));
}

} // namespace level21
