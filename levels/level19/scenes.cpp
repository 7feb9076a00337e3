// Level 19's scene table: five rooms, thirty-four close-ups, two item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                                   |
// |-------|--------|------|-------|---------------------------------------------------------------------------|
// | 1, 6, 11 | start, inst, game | pages (the frames between are blank)                                      |
// | 12    | main1  | room (records) | - | doorways zoom1 zoom3 zoom4 zoom11 zoom15 zoom19 zoom20 zoom23 zoom29 zoom33 (refused until gate_open: msgMc plays); gateState, msgMc: gateMessage, the drive-away driveMc; copies pt13 pt18 pt21 pt27; arrow main2 |
// | 13    | main2  | room (records) | - | doorways zoom9 zoom13 zoom24 zoom25; fmc: flagHolder (hit fhit), trainMc: train (zoom32 on its last frame), gate: gateClip, signal; copies pt11 pt22 pt23 pt7; arrows main1 main3 |
// | 14    | main3  | room      | -     | doorways zoom2 zoom6 zoom10 zoom14 zoom26; wallMc (main4, zoom5 on its last frame, once anim_over1); copy pt24; arrow main2 |
// | 15    | main4  | room      | -     | doorways zoom7 zoom8 zoom12 zoom16 zoom17 zoom21 zoom22 zoom27 zoom30; padState; copy pt25; arrows main3 main5 |
// | 16    | main5  | room      | -     | doorways zoom18 zoom28 zoom31; copy pt26; arrow main4                      |
// | 17    | zoom1  | C | main1 | lock1: dialLock1 (Bulb 1, Gold 2)                                           |
// | 18    | zoom2  | C | main3 | clue of lock2 (sets clue_seen2)                                             |
// | 19    | zoom3  | C | main1 | lock2: dialLock2 (Bulb 3, Gold 4)                                           |
// | 20    | zoom4  | C | main1 | the yard plan, the slide's goal (sets clue_seen3)                            |
// | 21    | zoom5  | C | main3 | lock4: dialLock4 (Bulb 10)                                                  |
// | 22    | zoom6  | C | main3 | slideMc: slideBoard, tiles M1..M13; solved -> main3 400 ms later            |
// | 23    | zoom7  | C | main4 | lock6: dialLock6 (Gold 5), gate allabulb_hitted                              |
// | 24    | zoom8  | C | main4 | lock7: dialLock7 (Medicine 6), gate allbbulb_hitted                          |
// | 25    | zoom9  | C | main2 | pt7 Gem                                                                     |
// | 26    | zoom10 | C | main3 | gmc: gemTarget (hit ghit; Car Key 8, Gold 9)                                 |
// | 27    | zoom11 | C | main1 | clue of lock4 (sets clue_seen4)                                             |
// | 28    | zoom12 | C | main4 | keypad: bloodPad (Gold 16, Blood 17)                                        |
// | 29    | zoom13 | C | main2 | pt11 Hammer                                                                 |
// | 30    | zoom14 | C | main3 | hmc: hammerTarget (hit hhit; Bulb 12)                                        |
// | 31    | zoom15 | C | main1 | pt13 Weapon                                                                 |
// | 32    | zoom16 | C | main4 | amc: weaponTarget (hit ahit; Bulb 14, Gold 15)                               |
// | 33    | zoom17 | C | main4 | the donor card, the keypad's answer (sets clue_seen5)                        |
// | 34    | zoom18 | C | main5 | clue of lock8                                                               |
// | 35    | zoom19 | C | main1 | pt18 Coin                                                                   |
// | 36    | zoom20 | C | main1 | cmc: coinTarget (hit chit; Bulb 19, Gold 20)                                 |
// | 37    | zoom21 | C | main4 | abmc: bulbBoardA (hit ahit; bulbs 3, 14, 10; lit: lock6's code)             |
// | 38    | zoom22 | C | main4 | bbmc: bulbBoardB (hit bhit; bulbs 12, 1, 19; lit: lock7's code)             |
// | 39-45 | zoom23..zoom29 | C | main1, main2, main2, main3, main4, main5, main1 | pt21..pt27 Gold (zoom25 also the clue of lock1) |
// | 46    | zoom30 | C | main4 | gmc: goldBoard (hit ghit; any gold; Mobile 28, Flag 29)                      |
// | 47    | zoom31 | C | main5 | clue of lock9 (sets clue_seen9)                                             |
// | 48    | zoom32 | C | main2 | pt30 Suitcase (reached through trainMc.zoom32)                              |
// | 49    | zoom33 | C | main1 | car: carClip (hit khit, msgMc: carMessage)                                   |
// | 50    | iner1  | I | -     | the suitcase (item 30): lock8: dialLock8 (takes the Mobile out; Medicine 31) |
// | 51    | iner2  | I | -     | the mobile (item 28): lock9: dialLock9                                       |
// | 52    | zoom34 | C, records nothing | - | endClip: the end of the level                                 |
// | 61    | end    | page |     | score, play again                                                           |
// clang-format on
//
// Ways: every close-up but zoom5, zoom32 and zoom34 by its doorway in its room;
// main1, main2 and main3 in a row; main4 only through the opened wall of main3
// (and back by its arrow), main5 beside main4. The item close-ups open from the
// suitcase and the mobile in the strip and have a close button only. zoom34 is
// reached only by the drive-away, with input locked.

#include "levels/level19/level.h"

namespace level19 {

using namespace engine;
using kit::Side;

namespace {

struct ZoomRow {
    int zoom;
    const char* back;
    const char* caption;
    const char* emoji;
    std::vector<Prop> props;
    const char* clue = ""; // the clue flag its showing sets
    int pickUp = 0;        // the item found here
};

// clang-format off
const std::vector<ZoomRow>& closeUps() {
    static const std::vector<ZoomRow> rows = {
        {1, "main1", "Signal box", "🚦", {{"diallock1", "lock1", 280, 220}}},
        {2, "main3", "Timetable", "📋", {{"clueLock2", "clue2", 330, 200}}, "clue_seen2"},
        {3, "main1", "Ticket office", "🎟️", {{"diallock2", "lock2", 280, 220}}},
        {4, "main1", "Yard plan", "🗺️", {{"yardPlan", "plan", 320, 110}}, "clue_seen3"},
        {5, "main3", "Lamp room", "🏮", {{"diallock4", "lock4", 280, 220}}},
        {6, "main3", "Shunting yard", "🛤️", {{"slideBoard", "slideMc", 270, 78}}},
        {7, "main4", "Red lock", "🔴", {{"diallock6", "lock6", 280, 220}}},
        {8, "main4", "Blue lock", "🔵", {{"diallock7", "lock7", 280, 220}}},
        {9, "main2", "Flower box", "🌷", {}, "", 7},
        {10, "main3", "Jewel lock", "💠", {{"gemTarget", "gmc", 320, 170}}},
        {11, "main1", "Notice board", "📌", {{"clueLock4", "clue4", 340, 200}}, "clue_seen4"},
        {12, "main4", "Blood bank", "🏥", {{"bloodPad", "keypad", 330, 100}}},
        {13, "main2", "Tool box", "🧰", {}, "", 11},
        {14, "main3", "Glass case", "🪟", {{"hammerTarget", "hmc", 320, 170}}},
        {15, "main1", "Umbrella stand", "☂️", {}, "", 13},
        {16, "main4", "Target board", "🎯", {{"weaponTarget", "amc", 320, 170}}},
        {17, "main4", "First aid box", "⛑️", {{"bloodCard", "card", 320, 200}}, "clue_seen5"},
        {18, "main5", "Medicine chest", "💼", {{"clueLock8", "clue8", 330, 200}}},
        {19, "main1", "Bench", "🪑", {}, "", 18},
        {20, "main1", "Ticket machine", "🎫", {{"coinTarget", "cmc", 320, 170}}},
        {21, "main4", "Red bulb board", "🟥", {{"bulbBoardA", "abmc", 270, 150}}},
        {22, "main4", "Blue bulb board", "🟦", {{"bulbBoardB", "bbmc", 270, 150}}},
        {23, "main1", "Waiting room", "🛋️", {}, "", 21},
        {24, "main2", "Lamp post", "💡", {}, "", 22},
        {25, "main2", "Station clock", "🕰️", {{"clueLock1", "clue1", 160, 220}}, "", 23},
        {26, "main3", "Luggage rack", "🧳", {}, "", 24},
        {27, "main4", "Shelf", "📚", {}, "", 25},
        {28, "main5", "Crate", "📦", {}, "", 26},
        {29, "main1", "Waste bin", "🗑️", {}, "", 27},
        {30, "main4", "Gold board", "🏦", {{"goldBoard", "gmc", 120, 170}}},
        {31, "main5", "Phone booth", "☎️", {{"clueLock9", "clue9", 330, 200}}, "clue_seen9"},
        {32, "main2", "Luggage van", "🚃", {}, "", 30},
        {33, "main1", "Garage", "🚗", {{"carClip", "car", 300, 250}}},
    };
    return rows;
}
// clang-format on

const char* kRoomNames[] = {"Station yard", "Platform", "Station hall", "Back office", "Store room"};

SceneEntry makeRoom(int r) {
    SceneEntry room = kit::room("main" + std::to_string(r), kRoomNames[r - 1]);
    room.records = r <= 2;
    room.writesSaved = false;
    std::vector<kit::Doorway> doors;
    for (const ZoomRow& z : closeUps())
        if (room.label == z.back && z.zoom != 5 && z.zoom != 32)
            doors.push_back({"zoom" + std::to_string(z.zoom), z.caption, z.emoji});
    kit::addDoorways(room, doors,
                     {.x = 40,
                      .y = 70,
                      .dx = 165,
                      .dy = 150,
                      .perRow = 6,
                      .emojiDx = 30,
                      .emojiSize = 60,
                      .arrowDy = 66,
                      .w = 120,
                      .h = 48});
    for (const ZoomRow& z : closeUps())
        if (room.label == z.back && z.pickUp && z.pickUp != 30)
            kit::addRoomCopy(room, scenePickUp(z.pickUp), "zoom" + std::to_string(z.zoom));
    return room;
}

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 5; ++r)
        rooms.push_back(makeRoom(r));
    SceneEntry& main1 = rooms[0];
    main1.props = {{"gateState", "gateState", 840, 380},
                   {"gateMessage", "msgMc", 300, 400},
                   {"driveAway", "driveMc", 40, 470}};
    main1.hotspots.push_back(kit::arrow("main2", Side::Right, kRoomNames[1]));
    SceneEntry& main2 = rooms[1];
    // The train's pt30 is a picture of the suitcase it brings; the suitcase is taken in zoom32.
    main2.props = {{.className = "train", .name = "trainMc", .x = 40, .y = 380, .looksOnly = {"pt30"}},
                   {"gateClip", "gate", 600, 380},
                   {"signalLight", "signal", 800, 380},
                   {"flagHolder", "fmc", 700, 130}};
    main2.ways = {{.prop = "trainMc",
                   .child = "zoom32",
                   .flags = {"flag_hitted", "anim_over3", "gate_open"},
                   .frame = 500}};
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, kRoomNames[0]));
    main2.hotspots.push_back(kit::arrow("main3", Side::Right, kRoomNames[2]));
    SceneEntry& main3 = rooms[2];
    main3.props = {{"wallMc", "wallMc", 460, 380}};
    main3.ways = {
        {.prop = "wallMc", .child = "main4", .flags = {"puzzlesolved3", "anim_over1"}, .frame = 30},
        {.prop = "wallMc", .child = "zoom5", .flags = {"puzzlesolved3", "anim_over1"}, .frame = 30}};
    main3.hotspots.push_back(kit::arrow("main2", Side::Left, kRoomNames[1]));
    SceneEntry& main4 = rooms[3];
    main4.props = {{"padState", "padState", 700, 420}};
    main4.hotspots.push_back(kit::arrow("main3", Side::Left, kRoomNames[2]));
    main4.hotspots.push_back(kit::arrow("main5", Side::Right, kRoomNames[4]));
    rooms[4].hotspots.push_back(kit::arrow("main4", Side::Left, kRoomNames[3]));

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 10);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    for (const ZoomRow& z : closeUps()) {
        SceneEntry e = kit::closeUp("zoom" + std::to_string(z.zoom), z.caption, z.back);
        e.props = z.props;
        if (*z.clue) addClueToScene(e, z.clue);
        if (z.pickUp) kit::addPickUp(e, scenePickUp(z.pickUp), 620, 300);
        s.push_back(e);
    }
    s.push_back(kit::page("end"));

    // The item close-ups, frames 50 and 51: a close button, no down arrow.
    addInerWindow(c, {.label = "iner1",
                      .item = 30,
                      .caption = "The suitcase",
                      .props = {{"diallock8", "lock8", 280, 200}},
                      .itemPicture = false,
                      .rehide = {{"i30", {"medicine_taken"}, {30}}}});
    addInerWindow(c, {.label = "iner2",
                      .item = 28,
                      .caption = "The mobile",
                      .props = {{"diallock9", "lock9", 280, 200}},
                      .itemPicture = false,
                      .rehide = {{"i28", {"puzzlesolved8"}, {28}}}});
    // The last scene, reached only by the drive-away: it records nothing.
    SceneEntry last = kit::closeUp("zoom34", "The open road", "main1");
    last.records = false;
    last.writesSaved = false;
    last.props = {{"endClip", "endMc", 260, 150}};
    s.insert(s.end() - 1, last);
    SceneEntry end = s.back();
    s.pop_back();
    kit::blanksTo(s, 60);
    s.push_back(end);
}

} // namespace level19
