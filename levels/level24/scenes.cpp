// Level 24's scene table: three rooms, 26 close-ups, three item close-ups.
// The rooms are drawn from the table of spots below (a bedroom, a living room,
// a workshop): each close-up is a piece of its room, seen near.
//
// clang-format off
// | frame | label  | back  | holds (instance: class)                                          |
// |-------|--------|-------|------------------------------------------------------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                     |
// | 17    | main1  | -     | bedroom: zoom1 zoom2 zoom3 zoom6 zoom7 zoom10 zoom14 zoom12 zoom20; copies of pt11, pt16 (unwired); arrow main2. Records its label, no "saved" |
// | 18    | main2  | -     | living room: zoom5 zoom9 zoom11 zoom13 zoom17 zoom18 zoom21; copies of pt10, pt17 (unwired); arrows main1, main3 |
// | 19    | main3  | -     | workshop: zoom4 zoom8 zoom16 zoom15 zoom19 zoom22 zoom24 zoom23 zoom25 zoom26; copy of pt21 (unwired); the way out exitMc: tsjsr_242; arrow main2. Records nothing |
// | 20    | zoom1  | main1 | lockMc: zrhstjs_213, the doll cabinet (press 3 7 5 1 9; Dolls 7)  |
// | 21    | zoom2  | main1 | opMc: xjttkty_13, pink wardrobe (Dresses 1, 2)                   |
// | 22    | zoom3  | main1 | switchMc: tsjsrt_199, the lamp switch (lit: the code of zoom10)  |
// | 23    | zoom4  | main3 | the game corner: four links XCVVcopy2_254 XCVVcopy_253 dfcdcopy4_260 rrtcopy2_255, poster raecopy_249 |
// | 24    | zoom5  | main2 | lockMc: rstej_38, four-dial drawer (Clue Paper 8)                |
// | 25    | zoom6  | main1 | fashion poster: which dress on which doll (sets order_seen)      |
// | 26    | zoom7  | main1 | note by the window: the doll cabinet's order (sets clue_seen1)   |
// | 27    | zoom8  | main3 | lockMc: tjsrt_196, the tool cabinet (press 9 7 2 6 3; Screw driver 13) |
// | 28    | zoom9  | main2 | calendar: the four-dial drawer's code (sets clue_seen2)          |
// | 29    | zoom10 | main1 | lockMc: dydycopy_227, three-dial box (Chemical 15)               |
// | 30    | zoom11 | main2 | lockMc: dydy_186, eight-dial chest (takes Clue Paper 8; Button 9) |
// | 31    | zoom13 | main2 | the sofa: pt10 (Button 10)                                       |
// | 32    | zoom14 | main1 | the rug: pt11 (Button 11)                                        |
// | 33    | zoom16 | main3 | smc: sjrt_45, screwed panel (takes the Screw driver; test tubes 14) |
// | 34    | zoom12 | main1 | bmc: tjsrk_218, button box (Buttons 9, 10, 11; full: the code of zoom18) |
// | 35    | zoom15 | main3 | torn page: the tool cabinet's order (sets clue_seen4)            |
// | 36    | zoom17 | main2 | opMc: xjttktycopy_210, blue wardrobe (Dresses 3, 4)              |
// | 37    | -      | -     | blank close-up frame: no way leads to it                         |
// | 38    | zoom18 | main2 | lockMc: rstejcopy_42, button safe (Button 12)                    |
// | 39    | zoom19 | main3 | lockMc: ae_234, chemist's box (takes the test tubes 14; Button 20) |
// | 40    | zoom20 | main1 | the shelf: pt16 (Chemical 16)                                    |
// | 41    | zoom21 | main2 | the sink: pt17 (Chemical 17)                                     |
// | 42    | zoom22 | main3 | opMc: xjttktycopy2_181, green wardrobe (Dresses 5, 6)            |
// | 43    | zoom24 | main3 | the workbench: pt21 (Hacksaw 21)                                 |
// | 44    | zoom23 | main3 | hmc: rae_239, chained box (takes the Hacksaw; Button 18)         |
// | 45, 46 | -     | -     | blank close-up frames                                            |
// | 47    | zoom25 | main3 | amc: raekrs_69, key panel (Buttons 12, 18, 19, 20; the Key 22)   |
// | 48    | -      | -     | blank close-up frame                                             |
// | 49    | zoom26 | main3 | doorMc (doorCloseUp) holding doorMc1: tsjsrcopy_251, the door lock (takes the Key; on to main3) |
// | 50    | -      | -     | blank close-up frame                                             |
// | 58    | iner1  | -     | picMc: rjstr_214, the dress board (Dresses 1-6; Button 19)       |
// | 59    | iner2  | -     | the clue paper: the eight-dial chest's code (sets clue_seen3)    |
// | 60    | iner3  | -     | flaskMc: aew_265, the flask (Chemicals 15, 16, 17)               |
// | 65    | end    |       | score, play again                                                |
// clang-format on
//
// Ways: every close-up is reached by its piece in its room; the rooms stand
// in a row (main1, main2, main3) with arrows between neighbours; the item
// close-ups open from the Dolls, the Clue Paper and the test tubes in the strip.

#include "levels/level24/level.h"

namespace level24 {

using namespace engine;
using scenery::Place;

namespace {

using kit::hung;
using kit::nearProp;
using kit::onTop;
using kit::opensWith;
using kit::standing;

// The bedroom's rug, in front on the floor.
constexpr plat::Rect kRugBox{300, 590, 330, 84};

// The close-up frames 20 to 50 in order, each the piece of its room that
// leads there; a row with no close-up is a blank frame.
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        {.zoom = 1,
         .room = "main1",
         .caption = "Doll cabinet",
         .props = {kit::centred("zrhstjs_213", "lockMc", kPanelW, kPanelH)},
         .piece = standing("cabinet", 0, {.open = "puzzlesolved1"})},
        {.zoom = 2,
         .room = "main1",
         .caption = "Pink wardrobe",
         .props = {nearProp("xjttkty_13", "opMc", "wardrobe:pink")},
         .piece = standing("wardrobe:pink", 0, {.open = "open1"})},
        {.zoom = 3,
         .room = "main1",
         .caption = "Lamp",
         .props = {{"tsjsrt_199", "switchMc", kSwitchX, kSwitchY}},
         .piece = standing("lamp", 0, {.lit = "open4"})},
        {.zoom = 4,
         .room = "main3",
         .caption = "Game corner",
         .props = gameCorner(),
         .piece = {.kind = "poster", .place = Place::RightWall}},
        {.zoom = 5,
         .room = "main2",
         .caption = "Four-dial drawer",
         .props = {kit::centred("rstej_38", "lockMc", dialW(4), kDialH)},
         .piece = standing("drawers", 0, {.open = "puzzlesolved2"})},
        {.zoom = 6,
         .room = "main1",
         .caption = "Fashion poster",
         .props = {kit::centred("orderClue", "orderClue", 700, 380)},
         .clue = "order_seen",
         .piece = hung("poster")},
        {.zoom = 7,
         .room = "main1",
         .caption = "Note by the window",
         .props = {kit::centred("cabinetNote", "cabinetNote", 500, 240)},
         .clue = "clue_seen1",
         .piece = hung("window")},
        {.zoom = 8,
         .room = "main3",
         .caption = "Tool cabinet",
         .props = {kit::centred("tjsrt_196", "lockMc", kPanelW, kPanelH)},
         .piece = standing("locker", 0, {.open = "puzzlesolved4"})},
        {.zoom = 9,
         .room = "main2",
         .caption = "Calendar",
         .props = {kit::centred("drawerCalendar", "drawerCalendar", 500, 300)},
         .clue = "clue_seen2",
         .piece = hung("calendar")},
        {.zoom = 10,
         .room = "main1",
         .caption = "Three-dial box",
         .props = {kit::centred("dydycopy_227", "lockMc", dialW(3), kDialH)},
         .piece = opensWith(onTop("jewelbox", "table"), "puzzlesolved6")},
        {.zoom = 11,
         .room = "main2",
         .caption = "Eight-dial chest",
         .props = {kit::centred("dydy_186", "lockMc", dialW(8), kDialH)},
         .piece = standing("chest", 0.35, {.open = "puzzlesolved3"})},
        {.zoom = 13, .room = "main2", .caption = "Sofa", .pickUp = 10, .piece = standing("sofa")},
        {.zoom = 14,
         .room = "main1",
         .caption = "Rug",
         .pickUp = 11,
         .piece = {.kind = "rug", .box = kRugBox}},
        {.zoom = 16,
         .room = "main3",
         .caption = "Screwed panel",
         .props = {kit::centred("sjrt_45", "smc", kTargetW, kTargetH)},
         .piece = opensWith(hung("screwpanel"), "sdriver_hitted")},
        {.zoom = 12,
         .room = "main1",
         .caption = "Button box",
         .props = {{"tjsrk_218", "bmc", 542 - kBoxW / 2, 250}},
         .piece = opensWith(onTop("sewingbox", "table"), "allbutton_hitted")},
        {.zoom = 15,
         .room = "main3",
         .caption = "Torn page",
         .props = {kit::centred("toolPage", "toolPage", 500, 240)},
         .clue = "clue_seen4",
         .piece = hung("note")},
        {.zoom = 17,
         .room = "main2",
         .caption = "Blue wardrobe",
         .props = {nearProp("xjttktycopy_210", "opMc", "wardrobe:blue")},
         .piece = standing("wardrobe:blue", 0, {.open = "open2"})},
        {},
        {.zoom = 18,
         .room = "main2",
         .caption = "Button safe",
         .props = {kit::centred("rstejcopy_42", "lockMc", dialW(4), kDialH)},
         .piece = standing("safe", 0, {.open = "puzzlesolved7"})},
        {.zoom = 19,
         .room = "main3",
         .caption = "Chemist's box",
         .props = {kit::centred("ae_234", "lockMc", dialW(3), kDialH)},
         .piece = opensWith(onTop("woodbox", "zoom24"), "puzzlesolved5")},
        {.zoom = 20, .room = "main1", .caption = "Shelf", .pickUp = 16, .piece = hung("shelf")},
        {.zoom = 21, .room = "main2", .caption = "Sink", .pickUp = 17, .piece = standing("sink")},
        {.zoom = 22,
         .room = "main3",
         .caption = "Green wardrobe",
         .props = {nearProp("xjttktycopy2_181", "opMc", "wardrobe:green")},
         .piece = standing("wardrobe:green", 0, {.open = "open3"})},
        {.zoom = 24, .room = "main3", .caption = "Workbench", .pickUp = 21, .piece = standing("counter")},
        {.zoom = 23,
         .room = "main3",
         .caption = "Chained box",
         .props = {kit::centred("rae_239", "hmc", kTargetW, kTargetH)},
         .piece = standing("trunk", 0.4, {.open = "hacksaw_hitted"})},
        {},
        {},
        {.zoom = 25,
         .room = "main3",
         .caption = "Key panel",
         .props = {kit::centred("raekrs_69", "amc", kHolderW, kHolderH)},
         .piece = opensWith(hung("socketpanel"), "allabut_hitted")},
        {},
        {.zoom = 26,
         .room = "main3",
         .caption = "Workshop door",
         .props = {nearProp("doorCloseUp", "doorMc", "door")},
         .piece = {.kind = "door", .box = kDoorBox, .looks = {.open = "key_hitted"}}},
        {},
    };
    return rows;
}

// Room `k` (from 0) of the three in a row, its still pieces, its spots and its
// chevrons to the rooms beside it.
SceneEntry room(size_t k, const char* theme, std::vector<StillPiece> still) {
    static const std::vector<kit::RoomName> row = {
        {"main1", "Bedroom"}, {"main2", "Living room"}, {"main3", "Workshop"}};
    return kit::roomInRow(row, k, theme, std::move(still), spots(), scenePickUp);
}

} // namespace

void addScenes(LevelConfig& c) {
    SceneEntry bedroom =
        room(0, "bedroom", {{"bed", standing("bed", 0.1)}, {"table", standing("table", 0.3)}});
    bedroom.writesSaved = false;
    SceneEntry living =
        room(1, "living", {{"armchair", standing("armchair", 0.3)}, {"plant", standing("plant")}});
    SceneEntry workshop = room(2, "workshop", {});
    workshop.records = false;
    workshop.writesSaved = false;
    // The way out stands in the door: once the key has turned, the door swings open.
    workshop.props.push_back({"tsjsr_242", "exitMc", kDoorBox.x, kDoorBox.y});

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));
    s.insert(s.end(), {bedroom, living, workshop});
    for (const kit::Spot& spot : spots()) {
        if (!spot.zoom) {
            kit::blanksTo(s, static_cast<int>(s.size()) + 1);
            continue;
        }
        s.push_back(kit::spotCloseUp(spot, scenePickUp, 640));
    }
    kit::blanksTo(s, 57);
    s.push_back(kit::itemCloseUp("iner1", "The dolls", {{"rjstr_214", "picMc", 92, 80}}));
    SceneEntry paper = kit::itemCloseUp("iner2", "The clue paper", {{"cluePaper", "cluePaper", 150, 160}});
    addClueToScene(paper, "clue_seen3");
    s.push_back(paper);
    s.push_back(kit::itemCloseUp("iner3", "The test tubes", {{"aew_265", "flaskMc", 190, 120}}));
    kit::blanksTo(s, 64);
    s.push_back(kit::page("end"));
}

} // namespace level24
