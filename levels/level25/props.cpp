// Level 25's props: the pick-ups, the drawer, the piggy bank, the magnet and
// its two targets, the doll board with its five places, the lamp, the number
// plate, the link to the developer page and the door of the way out.

#include "levels/level25/level.h"

#include "engine/game_mc.h"

namespace level25 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A drop area of a clip, shown from frame 1 to `to`: drawn as the fitting it
// is, or bare where the clip draws the place itself (a gap in the plate, a
// doll's place on the board).
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, plat::Rect at,
                     int to = 1, DropAreaKind kind = DropAreaKind::Bare) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind}, at.x, at.y, 1, to);
}

// A patch of the wall seen near, w by h: its plaster and its edge.
void wallPatch(look::Decor& d, double w, double h, Color plaster) {
    d.rect({6, 10, w, h}, Color::rgb(0x000000, 50), {}, 0, 18);
    d.rect({0, 0, w, h}, plaster, Color::rgb(0x6A5A48), 3, 18);
    d.line({30, 40}, {90, 70}, Color::rgb(0x6A5A48, 120), 2);
    d.line({w - 60, h - 50}, {w - 20, h - 30}, Color::rgb(0x6A5A48, 120), 2);
}

// A magnet target: the magnet dropped on `mhit` (the hole or the socket) plays
// it, lowered in on its string; the frame that ends its run gives the input
// back and checks the magnet; the last frame offers what it pulled out.
void defineMagnetTarget(plat::Library& lib, const std::string& cls, const std::string& flag, int last,
                        int reward, DropAreaKind fitting, Color plaster) {
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = flag, .trigger = Trigger::Drop}};
    s.opening = {.frames = last, .unlockFrame = last - 1, .rewards = {Reward::of(reward, 320, 150, 90)}};
    s.look = {.w = kTargetW, .h = kTargetH, .draw = [last, plaster](const Clip& c, plat::Painter& p) {
                  int f = c.currentFrame();
                  look::Decor d(p);
                  wallPatch(d, kTargetW, kTargetH, plaster);
                  if (f > 1 && f < last) {
                      double t = double(f - 1) / (last - 1);
                      double y = 40 + 80 * (t < 0.5 ? t * 2 : 2 - t * 2);
                      d.line({130, 0}, {130, y}, Color::rgb(0x3A342C), 2);
                      d.picture({95, y, 70, 70}, "🧲");
                  }
              }};
    s.children = {area(lib, cls, "mhit", {40, 50, 180, 180}, 1, fitting)};
    s.onFrame = [last](GameMc& g, Clip&, int frame) {
        if (frame == last - 1) checkmagnet(g);
    };
    defineStagedClip(lib, cls, std::move(s));
}

// The number plate: a metal plate with its piece missing at its right end,
// then dusty, then clean with the plate lock's code (a part on the last frame).
void drawPlate(const Clip& c, plat::Painter& p) {
    int f = c.currentFrame();
    look::Decor d(p);
    d.rect({46, 70, 440, 170}, Color::rgb(0x000000, 60), {}, 0, 14);
    p.linear(plat::Painter::rounded({40, 60, 440, 170}, 14), {40, 60}, Color::rgb(0xE4E8EC), {480, 230},
             Color::rgb(0x9AA4AE))
        .hit = false;
    d.rect({40, 60, 440, 170}, {}, Color::rgb(0x4A545E), 4, 14);
    for (plat::Point k : {plat::Point{60, 80}, plat::Point{60, 210}})
        scenery::drawFitting(p, scenery::Fitting::Screw, {k.x - 8, k.y - 8, 16, 16});
    // The gap where its piece belongs, its jagged edge.
    if (f < 10)
        d.polygon({{360, 58}, {484, 58}, {484, 232}, {360, 232}, {372, 190}, {352, 150}, {372, 100}},
                  Color::rgb(0x2A2420), Color::rgb(0x4A545E), 2);
    if (f < 39)
        for (int k = 0; k < (f < 10 ? 7 : 9); ++k)
            d.ellipse({60 + 40.0 * k, 90 + (k % 3) * 34.0, 56, 40}, Color::rgb(0x8A7A60, 190));
}

// The piggy bank: a pink pig with a coin slot on its back, a coin at each of
// its five stops; full, it breaks in two and its clue paper lies there.
void drawPiggyBank(const Clip& c, plat::Painter& p) {
    look::Decor d(p);
    int f = c.currentFrame();
    const Color pink = Color::rgb(0xF2A3B8), edge = Color::rgb(0xA8546E);
    d.ellipse({70, 296, 360, 30}, Color::rgb(0x000000, 60));
    if (f >= 55) {
        // Broken open: its two halves lie apart.
        d.polygon({{70, 300}, {90, 150}, {190, 110}, {230, 180}, {200, 240}, {230, 300}}, pink, edge, 3);
        d.polygon({{260, 300}, {290, 220}, {260, 170}, {300, 110}, {410, 160}, {430, 300}}, pink, edge, 3);
        return;
    }
    for (double x : {130.0, 190.0, 310.0, 370.0})
        d.rect({x, 250, 34, 54}, pink, edge, 3, 8);
    p.radial(plat::Painter::ellipsePoints({80, 100, 340, 190}), {200, 150}, 220, Color::rgb(0xF8C4D2), pink)
        .hit = false;
    d.ellipse({80, 100, 340, 190}, {}, edge, 3);
    d.polygon({{120, 120}, {140, 70}, {175, 110}}, pink, edge, 3);
    d.ellipse({40, 165, 70, 60}, Color::rgb(0xF6B2C4), edge, 3);
    d.circle(62, 195, 6, edge);
    d.circle(86, 195, 6, edge);
    d.circle(150, 160, 7, Color::rgb(0x2A1A1A));
    d.line({420, 190}, {446, 170}, edge, 4);
}

} // namespace

const ReusableToolSpec& magnet() {
    static const ReusableToolSpec tool{.item = 1, .useFlags = {"magnet_hitted1", "magnet_hitted2"}};
    return tool;
}

void checkmagnet(GameMc& g) {
    checkTool(g, magnet());
}

const std::vector<kit::ScenePickUp>& scenePickUps() {
    static const std::vector<kit::ScenePickUp> rows = {
        {.item = 1, .holderClass = "pick1", .copyClass = "pick1Room", .size = 110},
        {.item = 4, .holderClass = "pick4", .copyClass = "pick4Room", .size = 110},
        {.item = 7, .holderClass = "pick7", .copyClass = "pick7Room", .size = 90},
        {.item = 8, .holderClass = "pick8", .copyClass = "pick8Room", .size = 90},
        {.item = 10, .holderClass = "pick10", .copyClass = "pick10Room", .size = 90},
        {.item = 11, .holderClass = "pick11", .copyClass = "pick11Room", .size = 90},
        {.item = 12, .holderClass = "pick12", .copyClass = "pick12Room", .size = 110},
        {.item = 18, .holderClass = "pick18", .copyClass = "pick18Room", .size = 110},
        // Taken in the room itself: no close-up, no copy.
        {.item = 20, .holderClass = "pick20", .copyClass = "", .size = 64, .lying = true},
    };
    return rows;
}

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(scenePickUps(), item);
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    for (const kit::ScenePickUp& p : scenePickUps())
        kit::defineScenePickUp(lib, p);

    // The drawer: the side table's drawer, one click opens it for good; a coin inside.
    OpenerSpec drawer = OpenerSpec::movefun(2, 5);
    drawer.opening.rewards = {Reward::of(9, 0, 0)};
    plat::Rect table = kit::nearBox({.kind = "sidetable"});
    drawer.look = {.w = table.w, .h = table.h, .piece = "sidetable"};
    defineOpener(lib, "Symbol2copy11_303", drawer);

    // The piggy bank, in the close-up of the piggy bank: any coin at each stop.
    StagedClipSpec bank;
    const char* stops[] = {"", "a2", "a3", "a4", "a5"};
    const int frames[] = {1, 11, 20, 29, 38};
    for (int k = 0; k < 5; ++k)
        bank.stages.push_back(StageSpec{.frame = frames[k],
                                        .label = stops[k],
                                        .flag = "coin_hitted" + std::to_string(k + 1),
                                        .trigger = Trigger::Drop});
    bank.opening = {.frames = 55, .rewards = {Reward::of(21, 400, 200, 90)}};
    bank.look = {.w = 520, .h = 340, .draw = drawPiggyBank};
    bank.children = {area(lib, "are_315", "chit", {210, 92, 100, 40}, 54, DropAreaKind::Slot)};
    defineStagedClip(lib, "are_315", bank);

    // The magnet's two targets: the hole in "zoom2", the socket in "zoom3".
    defineMagnetTarget(lib, "areet_19", "magnet_hitted1", 21, 2, DropAreaKind::Hole, Color::rgb(0xD8CCB8));
    defineMagnetTarget(lib, "rhe_369", "magnet_hitted2", 20, 3, DropAreaKind::Socket, Color::rgb(0xC8CCD0));

    // The doll board: each doll has its own place, marked with its number and
    // colour; 300 ms after the fifth the board plays and offers the lever.
    const int dolls[] = {6, 13, 15, 17, 18};
    std::vector<std::string> places;
    for (int k = 1; k <= 5; ++k) {
        std::string cls = "raher_418.place" + std::to_string(k);
        int doll = dolls[k - 1];
        defineReactClip(
            lib, cls,
            {.flag = "doll_hitted" + std::to_string(k),
             .opening = {.frames = 6, .lock = false},
             .look = {.w = 96, .h = 96, .draw = [k, doll](const Clip& pc, plat::Painter& p) {
                          const GameMc* g = gameOf(const_cast<Clip&>(pc));
                          if (!g) return;
                          look::Decor d(p);
                          plat::Color ring = g->config().badgeColorOf(doll);
                          d.circle(48, 48, 50, plat::Color::rgb(0x1E140A), ring, 5);
                          if (pc.currentFrame() > 1)
                              look::itemPicture(p, g->config(), doll, {12, 12, 72, 72});
                          else
                              d.text({0, 24, 96, 48}, std::to_string(k), 40, ring, plat::Align::Center, true);
                      }}});
        places.push_back(cls);
    }
    SlotSetSpec board{.scene = "zoom22",
                      .holder = "dollMc",
                      .hitPart = "dhit",
                      .flagPrefix = "doll_hitted",
                      .count = 5,
                      .choice = PlaceChoice::Fixed,
                      .fixed = {{"i6"}, {"i13"}, {"i15"}, {"i17"}, {"i18"}},
                      .groupFlag = "alldoll_hitted",
                      .completion = SetCompletion::PlayLater,
                      .delayMs = 300,
                      .partPrefix = "d",
                      .opening = {.frames = 11, .rewards = {Reward::of(19, 480, 70, 90)}},
                      .look = {.w = 560, .h = 300, .emoji = "", .openEmoji = ""},
                      .placeSize = 96,
                      .placeClasses = places};
    board.children = {area(lib, "raher_418", "dhit", {120, 20, 320, 120}, 11)};
    addSlotSet(c, lib, "raher_418", board);
    // The board stands in its frame; the places draw themselves.
    lib.extend("raher_418").draw = [](const Clip& k, plat::Painter& p) {
        engine::look::board(p, 560, 300, static_cast<const FamilyClip&>(k).atEnd());
    };

    // The lamp: the plug goes in the wall socket, then the switch on its cord
    // lights it and its light shows the lamp lock's code on the wall.
    StagedClipSpec lamp;
    lamp.stages = {StageSpec{.frame = 1, .flag = "plug_hitted", .trigger = Trigger::Drop},
                   StageSpec{.frame = 7,
                             .label = "a2",
                             .flag = "open1",
                             .trigger = Trigger::Click,
                             .part = "mc",
                             .handler = "movefun1"}};
    lamp.opening = {.frames = 20};
    lamp.look = {.w = 420, .h = 300, .draw = [](const Clip& k, plat::Painter& p) {
                     int f = k.currentFrame();
                     look::Decor d(p);
                     if (f == 20)
                         d.radial(plat::Painter::ellipsePoints({-60, -140, 420, 320}), {150, 20}, 210,
                                  Color::rgb(0xFFF1B8, 150), Color::rgb(0xFFF1B8, 0));
                     scenery::drawPiece(p, "lamp", kLampPiece, {.lit = f == 20});
                     // Plugged in, its cord runs from the socket to the lamp's foot.
                     if (f >= 7) {
                         d.line({kSocket.x + kSocket.w / 2, kSocket.y + kSocket.h / 2},
                                {kLampPiece.x + kLampPiece.w / 2, kLampPiece.bottom() - 8},
                                Color::rgb(0x2A2420), 3);
                         d.picture({kSocket.x + 10, kSocket.y + 10, kSocket.w - 20, kSocket.h - 20}, "🔌");
                     }
                 }};
    lamp.children = {area(lib, "tjrs_309", "phit", kSocket, 6, DropAreaKind::Socket),
                     {"LampCode", "code", 20, 20, 0, -110}};
    defineStagedClip(lib, "tjrs_309", lamp);
    // The switch on the cord, where the family puts the click part (under the clip).
    lib.extend("tjrs_309.mc2").draw = [](const Clip&, plat::Painter& p) {
        const plat::Rect at{kSwitch.x - 150, kSwitch.y - 330, kSwitch.w, kSwitch.h};
        p.rect(at, Color::rgb(0xF2EEE4), Color::rgb(0x5A544A), 2, 8);
        p.rect({at.x + at.w * 0.3, at.y + 6, at.w * 0.4, at.h - 12}, Color::rgb(0xC84A3A), {}, 0, 4).hit =
            false;
    };

    // The number plate: the missing piece, then the duster shows the plate lock's code.
    StagedClipSpec plate;
    plate.stages = {StageSpec{.frame = 1, .flag = "piece_hitted", .trigger = Trigger::Drop},
                    StageSpec{.frame = 10, .label = "a2", .flag = "duster_hitted", .trigger = Trigger::Drop}};
    plate.opening = {.frames = 39};
    plate.look = {.w = 520, .h = 300, .draw = drawPlate};
    plate.children = {area(lib, "tz_446", "phit", {360, 60, 120, 170}),
                      {"tz_446.dhit", "dhit", 10, 10, 40, 60},
                      {"PlateCode", "code", 39, 39, 70, 60}};
    defineDropArea(lib, "tz_446.dhit", {.area = {0, 0, 440, 170}, .kind = DropAreaKind::Bare});
    defineStagedClip(lib, "tz_446", plate);

    // The way out: the lever goes in the socket on the door, its handle is
    // pulled and the door opens.
    const plat::Rect near = kit::nearBox({.kind = "door"});
    const plat::Rect socket{near.w / 2 - 35, near.h * 0.52, 70, 70};
    StagedClipSpec door;
    door.stages = {StageSpec{.frame = 1, .flag = "lever_hitted", .trigger = Trigger::Drop},
                   StageSpec{.frame = 13,
                             .label = "a2",
                             .flag = "open3",
                             .trigger = Trigger::Click,
                             .part = "mc",
                             .handler = "movefun3"}};
    door.opening = {.frames = 118, .holdLock = true, .ending = Ending::Exit, .exitDelayMs = 500};
    door.look = {.w = near.w, .h = near.h, .draw = [near, socket](const Clip& k, plat::Painter& p) {
                     int f = k.currentFrame();
                     scenery::drawPiece(p, "door", {0, 0, near.w, near.h}, {.open = f >= 60});
                     if (f > 13 && f < 60) {
                         // The lever pulled down, turning the bolt.
                         look::Decor d(p);
                         plat::Point hub{socket.x + socket.w / 2, socket.y + socket.h / 2};
                         d.line(hub, {hub.x + 40, hub.y + 60}, Color::rgb(0x3A3F46), 12);
                         d.circle(hub.x, hub.y, 14, Color::rgb(0x6A727C), Color::rgb(0x2A2E34), 2);
                     }
                 }};
    door.children = {area(lib, "srtjytdj_321", "lhit", socket, 12, DropAreaKind::Hole)};
    defineStagedClip(lib, "srtjytdj_321", door);
    // The lever standing in its socket, up: what the player pulls. The family
    // puts the click part under the door; it draws itself over the socket.
    lib.extend("srtjytdj_321.mc2").draw = [near, socket](const Clip&, plat::Painter& p) {
        plat::Point hub{socket.x + socket.w / 2 - (near.w - 120) / 2, socket.y + socket.h / 2 - near.h - 30};
        p.polygon(
            {{hub.x - 8, hub.y}, {hub.x + 8, hub.y}, {hub.x + 30, hub.y - 80}, {hub.x + 14, hub.y - 84}},
            Color::rgb(0x4A525C), Color::rgb(0x2A2E34), 2);
        p.circle(hub.x + 22, hub.y - 86, 14, Color::rgb(0xC84A3A), Color::rgb(0x7A2A20), 2).hit = false;
        p.circle(hub.x, hub.y, 14, Color::rgb(0x6A727C), Color::rgb(0x2A2E34), 2).hit = false;
    };

    defineLinkButton(lib, "arjcopy2_13",
                     {.address = kDeveloperPage, .caption = "More games", .emoji = "🕹️"});
}

} // namespace level25
