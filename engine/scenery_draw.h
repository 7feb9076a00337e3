#pragma once
// Drawing help shared by the room box and the pieces of the scenery library:
// colour mixing and the parts many pieces are built of. Internal to the engine.

#include "engine/scenery.h"

#include <algorithm>
#include <cmath>

namespace engine::scenery::draw {

using plat::Path;
using plat::Shape;

inline Color mix(Color a, Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
// Lighter (f > 0, towards white) or darker (f < 0, towards black), keeping alpha.
inline Color shade(Color c, double f) {
    Color to = f > 0 ? Color{255, 255, 255, c.a} : Color{0, 0, 0, c.a};
    return mix(c, to, std::fabs(f));
}
inline Color withAlpha(Color c, uint8_t a) {
    c.a = a;
    return c;
}
inline Color rgb(uint32_t hex, uint8_t a = 255) {
    return Color::rgb(hex, a);
}

// A shape that only shows: it takes no press.
inline Shape& deco(Shape& s) {
    s.hit = false;
    return s;
}

inline Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A rect inside `r` by fractions of its size: x, y, w, h all 0..1.
inline Rect within(Rect r, double x, double y, double w, double h) {
    return {r.x + r.w * x, r.y + r.h * y, r.w * w, r.h * h};
}
inline Rect inset(Rect r, double d) {
    return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d};
}
inline Rect inset(Rect r, double dx, double dy) {
    return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

// A thin quad from a to b, `w` wide (a line that clips like a polygon).
inline std::vector<Point> bar(Point a, Point b, double w) {
    double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    if (l <= 0) return {};
    double nx = -dy / l * w / 2, ny = dx / l * w / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

} // namespace engine::scenery::draw
