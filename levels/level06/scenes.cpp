// Level 6's scene table: four rooms in a ring, 31 close-ups, six item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds                                                 |
// |-------|--------|------|-------|-------------------------------------------------------|
// | 1-3   | start, inst, game | pages                                                        |
// | 4     | main1  | room | -     | doorways zoom1 2 5 12 19 25 28; copies of pt1 pt18 pt21; records, no "saved" |
// | 5     | main2  | room | -     | doorways zoom3 6 11 13 16 20 26 27 29; copies of pt14 pt22 |
// | 6     | main3  | room | -     | wheel wheelMc, the exit; doorways zoom7 9 15 21 24; records nothing |
// | 7     | main4  | room | main1 | doorways zoom4 8 10 14 18 22 23, arrow downbtn; copies of pt3 pt8 |
// | 8     | zoom1  | C    | main1 | cabinet ewhaer_191 (gives 2)                          |
// | 9     | zoom2  | C    | main1 | pt1 (item 1)                                          |
// | 10    | zoom3  | C    | main2 | chest Symbol26_41 (pt4, item 4)                       |
// | 11    | zoom4  | C    | main4 | pt3 (item 3)                                          |
// | 12    | zoom5  | C    | main1 | board fhit, f1..f4: full it reads 3 2 1 4             |
// | 13    | zoom6  | C    | main2 | plant pot rhed_203 (pt11, item 11)                    |
// | 14    | zoom7  | C    | main3 | key drawer drawMc1                                    |
// | 15    | zoom8  | C    | main4 | gem drawer drawMc2                                    |
// | 16    | zoom9  | C    | main3 | four-dial box rjdrtr_235                              |
// | 17    | zoom10 | C    | main4 | pt8 (the Book)                                        |
// | 18    | zoom11 | C    | main2 | four-dial safe tsjryddrjycopy_261                     |
// | 19    | zoom12 | C    | main1 | poster: five dials reading 4 3 2 5 1                  |
// | 20    | zoom13 | C    | main2 | sky panel imc                                         |
// | 21    | zoom14 | C    | main4 | six-dial safe rahrt_193                               |
// | 22    | zoom15 | C    | main3 | a lamp                                                |
// | 23    | zoom16 | C    | main2 | pt14 (Anchor with Rope)                               |
// | 24-26 | zoom18, zoom19, zoom20 | C | main4, main1, main2 | wall1, wall2, wall3           |
// | 27    | zoom21 | C    | main3 | three-dial lock aewhaerh_353, bulb                    |
// | 28    | zoom22 | C    | main4 | cupboard trjrsy_208 (gives 19)                        |
// | 29    | zoom23 | C    | main4 | five-dial box arhaerh_45                              |
// | 30    | zoom24 | C    | main3 | button panel tsjryddrjy_249                           |
// | 31    | zoom25 | C    | main1 | colour panel cmc, pt18 (red Button)                   |
// | 32-33 | zoom26, zoom27 | C | main2 | a window, a rug                                  |
// | 34    | zoom28 | C    | main1 | crate fmc, pt21 (Wood)                                |
// | 35    | zoom29 | C    | main2 | door doorMc, pt22 (Hammer Part)                       |
// | 36-38 | zoom30-zoom32 | C | main4, main3, main3 | empty; no doorway leads there   |
// | 39    | iner1  | I    | -     | the Book: bookMc opens on 2 3 1 5 3 4                 |
// | 40    | iner2  | I    | -     | the Clue Paper: ⭐ ❤️ 🔷 🍀 (sets clue_seen4)         |
// | 41    | iner3  | I    | -     | the Guitar: srtjsrtk_410, four strums give 2 4 1 3    |
// | 42    | iner4  | clue | zoom21| the painted walls 6 10 8 (sets clue_seen5); down arrow only |
// | 43    | iner5  | I    | -     | the Hammer Part: wmc                                  |
// | 44    | iner6  | I    | -     | the Gem Chart: pairs g1..g8, the Gem pt25             |
// | 45    | end    | page |       |                                                       |
// clang-format on

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;

namespace {

using kit::Side;

// The room's copy of a pick-up stands beside the doorway it is found behind.
void copyAt(SceneEntry& room, const std::string& doorway, int item) {
    kit::addRoomCopy(room, scenePickUp(item), doorway);
}

void pickUp(SceneEntry& closeUp, int item, double x, double y) {
    kit::addPickUp(closeUp, scenePickUp(item), x, y);
}

SceneEntry closeUp(std::string label, std::string caption, std::string back) {
    return kit::closeUp(std::move(label), std::move(caption), std::move(back));
}

} // namespace

void addScenes(LevelConfig& c) {
    SceneEntry main1 = kit::room("main1", "Room 1");
    main1.writesSaved = false;
    kit::addDoorways(main1, {{"zoom1", "Cabinet", "🗄️"},
                             {"zoom2", "Shelf", "📚"},
                             {"zoom5", "Board table", "🪑"},
                             {"zoom12", "Poster", "🖼️"},
                             {"zoom19", "Left wall", "🧱"},
                             {"zoom25", "Colour panel", "🎛️"},
                             {"zoom28", "Crate", "📦"}});
    main1.hotspots.push_back(kit::arrow("main2", Side::Right, "To room 2"));
    main1.hotspots.push_back(kit::arrow("main4", Side::Left, "To room 4"));
    copyAt(main1, "zoom2", 1);
    copyAt(main1, "zoom25", 18);
    copyAt(main1, "zoom28", 21);

    SceneEntry main2 = kit::room("main2", "Room 2");
    kit::addDoorways(main2, {{"zoom3", "Chest", "🧳"},
                             {"zoom6", "Plant pot", "🪴"},
                             {"zoom11", "Four-dial safe", "🔐"},
                             {"zoom13", "Sky panel", "🌄"},
                             {"zoom16", "Corner", "🕸️"},
                             {"zoom20", "Back wall", "🧱"},
                             {"zoom26", "Window", "🪟"},
                             {"zoom27", "Rug", "🧶"},
                             {"zoom29", "Locked door", "🚪"}});
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "To room 1"));
    main2.hotspots.push_back(kit::arrow("main3", Side::Right, "To room 3"));
    copyAt(main2, "zoom16", 14);
    copyAt(main2, "zoom29", 22);

    // Room 3 records nothing and runs no script of its own.
    SceneEntry main3 = kit::room("main3", "Room 3");
    main3.records = false;
    main3.writesSaved = false;
    // Two columns on the right of the wheel.
    kit::addDoorways(main3,
                     {{"zoom7", "Key drawer", "🗄️"},
                      {"zoom9", "Four-dial box", "🧰"},
                      {"zoom15", "Lamp", "🪔"},
                      {"zoom21", "Three-dial lock", "🔐"},
                      {"zoom24", "Button panel", "🎛️"}},
                     {.x = 470, .y = 70, .dx = 180, .dy = 205, .perRow = 2, .emojiSize = 80, .arrowDy = 90});
    main3.hotspots.push_back(kit::arrow("main2", Side::Left, "To room 2"));
    main3.hotspots.push_back(kit::arrow("main4", Side::Right, "To room 4"));
    main3.props = {{"sydtkdytkdtt_271", "wheelMc", 60, 110}, {"Symbol23copy_268", "", 860, 110}};

    SceneEntry main4 = kit::room("main4", "Room 4");
    main4.backFrame = "main1";
    kit::addDoorways(main4, {{"zoom4", "Bench", "🛋️"},
                             {"zoom8", "Gem drawer", "🗃️"},
                             {"zoom10", "Bookshelf", "📚"},
                             {"zoom14", "Six-dial safe", "🔐"},
                             {"zoom18", "Side wall", "🧱"},
                             {"zoom22", "Cupboard", "🚪"},
                             {"zoom23", "Five-dial box", "🧰"}});
    main4.hotspots.push_back(kit::arrow("main3", Side::Left, "To room 3"));
    Hotspot down = kit::arrow("downbtn", Side::Middle, "To room 1");
    down.leadsTo = "main1"; // the room's back arrow: backFrame is "main1"
    main4.hotspots.push_back(down);
    copyAt(main4, "zoom4", 3);
    copyAt(main4, "zoom10", 8);

    SceneEntry zoom1 = closeUp("zoom1", "The small cabinet", "main1");
    zoom1.props = {{"ewhaer_191", "ewhaer_191", 410, 220}};
    SceneEntry zoom2 = closeUp("zoom2", "The shelf", "main1");
    zoom2.furniture = {{"📚", 300, 220, 160, ""}};
    pickUp(zoom2, 1, 620, 320);
    SceneEntry zoom3 = closeUp("zoom3", "The chest", "main2");
    zoom3.props = {{"Symbol26_41", "Symbol26_41", 390, 160}};
    SceneEntry zoom4 = closeUp("zoom4", "The bench", "main4");
    zoom4.furniture = {{"🛋️", 300, 240, 180, ""}};
    pickUp(zoom4, 3, 640, 320);
    SceneEntry zoom5 = closeUp("zoom5", "The board table", "main1");
    zoom5.props = {{"objectBoard", "fhit", 230, 150},
                   {"boardSocket1", "f1", 260, 170},
                   {"tjdjykcopy4_186", "f2", 410, 170},
                   {"tjdjykcopy5_188", "f3", 560, 170},
                   {"tjdjykcopy7_190", "f4", 710, 170}};
    SceneEntry zoom6 = closeUp("zoom6", "The plant pot", "main2");
    zoom6.props = {{"rhed_203", "rhed_203", 390, 160}};
    SceneEntry zoom7 = closeUp("zoom7", "The key drawer", "main3");
    zoom7.props = {{"jrst_295", "drawMc1", 380, 220}};
    SceneEntry zoom8 = closeUp("zoom8", "The gem drawer", "main4");
    zoom8.props = {{"rhaerj_242", "drawMc2", 380, 220}};
    SceneEntry zoom9 = closeUp("zoom9", "The four-dial box", "main3");
    zoom9.props = {{"rjdrtr_235", "rjdrtr_235", 370, 240}};
    SceneEntry zoom10 = closeUp("zoom10", "The bookshelf", "main4");
    zoom10.furniture = {{"📚", 300, 220, 180, ""}};
    pickUp(zoom10, 8, 640, 320);
    SceneEntry zoom11 = closeUp("zoom11", "The four-dial safe", "main2");
    zoom11.props = {{"tsjryddrjycopy_261", "tsjryddrjycopy_261", 370, 240}};
    SceneEntry zoom12 = closeUp("zoom12", "The poster", "main1");
    zoom12.props = {{"posterClue", "poster", 260, 180}};
    SceneEntry zoom13 = closeUp("zoom13", "The sky panel", "main2");
    zoom13.props = {{"drjsrt_309", "imc", 270, 150}};
    SceneEntry zoom14 = closeUp("zoom14", "The six-dial safe", "main4");
    zoom14.props = {{"rahrt_193", "rahrt_193", 280, 240}};
    SceneEntry zoom15 = closeUp("zoom15", "The lamp", "main3");
    zoom15.furniture = {{"🪔", 440, 220, 200, "An old lamp"}};
    SceneEntry zoom16 = closeUp("zoom16", "The corner", "main2");
    zoom16.furniture = {{"🕸️", 300, 200, 160, ""}};
    pickUp(zoom16, 14, 640, 330);
    SceneEntry zoom18 = closeUp("zoom18", "The side wall", "main4");
    zoom18.props = {{"rstk_205", "wall1", 240, 110}};
    SceneEntry zoom19 = closeUp("zoom19", "The left wall", "main1");
    zoom19.props = {{"rstkcopy3_260", "wall2", 240, 110}};
    SceneEntry zoom20 = closeUp("zoom20", "The back wall", "main2");
    zoom20.props = {{"rstkcopy2_400", "wall3", 240, 110}};
    SceneEntry zoom21 = closeUp("zoom21", "The three-dial lock", "main3");
    zoom21.props = {{"aewhaerh_353", "aewhaerh_353", 300, 240}, {"Symbol8_385", "bulb", 720, 250}};
    // Every showing of the lock shows the bulb exactly when all three walls are painted.
    zoom21.script = [](GameMc& g) {
        if (plat::ClipPtr bulb = g.find("bulb")) bulb->visible = g.checkvariables(3, "brush_hitted");
    };
    SceneEntry zoom22 = closeUp("zoom22", "The cupboard", "main4");
    zoom22.props = {{"trjrsy_208", "trjrsy_208", 410, 220}};
    SceneEntry zoom23 = closeUp("zoom23", "The five-dial box", "main4");
    zoom23.props = {{"arhaerh_45", "arhaerh_45", 320, 240}};
    SceneEntry zoom24 = closeUp("zoom24", "The button panel", "main3");
    zoom24.props = {{"tsjryddrjy_249", "tsjryddrjy_249", 350, 220}};
    SceneEntry zoom25 = closeUp("zoom25", "The colour panel", "main1");
    zoom25.props = {{"rejsrtryk_221", "cmc", 200, 170}};
    pickUp(zoom25, 18, 850, 330);
    SceneEntry zoom26 = closeUp("zoom26", "The window", "main2");
    zoom26.furniture = {{"🪟", 420, 180, 240, "Only the sky outside"}};
    SceneEntry zoom27 = closeUp("zoom27", "The rug", "main2");
    zoom27.furniture = {{"🧶", 440, 260, 200, "Nothing under it"}};
    SceneEntry zoom28 = closeUp("zoom28", "The crate", "main1");
    zoom28.props = {{"zstrjuy_379", "fmc", 230, 190}};
    pickUp(zoom28, 21, 800, 330);
    SceneEntry zoom29 = closeUp("zoom29", "The locked door", "main2");
    zoom29.props = {{"Symbol23copy2_406", "doorMc", 300, 140}};
    pickUp(zoom29, 22, 820, 340);
    // Three close-ups no doorway names: they stay out of reach.
    SceneEntry zoom30 = closeUp("zoom30", "An empty corner", "main4");
    SceneEntry zoom31 = closeUp("zoom31", "An empty corner", "main3");
    SceneEntry zoom32 = closeUp("zoom32", "An empty corner", "main3");

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(),
                    {main1,  main2,  main3,  main4,  zoom1,  zoom2,  zoom3,  zoom4,  zoom5,
                     zoom6,  zoom7,  zoom8,  zoom9,  zoom10, zoom11, zoom12, zoom13, zoom14,
                     zoom15, zoom16, zoom18, zoom19, zoom20, zoom21, zoom22, zoom23, zoom24,
                     zoom25, zoom26, zoom27, zoom28, zoom29, zoom30, zoom31, zoom32, kit::page("end")});

    // Item close-ups, each drawing its item itself; the level's own re-hide rows are in its state.
    addInerWindow(c, {.label = "iner1",
                      .item = 8,
                      .caption = "The Book",
                      .props = {{"thirdOpener", "bookMc", 260, 150}},
                      .itemPicture = false});
    InerWindowSpec paper{.label = "iner2", .item = 12, .caption = "The Clue Paper"};
    paper.props = {{"paperClue", "paper", 220, 200}};
    paper.itemPicture = false;
    addInerWindow(c, std::move(paper));
    addClueToScene(c.scenes[c.scenes.size() - 2], "clue_seen4");
    addInerWindow(c, {.label = "iner3",
                      .item = 16,
                      .caption = "The Guitar",
                      .props = {{"srtjsrtk_410", "srtjsrtk_410", 260, 150}},
                      .itemPicture = false});

    // The clue view of the painted walls: reached only by code (the third wall,
    // the bulb), left by its down arrow; it records nothing. Its "iner" label
    // keeps the strip's close-ups shut while it shows.
    SceneEntry iner4{.label = "iner4",
                     .kind = SceneKind::CloseUp,
                     .caption = "The painted walls",
                     .records = false,
                     .writesSaved = false,
                     .backFrame = "zoom21"};
    iner4.props = {{"wallsClue", "walls", 150, 130}};
    addClueToScene(iner4, "clue_seen5");
    c.scenes.insert(c.scenes.end() - 1, std::move(iner4));

    addInerWindow(c, {.label = "iner5",
                      .item = 22,
                      .caption = "The Hammer Part",
                      .props = {{"ew_438", "wmc", 370, 170}},
                      .itemPicture = false});
    InerWindowSpec chart{.label = "iner6", .item = 6, .caption = "The Gem Chart", .script = setUpPairs};
    chart.props = {{"chartBack", "", 50, 110}};
    chart.itemPicture = false;
    for (int k = 1; k <= 8; ++k)
        chart.props.push_back(
            {"pairTile", "g" + std::to_string(k), 110 + ((k - 1) % 4) * 150.0, 160 + ((k - 1) / 4) * 150.0});
    chart.props.push_back({"chartGem", "pt25", 880, 320});
    addInerWindow(c, std::move(chart));
}

} // namespace level06
