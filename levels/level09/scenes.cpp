// The scene table of the corridor: eight rooms in a row, 45 close-ups, ten item
// close-ups. Every room but the first has a way back to the room before it; the
// way on is the doorway inside the open door.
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

using kit::Side;

// Doorways stand in rows of four left of the door.
const kit::DoorwayGrid kGrid{.x = 52,
                             .y = 90,
                             .dx = 190,
                             .dy = 250,
                             .perRow = 4,
                             .emojiDx = 18,
                             .emojiSize = 96,
                             .arrowDy = 104,
                             .w = 140,
                             .h = 44};

// A room with its door, whose doorway (named like the room behind it) is there
// once the door's flag is set and the door stands open on its last frame.
SceneEntry room(const char* label, const char* caption, std::vector<kit::Doorway> doorways,
                const char* doorClass, const char* door, const char* next, const char* flag, int last) {
    SceneEntry e = kit::room(label, caption);
    kit::addDoorways(e, doorways, kGrid);
    e.props.push_back({doorClass, door, 830, 110});
    if (next) e.ways = {{.prop = door, .child = next, .flags = {flag}, .frame = last}};
    return e;
}

SceneEntry closeUp(const char* label, const char* room, const char* caption, std::vector<Prop> props,
                   std::vector<Furniture> furniture = {}) {
    SceneEntry e = kit::closeUp(label, caption, room);
    e.props = std::move(props);
    e.furniture = std::move(furniture);
    return e;
}

// One thing in the middle of a close-up.
Prop centred(const char* cls, const char* name, double w, double h) {
    return {cls, name, 542 - w / 2, 350 - h / 2};
}

// A close-up with nothing to do: the furniture and what the player sees there.
SceneEntry empty(const char* label, const char* room, const char* caption, const char* emoji) {
    return closeUp(label, room, caption, {}, {{emoji, 442, 200, 200, "Nothing useful here."}});
}

// A close-up where a pick-up lies on its furniture.
SceneEntry pickUpScene(const char* label, const char* room, const char* caption, const char* furniture,
                       const kit::ScenePickUp& pu) {
    SceneEntry e = closeUp(label, room, caption, {{furniture, "", 300, 200}});
    kit::addPickUp(e, pu, 640, 300);
    return e;
}

// The pair of an opener (left) and the lock it powers or uncovers (right).
std::vector<Prop> pair(const char* opener, const char* openerName, const char* lock, const char* lockName) {
    return {{opener, openerName, 50, 170}, {lock, lockName, 556, 190}};
}

// A clue flag set by an item close-up on every showing.
std::function<void(GameMc&)> sets(const char* flag) {
    return [flag](GameMc& g) { g.setFlag(flag); };
}

} // namespace

void addScenes(LevelConfig& c) {
    // The first room writes no save: a game counts as started once the clock ticks,
    // an item is taken or another scene is shown.
    SceneEntry main1 = room("main1", "Room 1",
                            {{"zoom1", "Desk", "🗄️"},
                             {"zoom2", "Switch panel", "🎛️"},
                             {"zoom3", "Painting", "🖼️"},
                             {"zoom4", "Left safe", "🦉"},
                             {"zoom5", "Right safe", "🦉"},
                             {"zoom11", "Notice board", "📌"},
                             {"zoom15", "Window", "🪟"}},
                            "Symbol5_46", "phit1", "main2", "syringe_hitted", 32);
    main1.writesSaved = false;

    SceneEntry main2 = room("main2", "Room 2",
                            {{"zoom6", "Lamp", "🕯️"},
                             {"zoom7", "Chalkboard", "⬛"},
                             {"zoom8", "Star box", "⭐"},
                             {"zoom9", "Coin box", "🎰"},
                             {"zoom10", "Tool locker", "🧰"},
                             {"zoom17", "Rug", "🧶"},
                             {"zoom22", "Bookcase", "📚"}},
                            "Symbol5copy_189", "phit4", "main3", "cutter_hitted", 56);
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "Back to room 1"));

    SceneEntry main3 = room("main3", "Room 3",
                            {{"zoom12", "Pipe", "🚰"},
                             {"zoom13", "Tool box", "🧰"},
                             {"zoom14", "Toy car", "🚙"},
                             {"zoom16", "Door lock", "🌙"},
                             {"zoom18", "Calendar", "📅"},
                             {"zoom23", "Shelf", "🗃️"},
                             {"zoom24", "Crate", "📦"}},
                            "Symbol5copy2_216", "phit7", "main4", "cutter_taken8", 30);
    main3.props.push_back({"StickPick", "stickPick", 640, 400});
    main3.hotspots.push_back(kit::arrow("main2", Side::Left, "Back to room 2"));

    SceneEntry main4 = room("main4", "Room 4",
                            {{"zoom19", "Bookshelf", "📚"},
                             {"zoom20", "Drawer", "🗄️"},
                             {"zoom21", "Television", "📺"},
                             {"zoom25", "TV cabinet", "🗃️"},
                             {"zoom26", "Clover safe", "🍀"}},
                            "Symbol5copy3_226", "phit16", "main5", "syringe_hitted15", 31);
    kit::addRoomCopy(main4, bookPick(), "zoom19");
    kit::addRoomCopy(main4, batteryPick(), "zoom20");
    main4.hotspots.push_back(kit::arrow("main3", Side::Left, "Back to room 3"));

    SceneEntry main5 = room("main5", "Room 5",
                            {{"zoom27", "Sunflower box", "🌻"},
                             {"zoom28", "Chair", "🪑"},
                             {"zoom29", "Triangle box", "🔺"},
                             {"zoom30", "Notepad", "🗒️"},
                             {"zoom31", "Plant", "🪴"}},
                            "Symbol5copy6_259", "phit9", "main6", "item_hitted1", 23);
    kit::addRoomCopy(main5, paperPick14(), "zoom28");
    main5.hotspots.push_back(kit::arrow("main4", Side::Left, "Back to room 4"));

    SceneEntry main6 = room("main6", "Room 6",
                            {{"zoom32", "Sideboard", "🍽️"},
                             {"zoom33", "Bed", "🛏️"},
                             {"zoom34", "Cupboard", "🚪"},
                             {"zoom35", "Fish chest", "🐟"},
                             {"zoom36", "Lever box", "⚙️"},
                             {"zoom37", "Lever chart", "📜"}},
                            "Symbol5copy4_274", "phit91", "main7", "allcoins_hitted", 18);
    kit::addRoomCopy(main6, glassPick(), "zoom32");
    kit::addRoomCopy(main6, paperPick20(), "zoom33");
    main6.hotspots.push_back(kit::arrow("main5", Side::Left, "Back to room 5"));

    SceneEntry main7 =
        room("main7", "Room 7",
             {{"zoom38", "Feeder", "🐿️"}, {"zoom39", "Wardrobe", "👗"}, {"zoom41", "Cactus chest", "🌵"}},
             "Symbol5copy7_328", "phit11", "main8", "item_hitted2", 28);
    main7.props.push_back({"Symbol67_329", "phit93", 250, 320});
    main7.hotspots.push_back(kit::arrow("main6", Side::Left, "Back to room 6"));

    SceneEntry main8 = room("main8", "Room 8",
                            {{"zoom42", "Apple safe", "🍎"},
                             {"zoom45", "Glass case", "🪟"},
                             {"zoom46", "Wall clock", "🕰️"},
                             {"zoom47", "Crank box", "📦"},
                             {"zoom49", "Portrait", "🖼️"}},
                            "Symbol5copy8_343", "phit92", nullptr, nullptr, 0);
    main8.props.push_back({"HammerPick", "hammerPick", 450, 400});
    main8.hotspots.push_back(kit::arrow("main7", Side::Left, "Back to room 7"));

    SceneEntry zoom3 = closeUp("zoom3", "main1", "Painting", {centred("OwlPainting", "painting", 420, 220)});
    addClueToScene(zoom3, "clue1");
    SceneEntry zoom7 = closeUp("zoom7", "main2", "Chalkboard", {centred("StarBoard", "board", 460, 240)});
    addClueToScene(zoom7, "clue3", {"open3"});

    c.scenes = kit::startPages();
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            main2,
            main3,
            main4,
            main5,
            main6,
            main7,
            main8,
            // Room 1
            closeUp("zoom1", "main1", "Desk", {centred("Symbol17_78", "opMc1", 380, 260)}),
            closeUp("zoom2", "main1", "Switch panel", {centred("ZXZXAXX_366", "opMc2", 380, 260)}),
            zoom3,
            closeUp("zoom4", "main1", "Left safe", {centred("szjhsrt_65", "lockMc1", 400, 220)}),
            closeUp("zoom5", "main1", "Right safe", {centred("szjhsrtcopy_362", "lockMc1b", 400, 220)}),
            closeUp("zoom11", "main1", "Notice board",
                    {{"CDCD_7", "link1", 330, 300}, {"ffedfr_2", "link2", 570, 300}},
                    {{"📌", 492, 130, 100, "Games on the web"}}),
            empty("zoom15", "main1", "Window", "🪟"),
            // Room 2
            closeUp("zoom6", "main2", "Lamp", {centred("fvfcdfcd_211", "opMc3", 380, 260)}),
            zoom7,
            closeUp("zoom8", "main2", "Star box", {centred("Symbol5copy_190", "lockMc2", 400, 220)}),
            closeUp("zoom9", "main2", "Coin box", {centred("Symbol7copy3_208", "phit2", 420, 280)}),
            closeUp("zoom10", "main2", "Tool locker", {centred("Symbol5_185", "phit3", 420, 280)}),
            empty("zoom17", "main2", "Rug", "🧶"),
            empty("zoom22", "main2", "Bookcase", "📚"),
            // Room 3
            closeUp("zoom12", "main3", "Pipe", {centred("ddffd_220", "phit5", 420, 280)}),
            closeUp("zoom13", "main3", "Tool box", {centred("Symbol2copy2_222", "opMc4", 380, 260)}),
            closeUp("zoom14", "main3", "Toy car", {centred("Symbol30_214", "phit6", 420, 280)}),
            closeUp("zoom16", "main3", "Door lock", {centred("Symbol1copy19_363", "lockMc3", 400, 220)}),
            empty("zoom18", "main3", "Calendar", "📅"),
            empty("zoom23", "main3", "Shelf", "🗃️"),
            empty("zoom24", "main3", "Crate", "📦"),
            // Room 4
            pickUpScene("zoom19", "main4", "Bookshelf", "Bookshelf", bookPick()),
            pickUpScene("zoom20", "main4", "Drawer", "DrawerOpen", batteryPick()),
            closeUp("zoom21", "main4", "Television",
                    {{"Symbol7copy8_235", "Tv", 70, 170}, {"Symbol36copy_233", "opMc5", 610, 160}}),
            closeUp("zoom25", "main4", "TV cabinet", {centred("Symbol5copy5_244", "lockMc5", 400, 220)}),
            closeUp("zoom26", "main4", "Clover safe",
                    pair("Symbol29_257", "opMc8", "Symbol5copy4_237", "lockMc4")),
            // Room 5
            closeUp("zoom27", "main5", "Sunflower box",
                    pair("Symbol2copy10_103", "opMc11", "Symbol65_267", "lockMc6")),
            pickUpScene("zoom28", "main5", "Chair", "Chair", paperPick14()),
            closeUp("zoom29", "main5", "Triangle box", {centred("Symbol45_261", "lockMc11", 400, 220)}),
            closeUp("zoom30", "main5", "Notepad", {centred("esrjsrtj_271", "phit8", 420, 280)}),
            empty("zoom31", "main5", "Plant", "🪴"),
            // Room 6
            pickUpScene("zoom32", "main6", "Sideboard", "Sideboard", glassPick()),
            pickUpScene("zoom33", "main6", "Bed", "Bed", paperPick20()),
            closeUp("zoom34", "main6", "Cupboard", {centred("Symbol48_313", "opMc6", 380, 260)}),
            closeUp("zoom35", "main6", "Fish chest", {centred("Symbol49_315", "lockMc7", 400, 220)}),
            closeUp("zoom36", "main6", "Lever box", {centred("errderf_275", "leverMc", 400, 220)}),
            closeUp("zoom37", "main6", "Lever chart", {centred("LeverChart", "chart", 420, 220)}),
            // Room 7
            closeUp("zoom38", "main7", "Feeder", {centred("Symbol6_290", "phit10", 420, 280)}),
            closeUp("zoom39", "main7", "Wardrobe", {centred("Symbol3copy5_326", "opMc7", 380, 260)}),
            closeUp("zoom41", "main7", "Cactus chest", {centred("Symbol16copy2_331", "lockMc9", 400, 220)}),
            // Room 8
            closeUp("zoom42", "main8", "Apple safe",
                    pair("Symbol2copy6_370", "opMc12", "Symbol27_340", "lockMc10")),
            closeUp("zoom45", "main8", "Glass case", {centred("Symbol30copy2_353", "phit12", 420, 280)}),
            closeUp("zoom46", "main8", "Wall clock", {centred("Symbol59_359", "phit13", 420, 280)}),
            closeUp("zoom47", "main8", "Crank box", {centred("Symbol58_349", "phit14", 420, 280)}),
            empty("zoom49", "main8", "Portrait", "🖼️"),
            kit::page("end"),
        });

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
                      .props = {{"Symbol8copy3_369", "phit16", 332, 200}},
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
