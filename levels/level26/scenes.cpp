// The scene table of the jigsaw level.
//
// clang-format off
// | label  | kind | back  | holds (instance: class)                                             | ways in                          |
// |--------|------|-------|---------------------------------------------------------------------|----------------------------------|
// | start, inst, game | pages                                                                      |                                  |
// | main1  | room | -     | Hall: kitchen door roomDoor: Symbol29copy4_27 (child main2 once open1, on its last frame); link linkMc: rtjcopy3_9; views pt8 pt9 (unwired); records, no "saved" | start; arrow in main3 and main2 |
// |        |      |       | doorways zoom2 zoom5 zoom4 zoom14 zoom18 zoom23; arrow main3        |                                  |
// | main2  | room | -     | Kitchen: lhit (ladder spot), lmc (the set-up Ladder, shown once ladder_hitted); views pt1 pt23 (unwired) | roomDoor.main2 (open1) |
// |        |      |       | doorways zoom12 zoom17 zoom22 zoom7 zoom11 zoom15 zoom16, zoom10 (only once ladder_hitted); arrow main1 | |
// | main3  | room | -     | Attic: the way out exitMc: YUYcopy2_209 (child zoom24 on frame 1 and at "a2"); views pt3 pt10 pt12 pt24 pt17 (unwired); records nothing | arrow in main1; doorMc's end |
// |        |      |       | doorways zoom6 zoom3 zoom8 zoom13 zoom19 zoom20 zoom21 zoom1; arrow main1 |                              |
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
using kit::Side;

namespace {

const kit::DoorwayGrid kGrid{.dx = 200, .perRow = 4};

} // namespace

void addScenes(LevelConfig& c) {
    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 = kit::room("main1", "Hall");
    main1.writesSaved = false;
    kit::addDoorways(main1,
                     {{"zoom2", "Dog", "🐕"},
                      {"zoom5", "Cracked wall", "🧱"},
                      {"zoom4", "Cabinet", "🗄️"},
                      {"zoom14", "Corner", "📐"},
                      {"zoom18", "Shelf", "📚"},
                      {"zoom23", "Painting", "🖼️"}},
                     kGrid);
    kit::addRoomCopy(main1, scenePickUp(8), "zoom14");
    kit::addRoomCopy(main1, scenePickUp(9), "zoom18");
    main1.props.push_back({"Symbol29copy4_27", "roomDoor", 860, 70});
    main1.props.push_back({"rtjcopy3_9", "linkMc", 460, 330});
    main1.ways = {{.prop = "roomDoor", .child = "main2", .flags = {"open1"}, .frame = 10}};
    main1.hotspots.push_back(kit::arrow("main3", Side::Right, "Attic"));

    SceneEntry main2 = kit::room("main2", "Kitchen");
    kit::addDoorways(main2,
                     {{"zoom12", "Counter", "🍳"},
                      {"zoom17", "Wardrobe", "🚪"},
                      {"zoom22", "Poster", "📰"},
                      {"zoom7", "Clock case", "⏲️"},
                      {"zoom11", "Buttons", "🔘"},
                      {"zoom15", "Jigsaw board", "🧩"},
                      {"zoom16", "Dice board", "🎲"}},
                     kGrid);
    kit::addRoomCopy(main2, scenePickUp(1), "zoom12");
    kit::addRoomCopy(main2, scenePickUp(23), "zoom17");
    kit::addDoorway(main2, {"zoom10", "High shelf", "🗃️"}, {.x = 880, .y = 60}, 0, 0);
    main2.props.push_back({"LadderSpot", "lhit", 860, 280});
    main2.props.push_back({"LadderUp", "lmc", 880, 280});
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    main2.script = [](GameMc& g) {
        bool up = g.flag("ladder_hitted");
        if (plat::ClipPtr ladder = g.find("lmc")) ladder->visible = up;
        if (plat::ClipPtr spot = g.find("lhit")) spot->visible = !up; // its caption asks for the ladder
    };

    // The attic records nothing: a game left here resumes where the player was before.
    SceneEntry main3 = kit::room("main3", "Attic");
    main3.records = false;
    main3.writesSaved = false;
    kit::addDoorways(main3,
                     {{"zoom6", "Drawer", "🗄️"},
                      {"zoom3", "Tool box", "🧰"},
                      {"zoom8", "Chest", "🪙"},
                      {"zoom13", "Basket", "🧺"},
                      {"zoom19", "Rug", "🟫"},
                      {"zoom20", "Bookcase", "📚"},
                      {"zoom21", "Railing", "🪢"},
                      {"zoom1", "Stove", "🔥"}},
                     kGrid);
    for (auto [item, doorway] : std::vector<std::pair<int, const char*>>{
             {3, "zoom13"}, {10, "zoom19"}, {12, "zoom20"}, {24, "zoom21"}, {17, "zoom1"}})
        kit::addRoomCopy(main3, scenePickUp(item), doorway);
    main3.props.push_back({"YUYcopy2_209", "exitMc", 850, 70});
    main3.ways = {{.prop = "exitMc", .child = "zoom24"}};
    main3.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));

    c.scenes = kit::startPages();
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            main2,
            main3,
            kit::closeUp("zoom2", "Dog", "main1", {kit::centred("Symbol26_211", "dmc", 360, 240)}),
            kit::closeUp("zoom5", "Cracked wall", "main1", {kit::centred("Symbol8_56", "hmc", 360, 240)}),
            kit::closeUp("zoom4", "Cabinet", "main1",
                         {{"ikbl_286", "coverMc", 60, 200}, {"jvvd_218", "lockMc", 500, 220}}),
            kit::pickUpCloseUp("zoom14", "Corner", "main1", scenePickUp(8), "📐"),
            kit::pickUpCloseUp("zoom18", "Shelf", "main1", scenePickUp(9), "📚"),
            kit::clueCloseUp("zoom23", "Painting", "main1", "PaintingNote", "clue_seen6", 360, 170),
            kit::closeUp("zoom10", "High shelf", "main2", {kit::centred("yuv_172", "highBox", 360, 220)}),
            kit::pickUpCloseUp("zoom12", "Counter", "main2", scenePickUp(1), "🍳"),
            kit::pickUpCloseUp("zoom17", "Wardrobe", "main2", scenePickUp(23), "🚪"),
            kit::clueCloseUp("zoom22", "Poster", "main2", "PosterNote", "clue_seen7", 560, 170),
            kit::closeUp("zoom7", "Clock case", "main2", {kit::centred("Symbol46_224", "lockMc", 450, 170)}),
            kit::closeUp("zoom11", "Buttons", "main2",
                         {kit::centred("Symbol18copy2_257", "pressMc", 320, 170)}),
            kit::closeUp("zoom15", "Jigsaw board", "main2",
                         {kit::centred("Symbol1copy17_175", "puzzleMc", 400, 300)}),
            kit::closeUp("zoom16", "Dice board", "main2", {kit::centred("szjhsrt_185", "drawMc", 360, 300)}),
            kit::closeUp("zoom6", "Drawer", "main3", {kit::centred("hjdhj_194", "dmc", 380, 240)}),
            kit::closeUp("zoom3", "Tool box", "main3",
                         {kit::centred("Symbol24copy3_41", "lockMc", 420, 170)}),
            kit::closeUp("zoom8", "Chest", "main3", {kit::centred("Symbol16copy_231", "lockMc", 620, 170)}),
            kit::pickUpCloseUp("zoom13", "Basket", "main3", scenePickUp(3), "🧺"),
            kit::pickUpCloseUp("zoom19", "Rug", "main3", scenePickUp(10), "🟫"),
            kit::pickUpCloseUp("zoom20", "Bookcase", "main3", scenePickUp(12), "📚"),
            kit::pickUpCloseUp("zoom21", "Railing", "main3", scenePickUp(24), "🪢"),
            kit::pickUpCloseUp("zoom1", "Stove", "main3", scenePickUp(17), "🔥"),
            kit::closeUp("zoom24", "The door", "main3", {kit::centred("YUYcopy3_280", "doorMc", 300, 360)}),
            kit::page("end"),
        });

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
