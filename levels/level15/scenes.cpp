// The scene table of the diamond room: seven rooms in a row, thirty-eight
// close-ups, four item close-ups.
//
// clang-format off
// | label  | kind | back  | holds (instance: class)                                        | ways in               |
// |--------|------|-------|----------------------------------------------------------------|-----------------------|
// | start, inst, game | pages                                                                  |                       |
// | main1  | room | -     | Hall; records, no "saved"                                       | start; arrows         |
// | main2  | room | -     | Study                                                           | arrows main1, main3   |
// | main3  | room | -     | Library                                                         | arrows main2, main4   |
// | main4  | room | -     | Parlour                                                         | arrows main3, main5   |
// | main5  | room | -     | Bedroom                                                         | arrows main4, main6   |
// | main6  | room | -     | Workshop                                                        | arrows main5, main7   |
// | main7  | room | -     | Exit: the door puzz4: Symbol6copy_117 (takes 28)                | arrow main6           |
// | zoom1  | C    | main1 | drawer op1: Symbol3copy2_9 (paper 1)                            | main1                 |
// | zoom2  | C    | main2 | jewel box op2: Symbol2copy11_48 (paper 2); book bk1: Symbol9_65 | main2                 |
// | zoom3  | C    | main4 | cupboard op3: Symbol1copy9_68 (paper 3)                         | main4                 |
// | zoom4  | C    | main5 | chest op4: Symbol4copy3_82 (paper 4)                            | main5                 |
// | zoom5  | C    | main3 | paper lock lk1: xcxcv_62 (button 9)                             | main3                 |
// | zoom6  | C    | main3 | coin cn3: sggdcopy3_81 (15); piggy bank pg2: Symbol8copy_129    | main3                 |
// | zoom7  | C    | main4 | fish lock lk7: நமநநம_121 (diamond 22)                           | main4                 |
// | zoom8  | C    | main5 | sun lock lk5: XVCVVV_87 (diamond 20)                            | main5                 |
// | zoom9  | C    | main1 | coin cn1a: sggdcopy_6 (13); piggy bank pg1: Symbol8_58          | main1                 |
// | zoom10 | C    | main2 | moon lock lk4: FDFFFF_52 (diamond 19)                           | main2                 |
// | zoom11 | C    | main5 | coin cn4: sggdcopy4_104 (16); book bk2: Symbol9copy_130         | main5                 |
// | zoom12 | C    | main6 | number pad pad: cxvvfff_75 (button 12)                          | main6                 |
// | zoom13 | C    | main1 | coin box puzz1: மநவநவவவ_11 (buttons 10, 8)                       | main1                 |
// | zoom14 | C    | main6 | note: the press order (Clue2_Saw)                               | main6                 |
// | zoom15 | C    | main4 | coin cn1b: sggdcopy_131 (13); piece pp2: Symbol4copy5_105 (26)  | main4                 |
// | zoom16 | C    | main6 | button board puzz2: xcvcv_106 (clue paper 17)                   | main6                 |
// | zoom17 | C    | main3 | star note (Clue3_Saw)                                           | main3                 |
// | zoom18 | C    | main4 | music box op6: வவவமநந_151 (Clue1_Saw)                           | main4                 |
// | zoom19 | C    | main1 | moon note 1 (Clue4_Saw)                                         | main1                 |
// | zoom20 | C    | main2 | moon note 2 (Clue5_Saw)                                         | main2                 |
// | zoom21 | C    | main2 | coin cn2a: sggdcopy2_45 (14); piece pp1: Symbol1copy22_8 (25)   | main2                 |
// | zoom22 | C    | main6 | sun note (Clue6_Saw)                                            | main6                 |
// | zoom23 | C    | main5 | leaf lock lk6: _ெநநமந_119 (diamond 21)                          | main5                 |
// | zoom24 | C    | main1 | book lock lk2: வவவவவ_84 (button 7)                              | main1                 |
// | zoom25 | C    | main6 | bell lock lk8: மநமந_95 (diamond 23)                              | main6                 |
// | zoom26 | C    | main3 | star lock lk3: EWDEFDFDSFSD_70 (diamond 18)                     | main3                 |
// | zoom27 | C    | main1 | puzzle frame puzz5: நமநந_15 (diamond 24)                         | main1                 |
// | zoom28 | C    | main6 | leaf note (Clue7_Saw)                                           | main6                 |
// | zoom29 | C    | main7 | window (nothing to do)                                          | main7                 |
// | zoom30 | C    | main4 | fish note (Clue8_Saw)                                           | main4                 |
// | zoom31 | C    | main7 | doormat (nothing to do)                                         | main7                 |
// | zoom32 | C    | main3 | bell note 1 (Clue9_Saw)                                         | main3                 |
// | zoom33 | C    | main2 | bell note 2 (Clue10_Saw)                                        | main2                 |
// | zoom34 | C    | main6 | bell note 3 (Clue11_Saw)                                        | main6                 |
// | zoom35 | C    | main4 | bell note 4 (Clue12_Saw)                                        | main4                 |
// | zoom36 | C    | main5 | coin cn2b: sggdcopy2_132 (14); piece pp3: Symbol3copy4_61 (27)  | main5                 |
// | zoom37 | C    | main1 | diamond case puzz3: xvvcvv_22 (door piece 28)                   | main1                 |
// | zoom38 | C    | main6 | the solved button board (Clue15_Saw)                            | main6                 |
// | iner1  | I    | -     | papers 1-4: the paper display pieces: Tween1copy6_143           | slots of items 1-4    |
// | iner2  | I    | -     | piggy bank 5: piggy: hfghrhzdz_149 (button 11)                  | its slot              |
// | iner3  | I    | -     | book 6: the book lock's code                                    | its slot              |
// | iner4  | I    | -     | clue paper 17: the star lock's last dial (Clue13_Saw)           | its slot              |
// | end    | page |       | score, play again                                               |                       |
// clang-format on

#include "levels/level15/level.h"

namespace level15 {

using namespace engine;
using kit::Side;

namespace {

SceneEntry closeUp(const char* label, const char* caption, const char* room, std::vector<Prop> props = {},
                   std::vector<Furniture> furniture = {}) {
    SceneEntry e = kit::closeUp(label, caption, room);
    e.props = std::move(props);
    e.furniture = std::move(furniture);
    return e;
}

SceneEntry clue(const char* label, const char* caption, const char* room, const char* note, const char* flag,
                double w = 320, double h = 200) {
    SceneEntry e = closeUp(label, caption, room, {kit::centred(note, "note", w, h)});
    addClueToScene(e, flag);
    return e;
}

// Two things side by side.
SceneEntry two(const char* label, const char* caption, const char* room, Prop a, Prop b) {
    a.x = 260, a.y = 260, b.x = 700, b.y = 260;
    return closeUp(label, caption, room, {a, b});
}

// The rooms in their row: each arrow reads the name of the room it leads to.
const std::pair<const char*, const char*> kRoomNames[] = {
    {"main1", "Hall"},    {"main2", "Study"},    {"main3", "Library"}, {"main4", "Parlour"},
    {"main5", "Bedroom"}, {"main6", "Workshop"}, {"main7", "Exit"},
};

std::string roomName(const std::string& label) {
    for (const auto& [room, name] : kRoomNames)
        if (label == room) return name;
    return label;
}

SceneEntry room(const char* label, std::vector<kit::Doorway> doorways, const char* left, const char* right) {
    SceneEntry e = kit::room(label, roomName(label));
    kit::addDoorways(e, doorways, {.dx = 200, .perRow = 5});
    if (left) e.hotspots.push_back(kit::arrow(left, Side::Left, roomName(left)));
    if (right) e.hotspots.push_back(kit::arrow(right, Side::Right, roomName(right)));
    return e;
}

} // namespace

void addScenes(LevelConfig& c) {
    SceneEntry main1 = room("main1",
                            {{"zoom1", "Little drawer", "🗄️"},
                             {"zoom9", "Basket", "🧺"},
                             {"zoom13", "Coin box", "🪙"},
                             {"zoom19", "Moon note", "🌙"},
                             {"zoom24", "Book lock", "🔒"},
                             {"zoom27", "Puzzle frame", "🧩"},
                             {"zoom37", "Diamond case", "💎"}},
                            nullptr, "main2");
    main1.writesSaved = false;
    SceneEntry main7 =
        room("main7", {{"zoom29", "Window", "🪟"}, {"zoom31", "Doormat", "🟫"}}, "main6", nullptr);
    main7.props = {{"Symbol6copy_117", "puzz4", 700, 160}};

    c.scenes = kit::startPages();
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            room("main2",
                 {{"zoom2", "Jewel box", "🎁"},
                  {"zoom10", "Moon lock", "🔒"},
                  {"zoom20", "Moon note", "🌙"},
                  {"zoom21", "Desk", "🪑"},
                  {"zoom33", "Bell note", "🔔"}},
                 "main1", "main3"),
            room("main3",
                 {{"zoom5", "Paper lock", "🔒"},
                  {"zoom6", "Shelf", "📚"},
                  {"zoom17", "Star note", "⭐"},
                  {"zoom26", "Star lock", "🔒"},
                  {"zoom32", "Bell note", "🔔"}},
                 "main2", "main4"),
            room("main4",
                 {{"zoom3", "Cupboard", "🚪"},
                  {"zoom7", "Fish lock", "🔒"},
                  {"zoom15", "Sofa", "🛋️"},
                  {"zoom18", "Music box", "🎶"},
                  {"zoom30", "Fish note", "🐟"},
                  {"zoom35", "Bell note", "🔔"}},
                 "main3", "main5"),
            room("main5",
                 {{"zoom4", "Chest", "🧰"},
                  {"zoom8", "Sun lock", "🔒"},
                  {"zoom11", "Bed", "🛏️"},
                  {"zoom23", "Leaf lock", "🔒"},
                  {"zoom36", "Wardrobe", "👗"}},
                 "main4", "main6"),
            room("main6",
                 {{"zoom12", "Number pad", "🔢"},
                  {"zoom14", "Pad note", "📝"},
                  {"zoom16", "Button board", "🔘"},
                  {"zoom22", "Sun note", "☀️"},
                  {"zoom25", "Bell lock", "🔒"},
                  {"zoom28", "Leaf note", "🍃"},
                  {"zoom34", "Bell note", "🔔"},
                  {"zoom38", "Board picture", "🖼️"}},
                 "main5", "main7"),
            main7,
            closeUp("zoom1", "Little drawer", "main1", {kit::centred("Symbol3copy2_9", "op1", 220, 180)}),
            two("zoom2", "Jewel box and a book", "main2", {"Symbol2copy11_48", "op2"}, {"Symbol9_65", "bk1"}),
            closeUp("zoom3", "Cupboard", "main4", {kit::centred("Symbol1copy9_68", "op3", 220, 180)}),
            closeUp("zoom4", "Chest", "main5", {kit::centred("Symbol4copy3_82", "op4", 220, 180)}),
            closeUp("zoom5", "Paper lock", "main3", {kit::centred("xcxcv_62", "lk1", 460, 220)}),
            two("zoom6", "Shelf", "main3", {"sggdcopy3_81", "cn3"}, {"Symbol8copy_129", "pg2"}),
            closeUp("zoom7", "Fish lock", "main4", {kit::centred("நமநநம_121", "lk7", 460, 220)}),
            closeUp("zoom8", "Sun lock", "main5", {kit::centred("XVCVVV_87", "lk5", 460, 220)}),
            two("zoom9", "Basket", "main1", {"sggdcopy_6", "cn1a"}, {"Symbol8_58", "pg1"}),
            closeUp("zoom10", "Moon lock", "main2", {kit::centred("FDFFFF_52", "lk4", 460, 220)}),
            two("zoom11", "Bed", "main5", {"sggdcopy4_104", "cn4"}, {"Symbol9copy_130", "bk2"}),
            closeUp("zoom12", "Number pad", "main6", {kit::centred("cxvvfff_75", "pad", 460, 240)}),
            closeUp("zoom13", "Coin box", "main1", {kit::centred("மநவநவவவ_11", "puzz1", 460, 260)}),
            clue("zoom14", "Pad note", "main6", "PressNote", "Clue2_Saw"),
            two("zoom15", "Sofa", "main4", {"sggdcopy_131", "cn1b"}, {"Symbol4copy5_105", "pp2"}),
            closeUp("zoom16", "Button board", "main6", {kit::centred("xcvcv_106", "puzz2", 520, 300)}),
            clue("zoom17", "Star note", "main3", "StarNote", "Clue3_Saw"),
            closeUp("zoom18", "Music box", "main4", {kit::centred("வவவமநந_151", "op6", 260, 200)}),
            clue("zoom19", "Moon note", "main1", "MoonNote1", "Clue4_Saw"),
            clue("zoom20", "Moon note", "main2", "MoonNote2", "Clue5_Saw"),
            two("zoom21", "Desk", "main2", {"sggdcopy2_45", "cn2a"}, {"Symbol1copy22_8", "pp1"}),
            clue("zoom22", "Sun note", "main6", "SunNote", "Clue6_Saw"),
            closeUp("zoom23", "Leaf lock", "main5", {kit::centred("_ெநநமந_119", "lk6", 460, 220)}),
            closeUp("zoom24", "Book lock", "main1", {kit::centred("வவவவவ_84", "lk2", 460, 220)}),
            closeUp("zoom25", "Bell lock", "main6", {kit::centred("மநமந_95", "lk8", 460, 220)}),
            closeUp("zoom26", "Star lock", "main3", {kit::centred("EWDEFDFDSFSD_70", "lk3", 460, 220)}),
            closeUp("zoom27", "Puzzle frame", "main1", {kit::centred("நமநந_15", "puzz5", 500, 340)}),
            clue("zoom28", "Leaf note", "main6", "LeafNote", "Clue7_Saw"),
            closeUp("zoom29", "Window", "main7", {}, {{"🪟", 440, 200, 200, "Rain on the glass"}}),
            clue("zoom30", "Fish note", "main4", "FishNote", "Clue8_Saw"),
            closeUp("zoom31", "Doormat", "main7", {}, {{"🟫", 440, 260, 200, "WELCOME"}}),
            clue("zoom32", "Bell note", "main3", "BellNote1", "Clue9_Saw"),
            clue("zoom33", "Bell note", "main2", "BellNote2", "Clue10_Saw"),
            clue("zoom34", "Bell note", "main6", "BellNote3", "Clue11_Saw"),
            clue("zoom35", "Bell note", "main4", "BellNote4", "Clue12_Saw"),
            two("zoom36", "Wardrobe", "main5", {"sggdcopy2_132", "cn2b"}, {"Symbol3copy4_61", "pp3"}),
            closeUp("zoom37", "Diamond case", "main1", {kit::centred("xvvcvv_22", "puzz3", 520, 280)}),
            clue("zoom38", "Board picture", "main6", "TileNote", "Clue15_Saw", 360, 280),
            kit::page("end"),
        });

    addInerWindow(c, {.label = "iner1",
                      .item = 1,
                      .caption = "Paper pieces",
                      .props = {{"Tween1copy6_143", "pieces", 330, 200}},
                      .itemPicture = false});
    for (const char* key : {"i2", "i3", "i4"})
        c.closeUps.push_back({key, "iner1", {}});
    addInerWindow(c, {.label = "iner2",
                      .item = 5,
                      .caption = "Piggy bank",
                      .props = {{"hfghrhzdz_149", "piggy", 432, 230}},
                      .itemPicture = false,
                      .rehide = {{"i5", {"button5_taken"}, {5}}}});
    addInerWindow(
        c, {.label = "iner3", .item = 6, .caption = "Book", .props = {{"BookNote", "note", 382, 400}}});
    InerWindowSpec paper{
        .label = "iner4", .item = 17, .caption = "Clue paper", .props = {{"ClueNote", "note", 382, 400}}};
    paper.script = [](GameMc& g) { g.setFlag("Clue13_Saw"); };
    addInerWindow(c, paper);
}

} // namespace level15
