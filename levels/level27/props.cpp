// The level's clips that are not locks: the three targets of the drop rules,
// the TV and the hatch that take an item and then a click, the cabinet, the
// bulb board, the places of both boards, the door and the way out. Each is
// drawn as the thing it is, in the box its close-up shows it near in.
//
//   class              instance   where   drawn as    takes             gives
//   Symbol6copy6_211   smc        zoom6   stone       Star (4)          Key (5)
//   Wegcopy2_61        kmc        zoom7   woodbox     Key (5)           Button (6)
//   vh7copy_216        mirrorMc   zoom9   mirror      Hammer (7)        - (the wall safe's code)
//   wta_246            tvMc       zoom13  tv          Remote (9), click - (open2: the first number of the board's dial)
//   ydkdty_187         rollMc     zoom23  flap        Lever (13), click Bulb (14)
//   arhcopy_171        cabinet    zoom5   cabinet     click             Button (2)
//   a4qh5e_175         bulbMc     zoom25  board       four bulbs        - (the safe's code)
//   YUY_300            doorMc     zoom27  door        Key (16), click   - (open4: on to main1)
//   dgrryry4y5_87      exitMc     main1   door        -                 plays once open4, and the level ends

#include "levels/level27/level.h"

#include "engine/families/slot_set.h"
#include "engine/game_mc.h"
#include "engine/scenery.h"

namespace level27 {

using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Rect;

namespace {

// A drop area of its owner drawn as the fitting it is, at (x, y) of the owner.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, DropAreaKind kind,
                     Rect at) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind}, at.x, at.y);
}

// A part of a box, by fractions of its width and height.
Rect partOf(Rect box, double x, double y, double w, double h) {
    return {box.w * x, box.h * y, box.w * w, box.h * h};
}

void defineTargets(plat::Library& lib) {
    // The star's hollow in the stone, the little box's keyhole, the mirror's glass.
    struct Row {
        const char* cls;
        const char* flag;
        const char* hit;
        const char* piece;
        DropAreaKind kind;
        Rect at; // of the piece's box, by fractions
        int frames;
        int item;
        const char* note;
    };
    const Row rows[] = {
        {"Symbol6copy6_211",
         "star_hitted",
         "shit",
         "stone",
         DropAreaKind::Hole,
         {0.38, 0.42, 0.24, 0.2},
         32,
         5,
         ""},
        {"Wegcopy2_61",
         "key_hitted1",
         "khit",
         "woodbox",
         DropAreaKind::Keyhole,
         {0.38, 0.42, 0.14, 0.3},
         44,
         6,
         ""},
        {"vh7copy_216",
         "hammer_hitted",
         "hhit",
         "mirror",
         DropAreaKind::Bare,
         {0.2, 0.15, 0.6, 0.7},
         32,
         0,
         "MirrorNote"},
    };
    for (const Row& r : rows) {
        Rect near = nearOf(r.piece);
        ReactClipSpec s{.flag = r.flag};
        s.opening = {.frames = r.frames};
        if (r.item) s.opening.rewards = {Reward::of(r.item, 0, 0, 80)};
        s.look = {.w = near.w, .h = near.h, .piece = r.piece};
        s.children = {area(lib, r.cls, r.hit, r.kind, partOf(near, r.at.x, r.at.y, r.at.w, r.at.h))};
        if (*r.note) {
            // A card hidden behind the glass, lying in the broken mirror.
            Rect note = noteBox(r.note);
            s.children.push_back({r.note, "note", r.frames, r.frames, (near.w - note.w) / 2, near.h * 0.4});
        }
        defineReactClip(lib, r.cls, s);
    }

    // The TV on its stand: the remote turns it on, a tap on its screen changes
    // the channel to the one that shows the board dial's first number.
    Rect tvBox = nearOf("tv");
    StagedClipSpec tv;
    tv.stages = {
        {.frame = 1, .flag = "remote_hitted", .trigger = Trigger::Drop, .accepts = 9, .hitPart = "rhit"},
        {.frame = 11, .label = "a2", .flag = "open2", .trigger = Trigger::Click, .handler = "movefun2"}};
    tv.opening = {.frames = 37};
    tv.look = {.w = tvBox.w, .h = tvBox.h, .draw = [tvBox](const Clip& c, plat::Painter& p) {
                   scenery::drawPiece(p, "tv", {0, 0, tvBox.w, tvBox.h}, {.lit = c.currentFrame() > 1});
               }};
    Rect screen = scenery::inside("tv", {0, 0, tvBox.w, tvBox.h});
    Rect note = noteBox("TvNote");
    tv.children = {
        area(lib, "wta_246", "rhit", DropAreaKind::Bare, screen),
        {"TvNote", "note", 37, 37, screen.x + (screen.w - note.w) / 2, screen.y + (screen.h - note.h) / 2}};
    defineStagedClip(lib, "wta_246", tv);
    tapOnThing(lib, "wta_246", "mc", 2, screen);

    // The hatch in the attic wall: the lever goes into its crank hole, a pull
    // winds it open on a bulb.
    Rect flap = nearOf("flap");
    StagedClipSpec roll;
    roll.stages = {
        {.frame = 1, .flag = "lever_hitted", .trigger = Trigger::Drop, .accepts = 13, .hitPart = "lhit"},
        {.frame = 18, .label = "a2", .flag = "open3", .trigger = Trigger::Click, .handler = "movefun3"}};
    roll.opening = {.frames = 40, .rewards = {Reward::of(14, 0, 0, 80)}};
    roll.look = {.w = flap.w, .h = flap.h, .piece = "flap"};
    roll.children = {
        area(lib, "ydkdty_187", "lhit", DropAreaKind::Hole, partOf(flap, 0.74, 0.36, 0.12, 0.12))};
    defineStagedClip(lib, "ydkdty_187", roll);

    // The cabinet opens with a click on its doors.
    Rect cab = nearOf("cabinet");
    OpenerSpec cabinet = OpenerSpec::movefun(1, 14);
    cabinet.opening.rewards = {Reward::of(2, 0, 0, 80)};
    cabinet.look = {.w = cab.w, .h = cab.h, .piece = "cabinet"};
    defineOpener(lib, "arhcopy_171", cabinet);
}

// A place of a board: empty (on the button board, a socket) until a piece
// goes in, then the piece placed there, in its own picture.
void definePlace(plat::Library& lib, const std::string& className, const std::string& flag, int frames,
                 bool socket) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = frames};
    s.look = {.w = 80, .h = 80, .draw = [flag, socket](const Clip& c, plat::Painter& p) {
                  if (socket) scenery::drawFitting(p, scenery::Fitting::Socket, {0, 0, 80, 80});
                  const GameMc* g = gameOf(c);
                  int item = g && c.currentFrame() > 1 ? placedItem(*g, flag) : 0;
                  if (item > 0) art::itemPicture(p, g->config(), item, {0, 0, 80, 80});
              }};
    defineReactClip(lib, className, s);
}

void defineBoardPlaces(plat::Library& lib) {
    const char* buttons[] = {"GHFK_205", "HFU_207", "JEF_208", "UED_209"};
    for (int k = 0; k < 4; ++k)
        definePlace(lib, buttons[k], "button_hitted" + std::to_string(k + 1), k == 0 ? 16 : 15, true);
    // The places draw their sockets; the area over them takes the buttons.
    defineDropArea(lib, "ButtonHole", {.area = {0, 0, 380, 100}, .kind = DropAreaKind::Bare});

    const char* bulbs[] = {"DDFS_177", "GJH_180", "HFJC_182", "Symbol3_184"};
    for (int k = 0; k < 4; ++k)
        definePlace(lib, bulbs[k], "bulb_hitted" + std::to_string(k + 1), 25, false);
}

void defineWayOut(plat::Library& lib) {
    // The door in front of the way out: the key unlocks it, a click opens it and
    // the game goes on to the hall, where the way out is; a door already open
    // sends the game on at once.
    Rect near = nearOf("door");
    StagedClipSpec door;
    door.stages = {
        {.frame = 1, .flag = "key_hitted2", .trigger = Trigger::Drop, .accepts = 16, .hitPart = "khit"},
        {.frame = 16, .label = "a2", .flag = "open4", .trigger = Trigger::Click, .handler = "movefun4"}};
    door.opening = {.frames = 17, .lock = false, .goScene = "main1"};
    door.look = {.w = near.w, .h = near.h, .piece = "door"};
    door.children = {
        area(lib, "YUY_300", "khit", DropAreaKind::Keyhole, partOf(near, 0.7, 0.44, 0.14, 0.14))};
    defineStagedClip(lib, "YUY_300", door);

    // The way out is the hall's door itself: shut, a tap on it leads to its
    // close-up; shown open, it swings open on the daylight outside, input goes
    // off at frame 17 and the level ends 500 ms after frame 35.
    Rect box = hallDoor();
    StagedClipSpec exit;
    exit.stages = {{.frame = 1, .flag = "open4"}};
    exit.opening = {.frames = 35,
                    .lockFrame = 17,
                    .holdLock = true,
                    .ending = Ending::Exit,
                    .exitDelayMs = 500,
                    .replayOnEntry = true};
    exit.look = {.w = box.w, .h = box.h, .draw = [box](const Clip& c, plat::Painter& p) {
                     int f = c.currentFrame();
                     scenery::drawPiece(p, "door", {0, 0, box.w, box.h}, {.open = f > 1});
                     if (f <= 1) return;
                     // Daylight through the opening, brighter as the door swings.
                     Rect in = scenery::inside("door", {0, 0, box.w, box.h});
                     double a = std::min(1.0, f / 20.0);
                     p.radial(plat::Painter::corners(in), {in.x + in.w / 2, in.bottom()}, in.h,
                              Color::rgb(0xFFF3C4, static_cast<uint8_t>(230 * a)), Color::rgb(0xFFD27A, 0))
                         .hit = false;
                 }};
    plat::ClipClass& tag = lib.define("dgrryry4y5_87.door");
    tag.init = [](Clip& k) { k.buttonMode = true; };
    tag.draw = [box](const Clip&, plat::Painter& p) {
        p.rect({0, 0, box.w, box.h}, Color::rgb(0x000000, 1));
    };
    exit.children = {{"dgrryry4y5_87.door", "zoom27", 1, 1, 0, 0}};
    defineStagedClip(lib, "dgrryry4y5_87", exit);
    lib.extend("dgrryry4y5_87").labels[2] = "a2";
}

} // namespace

void tapOnThing(plat::Library& lib, const std::string& className, const std::string& part, int stop,
                Rect at) {
    std::string partClass = className + "." + part + std::to_string(stop);
    lib.extend(partClass).draw = [at](const Clip&, plat::Painter& p) {
        p.rect({0, 0, at.w, at.h}, Color::rgb(0x000000, 1));
    };
    for (plat::Placement& pl : lib.extend(className).children)
        if (pl.className == partClass) pl.x = at.x, pl.y = at.y;
}

void defineProps(plat::Library& lib) {
    defineTargets(lib);
    defineBoardPlaces(lib);
    defineWayOut(lib);
}

} // namespace level27
