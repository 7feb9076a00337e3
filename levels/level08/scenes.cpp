// The scene table of the three-board room: five rooms, 29 close-ups, five
// item close-ups. The rooms are drawn from the table of spots below (the hall,
// the study, the workshop, the star room as a bedroom, the shed as an attic):
// each close-up is a piece of its room, or of the close-up it is found in.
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
// | 13    | zoom14 | C    | main3 | Weapon cabinet: opener 4 sdfkcopy_280 (knife 9)             | |
// | 14    | zoom9  | C    | main2 | Knife board hmc: restj_250                               | |
// | 15    | zoom24 | C    | main5 | Night chest: opener 7 ghghnghhj_154 (star 29)            | |
// | 16    | zoom26 | C    | zoom1 | Under the chair: opener 5 jstserhre_282 (knife 8)        | |
// | 17    | zoom27 | C    | zoom2 | Painting: clue 6 3 7 2                                   | |
// | 18    | zoom28 | C    | zoom3 | Behind the lamp: shelf rsrtj_228 (key 22 pt22, rope pt23) | |
// | 19    | zoom25 | C    | main5 | Curtains: opener 6 ykdy_147 (star 30)                    | |
// | 20    | zoom29 | C    | zoom2 | Top shelf (empty)                                        | |
// | 21    | zoom11 | C    | main2 | Knife box tsjyjyd_283                                     | |
// | 22    | zoom15 | C    | main3 | Paper locker esjrt_149                                   | |
// | 23    | zoom16 | C    | main3 | Diary safe resjcopy_214                                  | |
// | 24    | zoom17 | C    | main3 | Workbench (empty)                                        | |
// | 25    | zoom1  | C    | main1 | Chair corner: chair chairMc, tool box kmc, cat smc    | zoom26 |
// | 26    | zoom5  | C    | main1 | Kitchen drawers:opener 3 rae_36 (knife 6)                | |
// | 27    | zoom12 | C    | main2 | Painting safe rjdrtr_266                                 | |
// | 28    | zoom18 | C    | main3 | Barrel (empty)                                           | |
// | 29    | zoom19 | C    | main3 | Lamp box tsj_234                                         | |
// | 30    | zoom13 | C    | main2 | Plate safe golao_161                                     | |
// | 31    | zoom6  | C    | main1 | Jewel box: opener 2 thtj_145 (gem 2)                     | |
// | 32    | zoom20 | C    | main3 | Stool (empty)                                            | |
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
// close-up; the cage, the rat hole, the lamp, the statue, the chained door, the
// ball track, the star board, the candle and the heap of earth stand in their
// rooms themselves. Gates: the knife board waits for a knife on the chair, the cage for
// its lid, and each lock for its clue (the lit lamp, the full knife board, the
// plate, the paper, the diary; the painting safe has none).

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;

namespace {

using kit::Side;
using plat::Rect;
using scenery::Place;

const kit::ScenePickUp& pickUpOf(int item) {
    if (item == 3) return vaseGem();
    if (item == 25) return trunkAnchor();
    return trunkGem();
}

// A prop of props.cpp where it stands.
Prop at(const char* cls, const char* name) {
    Rect b = nearBoxOf(cls);
    return {cls, name, b.x, b.y};
}

// One thing in the middle of a close-up, `w` by `h`.
Prop centred(const char* cls, const char* name, double w, double h) {
    return {cls, name, kPlayArea.x + (kPlayArea.w - w) / 2, kPlayArea.y + (kPlayArea.h - h) / 2};
}

// A clue of look.cpp in the middle of a close-up.
Prop clue(const char* cls, const char* name) {
    Rect b = clueBox(cls);
    return centred(cls, name, b.w, b.h);
}

Piece floor(const char* kind, double depth = 0) {
    return {.kind = kind, .depth = depth};
}
Piece wall(const char* kind, Place place = Place::BackWall) {
    return {.kind = kind, .place = place};
}
Piece on(const char* kind, const char* under) {
    return {.kind = kind, .place = Place::OnPiece, .on = under};
}
Piece standing(const char* emoji) {
    return {.emoji = emoji, .place = Place::Floor};
}
// Placed by hand where a crowded room's row would shrink it.
Piece at(Piece piece, Rect box) {
    piece.box = box;
    return piece;
}
// Opened in its close-up, a piece stands open in its room too.
Piece opens(Piece piece, const char* flag) {
    piece.looks.open = flag;
    return piece;
}

// Every close-up, in the order of the scene clip's frames: the piece of its
// room (or of the close-up it is found in) it is, what stands in it and the
// item found there. The four found inside close-ups have no doorway in a room.
std::vector<kit::Spot> spots() {
    auto inside = [](int zoom, const char* in, const char* caption, std::vector<Prop> props, Piece piece) {
        return kit::Spot{.zoom = zoom,
                         .room = in,
                         .caption = caption,
                         .props = std::move(props),
                         .doorway = false,
                         .piece = std::move(piece)};
    };
    Piece fullShelf = wall("shelf");
    fullShelf.looks.shownFull = true;
    return {
        {.zoom = 4,
         .room = "main1",
         .caption = "Vase",
         .pickUp = 3,
         .piece = at(floor("vase"), {748, 426, 50, 86})},
        {.zoom = 10, .room = "main2", .caption = "Old trunk", .pickUp = 4, .piece = floor("trunk", 0.35)},
        {.zoom = 2, .room = "main2", .caption = "Bookcase", .piece = floor("bookcase")},
        {.zoom = 3,
         .room = "main3",
         .caption = "Hanging lamp",
         .props = {at("Symbol26_285", "lightMc")},
         .piece = {.emoji = "🏮", .place = Place::BackWall, .box = Rect{664, 128, 56, 92}}},
        {.zoom = 14,
         .room = "main3",
         .caption = "Weapon cabinet",
         .props = {at("sdfkcopy_280", "opMc4")},
         .piece = at(opens(floor("cabinet"), "open4"), {262, 300, 138, 211})},
        {.zoom = 9,
         .room = "main2",
         .caption = "Knife board",
         .props = {centred("restj_250", "hmc", 400, 300)},
         .piece = wall("noticeboard")},
        {.zoom = 24,
         .room = "main5",
         .caption = "Night chest",
         .props = {at("ghghnghhj_154", "opMc7")},
         .piece = opens(floor("chest", 0.45), "open7")},
        inside(26, "zoom1", "Under the chair", {at("jstserhre_282", "opMc5")},
               opens(floor("knifebox"), "open5")),
        inside(27, "zoom2", "Painting", {{"PaintingNote", "painting", 150, 150}}, wall("picture")),
        inside(28, "zoom3", "Behind the lamp", {{"rsrtj_228", "shelfMc", kShelfBox.x, kShelfBox.y}},
               wall("flap")),
        {.zoom = 25,
         .room = "main5",
         .caption = "Curtains",
         .props = {at("ykdy_147", "opMc6")},
         .piece = opens(wall("curtain", Place::RightWall), "open6")},
        inside(29, "zoom2", "Top shelf", {}, fullShelf),
        {.zoom = 11,
         .room = "main2",
         .caption = "Knife box",
         .props = {centred("tsjyjyd_283", "lockMc4", 420, 220)},
         .piece = opens(on("strongbox", "desk"), "puzzlesolved4")},
        {.zoom = 15,
         .room = "main3",
         .caption = "Paper locker",
         .props = {centred("esjrt_149", "lockMc2", 420, 220)},
         .piece = at(opens(floor("locker"), "puzzlesolved2"), {410, 321, 78, 190})},
        {.zoom = 16,
         .room = "main3",
         .caption = "Diary safe",
         .props = {centred("resjcopy_214", "lockMc5", 560, 220)},
         .piece = at(opens(wall("wallsafe"), "puzzlesolved5"), {756, 132, 96, 96})},
        {.zoom = 17,
         .room = "main3",
         .caption = "Workbench",
         .piece = at(floor("table"), {604, 403, 180, 108})},
        {.zoom = 1,
         .room = "main1",
         .caption = "Chair corner",
         .props = {{"rej_231", "chairMc", kChairBox.x, kChairBox.y},
                   {"tsjcopy2_245", "kmc", kToolBoxBox.x, kToolBoxBox.y},
                   {"rwahrae_241", "smc", kCatBox.x, kCatBox.y}},
         .piece = at(floor("chair"), {196, 488, 96, 180})},
        {.zoom = 5,
         .room = "main1",
         .caption = "Kitchen drawers",
         .props = {at("rae_36", "opMc3")},
         .piece = at(opens(floor("drawers"), "open3"), {326, 371, 131, 140})},
        {.zoom = 12,
         .room = "main2",
         .caption = "Painting safe",
         .props = {centred("rjdrtr_266", "lockMc6", 420, 220)},
         .piece = opens(wall("wallsafe"), "puzzlesolved6")},
        {.zoom = 18,
         .room = "main3",
         .caption = "Barrel",
         .piece = at(standing("🛢️"), {160, 560, 100, 110})},
        {.zoom = 19,
         .room = "main3",
         .caption = "Lamp box",
         .props = {centred("tsj_234", "lockMc3", 420, 220)},
         .piece = opens(on("strongbox:red", "zoom17"), "puzzlesolved3")},
        {.zoom = 13,
         .room = "main2",
         .caption = "Plate safe",
         .props = {centred("golao_161", "lockMc1", 420, 220)},
         .piece = opens(floor("safe"), "puzzlesolved1")},
        {.zoom = 6,
         .room = "main1",
         .caption = "Jewel box",
         .props = {at("thtj_145", "opMc2")},
         .piece = opens(on("jewelbox", "table"), "open2")},
        {.zoom = 20, .room = "main3", .caption = "Stool", .piece = at(floor("stool"), {700, 530, 76, 140})},
        {.zoom = 21,
         .room = "main3",
         .caption = "Coal box",
         .piece = at(floor("woodbox"), {400, 570, 140, 128})},
        {.zoom = 7,
         .room = "main1",
         .caption = "Gem board",
         .props = {centred("rherts_200", "gmc", 480, 300)},
         .piece = wall("socketpanel")},
        {.zoom = 8,
         .room = "main1",
         .caption = "Umbrella stand",
         .piece = at(standing("☂️"), {664, 432, 70, 80})},
        {.zoom = 22,
         .room = "main3",
         .caption = "Broom corner",
         .piece = at(standing("🧹"), {916, 424, 50, 88})},
        {.zoom = 23,
         .room = "main3",
         .caption = "Window sill",
         .piece = at(wall("windowsill"), {440, 96, 170, 198})},
    };
}

// A room's own down arrow, back to the room it was entered from.
Hotspot backTo(const char* room, const char* caption) {
    Hotspot h = kit::arrow("downbtn", Side::Middle, caption);
    h.leadsTo = room;
    return h;
}

// A way from a close-up into the one found in it: the piece it is, by hand.
Hotspot into(const char* zoom, const char* caption, Piece piece, Rect box) {
    piece.box = box;
    return {.name = zoom, .x = box.x, .y = box.y, .w = box.w, .h = box.h, .caption = caption, .piece = piece};
}

// A drawn room: its still pieces and ways, the props standing in it (which the
// spots keep clear of) and the spots laid out with them.
SceneEntry room(const char* label, const char* caption, const char* theme, std::vector<StillPiece> still,
                std::vector<Hotspot> ways, std::vector<std::pair<Prop, Rect>> props,
                const std::vector<kit::Spot>& all) {
    SceneEntry e = kit::room(label, caption, theme);
    e.pieces = std::move(still);
    e.hotspots = std::move(ways);
    std::vector<Rect> keepClear;
    for (auto& [prop, box] : props) {
        e.props.push_back(prop);
        keepClear.push_back(box);
    }
    kit::addSpots(e, all, pickUpOf, keepClear);
    return e;
}

// A prop standing at `box`, the others keeping clear of `clear` (its box).
std::pair<Prop, Rect> standsAt(const char* cls, const char* name, Rect box, std::optional<Rect> clear = {}) {
    return {{cls, name, box.x, box.y}, clear.value_or(box)};
}

// The room of the close-up `in`, which a close-up found in it is seen in.
std::string closeUpTheme(const std::string& in) {
    return in == "zoom1" ? "hall" : in == "zoom2" ? "study" : "workshop";
}

SceneEntry& sceneOf(std::vector<SceneEntry>& scenes, const std::string& label) {
    return *std::find_if(scenes.begin(), scenes.end(), [&](const SceneEntry& e) { return e.label == label; });
}

} // namespace

void addScenes(LevelConfig& c) {
    const std::vector<kit::Spot> all = spots();

    // The first room writes no save: a game only counts as started once something happens.
    const Rect gem1{860, 612, 48, 48}, stand{146, 404, 160, 108};
    SceneEntry main1 = room("main1", "Hall", "hall",
                            {{"stand", {.kind = "sidetable", .box = stand}},
                             {"table", {.kind = "table", .box = Rect{520, 540, 230, 138}}},
                             {"clock", {.kind = "clock"}}},
                            {kit::door("main5", 850, 262, "Star room", 110, 250, "door"),
                             kit::arrow("main2", Side::Right, "Study")},
                            {standsAt("Symbol1copy8_9", "cageMc", kCageBox),
                             standsAt("raaerj_38", "hmc", kRatHoleBox),
                             {{"Gem1Pick", "gem1", gem1.x + gem1.w / 2, gem1.y + gem1.h / 2}, gem1}},
                            all);
    main1.writesSaved = false;

    SceneEntry main2 = room(
        "main2", "Study", "study", {{"desk", {.kind = "desk", .depth = 0.1}}},
        {kit::arrow("main1", Side::Left, "Hall"), kit::arrow("main3", Side::Right, "Workshop")}, {}, all);
    kit::addRoomCopy(main2, trunkAnchor(), "zoom10");
    main2.props.back().x += 40;

    // The workshop records nothing: a game continued after it resumes where the player stood before.
    SceneEntry main3 = room(
        "main3", "Workshop", "workshop", {},
        {kit::door("main4", 800, 262, "Shed", 110, 250, "door"), kit::arrow("main2", Side::Left, "Study"),
         kit::arrow("main1", Side::Right, "Hall")},
        {standsAt("ht_156", "bmc", kLampBox, Rect{kLampBox.x - 20, kLampBox.y - 130, 230, kLampBox.h + 130}),
         standsAt("rhst_176", "smc", kStatueBox)},
        all);
    main3.records = main3.writesSaved = false;

    SceneEntry main5 =
        room("main5", "Star room", "bedroom", {}, {backTo("main1", "Back to the hall")},
             {standsAt("rehae_216", "smc", kStarBoardBox), standsAt("door3_211", "wmc", kChainedDoorBox),
              standsAt("resj_224", "mmc", kTrackBox)},
             all);
    main5.backFrame = "main1";

    Piece shelfOfBoxes = wall("boxshelf");
    shelfOfBoxes.looks.shownFull = true;
    SceneEntry main4 =
        room("main4", "Shed", "attic",
             {{"shelf", shelfOfBoxes}, {"basket", at(floor("basket"), {150, 420, 120, 98})}},
             {backTo("main3", "Back to the workshop")},
             {standsAt("tjdm_188", "vmc", kCandleBox), standsAt("drtyku_194", "baseMc", kHeapBox)}, all);
    main4.backFrame = "main3";

    std::vector<SceneEntry> closeUps;
    for (const kit::Spot& spot : all) {
        closeUps.push_back(kit::spotCloseUp(spot, pickUpOf, 0));
        // One found in a close-up is seen in the same room.
        if (!spot.doorway) closeUps.back().theme = closeUpTheme(spot.room);
    }

    // The old trunk holds gem 4 and the anchor side by side.
    SceneEntry& zoom10 = sceneOf(closeUps, "zoom10");
    Rect in = scenery::inside("trunk", kit::nearBox(floor("trunk")));
    zoom10.props.back().x = in.x + in.w * 0.3;
    kit::addPickUp(zoom10, trunkAnchor(), in.x + in.w * 0.7, zoom10.props.back().y);
    // The painting taken down from its nail shows what is written under it.
    sceneOf(closeUps, "zoom27").pieces = {{"", at(wall("picture"), {650, 130, 300, 236})}};
    // The ways into the close-ups found in close-ups: the case under the chair,
    // the painting beside the bookcase and the box on its top shelf, the hatch
    // behind the hanging lamp.
    sceneOf(closeUps, "zoom1").hotspots = {
        into("zoom26", "Under the chair", floor("knifebox"), {312, 578, 96, 44})};
    sceneOf(closeUps, "zoom2").hotspots = {into("zoom27", "Painting", wall("picture"), {90, 150, 210, 165}),
                                           into("zoom29", "Top shelf", {.emoji = "📦"}, {506, 38, 66, 60})};
    sceneOf(closeUps, "zoom3").hotspots = {
        into("zoom28", "Behind the lamp", wall("flap"), {780, 180, 170, 130})};

    // The scene clip's frames: the rooms and close-ups in the order of the table above.
    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, main3, sceneOf(closeUps, "zoom4"), main5, main4});
    for (SceneEntry& e : closeUps)
        if (e.label != "zoom4") c.scenes.push_back(std::move(e));
    c.scenes.push_back(kit::page("end"));

    // Item close-ups: the three clues set their flags on every showing; closing one
    // hides the item again once its lock has used it up.
    addInerWindow(c, {.label = "iner1",
                      .item = 13,
                      .caption = "Metal Plate",
                      .props = {clue("PlateNote", "note")},
                      .itemPicture = false,
                      .rehide = {{"i13", {"puzzlesolved1"}, {13}}}});
    addClueToScene(c.scenes[c.scenes.size() - 2], "clue_seen1");
    addInerWindow(c, {.label = "iner2",
                      .item = 25,
                      .caption = "Anchor",
                      .props = {{"rgfg_304", "anchorMc", kAnchorBox.x, kAnchorBox.y}},
                      .itemPicture = false,
                      .rehide = {{"i25", {"readyanchor_taken"}, {25}}}});
    addInerWindow(c, {.label = "iner3",
                      .item = 26,
                      .caption = "Diary",
                      .props = {clue("DiaryNote", "note")},
                      .itemPicture = false,
                      .rehide = {{"i26", {"puzzlesolved5"}, {26}}}});
    addClueToScene(c.scenes[c.scenes.size() - 2], "clue_seen5");
    addInerWindow(c, {.label = "iner4",
                      .item = 15,
                      .caption = "Clue Paper",
                      .props = {clue("PaperNote", "note")},
                      .itemPicture = false,
                      .rehide = {{"i15", {"puzzlesolved2"}, {15}}}});
    addClueToScene(c.scenes[c.scenes.size() - 2], "clue_seen2");
    addInerWindow(c, {.label = "iner5",
                      .item = 31,
                      .caption = "Main Diary",
                      .props = {{"Symbol29copy_307", "bookMc", kDiaryBox.x, kDiaryBox.y}},
                      .itemPicture = false});
}

} // namespace level08
