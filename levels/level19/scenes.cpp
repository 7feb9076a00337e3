// Level 19's scene table: five rooms, thirty-four close-ups, two item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                                   |
// |-------|--------|------|-------|---------------------------------------------------------------------------|
// | 1, 6, 11 | start, inst, game | pages (the frames between are blank)                                      |
// | 12    | main1  | room (records) | - | the pieces of zoom1 zoom3 zoom4 zoom11 zoom15 zoom19 zoom20 zoom23 zoom29 zoom33 (refused until gate_open: msgMc plays); gateState, msgMc: gateMessage, the drive-away driveMc; copies pt13 pt18 pt21 pt27; arrow main2 |
// | 13    | main2  | room (records) | - | the pieces of zoom9 zoom13 zoom24 zoom25; fmc: flagHolder (hit fhit), trainMc: train (zoom32 on its last frame), gate: gateClip, signal; copies pt11 pt22 pt23 pt7; arrows main1 main3 |
// | 14    | main3  | room      | -     | the pieces of zoom2 zoom6 zoom10 zoom14 zoom26; wallMc (main4, zoom5 on its last frame, once anim_over1); copy pt24; arrow main2 |
// | 15    | main4  | room      | -     | the pieces of zoom7 zoom8 zoom12 zoom16 zoom17 zoom21 zoom22 zoom27 zoom30; padState; copy pt25; arrows main3 main5 |
// | 16    | main5  | room      | -     | the pieces of zoom18 zoom28 zoom31; copy pt26; arrow main4                      |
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
// Rooms: the station yard in the "stone" theme, the platform "hall", the
// station hall "living", the back office "office", the store room "cellar".
// Each close-up is a piece of its room (the spot table below): a lock stands
// on the piece it closes, a target is drawn as what it is, a pick-up lies on
// its piece; the props of the rooms (the garage gate, the train, the gate and
// signal, the flag holder, the sliding wall) stand where they are drawn.
//
// Ways: every close-up but zoom5, zoom32 and zoom34 by its piece in its room;
// main1, main2 and main3 in a row; main4 only through the opened wall of main3
// (and back by its arrow), main5 beside main4. The item close-ups open from the
// suitcase and the mobile in the strip and have a close button only. zoom34 is
// reached only by the drive-away, with input locked.

#include "levels/level19/level.h"

namespace level19 {

using namespace engine;
using kit::hung;
using kit::opensWith;
using kit::Side;
using kit::Spot;
using scenery::Place;

namespace {

// A piece standing on the floor, small things too.
Piece floor(const char* kind, double depth = 0) {
    Piece p = kit::standing(kind, depth);
    p.place = Place::Floor;
    return p;
}
// What the library has no piece for: its pictogram standing there.
Piece thing(const char* emoji, Place place = Place::Floor) {
    return {.emoji = emoji, .place = place};
}
// A piece placed by hand.
Piece at(Piece p, plat::Rect box) {
    p.box = box;
    return p;
}

// A clip in the middle of a close-up's wall.
Prop centred(const char* cls, const char* inst, double w, double h) {
    return {cls, inst, kPlayArea.x + (kPlayArea.w - w) / 2,
            kPlayArea.y + 64 + (kCloseUpFloor - kPlayArea.y - 64 - h) / 2};
}
// A clip drawn as the piece it is, where that piece stands near.
Prop asPiece(const char* kind, const char* cls, const char* inst) {
    plat::Rect box = nearOf(kind);
    return {cls, inst, box.x, box.y};
}

// clang-format off
const std::vector<Spot>& spots() {
    static const std::vector<Spot> rows = {
        // The station yard
        {.zoom = 1, .room = "main1", .caption = "Signal box", .piece = opensWith(floor("locker:red"), "puzzlesolved1")},
        {.zoom = 3, .room = "main1", .caption = "Ticket office", .piece = opensWith(floor("cabinet"), "puzzlesolved2")},
        {.zoom = 4, .room = "main1", .caption = "Yard plan", .props = {centred("yardPlan", "plan", 404, 420)}, .clue = "clue_seen3", .piece = hung("map")},
        {.zoom = 11, .room = "main1", .caption = "Notice board", .props = {centred("clueLock4", "clue4", kClue.w, kClue.h)}, .clue = "clue_seen4", .piece = hung("noticeboard")},
        {.zoom = 15, .room = "main1", .caption = "Umbrella stand", .emoji = "☂️", .pickUp = 13, .piece = at(thing("☂️"), {130, 520, 90, 120})},
        {.zoom = 19, .room = "main1", .caption = "Bench", .pickUp = 18, .piece = floor("sofa:brown", 0.35)},
        {.zoom = 20, .room = "main1", .caption = "Ticket machine", .emoji = "🏧", .props = {asPiece("ticketmachine", "coinTarget", "cmc")}, .piece = thing("🏧")},
        {.zoom = 23, .room = "main1", .caption = "Waiting room", .pickUp = 21, .piece = floor("armchair")},
        {.zoom = 29, .room = "main1", .caption = "Waste bin", .emoji = "🗑️", .pickUp = 27, .piece = at(thing("🗑️"), {880, 560, 80, 90})},
        {.zoom = 33, .room = "main1", .caption = "Car shed", .props = {asPiece("car", "carClip", "car")}, .piece = opensWith(at(floor("door"), kGarageBox), "gate_open")},
        // The platform
        {.zoom = 9, .room = "main2", .caption = "Flower box", .pickUp = 7, .piece = floor("flowerpot", 0.3)},
        {.zoom = 13, .room = "main2", .caption = "Tool box", .pickUp = 11, .piece = floor("toolbox", 0.5)},
        {.zoom = 24, .room = "main2", .caption = "Lamp post", .pickUp = 22, .piece = floor("lamp")},
        {.zoom = 25, .room = "main2", .caption = "Station clock", .props = {{"clueLock1", "clue1", 150, 200}}, .pickUp = 23, .piece = hung("clock")},
        {.zoom = 32, .room = "main2", .caption = "Luggage van", .emoji = "🚃", .pickUp = 30, .doorway = false, .piece = thing("🚃")},
        // The station hall
        {.zoom = 2, .room = "main3", .caption = "Timetable", .props = {centred("clueLock2", "clue2", kClue.w, kClue.h)}, .clue = "clue_seen2", .piece = hung("chart")},
        {.zoom = 5, .room = "main3", .caption = "Lamp room", .doorway = false, .piece = hung("cupboard")},
        {.zoom = 6, .room = "main3", .caption = "Shunting yard", .props = {{"slideBoard", "slideMc", 270, 78}}, .piece = hung("board")},
        {.zoom = 10, .room = "main3", .caption = "Jewel lock", .props = {asPiece("display", "gemTarget", "gmc")}, .piece = floor("display")},
        {.zoom = 14, .room = "main3", .caption = "Glass case", .props = {asPiece("glasscabinet", "hammerTarget", "hmc")}, .piece = floor("glasscabinet")},
        {.zoom = 26, .room = "main3", .caption = "Luggage rack", .pickUp = 24, .piece = hung("shelf")},
        // The back office
        {.zoom = 7, .room = "main4", .caption = "Red lock", .piece = opensWith(floor("safe:red"), "puzzlesolved6")},
        {.zoom = 8, .room = "main4", .caption = "Blue lock", .piece = opensWith(floor("safe:blue"), "puzzlesolved7")},
        {.zoom = 12, .room = "main4", .caption = "Blood bank", .props = {centred("bloodPad", "keypad", 300, 300)}, .piece = opensWith(floor("fridge"), "puzzlesolved5")},
        {.zoom = 16, .room = "main4", .caption = "Target board", .emoji = "🎯", .props = {asPiece("dartboard", "weaponTarget", "amc")}, .piece = thing("🎯", Place::BackWall)},
        {.zoom = 17, .room = "main4", .caption = "First aid box", .props = {centred("bloodCard", "card", 340, 200)}, .clue = "clue_seen5", .piece = hung("cupboard:white")},
        {.zoom = 21, .room = "main4", .caption = "Red bulb board", .props = {centred("bulbBoardA", "abmc", 460, 300)}, .piece = hung("socketpanel:red")},
        {.zoom = 22, .room = "main4", .caption = "Blue bulb board", .props = {centred("bulbBoardB", "bbmc", 460, 300)}, .piece = hung("socketpanel:blue")},
        {.zoom = 27, .room = "main4", .caption = "Shelf", .pickUp = 25, .piece = hung("shelf")},
        {.zoom = 30, .room = "main4", .caption = "Gold board", .props = {centred("goldBoard", "gmc", 880, 300)}, .piece = floor("counter", 0.3)},
        // The store room
        {.zoom = 18, .room = "main5", .caption = "Medicine chest", .props = {centred("clueLock8", "clue8", kClue.w, kClue.h)}, .piece = floor("cabinet:white")},
        {.zoom = 28, .room = "main5", .caption = "Crate", .pickUp = 26, .piece = floor("crate", 0.3)},
        {.zoom = 31, .room = "main5", .caption = "Phone booth", .props = {centred("clueLock9", "clue9", kClue.w, kClue.h)}, .clue = "clue_seen9", .piece = floor("wardrobe:red")},
    };
    return rows;
}

// The locks, each standing on the piece it closes seen near: its middle at
// `fx` across the piece's box, its foot at `fy` down it.
kit::OnNear lockOn(int zoom, const char* lock, double fx, double fy) {
    const Look& look = dialLock(lock).look;
    return {zoom, {std::string("dial") + lock, lock}, look.w, look.h, fx, fy};
}
const std::vector<kit::OnNear>& onNear() {
    static const std::vector<kit::OnNear> rows = {
        lockOn(1, "lock1", 0.5, 0.55), lockOn(3, "lock2", 0.5, 0.62), lockOn(5, "lock4", 0.5, 0.7),
        lockOn(7, "lock6", 0.46, 0.65), lockOn(8, "lock7", 0.46, 0.65),
    };
    return rows;
}
// clang-format on

SceneEntry closeUpOf(const Spot& spot) {
    SceneEntry e = kit::spotCloseUp(spot, scenePickUp, 760);
    kit::standOnNear(e, spot, onNear());
    return e;
}

const char* const kRoomNames[] = {"Station yard", "Platform", "Station hall", "Back office", "Store room"};
const char* const kThemes[] = {"stone", "hall", "living", "office", "cellar"};

SceneEntry makeRoom(int r, std::vector<plat::Rect> keepClear) {
    SceneEntry room = kit::room("main" + std::to_string(r), kRoomNames[r - 1], kThemes[r - 1]);
    room.records = r <= 2;
    room.writesSaved = false;
    if (r == 3) room.pieces = {{"bench", {.kind = "sofa", .place = Place::Floor, .depth = 0.4}}};
    if (r == 5) room.pieces = {{"shelf", {.kind = "boxshelf", .looks = {.shownFull = true}}}};
    if (r > 1 && r != 4)
        room.hotspots.push_back(kit::arrow("main" + std::to_string(r - 1), Side::Left, kRoomNames[r - 2]));
    if (r == 4) room.hotspots.push_back(kit::arrow("main3", Side::Left, kRoomNames[2]));
    if (r == 1 || r == 2 || r == 4)
        room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, kRoomNames[r]));
    kit::addSpots(room, spots(), scenePickUp, keepClear);
    return room;
}

} // namespace

void addScenes(LevelConfig& c) {
    SceneEntry main1 = makeRoom(1, {kGateBox});
    main1.props = {{"gateState", "gateState", kGateBox.x, kGateBox.y},
                   {"gateMessage", "msgMc", kMessageBox.x, kMessageBox.y},
                   {"driveAway", "driveMc", kDriveBox.x, kDriveBox.y}};
    SceneEntry main2 = makeRoom(2, {kTrainBox, kPlatformGateBox, kSignalBox, kFlagBox});
    // The train's pt30 is a picture of the suitcase it brings; the suitcase is taken in zoom32.
    main2.props = {
        {.className = "train", .name = "trainMc", .x = kTrainBox.x, .y = kTrainBox.y, .looksOnly = {"pt30"}},
        {"gateClip", "gate", kPlatformGateBox.x, kPlatformGateBox.y},
        {"signalLight", "signal", kSignalBox.x, kSignalBox.y},
        {"flagHolder", "fmc", kFlagBox.x, kFlagBox.y}};
    main2.ways = {{.prop = "trainMc",
                   .child = "zoom32",
                   .flags = {"flag_hitted", "anim_over3", "gate_open"},
                   .frame = 500}};
    SceneEntry main3 = makeRoom(3, {kWallBox});
    main3.props = {{"wallMc", "wallMc", kWallBox.x, kWallBox.y}};
    main3.ways = {
        {.prop = "wallMc", .child = "main4", .flags = {"puzzlesolved3", "anim_over1"}, .frame = 30},
        {.prop = "wallMc", .child = "zoom5", .flags = {"puzzlesolved3", "anim_over1"}, .frame = 30}};
    SceneEntry main4 = makeRoom(4, {kPadStateBox});
    main4.props = {{"padState", "padState", kPadStateBox.x, kPadStateBox.y}};
    SceneEntry main5 = makeRoom(5, {});

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 10);
    s.push_back(kit::page("game"));
    s.insert(s.end(), {main1, main2, main3, main4, main5});
    for (int z = 1; z <= 33; ++z)
        for (const Spot& spot : spots())
            if (spot.zoom == z) s.push_back(closeUpOf(spot));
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
