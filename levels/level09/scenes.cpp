// The scene table of the corridor: eight rooms in a row, 45 close-ups, ten item
// close-ups. Every room but the first has a way back to the room before it; the
// way on is the doorway inside the open door, drawn in the back wall. The rooms
// are drawn from the table of spots below (study, living room, workshop, office,
// hall, bedroom, garden room, cellar): each close-up is a piece of its room.
//
// clang-format off
// | label  | kind | back  | holds (instance: class)                                     | ways out                          |
// |--------|------|-------|-------------------------------------------------------------|-----------------------------------|
// | start, inst, game | pages |                                                            |                                   |
// | main1  | room | -     | door 1 phit1: Symbol5_46; records, no "saved"               | zoom1 2 3 4 5 11 15; phit1.main2 once open |
// | main2  | room | -     | door 2 phit4: Symbol5copy_189                               | zoom6 7 8 9 10 17 22; main1; phit4.main3 |
// | main3  | room | -     | door 3 phit7: Symbol5copy2_216 (opens when shown after puzzlesolved3); pt6 Stick | zoom12 13 14 16 18 23 24; main2; phit7.main4 |
// | main4  | room | -     | door 4 phit16: Symbol5copy3_226; pictures pt10 pt12 (unwired) | zoom19 20 21 25 26; main3; phit16.main5 |
// | main5  | room | -     | door 5 phit9: Symbol5copy6_259; picture pt14 (unwired)      | zoom27 28 29 30 31; main4; phit9.main6 |
// | main6  | room | -     | door 6 phit91: Symbol5copy4_274 (opens when shown after puzzlesolved8); pictures pt18 pt20 (unwired) | zoom32 33 34 35 36 37; main5; phit91.main7 |
// | main7  | room | -     | door 7 phit11: Symbol5copy7_328; pond phit93: Symbol67_329 (gives 31) | zoom38 39 41; main6; phit11.main8 |
// | main8  | room | -     | exit phit92: Symbol5copy8_343; pt30 Hammer                  | zoom42 45 46 47 49; main7        |
// | zoom1  | C | main1 | desk drawer opMc1: Symbol17_78 (gives 1)                          | downbtn |
// | zoom2  | C | main1 | owl safes' power opMc2: ZXZXAXX_366 (open2)                       | downbtn |
// | zoom3  | C | main1 | owl painting "4 3 5"; sets clue1 on every showing                 | downbtn |
// | zoom4  | C | main1 | left owl safe lockMc1: szjhsrt_65 (gives 9)                       | downbtn |
// | zoom5  | C | main1 | right owl safe lockMc1b: szjhsrtcopy_362 (gives 2)                | downbtn |
// | zoom11 | C | main1 | notice board: portal links link1: CDCD_7, link2: ffedfr_2         | downbtn |
// | zoom15 | C | main1 | window (nothing)                                                  | downbtn |
// | zoom6  | C | main2 | lamp opMc3: fvfcdfcd_211 (open3)                                  | downbtn |
// | zoom7  | C | main2 | chalkboard "2 6 7 4", readable once lit; sets clue3 while open3  | downbtn |
// | zoom8  | C | main2 | star box lockMc2: Symbol5copy_190 (gives 3)                       | downbtn |
// | zoom9  | C | main2 | coin box phit2: Symbol7copy3_208 (takes 3, gives 4)               | downbtn |
// | zoom10 | C | main2 | tool locker phit3: Symbol5_185 (takes 4, gives 5)                 | downbtn |
// | zoom17, zoom22 | C | main2 | rug, bookcase (nothing)                                   | downbtn |
// | zoom12 | C | main3 | pipe phit5: ddffd_220 (takes 6, gives 7)                          | downbtn |
// | zoom13 | C | main3 | tool box opMc4: Symbol2copy2_222 (gives 8)                        | downbtn |
// | zoom14 | C | main3 | toy car phit6: Symbol30_214 (takes 7, then 8 at frame 89; gives 9) | downbtn |
// | zoom16 | C | main3 | moon lock lockMc3: Symbol1copy19_363 (door 3)                     | downbtn |
// | zoom18, zoom23, zoom24 | C | main3 | calendar, shelf, crate (nothing)                  | downbtn |
// | zoom19 | C | main4 | bookshelf pt10 Book                                               | downbtn |
// | zoom20 | C | main4 | drawer pt12 Battery                                               | downbtn |
// | zoom21 | C | main4 | television Tv: Symbol7copy8_235 and its switch opMc5: Symbol36copy_233 | downbtn |
// | zoom25 | C | main4 | television cabinet lockMc5: Symbol5copy5_244 (gives 13)           | downbtn |
// | zoom26 | C | main4 | clover safe power opMc8: Symbol29_257, lockMc4: Symbol5copy4_237 (gives 11) | downbtn |
// | zoom27 | C | main5 | sunflower box cover opMc11: Symbol2copy10_103, lockMc6: Symbol65_267 (gives 17) | downbtn |
// | zoom28 | C | main5 | chair pt14 Clue paper                                             | downbtn |
// | zoom29 | C | main5 | triangle box lockMc11: Symbol45_261 (gives 15)                    | downbtn |
// | zoom30 | C | main5 | notepad phit8: esrjsrtj_271 (takes 15, gives 16)                  | downbtn |
// | zoom31 | C | main5 | plant (nothing)                                                   | downbtn |
// | zoom32 | C | main6 | sideboard pt18 Glass                                              | downbtn |
// | zoom33 | C | main6 | bed pt20 Clue paper                                               | downbtn |
// | zoom34 | C | main6 | cupboard opMc6: Symbol48_313 (gives 19)                           | downbtn |
// | zoom35 | C | main6 | fish chest lockMc7: Symbol49_315 (gives 21)                       | downbtn |
// | zoom36 | C | main6 | lever box leverMc: errderf_275 (door 6)                           | downbtn |
// | zoom37 | C | main6 | lever chart "2 5 6 4"                                             | downbtn |
// | zoom38 | C | main7 | squirrel feeder phit10: Symbol6_290 (takes 21, then 28 at frame 80) | downbtn |
// | zoom39 | C | main7 | wardrobe opMc7: Symbol3copy5_326 (shows "2 5 4 7" once open)      | downbtn |
// | zoom41 | C | main7 | cactus chest lockMc9: Symbol16copy2_331 (gives 22)                | downbtn |
// | zoom42 | C | main8 | apple safe cover opMc12: Symbol2copy6_370, lockMc10: Symbol27_340 (gives 26) | downbtn |
// | zoom45 | C | main8 | glass case phit12: Symbol30copy2_353 (takes 30, gives 23)         | downbtn |
// | zoom46 | C | main8 | wall clock phit13: Symbol59_359 (takes 23, gives 24)              | downbtn |
// | zoom47 | C | main8 | crank box phit14: Symbol58_349 (takes 24, gives 25)               | downbtn |
// | zoom49 | C | main8 | portrait (nothing)                                                | downbtn |
// | iner1  | I | -     | item 1: paper "Read the painting"                                 | closeBtn |
// | iner2  | I | -     | item 9: paper "1 1 2"; sets Clue9_Saw                             | closeBtn |
// | iner3  | I | -     | item 10: book "5 2 5 2"                                           | closeBtn |
// | iner4  | I | -     | item 13: remote phit15: vbvbvbvb_227 (b1: DFF_230, b2: DFF_230copy, gives 27) | closeBtn |
// | iner5  | I | -     | item 14: paper "2 3 9 3"; sets Clue11_Saw                         | closeBtn |
// | iner6  | I | -     | item 16: paper "2 4 6 8"                                          | closeBtn |
// | iner7  | I | -     | item 18: the glass phit16: Symbol8copy3_369 (takes 19, gives 28)  | closeBtn |
// | iner8  | I | -     | item 20: paper "2 4 6"; sets Clue10_Saw                           | closeBtn |
// | iner9  | I | -     | item 25: paper "3 4 5 6 7"                                        | closeBtn |
// | iner10 | I | -     | item 31: the net, pt29 Knob in it (jbhtuykjicopy_131)             | closeBtn |
// | end    | page  |                                                                     |                                   |
// clang-format on
//
// Gates: each room is reached only through the door before it, so no step can be
// skipped: the owl safes give the key of door 1; door 2 needs the axe from room 2's
// chain; door 3 opens once the moon lock is solved with paper 9 read; door 4 needs
// the working remote; door 5 the key of the sunflower box; door 6 the lever box;
// door 7 the knob from the second net; the exit the cutter from the apple safe.

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;

namespace {

using scenery::Place;

const kit::ScenePickUp& pickUpOf(int item) {
    return kit::pickUpOf(scenePickUps(), item);
}

// One thing in the middle of a close-up.
Prop centred(const char* cls, const char* name, double w, double h) {
    return {cls, name, 542 - w / 2, 350 - h / 2};
}

// Where the close-ups' floor meets their wall.
constexpr double kCloseUpFloorY = 600;

// A lock alone in its close-up, in the middle.
Prop lockProp(const char* cls, const char* name) {
    const Look& look = lockDefinition(cls).look;
    return centred(cls, name, look.w, look.h);
}

// The pair of an opener (left) and the lock it powers or uncovers (right).
std::vector<Prop> pair(const char* opener, const char* openerName, const char* lock, const char* lockName) {
    return {{opener, openerName, 50, 170}, {lock, lockName, 556, 190}};
}

// Every close-up of the eight rooms: the piece of its room it is (standing
// on the floor against the back wall unless its row says more), what stands
// in it and the item found there.
std::vector<kit::Spot> spots() {
    auto floor = [](const char* kind, double depth = 0) { return Piece{.kind = kind, .depth = depth}; };
    auto wall = [](const char* kind) { return Piece{.kind = kind, .place = Place::BackWall}; };
    auto on = [](const char* kind, const char* under) {
        return Piece{.kind = kind, .place = Place::OnPiece, .on = under};
    };
    // Opened in its close-up, a piece stands open in its room too.
    auto opens = [](Piece piece, const char* flag) {
        piece.looks.open = flag;
        return piece;
    };
    // A piece only ever seen full (a chalkboard written on).
    auto shownFull = [](Piece piece) {
        piece.looks.shownFull = true;
        return piece;
    };
    auto lights = [](Piece piece, const char* flag) {
        piece.looks.lit = flag;
        return piece;
    };
    return {
        // Room 1, the study
        {.zoom = 1,
         .room = "main1",
         .caption = "Desk",
         .props = {centred("Symbol17_78", "opMc1", 380, 260)},
         .piece = opens(floor("desk"), "open1")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Switch panel",
         .props = {centred("ZXZXAXX_366", "opMc2", 380, 260)},
         .piece = lights(wall("lightpanel"), "open2")},
        {.zoom = 3,
         .room = "main1",
         .caption = "Painting",
         .props = {centred("OwlPainting", "painting", 420, 220)},
         .clue = "clue1",
         .piece = wall("picture")},
        {.zoom = 4,
         .room = "main1",
         .caption = "Left safe",
         .props = {lockProp("szjhsrt_65", "lockMc1")},
         .piece = opens(floor("safe:brown"), "puzzlesolved1")},
        {.zoom = 5,
         .room = "main1",
         .caption = "Right safe",
         .props = {lockProp("szjhsrtcopy_362", "lockMc1b")},
         .piece = opens(floor("safe:grey"), "puzzlesolved1")},
        {.zoom = 11,
         .room = "main1",
         .caption = "Notice board",
         .props = {{"CDCD_7", "link1", 330, 300}, {"ffedfr_2", "link2", 570, 300}},
         .piece = wall("noticeboard")},
        {.zoom = 15, .room = "main1", .caption = "Window", .piece = wall("window")},
        // Room 2, the living room
        {.zoom = 6,
         .room = "main2",
         .caption = "Lamp",
         .props = {centred("fvfcdfcd_211", "opMc3", 380, 260)},
         .piece = lights(floor("lamp"), "open3")},
        {.zoom = 7,
         .room = "main2",
         .caption = "Chalkboard",
         .props = {{"StarBoard", "board", 542 - kChalkboardW / 2, 110}},
         .piece = shownFull(wall("chalkboard"))},
        {.zoom = 8,
         .room = "main2",
         .caption = "Star box",
         .props = {lockProp("Symbol5copy_190", "lockMc2")},
         .piece = opens(on("jewelbox", "table"), "puzzlesolved2")},
        {.zoom = 9,
         .room = "main2",
         .caption = "Coin box",
         .props = {kit::nearProp("Symbol7copy3_208", "phit2", "strongbox")},
         .piece = opens(on("strongbox", "table"), "lighter_hitted")},
        {.zoom = 10,
         .room = "main2",
         .caption = "Tool locker",
         .props = {kit::nearProp("Symbol5_185", "phit3", "locker")},
         .piece = opens(floor("locker"), "cloth_hitted")},
        {.zoom = 17, .room = "main2", .caption = "Rug", .piece = {.kind = "rug", .depth = 0.6}},
        {.zoom = 22, .room = "main2", .caption = "Bookcase", .piece = floor("bookcase")},
        // Room 3, the workshop
        {.zoom = 12,
         .room = "main3",
         .caption = "Pipe",
         .emoji = "🚰",
         .props = {kit::nearProp("ddffd_220", "phit5", "pipe")},
         .piece = wall("pipe")},
        {.zoom = 13,
         .room = "main3",
         .caption = "Tool box",
         .props = {centred("Symbol2copy2_222", "opMc4", 380, 260)},
         .piece = opens(on("toolbox", "zoom24"), "open4")},
        {.zoom = 14,
         .room = "main3",
         .caption = "Toy car",
         .emoji = "🚙",
         .props = {kit::nearProp("Symbol30_214", "phit6", "car")},
         .piece = {.kind = "car", .box = plat::Rect{170, 566, 150, 70}}},
        {.zoom = 16,
         .room = "main3",
         .caption = "Door lock",
         .props = {lockProp("Symbol1copy19_363", "lockMc3")},
         .piece = wall("dialpanel")},
        {.zoom = 18, .room = "main3", .caption = "Calendar", .piece = wall("calendar")},
        {.zoom = 23, .room = "main3", .caption = "Shelf", .piece = wall("shelf")},
        {.zoom = 24,
         .room = "main3",
         .caption = "Crate",
         .piece = {.kind = "woodbox", .box = plat::Rect{330, 420, 150, 92}}},
        // Room 4, the office
        {.zoom = 19, .room = "main4", .caption = "Bookshelf", .pickUp = 10, .piece = floor("bookcase")},
        {.zoom = 20, .room = "main4", .caption = "Drawer", .pickUp = 12, .piece = floor("drawers")},
        {.zoom = 21,
         .room = "main4",
         .caption = "Television",
         .props = {{"Symbol7copy8_235", "Tv", 70, 170}, {"Symbol36copy_233", "opMc5", 610, 160}},
         .piece = lights(on("tv", "zoom25"), "open5")},
        {.zoom = 25,
         .room = "main4",
         .caption = "TV cabinet",
         .props = {lockProp("Symbol5copy5_244", "lockMc5")},
         .piece = opens(floor("tvcabinet"), "puzzlesolved5")},
        {.zoom = 26,
         .room = "main4",
         .caption = "Clover safe",
         .props = pair("Symbol29_257", "opMc8", "Symbol5copy4_237", "lockMc4"),
         .piece = opens(floor("safe:green"), "puzzlesolved4")},
        // Room 5, the hall
        {.zoom = 27,
         .room = "main5",
         .caption = "Sunflower box",
         .props = pair("Symbol2copy10_103", "opMc11", "Symbol65_267", "lockMc6"),
         .piece = opens(on("box:yellow", "table"), "puzzlesolved6")},
        {.zoom = 28, .room = "main5", .caption = "Chair", .pickUp = 14, .piece = floor("chair", 0.3)},
        {.zoom = 29,
         .room = "main5",
         .caption = "Triangle box",
         .props = {lockProp("Symbol45_261", "lockMc11")},
         .piece = opens(floor("chest:red", 0.2), "puzzlesolved11")},
        {.zoom = 30,
         .room = "main5",
         .caption = "Notepad",
         .props = {kit::nearProp("esrjsrtj_271", "phit8", "pad")},
         .piece = on("pad", "table")},
        {.zoom = 31, .room = "main5", .caption = "Plant", .piece = floor("plant")},
        // Room 6, the bedroom
        {.zoom = 32, .room = "main6", .caption = "Sideboard", .pickUp = 18, .piece = floor("counter")},
        {.zoom = 33, .room = "main6", .caption = "Bed", .pickUp = 20, .piece = floor("bed")},
        {.zoom = 34,
         .room = "main6",
         .caption = "Cupboard",
         .props = {centred("Symbol48_313", "opMc6", 380, 260)},
         .piece = opens(floor("cupboard"), "open6")},
        {.zoom = 35,
         .room = "main6",
         .caption = "Fish chest",
         .props = {lockProp("Symbol49_315", "lockMc7")},
         .piece = opens(floor("chest:blue", 0.4), "puzzlesolved7")},
        {.zoom = 36,
         .room = "main6",
         .caption = "Lever box",
         .props = {lockProp("errderf_275", "leverMc")},
         .piece = wall("screwpanel")},
        {.zoom = 37,
         .room = "main6",
         .caption = "Lever chart",
         .props = {centred("LeverChart", "chart", 420, 220)},
         .piece = wall("chart")},
        // Room 7, the garden room
        {.zoom = 38,
         .room = "main7",
         .caption = "Feeder",
         .emoji = "🐿️",
         .props = {kit::nearProp("Symbol6_290", "phit10", "cage")},
         .piece = {.kind = "cage", .box = plat::Rect{730, 396, 84, 116}}},
        {.zoom = 39,
         .room = "main7",
         .caption = "Wardrobe",
         .props = {kit::nearProp("Symbol3copy5_326", "opMc7", "wardrobe")},
         .piece = opens(floor("wardrobe"), "open7")},
        {.zoom = 41,
         .room = "main7",
         .caption = "Cactus chest",
         .props = {lockProp("Symbol16copy2_331", "lockMc9")},
         .piece = opens(floor("trunk:green", 0.3), "puzzlesolved9")},
        // Room 8, the cellar
        {.zoom = 42,
         .room = "main8",
         .caption = "Apple safe",
         .props = pair("Symbol2copy6_370", "opMc12", "Symbol27_340", "lockMc10"),
         .piece = opens(floor("safe:red"), "puzzlesolved10")},
        {.zoom = 45,
         .room = "main8",
         .caption = "Glass case",
         .props = {kit::nearProp("Symbol30copy2_353", "phit12", "display")},
         .piece = opens(floor("display"), "hitFin4")},
        {.zoom = 46,
         .room = "main8",
         .caption = "Wall clock",
         .props = {kit::nearProp("Symbol59_359", "phit13", "clock")},
         .piece = opens(wall("clock"), "hitFin5")},
        {.zoom = 47,
         .room = "main8",
         .caption = "Crank box",
         .props = {kit::nearProp("Symbol58_349", "phit14", "toolcase")},
         .piece = {.kind = "toolcase", .box = plat::Rect{640, 548, 130, 84}, .looks = {.open = "hitFin6"}}},
        {.zoom = 49, .room = "main8", .caption = "Portrait", .piece = wall("picture")},
    };
}

// A room drawn from the spots, with its still pieces, its door (a clip of the
// level's own, kept clear) and the way back to the room before it.
SceneEntry room(const char* label, const char* caption, const char* theme, const std::vector<kit::Spot>& all,
                std::vector<StillPiece> still, const char* doorClass, const char* door, const char* next,
                const char* flag, int last, const char* back, const char* backCaption,
                std::vector<plat::Rect> keepClear = {}) {
    keepClear.push_back(kDoorBox);
    // The spots laid out with the still pieces, which they may stand on.
    SceneEntry e = kit::room(label, caption, theme);
    e.pieces = std::move(still);
    kit::addSpots(e, all, pickUpOf, keepClear);
    if (back) {
        e.hotspots.push_back(kit::arrow(back, kit::Side::Left, backCaption));
        kit::layOut(e, keepClear);
    }
    e.props.push_back({doorClass, door, kDoorBox.x, kDoorBox.y});
    if (next) e.ways = {{.prop = door, .child = next, .flags = {flag}, .frame = last}};
    return e;
}

// A clue flag set by an item close-up on every showing.
std::function<void(GameMc&)> sets(const char* flag) {
    return [flag](GameMc& g) { g.setFlag(flag); };
}

StillPiece still(const char* name, Piece piece) {
    return {name, std::move(piece)};
}

} // namespace

void addScenes(LevelConfig& c) {
    const std::vector<kit::Spot> all = spots();
    const plat::Rect stick{600, 560, 90, 90}, hammer{420, 560, 90, 90};

    // The first room writes no save: a game counts as started once the clock ticks,
    // an item is taken or another scene is shown.
    SceneEntry main1 = room("main1", "Room 1", "study", all, {still("rug", {.kind = "rug", .depth = 0.6})},
                            "Symbol5_46", "phit1", "main2", "syringe_hitted", 32, nullptr, nullptr);
    main1.writesSaved = false;
    SceneEntry main2 =
        room("main2", "Room 2", "living", all, {still("table", {.kind = "table", .depth = 0.2})},
             "Symbol5copy_189", "phit4", "main3", "cutter_hitted", 56, "main1", "Back to room 1");
    SceneEntry main3 = room("main3", "Room 3", "workshop", all, {}, "Symbol5copy2_216", "phit7", "main4",
                            "cutter_taken8", 30, "main2", "Back to room 2", {stick});
    main3.props.push_back({"StickPick", "stickPick", stick.x + stick.w / 2, stick.y + stick.h / 2});
    SceneEntry main4 =
        room("main4", "Room 4", "office", all, {still("lamp", {.kind = "lamp"})}, "Symbol5copy3_226",
             "phit16", "main5", "syringe_hitted15", 31, "main3", "Back to room 3");
    SceneEntry main5 =
        room("main5", "Room 5", "hall", all, {still("table", {.kind = "table", .depth = 0.2})},
             "Symbol5copy6_259", "phit9", "main6", "item_hitted1", 23, "main4", "Back to room 4");
    SceneEntry main6 = room("main6", "Room 6", "bedroom", all, {}, "Symbol5copy4_274", "phit91", "main7",
                            "allcoins_hitted", 18, "main5", "Back to room 5");
    SceneEntry main7 = room("main7", "Room 7", "garden", all, {}, "Symbol5copy7_328", "phit11", "main8",
                            "item_hitted2", 28, "main6", "Back to room 6", {kPondBox});
    main7.props.push_back({"Symbol67_329", "phit93", kPondBox.x, kPondBox.y});
    SceneEntry main8 = room("main8", "Room 8", "cellar", all, {}, "Symbol5copy8_343", "phit92", nullptr,
                            nullptr, 0, "main7", "Back to room 7", {hammer});
    main8.props.push_back({"HammerPick", "hammerPick", hammer.x + hammer.w / 2, hammer.y + hammer.h / 2});

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3, main4, main5, main6, main7, main8});
    for (const kit::Spot& spot : all) {
        SceneEntry e = kit::spotCloseUp(spot, pickUpOf, 640);
        // The chalkboard counts as read only while the lamp beside it is lit.
        if (spot.zoom == 7) addClueToScene(e, "clue3", {"open3"});
        // A lock sits on the front of its piece, seen near: alone in its close-up, the
        // piece stands in the middle; beside the opener that powers or uncovers it,
        // the piece stands round it. The lever box's front is the lock itself.
        const Prop* last = spot.props.empty() ? nullptr : &spot.props.back();
        bool lock = last && last->name.rfind("lockMc", 0) == 0;
        if (lock && !spot.piece.kind.empty()) {
            Piece near = spot.piece;
            const Look& look = lockDefinition(last->className).look;
            near.box = spot.props.size() == 1 ? kit::nearBox(spot.piece)
                                              : plat::Rect{last->x - 40, last->y - 90, look.w + 80,
                                                           kCloseUpFloorY - last->y + 90};
            if (near.place == Place::OnPiece) near.place = Place::Floor;
            near.on.clear();
            e.pieces = {{"", near}};
        }
        c.scenes.push_back(std::move(e));
    }
    c.scenes.push_back(kit::page("end"));

    // Item close-ups; the ones whose item gave what the level needs hide it again on closing.
    Prop paper = {"", "note", 282, 200};
    auto note = [&](const char* cls) {
        Prop p = paper;
        p.className = cls;
        return std::vector<Prop>{p};
    };
    addInerWindow(c, {.label = "iner1",
                      .item = 1,
                      .caption = "Clue paper",
                      .props = note("PaperNote1"),
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner2",
                      .item = 9,
                      .caption = "Clue paper",
                      .props = note("PaperNote9"),
                      .itemPicture = false,
                      .script = sets("Clue9_Saw")});
    addInerWindow(
        c,
        {.label = "iner3", .item = 10, .caption = "Book", .props = note("BookNote"), .itemPicture = false});
    addInerWindow(c, {.label = "iner4",
                      .item = 13,
                      .caption = "Remote",
                      .props = {{"vbvbvbvb_227", "phit15", 242, 110}},
                      .itemPicture = false,
                      .rehide = {{"i13", {"cutter_taken6"}, {13}}}});
    addInerWindow(c, {.label = "iner5",
                      .item = 14,
                      .caption = "Clue paper",
                      .props = note("PaperNote14"),
                      .itemPicture = false,
                      .script = sets("Clue11_Saw")});
    addInerWindow(c, {.label = "iner6",
                      .item = 16,
                      .caption = "Clue paper",
                      .props = note("PaperNote16"),
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner7",
                      .item = 18,
                      .caption = "Glass",
                      .props = {{"Symbol8copy3_369", "phit16", 432, 150}},
                      .itemPicture = false,
                      .rehide = {{"i18", {"cutter_taken7"}, {18}}}});
    addInerWindow(c, {.label = "iner8",
                      .item = 20,
                      .caption = "Clue paper",
                      .props = note("PaperNote20"),
                      .itemPicture = false,
                      .script = sets("Clue10_Saw")});
    addInerWindow(c, {.label = "iner9",
                      .item = 25,
                      .caption = "Clue paper",
                      .props = note("PaperNote25"),
                      .itemPicture = false});
    addInerWindow(c, {.label = "iner10",
                      .item = 31,
                      .caption = "Fish net",
                      .props = {{"jbhtuykjicopy_131", "netMc", 800, 300}},
                      .rehide = {{"i31", {"cutter_taken10"}, {31}}}});
}

} // namespace level09
