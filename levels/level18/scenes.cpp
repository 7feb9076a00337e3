// Level 18's scene table: fifteen rooms, 33 close-ups, three item close-ups.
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

namespace level18 {

using namespace engine;
using kit::Side;

namespace {

struct ZoomRow {
    int frame;
    const char* label; // "" blank
    const char* back;
    const char* caption;
    const char* emoji;
    const char* cls;
    const char* inst;
    bool doorway; // has a doorway in its room
};

// clang-format off
const ZoomRow kCloseUps[] = {
    {39, "zoom1", "main2", "Workbench", "🪚", "knifePickUp", "pick1", true},
    {40, "zoom2", "main2", "Vine post", "🌳", "Symbol6_111", "kanim", true},
    {41, "zoom3", "main2", "Bamboo grove", "🎋", "Symbol40_110", "aanim", true},
    {42, "zoom4", "main2", "Tool rack", "🧰", "Symbol25copy2_124", "pick4", true},
    {43, "zoom5", "main2", "Old crate", "📦", "Symbol26_108", "aanim", true},
    {44, "zoom10", "main3", "The tile board", "🔢", "Symbol17_184", "panim", false},
    {45, "zoom11", "main3", "Fire pit", "🔥", "Symbol37_126", "fanim", true},
    {46, "zoom6", "main2", "Tree stump", "🪵", "Symbol28_35", "aanim", true},
    {47, "zoom12", "main3", "Dark passage", "🕸️", "Symbol43_187", "fanim", false},
    {48, "zoom14", "main3", "Shelf", "📚", "Symbol86copy2_192", "pick17", true},
    {49, "zoom7", "main2", "Barrel", "🛢️", "Symbol30_132", "aanim", true},
    {50, "zoom15", "main3", "Flower bed", "🌷", "Symbol72copy6_127", "pick18", true},
    {51, "zoom13", "main5", "The alcove", "🕳️", "Symbol61_140", "opMc", false},
    {52, "zoom16", "main3", "Woodpile", "🪓", "Symbol72copy7_129", "pick19", true},
    {53, "zoom22", "main5", "Stepping stones", "🪨", "Symbol59_191", "pathMc", true},
    {54, "zoom27", "main6", "Small chest", "🧰", "Symbol62_158", "opMc", true},
    {55, "zoom23", "main5", "Old map", "🗺️", "pathMap", "pathMap", true},
    {56, "zoom29", "main6", "Clay pot", "🏺", "Symbol54_163", "opMc", true},
    {57, "zoom24", "main5", "Lantern", "🏮", "Symbol32_47", "lantern", true},
    {58, "zoom8", "main2", "Log basket", "🧺", "Symbol42_123", "pick8", true},
    {59, "zoom9", "main2", "Washing line", "🧣", "Symbol58copy_136", "pick9", true},
    {60, "zoom18", "main3", "Deep well", "🕳️", "Symbol48_161", "hanim", true},
    {61, "zoom19", "main3", "Rain barrel", "🪣", "Symbol72copy8_137", "pick20", true},
    {62, "zoom20", "main3", "Sea chest", "🧳", "Symbol109_142", "opMc", true},
    {63, "zoom26", "main4", "Corner picture", "🖼️", "jigsawBoard", "puzz1", true},
    {64, "zoom25", "main4", "The niche", "🕳️", "Symbol3copy8_213", "opMc", false},
    {65, "zoom21", "main3", "Sand pit", "🏖️", "Symbol3copy7_141", "pick25", true},
    {66, "zoom28", "main8", "The mask", "🎭", "Symbol103_167", "eanim", true},
    {68, "zoom30", "main9", "Key box", "🗃️", "Symbol124_178", "puzz30", false},
    {72, "zoom32", "main6", "Cupboard", "🗄️", "Symbol88_149", "opMc", true},
    {73, "zoom33", "main4", "The plinth", "🪨", "Symbol8copy2_201", "puz33", false},
    {74, "zoom17", "main5", "Diamond settings", "💎", "Symbol53_156", "danim", true},
    {76, "zoom31", "main6", "The last door", "🚪", "Symbol130_197", "puzz31", true},
};
// clang-format on

const ZoomRow* rowAt(int frame) {
    for (const ZoomRow& z : kCloseUps)
        if (z.frame == frame) return &z;
    return nullptr;
}

plat::Point placeOf(const ZoomRow& z) {
    std::string inst = z.inst;
    if (inst.starts_with("pick")) return {520, 330};
    if (inst == "pathMc") return {200, 120};
    if (inst == "puzz1") return {60, 110};
    if (inst == "pathMap") return {240, 200};
    if (inst == "panim") return {340, 140};
    return {340, 200};
}

} // namespace

void addScenes(LevelConfig& c) {
    const char* names[] = {"Courtyard",  "Shed",    "Garden",      "Statue hall", "Grotto",
                           "Inner cave", "The gap", "Hidden room", "Hatch room",  "East walk",
                           "Far walk",   "Ruin",    "Old well",    "Terrace",     "Lookout"};
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 15; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), names[r - 1]);
        std::vector<kit::Doorway> doors;
        for (const ZoomRow& z : kCloseUps)
            if (z.doorway && room.label == z.back) doors.push_back({z.label, z.caption, z.emoji});
        kit::addDoorways(room, doors,
                         {.x = 30,
                          .y = 60,
                          .dx = 170,
                          .dy = 170,
                          .perRow = 6,
                          .emojiDx = 30,
                          .emojiSize = 70,
                          .arrowDy = 76,
                          .w = 130,
                          .h = 52});
        rooms.push_back(room);
    }
    auto arrow = [&](int from, int to, Side side) {
        rooms[static_cast<size_t>(from - 1)].hotspots.push_back(
            kit::arrow("main" + std::to_string(to), side, names[to - 1]));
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
    main1.props = {{"Symbol13_115", "bridgeView", 60, 300}, {"Symbol132_117", "exitMc", 700, 80}};
    main1.ways = {{.prop = "bridgeView", .child = "main7"}};
    main1.hotspots.push_back({.name = "main4",
                              .x = 420,
                              .y = 420,
                              .w = 180,
                              .h = 80,
                              .look = HotspotLook::Arrow,
                              .caption = "Over the bridge",
                              .flags = {"i23_hit"}});
    rooms[1].props = {{"Symbol72copy9_138", "pick21", 700, 420}};
    rooms[2].props = {{"Symbol16_40", "door3", 700, 240}, {"Symbol72copy10_139", "pick22", 560, 480}};
    rooms[2].ways = {{.prop = "door3", .child = "zoom10"},
                     {.prop = "door3", .child = "zoom12", .flags = {"puzzlesolved2"}, .frame = 19}};
    rooms[3].props = {{"Symbol67_6", "statue", 420, 120}};
    rooms[3].ways = {{.prop = "statue", .child = "zoom33"},
                     {.prop = "statue",
                      .child = "main8",
                      .flags = {"i16_hit", "puzzlesolved16", "puzzlesolved17"},
                      .frame = 42},
                     {.prop = "statue",
                      .child = "zoom25",
                      .flags = {"i16_hit", "puzzlesolved16", "puzzlesolved17"},
                      .frame = 42}};
    rooms[4].props = {{"Symbol46_151", "door5", 700, 240}};
    rooms[4].ways = {{.prop = "door5", .child = "main6", .flags = {"puzzlesolved4"}, .frame = 9},
                     {.prop = "door5", .child = "zoom13", .flags = {"puzzlesolved4"}, .frame = 9}};
    rooms[6].props = {{"Symbol13copy_166", "brige", 300, 200}};
    rooms[8].props = {{"Symbol121_171", "light", 400, 200}};
    rooms[8].ways = {{.prop = "light", .child = "zoom30", .flags = {"i29_hit"}, .frame = 42}};
    rooms[9].props = {{"Symbol122copy_170", "pick29", 520, 330}};
    rooms[10].props = {{"Symbol3copy3_215", "opMc", 400, 200}};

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
    for (int f = 39; f <= 76; ++f) {
        if (f == 69) {
            s.push_back(
                kit::itemCloseUp("iner1", "The first wood", {{"Symbol35copy_203", "sanim", 200, 160}}));
            s.push_back(kit::itemCloseUp("iner2", "The bamboos", {{"Symbol71copy_205", "sanim", 200, 160}}));
            s.push_back(kit::itemCloseUp("iner3", "The shells", {{"Symbol99_212", "shells", 200, 160}}));
            f = 71;
            continue;
        }
        const ZoomRow* z = rowAt(f);
        if (!z) {
            s.push_back(kit::page(""));
            continue;
        }
        plat::Point at = placeOf(*z);
        SceneEntry e = kit::closeUp(z->label, z->caption, z->back, {{z->cls, z->inst, at.x, at.y}});
        if (std::string(z->label) == "zoom32") e.props.push_back({"Symbol32copy_120", "lamp", 760, 240});
        s.push_back(e);
    }
    kit::blanksTo(s, 83);
    s.push_back(kit::page("end"));
}

} // namespace level18
