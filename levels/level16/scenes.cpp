// Level 16's scene table: five rooms, 49 close-ups, three item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                  |
// |-------|--------|------|-------|----------------------------------------------------------|
// | 1, 11, 21 | start, inst, game | pages (the frames between are blank)                 |
// | 22-26 | main1..main5 | room | - | a doorway into each close-up of the room, with a view of the pick-up behind it (unwired); arrows to the rooms beside it; main1 stores its label but not "saved" |
// | 39    | zoom1  | C    | main2 | pick1: Symbol23copy2_74 (Stick 1)                        |
// | 40    | zoom2  | C    | main4 | sanim: Symbol2_106 (takes the Stick; Bird face 2)        |
// | 41-45 | zoom3..zoom7 | C | main1, main5, main1, main4, main3 | pick6..pick10: the five flowers (6-10) |
// | 46    | zoom8  | C    | main2 | pick11: Symbol16copy6_51 (Piece of clue 11)              |
// | 47    | zoom9  | C    | main5 | clue of the ten dials (sets puzzlesolved23)              |
// | 48-50 | zoom10..zoom12 | C | main3, main1, main2 | pick12..pick14: pieces of clue 12-14   |
// | 51-53, 56 | zoom13..zoom15, zoom18 | C | main4, main5, main1, main3 | pick19..pick22: brushes 19-22 |
// | 54    | zoom16 | C    | main2 | banim: Symbol17_59, the bird board (Key 15)              |
// | 55    | zoom17 | C    | main4 | kanim: xfg_108 (takes Key 15; clue piece 16)             |
// | 57    | zoom19 | C    | main1 | first half of the two-note clue (sets puzzlesolved24)    |
// | 58    | zoom20 | C    | main2 | second half of the two-note clue (sets puzzlesolved25)   |
// | 59, 60 | zoom21, zoom22 | C | main4, main1 | pick24, pick25: clue pieces 24, 25            |
// | 61, 62 | zoom23, zoom24 | C | main2, main4 | pick35, pick38: stars 35, 38                  |
// | 63    | zoom25 | C    | main4 | opMc: Symbol18_84, drawer (Brush 17)                     |
// | 64    | zoom26 | C    | main3 | aanim: Symbol19_85, the brush board (clue piece 23)      |
// | 65    | zoom27 | C    | main2 | opMc: Symbol14_62, vase (symbol 27)                      |
// | 66    | zoom28 | C    | main4 | opMc: Symbol45_142, tool cupboard, click h1 (Axe 29)     |
// | 67, 68, 70, 71 | zoom29, zoom30, zoom32, zoom33 | C | main5, main2, main5, main5 | opMc: Symbol5copy_78, Symbol5copy2_98, Symbol5copy3_101, Symbol5copy4_150, click h1 (stars 36, 37, 39, 40) |
// | 69    | zoom31 | C    | main5 | clue of Symbol8copy4_135 (sets puzzlesolved26)           |
// | 72    | zoom34 | C    | main3 | aanim: Symbol22copy_93 (takes the Axe; symbol 30)        |
// | 73    | zoom35 | C    | main5 | clue of Symbol9_117 (sets puzzlesolved27)                |
// | 74    | zoom36 | C    | main4 | lockMc: cxcv_56, flower lock (Bird face 3)               |
// | 75    | zoom37 | C    | main1 | clue of Symbol7copy3_63 (sets puzzlesolved28)            |
// | 76    | zoom38 | C    | main2 | lockMc: Symbol7copy2_81, ten dials (Bird face 4)         |
// | 77    | zoom39 | C    | main3 | clue of Symbol1copy7_46 (sets puzzlesolved29)            |
// | 78    | zoom40 | C    | main1 | lockMc: Symbol11_41, button panel (Bird face 5)          |
// | 79    | zoom41 | C    | main2 | kanim: FGSymbol56_71 (takes Key 33; symbol 34)           |
// | 80    | zoom42 | C    | main1 | lockMc: Symbol22_110, two-note lock (Brush 18)           |
// | 81    | zoom43 | C    | main2 | lockMc: Symbol10copy_128, colour lock (symbol 26)        |
// | 82    | zoom44 | C    | main3 | lockMc: Symbol8copy4_135 (symbol 28)                     |
// | 83    | zoom45 | C    | main4 | lockMc: Symbol9_117 (symbol 31)                          |
// | 84    | zoom46 | C    | main3 | lockMc: Symbol7copy3_63 (symbol 32)                      |
// | 85    | zoom47 | C    | main5 | lockMc: Symbol1copy7_46 (Key 33)                         |
// | 86    | zoom48 | C    | main5 | sanim: Symbol15copy4_148, the star board (symbol 41)     |
// | 87    | zoom49 | C    | main4 | danim: Symbol15copy_120, the symbol board: the exit      |
// | 88    | -      | blank close-up frame: nothing there, no way leads to it          |
// | 93    | iner1  | I    | -     | flowerMc: the five flowers s1..s5 and the flower lock's code (sets puzzlesolved20 with all five) |
// | 94    | iner2  | I    | -     | pieceMc: the four pieces s1..s4 and the press order (sets puzzlesolved21 with all four) |
// | 95    | iner3  | I    | -     | colourMc: the four clue pieces s1..s4 and the colour code (sets puzzlesolved22 with all four) |
// | 99    | end    | page |       | score, play again                                        |
// clang-format on
//
// Ways: every close-up is reached by its doorway in its room (the table above
// gives the room); rooms main1..main5 stand in a row, each with arrows to its
// neighbours; the item close-ups open from their items in the strip.

#include "levels/level16/level.h"

namespace level16 {

using namespace engine;
using kit::Side;

namespace {

// One close-up: its room, its doorway, what stands in it.
struct CloseUpRow {
    int zoom;
    const char* back;
    const char* caption;
    const char* emoji;
    const char* cls;  // the prop's class ("" none)
    const char* inst; // its instance name
    const char* clue; // a clue view: the flag it sets ("" none)
};

// clang-format off
const CloseUpRow kCloseUps[] = {
    {1, "main2", "Umbrella stand", "☂️", "Symbol23copy2_74", "pick1", ""},
    {2, "main4", "Tall tree", "🌳", "Symbol2_106", "sanim", ""},
    {3, "main1", "Flower pot", "🪴", "Symbol3copy_49", "pick6", ""},
    {4, "main5", "Window sill", "🪟", "Symbol5copy_146", "pick7", ""},
    {5, "main1", "Side table", "🛋️", "Symbol4copy_50", "pick8", ""},
    {6, "main4", "Basket", "🧺", "Symbol1copy16_122", "pick9", ""},
    {7, "main3", "Vase stand", "🏛️", "Symbol2copy4_104", "pick10", ""},
    {8, "main2", "Bookshelf", "📚", "Symbol16copy6_51", "pick11", ""},
    {9, "main5", "Wall chart", "🗺️", "", "clue23", "puzzlesolved23"},
    {10, "main3", "Desk", "🪑", "Symbol13copy2_75", "pick12", ""},
    {11, "main1", "Rug", "🟫", "Symbol15copy_105", "pick13", ""},
    {12, "main2", "Coat hook", "🧥", "Symbol14copy2_147", "pick14", ""},
    {13, "main4", "Paint pot", "🪣", "Symbol18copy4_53", "pick19", ""},
    {14, "main5", "Easel", "🖼️", "Symbol18copy6_77", "pick20", ""},
    {15, "main1", "Mirror", "🪞", "Symbol18copy8_125", "pick21", ""},
    {16, "main2", "Bird board", "🪺", "Symbol17_59", "banim", ""},
    {17, "main4", "Locked box", "🧰", "xfg_108", "kanim", ""},
    {18, "main3", "Sink", "🚰", "Symbol18copy10_126", "pick22", ""},
    {19, "main1", "Music sheet", "🎼", "", "clue24", "puzzlesolved24"},
    {20, "main2", "Music sheet", "🎵", "", "clue25", "puzzlesolved25"},
    {21, "main4", "Lamp", "💡", "Symbol19copy2_76", "pick24", ""},
    {22, "main1", "Clock", "🕰️", "Symbol22copy3_123", "pick25", ""},
    {23, "main2", "Shoe rack", "👞", "ZDasdsacopy5_52", "pick35", ""},
    {24, "main4", "Plant", "🌿", "ZDasdsacopy6_124", "pick38", ""},
    {25, "main4", "Drawer", "🗄️", "Symbol18_84", "opMc", ""},
    {26, "main3", "Brush board", "🖼️", "Symbol19_85", "aanim", ""},
    {27, "main2", "Vase", "🏺", "Symbol14_62", "opMc", ""},
    {28, "main4", "Tool cupboard", "🚪", "Symbol45_142", "opMc", ""},
    {29, "main5", "Red box", "🟥", "Symbol5copy_78", "opMc", ""},
    {30, "main2", "Blue box", "🟦", "Symbol5copy2_98", "opMc", ""},
    {31, "main5", "Poster", "📜", "", "clue26", "puzzlesolved26"},
    {32, "main5", "Green box", "🟩", "Symbol5copy3_101", "opMc", ""},
    {33, "main5", "Gold box", "🟨", "Symbol5copy4_150", "opMc", ""},
    {34, "main3", "Wooden crate", "🪵", "Symbol22copy_93", "aanim", ""},
    {35, "main5", "Note", "📝", "", "clue27", "puzzlesolved27"},
    {36, "main4", "Flower lock", "🔒", "cxcv_56", "lockMc", ""},
    {37, "main1", "Tiles", "🔲", "", "clue28", "puzzlesolved28"},
    {38, "main2", "Ten dials", "🔒", "Symbol7copy2_81", "lockMc", ""},
    {39, "main3", "Calendar", "📅", "", "clue29", "puzzlesolved29"},
    {40, "main1", "Button panel", "🎛️", "Symbol11_41", "lockMc", ""},
    {41, "main2", "Iron chest", "🗃️", "FGSymbol56_71", "kanim", ""},
    {42, "main1", "Two-note lock", "🔒", "Symbol22_110", "lockMc", ""},
    {43, "main2", "Colour lock", "🔒", "Symbol10copy_128", "lockMc", ""},
    {44, "main3", "Four dials", "🔒", "Symbol8copy4_135", "lockMc", ""},
    {45, "main4", "Five dials", "🔒", "Symbol9_117", "lockMc", ""},
    {46, "main3", "Nine dials", "🔒", "Symbol7copy3_63", "lockMc", ""},
    {47, "main5", "Eight dials", "🔒", "Symbol1copy7_46", "lockMc", ""},
    {48, "main5", "Star board", "🌌", "Symbol15copy4_148", "sanim", ""},
    {49, "main4", "Symbol board", "🚪", "Symbol15copy_120", "danim", ""},
};
// clang-format on

// An item close-up: the set's display and, beneath it, the code the whole set reads.
SceneEntry itemCloseUp(const char* label, const char* caption, const char* cls, const char* inst,
                       const char* code) {
    return kit::itemCloseUp(label, caption, {{cls, inst, 200, 90}, {code, std::string(code), 100, 330}});
}

} // namespace

void addScenes(LevelConfig& c) {
    const char* names[] = {"Hall", "Study", "Kitchen", "Workshop", "Attic"};
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 5; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), names[r - 1]);
        if (r == 1) room.writesSaved = false;
        std::vector<kit::Doorway> doors;
        for (const CloseUpRow& z : kCloseUps)
            if (room.label == z.back) doors.push_back({"zoom" + std::to_string(z.zoom), z.caption, z.emoji});
        // Up to eleven doorways in two rows of six, clear of the header, the
        // panel's edges and the arrows along the foot.
        kit::addDoorways(room, doors,
                         {.x = 50,
                          .y = 100,
                          .dx = 165,
                          .dy = 190,
                          .perRow = 6,
                          .emojiDx = 30,
                          .emojiSize = 60,
                          .arrowDy = 80,
                          .w = 120,
                          .h = 48});
        // The pick-ups' pictures beside the doorways they are found behind.
        for (const CloseUpRow& z : kCloseUps)
            for (const kit::ScenePickUp& p : scenePickUps())
                if (room.label == z.back && p.holderClass == z.cls)
                    kit::addRoomCopy(room, p, "zoom" + std::to_string(z.zoom));
        if (r > 1)
            room.hotspots.push_back(kit::arrow("main" + std::to_string(r - 1), Side::Left, names[r - 2]));
        if (r < 5) room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, names[r]));
        rooms.push_back(room);
    }

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 10);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 20);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    kit::blanksTo(s, 38);
    for (const CloseUpRow& z : kCloseUps) {
        SceneEntry e = kit::closeUp("zoom" + std::to_string(z.zoom), z.caption, z.back);
        if (*z.clue) {
            e.props = {{z.inst, z.inst, 140, 110}};
            addClueToScene(e, z.clue);
        } else {
            // The dial locks and the boards are wide: they stand near the left so
            // that they end inside the close-up.
            const std::string inst = z.inst;
            bool board = std::string(z.cls) == "Symbol17_59" || std::string(z.cls) == "Symbol19_85" ||
                         std::string(z.cls) == "Symbol15copy4_148" ||
                         std::string(z.cls) == "Symbol15copy_120";
            double x = inst.starts_with("pick") ? 520 : inst == "lockMc" ? 70 : board ? 162 : 330;
            e.props = {{z.cls, z.inst, x, 200}};
        }
        s.push_back(e);
    }
    kit::blanksTo(s, 92);
    s.push_back(itemCloseUp("iner1", "The flowers", "flowerSet", "flowerMc", "flowerCode"));
    s.push_back(itemCloseUp("iner2", "The pieces of clue", "pieceSet", "pieceMc", "pressCode"));
    s.push_back(itemCloseUp("iner3", "The clue pieces", "colourSet", "colourMc", "colourCode"));
    kit::blanksTo(s, 98);
    s.push_back(kit::page("end"));
}

} // namespace level16
