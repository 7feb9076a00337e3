// What opens with one tap: the study cupboard, the three coloured flaps, the
// old chest and the dustbin, each drawn as the piece it is; and the two
// one-frame pick-up clips (the whisky on its shelf and the lemon juice in the
// fridge). Each tap part takes taps on the closed frame only, so an open door
// or lid never plays its opening again.

#include "levels/level04/level.h"

namespace level04 {

namespace {

// A piece of the room drawn into the box its clip stands in near.
void drawNear(Painter& p, const std::string& kind, scenery::State state = {}) {
    plat::Rect b = nearOf(kind);
    scenery::drawPiece(p, kind, {0, 0, b.w, b.h}, state);
}

struct Flap {
    const char* cls;
    int n;
    const char* kind;
    Color color;
    size_t dial; // the bottle rack's dial of its colour, whose number it shows
};

const Flap kFlaps[] = {{"rjtsecopy_1436", 3, "flap:red", red, 0},
                       {"rjtsecopy2_1439", 4, "flap:yellow", yellow, 1},
                       {"rjtsecopy3_1441", 5, "flap:blue", blue, 2}};

// A flap lifts off the hatch behind it: there its number stands on a card of
// the flap's colour, in the ink readable there. Closed, the flap is its tap part.
void drawFlap(const Flap& fl, const Clip& c, Painter& p) {
    int f = c.currentFrame();
    if (f == 1) return;
    drawNear(p, fl.kind, {.open = true});
    if (f < 4) return;
    plat::Rect b = nearOf(fl.kind);
    plat::Rect in = scenery::inside(fl.kind, {0, 0, b.w, b.h});
    plat::Rect card{in.x + in.w * 0.12, in.y + in.h * 0.1, in.w * 0.76, in.h * 0.8};
    art::Decor(p).rect({card.x + 4, card.y + 6, card.w, card.h}, Color::rgb(0x000000, 90), {}, 0, 8);
    art::Decor(p).rect(card, fl.color, paper, 4, 8);
    const CycleDialSpec& rack = bottleRackLock();
    label(p, card, dialSymbol(rack, rack.answer[fl.dial]), card.h * 0.62, art::inkOn(fl.color));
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

void drawBinLid(Painter& p) {
    p.rect({0, 0, 280, 50}, Color::rgb(0x7A8891), Color::rgb(0x2A3238), 4, 14);
    deco(p.circle(140, 12, 10, Color::rgb(0x2A3238)));
}

// The whisky on its shelf and the lemon juice in the fridge: one pick-up each,
// with a note that goes with it.
void drawNote(const Clip& c, Painter& p, const char* flag, plat::Rect box, const char* note) {
    const GameMc* g = gameOf(const_cast<Clip&>(c));
    if (g && g->flag(flag)) return;
    art::Decor(p).rect(box, Color::rgb(0x15171D, 190), {}, 0, box.h / 2);
    label(p, box, note, 17, ink, false);
}

} // namespace

void defineOpeners(plat::Library& lib) {
    // The cupboard's doors cover the lid box until they open; open, the
    // cupboard drawn behind shows it on its shelf.
    plat::Rect cupboardBox = nearOf("cabinet");
    OpenerSpec cupboard = OpenerSpec::movefun(1, 16);
    cupboard.opening.lockFrame = 2;
    cupboard.opening.unlockFrame = 15;
    cupboard.look = {.w = cupboardBox.w, .h = cupboardBox.h, .draw = [](const Clip&, Painter&) {}};
    defineOpener(lib, "raeheatj_1427", cupboard);
    restylePart(lib, "raeheatj_1427", "mc", 0, 0, [](const Clip&, Painter& p) { drawNear(p, "cabinet"); });

    for (const Flap& fl : kFlaps) {
        plat::Rect b = nearOf(fl.kind);
        OpenerSpec s = OpenerSpec::movefun(fl.n, 4);
        s.opening.lockFrame = 2;
        s.opening.unlockFrame = 3;
        s.look = {.w = b.w, .h = b.h, .draw = [fl](const Clip& c, Painter& p) { drawFlap(fl, c, p); }};
        defineOpener(lib, fl.cls, s);
        restylePart(lib, fl.cls, "mc", 0, 0,
                    [kind = std::string(fl.kind)](const Clip&, Painter& p) { drawNear(p, kind); });
    }

    // The old chest is drawn as the chest near: its lid is what the player
    // taps, and open the queen lies inside.
    plat::Rect chestBox = nearOf("chest");
    OpenerSpec chest = OpenerSpec::movefun(7, 12);
    chest.opening.lockFrame = 2;
    chest.opening.unlockFrame = 11;
    chest.opening.rewards = {Reward::of(26, 0, 0, 110)};
    chest.look = {.w = chestBox.w, .h = chestBox.h, .piece = "chest"};
    defineOpener(lib, "arehaejcopy_1236", chest);

    OpenerSpec bin = OpenerSpec::movefun(6, 27);
    bin.opening.lockFrame = 2;
    bin.opening.unlockFrame = 26;
    const double at[][2] = {{200, 220}, {-60, 120}, {460, 120}, {-60, 330}, {460, 330}};
    for (int k = 0; k < 5; ++k)
        bin.opening.rewards.push_back(Reward::of(28 + k, at[k][0], at[k][1], k == 0 ? 96.0 : 72.0));
    bin.look = {.w = 400, .h = 400, .draw = drawBin};
    defineOpener(lib, "uyik_1449", bin);
    restylePart(lib, "uyik_1449", "mc", 60, 40, [](const Clip&, Painter& p) { drawBinLid(p); });

    definePickUp(lib, "ssrtjcopy2_1331", {.item = 15, .size = 110, .lying = true});
    lib.extend("ssrtjcopy2_1331").draw = [](const Clip& c, Painter& p) {
        drawNote(c, p, "sym_taken2", {-170, 215, 340, 30}, "A bottle of whisky on the shelf");
    };
    definePickUp(lib, "raejarecopy_1256", {.item = 17, .size = 64, .lying = true});
    lib.extend("raejarecopy_1256").draw = [](const Clip& c, Painter& p) {
        drawNote(c, p, "sym_taken4", {170, 150, 250, 30}, "Lemon juice in the fridge");
    };
}

} // namespace level04
