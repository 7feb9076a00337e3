// Level 8's props besides the dial locks and the boards: the eleven targets a
// drop plays, the chair that lends a knife back, the two-stage cage, the six
// openers and the main diary's lock that ends the level. Each is drawn as what
// it is: a piece of the furniture library (opened once played) or the level's
// own drawing (the candle, the heap of earth, the rat hole, the ball track, the
// chained door, the hanging lamp), with a keyhole, slot, socket, hook, plate or
// hole where an item goes.
//
// clang-format off
// | clip             | instance (scene) | hit  | takes           | flag               | unlock | last | gives                          |
// |------------------|------------------|------|-----------------|--------------------|--------|------|--------------------------------|
// | Symbol1copy8_9   | cageMc (main1)   | khit | 11 at "a2"      | open1, key_hitted1 | 3, 79  | 80   | 12 Lighter                     |
// | rej_231          | chairMc (zoom1)  | khit | 6-9, given back | knife_hitted       | 34     | 35   | 5 Gem                          |
// | tjdm_188         | vmc (main4)      | lhit | 12              | lighter_hitted     | 56     | 57   | 13 Metal Plate                 |
// | door3_211        | wmc (main5)      | chit | 14              | cutter_hitted      | 111    | 112  | 15 Clue Paper                  |
// | raaerj_38        | hmc (main1)      | chit | 16              | cheese_hitted      | 40     | 41   | 17 Rat                         |
// | rwahrae_241      | smc (zoom1)      | rhit | 17              | rat_hitted         | 21     | 22   | 18 Statue Head                 |
// | rhst_176         | smc (main3)      | shit | 18              | statue_hitted      | 33     | 34   | 19 Key                         |
// | tsjcopy2_245     | kmc (zoom1)      | khit | 19              | key_hitted2        | 29     | 30   | 20 Shovel                      |
// | drtyku_194       | baseMc (main4)   | shit | 20              | shovel_hitted      | 23     | 24   | 21 Metal Ball                  |
// | resj_224         | mmc (main5)      | mhit | 21              | mball_hitted       | 53     | 54   | -                              |
// | ht_156           | bmc (main3)      | bhit | 10              | bulb_hitted        | 28     | 29   | - (lights the lamp lock's code) |
// | rgfg_304         | anchorMc (iner2) | rhit | 23              | rope_hitted        | 17     | 18   | 24 Tied Anchor                 |
// | Symbol26_285     | lightMc (zoom3)  | rhit | 24              | readyanchor_hitted | 44     | 45   | 26 Diary                       |
// | Symbol29copy_307 | bookMc (iner5)   | khit | 22              | key_hitted3        | none   | 66   | ends the level 500 ms later    |
//
// | opener | class         | instance (scene) | flag  | handler  | unlock | last | gives    | drawn as      |
// |--------|---------------|------------------|-------|----------|--------|------|----------|---------------|
// | 2      | thtj_145      | opMc2 (zoom6)    | open2 | movefun2 | 10     | 11   | 2 Gem    | jewel box     |
// | 3      | rae_36        | opMc3 (zoom5)    | open3 | movefun3 | 8      | 9    | 6 Knife  | drawers       |
// | 4      | sdfkcopy_280  | opMc4 (zoom14)   | open4 | movefun4 | 8      | 9    | 9 Knife  | cabinet       |
// | 5      | jstserhre_282 | opMc5 (zoom26)   | open5 | movefun5 | 5      | 6    | 8 Knife  | knife case    |
// | 6      | ykdy_147      | opMc6 (zoom25)   | open6 | movefun6 | 6      | 7    | 30 Star  | curtains      |
// | 7      | ghghnghhj_154 | opMc7 (zoom24)   | open7 | movefun7 | 9      | 10   | 29 Star  | chest         |
// clang-format on

#include "levels/level08/level.h"

#include <cmath>

namespace level08 {

using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Point;
using plat::Rect;

namespace {

bool atEnd(const Clip& c) {
    const FamilyClip* fc = familyClip(const_cast<Clip*>(&c));
    return fc && fc->atEnd();
}

// How far a clip's run has gone, from 0 on its first frame to 1 on its last.
double runOf(const Clip& c) {
    int n = std::max(2, c.totalFrames());
    return double(c.currentFrame() - 1) / (n - 1);
}

// A place something is dropped on, drawn as what it is.
plat::Placement areaOn(plat::Library& lib, const std::string& owner, const char* name, DropAreaKind kind,
                       Rect at, int from, int to) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind}, at.x, at.y, from,
                           to);
}

Reward lyingAt(int item, double x, double y, double size) {
    Reward r = Reward::of(item, x, y, size);
    r.pickUp.lying = true;
    return r;
}

// ---------------------------------------------------------------- drawn things

// A brass candlestick with its candle; lit, the flame and its glow.
void drawCandle(const Clip& c, plat::Painter& p) {
    const Rect b{0, 0, kCandleBox.w, kCandleBox.h};
    double cx = b.w / 2;
    bool lit = c.currentFrame() > 1;
    art::Decor d(p);
    p.rect({cx - 40, 40, 80, b.h - 40}, Color::rgb(0x000000, 1));
    if (lit)
        d.radial(plat::Painter::ellipsePoints({cx - 55, 0, 110, 110}), {cx, 40}, 55,
                 Color::rgb(0xFFD27A, 150), Color::rgb(0xFFD27A, 0));
    d.ellipse({cx - 46, b.h - 14, 92, 14}, Color::rgb(0x000000, 70));
    Color brass = Color::rgb(0xC9A046), dark = Color::rgb(0x7A5A1E);
    d.ellipse({cx - 38, b.h - 26, 76, 20}, brass, dark, 2);
    d.linear(plat::Painter::corners({cx - 7, 108, 14, b.h - 124}), {cx - 7, 0}, Color::rgb(0xF0D080),
             {cx + 7, 0}, dark);
    d.ellipse({cx - 26, 98, 52, 16}, brass, dark, 2);
    // The candle, its wick.
    d.linear(plat::Painter::corners({cx - 13, 46, 26, 58}), {cx - 13, 0}, Color::rgb(0xFFF8E8), {cx + 13, 0},
             Color::rgb(0xD8CDB0));
    d.ellipse({cx - 13, 40, 26, 10}, Color::rgb(0xFFFDF4), Color::rgb(0xD8CDB0), 1);
    d.line({cx, 44}, {cx, 34}, Color::rgb(0x2A1A0A), 2);
    if (lit) {
        d.polygon({{cx, 6}, {cx + 8, 24}, {cx + 5, 34}, {cx, 37}, {cx - 5, 34}, {cx - 8, 24}},
                  Color::rgb(0xFFB23A), Color::rgb(0xFFE08A), 1.5);
        d.ellipse({cx - 3, 22, 6, 12}, Color::rgb(0xFFF6D0));
    }
}

// A heap of earth on the floor; dug, a hole with the earth thrown aside.
void drawHeap(const Clip& c, plat::Painter& p) {
    const double w = kHeapBox.w, h = kHeapBox.h;
    bool dug = c.currentFrame() > 1;
    double t = runOf(c);
    art::Decor d(p);
    std::vector<Point> mound = {{0, h},
                                {w * 0.12, h * 0.55},
                                {w * 0.3, h * 0.22},
                                {w * 0.5, h * 0.08},
                                {w * 0.7, h * 0.2},
                                {w * 0.88, h * 0.55},
                                {w, h}};
    if (dug) {
        // The earth moves to the right as the hole opens.
        for (Point& q : mound)
            q = {q.x * (1 - 0.35 * t) + w * 0.38 * t, h - (h - q.y) * (1 - 0.3 * t)};
    }
    p.polygon(plat::Painter::corners({0, 0, w, h}), Color::rgb(0x000000, 1));
    d.ellipse({-6, h - 18, w + 12, 24}, Color::rgb(0x000000, 60));
    if (dug) {
        double hw = w * 0.42 * t;
        d.ellipse({w * 0.08, h - 34, std::max(4.0, hw), 30}, Color::rgb(0x1E140A), Color::rgb(0x5A3C22), 3);
    }
    d.radial(mound, {w * 0.42, h * 0.25}, w * 0.6, Color::rgb(0x8A6440), Color::rgb(0x4A3220));
    for (int k = 0; k < 9; ++k) {
        double x = mound[1].x + (mound[5].x - mound[1].x) * (0.1 + 0.09 * k), y = h * (0.5 + 0.05 * (k % 4));
        d.circle(x, y, 2.5, Color::rgb(0x2E1E10, 150));
    }
}

// A mouse hole in the skirting, dark inside.
void drawRatHole(const Clip&, plat::Painter& p) {
    const double h = kRatHoleBox.h;
    art::Decor d(p);
    p.rect({0, 0, kRatHoleBox.w, h}, Color::rgb(0x000000, 1));
    std::vector<Point> arch;
    double cx = 46, r = 34, foot = h - 2;
    arch.push_back({cx - r, foot});
    for (int k = 0; k <= 16; ++k) {
        double a = M_PI * (1 - k / 16.0);
        arch.push_back({cx + r * std::cos(a), foot - 24 - r * std::sin(a)});
    }
    arch.push_back({cx + r, foot});
    d.polygon(arch, Color::rgb(0x5A3C22));
    for (Point& q : arch)
        q = {cx + (q.x - cx) * 0.84, foot - (foot - q.y) * 0.88};
    d.radial(arch, {cx, foot - 10}, r * 1.4, Color::rgb(0x050302), Color::rgb(0x241810));
}

// The cat lying on the floor beside its empty food bowl.
void drawCat(const Clip&, plat::Painter& p) {
    scenery::drawPiece(p, "", {0, 0, kCatBox.w, kCatBox.h}, {}, "🐈");
}

// A lamp hanging on its cord, a hook under its shade; come down, it hangs low.
void drawHangingLamp(const Clip& c, plat::Painter& p) {
    const double w = kHangingLampBox.w;
    double drop = 220 * runOf(c);
    double cx = w / 2, shadeTop = 150 + drop;
    art::Decor d(p);
    p.polygon(plat::Painter::corners({cx - 90, shadeTop, 180, 110}), Color::rgb(0x000000, 1));
    d.line({cx, 0}, {cx, shadeTop}, Color::rgb(0x2A2A2A), 4);
    d.rect({cx - 12, shadeTop - 10, 24, 16}, Color::rgb(0x8A7040), Color::rgb(0x4A3A20), 2, 3);
    d.radial(plat::Painter::ellipsePoints({cx - 70, shadeTop + 40, 140, 120}), {cx, shadeTop + 80}, 80,
             Color::rgb(0xFFE6A0, 120), Color::rgb(0xFFE6A0, 0));
    std::vector<Point> shade = {
        {cx - 30, shadeTop + 4}, {cx + 30, shadeTop + 4}, {cx + 86, shadeTop + 80}, {cx - 86, shadeTop + 80}};
    d.shadow(shade, Color::rgb(0x000000, 70), 8);
    d.linear(shade, {cx - 86, 0}, Color::rgb(0x3E7A5A), {cx + 86, 0}, Color::rgb(0x1E4A32));
    d.ellipse({cx - 86, shadeTop + 72, 172, 16}, Color::rgb(0x2A5A40), Color::rgb(0x173A28), 2);
    d.circle(cx, shadeTop + 86, 14, Color::rgb(0xFFF4C8), Color::rgb(0xD8C080), 1.5);
}

// A wooden rail sloping down the wall from an empty cup; the ball rolls down it.
void drawBallTrack(const Clip& c, plat::Painter& p) {
    const double w = kTrackBox.w, h = kTrackBox.h;
    art::Decor d(p);
    Point top{40, 62}, end{w - 24, h - 22};
    p.polygon({{0, 30}, {70, 30}, {w, h - 40}, {w, h}, {w - 60, h}, {0, 80}}, Color::rgb(0x000000, 1));
    std::vector<Point> rail = {{top.x, top.y}, {end.x, end.y - 6}, {end.x, end.y + 8}, {top.x, top.y + 14}};
    d.shadow(rail, Color::rgb(0x000000, 60), 6);
    d.linear(rail, {0, top.y}, Color::rgb(0xB07A45), {0, top.y + 14}, Color::rgb(0x6B4423));
    d.line({top.x, top.y}, {end.x, end.y - 6}, Color::rgb(0xD8A870), 2);
    d.rect({end.x - 6, end.y - 28, 14, 40}, Color::rgb(0x6B4423), Color::rgb(0x3B2210), 1.5, 3);
    // Pegs on the wall under the rail.
    for (double f : {0.2, 0.55, 0.85}) {
        Point q{top.x + (end.x - top.x) * f, top.y + (end.y - top.y) * f + 14};
        d.rect({q.x - 5, q.y, 10, 12}, Color::rgb(0x5A3A1E), {}, 0, 2);
    }
    int f = c.currentFrame();
    if (f > 1) {
        double t = runOf(c);
        Point b{top.x + (end.x - 18 - top.x) * t, top.y + (end.y - top.y) * t - 10};
        d.radial(plat::Painter::ellipsePoints({b.x - 12, b.y - 12, 24, 24}), {b.x - 4, b.y - 5}, 16,
                 Color::rgb(0xE8ECF0), Color::rgb(0x3A4148));
    }
}

// A door held shut by two chains crossed over it, a padlock where they meet;
// cut, the chains are gone and the door stands open.
void drawChainedDoor(const Clip& c, plat::Painter& p) {
    const Rect b{0, 0, kChainedDoorBox.w, kChainedDoorBox.h};
    bool cut = c.currentFrame() > 1;
    scenery::drawPiece(p, "door", b, {.open = atEnd(c)});
    if (cut) return;
    art::Decor d(p);
    Color steel = Color::rgb(0xA8AEB4), edge = Color::rgb(0x4A5056);
    auto chain = [&](Point a, Point z) {
        int links = 11;
        for (int k = 0; k <= links; ++k) {
            double t = double(k) / links;
            Point q{a.x + (z.x - a.x) * t, a.y + (z.y - a.y) * t};
            if (k % 2)
                d.ellipse({q.x - 4, q.y - 8, 8, 16}, {}, steel, 3);
            else
                d.ellipse({q.x - 8, q.y - 4, 16, 8}, {}, steel, 3);
        }
    };
    chain({b.w * 0.06, b.h * 0.22}, {b.w * 0.94, b.h * 0.62});
    chain({b.w * 0.94, b.h * 0.22}, {b.w * 0.06, b.h * 0.62});
    double cx = b.w / 2, cy = b.h * 0.42;
    d.ellipse({cx - 12, cy - 24, 24, 26}, {}, edge, 4);
    d.rect({cx - 16, cy - 8, 32, 28}, Color::rgb(0xC9A046), Color::rgb(0x7A5A1E), 2, 4);
    d.circle(cx, cy + 4, 3, Color::rgb(0x2A1A0A));
}

// ---------------------------------------------------------------- targets

// The targets a dropped item plays, drawn as what they are.
struct Target {
    const char* className;
    const char* flag;
    int frames;
    int item; // 0: gives nothing
    const char* hit;
    Rect box;          // where it stands in its scene; drawn into (0, 0, w, h)
    const char* piece; // a piece of the furniture library, open once played; nullptr: `draw`
    plat::DrawFn draw;
    Rect area;         // its drop area on it
    DropAreaKind kind; // Bare: the drawn thing itself takes the drop
    Point reward;      // where its reward lies (a piece: inside it)
    double rewardSize = 56;
};

const std::vector<Target>& targets() {
    static const std::vector<Target> rows = {
        {"tjdm_188",
         "lighter_hitted",
         57,
         13,
         "lhit",
         kCandleBox,
         nullptr,
         drawCandle,
         {20, 20, 70, 80},
         DropAreaKind::Bare,
         {kCandleBox.w / 2, kCandleBox.h - 30},
         44},
        {"door3_211",
         "cutter_hitted",
         112,
         15,
         "chit",
         kChainedDoorBox,
         nullptr,
         drawChainedDoor,
         {kChainedDoorBox.w / 2 - 34, kChainedDoorBox.h * 0.42 - 36, 68, 68},
         DropAreaKind::Bare,
         {kChainedDoorBox.w / 2, kChainedDoorBox.h * 0.7},
         48},
        {"raaerj_38",
         "cheese_hitted",
         41,
         17,
         "chit",
         kRatHoleBox,
         nullptr,
         drawRatHole,
         {kRatHoleBox.w - 78, kRatHoleBox.h - 40, 74, 36},
         DropAreaKind::Plate,
         {46, kRatHoleBox.h - 24},
         44},
        {"rwahrae_241",
         "rat_hitted",
         22,
         18,
         "rhit",
         kCatBox,
         nullptr,
         drawCat,
         {0, kCatBox.h - 50, 100, 46},
         DropAreaKind::Plate,
         {kCatBox.w - 50, kCatBox.h - 34},
         60},
        {"rhst_176",
         "statue_hitted",
         34,
         19,
         "shit",
         kStatueBox,
         nullptr,
         [](const Clip& c, plat::Painter& p) {
             scenery::drawPiece(p, "bust", {0, 0, kStatueBox.w, kStatueBox.h},
                                {.full = c.currentFrame() > 1});
         },
         {kStatueBox.w / 2 - 30, kStatueBox.h * 0.18, 60, kStatueBox.h * 0.3},
         DropAreaKind::Bare,
         {kStatueBox.w / 2, kStatueBox.h * 0.78},
         40},
        {"tsjcopy2_245",
         "key_hitted2",
         30,
         20,
         "khit",
         kToolBoxBox,
         "toolbox",
         {},
         {kToolBoxBox.w / 2 - 26, kToolBoxBox.h * 0.5, 52, 52},
         DropAreaKind::Keyhole,
         {},
         72},
        {"drtyku_194",
         "shovel_hitted",
         24,
         21,
         "shit",
         kHeapBox,
         nullptr,
         drawHeap,
         {kHeapBox.w * 0.15, 6, kHeapBox.w * 0.7, kHeapBox.h - 16},
         DropAreaKind::Bare,
         {kHeapBox.w * 0.25, kHeapBox.h - 22},
         40},
        {"resj_224",
         "mball_hitted",
         54,
         0,
         "mhit",
         kTrackBox,
         nullptr,
         drawBallTrack,
         {6, 24, 68, 52},
         DropAreaKind::Hole,
         {}},
        {"ht_156",
         "bulb_hitted",
         29,
         0,
         "bhit",
         kLampBox,
         nullptr,
         [](const Clip& c, plat::Painter& p) {
             scenery::drawPiece(p, "lamp", {0, 0, kLampBox.w, kLampBox.h}, {.lit = atEnd(c)});
         },
         {kLampBox.w / 2 - 22, 4, 44, 44},
         DropAreaKind::Socket,
         {}},
        {"rgfg_304",
         "rope_hitted",
         18,
         24,
         "rhit",
         kAnchorBox,
         nullptr,
         [](const Clip& c, plat::Painter& p) {
             if (!atEnd(c)) scenery::drawPiece(p, "", {0, 0, kAnchorBox.w, kAnchorBox.h}, {}, "⚓");
         },
         {kAnchorBox.w / 2 - 40, 20, 80, 80},
         DropAreaKind::Hook,
         {kAnchorBox.w / 2, kAnchorBox.h / 2},
         200},
        {"Symbol26_285",
         "readyanchor_hitted",
         45,
         26,
         "rhit",
         kHangingLampBox,
         nullptr,
         drawHangingLamp,
         {kHangingLampBox.w / 2 - 40, 240, 80, 80},
         DropAreaKind::Hook,
         {kHangingLampBox.w / 2 + 110, kHangingLampBox.h - 60},
         72},
    };
    return rows;
}

void defineTargets(plat::Library& lib) {
    for (const Target& t : targets()) {
        ReactClipSpec s{.flag = t.flag};
        s.opening.frames = t.frames;
        if (t.item) s.opening.rewards = {lyingAt(t.item, t.reward.x, t.reward.y, t.rewardSize)};
        s.look = {.w = t.box.w, .h = t.box.h, .caption = ""};
        if (t.piece)
            s.look.piece = t.piece;
        else
            s.look.draw = t.draw;
        s.children = {areaOn(lib, t.className, t.hit, t.kind, t.area, 1, 1)};
        // The lit lamp shows the code of the lock it powers, on a card on the wall above it.
        if (std::string(t.className) == "ht_156")
            s.children.push_back({"BulbCode", "code", t.frames, t.frames, -20, -122});
        defineReactClip(lib, t.className, std::move(s));
    }
}

// The cage on the hall's table: a click lifts its lid (open1), then key 11
// turns its inner lock.
void defineCage(plat::Library& lib) {
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "open1", .trigger = Trigger::Click, .handler = "movefun1"},
                StageSpec{.frame = 4, .label = "a2", .flag = "key_hitted1", .trigger = Trigger::Drop}};
    s.opening = {.frames = 80, .rewards = {Reward::of(12, 0, 0)}};
    s.look = {.w = kCageBox.w, .h = kCageBox.h, .caption = "", .piece = "cage"};
    s.children = {areaOn(lib, "Symbol1copy8_9", "khit", DropAreaKind::Keyhole,
                         {kCageBox.w / 2 - 18, kCageBox.h - 58, 36, 36}, 4, 80)};
    defineStagedClip(lib, "Symbol1copy8_9", std::move(s));
}

// The carved chair takes any one knife and gives it back when its run ends
// (frame 34), with gem 5 on its last frame.
void defineChair(plat::Library& lib) {
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "knife_hitted", .trigger = Trigger::Drop}};
    s.opening = {.frames = 35, .unlockFrame = 34, .rewards = {Reward::of(5, 0, 0)}};
    s.look = {.w = kChairBox.w, .h = kChairBox.h, .caption = "", .piece = "chair"};
    s.children = {areaOn(lib, "rej_231", "khit", DropAreaKind::Slot,
                         {kChairBox.w * 0.2, kChairBox.h * 0.08, kChairBox.w * 0.6, 30}, 1, 35)};
    s.onFrame = [](GameMc& g, Clip&, int frame) {
        if (frame == 34) giveToolBack(g, g.data().counter(kChairKnife));
    };
    defineStagedClip(lib, "rej_231", std::move(s));
}

// ---------------------------------------------------------------- openers

struct OpenerRow {
    const char* className;
    int n;
    int frames;
    int item;
    const char* piece; // what it is: the close-up shows it near, open once opened
};

const OpenerRow kOpeners[] = {
    {"thtj_145", 2, 11, 2, "jewelbox"},   {"rae_36", 3, 9, 6, "drawers"},
    {"sdfkcopy_280", 4, 9, 9, "cabinet"}, {"jstserhre_282", 5, 6, 8, "knifebox"},
    {"ykdy_147", 6, 7, 30, "curtain"},    {"ghghnghhj_154", 7, 10, 29, "chest"},
};

void defineOpeners(plat::Library& lib) {
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s = OpenerSpec::movefun(r.n, r.frames);
        s.caption.clear();
        s.opening.rewards = {Reward::of(r.item, 0, 0)};
        Rect box = nearBoxOf(r.className);
        s.look = {.w = box.w, .h = box.h, .caption = "", .piece = r.piece};
        defineOpener(lib, r.className, std::move(s));
    }
}

// The main diary's lock: key 22 plays it, input stays locked, and 500 ms after
// its last frame the level ends. The diary is a book safe with a keyhole.
void defineExit(plat::Library& lib) {
    ExitClipSpec s{.finalFlag = "key_hitted3", .trigger = Trigger::Drop, .frames = 66, .delayMs = 500};
    s.look = {.w = kDiaryBox.w, .h = kDiaryBox.h, .caption = "", .piece = "booksafe"};
    s.children = {areaOn(lib, "Symbol29copy_307", "khit", DropAreaKind::Keyhole,
                         {kDiaryBox.w * 0.3, kDiaryBox.h * 0.4, 60, 60}, 1, 66)};
    defineExitClip(lib, "Symbol29copy_307", std::move(s));
}

// The pick-ups of the scene frames: gem 1 on the hall's floor; gem 3, gem 4 and
// the anchor in close-ups, each with its copy in the room; the shelf behind the
// hanging lamp with key 22 and the rope, both on offer on its one frame.
void definePickUps(plat::Library& lib) {
    definePickUp(lib, "Gem1Pick", {.item = 1, .size = 44, .lying = true});
    for (const kit::ScenePickUp* pu : {&vaseGem(), &trunkGem(), &trunkAnchor()})
        kit::defineScenePickUp(lib, *pu);
    const Rect shelf{0, 0, kShelfBox.w, kShelfBox.h};
    Rect in = scenery::inside("shelf", shelf);
    definePickUp(lib, "KeyOnShelf", {.item = 22, .size = 80, .lying = true});
    definePickUp(lib, "RopeOnShelf", {.item = 23, .size = 80, .lying = true});
    plat::ClipClass& cls = lib.define("rsrtj_228");
    cls.scripts[1] = [](Clip& c) { c.stop(); };
    double foot = in.bottom() - 40;
    cls.children = {{"KeyOnShelf", "key", 1, 1, in.x + in.w * 0.3, foot},
                    {"RopeOnShelf", "rope", 1, 1, in.x + in.w * 0.7, foot}};
    cls.draw = [shelf](const Clip&, plat::Painter& p) { scenery::drawPiece(p, "shelf", shelf); };
}

} // namespace

plat::Rect nearBoxOf(const std::string& className) {
    for (const OpenerRow& r : kOpeners)
        if (className == r.className) return kit::nearBox({.kind = r.piece});
    for (const Target& t : targets())
        if (className == t.className) return t.box;
    return {};
}

const kit::ScenePickUp& vaseGem() {
    static const kit::ScenePickUp pu{.item = 3, .holderClass = "Gem3Pick", .copyClass = "Gem3Copy"};
    return pu;
}

const kit::ScenePickUp& trunkGem() {
    static const kit::ScenePickUp pu{.item = 4, .holderClass = "Gem4Pick", .copyClass = "Gem4Copy"};
    return pu;
}

const kit::ScenePickUp& trunkAnchor() {
    static const kit::ScenePickUp pu{.item = 25, .holderClass = "AnchorPick", .copyClass = "AnchorCopy"};
    return pu;
}

void defineProps(plat::Library& lib) {
    defineTargets(lib);
    defineCage(lib);
    defineChair(lib);
    defineOpeners(lib);
    defineExit(lib);
    definePickUps(lib);
}

} // namespace level08
