// Level 6's scene table: four drawn rooms in a ring, 31 close-ups, six item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds                                                 |
// |-------|--------|------|-------|-------------------------------------------------------|
// | 1-3   | start, inst, game | pages                                                        |
// | 4     | main1  | room | -     | the bedroom: cabinet zoom1, shelf 2, table 5, poster 12, left wall 19, colour panel 25, crate 28; copies of pt1 pt18 pt21; records, no "saved" |
// | 5     | main2  | room | -     | the hall: chest zoom3, plant 6, safe 11, sky picture 13, basket 16, back wall 20, window 26, rug 27, door 29; copies of pt14 pt22 |
// | 6     | main3  | room | -     | the workshop: wheel wheelMc, the exit; drawers zoom7, box 9, lamp 15, locker 21, button panel 24; records nothing |
// | 7     | main4  | room | main1 | the study: sofa zoom4, drawers 8, bookcase 10, wall safe 14, side wall 18, cupboard 22, box 23; way back downbtn; copies of pt3 pt8 |
// | 8     | zoom1  | C    | main1 | cabinet ewhaer_191 (gives 2)                          |
// | 9     | zoom2  | C    | main1 | the shelf near: pt1 (item 1)                          |
// | 10    | zoom3  | C    | main2 | chest Symbol26_41 (pt4, item 4)                       |
// | 11    | zoom4  | C    | main4 | the sofa near: pt3 (item 3)                           |
// | 12    | zoom5  | C    | main1 | board fhit, f1..f4: full it reads 3 2 1 4             |
// | 13    | zoom6  | C    | main2 | plant pot rhed_203 (pt11, item 11)                    |
// | 14    | zoom7  | C    | main3 | key drawer drawMc1                                    |
// | 15    | zoom8  | C    | main4 | gem drawer drawMc2                                    |
// | 16    | zoom9  | C    | main3 | four-dial box rjdrtr_235 on the strongbox near        |
// | 17    | zoom10 | C    | main4 | the bookcase near: pt8 (the Book)                     |
// | 18    | zoom11 | C    | main2 | four-dial safe tsjryddrjycopy_261 on the safe near    |
// | 19    | zoom12 | C    | main1 | poster: five dials reading 4 3 2 5 1                  |
// | 20    | zoom13 | C    | main2 | sky panel imc                                         |
// | 21    | zoom14 | C    | main4 | six-dial safe rahrt_193 on the wall safe near         |
// | 22    | zoom15 | C    | main3 | the lamp near                                         |
// | 23    | zoom16 | C    | main2 | the basket near: pt14 (Anchor with Rope)              |
// | 24-26 | zoom18, zoom19, zoom20 | C | main4, main1, main2 | wall1, wall2, wall3           |
// | 27    | zoom21 | C    | main3 | three-dial lock aewhaerh_353 on the locker near, bulb |
// | 28    | zoom22 | C    | main4 | cupboard trjrsy_208 (gives 19)                        |
// | 29    | zoom23 | C    | main4 | five-dial box arhaerh_45 on the wooden box near       |
// | 30    | zoom24 | C    | main3 | button panel tsjryddrjy_249                           |
// | 31    | zoom25 | C    | main1 | colour panel cmc, pt18 (red Button)                   |
// | 32-33 | zoom26, zoom27 | C | main2 | the window near, the rug near                    |
// | 34    | zoom28 | C    | main1 | crate fmc, pt21 (Wood)                                |
// | 35    | zoom29 | C    | main2 | door doorMc, pt22 (Hammer Part)                       |
// | 36-38 | zoom30-zoom32 | C | main4, main3, main3 | empty; no way leads there         |
// | 39    | iner1  | I    | -     | the Book: bookMc opens on 2 3 1 5 3 4                 |
// | 40    | iner2  | I    | -     | the Clue Paper: ⭐ ❤️ 🔷 🍀 (sets clue_seen4)         |
// | 41    | iner3  | I    | -     | the Guitar: srtjsrtk_410, four strums give 2 4 1 3    |
// | 42    | iner4  | clue | zoom21| the painted walls 6 10 8 on the workshop wall (sets clue_seen5); down arrow only |
// | 43    | iner5  | I    | -     | the Hammer Part: wmc                                  |
// | 44    | iner6  | I    | -     | the Gem Chart: pairs g1..g8, the Gem pt25             |
// | 45    | end    | page |       |                                                       |
// clang-format on

#include "levels/level06/level.h"

#include <map>

namespace level06 {

using namespace engine;
using plat::Clip;
using scenery::Place;

namespace {

using kit::Side;

using kit::hung;
using kit::onTop;
using kit::opensWith;
using kit::standing;

// A bare patch of plaster the brush paints: drawn painted once its wall is done.
Piece plaster(Place wall, const char* flag, std::optional<plat::Rect> box = {}) {
    Piece p{.kind = "plaster", .place = wall, .box = box};
    p.looks.full = flag;
    return p;
}

// The close-ups behind the rooms' pieces, frames 8 to 38 in table order.
// clang-format off
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        {.zoom = 1, .room = "main1", .caption = "Small cabinet", .props = {kit::nearProp("ewhaer_191", "ewhaer_191", "cabinet")},
         .piece = opensWith(standing("cabinet"), "open1")},
        {.zoom = 2, .room = "main1", .caption = "Shelf", .pickUp = 1, .piece = hung("boxshelf")},
        {.zoom = 3, .room = "main2", .caption = "Chest", .props = {{"Symbol26_41", "Symbol26_41", 340, 200}},
         .piece = standing("chest", 0.3)},
        {.zoom = 4, .room = "main4", .caption = "Sofa", .pickUp = 3, .piece = standing("sofa")},
        {.zoom = 5, .room = "main1", .caption = "Board table",
         .props = {{"objectBoard", "fhit", 230, 150}, {"boardSocket1", "f1", 260, 218}, {"tjdjykcopy4_186", "f2", 410, 218},
                   {"tjdjykcopy5_188", "f3", 560, 218}, {"tjdjykcopy7_190", "f4", 710, 218}},
         .piece = standing("cardtable", 0.35)},
        {.zoom = 6, .room = "main2", .caption = "Plant pot", .props = {{"rhed_203", "rhed_203", 410, 200}}, .piece = standing("plant")},
        {.zoom = 7, .room = "main3", .caption = "Key drawer", .props = {{"jrst_295", "drawMc1", 380, 220}},
         .piece = opensWith(standing("drawers"), "key_hitted1")},
        {.zoom = 8, .room = "main4", .caption = "Gem drawer", .props = {{"rhaerj_242", "drawMc2", 380, 220}},
         .piece = opensWith(standing("sidetable"), "open2")},
        {.zoom = 9, .room = "main3", .caption = "Four-dial box", .piece = opensWith(onTop("strongbox", "zoom7"), "puzzlesolved1")},
        {.zoom = 10, .room = "main4", .caption = "Bookcase", .pickUp = 8, .piece = standing("bookcase")},
        {.zoom = 11, .room = "main2", .caption = "Four-dial safe", .piece = opensWith(standing("safe"), "puzzlesolved6")},
        {.zoom = 12, .room = "main1", .caption = "Poster", .props = {{"posterClue", "poster", 252, 170}}, .piece = hung("poster")},
        {.zoom = 13, .room = "main2", .caption = "Sky picture", .props = {{"drjsrt_309", "imc", 270, 150}}, .piece = hung("picture")},
        {.zoom = 14, .room = "main4", .caption = "Six-dial safe", .piece = opensWith(hung("wallsafe"), "puzzlesolved2")},
        {.zoom = 15, .room = "main3", .caption = "Lamp", .piece = standing("lamp")},
        {.zoom = 16, .room = "main2", .caption = "Basket", .pickUp = 14, .piece = standing("basket", 0.2)},
        {.zoom = 18, .room = "main4", .caption = "Side wall", .props = {{"rstk_205", "wall1", 240, 110}},
         .piece = plaster(Place::RightWall, "brush_hitted1", plat::Rect{975, 120, 80, 240})},
        {.zoom = 19, .room = "main1", .caption = "Left wall", .props = {{"rstkcopy3_260", "wall2", 240, 110}},
         .piece = plaster(Place::LeftWall, "brush_hitted2", plat::Rect{64, 110, 52, 150})},
        {.zoom = 20, .room = "main2", .caption = "Back wall", .props = {{"rstkcopy2_400", "wall3", 240, 110}},
         .piece = plaster(Place::BackWall, "brush_hitted3")},
        {.zoom = 21, .room = "main3", .caption = "Three-dial lock", .piece = opensWith(standing("locker"), "puzzlesolved5")},
        {.zoom = 22, .room = "main4", .caption = "Cupboard", .props = {kit::nearProp("trjrsy_208", "trjrsy_208", "cupboard")},
         .piece = opensWith(hung("cupboard"), "open4")},
        {.zoom = 23, .room = "main4", .caption = "Five-dial box", .piece = opensWith(onTop("woodbox", "zoom8"), "puzzlesolved3")},
        {.zoom = 24, .room = "main3", .caption = "Button panel", .props = {{"tsjryddrjy_249", "tsjryddrjy_249", 350, 220}},
         .piece = hung("buttonpanel")},
        {.zoom = 25, .room = "main1", .caption = "Colour panel", .props = {{"rejsrtryk_221", "cmc", 302, 170}}, .pickUp = 18,
         .piece = hung("socketpanel")},
        {.zoom = 26, .room = "main2", .caption = "Window", .piece = hung("window")},
        {.zoom = 27, .room = "main2", .caption = "Rug", .piece = standing("rug", 0.6)},
        {.zoom = 28, .room = "main1", .caption = "Crate", .props = {{"zstrjuy_379", "fmc", 300, 240}}, .pickUp = 21,
         .piece = opensWith(standing("trunk", 0.25), "key_taken2")},
        {.zoom = 29, .room = "main2", .caption = "Locked door", .props = {{"Symbol23copy2_406", "doorMc", 300, 140}}, .pickUp = 22,
         .piece = opensWith(standing("door"), "key_hitted2")},
        // Three close-ups no way leads to: they stay out of reach.
        {.zoom = 30, .room = "main4", .caption = "An empty corner", .emoji = "🕸️", .doorway = false},
        {.zoom = 31, .room = "main3", .caption = "An empty corner", .emoji = "🕸️", .doorway = false},
        {.zoom = 32, .room = "main3", .caption = "An empty corner", .emoji = "🕸️", .doorway = false},
    };
    return rows;
}

// Each dial lock stands on the front of the piece it locks, seen near.
kit::OnNear lockOn(int zoom, const char* cls, double fx, double fy) {
    const Look& look = dialLock(cls).look;
    return {zoom, {cls, cls}, look.w, look.h, fx, fy};
}
const std::vector<kit::OnNear>& onNear() {
    static const std::vector<kit::OnNear> rows = {
        lockOn(9, "rjdrtr_235", 0.5, 0.7),
        lockOn(11, "tsjryddrjycopy_261", 0.5, 0.62),
        lockOn(14, "rahrt_193", 0.5, 0.75),
        lockOn(21, "aewhaerh_353", 0.5, 0.6),
        lockOn(23, "arhaerh_45", 0.5, 0.9),
    };
    return rows;
}
// clang-format on

// The wall safe and the locker stand larger near than the kit draws them, so
// that their wide locks sit on their doors.
const std::map<int, plat::Rect> kWideNear = {{14, {240, 130, 610, 380}}, {21, {250, 56, 360, 514}}};

// Where a pick-up lies beside the props of its close-up: on the floor to their right.
constexpr double kBesideX = 830, kOnFloorY = 560;

SceneEntry closeUpOf(const kit::Spot& s) {
    if (!s.doorway) return kit::closeUp(kit::zoomLabel(s.zoom), s.caption, s.room);
    SceneEntry e = kit::spotCloseUp(s, scenePickUp, kBesideX);
    if (s.pickUp && !s.props.empty()) e.props.back().y = kOnFloorY;
    if (auto wide = kWideNear.find(s.zoom); wide != kWideNear.end())
        e.pieces.front().piece.box = wide->second;
    kit::standOnNear(e, s, onNear());
    return e;
}

SceneEntry& sceneOf(LevelConfig& c, const std::string& label) {
    return *std::find_if(c.scenes.begin(), c.scenes.end(),
                         [&](const SceneEntry& e) { return e.label == label; });
}

} // namespace

void addScenes(LevelConfig& c) {
    // The lamp and the window make it a place; its left wall is bare for the plaster.
    SceneEntry main1 = kit::room("main1", "Room 1", "bedroom");
    main1.writesSaved = false;
    main1.pieces = {{"window", {.kind = "window"}}, {"lamp", {.kind = "lamp"}}};
    main1.hotspots = {kit::arrow("main2", Side::Right, "To room 2"),
                      kit::arrow("main4", Side::Left, "To room 4")};
    kit::addSpots(main1, spots(), scenePickUp);

    SceneEntry main2 = kit::room("main2", "Room 2", "hall");
    main2.pieces = {{"clock", {.kind = "clock"}}};
    main2.hotspots = {kit::arrow("main1", Side::Left, "To room 1"),
                      kit::arrow("main3", Side::Right, "To room 3")};
    kit::addSpots(main2, spots(), scenePickUp);

    // Room 3 records nothing and runs no script of its own. The wheel on the
    // left wall and the way out on the right are the level's own clips.
    SceneEntry main3 = kit::room("main3", "Room 3", "workshop");
    main3.records = false;
    main3.writesSaved = false;
    main3.props = {{"sydtkdytkdtt_271", "wheelMc", 60, 110}, {"Symbol23copy_268", "", 790, 175}};
    main3.hotspots = {kit::arrow("main2", Side::Left, "To room 2"),
                      kit::arrow("main4", Side::Right, "To room 4")};
    kit::addSpots(main3, spots(), scenePickUp, {{50, 100, 400, 360}, {780, 165, 210, 350}});

    SceneEntry main4 = kit::room("main4", "Room 4", "study");
    main4.backFrame = "main1";
    main4.pieces = {{"picture", {.kind = "picture"}}};
    Hotspot down = kit::arrow("downbtn", Side::Middle, "To room 1");
    down.leadsTo = "main1"; // the room's back arrow: backFrame is "main1"
    main4.hotspots = {kit::arrow("main3", Side::Left, "To room 3"), down};
    kit::addSpots(main4, spots(), scenePickUp);

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3, main4});
    for (const kit::Spot& s : spots())
        c.scenes.push_back(closeUpOf(s));
    c.scenes.push_back(kit::page("end"));

    // The bulb hangs on the wall beside the locker.
    sceneOf(c, "zoom21").props.push_back({"Symbol8_385", "bulb", 720, 150});
    // Every showing of the three-dial lock shows the bulb exactly when all three walls are painted.
    sceneOf(c, "zoom21").script = [](GameMc& g) {
        if (plat::ClipPtr bulb = g.find("bulb")) bulb->visible = g.checkvariables(3, "brush_hitted");
    };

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
                      .props = {{"srtjsrtk_410", "srtjsrtk_410", 285, 130}},
                      .itemPicture = false});

    // The clue view of the painted walls: reached only by code (the third wall,
    // the bulb), left by its down arrow; it records nothing. Its "iner" label
    // keeps the strip's close-ups shut while it shows.
    SceneEntry iner4{.label = "iner4",
                     .kind = SceneKind::CloseUp,
                     .caption = "The painted walls",
                     .records = false,
                     .writesSaved = false,
                     .backFrame = "zoom21",
                     .theme = "workshop"};
    iner4.props = {{"wallsClue", "walls", 150, 130}};
    addClueToScene(iner4, "clue_seen5");
    c.scenes.insert(c.scenes.end() - 1, std::move(iner4));

    addInerWindow(c, {.label = "iner5",
                      .item = 22,
                      .caption = "The Hammer Part",
                      .props = {{"ew_438", "wmc", 370, 170}},
                      .itemPicture = false});
    InerWindowSpec chart{.label = "iner6", .item = 6, .caption = "The Gem Chart", .script = setUpPairs};
    chart.props = {{"chartBack", "", 70, 170}};
    chart.itemPicture = false;
    for (int k = 1; k <= 8; ++k)
        chart.props.push_back(
            {"pairTile", "g" + std::to_string(k), 130 + ((k - 1) % 4) * 150.0, 220 + ((k - 1) / 4) * 150.0});
    chart.props.push_back({"chartGem", "pt25", 880, 380});
    addInerWindow(c, std::move(chart));
}

} // namespace level06
