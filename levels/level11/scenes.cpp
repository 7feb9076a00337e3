// The scene table of the garage level.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                   | ways in            |
// |-------|--------|------|-------|-----------------------------------------------------------|--------------------|
// | 1-3   | start, inst, game | pages                                                           |                    |
// | 4     | main1  | room | -     | Hall: door doorMc: gbfhh_42 (child main2 once open), poster linkMc: BNH_6; views pt19 pt23 (unwired); records, no "saved" | start; main1 arrows |
// | 5     | main2  | room | -     | Workshop; views pt1 pt3 pt4 pt12 (unwired)                | doorMc.main2; arrow in main3 |
// | 6     | main3  | room | -     | Garage; views pt10 pt20 (unwired)                         | arrow in main2     |
// | 7     | zoom0  | C    | main1 | press panel pressMc: Symbol19_178 (Bolt 6)                | hotspot in main1   |
// | 8     | zoom10 | C    | main2 | pt1 Tool (pick1)                                          | main2              |
// | 9     | zoom2  | C    | main1 | red and blue cabinets op4: Symbol10_169, op5: Symbol9_168 | main1              |
// | 10    | zoom11 | C    | main2 | pt3 Gum Bottle (pick3)                                    | main2              |
// | 11    | zoom13 | C    | main2 | pt4 Mirror (pick4)                                        | main2              |
// | 12    | zoom21 | C    | main3 | car carMc: Symbol31_9 (lhit; Broken Key 18)               | main3              |
// | 13    | zoom1  | C    | main2 | tool board tmc: Symbol4_15 (thit; Bolt 2)                 | main2              |
// | 14    | zoom4  | C    | main2 | sealed cabinet pmc: Symbol5_250 (ghit, mhit; mirror code) | main2              |
// | 15    | zoom12 | C    | main2 | bolt holder bmc: Symbol17_194 (bhit, b1..b4; 8 and 9)     | main2              |
// | 16    | zoom3  | C    | main1 | painting: "3 . ." (sets clue1)                            | main1              |
// | 17    | zoom15 | C    | main2 | poster: ". 2 ." (sets clue2)                              | main2              |
// | 18    | zoom24 | C    | main3 | sign: ". . 1" (sets clue3)                                | main3              |
// | 19    | zoom20 | C    | main3 | drawer dmc: Symbol29_144 (bhit, b1: dfdfdf_147; Tool 17)  | main3              |
// | 20    | zoom14 | C    | main2 | wired box kmc: Symbol32_188 (khit, chit; Access Card 11)  | main2              |
// | 21    | zoom26 | C    | main3 | pt10 Cutting plier (pick10)                               | main3              |
// | 22    | zoom16 | C    | main2 | three-room lock lockA: Symbol27_244 (Bolt 7)              | main2              |
// | 23    | zoom17 | C    | main2 | pt12 Mobile Phone (pick12)                                | main2              |
// | 24    | zoom25 | C    | main3 | clock clockMc: Symbol6_267 (nhit, n1, n2; 21 and 22)      | main3              |
// | 25    | zoom18 | C    | main2 | green and yellow cabinets op6: Symbol11_171, op7: Symbol12_173 | main2         |
// | 26    | zoom19 | C    | main2 | phone lock lockB: Symbol33_258 (Button 13)                | main2              |
// | 27    | zoom27 | C    | main3 | iron box boxMc: Symbol39_276 (fhit; Button 26)            | main3              |
// | 28    | zoom22 | C    | main2 | card drawer op9: Symbol21_219 (Cards 14), paint tin op10: Symbol2copy_301 | main2 |
// | 29    | zoom5  | C    | main1 | mirror lock lockE: Symbol7_175 (Bolt 5)                   | main1              |
// | 30    | zoom6  | C    | main1 | pt19 Needle (pick19)                                      | main1              |
// | 31    | zoom28 | C    | main3 | pt20 Needle (pick20), latch latchMc: jkjk_304, matchsticks stickMc: Symbol4_305 (Metal Glue 24) | main3 |
// | 32    | zoom7  | C    | main1 | stopped clock: "10 : 3" (sets clue_seen7)                 | main1              |
// | 33    | zoom30 | C    | main3 | garage door lockMc: aerwher_211 (bhit, b1..b4), the exit  | main3              |
// | 34    | zoom8  | C    | main1 | pt23 Match Box (pick23)                                   | main1              |
// | 35    | zoom31 | C    | main3 | empty: no way leads here                                  | none               |
// | 36    | zoom9  | C    | main1 | car park carBoard: Symbol41_20 (Button 27)                | main1              |
// | 37    | zoom32 | C    | main3 | empty: no way leads here                                  | none               |
// | 38    | zoom23 | C    | main2 | card chest lockC: Symbol35_205 (Scroll 15), scroll chest lockD: Symbol36_260 (Handle 16) | main2 |
// | 39    | iner1  | I    | -     | Mobile Phone (12): mobMc: strjykcopy_297 (ahit; the code) | its slot           |
// | 40    | iner2  | I    | -     | Cards (14): "3 1 2" (sets clue_seen5)                     | its slot           |
// | 41    | iner3  | I    | -     | Scroll (15): "4 3 5"                                      | its slot           |
// | 42    | iner4  | I    | -     | Scroll (22): the matchstick figure                        | its slot           |
// | 43    | iner5  | I    | -     | Match Box (23): take three away, lay them again           | its slot           |
// | 44    | iner6  | I    | -     | Broken Key (21): keyMc: Symbol1copy4_331 (khit, ghit; Key 25) | its slot       |
// | 45    | end    | page |       | score, play again                                         |                    |
// clang-format on
//
// The workshop opens only through the hall door; the garage lies beyond the
// workshop. Each lock stands in a close-up of its own, never in the close-up of
// the item it uses up, so closing an item close-up can lose no reward.

#include "levels/level11/level.h"

namespace level11 {

using namespace engine;

namespace {

// Furniture with the arrow into its close-up beneath it, on a grid of five columns and three rows.
struct Spot {
    const char* name;
    const char* emoji;
    const char* caption;
    int col, row;
    int view = 0; // the item lying there, shown small until taken
};

SceneEntry room(const char* label, const char* caption, std::vector<Spot> spots, bool saved = true) {
    SceneEntry e{.label = label, .kind = SceneKind::Room, .caption = caption, .writesSaved = saved};
    std::vector<std::pair<std::string, std::string>> views;
    for (const Spot& s : spots) {
        double x = 70 + s.col * 200, y = 84 + s.row * 175;
        e.furniture.push_back({s.emoji, x, y, 90, ""});
        e.hotspots.push_back({.name = s.name,
                              .x = x - 20,
                              .y = y + 96,
                              .w = 130,
                              .h = 44,
                              .look = HotspotLook::Arrow,
                              .caption = s.caption});
        if (s.view) {
            std::string n = std::to_string(s.view);
            e.props.push_back(
                {.className = "view" + n, .name = "pt" + n, .x = x + 86, .y = y + 50, .unwired = true});
        }
    }
    return e;
}

void arrow(SceneEntry& e, const char* room, const char* caption, double x) {
    e.hotspots.push_back(
        {.name = room, .x = x, .y = 610, .w = 150, .h = 50, .look = HotspotLook::Arrow, .caption = caption});
}

// A room hides its view of each item already taken.
void hideTaken(SceneEntry& e, std::vector<std::pair<const char*, const char*>> views) {
    e.script = [views](GameMc& g) {
        for (const auto& [part, flag] : views)
            if (plat::ClipPtr c = g.child(part)) c->visible = !g.flag(flag);
    };
}

SceneEntry closeUp(const char* label, const char* caption, const char* room, std::vector<Prop> props = {},
                   std::vector<Furniture> furniture = {}) {
    SceneEntry e{.label = label, .kind = SceneKind::CloseUp, .caption = caption, .backFrame = room};
    e.props = std::move(props);
    e.furniture = std::move(furniture);
    return e;
}

Prop centred(const char* cls, const char* name, double w, double h) {
    return {cls, name, 542 - w / 2, 360 - h / 2 - 20};
}

// A pick-up lying beside the furniture it was found on.
SceneEntry pickUpScene(const char* label, const char* caption, const char* room, int item,
                       const char* emoji) {
    std::string cls = "pick" + std::to_string(item);
    return closeUp(label, caption, room, {{cls, cls, 640, 320}}, {{emoji, 280, 250, 150, ""}});
}

SceneEntry clueScene(const char* label, const char* caption, const char* room, const char* note,
                     const char* flag) {
    SceneEntry e = closeUp(label, caption, room, {centred(note, "note", 300, 190)});
    addClueToScene(e, flag);
    return e;
}

} // namespace

void addScenes(LevelConfig& c, plat::Library&) {
    SceneEntry start{.label = "start", .kind = SceneKind::Page};
    SceneEntry inst{.label = "inst", .kind = SceneKind::Page};
    SceneEntry game{.label = "game", .kind = SceneKind::Page};

    // The hall writes no save: a game counts as started once the player leaves it (or the clock ticks).
    SceneEntry main1 = room("main1", "Hall",
                            {{"zoom0", "🎛️", "Button panel", 0, 0},
                             {"zoom2", "🗄️", "Cabinets", 1, 0},
                             {"zoom3", "🖼️", "Painting", 2, 0},
                             {"zoom5", "🪞", "Mirror lock", 3, 0},
                             {"zoom6", "🧺", "Basket", 0, 1, 19},
                             {"zoom7", "🕰️", "Stopped clock", 1, 1},
                             {"zoom8", "🪑", "Stool", 2, 1, 23},
                             {"zoom9", "🅿️", "Car park game", 3, 1}},
                            false);
    main1.props.push_back({"gbfhh_42", "doorMc", 850, 80});
    main1.props.push_back({"BNH_6", "linkMc", 60, 470});
    // The door holds a doorway into the workshop, there once it is open.
    main1.ways = {{.prop = "doorMc", .child = "main2", .flags = {"open1"}, .frame = 10}};
    hideTaken(main1, {{"pt19", "needle_taken1"}, {"pt23", "matchbox_taken"}});

    SceneEntry main2 = room("main2", "Workshop",
                            {{"zoom10", "🧰", "Tool rack", 0, 0, 1},
                             {"zoom11", "🪣", "Shelf", 1, 0, 3},
                             {"zoom13", "🛋️", "Sofa", 2, 0, 4},
                             {"zoom1", "🪛", "Tool board", 3, 0},
                             {"zoom4", "🚪", "Sealed cabinet", 4, 0},
                             {"zoom12", "🔩", "Bolt holder", 0, 1},
                             {"zoom15", "📰", "Poster", 1, 1},
                             {"zoom14", "📦", "Wired box", 2, 1},
                             {"zoom16", "🔒", "Three-room lock", 3, 1},
                             {"zoom17", "🗃️", "Desk", 4, 1, 12},
                             {"zoom18", "🗄️", "Cabinets", 0, 2},
                             {"zoom19", "🔐", "Phone lock", 1, 2},
                             {"zoom22", "🗂️", "Drawers", 2, 2},
                             {"zoom23", "🧳", "Two chests", 3, 2}});
    arrow(main2, "main1", "Hall", 40);
    arrow(main2, "main3", "Garage", 880);
    hideTaken(
        main2,
        {{"pt4", "mirror_taken"}, {"pt3", "gum_taken"}, {"pt12", "mobile_taken"}, {"pt1", "tool_taken"}});

    SceneEntry main3 = room("main3", "Garage",
                            {{"zoom21", "🚗", "Old car", 0, 0},
                             {"zoom24", "🪧", "Sign", 1, 0},
                             {"zoom20", "🗄️", "Drawer", 2, 0},
                             {"zoom26", "🧺", "Crate", 3, 0, 10},
                             {"zoom25", "🕰️", "Wall clock", 0, 1},
                             {"zoom27", "🧰", "Iron box", 1, 1},
                             {"zoom28", "🪵", "Workbench", 2, 1, 20},
                             {"zoom30", "🚪", "Garage door", 3, 1}});
    arrow(main3, "main2", "Workshop", 40);
    arrow(main3, "main1", "Hall", 880);
    hideTaken(main3, {{"pt10", "cuttingplier_taken"}, {"pt20", "needle_taken2"}});

    c.scenes = {
        start,
        inst,
        game,
        main1,
        main2,
        main3,
        closeUp("zoom0", "Button panel", "main1", {centred("Symbol19_178", "pressMc", 340, 200)}),
        pickUpScene("zoom10", "Tool rack", "main2", 1, "🧰"),
        closeUp("zoom2", "Red and blue cabinets", "main1",
                {{"Symbol10_169", "op4", 180, 170}, {"Symbol9_168", "op5", 580, 170}}),
        pickUpScene("zoom11", "Shelf", "main2", 3, "🪣"),
        pickUpScene("zoom13", "Sofa", "main2", 4, "🛋️"),
        closeUp("zoom21", "Old car", "main3", {centred("Symbol31_9", "carMc", 480, 300)}),
        closeUp("zoom1", "Tool board", "main2", {centred("Symbol4_15", "tmc", 480, 300)}),
        closeUp("zoom4", "Sealed cabinet", "main2", {centred("Symbol5_250", "pmc", 480, 300)}),
        closeUp("zoom12", "Bolt holder", "main2", {centred("Symbol17_194", "bmc", 620, 320)}),
        clueScene("zoom3", "Painting", "main1", "Clue1Note", "clue1"),
        clueScene("zoom15", "Poster", "main2", "Clue2Note", "clue2"),
        clueScene("zoom24", "Sign", "main3", "Clue3Note", "clue3"),
        closeUp("zoom20", "Drawer", "main3", {centred("Symbol29_144", "dmc", 480, 300)}),
        closeUp("zoom14", "Wired box", "main2", {centred("Symbol32_188", "kmc", 480, 300)}),
        pickUpScene("zoom26", "Crate", "main3", 10, "🧺"),
        closeUp("zoom16", "Three-room lock", "main2", {centred("Symbol27_244", "lockA", 420, 220)}),
        pickUpScene("zoom17", "Desk", "main2", 12, "🗃️"),
        closeUp("zoom25", "Wall clock", "main3", {centred("Symbol6_267", "clockMc", 420, 240)}),
        closeUp("zoom18", "Green and yellow cabinets", "main2",
                {{"Symbol11_171", "op6", 180, 170}, {"Symbol12_173", "op7", 580, 170}}),
        closeUp("zoom19", "Phone lock", "main2", {centred("Symbol33_258", "lockB", 420, 220)}),
        closeUp("zoom27", "Iron box", "main3", {centred("Symbol39_276", "boxMc", 480, 300)}),
        closeUp("zoom22", "Drawers", "main2",
                {{"Symbol21_219", "op9", 180, 170}, {"Symbol2copy_301", "op10", 580, 170}}),
        closeUp("zoom5", "Mirror lock", "main1", {centred("Symbol7_175", "lockE", 420, 220)}),
        pickUpScene("zoom6", "Basket", "main1", 19, "🧺"),
        closeUp("zoom28", "Workbench", "main3",
                {{"jkjk_304", "latchMc", 60, 100},
                 {"Symbol4_305", "stickMc", 400, 100},
                 {"pick20", "pick20", 150, 420}}),
        clueScene("zoom7", "Stopped clock", "main1", "ClockNote", "clue_seen7"),
        closeUp("zoom30", "Garage door", "main3", {centred("aerwher_211", "lockMc", 480, 360)}),
        pickUpScene("zoom8", "Stool", "main1", 23, "🪑"),
        closeUp("zoom31", "Corner", "main3"),
        closeUp("zoom9", "Car park game", "main1", {centred("Symbol41_20", "carBoard", 360, 480)}),
        closeUp("zoom32", "Corner", "main3"),
        closeUp("zoom23", "Two chests", "main2",
                {{"Symbol35_205", "lockC", 90, 170}, {"Symbol36_260", "lockD", 560, 170}}),
        SceneEntry{.label = "end", .kind = SceneKind::Page},
    };

    addInerWindow(c, {.label = "iner1",
                      .item = 12,
                      .caption = "Mobile Phone",
                      .props = {{"strjykcopy_297", "mobMc", 302, 140}},
                      .rehide = {{"i12", {"puzzlesolved4"}, {12}}}});
    InerWindowSpec cards{.label = "iner2",
                         .item = 14,
                         .caption = "Cards",
                         .props = {{"CardsNote", "note", 392, 230}},
                         .rehide = {{"i14", {"puzzlesolved5"}, {14}}}};
    cards.script = [](GameMc& g) { g.setFlag("clue_seen5"); };
    addInerWindow(c, cards);
    addInerWindow(c, {.label = "iner3",
                      .item = 15,
                      .caption = "Scroll",
                      .props = {{"ScrollNote", "note", 392, 230}},
                      .rehide = {{"i15", {"puzzlesolved6"}, {15}}}});
    addInerWindow(c, {.label = "iner4",
                      .item = 22,
                      .caption = "Scroll",
                      .props = {{"FigureNote", "note", 262, 160}},
                      .rehide = {{"i22", {"puzzlesolved8"}, {22}}}});
    addInerWindow(c, {.label = "iner5",
                      .item = 23,
                      .caption = "Match Box",
                      .props = {{"MatchNote", "note", 392, 230}},
                      .rehide = {{"i23", {"metalglue_taken"}, {23}}}});
    addInerWindow(c, {.label = "iner6",
                      .item = 21,
                      .caption = "Broken Key",
                      .props = {{"Symbol1copy4_331", "keyMc", 302, 140}},
                      .rehide = {{"i21", {"fullkey_taken"}, {21}}}});
}

} // namespace level11
