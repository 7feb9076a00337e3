// Level 22's scene table: three rooms in a row, 28 close-ups, six item
// close-ups (one of them the clue view of the three-dial box).
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                    |
// |-------|--------|------|-------|------------------------------------------------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                     |
// | 17    | main1  | room | -     | doorways zoom1 6 10 12 18 22 23 24; copies of pt5, pt11; arrow main2; records, no "saved" |
// | 18    | main2  | room | -     | doorways zoom2 4 5 8 11 15 17 20 27; copy of pt4; arrows main1, main3 |
// | 19    | main3  | room | -     | lightMc: hsaecopy_378 (takes the Rocket; its part zoom26 on its first and last frame); doorways zoom3 7 9 13 14 16 19 21 25 28; copies of pt20 pt6 pt7 pt14; arrow main2; records nothing |
// | 20, 21, 50 | -  | blank close-up frames: no label, no way leads to them                      |
// | 22    | zoom1  | C    | main1 | clue of pair a (sets cluea)                                |
// | 23    | zoom2  | C    | main2 | clue of pair b (sets clueb)                                |
// | 24    | zoom3  | C    | main3 | clue of pair c (sets cluec)                                |
// | 25    | zoom4  | C    | main2 | clue of pair d (sets clued)                                |
// | 26    | zoom5  | C    | main2 | panelMc: aws_232, the paired dials (its solved view reads the star safe's code) |
// | 27    | zoom6  | C    | main1 | lockMc: aerr_111, the star safe (Star 1)                   |
// | 28    | zoom7  | C    | main3 | clue of aerrcopy_246 (sets clue_seen3)                     |
// | 29    | zoom8  | C    | main2 | lockMc: aerrcopy_246, the star chest (Star 2)              |
// | 30    | zoom9  | C    | main3 | pt20: the Clue Paper 20 in the bin                         |
// | 31    | zoom10 | C    | main1 | opMc: ktykdtykcopy3_394, the cabinet (open1)               |
// | 32    | zoom11 | C    | main2 | pt4: the Paste                                             |
// | 33    | zoom12 | C    | main1 | pt5: the Brush                                             |
// | 34    | zoom13 | C    | main3 | pt6: the Shoe                                              |
// | 35    | zoom14 | C    | main3 | pt7: the Cloth 7                                           |
// | 36    | zoom15 | C    | main2 | lockMc: ahaejate_370, the digit steppers (Broken Knife)    |
// | 37    | zoom16 | C    | main3 | starMc: aet_366, the star holder (Lever 9)                 |
// | 38    | zoom17 | C    | main2 | op3: ghjfgn_256, op4: ghjfgncopy_127 (open3, open4; first and second digit) |
// | 39    | zoom18 | C    | main1 | op5: ghjfgncopy2_369, op6: _gi_258 (open5, open6; third and fourth digit) |
// | 40    | zoom19 | C    | main3 | lockMc: RED_260, the shoe lock (Star 4)                    |
// | 41    | zoom20 | C    | main2 | the notice board: share buttons Symbol24_194, Symbol25_197, Symbol26copy_200 |
// | 42    | zoom21 | C    | main3 | lockMc: aerrcopy2_116, the eight-dial safe (Star 3)        |
// | 43    | zoom22 | C    | main1 | pt11: the Cloth 11                                         |
// | 44    | zoom23 | C    | main1 | wall: djydrky_120 (takes the Wrapped Knife; Lever 12)      |
// | 45    | zoom24 | C    | main1 | cupMc: raehsej_130 (takes both Levers, then a click; Box)  |
// | 46    | zoom25 | C    | main3 | pt14: the Paper                                            |
// | 47    | zoom26 | C    | main3 | light: rydtrtrtr_386 (the same light, close; Clue Paper 15) |
// | 48    | zoom27 | C    | main2 | lockMc: ytktydkcopy3_249 (takes the Key; Bollvane)         |
// | 49    | zoom28 | C    | main3 | doorMc: Symbol5copy9_387, the exit (takes the Bollvane)    |
// | 51    | iner1  | I    | -     | Clue Paper 20: the eight-dial safe's code                  |
// | 52    | iner2  | I    | -     | shoeMc: ahaet_266 (Paste, a click, Brush, Cloth 7; then it shows the shoe lock's code) |
// | 53    | iner3  | I    | -     | kmc: Symbol22copy_374 (takes the Cloth 11; Wrapped Knife)  |
// | 54    | iner4  | I    | -     | jsr_396, the paper fold (five clicks; Rocket)              |
// | 55    | iner6  | I    | -     | lockMc: rsrs_398, the box's three dials (Key)              |
// | 62    | iner5  | I    | -     | Clue Paper 15: the box's code (sets clue_seen7)            |
// | 65    | end    | page |       | score, play again                                          |
// clang-format on
//
// Ways: every close-up but zoom26 is reached by its doorway in its room; zoom26
// only through the light's part lightMc.zoom26 in main3, there before the
// rocket and after it (not while the light runs). The rooms stand in a row,
// main1 - main2 - main3, with arrows between neighbours. The item close-ups
// open from their items in the strip.

#include "levels/level22/level.h"

namespace level22 {

using namespace engine;
using kit::Side;

namespace {

// One close-up: its room, its doorway, what stands in it.
struct Zoom {
    int zoom;
    const char* back;
    const char* caption;
    const char* emoji;
    std::vector<Prop> props = {};
    const char* clue = ""; // the clue flag its showing sets
    int pickUp = 0;        // the item lying there
};

// clang-format off
const std::vector<Zoom>& zooms() {
    static const std::vector<Zoom> z = {
        {1, "main1", "Wall poster", "🖼️", {{"clueA", "clue", 240, 120}}, "cluea"},
        {2, "main2", "Calendar", "📅", {{"clueB", "clue", 240, 120}}, "clueb"},
        {3, "main3", "Mirror", "🪞", {{"clueC", "clue", 240, 120}}, "cluec"},
        {4, "main2", "Chalkboard", "🪧", {{"clueD", "clue", 240, 120}}, "clued"},
        {5, "main2", "Dial panel", "🎛️", {{"aws_232", "panelMc", 140, 90}}},
        {6, "main1", "Star safe", "🔐", {{"aerr_111", "lockMc", 190, 150}}},
        {7, "main3", "Old map", "🗺️", {{"clueMap", "clue", 240, 120}}, "clue_seen3"},
        {8, "main2", "Star chest", "🧰", {{"aerrcopy_246", "lockMc", 190, 150}}},
        {9, "main3", "Waste bin", "🗑️", {}, "", 20},
        {10, "main1", "Cabinet", "🗄️", {{"ktykdtykcopy3_394", "opMc", 380, 130}}},
        {11, "main2", "Bath shelf", "🛁", {}, "", 4},
        {12, "main1", "Sink", "🚰", {}, "", 5},
        {13, "main3", "Shoe rack", "👟", {}, "", 6},
        {14, "main3", "Laundry basket", "🧺", {}, "", 7},
        {15, "main2", "Digit lock", "🔢", {{"ahaejate_370", "lockMc", 190, 150}}},
        {16, "main3", "Star holder", "✨", {{"aet_366", "starMc", 200, 110}}},
        {17, "main2", "Two drawers", "🗃️", {{"ghjfgn_256", "op3", 130, 150}, {"ghjfgncopy_127", "op4", 560, 150}}},
        {18, "main1", "Two cupboards", "👔", {{"ghjfgncopy2_369", "op5", 130, 150}, {"_gi_258", "op6", 560, 150}}},
        {19, "main3", "Shoe lock", "🔒", {{"RED_260", "lockMc", 190, 150}}},
        {20, "main2", "Notice board", "📌", {{"Symbol24_194", "shareOne", 200, 260}, {"Symbol25_197", "shareTwo", 430, 260}, {"Symbol26copy_200", "shareThree", 660, 260}}},
        {21, "main3", "Eight-dial safe", "🔐", {{"aerrcopy2_116", "lockMc", 70, 150}}},
        {22, "main1", "Coat stand", "🧥", {}, "", 11},
        {23, "main1", "Brick wall", "🧱", {{"djydrky_120", "wall", 330, 110}}},
        {24, "main1", "Lever cup", "🏆", {{"raehsej_130", "cupMc", 330, 110}}},
        {25, "main3", "Desk", "🪑", {}, "", 14},
        {26, "main3", "The lamp", "💡", {{"rydtrtrtr_386", "light", 330, 110}}},
        {27, "main2", "Lock box", "🧰", {{"ytktydkcopy3_249", "lockMc", 330, 110}}},
        {28, "main3", "Exit door", "🚪", {{"Symbol5copy9_387", "doorMc", 380, 90}}},
    };
    return z;
}
// clang-format on

// Close-up zoomN stands on frame 21 + N: zoom1 on 22, zoom28 on 49.
constexpr int kFirstZoomFrame = 22;

const kit::DoorwayGrid kGrid{.x = 30,
                             .y = 70,
                             .dx = 170,
                             .dy = 200,
                             .perRow = 6,
                             .emojiDx = 30,
                             .emojiSize = 76,
                             .arrowDy = 88,
                             .w = 130,
                             .h = 52};

} // namespace

void addScenes(LevelConfig& c) {
    const char* names[] = {"The hall", "The bathroom", "The study"};
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 3; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), names[r - 1]);
        std::vector<kit::Doorway> doors;
        for (const Zoom& z : zooms())
            if (room.label == z.back && z.zoom != 26)
                doors.push_back({"zoom" + std::to_string(z.zoom), z.caption, z.emoji});
        kit::addDoorways(room, doors, kGrid);
        if (r > 1)
            room.hotspots.push_back(kit::arrow("main" + std::to_string(r - 1), Side::Left, names[r - 2]));
        if (r < 3) room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, names[r]));
        // The room's picture of each item lying in one of its close-ups, until it is taken.
        for (const Zoom& z : zooms())
            if (z.pickUp && room.label == z.back)
                kit::addRoomCopy(room, scenePickUp(z.pickUp), "zoom" + std::to_string(z.zoom));
        rooms.push_back(room);
    }
    rooms[0].writesSaved = false;
    rooms[2].records = false;
    rooms[2].writesSaved = false;
    // The light: its part zoom26 leads to its close-up on its first and its last frame.
    rooms[2].props.push_back({"hsaecopy_378", "lightMc", 720, 262});
    rooms[2].ways = {{.prop = "lightMc", .child = "zoom26"}};

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    kit::blanksTo(s, kFirstZoomFrame - 1);
    for (const Zoom& z : zooms()) {
        SceneEntry e = kit::closeUp("zoom" + std::to_string(z.zoom), z.caption, z.back);
        e.props = z.props;
        if (*z.clue) addClueToScene(e, z.clue);
        if (z.pickUp) {
            e.furniture = {{z.emoji, 300, 200, 200, ""}};
            kit::addPickUp(e, scenePickUp(z.pickUp), 640, 330);
        }
        s.push_back(e);
    }
    kit::blanksTo(s, 50);
    s.push_back(kit::itemCloseUp("iner1", "The clue paper from the bin", {{"paperCode", "clue", 200, 150}}));
    s.push_back(kit::itemCloseUp("iner2", "The shoe", {{"ahaet_266", "shoeMc", 250, 90}}));
    s.push_back(kit::itemCloseUp("iner3", "The broken knife", {{"Symbol22copy_374", "kmc", 250, 90}}));
    s.push_back(kit::itemCloseUp("iner4", "The paper", {{"jsr_396", "foldMc", 250, 90}}));
    s.push_back(kit::itemCloseUp("iner6", "The box", {{"rsrs_398", "lockMc", 250, 150}}));
    kit::blanksTo(s, 61);
    SceneEntry clueView =
        kit::itemCloseUp("iner5", "The clue paper from the lamp", {{"boxCode", "clue", 250, 150}});
    addClueToScene(clueView, "clue_seen7");
    s.push_back(clueView);
    kit::blanksTo(s, 64);
    s.push_back(kit::page("end"));
}

} // namespace level22
