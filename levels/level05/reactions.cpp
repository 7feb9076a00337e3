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

// The library's portrait, grimed over; scrubbed, the wall safe's numbers show
// painted on its frame's foot.
void definePortrait(plat::Library& lib) {
    defineReaction(lib, "aherdah_417", "open19", 27, {260, 280, 70, 60}, kPortraitW, kPortraitH,
                   [](const Clip& c, Painter& p) {
                       const Rect box{0, 0, kPortraitW, kPortraitH};
                       scenery::drawPiece(p, "portrait", box);
                       art::Decor d(p);
                       // The grime over the canvas, thinning as it is scrubbed.
                       Rect canvas = scenery::inside("portrait", box);
                       double grime = 1 - progress(c, 27);
                       if (grime > 0) {
                           auto a = static_cast<uint8_t>(220 * grime);
                           d.rect(canvas, Color::rgb(0x4E3A22, a), {}, 0, 0);
                           for (int k = 0; k < 7; ++k)
                               d.ellipse({canvas.x + 20 + 40.0 * k, canvas.y + 30 + (k % 3) * 70.0, 90, 60},
                                         Color::rgb(0x3A2A14, static_cast<uint8_t>(a * 0.6)));
                       }
                       if (c.currentFrame() < 27) return;
                       Rect plate{70, canvas.bottom() - 30, kPortraitW - 140, 48};
                       d.rect(plate, Color::rgb(0x3E2A08), {}, 0, 6);
                       art::answerText(p, lockOf("wgawhcopy_392"), plate, 34, Color::rgb(0xF5D67A));
                   });
}

// ---------------------------------------------------------------- the pouch

constexpr double kPouchW = 330, kPouchH = 380;

// The powder pocket, the library's pouch: the knife runs along its seam, and
// cut open, a slip standing out of it shows the tag lock's numbers.
void definePouch(plat::Library& lib) {
    defineReaction(lib, "tjrswtj_474", "hitFin15", 35, {220, 70, 55, 70}, kPouchW, kPouchH,
                   [](const Clip& c, Painter& p) {
                       const Rect box{0, 0, kPouchW, kPouchH};
                       int f = c.currentFrame();
                       scenery::drawPiece(p, "pouch", box, {.open = f == 35});
                       art::Decor d(p);
                       if (f > 1 && f < 35) d.picture({40 + 220 * progress(c, 35), 40, 70, 70}, "🔪");
                       if (f < 35) return;
                       Rect mouth = scenery::inside("pouch", box);
                       Rect slip{mouth.x - 20, mouth.y - 85, mouth.w + 40, 100};
                       d.rect(slip, Color::rgb(0xFAF6EA), Color::rgb(0xB8AE98), 2, 4);
                       art::answerText(p, lockOf("rsjrt_397"), slip, 28, Color::rgb(0x1E4FA0));
                   });
}

// ---------------------------------------------------------------- the bottle

constexpr double kBottleW = 330, kBottleH = 400;
constexpr Rect kBottle{45, 100, 240, 290};

// The library's bottle with a funnel in its neck: the small bottle pours in,
// and full, its label shows the cap lock's letters.
void defineBottle(plat::Library& lib) {
    defineReaction(lib, "tjsrf_479", "hitFin17", 43, {160, 90, 85, 10}, kBottleW, kBottleH,
                   [](const Clip& c, Painter& p) {
                       int f = c.currentFrame();
                       p.rect({0, 0, kBottleW, kBottleH}, Color::rgb(0x000000, 1));
                       scenery::drawPiece(p, "bottle", kBottle, {.full = f == 43});
                       art::Decor d(p);
                       if (f == 43) {
                           art::answerText(p, lockOf("HATJSTcopy4_400"), scenery::inside("bottle", kBottle),
                                           32, Color::rgb(0x6A1B9A));
                           return;
                       }
                       // The funnel in the neck, and the small bottle pouring.
                       d.linear({{85, 20}, {245, 20}, {180, 110}, {150, 110}}, {85, 0}, Color::rgb(0xCFD8DC),
                                {245, 0}, Color::rgb(0x78909C));
                       if (f > 1) {
                           d.rect({161, 20, 8, 80}, Color::rgb(0x9CCC65, 200), {}, 0, 4);
                           d.picture({140, -40, 60, 60}, "🧴");
                       }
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
