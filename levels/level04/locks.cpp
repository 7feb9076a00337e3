// The chess room's locks: four dial locks (the lid box in the study cupboard,
// the kitchen wall safe, the bar cabinet, the bottle rack) and the button
// panel. Dials start on 1 and stop on their last number (they never wrap);
// a solved lock shows its open state with its reward on every later visit.

#include "levels/level04/level.h"

namespace level04 {

namespace {

// Moves dials N1..Nn of a lock to a row at (x0, y), `pitch` apart.
void placeDials(plat::Library& lib, const std::string& cls, int count, double x0, double y, double pitch) {
    for (int k = 1; k <= count; ++k)
        restylePart(lib, cls, "N" + std::to_string(k), x0 + (k - 1) * pitch, y);
}

// ---------------------------------------------------------------- lid box

void drawLidBox(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    // The box body.
    art::Decor(p).rect({0, 100, 420, 220}, wood, woodDark, 4, 10);
    if (f == 1) return; // the closed lid is the tap part
    if (f < 8) {
        double t = progress(f, 1, 8);
        art::Decor(p).rect({0, 40 - 30 * t, 420, 70 * (1 - t) + 20 * t}, Color::rgb(0x8B5A2B), woodDark, 3,
                           10);
        return;
    }
    // The open lid stands up behind the box: drawn only, it takes no taps.
    art::Decor(p).rect({0, 10, 420, 22}, Color::rgb(0x8B5A2B), woodDark, 3, 8);
    if (f == 8) {
        art::Decor(p).rect({8, 130, 404, 110}, Color::rgb(0x2A1A0A), brass, 2, 10);
        for (int k = 0; k < 5; ++k)
            label(p, {18 + k * 80.0, 108, 64, 20}, "▲", 16, gold);
        label(p, {0, 252, 420, 26}, "Little box", 18, ink, false);
        return;
    }
    double t = progress(f, 8, 17);
    art::Decor(p).rect({10, 110, 400, 200}, Color::rgb(0x140C06), {}, 0, 8);
    if (f < 17)
        art::Decor(p).rect({8, 130 + 170 * t, 404, 110 * (1 - t)}, Color::rgb(0x2A1A0A), brass, 2, 10);
    else
        label(p, {0, 322, 420, 26}, "The little box is open", 18, ink, false);
}

void drawLid(const Clip&, Painter& p) {
    p.rect({0, 0, 420, 70}, Color::rgb(0x8B5A2B), woodDark, 4, 12);
    emoji(p, 182, 8, 56, "💌");
    label(p, {0, 240, 420, 26}, "Tap the lid to open the box", 18, ink, false);
}

void defineLidBox(plat::Library& lib) {
    CycleDialSpec s{.solvedFlag = "puzzlesolved1",
                    .dials = 5,
                    .symbols = countingSymbols(9),
                    .answer = {5, 4, 2, 3, 6},
                    .gates = {"open1"},
                    .usedItems = {1},
                    .delayMs = 400,
                    .dialFrame = 8,
                    .dialSize = 64};
    s.before = {StageSpec{
        .frame = 1, .flag = "open2", .trigger = Trigger::Click, .part = "mc", .handler = "movefun2"}};
    s.opening.frames = 17;
    s.opening.rewards = {Reward::of(2, 210, 210, 80)};
    s.look = {.w = 420, .h = 320, .draw = drawLidBox};
    defineCycleDial(lib, "rshstj_738", s);
    addLabel(lib, "rshstj_738", 8, "a2");
    restylePart(lib, "rshstj_738", "mc", 0, 40, drawLid);
    placeDials(lib, "rshstj_738", 5, 18, 150, 80);
}

// ---------------------------------------------------------------- wall safe and bar cabinet

void drawSafe(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    art::Decor(p).rect({0, 0, 500, 380}, Color::rgb(0x59636B), Color::rgb(0x2A3238), 5, 12);
    if (f == 1) {
        art::Decor(p).rect({30, 30, 440, 320}, Color::rgb(0x6E7A83), Color::rgb(0x3A444B), 3, 10);
        label(p, {30, 50, 440, 40}, "Wall safe", 28, ink);
        // The handle wheel sits below the dials, clear of them.
        deco(p.circle(250, 290, 22, Color::rgb(0x3A444B), brass, 3));
        deco(p.line({228, 290}, {272, 290}, brass, 3));
        deco(p.line({250, 268}, {250, 312}, brass, 3));
        return;
    }
    art::Decor(p).rect({30, 30, 440, 320}, Color::rgb(0x1A1E22), {}, 0, 10);
    double t = progress(f, 1, 13);
    art::Decor(p).rect({30, 30, 440 * (1 - 0.85 * t), 320}, Color::rgb(0x6E7A83), Color::rgb(0x3A444B), 3,
                       10);
}

void drawCabinet(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    art::Decor(p).rect({0, 0, 500, 380}, wood, woodDark, 5, 12);
    if (f == 1) {
        art::Decor(p).rect({30, 30, 440, 320}, Color::rgb(0x9FC7D8, 90), Color::rgb(0xD8EEF7), 3, 10);
        label(p, {30, 36, 440, 40}, "Bar cabinet", 26, ink);
        for (int k = 0; k < 4; ++k)
            emoji(p, 82 + k * 96.0, 86, 48, "🍷");
        return;
    }
    art::Decor(p).rect({30, 30, 440, 320}, Color::rgb(0x1A0E06), {}, 0, 10);
    double t = progress(f, 1, 13);
    art::Decor(p).rect({30, 30, 440 * (1 - 0.85 * t), 320}, Color::rgb(0x9FC7D8, 120), Color::rgb(0xD8EEF7),
                       3, 10);
}

void defineFourDials(plat::Library& lib, const std::string& cls, CycleDialSpec s, plat::DrawFn draw) {
    s.dials = 4;
    s.symbols = countingSymbols(9);
    s.delayMs = 400;
    s.dialSize = 80;
    s.opening.frames = 13;
    s.look = {.w = 500, .h = 380, .draw = std::move(draw)};
    defineCycleDial(lib, cls, s);
    placeDials(lib, cls, 4, 66, 150, 96);
}

// ---------------------------------------------------------------- bottle rack

Color dialColor(const std::string& name) {
    return name == "N1" ? red : name == "N2" ? yellow : blue;
}

void drawRack(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    art::Decor(p).rect({0, 0, 440, 380}, wood, woodDark, 5, 12);
    label(p, {0, 10, 440, 34}, "Bottle rack", 24, ink);
    const Color colors[] = {red, yellow, blue};
    bool filled = f > 1;
    for (int k = 0; k < 3; ++k) {
        double x = 69 + k * 106.0;
        art::Decor(p).rect({x + 25, 50, 40, 110}, filled ? colors[k] : Color::rgb(0x000000, 0), colors[k], 3,
                           10);
    }
    if (f > 1) {
        double t = progress(f, 1, 13);
        art::Decor(p).rect({40, 290, 360, 70 + 10 * t}, Color::rgb(0x1A0E06), brass, 2, 6);
        art::Decor(p).rect({40, 290 + 60 * t, 360, 20}, Color::rgb(0x8B5A2B), woodDark, 2, 4);
    }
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

void drawPanel(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    art::Decor(p).rect({0, 0, 400, 360}, Color::rgb(0x3C4650), Color::rgb(0x9AA6B0), 5, 14);
    if (f == 1) {
        label(p, {0, 20, 400, 40}, "Button panel", 24, ink);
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
                        .answer = PressSequenceSpec::splitNames("S1S2S3S4S5S6"),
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

void defineLocks(plat::Library& lib) {
    defineLidBox(lib);

    CycleDialSpec safe{
        .solvedFlag = "puzzlesolved2", .answer = {8, 5, 5, 2}, .gates = {"clue_seen2"}, .usedItems = {2}};
    safe.opening.rewards = {Reward::of(3, 250, 200, 90)};
    defineFourDials(lib, "rahaer_1272", safe, drawSafe);

    CycleDialSpec cabinet{.solvedFlag = "puzzlesolved3",
                          .answer = {5, 3, 4, 2},
                          .gates = {"brownbottle_hitted"},
                          .usedItems = {4, 5, 6, 7}};
    cabinet.opening.rewards = {Reward::of(9, 250, 200, 90)};
    defineFourDials(lib, "rahaercopy_1281", cabinet, drawCabinet);

    CycleDialSpec rack{.solvedFlag = "puzzlesolved4",
                       .dials = 3,
                       .symbols = countingSymbols(10),
                       .answer = {8, 5, 10},
                       .gates = {"open3", "open4", "open5"},
                       .usedItems = {10, 11, 12},
                       .delayMs = 400,
                       .dialSize = 90};
    rack.opening.frames = 13;
    rack.opening.rewards = {Reward::of(13, 220, 322, 80)};
    rack.look = {.w = 440, .h = 380, .draw = drawRack};
    defineCycleDial(lib, "arhjaerj_696", rack);
    placeDials(lib, "arhjaerj_696", 3, 69, 175, 106);
    lib.extend("arhjaerj_696.dial").draw = drawRackDial;

    definePanel(lib);
}

} // namespace level04
