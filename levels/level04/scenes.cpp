// The chess room's scene table. Frame N of the scene clip is entry N-1; the
// frames marked blank are never shown and keep the numbering. The three rooms
// are drawn from the table of spots below: each close-up is a piece of its
// room (the piece named in its row), seen near when it is opened.
//
// clang-format off
//  frame  label    kind          caption              reached from   holds
//  1      start    title page
//  6      inst     instructions
//  16     game     set-up page
//  17     main1    room (bar)    Bar lounge           main2, main3   exit door HG_906; room copies 4 5 8 11 14 15 19
//  18     main2    room (kitchen) Kitchen             main1, main3   room copies 6 10 16 17 20 21 23
//  19     main3    room (study)  Study                main1, main2   small chess board REST_711 on the chess table; copies 1 7 12 18
//         (main1 stores no "saved"; main3 records nothing)
//  20     zoom1    close-up      Old chest            main1          chest arehaejcopy_1236 (reward 26)
//  21     zoom2    close-up      Red flap             main1          flap rjtsecopy_1436 (red 8)
//  22     zoom3    close-up      Desk                 main3          pt1 greeting card
//  23     zoom4    close-up      Bar cabinet          main1          glass cabinet lock rahaercopy_1281 5-3-4-2 (reward 9)
//  24     zoom5    close-up      Wall safe            main2          safe lock rahaer_1272 8-5-5-2 (reward 3)
//  25     zoom6    close-up      Side table           main1          pt4 glass
//  26     zoom7    close-up      Glass shelf          main1          pt5 glass
//  27     zoom8    close-up      Counter              main2          pt6 glass
//  28     zoom9    close-up      Bookcase             main3          pt7 glass
//  29     zoom10   close-up      Bar counter          main1          pt8 brown bottle
//  30     zoom11   close-up      Yellow flap          main2          flap rjtsecopy2_1439 (yellow 5)
//  31     zoom12   close-up      Kitchen shelf        main2          pt10 red bottle
//  32     zoom13   close-up      Corner table         main1          pt11 yellow bottle
//  33     zoom14   close-up      Window sill          main3          pt12 blue bottle
//  34     zoom15   close-up      Whisky shelf         main1          ssrtjcopy2_1331 (pt15 whisky) on the shelf
//  35     zoom16   close-up      Drinks trolley       main1          pt14 sugar syrup
//  36     zoom17   close-up      Cupboard             main3          lid box rshstj_738 5-4-2-3-6 in cupboard raeheatj_1427
//  37     zoom18   close-up      Freezer              main2          pt16 ice cube
//  38     zoom19   close-up      Button panel         main2          panel rahaercopy2_1373 (reward 25)
//  39     zoom20   close-up      Notice board         main3          pt18 recipe
//  40     zoom21   close-up      Bar stool            main1          pt19 mixing box
//  41     zoom22   close-up      Card table           main2          card table cmc (reward 22); pt20 dustbin
//  42     zoom23   close-up      Games shelf          main2          pt21 play cards
//  43     zoom24   close-up      Dinner plate         main2          roast chick (reward 24)
//  44     zoom25   close-up      Knife block          main2          pt23 knife
//  45     zoom26   close-up      Bottle rack          main3          rack lock arhjaerj_696 8-5-10 (reward 13)
//  46     zoom27   close-up      Painting             main1          clue of the button order (clue_seen5)
//  47     zoom28   close-up      Chess table          main3          chess board hexMc
//  48     zoom29   close-up      Fridge               main2          raejarecopy_1256 (pt17 lemon juice) in the fridge
//  49     zoom30   close-up      Door plate           main1          a hint picture
//  50     zoom31   close-up      Blue flap            main3          flap rjtsecopy3_1441 (blue 10)
//  57     iner1    item 1        Greeting Card                       clue: lid box code
//  58     iner2    item 2        Clue Paper                          clue: wall safe code (clue_seen2)
//  59     iner3    items 4-7     Glasses                             glasses gmc (pour item 8)
//  60     iner4    items 10-12   Bottles                             b1..b3 shown per bottle taken
//  61     iner5    item 18       Recipe                              clue: box order (redboxclue_seen)
//  62     iner6    item 19       Cocktail Mixing Box                 mixing box redbox (reward 27)
//  63     iner7    item 20       Dustbin                             dustbin uyik_1449 (rewards 28-32)
//  64     iner8    item 28       Paper Piece                         paper pmc (pieces 29-32; shows the suits)
//  65     iner9    item 21       Play Cards                          pt33..pt35, taken once the paper is whole
//  67     end      end page
//  blank: 2-5, 7-15, 51-56, 66
// clang-format on

#include "levels/level04/level.h"

namespace level04 {

namespace {

using kit::nearProp;
using scenery::Place;

// Every close-up of the three rooms, by its number: the piece of its room it
// is (standing on the floor against the back wall unless its row says more),
// what stands in it and the item found there.
std::vector<kit::Spot> spots() {
    auto floor = [](const char* kind, double depth = 0) { return Piece{.kind = kind, .depth = depth}; };
    auto wall = [](const char* kind) { return Piece{.kind = kind, .place = Place::BackWall}; };
    // Opened in its close-up, a piece stands open in its room too.
    auto opens = [](Piece piece, const char* flag) {
        piece.looks.open = flag;
        return piece;
    };
    auto on = [](const char* kind, const char* under) {
        return Piece{.kind = kind, .place = Place::OnPiece, .on = under};
    };
    return {
        {.zoom = 1,
         .room = "main1",
         .caption = "Old chest",
         .props = {nearProp("arehaejcopy_1236", "arehaejcopy_1236", "chest")},
         .piece = opens(floor("chest", 0.5), "open7")},
        {.zoom = 2,
         .room = "main1",
         .caption = "Red flap",
         .props = {nearProp("rjtsecopy_1436", "rjtsecopy_1436", "flap")},
         .piece = opens(wall("flap:red"), "open3")},
        {.zoom = 3, .room = "main3", .caption = "Desk", .pickUp = 1, .piece = floor("desk")},
        {.zoom = 4,
         .room = "main1",
         .caption = "Bar cabinet",
         .props = {nearProp("rahaercopy_1281", "rahaercopy_1281", "glasscabinet")},
         .piece = opens(floor("glasscabinet"), "puzzlesolved3")},
        {.zoom = 5,
         .room = "main2",
         .caption = "Wall safe",
         .props = {nearProp("rahaer_1272", "rahaer_1272", "wallsafe")},
         .piece = opens(wall("wallsafe"), "puzzlesolved2")},
        {.zoom = 6, .room = "main1", .caption = "Side table", .pickUp = 4, .piece = floor("sidetable")},
        {.zoom = 7, .room = "main1", .caption = "Glass shelf", .pickUp = 5, .piece = wall("glassshelf")},
        {.zoom = 8, .room = "main2", .caption = "Counter", .pickUp = 6, .piece = floor("counter")},
        {.zoom = 9, .room = "main3", .caption = "Bookcase", .pickUp = 7, .piece = floor("bookcase")},
        {.zoom = 10, .room = "main1", .caption = "Bar counter", .pickUp = 8, .piece = floor("counter")},
        {.zoom = 11,
         .room = "main2",
         .caption = "Yellow flap",
         .props = {nearProp("rjtsecopy2_1439", "rjtsecopy2_1439", "flap")},
         .piece = opens(wall("flap:yellow"), "open4")},
        {.zoom = 12, .room = "main2", .caption = "Kitchen shelf", .pickUp = 10, .piece = wall("jarshelf")},
        {.zoom = 13, .room = "main1", .caption = "Corner table", .pickUp = 11, .piece = floor("table")},
        {.zoom = 14, .room = "main3", .caption = "Window sill", .pickUp = 12, .piece = wall("windowsill")},
        {.zoom = 15,
         .room = "main1",
         .caption = "Whisky shelf",
         .props = {{"ssrtjcopy2_1331", "ssrtjcopy2_1331", kWhiskyAt.x, kWhiskyAt.y}},
         .piece = wall("bottleshelf")},
        {.zoom = 16, .room = "main1", .caption = "Drinks trolley", .pickUp = 14, .piece = floor("trolley")},
        {.zoom = 17,
         .room = "main3",
         .caption = "Cupboard",
         .props = {{"rshstj_738", "rshstj_738", kLidBoxAt.x, kLidBoxAt.y},
                   nearProp("raeheatj_1427", "raeheatj_1427", "cabinet")},
         .piece = opens(floor("cabinet"), "open1")},
        {.zoom = 18, .room = "main2", .caption = "Freezer", .pickUp = 16, .piece = floor("freezer")},
        {.zoom = 19,
         .room = "main2",
         .caption = "Button panel",
         .props = {{"rahaercopy2_1373", "rahaercopy2_1373", 340, 130}},
         .piece = wall("buttonpanel")},
        {.zoom = 20, .room = "main3", .caption = "Notice board", .pickUp = 18, .piece = wall("noticeboard")},
        {.zoom = 21, .room = "main1", .caption = "Bar stool", .pickUp = 19, .piece = floor("stool", 0.5)},
        {.zoom = 22,
         .room = "main2",
         .caption = "Card table",
         .props = {{"ARHARH_1288", "cmc", 230, 190}},
         .pickUp = 20,
         .piece = floor("cardtable", 0.4)},
        {.zoom = 23, .room = "main2", .caption = "Games shelf", .pickUp = 21, .piece = wall("boxshelf")},
        {.zoom = 24,
         .room = "main2",
         .caption = "Dinner plate",
         .props = {{"ewhaer__1361", "chick", 340, 130}},
         .piece = on("plate", "zoom8")},
        {.zoom = 25,
         .room = "main2",
         .caption = "Knife block",
         .pickUp = 23,
         .piece = on("knifeblock", "zoom8")},
        {.zoom = 26,
         .room = "main3",
         .caption = "Bottle rack",
         .props = {nearProp("arhjaerj_696", "arhjaerj_696", "rack")},
         .piece = floor("rack")},
        {.zoom = 27,
         .room = "main1",
         .caption = "Painting",
         .props = {{"painting", "painting", 140, 120}},
         .clue = "clue_seen5",
         .piece = wall("picture")},
        {.zoom = 28,
         .room = "main3",
         .caption = "Chess table",
         .props = {{"RESTcopy_1413", "hexMc", 190, 110}},
         .piece = floor("chesstable", 0.5)},
        {.zoom = 29,
         .room = "main2",
         .caption = "Fridge",
         .props = {{"raejarecopy_1256", "raejarecopy_1256", kLemonAt.x, kLemonAt.y}},
         .piece = floor("fridge")},
        {.zoom = 30,
         .room = "main1",
         .caption = "Door plate",
         .props = {{"doorplate", "doorplate", 240, 150}},
         .piece = {.kind = "doorplate", .place = Place::BackWall, .box = kDoorPlate}},
        {.zoom = 31,
         .room = "main3",
         .caption = "Blue flap",
         .props = {nearProp("rjtsecopy3_1441", "rjtsecopy3_1441", "flap")},
         .piece = opens(wall("flap:blue"), "open5")},
    };
}

// A room drawn from the spots, with its still pieces and its ways to the
// rooms either side (chevrons at the edges).
SceneEntry room(const char* label, const char* caption, const char* theme, const std::vector<kit::Spot>& all,
                std::vector<StillPiece> still, const char* left, const char* leftCaption, const char* right,
                const char* rightCaption, std::vector<plat::Rect> keepClear = {}) {
    SceneEntry e = kit::spotRoom(label, caption, theme, all, scenePickUp, keepClear);
    e.pieces = std::move(still);
    e.hotspots.push_back(kit::arrow(left, kit::Side::Left, leftCaption));
    e.hotspots.push_back(kit::arrow(right, kit::Side::Right, rightCaption));
    kit::layOut(e, keepClear);
    return e;
}

SceneEntry itemCloseUp(const char* label, const char* caption, std::vector<Prop> props,
                       std::function<void(GameMc&)> script = {}) {
    return {.label = label,
            .kind = SceneKind::ItemCloseUp,
            .caption = caption,
            .records = false,
            .writesSaved = false,
            .props = std::move(props),
            .script = std::move(script)};
}

std::function<void(GameMc&)> clue(std::string flag) {
    return [flag](GameMc& g) { g.setFlag(flag); };
}

// A close-up whose props stand in front of its piece, drawn near behind them
// (open where `open` is set, or whatever the flags, with `shownOpen`).
void backedBy(SceneEntry& e, const std::string& kind, PieceLooks looks, std::optional<plat::Rect> box = {}) {
    Piece near{.kind = kind, .box = box ? *box : nearOf(kind), .looks = std::move(looks)};
    e.pieces.push_back({"", near});
}

} // namespace

void buildScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s.push_back(kit::page("start"));
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));

    const std::vector<kit::Spot> all = spots();
    SceneEntry main1 = room("main1", "Bar lounge", "bar", all,
                            {{"rug", {.kind = "rug", .box = plat::Rect{372, 588, 336, 68}}}}, "main3",
                            "Study", "main2", "Kitchen", {kExitDoor, kDoorPlate});
    main1.writesSaved = false;
    kit::addRoomCopy(main1, heldPickUp(15), "zoom15");
    main1.props.push_back({"HG_906", "HG_906", kExitDoor.x, kExitDoor.y});
    s.push_back(main1);

    SceneEntry main2 = room("main2", "Kitchen", "kitchen", all, {}, "main1", "Bar lounge", "main3", "Study");
    kit::addRoomCopy(main2, heldPickUp(17), "zoom29");
    s.push_back(main2);

    SceneEntry main3 = room("main3", "Study", "study", all, {{"clock", {.kind = "clock"}}}, "main2",
                            "Kitchen", "main1", "Bar lounge");
    main3.records = false;
    main3.writesSaved = false;
    // The small chess board stands on the chess table's top.
    if (const Hotspot* table = kit::hotspot(main3, "zoom28")) {
        double top = table->y + table->h * scenery::kind("chesstable").topAt;
        main3.props.push_back({"REST_711", "REST_711", table->x + table->w / 2, top});
    }
    s.push_back(main3);

    for (const kit::Spot& spot : all) {
        SceneEntry e = kit::spotCloseUp(spot, scenePickUp, 900);
        switch (spot.zoom) {
        case 15:
            backedBy(e, "bottleshelf", {});
            break;
        case 17:
            backedBy(e, "cabinet", {.open = "open1"});
            break;
        case 24:
            backedBy(e, "counter", {});
            break;
        case 22:
            // The dustbin stands on the floor beside the card table.
            for (Prop& pr : e.props)
                if (pr.name == "pick20") pr.y = 560;
            break;
        case 29:
            backedBy(e, "fridge", {.shownOpen = true});
            break;
        default:
            break;
        }
        s.push_back(std::move(e));
    }
    kit::blanksTo(s, 56);

    s.push_back(itemCloseUp("iner1", "Greeting Card", {{"card:iner1", "card", 0, 0}}));
    s.push_back(itemCloseUp("iner2", "Clue Paper", {{"card:iner2", "card", 0, 0}}, clue("clue_seen2")));
    s.push_back(
        itemCloseUp("iner3", "Glasses", {{"card:plain", "card", 0, 0}, {"fgf_1429", "gmc", 260, 200}}));
    s.push_back(itemCloseUp("iner4", "Bottles",
                            {{"card:iner4", "card", 0, 0},
                             {"shelfBottle1", "b1", 363, 320},
                             {"shelfBottle2", "b2", 533, 320},
                             {"shelfBottle3", "b3", 703, 320}},
                            [](GameMc& g) {
                                for (int t = 1; t <= 3; ++t)
                                    if (plat::ClipPtr b = g.child("b" + std::to_string(t)))
                                        b->visible = g.flag("ybottle_taken" + std::to_string(t));
                            }));
    s.push_back(itemCloseUp("iner5", "Recipe", {{"card:iner5", "card", 0, 0}}, clue("redboxclue_seen")));
    s.push_back(itemCloseUp("iner6", "Cocktail Mixing Box",
                            {{"card:plain", "card", 0, 0}, {"areweta_1443", "redbox", 340, 170}}));
    s.push_back(itemCloseUp("iner7", "Dustbin",
                            {{"card:plain", "card", 0, 0}, {"uyik_1449", "uyik_1449", 340, 170}}));
    s.push_back(
        itemCloseUp("iner8", "Paper Piece", {{"card:plain", "card", 0, 0}, {"yhyju_1456", "pmc", 340, 130}}));
    s.push_back(itemCloseUp("iner9", "Play Cards",
                            {{"card:iner9", "card", 0, 0},
                             {"pick33", "pick33", 400, 300},
                             {"pick34", "pick34", 540, 300},
                             {"pick35", "pick35", 680, 300}}));
    kit::blanksTo(s, 66);
    s.push_back(kit::page("end"));
}

} // namespace level04
