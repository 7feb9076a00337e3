// The scene table of the jigsaw level. The rooms are drawn from the table of
// spots (a hall, a kitchen, an attic): each close-up is a piece of its room.
//
// clang-format off
// | label  | kind | back  | holds (instance: class)                                             | ways in                          |
// |--------|------|-------|---------------------------------------------------------------------|----------------------------------|
// | start, inst, game | pages                                                                      |                                  |
// | main1  | room | -     | hall: kitchen door roomDoor: Symbol29copy4_27 (child main2 once open1, on its last frame); link linkMc: rtjcopy3_9 low in a corner; views pt8 pt9 (unwired); records, no "saved" | start; arrow in main3 and main2 |
// |        |      |       | zoom2 zoom5 zoom4 zoom14 zoom18 zoom23; arrow main3        |                                  |
// | main2  | room | -     | kitchen: lhit (ladder spot), lmc (the set-up Ladder, shown once ladder_hitted); views pt1 pt23 (unwired) | roomDoor.main2 (open1) |
// |        |      |       | zoom12 zoom17 zoom22 zoom7 zoom11 zoom15 zoom16, zoom10 (only once ladder_hitted); arrow main1 | |
// | main3  | room | -     | attic: the way out exitMc: YUYcopy2_209 (child zoom24 on frame 1 and at "a2"); views pt3 pt10 pt12 pt24 pt17 (unwired); records nothing | arrow in main1; doorMc's end |
// |        |      |       | zoom6 zoom3 zoom8 zoom13 zoom19 zoom20 zoom21 zoom1; arrow main1 |                              |
// | zoom2  | C    | main1 | hungry dog dmc: Symbol26_211 (nhit; gives Dirty Plate 2)            | main1                            |
// | zoom5  | C    | main1 | cracked wall hmc: Symbol8_56 (hhit; Handle 5)                       | main1                            |
// | zoom4  | C    | main1 | cabinet door coverMc: ikbl_286 (open3), cabinet lock lockMc: jvvd_218 (Dice 7) | main1                 |
// | zoom14 | C    | main1 | pt8 Ladder (takeFun8)                                               | main1                            |
// | zoom18 | C    | main1 | pt9 Key (takeFun9)                                                  | main1                            |
// | zoom23 | C    | main1 | painting: the clock lock's code 4 3 (sets clue_seen6)               | main1                            |
// | zoom10 | C    | main2 | high box highBox: yuv_172 (open4; Puzzle 11)                        | main2, once ladder_hitted        |
// | zoom12 | C    | main2 | pt1 Food (takeFun1)                                                 | main2                            |
// | zoom17 | C    | main2 | pt23 Suitcase (takeFun23)                                           | main2                            |
// | zoom22 | C    | main2 | poster: the buttons' order (sets clue_seen7)                        | main2                            |
// | zoom7  | C    | main2 | clock case lockMc: Symbol46_224 (Wooden Clock 16)                   | main2                            |
// | zoom11 | C    | main2 | three buttons pressMc: Symbol18copy2_257 (S1..S3; Clue Paper 15)    | main2                            |
// | zoom15 | C    | main2 | jigsaw board puzzleMc: Symbol1copy17_175 (phit1..4, p1..p4; Dice 13) | main2                          |
// | zoom16 | C    | main2 | dice board drawMc: szjhsrt_185 (dhit, d1 d2; Badge 14)              | main2                            |
// | zoom6  | C    | main3 | drawer dmc: hjdhj_194 (hhit, then mc at "a2"; Crushed Paper 6)      | main3                            |
// | zoom3  | C    | main3 | tool box lockMc: Symbol24copy3_41 (Hammer 4)                        | main3                            |
// | zoom8  | C    | main3 | attic chest lockMc: Symbol16copy_231 (open: the clock case's code)  | main3                            |
// | zoom13 | C    | main3 | pt3 Cloth (takeFun3)                                                | main3                            |
// | zoom19 | C    | main3 | pt10 Puzzle (takeFun10)                                             | main3                            |
// | zoom20 | C    | main3 | pt12 Puzzle (takeFun12)                                             | main3                            |
// | zoom21 | C    | main3 | pt24 Balloon (takeFun24)                                            | main3                            |
// | zoom1  | C    | main3 | pt17 Pot (takeFun17)                                                | main3                            |
// | zoom24 | C    | main3 | the door doorMc: YUYcopy3_280 (khit; both keys, then to main3)      | exitMc.zoom24                    |
// | iner1  | I    | -     | Dirty Plate (2): plateMc: vhdk_283 (chit; the tool box's code)      | its slot                         |
// | iner2  | I    | -     | Crushed Paper (6): the cabinet lock's code                          | its slot                         |
// | iner3  | I    | -     | Suitcase (23): boxMc: Symbol39_163 (khit; Puzzle 18)                | its slot                         |
// | iner4  | I    | -     | Badge (14): badgeMc: Symbol1copy18_186 (open7; Needle 19)           | its slot                         |
// | iner5  | I    | -     | Balloon (24): balloonMc: balloon_221 (nhit; Clue Paper 20)          | its slot                         |
// | iner6  | I    | -     | Clue Paper (20): cmc: gdjg_289 (chit; the attic chest's code)       | its slot                         |
// | iner7  | I    | -     | Wooden Clock (16): lockMc: Symbol48_291 (Key 21)                    | its slot                         |
// | iner8  | I    | -     | Pot (17): potMc: Symbol5copy12_228 (open6; Key 22)                  | its slot                         |
// | end    | page |       | score, play again                                                   |                                  |
// clang-format on
//
// The kitchen lies behind the hall's door, which opens with a click; the way
// out is the attic's door, whose close-up takes the two keys. The locks that
// use up an item stand in close-ups of their own, never in that item's close-up,
// so closing it between the solve and the pick-up can lose no reward.

#include "levels/level26/level.h"

namespace level26 {

using namespace engine;
using kit::hung;
using kit::nearProp;
using kit::onTop;
using kit::opensWith;
using kit::Side;
using kit::standing;

namespace {

// The close-ups, in the order of their frames, each the piece of its room
// that leads there.
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        // The hall
        {.zoom = 2,
         .room = "main1",
         .caption = "Dog",
         .props = {kit::centred("Symbol26_211", "dmc", 360, 240)},
         .piece = {.emoji = "🐕", .place = scenery::Place::Floor, .depth = 0.45}},
        {.zoom = 5,
         .room = "main1",
         .caption = "Cracked wall",
         .props = {kit::centred("Symbol8_56", "hmc", 360, 240)},
         .piece = hung("plaster")},
        {.zoom = 4,
         .room = "main1",
         .caption = "Cabinet",
         .props = {{"ikbl_286", "coverMc", 60, 150}, {"jvvd_218", "lockMc", 560, 260}},
         .piece = opensWith(standing("cabinet"), "open3")},
        {.zoom = 14, .room = "main1", .caption = "Curtain", .pickUp = 8, .piece = hung("curtain")},
        {.zoom = 18, .room = "main1", .caption = "Shelf", .pickUp = 9, .piece = hung("shelf")},
        {.zoom = 23,
         .room = "main1",
         .caption = "Painting",
         .props = {kit::centred("PaintingNote", "note", 360, 170)},
         .clue = "clue_seen6",
         .piece = hung("picture")},
        // The kitchen
        {.zoom = 10,
         .room = "main2",
         .caption = "High shelf",
         .props = {nearProp("yuv_172", "highBox", "box")},
         .piece = {.kind = "boxshelf", .box = kHighShelf}},
        {.zoom = 12, .room = "main2", .caption = "Counter", .pickUp = 1, .piece = standing("counter")},
        {.zoom = 17, .room = "main2", .caption = "Wardrobe", .pickUp = 23, .piece = standing("wardrobe")},
        {.zoom = 22,
         .room = "main2",
         .caption = "Poster",
         .props = {kit::centred("PosterNote", "note", 560, 170)},
         .clue = "clue_seen7",
         .piece = hung("poster")},
        {.zoom = 7,
         .room = "main2",
         .caption = "Clock case",
         .props = {kit::centred("Symbol46_224", "lockMc", 450, 170)},
         .piece = opensWith(standing("glasscabinet"), "puzzlesolved4")},
        {.zoom = 11,
         .room = "main2",
         .caption = "Buttons",
         .props = {kit::centred("Symbol18copy2_257", "pressMc", 320, 170)},
         .piece = hung("buttonpanel")},
        {.zoom = 15,
         .room = "main2",
         .caption = "Jigsaw board",
         .props = {kit::centred("Symbol1copy17_175", "puzzleMc", 400, 300)},
         .piece = hung("board")},
        {.zoom = 16,
         .room = "main2",
         .caption = "Dice board",
         .props = {kit::centred("szjhsrt_185", "drawMc", 360, 300)},
         .piece = standing("cardtable", 0.3)},
        // The attic
        {.zoom = 6,
         .room = "main3",
         .caption = "Drawer",
         .props = {nearProp("hjdhj_194", "dmc", "drawers")},
         .piece = opensWith(standing("drawers"), "open2")},
        {.zoom = 3,
         .room = "main3",
         .caption = "Tool box",
         .props = {kit::centred("Symbol24copy3_41", "lockMc", 420, 170)},
         .piece = opensWith(standing("toolbox", 0.35), "puzzlesolved1")},
        {.zoom = 8,
         .room = "main3",
         .caption = "Chest",
         .props = {kit::centred("Symbol16copy_231", "lockMc", 620, 170)},
         .piece = opensWith(standing("chest", 0.2), "puzzlesolved3")},
        {.zoom = 13, .room = "main3", .caption = "Basket", .pickUp = 3, .piece = standing("basket", 0.4)},
        {.zoom = 19, .room = "main3", .caption = "Rug", .pickUp = 10, .piece = standing("rug", 0.6)},
        {.zoom = 20, .room = "main3", .caption = "Bookcase", .pickUp = 12, .piece = standing("bookcase")},
        {.zoom = 21, .room = "main3", .caption = "Window sill", .pickUp = 24, .piece = hung("windowsill")},
        {.zoom = 1, .room = "main3", .caption = "Stove", .pickUp = 17, .piece = standing("oven")},
        {.zoom = 24,
         .room = "main3",
         .caption = "The door",
         .props = {nearProp("YUYcopy3_280", "doorMc", "door")},
         .doorway = false},
    };
    return rows;
}

} // namespace

void addScenes(LevelConfig& c) {
    const std::vector<kit::Spot>& all = spots();
    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    // Its link to the developer's page hangs low in a corner, away from the puzzles.
    SceneEntry main1 = kit::room("main1", "Hall", "hall");
    main1.writesSaved = false;
    main1.hotspots.push_back(kit::arrow("main3", Side::Right, "Attic"));
    kit::addSpots(main1, all, scenePickUp, {kKitchenDoor, kLinkBox});
    main1.props.push_back({"Symbol29copy4_27", "roomDoor", kKitchenDoor.x, kKitchenDoor.y});
    main1.props.push_back({"rtjcopy3_9", "linkMc", kLinkBox.x, kLinkBox.y});
    main1.ways = {{.prop = "roomDoor", .child = "main2", .flags = {"open1"}, .frame = 10}};

    // The kitchen: the high shelf is out of reach until the ladder stands under it.
    SceneEntry main2 = kit::room("main2", "Kitchen", "kitchen");
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    kit::addSpots(main2, all, scenePickUp, {kLadder});
    main2.props.push_back({"LadderSpot", "lhit", kLadder.x, kLadder.bottom() - kLadderSpotH});
    main2.props.push_back({"LadderUp", "lmc", kLadder.x, kLadder.y});
    main2.script = [](GameMc& g) {
        bool up = g.flag("ladder_hitted");
        if (plat::ClipPtr ladder = g.find("lmc")) ladder->visible = up;
        if (plat::ClipPtr spot = g.find("lhit")) spot->visible = !up;
    };

    // The attic records nothing: a game left here resumes where the player was before.
    SceneEntry main3 = kit::room("main3", "Attic", "attic");
    main3.records = false;
    main3.writesSaved = false;
    main3.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    kit::addSpots(main3, all, scenePickUp, {kExitDoor});
    main3.props.push_back({"YUYcopy2_209", "exitMc", kExitDoor.x, kExitDoor.y});
    main3.ways = {{.prop = "exitMc", .child = "zoom24"}};

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3});
    for (const kit::Spot& s : all)
        c.scenes.push_back(kit::spotCloseUp(s, scenePickUp, 640));
    c.scenes.push_back(kit::page("end"));

    struct View {
        const char* caption;
        std::vector<Prop> props;
        bool itemPicture;
    };
    const View views[] = {
        {"Dirty Plate", {{"vhdk_283", "plateMc", 330, 170}}, false},
        {"Crushed Paper", {{"CrushedNote", "note", 320, 200}}, false},
        {"Suitcase", {{"Symbol39_163", "boxMc", 360, 180}}, false},
        {"Badge", {{"Symbol1copy18_186", "badgeMc", 360, 180}}, false},
        {"Balloon", {{"balloon_221", "balloonMc", 360, 180}}, false},
        {"Clue Paper", {{"gdjg_289", "cmc", 320, 170}}, false},
        {"Wooden Clock", {{"Symbol48_291", "lockMc", 330, 220}}, false},
        {"Pot", {{"Symbol5copy12_228", "potMc", 360, 180}}, false},
    };
    const std::vector<ItemView>& rows = itemViews();
    for (size_t k = 0; k < rows.size(); ++k) {
        const ItemView& v = rows[k];
        std::string key = "i" + std::to_string(v.item);
        addInerWindow(c, {.label = v.label,
                          .item = v.item,
                          .caption = views[k].caption,
                          .props = views[k].props,
                          .itemPicture = views[k].itemPicture,
                          .rehide = {{key, {v.goneOnce}, {v.item}}}});
    }
}

} // namespace level26
