// The chess room's scene table. Frame N of the scene clip is entry N-1; the
// frames marked blank are never shown and keep the numbering.
//
// clang-format off
//  frame  label    kind          caption              reached from   holds
//  1      start    title page
//  6      inst     instructions
//  16     game     set-up page
//  17     main1    room          Bar lounge           main2, main3   exit door HG_906; room copies 4 5 8 11
//  18     main2    room          Kitchen              main1, main3   room copies 6 10 16 20 21 23 19
//  19     main3    room          Study                main1, main2   small chess table REST_711; copies 1 7 12 18
//         (main1 stores no "saved"; main3 records nothing)
//  20     zoom1    close-up      Old chest            main1          chest arehaejcopy_1236 (reward 26)
//  21     zoom2    close-up      Red flap             main1          flap rjtsecopy_1436 (red 8)
//  22     zoom3    close-up      Desk                 main3          pt1 greeting card
//  23     zoom4    close-up      Bar cabinet          main1          lock rahaercopy_1281 5-3-4-2 (reward 9)
//  24     zoom5    close-up      Wall safe            main2          lock rahaer_1272 8-5-5-2 (reward 3)
//  25     zoom6    close-up      Side table           main1          pt4 glass
//  26     zoom7    close-up      Glass shelf          main1          pt5 glass
//  27     zoom8    close-up      Counter              main2          pt6 glass
//  28     zoom9    close-up      Bookcase             main3          pt7 glass
//  29     zoom10   close-up      Bar counter          main1          pt8 brown bottle
//  30     zoom11   close-up      Yellow flap          main2          flap rjtsecopy2_1439 (yellow 5)
//  31     zoom12   close-up      Kitchen shelf        main2          pt10 red bottle
//  32     zoom13   close-up      Corner table         main1          pt11 yellow bottle
//  33     zoom14   close-up      Window sill          main3          pt12 blue bottle
//  34     zoom15   close-up      Whisky shelf         main1          ssrtjcopy2_1331 (pt15 whisky)
//  35     zoom16   close-up      Drinks trolley       main1          pt14 sugar syrup
//  36     zoom17   close-up      Cupboard             main3          lid box rshstj_738 5-4-2-3-6 under cupboard raeheatj_1427
//  37     zoom18   close-up      Freezer              main2          pt16 ice cube
//  38     zoom19   close-up      Button panel         main2          panel rahaercopy2_1373 (reward 25)
//  39     zoom20   close-up      Notice board         main3          pt18 recipe
//  40     zoom21   close-up      Bar stool            main1          pt19 mixing box
//  41     zoom22   close-up      Card table           main2          card table cmc (reward 22); pt20 dustbin
//  42     zoom23   close-up      Games shelf          main2          pt21 play cards
//  43     zoom24   close-up      Dinner plate         main2          roast chick (reward 24)
//  44     zoom25   close-up      Knife block          main2          pt23 knife
//  45     zoom26   close-up      Bottle rack          main3          lock arhjaerj_696 8-5-10 (reward 13)
//  46     zoom27   close-up      Painting             main1          clue of the button order (clue_seen5)
//  47     zoom28   close-up      Chess table          main3          chess board hexMc
//  48     zoom29   close-up      Fridge               main2          raejarecopy_1256 (pt17 lemon juice)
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

// Doorways stand far enough apart that their captions (40 wider than a door)
// do not touch.
constexpr double kColumns[] = {70, 235, 400, 565, 730, 895};
constexpr double kRowA = 90, kRowB = 280, kDoorW = 120, kDoorH = 140;

struct Door {
    const char* name;
    int row, column;
    const char* caption;
    int copy = 0; // the room copy of the pick-up inside (item), 0: none
};

SceneEntry room(const char* label, const char* caption, std::vector<Door> doors, const char* left,
                const char* leftCaption, const char* right, const char* rightCaption) {
    SceneEntry e = kit::room(label, caption);
    for (const Door& d : doors) {
        e.hotspots.push_back(
            kit::door(d.name, kColumns[d.column - 1], d.row == 1 ? kRowA : kRowB, d.caption, kDoorW, kDoorH));
        if (d.copy) kit::addRoomCopy(e, scenePickUp(d.copy), d.name, kit::CopyPlace::Inside);
    }
    e.hotspots.push_back(kit::arrow(left, kit::Side::Left, leftCaption));
    e.hotspots.push_back(kit::arrow(right, kit::Side::Right, rightCaption));
    return e;
}

// A close-up holding one scene pick-up in its middle.
SceneEntry pickUpCloseUp(const char* label, const char* caption, const char* back, int item,
                         std::vector<Furniture> furniture = {}) {
    SceneEntry e = kit::closeUp(label, caption, back);
    kit::addPickUp(e, scenePickUp(item), 540, 340);
    e.furniture = std::move(furniture);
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

} // namespace

void buildScenes(LevelConfig& c) {
    std::vector<SceneEntry>& s = c.scenes;
    s.push_back(kit::page("start"));
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));

    SceneEntry main1 = room("main1", "Bar lounge",
                            {{"zoom1", 1, 1, "Old chest"},
                             {"zoom2", 1, 2, "Red flap"},
                             {"zoom4", 1, 3, "Bar cabinet"},
                             {"zoom6", 1, 4, "Side table", 4},
                             {"zoom7", 1, 5, "Glass shelf", 5},
                             {"zoom10", 1, 6, "Bar counter", 8},
                             {"zoom13", 2, 1, "Corner table", 11},
                             {"zoom15", 2, 2, "Whisky shelf"},
                             {"zoom16", 2, 3, "Drinks trolley", 14},
                             {"zoom21", 2, 4, "Bar stool", 19},
                             {"zoom27", 2, 5, "Painting"},
                             {"zoom30", 2, 6, "Door plate"}},
                            "main3", "Study", "main2", "Kitchen");
    main1.writesSaved = false;
    main1.props.push_back({"HG_906", "HG_906", 440, 478});
    // Furniture along the foot stands between the arrows.
    main1.furniture = {
        {"🍸", 230, 540, 80, "bar"}, {"🛋️", 700, 530, 100, "sofa"}, {"🪴", 340, 560, 70, ""}};
    s.push_back(main1);

    s.push_back(room("main2", "Kitchen",
                     {{"zoom5", 1, 1, "Wall safe"},
                      {"zoom8", 1, 2, "Counter", 6},
                      {"zoom11", 1, 3, "Yellow flap"},
                      {"zoom12", 1, 4, "Kitchen shelf", 10},
                      {"zoom18", 1, 5, "Freezer", 16},
                      {"zoom19", 1, 6, "Button panel"},
                      {"zoom22", 2, 1, "Card table", 20},
                      {"zoom23", 2, 2, "Games shelf", 21},
                      {"zoom24", 2, 3, "Dinner plate"},
                      {"zoom25", 2, 4, "Knife block", 23},
                      {"zoom29", 2, 5, "Fridge"}},
                     "main1", "Bar lounge", "main3", "Study"));
    s.back().furniture = {
        {"🍳", 240, 530, 90, "stove"}, {"🧺", 520, 550, 80, "basket"}, {"🪑", 760, 530, 90, ""}};

    SceneEntry main3 = room("main3", "Study",
                            {{"zoom3", 1, 1, "Desk", 1},
                             {"zoom9", 1, 2, "Bookcase", 7},
                             {"zoom14", 1, 3, "Window sill", 12},
                             {"zoom17", 1, 4, "Cupboard"},
                             {"zoom20", 2, 1, "Notice board", 18},
                             {"zoom26", 2, 2, "Bottle rack"},
                             {"zoom28", 2, 3, "Chess table"},
                             {"zoom31", 2, 4, "Blue flap"}},
                            "main2", "Kitchen", "main1", "Bar lounge");
    main3.records = false;
    main3.writesSaved = false;
    main3.props.push_back({"REST_711", "REST_711", 640, 480});
    main3.furniture = {
        {"📚", 240, 520, 100, "books"}, {"🕰️", 880, 250, 80, "clock"}, {"🪔", 420, 550, 70, ""}};
    s.push_back(main3);

    s.push_back(
        kit::closeUp("zoom1", "Old chest", "main1", {{"arehaejcopy_1236", "arehaejcopy_1236", 340, 180}}));
    s.push_back(kit::closeUp("zoom2", "Red flap", "main1", {{"rjtsecopy_1436", "rjtsecopy_1436", 440, 220}}));
    s.push_back(pickUpCloseUp("zoom3", "Desk", "main3", 1, {{"🖋️", 700, 380, 70, ""}}));
    s.push_back(
        kit::closeUp("zoom4", "Bar cabinet", "main1", {{"rahaercopy_1281", "rahaercopy_1281", 290, 160}}));
    s.push_back(kit::closeUp("zoom5", "Wall safe", "main2", {{"rahaer_1272", "rahaer_1272", 290, 160}}));
    s.push_back(pickUpCloseUp("zoom6", "Side table", "main1", 4));
    s.push_back(pickUpCloseUp("zoom7", "Glass shelf", "main1", 5));
    s.push_back(pickUpCloseUp("zoom8", "Counter", "main2", 6));
    s.push_back(pickUpCloseUp("zoom9", "Bookcase", "main3", 7, {{"📚", 200, 300, 110, ""}}));
    s.push_back(pickUpCloseUp("zoom10", "Bar counter", "main1", 8));
    s.push_back(
        kit::closeUp("zoom11", "Yellow flap", "main2", {{"rjtsecopy2_1439", "rjtsecopy2_1439", 440, 220}}));
    s.push_back(pickUpCloseUp("zoom12", "Kitchen shelf", "main2", 10));
    s.push_back(pickUpCloseUp("zoom13", "Corner table", "main1", 11));
    s.push_back(pickUpCloseUp("zoom14", "Window sill", "main3", 12, {{"🪟", 760, 200, 120, ""}}));
    s.push_back(
        kit::closeUp("zoom15", "Whisky shelf", "main1", {{"ssrtjcopy2_1331", "ssrtjcopy2_1331", 540, 330}}));
    s.push_back(pickUpCloseUp("zoom16", "Drinks trolley", "main1", 14));
    s.push_back(
        kit::closeUp("zoom17", "Cupboard", "main3",
                     {{"rshstj_738", "rshstj_738", 330, 200}, {"raeheatj_1427", "raeheatj_1427", 320, 170}}));
    s.push_back(pickUpCloseUp("zoom18", "Freezer", "main2", 16, {{"❄️", 760, 200, 90, ""}}));
    s.push_back(kit::closeUp("zoom19", "Button panel", "main2",
                             {{"rahaercopy2_1373", "rahaercopy2_1373", 340, 160}}));
    s.push_back(pickUpCloseUp("zoom20", "Notice board", "main3", 18, {{"📌", 300, 200, 70, ""}}));
    s.push_back(pickUpCloseUp("zoom21", "Bar stool", "main1", 19));
    SceneEntry cardTable = kit::closeUp("zoom22", "Card table", "main2", {{"ARHARH_1288", "cmc", 260, 150}});
    kit::addPickUp(cardTable, scenePickUp(20), 900, 470);
    s.push_back(cardTable);
    s.push_back(pickUpCloseUp("zoom23", "Games shelf", "main2", 21, {{"🎲", 760, 420, 70, ""}}));
    s.push_back(kit::closeUp("zoom24", "Dinner plate", "main2", {{"ewhaer__1361", "chick", 340, 180}}));
    s.push_back(pickUpCloseUp("zoom25", "Knife block", "main2", 23));
    s.push_back(kit::closeUp("zoom26", "Bottle rack", "main3", {{"arhjaerj_696", "arhjaerj_696", 320, 160}}));
    SceneEntry painting = kit::closeUp("zoom27", "Painting", "main1", {{"painting", "painting", 140, 160}});
    addClueToScene(painting, "clue_seen5");
    s.push_back(painting);
    s.push_back(kit::closeUp("zoom28", "Chess table", "main3", {{"RESTcopy_1413", "hexMc", 190, 130}}));
    s.push_back(
        kit::closeUp("zoom29", "Fridge", "main2", {{"raejarecopy_1256", "raejarecopy_1256", 540, 340}}));
    s.push_back(kit::closeUp("zoom30", "Door plate", "main1", {{"doorplate", "doorplate", 240, 180}}));
    s.push_back(
        kit::closeUp("zoom31", "Blue flap", "main3", {{"rjtsecopy3_1441", "rjtsecopy3_1441", 440, 220}}));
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
