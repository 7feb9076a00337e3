// Level 22's props: the seven pick-ups lying in close-ups, the five targets
// that a drop plays (the knife, the cracked wall, the two lamps, the
// strongbox), the star holder with its four drop rules, the staged shoe and
// cup, five one-click openers, the five-click paper fold, the exit door and
// the three share buttons. Each is drawn as the thing it is.
//
// | clip              | instance  | drawn as             | flag(s)                           | last | gives         |
// |-------------------|-----------|----------------------|-----------------------------------|------|---------------|
// | Symbol22copy_374  | kmc       | the broken knife     | cloth_hitted2                     | 19   | Wrapped Knife |
// | djydrky_120       | wall      | plaster, a loose brick | readyknife_hitted               | 40   | Lever 12      |
// | hsaecopy_378      | lightMc   | floor lamp (room)    | rocket_hitted (part zoom26 on 1, 118) | 118 | Clue Paper 15 |
// | rydtrtrtr_386     | light     | floor lamp (near)    | rocket_hitted                     | 118  | Clue Paper 15 |
// | ytktydkcopy3_249  | lockMc    | strongbox, keyhole   | key_hitted                        | 50   | Bollvane      |
// | aet_366           | starMc    | board of four stars  | star_hitted1..4, allstar_hitted   | 12   | Lever 9       |
// | ahaet_266         | shoeMc    | the shoe             | paste_hitted, open2 ("a2"), brush_hitted ("a3"), cloth_hitted1 ("a4"); "a5" at 106 | 106 | the shoe lock's code |
// | raehsej_130       | cupMc     | the cup, two slots   | lever_hitted1, lever_hitted2 ("a2"), open7 ("a3") | 45 | Box    |
// | ktykdtykcopy3_394 | opMc      | cabinet              | open1                             | 11   | -             |
// | ghjfgn_256 .. _gi_258 | op3..op6 | drawers, doors    | open3..open6                      | 10   | a digit each  |
// | jsr_396           | foldMc    | the sheet of paper   | open8, open9 ("a2" 17) .. open12 ("a5" 50) | 150 | Rocket  |
// | Symbol5copy9_387  | doorMc    | door, round hole     | hole_hitted; "a2" on its last frame | 64 | the end       |

#include "levels/level22/level.h"

#include "engine/scenery.h"

#include <cmath>
#include <map>

namespace level22 {

using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Point;
using plat::Rect;

namespace {

// A part of a box, by fractions of its width and height, from the box's corner.
Rect partOf(Rect box, double x, double y, double w, double h) {
    return {box.w * x, box.h * y, box.w * w, box.h * h};
}

// A drop area of `owner` drawn as the fitting it is (or bare, over what the
// owner draws there), on the owner's frames `from` to `to`.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, DropAreaKind kind,
                     Rect at, int from = 1, int to = 1) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind}, at.x, at.y, from,
                           to);
}

// The click part of stop `stop` (counted from 1) of a clip that draws itself:
// laid over the thing that is pressed, drawing nothing a player would see.
void tapOn(plat::Library& lib, const std::string& className, int stop, Rect at,
           const std::string& part = "mc") {
    std::string partClass = className + "." + part + std::to_string(stop);
    lib.extend(partClass).draw = [at](const Clip&, plat::Painter& p) {
        p.rect({0, 0, at.w, at.h}, Color::rgb(0x000000, 1));
    };
    for (plat::Placement& pl : lib.extend(className).children)
        if (pl.className == partClass) pl.x = at.x, pl.y = at.y;
}

Reward reward(int item, double x, double y) {
    return Reward::of(item, x, y, 80);
}

// Words on a card lying in what was opened: the order of the digit and the digit.
void defineDigitCard(plat::Library& lib, const std::string& cls, const std::string& head,
                     const std::string& digit) {
    kit::definePaper(
        lib, cls, head, 150, 120,
        {.headingY = 8, .headingH = 26, .headingSize = 18, .corner = 6, .ground = look::ClueGround::Card},
        [digit](plat::Painter& p) {
            look::Decor(p).text({0, 40, 150, 76}, digit, 60, look::kDark, plat::Align::Center, true);
        });
}

// ---------------------------------------------------------------- the fronts that open one by one

constexpr double kDoorW = 250, kDoorH = 470; // a cupboard door

const Color kOakLit = Color::rgb(0xC4925E), kOakDark = Color::rgb(0x8E6038);

// A drawer seen near: its front with a brass handle; open, pulled out
// towards the eye, the dark inside showing above its front.
void drawDrawer(plat::Painter& p, bool open) {
    look::Decor d(p);
    const double w = frontBox(true, 0).w, h = frontBox(true, 0).h;
    // The carcass around it.
    p.rect({0, 0, w, h}, Color::rgb(0x6E4A2C), Color::rgb(0x3A2616), 3, 4);
    if (!open) {
        d.linear(plat::Painter::corners({10, 12, w - 20, h - 24}), {10, 12}, kOakLit, {w, h}, kOakDark);
        d.rect({10, 12, w - 20, h - 24}, {}, Color::rgb(0x5A3A20), 2, 3);
        d.rect({w / 2 - 50, h / 2 - 9, 100, 18}, Color::rgb(0xD9A94A), Color::rgb(0x7A5A20), 2, 9);
        return;
    }
    // The hollow it came out of, then the drawer's box and its front lower down.
    d.rect({10, 12, w - 20, h - 24}, Color::rgb(0x1E140C));
    d.polygon({{10, 40}, {w - 10, 40}, {w + 6, h - 54}, {-6, h - 54}}, Color::rgb(0x4A3220));
    d.polygon({{26, 52}, {w - 26, 52}, {w - 14, h - 60}, {14, h - 60}}, Color::rgb(0x8A6440));
    d.linear(plat::Painter::corners({-6, h - 60, w + 12, 56}), {0, h - 60}, kOakLit, {0, h}, kOakDark);
    d.rect({-6, h - 60, w + 12, 56}, {}, Color::rgb(0x5A3A20), 2, 3);
    d.rect({w / 2 - 50, h - 40, 100, 16}, Color::rgb(0xD9A94A), Color::rgb(0x7A5A20), 2, 8);
}

// A cupboard door seen near, hinged on its outer side; open, swung out
// towards the eye and the shelf inside shows.
void drawDoor(plat::Painter& p, bool open, bool hingeLeft) {
    look::Decor d(p);
    const double w = kDoorW, h = kDoorH;
    p.rect({0, 0, w, h}, Color::rgb(0xB8B0A0), Color::rgb(0x6A6458), 3, 4);
    if (!open) {
        d.linear(plat::Painter::corners({8, 8, w - 16, h - 16}), {8, 8}, Color::rgb(0xF4F0E6), {w, h},
                 Color::rgb(0xCCC6B8));
        d.rect({30, 34, w - 60, h - 68}, {}, Color::rgb(0xB0A890), 3, 4);
        double kx = hingeLeft ? w - 32 : 32;
        d.circle(kx, h / 2, 10, Color::rgb(0xD9A94A), Color::rgb(0x7A5A20), 2);
        return;
    }
    d.rect({8, 8, w - 16, h - 16}, Color::rgb(0x2A2018));
    d.rect({8, h * 0.58, w - 16, 12}, Color::rgb(0x8A7A60), Color::rgb(0x4A4030), 1.5);
    // The door, swung out on its hinge and seen edge on.
    double hx = hingeLeft ? 0 : w, dir = hingeLeft ? -1 : 1;
    d.polygon({{hx, 6}, {hx + dir * 34, -8}, {hx + dir * 34, h + 8}, {hx, h - 6}}, Color::rgb(0xD6D0C2),
              Color::rgb(0x8A8270), 2);
}

// Where a reward or a card lies in an opened front.
Rect insideFront(bool stacked) {
    Rect f = frontBox(true, 0);
    return stacked ? Rect{80, 50, f.w - 160, 90} : Rect{40, kDoorH * 0.58 - 122, kDoorW - 80, 120};
}

// ---------------------------------------------------------------- the lamp

// The floor lamp in a box of w by h: its shade, pole and foot, lit; once the
// rocket has hit it, its shade hangs askew.
void drawLamp(plat::Painter& p, double w, double h, bool hit) {
    look::Decor d(p);
    double cx = w / 2;
    Rect shade{w * 0.08, h * 0.02, w * 0.84, h * 0.2};
    // The first shape takes the press: the pole and its shade.
    p.rect({cx - w * 0.3, 0, w * 0.6, h}, Color::rgb(0x000000, 1));
    d.radial(plat::Painter::ellipsePoints({-w * 0.4, h * 0.05, w * 1.8, h * 0.5}), {cx, h * 0.2}, w * 0.9,
             Color::rgb(0xFFE9B0, hit ? 40 : 90), Color::rgb(0xFFE9B0, 0));
    d.ellipse({cx - w * 0.4, h - 14, w * 0.8, 14}, Color::rgb(0x000000, 70));
    d.rect({cx - w * 0.04, shade.bottom() - 4, w * 0.08, h - shade.bottom() - 6}, Color::rgb(0x8A8A8A),
           Color::rgb(0x5A5A5A), 1);
    d.ellipse({cx - w * 0.3, h - 18, w * 0.6, 14}, Color::rgb(0x7A7A7A), Color::rgb(0x4A4A4A), 1.5);
    double tilt = hit ? w * 0.12 : 0;
    std::vector<Point> s{{shade.x + w * 0.16, shade.y + tilt},
                         {shade.right() - w * 0.16, shade.y - tilt},
                         {shade.right(), shade.bottom() - tilt},
                         {shade.x, shade.bottom() + tilt}};
    d.linear(s, {shade.x, 0}, Color::rgb(0xF6E8C4), {shade.right(), 0}, Color::rgb(0xCDB88A));
    d.polygon(s, {}, Color::rgb(0x9A8A60), 2);
}

void defineLamp(plat::Library& lib, const std::string& cls, double w, double h, bool way) {
    ReactClipSpec light{.flag = "rocket_hitted"};
    light.opening = {.frames = 118, .rewards = {Reward::of(15, w / 2, h - 34, std::min(70.0, w * 0.7))}};
    light.look = {.w = w, .h = h, .draw = [w, h](const Clip& c, plat::Painter& p) {
                      drawLamp(p, w, h, c.currentFrame() > 1);
                  }};
    light.children = {area(lib, cls, "rhit", DropAreaKind::Bare, partOf({0, 0, w, h}, 0.05, 0, 0.9, 0.24))};
    if (way) {
        // The way into its close-up: the lamp itself, while it stands still.
        plat::ClipClass& tag = lib.define(cls + ".way");
        tag.init = [](Clip& k) { k.buttonMode = true; };
        tag.draw = [w, h](const Clip&, plat::Painter& p) {
            p.rect({0, 0, w * 0.8, h * 0.62}, Color::rgb(0x000000, 1));
        };
        for (int f : {1, 118})
            light.children.push_back({cls + ".way", "zoom26", f, f, w * 0.1, h * 0.02});
    }
    defineReactClip(lib, cls, light);
}

// ---------------------------------------------------------------- the knife, the wall, the strongbox

// The broken knife lying on its cloth: a wooden handle, the blade snapped
// off short, its tip lying apart.
void drawKnife(plat::Painter& p, bool whole) {
    look::Decor d(p);
    if (whole) return;
    d.shadow(plat::Painter::rounded({44, 160, 270, 16}, 8), Color::rgb(0x000000, 80), 6);
    d.shadow(plat::Painter::rounded({336, 162, 104, 12}, 6), Color::rgb(0x000000, 80), 6);
    d.rect({40, 130, 150, 40}, Color::rgb(0x6A3E22), Color::rgb(0x3A2212), 2, 14);
    for (double x : {70.0, 150.0})
        d.circle(x, 150, 5, Color::rgb(0xC8C0B0));
    d.rect({188, 126, 12, 48}, Color::rgb(0x9AA2AA), Color::rgb(0x5A6268), 1.5, 3);
    d.linear({{200, 134}, {300, 136}, {290, 148}, {306, 160}, {200, 166}}, {200, 134}, Color::rgb(0xE6ECF0),
             {200, 166}, Color::rgb(0x9AA4AC));
    d.linear({{330, 144}, {440, 150}, {350, 170}, {336, 162}, {344, 154}}, {330, 144}, Color::rgb(0xE6ECF0),
             {330, 170}, Color::rgb(0x9AA4AC));
}

void defineTargets(plat::Library& lib) {
    // The knife: the cloth goes round its blade.
    defineReactClip(
        lib, "Symbol22copy_374",
        {.flag = "cloth_hitted2",
         .opening = {.frames = 19, .rewards = {reward(17, 240, 150)}},
         .look = {.w = 480,
                  .h = 300,
                  .draw = [](const Clip& c, plat::Painter& p) { drawKnife(p, c.currentFrame() == 19); }},
         .children = {area(lib, "Symbol22copy_374", "chit", DropAreaKind::Bare, {180, 110, 270, 80})}});

    // The cracked wall: a loose brick shows through the plaster; the wrapped
    // knife prises it out and a lever lies in the hole behind it.
    Rect wall = kit::nearBox({.kind = "plaster"});
    Rect brick = partOf(wall, 0.56, 0.5, 0.24, 0.2);
    ReactClipSpec w{.flag = "readyknife_hitted"};
    w.opening = {.frames = 40, .rewards = {reward(12, brick.x + brick.w / 2, brick.y + brick.h / 2)}};
    w.look = {.w = wall.w, .h = wall.h, .draw = [wall, brick](const Clip& c, plat::Painter& p) {
                  scenery::drawPiece(p, "plaster", {0, 0, wall.w, wall.h});
                  if (c.currentFrame() > 1)
                      scenery::drawFitting(p, scenery::Fitting::Hole,
                                           {brick.x - 10, brick.y - 14, brick.w + 20, brick.h + 28});
              }};
    w.children = {area(lib, "djydrky_120", "rhit", DropAreaKind::Bare, brick)};
    defineReactClip(lib, "djydrky_120", w);

    // The strongbox: the key goes into its keyhole.
    Rect box = kit::nearBox({.kind = "strongbox"});
    ReactClipSpec s{.flag = "key_hitted"};
    s.opening = {.frames = 50, .rewards = {reward(16, 0, 0)}};
    s.look = {.w = box.w, .h = box.h, .piece = "strongbox"};
    s.children = {
        area(lib, "ytktydkcopy3_249", "khit", DropAreaKind::Keyhole, partOf(box, 0.36, 0.34, 0.2, 0.3))};
    defineReactClip(lib, "ytktydkcopy3_249", s);

    defineLamp(lib, "hsaecopy_378", kLampBox.w, kLampBox.h, true);
    Rect near = kit::nearBox({.kind = "lamp"});
    defineLamp(lib, "rydtrtrtr_386", near.w, near.h, false);
}

// ---------------------------------------------------------------- the star holder

constexpr double kPlace = 90, kPlaceGap = 12;

// A five-pointed star of outer radius r about (cx, cy).
std::vector<Point> star(double cx, double cy, double r) {
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return pts;
}

void defineStarHolder(LevelConfig& c, plat::Library& lib) {
    SlotSetSpec s{.scene = "zoom16",
                  .holder = "starMc",
                  .hitPart = "shit",
                  .flagPrefix = "star_hitted",
                  .count = 4,
                  .choice = PlaceChoice::Fixed,
                  .fixed = {{"i1"}, {"i2"}, {"i3"}, {"i8"}},
                  .groupFlag = "allstar_hitted",
                  .completion = SetCompletion::PlayLater,
                  .delayMs = 300,
                  .opening = {.frames = 12, .rewards = {reward(9, kHolderW / 2, 100)}},
                  .look = {.w = kHolderW, .h = kHolderH},
                  .placeSize = kPlace,
                  .numberedPlaces = true};
    double row = kHolderH - kPlace - 30;
    s.children = {area(lib, "aet_366", "shit", DropAreaKind::Bare, {0, row, kHolderW, kPlace})};
    addSlotSet(c, lib, "aet_366", s);
    // The board: a star-shaped hollow under each place, its number above it.
    lib.extend("aet_366").draw = [row](const Clip& k, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(k);
        engine::look::board(p, kHolderW, kHolderH, fc.atEnd());
        look::Decor d(p);
        for (int n = 0; n < 4; ++n) {
            double cx = kPlaceGap + n * (kPlace + kPlaceGap) + kPlace / 2, cy = row + kPlace / 2;
            d.polygon(star(cx, cy + 2, kPlace * 0.52), Color::rgb(0xC9A66B));
            d.polygon(star(cx, cy, kPlace * 0.5), Color::rgb(0x1E140A));
            look::note(p, {cx - kPlace / 2, row - 34, kPlace, 26}, std::to_string(n + 1), 20, look::kWood);
        }
        // A brass star over the places; once full, it has swung aside on the lever behind it.
        if (fc.atEnd()) {
            d.rect({kHolderW / 2 - 70, 50, 140, 100}, Color::rgb(0x1E140A), look::kWoodEdge, 3, 6);
        } else {
            d.polygon(star(kHolderW / 2 + 2, 104, 66), Color::rgb(0x000000, 70));
            d.polygon(star(kHolderW / 2, 100, 66), Color::rgb(0xD9A94A), Color::rgb(0x7A5A20), 2);
        }
    };
}

// ---------------------------------------------------------------- the shoe and the cup

constexpr double kShoeW = 560, kShoeH = 320;

// The shoe on its side: dirty until pasted and scrubbed, shining once
// polished; at the last stage turned over on its upper, its sole up.
std::vector<Point> shoeShape() {
    plat::Path s;
    s.moveTo({90, 250});
    s.lineTo({470, 250});
    s.quadTo({505, 250}, {500, 226});
    s.quadTo({495, 196}, {420, 186});
    s.quadTo({340, 176}, {282, 142});
    s.lineTo({232, 128});
    s.quadTo({200, 152}, {160, 142});
    s.quadTo({112, 128}, {96, 140});
    s.quadTo({80, 200}, {90, 250});
    return s.points();
}

void drawShoe(plat::Painter& p, int stage) {
    look::Decor d(p);
    d.ellipse({70, 246, 450, 34}, Color::rgb(0x000000, 70));
    if (stage == 5) {
        // The sole, its tread round the middle where the numbers are cut.
        plat::Path sole;
        sole.moveTo({100, 200});
        sole.quadTo({100, 120}, {200, 128});
        sole.lineTo({420, 118});
        sole.quadTo({520, 120}, {510, 190});
        sole.quadTo({500, 260}, {420, 254});
        sole.lineTo({200, 262});
        sole.quadTo({100, 270}, {100, 200});
        d.linear(sole.points(), {100, 120}, Color::rgb(0xC8A070), {500, 260}, Color::rgb(0x8A6440));
        d.polygon(sole.points(), {}, Color::rgb(0x4A3220), 3);
        d.rect({196, 140, 6, 110}, Color::rgb(0x6A4A2E));
        return;
    }
    const Color lit = stage >= 4 ? Color::rgb(0x6A4230) : Color::rgb(0x7A5A44);
    std::vector<Point> upper = shoeShape();
    d.linear(upper, {80, 120}, lit, {490, 250}, Color::rgb(0x2A1A10));
    d.polygon(upper, {}, Color::rgb(0x1E120A), 2.5);
    d.rect({80, 244, 420, 16}, Color::rgb(0x2A1A10), {}, 0, 8);
    for (int i = 0; i < 4; ++i)
        d.line({238.0 + i * 14, 134.0 + i * 9}, {262.0 + i * 14, 142.0 + i * 9}, Color::rgb(0xE8DCC0), 3);
    const Point marks[] = {{150, 200}, {300, 212}, {420, 222}, {220, 230}};
    if (stage <= 1)
        for (const Point& m : marks)
            d.ellipse({m.x - 30, m.y - 14, 60, 28}, Color::rgb(0x8A6A3A, 170));
    if (stage == 2 || stage == 3)
        for (const Point& m : marks)
            d.ellipse({m.x - 26, m.y - 12, 52, 24}, Color::rgb(0xF6F4EE, stage == 2 ? 230 : 110));
    if (stage >= 4) {
        d.ellipse({130, 170, 150, 22}, Color::rgb(0xFFFFFF, 90));
        d.ellipse({380, 196, 80, 14}, Color::rgb(0xFFFFFF, 70));
    }
}

void defineShoeAndCup(plat::Library& lib) {
    const CycleDialSpec& code = dialLock("RED_260");
    // The numbers cut into the sole.
    kit::definePaper(
        lib, "shoeCode", "", 260, 90, {.corner = 12, .ground = look::ClueGround::Wall},
        [&code](plat::Painter& p) {
            look::clueText(p, look::ClueGround::Wall, {0, 10, 260, 70}, dialAnswerText(code), 56);
        });
    StagedClipSpec shoe = shoeStages();
    Rect upper{90, 130, 400, 120};
    shoe.children = {area(lib, "ahaet_266", "phit", DropAreaKind::Bare, upper, 1, 1),
                     area(lib, "ahaet_266", "bhit", DropAreaKind::Bare, upper, 30, 30),
                     area(lib, "ahaet_266", "chit", DropAreaKind::Bare, upper, 72, 72),
                     {"shoeCode", "code", 106, 106, 226, 146}};
    shoe.look.draw = [](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        int f = c.currentFrame();
        int stage = f >= 106 ? 5 : f >= 72 ? 4 : f >= 30 ? 3 : f >= 12 ? 2 : 1;
        (void)fc;
        drawShoe(p, stage);
    };
    defineStagedClip(lib, "ahaet_266", shoe);
    tapOn(lib, "ahaet_266", 2, upper);

    // The cup on its block: two slots in the block take the levers; pulled,
    // they open the block's drawer on the box.
    Rect near = kit::nearBox({.kind = "trophy"});
    Rect cup{0, 0, near.w, near.h};
    Rect slotA = partOf(cup, 0.26, 0.8, 0.12, 0.1), slotB = partOf(cup, 0.62, 0.8, 0.12, 0.1);
    defineStagedClip(
        lib, "raehsej_130",
        {.stages = {{.frame = 1, .flag = "lever_hitted1", .trigger = Trigger::Drop, .hitPart = "lhit"},
                    {.frame = 14,
                     .label = "a2",
                     .flag = "lever_hitted2",
                     .trigger = Trigger::Drop,
                     .hitPart = "lhit"},
                    {.frame = 32,
                     .label = "a3",
                     .flag = "open7",
                     .trigger = Trigger::Click,
                     .handler = "movefun7"}},
         .opening = {.frames = 45, .rewards = {reward(13, cup.w / 2, cup.h * 0.77)}},
         .look = {.w = cup.w,
                  .h = cup.h,
                  .draw =
                      [cup, slotA, slotB](const Clip& c, plat::Painter& p) {
                          int f = c.currentFrame();
                          scenery::drawPiece(p, "trophy", cup, {.full = f == 45});
                          look::Decor d(p);
                          // Open, the block's hidden drawer stands out of its front, the box in it.
                          if (f == 45) {
                              d.rect(partOf(cup, 0.3, 0.7, 0.4, 0.17), Color::rgb(0x140C06),
                                     Color::rgb(0x2A1A10), 2, 3);
                              d.rect(partOf(cup, 0.28, 0.86, 0.44, 0.04), Color::rgb(0x5A3A24),
                                     Color::rgb(0x2A1A10), 2, 2);
                          }
                          int levers = f >= 32 ? 2 : f >= 14 ? 1 : 0;
                          Rect slots[] = {slotA, slotB};
                          for (int k = 0; k < 2; ++k) {
                              const Rect& s = slots[k];
                              scenery::drawFitting(p, scenery::Fitting::Slot, s);
                              if (k >= levers) continue;
                              // A lever in its slot: up, or pulled down once the cup is open.
                              double tip = f == 45 ? s.bottom() + 24 : s.y - 70;
                              d.line({s.x + s.w / 2, s.y + s.h / 2}, {s.x + s.w / 2 + 14, tip},
                                     Color::rgb(0x3A3A3A), 8);
                              d.circle(s.x + s.w / 2 + 14, tip, 13, Color::rgb(0xC0392B),
                                       Color::rgb(0x6A1A12), 2);
                          }
                      }},
         .children = {area(lib, "raehsej_130", "lhit", DropAreaKind::Bare, partOf(cup, 0.15, 0.7, 0.7, 0.26),
                           1, 14)}});
    tapOn(lib, "raehsej_130", 3, partOf(cup, 0.15, 0.5, 0.7, 0.4));
}

// ---------------------------------------------------------------- openers and the paper fold

// The paper being folded: flat, then each fold leaves it narrower and
// sharper, until it is a rocket of paper.
void drawFold(plat::Painter& p, int folds) {
    look::Decor d(p);
    const Color paper = Color::rgb(0xF6F2E6), edge = Color::rgb(0xB8B0A0);
    if (folds >= 5) return;
    double w = 360 - folds * 50, h = 240 - folds * 30;
    double x = (480 - w) / 2, y = (320 - h) / 2;
    d.shadow(plat::Painter::corners({x + 5, y + 7, w, h}), Color::rgb(0x000000, 80), 8);
    std::vector<Point> sheet{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    if (folds >= 1)
        sheet = {{x + w * 0.5, y}, {x + w, y + h * 0.3}, {x + w, y + h}, {x, y + h}, {x, y + h * 0.3}};
    if (folds >= 3) sheet = {{x + w * 0.5, y}, {x + w, y + h}, {x + w * 0.5, y + h * 0.85}, {x, y + h}};
    d.polygon(sheet, paper, edge, 2);
    for (int k = 0; k < folds; ++k)
        d.line({x + w * 0.5, y + 4}, {x + w * (0.5 + (k % 2 ? 0.12 : -0.12) * (k + 1) / 2), y + h - 4}, edge,
               1.5);
}

void defineOpeners(plat::Library& lib) {
    Rect cab = kit::nearBox({.kind = "cabinet"});
    OpenerSpec cabinet = OpenerSpec::movefun(1, 11);
    cabinet.look = {.w = cab.w, .h = cab.h, .piece = "cabinet"};
    defineOpener(lib, "ktykdtykcopy3_394", cabinet);

    // Each opens on one digit of the cupboard's keypad.
    const CycleDialSpec& steps = dialLock("ahaejate_370");
    const std::pair<const char*, int> digits[] = {
        {"ghjfgn_256", 3}, {"ghjfgncopy_127", 4}, {"ghjfgncopy2_369", 5}, {"_gi_258", 6}};
    const char* const order[] = {"FIRST", "SECOND", "THIRD", "FOURTH"};
    for (int k = 0; k < 4; ++k) {
        const auto& [cls, n] = digits[k];
        bool stacked = k < 2, hingeLeft = k == 2;
        std::string card = std::string(cls) + ".digit";
        defineDigitCard(lib, card, order[k], dialSymbol(steps, steps.answer[static_cast<size_t>(k)]));
        OpenerSpec s = OpenerSpec::movefun(n, 10);
        double w = stacked ? frontBox(true, 0).w : kDoorW, h = stacked ? frontBox(true, 0).h : kDoorH;
        s.look = {.w = w, .h = h, .draw = [stacked, hingeLeft](const Clip& c, plat::Painter& p) {
                      bool open = c.currentFrame() == 10;
                      if (stacked)
                          drawDrawer(p, open);
                      else
                          drawDoor(p, open, hingeLeft);
                  }};
        Rect in = insideFront(stacked);
        s.children = {{card, "digit", 10, 10, in.x + (in.w - 150) / 2, in.y + (in.h - 120) / 2}};
        defineOpener(lib, cls, s);
        tapOn(lib, cls, 1, {0, 0, w, h});
    }

    // The paper fold: five clicks, each stored, fold the paper into a rocket.
    OpenerSpec fold = OpenerSpec::movefun(8, 150);
    const int stops[] = {1, 17, 27, 37, 50};
    for (int k = 0; k < 4; ++k)
        fold.moreStages.push_back({.frame = stops[k + 1],
                                   .label = "a" + std::to_string(k + 2),
                                   .flag = "open" + std::to_string(9 + k),
                                   .trigger = Trigger::Click,
                                   .handler = "movefun" + std::to_string(9 + k)});
    fold.opening.rewards = {reward(18, 240, 160)};
    fold.look = {.w = 480, .h = 320, .draw = [stops](const Clip& c, plat::Painter& p) {
                     int f = c.currentFrame(), folds = 0;
                     for (int s : stops)
                         if (f > s) ++folds;
                     drawFold(p, f == 150 ? 5 : folds);
                 }};
    defineOpener(lib, "jsr_396", fold);
    for (int k = 1; k <= 5; ++k)
        tapOn(lib, "jsr_396", k, {60, 40, 360, 240});
}

void defineExit(plat::Library& lib) {
    Rect door = kit::nearBox({.kind = "door"});
    defineExitClip(lib, "Symbol5copy9_387",
                   {.finalFlag = "hole_hitted",
                    .frames = 64,
                    .look = {.w = door.w, .h = door.h, .piece = "door"},
                    .children = {area(lib, "Symbol5copy9_387", "hhit", DropAreaKind::Hole,
                                      partOf(door, 0.38, 0.42, 0.24, 0.12))}});
    lib.extend("Symbol5copy9_387").labels[64] = "a2";
}

// The share buttons: cards pinned on the notice board, each with its sign.
void defineShare(plat::Library& lib) {
    struct Row {
        const char* cls;
        ShareButtonSpec button;
    };
    const Row rows[] = {
        {"Symbol24_194",
         {.address = "https://social-one.example.com/sharer.php",
          .query = {{"u", "Game_url"}, {"t", "Game_Name"}},
          .handler = "faceFun",
          .caption = "Share",
          .emoji = "👍"}},
        {"Symbol25_197",
         {.address = "https://social-two.example.com/home",
          .query = {{"status", "Game_url"}},
          .handler = "tweetFun",
          .caption = "Post",
          .emoji = "🐦"}},
        // The game's address follows the query name, form-encoded like the others.
        {"Symbol26copy_200",
         {.address = "https://social-three.example.com/share?url=",
          .appendField = "Game_url",
          .handler = "faceFun",
          .caption = "Recommend",
          .emoji = "➕"}},
    };
    for (const Row& r : rows) {
        defineShareButton(lib, r.cls, r.button);
        lib.extend(r.cls).draw = [caption = r.button.caption, emoji = r.button.emoji](const Clip&,
                                                                                      plat::Painter& p) {
            p.rect({0, 0, 150, 110}, Color::rgb(0xFBFAF5), Color::rgb(0xCFCBBF), 1.5, 6);
            look::Decor d(p);
            d.circle(75, 9, 6, Color::rgb(0x3A6EB8), Color::rgb(0x1A3E78), 1.5);
            d.picture({50, 22, 50, 50}, emoji);
            d.text({0, 74, 150, 30}, caption, 20, look::kDark, plat::Align::Center, true);
        };
    }
}

} // namespace

std::vector<Prop> shareCorner() {
    // Pinned in a row across the middle of the board seen near.
    Rect board = kit::nearBox({.kind = "noticeboard"});
    const char* cls[] = {"Symbol24_194", "Symbol25_197", "Symbol26copy_200"};
    const char* names[] = {"shareOne", "shareTwo", "shareThree"};
    std::vector<Prop> props;
    for (int k = 0; k < 3; ++k)
        props.push_back(
            {cls[k], names[k], board.x + board.w * (0.22 + 0.28 * k) - 75, board.y + board.h / 2 - 55});
    return props;
}

plat::Rect frontBox(bool stacked, int k) {
    double cx = kPlayArea.x + kPlayArea.w / 2;
    if (stacked) {
        // Over the two top drawers of the chest seen near.
        Rect chest = kit::nearBox({.kind = "drawers"});
        double h = chest.h * 0.38;
        return {chest.x + chest.w * 0.05, chest.y + chest.h * 0.07 + k * (h + chest.h * 0.015),
                chest.w * 0.86, h};
    }
    return {cx - kDoorW - 6 + k * (kDoorW + 12), 130, kDoorW, kDoorH};
}

const kit::ScenePickUp& scenePickUp(int item) {
    static const std::map<int, kit::ScenePickUp> pickUps = [] {
        std::map<int, kit::ScenePickUp> m;
        for (int k : {20, 4, 5, 6, 7, 11, 14})
            m[k] = {.item = k,
                    .holderClass = "pick" + std::to_string(k),
                    .copyClass = "pick" + std::to_string(k) + "copy",
                    .size = 90,
                    .lying = true};
        return m;
    }();
    return pickUps.at(item);
}

const StagedClipSpec& shoeStages() {
    static const StagedClipSpec shoe{
        .stages =
            {{.frame = 1, .flag = "paste_hitted", .trigger = Trigger::Drop, .accepts = 4, .hitPart = "phit"},
             {.frame = 12, .label = "a2", .flag = "open2", .trigger = Trigger::Click, .handler = "movefun2"},
             {.frame = 30,
              .label = "a3",
              .flag = "brush_hitted",
              .trigger = Trigger::Drop,
              .accepts = 5,
              .hitPart = "bhit"},
             {.frame = 72,
              .label = "a4",
              .flag = "cloth_hitted1",
              .trigger = Trigger::Drop,
              .accepts = 7,
              .hitPart = "chit"}},
        .opening = {.frames = 106, .label = "a5"},
        .look = {.w = kShoeW, .h = kShoeH}};
    return shoe;
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    for (int item : {20, 4, 5, 6, 7, 11, 14})
        kit::defineScenePickUp(lib, scenePickUp(item));
    defineTargets(lib);
    defineStarHolder(c, lib);
    defineShoeAndCup(lib);
    defineOpeners(lib);
    defineExit(lib);
    defineShare(lib);
}

} // namespace level22
