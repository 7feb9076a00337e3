// Targets the player drops things on: nine react once and give a reward, two
// take two items in turn, and the remote in the close-up of item 13 opens, takes
// two batteries and gives the working remote.

#include "levels/level09/level.h"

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

// A battery place of the remote: empty, it shows the faded battery; filled, it stands lit.
void defineBatteryPlace(plat::Library& lib, const std::string& cls, const std::string& flag) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = 14};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        bool full = c.currentFrame() > 1;
        p.rect({0, 0, 70, 110}, Color::rgb(0x1E140A), full ? Color::rgb(0x9CD67A) : look::kGold, 3, 8);
        p.picture({8, 25, 54, 54}, "🔋").hit = false;
        if (!full) p.rect({8, 25, 54, 54}, Color::rgb(0x1E140A, 170), {}, 0, 6).hit = false;
    };
    defineReactClip(lib, cls, s);
}

void defineRemote(plat::Library& lib) {
    defineBatteryPlace(lib, "DFF_230", "button_hitted1");
    defineBatteryPlace(lib, "DFF_230copy", "button_hitted2");
    defineDropArea(lib, "RemoteBatteryHit", {.area = {0, 0, 200, 150}, .kind = DropAreaKind::Bare});

    // Frame 1 closed, 3 open waiting for the batteries ("a2"), 5 batteries in ("a3"),
    // 6 working. Nothing in it takes the input lock.
    StagedClipSpec s;
    s.stages = {{.frame = 1,
                 .flag = "open9",
                 .trigger = Trigger::Click,
                 .handler = "movefun9",
                 .lock = false,
                 .caption = "Open cover",
                 .emoji = "📟"},
                {.frame = 3,
                 .label = "a2",
                 .flag = "allbuttons_hitted",
                 .trigger = Trigger::Code,
                 .lock = false,
                 .caption = "two batteries are missing",
                 .emoji = "🪛"},
                {.frame = 5,
                 .label = "a3",
                 .flag = "open10",
                 .trigger = Trigger::Click,
                 .handler = "movefun10",
                 .lock = false,
                 .caption = "Power on",
                 .emoji = "📟"}};
    s.opening = {.frames = 6, .lockFrame = 0, .unlockFrame = 0, .rewards = {Reward::of(27, 320, 120)}};
    // The places stand from the open frame to the last, so a filled one plays its
    // run to the end and both show filled once the remote plays on.
    s.children = {{"RemoteBatteryHit", "chit", 3, 6, 385, 90},
                  {"DFF_230", "b1", 3, 6, 405, 100},
                  {"DFF_230copy", "b2", 3, 6, 495, 100}};
    s.look = {.w = 600, .h = 300, .caption = "Remote", .emoji = "📟", .openEmoji = "🎮"};
    defineStagedClip(lib, "vbvbvbvb_227", std::move(s));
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
