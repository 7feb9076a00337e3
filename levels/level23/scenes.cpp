// Level 23's scene table: three rooms in a row, 23 close-ups, four item close-ups.
// The rooms are drawn from the table of spots below (an armoury of stone, a
// parlour, a kitchen): each close-up is a piece of its room, seen near.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                    |
// |-------|--------|------|-------|------------------------------------------------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                     |
// | 17    | main1  | room | -     | armoury: zoom1 2 3 7 9 12 15 18 21; copies of pt3 pt11 pt13; arrow main2; records, no "saved" |
// | 18    | main2  | room | -     | parlour: zoom5 8 11 14 23; copy of pt4; arrows main1, main3 |
// | 19    | main3  | room | -     | kitchen: zoom4 6 10 13 16 17 19 20 22; copies of pt6 pt9 pt14 pt17; arrow main2; records nothing |
// | 20    | zoom1  | C    | main1 | lockMc: ethjsrtjsryjy_165, the coin box's padlock (Coin 1) |
// | 21    | zoom2  | C    | main1 | op1: Sprite268copy_169, op2: Sprite268copy2_199, two hatches (open1, open2) |
// | 22    | zoom3  | C    | main1 | the note of the coin box (sets clue_seen1)                 |
// | 23    | zoom4  | C    | main3 | op3: Sprite268copy3_201, op4: Sprite268copy4_203, two more hatches (open3, open4) |
// | 24    | zoom5  | C    | main2 | the calendar: the coin drawer's code (sets clue_seen2)     |
// | 25    | zoom6  | C    | main3 | lockMc: sa_24, the tool safe's dials (uses up the coins; Tool) |
// | 26    | zoom7  | C    | main1 | the potted plant: pt3, Coin 3                              |
// | 27    | zoom8  | C    | main2 | the sofa: pt4, Coin 4                                      |
// | 28    | zoom9  | C    | main1 | boxMc: ghgfcopy_146, the crate (Tool, then Hammer; Clue Paper 7) |
// | 29    | zoom10 | C    | main3 | the tool rack: pt6, the Hammer                             |
// | 30    | zoom11 | C    | main2 | lockMc: ahae_172, the coin drawer's keypad (Coin 2)        |
// | 31    | zoom12 | C    | main1 | smc: rahe_154, the sword hooks (both Swords; Weight 10); rack: rhset_27, the sword case (Sword 8) |
// | 32    | zoom13 | C    | main3 | the cupboard: pt9, Sword 9                                 |
// | 33    | zoom14 | C    | main2 | skullMc: AEWA_177, the skull (takes the Stone; shows the skull chest's code) |
// | 34    | zoom15 | C    | main1 | the rock garden: pt11, the Stone                           |
// | 35    | zoom16 | C    | main3 | lockMc: sacopy_185, the skull chest's padlock (Book 22, Weight 12) |
// | 36    | zoom17 | C    | main3 | lockMc: ewaaje_57, the scale safe's dials (Key 15, Button 16) |
// | 37    | zoom18 | C    | main1 | pt13: Weight 13; cmc: sr_189, the scale (four Weights; shows the scale safe's code) |
// | 38    | zoom19 | C    | main3 | the shelf: pt14, Weight 14                                 |
// | 39    | zoom20 | C    | main3 | lockMc: rhsetcopy2_196, the ring lock (uses up Clue Paper 7; Sword 8) |
// | 40    | zoom21 | C    | main1 | potMc: sjrt_159, the syrup tin (a click, then Tumbler 17; Tumbler 18) |
// | 41    | zoom22 | C    | main3 | pt17: Tumbler 17; fireMc: czxzz_49, the fire (takes Tumbler 18; Button 19) |
// | 42    | zoom23 | C    | main2 | chestMc: _8743594344copy_157, the chest (three Buttons; Crestwhin) |
// | 43-50 | -      | blank close-up frames: no label, no way leads to them                      |
// | 58    | iner1  | I    | -     | the coin display: coins 1-4 and the tool safe's code       |
// | 59    | iner2  | I    | -     | Clue Paper 7: the ring lock's gold column (sets clue_seen4) |
// | 60    | iner3  | I    | -     | exitMc: _ClipGroup__207, the crest (a click, a word, OK)   |
// | 61    | iner4  | I    | -     | bookMc: Symbol29copy_212, the locked book (takes the Key; Button 21) |
// | 65    | end    | page |       | score, play again                                          |
// clang-format on
//
// Ways: every close-up is reached by its piece in its room; the rooms stand
// in a row, main1 - main2 - main3, with chevrons between neighbours. The item
// close-ups open from their items in the strip; the exit stands in the close-up
// of the Crestwhin, so it is reached only with the Crestwhin in hand.

#include "levels/level23/level.h"

namespace level23 {

using namespace engine;
using scenery::Place;

namespace {

using kit::centred;
using kit::hung;
using kit::nearProp;
using kit::onTop;
using kit::standing;

// The close-up frames 20 to 42 in order, zoom1 to zoom23, each the piece of
// its room that leads there.
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        {.zoom = 1,
         .room = "main1",
         .caption = "Coin box",
         .props = {centred("ethjsrtjsryjy_165", "lockMc", dialW(4), kDialH)},
         .piece = onTop("strongbox", "table", {.open = "puzzlesolved1"})},
        {.zoom = 2,
         .room = "main1",
         .caption = "Two hatches",
         .props = hatches("Sprite268copy_169", "Sprite268copy2_199", "op1", "op2"),
         .piece = hung("flap", {.open = "open2"})},
        {.zoom = 3,
         .room = "main1",
         .caption = "Note on the wall",
         .props = {centred("clue1", "clue", clueBox("ethjsrtjsryjy_165").w, clueBox("ethjsrtjsryjy_165").h)},
         .clue = "clue_seen1",
         .piece = hung("note")},
        {.zoom = 4,
         .room = "main3",
         .caption = "Two more hatches",
         .props = hatches("Sprite268copy3_201", "Sprite268copy4_203", "op3", "op4"),
         .piece = hung("flap", {.open = "open4"})},
        {.zoom = 5,
         .room = "main2",
         .caption = "Calendar",
         .props = {centred("clue2", "clue", clueBox("ahae_172").w, clueBox("ahae_172").h)},
         .clue = "clue_seen2",
         .piece = hung("calendar")},
        {.zoom = 6,
         .room = "main3",
         .caption = "Tool safe",
         .props = {centred("sa_24", "lockMc", dialW(4), kDialH)},
         .piece = standing("safe", 0, {.open = "puzzlesolved3"})},
        {.zoom = 7, .room = "main1", .caption = "Flower pot", .pickUp = 3, .piece = standing("plant", 0.6)},
        {.zoom = 8, .room = "main2", .caption = "Sofa", .pickUp = 4, .piece = standing("sofa")},
        {.zoom = 9,
         .room = "main1",
         .caption = "Crate",
         .props = {nearProp("ghgfcopy_146", "boxMc", "crate")},
         .piece = standing("crate", 0.35, {.open = "hammer_hitted"})},
        {.zoom = 10, .room = "main3", .caption = "Tool rack", .pickUp = 6, .piece = hung("hookrail")},
        {.zoom = 11,
         .room = "main2",
         .caption = "Coin drawer",
         .props = {centred("ahae_172", "lockMc", dialW(3), kDialH)},
         .piece = standing("drawers", 0, {.open = "puzzlesolved2"})},
        {.zoom = 12,
         .room = "main1",
         .caption = "Sword case the ring lock opens",
         .props = swordWall(),
         .piece = standing("display", 0.2, {.open = "puzzlesolved4"})},
        {.zoom = 13, .room = "main3", .caption = "Cupboard", .pickUp = 9, .piece = standing("cupboard")},
        {.zoom = 14,
         .room = "main2",
         .caption = "Skull",
         .props = {{"AEWA_177", "skullMc", 230, kFloorY - skullStand().h}},
         .piece = onTop("skull", "sidetable", {.full = "stone_hitted"})},
        {.zoom = 15,
         .room = "main1",
         .caption = "Rock garden",
         .pickUp = 11,
         .piece = onTop("terrarium", "bench")},
        {.zoom = 16,
         .room = "main3",
         .caption = "Skull chest",
         .props = {centred("sacopy_185", "lockMc", dialW(4), kDialH)},
         .piece = standing("trunk", 0.3, {.open = "puzzlesolved5"})},
        {.zoom = 17,
         .room = "main3",
         .caption = "Scale safe",
         .props = {centred("ewaaje_57", "lockMc", dialW(4), kDialH)},
         .piece = hung("wallsafe", {.open = "puzzlesolved6"})},
        {.zoom = 18,
         .room = "main1",
         .caption = "Scale",
         .props = {{"sr_189", "cmc", kScaleX, kScaleY}},
         .pickUp = 13,
         .piece = onTop("scale", "bench", {.full = "weight_hitted4"})},
        {.zoom = 19, .room = "main3", .caption = "Shelf", .pickUp = 14, .piece = hung("shelf")},
        {.zoom = 20,
         .room = "main3",
         .caption = "Ring lock of the sword case",
         .props = {centred("rhsetcopy2_196", "lockMc", kRingW, kRingH)},
         .piece = hung("dialpanel")},
        {.zoom = 21,
         .room = "main1",
         .caption = "Syrup tin",
         .props = {{"sjrt_159", "potMc", 542 - kTargetH * 70 / 120, kFloorY - kTargetH}},
         .piece = onTop("painttin:gold", "table", {.open = "open6"})},
        {.zoom = 22,
         .room = "main3",
         .caption = "Fireplace",
         .props = {{"czxzz_49", "fireMc", kFireX, kFireY}},
         .pickUp = 17,
         .piece = standing("fireplace", 0, {.shownLit = true})},
        {.zoom = 23,
         .room = "main2",
         .caption = "Chest",
         .props = {{"_8743594344copy_157", "chestMc", 542 - kChestW / 2, kFloorY - kChestH}},
         .piece = standing("chest", 0.35, {.open = "allbutton_hitted"})},
    };
    return rows;
}

// Room `k` (from 0) of the three in a row, its still pieces, its spots and its
// chevrons to the rooms beside it.
SceneEntry room(size_t k, const char* theme, std::vector<StillPiece> still) {
    static const std::vector<kit::RoomName> row = {
        {"main1", "The armoury"}, {"main2", "The parlour"}, {"main3", "The kitchen"}};
    return kit::roomInRow(row, k, theme, std::move(still), spots(), scenePickUp);
}

// Close-up zoomN stands on frame 19 + N: zoom1 on 20, zoom23 on 42.
constexpr int kFirstZoomFrame = 20;

} // namespace

void addScenes(LevelConfig& c) {
    SceneEntry armoury = room(0, "stone",
                              {{"table", standing("table", 0.15)},
                               {"bench", standing("counter", 0.05)},
                               {"barrel", standing("barrel", 0.1)},
                               {"rug", standing("rug", 0.7)}});
    armoury.writesSaved = false;
    SceneEntry parlour = room(1, "living",
                              {{"sidetable", standing("sidetable", 0.1)},
                               {"window", hung("window")},
                               {"lamp", standing("lamp", 0.05, {.shownLit = true})}});
    SceneEntry kitchen = room(2, "kitchen", {});
    kitchen.records = false;
    kitchen.writesSaved = false;

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));
    s.insert(s.end(), {armoury, parlour, kitchen});
    kit::blanksTo(s, kFirstZoomFrame - 1);
    for (const kit::Spot& spot : spots()) {
        SceneEntry e = kit::spotCloseUp(spot, scenePickUp, kBesideX);
        // A pick-up beside a clip lies on the floor by it.
        for (Prop& p : e.props)
            if (spot.pickUp && !spot.props.empty() && p.className == scenePickUp(spot.pickUp).holderClass)
                p.y = kBesideY;
        s.push_back(e);
    }
    kit::blanksTo(s, 57);
    s.push_back(kit::itemCloseUp("iner1", "The coins", {{"coinDisplay", "coins", 177, 230}}));
    SceneEntry paper =
        kit::itemCloseUp("iner2", "The clue paper", {centred("ringClue", "clue", kRingClueW, kRingClueH)});
    addClueToScene(paper, "clue_seen4");
    s.push_back(paper);
    s.push_back(
        kit::itemCloseUp("iner3", "The crestwhin", {centred("_ClipGroup__207", "exitMc", kCrestW, kCrestH)}));
    s.push_back(
        kit::itemCloseUp("iner4", "The book", {centred("Symbol29copy_212", "bookMc", kBookW, kBookH)}));
    kit::blanksTo(s, 64);
    s.push_back(kit::page("end"));
}

} // namespace level23
