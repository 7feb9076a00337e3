// The scene table of the three-board room: five rooms, 29 close-ups, five
// item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                  | ways out |
// |-------|--------|------|-------|----------------------------------------------------------|----------|
// | 1-3   | start, inst, game | pages                                                         | |
// | 4     | main1  | room | -     | Hall: cage cageMc, rat hole hmc, gem 1 pt1, copy of pt3 (unwired); records, no "saved" | zoom4 zoom1 zoom5 zoom6 zoom7 zoom8, door main5, arrow main2 |
// | 5     | main2  | room | -     | Study: copies of pt4 and pt25 (unwired)                  | zoom10 zoom2 zoom9 zoom11 zoom12 zoom13, arrows main1 main3 |
// | 6     | main3  | room | -     | Workshop: lamp socket bmc, statue smc; records nothing   | zoom3 zoom14-zoom23, door main4, arrows main2 main1 |
// | 7     | zoom4  | C    | main1 | Vase: gem 3 pt3                                          | |
// | 8     | main5  | room | main1 | Star room: ball track mmc, chained door wmc, star board smc | zoom24 zoom25, downbtn |
// | 9     | main4  | room | main3 | Shed: candle stand vmc, heap of earth baseMc             | downbtn |
// | 10    | zoom10 | C    | main2 | Old trunk: gem 4 pt4, anchor pt25                        | |
// | 11    | zoom2  | C    | main2 | Bookcase                                                 | zoom27, zoom29 |
// | 12    | zoom3  | C    | main3 | Hanging lamp lightMc: Symbol26_285                       | zoom28 |
// | 13    | zoom14 | C    | main3 | Weapon rack: opener 4 sdfkcopy_280 (knife 9)             | |
// | 14    | zoom9  | C    | main2 | Knife board hmc: restj_250                               | |
// | 15    | zoom24 | C    | main5 | Night chest: opener 7 ghghnghhj_154 (star 29)            | |
// | 16    | zoom26 | C    | zoom1 | Under the chair: opener 5 jstserhre_282 (knife 8)        | |
// | 17    | zoom27 | C    | zoom2 | Painting: clue 6 3 7 2                                   | |
// | 18    | zoom28 | C    | zoom3 | Behind the lamp: shelf rsrtj_228 (key 22 pt22, rope pt23) | |
// | 19    | zoom25 | C    | main5 | Shutters: opener 6 ykdy_147 (star 30)                    | |
// | 20    | zoom29 | C    | zoom2 | Top shelf (empty)                                        | |
// | 21    | zoom11 | C    | main2 | Knife lock tsjyjyd_283                                   | |
// | 22    | zoom15 | C    | main3 | Paper lock esjrt_149                                     | |
// | 23    | zoom16 | C    | main3 | Diary lock resjcopy_214                                  | |
// | 24    | zoom17 | C    | main3 | Workbench (empty)                                        | |
// | 25    | zoom1  | C    | main1 | Armchair corner: chair chairMc, tool box kmc, cat smc    | zoom26 |
// | 26    | zoom5  | C    | main1 | Kitchen drawer: opener 3 rae_36 (knife 6)                | |
// | 27    | zoom12 | C    | main2 | Painting lock rjdrtr_266                                 | |
// | 28    | zoom18 | C    | main3 | Barrel (empty)                                           | |
// | 29    | zoom19 | C    | main3 | Lamp lock tsj_234                                        | |
// | 30    | zoom13 | C    | main2 | Plate lock golao_161                                     | |
// | 31    | zoom6  | C    | main1 | Side table: opener 2 thtj_145 (gem 2)                    | |
// | 32    | zoom20 | C    | main3 | Saw horse (empty)                                        | |
// | 33    | zoom21 | C    | main3 | Coal box (empty)                                         | |
// | 34    | zoom7  | C    | main1 | Gem board gmc: rherts_200                                | |
// | 35    | zoom8  | C    | main1 | Umbrella stand (empty)                                   | |
// | 36    | zoom22 | C    | main3 | Broom corner (empty)                                     | |
// | 37    | zoom23 | C    | main3 | Window sill (empty)                                      | |
// | 38    | iner1  | I    | -     | Metal Plate (13): 7 4 9 6, sets clue_seen1               | closeBtn |
// | 39    | iner2  | I    | -     | Anchor (25): anchorMc rgfg_304 takes the rope            | closeBtn |
// | 40    | iner3  | I    | -     | Diary (26): 3 2 1 3 4 2, sets clue_seen5                 | closeBtn |
// | 41    | iner4  | I    | -     | Clue Paper (15): 4 3 2 1, sets clue_seen2                | closeBtn |
// | 42    | iner5  | I    | -     | Main Diary (31): exit lock bookMc Symbol29copy_307       | closeBtn |
// | 43    | end    | page |       | score, play again                                        | |
// clang-format on
//
// Every lock, opener and the shelf stand on rooms or close-ups, never in an item
// close-up. Gates: the knife board waits for a knife on the chair, the cage for
// its lid, and each lock for its clue (the lit lamp, the full knife board, the
// plate, the paper, the diary; the painting lock has none).

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;

namespace {

using kit::Side;

// The doorways of this level's rooms: small pictograms with the arrow beneath,
// 200 apart in rows 150 apart.
kit::DoorwayGrid grid(double x, double y, int perRow, double dx = 200) {
    return {.x = x,
            .y = y,
            .dx = dx,
            .dy = 150,
            .perRow = perRow,
            .emojiDx = 33,
            .emojiSize = 64,
            .arrowDy = 68,
            .w = 130,
            .h = 40};
}

// An arrow to another room, standing at (x, y).
void arrow(SceneEntry& e, const char* room, const char* caption, double x, double y) {
    Hotspot h = kit::arrow(room, Side::Left, caption);
    h.x = x, h.y = y, h.w = 150, h.h = 56;
    e.hotspots.push_back(h);
}

// A door into a room.
void door(SceneEntry& e, const char* room, const char* caption, double x, double y) {
    e.hotspots.push_back({.name = room, .x = x, .y = y, .w = 110, .h = 150, .caption = caption});
}

// A room's own down arrow, back to the room it was entered from.
void downArrow(SceneEntry& e, const char* caption) {
    Hotspot h = kit::arrow("downbtn", Side::Left, caption);
    h.leadsTo = e.backFrame;
    e.hotspots.push_back(h);
}

SceneEntry closeUp(const char* label, const char* caption, const char* back, std::vector<Prop> props = {},
                   std::vector<Furniture> furniture = {}) {
    SceneEntry e = kit::closeUp(label, caption, back);
    e.props = std::move(props);
    e.furniture = std::move(furniture);
    return e;
}

// A close-up with nothing in it but its furniture and a word on it.
SceneEntry emptyCloseUp(const char* label, const char* caption, const char* back, const char* emoji,
                        const char* remark) {
    return closeUp(label, caption, back, {}, {{emoji, 440, 220, 200, remark}});
}

// Where a close-up's one thing stands: centred on the panel.
Prop centred(const char* cls, const char* name, double w, double h) {
    return {cls, name, 542 - w / 2, 350 - h / 2};
}

} // namespace

void addScenes(LevelConfig& c) {
    // The first room writes no save: a game only counts as started once something happens.
    SceneEntry main1 = kit::room("main1", "Hall");
    main1.writesSaved = false;
    main1.props = {{"Symbol1copy8_9", "cageMc", 40, 84}, {"raaerj_38", "hmc", 310, 84}};
    main1.furniture = {{"🪜", 600, 110, 110, "Step ladder"}};
    main1.props.push_back({"Gem1Pick", "gem1", 612, 90});
    kit::addDoorways(main1,
                     {{"zoom4", "Vase", "🏺"},
                      {"zoom1", "Armchair corner", "🛋️"},
                      {"zoom5", "Kitchen drawer", "🗄️"},
                      {"zoom6", "Side table", "🪑"},
                      {"zoom7", "Gem board", "💍"},
                      {"zoom8", "Umbrella stand", "☂️"}},
                     grid(40, 380, 4));
    door(main1, "main5", "Star room", 880, 90);
    arrow(main1, "main2", "Study", 880, 560);

    SceneEntry main2 = kit::room("main2", "Study");
    main2.furniture = {{"🖋️", 420, 100, 130, "A writing desk"}};
    kit::addDoorways(main2,
                     {{"zoom10", "Old trunk", "🧳"},
                      {"zoom2", "Bookcase", "📚"},
                      {"zoom9", "Knife board", "🎯"},
                      {"zoom11", "Knife lock", "🔒"},
                      {"zoom12", "Painting lock", "🔒"},
                      {"zoom13", "Plate lock", "🔒"}},
                     grid(40, 380, 4));
    arrow(main2, "main1", "Hall", 40, 200);
    arrow(main2, "main3", "Workshop", 880, 200);

    // The workshop records nothing: a game continued after it resumes where the player stood before.
    SceneEntry main3 = kit::room("main3", "Workshop");
    main3.records = main3.writesSaved = false;
    main3.props = {{"ht_156", "bmc", 40, 84}, {"rhst_176", "smc", 300, 84}};
    kit::addDoorways(main3,
                     {{"zoom3", "Hanging lamp", "🪔"},
                      {"zoom14", "Weapon rack", "🛡️"},
                      {"zoom15", "Paper lock", "🔒"},
                      {"zoom16", "Diary lock", "🔒"},
                      {"zoom19", "Lamp lock", "🔒"},
                      {"zoom17", "Workbench", "🪚"},
                      {"zoom18", "Barrel", "🛢️"},
                      {"zoom20", "Saw horse", "🐴"},
                      {"zoom21", "Coal box", "⚱️"},
                      {"zoom22", "Broom corner", "🧹"},
                      {"zoom23", "Window sill", "🪟"}},
                     grid(30, 390, 6, 168));
    door(main3, "main4", "Shed", 580, 90);
    arrow(main3, "main2", "Study", 730, 100);
    arrow(main3, "main1", "Hall", 730, 220);

    SceneEntry main5 = kit::room("main5", "Star room");
    main5.backFrame = "main1";
    main5.props = {{"rehae_216", "smc", 30, 84}, {"door3_211", "wmc", 460, 84}, {"resj_224", "mmc", 720, 84}};
    kit::addDoorways(main5, {{"zoom24", "Night chest", "🧳"}, {"zoom25", "Shutters", "🪟"}},
                     grid(420, 470, 2));
    downArrow(main5, "Back to the hall");

    SceneEntry main4 = kit::room("main4", "Shed");
    main4.backFrame = "main3";
    main4.props = {{"tjdm_188", "vmc", 200, 150}, {"drtyku_194", "baseMc", 600, 150}};
    downArrow(main4, "Back to the workshop");

    SceneEntry zoom1 = closeUp("zoom1", "Armchair corner", "main1",
                               {{"rej_231", "chairMc", 40, 100},
                                {"tsjcopy2_245", "kmc", 420, 100},
                                {"rwahrae_241", "smc", 800, 100}});
    kit::addDoorways(zoom1, {{"zoom26", "Under the chair", "🪑"}}, grid(100, 440, 1));
    SceneEntry zoom2 = closeUp("zoom2", "Bookcase", "main2", {}, {{"📚", 430, 110, 220, ""}});
    kit::addDoorways(zoom2, {{"zoom27", "Painting", "🖼️"}, {"zoom29", "Top shelf", "📦"}},
                     grid(250, 420, 2, 460));
    SceneEntry zoom3 =
        closeUp("zoom3", "Hanging lamp", "main3", {centred("Symbol26_285", "lightMc", 230, 230)});
    kit::addDoorways(zoom3, {{"zoom28", "Behind the lamp", "🧱"}}, grid(800, 420, 1));
    SceneEntry zoom10 = closeUp("zoom10", "Old trunk", "main2", {}, {{"🧳", 440, 110, 180, ""}});
    kit::addPickUp(zoom10, trunkGem(), 380, 300);
    kit::addPickUp(zoom10, trunkAnchor(), 600, 300);
    SceneEntry zoom4 = closeUp("zoom4", "Vase", "main1", {}, {{"🏺", 320, 200, 220, ""}});
    kit::addPickUp(zoom4, vaseGem(), 620, 320);
    // The rooms show what lies in those close-ups, beside their doorways.
    kit::addRoomCopy(main1, vaseGem(), "zoom4");
    kit::addRoomCopy(main2, trunkGem(), "zoom10");
    kit::addRoomCopy(main2, trunkAnchor(), "zoom10");
    main2.props.back().x += 44;

    c.scenes = kit::startPages();
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            main2,
            main3,
            zoom4,
            main5,
            main4,
            zoom10,
            zoom2,
            zoom3,
            closeUp("zoom14", "Weapon rack", "main3", {centred("sdfkcopy_280", "opMc4", 230, 230)}),
            closeUp("zoom9", "Knife board", "main2", {centred("restj_250", "hmc", 400, 300)}),
            closeUp("zoom24", "Night chest", "main5", {centred("ghghnghhj_154", "opMc7", 230, 230)}),
            closeUp("zoom26", "Under the chair", "zoom1", {centred("jstserhre_282", "opMc5", 230, 230)}),
            closeUp("zoom27", "Painting", "zoom2", {centred("PaintingNote", "painting", 480, 280)}),
            closeUp("zoom28", "Behind the lamp", "zoom3", {centred("rsrtj_228", "shelfMc", 420, 240)}),
            closeUp("zoom25", "Shutters", "main5", {centred("ykdy_147", "opMc6", 230, 230)}),
            emptyCloseUp("zoom29", "Top shelf", "zoom2", "📦", "Only old books"),
            closeUp("zoom11", "Knife lock", "main2", {centred("tsjyjyd_283", "lockMc4", 420, 170)}),
            closeUp("zoom15", "Paper lock", "main3", {centred("esjrt_149", "lockMc2", 420, 170)}),
            closeUp("zoom16", "Diary lock", "main3", {centred("resjcopy_214", "lockMc5", 560, 170)}),
            emptyCloseUp("zoom17", "Workbench", "main3", "🪚", "Sawdust, nothing more"),
            zoom1,
            closeUp("zoom5", "Kitchen drawer", "main1", {centred("rae_36", "opMc3", 230, 230)}),
            closeUp("zoom12", "Painting lock", "main2", {centred("rjdrtr_266", "lockMc6", 420, 170)}),
            emptyCloseUp("zoom18", "Barrel", "main3", "🛢️", "Empty"),
            closeUp("zoom19", "Lamp lock", "main3", {centred("tsj_234", "lockMc3", 420, 170)}),
            closeUp("zoom13", "Plate lock", "main2", {centred("golao_161", "lockMc1", 420, 170)}),
            closeUp("zoom6", "Side table", "main1", {centred("thtj_145", "opMc2", 230, 230)}),
            emptyCloseUp("zoom20", "Saw horse", "main3", "🐴", "Just a saw horse"),
            emptyCloseUp("zoom21", "Coal box", "main3", "⚱️", "Cold ashes"),
            closeUp("zoom7", "Gem board", "main1", {centred("rherts_200", "gmc", 480, 300)}),
            emptyCloseUp("zoom8", "Umbrella stand", "main1", "☂️", "A broken umbrella"),
            emptyCloseUp("zoom22", "Broom corner", "main3", "🧹", "Cobwebs"),
            emptyCloseUp("zoom23", "Window sill", "main3", "🪟", "A dead fly"),
            kit::page("end"),
        });

    // Item close-ups: the three clues set their flags on every showing; closing one
    // hides the item again once its lock has used it up.
    InerWindowSpec plate{.label = "iner1",
                         .item = 13,
                         .caption = "Metal Plate",
                         .props = {centred("PlateNote", "note", 480, 280)},
                         .itemPicture = false,
                         .rehide = {{"i13", {"puzzlesolved1"}, {13}}}};
    addInerWindow(c, std::move(plate));
    addClueToScene(c.scenes[c.scenes.size() - 2], "clue_seen1");
    addInerWindow(c, {.label = "iner2",
                      .item = 25,
                      .caption = "Anchor",
                      .props = {centred("rgfg_304", "anchorMc", 230, 230)},
                      .itemPicture = false,
                      .rehide = {{"i25", {"readyanchor_taken"}, {25}}}});
    addInerWindow(c, {.label = "iner3",
                      .item = 26,
                      .caption = "Diary",
                      .props = {centred("DiaryNote", "note", 560, 280)},
                      .itemPicture = false,
                      .rehide = {{"i26", {"puzzlesolved5"}, {26}}}});
    addClueToScene(c.scenes[c.scenes.size() - 2], "clue_seen5");
    addInerWindow(c, {.label = "iner4",
                      .item = 15,
                      .caption = "Clue Paper",
                      .props = {centred("PaperNote", "note", 480, 280)},
                      .itemPicture = false,
                      .rehide = {{"i15", {"puzzlesolved2"}, {15}}}});
    addClueToScene(c.scenes[c.scenes.size() - 2], "clue_seen2");
    addInerWindow(c, {.label = "iner5",
                      .item = 31,
                      .caption = "Main Diary",
                      .props = {centred("Symbol29copy_307", "bookMc", 230, 230)},
                      .itemPicture = false});
}

} // namespace level08
