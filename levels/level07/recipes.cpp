// The three recipes, each played in an item close-up: the stove (item 14)
// cooks the meat; the cutting pad (item 19) cuts six things with the knife,
// which comes back after each of its first three cuts; the burger board (item
// 19 once the cut bun is taken) stacks the burger, and its last click ends the
// level. A click counts only at the stage that shows its button, and the
// button is the thing itself: the stove's knob, the cabbage to tear, the
// sprig to pluck, the bun to open, its top to put on. A drop counts only at
// the stage that waits for it.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Painter;

namespace {

constexpr double kW = 520, kH = 490;

// Where the dish stands on the pad and the board.
constexpr plat::Rect kDish{25, 120, 170, 170};
// The stove's hob, the pan on its large burner, the burner's knob on its
// front, and the plate on its back burner the cooked meat is served on.
constexpr plat::Rect kHob{0, 60, 520, 325};
constexpr plat::Rect kPan{96, 101, 170, 170};
constexpr plat::Point kKnob{181, 327};
constexpr plat::Rect kServe{280, 150, 216, 80};

// A thing lying on the hob, the board or the plate, with its shadow.
void lying(const Clip& c, Painter& p, int item, plat::Rect at) {
    look::item(c, p, item, at, true);
}

// The recipe's ground (the hob, the chopping board or the board with its
// plate) and what lies on it at the frame shown.
using GroundFn = void (*)(const Clip& c, Painter& p);

plat::DrawFn drawRecipe(GroundFn ground) {
    return [ground](const Clip& c, Painter& p) {
        p.rect({0, 0, kW, kH}, Color::rgb(0x000000, 1));
        ground(c, p);
    };
}

plat::Placement part(const std::string& cls, const std::string& name, int frames, double x, double y) {
    return {cls, name, 1, frames, x, y};
}

// Where a thing is put on the stove, the pad or the board: the hob, the board
// and the plate drawn under it are the place, and nothing says what goes there.
void bare(plat::Library& lib, const std::string& className, double w, double h) {
    defineDropArea(lib, className, {.area = {0, 0, w, h}, .kind = DropAreaKind::Bare});
}

// A click stage's button drawn as the thing the player presses: `item`
// lying in a box of w by h (0: nothing drawn over what lies under it).
void pressable(plat::Library& lib, const std::string& partClass, int item, double w, double h) {
    lib.extend(partClass).draw = [item, w, h](const Clip& c, Painter& p) {
        p.rect({0, 0, w, h}, Color::rgb(0x000000, 1));
        if (item) lying(c, p, item, {0, 0, w, h});
    };
}

// Places the click part of stage `stage` (from 1) of a clip at (x, y).
void placeButton(plat::Library& lib, const std::string& className, int stage, double x, double y) {
    std::string cls = className + ".mc" + std::to_string(stage);
    for (plat::Placement& child : lib.extend(className).children)
        if (child.className == cls) child.x = x, child.y = y;
}

// A dish offered on the clip, with the item's own taken flag.
Reward offer(int item) {
    Reward r = Reward::of(item, 390, 300);
    r.pickUp.size = 90;
    r.pickUp.lying = true;
    return r;
}

// The stove: lit at the knob, the pan on the burner, the meat in it, turned
// with the spatula while it sizzles, and the flame out once it is browned.
void stoveGround(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    scenery::drawPiece(p, "hob", kHob, {.lit = f > 1 && f < 115});
    if (f == c.totalFrames()) scenery::drawPiece(p, "plate", kServe);
    if (f > 16) lying(c, p, 15, kPan);
    if (f > 25 && f < 129) {
        // The meat in the pan, flipped now and then while it sizzles, browned once it is done.
        double flip = f > 33 && f < 95 && (f / 8) % 2 ? -8 : 0;
        lying(c, p, f < 95 ? 28 : 30, {kPan.x + 45, kPan.y + 40 + flip, 80, 80});
    }
    if (f > 33 && f < 115)
        for (int k = 0; k < 3; ++k) {
            double x = kPan.x + 55 + k * 30, rise = (f * 3 + k * 17) % 40;
            art::Decor(p).line({x, kPan.y + 30 - rise}, {x + 8, kPan.y + 6 - rise}, Color::rgb(0xFFFFFF, 120),
                               5);
        }
    if (f > 33 && f <= 95) lying(c, p, 29, {kPan.x + 120, kPan.y - 20, 90, 90});
}

void defineStove(plat::Library& lib) {
    bare(lib, "StovePanHit", 170, 140);
    bare(lib, "StoveMeatHit", 170, 140);
    bare(lib, "StoveSpatulaHit", 110, 140);
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "open9", .trigger = Trigger::Click, .handler = "movefun9"},
        {.frame = 16, .label = "a2", .flag = "pan_hitted", .trigger = Trigger::Drop},
        {.frame = 25, .label = "a3", .flag = "meat_hitted", .trigger = Trigger::Drop},
        {.frame = 33, .label = "a4", .flag = "spatula_hitted", .trigger = Trigger::Drop},
        {.frame = 95, .label = "a5", .flag = "open14", .trigger = Trigger::Click, .handler = "movefun14"},
    };
    Reward served = offer(30);
    served.x = kServe.x + kServe.w / 2, served.y = kServe.y + 6;
    s.opening = {.frames = 129, .rewards = {served}};
    // The pan and the meat go on the burner, the spatula beside it.
    s.children = {part("StovePanHit", "phit", 129, kPan.x, kPan.y + 15),
                  part("StoveMeatHit", "mhit", 129, kPan.x, kPan.y + 15),
                  part("StoveSpatulaHit", "shit", 129, kPan.right() + 10, kPan.y)};
    s.look.draw = drawRecipe(stoveGround);
    defineStagedClip(lib, "Symbol41copy2_202", s);
    // The hob's knob is what turns the flame on, and off.
    for (int stage : {1, 5}) {
        pressable(lib, "Symbol41copy2_202.mc" + std::to_string(stage), 0, 80, 80);
        placeButton(lib, "Symbol41copy2_202", stage, kKnob.x - 40, kKnob.y - 40);
    }
}

// What lies on the cutting pad at frame f: the thing waiting for the knife
// and being cut, the cabbage to tear, the sprig to pluck.
int onThePad(int f) {
    struct Span {
        int from, to, item;
    };
    static const Span spans[] = {{2, 29, 7},   {31, 65, 26},  {67, 70, 27},
                                 {72, 74, 18}, {76, 102, 17}, {104, 144, 24}};
    for (const Span& s : spans)
        if (f >= s.from && f <= s.to) return s.item;
    return 0;
}

// The knife's runs, while it cuts.
bool cutting(int f) {
    return (f > 2 && f < 30) || (f > 31 && f < 66) || (f > 76 && f < 103) || (f > 104 && f < 145);
}

void padGround(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    scenery::drawPiece(p, "choppingboard", {8, 60, kW - 16, kH - 130});
    // At a click stage the thing lies there as its own button.
    int item = onThePad(f);
    if (item && f != 67 && f != 72) lying(c, p, item, kDish);
    if (cutting(f)) {
        double t = (f % 8) / 8.0;
        lying(c, p, kKnife, {kDish.x + 60, kDish.y - 30 + 40 * t, 110, 110});
    }
}

void definePad(plat::Library& lib) {
    bare(lib, "PadFoodHit", 180, 150);
    bare(lib, "PadKnifeHit", 110, 150);
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "onion_hitted", .trigger = Trigger::Drop},
        {.frame = 2, .label = "a2", .flag = "knife_hitted1", .trigger = Trigger::Drop},
        {.frame = 30,
         .label = "a3",
         .flag = "tomato_hitted",
         .trigger = Trigger::Drop,
         .offers = {offer(31)}},
        {.frame = 31, .label = "a4", .flag = "knife_hitted2", .trigger = Trigger::Drop},
        {.frame = 66,
         .label = "a5",
         .flag = "cabbage_hitted",
         .trigger = Trigger::Drop,
         .offers = {offer(32)}},
        {.frame = 67, .label = "a6", .flag = "open10", .trigger = Trigger::Click, .handler = "movefun10"},
        {.frame = 71, .label = "a7", .flag = "green_hitted", .trigger = Trigger::Drop, .offers = {offer(33)}},
        {.frame = 72, .label = "a8", .flag = "open11", .trigger = Trigger::Click, .handler = "movefun11"},
        {.frame = 75,
         .label = "a9",
         .flag = "butter_hitted",
         .trigger = Trigger::Drop,
         .offers = {offer(34)}},
        {.frame = 76, .label = "a10", .flag = "knife_hitted3", .trigger = Trigger::Drop},
        {.frame = 103,
         .label = "a11",
         .flag = "burger_hitted",
         .trigger = Trigger::Drop,
         .offers = {offer(35)}},
        {.frame = 104, .label = "a12", .flag = "knife_hitted4", .trigger = Trigger::Drop},
    };
    s.opening = {.frames = 145, .rewards = {offer(36)}};
    // The food goes on the board where it is cut, the knife beside it.
    s.children = {part("PadFoodHit", "vhit", 145, kDish.x - 5, kDish.y + 10),
                  part("PadKnifeHit", "khit", 145, 220, 130)};
    // After each of the first three cuts the knife comes back to the strip, if it is still there.
    s.onFrame = [](GameMc& g, Clip&, int f) {
        if (f == 29 || f == 65 || f == 102) giveToolBack(g, kKnife);
    };
    s.look.draw = drawRecipe(padGround);
    defineStagedClip(lib, "cvb_328", s);
    // The cabbage is torn and the sprig plucked where they lie.
    for (auto [stage, item] : {std::pair{6, 27}, {8, 18}}) {
        pressable(lib, "cvb_328.mc" + std::to_string(stage), item, 150, 140);
        placeButton(lib, "cvb_328", stage, kDish.x + 10, kDish.y + 15);
    }
}

// The layers of the burger, bottom to top, as the recipe card lists them:
// the item laid, its flag, its colour and how thick it lies.
struct Layer {
    int item;
    const char* flag;
    uint32_t colour;
    double thick;
};
const Layer kLayers[] = {{36, "cutburger_hitted", 0xD9A05A, 22}, {30, "readymeat_hitted", 0x6A3A22, 24},
                         {35, "cutbutter_hitted", 0xE8782A, 12}, {31, "cutonion_hitted", 0xEDE2F0, 10},
                         {34, "cutgreen_hitted", 0x5E9E3E, 10},  {32, "cuttomato_hitted", 0xD8402E, 12},
                         {33, "cutcabbage_hitted", 0xA8D888, 12}};

// The plate and the burger on it, layer by layer; its top beside it until
// it is put on.
constexpr plat::Rect kPlate{22, 240, 196, 66};
constexpr plat::Rect kBunTop{230, 200, 150, 90};

void bunTop(Painter& p, plat::Rect r) {
    art::Decor d(p);
    plat::Path dome;
    dome.moveTo({r.x, r.bottom()});
    dome.quadTo({r.x, r.y}, {r.x + r.w / 2, r.y});
    dome.quadTo({r.right(), r.y}, {r.right(), r.bottom()});
    d.linear(dome.points(), {0, r.y}, Color::rgb(0xE8A85A), {0, r.bottom()}, Color::rgb(0xB8742E));
    for (int k = 0; k < 7; ++k)
        d.ellipse({r.x + r.w * (0.2 + 0.1 * k), r.y + r.h * (0.3 + 0.15 * (k % 3)), 7, 4},
                  Color::rgb(0xF8EED8));
}

void boardGround(const Clip& c, Painter& p) {
    const GameMc* g = gameOf(c);
    if (!g) return;
    int f = c.currentFrame();
    scenery::drawPiece(p, "choppingboard", {8, 60, kW - 140, kH - 130});
    scenery::drawPiece(p, "plate", kPlate);
    if (f == 2) return; // the cut bun lies there as its own button
    double w = kPlate.w * 0.72, x = kPlate.x + (kPlate.w - w) / 2, y = kPlate.y + kPlate.h * 0.74;
    art::Decor d(p);
    for (const Layer& l : kLayers) {
        if (!g->flag(l.flag)) continue;
        Color col = Color::rgb(l.colour);
        d.rect({x - 4, y - l.thick, w + 8, l.thick}, col, Color::rgb(0x000000, 60), 1.5, l.thick / 2);
        y -= l.thick - 2;
    }
    if (f > 57) bunTop(p, {x - 4, y - 50, w + 8, 54});
    // The recipe card: each layer ticked as it lands.
    d.rect({kW - 120, 46, 108, 330}, art::kPaper, Color::rgb(0x8A6A3A), 2, 8);
    double at = 52;
    for (const Layer& l : kLayers) {
        look::item(c, p, l.item, {kW - 110, at, 40, 40});
        if (g->flag(l.flag)) d.line({kW - 56, at + 22}, {kW - 46, at + 32}, Color::rgb(0x2E7D32), 5);
        if (g->flag(l.flag)) d.line({kW - 46, at + 32}, {kW - 26, at + 8}, Color::rgb(0x2E7D32), 5);
        at += 46;
    }
}

void defineBoard(plat::Library& lib) {
    bare(lib, "BoardHit", 200, 150);
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "cutburger_hitted", .trigger = Trigger::Drop},
        {.frame = 2, .label = "a2", .flag = "open12", .trigger = Trigger::Click, .handler = "movefun12"},
        {.frame = 10, .label = "a3", .flag = "readymeat_hitted", .trigger = Trigger::Drop},
        {.frame = 17, .label = "a4", .flag = "cutbutter_hitted", .trigger = Trigger::Drop},
        {.frame = 25, .label = "a5", .flag = "cutonion_hitted", .trigger = Trigger::Drop},
        {.frame = 33, .label = "a6", .flag = "cutgreen_hitted", .trigger = Trigger::Drop},
        {.frame = 40, .label = "a7", .flag = "cuttomato_hitted", .trigger = Trigger::Drop},
        {.frame = 49, .label = "a8", .flag = "cutcabbage_hitted", .trigger = Trigger::Drop},
        {.frame = 57, .label = "a9", .flag = "open13", .trigger = Trigger::Click, .handler = "movefun13"},
    };
    // The closing run keeps the input locked to the end; 500 ms after its last
    // frame the level ends. A showing with the lid already on ends it the same way.
    s.opening = {.frames = 166, .holdLock = true, .ending = Ending::Exit, .exitDelayMs = 500};
    s.children = {part("BoardHit", "vhit", 166, kDish.x - 15, kDish.y + 10)};
    s.look.draw = drawRecipe(boardGround);
    defineStagedClip(lib, "Symbol1copy18_340", s);
    // The cut bun is opened where it lies on the plate; its top, set aside, is put on last.
    pressable(lib, "Symbol1copy18_340.mc2", 36, 150, 110);
    placeButton(lib, "Symbol1copy18_340", 2, kPlate.x + 30, kPlate.y - 70);
    lib.extend("Symbol1copy18_340.mc9").draw = [](const Clip&, Painter& p) {
        p.rect({0, 0, kBunTop.w, kBunTop.h}, Color::rgb(0x000000, 1));
        bunTop(p, {0, 20, kBunTop.w, kBunTop.h - 20});
    };
    placeButton(lib, "Symbol1copy18_340", 9, kBunTop.x, kBunTop.y);
}

} // namespace

void defineRecipes(plat::Library& lib) {
    defineStove(lib);
    definePad(lib);
    defineBoard(lib);
}

} // namespace level07
