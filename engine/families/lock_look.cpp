#include "engine/families/lock_look.h"

#include "engine/art.h"

#include <algorithm>
#include <cmath>

namespace engine {

using plat::Color;
using plat::Painter;
using plat::Point;
using plat::Rect;

namespace {

const Color kLampOff = Color::rgb(0xC23B2E), kLampOn = Color::rgb(0x6FD66B);
const Color kCell = Color::rgb(0x0E2218), kCellInk = Color::rgb(0x8CFFA8);

// The whole box, all but invisible: what takes the press and the overlap.
void hitBox(Painter& p, double w, double h, double radius) {
    p.rect({0, 0, w, h}, Color::rgb(0x000000, 1), {}, 0, radius);
}

void padlock(Painter& p, double w, double h, bool open) {
    art::Decor d(p);
    // The shackle: a steel arch standing clear above the body, its legs in the
    // body's top; open, it is lifted and its left leg is out of its hole.
    double top = padlockShackle(w, h), t = std::clamp(w * 0.05, 10.0, 16.0);
    double cx = w / 2, rx = std::min(w * 0.3, 96.0), lift = open ? top * 0.22 : 0;
    double crown = top * 0.24 + t / 2 - lift, ry = std::min(rx, top + 8 - crown);
    double foot = top + 8 - lift;
    std::vector<Point> arch;
    for (int k = 0; k <= 16; ++k) {
        double a = M_PI + M_PI * k / 16;
        arch.push_back({cx + rx * std::cos(a), crown + ry + ry * std::sin(a)});
    }
    auto bar = [&](Color c, double width, double dy) {
        d.line({cx - rx, (open ? top - 4 - lift : foot) + dy}, {arch.front().x, arch.front().y + dy}, c,
               width);
        for (size_t k = 1; k < arch.size(); ++k)
            d.line({arch[k - 1].x, arch[k - 1].y + dy}, {arch[k].x, arch[k].y + dy}, c, width);
        d.line({arch.back().x, arch.back().y + dy}, {cx + rx, top + 8 + dy}, c, width);
    };
    bar(art::kSteelDark, t, 0);
    bar(art::kSteel, t * 0.45, -t * 0.15);
    // The body under it, lit from above, its shadow inside the box, and the
    // left leg's hole in its top.
    Rect body{0, top, w - 4, h - 4 - top};
    d.shadow(Painter::rounded({4, top + 6, w - 4, h - 6 - top}, 18), Color::rgb(0x000000, 90), 6);
    d.linear(Painter::rounded(body, 18), {0, body.y}, art::kBrass, {0, body.bottom()}, art::kBrassDark);
    d.rect(body, {}, art::kBrassDark, 3, 18);
    d.rect({6, top + 6, w - 16, body.h - 12}, {}, Color::rgb(0xFFFFFF, 50), 2, 14);
    if (open) d.ellipse({cx - rx - t * 0.6, top + 2, t * 1.2, 6}, Color::rgb(0x2A1E10));
    d.circle(w - 22, body.bottom() - 16, 5, open ? kLampOn : art::kBrassDark);
}

void keypad(Painter& p, double w, double h, bool open) {
    art::Decor d(p);
    Rect body{0, 0, w - 4, h - 4};
    d.shadow(Painter::rounded({4, 4, w - 4, h - 4}, 14), Color::rgb(0x000000, 90), 6);
    d.linear(Painter::rounded(body, 14), {0, 0}, art::kSteel, {0, body.h}, art::kSteelDark);
    d.rect(body, {}, Color::rgb(0x2E353D), 3, 14);
    for (Point s :
         {Point{12, 12}, Point{body.w - 12, 12}, Point{12, body.h - 12}, Point{body.w - 12, body.h - 12}})
        d.circle(s.x, s.y, 4, Color::rgb(0x3A424C), Color::rgb(0xD6DEE6, 120), 1);
    d.circle(body.w - 34, 20, 6, open ? kLampOn : kLampOff, Color::rgb(0x000000, 120), 1.5);
}

void safeDoor(Painter& p, double w, double h, bool open) {
    art::Decor d(p);
    Rect body{0, 0, w - 4, h - 4};
    d.shadow(Painter::rounded({4, 4, w - 4, h - 4}, 8), Color::rgb(0x000000, 100), 6);
    d.linear(Painter::rounded(body, 8), {0, 0}, Color::rgb(0x6B7683), {0, body.h}, Color::rgb(0x353C45));
    d.rect(body, {}, Color::rgb(0x22272D), 3, 8);
    d.rect({10, 10, body.w - 20, body.h - 20}, {}, Color::rgb(0xFFFFFF, 40), 2, 6);
    // The bolts along the hinge side and the lamp.
    for (double y : {body.h * 0.25, body.h * 0.75})
        d.rect({2, y - 10, 8, 20}, Color::rgb(0x9AA6B2), Color::rgb(0x22272D), 1, 2);
    d.circle(body.w - 24, 22, 6, open ? kLampOn : kLampOff, Color::rgb(0x000000, 120), 1.5);
}

} // namespace

double padlockShackle(double w, double h) {
    return std::clamp(std::min(w * 0.2, h * 0.32), 30.0, 70.0);
}

void drawLockBody(Painter& p, LockBody body, double w, double h, bool open) {
    hitBox(p, w, h, 12);
    switch (body) {
    case LockBody::Padlock:
        padlock(p, w, h, open);
        break;
    case LockBody::Keypad:
        keypad(p, w, h, open);
        break;
    case LockBody::SafeDial:
    case LockBody::Panel:
        safeDoor(p, w, h, open);
        break;
    }
}

void drawLockDial(Painter& p, LockBody body, double s, const std::string& symbol, const std::string& before,
                  const std::string& after) {
    art::Decor d(p);
    switch (body) {
    case LockBody::Padlock: {
        // A tumbler in its slot: the wheel's face, shaded towards its top and foot,
        // the symbols before and after it turning out of sight.
        p.rect({0, 0, s, s}, Color::rgb(0x2A1E10), {}, 0, 8);
        Rect wheel{5, 3, s - 10, s - 6};
        // One face the symbol stands on, shaded towards its ends by see-through bands.
        d.rect(wheel, Color::rgb(0xF4EBD6));
        const Color shade = Color::rgb(0x5A4A2C, 110), clear = Color::rgb(0x5A4A2C, 0);
        d.linear(Painter::corners({wheel.x, wheel.y, wheel.w, wheel.h / 2}), {0, wheel.y}, shade,
                 {0, wheel.y + wheel.h / 2}, clear);
        d.linear(Painter::corners({wheel.x, wheel.y + wheel.h / 2, wheel.w, wheel.h / 2}),
                 {0, wheel.y + wheel.h / 2}, clear, {0, wheel.bottom()}, shade);
        d.text({wheel.x, wheel.y, wheel.w, s * 0.2}, before, s * 0.16, Color::rgb(0x2A1A0A, 110));
        d.text({wheel.x, wheel.bottom() - s * 0.2, wheel.w, s * 0.2}, after, s * 0.16,
               Color::rgb(0x2A1A0A, 110));
        d.line({wheel.x, s * 0.27}, {wheel.right(), s * 0.27}, Color::rgb(0x000000, 50), 1);
        d.line({wheel.x, s * 0.73}, {wheel.right(), s * 0.73}, Color::rgb(0x000000, 50), 1);
        d.text({0, s * 0.25, s, s * 0.5}, symbol, s * 0.4, art::kDark, plat::Align::Center, true);
        break;
    }
    case LockBody::Keypad:
        // A lit cell of the display.
        p.rect({0, 0, s, s}, Color::rgb(0x3A424C), {}, 0, 8);
        d.rect({4, 4, s - 8, s - 8}, kCell, Color::rgb(0x000000, 140), 2, 5);
        d.text({4, 4, s - 8, s - 8}, symbol, s * 0.5, kCellInk, plat::Align::Center, true);
        break;
    case LockBody::SafeDial:
    case LockBody::Panel: {
        // A round dial with its ring of marks and the pointer above.
        double r = s / 2;
        p.circle(r, r, r, Color::rgb(0x2B3138));
        d.radial(Painter::ellipsePoints({3, 3, s - 6, s - 6}), {r * 0.8, r * 0.7}, r, Color::rgb(0xC9D2DC),
                 Color::rgb(0x5A6470));
        for (int k = 0; k < 12; ++k) {
            double a = 2 * M_PI * k / 12;
            d.line({r + std::cos(a) * r * 0.78, r + std::sin(a) * r * 0.78},
                   {r + std::cos(a) * r * 0.92, r + std::sin(a) * r * 0.92}, Color::rgb(0x22272D),
                   k % 3 ? 1 : 2);
        }
        d.circle(r, r, r * 0.58, Color::rgb(0xE7ECF1), Color::rgb(0x5A6470), 1.5);
        d.polygon({{r - 5, 1}, {r + 5, 1}, {r, 9}}, Color::rgb(0xC23B2E));
        // A symbol of two letters or more ("10") smaller, so that it stays on the dial's face.
        d.text({0, 0, s, s}, symbol, symbol.size() > 1 ? s * 0.28 : s * 0.4, art::kDark, plat::Align::Center,
               true);
        break;
    }
    }
}

} // namespace engine
