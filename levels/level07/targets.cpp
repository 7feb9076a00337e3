// Targets the player drops things on: the flower pot, the window, the fridge
// and the heavy door react once; the stand, the cup and the first door have
// two stages (a drop, then a drop or a click). Each is the thing it is, seen
// near: the fridge and the doors are their pieces, the others drawn on the
// pieces they are.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Painter;

namespace {

// A place the item is dropped on, drawn as what it is, on frames [from, to] of its owner.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, DropAreaKind kind,
                     plat::Rect at, int from = 1, int to = 1) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind}, at.x, at.y, from,
                           to);
}

// Where a target drawn here stands in its close-up, and how large.
constexpr double kW = 480, kH = 300;

// The flower pot, seen near: four tall flowers until the scissors cut them,
// then the leaves alone; the cut flowers lie on the floor beside it.
void definePot(plat::Library& lib) {
    const plat::Rect pot{40, 0, 200, kH};
    ReactClipSpec s{.flag = "scissor_hitted"};
    s.opening = {.frames = 68};
    for (int k = 0; k < 4; ++k)
        s.opening.rewards.push_back(
            {.pickUp = {.item = 2 + k, .flag = "flower_taken" + std::to_string(k + 1), .lying = true},
             .x = 300 + 56.0 * k,
             .y = 90.0 + (k % 2) * 120});
    s.look.draw = [pot](const Clip& c, Painter& p) {
        int f = c.currentFrame();
        bool cut = f == c.totalFrames();
        p.rect({0, 0, kW, kH}, Color::rgb(0x000000, 1));
        scenery::drawPiece(p, cut ? "plant" : "flowerpot", pot);
        if (f > 1 && !cut) {
            // The scissors snip along the stems.
            double t = double(f - 2) / (c.totalFrames() - 3);
            look::item(c, p, 1, {pot.x + pot.w * (0.1 + 0.6 * t), pot.y + 40, 70, 70});
        }
    };
    s.children = {area(lib, "Symbol48_32", "shit", DropAreaKind::Bare, {pot.x + 20, 0, pot.w - 40, 140})};
    defineReactClip(lib, "Symbol48_32", s);
}

// The window, seen near: misted over until the cloth wipes it, then clear,
// with the box lock's code traced on the glass.
void defineWindow(plat::Library& lib) {
    const plat::Rect box = kit::nearBox({.kind = "window"});
    const plat::Rect glass{box.w * 0.12, box.h * 0.08, box.w * 0.76, box.h * 0.72};
    ReactClipSpec s{.flag = "cloth_hitted"};
    s.opening = {.frames = 23};
    s.look.draw = [box, glass](const Clip& c, Painter& p) {
        int f = c.currentFrame(), last = c.totalFrames();
        scenery::drawPiece(p, "window", {0, 0, box.w, box.h}, {.full = f < last});
        // The cloth wiping across the glass.
        double t = double(f - 1) / (last - 1);
        if (f > 1 && f < last)
            look::item(c, p, 8, {glass.x + glass.w * (1 - t) * 0.7, glass.y + glass.h * 0.4, 70, 70});
    };
    plat::ClipClass& clue = lib.define("WindowClue");
    clue.init = [](Clip& k) { k.mouseEnabled = false; };
    clue.draw = [glass](const Clip&, Painter& p) {
        // Traced by a finger on the clean glass.
        art::answerText(p, dialLock("Symbol81_253"), {0, 0, glass.w, glass.h * 0.5}, 56,
                        Color::rgb(0xFFFFFF, 230));
    };
    s.children = {area(lib, "Symbol68_232", "chit", DropAreaKind::Bare, glass),
                  {"WindowClue", "clue", 23, 23, glass.x, glass.y + glass.h * 0.25}};
    defineReactClip(lib, "Symbol68_232", s);
}

// The fridge, seen near: the key in the keyhole on its door opens it, the
// tomato and the cabbage inside.
void defineFridge(plat::Library& lib) {
    const plat::Rect box = kit::nearBox({.kind = "fridge"});
    ReactClipSpec s{.flag = "fridgekey_hitted"};
    s.opening = {.frames = 17, .rewards = {Reward::of(26, 0, 0, 80), Reward::of(27, 0, 0, 80)}};
    s.look = {.w = box.w, .h = box.h, .caption = "", .piece = "fridge"};
    s.children = {
        area(lib, "Symbol37copy4_293", "khit", DropAreaKind::Keyhole, {box.w * 0.26, box.h * 0.44, 48, 70})};
    defineReactClip(lib, "Symbol37copy4_293", s);
}

// The heavy door, seen near: the old key in its keyhole, and once open the
// way through to the cold room.
void defineHeavyDoor(plat::Library& lib) {
    const plat::Rect box = kit::nearBox({.kind = "door"});
    kit::defineDoorway(lib, "ColdRoomDoorway", {0, 0, box.w, box.h});
    ReactClipSpec s{.flag = "key_hitted1"};
    s.opening = {.frames = 17};
    s.look = {.w = box.w, .h = box.h, .caption = "", .piece = "door:grey"};
    plat::Point way = kit::doorwayAt({0, 0, box.w, box.h});
    s.children = {area(lib, "bfb_273", "khit", DropAreaKind::Keyhole, {box.w * 0.66, box.h * 0.42, 56, 80}),
                  {"ColdRoomDoorway", "main4", 17, 17, way.x, way.y}};
    defineReactClip(lib, "bfb_273", s);
}

// The first door, seen near: a hole where its handle belongs; the handle in
// it, the door itself is what the player turns, and once open the way
// through to the pantry.
void defineDoor(plat::Library& lib) {
    const plat::Rect box = kit::nearBox({.kind = "door"});
    kit::defineDoorway(lib, "PantryDoorway", {0, 0, box.w, box.h});
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "handle_hitted", .trigger = Trigger::Drop},
        {.frame = 8, .label = "a2", .flag = "open2", .trigger = Trigger::Click, .handler = "movefun1"}};
    s.opening = {.frames = 24};
    s.look = {.w = box.w, .h = box.h, .caption = "", .piece = "door"};
    plat::Point way = kit::doorwayAt({0, 0, box.w, box.h});
    s.children = {area(lib, "Symbol8copy4_16", "hhit", DropAreaKind::Hole,
                       {box.w * 0.815 - 34, box.h * 0.535 - 34, 68, 68}),
                  {"PantryDoorway", "main2", 24, 24, way.x, way.y}};
    defineStagedClip(lib, "Symbol8copy4_16", s);
}

// The stand, seen near: an empty side table; the scale put on it, then the
// ball in its pan, and the scale's display shows the drawers' code.
void defineStand(plat::Library& lib) {
    const plat::Rect box{0, 0, kStandW, kStandH};
    const plat::Rect stand{60, 170, 240, 290};
    const double top = stand.y + stand.h * scenery::kind("sidetable").topAt;
    const plat::Rect scale{80, top - 170, 200, 180};
    StagedClipSpec s;
    s.stages = {{.frame = 1, .flag = "obj_hitted", .trigger = Trigger::Drop},
                {.frame = 11, .label = "a2", .flag = "ball_hitted", .trigger = Trigger::Drop}};
    s.opening = {.frames = 29};
    s.look.w = box.w;
    s.look.h = box.h;
    s.look.draw = [stand, scale](const Clip& c, Painter& p) {
        int f = c.currentFrame();
        scenery::drawPiece(p, "sidetable", stand);
        if (f > 1) scenery::drawPiece(p, "scale", scale, {.full = f > 11});
        if (f > 11) {
            // The ball lies in the pan that sank.
            double s = scale.w * 0.2;
            look::item(c, p, 9, {scale.x + scale.w * 0.16 - s / 2, scale.y + scale.h * 0.44, s, s});
        }
    };
    plat::ClipClass& reading = lib.define("StandReading");
    reading.init = [](Clip& k) { k.mouseEnabled = false; };
    reading.draw = [](const Clip&, Painter& p) {
        // The scale's display on the stand's front.
        art::Decor d(p);
        d.rect({0, 0, 170, 70}, Color::rgb(0x0E2A12), Color::rgb(0x3A4A3A), 4, 8);
        art::answerText(p, dialLock("Symbol59_56"), {6, 4, 158, 62}, 40, Color::rgb(0x9CF09C));
    };
    // The drop takes the scale on the empty top, then the ball in the scale's pan.
    defineDropArea(lib, "Symbol58_51.top", {.area = {0, 0, scale.w, 40}, .kind = DropAreaKind::Plate});
    defineDropArea(lib, "Symbol58_51.pan", {.area = {0, 0, scale.w, scale.h}, .kind = DropAreaKind::Bare});
    s.children = {{"Symbol58_51.top", "ohit", 1, 1, scale.x, top - 30},
                  {"Symbol58_51.pan", "ohit", 11, 11, scale.x, scale.y},
                  {"StandReading", "reading", 29, 29, box.w / 2 - 85, top + 30}};
    defineStagedClip(lib, "Symbol58_51", s);
}

// The music box cup, seen near: a china cup on its saucer with an empty
// socket on its side; the button set in it takes the press, and the lid
// lifts on the scroll inside.
void defineCup(plat::Library& lib) {
    const plat::Rect near = kit::nearBox({.kind = "lidcup"}), cup{0, 0, near.w, near.h};
    const plat::Rect mouth = scenery::inside("lidcup", cup);
    const double side = mouth.w * 0.5;
    const plat::Rect socket{mouth.x + (mouth.w - side) / 2, mouth.bottom() + side * 0.45, side, side};
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "button_hitted", .trigger = Trigger::Drop},
        {.frame = 10, .label = "a2", .flag = "open3", .trigger = Trigger::Click, .handler = "movefun3"}};
    s.opening = {.frames = 21, .rewards = {Reward::of(13, mouth.x + mouth.w / 2, mouth.y + mouth.h / 2, 70)}};
    s.look.w = cup.w;
    s.look.h = cup.h;
    s.look.draw = [cup, socket](const Clip& c, Painter& p) {
        int f = c.currentFrame();
        scenery::drawPiece(p, "lidcup", cup, {.open = f > 10});
        // The button going into its socket.
        if (f >= 2 && f < 10) look::item(c, p, 12, socket);
    };
    s.children = {area(lib, "Symbol67_228", "bhit", DropAreaKind::Socket, socket)};
    defineStagedClip(lib, "Symbol67_228", s);
    // The button set in the socket is what the player presses: it glows until pressed.
    lib.extend("Symbol67_228.mc2").draw = [socket](const Clip& c, Painter& p) {
        p.circle(socket.w / 2, socket.h / 2, socket.w / 2, Color::rgb(0xFFE08A, 90));
        look::item(c, p, 12, {6, 6, socket.w - 12, socket.h - 12});
    };
    for (plat::Placement& child : lib.extend("Symbol67_228").children)
        if (child.name == "mc") child.x = socket.x, child.y = socket.y;
}

} // namespace

void defineTargets(plat::Library& lib) {
    definePot(lib);
    defineWindow(lib);
    defineFridge(lib);
    defineHeavyDoor(lib);
    defineDoor(lib);
    defineStand(lib);
    defineCup(lib);
}

} // namespace level07
