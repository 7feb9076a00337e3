// The chess room's locks: four dial locks (the little box in the study
// cupboard, the kitchen wall safe, the bar cabinet, the bottle rack), each
// drawn as its piece near with its dials on a plate, and the button panel.
// Dials start on 1 and stop on their last number (they never wrap); a solved
// lock shows its piece open with its reward on every later visit.

#include "levels/level04/level.h"

namespace level04 {

namespace {

// Moves dials N1..Nn of a lock to a row at (x0, y), `pitch` apart.
void placeDials(plat::Library& lib, const std::string& cls, int count, double x0, double y, double pitch) {
    for (int k = 1; k <= count; ++k)
        restylePart(lib, cls, "N" + std::to_string(k), x0 + (k - 1) * pitch, y);
}

// A lock drawn as the piece it is on: the piece near, shut, with a plate
// holding the dials where the family's dials stand, and open at the end with
// its reward lying inside.
struct OnPiece {
    std::string kind;
    plat::Rect box;   // the piece, in the lock's own coordinates
    plat::Rect plate; // the dials' plate on it
    int dialFrame = 1, last = 13;
};

void drawOnPiece(const OnPiece& on, const Clip& c, Painter& p) {
    int f = c.currentFrame();
    bool open = f == on.last;
    scenery::drawPiece(p, on.kind, on.box, {.open = open});
    if (open) return;
    const plat::Rect& r = on.plate;
    art::Decor d(p);
    d.shadow(Painter::rounded({r.x + 3, r.y + 5, r.w, r.h}, 12), Color::rgb(0x000000, 100), 6);
    d.linear(Painter::rounded(r, 12), {0, r.y}, art::kSteel, {0, r.bottom()}, art::kSteelDark);
    d.rect(r, {}, Color::rgb(0x2E353D), 2, 12);
    d.rect({r.x + 4, r.y + 3, r.w - 8, r.h * 0.4}, Color::rgb(0xFFFFFF, 30), {}, 0, 9);
}

// The reward lying inside the opened piece, in the lock's own coordinates.
Reward lyingInside(int item, const OnPiece& on, double size) {
    plat::Rect in = scenery::inside(on.kind, on.box);
    Reward r = Reward::of(item, in.x + in.w / 2, in.bottom() - size / 2 - 6, size);
    r.pickUp.lying = true;
    return r;
}

// The dials in one row centred on the plate.
void dialsOnPlate(plat::Library& lib, const std::string& cls, const OnPiece& on, int count, double size,
                  double gap) {
    double w = count * size + (count - 1) * gap;
    placeDials(lib, cls, count, on.plate.x + (on.plate.w - w) / 2, on.plate.y + (on.plate.h - size) / 2,
               size + gap);
}

// ---------------------------------------------------------------- lid box

// The little box stands in the open cupboard: its lid is the first tap,
// then its five tumblers stand on its front.
const OnPiece kLidBoxLook{.kind = "woodbox",
                          .box = {0, 0, kLidBox.w, kLidBox.h},
                          .plate = {6, kLidBox.h * 0.5, kLidBox.w - 12, 56},
                          .dialFrame = 8,
                          .last = 17};

void drawLidBox(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    if (f == 1) return; // the closed box is the tap part
    if (f < 8) {
        scenery::drawPiece(p, "woodbox", kLidBoxLook.box);
        return;
    }
    scenery::drawPiece(p, "woodbox", kLidBoxLook.box, {.open = true});
    if (f < 17) drawOnPiece(kLidBoxLook, c, p);
}

} // namespace

const CycleDialSpec& lidBoxLock() {
    static const CycleDialSpec s{.solvedFlag = "puzzlesolved1",
                                 .dials = 5,
                                 .symbols = countingSymbols(9),
                                 .answer = {5, 4, 2, 3, 6},
                                 .gates = {"open1"},
                                 .usedItems = {1},
                                 .delayMs = 400,
                                 .dialFrame = 8,
                                 .dialSize = 44,
                                 .body = LockBody::Padlock};
    return s;
}

const CycleDialSpec& wallSafeLock() {
    static const CycleDialSpec s{.solvedFlag = "puzzlesolved2",
                                 .dials = 4,
                                 .symbols = countingSymbols(9),
                                 .answer = {8, 5, 5, 2},
                                 .gates = {"clue_seen2"},
                                 .usedItems = {2},
                                 .body = LockBody::SafeDial};
    return s;
}

const CycleDialSpec& barCabinetLock() {
    static const CycleDialSpec s{.solvedFlag = "puzzlesolved3",
                                 .dials = 4,
                                 .symbols = countingSymbols(9),
                                 .answer = {5, 3, 4, 2},
                                 .gates = {"brownbottle_hitted"},
                                 .usedItems = {4, 5, 6, 7},
                                 .body = LockBody::Padlock};
    return s;
}

const CycleDialSpec& bottleRackLock() {
    static const CycleDialSpec s{.solvedFlag = "puzzlesolved4",
                                 .dials = 3,
                                 .symbols = countingSymbols(10),
                                 .answer = {8, 5, 10},
                                 .gates = {"open3", "open4", "open5"},
                                 .usedItems = {10, 11, 12},
                                 .delayMs = 400,
                                 .dialSize = 90};
    return s;
}

namespace {

void defineLidBox(plat::Library& lib) {
    CycleDialSpec s = lidBoxLock();
    s.before = {StageSpec{
        .frame = 1, .flag = "open2", .trigger = Trigger::Click, .part = "mc", .handler = "movefun2"}};
    s.opening.frames = 17;
    s.opening.rewards = {lyingInside(2, kLidBoxLook, 54)};
    s.look = {.w = kLidBox.w, .h = kLidBox.h, .draw = drawLidBox};
    defineCycleDial(lib, "rshstj_738", s);
    addLabel(lib, "rshstj_738", 8, "a2");
    restylePart(lib, "rshstj_738", "mc", 0, 0,
                [](const Clip&, Painter& p) { scenery::drawPiece(p, "woodbox", kLidBoxLook.box); });
    dialsOnPlate(lib, "rshstj_738", kLidBoxLook, 5, 44, 5);
}

// ---------------------------------------------------------------- wall safe and bar cabinet

// A lock of four dials drawn on its piece near.
void defineFourDials(plat::Library& lib, const std::string& cls, CycleDialSpec s, const OnPiece& on,
                     double dialSize, int reward, double rewardSize) {
    s.delayMs = 400;
    s.dialSize = dialSize;
    s.opening.frames = on.last;
    s.opening.rewards = {lyingInside(reward, on, rewardSize)};
    s.look = {
        .w = on.box.w, .h = on.box.h, .draw = [on](const Clip& c, Painter& p) { drawOnPiece(on, c, p); }};
    defineCycleDial(lib, cls, s);
    dialsOnPlate(lib, cls, on, 4, dialSize, 10);
}

// ---------------------------------------------------------------- bottle rack

Color dialColor(const std::string& name) {
    return name == "N1" ? red : name == "N2" ? yellow : blue;
}

// The rack's hidden drawer slides out under it once the dials are right.
const plat::Rect kRackBox{0, 0, nearOf("rack").w, nearOf("rack").h};
const plat::Rect kRackPlate{24, 150, kRackBox.w - 48, 120};
const plat::Rect kRackDrawer{50, kRackBox.h - 140, kRackBox.w - 100, 84};

void drawRack(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    scenery::drawPiece(p, "rack", kRackBox, {.full = f > 1});
    if (f == 1) {
        art::Decor d(p);
        const plat::Rect& r = kRackPlate;
        d.shadow(Painter::rounded({r.x + 3, r.y + 5, r.w, r.h}, 14), Color::rgb(0x000000, 100), 6);
        d.linear(Painter::rounded(r, 14), {0, r.y}, Color::rgb(0x8B5A2B), {0, r.bottom()}, woodDark);
        d.rect(r, {}, woodDark, 3, 14);
        return;
    }
    double t = progress(f, 1, 13);
    const plat::Rect& r = kRackDrawer;
    art::Decor(p).rect(r, Color::rgb(0x140C06), brass, 2, 6);
    art::Decor(p).rect({r.x - 6, r.y + r.h * (0.2 + 0.8 * t), r.w + 12, 18}, Color::rgb(0x8B5A2B), woodDark,
                       2, 4);
}

void drawRackDial(const Clip& c, Painter& p) {
    double size = 90;
    Color ring = dialColor(c.name);
    p.circle(size / 2, size / 2, size / 2, paper, ring, 8);
    label(p, {0, 0, size, size}, std::to_string(c.currentFrame()), 40, dark);
}

// ---------------------------------------------------------------- button panel

const char* kButtonOrder[] = {"S4", "S1", "S6", "S3", "S5", "S2"};
const char* kButtonSymbol[] = {"⚡", "⭐", "🔥", "☀️", "❄️", "🌙"};
const char* kPressOrder = "S1S2S3S4S5S6";

void drawPanel(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    art::Decor(p).shadow(Painter::rounded({6, 10, 400, 360}, 14), Color::rgb(0x000000, 110), 8);
    art::Decor(p).linear(Painter::rounded({0, 0, 400, 360}, 14), {0, 0}, Color::rgb(0x56626C), {0, 360},
                         Color::rgb(0x2C343C));
    art::Decor(p).rect({0, 0, 400, 360}, {}, Color::rgb(0x9AA6B0), 4, 14);
    if (f == 1) {
        // One lamp per button of the order: lit for each right press of the
        // run so far, all out again after a wrong press.
        int lit = static_cast<int>(c.var("str").asText().size() / 2);
        for (int k = 0; k < 6; ++k)
            deco(p.circle(135 + k * 26.0, 80, 8, k < lit ? gold : Color::rgb(0x1E2328), Color::rgb(0x9AA6B0),
                          2));
        return;
    }
    double t = progress(f, 1, 11);
    art::Decor(p).rect({20, 20, 360, 320}, Color::rgb(0x14181C), {}, 0, 10);
    if (f < 11) art::Decor(p).rect({20 + 340 * t, 20, 360 * (1 - t), 320}, Color::rgb(0x56626C), {}, 0, 10);
}

void drawButton(const Clip& c, Painter& p) {
    std::string symbol;
    for (int k = 0; k < 6; ++k)
        if (c.name == kButtonOrder[k]) symbol = kButtonSymbol[k];
    bool pressed = c.currentFrame() == 2;
    bool armed = c.buttonMode || pressed;
    Color fill = pressed ? Color::rgb(0x2E3A44) : armed ? Color::rgb(0x6E8192) : Color::rgb(0x40484F);
    p.circle(50, 50, 48, fill, armed ? gold : Color::rgb(0x5A6168), 4);
    emoji(p, 22, 22, 56, symbol);
    if (!armed) deco(p.circle(50, 50, 48, Color::rgb(0x000000, 140)));
}

void definePanel(plat::Library& lib) {
    PressSequenceSpec s{.solvedFlag = "puzzlesolved5",
                        .answer = PressSequenceSpec::splitNames(kPressOrder),
                        .gate = "clue_seen5",
                        .gateAtArming = true,
                        .flashMs = 50,
                        .sound = "click",
                        .soundOnRightOnly = true,
                        .delayMs = 400,
                        .columns = 3,
                        .buttonSize = 100};
    for (int k = 0; k < 6; ++k) {
        s.buttons.push_back(kButtonOrder[k]);
        s.captions.push_back(kButtonSymbol[k]);
    }
    s.opening.frames = 11;
    s.opening.rewards = {Reward::of(25, 200, 180, 90)};
    s.look = {.w = 400, .h = 360, .draw = drawPanel};
    definePressSequence(lib, "rahaercopy2_1373", s);
    for (int k = 0; k < 6; ++k)
        restylePart(lib, "rahaercopy2_1373", kButtonOrder[k], 38 + (k % 3) * 112.0, 100 + (k / 3) * 120.0,
                    drawButton);
}

} // namespace

std::vector<std::string> buttonOrder() {
    std::vector<std::string> out;
    for (const std::string& name : PressSequenceSpec::splitNames(kPressOrder))
        for (int k = 0; k < 6; ++k)
            if (name == kButtonOrder[k]) out.push_back(kButtonSymbol[k]);
    return out;
}

void defineLocks(plat::Library& lib) {
    defineLidBox(lib);

    plat::Rect safe = nearOf("wallsafe");
    OnPiece safeLook{.kind = "wallsafe",
                     .box = {0, 0, safe.w, safe.h},
                     .plate = {safe.w / 2 - 145, safe.h * 0.36, 290, 92}};
    defineFourDials(lib, "rahaer_1272", wallSafeLock(), safeLook, 62, 3, 90);

    plat::Rect cabinet = nearOf("glasscabinet");
    OnPiece cabinetLook{.kind = "glasscabinet",
                        .box = {0, 0, cabinet.w, cabinet.h},
                        .plate = {cabinet.w * 0.07, cabinet.h * 0.4, cabinet.w * 0.86, 84}};
    defineFourDials(lib, "rahaercopy_1281", barCabinetLock(), cabinetLook, 62, 9, 70);

    CycleDialSpec rack = bottleRackLock();
    rack.opening.frames = 13;
    Reward found = Reward::of(13, kRackDrawer.x + kRackDrawer.w / 2, kRackDrawer.y + kRackDrawer.h / 2, 64);
    found.pickUp.lying = true;
    rack.opening.rewards = {found};
    rack.look = {.w = kRackBox.w, .h = kRackBox.h, .draw = drawRack};
    defineCycleDial(lib, "arhjaerj_696", rack);
    placeDials(lib, "arhjaerj_696", 3, kRackPlate.x + (kRackPlate.w - 302) / 2, kRackPlate.y + 15, 106);
    lib.extend("arhjaerj_696.dial").draw = drawRackDial;

    definePanel(lib);
}

} // namespace level04
