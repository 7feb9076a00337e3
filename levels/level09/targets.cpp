// Targets the player drops things on: nine react once and give a reward, two
// take two items in turn, and the remote in the close-up of item 13 opens, takes
// two batteries and gives the working remote.

#include "levels/level09/level.h"

#include <algorithm>

namespace level09 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A target seen near: the piece of its room it is, as large as the kit stands
// that piece near, with the place that takes the item drawn on it as what it is.
plat::Rect nearOf(const std::string& kind) {
    plat::Rect box = kit::nearBox({.kind = kind});
    return {0, 0, box.w, box.h};
}

// Where on the piece the item goes, as fractions of the piece's box, and what
// that place is.
struct Fitting {
    DropAreaKind kind;
    double x, y, w, h;
};

// The drop area `mc` on the frames [from, to] of `owner`, at `fit` on a piece of `box`.
plat::Placement hitFor(plat::Library& lib, const std::string& owner, int item, const Fitting& fit,
                       plat::Rect box, int from, int to) {
    std::string cls = owner + ".hit" + std::to_string(item);
    plat::Rect area{0, 0, fit.w * box.w, fit.h * box.h};
    defineDropArea(lib, cls, {.area = area, .kind = fit.kind});
    return {cls, "mc", from, to, fit.x * box.w, fit.y * box.h};
}

// The piece, open once `open` holds, full once `full` holds.
plat::DrawFn drawAs(std::string kind, plat::Rect box,
                    std::function<scenery::State(const FamilyClip&)> state) {
    return [kind, box, state](const Clip& c, plat::Painter& p) {
        scenery::drawPiece(p, kind, box, state(static_cast<const FamilyClip&>(c)));
    };
}

// Where a reward lies: inside the opened piece, on its floor.
Reward lyingIn(int item, const std::string& kind, plat::Rect box) {
    plat::Rect in = scenery::inside(kind, box);
    return Reward::of(item, in.x + in.w / 2, in.bottom() - 40);
}

struct ReactRow {
    const char* className;
    const char* flag;
    int frames;
    int item;   // the item it waits for
    int reward; // what its last frame offers
    const char* kind;
    Fitting fit;
    bool fills;       // drawn full, not open, once it has reacted
    plat::Rect box{}; // where it is seen other than near (an item's close-up)
};

const ReactRow kReacts[] = {
    {"Symbol7copy3_208",
     "lighter_hitted",
     22,
     3,
     4,
     "strongbox",
     {DropAreaKind::Slot, 0.62, 0.3, 0.2, 0.16},
     false},
    {"Symbol5_185", "cloth_hitted", 20, 4, 5, "locker", {DropAreaKind::Keyhole, 0.62, 0.42, 0.2, 0.1}, false},
    {"ddffd_220", "zip_hitted", 27, 6, 7, "pipe", {DropAreaKind::Bare, 0.16, 0.58, 0.58, 0.36}, false},
    {"esrjsrtj_271", "key_hitted3", 66, 15, 16, "pad", {DropAreaKind::Bare, 0.05, 0.05, 0.9, 0.9}, true},
    {"Symbol30copy2_353", "hitFin4", 24, 30, 23, "display", {DropAreaKind::Bare, 0.1, 0.1, 0.8, 0.5}, false},
    {"Symbol59_359", "hitFin5", 12, 23, 24, "clock", {DropAreaKind::Bare, 0.2, 0.2, 0.6, 0.6}, false},
    {"Symbol58_349", "hitFin6", 18, 24, 25, "toolcase", {DropAreaKind::Hole, 0.78, 0.45, 0.16, 0.3}, false},
    {"Symbol8copy3_369",
     "hitFin7",
     36,
     19,
     28,
     "glass",
     {DropAreaKind::Bare, 0.05, 0.05, 0.9, 0.9},
     true,
     {0, 0, 220, 320}},
};

// The drinking glass seen in its item close-up: clear, tapering to its foot, a
// shine down one side; full, milk up to near its rim.
void drawGlass(plat::Painter& p, plat::Rect b, bool full) {
    look::Decor d(p);
    auto at = [&](double x, double y) { return plat::Point{b.x + b.w * x, b.y + b.h * y}; };
    std::vector<plat::Point> outline{at(0.12, 0.04), at(0.88, 0.04), at(0.78, 0.96), at(0.22, 0.96)};
    p.polygon(outline, Color::rgb(0xDDEEF6, 60), Color::rgb(0xE8F4FA, 200), 3);
    d.ellipse({b.x + b.w * 0.1, b.bottom() - b.h * 0.03, b.w * 0.8, b.h * 0.06}, Color::rgb(0x000000, 60),
              {});
    if (full)
        d.polygon({at(0.16, 0.18), at(0.84, 0.18), at(0.78, 0.93), at(0.22, 0.93)}, Color::rgb(0xF6F3EA, 235),
                  Color::rgb(0xFFFFFF, 255), 1);
    d.ellipse({b.x + b.w * 0.12, b.y + b.h * 0.01, b.w * 0.76, b.h * 0.06}, {}, Color::rgb(0xFFFFFF, 200), 2);
    d.polygon({at(0.2, 0.1), at(0.27, 0.1), at(0.3, 0.85), at(0.26, 0.85)}, Color::rgb(0xFFFFFF, 110), {});
}

void defineReacts(plat::Library& lib) {
    for (const ReactRow& r : kReacts) {
        plat::Rect box = r.box.w > 0 ? r.box : nearOf(r.kind);
        ReactClipSpec s{.flag = r.flag};
        s.opening = {.frames = r.frames, .rewards = {lyingIn(r.reward, r.kind, box)}};
        bool fills = r.fills;
        s.look = {.w = box.w, .h = box.h};
        if (std::string(r.kind) == "glass")
            s.look.draw = [box](const Clip& c, plat::Painter& p) {
                drawGlass(p, box, static_cast<const FamilyClip&>(c).atEnd());
            };
        else
            s.look.draw = drawAs(r.kind, box, [fills](const FamilyClip& c) {
                return fills ? scenery::State{.full = c.atEnd()} : scenery::State{.open = c.atEnd()};
            });
        s.children = {hitFor(lib, r.className, r.item, r.fit, box, 1, 1)};
        defineReactClip(lib, r.className, s);
    }
}

// Two items in turn: the first at frame 1, the second at the middle stop.
struct TwoStage {
    const char* className;
    const char* kind;
    int first;
    const char* flag1;
    Fitting fit1;
    int middle, second;
    const char* flag2;
    Fitting fit2;
    int frames;
    int reward; // 0: none
};

void defineTwoStage(plat::Library& lib, const TwoStage& t) {
    plat::Rect box = nearOf(t.kind);
    StagedClipSpec s;
    s.stages = {{.frame = 1, .flag = t.flag1, .trigger = Trigger::Drop},
                {.frame = t.middle, .label = "a2", .flag = t.flag2, .trigger = Trigger::Drop}};
    s.opening = {.frames = t.frames};
    if (t.reward) s.opening.rewards = {lyingIn(t.reward, t.kind, box)};
    s.children = {hitFor(lib, t.className, t.first, t.fit1, box, 1, 1),
                  hitFor(lib, t.className, t.second, t.fit2, box, t.middle, t.middle)};
    s.look = {.w = box.w, .h = box.h};
    s.look.draw = drawAs(t.kind, box, [](const FamilyClip& c) { return scenery::State{.open = c.atEnd()}; });
    defineStagedClip(lib, t.className, std::move(s));
}

// The pond on room 7's floor: the net dropped in it comes up holding the
// second net (item 31).
void definePond(plat::Library& lib) {
    const double w = kPondBox.w, h = kPondBox.h;
    ReactClipSpec s{.flag = "hitFin3"};
    s.opening = {.frames = 16, .rewards = {Reward::of(31, w / 2, h / 2, 60)}};
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        look::Decor d(p);
        std::vector<plat::Point> rim = plat::Painter::ellipsePoints({0, 0, w, h});
        d.shadow(rim, Color::rgb(0x000000, 80), 6);
        d.polygon(rim, Color::rgb(0x8A8E92), Color::rgb(0x5A5E62), 3);
        plat::Rect water{10, 8, w - 20, h - 16};
        d.radial(plat::Painter::ellipsePoints(water), {w / 2, h * 0.6}, w / 2, Color::rgb(0x2E6F8E),
                 Color::rgb(0x173A4E));
        d.ellipse({w * 0.2, h * 0.3, w * 0.25, h * 0.14}, Color::rgb(0xFFFFFF, 50), {});
        if (c.currentFrame() == 1) d.circle(w * 0.66, h * 0.58, 5, Color::rgb(0xF5C451, 220));
        int f = c.currentFrame();
        if (f > 1) {
            double r = 10 + f * 4;
            d.ellipse({w / 2 - r, h / 2 - r / 3, 2 * r, 2 * r / 1.5}, {}, Color::rgb(0xFFFFFF, 90), 2);
        }
    };
    s.children = {kit::dropAreaOn(lib, "Symbol67_329", "mc",
                                  {.area = {0, 0, w - 60, h - 30}, .kind = DropAreaKind::Bare}, 30, 15)};
    defineReactClip(lib, "Symbol67_329", s);
}

// The remote, standing large in its item close-up; its battery bay and the two
// beds in it, where the batteries go.
constexpr double kRemoteW = 600, kRemoteH = 540;
constexpr plat::Rect kRemoteBox{205, 10, 190, 520};

plat::Rect batteryBed(int k) {
    plat::Rect bay = scenery::inside("remote", kRemoteBox);
    return {bay.x + bay.w * (0.06 + 0.47 * k), bay.y + bay.h * 0.05, bay.w * 0.41, bay.h * 0.9};
}

// A battery place of the remote: empty, only the bed shows; filled, the battery
// put in lies in it.
void defineBatteryPlace(plat::Library& lib, const std::string& cls, const std::string& flag) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = 14};
    plat::Rect bed = batteryBed(0);
    s.look.draw = [flag, bed](const Clip& c, plat::Painter& p) {
        plat::Rect r{0, 0, bed.w, bed.h};
        p.rect(r, Color::rgb(0x000000, 1));
        const GameMc* g = gameOf(c);
        int item = g && c.currentFrame() > 1 ? placedItem(*g, flag) : 0;
        if (item <= 0) return;
        double s = std::min(r.w * 1.7, r.h * 0.9);
        art::itemPicture(p, g->config(), item, {(r.w - s) / 2, (r.h - s) / 2, s, s});
    };
    defineReactClip(lib, cls, s);
}

void defineRemote(plat::Library& lib) {
    defineBatteryPlace(lib, "DFF_230", "button_hitted1");
    defineBatteryPlace(lib, "DFF_230copy", "button_hitted2");
    plat::Rect bay = scenery::inside("remote", kRemoteBox);
    defineDropArea(lib, "RemoteBatteryHit", {.area = {0, 0, bay.w, bay.h}, .kind = DropAreaKind::Bare});

    // Frame 1 closed, 3 its cover off waiting for the batteries ("a2"), 5
    // batteries in ("a3"), 6 working. Nothing in it takes the input lock. The
    // player opens the cover by tapping the remote, and turns it on by its
    // power button.
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "open9", .trigger = Trigger::Click, .handler = "movefun9", .lock = false},
        {.frame = 3, .label = "a2", .flag = "allbuttons_hitted", .trigger = Trigger::Code, .lock = false},
        {.frame = 5,
         .label = "a3",
         .flag = "open10",
         .trigger = Trigger::Click,
         .handler = "movefun10",
         .lock = false}};
    Reward working = Reward::of(27, kRemoteBox.right() + 110, kRemoteBox.y + kRemoteBox.h * 0.55, 120);
    working.pickUp.lying = true;
    s.opening = {.frames = 6, .lockFrame = 0, .unlockFrame = 0, .rewards = {working}};
    // The places stand from the open frame to the last, so a filled one plays its
    // run to the end and both show filled once the remote plays on.
    plat::Rect b1 = batteryBed(0), b2 = batteryBed(1);
    s.children = {{"RemoteBatteryHit", "chit", 3, 6, bay.x, bay.y},
                  {"DFF_230", "b1", 3, 6, b1.x, b1.y},
                  {"DFF_230copy", "b2", 3, 6, b2.x, b2.y}};
    s.look = {.w = kRemoteW, .h = kRemoteH, .draw = [](const Clip& c, plat::Painter& p) {
                  // Where it waits for a tap, the remote is the part the player taps.
                  int f = c.currentFrame();
                  if (f != 1 && f != 5)
                      scenery::drawPiece(p, "remote", kRemoteBox, {.open = true, .lit = f >= 6});
              }};
    defineStagedClip(lib, "vbvbvbvb_227", std::move(s));
    // The two click parts are the remote itself, shut (a tap slides its cover off),
    // then with its batteries in (a tap turns it on): drawn first, under the batteries.
    plat::ClipClass& remote = lib.extend("vbvbvbvb_227");
    for (plat::Placement& part : remote.children)
        if (part.name == "mc") part.x = part.y = 0;
    std::stable_partition(remote.children.begin(), remote.children.end(),
                          [](const plat::Placement& part) { return part.name == "mc"; });
    lib.extend("vbvbvbvb_227.mc1").draw = [](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "remote", kRemoteBox);
    };
    lib.extend("vbvbvbvb_227.mc3").draw = [](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "remote", kRemoteBox, {.open = true});
    };
}

} // namespace

void defineTargets(plat::Library& lib) {
    defineReacts(lib);
    definePond(lib);
    // The toy car: its screws loosened, then its wheel put on, it drives off its paper.
    defineTwoStage(lib, {"Symbol30_214",
                         "car",
                         7,
                         "key_hitted1",
                         {DropAreaKind::Screw, 0.12, 0.55, 0.22, 0.3},
                         89,
                         8,
                         "key_hitted2",
                         {DropAreaKind::Hole, 0.62, 0.55, 0.26, 0.4},
                         127,
                         9});
    // The squirrel's feeder: nuts on its plate, then a drink beside them.
    defineTwoStage(lib, {"Symbol6_290",
                         "cage",
                         21,
                         "coin_hitted1",
                         {DropAreaKind::Plate, 0.15, 0.7, 0.4, 0.18},
                         80,
                         28,
                         "coin_hitted2",
                         {DropAreaKind::Plate, 0.5, 0.7, 0.4, 0.18},
                         118,
                         0});
    defineRemote(lib);
}

} // namespace level09
