// What something dropped sets going: the oven bakes the cup, the scrub cleans
// the portrait, the knife cuts the pouch, the small bottle fills the big one,
// and the key opens the back door. Each draws the thing it is; what it gives
// shows its lock's answer in that lock's own symbols.

#include "levels/level05/level.h"

#include <algorithm>

namespace level05 {

using plat::Rect;

namespace {

// A clip something dropped on `hit` (its part "mc", `w` by `h` at (x, y), drawn
// by the thing around it: the grime, the seam, the funnel's mouth) sets going:
// its flag shows its end state, and `draw` draws every frame.
struct Hit {
    double w, h, x, y;
};
void defineReaction(plat::Library& lib, const std::string& cls, const std::string& flag, int frames, Hit hit,
                    double w, double h, plat::DrawFn draw) {
    ReactClipSpec s{.flag = flag};
    s.opening.frames = frames;
    s.children = {kit::dropAreaOn(lib, cls, "mc", {.area = {0, 0, hit.w, hit.h}, .kind = DropAreaKind::Bare},
                                  hit.x, hit.y)};
    s.look = {.w = w, .h = h, .draw = std::move(draw)};
    defineReactClip(lib, cls, std::move(s));
}

double progress(const Clip& c, int frames) {
    int f = c.currentFrame();
    return f <= 1 ? 0 : std::min(1.0, (f - 1) / double(frames - 1));
}

// ---------------------------------------------------------------- the oven

constexpr Rect kOven{20, 10, 380, 440};

void defineOven(plat::Library& lib) {
    ReactClipSpec s{.flag = "hitFin6"};
    s.opening.frames = 26;
    Rect in = scenery::inside("oven", kOven);
    s.opening.rewards = {
        {.pickUp = {.item = 7, .size = 70, .lying = true}, .x = in.x + in.w / 2, .y = in.bottom() - 40}};
    // The empty tray on the oven's door takes the cup.
    s.children = {kit::dropAreaOn(lib, "vryhcopy2_416", "mc",
                                  {.area = {0, 0, 160, 70}, .kind = DropAreaKind::Plate},
                                  kOven.x + kOven.w / 2 - 80, kOven.y + kOven.h * 0.55)};
    s.look = {.w = 420, .h = 460, .draw = [](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  p.rect({0, 0, 420, 460}, Color::rgb(0x000000, 1));
                  scenery::drawPiece(p, "oven", kOven, {.open = f == 26, .lit = f > 1 && f < 26});
              }};
    defineReactClip(lib, "vryhcopy2_416", std::move(s));
}

// ---------------------------------------------------------------- the portrait

constexpr double kPortraitW = 400, kPortraitH = 440;

// A grimy portrait: scrubbed, its frame shows the wall safe's numbers.
void definePortrait(plat::Library& lib) {
    defineReaction(
        lib, "aherdah_417", "open19", 27, {260, 280, 70, 60}, kPortraitW, kPortraitH,
        [](const Clip& c, Painter& p) {
            art::Decor d(p);
            p.rect({0, 0, kPortraitW, kPortraitH}, Color::rgb(0x6E4C14), Color::rgb(0x3E2A08), 3, 8);
            d.linear(Painter::corners({10, 10, kPortraitW - 20, kPortraitH - 20}), {0, 10},
                     Color::rgb(0xE8C878), {0, kPortraitH}, Color::rgb(0x8E6420));
            // The sitter: a dark ground, a face and shoulders.
            Rect canvas{40, 40, kPortraitW - 80, kPortraitH - 130};
            d.linear(Painter::corners(canvas), {0, canvas.y}, Color::rgb(0x4A5A48), {0, canvas.bottom()},
                     Color::rgb(0x1E2A1E));
            d.polygon({{110, canvas.bottom()}, {150, 230}, {250, 230}, {290, canvas.bottom()}},
                      Color::rgb(0x2A3A5A));
            d.ellipse({155, 100, 90, 120}, Color::rgb(0xE8C4A0), Color::rgb(0x8A6040), 2);
            d.ellipse({150, 84, 100, 50}, Color::rgb(0x5A3A22));
            d.circle(182, 160, 5, Color::rgb(0x2A1A0A));
            d.circle(218, 160, 5, Color::rgb(0x2A1A0A));
            d.line({186, 192}, {214, 192}, Color::rgb(0x8A4030), 3);
            // The grime, thinning as it is scrubbed.
            double grime = 1 - progress(c, 27);
            if (grime > 0) {
                auto a = static_cast<uint8_t>(220 * grime);
                d.rect(canvas, Color::rgb(0x4E3A22, a), {}, 0, 0);
                for (int k = 0; k < 7; ++k)
                    d.ellipse({canvas.x + 20 + 40.0 * k, canvas.y + 30 + (k % 3) * 70.0, 90, 60},
                              Color::rgb(0x3A2A14, static_cast<uint8_t>(a * 0.6)));
            }
            if (c.currentFrame() < 27) return;
            // Painted on the frame's foot, in the wall safe's digits.
            d.rect({60, kPortraitH - 80, kPortraitW - 120, 56}, Color::rgb(0x3E2A08), {}, 0, 6);
            art::answerText(p, lockOf("wgawhcopy_392"), {60, kPortraitH - 80, kPortraitW - 120, 56}, 38,
                            Color::rgb(0xF5D67A));
        });
}

// ---------------------------------------------------------------- the pouch

constexpr double kPouchW = 330, kPouchH = 380;

// The powder pocket: a leather pouch sewn shut; cut open, a slip inside
// shows the tag lock's numbers.
void definePouch(plat::Library& lib) {
    defineReaction(lib, "tjrswtj_474", "hitFin15", 35, {220, 70, 55, 70}, kPouchW, kPouchH,
                   [](const Clip& c, Painter& p) {
                       art::Decor d(p);
                       double cut = progress(c, 35);
                       p.rect({0, 0, kPouchW, kPouchH}, Color::rgb(0x000000, 1));
                       d.shadow(Painter::ellipsePoints({30, kPouchH - 40, kPouchW - 60, 30}),
                                Color::rgb(0x000000, 90), 8);
                       std::vector<plat::Point> body = {{40, 100},  {290, 100}, {310, 200}, {290, 320},
                                                        {165, 350}, {40, 320},  {20, 200}};
                       d.linear(body, {20, 0}, Color::rgb(0xA0673A), {310, 0}, Color::rgb(0x6A3E1E));
                       d.polygon({{40, 100}, {290, 100}, {270, 140}, {60, 140}}, Color::rgb(0x8A5530));
                       // The seam along the top: stitches, then cut apart.
                       for (double x = 64; x < 270; x += 18) {
                           double gap = cut * 16;
                           d.line({x, 100 - gap}, {x + 10, 108 - gap}, Color::rgb(0xF0E0C0), 3);
                       }
                       if (c.currentFrame() < 35) return;
                       d.rect({50, 20, 230, 100}, Color::rgb(0xFAF6EA), Color::rgb(0xB8AE98), 2, 4);
                       art::answerText(p, lockOf("rsjrt_397"), {50, 40, 230, 60}, 28, Color::rgb(0x1E4FA0));
                   });
}

// ---------------------------------------------------------------- the bottle

constexpr double kBottleW = 330, kBottleH = 400;

// The big bottle with a funnel in its neck: filled, its label shows the cap
// lock's letters.
void defineBottle(plat::Library& lib) {
    defineReaction(
        lib, "tjsrf_479", "hitFin17", 43, {160, 90, 85, 10}, kBottleW, kBottleH,
        [](const Clip& c, Painter& p) {
            art::Decor d(p);
            double fill = progress(c, 43);
            p.rect({0, 0, kBottleW, kBottleH}, Color::rgb(0x000000, 1));
            d.shadow(Painter::ellipsePoints({60, kBottleH - 24, 210, 24}), Color::rgb(0x000000, 90), 8);
            std::vector<plat::Point> glass = {{140, 100}, {190, 100}, {190, 170}, {250, 220},
                                              {250, 380}, {80, 380},  {80, 220},  {140, 170}};
            d.polygon(glass, Color::rgb(0x2E7D32, 150), Color::rgb(0x1B5E20), 3);
            double top = 376 - 150 * fill; // up to the shoulders
            if (fill > 0)
                d.linear(Painter::corners({84, top, 162, 376 - top}), {0, top}, Color::rgb(0x9CCC65, 200),
                         {0, 376}, Color::rgb(0x558B2F, 220));
            d.rect({96, 120, 12, 240}, Color::rgb(0xFFFFFF, 50), {}, 0, 6);
            // The funnel in the neck.
            if (c.currentFrame() < 43)
                d.linear({{85, 20}, {245, 20}, {180, 110}, {150, 110}}, {85, 0}, Color::rgb(0xCFD8DC),
                         {245, 0}, Color::rgb(0x78909C));
            // The label, blank until the bottle is full.
            d.rect({90, 250, 150, 90}, Color::rgb(0xF4EBD6), Color::rgb(0x8A7A5A), 2, 6);
            if (c.currentFrame() < 43) return;
            art::answerText(p, lockOf("HATJSTcopy4_400"), {90, 265, 150, 60}, 32, Color::rgb(0x6A1B9A));
        });
}

// ---------------------------------------------------------------- the back door

constexpr Rect kBackDoor{20, 10, 320, 560};

// The way out: the key turns in the lock and the door swings open on the garden.
void defineBackDoor(plat::Library& lib) {
    ExitClipSpec exit{.finalFlag = "hitFin18", .frames = 55};
    exit.children = {kit::dropAreaOn(lib, "arhj_141", "mc",
                                     {.area = {0, 0, 70, 90}, .kind = DropAreaKind::Keyhole},
                                     kBackDoor.x + kBackDoor.w * 0.7, kBackDoor.y + kBackDoor.h * 0.5)};
    exit.look = {.w = 360, .h = 580, .draw = [](const Clip& c, Painter& p) {
                     int f = c.currentFrame();
                     p.rect({0, 0, 360, 580}, Color::rgb(0x000000, 1));
                     if (f > 1) {
                         // The garden beyond, its light growing as the door opens.
                         art::Decor d(p);
                         Rect sky{kBackDoor.x + 30, kBackDoor.y + 30, kBackDoor.w - 60, kBackDoor.h - 40};
                         d.linear(Painter::corners(sky), {0, sky.y}, Color::rgb(0x87CEEB), {0, sky.bottom()},
                                  Color::rgb(0xDFF4FF));
                         d.rect({sky.x, sky.bottom() - 160, sky.w, 160}, Color::rgb(0x6AAF4A));
                         d.picture({sky.x + 40, sky.bottom() - 260, 140, 140}, "🌳");
                         d.picture({sky.x + 170, sky.y + 30, 70, 70}, "☀️");
                     }
                     scenery::drawPiece(p, "door", kBackDoor, {.open = f > 1});
                 }};
    defineExitClip(lib, "arhj_141", std::move(exit));
}

} // namespace

void defineReactions(plat::Library& lib) {
    defineOven(lib);
    definePortrait(lib);
    definePouch(lib);
    defineBottle(lib);
    defineBackDoor(lib);
}

} // namespace level05
