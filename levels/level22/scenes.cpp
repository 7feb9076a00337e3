// Level 22's scene table: three rooms in a row (the hall, the bathroom, the
// bedroom), 28 close-ups, six item close-ups (one of them the clue view of the
// three-dial box). The rooms are drawn from the table of spots below: each
// close-up is a piece of its room, seen near.
//
// clang-format off
// | frame | label  | kind | back  | holds (instance: class)                                    |
// |-------|--------|------|-------|------------------------------------------------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                     |
// | 17    | main1  | room | -     | hall: zoom1 6 10 12 18 22 23 24; copies of pt5, pt11; arrow main2; records, no "saved" |
// | 18    | main2  | room | -     | bathroom: zoom2 4 5 8 11 15 17 20 27; copy of pt4; arrows main1, main3 |
// | 19    | main3  | room | -     | bedroom: lightMc: hsaecopy_378, the lamp (takes the Rocket; its part zoom26 on its first and last frame); zoom3 7 9 13 14 16 19 21 25 28; copies of pt20 pt6 pt7 pt14; arrow main2; records nothing |
// | 20, 21, 50 | -  | blank close-up frames: no label, no way leads to them                      |
// | 22    | zoom1  | C    | main1 | poster: clue of pair a (sets cluea)                        |
// | 23    | zoom2  | C    | main2 | calendar: clue of pair b (sets clueb)                      |
// | 24    | zoom3  | C    | main3 | mirror: clue of pair c (sets cluec)                        |
// | 25    | zoom4  | C    | main2 | misted window: clue of pair d (sets clued)                 |
// | 26    | zoom5  | C    | main2 | panelMc: aws_232, the paired dials (its solved view reads the wall safe's code) |
// | 27    | zoom6  | C    | main1 | lockMc: aerr_111, the wall safe's dials (Star 1)           |
// | 28    | zoom7  | C    | main3 | old map: clue of aerrcopy_246 (sets clue_seen3)            |
// | 29    | zoom8  | C    | main2 | lockMc: aerrcopy_246, the chest's padlock (Star 2)         |
// | 30    | zoom9  | C    | main3 | waste bin: pt20, the Clue Paper 20                         |
// | 31    | zoom10 | C    | main1 | opMc: ktykdtykcopy3_394, the cabinet (open1)               |
// | 32    | zoom11 | C    | main2 | glass shelf: pt4, the Paste                                |
// | 33    | zoom12 | C    | main1 | shelf: pt5, the Brush                                      |
// | 34    | zoom13 | C    | main3 | shoe rack: pt6, the Shoe                                   |
// | 35    | zoom14 | C    | main3 | laundry basket: pt7, the Cloth 7                           |
// | 36    | zoom15 | C    | main2 | lockMc: ahaejate_370, the cupboard's keypad (Broken Knife) |
// | 37    | zoom16 | C    | main3 | starMc: aet_366, the star holder (Lever 9)                 |
// | 38    | zoom17 | C    | main2 | op3: ghjfgn_256, op4: ghjfgncopy_127, two drawers (open3, open4; first and second digit) |
// | 39    | zoom18 | C    | main1 | op5: ghjfgncopy2_369, op6: _gi_258, the cupboard's doors (open5, open6; third and fourth digit) |
// | 40    | zoom19 | C    | main3 | lockMc: RED_260, the shoe cabinet's padlock (Star 4)       |
// | 41    | zoom20 | C    | main2 | notice board: share buttons Symbol24_194, Symbol25_197, Symbol26copy_200 |
// | 42    | zoom21 | C    | main3 | lockMc: aerrcopy2_116, the safe's eight dials (Star 3)     |
// | 43    | zoom22 | C    | main1 | coat rack: pt11, the Cloth 11                              |
// | 44    | zoom23 | C    | main1 | wall: djydrky_120, the cracked wall (takes the Wrapped Knife; Lever 12) |
// | 45    | zoom24 | C    | main1 | cupMc: raehsej_130, the cup (takes both Levers, then a click; Box) |
// | 46    | zoom25 | C    | main3 | desk: pt14, the Paper                                      |
// | 47    | zoom26 | C    | main3 | light: rydtrtrtr_386 (the same lamp, near; Clue Paper 15)  |
// | 48    | zoom27 | C    | main2 | lockMc: ytktydkcopy3_249, the strongbox (takes the Key; Bollvane) |
// | 49    | zoom28 | C    | main3 | doorMc: Symbol5copy9_387, the exit (takes the Bollvane)    |
// | 51    | iner1  | I    | -     | Clue Paper 20: the bedroom safe's code                     |
// | 52    | iner2  | I    | -     | shoeMc: ahaet_266 (Paste, a click, Brush, Cloth 7; then it shows the shoe lock's code) |
// | 53    | iner3  | I    | -     | kmc: Symbol22copy_374 (takes the Cloth 11; Wrapped Knife)  |
// | 54    | iner4  | I    | -     | jsr_396, the paper fold (five clicks; Rocket)              |
// | 55    | iner6  | I    | -     | lockMc: rsrs_398, the box's three dials (Key)              |
// | 62    | iner5  | I    | -     | Clue Paper 15: the box's code (sets clue_seen7)            |
// | 65    | end    | page |       | score, play again                                          |
// clang-format on
//
// Ways: every close-up but zoom26 is reached by its piece in its room; zoom26
// only through the lamp's part lightMc.zoom26 in main3, there before the
// rocket and after it (not while the lamp runs). The rooms stand in a row,
// main1 - main2 - main3, with arrows between neighbours. The item close-ups
// open from their items in the strip.

#include "levels/level22/level.h"

namespace level22 {

using namespace engine;
using kit::hung;
using kit::onTop;
using kit::opensWith;
using kit::Side;
using kit::standing;
using scenery::Place;

namespace {

// A piece standing where it is placed by hand.
Piece at(Piece piece, plat::Rect box) {
    piece.box = box;
    return piece;
}

// A lock in the middle of its close-up.
Prop lockProp(const char* cls) {
    const CycleDialSpec& l = dialLock(cls);
    return kit::centred(cls, "lockMc", l.look.w, l.look.h);
}

// A clue in the middle of its close-up.
Prop clueProp(const char* cls) {
    plat::Rect b = clueBox(cls);
    return kit::centred(cls, "clue", b.w, b.h);
}

// A prop hung on the wall of its close-up, as high up as a hung piece is seen near.
Prop onWall(Prop p) {
    p.y = kPlayArea.y + 72;
    return p;
}

// The two fronts of a close-up that opens one by one: side by side (doors)
// or one above the other (drawers).
std::vector<Prop> fronts(const char* first, const char* firstName, const char* second, const char* secondName,
                         bool stacked) {
    plat::Rect a = frontBox(stacked, 0), b = frontBox(stacked, 1);
    return {{first, firstName, a.x, a.y}, {second, secondName, b.x, b.y}};
}

// The close-up frames 20 to 50 in order, each the piece of its room that
// leads there; a row with no close-up is a blank frame.
const std::vector<kit::Spot>& spots() {
    static const std::vector<kit::Spot> rows = {
        {},
        {},
        {.zoom = 1,
         .room = "main1",
         .caption = "Poster",
         .props = {clueProp("clueA")},
         .clue = "cluea",
         .piece = at(hung("poster"), {560, 140, 100, 140})},
        {.zoom = 2,
         .room = "main2",
         .caption = "Calendar",
         .props = {clueProp("clueB")},
         .clue = "clueb",
         .piece = hung("calendar")},
        {.zoom = 3,
         .room = "main3",
         .caption = "Mirror",
         .props = {onWall(clueProp("clueC"))},
         .clue = "cluec",
         .piece = hung("mirror")},
        {.zoom = 4,
         .room = "main2",
         .caption = "Misted window",
         .props = {onWall(clueProp("clueD"))},
         .clue = "clued",
         .piece = hung("window")},
        {.zoom = 5,
         .room = "main2",
         .caption = "Dial panel",
         .props = {kit::centred("aws_232", "panelMc", kPanelW, kPanelH)},
         .piece = hung("dialpanel")},
        {.zoom = 6,
         .room = "main1",
         .caption = "Wall safe",
         .props = {lockProp("aerr_111")},
         .piece = at(opensWith(hung("wallsafe"), "puzzlesolved2"), {700, 150, 100, 100})},
        {.zoom = 7,
         .room = "main3",
         .caption = "Old map",
         .props = {clueProp("clueMap")},
         .clue = "clue_seen3",
         .piece = hung("map")},
        {.zoom = 8,
         .room = "main2",
         .caption = "Chest",
         .props = {lockProp("aerrcopy_246")},
         .piece = at(opensWith(standing("chest", 0.3), "puzzlesolved3"), {130, 395, 212, 174})},
        {.zoom = 9,
         .room = "main3",
         .caption = "Waste bin",
         .pickUp = 20,
         .piece = at(standing("wastebin"), {460, 555, 80, 93})},
        {.zoom = 10,
         .room = "main1",
         .caption = "Cabinet",
         .props = {kit::nearProp("ktykdtykcopy3_394", "opMc", "cabinet")},
         .piece = at(opensWith(standing("cabinet"), "open1"), {372, 341, 170, 170})},
        {.zoom = 11, .room = "main2", .caption = "Glass shelf", .pickUp = 4, .piece = hung("glassshelf")},
        {.zoom = 12,
         .room = "main1",
         .caption = "Shelf",
         .pickUp = 5,
         .piece = at(hung("shelf"), {818, 200, 130, 65})},
        {.zoom = 13,
         .room = "main3",
         .caption = "Shoe rack",
         .pickUp = 6,
         .piece = at(standing("shoerack", 0, {.shownFull = true}), {225, 515, 185, 105})},
        {.zoom = 14,
         .room = "main3",
         .caption = "Laundry basket",
         .pickUp = 7,
         .piece = at(standing("basket"), {600, 528, 154, 126})},
        {.zoom = 15,
         .room = "main2",
         .caption = "Cupboard",
         .props = {lockProp("ahaejate_370")},
         .piece = opensWith(standing("cupboard"), "puzzlesolved6")},
        {.zoom = 16,
         .room = "main3",
         .caption = "Star holder",
         .props = {onWall(kit::centred("aet_366", "starMc", kHolderW, kHolderH))},
         .piece = {.kind = "socketpanel", .place = Place::BackWall, .looks = {.full = "allstar_hitted"}}},
        {.zoom = 17,
         .room = "main2",
         .caption = "Drawers",

         .piece = standing("drawers")},
        {.zoom = 18,
         .room = "main1",
         .caption = "Wardrobe",
         .props = fronts("ghjfgncopy2_369", "op5", "_gi_258", "op6", false),
         .piece = at(standing("wardrobe"), {150, 211, 190, 300})},
        {.zoom = 19,
         .room = "main3",
         .caption = "Shoe cabinet",
         .props = {lockProp("RED_260")},
         .piece = at(opensWith(standing("tvcabinet"), "puzzlesolved5"), {445, 411, 220, 100})},
        {.zoom = 20, .room = "main2", .caption = "Notice board", .piece = hung("noticeboard")},
        {.zoom = 21,
         .room = "main3",
         .caption = "Safe",
         .props = {lockProp("aerrcopy2_116")},
         .piece = at(opensWith(standing("safe"), "puzzlesolved4"), {680, 361, 130, 150})},
        {.zoom = 22,
         .room = "main1",
         .caption = "Coat rack",
         .pickUp = 11,
         .piece = at(hung("coatrack"), {360, 140, 160, 151})},
        {.zoom = 23,
         .room = "main1",
         .caption = "Cracked wall",
         .props = {kit::nearProp("djydrky_120", "wall", "plaster")},
         .piece = at(hung("plaster"), {556, 380, 130, 98})},
        {.zoom = 24,
         .room = "main1",
         .caption = "Cup",
         .piece = onTop("trophy", "hallTable", {.full = "open7"})},
        {.zoom = 25,
         .room = "main3",
         .caption = "Desk",
         .pickUp = 14,
         .piece = at(standing("desk"), {200, 361, 230, 150})},
        {.zoom = 26,
         .room = "main3",
         .caption = "Lamp",
         .props = {kit::nearProp("rydtrtrtr_386", "light", "lamp")},
         .doorway = false},
        {.zoom = 27,
         .room = "main2",
         .caption = "Strongbox",
         .props = {kit::nearProp("ytktydkcopy3_249", "lockMc", "strongbox")},
         .piece = opensWith(standing("strongbox", 0.45), "key_hitted")},
        {.zoom = 28,
         .room = "main3",
         .caption = "Door",
         .props = {kit::nearProp("Symbol5copy9_387", "doorMc", "door")},
         .piece = {.kind = "door", .box = kDoorBox, .looks = {.open = "hole_hitted"}}},
        {},
    };
    return rows;
}

// A room: its still pieces, its spots and its arrows to the rooms beside it.
SceneEntry room(int r, const char* theme, std::vector<StillPiece> still,
                const std::vector<plat::Rect>& keepClear = {}) {
    static const char* names[] = {"Hall", "Bathroom", "Bedroom"};
    SceneEntry e = kit::room("main" + std::to_string(r), names[r - 1], theme);
    e.pieces = std::move(still);
    if (r > 1) e.hotspots.push_back(kit::arrow("main" + std::to_string(r - 1), Side::Left, names[r - 2]));
    if (r < 3) e.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, names[r]));
    kit::addSpots(e, spots(), scenePickUp, keepClear);
    return e;
}

} // namespace

void addScenes(LevelConfig& c) {
    SceneEntry hall = room(1, "hall", {{"hallTable", at(standing("table"), {700, 391, 200, 120})}});
    hall.writesSaved = false;
    SceneEntry bathroom = room(2, "bathroom", {});
    SceneEntry bedroom = room(3, "bedroom", {}, {kLampBox});
    bedroom.records = false;
    bedroom.writesSaved = false;
    // The lamp: its part zoom26 leads to its close-up on its first and its last frame.
    bedroom.props.push_back({"hsaecopy_378", "lightMc", kLampBox.x, kLampBox.y});
    bedroom.ways = {{.prop = "lightMc", .child = "zoom26"}};

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));
    s.insert(s.end(), {hall, bathroom, bedroom});
    for (const kit::Spot& spot : spots()) {
        if (!spot.zoom) {
            kit::blanksTo(s, static_cast<int>(s.size()) + 1);
            continue;
        }
        SceneEntry e = kit::spotCloseUp(spot, scenePickUp, 760);
        // Seen near, the chest of drawers with its two top drawers, the
        // notice board with the share cards pinned on it.
        if (spot.zoom == 17) e.props = fronts("ghjfgn_256", "op3", "ghjfgncopy_127", "op4", true);
        if (spot.zoom == 20) e.props = shareCorner();
        // The cup on the hall table, near: the clip stands where the cup is drawn.
        if (spot.zoom == 24) e.props = {kit::nearProp("raehsej_130", "cupMc", "trophy")};
        s.push_back(e);
    }
    s.push_back(kit::itemCloseUp("iner1", "Clue Paper", {clueProp("paperCode")}));
    s.push_back(kit::itemCloseUp("iner2", "Shoe", {{"ahaet_266", "shoeMc", 250, 90}}));
    s.push_back(kit::itemCloseUp("iner3", "Broken Knife", {{"Symbol22copy_374", "kmc", 250, 90}}));
    s.push_back(kit::itemCloseUp("iner4", "Paper", {{"jsr_396", "foldMc", 250, 90}}));
    s.push_back(kit::itemCloseUp("iner6", "Box", {{"rsrs_398", "lockMc", 250, 150}}));
    kit::blanksTo(s, 61);
    SceneEntry clueView = kit::itemCloseUp("iner5", "Clue Paper", {clueProp("boxCode")});
    addClueToScene(clueView, "clue_seen7");
    s.push_back(clueView);
    kit::blanksTo(s, 64);
    s.push_back(kit::page("end"));
}

} // namespace level22
