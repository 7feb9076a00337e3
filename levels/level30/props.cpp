// Level 30's props: the pick-ups, the containers and the lid, the seven doors
// and the way out, the light panel with its three buttons, the TV, the bulbs and
// their switches, the tile board and its reveal, the weights holder, the screw
// panel, the apple, the button lock's places, the pencil pad and the magnifier's
// lens, the four clue clips and the link buttons.
//
//   class                where    takes                gives
//   hse_60               zoom6    Key 1, Buttons 2-4   the running lights, then Key (5)
//   Symbol12_957         zoom31   Remote 21            the TV's clue pictures
//   ARhetcopy_74 ..      main1-6  Keys 5 10 15 20 22 24, a click   the way to the next room
//   ARhetcopy_873        main7    -                    opens by itself once puzzlesolved10: to main8
//   ARhet_944            main8    -                    plays once puzzlesolved12, and the level ends
//   aehst_201            zoom12   Weights 6-9          the scale lock's code
//   arhsretjcopy2_213    zoom21   Screw drivers 14, 13 Key (15)
//   ewhsetkm_963         iner1    Knife 11             the apple lock's code
//   Symbol5copy8_864     zoom35   Magnifier 23 (back)  the tiles' order
//   Symbol35copy3_858    zoom36   presses, once magnifier_hitted   on to zoom37 (Magnifier used up)
//   Symbol35copy2_959    zoom37   -                    the tile lock's code
//   GHFGHFGcopy_888 ..   zoom45   Bulbs 25-28          lit by its switch: a digit of the door lock of room 7
//   PencilPad p1..p4     zoom53   Pencils 29-32 (back) a digit each of the exit lock

#include "levels/level30/level.h"

#include "engine/families/clue_keypad.h"
#include "engine/families/timed_stop.h"
#include "engine/game_mc.h"

namespace level30 {

using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Painter;

namespace {

const std::vector<kit::ScenePickUp>& scenePickUps() {
    static const std::vector<kit::ScenePickUp> rows = {
        {.item = 2, .holderClass = "pick2", .copyClass = "pick2Room", .size = 100, .lying = true},
        {.item = 9, .holderClass = "pick9", .copyClass = "pick9Room", .size = 100, .lying = true},
        {.item = 12, .holderClass = "pick12", .copyClass = "pick12Room", .size = 100, .lying = true},
        {.item = 19, .holderClass = "pick19", .copyClass = "pick19Room", .size = 100, .lying = true},
        {.item = 23, .holderClass = "pick23", .copyClass = "pick23Room", .size = 100, .lying = true},
        {.item = 25, .holderClass = "pick25", .copyClass = "pick25Room", .size = 100, .lying = true},
        {.item = 29, .holderClass = "pick29", .copyClass = "pick29Room", .size = 100, .lying = true},
    };
    return rows;
}

// A paper with a lock's whole code, read only.
void codeNote(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](Clip& c) { c.mouseEnabled = false; };
    k.draw = [lock, title](const Clip&, Painter& p) {
        const CycleDialSpec& dialDef = lockDefinition(lock);
        double w = 40 + 66.0 * static_cast<double>(dialDef.answer.size());
        look::Decor(p).rect({0, 0, w, 120}, look::kPaper, look::kPaperEdge, 3, 8);
        look::Decor(p).text({0, 6, w, 26}, title, 18, look::kDark, plat::Align::Center, true);
        look::answerDials(p, dialDef, 53, 78, 26, 66);
    };
}

// A door of a room, as it stands in the back wall, and where its keyhole and
// its way through are on it.
constexpr double kDoorW = 150, kDoorH = 290;
constexpr plat::Rect kKeyhole{108, 150, 30, 46};
constexpr plat::Rect kOpening{48, 18, 88, 268};

// The way through an open door: the light of the room behind, which takes the
// press that leads there.
void defineDoorway(plat::Library& lib, const std::string& cls) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.buttonMode = true; };
    c.draw = [](const Clip&, Painter& p) {
        const plat::Rect& o = kOpening;
        p.linear(Painter::corners({0, 0, o.w, o.h}), {0, 0}, Color::rgb(0xFFE7A8, 40), {0, o.h},
                 Color::rgb(0xFFE7A8, 150));
        look::Decor(p).rect({o.w * 0.2, o.h * 0.62, o.w * 0.6, o.h * 0.36}, Color::rgb(0xFFF4D0, 60), {}, 0,
                            6);
    };
}

// A keyhole on a door or a panel: a key dropped over it goes in.
plat::Placement keyhole(plat::Library& lib, const std::string& owner, int from, int to, plat::Rect at) {
    return kit::dropAreaOn(lib, owner, "khit", {.area = {0, 0, at.w, at.h}, .kind = DropAreaKind::Keyhole},
                           at.x, at.y, from, to);
}

// A door that a key unlocks and a click opens: "a2" waits for the click, the
// last frame shows the way to the next room. Which key fits is for the player
// to find out.
void defineKeyDoor(plat::Library& lib, const std::string& cls, int room, int key, int open, int last) {
    std::string next = "main" + std::to_string(room + 1);
    std::string doorway = cls + ".way";
    defineDoorway(lib, doorway);
    StagedClipSpec door;
    door.stages = {{.frame = 1,
                    .flag = "key_hitted" + std::to_string(room + 1),
                    .trigger = Trigger::Drop,
                    .accepts = key,
                    .hitPart = "khit"},
                   {.frame = 12,
                    .label = "a2",
                    .flag = "open" + std::to_string(open),
                    .trigger = Trigger::Click,
                    .handler = "movefun" + std::to_string(open)}};
    door.opening = {.frames = last, .unlockFrame = last - 1};
    door.look = {.w = kDoorW, .h = kDoorH, .piece = "door"};
    door.children = {keyhole(lib, cls, 1, 1, kKeyhole), {doorway, next, last, last, kOpening.x, kOpening.y}};
    defineStagedClip(lib, cls, door);
}

void defineDoors(plat::Library& lib) {
    struct Row {
        const char* cls;
        int key, open, last;
    };
    const Row rows[] = {{"ARhetcopy_74", 5, 3, 34},     {"ARhetcopy2_194", 10, 4, 34},
                        {"ARhetcopy3_260", 15, 6, 34},  {"ARhetcopy4_301", 20, 10, 34},
                        {"ARhetcopy5_857", 22, 13, 37}, {"ARhet_871", 24, 14, 37}};
    for (int k = 0; k < 6; ++k)
        defineKeyDoor(lib, rows[k].cls, k + 1, rows[k].key, rows[k].open, rows[k].last);

    // The door of room 7 opens by itself, once, after its door lock.
    defineDoorway(lib, "ARhetcopy_873.way");
    StagedClipSpec door;
    door.stages = {{.frame = 1, .flag = "puzzlesolved10"}};
    door.opening = {.frames = 22, .unlockFrame = 21, .replayOnEntry = true, .animOverFlag = "anim_over2"};
    door.look = {.w = kDoorW, .h = kDoorH, .piece = "door"};
    door.children = {{"ARhetcopy_873.way", "main8", 22, 22, kOpening.x, kOpening.y}};
    defineStagedClip(lib, "ARhetcopy_873", door);

    // The way out: plays once the exit lock is open, input off from frame 2; 500
    // ms after frame 70 the level ends. Shut, the keypad beside its handle
    // leads to the lock.
    plat::ClipClass& tag = lib.define("ARhet_944.lock");
    tag.init = [](Clip& k) { k.buttonMode = true; };
    tag.draw = [](const Clip&, Painter& p) { scenery::drawPiece(p, "keypad", {0, 0, 34, 52}); };
    defineExitClip(lib, "ARhet_944",
                   {.finalFlag = "puzzlesolved12",
                    .trigger = Trigger::Code,
                    .frames = 70,
                    .replayOnEntry = true,
                    .animOverFlag = "anim_over3",
                    .look = {.w = kDoorW, .h = kDoorH, .piece = "door"},
                    .children = {{"ARhet_944.lock", "zoom54", 1, 70, 100, 120}}});
}

// Containers: one click on the piece opens each for good; the item lies inside.
void defineContainers(plat::Library& lib) {
    struct Row {
        const char* cls;
        int open, unlock, last, item;
        const char* piece;
    };
    const Row rows[] = {
        {"flower2copy2_200", 1, 10, 11, 7, "flowerpot"}, {"darecopy_208", 2, 12, 13, 8, "cupboard"},
        {"srh_232", 5, 11, 12, 11, "knifebox"},          {"Symbol6copy6_269", 7, 11, 12, 16, "drawers"},
        {"rejrs_262", 8, 11, 12, 17, "jewelbox"},        {"tsjsrt_265", 9, 8, 9, 18, "toychest"},
        {"Symbol6copy5_71", 11, 10, 11, 4, "sewingbox"}, {"Symbol69copy_309", 12, 8, 9, 21, "tvcabinet"},
        {"Symbol3_894", 15, 10, 11, 26, "box"},          {"Symbol4copy13_895", 16, 10, 11, 27, "toolcase"},
        {"Symbol46_915", 18, 10, 11, 30, "pencilcase"},  {"Symbol46copy_924", 19, 10, 11, 31, "sidetable"},
    };
    for (const Row& r : rows) {
        OpenerSpec s = OpenerSpec::movefun(r.open, r.last);
        s.opening.unlockFrame = r.unlock;
        s.opening.rewards = {Reward::of(r.item, 0, 0, 90)};
        plat::Rect near = nearOf(r.piece);
        s.look = {.w = near.w, .h = near.h, .piece = r.piece};
        defineOpener(lib, r.cls, s);
    }
    // The chest's lid keeps the lid lock from opening; inside lies that lock's code.
    codeNote(lib, "LidCode", "Symbol11copy3_904", "LID LOCK");
    OpenerSpec lid = OpenerSpec::movefun(17, 5);
    lid.opening.unlockFrame = 4;
    plat::Rect chest = lidBox();
    lid.look = {.w = chest.w, .h = chest.h, .piece = "chest"};
    plat::Rect in = scenery::inside("chest", {0, 0, chest.w, chest.h});
    lid.children = {{"LidCode", "code", 5, 5, in.x + (in.w - 300) / 2, in.bottom() - 125}};
    defineOpener(lib, "Symbol10copy3_896", lid);

    definePickUp(lib, "flower2copy_191", {.item = 6, .size = 100, .lying = true});
    definePickUp(lib, "rhest_27", {.item = 3, .size = 100, .lying = true});
}

// A place of a holder: empty until its piece goes in, then the piece settles.
// Its mark (a number, or none) tells it from the other places without naming
// what goes in.
void definePlace(plat::Library& lib, const std::string& cls, const std::string& flag, int last,
                 const std::string& emoji, const std::string& mark) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = last, .unlockFrame = last - 1};
    s.look = {.w = 80, .h = 100, .draw = [last, emoji, mark](const Clip& c, Painter& p) {
                  look::Decor d(p);
                  d.circle(40, 40, 38, Color::rgb(0x1E140A), look::kWoodEdge, 2);
                  if (c.currentFrame() > 1) {
                      double s = c.currentFrame() >= last ? 56 : 36;
                      d.picture({40 - s / 2, 40 - s / 2, s, s}, emoji);
                  }
                  if (!mark.empty()) look::note(p, {-10, 78, 100, 20}, mark, 14, look::kWood);
              }};
    defineReactClip(lib, cls, s);
}

// The light panel: the key opens it, three buttons go in at "a2", and 300 ms
// after the third its lights run ("a3"); three stops open it on key 5.
void defineLightPanel(engine::LevelConfig& c, plat::Library& lib) {
    plat::ClipClass& how = lib.define("hse_60.how");
    how.init = [](Clip& k) { k.mouseEnabled = false; };
    how.draw = [](const Clip&, Painter& p) {
        look::note(p, {0, 0, 400, 30}, "Stop each light while it is lit", 20, look::kWood);
    };
    const char* places[] = {"dfvf_67", "dfvf_67.b2", "dfvf_67.b3"};
    for (int k = 0; k < 3; ++k)
        definePlace(lib, places[k], "button_hitted" + std::to_string(k + 1), 15, "🔘", "");
    TimedStopSpec s{
        .solvedFlag = "puzzlesolved13",
        .lights = 3,
        .lightFrames = {8, 10, 12},
        .litMs = {300, 300, 300},
        .gameFrame = 24,
        .gameLabel = "a3",
        .before = {{.frame = 1,
                    .flag = "key_hitted1",
                    .trigger = Trigger::Drop,
                    .emoji = "🔒",
                    .accepts = 1,
                    .hitPart = "khit"},
                   {.frame = 23, .label = "a2", .flag = "allbutton_hitted", .emoji = ""}},
        .opening = {.frames = 35, .lockFrame = 25, .unlockFrame = 34, .rewards = {Reward::of(5, 300, 60)}},
        .look = {.w = 420, .h = 300, .piece = "panel"},
        .children = {keyhole(lib, "hse_60", 1, 1, {290, 40, 60, 90}),
                     {"hse_60.how", "how", 24, 24, 10, 200},
                     kit::dropAreaOn(lib, "hse_60", "bhit",
                                     {.area = {0, 0, 360, 100}, .kind = DropAreaKind::Socket, .count = 3}, 30,
                                     170, 23, 23)},
        .lightSize = 70};
    for (int k = 0; k < 3; ++k)
        s.children.push_back({places[k], "b" + std::to_string(k + 1), 23, 23, 60 + k * 110.0, 60});
    defineTimedStop(lib, "hse_60", s);
    addSlotSetRule(c, {.scene = "zoom6",
                       .holder = "hmc",
                       .hitPart = "bhit",
                       .flagPrefix = "button_hitted",
                       .count = 3,
                       .choice = PlaceChoice::NextFree,
                       .items = {"i2", "i3", "i4"},
                       .groupFlag = "allbutton_hitted",
                       .completion = SetCompletion::StopLater,
                       .stopFrame = 24,
                       .partPrefix = "b",
                       .holderLabel = "a2"});
}

// The TV: the remote turns it on; keys 2, 6, 5 and 9 show which dial of the
// eight-dial lock their number belongs to.
void defineTv(plat::Library& lib) {
    defineClueKeypad(
        lib, "Symbol12_957",
        {.onFlag = "remote_hitted",
         .clueDigits = {"2", "6", "5", "9"},
         .pictures = {"1️⃣", "2️⃣", "3️⃣", "4️⃣"},
         .w = 420,
         .h = 300,
         .children = {kit::dropAreaOn(lib, "Symbol12_957", "rhit",
                                      {.area = {0, 0, 150, 80}, .kind = DropAreaKind::Slot}, 250, 200)}});
    // Drawn as the set it is: the screen in its black bezel on a low cabinet,
    // whose front holds the set's number keys and the cradle of its remote;
    // its lamp shows green once it is on.
    lib.extend("Symbol12_957").draw = [](const Clip& c, Painter& p) {
        look::Decor d(p);
        p.rect({0, 150, 420, 150}, Color::rgb(0x6A4A30), Color::rgb(0x3E2A1A), 3, 8);
        d.rect({10, 290, 400, 8}, Color::rgb(0x000000, 60), {}, 0, 4);
        d.rect({150, 146, 120, 10}, Color::rgb(0x2A2C30));
        d.rect({0, 0, 420, 160}, Color::rgb(0x15171B), Color::rgb(0x3A3E46), 2, 10);
        d.rect({6, 4, 200, 6}, Color::rgb(0xFFFFFF, 30), {}, 0, 3);
        d.circle(404, 152, 4, c.currentFrame() == 2 ? Color::rgb(0x6CE06C) : Color::rgb(0xC0392B));
    };
}

// Bulb k (from 0) screwed into its socket below it: coming in from frame 2,
// in and dark at "a2" (12), lit on frame 22 with its digit of the door lock of
// room 7 shining on the glass. Its number plate hangs under the socket.
void drawBulb(Painter& p, int k, int frame) {
    look::Decor d(p);
    // What the pointer and the overlap measure: the bulb's whole place.
    p.rect({0, 0, 120, 170}, Color::rgb(0x000000, 1));
    d.rect({44, 228, 32, 24}, look::kBrass, look::kBrassDark, 1.5, 4);
    d.text({44, 228, 32, 24}, std::to_string(k + 1), 16, look::kDark, plat::Align::Center, true);
    if (frame == 1) return;
    bool lit = frame == 22;
    double rise = frame < 12 ? (12.0 - frame) * 4 : 0;
    plat::Rect glass{22, 26 - rise, 76, 84};
    if (lit)
        d.radial(Painter::ellipsePoints({-20, -16, 160, 160}), {60, 64}, 80, Color::rgb(0xFFE680, 170),
                 Color::rgb(0xFFE680, 0));
    d.radial(Painter::ellipsePoints(glass), {glass.x + 28, glass.y + 26}, 60,
             lit ? Color::rgb(0xFFFBE0) : Color::rgb(0xF2F4F6, 200),
             lit ? Color::rgb(0xFFD54A) : Color::rgb(0xB8C2CC, 170));
    d.ellipse({glass.x + 14, glass.y + 12, 16, 24}, Color::rgb(0xFFFFFF, 150));
    // The neck and its screw base, down to the socket.
    d.polygon({{42, glass.bottom() - 10},
               {78, glass.bottom() - 10},
               {72, glass.bottom() + 12},
               {48, glass.bottom() + 12}},
              lit ? Color::rgb(0xFFE9A0) : Color::rgb(0xDDE3E8, 210));
    for (int r = 0; r < 4; ++r)
        d.rect({46, glass.bottom() + 12 + r * 8.0, 28, 7}, look::kMetal, look::kMetalEdge, 1, 2);
    if (lit) {
        int digit = lockDefinition("Symbol13copy3_874").answer[static_cast<size_t>(k)];
        d.text({glass.x, glass.y + 18, glass.w, 48}, std::to_string(digit), 40, Color::rgb(0x8A4A00),
               plat::Align::Center, true);
    }
}

// The bulbs: in and dark at "a2"; lit on frame 22, showing a digit of the door lock of room 7.
void defineBulbs(plat::Library& lib) {
    const char* bulbs[] = {"GHFGHFGcopy_888", "GHFGHFGcopy2_886", "GHFGHFGcopy3_881", "GHFGHFGcopy4_890"};
    const char* switches[] = {"Symbol36copy2_906", "Symbol36copy_909", "Symbol36copy7_911",
                              "Symbol36copy8_913"};
    const char* names[] = {"first", "second", "third", "fourth"};
    const char* keys[] = {"f", "s", "t", "r"};
    for (int k = 0; k < 4; ++k) {
        std::string n = std::to_string(k + 1);
        StagedClipSpec b;
        b.stages = {{.frame = 1, .flag = "bulb_hitted" + n, .trigger = Trigger::Drop},
                    {.frame = 12, .label = "a2", .lock = false}};
        b.opening = {.frames = 22, .lock = false, .clueFlag = "bclue" + n};
        b.look = {
            .w = 120, .h = 170, .draw = [k](const Clip& c, Painter& p) { drawBulb(p, k, c.currentFrame()); }};
        defineStagedClip(lib, bulbs[k], b);
        defineFlipSwitch(lib, switches[k],
                         {.onFlag = std::string(names[k]) + "_on",
                          .offFlag = std::string(names[k]) + "_off",
                          .part = "mc",
                          .part2 = "mc1",
                          .handler = std::string(keys[k]) + "click1",
                          .handler2 = std::string(keys[k]) + "click2",
                          .sound = false,
                          .handCursor = false,
                          .companion = "b" + n,
                          .caption = "Switch " + n});
    }
    defineDropArea(lib, "BulbHole", {.area = {0, 0, 840, 70}, .kind = DropAreaKind::Socket, .count = 4});
}

// The tile board: presses wait for the magnifier's look; solved, it uses the
// magnifier up and, 400 ms later, takes the player to the reveal.
void defineTiles(plat::Library& lib) {
    StagedClipSpec board;
    board.stages = {{.frame = 1, .flag = "puzzlesolved7"}};
    board.opening = {.frames = 2, .lock = false, .goScene = "zoom37", .goSceneUnless = "anim_over1"};
    board.look = {.w = 560, .h = 170, .emoji = "", .openEmoji = "", .board = true};
    defineStagedClip(lib, "Symbol35copy3_858", board);
    addTileSwap(lib, "Symbol35copy3_858",
                {.solvedFlag = "puzzlesolved7",
                 .columns = 5,
                 .start = {5, 4, 3, 2, 1},
                 .goal = {1, 2, 3, 4, 5},
                 .symbols = tilePictures(),
                 .tile = 90,
                 .gap = 14,
                 .tilePrefix = "M",
                 .gate = "magnifier_hitted",
                 .pressGate = "magnifier_hitted",
                 .usedItems = {23},
                 .playOnAfterMs = 400},
                26, 40);

    // The reveal plays once after the solve and shows the tile lock's code.
    codeNote(lib, "TileCode", "Symbol4copy12_867", "TILE LOCK");
    StagedClipSpec reveal;
    reveal.stages = {{.frame = 1, .flag = "puzzlesolved7", .emoji = "🖼️"}};
    reveal.opening = {.frames = 12, .unlockFrame = 11, .replayOnEntry = true, .animOverFlag = "anim_over1"};
    reveal.look = {.w = 600, .h = 340, .piece = "picture"};
    // The code lies in the hole the swung picture opens, right of its middle.
    reveal.children = {{"TileCode", "code", 12, 12, 600 * 0.634 - 119, 340 * 0.49 - 60}};
    defineStagedClip(lib, "Symbol35copy2_959", reveal);

    // The lens under the magnifier shows the tiles' order for a moment, and gives it back.
    // The magnifier goes over the writing itself: the place shows only the
    // outline every drop area shows while an item is dragged.
    defineDropArea(lib, "LensHit", {.area = {0, 0, 160, 80}, .kind = DropAreaKind::Bare});
    defineToolDip(
        lib, "Symbol5copy8_864",
        {.tool = 23,
         .frames = 35,
         .giveBackFrame = 34,
         .look = {.w = 560,
                  .h = 240,
                  .draw =
                      [](const Clip& c, Painter& p) {
                          look::Decor d(p);
                          d.rect({0, 0, 560, 240}, look::kPaper, look::kPaperEdge, 4, 10);
                          if (c.currentFrame() == 1) {
                              // Rows of writing far too small to read.
                              for (int row = 0; row < 6; ++row)
                                  for (int w = 0; w < 14; ++w)
                                      d.rect({40 + w * 35.0 + (row % 2) * 9, 40 + row * 28.0,
                                              22.0 + (w * 7 + row * 3) % 9, 3},
                                             Color::rgb(0x2A1A0A, 150), {}, 0, 1);
                          } else {
                              d.text({0, 14, 560, 30}, "THE TILES, FROM LEFT TO RIGHT", 20, look::kDark,
                                     plat::Align::Center, true);
                              const auto& pics = tilePictures();
                              for (size_t i = 0; i < pics.size(); ++i)
                                  d.picture({40 + 100.0 * static_cast<double>(i), 60, 80, 80}, pics[i]);
                          }
                      }},
         .children = {{"LensHit", "mhit", 1, 1, 200, 150}}});
}

// The screw panel: a steel plate over a hole in the wall, held by two screws
// at its top, which the first screw driver takes out ("a2", 78), and two at
// its foot (the drop area's own); at its last frame (151) the plate is off
// and the hole behind it open.
void drawScrewPanel(Painter& p, int frame) {
    look::Decor d(p);
    p.rect({0, 0, 420, 280}, Color::rgb(0x000000, 1));
    d.rect({24, 24, 372, 232}, Color::rgb(0x1A1410), Color::rgb(0x000000, 120), 3, 8);
    d.radial(Painter::ellipsePoints({60, 60, 300, 170}), {210, 150}, 160, Color::rgb(0x3A2C20),
             Color::rgb(0x1A1410));
    if (frame >= 151) return;
    d.shadow(Painter::rounded({14, 18, 396, 258}, 10), Color::rgb(0x000000, 90), 8);
    d.linear(Painter::rounded({10, 10, 400, 260}, 10), {0, 10}, Color::rgb(0xB4BCC4), {0, 270},
             Color::rgb(0x6E7882));
    d.rect({10, 10, 400, 260}, {}, Color::rgb(0x4A525A), 2, 10);
    d.rect({18, 16, 384, 4}, Color::rgb(0xFFFFFF, 70), {}, 0, 2);
    for (double x : {230.0, 330.0}) {
        plat::Rect at{x, 40, 60, 60};
        if (frame < 78)
            scenery::drawFitting(p, scenery::Fitting::Screw, at);
        else
            d.circle(x + 30, 70, 9, Color::rgb(0x1A1410), Color::rgb(0x4A525A), 2);
    }
}

void defineTargets(engine::LevelConfig& c, plat::Library& lib) {
    // The weights: each on its own place; 300 ms after the fourth the scale shows its lock's
    // code, and its frame 2 gives the input back while the fourth place still runs.
    const char* weights[] = {"aehstcopy4_206", "aehstcopy_202", "aehstcopy3_205", "aehstcopy2_204"};
    std::vector<std::string> weightClasses;
    for (int k = 0; k < 4; ++k) {
        definePlace(lib, weights[k], "weight_hitted" + std::to_string(k + 1), 23, "🏋️",
                    std::to_string(k + 1));
        weightClasses.push_back(weights[k]);
    }
    codeNote(lib, "ScaleCode", "Symbol70_196", "SCALE LOCK");
    defineDropArea(lib, "WeightHit", {.area = {0, 0, 400, 80}, .kind = DropAreaKind::Plate});
    addSlotSet(c, lib, "aehst_201",
               {.scene = "zoom12",
                .holder = "weightMc",
                .hitPart = "whit",
                .flagPrefix = "weight_hitted",
                .count = 4,
                .choice = PlaceChoice::Fixed,
                .fixed = {{"i6"}, {"i7"}, {"i8"}, {"i9"}},
                .groupFlag = "allweight_hitted",
                .completion = SetCompletion::PlayLater,
                .partPrefix = "w",
                .opening = {.frames = 2,
                            .lock = false,
                            .onLast = [](GameMc& g, plat::Clip&) { g.data().enabletrue(); }},
                .look = {.w = 440, .h = 300, .emoji = "⚖️", .openEmoji = ""},
                .placeSize = 80,
                .children = {{"WeightHit", "whit", 1, 1, 20, 20}, {"ScaleCode", "code", 2, 2, 80, 10}},
                .placeClasses = weightClasses});

    // The button lock's four places, each for its own button.
    const char* buttons[] = {"fgdfg_285", "_3erer_283", "dcfdg_290", "erfe4_292"};
    const int lasts[] = {11, 11, 10, 11};
    for (int k = 0; k < 4; ++k)
        definePlace(lib, buttons[k], "dbut_hitted" + std::to_string(k + 1), lasts[k], "⏺️",
                    std::to_string(k + 1));
    addSlotSetRule(c, {.scene = "zoom27",
                       .holder = "vmc",
                       .hitPart = "vhit",
                       .flagPrefix = "dbut_hitted",
                       .count = 4,
                       .choice = PlaceChoice::Fixed,
                       .fixed = {{"i16"}, {"i17"}, {"i18"}, {"i19"}},
                       .groupFlag = "alldbut_hitted",
                       .completion = SetCompletion::StopLater,
                       .stopFrame = 2,
                       .partPrefix = "v"});

    // The screw panel: screw driver A, then B, then its key.
    StagedClipSpec smc;
    smc.stages = {{.frame = 1,
                   .flag = "sdriver_hitted",
                   .trigger = Trigger::Drop,
                   .emoji = "🔩",
                   .accepts = 14,
                   .hitPart = "shit"},
                  {.frame = 78,
                   .label = "a2",
                   .flag = "sdriver_hitted2",
                   .trigger = Trigger::Drop,
                   .emoji = "🔩",
                   .accepts = 13,
                   .hitPart = "shit"}};
    smc.opening = {.frames = 151, .lockFrame = 79, .unlockFrame = 150, .rewards = {Reward::of(15, 320, 50)}};
    smc.look = {
        .w = 420, .h = 280, .draw = [](const Clip& c, Painter& p) { drawScrewPanel(p, c.currentFrame()); }};
    smc.children = {kit::dropAreaOn(lib, "arhsretjcopy2_213", "shit",
                                    {.area = {0, 0, 160, 80}, .kind = DropAreaKind::Screw, .count = 2}, 30,
                                    170, 1, 78)};
    defineStagedClip(lib, "arhsretjcopy2_213", smc);

    // The apple: the knife cuts it, and the apple lock's code is inside.
    codeNote(lib, "AppleCode", "rhatj_238", "APPLE LOCK");
    defineReactClip(
        lib, "ewhsetkm_963",
        {.flag = "knife_hitted",
         .opening = {.frames = 25, .unlockFrame = 24},
         .look = {.w = 420, .h = 300, .emoji = "🍎", .openEmoji = ""},
         .children = {kit::dropAreaOn(lib, "ewhsetkm_963", "khit",
                                      {.area = {0, 0, 150, 90}, .kind = DropAreaKind::Plate}, 135, 200),
                      {"AppleCode", "code", 25, 25, 58, 60}}});

    // The pencil pad: each pencil draws its digit of the exit lock and comes back.
    struct Pencil {
        const char* cls;
        int item, giveBack, unlock, last;
    };
    const Pencil pencils[] = {{"ASA_935", 29, 27, 41, 42},
                              {"JUHGFDS_941", 30, 25, 54, 55},
                              {"FGB_937", 31, 25, 44, 45},
                              {"FFFGR_939", 32, 23, 54, 55}};
    std::vector<plat::Placement> padParts;
    for (int k = 0; k < 4; ++k) {
        const Pencil& pc = pencils[k];
        int digit = lockDefinition("Symbol13copy2_961").answer[static_cast<size_t>(k)];
        StagedClipSpec d;
        d.stages = {{.frame = 1, .flag = "pencil_hitted" + std::to_string(k + 1)}};
        d.opening = {.frames = pc.last, .unlockFrame = pc.unlock};
        d.look = {
            .w = 120, .h = 150, .draw = [pc, k, digit](const Clip& c, Painter& p) {
                look::Decor dd(p);
                int f = c.currentFrame();
                dd.rect({0, 0, 120, 150}, Color::rgb(0xFFFFFF), look::kPaperEdge, 2, 6);
                if (f > 1 && f < pc.last) {
                    dd.picture({30, 30, 60, 60}, "✏️");
                } else if (f == pc.last) {
                    dd.text({0, 10, 120, 100}, std::to_string(digit), 80, look::kDark, plat::Align::Center,
                            true);
                }
                look::note(p, {0, 124, 120, 22}, "Dial " + std::to_string(k + 1), 14, Color::rgb(0xFFFFFF));
            }};
        int item = pc.item, giveBack = pc.giveBack;
        d.onFrame = [item, giveBack](GameMc& g, Clip&, int frame) {
            if (frame == giveBack) giveToolBack(g, item);
        };
        std::string cls = pc.cls;
        defineStagedClip(lib, cls, d);
        padParts.push_back({cls, "p" + std::to_string(k + 1), 1, 1, 30 + k * 130.0, 44});
    }
    defineDropArea(lib, "PadHit", {.area = {0, 0, 500, 70}, .kind = DropAreaKind::Slot});
    padParts.push_back({"PadHit", "phit", 1, 1, 30, 215});
    plat::ClipClass& pad = lib.define("PencilPad");
    pad.children = padParts;
    pad.draw = [](const Clip&, Painter& p) {
        look::Decor(p).rect({0, 0, 560, 300}, look::kPaper, look::kPaperEdge, 4, 10);
        look::Decor(p).text({0, 8, 560, 28}, "EXIT LOCK", 18, look::kDark, plat::Align::Center, true);
    };
    pad.scripts[1] = [](Clip& k) { k.stop(); };
}

// The four clue clips: each plays on every showing and shows one digit of the
// eight-dial lock's second half.
void defineClueClips(plat::Library& lib) {
    const char* clips[] = {"erewrr_330", "sxssdc_339", "cccv_348", "WAE_852"};
    const int frames[] = {17, 16, 17, 17};
    const char* emojis[] = {"🐟", "🐦", "🐢", "🐝"};
    const CycleDialSpec& lock = lockDefinition("Symbol69copy3_302");
    for (int k = 0; k < 4; ++k)
        defineClueFlag(lib, clips[k],
                       {.flag = "clue" + std::to_string(k + 1),
                        .text = std::to_string(lock.answer[static_cast<size_t>(4 + k)]),
                        .emoji = emojis[k],
                        .frames = frames[k],
                        .w = 260,
                        .h = 170});
}

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(scenePickUps(), item);
}

const std::vector<std::string>& tilePictures() {
    static const std::vector<std::string> pics = {"🍎", "🍌", "🍇", "🍒", "🍋"};
    return pics;
}

void defineProps(engine::LevelConfig& c, plat::Library& lib) {
    for (const kit::ScenePickUp& p : scenePickUps())
        kit::defineScenePickUp(lib, p);
    defineDoors(lib);
    defineContainers(lib);
    defineLightPanel(c, lib);
    defineTv(lib);
    defineBulbs(lib);
    defineTiles(lib);
    defineTargets(c, lib);
    defineClueClips(lib);
    defineLinkButton(lib, "BVBNcopy_2", {.address = kPortalPage1, .caption = "More games"});
    defineLinkButton(lib, "XCVVcopy_3", {.address = kPortalPage2, .caption = "More rooms"});
}

} // namespace level30
