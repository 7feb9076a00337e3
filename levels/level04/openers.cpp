// What opens with one tap: the study cupboard, the three coloured flaps, the
// old chest and the dustbin; and the two one-frame pick-up clips (the whisky
// shelf and the fridge). Each tap part takes taps on the closed frame only,
// so an open door or lid never plays its opening again.

#include "levels/level04/level.h"

namespace level04 {

namespace {

// The cupboard doors cover the lid box until they are open (440 x 380).
void drawCupboard(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    if (f == 1) return; // the closed doors are the tap part
    double t = progress(f, 1, 16);
    double w = 220 * (1 - t) + 36 * t; // each door folds to a strip at its side
    // Open doors stand outside the box area and take no pointer.
    art::Decor(p).rect({-36 * t, 0, w, 380}, wood, woodDark, 3, 6);
    art::Decor(p).rect({220 + 220 * t, 0, w, 380}, wood, woodDark, 3, 6);
    if (f < 16) label(p, {0, 390, 440, 24}, "…", 18);
}

void drawClosedDoors(const Clip&, Painter& p) {
    p.rect({0, 0, 220, 380}, wood, woodDark, 4, 6);
    p.rect({220, 0, 220, 380}, wood, woodDark, 4, 6);
    art::Decor(p).rect({20, 20, 180, 340}, Color::rgb(0x000000, 0), Color::rgb(0x5A3417), 3, 4);
    art::Decor(p).rect({240, 20, 180, 340}, Color::rgb(0x000000, 0), Color::rgb(0x5A3417), 3, 4);
    deco(p.circle(200, 190, 9, gold));
    deco(p.circle(240, 190, 9, gold));
    label(p, {0, 388, 440, 26}, "Tap to open the cupboard", 18, ink, false);
}

struct Flap {
    const char* cls;
    int n;
    Color color;
    const char* number;
};

const Flap kFlaps[] = {
    {"rjtsecopy_1436", 3, red, "8"}, {"rjtsecopy2_1439", 4, yellow, "5"}, {"rjtsecopy3_1441", 5, blue, "10"}};

void drawFlap(const Flap& fl, const Clip& c, Painter& p) {
    int f = c.currentFrame();
    art::Decor(p).rect({0, 0, 200, 200}, Color::rgb(0x1A1410), brass, 3, 10);
    if (f == 1) return;
    if (f == 4) {
        // The number stands on its flap's colour, in the ink readable there.
        art::Decor(p).rect({10, 10, 180, 180}, fl.color, paper, 6, 8);
        label(p, {10, 10, 180, 180}, fl.number, 110, art::inkOn(fl.color));
        art::Decor(p).rect({10, -40, 180, 44}, fl.color, Color::rgb(0x000000, 120), 2, 6);
    } else {
        double t = progress(f, 1, 4);
        art::Decor(p).rect({10, 10, 180, 180 * (1 - t)}, fl.color, Color::rgb(0x000000, 120), 2, 8);
    }
}

void drawClosedFlap(Color color, Painter& p) {
    p.rect({0, 0, 180, 180}, color, Color::rgb(0x000000, 120), 3, 8);
    deco(p.circle(90, 160, 8, gold));
    label(p, {0, 188, 180, 24}, "Tap to lift", 16, ink, false);
}

void drawChest(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    double t = progress(f, 1, 12);
    art::Decor(p).rect({0, 120, 400, 180}, wood, woodDark, 4, 10);
    art::Decor(p).rect({0, 180, 400, 16}, brass, {}, 0, 0);
    if (f > 1) {
        art::Decor(p).rect({10, 124, 380, 60}, Color::rgb(0x1A0E06), {}, 0, 6);
        art::Decor(p).rect({0, 120 - 110 * t, 400, 24 + 10 * (1 - t)}, wood, woodDark, 3, 8);
    }
}

void drawClosedLid(Painter& p, double w, double h, const std::string& text) {
    p.rect({0, 0, w, h}, Color::rgb(0x8B5A2B), woodDark, 4, 14);
    deco(p.circle(w / 2, h - 8, 12, gold, woodDark, 2));
    label(p, {0, h + 8, w, 24}, text, 17, ink, false);
}

void drawBin(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    double t = progress(f, 1, 27);
    art::Decor(p).polygon({{70, 90}, {330, 90}, {300, 380}, {100, 380}}, Color::rgb(0x5B6770),
                          Color::rgb(0x2A3238), 4);
    for (int k = 0; k < 4; ++k)
        deco(p.line({130 + k * 45.0, 120}, {140 + k * 40.0, 360}, Color::rgb(0x2A3238), 3));
    if (f > 1) {
        art::Decor(p).ellipse({70, 70, 260, 40}, Color::rgb(0x14181B), Color::rgb(0x2A3238), 3);
        art::Decor(p).rect({60 + 240 * t, 40 - 30 * t, 280, 30}, Color::rgb(0x7A8891), Color::rgb(0x2A3238),
                           3, 10);
    }
}

// The whisky shelf and the fridge: one pick-up each, drawn around it.
void drawShelf(const Clip& c, Painter& p) {
    art::Decor(p).rect({-180, 60, 360, 24}, wood, woodDark, 3, 4);
    art::Decor(p).rect({-180, -140, 360, 16}, wood, woodDark, 3, 4);
    // The note goes with the whisky (and the fridge's with the juice).
    const GameMc* g = gameOf(const_cast<Clip&>(c));
    if (!g || !g->flag("sym_taken2"))
        label(p, {-180, 94, 360, 26}, "A bottle of whisky on the shelf", 18, ink, false);
}

void drawFridge(const Clip& c, Painter& p) {
    art::Decor(p).rect({-170, -180, 340, 320}, Color::rgb(0xDDE6EC), Color::rgb(0x8A99A6), 4, 16);
    art::Decor(p).rect({-150, -160, 300, 280}, Color::rgb(0xB7D7EA), {}, 0, 8);
    deco(p.line({-150, 60}, {150, 60}, Color::rgb(0x8A99A6), 3));
    const GameMc* g = gameOf(const_cast<Clip&>(c));
    if (!g || !g->flag("sym_taken4"))
        label(p, {-170, 150, 340, 26}, "Lemon juice in the fridge", 18, ink, false);
}

} // namespace

void defineOpeners(plat::Library& lib) {
    OpenerSpec cupboard = OpenerSpec::movefun(1, 16);
    cupboard.opening.lockFrame = 2;
    cupboard.opening.unlockFrame = 15;
    cupboard.look = {.w = 440, .h = 380, .draw = drawCupboard};
    defineOpener(lib, "raeheatj_1427", cupboard);
    restylePart(lib, "raeheatj_1427", "mc", 0, 0, drawClosedDoors);

    for (const Flap& fl : kFlaps) {
        OpenerSpec s = OpenerSpec::movefun(fl.n, 4);
        s.opening.lockFrame = 2;
        s.opening.unlockFrame = 3;
        s.look = {.w = 200, .h = 200, .draw = [fl](const Clip& c, Painter& p) { drawFlap(fl, c, p); }};
        defineOpener(lib, fl.cls, s);
        restylePart(lib, fl.cls, "mc", 10, 10,
                    [color = fl.color](const Clip&, Painter& p) { drawClosedFlap(color, p); });
    }

    OpenerSpec chest = OpenerSpec::movefun(7, 12);
    chest.opening.lockFrame = 2;
    chest.opening.unlockFrame = 11;
    chest.opening.rewards = {Reward::of(26, 200, 200, 80)};
    chest.look = {.w = 400, .h = 300, .draw = drawChest};
    defineOpener(lib, "arehaejcopy_1236", chest);
    restylePart(lib, "arehaejcopy_1236", "mc", 0, 60,
                [](const Clip&, Painter& p) { drawClosedLid(p, 400, 70, "Tap the lid to open the chest"); });

    OpenerSpec bin = OpenerSpec::movefun(6, 27);
    bin.opening.lockFrame = 2;
    bin.opening.unlockFrame = 26;
    const double at[][2] = {{200, 220}, {-60, 120}, {460, 120}, {-60, 330}, {460, 330}};
    for (int k = 0; k < 5; ++k)
        bin.opening.rewards.push_back(Reward::of(28 + k, at[k][0], at[k][1], k == 0 ? 96.0 : 72.0));
    bin.look = {.w = 400, .h = 400, .draw = drawBin};
    defineOpener(lib, "uyik_1449", bin);
    restylePart(lib, "uyik_1449", "mc", 60, 40,
                [](const Clip&, Painter& p) { drawClosedLid(p, 280, 50, "Tap the lid"); });

    definePickUp(lib, "ssrtjcopy2_1331", {.item = 15, .size = 96});
    lib.extend("ssrtjcopy2_1331").draw = drawShelf;
    definePickUp(lib, "raejarecopy_1256", {.item = 17, .size = 96});
    lib.extend("raejarecopy_1256").draw = drawFridge;
}

} // namespace level04
