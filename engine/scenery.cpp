// The room box and the themes: a room drawn as a place in one-point
// perspective, and a close-up's nearer wall and floor. The furniture is drawn in
// scenery_furniture.cpp.

#include "engine/scenery.h"

#include "engine/scenery_draw.h"

namespace engine::scenery {

using namespace draw;
using plat::Pattern;
using plat::Shape;

namespace {

using K = Pattern::Kind;

struct ThemeRow {
    const char* name;
    Pattern wall, floor;
    uint32_t ceiling, skirting;
    Light light;
    WindowWall window;
    Color glow, dado, rug, rugBorder;
};

Pattern pat(K kind, uint32_t base, uint32_t mark, double size, double line, bool vertical = true) {
    return {kind, rgb(base), rgb(mark), size, line, vertical};
}

std::vector<Theme> makeThemes() {
    const Color warm = rgb(0xFFE2A8, 80), sun = rgb(0xFFF1C9, 70), cool = rgb(0xE8F1FF, 60);
    const Color none{};
    const ThemeRow rows[] = {
        {"study", pat(K::Stripes, 0x5F6B4C, 0x67744F, 20, 0), pat(K::Planks, 0x6A4529, 0x4F3119, 34, 2),
         0x4A4232, 0x3A2A1A, Light::Window, WindowWall::Left, sun, rgb(0x4B3422), none, none},
        {"hall", pat(K::Dots, 0x7B6F5C, 0x8A7E69, 46, 4), pat(K::Tiles, 0x9A8E7C, 0x6F6557, 70, 3), 0x5B5244,
         0x3E3328, Light::Lamp, WindowWall::Left, warm, none, rgb(0x7A2E2A), rgb(0xC89A4A)},
        {"kitchen", pat(K::Tiles, 0xDCE6E4, 0xB7C6C3, 44, 2), pat(K::Tiles, 0xB86B48, 0x8E4E33, 64, 3),
         0xC9C2B4, 0x6E5A48, Light::Window, WindowWall::Right, sun, none, none, none},
        {"bathroom", pat(K::Tiles, 0x9CCBCB, 0x7FB0B1, 34, 2), pat(K::Tiles, 0xE6E2DA, 0xBEB8AC, 54, 2),
         0xD7DAD6, 0x5E8A8C, Light::Ceiling, WindowWall::Left, cool, none, none, none},
        {"bedroom", pat(K::Dots, 0xB98C8C, 0xC79C9B, 42, 3.5), pat(K::Planks, 0xB88A5C, 0x93693F, 30, 2),
         0x8E6E6C, 0x6E4E44, Light::Lamp, WindowWall::Right, warm, none, rgb(0x5D6F9A), rgb(0xE6D3A8)},
        {"living", pat(K::Stripes, 0xC9B48E, 0xBFA982, 26, 0), pat(K::Planks, 0x8A5A34, 0x6B4224, 34, 2),
         0x9C8A6C, 0x5E4630, Light::Window, WindowWall::Left, sun, none, rgb(0x8E3B32), rgb(0xD9B26A)},
        {"cellar", pat(K::Bricks, 0x7A4A36, 0x563222, 22, 3), pat(K::Tiles, 0x5C5650, 0x3F3A35, 66, 3),
         0x3A302A, 0x2C241E, Light::Lamp, WindowWall::Left, rgb(0xFFD08A, 90), none, none, none},
        {"attic", pat(K::Planks, 0xB28E62, 0x8E6C45, 40, 2), pat(K::Planks, 0x9C7448, 0x795530, 30, 2),
         0x7C6040, 0x5A4028, Light::Window, WindowWall::Right, sun, none, none, none},
        {"office", pat(K::Stripes, 0x8C98A4, 0x94A0AC, 60, 0), pat(K::Tiles, 0x5F6670, 0x525862, 56, 2),
         0x6E7680, 0x3C424A, Light::Ceiling, WindowWall::Right, cool, rgb(0x5A6572), none, none},
        {"bar", pat(K::Stripes, 0x6B2F34, 0x74363B, 16, 0), pat(K::Planks, 0x4E3220, 0x3A2314, 30, 2),
         0x3E2225, 0x2A1A12, Light::Lamp, WindowWall::Left, rgb(0xFFC77A, 90), rgb(0x4A2E1E), none, none},
        {"garden", pat(K::Stripes, 0xC4D6B0, 0xB8CCA2, 22, 0), pat(K::Tiles, 0xB5A58A, 0x968669, 60, 3),
         0xE4E8D8, 0x7C8A62, Light::Window, WindowWall::Back, sun, none, none, none},
        {"workshop", pat(K::Bricks, 0x9A9288, 0x7A7268, 24, 3), pat(K::Planks, 0x7A6A58, 0x5E5040, 44, 2),
         0x5E5850, 0x3E3830, Light::Ceiling, WindowWall::Left, cool, none, none, none},
        {"library", pat(K::Planks, 0x6E4A2E, 0x5A3A22, 70, 3), pat(K::Planks, 0x5A3A24, 0x432A18, 30, 2),
         0x4A3222, 0x2E1E12, Light::Lamp, WindowWall::Left, warm, rgb(0x4E321E), rgb(0x6E2430),
         rgb(0xC8A060)},
        {"nursery", pat(K::Dots, 0xE8DDB0, 0xA9C8D8, 44, 5), pat(K::Planks, 0xD2B48A, 0xB09066, 32, 2),
         0xF0EADA, 0x9AB4C4, Light::Window, WindowWall::Right, sun, none, rgb(0x86B88E), rgb(0xF2E6C0)},
        {"lab", pat(K::Tiles, 0xE6EAEC, 0xC8CED2, 40, 2), pat(K::Tiles, 0x9AA2A8, 0x80878C, 58, 2), 0xD4D8DA,
         0x6A747A, Light::Ceiling, WindowWall::Left, cool, none, none, none},
        {"stone", pat(K::Bricks, 0x8A8478, 0x66604E, 36, 4), pat(K::Tiles, 0x726C62, 0x58524A, 80, 4),
         0x4E4A42, 0x3A362E, Light::Lamp, WindowWall::Left, rgb(0xFFC880, 90), none, none, none},
    };
    std::vector<Theme> out;
    for (const ThemeRow& r : rows) {
        Theme t;
        t.name = r.name;
        t.wall = r.wall;
        t.floor = r.floor;
        t.ceiling = rgb(r.ceiling);
        t.skirting = rgb(r.skirting);
        t.light = r.light;
        t.window = r.window;
        t.glow = r.glow;
        t.dado = r.dado;
        t.rug = r.rug;
        t.rugBorder = r.rugBorder;
        out.push_back(std::move(t));
    }
    return out;
}

// ------------------------------------------------------------ perspective

// A view of a room: the back wall's edges at scale 1 and where lines meet.
// Depth is counted in back-wall pixels from the back wall towards the eye.
struct View {
    Point v; // the vanishing point
    double yTop, yFloor, xLeft, xRight;
    double eye; // the eye's distance from the back wall, in back-wall pixels
    // Scale of something `z` before the back wall, and back.
    double k(double z) const { return eye / (eye - z); }
    double zAt(double k) const { return eye * (1 - 1 / k); }
    // A point of the back wall's plane (x, y) brought `z` nearer.
    Point at(double x, double y, double z) const {
        double s = k(z);
        return {v.x + (x - v.x) * s, v.y + (y - v.y) * s};
    }
};

View viewOf(const RoomBox& b) {
    return {b.vanishing, b.back.y, b.back.bottom(), b.back.x, b.back.right(), b.back.w};
}

// A clipped quad, drawn only where it meets the region.
void clipped(Painter& p, const std::vector<Point>& quad, const std::vector<Point>& region, Color c) {
    std::vector<Point> in = plat::clipPolygon(quad, region);
    if (!in.empty()) deco(p.polygon(std::move(in), c));
}

Pattern scaled(Pattern pt, double s) {
    pt.size *= s;
    pt.line = std::max(1.0, pt.line * s);
    return pt;
}

// The floor's pattern in perspective over `region`: planks or tiles running to
// the vanishing point, joints across at even depths; a rug where the theme has one.
void floorMarks(Painter& p, const View& w, const Theme& t, const std::vector<Point>& region, double bottom,
                double scale) {
    const Pattern& f = t.floor;
    double kb = (bottom - w.v.y) / (w.yFloor - w.v.y);
    double s = f.size * scale, lw = std::max(1.0, f.line * scale * 0.8);
    double span = std::max(w.v.x - w.xLeft, w.xRight - w.v.x);
    // Far lines thin, near ones wide.
    for (double x0 = w.v.x - std::ceil(span / s) * s; x0 <= w.v.x + span; x0 += s) {
        Point a{x0, w.yFloor}, b{w.v.x + (x0 - w.v.x) * kb, bottom};
        clipped(
            p, {{a.x - lw / 2, a.y}, {a.x + lw / 2, a.y}, {b.x + lw * kb / 2, b.y}, {b.x - lw * kb / 2, b.y}},
            region, f.mark);
    }
    double zMax = w.zAt(kb), step = f.kind == K::Tiles ? s : s * 4;
    int row = 0;
    for (double z = step; z < zMax; z += step, ++row) {
        double k = w.k(z), y = w.v.y + (w.yFloor - w.v.y) * k, h = std::max(1.0, lw * k * 0.7);
        if (f.kind == K::Tiles) {
            clipped(p, Painter::corners({w.v.x - span * kb, y - h / 2, 2 * span * kb, h}), region, f.mark);
            continue;
        }
        // Butt joints of planks, staggered row by row.
        int i = 0;
        for (double x0 = w.v.x - std::ceil(span / s) * s; x0 <= w.v.x + span; x0 += s, ++i) {
            if ((i + row) % 3 != 0) continue;
            Point l = w.at(x0, w.yFloor, z), r = w.at(x0 + s, w.yFloor, z);
            clipped(p, Painter::corners({l.x, y - h / 2, r.x - l.x, h}), region, f.mark);
        }
    }
    if (t.rug.a == 0) return;
    // The rug: a rectangle lying on the floor, near the middle.
    double z0 = zMax * 0.28, z1 = zMax * 0.78, half = (w.xRight - w.xLeft) * 0.3;
    auto quad = [&](double inX, double inZ) {
        return std::vector<Point>{
            w.at(w.v.x - half + inX, w.yFloor, z0 + inZ), w.at(w.v.x + half - inX, w.yFloor, z0 + inZ),
            w.at(w.v.x + half - inX, w.yFloor, z1 - inZ), w.at(w.v.x - half + inX, w.yFloor, z1 - inZ)};
    };
    deco(p.shadow(quad(-4, -3), rgb(0x000000, 60), 6 * scale));
    clipped(p, quad(0, 0), region, t.rugBorder);
    std::vector<Point> mid = plat::clipPolygon(quad(14 * scale, 10 * scale), region);
    if (!mid.empty()) {
        Point c0 = lerp(mid[0], mid[2], 0.5);
        deco(p.radial(mid, c0, half * kb, shade(t.rug, 0.12), shade(t.rug, -0.18)));
    }
    clipped(p, quad(30 * scale, 22 * scale), region, withAlpha(t.rugBorder, 120));
    clipped(p, quad(34 * scale, 25 * scale), region, t.rug);
}

// A side wall from the area's edge `xe` to the back wall's edge `xb`: its
// pattern in perspective (upright lines at even depths, rows running to the
// vanishing point), its wainscot and skirting.
void sideWall(Painter& p, const View& w, const Theme& t, double xe, double xb, double yTopEdge,
              double yFloorEdge) {
    std::vector<Point> region{{xe, yTopEdge}, {xb, w.yTop}, {xb, w.yFloor}, {xe, yFloorEdge}};
    const Pattern& pt = t.wall;
    Color base = shade(pt.base, -0.16), mark = shade(pt.mark, -0.16);
    deco(p.polygon(region, base));
    double kEdge = (xe - w.v.x) / (xb - w.v.x), zEdge = w.zAt(kEdge);
    auto upright = [&](double z0, double z1, Color c) {
        Point a = w.at(xb, w.yTop, z0), b = w.at(xb, w.yTop, z1);
        Point c1 = w.at(xb, w.yFloor, z1), d = w.at(xb, w.yFloor, z0);
        clipped(p, {a, b, c1, d}, region, c);
    };
    auto across = [&](double y, double h, Color c) {
        Point a = w.at(xb, y, 0), b = w.at(xb, y, zEdge * 1.05);
        Point c1 = w.at(xb, y + h, zEdge * 1.05), d = w.at(xb, y + h, 0);
        clipped(p, {a, b, c1, d}, region, c);
    };
    double s = pt.size, lw = std::max(1.0, pt.line);
    switch (pt.kind) {
    case K::Stripes:
        for (double z = 0; z < zEdge; z += 2 * s)
            upright(z, z + s, mark);
        break;
    case K::Planks:
        for (double z = s; z < zEdge; z += s)
            upright(z, z + lw, mark);
        break;
    case K::Tiles:
    case K::Bricks:
        for (double y = w.yTop + s; y < w.yFloor; y += s)
            across(y, lw, mark);
        for (double z = s; z < zEdge; z += s)
            upright(z, z + lw, mark);
        break;
    case K::Dots:
        for (double y = w.yTop + s / 2; y < w.yFloor; y += s)
            for (double z = s / 2; z < zEdge; z += s) {
                Point c = w.at(xb, y, z);
                double r = pt.line * w.k(z);
                clipped(p, Painter::ellipsePoints({c.x - r * 0.6, c.y - r, r * 1.2, 2 * r}), region, mark);
            }
        break;
    }
    double sk = 12;
    if (t.dado.a) {
        double top = w.yFloor - (w.yFloor - w.yTop) * 0.3;
        clipped(p,
                {w.at(xb, top, 0), w.at(xb, top, zEdge * 1.05), w.at(xb, w.yFloor, zEdge * 1.05),
                 w.at(xb, w.yFloor, 0)},
                region, shade(t.dado, -0.12));
        across(top - 4, 6, shade(t.dado, 0.1));
    }
    clipped(p,
            {w.at(xb, w.yFloor - sk, 0), w.at(xb, w.yFloor - sk, zEdge * 1.05),
             w.at(xb, w.yFloor, zEdge * 1.05), w.at(xb, w.yFloor, 0)},
            region, shade(t.skirting, -0.1));
}

// A wainscot of panels along the foot of a flat wall, from `top` to `foot`.
void dado(Painter& p, Rect wall, const Theme& t, double scale) {
    double top = wall.bottom() - wall.h * 0.3;
    Rect band{wall.x, top, wall.w, wall.bottom() - top};
    deco(p.rect(band, t.dado));
    deco(p.rect({band.x, band.y - 3 * scale, band.w, 7 * scale}, shade(t.dado, 0.14)));
    double pw = 110 * scale, gap = 16 * scale;
    int n = std::max(1, int(std::round(band.w / pw)));
    double each = band.w / n;
    for (int i = 0; i < n; ++i) {
        Rect r{band.x + i * each + gap / 2, band.y + gap, each - gap, band.h - 2 * gap - 12 * scale};
        if (r.h <= 0 || r.w <= 0) continue;
        // A sunk panel: its shaded top and left edges, its lit bottom and right.
        double e = 2.5 * scale;
        deco(p.polygon({{r.x, r.y},
                        {r.right(), r.y},
                        {r.right() - e, r.y + e},
                        {r.x + e, r.y + e},
                        {r.x + e, r.bottom() - e},
                        {r.x, r.bottom()}},
                       shade(t.dado, -0.2)));
        deco(p.polygon({{r.right(), r.y},
                        {r.right(), r.bottom()},
                        {r.x, r.bottom()},
                        {r.x + e, r.bottom() - e},
                        {r.right() - e, r.bottom() - e},
                        {r.right() - e, r.y + e}},
                       shade(t.dado, 0.1)));
    }
}

// A window in the back wall's plane: frame, sky, panes, sill.
void backWindow(Painter& p, Rect r, double scale) {
    deco(p.shadow(Painter::corners({r.x + 4 * scale, r.y + 6 * scale, r.w, r.h}), rgb(0x000000, 70),
                  6 * scale));
    deco(p.rect(r, rgb(0xEDE6D8)));
    Rect g = inset(r, 8 * scale);
    deco(p.linear(Painter::corners(g), {0, g.y}, rgb(0x8EC3EA), {0, g.bottom()}, rgb(0xDDEFF7)));
    deco(p.ellipse({g.x + g.w * 0.55, g.y + g.h * 0.18, g.w * 0.3, g.h * 0.12}, rgb(0xFFFFFF, 170)));
    deco(p.rect({g.x + g.w / 2 - 3 * scale, g.y, 6 * scale, g.h}, rgb(0xEDE6D8)));
    deco(p.rect({g.x, g.y + g.h * 0.45 - 3 * scale, g.w, 6 * scale}, rgb(0xEDE6D8)));
    deco(p.rect({r.x - 8 * scale, r.bottom() - 2 * scale, r.w + 16 * scale, 10 * scale}, rgb(0xD8CFBE)));
}

// A light's pool on a wall: a round glow fading out, cut to the wall.
void wallGlow(Painter& p, Rect wall, Point c, double r, Color glow) {
    std::vector<Point> pool = plat::clipPolygon(
        Painter::ellipsePoints({c.x - r, c.y - r * 0.8, 2 * r, 1.6 * r}), Painter::corners(wall));
    if (!pool.empty()) deco(p.radial(std::move(pool), c, r, glow, withAlpha(glow, 0)));
}

// The room's light: a window's frame and sunlit patch, or a lamp's shade and pool.
void light(Painter& p, const RoomBox& b, const View& w, const Theme& t, double yTopL, double yFloorL,
           double yTopR, double yFloorR) {
    const Rect& a = b.area;
    const Rect& bw = b.back;
    if (t.light == Light::Window && t.window != WindowWall::Back) {
        bool left = t.window == WindowWall::Left;
        double xb = left ? bw.x : bw.right();
        double xe = left ? a.x : a.right();
        double zEdge = w.zAt((xe - w.v.x) / (xb - w.v.x));
        double z0 = zEdge * 0.22, z1 = zEdge * 0.78;
        double y0 = w.yTop + (w.yFloor - w.yTop) * 0.16, y1 = w.yTop + (w.yFloor - w.yTop) * 0.62;
        // The window's sill keeps above the way at the edge where the two meet.
        Rect way = wayAtEdge(a, left);
        auto meetsWay = [&](double y) {
            Point near = w.at(xb, y + (y - y0) * 0.05, z1); // the sill's foot
            bool across = left ? near.x < way.right() + 6 : near.x > way.x - 6;
            return across && near.y > way.y - 6;
        };
        while (meetsWay(y1) && y1 > y0 + (w.yFloor - w.yTop) * 0.2)
            y1 -= 2;
        auto q = [&](double za, double zb, double ya, double yb) {
            return std::vector<Point>{w.at(xb, ya, za), w.at(xb, ya, zb), w.at(xb, yb, zb), w.at(xb, yb, za)};
        };
        deco(p.polygon(q(z0, z1, y0, y1), rgb(0xEAE2D2)));
        double fz = (z1 - z0) * 0.1, fy = (y1 - y0) * 0.05;
        std::vector<Point> glass = q(z0 + fz, z1 - fz, y0 + fy, y1 - fy);
        deco(p.linear(glass, {0, y0}, rgb(0x9CCBEB), {0, y1}, rgb(0xE2F1F8)));
        double zm = (z0 + z1) / 2, ym = y0 + (y1 - y0) * 0.45;
        deco(p.polygon(q(zm - fz * 0.3, zm + fz * 0.3, y0, y1), rgb(0xEAE2D2)));
        deco(p.polygon(q(z0, z1, ym - fy * 0.4, ym + fy * 0.4), rgb(0xEAE2D2)));
        deco(p.polygon(q(z0 - fz, z1 + fz, y1, y1 + fy * 0.9), rgb(0xD4CAB6)));
        // Sun through it onto the floor and the back wall.
        Point f0 = w.at(xb, w.yFloor, z0), f1 = w.at(xb, w.yFloor, z1);
        double reach = (bw.w) * 0.45 * (left ? 1 : -1);
        std::vector<Point> patch{f0, f1, {f1.x + reach * 1.1, f1.y - 20}, {f0.x + reach * 0.8, f0.y - 10}};
        if (!left) patch = {f1, f0, {f0.x + reach * 0.8, f0.y - 10}, {f1.x + reach * 1.1, f1.y - 20}};
        deco(p.shadow(patch, withAlpha(t.glow, uint8_t(t.glow.a * 0.7)), 12));
        Point c{left ? bw.x + bw.w * 0.12 : bw.right() - bw.w * 0.12, bw.y + bw.h * 0.45};
        wallGlow(p, bw, c, bw.w * 0.3, t.glow);
        (void)yTopL, (void)yFloorL, (void)yTopR, (void)yFloorR;
        return;
    }
    if (t.light == Light::Window) {
        Rect r{bw.x + bw.w * 0.06, bw.y + bw.h * 0.14, bw.w * 0.2, bw.h * 0.42};
        backWindow(p, r, 1);
        Point c{r.x + r.w / 2, r.y + r.h / 2};
        wallGlow(p, bw, c, bw.w * 0.28, t.glow);
        return;
    }
    Point c{bw.x + bw.w / 2, bw.y};
    if (t.light == Light::Lamp) {
        // A pendant lamp hanging from the ceiling.
        double drop = bw.h * 0.1, sw = 70;
        deco(p.line({c.x, b.area.y + 1}, {c.x, bw.y + drop - 20}, rgb(0x2A2420), 2));
        Point s0{c.x - sw / 2, bw.y + drop + 12}, s1{c.x + sw / 2, bw.y + drop + 12};
        deco(p.ellipse({s0.x + 6, s0.y - 6, sw - 12, 14}, rgb(0xFFF3C4)));
        deco(p.polygon({{c.x - 14, bw.y + drop - 22}, {c.x + 14, bw.y + drop - 22}, s1, s0},
                       shade(t.skirting, 0.25)));
        deco(p.linear({{c.x - 14, bw.y + drop - 22}, {c.x + 14, bw.y + drop - 22}, s1, s0}, {s0.x, 0},
                      shade(t.skirting, 0.35), {s1.x, 0}, shade(t.skirting, -0.1)));
        c.y = bw.y + drop + 30;
        wallGlow(p, bw, c, bw.w * 0.3, t.glow);
        double fy = w.yFloor + (a.bottom() - w.yFloor) * 0.45;
        deco(p.radial(Painter::ellipsePoints({c.x - bw.w * 0.28, fy - 40, bw.w * 0.56, 80}), {c.x, fy},
                      bw.w * 0.28, withAlpha(t.glow, uint8_t(t.glow.a * 0.6)), withAlpha(t.glow, 0)));
        return;
    }
    // A flush light in the ceiling.
    double cy = (a.y + bw.y) / 2;
    deco(p.ellipse({c.x - 60, cy - 7, 120, 14}, rgb(0xFFFBEA)));
    wallGlow(p, bw, {c.x, bw.y}, bw.w * 0.3, t.glow);
}

// Lays points drawn in `box` onto a side wall in perspective.
struct SideMap {
    View w;
    double xb, zEdge;
    WallSpot at;
    Rect box;
    SideMap(const RoomBox& b, const WallSpot& a, Rect bx) : w(viewOf(b)), at(a), box(bx) {
        xb = a.left ? b.back.x : b.back.right();
        double xe = a.left ? b.area.x : b.area.right();
        zEdge = w.zAt((xe - w.v.x) / (xb - w.v.x));
    }
    Point operator()(Point q) const {
        double u = (q.x - box.x) / box.w, v = (q.y - box.y) / box.h;
        // Seen from the room, a piece's left is nearer on the left wall, farther on the right one.
        double t = at.left ? 1 - u : u;
        double z = zEdge * (at.from + (at.to - at.from) * t);
        return w.at(xb, at.top + (at.bottom - at.top) * v, z);
    }
    // How much a length drawn in the box grows on the wall, about its middle.
    double scale() const {
        Point a = (*this)({box.x + box.w / 2, box.y}), b = (*this)({box.x + box.w / 2, box.bottom()});
        return std::hypot(b.x - a.x, b.y - a.y) / box.h;
    }
};

// A shape's outline as points (rects and ellipses become polygons).
std::vector<Point> pointsOf(const Shape& s) {
    switch (s.kind) {
    case plat::ShapeKind::Rect:
        return s.radius > 0 ? Painter::rounded(s.box, s.radius) : Painter::corners(s.box);
    case plat::ShapeKind::Ellipse:
        return Painter::ellipsePoints(s.box);
    default:
        return s.points;
    }
}

Shape laid(const Shape& s, const SideMap& m, double k) {
    Shape o = s;
    if (s.kind == plat::ShapeKind::Text || s.kind == plat::ShapeKind::Picture) {
        Point a = m({s.box.x, s.box.y}), b = m({s.box.right(), s.box.bottom()});
        double h = std::fabs(b.y - a.y), cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
        o.box = {cx - h / 2, cy - h / 2, h, h};
        o.fontSize *= k;
        return o;
    }
    if (s.kind != plat::ShapeKind::Line) o.kind = plat::ShapeKind::Polygon;
    o.points.clear();
    for (const Point& q : pointsOf(s))
        o.points.push_back(m(q));
    o.radius = 0;
    o.strokeWidth *= k;
    o.blur *= k;
    if (s.gradient.on()) {
        o.gradient.from = m(s.gradient.from);
        o.gradient.to = m(s.gradient.to);
        if (s.gradient.kind == plat::Gradient::Kind::Radial) {
            double r =
                std::hypot(s.gradient.to.x - s.gradient.from.x, s.gradient.to.y - s.gradient.from.y) * k;
            o.gradient.to = {o.gradient.from.x + r, o.gradient.from.y};
        }
    }
    return o;
}

Rect ownBox(const std::string& kind) {
    const Kind& k = scenery::kind(kind);
    return {0, 0, k.w, k.h};
}

} // namespace

Near nearLayout(const std::string& name, Rect area) {
    const Kind& k = kind(name);
    Near n;
    bool wall = k.place == Place::BackWall || k.place == Place::LeftWall || k.place == Place::RightWall;
    n.onTop = k.place == Place::OnPiece;
    // Lying pieces are seen from above, nearer the eye: the floor takes most of the view.
    bool lying = k.w > k.h * 2.5 && k.place == Place::Floor;
    n.floorY = area.y + area.h * (wall ? 0.86 : n.onTop ? 0.7 : lying ? 0.35 : 0.8);
    double footY = wall ? area.y + area.h * 0.78 : n.onTop ? area.y + area.h * 0.86 : area.y + area.h * 0.94;
    double roomH = (wall ? footY - area.y - area.h * 0.08 : footY - area.y - area.h * 0.06);
    double s = std::min({roomH / k.h, area.w * 0.7 / k.w, wall ? 1e9 : (footY - area.y) * 0.9 / k.h});
    if (wall) {
        double h = k.h * s;
        n.box = {area.x + (area.w - k.w * s) / 2, area.y + (footY - area.y - h) / 2 + area.h * 0.04, k.w * s,
                 h};
    } else {
        n.box = {area.x + (area.w - k.w * s) / 2, footY - k.h * s, k.w * s, k.h * s};
    }
    return n;
}

void drawNearPiece(Painter& p, Rect area, const Theme& t, const std::string& name, const State& state,
                   const std::string& emoji) {
    Near n = nearLayout(name, area);
    drawNear(p, area, t, n.floorY);
    if (n.onTop) {
        // The top of the table it stands on, running out of the view at both sides.
        double y = n.box.bottom() - n.box.h * 0.04;
        Color wood = rgb(0x8A5C36);
        std::vector<Point> top{{area.x, y - area.h * 0.06},
                               {area.right(), y - area.h * 0.06},
                               {area.right(), area.bottom() - area.h * 0.06},
                               {area.x, area.bottom() - area.h * 0.06}};
        deco(p.shadow(Painter::corners({area.x + 6, y - area.h * 0.06 - 2, area.w - 12, 6}),
                      rgb(0x000000, 70), 6));
        deco(p.linear(top, {0, top[0].y}, shade(wood, -0.12), {0, top[2].y}, shade(wood, 0.08)));
        deco(p.rect({area.x, area.bottom() - area.h * 0.06, area.w, area.h * 0.06}, shade(wood, -0.3)));
        deco(p.rect({area.x, area.bottom() - area.h * 0.06, area.w, 2}, shade(wood, 0.2)));
    }
    drawPiece(p, name, n.box, state, emoji);
}

void drawOnSideWall(Painter& p, const RoomBox& b, const WallSpot& at, const std::string& kind,
                    const State& state, const std::string& emoji) {
    Rect box = ownBox(kind);
    std::vector<Shape> flat;
    Painter local(flat);
    drawPiece(local, kind, box, state, emoji);
    SideMap m(b, at, box);
    double k = m.scale();
    for (const Shape& s : flat)
        p.rect({}, {}) = laid(s, m, k);
}

std::vector<Point> sideOutline(const RoomBox& b, const WallSpot& at, const std::string& kind) {
    Rect box = ownBox(kind);
    SideMap m(b, at, box);
    std::vector<Point> out;
    for (const Point& q : outline(kind, box))
        out.push_back(m(q));
    return out;
}

Rect wayAtEdge(Rect area, bool left) {
    double y = area.y + area.h * 0.44 - 55;
    return left ? Rect{area.x + 6, y, 64, 110} : Rect{area.right() - 70, y, 64, 110};
}

WallSpot wallSpotOf(const RoomBox& b, bool left, Rect box) {
    const Rect &a = b.area, &w = b.back;
    double span = left ? w.x - a.x : a.right() - w.right();
    double from = left ? (w.x - box.right()) / span : (box.x - w.right()) / span;
    double to = left ? (w.x - box.x) / span : (box.right() - w.right()) / span;
    return {.left = left,
            .from = std::clamp(from, 0.0, 1.0),
            .to = std::clamp(to, 0.0, 1.0),
            .top = box.y,
            .bottom = box.bottom()};
}

Rect seenOnSideWall(const RoomBox& b, const WallSpot& at) {
    Rect unit{0, 0, 1, 1};
    SideMap m(b, at, unit);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (Point q : Painter::corners(unit)) {
        Point s = m(q);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

const std::vector<Theme>& themes() {
    static const std::vector<Theme> all = makeThemes();
    return all;
}

const Theme& theme(const std::string& name) {
    for (const Theme& t : themes())
        if (t.name == name) return t;
    return themes().front();
}

Theme tinted(const Theme& t, Color tint, double amount) {
    Theme o = t;
    tint.a = 255;
    auto tone = [&](Color& c) {
        if (c.a) c = withAlpha(mix(c, tint, amount), c.a);
    };
    for (Color* c :
         {&o.wall.base, &o.wall.mark, &o.floor.base, &o.floor.mark, &o.ceiling, &o.skirting, &o.dado, &o.rug})
        tone(*c);
    return o;
}

namespace {

const std::vector<std::pair<std::string, uint32_t>>& paletteTints() {
    static const std::vector<std::pair<std::string, uint32_t>> all{{"warm", 0xC8843A},  {"cool", 0x4A7AB8},
                                                                   {"green", 0x5A8A4A}, {"rose", 0xB85A6A},
                                                                   {"dusk", 0x5A4A8A},  {"sand", 0xC8B07A}};
    return all;
}

} // namespace

const std::vector<std::string>& palettes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, tint] : paletteTints())
            n.push_back(name);
        return n;
    }();
    return names;
}

Theme inPalette(const std::string& name, const std::string& palette) {
    for (const auto& [key, tint] : paletteTints())
        if (key == palette) return tinted(theme(name), rgb(tint), 0.22);
    return theme(name);
}

Point RoomBox::onFloor(double across, double depth) const {
    double y = back.bottom() + (area.bottom() - back.bottom()) * depth;
    double k = scaleAt(depth);
    double l = std::max(area.x, vanishing.x + (back.x - vanishing.x) * k);
    double r = std::min(area.right(), vanishing.x + (back.right() - vanishing.x) * k);
    return {l + (r - l) * across, y};
}

double RoomBox::scaleAt(double depth) const {
    double y = back.bottom() + (area.bottom() - back.bottom()) * depth;
    return (y - vanishing.y) / (back.bottom() - vanishing.y);
}

RoomBox roomBox(Rect area) {
    RoomBox b;
    b.area = area;
    b.back = {area.x + area.w * 0.1, area.y + area.h * 0.1, area.w * 0.8, area.h * 0.62};
    b.vanishing = {b.back.x + b.back.w / 2, b.back.y + b.back.h * 0.45};
    double k = (area.x - b.vanishing.x) / (b.back.x - b.vanishing.x);
    b.ceiling = b.vanishing.y + (b.back.y - b.vanishing.y) * k;
    return b;
}

void drawRoom(Painter& p, const RoomBox& b, const Theme& t) {
    const Rect& a = b.area;
    const Rect& bw = b.back;
    View w = viewOf(b);
    double kL = (a.x - w.v.x) / (bw.x - w.v.x), kR = (a.right() - w.v.x) / (bw.right() - w.v.x);
    double yTopL = w.v.y + (bw.y - w.v.y) * kL, yFloorL = w.v.y + (bw.bottom() - w.v.y) * kL;
    double yTopR = w.v.y + (bw.y - w.v.y) * kR, yFloorR = w.v.y + (bw.bottom() - w.v.y) * kR;

    // Ceiling band.
    std::vector<Point> ceiling{{a.x, a.y},         {a.right(), a.y}, {a.right(), yTopR},
                               {bw.right(), bw.y}, {bw.x, bw.y},     {a.x, yTopL}};
    deco(p.linear(ceiling, {0, a.y}, shade(t.ceiling, -0.18), {0, bw.y}, shade(t.ceiling, 0.06)));
    // Back wall.
    deco(p.pattern(Painter::corners(t.dado.a ? Rect{bw.x, bw.y, bw.w, bw.h * 0.7} : bw), t.wall));
    if (t.dado.a) dado(p, {bw.x, bw.y, bw.w, bw.h}, t, 1);
    // Side walls.
    sideWall(p, w, t, a.x, bw.x, yTopL, yFloorL);
    sideWall(p, w, t, a.right(), bw.right(), yTopR, yFloorR);
    // Floor.
    std::vector<Point> floor{{bw.x, bw.bottom()},     {bw.right(), bw.bottom()}, {a.right(), yFloorR},
                             {a.right(), a.bottom()}, {a.x, a.bottom()},         {a.x, yFloorL}};
    // Flat grounds: a gradient over this much of the picture costs more than it shows.
    deco(p.polygon(floor, t.floor.base));
    floorMarks(p, w, t, floor, a.bottom(), 1);
    // Skirting along the back wall, a cornice under the ceiling, the shadow at the wall's foot.
    double sk = 12;
    deco(p.rect({bw.x, bw.bottom() - sk, bw.w, sk}, t.skirting));
    deco(p.rect({bw.x, bw.bottom() - sk, bw.w, 2}, shade(t.skirting, 0.2)));
    deco(p.rect({bw.x, bw.y, bw.w, 6}, shade(t.ceiling, 0.12)));
    deco(p.shadow({{bw.x, bw.bottom()},
                   {bw.right(), bw.bottom()},
                   {bw.right() + 6, bw.bottom() + 6},
                   {bw.x - 6, bw.bottom() + 6}},
                  rgb(0x000000, 60), 6));
    // The corners where the walls meet.
    for (double x : {bw.x, bw.right()}) {
        deco(p.line({x, bw.y}, {x, bw.bottom()}, rgb(0x000000, 50), 2));
    }
    deco(p.line({bw.x, bw.y}, {bw.right(), bw.y}, rgb(0x000000, 40), 2));
    light(p, b, w, t, yTopL, yFloorL, yTopR, yFloorR);
}

void drawNear(Painter& p, Rect area, const Theme& t, double floorY) {
    floorY = std::clamp(floorY, area.y, area.bottom());
    const double s = 1.8; // nearer: the same pattern larger
    Rect wall{area.x, area.y, area.w, floorY - area.y};
    if (wall.h > 0) {
        deco(p.pattern(Painter::corners(t.dado.a ? Rect{wall.x, wall.y, wall.w, wall.h * 0.7} : wall),
                       scaled(t.wall, s)));
        if (t.dado.a) dado(p, wall, t, s);
        double sk = std::min(22.0, wall.h * 0.1);
        deco(p.rect({wall.x, floorY - sk, wall.w, sk}, t.skirting));
        deco(p.rect({wall.x, floorY - sk, wall.w, 3}, shade(t.skirting, 0.2)));
    }
    if (area.bottom() - floorY > 1) {
        std::vector<Point> floor = Painter::corners({area.x, floorY, area.w, area.bottom() - floorY});
        deco(p.linear(floor, {0, floorY}, shade(t.floor.base, -0.12), {0, area.bottom()}, t.floor.base));
        double depth = area.bottom() - floorY;
        View w{{area.x + area.w / 2, floorY - depth * 1.6}, area.y, floorY, area.x, area.right(), area.w};
        Theme near = t;
        near.rug = {};
        floorMarks(p, w, near, floor, area.bottom(), s);
        if (depth > 24)
            deco(p.shadow(Painter::corners({area.x + 8, floorY, area.w - 16, 8}), rgb(0x000000, 60), 8));
    }
    // The room's light falling on the wall, the wall darker away from it.
    Point c{area.x + area.w * (t.light == Light::Window ? (t.window == WindowWall::Right ? 0.8 : 0.2) : 0.5),
            area.y + (floorY - area.y) * 0.3};
    wallGlow(p, area, c, area.w * 0.32, t.glow);
    deco(p.linear(Painter::corners({area.x, area.y, area.w, area.h * 0.12}), {0, area.y}, rgb(0x000000, 60),
                  {0, area.y + area.h * 0.12}, rgb(0x000000, 0)));
}

} // namespace engine::scenery
