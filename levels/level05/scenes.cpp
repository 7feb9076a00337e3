// The scene table of the lever-panel house.
//
// Bindings, frame by frame (the first three and the last are the pages):
//
//   frame  label    scene                      reached from        what is there
//   1      start    title page                 -                   Play, Continue, More
//   2      inst     how to play                start               Start
//   3      game     set-up                     inst, Continue      -
//   4      main1    Study (first room)         main2               door sjusrt_155, panel, pedestal
//   5      main2    Living room                main1's door, main3 door ewgarewh_361
//   6      main3    Kitchen (hub)              main2's door        doorways to main4, main5, main6
//   7      main4    Pantry                     main3               zoom26
//   8      main5    Workshop                   main3               zoom29, zoom33
//   9      main6    Stairs                     main3, main7, main8 wall safe wgawhcopy_392
//   10     main7    Attic                      main6               toy chest raehraedh_160
//   11     main8    Cellar                     main6               zoom40
//   12-44  close-ups (Back leads to the room named):
//          zoom1  Fridge (main3)       clue1 "2 4 1 3"     zoom2  Desk (main1)
//          zoom3  Counter (main3)      clue1, lever pt2    zoom4  Notice board (main1) clue2 red 3
//          zoom5  Sofa (main2)         clue3 blue 4        zoom6  Mantelpiece (main2) clue4 green 2
//          zoom7  Spice rack (main3)   clue5 yellow 1      zoom8  Armchair (main2)
//          zoom9  Rug (main1)          lever pt4           zoom10 Wall panel (main1) lever panel phit1
//          zoom11 Cabinet (main2)      cup pt6             zoom12 Oven (main3) phit2
//          zoom14 Cupboard (main3)                         zoom15 Clock (main2)
//          zoom16 Sink (main3)         phit3, sponge pt9   zoom17 Portrait (main2) phit4
//          zoom18 Plant (main2)                            zoom19 Lamp (main2)
//          zoom20 Pedestal (main1)     board phit5, ytk_395 zoom21 Table (main3)
//          zoom22 Radio (main2)                            zoom23 Painting (main1) clue7 fruit
//          zoom25 Bin (main3)                              zoom26 Shelf safe (main4) HATJST_368
//          zoom27 Bookshelf (main1)                        zoom28 Knife block (main3) knife pt15
//          zoom29 Fruit box (main5)    easej_449           zoom31 Fireplace (main2)
//          zoom32 Back door (main3)    exit phit6, pt17    zoom33 Control box (main5) strjykcopy_466
//          zoom34 Side table (main2)                       zoom35 Window (main1)
//          zoom40 Strongbox (main8)    rah_169
//   45     iner1    Cup ☕ (item 7)             its slot            clue6 (the dots), lock wgawh_383
//   46     iner2    Phone (item 13)            its slot            lock HATJSTcopy3_192
//   47     iner3    Powder pocket (item 14)    its slot            pouch phit7, lock rsjrt_397
//   48     iner4    Bottle (item 16)           its slot            bottle phit8, lock HATJSTcopy4_400
//   49     end      end page
//
// Open doors hold doorways named like the rooms behind them: sjusrt_155.main2 once
// open1, ewgarewh_361.main3 once open2. The room pictures of pt2, pt4, pt6, pt9,
// pt15 and pt17 are looks only; those levers and things are taken in the close-ups.
//
// The close-up names zoom43, zoom44, zoom47, zoom49, zoom50, zoom52, zoom54, zoom56,
// zoom57, zoom58 and zoom59 have no frame and no hotspot.

#include "levels/level05/level.h"

namespace level05 {

namespace {

// Spots to look at closely: a pictogram with the arrow into its close-up under it,
// in columns 210 apart and rows 180 apart.
const kit::DoorwayGrid kSpots{.x = 40,
                              .y = 110,
                              .dx = 210,
                              .dy = 180,
                              .emojiDx = 25,
                              .emojiSize = 80,
                              .arrowDy = 88,
                              .w = 130,
                              .h = 48};

double col(int c) {
    return kSpots.x + kSpots.dx * c;
}
double row(int r) {
    return kSpots.y + kSpots.dy * r;
}

void spot(SceneEntry& e, const std::string& zoom, int c, int r, const std::string& emoji,
          const std::string& caption) {
    kit::addDoorway(e, {zoom, caption, emoji}, kSpots, c, r);
}

// The doorway back to the previous room stands far enough in that its
// caption (wider than the door) stays on the scene panel.
constexpr double kBackDoorX = 50;

void doorway(SceneEntry& e, const std::string& room, double x, double y, const std::string& caption) {
    e.hotspots.push_back(kit::door(room, x, y, caption, 120, 160));
}

SceneEntry closeUp(const std::string& label, const std::string& caption, const std::string& back,
                   const std::string& emoji) {
    SceneEntry e = kit::closeUp(label, caption, back);
    e.furniture.push_back({emoji, 60, 100, 90, ""});
    return e;
}

// A thing lying in a close-up, and its picture in the room beside the
// close-up's doorway.
void pickUp(SceneEntry& closeUp, int item, double x, double y) {
    kit::addPickUp(closeUp, scenePickUp(item), x, y);
}
void copyAt(SceneEntry& room, const std::string& doorway, int item) {
    kit::addRoomCopy(room, scenePickUp(item), doorway);
}

std::function<void(GameMc&)> clues(std::vector<std::string> flags) {
    return [flags](GameMc& g) {
        for (const std::string& f : flags)
            g.setFlag(f);
    };
}

// The lever counters are not flags: the title page reads them back itself, and a
// new game starts them empty.
void startCounters(GameMc& g) {
    for (int k = 1; k <= 4; ++k) {
        int v = g.saved() ? g.sharedobj->get(kSockets[k - 1]).asInt() : 1;
        g.data().setCounter(kSockets[k - 1], v == 10 || v == 20 ? v : 1);
    }
}

} // namespace

void defineScenes(LevelConfig& c) {
    SceneEntry start{.label = "start", .kind = SceneKind::Page, .script = startCounters};
    start.props = {{"TitleArt", "titleArt", 315, 255}};
    SceneEntry inst{.label = "inst", .kind = SceneKind::Page, .script = [](GameMc& g) {
                        if (!g.saved()) startCounters(g);
                    }};
    SceneEntry game = kit::page("game");

    SceneEntry main1 = kit::room("main1", "The study");
    main1.writesSaved = false;
    spot(main1, "zoom23", 0, 0, "🖼️", "Painting");
    spot(main1, "zoom27", 1, 0, "📚", "Bookshelf");
    spot(main1, "zoom35", 2, 0, "🪟", "Window");
    spot(main1, "zoom4", 3, 0, "📌", "Notice board");
    spot(main1, "zoom10", 0, 1, "🎛️", "Wall panel");
    spot(main1, "zoom20", 1, 1, "🏛️", "Pedestal");
    spot(main1, "zoom2", 2, 1, "🗄️", "Desk");
    spot(main1, "zoom9", 1, 2, "🧶", "Rug");
    main1.props = {{"sjusrt_155", "sjusrt_155", 880, 110}};
    copyAt(main1, "zoom9", 4);
    main1.ways = {{.prop = "sjusrt_155", .child = "main2", .flags = {"open1"}, .frame = 16}};

    SceneEntry main2 = kit::room("main2", "The living room");
    doorway(main2, "main1", kBackDoorX, 260, "← Study");
    spot(main2, "zoom5", 1, 0, "🛋️", "Sofa");
    spot(main2, "zoom6", 2, 0, "🕯️", "Mantelpiece");
    spot(main2, "zoom17", 3, 0, "🖼️", "Portrait");
    spot(main2, "zoom8", 1, 1, "💺", "Armchair");
    spot(main2, "zoom11", 2, 1, "🗃️", "Cabinet");
    spot(main2, "zoom15", 3, 1, "🕰️", "Clock");
    spot(main2, "zoom18", 0, 2, "🪴", "Plant");
    spot(main2, "zoom19", 1, 2, "💡", "Lamp");
    spot(main2, "zoom22", 2, 2, "📻", "Radio");
    spot(main2, "zoom31", 3, 2, "🔥", "Fireplace");
    spot(main2, "zoom34", 4, 2, "🍷", "Side table");
    main2.props = {{"ewgarewh_361", "ewgarewh_361", 880, 110}};
    copyAt(main2, "zoom11", 6);
    main2.ways = {{.prop = "ewgarewh_361", .child = "main3", .flags = {"open2"}, .frame = 15}};

    SceneEntry main3 = kit::room("main3", "The kitchen");
    doorway(main3, "main2", kBackDoorX, 260, "← Living room");
    spot(main3, "zoom1", 1, 0, "🧊", "Fridge");
    spot(main3, "zoom3", 2, 0, "🍞", "Counter");
    spot(main3, "zoom7", 3, 0, "🧂", "Spice rack");
    spot(main3, "zoom12", 1, 1, "♨️", "Oven");
    spot(main3, "zoom16", 2, 1, "🚰", "Sink");
    spot(main3, "zoom28", 3, 1, "🔪", "Knife block");
    spot(main3, "zoom14", 0, 2, "🥫", "Cupboard");
    spot(main3, "zoom21", 1, 2, "🍽️", "Table");
    spot(main3, "zoom25", 2, 2, "🗑️", "Bin");
    spot(main3, "zoom32", 4, 0, "🚪", "Back door");
    // The pantry doorway stands below the back door's caption, not over it.
    doorway(main3, "main4", col(4) + 5, row(1) - 2, "Pantry");
    doorway(main3, "main5", col(4) + 5, row(2) + 18, "Workshop");
    doorway(main3, "main6", col(3) + 5, row(2) + 18, "Stairs");
    // The room's pictures of what lies in its close-ups: looks only, taken there.
    copyAt(main3, "zoom3", 2);
    copyAt(main3, "zoom16", 9);
    copyAt(main3, "zoom28", 15);
    copyAt(main3, "zoom32", 17);

    SceneEntry main4 = kit::room("main4", "The pantry");
    doorway(main4, "main3", kBackDoorX, 260, "← Kitchen");
    spot(main4, "zoom26", 2, 1, "🧰", "Shelf safe");
    main4.furniture.push_back({"🥫", 700, 140, 70, "tins"});
    main4.furniture.push_back({"🧺", 760, 440, 80, "basket"});

    SceneEntry main5 = kit::room("main5", "The workshop");
    doorway(main5, "main3", kBackDoorX, 260, "← Kitchen");
    spot(main5, "zoom29", 1, 1, "🍱", "Fruit box");
    spot(main5, "zoom33", 3, 1, "🔌", "Control box");
    main5.furniture.push_back({"🔧", 500, 140, 70, "tools"});

    SceneEntry main6 = kit::room("main6", "The stairs");
    doorway(main6, "main3", kBackDoorX, 260, "← Kitchen");
    doorway(main6, "main7", col(4) + 5, row(0) - 30, "Up to the attic");
    doorway(main6, "main8", col(4) + 5, row(2) - 20, "Down to the cellar");
    main6.props = {{"wgawhcopy_392", "wgawhcopy_392", 300, 160}};

    SceneEntry main7 = kit::room("main7", "The attic");
    doorway(main7, "main6", kBackDoorX, 260, "← Stairs");
    main7.props = {{"raehraedh_160", "raehraedh_160", 380, 200}};
    main7.furniture.push_back({"🕸️", 880, 100, 70, ""});

    SceneEntry main8 = kit::room("main8", "The cellar");
    doorway(main8, "main6", kBackDoorX, 260, "← Stairs");
    spot(main8, "zoom40", 2, 1, "🧳", "Strongbox");
    main8.furniture.push_back({"🛢️", 760, 420, 80, "barrel"});

    std::vector<SceneEntry> zooms;
    auto add = [&](SceneEntry e) { zooms.push_back(std::move(e)); };
    auto saying = [](SceneEntry& e) { e.props.push_back({"Saying." + e.label, "saying", 180, 540}); };

    SceneEntry zoom1 = closeUp("zoom1", "The fridge", "main3", "🧊");
    zoom1.props = {{"FridgeNote", "note", 330, 220}};
    zoom1.script = clues({"clue1"});
    SceneEntry zoom2 = closeUp("zoom2", "The desk", "main1", "🗄️");
    saying(zoom2);
    SceneEntry zoom3 = closeUp("zoom3", "The counter", "main3", "🍞");
    zoom3.props = {{"CounterScratch", "scratch", 200, 200}};
    pickUp(zoom3, 2, 760, 300);
    zoom3.script = clues({"clue1"});
    SceneEntry zoom4 = closeUp("zoom4", "The notice board", "main1", "📌");
    zoom4.props = {{"RedCard", "card", 430, 180}};
    zoom4.script = clues({"clue2"});
    SceneEntry zoom5 = closeUp("zoom5", "The sofa", "main2", "🛋️");
    zoom5.props = {{"BlueCard", "card", 430, 180}};
    zoom5.script = clues({"clue3"});
    SceneEntry zoom6 = closeUp("zoom6", "The mantelpiece", "main2", "🕯️");
    zoom6.props = {{"GreenCard", "card", 430, 180}};
    zoom6.script = clues({"clue4"});
    SceneEntry zoom7 = closeUp("zoom7", "The spice rack", "main3", "🧂");
    zoom7.props = {{"YellowCard", "card", 430, 180}};
    // Nothing in the house opens open3, so only the yellow card is read here.
    zoom7.script = [](GameMc& g) {
        if (g.flag("open3")) g.setFlag("clue3");
        g.setFlag("clue5");
    };
    SceneEntry zoom8 = closeUp("zoom8", "The armchair", "main2", "💺");
    saying(zoom8);
    SceneEntry zoom9 = closeUp("zoom9", "The rug", "main1", "🧶");
    pickUp(zoom9, 4, 480, 380);
    SceneEntry zoom10 = closeUp("zoom10", "The wall panel", "main1", "🎛️");
    zoom10.props = {{"HATJSTcopy_183", "phit1", 180, 140}};
    SceneEntry zoom11 = closeUp("zoom11", "The cabinet", "main2", "🗃️");
    pickUp(zoom11, 6, 500, 340);
    SceneEntry zoom12 = closeUp("zoom12", "The oven", "main3", "♨️");
    zoom12.props = {{"vryhcopy2_416", "phit2", 330, 140}};
    SceneEntry zoom14 = closeUp("zoom14", "The cupboard", "main3", "🥫");
    saying(zoom14);
    SceneEntry zoom15 = closeUp("zoom15", "The clock", "main2", "🕰️");
    saying(zoom15);
    SceneEntry zoom16 = closeUp("zoom16", "The sink", "main3", "🚰");
    zoom16.props = {{"sxcdsa_390", "phit3", 260, 140}};
    pickUp(zoom16, 9, 880, 470);
    SceneEntry zoom17 = closeUp("zoom17", "The portrait", "main2", "🖼️");
    zoom17.props = {{"aherdah_417", "phit4", 330, 100}};
    SceneEntry zoom18 = closeUp("zoom18", "The plant", "main2", "🪴");
    saying(zoom18);
    SceneEntry zoom19 = closeUp("zoom19", "The lamp", "main2", "💡");
    saying(zoom19);
    SceneEntry zoom20 = closeUp("zoom20", "The pedestal", "main1", "🏛️");
    zoom20.props = {{"HATJSTcopy2_433", "phit5", 150, 90}, {"ytk_395", "ytk_395", 230, 360}};
    SceneEntry zoom21 = closeUp("zoom21", "The table", "main3", "🍽️");
    saying(zoom21);
    SceneEntry zoom22 = closeUp("zoom22", "The radio", "main2", "📻");
    saying(zoom22);
    SceneEntry zoom23 = closeUp("zoom23", "The painting", "main1", "🖼️");
    zoom23.props = {{"StillLife", "painting", 330, 220}};
    zoom23.script = clues({"clue7"});
    SceneEntry zoom25 = closeUp("zoom25", "The bin", "main3", "🗑️");
    saying(zoom25);
    SceneEntry zoom26 = closeUp("zoom26", "The shelf safe", "main4", "🧰");
    zoom26.props = {{"HATJST_368", "HATJST_368", 300, 160}};
    SceneEntry zoom27 = closeUp("zoom27", "The bookshelf", "main1", "📚");
    saying(zoom27);
    SceneEntry zoom28 = closeUp("zoom28", "The knife block", "main3", "🔪");
    pickUp(zoom28, 15, 520, 340);
    SceneEntry zoom29 = closeUp("zoom29", "The fruit box", "main5", "🍱");
    zoom29.props = {{"easej_449", "easej_449", 300, 160}};
    SceneEntry zoom31 = closeUp("zoom31", "The fireplace", "main2", "🔥");
    saying(zoom31);
    SceneEntry zoom32 = closeUp("zoom32", "The back door", "main3", "🚪");
    zoom32.props = {{"arhj_141", "phit6", 360, 90}};
    pickUp(zoom32, 17, 880, 470);
    SceneEntry zoom33 = closeUp("zoom33", "The control box", "main5", "🔌");
    zoom33.props = {{"strjykcopy_466", "strjykcopy_466", 280, 100}};
    SceneEntry zoom34 = closeUp("zoom34", "The side table", "main2", "🍷");
    saying(zoom34);
    SceneEntry zoom35 = closeUp("zoom35", "The window", "main1", "🪟");
    saying(zoom35);
    SceneEntry zoom40 = closeUp("zoom40", "The strongbox", "main8", "🧳");
    zoom40.props = {{"rah_169", "rah_169", 300, 160}};

    for (SceneEntry* e :
         {&zoom1,  &zoom2,  &zoom3,  &zoom4,  &zoom5,  &zoom6,  &zoom7,  &zoom8,  &zoom9,  &zoom10, &zoom11,
          &zoom12, &zoom14, &zoom15, &zoom16, &zoom17, &zoom18, &zoom19, &zoom20, &zoom21, &zoom22, &zoom23,
          &zoom25, &zoom26, &zoom27, &zoom28, &zoom29, &zoom31, &zoom32, &zoom33, &zoom34, &zoom35, &zoom40})
        add(std::move(*e));

    SceneEntry end = kit::page("end");

    c.scenes = {start, inst, game, main1, main2, main3, main4, main5, main6, main7, main8};
    for (SceneEntry& z : zooms)
        c.scenes.push_back(std::move(z));
    c.scenes.push_back(end);

    // The item close-ups: each item's slot opens its own.
    addInerWindow(c, {.label = "iner1",
                      .item = 7,
                      .caption = "The glazed cup",
                      .props = {{"CupDots", "dots", 40, 200}, {"wgawh_383", "wgawh_383", 680, 200}},
                      .script = clues({"clue6"})});
    addInerWindow(c, {.label = "iner2",
                      .item = 13,
                      .caption = "The phone",
                      .props = {{"HATJSTcopy3_192", "HATJSTcopy3_192", 680, 200}}});
    addInerWindow(c, {.label = "iner3",
                      .item = 14,
                      .caption = "The powder pocket",
                      .props = {{"tjrswtj_474", "phit7", 40, 160}, {"rsjrt_397", "rsjrt_397", 680, 200}}});
    addInerWindow(
        c, {.label = "iner4",
            .item = 16,
            .caption = "The bottle",
            .props = {{"tjsrf_479", "phit8", 40, 160}, {"HATJSTcopy4_400", "HATJSTcopy4_400", 680, 200}}});
}

} // namespace level05
