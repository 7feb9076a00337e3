// Level 18's scene table: fifteen rooms, 33 close-ups, three item close-ups.
// Each room is drawn in a theme of its own; each close-up but those reached
// through a prop is a piece of its room (the spot table below), and the
// props of the rooms (the doors, the statue, the gap, the hatch, the way to
// the gap and the way out) stand where they are drawn.
//
// clang-format off
// | frame | label  | back  | holds (instance: class)                                        | way in                 |
// |-------|--------|-------|----------------------------------------------------------------|------------------------|
// | 1, 11, 21 | start, inst (the intro Symbol1copy6_51; back skips it), game | pages (15 a stopped blank page) |
// | 22    | main1  | -     | bridgeView: Symbol13_115 (holds main7); exitMc: Symbol132_117; main4 once i23_hit; stores no "saved" | |
// | 23    | main2  | -     | doorways zoom1-zoom9; pick21: stick 21                          | arrow from main1, main3 |
// | 24    | main3  | -     | door3: Symbol16_40 (zoom10 always, zoom12 once open); doorways zoom11, zoom14-16, zoom18-21; pick22: stick 22 | arrow from main2 |
// | 25    | main4  | -     | statue: Symbol67_6 (zoom33; main8 and zoom25 once turned aside); doorway zoom26 | main1.main4 once the ladder lies across |
// | 26    | main5  | -     | door5: Symbol46_151 (main6, zoom13 once open); doorways zoom17, zoom22-24 | the passage zoom12, the path |
// | 27    | main6  | -     | doorways zoom27, zoom29, zoom31, zoom32                         | door5.main6            |
// | 28    | main7  | -     | brige: Symbol13copy_166 (takes the ladder)                      | bridgeView.main7       |
// | 29    | main8  | -     | doorway zoom28                                                  | statue.main8           |
// | 30    | main9  | -     | light: Symbol121_171 (takes the stone; holds zoom30)            | arrow from main8, main10 |
// | 31    | main10 | -     | pick29: the stone                                               | arrows                 |
// | 32    | main11 | -     | opMc: Symbol3copy3_215, stone box (eye 27)                      | arrows                 |
// | 33-36 | main12..main15 | - | empty rooms in the row                                       | arrows                 |
// | 39    | zoom1  | main2 | pick1: knifePickUp (knife 1)                                    |                        |
// | 40    | zoom2  | main2 | kanim: Symbol6_111 (takes the knife; vines 2)                   |                        |
// | 41    | zoom3  | main2 | aanim: Symbol40_110 (the Axe; bamboos 3)                        |                        |
// | 42    | zoom4  | main2 | pick4: Symbol25copy2_124 (Axe 4)                                |                        |
// | 43, 46, 49 | zoom5, zoom6, zoom7 | main2 | aanim: Symbol26_108, Symbol28_35, Symbol30_132 (the Axe; pieces 5, 6, 7) | |
// | 44    | zoom10 | main3 | panim: Symbol17_184, the swap board (takes the pieces)          | door3.zoom10           |
// | 45    | zoom11 | main3 | fanim: Symbol37_126, the fire (takes wood 10; torch 11)         |                        |
// | 47    | zoom12 | main3 | fanim: Symbol43_187, the passage (takes the torch on its hit; on to main5) | door3.zoom12 |
// | 48, 50, 52, 61 | zoom14, zoom15, zoom16, zoom19 | main3 | pick17..pick20: sticks 17-20      |                        |
// | 51    | zoom13 | main5 | opMc: Symbol61_140, jewel box (diamond 12)                      | door5.zoom13           |
// | 53    | zoom22 | main5 | pathMc: Symbol59_191, the stepping stones                       |                        |
// | 54    | zoom27 | main6 | opMc: Symbol62_158, small chest (diamond 13)                    |                        |
// | 55    | zoom23 | main5 | pathMap: the stepping stones' order                             |                        |
// | 56    | zoom29 | main6 | opMc: Symbol54_163, clay pot (diamond 14)                       |                        |
// | 57    | zoom24 | main5 | lantern: Symbol32_47                                            |                        |
// | 58    | zoom8  | main2 | pick8: Symbol42_123 (wood 8)                                    |                        |
// | 59    | zoom9  | main2 | pick9: Symbol58copy_136 (cloth 9)                               |                        |
// | 60    | zoom18 | main3 | hanim: Symbol48_161, the well (takes the hook; statue 16)       |                        |
// | 62    | zoom20 | main3 | opMc: Symbol109_142, sea chest (shell 24)                       |                        |
// | 63    | zoom26 | main4 | puzz1: jigsawBoard, the corner picture                          |                        |
// | 64    | zoom25 | main4 | opMc: Symbol3copy8_213, carved box (eye 26)                     | statue.zoom25          |
// | 65    | zoom21 | main3 | pick25: Symbol3copy7_141 (shell 25)                             |                        |
// | 66    | zoom28 | main8 | eanim: Symbol103_167, the mask (takes the eyes; key 28)         |                        |
// | 67, 75 | -     | main8, main1 | blank: nothing there, no way leads to them              |                        |
// | 68    | zoom30 | main9 | puzz30: Symbol124_178, key box (takes key 28; key 30)           | light.zoom30           |
// | 69-71 | iner1..iner3 | - | sanim: Symbol35copy_203 (the first wood); sanim: Symbol71copy_205 (the stick board); Symbol99_212 (the shells) | their items |
// | 72    | zoom32 | main6 | opMc: Symbol88_149, cupboard; lamp: Symbol32copy_120            |                        |
// | 73    | zoom33 | main4 | puz33: Symbol8copy2_201, the plinth (takes the statue)          | statue.zoom33          |
// | 74    | zoom17 | main5 | danim: Symbol53_156, the diamond settings (hook 15)             |                        |
// | 76    | zoom31 | main6 | puzz31: Symbol130_197, the last door (takes key 30)             |                        |
// | 84    | end    | page  |                                                                 |                        |
// clang-format on

#include "levels/level18/level.h"

#include <algorithm>

namespace level18 {

using namespace engine;
using kit::hung;
using kit::onTop;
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
// What the library has no piece for: its pictogram standing on the floor.
Piece thing(const char* emoji, double depth = 0) {
    return {.emoji = emoji, .place = Place::Floor, .depth = depth};
}
// A piece placed by hand, forward on the floor.
Piece at(Piece p, plat::Rect box) {
    p.box = box;
    return p;
}
Piece hungThing(const char* emoji) {
    return {.emoji = emoji, .place = Place::BackWall};
}

// A clip of the level drawn as the piece it is, standing where that piece stands near.
Prop asPiece(const char* kind, const char* cls, const char* inst) {
    plat::Rect box = nearOf(kind);
    return {cls, inst, box.x, box.y};
}
// A clip of the level in the middle of a close-up.
Prop centred(const char* cls, const char* inst, plat::Rect size) {
    return {cls, inst, kPlayArea.x + (kPlayArea.w - size.w) / 2,
            kPlayArea.y + 64 + (kCloseUpFloor - kPlayArea.y - 64 - size.h) / 2};
}

// The close-ups, room by room.
// clang-format off
const std::vector<Spot>& spots() {
    static const std::vector<Spot> rows = {
        // The shed
        {.zoom = 1, .room = "main2", .caption = "Workbench", .props = {{"knifePickUp", "pick1"}}, .piece = floor("table")},
        {.zoom = 2, .room = "main2", .caption = "Vine post", .emoji = "🌳", .props = {asPiece("post", "Symbol6_111", "kanim")}, .piece = at(thing("🌳"), {140, 515, 130, 150})},
        {.zoom = 3, .room = "main2", .caption = "Bamboo grove", .emoji = "🎋", .props = {asPiece("grove", "Symbol40_110", "aanim")}, .piece = at(thing("🎋"), {290, 490, 120, 170})},
        {.zoom = 4, .room = "main2", .caption = "Tool rack", .props = {{"Symbol25copy2_124", "pick4"}}, .piece = hung("shelf")},
        {.zoom = 5, .room = "main2", .caption = "Old crate", .props = {asPiece("crate", "Symbol26_108", "aanim")}, .piece = opensWith(floor("crate", 0.4), "axe_hit2")},
        {.zoom = 6, .room = "main2", .caption = "Tree stump", .emoji = "🪵", .props = {asPiece("stump", "Symbol28_35", "aanim")}, .piece = at(thing("🪵"), {600, 585, 120, 100})},
        {.zoom = 7, .room = "main2", .caption = "Barrel", .emoji = "🛢️", .props = {asPiece("barrel", "Symbol30_132", "aanim")}, .piece = at(thing("🛢️"), {790, 520, 110, 130})},
        {.zoom = 8, .room = "main2", .caption = "Log basket", .props = {{"Symbol42_123", "pick8"}}, .piece = floor("basket", 0.3)},
        {.zoom = 9, .room = "main2", .caption = "Washing line", .emoji = "🧺", .props = {{"Symbol58copy_136", "pick9"}}, .piece = hungThing("🧺")},
        // The garden
        {.zoom = 11, .room = "main3", .caption = "Fire pit", .props = {asPiece("fireplace", "Symbol37_126", "fanim")}, .piece = {.kind = "fireplace", .looks = {.lit = "i10_hit"}}},
        {.zoom = 14, .room = "main3", .caption = "Shelf", .props = {{"Symbol86copy2_192", "pick17"}}, .piece = hung("shelf")},
        {.zoom = 15, .room = "main3", .caption = "Flower bed", .props = {{"Symbol72copy6_127", "pick18"}}, .piece = at(floor("flowerpot"), {150, 525, 100, 105})},
        {.zoom = 16, .room = "main3", .caption = "Woodpile", .emoji = "🪵", .props = {{"Symbol72copy7_129", "pick19"}}, .piece = at(thing("🪵"), {300, 590, 120, 95})},
        {.zoom = 18, .room = "main3", .caption = "Deep well", .emoji = "⛲", .props = {asPiece("well", "Symbol48_161", "hanim")}, .piece = at(thing("⛲"), {420, 440, 150, 130})},
        {.zoom = 19, .room = "main3", .caption = "Rain barrel", .emoji = "🪣", .props = {{"Symbol72copy8_137", "pick20"}}, .piece = at(thing("🪣"), {890, 550, 95, 105})},
        {.zoom = 20, .room = "main3", .caption = "Sea chest", .props = {asPiece("chest:blue", "Symbol109_142", "opMc")}, .piece = opensWith(at(floor("chest:blue"), {640, 560, 190, 130}), "puzzlesolved10")},
        {.zoom = 21, .room = "main3", .caption = "Sand pit", .props = {{"Symbol3copy7_141", "pick25"}}, .piece = at({.kind = "rug:yellow"}, {70, 640, 240, 55})},
        // The statue hall
        {.zoom = 26, .room = "main4", .caption = "Corner picture", .props = {{"jigsawBoard", "puzz1", 60, 110}}, .piece = hung("picture")},
        // The grotto
        {.zoom = 17, .room = "main5", .caption = "Diamond settings", .props = {centred("Symbol53_156", "danim", {0, 0, 318, 220})}, .piece = hung("socketpanel")},
        {.zoom = 22, .room = "main5", .caption = "Stepping stones", .props = {{"Symbol59_191", "pathMc", 300, 86}}, .piece = {.kind = "rug:grey", .depth = 0.7}},
        {.zoom = 23, .room = "main5", .caption = "Old map", .props = {centred("pathMap", "pathMap", {0, 0, 560, 240})}, .piece = hung("map")},
        {.zoom = 24, .room = "main5", .caption = "Lantern", .props = {centred("Symbol32_47", "lantern", {0, 0, 220, 220})}, .piece = floor("lamp")},
        // The inner cave
        {.zoom = 27, .room = "main6", .caption = "Small chest", .props = {asPiece("chest", "Symbol62_158", "opMc")}, .piece = opensWith(floor("chest", 0.3), "puzzlesolved6")},
        {.zoom = 29, .room = "main6", .caption = "Clay pot", .props = {asPiece("vase:brown", "Symbol54_163", "opMc")}, .piece = floor("vase:brown", 0.45)},
        {.zoom = 31, .room = "main6", .caption = "The last door", .props = {asPiece("door", "Symbol130_197", "puzz31")}, .piece = opensWith(floor("door"), "i30_hit")},
        {.zoom = 32, .room = "main6", .caption = "Cupboard", .props = {asPiece("cupboard", "Symbol88_149", "opMc"), {"Symbol32copy_120", "lamp", 800, 470}}, .piece = opensWith(hung("cupboard"), "puzzlesolved9")},
        // The hidden room
        {.zoom = 28, .room = "main8", .caption = "The mask", .emoji = "🎭", .props = {centred("Symbol103_167", "eanim", {0, 0, 216, 240})}, .piece = hungThing("🎭")},
        // Reached through the props of the rooms
        {.zoom = 10, .room = "main3", .caption = "The tile board", .props = {{"Symbol17_184", "panim", 340, 120}}, .doorway = false},
        {.zoom = 12, .room = "main3", .caption = "Dark passage", .props = {asPiece("cobweb", "Symbol43_187", "fanim")}, .doorway = false},
        {.zoom = 13, .room = "main5", .caption = "The alcove", .props = {asPiece("jewelbox", "Symbol61_140", "opMc")}, .doorway = false},
        {.zoom = 25, .room = "main4", .caption = "The niche", .props = {asPiece("woodbox", "Symbol3copy8_213", "opMc")}, .doorway = false},
        {.zoom = 30, .room = "main9", .caption = "Key box", .props = {asPiece("strongbox", "Symbol124_178", "puzz30")}, .doorway = false},
        {.zoom = 33, .room = "main4", .caption = "The plinth", .props = {asPiece("plinth", "Symbol8copy2_201", "puz33")}, .doorway = false},
    };
    return rows;
}
// clang-format on

// A spot's close-up: a pick-up lies on its piece seen near.
SceneEntry closeUpOf(const Spot& spot) {
    Spot bare = spot;
    bool pick = !spot.props.empty() && spot.props.front().name.starts_with("pick");
    if (pick) bare.props.clear();
    SceneEntry e = kit::spotCloseUp(bare, {}, 0);
    if (pick && !e.pieces.empty() && e.pieces.front().piece.box) {
        const plat::Rect& box = *e.pieces.front().piece.box;
        plat::Rect in = scenery::inside(spot.piece.kind, box);
        Prop p = spot.props.front();
        p.x = in.x + in.w / 2;
        p.y = in.bottom() - kPickUpSize / 2;
        e.props.push_back(p);
    }
    return e;
}

const char* const kNames[] = {"Courtyard",  "Shed",    "Garden",      "Statue hall", "Grotto",
                              "Inner cave", "The gap", "Hidden room", "Hatch room",  "East walk",
                              "Far walk",   "Ruin",    "Old well",    "Terrace",     "Lookout"};
const char* const kThemes[] = {"stone",   "workshop", "garden",   "hall",    "cellar",
                               "attic",   "bar",      "study",    "office",  "living",
                               "bedroom", "kitchen",  "bathroom", "nursery", "lab"};

// The still pieces of each room: what makes it a place.
std::vector<StillPiece> stillPieces(int room) {
    auto at = [](const char* name, Piece p) { return StillPiece{name, std::move(p)}; };
    switch (room) {
    case 1:
        return {at("plant", floor("plant")), at("plant2", floor("plant"))};
    case 4:
        return {at("lamp", floor("lamp"))};
    case 7:
        return {at("window", hung("window"))};
    case 8:
        return {at("bookcase", floor("bookcase")), at("desk", floor("desk"))};
    case 9:
        return {at("shelf", hung("shelf"))};
    case 10:
        return {at("window", hung("window")), at("sofa", floor("sofa"))};
    case 11:
        return {at("bed", floor("bed"))};
    case 12:
        return {at("counter", floor("counter")), at("window", hung("window"))};
    case 13:
        return {at("sink", floor("sink"))};
    case 14:
        return {at("toychest", floor("toychest")), at("plant", floor("plant"))};
    case 15:
        return {at("window", hung("window")), at("stool", floor("stool"))};
    default:
        return {};
    }
}

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 15; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), kNames[r - 1], kThemes[r - 1]);
        room.pieces = stillPieces(r);
        rooms.push_back(room);
    }
    auto arrow = [&](int from, int to, Side side) {
        rooms[static_cast<size_t>(from - 1)].hotspots.push_back(
            kit::arrow("main" + std::to_string(to), side, kNames[to - 1]));
    };
    // main1 - main2 - main3 in a row; main5 and main6 lead back the way they were reached;
    // main4 - main8 - main9 - ... - main15 in a row behind the statue.
    arrow(1, 2, Side::Right);
    arrow(2, 1, Side::Left);
    arrow(2, 3, Side::Right);
    arrow(3, 2, Side::Left);
    arrow(4, 1, Side::Left);
    arrow(5, 3, Side::Left);
    arrow(6, 5, Side::Left);
    arrow(7, 1, Side::Left);
    arrow(8, 4, Side::Left);
    for (int r = 8; r < 15; ++r) {
        if (r > 8) arrow(r, r - 1, Side::Left);
        arrow(r, r + 1, Side::Right);
    }
    arrow(15, 14, Side::Left);

    SceneEntry& main1 = rooms[0];
    main1.writesSaved = false;
    main1.props = {{"Symbol13_115", "bridgeView", kArchBox.x, kArchBox.y},
                   {"Symbol132_117", "exitMc", kExitBox.x, kExitBox.y}};
    main1.ways = {{.prop = "bridgeView", .child = "main7"}};
    // Once the ladder lies across the gap, the way over it to the statue hall.
    main1.hotspots.push_back({.name = "main4",
                              .x = 0,
                              .y = 0,
                              .look = HotspotLook::Arrow,
                              .caption = "Over the bridge",
                              .flags = {"i23_hit"}});
    rooms[1].props = {{"Symbol72copy9_138", "pick21", 470, 640}};
    rooms[2].props = {{"Symbol16_40", "door3", kDoorBox.x, kDoorBox.y},
                      {"Symbol72copy10_139", "pick22", 470, 640}};
    rooms[2].ways = {{.prop = "door3", .child = "zoom10"},
                     {.prop = "door3", .child = "zoom12", .flags = {"puzzlesolved2"}, .frame = 19}};
    rooms[3].props = {{"Symbol67_6", "statue", kStatueBox.x, kStatueBox.y}};
    rooms[3].ways = {{.prop = "statue", .child = "zoom33"},
                     {.prop = "statue",
                      .child = "main8",
                      .flags = {"i16_hit", "puzzlesolved16", "puzzlesolved17"},
                      .frame = 42},
                     {.prop = "statue",
                      .child = "zoom25",
                      .flags = {"i16_hit", "puzzlesolved16", "puzzlesolved17"},
                      .frame = 42}};
    rooms[4].props = {{"Symbol46_151", "door5", kDoorBox.x, kDoorBox.y}};
    rooms[4].ways = {{.prop = "door5", .child = "main6", .flags = {"puzzlesolved4"}, .frame = 9},
                     {.prop = "door5", .child = "zoom13", .flags = {"puzzlesolved4"}, .frame = 9}};
    rooms[6].props = {{"Symbol13copy_166", "brige", kGapBox.x, kGapBox.y}};
    rooms[8].props = {{"Symbol121_171", "light", kHatchBox.x, kHatchBox.y}};
    rooms[8].ways = {{.prop = "light", .child = "zoom30", .flags = {"i29_hit"}, .frame = 42}};
    rooms[9].props = {{"Symbol122copy_170", "pick29", 520, 620}};
    rooms[10].props = {{"Symbol3copy3_215", "opMc", kStoneBoxBox.x, kStoneBoxBox.y}};

    const std::vector<plat::Rect> clear[] = {{kArchBox, kExitBox},
                                             {{420, 590, 100, 100}},
                                             {kDoorBox, kTileBoardBox, {420, 590, 100, 100}},
                                             {kStatueBox},
                                             {kDoorBox, kAlcoveBox},
                                             {},
                                             {kGapBox},
                                             {},
                                             {kHatchBox},
                                             {{470, 570, 100, 100}},
                                             {kStoneBoxBox},
                                             {},
                                             {},
                                             {},
                                             {}};
    for (size_t r = 0; r < rooms.size(); ++r)
        kit::addSpots(rooms[r], spots(), {}, clear[r]);

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 10);
    SceneEntry inst = kit::page("inst");
    inst.props = {{"Symbol1copy6_51", "intro", 340, 560}};
    s.push_back(inst);
    kit::blanksTo(s, 14);
    s.push_back(kit::page("")); // frame 15: a stopped page nothing leads to
    kit::blanksTo(s, 20);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    kit::blanksTo(s, 38);
    // The close-ups stand on their frames (the table at the top).
    const std::pair<int, int> frameOf[] = {
        {39, 1},  {40, 2},  {41, 3},  {42, 4},  {43, 5},  {44, 10}, {45, 11}, {46, 6},  {47, 12},
        {48, 14}, {49, 7},  {50, 15}, {51, 13}, {52, 16}, {53, 22}, {54, 27}, {55, 23}, {56, 29},
        {57, 24}, {58, 8},  {59, 9},  {60, 18}, {61, 19}, {62, 20}, {63, 26}, {64, 25}, {65, 21},
        {66, 28}, {68, 30}, {72, 32}, {73, 33}, {74, 17}, {76, 31}};
    for (int f = 39; f <= 76; ++f) {
        if (f == 69) {
            s.push_back(
                kit::itemCloseUp("iner1", "The first wood", {{"Symbol35copy_203", "sanim", 200, 160}}));
            s.push_back(kit::itemCloseUp("iner2", "The bamboos", {{"Symbol71copy_205", "sanim", 200, 160}}));
            s.push_back(kit::itemCloseUp("iner3", "The shells", {{"Symbol99_212", "shells", 200, 160}}));
            f = 71;
            continue;
        }
        const auto* at = std::find_if(std::begin(frameOf), std::end(frameOf),
                                      [f](const std::pair<int, int>& e) { return e.first == f; });
        if (at == std::end(frameOf)) {
            s.push_back(kit::page(""));
            continue;
        }
        for (const Spot& spot : spots())
            if (spot.zoom == at->second) s.push_back(closeUpOf(spot));
    }
    kit::blanksTo(s, 83);
    s.push_back(kit::page("end"));
}

} // namespace level18
