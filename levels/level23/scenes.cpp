// Level 23's scene table: three rooms in a row, 23 close-ups, four item close-ups.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                    |
// |-------|--------|------|-------|------------------------------------------------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                     |
// | 17    | main1  | room | -     | doorways zoom1 2 3 7 9 12 15 18 21; copies of pt3 pt11 pt13; arrow main2; records, no "saved" |
// | 18    | main2  | room | -     | doorways zoom5 8 11 14 23; copy of pt4; arrows main1, main3 |
// | 19    | main3  | room | -     | doorways zoom4 6 10 13 16 17 19 20 22; copies of pt6 pt9 pt14 pt17; arrow main2; records nothing |
// | 20    | zoom1  | C    | main1 | lockMc: ethjsrtjsryjy_165, the coin box (Coin 1)           |
// | 21    | zoom2  | C    | main1 | op1: Sprite268copy_169, op2: Sprite268copy2_199 (open1, open2) |
// | 22    | zoom3  | C    | main1 | clue of the coin box (sets clue_seen1)                     |
// | 23    | zoom4  | C    | main3 | op3: Sprite268copy3_201, op4: Sprite268copy4_203 (open3, open4) |
// | 24    | zoom5  | C    | main2 | clue of the coin drawer (sets clue_seen2)                  |
// | 25    | zoom6  | C    | main3 | lockMc: sa_24, the tool safe (uses up the coins; Tool)     |
// | 26    | zoom7  | C    | main1 | pt3: Coin 3                                                |
// | 27    | zoom8  | C    | main2 | pt4: Coin 4                                                |
// | 28    | zoom9  | C    | main1 | boxMc: ghgfcopy_146 (Tool, then Hammer; Clue Paper 7)      |
// | 29    | zoom10 | C    | main3 | pt6: the Hammer                                            |
// | 30    | zoom11 | C    | main2 | lockMc: ahae_172, the coin drawer (Coin 2)                 |
// | 31    | zoom12 | C    | main1 | smc: rahe_154, the sword holder (both Swords; Weight 10); rack: rhset_27 (Sword 8) |
// | 32    | zoom13 | C    | main3 | pt9: Sword 9                                               |
// | 33    | zoom14 | C    | main2 | skullMc: AEWA_177 (takes the Stone; shows the skull chest's code) |
// | 34    | zoom15 | C    | main1 | pt11: the Stone                                            |
// | 35    | zoom16 | C    | main3 | lockMc: sacopy_185, the skull chest (Book 22, Weight 12)   |
// | 36    | zoom17 | C    | main3 | lockMc: ewaaje_57, the scale safe (Key 15, Button 16)      |
// | 37    | zoom18 | C    | main1 | pt13: Weight 13; cmc: sr_189, the scale (four Weights; shows the scale safe's code) |
// | 38    | zoom19 | C    | main3 | pt14: Weight 14                                            |
// | 39    | zoom20 | C    | main3 | lockMc: rhsetcopy2_196, the ring lock (uses up Clue Paper 7; Sword 8) |
// | 40    | zoom21 | C    | main1 | potMc: sjrt_159 (a click, then Tumbler 17; Tumbler 18)     |
// | 41    | zoom22 | C    | main3 | pt17: Tumbler 17; fireMc: czxzz_49 (takes Tumbler 18; Button 19) |
// | 42    | zoom23 | C    | main2 | chestMc: _8743594344copy_157 (three Buttons; Crestwhin)    |
// | 43-50 | -      | blank close-up frames: no label, no way leads to them                      |
// | 58    | iner1  | I    | -     | the coin display: coins 1-4 and the tool safe's code       |
// | 59    | iner2  | I    | -     | Clue Paper 7: the ring lock's gold column (sets clue_seen4) |
// | 60    | iner3  | I    | -     | exitMc: _ClipGroup__207, the exit (a click, a word, OK)    |
// | 61    | iner4  | I    | -     | bookMc: Symbol29copy_212 (takes the Key; Button 21)        |
// | 65    | end    | page |       | score, play again                                          |
// clang-format on
//
// Ways: every close-up is reached by its doorway in its room; the rooms stand
// in a row, main1 - main2 - main3, with arrows between neighbours. The item
// close-ups open from their items in the strip; the exit stands in the close-up
// of the Crestwhin, so it is reached only with the Crestwhin in hand.

#include "levels/level23/level.h"

namespace level23 {

using namespace engine;
using kit::Side;

namespace {

struct Zoom {
    int zoom;
    const char* back;
    const char* caption;
    const char* emoji;
    std::vector<Prop> props = {};
    const char* clue = "";
    int pickUp = 0;
};

// clang-format off
const std::vector<Zoom>& zooms() {
    static const std::vector<Zoom> z = {
        {1, "main1", "Coin box", "🔐", {{"ethjsrtjsryjy_165", "lockMc", 190, 150}}},
        {2, "main1", "Two latches", "🔒", {{"Sprite268copy_169", "op1", 170, 150}, {"Sprite268copy2_199", "op2", 560, 150}}},
        {3, "main1", "Note on the wall", "📝", {{"clue1", "clue", 260, 150}}, "clue_seen1"},
        {4, "main3", "Two more latches", "🔒", {{"Sprite268copy3_201", "op3", 170, 150}, {"Sprite268copy4_203", "op4", 560, 150}}},
        {5, "main2", "Calendar", "📅", {{"clue2", "clue", 290, 150}}, "clue_seen2"},
        {6, "main3", "Tool safe", "🧰", {{"sa_24", "lockMc", 190, 150}}},
        {7, "main1", "Flower pot", "🪴", {}, "", 3},
        {8, "main2", "Cushion", "🛋️", {}, "", 4},
        {9, "main1", "Box", "📦", {{"ghgfcopy_146", "boxMc", 330, 110}}},
        {10, "main3", "Tool rack", "🪚", {}, "", 6},
        {11, "main2", "Coin drawer", "🗄️", {{"ahae_172", "lockMc", 220, 150}}},
        {12, "main1", "Sword wall", "🛡️", {{"rahe_154", "smc", 80, 110}, {"rhset_27", "rack", 640, 150}}},
        {13, "main3", "Armour stand", "🪖", {}, "", 9},
        {14, "main2", "Skull", "💀", {{"AEWA_177", "skullMc", 330, 110}}},
        {15, "main1", "Rock garden", "🪨", {}, "", 11},
        {16, "main3", "Skull chest", "🗃️", {{"sacopy_185", "lockMc", 190, 150}}},
        {17, "main3", "Scale safe", "🔐", {{"ewaaje_57", "lockMc", 190, 150}}},
        {18, "main1", "Scale", "⚖️", {{"sr_189", "cmc", 60, 110}}, "", 13},
        {19, "main3", "Shelf", "📚", {}, "", 14},
        {20, "main3", "Ring lock", "🎡", {{"rhsetcopy2_196", "lockMc", 170, 90}}},
        {21, "main1", "Pot", "🍲", {{"sjrt_159", "potMc", 330, 110}}},
        {22, "main3", "Fireplace", "🔥", {{"czxzz_49", "fireMc", 60, 110}}, "", 17},
        {23, "main2", "Chest", "🧳", {{"_8743594344copy_157", "chestMc", 330, 110}}},
    };
    return z;
}
// clang-format on

// Close-up zoomN stands on frame 19 + N: zoom1 on 20, zoom23 on 42.
constexpr int kFirstZoomFrame = 20;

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
    const char* names[] = {"The armoury", "The parlour", "The kitchen"};
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 3; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), names[r - 1]);
        std::vector<kit::Doorway> doors;
        for (const Zoom& z : zooms())
            if (room.label == z.back) doors.push_back({"zoom" + std::to_string(z.zoom), z.caption, z.emoji});
        kit::addDoorways(room, doors, kGrid);
        if (r > 1)
            room.hotspots.push_back(kit::arrow("main" + std::to_string(r - 1), Side::Left, names[r - 2]));
        if (r < 3) room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, names[r]));
        for (const Zoom& z : zooms())
            if (z.pickUp && room.label == z.back)
                kit::addRoomCopy(room, scenePickUp(z.pickUp), "zoom" + std::to_string(z.zoom));
        rooms.push_back(room);
    }
    rooms[0].writesSaved = false;
    rooms[2].records = false;
    rooms[2].writesSaved = false;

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
            if (z.props.empty()) e.furniture = {{z.emoji, 300, 200, 200, ""}};
            kit::addPickUp(e, scenePickUp(z.pickUp), z.props.empty() ? 640 : 900, 330);
        }
        s.push_back(e);
    }
    kit::blanksTo(s, 57);
    s.push_back(kit::itemCloseUp("iner1", "The coins", {{"coinDisplay", "coins", 170, 150}}));
    SceneEntry paper = kit::itemCloseUp("iner2", "The clue paper", {{"ringClue", "clue", 300, 90}});
    addClueToScene(paper, "clue_seen4");
    s.push_back(paper);
    s.push_back(kit::itemCloseUp("iner3", "The crestwhin", {{"_ClipGroup__207", "exitMc", 250, 110}}));
    s.push_back(kit::itemCloseUp("iner4", "The book", {{"Symbol29copy_212", "bookMc", 300, 110}}));
    kit::blanksTo(s, 64);
    s.push_back(kit::page("end"));
}

} // namespace level23
