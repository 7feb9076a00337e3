// The library of drawn furniture: each kind drawn into its box in flat
// vector shapes, a lit front, a darker side and top, its soft shadow, its
// doors, drawers and locks where they belong, in each of its states. The
// kinds are built from a few shared shapes (blocks, doors, drawers, knobs,
// keyholes, dials, legs, shelves, lids).

#include "engine/scenery.h"

#include "engine/scenery_draw.h"

#include <functional>
#include <map>
#include <tuple>

namespace engine::scenery {

using namespace draw;

namespace {

// ------------------------------------------------------------ materials

struct Look {
    Color body;  // the main material
    Color trim;  // a second one: panels, cushions, a lid
    Color metal; // knobs, hinges, locks
};

const Color kInk = rgb(0x241A12);
const Color kGold = rgb(0xD9A94A);
const Color kSteel = rgb(0xA7AFB6);
const Color kDarkInside = rgb(0x2A1E16);

// ------------------------------------------------------------ frames

// How a kind sits in its box: standing (its shadow on the ground under it),
// hung (its shadow cast on the wall behind), or lying flat on the floor.
enum class Frame { Stand, Hang, Lie };

struct Def;
struct Ctx {
    Painter& p;
    Rect box;
    State s;
    const Def& d;
    double u; // a hundredth of the box's smaller side: details scale with it
};

using DrawFn = std::function<void(Ctx&)>;
using OutlineFn = std::function<std::vector<Point>(const Def&, Rect)>;
using InsideFn = std::function<Rect(const Def&, Rect)>;

struct Def {
    Kind k;
    Frame frame = Frame::Stand;
    Look look;
    DrawFn draw;
    OutlineFn shape;    // none: the block around its body
    InsideFn in;        // none: the lower middle of its body
    double side = 0.06; // the depth seen on its right and top, of its width
    double narrow = 0;  // of its box's width kept free at each side (doors swing there)
    double lid = 0;     // of its box's height kept free above (a lid opens there)
    DrawFn front;       // none: nothing of it stands in front of what is put in it
};

double unit(Rect box) {
    return std::max(0.5, std::min(box.w, box.h) / 100);
}

// The body: the share of the box the furniture stands in, with room for its
// shadow and for the doors and lids that swing out around it.
Rect bodyOf(const Def& d, Rect box) {
    double u = unit(box);
    Rect r = box;
    if (d.frame == Frame::Hang)
        r = {box.x + 1.5 * u, box.y + 3 * u, box.w - 6.5 * u, box.h - 9 * u};
    else
        r = {box.x + 4 * u, box.y + 2 * u, box.w - 8 * u, box.h - 8 * u};
    r.x += box.w * d.narrow;
    r.w -= 2 * box.w * d.narrow;
    r.y += box.h * d.lid;
    r.h -= box.h * d.lid;
    return r;
}

// A block seen from the front and a little above and to the left: its front
// face, the top and the right side going back.
struct Block {
    Rect front;
    std::vector<Point> top, side, all;
};

// `top`: how deep its top shows (by default as deep as its side).
Block block(Rect body, double depth, double top = -1) {
    double d = body.w * depth, t = top >= 0 ? std::min(top, body.h * 0.6) : std::min(d * 0.8, body.h * 0.12);
    Block b;
    b.front = {body.x, body.y + t, body.w - d, body.h - t};
    const Rect& f = b.front;
    b.top = {{f.x, f.y}, {f.x + d, body.y}, {body.right(), body.y}, {f.right(), f.y}};
    b.side = {
        {f.right(), f.y}, {body.right(), body.y}, {body.right(), f.bottom() - t}, {f.right(), f.bottom()}};
    b.all = {{f.x, f.y},
             {f.x + d, body.y},
             {body.right(), body.y},
             {body.right(), f.bottom() - t},
             {f.right(), f.bottom()},
             {f.x, f.bottom()}};
    if (d <= 0) b.all = Painter::corners(body);
    return b;
}

std::vector<Point> outlineOf(const Def& d, Rect box) {
    if (d.shape) return d.shape(d, box);
    return block(bodyOf(d, box), d.side).all;
}

// ------------------------------------------------------------ shared shapes

// A face lit from the upper left.
Shape& face(Painter& p, std::vector<Point> pts, Rect r, Color c) {
    return deco(p.linear(std::move(pts), {r.x, r.y}, shade(c, 0.1), {r.right(), r.bottom()}, shade(c, -0.1)));
}
Shape& face(Painter& p, Rect r, Color c) {
    return face(p, Painter::corners(r), r, c);
}

// A block drawn: shadow done by the caller; top lighter, side darker, front lit.
void drawBlock(Ctx& c, const Block& b, Color col) {
    if (b.top.size() >= 3 && b.top[1].y < b.top[0].y) {
        deco(c.p.polygon(b.top, shade(col, 0.18)));
        deco(c.p.polygon(b.side, shade(col, -0.28)));
    }
    face(c.p, b.front, col);
    deco(c.p.rect(b.front, {}, shade(col, -0.35), std::max(1.0, 0.8 * c.u)));
}

// The soft shadow under standing furniture, across `w` at the foot `y`.
void groundShadow(Ctx& c, double x, double w, double y) {
    double u = c.u;
    double l = std::max(c.box.x + 3 * u, x - 2 * u), r = std::min(c.box.right() - 3 * u, x + w + 2 * u);
    y = std::min(y, c.box.bottom() - 6 * u);
    deco(c.p.shadow(Painter::ellipsePoints({l, y - 3 * u, r - l, 6 * u}), rgb(0x000000, 90), 3 * u));
}

// Furniture that is one block standing on the ground: its shadow and its faces.
Block standing(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    Block b = block(body, c.d.side);
    groundShadow(c, body.x, body.w, body.bottom());
    drawBlock(c, b, c.d.look.body);
    return b;
}

// The shadow a hung picture or board casts on the wall behind it.
void wallShadow(Ctx& c, const std::vector<Point>& pts) {
    std::vector<Point> s = pts;
    for (Point& q : s)
        q = {q.x + 2 * c.u, q.y + 3 * c.u};
    deco(c.p.shadow(std::move(s), rgb(0x000000, 80), 3 * c.u));
}

void knob(Painter& p, double x, double y, double r, Color metal) {
    deco(p.circle(x + r * 0.25, y + r * 0.35, r, rgb(0x000000, 60)));
    deco(p.circle(x, y, r, shade(metal, -0.25)));
    deco(p.circle(x - r * 0.15, y - r * 0.15, r * 0.7, metal));
    deco(p.circle(x - r * 0.35, y - r * 0.35, r * 0.25, shade(metal, 0.6)));
}

void handleBar(Painter& p, Rect r, Color metal) {
    deco(p.rect({r.x + r.h * 0.3, r.y + r.h * 0.4, r.w, r.h}, rgb(0x000000, 60), {}, 0, r.h / 2));
    deco(p.rect(r, metal, shade(metal, -0.35), std::max(1.0, r.h * 0.15), r.h / 2));
    deco(p.rect({r.x + r.h * 0.3, r.y + r.h * 0.15, r.w - r.h * 0.6, r.h * 0.3}, shade(metal, 0.5), {}, 0,
                r.h * 0.15));
}

void keyhole(Painter& p, double x, double y, double s, Color plate) {
    if (plate.a)
        deco(p.rect({x - s, y - s * 1.3, 2 * s, 2.8 * s}, plate, shade(plate, -0.35), s * 0.15, s * 0.4));
    deco(p.circle(x, y - s * 0.3, s * 0.42, kInk));
    deco(p.polygon({{x - s * 0.22, y - s * 0.2},
                    {x + s * 0.22, y - s * 0.2},
                    {x + s * 0.35, y + s * 0.9},
                    {x - s * 0.35, y + s * 0.9}},
                   kInk));
}

// A combination dial: its ring, ticks and the grip.
void dial(Painter& p, double x, double y, double r, Color metal) {
    deco(p.circle(x + r * 0.1, y + r * 0.15, r * 1.08, rgb(0x000000, 70)));
    deco(p.circle(x, y, r, shade(metal, -0.3)));
    deco(p.radial(Painter::ellipsePoints({x - r * 0.86, y - r * 0.86, r * 1.72, r * 1.72}),
                  {x - r * 0.3, y - r * 0.3}, r * 1.2, shade(metal, 0.35), shade(metal, -0.1)));
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        double r0 = r * (i % 3 == 0 ? 0.62 : 0.7);
        deco(p.line({x + r0 * std::cos(a), y + r0 * std::sin(a)},
                    {x + r * 0.8 * std::cos(a), y + r * 0.8 * std::sin(a)}, kInk, std::max(1.0, r * 0.06)));
    }
    deco(p.circle(x, y, r * 0.34, shade(metal, -0.15), shade(metal, -0.45), std::max(1.0, r * 0.05)));
    deco(p.polygon({{x - r * 0.08, y - r * 0.98}, {x + r * 0.08, y - r * 0.98}, {x, y - r * 0.82}},
                   rgb(0xC03020)));
}

// A panelled door (or a cupboard's), its knob by the side it opens on.
void door(Ctx& c, Rect r, Color col, int knobSide, bool glass = false) {
    double u = c.u;
    face(c.p, r, col);
    deco(c.p.rect(r, {}, shade(col, -0.4), std::max(1.0, 0.8 * u)));
    Rect in = inset(r, std::max(2.0, std::min(r.w, r.h) * 0.12));
    if (glass) {
        deco(c.p.rect(in, rgb(0x6E8E9A, 200), shade(col, -0.4), std::max(1.0, 0.6 * u)));
        deco(c.p.polygon({{in.x + in.w * 0.15, in.y},
                          {in.x + in.w * 0.45, in.y},
                          {in.x, in.y + in.h * 0.45},
                          {in.x, in.y + in.h * 0.2}},
                         rgb(0xFFFFFF, 70)));
    } else {
        deco(c.p.rect(in, shade(col, -0.12), {}, 0));
        deco(c.p.rect({in.x + 0.8 * u, in.y + 0.8 * u, in.w - 0.8 * u, in.h - 0.8 * u}, shade(col, 0.05)));
    }
    if (knobSide) {
        double kx = knobSide < 0 ? r.x + r.w * 0.12 : r.right() - r.w * 0.12;
        knob(c.p, kx, r.y + r.h * 0.5, std::max(1.5, std::min(r.w * 0.06, 3 * u)), c.d.look.metal);
    }
}

// A drawer's front and its handle.
void drawer(Ctx& c, Rect r, Color col) {
    face(c.p, r, col);
    deco(c.p.rect(r, {}, shade(col, -0.4), std::max(1.0, 0.8 * c.u)));
    double hw = std::min(r.w * 0.3, 24 * c.u), hh = std::max(1.5, std::min(r.h * 0.16, 3 * c.u));
    handleBar(c.p, {r.x + r.w / 2 - hw / 2, r.y + r.h / 2 - hh / 2, hw, hh}, c.d.look.metal);
}

// A drawer pulled out of its opening `r`: the tray's inside above its front,
// the front lower and nearer. Returns where a thing in it lies.
Rect openDrawer(Ctx& c, Rect r, Color col) {
    double u = c.u;
    deco(c.p.rect(r, kDarkInside));
    double grow = r.w * 0.05, drop = r.h * 0.55;
    Rect front{r.x - grow, r.y + drop, r.w + 2 * grow, r.h};
    // The tray's sides and its floor, seen from above.
    std::vector<Point> tray{{r.x + 2 * u, r.y + r.h * 0.2},
                            {r.right() - 2 * u, r.y + r.h * 0.2},
                            {front.right() - 2 * u, front.y},
                            {front.x + 2 * u, front.y}};
    deco(c.p.polygon(tray, shade(col, -0.45)));
    std::vector<Point> floor{{r.x + 4 * u, r.y + r.h * 0.3},
                             {r.right() - 4 * u, r.y + r.h * 0.3},
                             {front.right() - 5 * u, front.y},
                             {front.x + 5 * u, front.y}};
    deco(c.p.polygon(floor, shade(col, -0.25)));
    drawer(c, front, col);
    return {r.x + 6 * u, r.y + r.h * 0.25, r.w - 12 * u, front.y - r.y - r.h * 0.25};
}

// Where a thing lies in a drawer pulled out of the opening `r`: in its tray,
// standing up out of it.
Rect drawerInside(Rect r) {
    return {r.x + r.w * 0.2, r.y - r.h * 0.35, r.w * 0.6, r.h * 0.9};
}

// Plain tapered legs under `r` from its foot `y0` to the ground `y1`.
void legs(Ctx& c, Rect r, double y0, double y1, Color col, double thick) {
    for (double x : {r.x + thick * 0.3, r.right() - thick * 1.3}) {
        face(c.p, {{x, y0}, {x + thick, y0}, {x + thick * 0.8, y1}, {x + thick * 0.2, y1}},
             {x, y0, thick, y1 - y0}, shade(col, -0.1));
    }
}

// A dark inside with shelves across it: returns the rows' tops (where things stand).
std::vector<double> shelves(Ctx& c, Rect r, int n, Color col) {
    deco(c.p.linear(Painter::corners(r), {r.x, r.y}, shade(kDarkInside, 0.1), {r.x, r.bottom()},
                    shade(kDarkInside, -0.2)));
    std::vector<double> rows;
    double step = r.h / n, t = std::max(1.5, 2 * c.u);
    for (int i = 1; i <= n; ++i) {
        double y = r.y + step * i - t;
        if (i < n) {
            deco(c.p.rect({r.x, y, r.w, t}, shade(col, 0.1)));
            deco(c.p.shadow(Painter::corners({r.x, y + t, r.w, t}), rgb(0x000000, 90), t));
        }
        rows.push_back(y);
    }
    return rows;
}

// A row of books standing on a shelf at `y` across [x0, x1], up to `h` tall.
void books(Painter& p, double x0, double x1, double y, double h, int seed) {
    if (h < 1) return;
    static const uint32_t colours[] = {0x8E3B32, 0x3B5E8E, 0x4E7A44, 0xC8A040, 0x6B4A7A, 0xB86B3A, 0x2F4F5A};
    double x = x0;
    int i = seed;
    while (x < x1) {
        double bw = h * (0.14 + 0.05 * ((i * 7) % 3)), bh = h * (0.72 + 0.09 * ((i * 5) % 4));
        if (x + bw > x1) break;
        if ((i * 3) % 11 == 7) { // a book leaning
            deco(p.polygon(
                {{x, y}, {x + bw, y}, {x + bw + bh * 0.35, y - bh * 0.92}, {x + bh * 0.35, y - bh * 0.94}},
                rgb(colours[i % 7])));
            x += bw + bh * 0.4;
        } else {
            Color col = rgb(colours[i % 7]);
            deco(p.rect({x, y - bh, bw, bh}, col));
            if (i % 2) deco(p.rect({x, y - bh * 0.8, bw, bh * 0.06}, shade(col, 0.4)));
            x += bw + h * 0.01;
        }
        ++i;
    }
}

// A glass pane's sheen.
void sheen(Painter& p, Rect r) {
    deco(p.polygon(
        {{r.x + r.w * 0.1, r.y}, {r.x + r.w * 0.35, r.y}, {r.x, r.y + r.h * 0.5}, {r.x, r.y + r.h * 0.25}},
        rgb(0xFFFFFF, 60)));
    deco(p.polygon(
        {{r.x + r.w * 0.45, r.y}, {r.x + r.w * 0.52, r.y}, {r.x, r.y + r.h * 0.75}, {r.x, r.y + r.h * 0.65}},
        rgb(0xFFFFFF, 45)));
}

// ------------------------------------------------------------ cupboards

// How a cupboard's front is laid out, top to bottom.
struct Layout {
    int doors = 2;        // side by side above the drawers (0: none)
    int drawers = 0;      // one above the other below the doors
    double drawerH = 0.2; // of the front's height, all drawers together
    int shelves = 2;      // rows inside
    bool glass = false;   // glass doors: the shelves show through
    bool legs = false;    // on legs instead of a plinth
    bool cornice = false; // a moulding along the top
    bool rail = false;    // a hanging rail inside
};

struct CupGeo {
    Block b;
    Rect doors, interior;
    std::vector<Rect> drawers;
    double legTop = 0, ground = 0;
};

CupGeo cupGeo(const Def& d, Rect box, const Layout& l) {
    CupGeo g;
    Rect body = bodyOf(d, box);
    g.ground = body.bottom();
    if (l.legs) {
        double lh = body.h * 0.09;
        body.h -= lh;
    }
    g.legTop = body.bottom();
    g.b = block(body, d.side);
    Rect f = g.b.front;
    double u = unit(box), edge = std::max(2.0, 2.5 * u);
    double top = f.y + (l.cornice ? f.h * 0.05 : edge), bottom = f.bottom() - (l.legs ? edge : f.h * 0.05);
    Rect in{f.x + edge, top, f.w - 2 * edge, bottom - top};
    double dh = l.doors ? in.h * l.drawerH : in.h;
    if (l.drawers) {
        double each = dh / l.drawers;
        for (int i = 0; i < l.drawers; ++i)
            g.drawers.push_back({in.x, in.bottom() - dh + each * i + edge * 0.25, in.w, each - edge * 0.5});
    }
    g.doors = {in.x, in.y, in.w, in.h - (l.drawers ? dh : 0)};
    g.interior = inset(g.doors, edge * 0.5);
    return g;
}

// Where a reward lies in an opened cupboard: on its lowest shelf, or in its
// top drawer when it has no doors.
Rect cupInside(const Def& d, Rect box, const Layout& l) {
    CupGeo g = cupGeo(d, box, l);
    if (!l.doors && !g.drawers.empty()) {
        return drawerInside(g.drawers.front());
    }
    Rect in = g.interior;
    double row = in.h / std::max(1, l.shelves);
    return {in.x + in.w * 0.12, in.bottom() - row * 0.85, in.w * 0.76, row * 0.78};
}

void drawCupboard(Ctx& c, const Layout& l) {
    const Look& lk = c.d.look;
    CupGeo g = cupGeo(c.d, c.box, l);
    double u = c.u;
    if (c.d.frame == Frame::Hang)
        wallShadow(c, g.b.all);
    else
        groundShadow(c, g.b.front.x, g.b.front.w + (g.b.side.empty() ? 0 : g.b.side[1].x - g.b.side[0].x),
                     g.ground);
    if (l.legs) {
        Rect f = g.b.front;
        legs(c, {f.x + f.w * 0.04, f.y, f.w * 0.92, f.h}, g.legTop - 1, g.ground, shade(lk.body, -0.2),
             std::max(2.0, f.w * 0.05));
    }
    drawBlock(c, g.b, lk.body);
    const Rect& f = g.b.front;
    if (l.cornice) deco(c.p.rect({f.x - u, f.y, f.w + u, f.h * 0.04}, shade(lk.body, 0.15)));
    if (!l.legs) deco(c.p.rect({f.x, f.bottom() - f.h * 0.045, f.w, f.h * 0.045}, shade(lk.body, -0.3)));
    bool open = c.s.open;
    if (l.doors) {
        if (open || l.glass) {
            Rect in = g.interior;
            std::vector<double> rows = shelves(c, in, l.shelves, lk.body);
            if (l.rail) {
                double ry = in.y + in.h * 0.1;
                deco(c.p.rect({in.x, ry, in.w, std::max(1.5, 1.5 * u)}, kSteel));
                static const uint32_t clothes[] = {0x3B5E8E, 0x8E3B32, 0xC8B48E, 0x4E7A44};
                double cw = in.w / 5;
                for (int i = 0; i < 4; ++i) {
                    double cx = in.x + cw * (0.9 + i);
                    Color col = rgb(clothes[i]);
                    deco(c.p.polygon({{cx - cw * 0.2, ry + 2 * u},
                                      {cx + cw * 0.2, ry + 2 * u},
                                      {cx + cw * 0.42, ry + in.h * 0.45},
                                      {cx - cw * 0.42, ry + in.h * 0.45}},
                                     col, shade(col, -0.35), std::max(0.6, 0.5 * u)));
                }
            }
            if (l.glass && !open) {
                for (size_t i = 0; i + 1 < rows.size(); ++i)
                    books(c.p, in.x + in.w * 0.06, in.right() - in.w * 0.06, rows[i], in.h / l.shelves * 0.7,
                          int(i) * 3);
                // The glass over the shelves, the frame of the doors.
                int n = l.doors;
                for (int i = 0; i < n; ++i) {
                    Rect dr{g.doors.x + g.doors.w / n * i, g.doors.y, g.doors.w / n, g.doors.h};
                    deco(c.p.rect(dr, rgb(0xBFD8E0, 50), shade(lk.body, -0.2), std::max(2.0, dr.w * 0.06)));
                    sheen(c.p, inset(dr, dr.w * 0.06));
                    knob(c.p, i == 0 && n == 2 ? dr.right() - dr.w * 0.12 : dr.x + dr.w * 0.12,
                         dr.y + dr.h * 0.5, std::max(1.5, std::min(dr.w * 0.05, 2.5 * u)), lk.metal);
                }
            }
            if (open) {
                // The doors swung out towards the eye.
                double dw = c.box.w * c.d.narrow * 0.92, e = 2 * u;
                auto swung = [&](double hx, double dir, double w) {
                    std::vector<Point> q{{hx, g.doors.y},
                                         {hx + dir * w, g.doors.y - e},
                                         {hx + dir * w, g.doors.bottom() + e},
                                         {hx, g.doors.bottom()}};
                    Color col = shade(lk.body, -0.12);
                    face(c.p, q, {std::min(hx, hx + dir * w), g.doors.y, w, g.doors.h}, col);
                    deco(c.p.polygon(q, {}, shade(lk.body, -0.45), std::max(1.0, 0.8 * u)));
                };
                if (l.doors == 2) {
                    swung(f.x, -1, dw);
                    swung(f.right(), 1, dw);
                } else {
                    swung(f.x, -1, dw);
                }
            }
        } else {
            int n = l.doors;
            double gap = std::max(1.0, 0.6 * u);
            for (int i = 0; i < n; ++i) {
                Rect dr{g.doors.x + g.doors.w / n * i + gap / 2, g.doors.y, g.doors.w / n - gap, g.doors.h};
                door(c, dr, lk.body, n == 1 ? 1 : (i == 0 ? 1 : -1));
            }
        }
    }
    for (size_t i = 0; i < g.drawers.size(); ++i) {
        if (open && !l.doors && i == 0) continue; // drawn last, over the one below
        drawer(c, g.drawers[i], lk.body);
    }
    if (open && !l.doors && !g.drawers.empty()) openDrawer(c, g.drawers.front(), lk.body);
}

// ------------------------------------------------------------ tables

struct TableGeo {
    Block top;
    Rect under; // below the top, down to the ground
    double ground;
};

TableGeo tableGeo(const Def& d, Rect box, double thick) {
    Rect body = bodyOf(d, box);
    TableGeo g;
    g.ground = body.bottom();
    double th = std::max(3.0, body.h * thick);
    // A table stands below the eye: its top shows deep.
    double t = std::min(body.h * 0.1, body.w * 0.12);
    g.top = block({body.x, body.y, body.w, th + t}, d.side, t);
    g.under = {body.x + body.w * 0.03, g.top.front.bottom(), body.w * (0.97 - d.side),
               g.ground - g.top.front.bottom()};
    return g;
}

// The table's outline: its top and the space down to the ground between its legs.
std::vector<Point> tableShape(const Def& d, Rect box) {
    TableGeo g = tableGeo(d, box, 0.08);
    std::vector<Point> pts = g.top.all;
    Rect body = bodyOf(d, box);
    double d0 = g.top.side.empty() ? 0 : g.top.side[1].x - g.top.side[0].x;
    return {pts[0],
            pts[1],
            pts[2],
            {body.right(), g.ground - (g.top.front.y - body.y)},
            {body.right() - d0, g.ground},
            {body.x, g.ground}};
}

// What lies on a table stands on the middle of its top.
Rect onTop(const Def& d, Rect box) {
    TableGeo g = tableGeo(d, box, 0.08);
    const Rect& f = g.top.front;
    double foot = (g.top.top[1].y + f.y) / 2, h = std::min(box.h * 0.35, foot - box.y);
    return {f.x + f.w * 0.2, foot - h, f.w * 0.6, h};
}

// A quad's cell (i, j) of n by m, its points laid by the quad's corners.
std::vector<Point> cell(const std::vector<Point>& q, int i, int j, int n, int m) {
    auto at = [&](double u, double v) { return lerp(lerp(q[0], q[3], u), lerp(q[1], q[2], u), v); };
    double u0 = double(i) / n, u1 = double(i + 1) / n, v0 = double(j) / m, v1 = double(j + 1) / m;
    return {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
}

void drawTable(Ctx& c, Color top, int drawers, bool pedestal, bool chequer = false) {
    const Look& lk = c.d.look;
    TableGeo g = tableGeo(c.d, c.box, 0.08);
    Rect u = g.under;
    groundShadow(c, u.x, u.w + c.box.w * c.d.side, g.ground);
    double lt = std::max(2.5, u.w * 0.045);
    // The far legs, darker, then the near ones.
    double back = g.top.side.empty() ? 0 : g.top.side[1].x - g.top.side[0].x;
    double rise = g.top.front.y - g.top.top[1].y;
    legs(c, {u.x + back, u.y - rise, u.w, u.h}, u.y - rise, g.ground - rise * 0.6, shade(lk.body, -0.45), lt);
    if (pedestal) {
        Rect ped{u.right() - u.w * 0.38, u.y, u.w * 0.36, u.h};
        Block pb = block({ped.x, ped.y, ped.w + back * 0.6, ped.h}, 0.1);
        drawBlock(c, pb, lk.body);
        double n = 3, each = (pb.front.h - 4 * c.u) / n;
        for (int i = 0; i < 3; ++i) {
            Rect dr =
                inset({pb.front.x, pb.front.y + 2 * c.u + each * i, pb.front.w, each}, 2 * c.u, c.u * 0.8);
            if (c.s.open && i == 0)
                openDrawer(c, dr, lk.body);
            else
                drawer(c, dr, lk.body);
        }
        legs(c, {u.x, u.y, u.w * 0.5, u.h}, u.y, g.ground, lk.body, lt);
    } else {
        legs(c, u, u.y, g.ground, lk.body, lt);
    }
    drawBlock(c, g.top, top);
    if (chequer && g.top.top.size() == 4) {
        // A board on its top: squares running back from its near edge.
        std::vector<Point> q{g.top.top[0], g.top.top[1], g.top.top[2], g.top.top[3]};
        std::vector<Point> board{lerp(q[0], q[3], 0.2), lerp(q[1], q[2], 0.2), lerp(q[1], q[2], 0.8),
                                 lerp(q[0], q[3], 0.8)};
        // board[0], board[3] on the near edge; rows run back.
        std::vector<Point> b2{board[0], board[3], board[2], board[1]};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 8; ++j)
                if ((i + j) % 2) deco(c.p.polygon(cell(b2, i, j, 2, 8), rgb(0x3A2A1E)));
    }
    if (drawers && !pedestal) {
        Rect dr{u.x + u.w * 0.25, u.y, u.w * 0.5, std::max(4.0, u.h * 0.16)};
        face(c.p, {u.x + lt, u.y, u.w - 2 * lt, dr.h}, shade(lk.body, -0.1));
        if (c.s.open)
            openDrawer(c, dr, lk.body);
        else
            drawer(c, dr, lk.body);
    }
}

Rect tableDrawerInside(const Def& d, Rect box, bool pedestal) {
    TableGeo g = tableGeo(d, box, 0.08);
    Rect u = g.under;
    double uu = unit(box);
    if (pedestal) {
        double back = g.top.side.empty() ? 0 : g.top.side[1].x - g.top.side[0].x;
        Rect ped{u.right() - u.w * 0.38, u.y, u.w * 0.36, u.h};
        Block pb = block({ped.x, ped.y, ped.w + back * 0.6, ped.h}, 0.1);
        double each = (pb.front.h - 4 * uu) / 3;
        return drawerInside(inset({pb.front.x, pb.front.y + 2 * uu, pb.front.w, each}, 2 * uu, uu * 0.8));
    }
    return drawerInside({u.x + u.w * 0.25, u.y, u.w * 0.5, std::max(4.0, u.h * 0.16)});
}

// ------------------------------------------------------------ shelves

// What stands on a full shelf.
enum class Wares { Books, Bottles, Jars, Glasses, Boxes, Plants, Lamps };

void wares(Painter& p, Wares w, double x0, double x1, double y, double h, double u) {
    static const uint32_t glassColours[] = {0x6E8F4A, 0x8E5A2A, 0x3E6E8E, 0xB84A3A, 0xC8A040};
    double span = x1 - x0;
    switch (w) {
    case Wares::Books:
        books(p, x0, x1, y, h, 1);
        break;
    case Wares::Bottles:
        for (int i = 0; i < 5; ++i) {
            double bw = span / 7, x = x0 + span * (0.06 + i * 0.19), bh = h * (0.8 + 0.1 * (i % 2));
            Color col = rgb(glassColours[i % 5], 230);
            deco(p.rect({x, y - bh * 0.62, bw, bh * 0.62}, col, {}, 0, bw * 0.25));
            deco(p.rect({x + bw * 0.32, y - bh, bw * 0.36, bh * 0.42}, col));
            deco(p.rect({x + bw * 0.1, y - bh * 0.45, bw * 0.8, bh * 0.22}, rgb(0xF2E8D0)));
            deco(p.rect({x + bw * 0.15, y - bh * 0.58, bw * 0.15, bh * 0.5}, rgb(0xFFFFFF, 70)));
        }
        break;
    case Wares::Jars:
        for (int i = 0; i < 4; ++i) {
            double jw = span / 5.5, x = x0 + span * (0.05 + i * 0.24), jh = h * (0.55 + 0.12 * (i % 2));
            deco(p.rect({x, y - jh, jw, jh}, rgb(0xD8ECEE, 150), rgb(0x8AA8AC), std::max(0.6, 0.5 * u),
                        jw * 0.15));
            deco(p.rect({x + jw * 0.08, y - jh * 0.7, jw * 0.84, jh * 0.66},
                        rgb(glassColours[(i + 2) % 5], 200)));
            deco(p.rect({x - jw * 0.04, y - jh - jh * 0.14, jw * 1.08, jh * 0.16}, rgb(0xB84A3A), {}, 0,
                        jw * 0.05));
        }
        break;
    case Wares::Glasses:
        for (int i = 0; i < 5; ++i) {
            double gw = span / 8, x = x0 + span * (0.06 + i * 0.19), gh = h * 0.55;
            deco(p.polygon({{x, y - gh}, {x + gw, y - gh}, {x + gw * 0.85, y}, {x + gw * 0.15, y}},
                           rgb(0xE6F2F4, 130), rgb(0xA8C4C8), std::max(0.6, 0.5 * u)));
            deco(p.rect({x + gw * 0.15, y - gh * 0.9, gw * 0.15, gh * 0.7}, rgb(0xFFFFFF, 110)));
        }
        break;
    case Wares::Boxes: {
        static const uint32_t c[] = {0xB84A3A, 0x3B5E8E, 0xC8A040, 0x4E7A44};
        double x = x0;
        for (int i = 0; i < 4 && x < x1; ++i) {
            double bw = span * (0.2 + 0.04 * (i % 2)), bh = h * (0.4 + 0.15 * ((i + 1) % 3));
            if (x + bw > x1) break;
            Color col = rgb(c[i]);
            deco(p.rect({x, y - bh, bw, bh}, col, shade(col, -0.35), std::max(0.6, 0.5 * u)));
            deco(p.rect({x + bw * 0.15, y - bh * 0.7, bw * 0.7, bh * 0.25}, shade(col, 0.45)));
            x += bw + span * 0.03;
        }
        break;
    }
    case Wares::Lamps:
        // Oil lamps: a brass body, a glass chimney.
        for (int i = 0; i < 3; ++i) {
            double lw = span / 6, x = x0 + span * (0.1 + i * 0.32), lh = h * 0.7;
            deco(p.ellipse({x, y - lh * 0.35, lw, lh * 0.35}, rgb(0xC8A05A)));
            deco(p.rect({x + lw * 0.3, y - lh * 0.9, lw * 0.4, lh * 0.58}, rgb(0xE6F2F4, 140), rgb(0xA8C4C8),
                        std::max(0.5, 0.4 * u), lw * 0.15));
            deco(p.ellipse({x + lw * 0.42, y - lh * 0.7, lw * 0.16, lh * 0.2}, rgb(0xF2A23A)));
        }
        break;
    case Wares::Plants:
        for (int i = 0; i < 3; ++i) {
            double pw = span / 5, x = x0 + span * (0.08 + i * 0.32), ph = h * 0.35;
            deco(p.polygon({{x, y - ph}, {x + pw, y - ph}, {x + pw * 0.85, y}, {x + pw * 0.15, y}},
                           rgb(0xB8643C)));
            for (int k = 0; k < 3; ++k)
                deco(p.ellipse({x + pw * (0.05 + 0.3 * k), y - ph - h * 0.4, pw * 0.4, h * 0.45},
                               rgb(k == 1 ? 0x5E9A4A : 0x4E8A3E)));
        }
        break;
    }
}

// A drinks trolley: two trays on a frame, wheels, a handle; full, bottles on top.
void drawTrolley(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, r = std::max(2.0, b.h * 0.06), bar = std::max(1.5, b.w * 0.025);
    groundShadow(c, b.x, b.w, b.bottom());
    for (double x : {b.x + b.w * 0.1, b.right() - b.w * 0.12})
        deco(c.p.circle(x, b.bottom() - r, r, rgb(0x2A2A2A), lk.metal, std::max(0.8, r * 0.3)));
    double top = b.y + b.h * 0.35, low = b.y + b.h * 0.75;
    for (double x : {b.x + b.w * 0.08, b.right() - b.w * 0.1})
        deco(c.p.rect({x, b.y + b.h * 0.12, bar, b.bottom() - r * 2 - b.y - b.h * 0.12}, lk.metal));
    deco(c.p.line({b.right() - b.w * 0.1, b.y + b.h * 0.12}, {b.right(), b.y + b.h * 0.04}, lk.metal, bar));
    if (c.s.full) wares(c.p, Wares::Bottles, b.x + b.w * 0.12, b.right() - b.w * 0.14, top, b.h * 0.3, u);
    for (double y : {top, low}) {
        Block t = block({b.x + b.w * 0.04, y - b.h * 0.05, b.w * 0.92, b.h * 0.08}, 0.04);
        drawBlock(c, t, lk.body);
    }
}

// A shelf hung on the wall: a plank on two brackets.
struct ShelfGeo {
    Block plank;
    double top; // where things stand
};

ShelfGeo shelfGeo(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    double ph = std::max(4.0, body.h * 0.12);
    ShelfGeo g;
    g.plank = block({body.x, body.y + body.h * 0.55, body.w, ph * 1.8}, d.side);
    g.top = g.plank.front.y;
    return g;
}

std::vector<Point> shelfShape(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    ShelfGeo g = shelfGeo(d, box);
    double br = body.bottom();
    // The space over the plank, where its wares stand, and the plank.
    return {{body.x, body.y},
            {body.right(), body.y},
            {body.right(), g.plank.all[3].y},
            {g.plank.front.right(), br},
            {body.x, br}};
}

Rect shelfInside(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    ShelfGeo g = shelfGeo(d, box);
    return {body.x + body.w * 0.3, body.y + (g.top - body.y) * 0.2, body.w * 0.4, (g.top - body.y) * 0.8};
}

void drawShelf(Ctx& c, Wares w, bool glass) {
    const Look& lk = c.d.look;
    Rect body = bodyOf(c.d, c.box);
    ShelfGeo g = shelfGeo(c.d, c.box);
    const Rect& f = g.plank.front;
    double u = c.u;
    // Brackets under the plank.
    for (double x : {f.x + f.w * 0.12, f.right() - f.w * 0.18}) {
        std::vector<Point> br{
            {x, f.bottom()}, {x + f.w * 0.06, f.bottom()}, {x + f.w * 0.06, body.bottom() - 2 * u}};
        wallShadow(c, br);
        deco(c.p.polygon(br, glass ? kSteel : shade(lk.body, -0.25)));
    }
    wallShadow(c, g.plank.all);
    if (glass) {
        deco(c.p.polygon(g.plank.all, rgb(0xCFE6EA, 150), rgb(0x8FB0B6), std::max(0.8, 0.6 * u)));
        deco(c.p.rect({f.x, f.y, f.w, std::max(1.0, f.h * 0.3)}, rgb(0xFFFFFF, 120)));
    } else {
        drawBlock(c, g.plank, lk.body);
    }
    if (c.s.full) wares(c.p, w, f.x + f.w * 0.04, f.right() - f.w * 0.04, g.top, g.top - body.y, u);
}

// A bookcase: shelves of books; opened, a gap among the books shows a hidden recess.
struct CaseGeo {
    Block b;
    Rect in;
    int rows;
};

CaseGeo caseGeo(const Def& d, Rect box) {
    CaseGeo g;
    g.b = block(bodyOf(d, box), d.side);
    double e = std::max(3.0, g.b.front.w * 0.06);
    g.in = {g.b.front.x + e, g.b.front.y + e, g.b.front.w - 2 * e, g.b.front.h - e - g.b.front.h * 0.07};
    g.rows = std::clamp(int(std::round(g.in.h / (g.in.w * 0.45))), 2, 5);
    return g;
}

Rect caseInside(const Def& d, Rect box) {
    CaseGeo g = caseGeo(d, box);
    double row = g.in.h / g.rows;
    int r = g.rows / 2;
    return {g.in.x + g.in.w * 0.3, g.in.y + row * r + row * 0.2, g.in.w * 0.4, row * 0.7};
}

void drawBookcase(Ctx& c) {
    const Look& lk = c.d.look;
    CaseGeo g = caseGeo(c.d, c.box);
    groundShadow(c, g.b.front.x, bodyOf(c.d, c.box).w, bodyOf(c.d, c.box).bottom());
    drawBlock(c, g.b, lk.body);
    std::vector<double> rows = shelves(c, g.in, g.rows, lk.body);
    double row = g.in.h / g.rows;
    Rect hole = caseInside(c.d, c.box);
    for (int i = 0; i < g.rows; ++i) {
        double y = rows[size_t(i)];
        if (c.s.open && i == g.rows / 2) {
            books(c.p, g.in.x + 1, hole.x - 1, y, row * 0.85, i * 4);
            Rect recess{hole.x, y - row * 0.8, hole.w, row * 0.8};
            deco(c.p.rect(recess, rgb(0x120C08)));
            deco(c.p.rect({recess.x, recess.y, recess.w, recess.h * 0.12}, rgb(0x000000, 120)));
            books(c.p, hole.right() + 1, g.in.right() - 1, y, row * 0.85, i * 4 + 3);
        } else {
            books(c.p, g.in.x + 1, g.in.right() - 1, y, row * 0.85, i * 4);
        }
    }
    deco(c.p.rect({g.b.front.x, g.b.front.bottom() - g.b.front.h * 0.07, g.b.front.w, g.b.front.h * 0.07},
                  shade(lk.body, -0.25)));
}

// A bottle rack: a lattice of round holes, bottle ends in them when full.
void drawRack(Ctx& c) {
    Block b = standing(c);
    Rect in = inset(b.front, b.front.w * 0.07);
    int cols = 4, rows = std::max(2, int(std::round(in.h / (in.w / cols))));
    double cw = in.w / cols, rh = in.h / rows, r = std::min(cw, rh) * 0.36;
    static const uint32_t glass[] = {0x4E6E3A, 0x6E2A24, 0x3E5A6E, 0x8E6A2A};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            double cx = in.x + cw * (x + 0.5), cy = in.y + rh * (y + 0.5);
            deco(c.p.circle(cx, cy, r, kDarkInside));
            if (c.s.full && (x + y * 3) % 5 != 2) {
                deco(c.p.circle(cx, cy, r * 0.78, rgb(glass[(x + y) % 4])));
                deco(c.p.circle(cx, cy, r * 0.3, rgb(0xD8C8A0)));
            }
        }
}

// ------------------------------------------------------------ safes

struct SafeGeo {
    Block b;
    Rect door;
};

SafeGeo safeGeo(const Def& d, Rect box) {
    SafeGeo g;
    Rect body = bodyOf(d, box);
    if (d.frame == Frame::Hang) {
        g.b.front = body;
        g.b.all = Painter::corners(body);
    } else {
        g.b = block(body, d.side);
    }
    g.door = inset(g.b.front, g.b.front.w * 0.09);
    return g;
}

Rect safeInside(const Def& d, Rect box) {
    SafeGeo g = safeGeo(d, box);
    Rect in = inset(g.door, g.door.w * 0.06);
    return {in.x + in.w * 0.15, in.y + in.h * 0.45, in.w * 0.7, in.h * 0.5};
}

void drawSafe(Ctx& c, bool keyOnly) {
    const Look& lk = c.d.look;
    SafeGeo g = safeGeo(c.d, c.box);
    Rect body = bodyOf(c.d, c.box);
    double u = c.u;
    if (c.d.frame == Frame::Hang) {
        // Set in the wall: a recessed frame round the door.
        deco(c.p.rect(inset(body, -0.5 * u), rgb(0x000000, 90)));
        face(c.p, body, shade(lk.body, -0.15));
        deco(c.p.rect(inset(body, body.w * 0.04), shade(lk.body, -0.45)));
    } else {
        groundShadow(c, body.x, body.w, body.bottom());
        drawBlock(c, g.b, lk.body);
        for (double x : {g.b.front.x + g.b.front.w * 0.08, g.b.front.right() - g.b.front.w * 0.2})
            deco(
                c.p.rect({x, g.b.front.bottom() - u * 0.5, g.b.front.w * 0.12, 3 * u}, shade(lk.body, -0.5)));
    }
    Rect dr = g.door;
    if (c.s.open) {
        Rect in = inset(dr, dr.w * 0.02);
        deco(c.p.linear(Painter::corners(in), {0, in.y}, rgb(0x1A1A1C), {0, in.bottom()}, rgb(0x34343A)));
        deco(c.p.rect({in.x, in.y + in.h * 0.42, in.w, std::max(2.0, in.h * 0.04)}, shade(lk.body, 0.1)));
        // The door swung open to the left, its bolts showing.
        double w = std::min(dr.w * 0.5, dr.x - c.box.x - 1.5 * u);
        std::vector<Point> q{
            {dr.x, dr.y}, {dr.x - w, dr.y - 2 * u}, {dr.x - w, dr.bottom() + 2 * u}, {dr.x, dr.bottom()}};
        face(c.p, q, {dr.x - w, dr.y, w, dr.h}, shade(lk.body, -0.1));
        deco(c.p.polygon(q, {}, shade(lk.body, -0.5), std::max(1.0, 0.8 * u)));
        for (double t : {0.25, 0.5, 0.75})
            deco(c.p.rect({dr.x - w * 0.5, dr.y + dr.h * t - u, w * 0.25, 2 * u}, kSteel));
        return;
    }
    face(c.p, dr, shade(lk.body, 0.06));
    deco(c.p.rect(dr, {}, shade(lk.body, -0.5), std::max(1.0, 0.8 * u)));
    for (double t : {0.2, 0.8})
        deco(c.p.rect({dr.x - dr.w * 0.03, dr.y + dr.h * t - dr.h * 0.06, dr.w * 0.05, dr.h * 0.12},
                      shade(lk.body, -0.4)));
    double r = std::min(dr.w, dr.h) * 0.2;
    if (keyOnly) {
        keyhole(c.p, dr.x + dr.w * 0.5, dr.y + dr.h * 0.45, r * 0.5, lk.metal);
    } else {
        dial(c.p, dr.x + dr.w * 0.42, dr.y + dr.h * 0.45, r, lk.metal);
        // The handle.
        double hx = dr.x + dr.w * 0.78, hy = dr.y + dr.h * 0.45;
        deco(c.p.circle(hx, hy, r * 0.28, shade(lk.metal, -0.3)));
        deco(c.p.line({hx, hy - r * 0.7}, {hx, hy + r * 0.7}, lk.metal, std::max(1.5, r * 0.18)));
    }
}

// ------------------------------------------------------------ boxes

struct Trim {
    bool dome = false;    // a chest's rounded lid
    bool bands = false;   // metal bands across
    bool lock = true;     // a lock plate on the front
    bool handle = false;  // a carrying handle on top
    bool flaps = false;   // a cardboard box's flaps
    bool latches = false; // two latches instead of a lock
    bool wicker = false;  // woven
    int lining = 0;       // 0: wood inside; else a velvet colour
    bool noLid = false;   // open at the top (a basket)
};

struct BoxGeo {
    Block b;
    double lidH; // the lid's band on the front
};

BoxGeo boxGeo(const Def& d, Rect box) {
    BoxGeo g;
    g.b = block(bodyOf(d, box), d.side);
    g.lidH = g.b.front.h * 0.3;
    return g;
}

// How deep into an opened box the eye sees, over its front.
double boxDeep(const BoxGeo& g, Rect box) {
    return std::min(g.b.front.h * 0.45, (g.b.front.y - box.y) * 0.5);
}

// An opened box: where a thing in it lies, showing over its front's edge.
Rect boxInside(const Def& d, Rect box) {
    BoxGeo g = boxGeo(d, box);
    const Rect& f = g.b.front;
    double deep = boxDeep(g, box);
    return {f.x + f.w * 0.18, f.y - deep * 0.15, f.w * 0.64, deep * 0.9};
}

void drawBox(Ctx& c, const Trim& t) {
    const Look& lk = c.d.look;
    BoxGeo g = boxGeo(c.d, c.box);
    Rect body = bodyOf(c.d, c.box);
    double u = c.u;
    const Rect& f = g.b.front;
    groundShadow(c, body.x, body.w, body.bottom());
    bool open = c.s.open || t.noLid;
    if (open) {
        // The lid up behind, the inside seen over the front.
        double back = g.b.top.empty() ? 0 : g.b.top[1].x - g.b.top[0].x;
        double deep = boxDeep(g, c.box);
        double lidTop = c.box.y + 1.5 * u;
        Rect lidR{f.x + back, lidTop, f.w, f.y - deep * 0.6 - lidTop};
        double outL = std::min(f.w * 0.18, f.x - c.box.x - u),
               outR = std::min(f.w * 0.22, c.box.right() - u - f.right());
        if (t.noLid) {
        } else if (t.flaps) {
            deco(c.p.polygon({{f.x, f.y},
                              {f.x + back, f.y - deep},
                              {f.x - outL * 0.85, f.y - deep * 1.2},
                              {f.x - outL, f.y - deep * 0.2}},
                             shade(lk.body, -0.08), shade(lk.body, -0.35), std::max(0.8, 0.5 * u)));
        } else {
            deco(c.p.rect(lidR, shade(lk.trim, -0.1), shade(lk.trim, -0.45), std::max(1.0, 0.6 * u),
                          t.dome ? lidR.w * 0.12 : u));
            deco(c.p.rect(inset(lidR, lidR.w * 0.05),
                          t.lining ? rgb(uint32_t(t.lining)) : shade(lk.trim, -0.3), {}, 0,
                          t.dome ? lidR.w * 0.1 : u));
        }
        std::vector<Point> mouth{
            {f.x, f.y}, {f.x + back, f.y - deep}, {f.right() + back, f.y - deep}, {f.right(), f.y}};
        deco(c.p.polygon(mouth, shade(lk.body, -0.2)));
        std::vector<Point> inner{{f.x + f.w * 0.04, f.y},
                                 {f.x + back + f.w * 0.03, f.y - deep * 0.85},
                                 {f.right() + back - f.w * 0.03, f.y - deep * 0.85},
                                 {f.right() - f.w * 0.04, f.y}};
        deco(c.p.polygon(inner, t.lining ? shade(rgb(uint32_t(t.lining)), -0.2) : kDarkInside));
        if (t.noLid && c.s.full) {
            // Apples heaped in it.
            for (int i = 0; i < 4; ++i)
                deco(c.p.circle(f.x + f.w * (0.22 + 0.19 * i), f.y - deep * (0.3 + 0.25 * (i % 2)),
                                f.w * 0.11, rgb(i % 2 ? 0x6AA83A : 0xC83A2A)));
        }
        if (t.flaps)
            deco(c.p.polygon({{f.right(), f.y},
                              {f.right() + back, f.y - deep},
                              {f.right() + outR, f.y - deep * 1.1},
                              {f.right() + outR * 0.55, f.y - deep * 0.1}},
                             shade(lk.body, -0.15), shade(lk.body, -0.4), std::max(0.8, 0.5 * u)));
        face(c.p, f, lk.body);
        deco(c.p.rect(f, {}, shade(lk.body, -0.4), std::max(1.0, 0.8 * u)));
        deco(c.p.polygon(g.b.side, shade(lk.body, -0.3)));
    } else {
        drawBlock(c, g.b, lk.body);
        if (t.dome) {
            double dh = g.lidH * 0.8;
            double back = g.b.top.empty() ? 0 : g.b.top[1].x - g.b.top[0].x;
            Path arch;
            arch.moveTo({f.x, f.y + 0.5});
            arch.cubicTo({f.x, f.y - dh}, {f.right() + back, f.y - dh * 1.1},
                         {f.right() + back, f.y - (g.b.front.y - g.b.top[1].y)});
            arch.lineTo({f.right(), f.y + 0.5});
            deco(c.p.path(arch, shade(lk.trim, 0.1), shade(lk.trim, -0.4), std::max(1.0, 0.6 * u)));
        }
        if (!t.flaps) {
            deco(c.p.rect({f.x, f.y, f.w, g.lidH}, shade(lk.trim, 0.02), shade(lk.trim, -0.4),
                          std::max(1.0, 0.6 * u)));
            deco(c.p.rect({f.x, f.y + g.lidH - std::max(1.0, u), f.w, std::max(1.0, u)}, rgb(0x000000, 90)));
        } else {
            deco(c.p.line({f.x + f.w * 0.5, f.y}, {f.x + f.w * 0.5 + 3 * u, f.y - (f.y - g.b.top[1].y)},
                          shade(lk.body, -0.3), std::max(1.0, 0.7 * u)));
            deco(c.p.rect({f.x + f.w * 0.42, f.y, f.w * 0.16, f.h * 0.35}, rgb(0xD8C8A0, 200)));
        }
        if (t.handle) {
            Rect h{f.x + f.w * 0.36, f.y - f.h * 0.16, f.w * 0.28, f.h * 0.13};
            deco(c.p.rect(h, {}, shade(lk.metal, -0.3), std::max(1.5, h.h * 0.35), h.h * 0.4));
        }
    }
    if (t.wicker)
        for (double y = f.y + f.h * 0.12; y < f.bottom() - 1; y += std::max(3.0, f.h * 0.12))
            deco(c.p.rect({f.x + 1, y, f.w - 2, std::max(1.0, 0.5 * u)}, shade(lk.body, -0.25)));
    if (t.bands)
        for (double x : {f.x + f.w * 0.16, f.right() - f.w * 0.22})
            deco(c.p.rect({x, open ? f.y : f.y - g.lidH * 0.55, f.w * 0.06, f.h + (open ? 0 : g.lidH * 0.55)},
                          lk.metal, shade(lk.metal, -0.4), std::max(0.6, 0.4 * u)));
    double ly = f.y + g.lidH;
    if (t.latches) {
        for (double x : {f.x + f.w * 0.22, f.right() - f.w * 0.3})
            deco(c.p.rect({x, ly - f.h * 0.08, f.w * 0.08, f.h * 0.16}, lk.metal, shade(lk.metal, -0.4),
                          std::max(0.6, 0.4 * u), u));
    } else if (t.lock && !t.flaps) {
        double s = std::min(f.w, f.h) * 0.08;
        keyhole(c.p, f.x + f.w / 2, ly + s * 0.5, s, lk.metal);
    }
}

// ------------------------------------------------------------ on the wall

// A frame round a picture, a board or a window: the moulding and its inner edge.
Rect frame(Ctx& c, Rect r, Color col, double width) {
    face(c.p, r, col);
    deco(c.p.rect(r, {}, shade(col, -0.45), std::max(1.0, 0.6 * c.u)));
    Rect in = inset(r, width);
    deco(c.p.rect(inset(in, -width * 0.25), shade(col, -0.3)));
    return in;
}

// A landscape painted: sky, sun, hills and a tree.
void landscape(Painter& p, Rect r) {
    deco(p.linear(Painter::corners(r), {0, r.y}, rgb(0x7FB6D8), {0, r.bottom()}, rgb(0xE8D8B0)));
    deco(p.circle(r.x + r.w * 0.72, r.y + r.h * 0.3, r.h * 0.12, rgb(0xF6D86A)));
    Path hill;
    hill.moveTo({r.x, r.y + r.h * 0.7});
    hill.quadTo({r.x + r.w * 0.3, r.y + r.h * 0.4}, {r.x + r.w * 0.6, r.y + r.h * 0.65});
    hill.quadTo({r.x + r.w * 0.8, r.y + r.h * 0.55}, {r.right(), r.y + r.h * 0.62});
    hill.lineTo({r.right(), r.bottom()});
    hill.lineTo({r.x, r.bottom()});
    deco(p.path(hill, rgb(0x6E9A52)));
    deco(p.polygon(
        {{r.x, r.y + r.h * 0.85}, {r.right(), r.y + r.h * 0.78}, {r.right(), r.bottom()}, {r.x, r.bottom()}},
        rgb(0x557E40)));
    double tx = r.x + r.w * 0.25, ty = r.y + r.h * 0.62;
    deco(p.rect({tx - r.w * 0.015, ty, r.w * 0.03, r.h * 0.18}, rgb(0x5A3A22)));
    deco(p.circle(tx, ty - r.h * 0.04, r.h * 0.12, rgb(0x3E6E34)));
}

void drawPicture(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double fw = std::max(3.0, std::min(body.w, body.h) * 0.09);
    if (c.s.open) {
        // Swung aside on its left hinge, a hole in the wall behind.
        Rect hole = inset(body, body.w * 0.14, body.h * 0.14);
        deco(c.p.rect(inset(hole, -c.u), shade(lk.trim, -0.3)));
        deco(c.p.linear(Painter::corners(hole), {0, hole.y}, rgb(0x0E0A08), {0, hole.bottom()},
                        rgb(0x2A2018)));
        double w = body.w * 0.45;
        std::vector<Point> q{{body.x, body.y},
                             {body.x + w, body.y + body.h * 0.1},
                             {body.x + w, body.bottom() - body.h * 0.1},
                             {body.x, body.bottom()}};
        wallShadow(c, q);
        face(c.p, q, {body.x, body.y, w, body.h}, lk.body);
        deco(c.p.polygon(q, {}, shade(lk.body, -0.45), std::max(1.0, 0.6 * c.u)));
        return;
    }
    wallShadow(c, Painter::corners(body));
    Rect in = frame(c, body, lk.body, fw);
    landscape(c.p, in);
}

Rect pictureInside(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    Rect hole = inset(body, body.w * 0.14, body.h * 0.14);
    return {hole.x + hole.w * 0.4, hole.y + hole.h * 0.2, hole.w * 0.5, hole.h * 0.7};
}

// A sheet of paper pinned or taped to the wall, with what is written or drawn on it.
enum class Sheet { Poster, Note, Calendar, Map, Chart, Scroll };

void paperSheet(Ctx& c, Rect r, Sheet kind, Color paper) {
    double u = c.u;
    std::vector<Point> pts = Painter::corners(r);
    wallShadow(c, pts);
    face(c.p, r, paper);
    deco(c.p.rect(r, {}, shade(paper, -0.25), std::max(0.6, 0.4 * u)));
    Rect in = inset(r, r.w * 0.1, r.h * 0.1);
    Color ink = rgb(0x3A3028, 200);
    double lh = std::max(1.0, std::min(in.h * 0.03, 1.2 * u));
    switch (kind) {
    case Sheet::Poster: {
        deco(c.p.rect(in, rgb(0x2F5A7A)));
        deco(c.p.circle(in.x + in.w / 2, in.y + in.h * 0.4, std::min(in.w, in.h) * 0.28, rgb(0xE8A23A)));
        deco(c.p.polygon(
            {{in.x, in.bottom()}, {in.x + in.w * 0.5, in.y + in.h * 0.55}, {in.right(), in.bottom()}},
            rgb(0x1E3A50)));
        deco(c.p.rect({in.x + in.w * 0.15, in.y + in.h * 0.82, in.w * 0.7, in.h * 0.08}, rgb(0xF2E8D0)));
        break;
    }
    case Sheet::Note:
        for (int i = 0; i < 5; ++i)
            deco(c.p.rect({in.x, in.y + in.h * (0.1 + i * 0.2), in.w * (i == 4 ? 0.5 : 0.95), lh}, ink));
        break;
    case Sheet::Calendar: {
        deco(c.p.rect({r.x, r.y, r.w, r.h * 0.22}, rgb(0xB84A3A)));
        for (double x : {r.x + r.w * 0.3, r.x + r.w * 0.7})
            deco(c.p.rect({x - u, r.y - 2 * u, 2 * u, 5 * u}, kSteel));
        Rect g{in.x, r.y + r.h * 0.3, in.w, r.bottom() - r.y - r.h * 0.38};
        for (int i = 0; i <= 4; ++i)
            deco(c.p.rect({g.x, g.y + g.h * i / 4, g.w, std::max(0.6, 0.3 * u)}, ink));
        for (int i = 0; i <= 6; ++i)
            deco(c.p.rect({g.x + g.w * i / 6, g.y, std::max(0.6, 0.3 * u), g.h}, ink));
        break;
    }
    case Sheet::Map: {
        Path land;
        land.moveTo({in.x + in.w * 0.1, in.y + in.h * 0.3});
        land.quadTo({in.x + in.w * 0.4, in.y}, {in.x + in.w * 0.7, in.y + in.h * 0.2});
        land.quadTo({in.right(), in.y + in.h * 0.5}, {in.x + in.w * 0.7, in.y + in.h * 0.9});
        land.quadTo({in.x + in.w * 0.3, in.bottom()}, {in.x + in.w * 0.15, in.y + in.h * 0.7});
        deco(c.p.path(land, rgb(0xB8C88A)));
        for (int i = 0; i < 4; ++i)
            deco(c.p.line({in.x + in.w * (0.2 + i * 0.12), in.y + in.h * (0.6 - i * 0.08)},
                          {in.x + in.w * (0.26 + i * 0.12), in.y + in.h * (0.56 - i * 0.08)}, rgb(0xB83A2A),
                          lh * 1.5));
        double xs = in.x + in.w * 0.7, ys = in.y + in.h * 0.35, s = in.w * 0.05;
        deco(c.p.line({xs - s, ys - s}, {xs + s, ys + s}, rgb(0xB83A2A), lh * 2));
        deco(c.p.line({xs + s, ys - s}, {xs - s, ys + s}, rgb(0xB83A2A), lh * 2));
        break;
    }
    case Sheet::Chart:
        for (int i = 0; i < 5; ++i) {
            double h = in.h * (0.3 + 0.13 * ((i * 3) % 5));
            deco(c.p.rect({in.x + in.w * (0.04 + i * 0.19), in.bottom() - h, in.w * 0.14, h},
                          rgb(i % 2 ? 0x3B5E8E : 0x4E7A44)));
        }
        deco(c.p.rect({in.x, in.bottom(), in.w, lh}, ink));
        break;
    case Sheet::Scroll:
        for (int i = 0; i < 4; ++i)
            deco(c.p.rect({in.x + in.w * 0.05, in.y + in.h * (0.18 + i * 0.2), in.w * 0.9, lh}, ink));
        for (double y : {r.y, r.bottom()})
            deco(c.p.rect({r.x - r.w * 0.06, y - r.h * 0.05, r.w * 1.12, r.h * 0.1}, shade(paper, -0.15),
                          shade(paper, -0.4), std::max(0.6, 0.4 * u), r.h * 0.05));
        break;
    }
    if (kind == Sheet::Poster || kind == Sheet::Map || kind == Sheet::Chart) {
        for (double x : {r.x + r.w * 0.04, r.right() - r.w * 0.16})
            deco(c.p.polygon({{x, r.y - r.h * 0.02},
                              {x + r.w * 0.12, r.y + r.h * 0.03},
                              {x + r.w * 0.1, r.y + r.h * 0.08},
                              {x - r.w * 0.02, r.y + r.h * 0.03}},
                             rgb(0xF2EEDC, 200)));
    } else if (kind == Sheet::Note) {
        deco(c.p.circle(r.x + r.w / 2, r.y + r.h * 0.06, std::max(1.5, 2 * u), rgb(0xC03A2A)));
    }
}

void drawSheet(Ctx& c, Sheet kind) {
    Rect body = bodyOf(c.d, c.box);
    if (kind == Sheet::Scroll) body = inset(body, body.w * 0.06, body.h * 0.05);
    paperSheet(c, body, kind, c.d.look.body);
}

// A cork board in its frame with papers pinned on it.
void drawNoticeboard(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    wallShadow(c, Painter::corners(body));
    Rect in = frame(c, body, c.d.look.trim, std::max(3.0, std::min(body.w, body.h) * 0.06));
    deco(c.p.rect(in, c.d.look.body));
    for (int i = 0; i < 12; ++i)
        deco(c.p.circle(in.x + in.w * ((i * 37 % 100) / 100.0), in.y + in.h * ((i * 61 % 100) / 100.0),
                        std::max(0.6, 0.5 * c.u), shade(c.d.look.body, -0.25)));
    struct Pin {
        double x, y, w, h;
        uint32_t paper;
        Sheet kind;
    };
    const Pin pins[] = {{0.06, 0.1, 0.3, 0.45, 0xF4EEDC, Sheet::Note},
                        {0.42, 0.08, 0.26, 0.34, 0xF2E48A, Sheet::Note},
                        {0.72, 0.14, 0.22, 0.4, 0xCFE2F0, Sheet::Chart},
                        {0.4, 0.52, 0.34, 0.38, 0xF4EEDC, Sheet::Calendar}};
    for (const Pin& pn : pins)
        paperSheet(c, within(in, pn.x, pn.y, pn.w, pn.h), pn.kind, rgb(pn.paper));
}

// A round wall clock.
std::vector<Point> roundShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    double s = std::min(b.w, b.h);
    return Painter::ellipsePoints({b.x + (b.w - s) / 2, b.y + (b.h - s) / 2, s, s});
}

void drawClock(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    double s = std::min(b.w, b.h), r = s / 2, cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    wallShadow(c, roundShape(c.d, c.box));
    deco(c.p.circle(cx, cy, r, c.d.look.body, shade(c.d.look.body, -0.4), std::max(1.0, 0.6 * c.u)));
    deco(c.p.radial(Painter::ellipsePoints({cx - r * 0.84, cy - r * 0.84, r * 1.68, r * 1.68}),
                    {cx - r * 0.3, cy - r * 0.3}, r * 1.3, rgb(0xFFFDF4), rgb(0xE4DCC8)));
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6, r0 = r * (i % 3 == 0 ? 0.62 : 0.7);
        deco(c.p.line({cx + r0 * std::cos(a), cy + r0 * std::sin(a)},
                      {cx + r * 0.78 * std::cos(a), cy + r * 0.78 * std::sin(a)}, kInk,
                      std::max(1.0, r * (i % 3 == 0 ? 0.06 : 0.03))));
    }
    deco(c.p.line({cx, cy}, {cx + r * 0.32, cy - r * 0.28}, kInk, std::max(1.5, r * 0.07)));
    deco(c.p.line({cx, cy}, {cx - r * 0.12, cy - r * 0.58}, kInk, std::max(1.0, r * 0.045)));
    deco(c.p.circle(cx, cy, std::max(1.0, r * 0.06), rgb(0xB83A2A)));
}

// A small hatch in the wall; opened, it hangs down from its hinge and the hole shows.
void drawFlap(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    Rect hatch = within(b, 0.08, 0.06, 0.84, 0.6);
    deco(c.p.rect(inset(hatch, -1.5 * u), shade(lk.trim, -0.25)));
    if (c.s.open) {
        deco(c.p.linear(Painter::corners(hatch), {0, hatch.y}, rgb(0x0E0A08), {0, hatch.bottom()},
                        rgb(0x30261C)));
        std::vector<Point> q{{hatch.x, hatch.bottom()},
                             {hatch.right(), hatch.bottom()},
                             {hatch.right() + hatch.w * 0.06, b.bottom()},
                             {hatch.x - hatch.w * 0.06, b.bottom()}};
        wallShadow(c, q);
        face(c.p, q, {hatch.x, hatch.bottom(), hatch.w, b.bottom() - hatch.bottom()}, shade(lk.body, -0.15));
        deco(c.p.polygon(q, {}, shade(lk.body, -0.45), std::max(1.0, 0.6 * u)));
        return;
    }
    wallShadow(c, Painter::corners(hatch));
    face(c.p, hatch, lk.body);
    deco(c.p.rect(hatch, {}, shade(lk.body, -0.45), std::max(1.0, 0.8 * u)));
    deco(c.p.rect(inset(hatch, hatch.w * 0.1), {}, shade(lk.body, -0.2), std::max(1.0, 0.6 * u)));
    for (double x : {hatch.x + hatch.w * 0.2, hatch.right() - hatch.w * 0.3})
        deco(c.p.rect({x, hatch.bottom() - 1.5 * u, hatch.w * 0.1, 3 * u}, lk.metal));
    knob(c.p, hatch.x + hatch.w / 2, hatch.y + hatch.h * 0.2, std::max(1.5, hatch.w * 0.05), lk.metal);
}

Rect flapInside(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    Rect hatch = within(b, 0.08, 0.06, 0.84, 0.6);
    return inset(hatch, hatch.w * 0.15, hatch.h * 0.15);
}

// A metal plate screwed to the wall, with what it carries.
enum class Plate { Plain, Buttons, Lights, Keypad, Screws, Sockets, Dials };

void screw(Painter& p, double x, double y, double r, Color metal) {
    deco(p.circle(x, y, r, shade(metal, -0.2), shade(metal, -0.5), std::max(0.5, r * 0.2)));
    deco(p.line({x - r * 0.6, y - r * 0.3}, {x + r * 0.6, y + r * 0.3}, shade(metal, -0.55),
                std::max(0.5, r * 0.3)));
}

void drawPlate(Ctx& c, Plate kind) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, rad = std::min(b.w, b.h) * 0.06;
    wallShadow(c, Painter::rounded(b, rad));
    deco(c.p.linear(Painter::rounded(b, rad), {b.x, b.y}, shade(lk.body, 0.15), {b.right(), b.bottom()},
                    shade(lk.body, -0.15)));
    deco(c.p.polygon(Painter::rounded(b, rad), {}, shade(lk.body, -0.45), std::max(1.0, 0.7 * u)));
    double sr = std::max(1.2, std::min(b.w, b.h) * 0.035);
    for (double x : {b.x + sr * 2.2, b.right() - sr * 2.2})
        for (double y : {b.y + sr * 2.2, b.bottom() - sr * 2.2})
            screw(c.p, x, y, sr, lk.metal);
    Rect in = inset(b, std::min(b.w, b.h) * 0.16);
    switch (kind) {
    case Plate::Plain:
        break;
    case Plate::Buttons: {
        static const uint32_t cols[] = {0xC03A2A, 0x3A7AC0, 0xE8C23A, 0x4E9A44};
        for (int i = 0; i < 4; ++i) {
            double cx = in.x + in.w * (0.125 + 0.25 * i), cy = in.y + in.h / 2,
                   r = std::min(in.w / 10, in.h * 0.3);
            deco(c.p.circle(cx, cy + r * 0.15, r * 1.1, rgb(0x000000, 80)));
            deco(c.p.circle(cx, cy, r, rgb(cols[i]), shade(rgb(cols[i]), -0.4), std::max(0.6, r * 0.1)));
            deco(c.p.circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, rgb(0xFFFFFF, 90)));
        }
        break;
    }
    case Plate::Lights:
        for (int i = 0; i < 4; ++i) {
            double cx = in.x + in.w * (0.125 + 0.25 * i), cy = in.y + in.h / 2,
                   r = std::min(in.w / 10, in.h * 0.3);
            bool on = c.s.lit && i % 2 == 0;
            if (on)
                deco(c.p.radial(Painter::ellipsePoints({cx - r * 2, cy - r * 2, r * 4, r * 4}), {cx, cy},
                                r * 2, rgb(0xFFE27A, 160), rgb(0xFFE27A, 0)));
            deco(c.p.circle(cx, cy, r, on ? rgb(0xFFE27A) : rgb(0x5A5A50), shade(lk.body, -0.5),
                            std::max(0.6, r * 0.12)));
        }
        break;
    case Plate::Keypad: {
        Rect scr = within(in, 0.05, 0, 0.9, 0.2);
        deco(c.p.rect(scr, c.s.lit ? rgb(0x8ED8A0) : rgb(0x2A3A30), shade(lk.body, -0.5),
                      std::max(0.6, 0.4 * u)));
        Rect keys = within(in, 0.12, 0.28, 0.76, 0.72);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 3; ++x) {
                Rect k = inset(within(keys, x / 3.0, y / 4.0, 1 / 3.0, 0.25), keys.w * 0.03);
                deco(c.p.rect({k.x, k.y + k.h * 0.1, k.w, k.h}, rgb(0x000000, 70), {}, 0, k.h * 0.2));
                deco(c.p.rect(k, rgb(0xE8E4DA), shade(lk.body, -0.4), std::max(0.5, 0.3 * u), k.h * 0.2));
            }
        break;
    }
    case Plate::Screws:
        for (double x : {0.25, 0.75})
            for (double y : {0.3, 0.7})
                screw(c.p, in.x + in.w * x, in.y + in.h * y, std::min(in.w, in.h) * 0.12, lk.metal);
        break;
    case Plate::Dials:
        for (int i = 0; i < 3; ++i)
            dial(c.p, in.x + in.w * (1 + 2 * i) / 6, in.y + in.h / 2, std::min(in.w / 7.5, in.h * 0.42),
                 lk.metal);
        break;
    case Plate::Sockets:
        for (int i = 0; i < 4; ++i) {
            double cx = in.x + in.w * (0.125 + 0.25 * i), cy = in.y + in.h / 2,
                   r = std::min(in.w / 10, in.h * 0.3);
            deco(c.p.circle(cx, cy, r, rgb(0x2A2A2A), shade(lk.metal, -0.2), std::max(1.0, r * 0.25)));
        }
        break;
    }
}

// A puzzle board in its frame: a grid of tiles.
void drawBoard(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    wallShadow(c, Painter::corners(body));
    Rect in = frame(c, body, c.d.look.trim, std::max(3.0, std::min(body.w, body.h) * 0.08));
    deco(c.p.rect(in, shade(c.d.look.trim, -0.4)));
    static const uint32_t tiles[] = {0xC0392B, 0x3A6EB8, 0xE8C23A, 0x4E8A4E, 0xE8E2D4,
                                     0x7A4A9A, 0xE8782A, 0x3A9AA8, 0xE08AA8};
    int n = 3;
    double gap = std::max(1.0, in.w * 0.02), tw = (in.w - gap * (n + 1)) / n, th = (in.h - gap * (n + 1)) / n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Rect t{in.x + gap + x * (tw + gap), in.y + gap + y * (th + gap), tw, th};
            Color col = rgb(tiles[(x * 4 + y * 2) % 9]);
            face(c.p, Painter::rounded(t, tw * 0.1), t, col);
            deco(c.p.rect({t.x + tw * 0.3, t.y + th * 0.3, tw * 0.4, th * 0.4}, shade(col, 0.3), {}, 0,
                          tw * 0.2));
        }
}

// A padlock: its body, a keyhole, the shackle down in it or sprung open.
std::vector<Point> padlockShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return Painter::rounded(within(b, 0.1, 0.42, 0.8, 0.58), b.w * 0.1);
}

void drawPadlock(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    Rect body = within(b, 0.1, 0.42, 0.8, 0.58);
    double sw = b.w * 0.12, R = b.w * 0.28, cx = b.x + b.w / 2;
    double cy = b.y + sw / 2 + R + (c.s.open ? 0 : b.h * 0.12);
    double footL = body.y + b.h * 0.06, footR = c.s.open ? cy + R * 0.4 : footL;
    Path sh;
    sh.moveTo({cx - R - sw / 2, footL});
    sh.arc({cx, cy}, R + sw / 2, 180, 360);
    sh.lineTo({cx + R + sw / 2, footR});
    sh.lineTo({cx + R - sw / 2, footR});
    sh.arc({cx, cy}, R - sw / 2, 360, 180);
    sh.lineTo({cx - R + sw / 2, footL});
    deco(c.p.path(sh, kSteel, shade(kSteel, -0.35), std::max(0.6, 0.4 * c.u)));
    groundShadow(c, body.x, body.w, body.bottom());
    std::vector<Point> o = padlockShape(c.d, c.box);
    face(c.p, o, body, lk.body);
    deco(c.p.polygon(o, {}, shade(lk.body, -0.45), std::max(1.0, 0.7 * c.u)));
    deco(c.p.rect(within(body, 0.08, 0.08, 0.84, 0.12), shade(lk.body, 0.25), {}, 0, body.h * 0.05));
    keyhole(c.p, body.x + body.w / 2, body.y + body.h * 0.55, body.w * 0.09, {});
}

// ------------------------------------------------------------ windows

void sky(Painter& p, Rect g, bool night) {
    if (night) {
        deco(p.linear(Painter::corners(g), {0, g.y}, rgb(0x101A3A), {0, g.bottom()}, rgb(0x2E3A66)));
        deco(p.circle(g.x + g.w * 0.7, g.y + g.h * 0.25, std::min(g.w, g.h) * 0.09, rgb(0xF2EED0)));
        for (int i = 0; i < 6; ++i)
            deco(p.circle(g.x + g.w * ((i * 29 % 90 + 5) / 100.0), g.y + g.h * ((i * 41 % 60 + 5) / 100.0),
                          std::max(0.6, std::min(g.w, g.h) * 0.012), rgb(0xFFFFFF, 200)));
    } else {
        deco(p.linear(Painter::corners(g), {0, g.y}, rgb(0x86BEE6), {0, g.bottom()}, rgb(0xDDEFF8)));
        deco(p.ellipse({g.x + g.w * 0.5, g.y + g.h * 0.2, g.w * 0.36, g.h * 0.1}, rgb(0xFFFFFF, 190)));
        deco(p.ellipse({g.x + g.w * 0.1, g.y + g.h * 0.36, g.w * 0.26, g.h * 0.07}, rgb(0xFFFFFF, 150)));
        // Hills in the distance, cut to the glass.
        for (auto [r, c] :
             {std::pair{Rect{g.x - g.w * 0.1, g.y + g.h * 0.78, g.w * 0.7, g.h * 0.4}, 0x7EA866u},
              std::pair{Rect{g.x + g.w * 0.4, g.y + g.h * 0.82, g.w * 0.8, g.h * 0.36}, 0x6A9656u}}) {
            std::vector<Point> hill = plat::clipPolygon(Painter::ellipsePoints(r), Painter::corners(g));
            if (!hill.empty()) deco(p.polygon(std::move(hill), rgb(c)));
        }
    }
}

struct WindowGeo {
    Rect frame, glass, sill;
};

WindowGeo windowGeo(const Def& d, Rect box, double sillDepth) {
    Rect b = bodyOf(d, box);
    WindowGeo g;
    double sh = b.h * sillDepth;
    g.frame = {b.x + b.w * 0.05, b.y, b.w * 0.9, b.h - sh};
    g.glass = inset(g.frame, std::max(3.0, g.frame.w * 0.07));
    g.sill = {b.x, b.bottom() - sh, b.w, sh};
    return g;
}

void drawWindow(Ctx& c, double sillDepth) {
    WindowGeo g = windowGeo(c.d, c.box, sillDepth);
    const Look& lk = c.d.look;
    double u = c.u;
    wallShadow(c, Painter::corners(g.frame));
    face(c.p, g.frame, lk.body);
    deco(c.p.rect(g.frame, {}, shade(lk.body, -0.3), std::max(1.0, 0.6 * u)));
    sky(c.p, g.glass, c.s.night);
    double bar = std::max(2.0, g.glass.w * 0.045);
    if (c.s.open) {
        // Both casements swung in, their edges towards the eye.
        double w = g.glass.w * 0.2;
        for (int side : {-1, 1}) {
            double hx = side < 0 ? g.glass.x : g.glass.right();
            std::vector<Point> q{{hx, g.glass.y},
                                 {hx - side * w, g.glass.y - 2 * u},
                                 {hx - side * w, g.glass.bottom() + 2 * u},
                                 {hx, g.glass.bottom()}};
            deco(c.p.polygon(q, rgb(0xCFE4EE, 120), lk.body, bar));
        }
    } else {
        deco(c.p.rect({g.glass.x + g.glass.w / 2 - bar / 2, g.glass.y, bar, g.glass.h}, lk.body));
        deco(c.p.rect({g.glass.x, g.glass.y + g.glass.h * 0.42, g.glass.w, bar}, lk.body));
        sheen(c.p, g.glass);
    }
    if (c.s.full) {
        // Misted over: a pale breath across the glass, smudged here and there.
        deco(c.p.rect(g.glass, rgb(0xE8ECEE, 205)));
        for (int k = 0; k < 7; ++k)
            deco(c.p.ellipse({g.glass.x + g.glass.w * (0.06 + 0.12 * k),
                              g.glass.y + g.glass.h * (0.15 + 0.1 * (k % 4)), g.glass.w * 0.18,
                              g.glass.h * 0.12},
                             rgb(0xB8A88A, 45)));
    }
    if (sillDepth > 0) {
        Block s = block(g.sill, 0.03);
        drawBlock(c, s, shade(lk.body, -0.05));
    }
    if (c.s.night) deco(c.p.rect(g.glass, rgb(0x000000, 40)));
}

Rect sillInside(const Def& d, Rect box) {
    WindowGeo g = windowGeo(d, box, 0.16);
    return {g.sill.x + g.sill.w * 0.3, g.sill.y - g.frame.h * 0.3, g.sill.w * 0.4, g.frame.h * 0.3};
}

// Curtains on a rod; opened, tied back to the sides over a window.
void drawCurtain(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, rod = std::max(2.0, b.h * 0.025);
    Rect win = within(b, 0.15, 0.1, 0.7, 0.72);
    if (c.s.open) {
        wallShadow(c, Painter::corners(win));
        deco(c.p.rect(win, rgb(0xEDE6D8)));
        sky(c.p, inset(win, win.w * 0.06), c.s.night);
    }
    deco(c.p.rect({b.x, b.y + b.h * 0.03, b.w, rod}, shade(lk.metal, -0.2)));
    auto drape = [&](double x0, double x1, double waist, double tie) {
        Path d;
        d.moveTo({x0, b.y + b.h * 0.04});
        d.lineTo({x1, b.y + b.h * 0.04});
        if (tie > 0) {
            d.quadTo({x1, b.y + b.h * tie}, {waist, b.y + b.h * (tie + 0.08)});
            d.quadTo({x1, b.y + b.h * 0.8}, {x1 + (x1 - x0) * 0.15, b.bottom()});
        } else {
            d.lineTo({x1, b.bottom()});
        }
        d.lineTo({x0, b.bottom()});
        std::vector<Point> pts = d.points();
        wallShadow(c, pts);
        deco(c.p.linear(pts, {x0, 0}, shade(lk.body, -0.1), {x1, 0}, shade(lk.body, 0.1)));
        for (int i = 1; i < 4; ++i) {
            double x = x0 + (x1 - x0) * i / 4;
            deco(c.p.line({x, b.y + b.h * 0.05}, {x, b.bottom() - 1}, shade(lk.body, -0.25),
                          std::max(1.0, 0.8 * u)));
        }
    };
    if (c.s.open) {
        drape(b.x, b.x + b.w * 0.2, b.x + b.w * 0.12, 0.45);
        drape(b.right(), b.right() - b.w * 0.2, b.right() - b.w * 0.12, 0.45);
    } else {
        drape(b.x, b.x + b.w * 0.5, 0, 0);
        drape(b.right(), b.x + b.w * 0.5, 0, 0);
    }
    for (double x = b.x + b.w * 0.04; x < b.right(); x += b.w * 0.08)
        deco(c.p.circle(x, b.y + b.h * 0.03 + rod / 2, rod * 0.9, shade(lk.metal, 0.1)));
}

// ------------------------------------------------------------ lamps and screens

// Light round a point, kept inside the lamp's box.
void glow(Ctx& ctx, double x, double y, double r, Color c) {
    const Rect& b = ctx.box;
    r = std::min({r, x - b.x, b.right() - x, y - b.y, b.bottom() - y});
    if (r <= 0) return;
    Painter& p = ctx.p;
    deco(p.radial(Painter::ellipsePoints({x - r, y - r, 2 * r, 2 * r}), {x, y}, r, c, withAlpha(c, 0)));
}

struct ScreenGeo {
    Block b;
    Rect screen;
    Rect stand;
};

ScreenGeo screenGeo(const Def& d, Rect box, double standH) {
    Rect body = bodyOf(d, box);
    ScreenGeo g;
    double sh = body.h * standH;
    g.b = block({body.x, body.y, body.w, body.h - sh}, d.side);
    g.screen = inset(g.b.front, std::max(2.0, g.b.front.w * 0.05));
    g.stand = {body.x + body.w * 0.36, body.bottom() - sh, body.w * 0.22, sh};
    return g;
}

void screenFace(Ctx& c, Rect s, bool lit, bool computer) {
    if (!lit) {
        deco(c.p.linear(Painter::corners(s), {s.x, s.y}, rgb(0x2A3038), {s.right(), s.bottom()},
                        rgb(0x101418)));
        sheen(c.p, s);
        return;
    }
    deco(c.p.linear(Painter::corners(s), {s.x, s.y}, rgb(0x5AA8E0), {s.right(), s.bottom()}, rgb(0x2A5EA0)));
    if (computer) {
        deco(c.p.rect(within(s, 0.08, 0.1, 0.5, 0.45), rgb(0xF2F4F8), rgb(0x8AA0B8),
                      std::max(0.6, 0.3 * c.u)));
        deco(c.p.rect(within(s, 0.08, 0.1, 0.5, 0.08), rgb(0x3A6EB0)));
        deco(c.p.rect(within(s, 0.45, 0.4, 0.45, 0.45), rgb(0xF2F4F8), rgb(0x8AA0B8),
                      std::max(0.6, 0.3 * c.u)));
        deco(c.p.rect(within(s, 0, 0.9, 1, 0.1), rgb(0x1E2A40, 200)));
    } else {
        std::vector<Point> hill =
            plat::clipPolygon(Painter::ellipsePoints(within(s, 0.1, 0.55, 0.8, 0.6)), Painter::corners(s));
        if (!hill.empty()) deco(c.p.polygon(std::move(hill), rgb(0x4E9A54)));
        deco(c.p.circle(s.x + s.w * 0.75, s.y + s.h * 0.28, s.h * 0.12, rgb(0xFFE27A)));
    }
    deco(c.p.rect(s, rgb(0xFFFFFF, 20)));
}

void drawTv(Ctx& c) {
    ScreenGeo g = screenGeo(c.d, c.box, 0.12);
    groundShadow(c, g.stand.x - g.stand.w * 0.4, g.stand.w * 1.8, g.stand.bottom());
    deco(
        c.p.rect({g.stand.x + g.stand.w * 0.35, g.stand.y, g.stand.w * 0.3, g.stand.h * 0.7}, rgb(0x2A2A2E)));
    deco(c.p.rect(
        {g.stand.x - g.stand.w * 0.4, g.stand.bottom() - g.stand.h * 0.3, g.stand.w * 1.8, g.stand.h * 0.3},
        rgb(0x3A3A40), {}, 0, g.stand.h * 0.1));
    drawBlock(c, g.b, c.d.look.body);
    screenFace(c, g.screen, c.s.lit, false);
    deco(c.p.circle(g.b.front.right() - g.b.front.w * 0.04, g.b.front.bottom() - g.b.front.h * 0.04,
                    std::max(1.0, 0.8 * c.u), c.s.lit ? rgb(0x6AE07A) : rgb(0xC03A2A)));
}

void drawComputer(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    Rect mon = within(body, 0.12, 0, 0.76, 0.66);
    Block b = block(mon, 0.05);
    Rect kb = within(body, 0.05, 0.82, 0.9, 0.18);
    groundShadow(c, kb.x, kb.w, kb.bottom());
    Rect neck{body.x + body.w * 0.45, mon.bottom(), body.w * 0.1, body.h * 0.12};
    deco(c.p.rect(neck, shade(c.d.look.body, -0.2)));
    deco(c.p.rect({body.x + body.w * 0.34, neck.bottom() - body.h * 0.03, body.w * 0.32, body.h * 0.04},
                  shade(c.d.look.body, -0.1), {}, 0, body.h * 0.02));
    drawBlock(c, b, c.d.look.body);
    screenFace(c, inset(b.front, std::max(2.0, b.front.w * 0.05)), c.s.lit, true);
    std::vector<Point> keys{{kb.x + kb.w * 0.06, kb.y},
                            {kb.right() - kb.w * 0.06, kb.y},
                            {kb.right(), kb.bottom()},
                            {kb.x, kb.bottom()}};
    face(c.p, keys, kb, rgb(0xD8D8D4));
    for (int i = 0; i < 3; ++i)
        deco(c.p.rect({kb.x + kb.w * (0.1 + i * 0.02), kb.y + kb.h * (0.2 + i * 0.25),
                       kb.w * (0.8 - i * 0.04), kb.h * 0.14},
                      rgb(0xA8A8A2)));
}

// A standing lamp: a base, a stem, its shade; lit, the shade glows and light falls round it.
std::vector<Point> lampShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return {{b.x + b.w * 0.18, b.y},
            {b.right() - b.w * 0.18, b.y},
            {b.right() - b.w * 0.05, b.y + b.h * 0.3},
            {b.x + b.w * 0.55, b.y + b.h * 0.3},
            {b.x + b.w * 0.72, b.bottom()},
            {b.x + b.w * 0.28, b.bottom()},
            {b.x + b.w * 0.45, b.y + b.h * 0.3},
            {b.x + b.w * 0.05, b.y + b.h * 0.3}};
}

void drawLamp(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double cx = b.x + b.w / 2;
    std::vector<Point> shadeP{{b.x + b.w * 0.18, b.y},
                              {b.right() - b.w * 0.18, b.y},
                              {b.right() - b.w * 0.05, b.y + b.h * 0.3},
                              {b.x + b.w * 0.05, b.y + b.h * 0.3}};
    if (c.s.lit) glow(c, cx, b.y + b.h * 0.3, std::min(b.w * 0.5, b.h * 0.4), rgb(0xFFE6A0, 140));
    groundShadow(c, b.x + b.w * 0.25, b.w * 0.5, b.bottom());
    deco(c.p.ellipse({b.x + b.w * 0.28, b.bottom() - b.h * 0.05, b.w * 0.44, b.h * 0.05},
                     shade(lk.metal, -0.2)));
    deco(c.p.rect({cx - b.w * 0.03, b.y + b.h * 0.28, b.w * 0.06, b.h * 0.68}, lk.metal));
    if (c.s.lit) deco(c.p.ellipse({b.x + b.w * 0.1, b.y + b.h * 0.27, b.w * 0.8, b.h * 0.06}, rgb(0xFFF4C8)));
    deco(c.p.linear(shadeP, {b.x, 0}, c.s.lit ? shade(lk.trim, 0.4) : lk.trim, {b.right(), 0},
                    c.s.lit ? shade(lk.trim, 0.1) : shade(lk.trim, -0.25)));
    deco(c.p.polygon(shadeP, {}, shade(lk.trim, -0.4), std::max(1.0, 0.6 * c.u)));
}

// A fireplace: its surround, the mantel shelf and the hearth; lit, a fire.
struct FireGeo {
    Block b;
    Rect mantel, opening;
};

FireGeo fireGeo(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    FireGeo g;
    g.mantel = {body.x, body.y, body.w, body.h * 0.1};
    g.b = block({body.x + body.w * 0.04, g.mantel.bottom(), body.w * 0.92, body.h * 0.9}, 0.04);
    g.opening = within(g.b.front, 0.22, 0.25, 0.56, 0.75);
    return g;
}

void drawFireplace(Ctx& c) {
    FireGeo g = fireGeo(c.d, c.box);
    const Look& lk = c.d.look;
    groundShadow(c, g.b.front.x, g.b.front.w, g.b.front.bottom());
    drawBlock(c, g.b, lk.body);
    for (double y = g.b.front.y + g.b.front.h * 0.12; y < g.b.front.bottom(); y += g.b.front.h * 0.12)
        deco(c.p.rect({g.b.front.x, y, g.b.front.w, std::max(0.8, 0.5 * c.u)}, shade(lk.body, -0.2)));
    Rect o = g.opening;
    Path arch;
    arch.moveTo({o.x, o.bottom()});
    arch.lineTo({o.x, o.y + o.h * 0.3});
    arch.quadTo({o.x + o.w / 2, o.y - o.h * 0.15}, {o.right(), o.y + o.h * 0.3});
    arch.lineTo({o.right(), o.bottom()});
    deco(c.p.path(arch, rgb(0x16100C), shade(lk.body, -0.4), std::max(1.0, 0.8 * c.u)));
    // Logs, and the fire on them.
    double ly = o.bottom() - o.h * 0.12;
    deco(c.p.rect({o.x + o.w * 0.15, ly, o.w * 0.7, o.h * 0.1}, rgb(0x5A3A22), {}, 0, o.h * 0.05));
    if (c.s.lit) {
        glow(c, o.x + o.w / 2, ly, o.w * 0.55, rgb(0xFF9A3A, 150));
        for (int i = 0; i < 3; ++i) {
            double fx = o.x + o.w * (0.3 + i * 0.2), fh = o.h * (i == 1 ? 0.55 : 0.38), fw = o.w * 0.16;
            Path f;
            f.moveTo({fx - fw, ly});
            f.quadTo({fx - fw, ly - fh * 0.5}, {fx, ly - fh});
            f.quadTo({fx + fw, ly - fh * 0.5}, {fx + fw, ly});
            deco(c.p.path(f, rgb(0xF2822A)));
            Path in;
            in.moveTo({fx - fw * 0.5, ly});
            in.quadTo({fx - fw * 0.5, ly - fh * 0.3}, {fx, ly - fh * 0.6});
            in.quadTo({fx + fw * 0.5, ly - fh * 0.3}, {fx + fw * 0.5, ly});
            deco(c.p.path(in, rgb(0xFFD24A)));
        }
    }
    Block m = block(g.mantel, 0.03);
    drawBlock(c, m, shade(lk.trim, 0));
}

Rect fireInside(const Def& d, Rect box) {
    FireGeo g = fireGeo(d, box);
    Rect o = g.opening;
    return {o.x + o.w * 0.2, o.y + o.h * 0.4, o.w * 0.6, o.h * 0.45};
}

// ------------------------------------------------------------ kitchen

void drawSink(Ctx& c) {
    const Look& lk = c.d.look;
    Layout l{.doors = 2, .shelves = 1};
    CupGeo g = cupGeo(c.d, c.box, l);
    Ctx cc = c;
    drawCupboard(cc, l);
    // The worktop, the basin let into it and the tap.
    const Rect& f = g.b.front;
    Rect top{f.x - c.u, f.y - f.h * 0.02, f.w + 2 * c.u, f.h * 0.06};
    deco(c.p.polygon(g.b.top, rgb(0xD8D4CC)));
    face(c.p, top, rgb(0xC8C4BA));
    double by = g.b.top[1].y + (f.y - g.b.top[1].y) * 0.5;
    Rect basin{f.x + f.w * 0.2, by - f.h * 0.05, f.w * 0.6, f.h * 0.1};
    deco(c.p.ellipse(basin, rgb(0x8A9298), shade(kSteel, 0.2), std::max(1.0, 0.8 * c.u)));
    if (c.s.full) deco(c.p.ellipse(inset(basin, basin.w * 0.08, basin.h * 0.2), rgb(0x8EC8E0, 220)));
    double tx = f.x + f.w / 2;
    deco(c.p.rect({tx - f.w * 0.02, basin.y - f.h * 0.22, f.w * 0.04, f.h * 0.2}, lk.metal));
    deco(c.p.rect({tx - f.w * 0.02, basin.y - f.h * 0.22, f.w * 0.14, f.h * 0.035}, lk.metal, {}, 0,
                  f.h * 0.015));
}

void drawFridge(Ctx& c, bool freezer) {
    const Look& lk = c.d.look;
    Block b = standing(c);
    double u = c.u;
    const Rect& f = b.front;
    double split = f.y + f.h * (freezer ? 0.5 : 0.34);
    Rect top = inset({f.x, f.y, f.w, split - f.y}, 1.5 * u);
    Rect low = inset({f.x, split, f.w, f.bottom() - split - f.h * 0.03}, 1.5 * u);
    auto doorFace = [&](Rect r) {
        face(c.p, Painter::rounded(r, 2 * u), r, lk.body);
        deco(c.p.polygon(Painter::rounded(r, 2 * u), {}, shade(lk.body, -0.3), std::max(1.0, 0.6 * u)));
        deco(c.p.rect({r.x + r.w * 0.06, r.y + r.h * 0.15, std::max(2.0, r.w * 0.04), r.h * 0.5}, lk.metal,
                      {}, 0, r.w * 0.02));
    };
    if (freezer) {
        // Freezer drawers, the top one pulled out when open.
        double each = (f.h * 0.97) / 3;
        for (int i = 2; i >= 0; --i) {
            Rect dr = inset({f.x, f.y + each * i, f.w, each}, 1.5 * u);
            if (c.s.open && i == 0) {
                openDrawer(c, dr, lk.body);
                Rect in = drawerInside(dr);
                for (int k = 0; k < 3; ++k)
                    deco(c.p.rect(
                        {in.x + in.w * (0.05 + k * 0.3), in.bottom() - in.h * 0.35, in.w * 0.22, in.h * 0.2},
                        rgb(0xDDEFF8, 200), rgb(0xA8C8D8), std::max(0.5, 0.3 * u), in.h * 0.04));
            } else {
                drawer(c, dr, lk.body);
            }
        }
        return;
    }
    doorFace(low);
    if (c.s.open) {
        deco(c.p.rect(top, rgb(0xEAF4F6)));
        for (double t : {0.45, 0.8})
            deco(c.p.rect({top.x, top.y + top.h * t, top.w, std::max(1.0, u)}, rgb(0xB8CCD2)));
        std::vector<Point> q{{top.x, top.y},
                             {top.x - c.box.w * c.d.narrow * 0.9, top.y - 2 * u},
                             {top.x - c.box.w * c.d.narrow * 0.9, top.bottom() + 2 * u},
                             {top.x, top.bottom()}};
        face(c.p, q, {q[1].x, top.y, top.x - q[1].x, top.h}, shade(lk.body, -0.08));
        deco(c.p.polygon(q, {}, shade(lk.body, -0.3), std::max(1.0, 0.6 * u)));
    } else {
        doorFace(top);
    }
}

Rect fridgeInside(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    Block b = block(body, d.side);
    const Rect& f = b.front;
    double u = unit(box);
    Rect top = inset({f.x, f.y, f.w, f.h * 0.34}, 1.5 * u);
    return {top.x + top.w * 0.15, top.y + top.h * 0.5, top.w * 0.7, top.h * 0.3};
}

Rect freezerInside(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    Block b = block(body, d.side);
    const Rect& f = b.front;
    double u = unit(box);
    Rect r = inset({f.x, f.y, f.w, f.h * 0.97 / 3}, 1.5 * u);
    return {r.x + r.w * 0.2, r.y, r.w * 0.6, r.h * 0.5};
}

void drawOven(Ctx& c) {
    const Look& lk = c.d.look;
    Block b = standing(c);
    double u = c.u;
    const Rect& f = b.front;
    Rect panel{f.x, f.y, f.w, f.h * 0.16};
    deco(c.p.rect(panel, shade(lk.body, -0.35)));
    for (int i = 0; i < 4; ++i)
        knob(c.p, panel.x + panel.w * (0.14 + i * 0.24), panel.y + panel.h / 2,
             std::min(panel.h * 0.3, f.w * 0.05), kSteel);
    Rect dr = inset({f.x, panel.bottom(), f.w, f.h * 0.8}, 2 * u);
    Rect win = inset(dr, dr.w * 0.14, dr.h * 0.2);
    if (c.s.open) {
        deco(c.p.rect(dr, rgb(0x1A1614)));
        for (double t : {0.45, 0.75})
            deco(c.p.rect({dr.x + dr.w * 0.05, dr.y + dr.h * t, dr.w * 0.9, std::max(1.0, 0.6 * u)}, kSteel));
        std::vector<Point> q{{dr.x, dr.bottom()},
                             {dr.right(), dr.bottom()},
                             {dr.right() + dr.w * 0.04, c.box.bottom() - 5 * u},
                             {dr.x - dr.w * 0.04, c.box.bottom() - 5 * u}};
        face(c.p, q, dr, shade(lk.body, -0.1));
        return;
    }
    face(c.p, dr, lk.body);
    deco(c.p.rect(dr, {}, shade(lk.body, -0.35), std::max(1.0, 0.6 * u)));
    handleBar(c.p, {dr.x + dr.w * 0.2, dr.y + dr.h * 0.06, dr.w * 0.6, std::max(2.0, dr.h * 0.05)}, kSteel);
    deco(
        c.p.rect(win, c.s.lit ? rgb(0xE88A3A) : rgb(0x2A2420), shade(lk.body, -0.5), std::max(1.0, 0.6 * u)));
    if (c.s.lit) glow(c, win.x + win.w / 2, win.y + win.h / 2, win.w * 0.45, rgb(0xFFD27A, 150));
    sheen(c.p, win);
}

Rect ovenInside(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    Block b = block(body, d.side);
    const Rect& f = b.front;
    Rect dr = inset({f.x, f.y + f.h * 0.16, f.w, f.h * 0.8}, 2 * unit(box));
    return {dr.x + dr.w * 0.15, dr.y + dr.h * 0.45, dr.w * 0.7, dr.h * 0.28};
}

// ------------------------------------------------------------ doors and the floor

struct DoorGeo {
    Rect frame, leaf;
};

DoorGeo doorGeo(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    DoorGeo g;
    g.frame = b;
    double fw = std::max(3.0, b.w * 0.08);
    g.leaf = {b.x + fw, b.y + fw, b.w - 2 * fw, b.h - fw};
    return g;
}

void drawDoor(Ctx& c) {
    DoorGeo g = doorGeo(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    groundShadow(c, g.frame.x, g.frame.w, g.frame.bottom());
    face(c.p, g.frame, lk.trim);
    deco(c.p.rect(g.frame, {}, shade(lk.trim, -0.4), std::max(1.0, 0.6 * u)));
    Rect l = g.leaf;
    if (c.s.open) {
        deco(c.p.linear(Painter::corners(l), {0, l.y}, rgb(0x0E0C0A), {0, l.bottom()}, rgb(0x3A3026)));
        deco(c.p.polygon({{l.x, l.bottom()},
                          {l.right(), l.bottom()},
                          {l.right() - l.w * 0.12, l.y + l.h * 0.8},
                          {l.x + l.w * 0.12, l.y + l.h * 0.8}},
                         rgb(0x4A3E30, 160)));
        double w = l.w * 0.3;
        std::vector<Point> q{
            {l.x, l.y}, {l.x + w, l.y + l.h * 0.05}, {l.x + w, l.bottom() - l.h * 0.02}, {l.x, l.bottom()}};
        face(c.p, q, {l.x, l.y, w, l.h}, shade(lk.body, -0.1));
        deco(c.p.polygon(q, {}, shade(lk.body, -0.45), std::max(1.0, 0.6 * u)));
        return;
    }
    face(c.p, l, lk.body);
    deco(c.p.rect(l, {}, shade(lk.body, -0.45), std::max(1.0, 0.6 * u)));
    for (double y : {0.06, 0.52}) {
        Rect pnl = within(l, 0.14, y, 0.72, 0.4);
        deco(c.p.rect(pnl, shade(lk.body, -0.15)));
        deco(c.p.rect(inset(pnl, std::max(1.0, 0.8 * u)), shade(lk.body, 0.05)));
    }
    double kx = l.right() - l.w * 0.12, ky = l.y + l.h * 0.52;
    knob(c.p, kx, ky, std::max(1.5, l.w * 0.05), lk.metal);
    keyhole(c.p, kx, ky + l.h * 0.06, std::max(1.0, l.w * 0.025), {});
}

// Flat on the floor in perspective: the far edge narrower.
std::vector<Point> lyingShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    double in = b.w * 0.1;
    return {{b.x + in, b.y}, {b.right() - in, b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
}

std::vector<Point> lyingInset(const std::vector<Point>& q, double t) {
    Point c = lerp(lerp(q[0], q[1], 0.5), lerp(q[2], q[3], 0.5), 0.5);
    std::vector<Point> out;
    for (const Point& p : q)
        out.push_back(lerp(p, c, t));
    return out;
}

void drawRug(Ctx& c) {
    std::vector<Point> q = lyingShape(c.d, c.box);
    const Look& lk = c.d.look;
    std::vector<Point> s = q;
    for (Point& p : s)
        p.y += 1.5 * c.u;
    deco(c.p.shadow(s, rgb(0x000000, 70), 1.5 * c.u));
    deco(c.p.polygon(q, lk.trim));
    std::vector<Point> mid = lyingInset(q, 0.1);
    deco(c.p.polygon(mid, lk.body));
    deco(c.p.polygon(lyingInset(q, 0.3), {}, lk.trim, std::max(1.0, 0.8 * c.u)));
    deco(c.p.polygon(lyingInset(q, 0.6), shade(lk.trim, -0.1)));
    if (c.s.open) {
        // Its near corner turned back, the floor under it.
        Point a = q[2], b = lerp(q[2], q[1], 0.45), d = lerp(q[2], q[3], 0.3);
        deco(c.p.polygon({a, b, d}, rgb(0x5A3A24)));
        Point fold{d.x + (b.x - a.x) * 0.3, b.y - (a.y - b.y) * 0.1};
        deco(c.p.polygon({b, d, fold}, shade(lk.body, -0.3)));
    }
}

Rect rugInside(const Def& d, Rect box) {
    std::vector<Point> q = lyingShape(d, box);
    Point a = q[2], b = lerp(q[2], q[1], 0.45), e = lerp(q[2], q[3], 0.3);
    double x0 = std::min({a.x, b.x, e.x}), x1 = std::max({a.x, b.x, e.x});
    double y0 = std::min({a.y, b.y, e.y}), y1 = std::max({a.y, b.y, e.y});
    return {x0 + (x1 - x0) * 0.45, y0 + (y1 - y0) * 0.35, (x1 - x0) * 0.4, (y1 - y0) * 0.55};
}

void drawTrapdoor(Ctx& c) {
    std::vector<Point> q = lyingShape(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    deco(c.p.polygon(q, shade(lk.body, -0.35)));
    std::vector<Point> in = lyingInset(q, 0.08);
    if (c.s.open) {
        deco(c.p.polygon(in, rgb(0x0C0A08)));
        // The lid stood up on its far hinge, and the top of a ladder.
        double lift = std::max(0.0, in[0].y - c.box.y - 1.5 * u);
        std::vector<Point> lid{in[0], in[1], {in[1].x, in[1].y - lift}, {in[0].x, in[0].y - lift}};
        face(c.p, lid, {in[0].x, in[0].y - lift, in[1].x - in[0].x, lift}, shade(lk.body, -0.1));
        for (double t : {0.3, 0.7}) {
            Point a = lerp(in[3], in[2], t), top = lerp(in[0], in[1], t);
            deco(c.p.line({a.x, a.y}, lerp(a, top, 0.6), rgb(0x7A5A3A), std::max(1.5, 1.5 * u)));
        }
        return;
    }
    deco(c.p.polygon(in, lk.body));
    for (double t : {0.25, 0.5, 0.75})
        deco(c.p.line(lerp(in[0], in[1], t), lerp(in[3], in[2], t), shade(lk.body, -0.3),
                      std::max(1.0, 0.6 * u)));
    Point ring = lerp(lerp(in[3], in[2], 0.5), lerp(in[0], in[1], 0.5), 0.3);
    deco(c.p.ellipse({ring.x - 4 * u, ring.y - 2 * u, 8 * u, 4 * u}, {}, lk.metal, std::max(1.0, 1.2 * u)));
}

Rect trapdoorInside(const Def& d, Rect box) {
    std::vector<Point> in = lyingInset(lyingShape(d, box), 0.08);
    double x0 = in[3].x, x1 = in[2].x, y0 = in[0].y, y1 = in[3].y;
    return {x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.2, (x1 - x0) * 0.4, (y1 - y0) * 0.6};
}

// A drawing pad lying on a table, a sketch on it and a pencil beside it.
void drawPad(Ctx& c) {
    std::vector<Point> q = lyingShape(c.d, c.box);
    std::vector<Point> s = q;
    for (Point& p : s)
        p.y += c.u;
    deco(c.p.shadow(s, rgb(0x000000, 70), c.u));
    deco(c.p.polygon(q, c.d.look.body, shade(c.d.look.body, -0.3), std::max(0.6, 0.4 * c.u)));
    deco(c.p.polygon({q[0], q[1], lerp(q[1], q[2], 0.12), lerp(q[0], q[3], 0.12)}, c.d.look.trim));
    Point m = lerp(lerp(q[0], q[3], 0.6), lerp(q[1], q[2], 0.6), 0.5);
    double w = (q[1].x - q[0].x);
    deco(c.p.ellipse({m.x - w * 0.2, m.y - w * 0.07, w * 0.4, w * 0.14}, {}, rgb(0x5A5A5A),
                     std::max(0.6, 0.5 * c.u)));
    deco(c.p.line(lerp(q[1], q[2], 0.3), {q[2].x - w * 0.05, q[2].y - w * 0.02}, rgb(0xE8B83A),
                  std::max(1.5, w * 0.04)));
}

// ------------------------------------------------------------ seats and beds

void cushion(Painter& p, Rect r, Color c) {
    deco(p.linear(Painter::rounded(r, std::min(r.w, r.h) * 0.25), {r.x, r.y}, shade(c, 0.12),
                  {r.x, r.bottom()}, shade(c, -0.12)));
    deco(p.polygon(Painter::rounded(r, std::min(r.w, r.h) * 0.25), {}, shade(c, -0.35),
                   std::max(0.6, r.h * 0.02)));
}

void drawSofa(Ctx& c, bool single) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    groundShadow(c, b.x, b.w, b.bottom());
    double legH = b.h * 0.08;
    for (double x : {b.x + b.w * 0.08, b.right() - b.w * 0.12})
        deco(c.p.rect({x, b.bottom() - legH, b.w * 0.04, legH}, rgb(0x3A2618)));
    Rect back = within(b, 0.06, 0, 0.88, 0.6);
    cushion(c.p, back, shade(lk.body, -0.08));
    Rect seat = within(b, 0.1, 0.5, 0.8, 0.28);
    int n = single ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        Rect s{seat.x + seat.w / n * i, seat.y, seat.w / n, seat.h};
        cushion(c.p, s, lk.body);
        if (!single) cushion(c.p, within(back, 0.08 + 0.43 * i, 0.12, 0.41, 0.5), shade(lk.body, 0.04));
    }
    Rect base = within(b, 0.04, 0.7, 0.92, 0.22);
    face(c.p, Painter::rounded(base, base.h * 0.2), base, shade(lk.body, -0.15));
    for (double x : {0.0, 0.85}) {
        Rect arm = within(b, x, 0.32, 0.15, 0.6);
        cushion(c.p, arm, shade(lk.body, 0.05));
    }
    if (!single) cushion(c.p, within(b, 0.18, 0.26, 0.18, 0.22), lk.trim);
}

Rect seatInside(const Def&, Rect box) {
    return within(box, 0.3, 0.3, 0.4, 0.25);
}

void drawBed(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    groundShadow(c, b.x, b.w, b.bottom());
    Rect head = within(b, 0, 0, 0.12, 1);
    Block hb = block(head, 0.2);
    Rect frameR = within(b, 0.06, 0.55, 0.94, 0.38);
    face(c.p, frameR, lk.body);
    deco(c.p.rect(frameR, {}, shade(lk.body, -0.4), std::max(1.0, 0.6 * c.u)));
    for (double x : {0.07, 0.95})
        deco(c.p.rect(within(b, x - 0.02, 0.9, 0.04, 0.1), shade(lk.body, -0.3)));
    Rect mattress = within(b, 0.1, 0.42, 0.88, 0.16);
    cushion(c.p, mattress, rgb(0xF2EEE4));
    Rect blanket = within(b, 0.34, 0.36, 0.66, 0.3);
    deco(c.p.linear(Painter::rounded(blanket, blanket.h * 0.2), {blanket.x, blanket.y}, shade(lk.trim, 0.1),
                    {blanket.x, blanket.bottom()}, shade(lk.trim, -0.15)));
    deco(c.p.rect({blanket.x, blanket.y, blanket.w * 0.08, blanket.h}, shade(lk.trim, 0.25), {}, 0,
                  blanket.h * 0.1));
    cushion(c.p, within(b, 0.13, 0.3, 0.2, 0.16), rgb(0xFAF6EC));
    drawBlock(c, hb, lk.body);
    deco(c.p.rect(inset(hb.front, hb.front.w * 0.2, hb.front.h * 0.1), shade(lk.body, -0.1)));
}

Rect bedInside(const Def&, Rect box) {
    return within(box, 0.14, 0.16, 0.2, 0.2);
}

void drawChair(Ctx& c, bool stool) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double lt = std::max(2.0, b.w * 0.07);
    groundShadow(c, b.x + b.w * 0.1, b.w * 0.8, b.bottom());
    if (stool) {
        Rect seat = within(b, 0.08, 0, 0.84, 0.16);
        for (double x : {0.2, 0.5, 0.8}) {
            double cx = b.x + b.w * x;
            deco(c.p.polygon({{cx - lt / 2, seat.bottom() - 1},
                              {cx + lt / 2, seat.bottom() - 1},
                              {cx + (cx - (b.x + b.w / 2)) * 0.2 + lt / 2, b.bottom()},
                              {cx + (cx - (b.x + b.w / 2)) * 0.2 - lt / 2, b.bottom()}},
                             x == 0.5 ? shade(lk.metal, -0.3) : lk.metal));
        }
        deco(c.p.ellipse(within(b, 0.16, 0.66, 0.68, 0.06), {}, lk.metal, std::max(1.0, lt * 0.5)));
        deco(c.p.ellipse({seat.x, seat.y + seat.h * 0.3, seat.w, seat.h * 0.7}, shade(lk.body, -0.3)));
        deco(c.p.ellipse({seat.x, seat.y, seat.w, seat.h * 0.75}, lk.body, shade(lk.body, -0.35),
                         std::max(0.6, 0.5 * c.u)));
        return;
    }
    Rect back = within(b, 0.14, 0, 0.72, 0.45);
    deco(c.p.rect({back.x, back.y, lt, b.h * 0.55}, shade(lk.body, -0.1)));
    deco(c.p.rect({back.right() - lt, back.y, lt, b.h * 0.55}, shade(lk.body, -0.1)));
    for (double t : {0.05, 0.3})
        face(c.p, Painter::rounded(within(back, 0, t, 1, 0.18), 2 * c.u), within(back, 0, t, 1, 0.18),
             lk.body);
    Rect seat = within(b, 0.06, 0.52, 0.88, 0.1);
    legs(c, seat, seat.bottom(), b.bottom(), shade(lk.body, -0.1), lt);
    Block s = block(seat, 0.04);
    drawBlock(c, s, lk.trim);
}

// ------------------------------------------------------------ things

// A potted plant: its pot, leaves fanned out above it.
std::vector<Point> plantShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return {{b.x + b.w * 0.1, b.y},         {b.right() - b.w * 0.1, b.y},   {b.right(), b.y + b.h * 0.4},
            {b.x + b.w * 0.78, b.bottom()}, {b.x + b.w * 0.22, b.bottom()}, {b.x, b.y + b.h * 0.4}};
}

void pot(Ctx& c, Rect r, Color col) {
    groundShadow(c, r.x, r.w, r.bottom());
    std::vector<Point> q{
        {r.x, r.y}, {r.right(), r.y}, {r.right() - r.w * 0.15, r.bottom()}, {r.x + r.w * 0.15, r.bottom()}};
    face(c.p, q, r, col);
    deco(c.p.rect({r.x - r.w * 0.04, r.y, r.w * 1.08, r.h * 0.16}, shade(col, 0.1), shade(col, -0.35),
                  std::max(0.6, 0.4 * c.u)));
}

void leaf(Painter& p, Point base, Point tip, double w, Color col) {
    double dx = tip.x - base.x, dy = tip.y - base.y, l = std::hypot(dx, dy);
    double nx = -dy / l * w, ny = dx / l * w;
    Point m = lerp(base, tip, 0.45);
    Path pa;
    pa.moveTo(base);
    pa.quadTo({m.x + nx, m.y + ny}, tip);
    pa.quadTo({m.x - nx, m.y - ny}, base);
    deco(p.path(pa, col));
    deco(p.line(base, lerp(base, tip, 0.85), shade(col, -0.25), std::max(0.5, w * 0.08)));
}

void drawPlant(Ctx& c, bool flowers) {
    Rect b = bodyOf(c.d, c.box);
    Rect potR = within(b, 0.24, 0.66, 0.52, 0.34);
    Point base{b.x + b.w / 2, potR.y + potR.h * 0.1};
    static const double tips[][2] = {{0.05, 0.25}, {0.2, 0.04}, {0.45, 0.0}, {0.62, 0.05},
                                     {0.92, 0.22}, {0.8, 0.42}, {0.12, 0.5}, {0.55, 0.18}};
    for (int i = 0; i < 8; ++i) {
        Point tip{b.x + b.w * tips[i][0], b.y + b.h * tips[i][1]};
        leaf(c.p, base, tip, b.w * 0.09, i % 2 ? rgb(0x4E8A3E) : rgb(0x62A04C));
    }
    if (flowers) {
        static const uint32_t cols[] = {0xE85A6A, 0xF2C23A, 0xE88AC0};
        for (int i = 0; i < 3; ++i) {
            double fx = b.x + b.w * (0.28 + 0.22 * i), fy = b.y + b.h * (0.12 + 0.06 * (i % 2));
            for (int k = 0; k < 5; ++k) {
                double a = k * 2 * M_PI / 5;
                deco(c.p.circle(fx + std::cos(a) * b.w * 0.05, fy + std::sin(a) * b.w * 0.05, b.w * 0.045,
                                rgb(cols[i])));
            }
            deco(c.p.circle(fx, fy, b.w * 0.035, rgb(0xFFE27A)));
        }
    }
    pot(c, potR, c.d.look.body);
}

Rect potInside(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return within(b, 0.3, 0.5, 0.4, 0.2);
}

// A vase; full, flowers in it.
std::vector<Point> vaseShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return {{b.x + b.w * 0.3, b.y + b.h * 0.35},      {b.right() - b.w * 0.3, b.y + b.h * 0.35},
            {b.right() - b.w * 0.1, b.y + b.h * 0.7}, {b.right() - b.w * 0.25, b.bottom()},
            {b.x + b.w * 0.25, b.bottom()},           {b.x + b.w * 0.1, b.y + b.h * 0.7}};
}

void drawVase(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    if (c.s.full) {
        static const uint32_t cols[] = {0xE85A6A, 0xF2C23A, 0xE8E4F0};
        for (int i = 0; i < 3; ++i) {
            Point base{b.x + b.w / 2, b.y + b.h * 0.4};
            Point tip{b.x + b.w * (0.2 + 0.3 * i), b.y + b.h * (0.1 + 0.04 * (i % 2))};
            deco(c.p.line(base, tip, rgb(0x4E8A3E), std::max(1.0, b.w * 0.03)));
            deco(c.p.circle(tip.x, tip.y, b.w * 0.1, rgb(cols[i])));
            deco(c.p.circle(tip.x, tip.y, b.w * 0.04, rgb(0xFFE27A)));
        }
    }
    Rect body = within(b, 0.1, 0.35, 0.8, 0.65);
    groundShadow(c, body.x + body.w * 0.15, body.w * 0.7, body.bottom());
    Path v;
    v.moveTo({b.x + b.w * 0.3, b.y + b.h * 0.35});
    v.lineTo({b.right() - b.w * 0.3, b.y + b.h * 0.35});
    v.quadTo({b.right() - b.w * 0.35, b.y + b.h * 0.5}, {b.right() - b.w * 0.1, b.y + b.h * 0.7});
    v.quadTo({b.right(), b.bottom()}, {b.right() - b.w * 0.25, b.bottom()});
    v.lineTo({b.x + b.w * 0.25, b.bottom()});
    v.quadTo({b.x, b.bottom()}, {b.x + b.w * 0.1, b.y + b.h * 0.7});
    v.quadTo({b.x + b.w * 0.35, b.y + b.h * 0.5}, {b.x + b.w * 0.3, b.y + b.h * 0.35});
    face(c.p, v.points(), body, c.d.look.body);
    deco(c.p.rect({b.x + b.w * 0.2, b.y + b.h * 0.72, b.w * 0.6, b.h * 0.06}, c.d.look.trim));
}

// A bowl or a plate on a table; full, fruit or a meal in it.
void drawBowl(Ctx& c, bool plate) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    Rect rim = plate ? within(b, 0, 0.55, 1, 0.4) : within(b, 0, 0.35, 1, 0.22);
    groundShadow(c, b.x + b.w * 0.1, b.w * 0.8, b.bottom());
    if (plate) {
        deco(c.p.ellipse(rim, lk.body, shade(lk.body, -0.3), std::max(0.6, 0.5 * c.u)));
        deco(c.p.ellipse(inset(rim, rim.w * 0.16, rim.h * 0.16), shade(lk.body, -0.06)));
    } else {
        Path bowl;
        bowl.moveTo({rim.x, rim.y + rim.h / 2});
        bowl.quadTo({rim.x + rim.w * 0.05, b.bottom()}, {b.x + b.w * 0.5, b.bottom()});
        bowl.quadTo({rim.right() - rim.w * 0.05, b.bottom()}, {rim.right(), rim.y + rim.h / 2});
        face(c.p, bowl.points(), b, lk.body);
        deco(c.p.ellipse(rim, shade(lk.body, -0.35)));
    }
    if (c.s.full) {
        if (plate) {
            Rect f = within(rim, 0.25, -0.3, 0.5, 0.9);
            deco(c.p.ellipse(f, rgb(0xB8642A)));
            deco(c.p.ellipse(within(f, 0.15, 0.1, 0.5, 0.4), rgb(0xD8944A)));
        } else {
            static const uint32_t fruit[] = {0xC83A2A, 0xE8B83A, 0x6AA83A, 0xE8782A};
            for (int i = 0; i < 4; ++i)
                deco(c.p.circle(rim.x + rim.w * (0.22 + 0.19 * i), rim.y + rim.h * (0.1 - 0.3 * (i % 2)),
                                rim.w * 0.13, rgb(fruit[i])));
        }
    }
    if (!plate)
        deco(c.p.ellipse({rim.x, rim.y, rim.w, rim.h}, {}, shade(lk.body, 0.2), std::max(0.8, 0.6 * c.u)));
}

Rect bowlInside(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return within(b, 0.25, 0.1, 0.5, 0.45);
}

// A glass jar with a lid; full, its contents.
Rect jarGlass(Rect b) {
    return within(b, 0.1, 0.14, 0.8, 0.86);
}

void drawJar(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    Rect jar = jarGlass(b);
    groundShadow(c, jar.x, jar.w, jar.bottom());
    if (c.s.full) deco(c.p.rect(within(jar, 0.05, 0.3, 0.9, 0.68), c.d.look.trim, {}, 0, jar.w * 0.1));
    deco(c.p.rect(jar, rgb(0xDDEEF0, 110), rgb(0x8AAAB0), std::max(0.8, 0.6 * c.u), jar.w * 0.12));
    deco(c.p.rect(within(jar, 0.1, 0.45, 0.8, 0.25), rgb(0xF2E8D0)));
    deco(c.p.rect(within(jar, 0.12, 0.08, 0.1, 0.7), rgb(0xFFFFFF, 90)));
    deco(c.p.rect(within(b, 0.06, 0, 0.88, 0.16), c.d.look.body, shade(c.d.look.body, -0.35),
                  std::max(0.6, 0.5 * c.u), b.w * 0.03));
}

void drawKnifeBlock(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    std::vector<Point> q{{b.x + b.w * 0.3, b.y + b.h * 0.3},
                         {b.right() - b.w * 0.05, b.y + b.h * 0.42},
                         {b.right() - b.w * 0.1, b.bottom()},
                         {b.x + b.w * 0.1, b.bottom()}};
    groundShadow(c, b.x + b.w * 0.1, b.w * 0.8, b.bottom());
    for (int i = 0; i < 4; ++i) {
        Point s = lerp(q[0], q[1], 0.15 + 0.22 * i);
        deco(c.p.polygon({{s.x - b.w * 0.05, s.y + 2},
                          {s.x + b.w * 0.05, s.y + 2},
                          {s.x + b.w * 0.02 - b.w * 0.08, s.y - b.h * 0.3},
                          {s.x - b.w * 0.06 - b.w * 0.08, s.y - b.h * 0.28}},
                         rgb(0x2A2A2A)));
    }
    face(c.p, q, b, lk.body);
    deco(c.p.polygon(q, {}, shade(lk.body, -0.4), std::max(0.6, 0.5 * c.u)));
}

// A balance: two pans hung from a beam on a pillar.
// A balance: a weighted foot, its column, the beam and two pans hung from it;
// full, the beam tips with the weights on it.
struct ScaleGeo {
    double cx, beamY, tilt, panDrop, panW;
};
ScaleGeo scaleGeo(const Rect& b, bool full) {
    return {b.x + b.w / 2, b.y + b.h * 0.14, full ? b.h * 0.06 : 0, b.h * 0.36, b.w * 0.3};
}

std::vector<Point> scaleShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    ScaleGeo g = scaleGeo(b, false);
    double panY = g.beamY + g.panDrop + b.h * 0.1;
    return {{b.x, g.beamY - b.h * 0.1},
            {b.right(), g.beamY - b.h * 0.1},
            {b.right(), panY},
            {g.cx + b.w * 0.08, panY},
            {g.cx + b.w * 0.26, b.bottom()},
            {g.cx - b.w * 0.26, b.bottom()},
            {g.cx - b.w * 0.08, panY},
            {b.x, panY}};
}

void drawScale(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    ScaleGeo g = scaleGeo(b, c.s.full);
    double u = c.u;
    groundShadow(c, b.x + b.w * 0.25, b.w * 0.5, b.bottom());
    // The foot, then the column standing on it.
    std::vector<Point> foot{{g.cx - b.w * 0.24, b.bottom()},
                            {g.cx + b.w * 0.24, b.bottom()},
                            {g.cx + b.w * 0.14, b.bottom() - b.h * 0.1},
                            {g.cx - b.w * 0.14, b.bottom() - b.h * 0.1}};
    face(c.p, foot, {g.cx - b.w * 0.24, b.bottom() - b.h * 0.1, b.w * 0.48, b.h * 0.1},
         shade(lk.metal, -0.1));
    Rect column{g.cx - b.w * 0.035, g.beamY, b.w * 0.07, b.bottom() - b.h * 0.1 - g.beamY};
    face(c.p, column, lk.metal);
    Point l{b.x + b.w * 0.16, g.beamY + g.tilt}, r{b.right() - b.w * 0.16, g.beamY - g.tilt};
    deco(c.p.line(l, r, shade(lk.metal, -0.15), std::max(2.0, b.h * 0.045)));
    deco(c.p.circle(g.cx, g.beamY, std::max(2.0, b.w * 0.045), shade(lk.metal, 0.3), shade(lk.metal, -0.4),
                    std::max(0.6, 0.4 * u)));
    for (Point e : {l, r}) {
        double py = e.y + g.panDrop;
        deco(c.p.line(e, {e.x - g.panW * 0.4, py}, shade(lk.metal, -0.3), std::max(0.8, 0.5 * u)));
        deco(c.p.line(e, {e.x + g.panW * 0.4, py}, shade(lk.metal, -0.3), std::max(0.8, 0.5 * u)));
        // A pan: a shallow bowl under its rim.
        Rect rim{e.x - g.panW / 2, py - b.h * 0.025, g.panW, b.h * 0.05};
        Path pan;
        pan.moveTo({rim.x, py});
        pan.quadTo({e.x, py + b.h * 0.16}, {rim.right(), py});
        face(c.p, pan.points(), {rim.x, py, rim.w, b.h * 0.08}, lk.metal);
        deco(c.p.ellipse(rim, shade(lk.metal, 0.25), shade(lk.metal, -0.4), std::max(0.6, 0.4 * u)));
    }
}

// A bust on its plinth; `head`: with its head on its neck.
void drawBustOn(Ctx& c, bool head) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    Rect plinth = within(b, 0.12, 0.55, 0.76, 0.45);
    Block pb = block(plinth, 0.08);
    groundShadow(c, plinth.x, plinth.w, plinth.bottom());
    drawBlock(c, pb, lk.trim);
    deco(c.p.rect({pb.front.x - b.w * 0.03, pb.front.y, pb.front.w + b.w * 0.06, pb.front.h * 0.08},
                  shade(lk.trim, 0.15)));
    // A bust on it: shoulders and chest, the neck, the head, lit from the left.
    double cx = b.x + b.w * 0.5, hw = b.w * 0.34, hh = hw * 1.3, top = b.y + b.h * 0.03;
    double chin = top + hh, foot = pb.front.y + 0.5;
    Path bust;
    bust.moveTo({cx - b.w * 0.34, foot});
    bust.quadTo({cx - b.w * 0.36, chin + (foot - chin) * 0.3}, {cx - b.w * 0.1, chin + (foot - chin) * 0.22});
    bust.lineTo({cx + b.w * 0.1, chin + (foot - chin) * 0.22});
    bust.quadTo({cx + b.w * 0.36, chin + (foot - chin) * 0.3}, {cx + b.w * 0.34, foot});
    face(c.p, bust.points(), {cx - b.w * 0.34, chin, b.w * 0.68, foot - chin}, lk.body);
    deco(c.p.polygon({{cx + b.w * 0.05, chin + (foot - chin) * 0.22},
                      {cx + b.w * 0.1, chin + (foot - chin) * 0.22},
                      {cx + b.w * 0.36, chin + (foot - chin) * 0.3},
                      {cx + b.w * 0.34, foot},
                      {cx + b.w * 0.12, foot}},
                     shade(lk.body, -0.18)));
    deco(c.p.rect({cx - hw * 0.22, chin - hh * 0.1, hw * 0.44, (foot - chin) * 0.25}, shade(lk.body, -0.12)));
    if (!head) {
        // The broken neck's rough top.
        deco(c.p.ellipse({cx - hw * 0.24, chin - hh * 0.16, hw * 0.48, hh * 0.14}, shade(lk.body, -0.3)));
        return;
    }
    Rect face{cx - hw / 2, top, hw, hh};
    deco(c.p.radial(Painter::ellipsePoints(face), {face.x + hw * 0.35, face.y + hh * 0.3}, hw * 0.8,
                    shade(lk.body, 0.15), shade(lk.body, -0.2)));
    // Hair, and the shade of a brow.
    deco(c.p.ellipse({face.x - hw * 0.02, face.y - hh * 0.02, hw * 1.04, hh * 0.4}, shade(lk.body, -0.06)));
    deco(c.p.rect({cx - hw * 0.05, face.y + hh * 0.42, hw * 0.1, hh * 0.2}, shade(lk.body, -0.15)));
}

void drawStatue(Ctx& c) {
    drawBustOn(c, true);
}

// A statue that has lost its head: full, the head is back on its neck.
void drawBust(Ctx& c) {
    drawBustOn(c, c.s.full);
}

// A rock lying on the floor, dust on its top.
std::vector<Point> stoneShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return {{b.x + b.w * 0.25, b.y + b.h * 0.1}, {b.x + b.w * 0.7, b.y},
            {b.right(), b.y + b.h * 0.45},       {b.right() - b.w * 0.06, b.bottom()},
            {b.x + b.w * 0.06, b.bottom()},      {b.x, b.y + b.h * 0.55}};
}

void drawStone(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    std::vector<Point> o = stoneShape(c.d, c.box);
    groundShadow(c, b.x, b.w, b.bottom());
    face(c.p, o, b, c.d.look.body);
    deco(c.p.polygon({o[0], o[1], o[2], {b.x + b.w * 0.55, b.y + b.h * 0.4}}, shade(c.d.look.body, 0.12)));
    deco(c.p.polygon({o[2], o[3], {b.x + b.w * 0.6, b.bottom()}, {b.x + b.w * 0.55, b.y + b.h * 0.4}},
                     shade(c.d.look.body, -0.2)));
    deco(c.p.ellipse(within(b, 0.3, 0.05, 0.4, 0.15), rgb(0xD8CCB0, 140)));
}

// A cage: bars under a dome; full, a bird on its perch.
std::vector<Point> cageShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    Path p;
    p.moveTo({b.x + b.w * 0.08, b.bottom()});
    p.lineTo({b.x + b.w * 0.08, b.y + b.h * 0.4});
    p.quadTo({b.x + b.w * 0.1, b.y + b.h * 0.04}, {b.x + b.w * 0.5, b.y + b.h * 0.04});
    p.quadTo({b.right() - b.w * 0.1, b.y + b.h * 0.04}, {b.right() - b.w * 0.08, b.y + b.h * 0.4});
    p.lineTo({b.right() - b.w * 0.08, b.bottom()});
    return p.points();
}

void bird(Painter& p, Rect r) {
    deco(p.ellipse(within(r, 0.1, 0.3, 0.7, 0.55), rgb(0xE8C23A)));
    deco(p.circle(r.x + r.w * 0.72, r.y + r.h * 0.3, r.w * 0.2, rgb(0xF2D24A)));
    deco(p.polygon({{r.x + r.w * 0.88, r.y + r.h * 0.26},
                    {r.right(), r.y + r.h * 0.34},
                    {r.x + r.w * 0.88, r.y + r.h * 0.4}},
                   rgb(0xE87A2A)));
    deco(p.circle(r.x + r.w * 0.76, r.y + r.h * 0.26, std::max(0.6, r.w * 0.04), kInk));
    deco(p.polygon({{r.x + r.w * 0.1, r.y + r.h * 0.5},
                    {r.x - r.w * 0.1, r.y + r.h * 0.75},
                    {r.x + r.w * 0.25, r.y + r.h * 0.7}},
                   rgb(0xC8A02A)));
}

void drawCage(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    std::vector<Point> o = cageShape(c.d, c.box);
    double u = c.u, bw = std::max(0.8, 0.6 * u);
    groundShadow(c, b.x + b.w * 0.05, b.w * 0.9, b.bottom());
    deco(c.p.polygon(o, rgb(0xFFFFFF, 25)));
    Rect in = within(b, 0.08, 0.04, 0.84, 0.96);
    deco(c.p.rect(within(in, 0.1, 0.55, 0.8, 0.025), rgb(0x7A5A3A)));
    if (c.s.full) bird(c.p, within(in, 0.3, 0.32, 0.34, 0.24));
    for (int i = 1; i < 8; ++i) {
        double x = in.x + in.w * i / 8;
        double top = b.y + b.h * (0.04 + 0.34 * std::pow(std::fabs(i - 4) / 4.0, 2));
        deco(c.p.line({x, top}, {x, b.bottom() - b.h * 0.08}, lk.metal, bw));
    }
    deco(c.p.polygon(o, {}, lk.metal, bw * 1.5));
    if (c.s.open) {
        Rect dr = within(in, 0.58, 0.62, 0.3, 0.3);
        deco(c.p.rect(dr, rgb(0x000000, 40)));
        deco(c.p.polygon({{dr.right(), dr.y},
                          {dr.right() + dr.w * 0.3, dr.y + dr.h * 0.1},
                          {dr.right() + dr.w * 0.3, dr.bottom() + dr.h * 0.05},
                          {dr.right(), dr.bottom()}},
                         {}, shade(lk.metal, 0.2), bw * 1.5));
    }
    deco(c.p.rect(within(b, 0.04, 0.9, 0.92, 0.1), shade(lk.metal, -0.2), {}, 0, b.h * 0.02));
    deco(c.p.circle(b.x + b.w / 2, b.y + b.h * 0.02, std::max(1.5, b.w * 0.04), {}, lk.metal, bw * 1.5));
}

// A glass tank: water (or sand), gravel, weed; full, its fish (or its turtle).
void drawTank(Ctx& c, bool dry) {
    Rect b = bodyOf(c.d, c.box);
    Block blk = block(b, 0.05);
    const Rect& f = blk.front;
    double u = c.u;
    groundShadow(c, b.x, b.w, b.bottom());
    deco(c.p.polygon(blk.all, rgb(0xDDEEF2, 60)));
    Rect water = within(f, 0, dry ? 0.55 : 0.14, 1, dry ? 0.45 : 0.86);
    if (dry)
        deco(c.p.linear(Painter::corners(water), {0, water.y}, rgb(0xE2C88A), {0, water.bottom()},
                        rgb(0xC8A866)));
    else
        deco(c.p.linear(Painter::corners(water), {0, water.y}, rgb(0x7EC4D8, 200), {0, water.bottom()},
                        rgb(0x3A8AA8, 220)));
    deco(c.p.rect(within(f, 0, 0.86, 1, 0.14), rgb(0xB89A6A)));
    for (int i = 0; i < 3; ++i) {
        Point base{f.x + f.w * (0.15 + 0.32 * i), f.y + f.h * 0.88};
        leaf(c.p, base, {base.x + f.w * 0.04 * (i - 1), f.y + f.h * (dry ? 0.35 : 0.3)}, f.w * 0.05,
             rgb(dry ? 0x7A9A3E : 0x3E8A4E));
    }
    if (c.s.full) {
        if (dry) {
            Rect t = within(f, 0.45, 0.58, 0.4, 0.28);
            deco(c.p.ellipse(within(t, 0.7, 0.3, 0.35, 0.4), rgb(0x8AA85A)));
            deco(c.p.ellipse(within(t, 0, 0.2, 0.8, 0.7), rgb(0x5A7A3A), rgb(0x3A5A2A),
                             std::max(0.6, 0.5 * u)));
        } else {
            static const uint32_t fish[] = {0xF2822A, 0xE8C23A, 0xE85A6A};
            for (int i = 0; i < 3; ++i) {
                double fx = f.x + f.w * (0.25 + 0.25 * i), fy = f.y + f.h * (0.35 + 0.15 * (i % 2)),
                       s = f.w * 0.07;
                deco(c.p.ellipse({fx - s, fy - s * 0.5, 2 * s, s}, rgb(fish[i])));
                deco(c.p.polygon(
                    {{fx + s * 0.8, fy}, {fx + s * 1.5, fy - s * 0.5}, {fx + s * 1.5, fy + s * 0.5}},
                    rgb(fish[i])));
                deco(c.p.circle(fx - s * 0.5, fy - s * 0.1, std::max(0.5, s * 0.12), kInk));
            }
        }
    }
    sheen(c.p, f);
    deco(c.p.polygon(blk.all, {}, rgb(0x5A7A80), std::max(1.0, 0.8 * u)));
    deco(c.p.rect({f.x, f.y, f.w, std::max(2.0, f.h * 0.04)}, rgb(0x3A3A3A)));
    deco(c.p.rect({f.x, f.bottom() - std::max(2.0, f.h * 0.04), f.w, std::max(2.0, f.h * 0.04)},
                  rgb(0x3A3A3A)));
}

Rect tankInside(const Def& d, Rect box) {
    Block blk = block(bodyOf(d, box), 0.05);
    return within(blk.front, 0.2, 0.4, 0.6, 0.44);
}

// A bar counter: a long block, its top overhanging, panels along its front.
void drawCounter(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    groundShadow(c, b.x, b.w, b.bottom());
    Rect lower{b.x + b.w * 0.02, b.y + b.h * 0.1, b.w * 0.96, b.h * 0.9};
    Block lb = block(lower, 0.03);
    drawBlock(c, lb, lk.body);
    int n = std::max(2, int(std::round(lb.front.w / (lb.front.h * 0.7))));
    for (int i = 0; i < n; ++i) {
        Rect pnl = inset(within(lb.front, double(i) / n, 0.12, 1.0 / n, 0.74), lb.front.w * 0.015);
        deco(c.p.rect(pnl, shade(lk.body, -0.15)));
        deco(c.p.rect(inset(pnl, std::max(1.0, 0.8 * c.u)), shade(lk.body, 0.04)));
    }
    deco(c.p.rect({lb.front.x, lb.front.bottom() - lb.front.h * 0.08, lb.front.w, lb.front.h * 0.04},
                  lk.metal));
    Block top = block({b.x, b.y, b.w, b.h * 0.12}, 0.03);
    drawBlock(c, top, lk.trim);
}

// A display case: a glass box on a stand, things shown in it.
void drawDisplay(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    groundShadow(c, b.x, b.w, b.bottom());
    Rect stand = within(b, 0.06, 0.55, 0.88, 0.45);
    Block sb = block(stand, 0.05);
    drawBlock(c, sb, lk.body);
    Rect glassR = within(b, 0.06, 0, 0.88, 0.56);
    Block gb = block(glassR, 0.05);
    deco(c.p.polygon(gb.all, rgb(0xD8ECF0, 60)));
    if (c.s.full)
        for (int i = 0; i < 3; ++i)
            deco(c.p.circle(gb.front.x + gb.front.w * (0.25 + 0.25 * i), gb.front.bottom() - gb.front.h * 0.2,
                            gb.front.w * 0.08, rgb(i == 1 ? 0xC83A2A : 0x6AA83A)));
    if (c.s.open) {
        deco(c.p.polygon({{gb.front.x, gb.front.y},
                          {gb.front.right(), gb.front.y},
                          {gb.front.right(), c.box.y + 1},
                          {gb.front.x, c.box.y + 1}},
                         rgb(0xD8ECF0, 50), shade(lk.metal, 0), std::max(1.0, 0.6 * c.u)));
    } else {
        sheen(c.p, gb.front);
    }
    deco(c.p.polygon(gb.all, {}, lk.metal, std::max(1.0, 0.8 * c.u)));
}

Rect displayInside(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    Block gb = block(within(b, 0.06, 0, 0.88, 0.56), 0.05);
    return within(gb.front, 0.2, 0.3, 0.6, 0.62);
}

// ------------------------------------------------------------ the library

const Look kOak{rgb(0x9A6A40), rgb(0x8A5C36), kGold};
const Look kWalnut{rgb(0x6E4A30), rgb(0x5E3E28), kGold};
const Look kPine{rgb(0xC89A64), rgb(0xB8885A), rgb(0x8A8A8A)};
const Look kPainted{rgb(0xE8E2D4), rgb(0xD8D0C0), kGold};
const Look kSteelLook{rgb(0x6E767E), rgb(0x5A6168), rgb(0xC8CDD2)};
const Look kWhite{rgb(0xF2F2EE), rgb(0xE2E2DC), rgb(0xA8AEB4)};
const Look kLeather{rgb(0x8A4A2A), rgb(0x7A3E22), kGold};
const Look kFabric{rgb(0x5E7A9A), rgb(0xD8B46A), rgb(0x3A2A1E)};
const Look kPaper{rgb(0xF4EEDC), rgb(0xE6DCC4), kSteel};
const Look kStoneLook{rgb(0xB8B2A6), rgb(0x8E887C), rgb(0x8E887C)};
const Look kBrass{rgb(0xC8A05A), rgb(0xA8823E), rgb(0xE8D29A)};
const Look kDarkMetal{rgb(0x4A4E54), rgb(0x3A3E44), rgb(0xA8AEB4)};

// A patch of bare plaster on a wall, chipped at its edge, a few bricks
// showing through; full, it is painted over in its body colour, the brush's
// strokes still to be seen ("plaster:red").
void drawPlaster(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    double u = c.u;
    // A ragged outline: the edge of the old plaster, not a frame.
    std::vector<Point> q;
    const double bumps[] = {0.01, 0.04, 0.0, 0.05, 0.01, 0.035, 0.0, 0.02}; // inwards only
    for (int k = 0; k < 8; ++k)
        q.push_back({b.x + b.w * (0.01 + 0.95 * k / 7.0), b.y + b.h * (0.02 + bumps[k])});
    for (int k = 0; k < 5; ++k)
        q.push_back({b.right() - b.w * (0.04 + bumps[(k + 3) % 8] * 0.8), b.y + b.h * (k + 1) / 6.0});
    for (int k = 7; k >= 0; --k)
        q.push_back({b.x + b.w * (0.01 + 0.95 * k / 7.0), b.bottom() - b.h * (0.02 + bumps[(k + 5) % 8])});
    for (int k = 5; k >= 1; --k)
        q.push_back({b.x + b.w * (0.01 + bumps[(k + 1) % 8] * 0.8), b.y + b.h * k / 6.0});
    wallShadow(c, q);
    if (c.s.full) {
        face(c.p, q, b, c.d.look.body);
        // The strokes of the brush, lighter and darker across the paint.
        for (int k = 0; k < 5; ++k) {
            double y = b.y + b.h * (0.12 + 0.18 * k);
            Color streak = shade(c.d.look.body, k % 2 ? -0.08 : 0.1);
            deco(c.p.line({b.x + b.w * 0.08, y}, {b.right() - b.w * 0.1, y + b.h * 0.03}, streak,
                          std::max(1.0, 3 * u)));
        }
        deco(c.p.polygon(q, {}, shade(c.d.look.body, -0.3), std::max(1.0, 0.6 * u)));
        return;
    }
    face(c.p, q, b, c.d.look.trim);
    // Where it has fallen away: bricks behind it.
    Rect hole = within(b, 0.55, 0.55, 0.32, 0.3);
    deco(c.p.rect(hole, rgb(0x9A5A42)));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            double bw = hole.w / 2.5, bh = hole.h / 3;
            double x = hole.x + col * bw - (row % 2) * bw / 2;
            Rect brick{std::max(hole.x, x), hole.y + row * bh, bw, bh};
            brick.w = std::min(brick.right(), hole.right()) - brick.x;
            if (brick.w > 1) deco(c.p.rect(inset(brick, 0.6 * u), {}, rgb(0xD8C8B0), std::max(1.0, 0.5 * u)));
        }
    deco(c.p.rect(hole, {}, shade(c.d.look.trim, -0.25), std::max(1.0, 0.8 * u)));
    // Hairline cracks from the chipped corner.
    Point from{hole.x, hole.y + hole.h * 0.3};
    deco(c.p.line(from, {b.x + b.w * 0.3, b.y + b.h * 0.4}, shade(c.d.look.trim, -0.3),
                  std::max(1.0, 0.5 * u)));
    deco(c.p.line({b.x + b.w * 0.3, b.y + b.h * 0.4}, {b.x + b.w * 0.22, b.y + b.h * 0.18},
                  shade(c.d.look.trim, -0.3), std::max(1.0, 0.5 * u)));
    deco(c.p.polygon(q, {}, shade(c.d.look.trim, -0.3), std::max(1.0, 0.6 * u)));
}

// A book safe: a thick book standing on its foot, its pages showing on its
// side and top; open, its cover swung aside shows the hollow cut in its pages
// and the small steel door with its dial at the back of it.
void drawBookSafe(Ctx& c) {
    const Look& lk = c.d.look;
    Rect body = bodyOf(c.d, c.box);
    Block b = block(body, c.d.side);
    double u = c.u;
    const Color pages = rgb(0xEFE6CC);
    groundShadow(c, body.x, body.w, body.bottom());
    deco(c.p.polygon(b.top, shade(pages, 0.05)));
    face(c.p, b.side, body, shade(pages, -0.12));
    for (double t : {0.2, 0.4, 0.6, 0.8}) {
        const Point &a = b.side[0], &d = b.side[3], &e = b.side[1], &f = b.side[2];
        deco(c.p.line({a.x + (e.x - a.x) * t, a.y + (e.y - a.y) * t},
                      {d.x + (f.x - d.x) * t, d.y + (f.y - d.y) * t}, shade(pages, -0.3),
                      std::max(0.6, 0.3 * u)));
    }
    const Rect& f = b.front;
    if (!c.s.open) {
        // The cover: leather, the spine's bands and a gold frame.
        face(c.p, f, lk.body);
        deco(c.p.rect(f, {}, shade(lk.body, -0.4), std::max(1.0, 0.8 * u), 2 * u));
        deco(c.p.rect({f.x, f.y, f.w * 0.14, f.h}, shade(lk.body, -0.25)));
        for (double t : {0.12, 0.85})
            deco(c.p.rect({f.x, f.y + f.h * t, f.w * 0.14, f.h * 0.04}, lk.trim));
        deco(c.p.rect(within(f, 0.26, 0.1, 0.64, 0.8), {}, lk.trim, std::max(1.0, 0.9 * u), 2 * u));
        deco(c.p.rect(within(f, 0.36, 0.3, 0.44, 0.12), lk.trim, {}, 0, u));
        return;
    }
    // Open: the page block cut hollow, a steel door at its back; the cover out to the left.
    deco(c.p.rect(f, pages, shade(pages, -0.3), std::max(0.8, 0.5 * u)));
    Rect hole = within(f, 0.16, 0.12, 0.7, 0.76);
    deco(c.p.linear(Painter::corners(hole), {0, hole.y}, rgb(0x1E1814), {0, hole.bottom()}, rgb(0x3A2E24)));
    Rect door = within(hole, 0.14, 0.12, 0.72, 0.5);
    face(c.p, door, shade(kSteel, -0.1));
    dial(c.p, door.x + door.w / 2, door.y + door.h / 2, std::min(door.w, door.h) * 0.3, kSteel);
    double w = std::min(f.w * 0.6, f.x - c.box.x - u);
    std::vector<Point> cover{
        {f.x, f.y}, {f.x - w, f.y + 3 * u}, {f.x - w, f.bottom() + 3 * u}, {f.x, f.bottom()}};
    face(c.p, cover, {f.x - w, f.y, w, f.h}, shade(lk.body, -0.1));
    deco(c.p.polygon(cover, {}, shade(lk.body, -0.45), std::max(1.0, 0.8 * u)));
}

// A water pipe down the wall, round its bend and along to the right, held by
// brackets; the dark gap in the wall behind the bend.
void drawPipe(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, t = std::min(b.w, b.h) * 0.2;
    double x0 = b.x + b.w * 0.08, y1 = b.y + b.h * 0.36;
    deco(c.p.ellipse(within(b, 0.16, 0.58, 0.58, 0.36), rgb(0x16110C), shade(lk.trim, -0.3),
                     std::max(1.0, 0.6 * u)));
    Rect down{x0, b.y, t, y1 + t - b.y}, along{x0, y1, b.right() - x0, t};
    deco(c.p.shadow(Painter::corners({down.x + 2 * u, down.y, down.w, down.h + 2 * u}), rgb(0x000000, 60),
                    2 * u));
    deco(
        c.p.shadow(Painter::corners({along.x, along.y + 2 * u, along.w, along.h}), rgb(0x000000, 60), 2 * u));
    deco(c.p.linear(Painter::corners(down), {down.x, 0}, shade(lk.body, 0.3), {down.right(), 0},
                    shade(lk.body, -0.35)));
    deco(c.p.linear(Painter::corners(along), {0, along.y}, shade(lk.body, 0.3), {0, along.bottom()},
                    shade(lk.body, -0.35)));
    // The bend, and a flange at each joint.
    deco(c.p.circle(x0 + t / 2, y1 + t / 2, t * 0.62, shade(lk.body, -0.05), shade(lk.body, -0.4),
                    std::max(0.8, 0.5 * u)));
    for (Rect f : {Rect{x0 - t * 0.15, b.y + b.h * 0.04, t * 1.3, t * 0.3},
                   Rect{b.x + b.w * 0.62, y1 - t * 0.15, t * 0.3, t * 1.3}})
        deco(c.p.rect(f, shade(lk.metal, -0.1), shade(lk.metal, -0.45), std::max(0.6, 0.4 * u), t * 0.06));
}

// A china piggy bank standing on its four short legs, its coin slot on its
// back, its snout to the right; open, broken in two along a jagged crack, its
// halves apart with shards between them, where what it held has fallen out.
Rect pigBody(const Def& d, Rect box) {
    return within(bodyOf(d, box), 0.16, 0.2, 0.68, 0.66);
}

// The half of the pig's round body on one side of its crack, moved by `shift`.
std::vector<Point> pigHalf(Rect e, bool left, double shift) {
    const double pi = 3.14159265358979;
    double cx = e.x + e.w / 2, cy = e.y + e.h / 2, jag = e.w * 0.04;
    std::vector<Point> pts;
    for (int i = 0; i <= 20; ++i) {
        double a = (left ? pi / 2 : -pi / 2) + pi * i / 20;
        pts.push_back({cx + e.w / 2 * std::cos(a) + shift, cy + e.h / 2 * std::sin(a)});
    }
    // The crack, top to bottom on the left half, bottom to top on the right.
    for (int j = 1; j < 6; ++j) {
        int k = left ? j : 6 - j;
        pts.push_back({cx + (k % 2 ? jag : -jag) + shift, e.y + e.h * k / 6});
    }
    return pts;
}

std::vector<Point> piggyShape(const Def& d, Rect box) {
    Rect e = pigBody(d, box);
    Rect b = bodyOf(d, box);
    return Painter::ellipsePoints(
        {e.x - e.w * 0.08, e.y - e.h * 0.1, e.w * 1.2, b.bottom() - e.y + e.h * 0.1});
}

void drawPiggyBank(Ctx& c) {
    Rect b = bodyOf(c.d, c.box), e = pigBody(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, line = std::max(1.0, 0.7 * u);
    bool broken = c.s.open;
    double apart = broken ? e.w * 0.1 : 0; // each half moved this far from the crack
    double cx = e.x + e.w / 2;
    Color rim = shade(lk.body, -0.4);
    groundShadow(c, e.x - apart, e.w + 2 * apart, b.bottom());
    // Its legs, short and round-footed, two under either half.
    for (double fx : {0.18, 0.36, 0.62, 0.8}) {
        double sh = fx < 0.5 ? -apart : apart;
        Rect leg{e.x + e.w * fx - e.w * 0.05 + sh, e.y + e.h * 0.78, e.w * 0.1, b.bottom() - e.y - e.h * 0.8};
        deco(c.p.linear(Painter::rounded(leg, leg.w * 0.35), {leg.x, 0}, shade(lk.body, -0.1),
                        {leg.right(), 0}, shade(lk.body, -0.3)));
        deco(c.p.rect(leg, {}, rim, line, leg.w * 0.35));
    }
    // The tail, a curl at its back.
    {
        Path tail;
        double tx = e.x - apart, ty = e.y + e.h * 0.42, r = e.h * 0.07;
        tail.moveTo({tx + e.w * 0.02, ty})
            .lineTo({tx - r, ty - r * 0.2})
            .arc({tx - r * 1.6, ty - r}, r * 0.7, 20, 300);
        const auto& pts = tail.points();
        for (size_t i = 1; i < pts.size(); ++i)
            deco(c.p.line(pts[i - 1], pts[i], shade(lk.body, -0.25), std::max(1.5, 2.2 * u)));
    }
    // The ears, pointed up over its head.
    for (double fx : {0.66, 0.8}) {
        double x = e.x + e.w * fx + apart, y = e.y + e.h * 0.1;
        deco(c.p.polygon({{x - e.w * 0.06, y + e.h * 0.06},
                          {x + e.w * 0.01, y - e.h * 0.2},
                          {x + e.w * 0.07, y + e.h * 0.04}},
                         shade(lk.body, -0.12), rim, line));
        deco(c.p.polygon({{x - e.w * 0.03, y + e.h * 0.03},
                          {x + e.w * 0.01, y - e.h * 0.12},
                          {x + e.w * 0.04, y + e.h * 0.02}},
                         lk.trim));
    }
    // The round body, whole or in its two halves, lit from above and the left.
    auto glaze = [&](const std::vector<Point>& pts, double sh) {
        deco(c.p.radial(pts, {e.x + e.w * 0.38 + sh, e.y + e.h * 0.3}, e.w * 0.62, shade(lk.body, 0.25),
                        shade(lk.body, -0.25)));
        deco(c.p.polygon(pts, {}, rim, line));
    };
    if (broken) {
        for (bool left : {true, false}) {
            double sh = left ? -apart : apart;
            glaze(pigHalf(e, left, sh), sh);
            // The hollow inside, seen along the broken edge.
            std::vector<Point> in;
            double jag = e.w * 0.04, deep = (left ? -1 : 1) * e.w * 0.05;
            for (int k = 1; k < 6; ++k)
                in.push_back({cx + (k % 2 ? jag : -jag) + sh, e.y + e.h * k / 6});
            for (int k = 5; k >= 1; --k)
                in.push_back({cx + (k % 2 ? jag : -jag) + sh - deep, e.y + e.h * k / 6 + e.h * 0.02});
            deco(c.p.polygon(in, kDarkInside));
        }
    } else {
        glaze(Painter::ellipsePoints(e), 0);
    }
    // The shine on its back and the coin slot there.
    deco(c.p.ellipse({e.x + e.w * 0.2 - apart, e.y + e.h * 0.14, e.w * 0.2, e.h * 0.12}, rgb(0xFFFFFF, 90)));
    deco(c.p.rect({e.x + e.w * 0.34 - apart, e.y + e.h * 0.03, e.w * 0.13, e.h * 0.05}, kDarkInside, {}, 0,
                  e.h * 0.025));
    // Its snout, eye and a painted flower on its flank.
    Rect snout{e.right() - e.w * 0.07 + apart, e.y + e.h * 0.36, e.w * 0.14, e.h * 0.26};
    deco(c.p.linear(Painter::ellipsePoints(snout), {snout.x, 0}, shade(lk.body, -0.05), {snout.right(), 0},
                    shade(lk.body, -0.3)));
    deco(c.p.ellipse(snout, {}, rim, line));
    for (double fy : {0.35, 0.65})
        deco(c.p.ellipse(
            {snout.x + snout.w * 0.45, snout.y + snout.h * fy - snout.h * 0.1, snout.w * 0.2, snout.h * 0.2},
            shade(lk.body, -0.5)));
    deco(c.p.circle(e.x + e.w * 0.76 + apart, e.y + e.h * 0.32, e.w * 0.025, kInk));
    deco(c.p.circle(e.x + e.w * 0.765 + apart, e.y + e.h * 0.31, e.w * 0.008, rgb(0xFFFFFF, 200)));
    for (int k = 0; k < 5; ++k) {
        double a = k * 1.2566, fx = e.x + e.w * 0.3 - apart, fy = e.y + e.h * 0.55;
        deco(c.p.circle(fx + std::cos(a) * e.w * 0.03, fy + std::sin(a) * e.w * 0.03, e.w * 0.022, lk.trim));
    }
    deco(c.p.circle(e.x + e.w * 0.3 - apart, e.y + e.h * 0.55, e.w * 0.016, lk.metal));
    if (!broken) return;
    // The shards lying on the floor about where the halves parted.
    double fy = b.bottom() - 2 * u;
    for (auto [fx, s, turn] :
         {std::tuple{-0.16, 0.05, 0.0}, {0.14, 0.04, 1.0}, {-0.05, 0.03, 1.0}, {0.22, 0.03, 0.0}}) {
        double x = cx + e.w * fx, w = e.w * s;
        std::vector<Point> shard =
            turn > 0 ? std::vector<Point>{{x - w, fy}, {x + w * 0.2, fy - w * 0.9}, {x + w, fy}}
                     : std::vector<Point>{{x - w, fy - w * 0.3},
                                          {x + w * 0.6, fy - w * 0.7},
                                          {x + w * 0.8, fy},
                                          {x - w * 0.5, fy}};
        deco(c.p.polygon(shard, shade(lk.body, 0.05), rim, std::max(0.6, 0.4 * u)));
    }
}

// A fallen log lying on its side along the ground, its bark ridged, its cut
// end towards us showing its rings.
// Lying down, the log keeps its length to its girth in any box, along its foot.
Rect logBody(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    double h = std::min(b.h, b.w * 0.42);
    return {b.x, b.bottom() - h, b.w, h};
}

std::vector<Point> logShape(const Def& d, Rect box) {
    Rect b = logBody(d, box);
    return Painter::rounded(within(b, 0, 0.2, 1, 0.8), b.h * 0.3);
}

void drawLog(Ctx& c) {
    Rect b = logBody(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, line = std::max(1.0, 0.7 * u);
    Rect trunk = within(b, 0.04, 0.2, 0.84, 0.8);
    Rect end{b.right() - b.w * 0.24, trunk.y, b.w * 0.24, trunk.h};
    groundShadow(c, trunk.x, b.w - 2 * u, b.bottom());
    // The trunk, rounded towards us and darker on its underside.
    Rect barrel{trunk.x, trunk.y, end.x + end.w / 2 - trunk.x, trunk.h};
    deco(c.p.linear(Painter::rounded(barrel, trunk.h * 0.3), {0, trunk.y}, shade(lk.body, 0.15),
                    {0, trunk.bottom()}, shade(lk.body, -0.45)));
    deco(c.p.rect(barrel, {}, shade(lk.body, -0.55), line, trunk.h * 0.3));
    // The ridges of its bark along its length.
    for (double fy : {0.2, 0.38, 0.56, 0.74}) {
        double y = trunk.y + trunk.h * fy;
        for (double fx = 0.04; fx < 0.8; fx += 0.22) {
            double x = barrel.x + barrel.w * fx;
            deco(c.p.line({x, y}, {x + barrel.w * 0.14, y + trunk.h * 0.03}, shade(lk.body, -0.4),
                          std::max(1.0, 1.2 * u)));
        }
    }
    // A stub where a branch was broken off.
    deco(c.p.polygon({{barrel.x + barrel.w * 0.34, trunk.y + trunk.h * 0.06},
                      {barrel.x + barrel.w * 0.38, b.y},
                      {barrel.x + barrel.w * 0.46, b.y + b.h * 0.03},
                      {barrel.x + barrel.w * 0.46, trunk.y + trunk.h * 0.08}},
                     shade(lk.body, -0.1), shade(lk.body, -0.55), line));
    // The cut end: pale wood with its rings, ringed by its bark.
    deco(c.p.ellipse(end, shade(lk.body, -0.25), shade(lk.body, -0.55), line));
    Rect wood = inset(end, end.w * 0.1);
    deco(c.p.radial(Painter::ellipsePoints(wood), {wood.x + wood.w * 0.45, wood.y + wood.h * 0.45},
                    wood.w * 0.6, shade(lk.trim, 0.15), shade(lk.trim, -0.15)));
    for (double f : {0.25, 0.45, 0.65}) {
        Rect ring = inset(wood, wood.w * f / 2);
        deco(c.p.ellipse(ring, {}, shade(lk.trim, -0.3), std::max(0.6, 0.5 * u)));
    }
}

Def def(std::string name, double w, double h, Place place, Look look, DrawFn draw) {
    Def d;
    d.k.name = std::move(name);
    d.k.w = w;
    d.k.h = h;
    d.k.place = place;
    d.look = look;
    d.draw = std::move(draw);
    d.frame = place == Place::Floor || place == Place::OnPiece ? Frame::Stand : Frame::Hang;
    if (d.frame == Frame::Hang) d.side = 0; // flat on the wall
    return d;
}

Def cupboard(std::string name, double w, double h, Place place, Look look, Layout l) {
    Def d = def(std::move(name), w, h, place, look, [l](Ctx& c) { drawCupboard(c, l); });
    d.in = [l](const Def& d, Rect box) { return cupInside(d, box, l); };
    d.k.opens = true;
    d.side = 0.06;
    d.narrow = l.doors ? (l.doors == 1 ? 0.14 : 0.1) : 0.02;
    return d;
}

Def boxy(std::string name, double w, double h, Place place, Look look, Trim t) {
    Def d = def(std::move(name), w, h, place, look, [t](Ctx& c) { drawBox(c, t); });
    d.in = boxInside;
    d.k.opens = true;
    d.lid = 0.3;
    d.side = 0.08;
    return d;
}

Def shelf(std::string name, Look look, Wares w, bool glass) {
    Def d =
        def(std::move(name), 180, 90, Place::BackWall, look, [w, glass](Ctx& c) { drawShelf(c, w, glass); });
    d.shape = shelfShape;
    d.in = shelfInside;
    d.k.fills = true;
    d.k.topAt = 0.55;
    d.side = 0.03;
    return d;
}

Def table(std::string name, double w, double h, Look look, Color top, int drawers, bool pedestal,
          bool chequer = false) {
    Def d = def(std::move(name), w, h, Place::Floor, look,
                [top, drawers, pedestal, chequer](Ctx& c) { drawTable(c, top, drawers, pedestal, chequer); });
    d.shape = tableShape;
    d.k.topAt = 0.07;
    d.side = 0.05;
    if (drawers || pedestal) {
        d.k.opens = true;
        d.in = [pedestal](const Def& d, Rect box) { return tableDrawerInside(d, box, pedestal); };
    } else {
        d.in = onTop;
    }
    return d;
}

Def sheet(std::string name, double w, double h, Look look, Sheet s) {
    Def d = def(std::move(name), w, h, Place::BackWall, look, [s](Ctx& c) { drawSheet(c, s); });
    return d;
}

// A car seen from the side, facing left: its body low and long, the cabin with
// two windows on it, two wheels under it and its lamps at the ends.
std::vector<Point> carOutline(Rect b) {
    return {{b.x, b.y + b.h * 0.42},
            {b.x + b.w * 0.2, b.y + b.h * 0.36},
            {b.x + b.w * 0.3, b.y},
            {b.x + b.w * 0.72, b.y},
            {b.x + b.w * 0.84, b.y + b.h * 0.36},
            {b.right(), b.y + b.h * 0.44},
            {b.right(), b.y + b.h * 0.86},
            {b.x, b.y + b.h * 0.86}};
}

void drawCar(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    double u = c.u;
    groundShadow(c, b.x + b.w * 0.02, b.w * 0.96, b.bottom());
    std::vector<Point> shell = carOutline(b);
    deco(c.p.linear(shell, {b.x, b.y}, shade(c.d.look.body, 0.15), {b.x, b.y + b.h * 0.86},
                    shade(c.d.look.body, -0.2)));
    deco(c.p.polygon(shell, {}, shade(c.d.look.body, -0.4), std::max(1.0, 0.8 * u)));
    // The windows, front and back, and the pillar between them.
    std::vector<Point> front{{b.x + b.w * 0.24, b.y + b.h * 0.36},
                             {b.x + b.w * 0.32, b.y + b.h * 0.07},
                             {b.x + b.w * 0.49, b.y + b.h * 0.07},
                             {b.x + b.w * 0.49, b.y + b.h * 0.36}};
    std::vector<Point> back{{b.x + b.w * 0.53, b.y + b.h * 0.36},
                            {b.x + b.w * 0.53, b.y + b.h * 0.07},
                            {b.x + b.w * 0.7, b.y + b.h * 0.07},
                            {b.x + b.w * 0.79, b.y + b.h * 0.36}};
    for (const auto& w : {front, back})
        deco(c.p.linear(w, {b.x, b.y}, rgb(0xCFE6F2), {b.x, b.y + b.h * 0.36}, rgb(0x6F93A8)));
    // A door's seam and handle, the belt line.
    deco(c.p.line({b.x + b.w * 0.51, b.y + b.h * 0.38}, {b.x + b.w * 0.51, b.y + b.h * 0.8},
                  shade(c.d.look.body, -0.35), std::max(0.8, 0.5 * u)));
    deco(c.p.rect({b.x + b.w * 0.42, b.y + b.h * 0.46, b.w * 0.06, b.h * 0.04}, c.d.look.metal, {}, 0, u));
    deco(c.p.line({b.x + b.w * 0.02, b.y + b.h * 0.62}, {b.right() - b.w * 0.02, b.y + b.h * 0.62},
                  shade(c.d.look.body, 0.25), std::max(0.8, 0.6 * u)));
    // Lamps and bumpers.
    deco(c.p.ellipse({b.x + b.w * 0.01, b.y + b.h * 0.46, b.w * 0.05, b.h * 0.1}, rgb(0xFFF1B8),
                     c.d.look.metal, std::max(0.6, 0.4 * u)));
    deco(c.p.rect({b.right() - b.w * 0.035, b.y + b.h * 0.48, b.w * 0.03, b.h * 0.1}, rgb(0xC0392B), {}, 0,
                  u));
    for (double x : {0.0, 0.9})
        deco(c.p.rect({b.x + b.w * x - b.w * 0.01, b.y + b.h * 0.74, b.w * 0.12, b.h * 0.07}, c.d.look.metal,
                      shade(c.d.look.metal, -0.4), std::max(0.6, 0.4 * u), 2 * u));
    // The wheels, their tyres over the body's foot.
    for (double x : {0.22, 0.78}) {
        double r = b.h * 0.2, cx = b.x + b.w * x, cy = b.bottom() - r;
        deco(c.p.circle(cx, cy, r, rgb(0x24262A), rgb(0x121316), std::max(0.8, 0.6 * u)));
        deco(c.p.circle(cx, cy, r * 0.55, c.d.look.metal, shade(c.d.look.metal, -0.4),
                        std::max(0.6, 0.4 * u)));
        deco(c.p.circle(cx, cy, r * 0.15, shade(c.d.look.metal, -0.3)));
    }
}

// A paint tin: a short metal can with its label; open, its lid lies beside it
// and the paint shows.
void drawPaintTin(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    double u = c.u;
    Rect can = within(b, 0.06, 0.22, 0.62, 0.78);
    groundShadow(c, can.x, can.w, can.bottom());
    double rim = can.h * 0.14;
    deco(c.p.linear(Painter::corners({can.x, can.y + rim / 2, can.w, can.h - rim}), {can.x, 0},
                    shade(c.d.look.metal, 0.2), {can.right(), 0}, shade(c.d.look.metal, -0.3)));
    deco(c.p.ellipse({can.x, can.bottom() - rim, can.w, rim}, shade(c.d.look.metal, -0.3)));
    Rect label = within(can, 0, 0.3, 1, 0.45);
    deco(c.p.rect(label, c.d.look.trim, {}, 0, 0));
    deco(c.p.circle(label.x + label.w / 2, label.y + label.h / 2, label.h * 0.3, c.d.look.body));
    Rect top{can.x, can.y, can.w, rim};
    if (c.s.open) {
        deco(c.p.ellipse(top, shade(c.d.look.metal, -0.2)));
        deco(c.p.ellipse(within(top, 0.08, 0.15, 0.84, 0.7), c.d.look.body));
        // The lid leaning on the tin's side.
        Rect lid = within(b, 0.7, 0.3, 0.28, 0.66);
        deco(c.p.ellipse(lid, shade(c.d.look.metal, 0.1), shade(c.d.look.metal, -0.4),
                         std::max(0.6, 0.5 * u)));
    } else {
        deco(c.p.ellipse(top, shade(c.d.look.metal, 0.15), shade(c.d.look.metal, -0.35),
                         std::max(0.6, 0.5 * u)));
    }
}

// A painter's easel: three legs, a ledge and a canvas on it; full, a picture
// is painted on the canvas.
void drawEasel(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    double u = c.u, lw = std::max(1.0, 2.2 * u);
    groundShadow(c, b.x + b.w * 0.1, b.w * 0.8, b.bottom());
    Color wood = c.d.look.body, dark = shade(wood, -0.3);
    // The back leg, then the two front legs splayed from the top.
    deco(c.p.line({b.x + b.w * 0.5, b.y + b.h * 0.05}, {b.x + b.w * 0.5, b.bottom() - b.h * 0.04}, dark, lw));
    deco(c.p.line({b.x + b.w * 0.5, b.y}, {b.x + b.w * 0.12, b.bottom()}, wood, lw * 1.3));
    deco(c.p.line({b.x + b.w * 0.5, b.y}, {b.right() - b.w * 0.12, b.bottom()}, wood, lw * 1.3));
    // The canvas on its ledge.
    Rect canvas = within(b, 0.14, 0.12, 0.72, 0.5);
    deco(c.p.shadow(Painter::corners({canvas.x + 2 * u, canvas.y + 3 * u, canvas.w, canvas.h}),
                    rgb(0x000000, 70), 2 * u));
    deco(c.p.rect(canvas, c.d.look.trim, shade(c.d.look.trim, -0.25), std::max(0.6, 0.6 * u), u));
    if (c.s.full) {
        Rect pic = within(canvas, 0.08, 0.1, 0.84, 0.8);
        deco(c.p.linear(Painter::corners(pic), {pic.x, pic.y}, rgb(0x9CC7E8), {pic.x, pic.bottom()},
                        rgb(0xD8ECF6)));
        deco(c.p.rect(within(pic, 0, 0.62, 1, 0.38), rgb(0x6E9E4E)));
        deco(c.p.circle(pic.x + pic.w * 0.75, pic.y + pic.h * 0.28, pic.h * 0.13, rgb(0xF2C84B)));
    }
    Rect ledge{canvas.x - b.w * 0.04, canvas.bottom(), canvas.w + b.w * 0.08, b.h * 0.04};
    deco(c.p.rect(ledge, wood, dark, std::max(0.6, 0.5 * u), u));
}

Def plate(std::string name, double w, double h, Look look, Plate kind, bool lights = false) {
    Def d = def(std::move(name), w, h, Place::BackWall, look, [kind](Ctx& c) { drawPlate(c, kind); });
    d.k.lights = lights;
    return d;
}

// A table radio: a wooden cabinet with a cloth grille, a tuning window and two
// knobs, its aerial up; lit (playing), the tuning window glows.
// A towel rail: a round bar on two brackets screwed to the wall; full, a
// towel hangs folded over it.
Rect towelBar(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return within(b, 0.04, 0.1, 0.92, 0.1);
}

void drawTowelRail(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    Rect bar = towelBar(c.d, c.box);
    double u = c.u;
    const Look& lk = c.d.look;
    for (double x : {bar.x + bar.w * 0.06, bar.right() - bar.w * 0.06}) {
        Rect plate{x - 5 * u, bar.y - 6 * u, 10 * u, bar.h + 12 * u};
        wallShadow(c, Painter::corners(plate));
        deco(c.p.rect(plate, lk.metal, shade(lk.metal, -0.4), std::max(0.6, 0.5 * u), 3 * u));
    }
    wallShadow(c, Painter::corners(bar));
    deco(c.p.linear(Painter::rounded(bar, bar.h / 2), {0, bar.y}, shade(lk.metal, 0.5), {0, bar.bottom()},
                    shade(lk.metal, -0.35)));
    if (!c.s.full) return;
    // The towel: folded over the bar, its front hanging longer than its back.
    Rect towel{bar.x + bar.w * 0.22, bar.y + bar.h * 0.3, bar.w * 0.56, b.bottom() - bar.y - bar.h * 0.3};
    wallShadow(c, Painter::corners(towel));
    face(c.p, Painter::rounded(towel, 3 * u), towel, lk.trim);
    for (int k = 1; k <= 2; ++k) {
        double y = towel.bottom() - towel.h * 0.08 * k - 2 * u * k;
        deco(c.p.line({towel.x + 2 * u, y}, {towel.right() - 2 * u, y}, shade(lk.trim, 0.35),
                      std::max(1.0, 1.2 * u)));
    }
    deco(c.p.rect({towel.x, towel.y, towel.w, bar.h}, shade(lk.trim, -0.2)));
}

// A hook rail: a wooden batten on the wall with a row of brass hooks; full,
// a ladle and a whisk hang from two of them.
std::vector<double> railHooks(Rect batten) {
    std::vector<double> xs;
    for (int k = 0; k < 4; ++k)
        xs.push_back(batten.x + batten.w * (0.14 + 0.24 * k));
    return xs;
}

Rect railBatten(const Def& d, Rect box) {
    return within(bodyOf(d, box), 0, 0.04, 1, 0.22);
}

void drawHookRail(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    Rect batten = railBatten(c.d, c.box);
    double u = c.u;
    const Look& lk = c.d.look;
    wallShadow(c, Painter::corners(batten));
    face(c.p, Painter::rounded(batten, 2 * u), batten, lk.body);
    deco(c.p.rect(batten, {}, shade(lk.body, -0.35), std::max(0.6, 0.6 * u), 2 * u));
    std::vector<double> xs = railHooks(batten);
    double w = std::max(1.2, 2.2 * u);
    for (double x : xs) {
        Path hook;
        hook.moveTo({x, batten.y + batten.h * 0.6});
        hook.lineTo({x, batten.bottom() + b.h * 0.12});
        hook.quadTo({x, batten.bottom() + b.h * 0.22}, {x + b.w * 0.035, batten.bottom() + b.h * 0.16});
        const std::vector<Point>& pts = hook.points();
        for (size_t k = 1; k < pts.size(); ++k)
            deco(c.p.line(pts[k - 1], pts[k], shade(lk.metal, -0.2), w));
        deco(c.p.circle(x, batten.y + batten.h * 0.5, 2.2 * u, shade(lk.metal, 0.3), shade(lk.metal, -0.4),
                        0.6));
    }
    if (!c.s.full) return;
    // A ladle on the first hook, a whisk on the last.
    double top = batten.bottom() + b.h * 0.14;
    deco(c.p.line({xs[0], top}, {xs[0], b.bottom() - b.h * 0.2}, kSteel, std::max(1.5, 2.5 * u)));
    deco(c.p.ellipse({xs[0] - b.w * 0.06, b.bottom() - b.h * 0.24, b.w * 0.12, b.h * 0.2}, kSteel,
                     shade(kSteel, -0.4), std::max(0.6, 0.6 * u)));
    double x = xs[3];
    deco(c.p.line({x, top}, {x, top + b.h * 0.18}, shade(lk.body, -0.2), std::max(2.0, 3.5 * u)));
    for (int k = -2; k <= 2; ++k)
        deco(c.p.ellipse({x - b.w * (0.012 * std::abs(k) + 0.012), top + b.h * 0.18,
                          b.w * (0.024 * std::abs(k) + 0.024), b.bottom() - top - b.h * 0.2},
                         {}, kSteel, std::max(0.6, 0.7 * u)));
}

void drawRadio(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    Rect cab = within(body, 0, 0.22, 1, 0.78);
    double u = c.u;
    // The aerial first, so the cabinet stands in front of its foot.
    deco(c.p.line({cab.right() - cab.w * 0.2, cab.y + 2 * u}, {body.right() - body.w * 0.02, body.y},
                  rgb(0x9AA0A6), std::max(1.0, 1.2 * u)));
    Block b = block(cab, c.d.side);
    groundShadow(c, cab.x, cab.w, cab.bottom());
    drawBlock(c, b, c.d.look.body);
    const Rect& f = b.front;
    Rect grille = within(f, 0.07, 0.14, 0.5, 0.72);
    deco(c.p.rect(grille, c.d.look.trim, shade(c.d.look.body, -0.4), std::max(0.6, 0.5 * u), 3 * u));
    for (int i = 1; i < 6; ++i)
        deco(c.p.line({grille.x + grille.w * 0.08, grille.y + grille.h * i / 6},
                      {grille.right() - grille.w * 0.08, grille.y + grille.h * i / 6},
                      shade(c.d.look.trim, -0.25), std::max(0.5, 0.5 * u)));
    Rect tuning = within(f, 0.63, 0.16, 0.3, 0.3);
    deco(c.p.rect(tuning, c.s.lit ? rgb(0xFFD27A) : rgb(0xE8DCC0), rgb(0x3A2A1A), std::max(0.6, 0.5 * u), u));
    deco(c.p.line({tuning.x + tuning.w * 0.55, tuning.y + 1},
                  {tuning.x + tuning.w * 0.55, tuning.bottom() - 1}, rgb(0xB03A2A), std::max(0.6, 0.6 * u)));
    for (double x : {0.7, 0.86}) {
        Point k{f.x + f.w * x, f.y + f.h * 0.72};
        deco(c.p.circle(k.x, k.y, f.h * 0.11, c.d.look.metal, shade(c.d.look.metal, -0.4),
                        std::max(0.5, 0.4 * u)));
    }
}
// A barrel standing on its end: bulging staves, three iron hoops, its round lid.
std::vector<Point> barrelShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    double bulge = b.w * 0.07;
    Path p;
    p.moveTo({b.x + bulge, b.y + b.h * 0.06});
    p.quadTo({b.x - bulge, b.y + b.h * 0.5}, {b.x + bulge, b.bottom()});
    p.lineTo({b.right() - bulge, b.bottom()});
    p.quadTo({b.right() + bulge, b.y + b.h * 0.5}, {b.right() - bulge, b.y + b.h * 0.06});
    return p.points();
}

void drawBarrel(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, bulge = b.w * 0.07;
    groundShadow(c, b.x, b.w, b.bottom());
    std::vector<Point> o = barrelShape(c.d, c.box);
    deco(c.p.linear(o, {b.x, 0}, shade(lk.body, -0.35), {b.x + b.w * 0.4, 0}, shade(lk.body, 0.15)));
    deco(c.p.linear(o, {b.x + b.w * 0.55, 0}, withAlpha(lk.body, 0), {b.right(), 0},
                    withAlpha(shade(lk.body, -0.45), 220)));
    // The staves, following the bulge.
    for (int k = 1; k < 6; ++k) {
        double t = k / 6.0, x = b.x + b.w * t, out = (t - 0.5) * 2 * bulge;
        Path stave;
        stave.moveTo({x, b.y + b.h * 0.06});
        stave.quadTo({x + out * 1.6, b.y + b.h * 0.5}, {x, b.bottom()});
        const std::vector<Point>& q = stave.points();
        for (size_t i = 1; i < q.size(); ++i)
            deco(c.p.line(q[i - 1], q[i], shade(lk.body, -0.4), std::max(1.0, 0.5 * u)));
    }
    // The hoops: near the top, at the middle, near the foot.
    for (double t : {0.16, 0.5, 0.86}) {
        double y = b.y + b.h * t, wide = bulge * (1 - std::abs(t - 0.5) * 2);
        Rect hoop{b.x + bulge - wide * 0.9, y - 2.5 * u, b.w - 2 * bulge + wide * 1.8, 5 * u};
        deco(c.p.rect(hoop, lk.metal, shade(lk.metal, -0.4), std::max(1.0, 0.5 * u), 2 * u));
        deco(c.p.rect({hoop.x + 2 * u, hoop.y + u, hoop.w * 0.4, 1.2 * u}, shade(lk.metal, 0.5)));
    }
    // The lid, an ellipse seen from a little above; opened, the dark mouth inside
    // the staves' rim and the lid standing on its edge, leaning on the barrel's foot.
    Rect top{b.x + bulge, b.y, b.w - 2 * bulge, b.h * 0.12};
    deco(c.p.ellipse(top, shade(lk.trim, 0.05), shade(lk.body, -0.45), std::max(1.0, 0.6 * u)));
    if (!c.s.open) {
        deco(c.p.ellipse(inset(top, top.w * 0.1, top.h * 0.22), shade(lk.trim, -0.12)));
        return;
    }
    Rect mouth = inset(top, top.w * 0.07, top.h * 0.16);
    deco(c.p.linear(Painter::ellipsePoints(mouth), {0, mouth.y}, rgb(0x0E0A07), {0, mouth.bottom()},
                    rgb(0x3A2A1C)));
    Rect lid{b.right() - b.w * 0.3, b.y + b.h * 0.6, b.w * 0.14, b.h * 0.4};
    deco(c.p.shadow(Painter::ellipsePoints({lid.x + 2 * u, lid.y + 3 * u, lid.w, lid.h}), rgb(0x000000, 80),
                    3 * u));
    deco(c.p.linear(Painter::ellipsePoints(lid), {lid.x, 0}, shade(lk.trim, 0.1), {lid.right(), 0},
                    shade(lk.trim, -0.3)));
    deco(c.p.ellipse(lid, {}, shade(lk.body, -0.45), std::max(1.0, 0.6 * u)));
    deco(c.p.line({lid.x + lid.w * 0.5, lid.y + lid.h * 0.12},
                  {lid.x + lid.w * 0.5, lid.bottom() - lid.h * 0.12}, shade(lk.trim, -0.35),
                  std::max(0.8, 0.4 * u)));
}

// A guitar standing on its foot, leaning on the wall: its waisted body with the
// sound hole and the bridge, the neck with its frets up to the head and its
// pegs, four strings from the nut (12% of its height) to the bridge (84%),
// 3.2% of its width apart about its middle.
struct GuitarShape {
    Point upper, lower; // the two bouts' middles
    double upperRx, upperRy, lowerRx, lowerRy;
};

GuitarShape guitarShape(Rect b) {
    return {{b.x + b.w / 2, b.y + b.h * 0.54},
            {b.x + b.w / 2, b.y + b.h * 0.81},
            b.w * 0.41,
            b.h * 0.14,
            b.w * 0.5,
            b.h * 0.17};
}

// The right half of the outline, down from the top of the neck (`neck`: with
// the neck, or only the body's).
std::vector<Point> guitarRight(Rect b, bool neck) {
    GuitarShape g = guitarShape(b);
    auto on = [](Point c, double rx, double ry, double deg) {
        double a = deg * M_PI / 180;
        return Point{c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
    };
    double cx = b.x + b.w / 2, n = b.w * 0.085;
    std::vector<Point> right;
    if (neck) right = {{cx + n * 1.5, b.y}, {cx + n, b.y + b.h * 0.14}};
    for (double a = neck ? -80 : -90; a <= 40; a += 10)
        right.push_back(on(g.upper, g.upperRx, g.upperRy, a));
    // The waist, curving in between the bouts.
    Point from = right.back(), to = on(g.lower, g.lowerRx, g.lowerRy, -40);
    Point bend{cx + b.w * 0.24, (from.y + to.y) / 2};
    for (double t : {0.2, 0.4, 0.6, 0.8})
        right.push_back({(1 - t) * (1 - t) * from.x + 2 * t * (1 - t) * bend.x + t * t * to.x,
                         (1 - t) * (1 - t) * from.y + 2 * t * (1 - t) * bend.y + t * t * to.y});
    for (double a = -40; a < 90; a += 10)
        right.push_back(on(g.lower, g.lowerRx, g.lowerRy, a));
    right.push_back({cx, g.lower.y + g.lowerRy});
    return right;
}

// The whole outline: the right half, then the left one mirrored and walked back up.
std::vector<Point> guitarWhole(Rect b, bool neck) {
    std::vector<Point> o = guitarRight(b, neck);
    for (size_t i = o.size() - 1; i-- > 0;)
        o.push_back({2 * (b.x + b.w / 2) - o[i].x, o[i].y});
    return o;
}

std::vector<Point> guitarOutline(const Def& d, Rect box) {
    return guitarWhole(bodyOf(d, box), true);
}

// The four strings of a guitar with that body, nut to bridge, low to high.
std::vector<std::pair<Point, Point>> stringsOf(Rect b) {
    std::vector<std::pair<Point, Point>> out;
    for (int k = 0; k < 4; ++k) {
        double x = b.x + b.w / 2 + (k - 1.5) * b.w * 0.032;
        out.push_back({{x, b.y + b.h * 0.12}, {x, b.y + b.h * 0.8425}});
    }
    return out;
}

void drawGuitar(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, cx = b.x + b.w / 2;
    GuitarShape g = guitarShape(b);
    groundShadow(c, b.x + b.w * 0.1, b.w * 0.8, b.bottom());
    deco(c.p.shadow(guitarOutline(c.d, c.box), rgb(0x000000, 60), 2 * u));
    // The body, lit from the upper left, its rim darker.
    Rect top = inset(b, b.w * 0.025, b.w * 0.025);
    top.h = b.h - b.w * 0.05;
    deco(c.p.polygon(guitarWhole(b, false), shade(lk.body, -0.5)));
    deco(c.p.radial(guitarWhole(top, false), {g.upper.x - g.upperRx * 0.3, g.upper.y}, b.h * 0.45,
                    shade(lk.body, 0.25), shade(lk.body, -0.15)));
    // The sound hole with its ring, and the bridge the strings are tied to.
    double hole = b.w * 0.15;
    Point h{cx, g.upper.y + g.upperRy * 0.55};
    deco(c.p.circle(h.x, h.y, hole * 1.25, {}, shade(lk.body, -0.35), std::max(1.0, 1.2 * u)));
    deco(c.p.circle(h.x, h.y, hole, rgb(0x1A120C)));
    Rect bridge{cx - b.w * 0.16, b.y + b.h * 0.83, b.w * 0.32, b.h * 0.025};
    deco(c.p.rect(bridge, lk.trim, shade(lk.trim, -0.4), std::max(0.6, 0.5 * u), u));
    // The neck and its fingerboard, the frets across it, up to the head.
    double neck = b.w * 0.085;
    Rect board{cx - neck, b.y + b.h * 0.12, 2 * neck, h.y - hole - b.y - b.h * 0.12};
    deco(c.p.linear(Painter::corners(board), {board.x, 0}, shade(lk.trim, 0.15), {board.right(), 0},
                    shade(lk.trim, -0.25)));
    for (int k = 1; k < 9; ++k) {
        double y = board.y + board.h * (1 - std::pow(0.86, k)) * 1.25;
        if (y < board.bottom())
            deco(c.p.line({board.x, y}, {board.right(), y}, lk.metal, std::max(0.5, 0.4 * u)));
    }
    Path head;
    head.moveTo({cx - neck, board.y});
    head.lineTo({cx - neck * 1.5, b.y});
    head.lineTo({cx + neck * 1.5, b.y});
    head.lineTo({cx + neck, board.y});
    deco(c.p.path(head, shade(lk.trim, 0.05), shade(lk.trim, -0.4), std::max(0.6, 0.5 * u)));
    for (int k = 0; k < 2; ++k) {
        double y = b.y + b.h * (0.03 + 0.05 * k);
        for (double side : {-1.0, 1.0})
            deco(c.p.circle(cx + side * neck * 1.75, y, std::max(1.0, b.w * 0.035), lk.metal,
                            shade(lk.metal, -0.4), std::max(0.4, 0.3 * u)));
    }
    deco(c.p.line({cx - neck, board.y}, {cx + neck, board.y}, rgb(0xF2EBDD), std::max(1.0, 1.2 * u)));
    // The four strings.
    for (auto [nut, end] : stringsOf(b))
        deco(c.p.line(nut, end, rgb(0xEDE6D6), std::max(0.5, 0.35 * u)));
}

// A book lying on a table, seen from a little above: shut, its leather cover
// with a gilt frame over the edges of its pages, in the middle of its box;
// open, its two pages spread across the whole box, the gutter between them.
Rect bookCover(const Def& d, Rect box) {
    return within(bodyOf(d, box), 0.25, 0.02, 0.5, 0.9);
}

void drawBook(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    const Color pages = rgb(0xF3EAD3);
    if (!c.s.open) {
        Rect cover = bookCover(c.d, c.box);
        deco(c.p.shadow(Painter::rounded({cover.x + 2 * u, cover.y + 4 * u, cover.w, cover.h}, 2 * u),
                        rgb(0x000000, 80), 3 * u));
        // The page edges show at the foot and the open side.
        Rect block{cover.x + 2 * u, cover.y + 2 * u, cover.w, cover.h + 2 * u};
        deco(c.p.rect(block, pages, shade(pages, -0.3), std::max(0.6, 0.4 * u), u));
        for (double t : {0.35, 0.65})
            deco(c.p.line({block.x + 3 * u, block.bottom() - (1 - t) * 2 * u},
                          {block.right() - u, block.bottom() - (1 - t) * 2 * u}, shade(pages, -0.2),
                          std::max(0.4, 0.25 * u)));
        deco(c.p.linear(Painter::rounded(cover, 2 * u), {cover.x, cover.y}, shade(lk.body, 0.15),
                        {cover.right(), cover.bottom()}, shade(lk.body, -0.3)));
        deco(c.p.rect({cover.x, cover.y, cover.w * 0.09, cover.h}, shade(lk.body, -0.35), {}, 0, 2 * u));
        deco(c.p.rect(within(cover, 0.16, 0.07, 0.76, 0.86), {}, lk.trim, std::max(1.0, 0.9 * u), 2 * u));
        deco(c.p.rect(within(cover, 0.34, 0.4, 0.4, 0.08), lk.trim, {}, 0, u));
        return;
    }
    // Open: the cover's rim round the spread, the two pages bowing up from the
    // gutter, a soft shadow down the middle.
    Rect rim{b.x, b.y + b.h * 0.04, b.w - 3 * u, b.h * 0.94};
    deco(c.p.shadow(Painter::rounded({rim.x + 2 * u, rim.y + 4 * u, rim.w, rim.h}, 2 * u), rgb(0x000000, 80),
                    3 * u));
    deco(c.p.rect(rim, shade(lk.body, -0.1), shade(lk.body, -0.45), std::max(1.0, 0.8 * u), 2 * u));
    double mid = rim.x + rim.w / 2, top = b.y + b.h * 0.06, foot = b.y + b.h * 0.94, bow = b.h * 0.04;
    for (int side : {-1, 1}) {
        double outer = side < 0 ? rim.x + rim.w * 0.02 : rim.right() - rim.w * 0.02;
        Path page;
        page.moveTo({mid, top + bow});
        page.quadTo({(mid + outer) / 2, top - bow}, {outer, top});
        page.lineTo({outer, foot - bow});
        page.quadTo({(mid + outer) / 2, foot - 2 * bow}, {mid, foot});
        deco(c.p.path(page, pages, shade(pages, -0.25), std::max(0.6, 0.4 * u)));
    }
    double g = rim.w * 0.06;
    deco(c.p.linear(Painter::corners({mid - g, top + bow, g, foot - top - bow}), {mid - g, 0},
                    withAlpha(shade(pages, -0.3), 0), {mid, 0}, withAlpha(shade(pages, -0.35), 200)));
    deco(c.p.linear(Painter::corners({mid, top + bow, g, foot - top - bow}), {mid, 0},
                    withAlpha(shade(pages, -0.35), 200), {mid + g, 0}, withAlpha(shade(pages, -0.3), 0)));
}

// A skull on its jaw, a stone set in its left eye and the right one empty;
// full, a stone in either eye.
std::vector<Point> skullShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    double cx = b.x + b.w / 2;
    Path p;
    p.moveTo({b.x + b.w * 0.26, b.bottom()});
    p.lineTo({b.x + b.w * 0.2, b.y + b.h * 0.76});
    p.quadTo({b.x + b.w * 0.02, b.y + b.h * 0.64}, {b.x + b.w * 0.04, b.y + b.h * 0.42});
    p.quadTo({b.x + b.w * 0.06, b.y}, {cx, b.y});
    p.quadTo({b.right() - b.w * 0.06, b.y}, {b.right() - b.w * 0.04, b.y + b.h * 0.42});
    p.quadTo({b.right() - b.w * 0.02, b.y + b.h * 0.64}, {b.right() - b.w * 0.2, b.y + b.h * 0.76});
    p.lineTo({b.right() - b.w * 0.26, b.bottom()});
    return p.points();
}

// A grey stone sitting in an eye socket.
void eyeStone(Ctx& c, Rect eye) {
    Rect s = inset(eye, eye.w * 0.14, eye.h * 0.14);
    deco(c.p.ellipse(s, c.d.look.trim));
    deco(c.p.ellipse(within(s, 0.45, 0.1, 0.5, 0.8), shade(c.d.look.trim, -0.25)));
    deco(c.p.ellipse(within(s, 0.18, 0.16, 0.3, 0.26), shade(c.d.look.trim, 0.45)));
}

void drawSkull(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, cx = b.x + b.w / 2;
    groundShadow(c, b.x + b.w * 0.15, b.w * 0.7, b.bottom());
    std::vector<Point> o = skullShape(c.d, c.box);
    deco(c.p.linear(o, {b.x, b.y}, shade(lk.body, 0.12), {b.right(), b.bottom()}, shade(lk.body, -0.22)));
    deco(c.p.polygon(o, {}, shade(lk.body, -0.45), std::max(1.0, 0.6 * u)));
    // The dome's shine, the temples' hollows.
    deco(c.p.ellipse(within(b, 0.22, 0.08, 0.36, 0.2), withAlpha(shade(lk.body, 0.4), 150)));
    deco(c.p.ellipse(within(b, 0.04, 0.4, 0.12, 0.2), withAlpha(shade(lk.body, -0.3), 120)));
    deco(c.p.ellipse(within(b, 0.84, 0.4, 0.12, 0.2), withAlpha(shade(lk.body, -0.3), 120)));
    // The eye sockets: the left one holds its stone, the right one holds one only when full.
    Color hollow = rgb(0x2A2018);
    Rect left = within(b, 0.16, 0.38, 0.28, 0.22), right = within(b, 0.56, 0.38, 0.28, 0.22);
    deco(c.p.ellipse(left, hollow));
    deco(c.p.ellipse(right, hollow));
    eyeStone(c, left);
    if (c.s.full) eyeStone(c, right);
    // The nose, the cheekbones, the teeth along the jaw.
    deco(c.p.polygon(
        {{cx, b.y + b.h * 0.58}, {cx - b.w * 0.06, b.y + b.h * 0.7}, {cx + b.w * 0.06, b.y + b.h * 0.7}},
        hollow));
    double top = b.y + b.h * 0.8, low = b.bottom() - b.h * 0.04;
    Rect teeth{b.x + b.w * 0.28, top, b.w * 0.44, low - top};
    deco(c.p.rect(teeth, shade(lk.body, 0.08), shade(lk.body, -0.45), std::max(1.0, 0.5 * u), u));
    for (int k = 1; k < 6; ++k) {
        double x = teeth.x + teeth.w * k / 6.0;
        deco(c.p.line({x, teeth.y}, {x, teeth.bottom()}, shade(lk.body, -0.45), std::max(1.0, 0.4 * u)));
    }
    deco(c.p.line({teeth.x, teeth.y + teeth.h * 0.5}, {teeth.right(), teeth.y + teeth.h * 0.5},
                  shade(lk.body, -0.4), std::max(1.0, 0.4 * u)));
}

// An air conditioner hung high on the wall: a long white casing, its grille
// along the top and its louvre along the foot; lit, it runs, its lamp green,
// its louvre open and cool air blowing from it.
void drawAircon(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    Rect casing = within(b, 0, 0, 1, 0.62);
    wallShadow(c, Painter::rounded(casing, casing.h * 0.25));
    deco(c.p.linear(Painter::rounded(casing, casing.h * 0.25), {0, casing.y}, shade(lk.body, 0.08),
                    {0, casing.bottom()}, shade(lk.body, -0.16)));
    deco(c.p.polygon(Painter::rounded(casing, casing.h * 0.25), {}, shade(lk.body, -0.35),
                     std::max(0.8, 0.5 * u)));
    // The grille along its top.
    for (int k = 1; k < 12; ++k) {
        double x = casing.x + casing.w * (0.08 + 0.07 * k);
        deco(c.p.line({x, casing.y + casing.h * 0.14}, {x, casing.y + casing.h * 0.36}, shade(lk.body, -0.22),
                      std::max(0.6, 0.5 * u)));
    }
    // The louvre along its foot, tipped open while it runs.
    Rect mouth = within(casing, 0.06, 0.66, 0.88, 0.22);
    deco(c.p.rect(mouth, shade(lk.trim, -0.55), {}, 0, mouth.h * 0.4));
    double drop = c.s.lit ? mouth.h * 1.2 : 0;
    deco(c.p.polygon({{mouth.x, mouth.y},
                      {mouth.right(), mouth.y},
                      {mouth.right() - mouth.w * 0.02, mouth.y + mouth.h + drop},
                      {mouth.x + mouth.w * 0.02, mouth.y + mouth.h + drop}},
                     shade(lk.body, -0.05), shade(lk.body, -0.35), std::max(0.6, 0.4 * u)));
    // Its lamp: dark while it stands, green while it runs.
    deco(c.p.circle(casing.right() - casing.w * 0.08, casing.y + casing.h * 0.5, std::max(1.5, 1.6 * u),
                    c.s.lit ? rgb(0x5EE07A) : rgb(0x5A6066), shade(lk.body, -0.4), std::max(0.4, 0.3 * u)));
    if (!c.s.lit) return;
    // The cool air, in soft waves below it.
    for (int k = 0; k < 4; ++k) {
        double x = b.x + b.w * (0.2 + 0.2 * k), y0 = mouth.bottom() + drop + 2 * u;
        for (int j = 0; j < 3; ++j) {
            double y = y0 + j * (b.bottom() - y0) / 3;
            deco(c.p.line({x + (j % 2 ? 3 : -3) * u, y},
                          {x + (j % 2 ? -3 : 3) * u, y + (b.bottom() - y0) / 3}, withAlpha(lk.metal, 150),
                          std::max(1.0, 1.2 * u)));
        }
    }
}

// A row of pegs on a board hung on the wall, a coat on one of them.
Rect coatOf(const Def& d, Rect box) {
    Rect body = bodyOf(d, box);
    return within(body, 0.2, 0.2, 0.36, 0.8);
}

void drawCoatRack(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    Rect board = within(body, 0, 0, 1, 0.16);
    wallShadow(c, Painter::corners(board));
    face(c.p, board, lk.body);
    deco(c.p.rect(board, {}, shade(lk.body, -0.35), std::max(1.0, 0.6 * u)));
    for (int i = 0; i < 4; ++i) {
        double x = board.x + board.w * (0.14 + i * 0.24);
        knob(c.p, x, board.y + board.h * 0.62, std::max(1.5, board.h * 0.24), lk.metal);
    }
    // The coat on the second peg: shoulders, a body widening to its hem, a collar, buttons.
    Rect coat = coatOf(c.d, c.box);
    double cx = coat.x + coat.w / 2, top = board.y + board.h * 0.62;
    std::vector<Point> o{{cx - coat.w * 0.12, top},
                         {cx + coat.w * 0.12, top},
                         {coat.right() - coat.w * 0.08, coat.y + coat.h * 0.12},
                         {coat.right(), coat.bottom()},
                         {coat.x, coat.bottom()},
                         {coat.x + coat.w * 0.08, coat.y + coat.h * 0.12}};
    wallShadow(c, o);
    face(c.p, o, coat, lk.trim);
    deco(c.p.polygon(o, {}, shade(lk.trim, -0.4), std::max(1.0, 0.6 * u)));
    deco(c.p.polygon({{cx - coat.w * 0.12, top}, {cx, coat.y + coat.h * 0.3}, {cx + coat.w * 0.12, top}},
                     shade(lk.trim, -0.25)));
    deco(c.p.line({cx, coat.y + coat.h * 0.3}, {cx, coat.bottom()}, shade(lk.trim, -0.35),
                  std::max(1.0, 0.5 * u)));
    for (int i = 0; i < 3; ++i)
        deco(c.p.circle(cx + coat.w * 0.07, coat.y + coat.h * (0.4 + i * 0.16), std::max(1.0, coat.w * 0.035),
                        lk.metal));
    // A pocket, where a thing put away shows its edge.
    Rect pocket = within(coat, 0.56, 0.62, 0.3, 0.14);
    deco(c.p.rect(pocket, shade(lk.trim, -0.12), shade(lk.trim, -0.4), std::max(1.0, 0.4 * u)));
}

// A wall mirror: an oval glass in its frame, the room's light across it;
// open (broken), the glass is cracked from where it was struck, a shard gone.
void drawMirror(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    wallShadow(c, Painter::ellipsePoints(body));
    deco(c.p.linear(Painter::ellipsePoints(body), {body.x, body.y}, lk.body, {body.right(), body.bottom()},
                    shade(lk.body, -0.35)));
    deco(c.p.ellipse(body, {}, shade(lk.body, -0.5), std::max(0.8, 0.6 * u)));
    Rect glass = inset(body, body.w * 0.1, body.h * 0.08);
    deco(c.p.linear(Painter::ellipsePoints(glass), {glass.x, glass.y}, lk.trim,
                    {glass.right(), glass.bottom()}, shade(lk.trim, -0.3)));
    // Two soft streaks of light across the glass.
    for (double at : {0.3, 0.5}) {
        double x0 = glass.x + glass.w * at, y0 = glass.y + glass.h * 0.18;
        deco(c.p.line({x0, y0}, {x0 - glass.w * 0.22, y0 + glass.h * 0.3}, rgb(0xFFFFFF, 110),
                      std::max(1.0, glass.w * (at < 0.4 ? 0.06 : 0.03))));
    }
    deco(c.p.ellipse(glass, {}, shade(lk.trim, -0.45), std::max(0.6, 0.5 * u)));
    if (!c.s.open) return;
    // Struck: cracks running out from one point, and the dark wall where a shard fell out.
    Point hit{glass.x + glass.w * 0.58, glass.y + glass.h * 0.42};
    deco(c.p.polygon({hit,
                      {hit.x + glass.w * 0.16, hit.y - glass.h * 0.05},
                      {hit.x + glass.w * 0.1, hit.y + glass.h * 0.16}},
                     rgb(0x2A2420)));
    const double rays[][2] = {{-0.4, -0.34}, {0.3, -0.36},  {0.36, 0.1},
                              {0.2, 0.4},    {-0.18, 0.42}, {-0.42, 0.06}};
    for (const auto& r : rays) {
        Point mid{hit.x + glass.w * r[0] * 0.5 + glass.w * 0.02, hit.y + glass.h * r[1] * 0.5};
        Point end{hit.x + glass.w * r[0], hit.y + glass.h * r[1]};
        deco(c.p.line(hit, mid, rgb(0x3A4248, 220), std::max(0.8, 0.6 * u)));
        deco(c.p.line(mid, end, rgb(0x3A4248, 200), std::max(0.6, 0.45 * u)));
        deco(c.p.line({mid.x + u, mid.y}, {end.x + u, end.y}, rgb(0xFFFFFF, 120), std::max(0.5, 0.3 * u)));
    }
}

// A hob seen from the front and above: a steel top with a large burner and
// its grate on the left, a small one behind on the right, and their knobs on
// the front edge; lit, a ring of blue flames burns under the grate and the
// large burner's knob is turned.
struct HobGeo {
    Rect top, front;
    Point burner, small; // the burners' middles
    double rx, ry;       // the large burner's radii
    Point knob;          // the large burner's knob
    double knobR;
};

HobGeo hobGeo(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    HobGeo g;
    g.top = {b.x, b.y, b.w, b.h * 0.74};
    g.front = {b.x, g.top.bottom(), b.w, b.h - g.top.h};
    g.burner = {b.x + b.w * 0.34, g.top.y + g.top.h * 0.54};
    g.rx = b.w * 0.24;
    g.ry = g.top.h * 0.36;
    g.small = {b.x + b.w * 0.76, g.top.y + g.top.h * 0.4};
    g.knob = {g.burner.x, g.front.y + g.front.h * 0.5};
    g.knobR = g.front.h * 0.34;
    return g;
}

std::vector<Point> hobShape(const Def& d, Rect box) {
    HobGeo g = hobGeo(d, box);
    double in = g.top.w * 0.05;
    return {{g.top.x + in, g.top.y},       {g.top.right() - in, g.top.y},
            {g.front.right(), g.front.y},  {g.front.right(), g.front.bottom()},
            {g.front.x, g.front.bottom()}, {g.front.x, g.front.y}};
}

void hobKnob(Painter& p, Point at, double r, double angle, Color metal) {
    deco(p.circle(at.x + r * 0.15, at.y + r * 0.25, r, rgb(0x000000, 80)));
    deco(p.radial(Painter::ellipsePoints({at.x - r, at.y - r, 2 * r, 2 * r}),
                  {at.x - r * 0.3, at.y - r * 0.35}, r * 1.4, shade(metal, 0.2), shade(metal, -0.55)));
    deco(p.line(at, {at.x + r * 0.8 * std::cos(angle), at.y + r * 0.8 * std::sin(angle)}, rgb(0xF2EEE4),
                std::max(1.0, r * 0.2)));
}

void drawHob(Ctx& c) {
    HobGeo g = hobGeo(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, in = g.top.w * 0.05;
    groundShadow(c, g.front.x, g.front.w, g.front.bottom());
    std::vector<Point> top{{g.top.x + in, g.top.y},
                           {g.top.right() - in, g.top.y},
                           {g.top.right(), g.top.bottom()},
                           {g.top.x, g.top.bottom()}};
    deco(c.p.linear(top, {0, g.top.y}, shade(lk.body, -0.2), {0, g.top.bottom()}, shade(lk.body, 0.12)));
    deco(c.p.polygon(top, {}, shade(lk.body, -0.45), std::max(0.8, 0.5 * u)));
    face(c.p, g.front, shade(lk.body, -0.25));
    deco(c.p.rect(g.front, {}, shade(lk.body, -0.5), std::max(0.8, 0.5 * u)));
    // The burners: a dark ring, its cap; the flames between them while lit.
    Rect ring{g.burner.x - g.rx, g.burner.y - g.ry, 2 * g.rx, 2 * g.ry};
    deco(c.p.ellipse(ring, rgb(0x1C1E20), shade(lk.body, 0.2), std::max(1.0, 0.8 * u)));
    if (c.s.lit)
        for (int k = 0; k < 16; ++k) {
            double a = k * M_PI / 8, fx = g.burner.x + g.rx * 0.62 * std::cos(a),
                   fy = g.burner.y + g.ry * 0.62 * std::sin(a);
            deco(c.p.ellipse({fx - g.rx * 0.06, fy - g.ry * 0.16, g.rx * 0.12, g.ry * 0.24},
                             rgb(0x4FA3FF, 220)));
            deco(c.p.ellipse({fx - g.rx * 0.03, fy - g.ry * 0.08, g.rx * 0.06, g.ry * 0.12},
                             rgb(0xCFE6FF, 230)));
        }
    deco(c.p.ellipse(inset(ring, g.rx * 0.58, g.ry * 0.58), rgb(0x2A2C2E), shade(lk.body, -0.1),
                     std::max(0.8, 0.6 * u)));
    // The grate's four arms over the large burner.
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2 + M_PI / 4;
        deco(c.p.line({g.burner.x + g.rx * 0.4 * std::cos(a), g.burner.y + g.ry * 0.4 * std::sin(a)},
                      {g.burner.x + g.rx * 1.05 * std::cos(a), g.burner.y + g.ry * 1.05 * std::sin(a)},
                      rgb(0x101112), std::max(1.5, 1.6 * u)));
    }
    double sr = g.rx * 0.45;
    deco(c.p.ellipse({g.small.x - sr, g.small.y - sr * g.ry / g.rx, 2 * sr, 2 * sr * g.ry / g.rx},
                     rgb(0x1C1E20), shade(lk.body, 0.2), std::max(0.8, 0.6 * u)));
    deco(c.p.ellipse(
        {g.small.x - sr * 0.45, g.small.y - sr * 0.45 * g.ry / g.rx, sr * 0.9, sr * 0.9 * g.ry / g.rx},
        rgb(0x2A2C2E)));
    // The knobs; the large burner's turned while it burns.
    hobKnob(c.p, g.knob, g.knobR, c.s.lit ? M_PI / 4 : -M_PI / 2, lk.metal);
    hobKnob(c.p, {g.small.x, g.knob.y}, g.knobR * 0.8, -M_PI / 2, lk.metal);
}

// A china cup on its saucer with a lid, a blue band round it; open, the lid
// is lifted off and stands tilted above it. What it holds shows in its mouth.
struct TeaCupGeo {
    Rect saucer, cup, lid;
};

TeaCupGeo teaCupGeo(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    TeaCupGeo g;
    g.saucer = {b.x, b.bottom() - b.h * 0.16, b.w, b.h * 0.16};
    g.cup = {b.x + b.w * 0.18, b.y + b.h * 0.44, b.w * 0.5, b.h * 0.5};
    g.lid = {g.cup.x - g.cup.w * 0.03, g.cup.y - g.cup.h * 0.12, g.cup.w * 1.06, g.cup.h * 0.22};
    return g;
}

std::vector<Point> teaCupShape(const Def& d, Rect box) {
    // From the lid lifted off to the saucer.
    Rect b = bodyOf(d, box);
    return Painter::corners({b.x, b.y + b.h * 0.1, b.w, b.h * 0.9});
}

void drawLidCup(Ctx& c) {
    TeaCupGeo g = teaCupGeo(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, edge = std::max(0.8, 0.5 * u);
    Color rim = shade(lk.body, -0.3);
    groundShadow(c, g.saucer.x, g.saucer.w, g.saucer.bottom());
    deco(c.p.ellipse(g.saucer, lk.body, rim, edge));
    deco(c.p.ellipse(inset(g.saucer, g.saucer.w * 0.2, g.saucer.h * 0.22), shade(lk.body, -0.08)));
    // The handle on the right, then the body with its band.
    Rect handle{g.cup.right() - g.cup.w * 0.14, g.cup.y + g.cup.h * 0.16, g.cup.w * 0.4, g.cup.h * 0.5};
    deco(c.p.ellipse(handle, {}, lk.body, std::max(1.5, g.cup.w * 0.09)));
    deco(c.p.ellipse(handle, {}, rim, edge));
    std::vector<Point> body = Painter::rounded(g.cup, g.cup.w * 0.26);
    deco(c.p.linear(body, {g.cup.x, 0}, shade(lk.body, 0.08), {g.cup.right(), 0}, shade(lk.body, -0.18)));
    deco(c.p.polygon(body, {}, rim, edge));
    deco(c.p.rect({g.cup.x + g.cup.w * 0.04, g.cup.y + g.cup.h * 0.14, g.cup.w * 0.92, g.cup.h * 0.07},
                  lk.trim, {}, 0, g.cup.h * 0.03));
    // The mouth, dark inside once the lid is off.
    Rect mouth{g.cup.x, g.cup.y - g.cup.h * 0.07, g.cup.w, g.cup.h * 0.14};
    deco(c.p.ellipse(mouth, c.s.open ? rgb(0x3A2E26) : shade(lk.body, -0.1), rim, edge));
    Rect lid = g.lid;
    if (c.s.open) lid.y -= g.cup.h * 0.5, lid.x += g.cup.w * 0.3;
    deco(c.p.ellipse(lid, shade(lk.body, -0.04), rim, edge));
    deco(c.p.circle(lid.x + lid.w / 2, lid.y + lid.h * 0.2, std::max(1.0, lid.h * 0.3), lk.metal,
                    shade(lk.metal, -0.4), edge));
}

Rect teaCupInside(const Def& d, Rect box) {
    TeaCupGeo g = teaCupGeo(d, box);
    return {g.cup.x + g.cup.w * 0.15, g.cup.y - g.cup.h * 0.3, g.cup.w * 0.7, g.cup.h * 0.3};
}

// A small lamp in its chrome bezel on a panel or a lock: dark red while
// off, glowing green once lit.
void drawPilotLamp(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    double r = std::min(b.w, b.h) / 2, cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    wallShadow(c, Painter::ellipsePoints(b));
    deco(c.p.circle(cx, cy, r, shade(kSteel, -0.35), shade(kSteel, 0.2), std::max(0.8, r * 0.1)));
    double g = r * 0.66;
    if (c.s.lit) deco(c.p.circle(cx, cy, g * 1.25, rgb(0x4CD964, 90)));
    deco(c.p.radial(Painter::ellipsePoints({cx - g, cy - g, 2 * g, 2 * g}), {cx - g * 0.3, cy - g * 0.35},
                    g * 1.4, c.s.lit ? rgb(0xD8FFD0) : rgb(0xB84A4A),
                    c.s.lit ? rgb(0x2E9E3E) : rgb(0x5A1414)));
    deco(c.p.circle(cx - g * 0.35, cy - g * 0.35, g * 0.22, rgb(0xFFFFFF, c.s.lit ? 200 : 90)));
}

// A chopping board of pale wood lying on a worktop, its grain along it and a
// hole to hang it by at its right end.
void drawChoppingBoard(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    Rect top{b.x, b.y, b.w, b.h * 0.8}, edge{b.x, top.bottom() - b.h * 0.12, b.w, b.h * 0.2};
    groundShadow(c, b.x, b.w, edge.bottom());
    deco(c.p.rect(edge, shade(lk.body, -0.3), {}, 0, b.h * 0.1));
    deco(c.p.linear(Painter::rounded(top, b.h * 0.12), {top.x, top.y}, shade(lk.body, 0.1),
                    {top.right(), top.bottom()}, shade(lk.body, -0.12)));
    for (int k = 1; k < 6; ++k) {
        double y = top.y + top.h * k / 6;
        deco(c.p.line({top.x + top.w * 0.04, y}, {top.right() - top.w * 0.14, y + top.h * 0.03},
                      withAlpha(shade(lk.body, -0.35), 110), std::max(0.6, 0.4 * u)));
    }
    deco(c.p.ellipse({top.right() - top.w * 0.09, top.y + top.h * 0.4, top.w * 0.045, top.h * 0.2},
                     shade(lk.body, -0.5)));
}

// A television remote standing on its end: its red power button and the small
// lamp at its top, round arrow keys and rows of buttons, and its battery cover
// with grip ridges across its lower part. Open, the cover is off and the two
// battery beds show, each with its spring; full, a battery lies in each; lit,
// its lamp glows. Full shows its batteries in the open bay.
Rect remoteBody(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return within(b, 0.08, 0, 0.84, 1);
}

Rect remoteCompartment(const Def& d, Rect box) {
    return within(remoteBody(d, box), 0.14, 0.6, 0.72, 0.34);
}

void drawRemote(Ctx& c) {
    Rect b = remoteBody(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, r = b.w * 0.3, line = std::max(0.6, 0.5 * u);
    groundShadow(c, b.x, b.w, b.bottom());
    std::vector<Point> shell = Painter::rounded(b, r);
    deco(c.p.linear(shell, {b.x, 0}, shade(lk.body, 0.22), {b.right(), 0}, shade(lk.body, -0.3)));
    deco(c.p.polygon(shell, {}, shade(lk.body, -0.55), std::max(0.8, 0.6 * u)));
    // The lamp at the top end, glowing once lit.
    Point lamp{b.x + b.w / 2, b.y + b.h * 0.035};
    if (c.s.lit)
        deco(c.p.radial(Painter::ellipsePoints({lamp.x - b.w * 0.4, b.y, b.w * 0.8, b.w * 0.5}), lamp,
                        b.w * 0.4, rgb(0xFF6A5A, 170), rgb(0xFF6A5A, 0)));
    deco(c.p.ellipse({lamp.x - b.w * 0.1, lamp.y - b.w * 0.05, b.w * 0.2, b.w * 0.1},
                     c.s.lit ? rgb(0xFFB0A0) : rgb(0x5A1E1A), shade(lk.body, -0.6), line));
    // The power button.
    double pr = b.w * 0.12;
    Point power{b.x + b.w * 0.72, b.y + b.h * 0.1};
    deco(c.p.circle(power.x, power.y, pr, rgb(0xD23A2E), rgb(0x6A1A14), line));
    deco(c.p.circle(power.x - pr * 0.25, power.y - pr * 0.25, pr * 0.4, rgb(0xFF8A7A, 160)));
    // The round arrow keys with their middle button.
    Point pad{b.x + b.w / 2, b.y + b.h * 0.24};
    double rr = b.w * 0.3;
    deco(c.p.circle(pad.x, pad.y, rr, shade(lk.trim, -0.1), shade(lk.body, -0.6), line));
    deco(c.p.circle(pad.x, pad.y, rr * 0.42, lk.trim, shade(lk.body, -0.6), line));
    for (int k = 0; k < 4; ++k) {
        double a = k * 1.5707963, ax = std::cos(a), ay = std::sin(a);
        Point tip{pad.x + ax * rr * 0.86, pad.y + ay * rr * 0.86};
        Point base{pad.x + ax * rr * 0.62, pad.y + ay * rr * 0.62};
        double wx = -ay * rr * 0.14, wy = ax * rr * 0.14;
        deco(c.p.polygon({tip, {base.x + wx, base.y + wy}, {base.x - wx, base.y - wy}}, shade(lk.body, 0.3)));
    }
    // Rows of buttons.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect k = within(b, 0.14 + col * 0.26, 0.36 + row * 0.052, 0.2, 0.034);
            deco(c.p.rect(k, row == 0 ? shade(lk.metal, -0.1) : lk.trim, shade(lk.body, -0.6), line,
                          k.h * 0.45));
        }
    Rect bay = remoteCompartment(c.d, c.box);
    if (!c.s.open && !c.s.full) {
        // The battery cover, its ridges to push it down by and the arrow it slides along.
        Rect cover = inset(bay, -b.w * 0.04);
        deco(c.p.rect(cover, shade(lk.body, 0.05), shade(lk.body, -0.6), line, b.w * 0.06));
        for (int i = 0; i < 4; ++i) {
            double y = cover.y + cover.h * (0.14 + i * 0.07);
            deco(c.p.line({cover.x + cover.w * 0.2, y}, {cover.right() - cover.w * 0.2, y},
                          shade(lk.body, -0.45), std::max(0.6, 0.8 * u)));
        }
        Point a{cover.x + cover.w / 2, cover.y + cover.h * 0.52};
        double s = cover.w * 0.16;
        deco(c.p.polygon({{a.x - s, a.y}, {a.x + s, a.y}, {a.x, a.y + s * 1.3}}, shade(lk.body, -0.4)));
        return;
    }
    // The open bay: two beds, a spring at the foot of each and its plus mark at the head.
    deco(c.p.rect(bay, rgb(0x1A1A1E), shade(lk.body, -0.7), line, b.w * 0.04));
    for (int i = 0; i < 2; ++i) {
        Rect bed = within(bay, 0.06 + i * 0.47, 0.05, 0.41, 0.9);
        deco(c.p.rect(bed, rgb(0x2C2C32), rgb(0x44444C), line, bed.w * 0.3));
        for (int k = 0; k < 3; ++k) {
            double y = bed.bottom() - bed.h * (0.03 + k * 0.035);
            deco(c.p.line({bed.x + bed.w * 0.25, y}, {bed.right() - bed.w * 0.25, y - bed.h * 0.02}, kSteel,
                          std::max(0.6, 0.5 * u)));
        }
        deco(c.p.rect(within(bed, 0.3, 0.02, 0.4, 0.03), kGold));
        if (!c.s.full) continue;
        Rect cell = within(bed, 0.1, 0.06, 0.8, 0.82);
        deco(c.p.linear(Painter::rounded(cell, cell.w * 0.2), {cell.x, 0}, rgb(0x5A5E66), {cell.right(), 0},
                        rgb(0x24262A)));
        deco(c.p.rect(within(cell, 0, 0, 1, 0.18), kGold, {}, 0, cell.w * 0.2));
        deco(c.p.rect(within(cell, 0.3, -0.04, 0.4, 0.05), shade(kSteel, 0.2)));
    }
}

// A line of handwriting too small to read, from `from` to `x1`: a loop every
// `step`, rising `rise` above the line.
void scrawl(Painter& p, Point from, double x1, double step, double rise, Color ink, double width) {
    Path line;
    line.moveTo(from);
    double y = from.y;
    for (double x = from.x; x < x1; x += step)
        line.quadTo({x + step * 0.25, y - rise}, {x + step * 0.5, y})
            .quadTo({x + step * 0.75, y + rise * 0.6}, {x + step, y});
    deco(p.path(line, {}, ink, width));
}

// A chalkboard hung on the wall: its wooden frame, the dark green slate with
// the smudges of wiped chalk, and the tray along its foot with two sticks of
// chalk and a felt eraser. Full, it is written on.
Rect chalkSlate(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    Rect board = within(b, 0, 0, 1, 0.94);
    double w = std::max(3.0, std::min(board.w, board.h) * 0.07);
    return inset(board, w);
}

void drawChalkboard(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    Rect board = within(b, 0, 0, 1, 0.94);
    wallShadow(c, Painter::corners(b));
    Rect in = frame(c, board, lk.trim, std::max(3.0, std::min(board.w, board.h) * 0.07));
    deco(c.p.radial(Painter::corners(in), {in.x + in.w * 0.4, in.y + in.h * 0.35}, in.w * 0.7,
                    shade(lk.body, 0.08), shade(lk.body, -0.3)));
    // Wiped chalk, a pale haze here and there.
    const double haze[][3] = {{0.12, 0.2, 0.34}, {0.55, 0.55, 0.3}, {0.2, 0.62, 0.22}};
    for (const auto& h : haze)
        deco(c.p.shadow(Painter::ellipsePoints(within(in, h[0], h[1], h[2], h[2] * in.w / in.h * 0.35)),
                        rgb(0xFFFFFF, 22), in.h * 0.06));
    if (c.s.full) {
        // Lines of chalk writing.
        Color chalk = rgb(0xF2F0E6, 210);
        for (int row = 0; row < 3; ++row) {
            double y = in.y + in.h * (0.25 + row * 0.22), x0 = in.x + in.w * 0.1;
            double x1 = in.x + in.w * (row == 2 ? 0.55 : 0.85);
            scrawl(c.p, {x0, y}, x1, in.w * 0.05, in.h * 0.07, chalk, std::max(0.8, 0.7 * u));
        }
    }
    // The tray, the chalk and the eraser on it.
    Rect tray{board.x + board.w * 0.04, board.bottom() - board.h * 0.01, board.w * 0.92,
              b.bottom() - board.bottom() + board.h * 0.01};
    face(c.p, tray, shade(lk.trim, 0.05));
    deco(c.p.rect(tray, {}, shade(lk.trim, -0.45), std::max(0.6, 0.5 * u)));
    double stick = tray.h * 0.7;
    for (double x : {0.12, 0.2})
        deco(c.p.rect({tray.x + tray.w * x, tray.y - stick * 0.6, tray.w * 0.07, stick}, rgb(0xF6F4EC),
                      rgb(0xB8B4A8), std::max(0.5, 0.3 * u), stick * 0.4));
    Rect eraser{tray.x + tray.w * 0.68, tray.y - tray.h * 1.1, tray.w * 0.16, tray.h * 1.3};
    deco(c.p.rect(eraser, rgb(0x8A5C36), shade(rgb(0x8A5C36), -0.4), std::max(0.5, 0.3 * u), u));
    deco(c.p.rect(within(eraser, 0, 0.65, 1, 0.35), rgb(0x5A5A60), {}, 0, u));
}

// A letter holder hung on the wall: a back board with a rounded top and a row
// of four pockets across its front; full, a letter stands in each pocket.
Rect letterPockets(const Def& d, Rect box) {
    return within(bodyOf(d, box), 0.06, 0.42, 0.88, 0.5);
}

// The front slat of pocket `pk`, the lower three quarters of it.
void letterSlat(Ctx& c, Rect pk) {
    const Look& lk = c.d.look;
    double u = c.u, line = std::max(0.6, 0.5 * u);
    Rect slat = within(pk, 0, 0.25, 1, 0.75);
    face(c.p, slat, shade(lk.trim, 0.05));
    deco(c.p.rect(slat, {}, shade(lk.trim, -0.45), line, u));
    deco(c.p.line({slat.x + 1, slat.y + u}, {slat.right() - 1, slat.y + u}, shade(lk.trim, 0.3), line));
}

void drawLetterHolder(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, line = std::max(0.6, 0.5 * u);
    Path back;
    back.moveTo({b.x, b.bottom()}).lineTo({b.x, b.y + b.h * 0.22});
    back.quadTo({b.x + b.w / 2, b.y - b.h * 0.1}, {b.right(), b.y + b.h * 0.22});
    back.lineTo({b.right(), b.bottom()}).lineTo({b.x, b.bottom()});
    wallShadow(c, back.points());
    face(c.p, back.points(), b, lk.body);
    deco(c.p.path(back, {}, shade(lk.body, -0.45), std::max(0.8, 0.6 * u)));
    deco(c.p.circle(b.x + b.w / 2, b.y + b.h * 0.14, std::max(1.0, 2 * u), shade(lk.metal, -0.2),
                    shade(lk.metal, -0.5), line));
    Rect pockets = letterPockets(c.d, c.box);
    static const uint32_t papers[] = {0xF4EEDC, 0xE8D8B8, 0xDCE8F0, 0xF2E6C8};
    for (int i = 0; i < 4; ++i) {
        Rect pk = within(pockets, i * 0.25 + 0.015, 0, 0.22, 1);
        // The dark inside of the pocket, the letter standing in it, its front slat.
        deco(c.p.rect(within(pk, 0, 0, 1, 0.3), shade(lk.body, -0.55)));
        if (c.s.full) {
            Rect env = within(pk, 0.1, -0.45, 0.8, 0.8);
            deco(c.p.rect(env, rgb(papers[i]), rgb(0x8E877A), line));
            deco(c.p.polygon({{env.x, env.y}, {env.x + env.w / 2, env.y + env.h * 0.3}, {env.right(), env.y}},
                             {}, rgb(0x8E877A), line));
        }
        letterSlat(c, pk);
    }
}

// The pockets' front slats alone, drawn over letters put in them.
void drawLetterSlats(Ctx& c) {
    Rect pockets = letterPockets(c.d, c.box);
    for (int i = 0; i < 4; ++i)
        letterSlat(c, within(pockets, i * 0.25 + 0.015, 0, 0.22, 1));
}

// A sticker board hung on the wall: a white board in a metal frame, a row of
// four dashed squares along its foot where stickers go; full, a sticker in each
// and writing above them.
Rect stickerSpaces(const Def& d, Rect box) {
    return within(bodyOf(d, box), 0.08, 0.58, 0.84, 0.3);
}

void drawStickerBoard(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, line = std::max(0.6, 0.5 * u);
    wallShadow(c, Painter::corners(b));
    Rect in = frame(c, b, lk.metal, std::max(2.0, std::min(b.w, b.h) * 0.05));
    deco(c.p.linear(Painter::corners(in), {in.x, in.y}, lk.body, {in.right(), in.bottom()},
                    shade(lk.body, -0.08)));
    Rect row = stickerSpaces(c.d, c.box);
    static const uint32_t stickers[] = {0xE8C23A, 0xC0392B, 0x3A6EB8, 0x4E8A4E};
    for (int i = 0; i < 4; ++i) {
        Rect sq = placeInRow(row, i, 4);
        double side = sq.w;
        if (c.s.full) {
            deco(c.p.circle(sq.x + side / 2, sq.y + side / 2, side * 0.46, rgb(stickers[i]),
                            shade(rgb(stickers[i]), -0.35), line));
            deco(c.p.circle(sq.x + side * 0.4, sq.y + side * 0.38, side * 0.14, rgb(0xFFFFFF, 110)));
            continue;
        }
        // A dashed square, the outline a sticker fills.
        std::vector<Point> q = Painter::corners(sq);
        for (int k = 0; k < 4; ++k)
            for (int d = 0; d < 5; ++d)
                deco(c.p.line(lerp(q[k], q[(k + 1) % 4], d / 5.0), lerp(q[k], q[(k + 1) % 4], d / 5.0 + 0.12),
                              rgb(0x8A9096), line * 1.4));
    }
    if (!c.s.full) return;
    // Full, the board is written on above the stickers.
    for (int r = 0; r < 2; ++r) {
        double y = in.y + in.h * (0.2 + r * 0.18), x0 = in.x + in.w * 0.14, x1 = in.right() - in.w * 0.14;
        scrawl(c.p, {x0, y}, x1, in.w * 0.06, in.h * 0.06, rgb(0x2A4A8A), std::max(0.8, 0.7 * u));
    }
}

// A coin board hung on the wall: a wooden board in its frame with a row of six
// round hollows, each for a coin; full, a coin lies in each. Open, the board
// has swung out on its hinges at the left, on the dark hollow behind it and the
// hook there.
Rect coinHollows(const Def& d, Rect box) {
    return within(bodyOf(d, box), 0.06, 0.34, 0.88, 0.4);
}

void drawCoinBoard(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, line = std::max(0.6, 0.5 * u);
    wallShadow(c, Painter::corners(b));
    Rect in = frame(c, b, lk.trim, std::max(2.0, std::min(b.w, b.h) * 0.08));
    if (c.s.open) {
        deco(c.p.rect(in, kDarkInside));
        deco(c.p.linear(Painter::corners(within(in, 0, 0, 1, 0.3)), {0, in.y}, rgb(0x000000, 120),
                        {0, in.y + in.h * 0.3}, rgb(0x000000, 0)));
        Point hook{in.x + in.w * 0.5, in.y + in.h * 0.16};
        deco(c.p.circle(hook.x, hook.y, std::max(1.0, 1.5 * u), lk.metal));
        deco(c.p.line(hook, {hook.x, hook.y + in.h * 0.14}, lk.metal, std::max(1.0, 1.2 * u)));
        // The board swung out towards the player, its edge seen at the left.
        std::vector<Point> swung = {{b.x, b.y}, {in.x, in.y}, {in.x, in.bottom()}, {b.x, b.bottom()}};
        face(c.p, swung, b, shade(lk.body, -0.15));
        deco(c.p.polygon(swung, {}, shade(lk.body, -0.5), line));
        return;
    }
    face(c.p, in, lk.body);
    for (int i = 0; i < 4; ++i)
        deco(c.p.line({in.x, in.y + in.h * (0.2 + i * 0.22)}, {in.right(), in.y + in.h * (0.24 + i * 0.2)},
                      shade(lk.body, -0.12), line));
    Rect row = coinHollows(c.d, c.box);
    for (int k = 0; k < 6; ++k) {
        Rect h = placeInRow(row, k, 6);
        double r = h.w / 2;
        Point m{h.x + r, h.y + r};
        deco(c.p.circle(m.x, m.y, r, shade(lk.body, -0.5), shade(lk.body, 0.25), line));
        deco(c.p.circle(m.x, m.y - r * 0.08, r * 0.86, shade(lk.body, -0.62)));
        if (!c.s.full) continue;
        deco(c.p.circle(m.x, m.y, r * 0.82, rgb(0xE0B040), rgb(0x8A6420), line));
        deco(c.p.circle(m.x, m.y, r * 0.55, {}, rgb(0xB88A2A), line));
    }
}

// A gift box: a box wrapped in coloured paper, a ribbon round it and a bow on
// its lid. Open, its lid is up behind it and the cut ribbon hangs down its front.
void drawGiftBox(Ctx& c) {
    drawBox(c, {.lock = false});
    const Look& lk = c.d.look;
    BoxGeo g = boxGeo(c.d, c.box);
    const Rect& f = g.b.front;
    double u = c.u, rw = f.w * 0.13, cx = f.x + f.w / 2, line = std::max(0.6, 0.5 * u);
    Color ribbon = lk.metal, edge = shade(lk.metal, -0.35);
    // Open, the cut ribbon still runs down the front, its end curled over the edge.
    if (c.s.open) {
        deco(c.p.rect({cx - rw / 2, f.y, rw, f.h}, ribbon, edge, line));
        deco(c.p.polygon({{cx - rw / 2, f.y},
                          {cx + rw / 2, f.y},
                          {cx + rw * 1.2, f.y + f.h * 0.2},
                          {cx + rw * 0.5, f.y + f.h * 0.22}},
                         shade(ribbon, -0.12), edge, line));
        return;
    }
    deco(c.p.rect({cx - rw / 2, f.y, rw, f.h}, ribbon, edge, line));
    deco(c.p.rect({f.x, f.y + g.lidH * 0.3, f.w, g.lidH * 0.4}, ribbon, edge, line));
    // Along the top, back to the lid's far edge, and the bow where the bands cross.
    if (g.b.top.size() == 4) {
        Point a = lerp(g.b.top[0], g.b.top[3], 0.5), b = lerp(g.b.top[1], g.b.top[2], 0.5);
        deco(c.p.polygon(bar(a, b, rw), ribbon, edge, line));
        Point knot = lerp(a, b, 0.5);
        double r = f.w * 0.14;
        for (double side : {-1.0, 1.0})
            deco(c.p.ellipse({knot.x + (side < 0 ? -r * 1.9 : r * 0.1), knot.y - r * 1.2, r * 1.8, r * 1.1},
                             ribbon, edge, line));
        deco(c.p.circle(knot.x, knot.y - r * 0.6, r * 0.4, shade(ribbon, -0.1), edge, line));
    }
}

// A weight bench: a padded bench on steel legs, the rack at its head with a
// barbell resting on it, a plate at either end.
Rect benchPad(const Def& d, Rect box) {
    return within(bodyOf(d, box), 0.04, 0.5, 0.7, 0.14);
}

void drawWeightBench(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u, line = std::max(0.6, 0.5 * u), leg = std::max(1.5, b.w * 0.025);
    groundShadow(c, b.x, b.w, b.bottom());
    Rect pad = benchPad(c.d, c.box);
    // The legs under the pad, and the rack's two uprights at its head.
    for (double x : {0.1, 0.6})
        deco(c.p.rect({b.x + b.w * x, pad.bottom(), leg, b.bottom() - pad.bottom()}, shade(lk.metal, -0.3)));
    deco(c.p.rect({pad.x, b.bottom() - leg, pad.w * 0.96, leg}, shade(lk.metal, -0.35)));
    for (double x : {0.74, 0.9})
        deco(c.p.rect({b.x + b.w * x, b.y + b.h * 0.22, leg, b.bottom() - b.y - b.h * 0.22}, lk.metal,
                      shade(lk.metal, -0.4), line));
    face(c.p, Painter::rounded(pad, pad.h * 0.4), pad, lk.body);
    deco(c.p.polygon(Painter::rounded(pad, pad.h * 0.4), {}, shade(lk.body, -0.5), line));
    // The barbell across the rack's hooks, a round plate at either end.
    double y = b.y + b.h * 0.26;
    deco(c.p.line({b.x + b.w * 0.66, y}, {b.right(), y}, shade(lk.metal, 0.2), std::max(1.0, b.h * 0.03)));
    for (double x : {0.7, 0.97}) {
        double r = b.h * 0.2;
        deco(c.p.ellipse({b.x + b.w * x - r * 0.25, y - r, r * 0.5, 2 * r}, lk.trim, shade(lk.trim, -0.5),
                         line));
    }
}

// A portrait in a gilt frame: a sitter's head and shoulders on a dark ground.
void drawPortrait(Ctx& c) {
    Rect body = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    wallShadow(c, Painter::corners(body));
    Rect in = frame(c, body, lk.body, std::max(3.0, std::min(body.w, body.h) * 0.08));
    deco(c.p.linear(Painter::corners(in), {0, in.y}, rgb(0x4A5A48), {0, in.bottom()}, rgb(0x1E2A1E)));
    auto at = [in](double fx, double fy) { return Point{in.x + in.w * fx, in.y + in.h * fy}; };
    auto box = [in](double fx, double fy, double fw, double fh) {
        return Rect{in.x + in.w * fx, in.y + in.h * fy, in.w * fw, in.h * fh};
    };
    deco(c.p.polygon({at(0.22, 1), at(0.34, 0.62), at(0.66, 0.62), at(0.78, 1)}, lk.trim));
    deco(c.p.ellipse(box(0.36, 0.2, 0.28, 0.39), rgb(0xE8C4A0), rgb(0x8A6040), std::max(0.8, 0.4 * c.u)));
    deco(c.p.ellipse(box(0.34, 0.15, 0.32, 0.16), rgb(0x5A3A22)));
    for (double x : {0.44, 0.56})
        deco(c.p.circle(in.x + in.w * x, in.y + in.h * 0.39, in.w * 0.016, rgb(0x2A1A0A)));
    deco(c.p.line(at(0.45, 0.49), at(0.55, 0.49), rgb(0x8A4030), std::max(0.8, in.w * 0.01)));
}

// A leather pouch lying on its back, sewn shut along its top under a flap;
// open, its seam cut apart and its mouth gaping.
std::vector<Point> pouchShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    auto at = [b](double fx, double fy) { return Point{b.x + b.w * fx, b.y + b.h * fy}; };
    return {at(0.12, 0.26), at(0.88, 0.26), at(0.94, 0.53), at(0.88, 0.84),
            at(0.5, 0.92),  at(0.12, 0.84), at(0.06, 0.53)};
}

void drawPouch(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    auto at = [b](double fx, double fy) { return Point{b.x + b.w * fx, b.y + b.h * fy}; };
    deco(c.p.shadow(Painter::ellipsePoints({b.x + b.w * 0.09, b.y + b.h * 0.88, b.w * 0.82, b.h * 0.08}),
                    rgb(0x000000, 90), 3 * c.u));
    deco(c.p.linear(pouchShape(c.d, c.box), {b.x, 0}, lk.body, {b.right(), 0}, shade(lk.body, -0.35)));
    deco(
        c.p.polygon({at(0.12, 0.26), at(0.88, 0.26), at(0.82, 0.37), at(0.18, 0.37)}, shade(lk.body, -0.15)));
    double gap = c.s.open ? b.h * 0.04 : 0;
    if (c.s.open)
        deco(c.p.polygon({at(0.16, 0.26), at(0.84, 0.26), at(0.8, 0.3), at(0.2, 0.3)}, kDarkInside));
    for (double x = 0.19; x < 0.82; x += 0.055)
        deco(c.p.line({b.x + b.w * x, b.y + b.h * 0.26 - gap},
                      {b.x + b.w * (x + 0.03), b.y + b.h * 0.285 - gap}, lk.trim, std::max(1.0, 0.9 * c.u)));
}

// A big glass bottle, its neck open, a paper label on its front; full, its
// drink up to its shoulders.
std::vector<Point> bottleShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    auto at = [b](double fx, double fy) { return Point{b.x + b.w * fx, b.y + b.h * fy}; };
    return {at(0.4, 0),     at(0.6, 0),     at(0.6, 0.25),  at(0.85, 0.42),
            at(0.85, 0.95), at(0.15, 0.95), at(0.15, 0.42), at(0.4, 0.25)};
}

void drawBottle(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    auto box = [b](double fx, double fy, double fw, double fh) {
        return Rect{b.x + b.w * fx, b.y + b.h * fy, b.w * fw, b.h * fh};
    };
    groundShadow(c, b.x + b.w * 0.15, b.w * 0.7, b.y + b.h * 0.95);
    deco(c.p.polygon(bottleShape(c.d, c.box), withAlpha(lk.body, 150), shade(lk.body, -0.35),
                     std::max(1.0, 0.8 * c.u)));
    if (c.s.full) {
        Rect drink = box(0.16, 0.44, 0.68, 0.5);
        deco(c.p.linear(Painter::corners(drink), {0, drink.y}, withAlpha(lk.trim, 200), {0, drink.bottom()},
                        withAlpha(shade(lk.trim, -0.35), 220)));
    }
    deco(c.p.rect(box(0.21, 0.46, 0.05, 0.44), rgb(0xFFFFFF, 50), {}, 0, 2 * c.u));
    deco(c.p.rect(box(0.19, 0.52, 0.62, 0.31), rgb(0xF4EBD6), rgb(0x8A7A5A), std::max(0.8, 0.5 * c.u),
                  2 * c.u));
}

// A lever standing on its foot: the foot, the shaft, the red knob with its shine.
void drawLever(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double cx = b.x + b.w / 2, knob = b.w * 0.36;
    deco(c.p.rect({b.x + b.w * 0.18, b.bottom() - b.h * 0.16, b.w * 0.64, b.h * 0.16}, lk.body,
                  shade(lk.body, -0.5), std::max(0.8, 0.8 * c.u), 2 * c.u));
    deco(c.p.linear(Painter::corners({cx - b.w * 0.06, b.y + knob, b.w * 0.12, b.h * 0.84 - knob}),
                    {cx - b.w * 0.06, 0}, shade(lk.metal, 0.4), {cx + b.w * 0.06, 0}, shade(lk.metal, -0.3)));
    deco(c.p.radial(Painter::ellipsePoints({cx - knob / 2, b.y, knob, knob}),
                    {cx - knob * 0.15, b.y + knob * 0.35}, knob * 0.6, shade(lk.trim, 0.3),
                    shade(lk.trim, -0.3)));
    deco(c.p.circle(cx - knob * 0.14, b.y + knob * 0.3, knob * 0.1, rgb(0xFFFFFF, 160)));
}

// A waste bin: a round wire bin, wider at its mouth, its dark mouth an oval
// at the top; full, crumpled papers show above its rim.
std::vector<Point> wastebinShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return {{b.x, b.y + b.h * 0.08},
            {b.right(), b.y + b.h * 0.08},
            {b.right() - b.w * 0.12, b.bottom()},
            {b.x + b.w * 0.12, b.bottom()}};
}

void drawWastebin(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    std::vector<Point> o = wastebinShape(c.d, c.box);
    groundShadow(c, b.x + b.w * 0.1, b.w * 0.8, b.bottom());
    deco(c.p.linear(o, {b.x, 0}, shade(lk.body, 0.15), {b.right(), 0}, shade(lk.body, -0.3)));
    // The wires of its side, drawn towards the foot.
    for (int i = 1; i < 8; ++i) {
        double f = i / 8.0;
        Point top{b.x + b.w * f, b.y + b.h * 0.12};
        Point foot{b.x + b.w * (0.12 + 0.76 * f), b.bottom() - u};
        deco(c.p.line(top, foot, shade(lk.body, -0.35), std::max(0.6, 0.5 * u)));
    }
    deco(c.p.rect({b.x + b.w * 0.1, b.bottom() - b.h * 0.08, b.w * 0.8, b.h * 0.08}, shade(lk.trim, -0.15)));
    deco(c.p.polygon(o, {}, shade(lk.body, -0.5), std::max(0.8, 0.6 * u)));
    Rect mouth{b.x, b.y, b.w, b.h * 0.16};
    deco(c.p.ellipse(mouth, rgb(0x1E1A16), lk.trim, std::max(1.2, 1.2 * u)));
    if (!c.s.full) return;
    const double balls[][3] = {{0.3, 0.04, 0.2}, {0.56, 0.0, 0.24}, {0.76, 0.06, 0.16}};
    for (const auto& q : balls) {
        double r = b.w * q[2] / 2;
        Point m{b.x + b.w * q[0], b.y + b.h * q[1] + r + 0.5 * u};
        deco(c.p.circle(m.x, m.y, r, rgb(0xF2EEE2), rgb(0xB8B0A0), std::max(0.6, 0.5 * u)));
        deco(c.p.line({m.x - r * 0.5, m.y - r * 0.2}, {m.x + r * 0.3, m.y + r * 0.3}, rgb(0xB8B0A0),
                      std::max(0.5, 0.4 * u)));
    }
}

void addWastebin(std::vector<Def>& v) {
    Def d = def("wastebin", 60, 70, Place::Floor, {rgb(0x6A7A82), rgb(0x9AA6AC), kSteel}, drawWastebin);
    d.shape = wastebinShape;
    d.k.fills = true;
    // What is found in it lies at its mouth.
    d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.1, 0.0, 0.8, 0.3); };
    v.push_back(std::move(d));
}

// A low shoe rack: two slatted shelves between its end boards; full, a pair
// of shoes on the lower shelf and a pair of slippers on the upper one.
void drawShoerack(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    groundShadow(c, b.x, b.w, b.bottom());
    double post = std::max(3.0, b.w * 0.05);
    auto shelf = [&](double y) {
        Rect s{b.x + post * 0.5, y, b.w - post, std::max(3.0, b.h * 0.07)};
        deco(c.p.polygon({{s.x, s.y}, {s.x + s.h, s.y - s.h}, {s.right() + s.h, s.y - s.h}, {s.right(), s.y}},
                         shade(lk.body, 0.2)));
        face(c.p, s, lk.body);
        for (int i = 1; i < 5; ++i) {
            double x = s.x + s.w * i / 5;
            deco(c.p.line({x, s.y}, {x + s.h, s.y - s.h}, shade(lk.body, -0.25), std::max(0.5, 0.4 * u)));
        }
        deco(c.p.rect(s, {}, shade(lk.body, -0.4), std::max(0.6, 0.5 * u)));
        return s;
    };
    auto pair = [&](double x, double foot, double w, Color col, bool boots) {
        for (int k = 0; k < 2; ++k) {
            double sx = x + k * w * 0.55, h = boots ? w * 0.55 : w * 0.22;
            std::vector<Point> q{{sx, foot},
                                 {sx, foot - h},
                                 {sx + w * 0.18, foot - h},
                                 {sx + w * 0.22, foot - h * 0.35},
                                 {sx + w * 0.5, foot - h * 0.25},
                                 {sx + w * 0.52, foot}};
            if (!boots)
                q = {{sx, foot},
                     {sx + w * 0.04, foot - h},
                     {sx + w * 0.5, foot - h * 0.7},
                     {sx + w * 0.52, foot}};
            face(c.p, q, {sx, foot - h, w * 0.52, h}, col);
            deco(c.p.polygon(q, {}, shade(col, -0.45), std::max(0.6, 0.5 * u)));
            deco(c.p.rect({sx, foot - std::max(1.5, h * 0.12), w * 0.52, std::max(1.5, h * 0.12)},
                          shade(col, -0.5)));
        }
    };
    Rect low = shelf(b.bottom() - b.h * 0.12);
    Rect high = shelf(b.y + b.h * 0.42);
    if (c.s.full) {
        pair(b.x + b.w * 0.12, low.y, b.w * 0.34, rgb(0x5A3A26), true);
        pair(b.x + b.w * 0.56, high.y, b.w * 0.3, rgb(0x8A4A6A), false);
    }
    // The end boards, standing through both shelves.
    for (double x : {b.x, b.right() - post}) {
        face(c.p, {x, b.y + b.h * 0.2, post, b.h * 0.8}, shade(lk.body, -0.1));
        deco(c.p.rect({x, b.y + b.h * 0.2, post, b.h * 0.8}, {}, shade(lk.body, -0.45),
                      std::max(0.6, 0.5 * u)));
    }
}

void addShoerack(std::vector<Def>& v) {
    Def d = def("shoerack", 140, 80, Place::Floor, {rgb(0xA8784A), rgb(0x8A5E38), kSteel}, drawShoerack);
    d.k.fills = true;
    // What is found on it stands on its upper shelf.
    d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.1, 0.02, 0.45, 0.4); };
    v.push_back(std::move(d));
}

// A trophy cup on its block: a gold bowl with two handles on a stem, the
// block dark wood with a small brass plate; full, it shines.
std::vector<Point> trophyShape(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    return {{b.x + b.w * 0.08, b.y},
            {b.right() - b.w * 0.08, b.y},
            {b.right() - b.w * 0.08, b.y + b.h * 0.4},
            {b.right(), b.y + b.h * 0.72},
            {b.right(), b.bottom()},
            {b.x, b.bottom()},
            {b.x, b.y + b.h * 0.72},
            {b.x + b.w * 0.08, b.y + b.h * 0.4}};
}

void drawTrophy(Ctx& c) {
    Rect b = bodyOf(c.d, c.box);
    const Look& lk = c.d.look;
    double u = c.u;
    groundShadow(c, b.x, b.w, b.bottom());
    // The block.
    Rect base{b.x, b.y + b.h * 0.72, b.w, b.h * 0.28};
    face(c.p, base, lk.trim);
    deco(c.p.rect(base, {}, shade(lk.trim, -0.45), std::max(0.6, 0.5 * u)));
    deco(c.p.rect(within(base, 0.3, 0.3, 0.4, 0.36), shade(lk.metal, -0.1), shade(lk.metal, -0.4),
                  std::max(0.5, 0.4 * u), u));
    // The stem and its foot.
    deco(c.p.rect({b.x + b.w * 0.3, b.y + b.h * 0.66, b.w * 0.4, b.h * 0.06}, shade(lk.body, -0.15)));
    deco(c.p.linear(Painter::corners({b.x + b.w * 0.44, b.y + b.h * 0.46, b.w * 0.12, b.h * 0.2}),
                    {b.x + b.w * 0.44, 0}, shade(lk.body, 0.2), {b.x + b.w * 0.56, 0}, shade(lk.body, -0.3)));
    // The handles, then the bowl over them.
    for (int side : {-1, 1}) {
        double cx = b.x + b.w / 2 + side * b.w * 0.36;
        deco(c.p.ellipse({cx - b.w * 0.12, b.y + b.h * 0.06, b.w * 0.24, b.h * 0.26}, {},
                         shade(lk.body, -0.2), std::max(1.5, b.w * 0.05)));
    }
    Path bowl;
    bowl.moveTo({b.x + b.w * 0.2, b.y + b.h * 0.02});
    bowl.lineTo({b.right() - b.w * 0.2, b.y + b.h * 0.02});
    bowl.quadTo({b.right() - b.w * 0.2, b.y + b.h * 0.42}, {b.x + b.w * 0.5, b.y + b.h * 0.46});
    bowl.quadTo({b.x + b.w * 0.2, b.y + b.h * 0.42}, {b.x + b.w * 0.2, b.y + b.h * 0.02});
    deco(c.p.linear(bowl.points(), {b.x + b.w * 0.2, 0}, shade(lk.body, 0.3), {b.right() - b.w * 0.2, 0},
                    shade(lk.body, -0.3)));
    deco(c.p.polygon(bowl.points(), {}, shade(lk.body, -0.45), std::max(0.6, 0.5 * u)));
    deco(c.p.ellipse({b.x + b.w * 0.2, b.y, b.w * 0.6, b.h * 0.05}, shade(lk.body, -0.4)));
    deco(c.p.rect({b.x + b.w * 0.3, b.y + b.h * 0.08, b.w * 0.06, b.h * 0.22},
                  rgb(0xFFFFFF, c.s.full ? 170 : 90)));
}

void addTrophy(std::vector<Def>& v) {
    Def d = def("trophy", 70, 100, Place::OnPiece, {rgb(0xD9A94A), rgb(0x4A2E1C), kGold}, drawTrophy);
    d.shape = trophyShape;
    d.k.fills = true;
    // What is found in it lies before its block.
    d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.1, 0.72, 0.8, 0.28); };
    v.push_back(std::move(d));
}

// A pumpkin: ribbed, its stalk on top, lit from the upper left. Full, its skin
// is dotted; open, its top is cut off along a zigzag and lies beside it, the
// hollow showing; lit, a flame burns inside: glowing from the hollow, or shut,
// through the cut and the dots.
struct PumpkinGeo {
    Rect body, lid;
    double seam; // the cut's height on the body
};

PumpkinGeo pumpkinGeo(const Def& d, Rect box) {
    Rect b = bodyOf(d, box);
    Rect body = within(b, 0.02, 0.2, 0.8, 0.8);
    return {body, within(b, 0.7, 0.62, 0.3, 0.3), body.y + body.h * 0.26};
}

Rect pumpkinHollow(const Def& d, Rect box) {
    PumpkinGeo g = pumpkinGeo(d, box);
    return {g.body.x + g.body.w * 0.12, g.seam - g.body.h * 0.08, g.body.w * 0.76, g.body.h * 0.16};
}

void pumpkinStalk(Ctx& c, Point foot, double s) {
    Color stalk = c.d.look.trim;
    Path st;
    st.moveTo({foot.x - s * 0.5, foot.y});
    st.quadTo({foot.x - s * 0.6, foot.y - s * 1.6}, {foot.x + s * 0.4, foot.y - s * 2.4});
    st.lineTo({foot.x + s * 0.9, foot.y - s * 2.0});
    st.quadTo({foot.x + s * 0.3, foot.y - s * 1.4}, {foot.x + s * 0.6, foot.y});
    deco(c.p.path(st, stalk, shade(stalk, -0.45), std::max(0.6, 0.5 * c.u)));
}

void drawPumpkinKind(Ctx& c) {
    PumpkinGeo g = pumpkinGeo(c.d, c.box);
    const Look& lk = c.d.look;
    const Rect& body = g.body;
    double u = c.u, line = std::max(0.6, 0.5 * u);
    bool open = c.s.open, glow = c.s.lit;
    // Open, everything above the cut is gone: the shapes are cut flat there.
    double cutY = open ? g.seam : body.y - 1;
    auto below = [cutY](std::vector<Point> pts) {
        for (Point& q : pts)
            q.y = std::max(q.y, cutY);
        return pts;
    };
    groundShadow(c, body.x + body.w * 0.08, body.w * 0.84, body.bottom());
    Color edge = shade(lk.body, -0.5), flame = rgb(0xFFD060);
    deco(c.p.polygon(below(Painter::ellipsePoints(body)), shade(lk.body, -0.2)));
    for (int k = 0; k < 5; ++k) {
        double side = std::abs(k - 2) / 2.0, rw = body.w * (0.3 - 0.04 * side),
               rh = body.h * (1 - 0.16 * side);
        double cx = body.x + body.w * (0.17 + 0.165 * k);
        Rect rib{cx - rw / 2, body.y + (body.h - rh) / 2, rw, rh};
        std::vector<Point> o = below(Painter::ellipsePoints(rib));
        deco(c.p.radial(o, {cx - rw * 0.2, body.y + body.h * 0.35}, rw, shade(lk.body, 0.18),
                        shade(lk.body, -0.16)));
        deco(c.p.polygon(o, {}, withAlpha(edge, 160), line));
    }
    if (!open) deco(c.p.ellipse(within(body, 0.3, 0.12, 0.16, 0.08), withAlpha(shade(lk.body, 0.5), 70)));
    // The dots on its skin: holes the light shines through once it burns.
    if (c.s.full) {
        static const double dots[][2] = {{0.2, 0.5},   {0.32, 0.68}, {0.44, 0.46}, {0.56, 0.74}, {0.66, 0.52},
                                         {0.78, 0.66}, {0.3, 0.36},  {0.7, 0.36},  {0.5, 0.6},   {0.4, 0.84},
                                         {0.62, 0.86}, {0.86, 0.48}, {0.14, 0.66}};
        double r = std::max(1.0, body.w * 0.025);
        for (const auto& dt : dots) {
            Point q{body.x + body.w * dt[0], body.y + body.h * dt[1]};
            if (q.y - r < cutY + body.h * 0.1) continue;
            if (glow) deco(c.p.circle(q.x, q.y, r * 2.2, withAlpha(flame, 70)));
            deco(c.p.circle(q.x, q.y, r, glow ? flame : rgb(0x3A1A08)));
        }
    }
    double cx = body.x + body.w / 2;
    if (!open) {
        // Lit with its top on, the light shows along the zigzag it was cut on.
        if (glow)
            for (int k = 0; k < 8; ++k) {
                auto at = [&](int i) {
                    return Point{body.x + body.w * (0.22 + 0.07 * i),
                                 g.seam + (i % 2 ? -1 : 1) * body.h * 0.03};
                };
                deco(c.p.line(at(k), at(k + 1), flame, 1.8 * line));
            }
        pumpkinStalk(c, {cx, body.y + body.h * 0.04}, body.w * 0.05);
        return;
    }
    // Open: the hollow under the cut, its flesh rim, the flame in it, and the top beside.
    Rect hollow = pumpkinHollow(c.d, c.box);
    deco(c.p.ellipse(hollow, rgb(0xF2B256), shade(lk.body, -0.3), line));
    Rect dark = inset(hollow, hollow.w * 0.05, hollow.h * 0.18);
    if (glow) {
        deco(c.p.radial(Painter::ellipsePoints(dark), {dark.x + dark.w / 2, dark.y + dark.h * 0.6},
                        dark.w * 0.5, rgb(0xFFF0A0), rgb(0xC0500C)));
        Rect halo{dark.x, dark.y - body.h * 0.5, dark.w, body.h * 0.6};
        deco(c.p.radial(Painter::ellipsePoints(halo), {halo.x + halo.w / 2, halo.bottom() - halo.h * 0.2},
                        halo.w * 0.5, withAlpha(flame, 110), withAlpha(flame, 0)));
    } else {
        deco(c.p.ellipse(dark, kDarkInside));
    }
    Rect lid = g.lid;
    Path cap;
    cap.moveTo({lid.x, lid.bottom()});
    cap.quadTo({lid.x + lid.w * 0.05, lid.y + lid.h * 0.2}, {lid.x + lid.w / 2, lid.y + lid.h * 0.25});
    cap.quadTo({lid.right() - lid.w * 0.05, lid.y + lid.h * 0.2}, {lid.right(), lid.bottom()});
    cap.lineTo({lid.x, lid.bottom()});
    deco(c.p.shadow(Painter::ellipsePoints({lid.x, lid.bottom() - 2 * u, lid.w, 4 * u}), rgb(0x000000, 90),
                    2 * u));
    deco(c.p.path(cap, shade(lk.body, 0.05), edge, line));
    for (double f : {0.33, 0.66})
        deco(c.p.line({lid.x + lid.w * f, lid.y + lid.h * 0.32},
                      {lid.x + lid.w * (f * 1.2 - 0.1), lid.bottom()}, withAlpha(edge, 140), line));
    pumpkinStalk(c, {lid.x + lid.w / 2, lid.y + lid.h * 0.28}, lid.w * 0.09);
}

std::vector<Def> makeDefs() {
    std::vector<Def> v;
    v.reserve(128);
    auto add = [&v](Def d) -> Def& { return v.emplace_back(std::move(d)); };
    auto F = Place::Floor, W = Place::BackWall, O = Place::OnPiece;

    // Cupboards and chests of drawers.
    add(cupboard("wardrobe", 190, 300, F, kWalnut,
                 {.doors = 2, .drawers = 1, .drawerH = 0.15, .shelves = 2, .cornice = true, .rail = true}));
    add(cupboard("cabinet", 170, 170, F, kOak, {.doors = 2, .drawers = 1, .drawerH = 0.24, .shelves = 2}));
    add(cupboard("cupboard", 170, 150, W, kPainted, {.doors = 2, .shelves = 2, .cornice = true}));
    add(cupboard("drawers", 150, 160, F, kOak, {.doors = 0, .drawers = 4, .legs = true}));
    add(cupboard("tvcabinet", 220, 100, F, kWalnut, {.doors = 2, .shelves = 1, .legs = true})).k.topAt = 0.02;
    add(cupboard("locker", 110, 260, F, kSteelLook, {.doors = 1, .shelves = 3}));
    add(cupboard("glasscabinet", 160, 250, F, kWalnut,
                 {.doors = 2, .shelves = 4, .glass = true, .cornice = true}));
    {
        Def& d = add(def("bookcase", 170, 280, F, kWalnut, drawBookcase));
        d.in = caseInside;
        d.k.opens = true;
    }
    add(def("rack", 110, 150, F, kPine, drawRack)).k.fills = true;

    // Tables, desks and counters.
    add(table("table", 200, 120, kOak, kOak.body, 0, false));
    add(table("desk", 230, 150, kWalnut, kWalnut.trim, 0, true));
    add(table("sidetable", 90, 110, kOak, kOak.body, 1, false));
    add(table("cardtable", 170, 110, kWalnut, rgb(0x2E6A44), 0, false));
    add(table("chesstable", 130, 110, kWalnut, rgb(0xE8DCC4), 0, false, true));
    {
        Def& d = add(def("counter", 300, 160, F, {rgb(0x6E4A30), rgb(0x3A2A22), kGold}, drawCounter));
        d.k.topAt = 0.03;
        d.in = [](const Def& d, Rect box) {
            Rect b = bodyOf(d, box);
            return within(b, 0.4, -0.05, 0.2, 0.12);
        };
    }

    {
        Def& d = add(def("trolley", 130, 120, F, {rgb(0x6E4A30), rgb(0x6E4A30), rgb(0xC8A05A)}, drawTrolley));
        d.k.fills = true;
        d.k.topAt = 0.3;
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.3, 0.12, 0.4, 0.2); };
    }

    // Shelves on the wall.
    add(shelf("shelf", kOak, Wares::Books, false));
    add(shelf("glassshelf", kOak, Wares::Glasses, true));
    add(shelf("bottleshelf", kWalnut, Wares::Bottles, false));
    add(shelf("jarshelf", kPainted, Wares::Jars, false));
    add(shelf("boxshelf", kPine, Wares::Boxes, false));
    add(shelf("plantshelf", kPine, Wares::Plants, false));
    add(shelf("lampshelf", kWalnut, Wares::Lamps, false));

    // Seats and beds.
    {
        Def& d = add(def("bed", 330, 170, F, {rgb(0x8A5C36), rgb(0x5E7A9A), kGold}, drawBed));
        d.in = bedInside;
    }
    add(def("sofa", 280, 150, F, kFabric, [](Ctx& c) { drawSofa(c, false); })).in = seatInside;
    add(def("armchair", 140, 140, F, {rgb(0x8E4A3A), rgb(0xD8B46A), kInk}, [](Ctx& c) {
        drawSofa(c, true);
    })).in = seatInside;
    add(def("chair", 80, 150, F, {rgb(0x8A5C36), rgb(0x9A6A40), kGold}, [](Ctx& c) { drawChair(c, false); }));
    add(def("stool", 70, 130, F, {rgb(0x8E2A2A), rgb(0x8E2A2A), kSteel}, [](Ctx& c) { drawChair(c, true); }));

    // Safes.
    {
        Def& d = add(def("safe", 130, 150, F, kDarkMetal, [](Ctx& c) { drawSafe(c, false); }));
        d.in = safeInside;
        d.k.opens = true;
        d.narrow = 0.1;
        d.side = 0.08;
        Def& w = add(def("wallsafe", 110, 110, W, kDarkMetal, [](Ctx& c) { drawSafe(c, false); }));
        w.in = safeInside;
        w.k.opens = true;
        w.narrow = 0.1;
        Def& s = add(def("strongbox", 110, 80, O, {rgb(0x3E5A4A), rgb(0x34503E), rgb(0xC8CDD2)},
                         [](Ctx& c) { drawSafe(c, true); }));
        s.in = safeInside;
        s.k.opens = true;
        s.narrow = 0.1;
        s.side = 0.08;
    }

    // Boxes, chests and cases.
    add(boxy("chest", 170, 140, F, kOak, {.dome = true, .bands = true}));
    add(boxy("trunk", 180, 130, F, kLeather, {.dome = true, .bands = true, .lock = false, .latches = true}));
    add(boxy("toychest", 150, 120, F, {rgb(0x4E7AB8), rgb(0xE8C23A), kGold}, {}));
    add(boxy("box", 110, 100, O, {rgb(0xC89A5E), rgb(0xB88A50), kGold}, {.lock = false, .flaps = true}));
    add(boxy("woodbox", 110, 100, O, kPine, {}));
    add(boxy("jewelbox", 80, 70, O, {rgb(0x6A2A3A), rgb(0x5A2230), kGold}, {.lining = 0xA8283A}));
    add(boxy("sewingbox", 100, 85, O, {rgb(0xC8A470), rgb(0xB89460), kGold},
             {.wicker = true, .lining = 0x8A4A6A}));
    add(boxy("toolbox", 120, 85, O, {rgb(0xB83A2A), rgb(0xA8322A), kSteel},
             {.lock = false, .handle = true, .latches = true}));
    add(boxy("knifebox", 110, 60, O, kWalnut, {.lock = false, .latches = true, .lining = 0x2A3A5A}));
    add(boxy("pencilcase", 100, 50, O, {rgb(0x3A7A9A), rgb(0x2E6A88), kSteel},
             {.lock = false, .latches = false}));
    add(boxy("suitcase", 150, 120, F, kLeather,
             {.lock = false, .handle = true, .latches = true, .lining = 0x8A6A4A}));
    add(boxy("toolcase", 130, 95, O, kDarkMetal,
             {.lock = false, .handle = true, .latches = true, .lining = 0x2A2A2A}));
    {
        Def& d = add(boxy("basket", 110, 90, O, {rgb(0xC8A060), rgb(0xB89050), kGold},
                          {.lock = false, .wicker = true, .noLid = true}));
        d.k.fills = true;
        d.k.opens = false;
    }

    // Screens, lights and fires.
    add(def("tv", 160, 120, O, {rgb(0x2A2A2E), rgb(0x2A2A2E), kSteel}, drawTv)).k.lights = true;
    add(def("computer", 150, 130, O, {rgb(0xD8D8D4), rgb(0xC8C8C4), kSteel}, drawComputer)).k.lights = true;
    {
        Def& d = add(def("lamp", 80, 230, F, {rgb(0x8A8A8A), rgb(0xE8D8B0), rgb(0x9A8A70)}, drawLamp));
        d.shape = lampShape;
        d.k.lights = true;
        Def& t = add(def("desklamp", 60, 80, O, {rgb(0x8A8A8A), rgb(0x3E7A5A), rgb(0x9A8A70)}, drawLamp));
        t.shape = lampShape;
        t.k.lights = true;
    }
    {
        Def& d = add(def("fireplace", 240, 210, F, {rgb(0xA8644A), rgb(0xE2DCD0), kSteel}, drawFireplace));
        d.k.lights = true;
        d.k.topAt = 0.02;
        d.in = fireInside;
    }

    // Windows and curtains.
    {
        // Full: its glass misted over.
        Def& d = add(def("window", 170, 190, W, kPainted, [](Ctx& c) { drawWindow(c, 0.06); }));
        d.k.opens = true;
        d.k.fills = true;
        Def& s = add(def("windowsill", 180, 210, W, kPainted, [](Ctx& c) { drawWindow(c, 0.16); }));
        s.k.opens = true;
        s.k.fills = true;
        s.k.topAt = 0.84;
        s.in = sillInside;
        Def& c = add(def("curtain", 200, 230, W, {rgb(0x8E3B4A), rgb(0x8E3B4A), rgb(0xC8A05A)}, drawCurtain));
        c.k.opens = true;
    }

    // On the walls.
    {
        Def& d = add(def("picture", 140, 110, W, {rgb(0xB8883A), rgb(0x8A6A4A), kGold}, drawPicture));
        d.k.opens = true;
        d.in = pictureInside;
    }
    add(sheet("poster", 100, 140, kPaper, Sheet::Poster));
    add(sheet("note", 60, 75, {rgb(0xF4EEDC), rgb(0xF4EEDC), kSteel}, Sheet::Note));
    add(sheet("calendar", 80, 100, kPaper, Sheet::Calendar));
    add(sheet("map", 140, 100, {rgb(0xE8DCB8), rgb(0xE8DCB8), kSteel}, Sheet::Map));
    add(sheet("chart", 100, 120, kPaper, Sheet::Chart));
    add(sheet("scroll", 80, 120, {rgb(0xE8D8AE), rgb(0xE8D8AE), kSteel}, Sheet::Scroll));
    add(def("noticeboard", 180, 130, W, {rgb(0xC49A6A), rgb(0x8A5C36), kSteel}, drawNoticeboard));
    {
        Def& d = add(def("clock", 80, 80, W, {rgb(0x6E4A30), rgb(0x6E4A30), kGold}, drawClock));
        d.shape = roundShape;
        Def& f = add(def("flap", 80, 90, W, {rgb(0x9A8A70), rgb(0x8A7A60), kSteel}, drawFlap));
        f.k.opens = true;
        f.in = flapInside;
    }
    add(plate("doorplate", 80, 44, kBrass, Plate::Plain));
    add(plate("dialpanel", 150, 80, kSteelLook, Plate::Dials));
    add(def("board", 160, 160, W, {rgb(0xE8DCC4), rgb(0x6E4A30), kGold}, drawBoard));
    {
        Def& d = add(def("pad", 110, 50, O, {rgb(0xF6F2E8), rgb(0x3A6E9A), kGold}, drawPad));
        d.frame = Frame::Lie;
        d.shape = lyingShape;
    }
    add(plate("panel", 120, 90, kSteelLook, Plate::Plain));
    add(plate("buttonpanel", 150, 80, kSteelLook, Plate::Buttons));
    add(plate("lightpanel", 150, 80, kDarkMetal, Plate::Lights, true));
    add(plate("keypad", 80, 110, kDarkMetal, Plate::Keypad, true));
    add(plate("screwpanel", 110, 90, kSteelLook, Plate::Screws));
    add(plate("socketpanel", 150, 80, kPainted, Plate::Sockets));
    {
        Def& d = add(def("padlock", 50, 70, O, {rgb(0xC8A040), rgb(0xC8A040), kSteel}, drawPadlock));
        d.k.opens = true;
        d.shape = padlockShape;
    }

    // Plants and things that stand on tables and shelves.
    add(def("plant", 100, 170, F, {rgb(0xB8643C), rgb(0xB8643C), kGold}, [](Ctx& c) {
        drawPlant(c, false);
    })).shape = plantShape;
    {
        Def& d = add(def("flowerpot", 70, 90, O, {rgb(0xC8704A), rgb(0xC8704A), kGold},
                         [](Ctx& c) { drawPlant(c, true); }));
        d.shape = plantShape;
        d.in = potInside;
        Def& vase = add(def("vase", 50, 90, O, {rgb(0x3E6E9A), rgb(0xE8D8B0), kGold}, drawVase));
        vase.shape = vaseShape;
        vase.k.fills = true;
    }
    add(def("bowl", 80, 50, O, {rgb(0xE8E2D4), rgb(0xE8E2D4), kGold}, [](Ctx& c) {
        drawBowl(c, false);
    })).k.fills = true;
    add(def("plate", 80, 36, O, {rgb(0xF2F0EA), rgb(0xF2F0EA), kGold}, [](Ctx& c) {
        drawBowl(c, true);
    })).k.fills = true;
    v.back().in = bowlInside;
    v[v.size() - 2].in = bowlInside;
    {
        // What is put in a jar lies on its bottom, behind the glass.
        Def& d = add(def("jar", 44, 64, O, {rgb(0xB84A3A), rgb(0xD89A3A), kGold}, drawJar));
        d.k.fills = true;
        d.in = [](const Def& d, Rect box) { return within(jarGlass(bodyOf(d, box)), 0.15, 0.5, 0.7, 0.46); };
    }
    add(def("knifeblock", 60, 70, O, kWalnut, drawKnifeBlock));
    {
        Def& d = add(def("scale", 120, 110, O, kBrass, drawScale));
        d.shape = scaleShape;
        d.k.fills = true;
    }
    add(def("statue", 90, 200, F, {rgb(0xD8D2C6), rgb(0x9A948A), kGold}, drawStatue));
    // A statue whose head has come off; full, it is whole again.
    add(def("bust", 90, 200, F, {rgb(0xD8D2C6), rgb(0x9A948A), kGold}, drawBust)).k.fills = true;
    add(def("stone", 90, 60, F, kStoneLook, drawStone)).shape = stoneShape;
    {
        Def& d = add(def("cage", 100, 140, O, {rgb(0xC8A040), rgb(0xC8A040), rgb(0xC8A040)}, drawCage));
        d.shape = cageShape;
        d.k.opens = true;
        d.k.fills = true;
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.3, 0.3, 0.4, 0.3); };
    }
    add(def("tank", 160, 110, O, kWhite, [](Ctx& c) { drawTank(c, false); })).k.fills = true;
    add(def("terrarium", 140, 100, O, kWhite, [](Ctx& c) { drawTank(c, true); })).k.fills = true;
    v.back().in = tankInside;
    v[v.size() - 2].in = tankInside;
    {
        Def& d = add(def("display", 130, 200, F, {rgb(0x5E3E28), rgb(0x5E3E28), kGold}, drawDisplay));
        d.k.opens = true;
        d.k.fills = true;
        d.in = displayInside;
    }

    // Kitchen.
    {
        Def& d = add(def("sink", 150, 150, F, kPainted, drawSink));
        d.k.opens = true;
        d.k.fills = true;
        d.narrow = 0.1;
        d.lid = 0.16; // the tap stands there
        d.in = [](const Def& d, Rect box) { return cupInside(d, box, {.doors = 2, .shelves = 1}); };
        Def& f = add(def("fridge", 130, 250, F, kWhite, [](Ctx& c) { drawFridge(c, false); }));
        f.k.opens = true;
        f.narrow = 0.12;
        f.in = fridgeInside;
        Def& z = add(def("freezer", 120, 160, F, kWhite, [](Ctx& c) { drawFridge(c, true); }));
        z.k.opens = true;
        z.in = freezerInside;
        Def& o = add(def("oven", 130, 150, F, {rgb(0xE8E6E0), rgb(0xE8E6E0), kSteel}, drawOven));
        o.k.opens = true;
        o.k.lights = true;
        o.in = ovenInside;
    }

    // Doors and the floor.
    {
        Def& d = add(def("door", 150, 290, F, {rgb(0x8A5C36), rgb(0xE2DCD0), kGold}, drawDoor));
        d.k.opens = true;
        d.side = 0; // set in its wall
        d.in = [](const Def& d, Rect box) { return within(doorGeo(d, box).leaf, 0.3, 0.5, 0.4, 0.4); };
        Def& t = add(def("trapdoor", 200, 150, F, kOak, drawTrapdoor));
        t.frame = Frame::Lie;
        t.lid = 0.45; // its lid stands up there when open
        t.shape = lyingShape;
        t.k.opens = true;
        t.in = trapdoorInside;
        Def& r = add(def("rug", 320, 64, F, {rgb(0x8E3B32), rgb(0xD9B26A), kGold}, drawRug));
        r.frame = Frame::Lie;
        r.shape = lyingShape;
        r.k.opens = true;
        r.in = rugInside;
        Def& pl = add(def("plaster", 200, 150, W, {rgb(0xE2D6C2), rgb(0xCFC6B8), kSteel}, drawPlaster));
        pl.k.fills = true;
    }
    {
        Def& d = add(def("booksafe", 56, 80, O, {rgb(0xA33A2E), rgb(0xD9A94A), kGold}, drawBookSafe));
        d.k.opens = true;
        d.side = 0.24;
        d.narrow = 0.16;
        d.in = [](const Def& d, Rect box) {
            Rect f = block(bodyOf(d, box), d.side).front;
            return within(within(f, 0.16, 0.12, 0.7, 0.76), 0.05, 0.64, 0.9, 0.34);
        };
    }

    // A table radio, playing when lit.
    {
        Def& d = add(def("radio", 110, 90, O, {rgb(0x8A5A34), rgb(0xD8C8A0), kGold}, drawRadio));
        d.k.lights = true;
        d.side = 0.08;
    }
    // A car in a garage, seen from the side.
    {
        Def& d = add(def("car", 300, 130, F, {rgb(0x3A6EB8), rgb(0x2E2E32), kSteel}, drawCar));
        d.shape = [](const Def& d, Rect box) { return carOutline(bodyOf(d, box)); };
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.3, 0.6, 0.4, 0.4); };
    }
    // A painter's easel, a picture on its canvas when full.
    {
        Def& d = add(def("easel", 120, 190, F, {rgb(0xA87A4A), rgb(0xF4EFE2), kSteel}, drawEasel));
        d.k.fills = true;
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.18, 0.5, 0.64, 0.12); };
    }
    // A paint tin, its lid prised off when open.
    {
        Def& d = add(def("painttin", 70, 60, O, {rgb(0x4E8A4E), rgb(0xEEEAE0), kSteel}, drawPaintTin));
        d.k.opens = true;
        d.shape = [](const Def& d, Rect box) {
            return Painter::corners(within(bodyOf(d, box), 0.06, 0.22, 0.62, 0.78));
        };
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.12, 0.3, 0.5, 0.55); };
    }

    // A crate of slats nailed shut with bands across, its lid prised off when open.
    add(boxy("crate", 140, 115, F, kPine, {.bands = true, .lock = false, .wicker = true}));

    // A coat rack on the wall: a thing found there lies on the coat's pocket.
    {
        Def& d = add(def("coatrack", 180, 170, W, {rgb(0x8A5C36), rgb(0x4A5E7A), kGold}, drawCoatRack));
        d.in = [](const Def& d, Rect box) { return within(coatOf(d, box), 0.3, 0.5, 0.6, 0.28); };
    }

    // A wall mirror; open, its glass is broken.
    {
        Def& d = add(def("mirror", 100, 140, W, {rgb(0xB8883A), rgb(0xCFE0E6), kGold}, drawMirror));
        d.k.opens = true;
        d.k.breaks = true;
        d.in = [](const Def& d, Rect box) {
            Rect glass = inset(bodyOf(d, box), box.w * 0.1, box.h * 0.08);
            return within(glass, 0.2, 0.3, 0.6, 0.45);
        };
    }
    // A towel rail on the wall, full: a towel hanging over it; what lies on it
    // hangs under its bar.
    {
        Def& d = add(def("towelrail", 150, 110, W, {rgb(0xB8BEC4), rgb(0xC0504A), kSteel}, drawTowelRail));
        d.k.fills = true;
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = [](const Def& d, Rect box) {
            Rect b = bodyOf(d, box), bar = towelBar(d, box);
            return Rect{b.x + b.w * 0.25, bar.bottom(), b.w * 0.5, b.bottom() - bar.bottom()};
        };
    }
    // A hook rail on the wall, full: a ladle and a whisk on its hooks; what
    // lies on it hangs from its middle hooks.
    {
        Def& d = add(def("hookrail", 170, 100, W, {rgb(0x8A5C36), rgb(0x8A5C36), kBrass.body}, drawHookRail));
        d.k.fills = true;
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = [](const Def& d, Rect box) {
            Rect b = bodyOf(d, box), batten = railBatten(d, box);
            return Rect{b.x + b.w * 0.3, batten.bottom(), b.w * 0.4, b.bottom() - batten.bottom()};
        };
    }
    // A water pipe coming down the wall and bending along it, a dark gap behind
    // its bend where a thing can get stuck.
    {
        Def& d = add(def("pipe", 120, 150, W, {rgb(0x8E9AA4), rgb(0x6A5A4A), kSteel}, drawPipe));
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.2, 0.62, 0.5, 0.3); };
    }
    // A barrel standing on its end.
    {
        Def& d = add(def("barrel", 90, 120, F, {rgb(0x8A5A34), rgb(0xA87A4C), rgb(0x4A4E54)}, drawBarrel));
        d.shape = barrelShape;
        d.k.opens = true;
        // Opened, what is in it stands up out of its mouth.
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.22, 0.05, 0.56, 0.3); };
    }
    addWastebin(v);
    addShoerack(v);
    addTrophy(v);
    // A guitar leaning on the wall.
    {
        Def& d = add(def("guitar", 52, 136, F, {rgb(0xC9803A), rgb(0x3A2418), rgb(0xC8CDD2)}, drawGuitar));
        d.shape = guitarOutline;
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.1, 0.7, 0.8, 0.25); };
    }
    // A book lying on a table, shut or open.
    {
        Def& d = add(def("book", 70, 46, O, {rgb(0x8E2226), rgb(0xD9A94A), kGold}, drawBook));
        d.k.opens = true;
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bookCover(d, box)); };
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.52, 0.15, 0.2, 0.7); };
    }
    // A hob on a worktop, lit: its large burner aflame; a pan stands on its grate.
    {
        Def& d = add(def("hob", 160, 100, O, {rgb(0x5A6068), rgb(0x5A6068), rgb(0x6A6E72)}, drawHob));
        d.k.lights = true;
        d.shape = hobShape;
        d.in = [](const Def& d, Rect box) {
            HobGeo g = hobGeo(d, box);
            return Rect{g.burner.x - g.rx, g.burner.y - g.ry * 1.6, 2 * g.rx, g.ry * 2.2};
        };
    }
    // A china cup on its saucer with its lid on; open, the lid lifted off.
    {
        Def& d = add(def("lidcup", 110, 110, O, {rgb(0xF4F1EA), rgb(0x4A6EA8), kGold}, drawLidCup));
        d.k.opens = true;
        d.shape = teaCupShape;
        d.in = teaCupInside;
    }
    // A small lamp on a panel or a lock, lit once the power is on.
    {
        Def& d = add(def("pilotlamp", 30, 30, W, {kSteel, kSteel, kSteel}, drawPilotLamp));
        d.k.lights = true;
        d.shape = [](const Def& d, Rect box) { return Painter::ellipsePoints(bodyOf(d, box)); };
    }
    // A chopping board lying on a worktop; what is cut lies on it.
    {
        Def& d =
            add(def("choppingboard", 170, 60, O, {rgb(0xD9B47A), rgb(0xD9B47A), kGold}, drawChoppingBoard));
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.1, 0.05, 0.7, 0.6); };
    }
    // A television remote standing on its end, its battery cover on its lower part.
    {
        Def& d = add(def("remote", 44, 120, O, {rgb(0x34363C), rgb(0x5A5E66), rgb(0xC8CCD2)}, drawRemote));
        d.k.opens = true;
        d.k.lights = true;
        d.k.fills = true;
        d.side = 0;
        d.shape = [](const Def& d, Rect box) {
            Rect b = remoteBody(d, box);
            return Painter::rounded(b, b.w * 0.3);
        };
        d.in = remoteCompartment;
    }
    // A chalkboard on the wall, with its chalk tray; full: written on.
    {
        Def& d = add(def("chalkboard", 170, 120, W, {rgb(0x2E4A3A), rgb(0x9A6A3E), kSteel}, drawChalkboard));
        d.k.fills = true;
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = chalkSlate;
    }
    // A letter holder on the wall, four pockets across its front; full: a letter in each.
    {
        Def& d = add(
            def("letterholder", 130, 110, W, {rgb(0x8A5C36), rgb(0xA8784C), kBrass.body}, drawLetterHolder));
        d.k.fills = true;
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = letterPockets;
        d.front = drawLetterSlats;
    }
    // A sticker board on the wall, four places for stickers along its foot; full: a
    // sticker in each.
    {
        Def& d = add(def("stickerboard", 150, 110, W, {rgb(0xF4F4F0), rgb(0xF4F4F0), rgb(0xB8BEC4)},
                         drawStickerBoard));
        d.k.fills = true;
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = stickerSpaces;
    }
    // A skull standing on a shelf or a table; full, a stone in either eye.
    {
        Def& d = add(def("skull", 70, 76, O, {rgb(0xE6DCC2), rgb(0x9A948A), rgb(0x9A948A)}, drawSkull));
        d.shape = skullShape;
        d.k.fills = true;
    }
    // An air conditioner high on the wall; lit, it runs.
    {
        Def& d = add(def("aircon", 180, 80, W, {rgb(0xF1F1EC), rgb(0x8A9096), rgb(0xA8D8F0)}, drawAircon));
        d.k.lights = true;
        d.shape = [](const Def& d, Rect box) {
            Rect casing = within(bodyOf(d, box), 0, 0, 1, 0.62);
            return Painter::rounded(casing, casing.h * 0.25);
        };
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.2, 0.62, 0.6, 0.38); };
    }
    // A coin board on the wall, six hollows for coins; full: a coin in each; open: swung
    // out on the hollow behind it.
    {
        Def& d =
            add(def("coinboard", 170, 100, W, {rgb(0xB07A48), rgb(0x6E4A2C), kBrass.body}, drawCoinBoard));
        d.k.opens = true;
        d.k.fills = true;
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = coinHollows;
    }
    // A gift box wrapped with a ribbon and a bow; open: its lid off and its ribbon cut.
    {
        Def& d =
            add(boxy("giftbox", 100, 100, O, {rgb(0xC0392B), rgb(0xB03226), rgb(0xE8C23A)}, {.lock = false}));
        d.draw = drawGiftBox;
    }
    // A weight bench with its barbell on the rack at its head.
    {
        Def& d = add(
            def("weightbench", 170, 110, F, {rgb(0x2E2E36), rgb(0x3A3A40), rgb(0xA7AFB6)}, drawWeightBench));
        d.shape = [](const Def& d, Rect box) { return Painter::corners(bodyOf(d, box)); };
        d.in = benchPad;
    }
    // A portrait in a gilt frame; what lies on it is on its canvas.
    {
        Def& d = add(def("portrait", 80, 90, W, {kGold, rgb(0x2A3A5A), kGold}, drawPortrait));
        d.in = [](const Def& d, Rect box) {
            Rect body = bodyOf(d, box);
            return inset(body, std::max(3.0, std::min(body.w, body.h) * 0.08));
        };
    }
    // A leather pouch sewn shut, open: cut along its seam; what it holds stands
    // up out of its mouth.
    {
        Def& d = add(def("pouch", 36, 40, O, {rgb(0xA0673A), rgb(0xF0E0C0), kSteel}, drawPouch));
        d.k.opens = true;
        d.shape = pouchShape;
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.2, 0.28, 0.6, 0.3); };
    }
    // A big glass bottle, full: filled to its shoulders; what is written on it
    // is on its label.
    {
        Def& d = add(def("bottle", 30, 44, O, {rgb(0x2E7D32), rgb(0x9CCC65), kSteel}, drawBottle));
        d.k.fills = true;
        d.shape = bottleShape;
        d.in = [](const Def& d, Rect box) { return within(bodyOf(d, box), 0.19, 0.52, 0.62, 0.31); };
    }
    // A lever standing on its foot, its red knob up.
    {
        Def& d = add(def("lever", 20, 36, O, {rgb(0x37474F), rgb(0xE53935), kSteel}, drawLever));
        d.shape = [](const Def& d, Rect box) {
            return Painter::corners(within(bodyOf(d, box), 0.18, 0, 0.64, 1));
        };
    }
    // A pumpkin on the floor or a table: full, its skin dotted; open, its top cut off
    // and lying beside it; lit, a flame burning inside.
    {
        Def& d =
            add(def("pumpkin", 140, 110, O, {rgb(0xE07A22), rgb(0x5E7A2E), rgb(0x3A1A08)}, drawPumpkinKind));
        d.k.opens = true;
        d.k.lights = true;
        d.k.fills = true;
        d.shape = [](const Def& d, Rect box) { return Painter::ellipsePoints(pumpkinGeo(d, box).body); };
        d.in = pumpkinHollow;
    }
    // A china piggy bank; open: broken in two, what it held fallen out between its halves.
    {
        Def& d =
            add(def("piggybank", 120, 90, O, {rgb(0xF2A7B8), rgb(0xE8607A), rgb(0xE8C23A)}, drawPiggyBank));
        d.k.opens = true;
        d.shape = piggyShape;
        d.in = [](const Def& d, Rect box) {
            Rect e = pigBody(d, box), b = bodyOf(d, box);
            return Rect{e.x + e.w * 0.36, e.y + e.h * 0.3, e.w * 0.28, b.bottom() - e.y - e.h * 0.3};
        };
    }
    // A fallen log lying on its side, its cut end towards the right.
    {
        Def& d = add(def("log", 170, 70, F, {rgb(0x6E4A2C), rgb(0xD9B47A), kSteel}, drawLog));
        d.shape = logShape;
    }
    return v;
}

// Where a thing stands on a standing block's top, for kinds that say nothing of it.
std::vector<Def> withTops(std::vector<Def> all) {
    for (Def& d : all) {
        if (d.k.topAt > 0 || d.frame != Frame::Stand || d.shape) continue;
        Rect box{0, 0, d.k.w, d.k.h};
        Rect body = bodyOf(d, box);
        Block b = block(body, d.side);
        d.k.topAt = (body.y + b.front.y) / 2 / box.h;
    }
    return all;
}

const std::vector<Def>& defs() {
    static const std::vector<Def> all = withTops(makeDefs());
    return all;
}

// Colours a kind may be asked in: "flap:red" is a flap painted red.
const std::map<std::string, uint32_t>& paints() {
    static const std::map<std::string, uint32_t> all{
        {"red", 0xC0392B},    {"yellow", 0xE8C23A}, {"blue", 0x3A6EB8},  {"green", 0x4E8A4E},
        {"white", 0xEEEAE0},  {"black", 0x2E2E32},  {"brown", 0x7A5032}, {"pink", 0xE08AA8},
        {"purple", 0x7A4A9A}, {"orange", 0xE8782A}, {"grey", 0x8A8E92},  {"gold", 0xD9A94A}};
    return all;
}

const Def* find(const std::string& name) {
    size_t colon = name.find(':');
    std::string base = name.substr(0, colon);
    const Def* found = nullptr;
    for (const Def& d : defs())
        if (d.k.name == base) found = &d;
    if (!found || colon == std::string::npos) return found;
    auto paint = paints().find(name.substr(colon + 1));
    if (paint == paints().end()) return found;
    static std::map<std::string, Def> painted;
    auto it = painted.find(name);
    if (it == painted.end()) {
        Def d = *found;
        d.k.name = name;
        d.look.body = rgb(paint->second);
        d.look.trim = shade(d.look.body, -0.1);
        it = painted.emplace(name, std::move(d)).first;
    }
    return &it->second;
}

// An unknown kind: its pictogram standing in the box.
Rect emojiBox(Rect box) {
    double s = std::min(box.w, box.h * 0.9);
    return {box.x + (box.w - s) / 2, box.bottom() - s - box.h * 0.06, s, s};
}

} // namespace

bool known(const std::string& name) {
    return find(name) != nullptr;
}

const Kind& kind(const std::string& name) {
    static const Kind generic{"box", 100, 100, Place::Floor, 0};
    const Def* d = find(name);
    return d ? d->k : generic;
}

std::vector<std::string> kinds() {
    std::vector<std::string> out;
    for (const Def& d : defs())
        out.push_back(d.k.name);
    return out;
}

std::vector<Point> outline(const std::string& name, Rect box) {
    const Def* d = find(name);
    if (!d) return Painter::corners(emojiBox(box));
    return outlineOf(*d, box);
}

std::vector<std::pair<Point, Point>> guitarStrings(Rect box) {
    const Def* d = find("guitar");
    return d ? stringsOf(bodyOf(*d, box)) : std::vector<std::pair<Point, Point>>{};
}

Rect inside(const std::string& name, Rect box) {
    const Def* d = find(name);
    if (!d) return emojiBox(box);
    if (d->in) return d->in(*d, box);
    Rect b = bodyOf(*d, box);
    return within(b, 0.25, 0.45, 0.5, 0.4);
}

namespace {

// The shapes drawn apart handed to `p`, none of them taking a press.
void handOver(Painter& p, std::vector<Shape>& shapes) {
    for (Shape& s : shapes) {
        s.hit = false;
        p.rect({}, {}) = std::move(s);
    }
}

} // namespace

Rect placeInRow(Rect row, int k, int n) {
    double w = row.w / std::max(1, n), side = std::min(w * 0.84, row.h);
    return {row.x + w * k + (w - side) / 2, row.y + (row.h - side) / 2, side, side};
}

void drawPiece(Painter& p, const std::string& name, Rect box, const State& state, const std::string& emoji) {
    const Def* d = find(name);
    // The outline takes the press; what is drawn over it takes none.
    std::vector<Point> o = outline(name, box);
    p.polygon(o, Color{});
    if (box.w < 2 || box.h < 2) return; // too small to show anything but where it is
    std::vector<Shape> shapes;
    Painter local(shapes);
    if (d) {
        Ctx c{local, box, state, *d, unit(box)};
        d->draw(c);
    } else {
        Rect e = emojiBox(box);
        local.shadow(
            Painter::ellipsePoints({e.x + e.w * 0.15, e.bottom() - e.h * 0.02, e.w * 0.7, box.h * 0.05}),
            rgb(0x000000, 90), box.h * 0.012);
        if (!emoji.empty()) local.picture(e, emoji);
    }
    handOver(p, shapes);
}

void drawFront(Painter& p, const std::string& name, Rect box, const State& state) {
    const Def* d = find(name);
    if (!d || !d->front || box.w < 2 || box.h < 2) return;
    std::vector<Shape> shapes;
    Painter local(shapes);
    Ctx c{local, box, state, *d, unit(box)};
    d->front(c);
    handOver(p, shapes);
}

namespace {

// The fittings' own metals and shades, lit from above.
const Color kFitBrass = rgb(0xD9A441), kFitBrassDark = rgb(0x8A6220);
const Color kFitSteel = rgb(0x9AA6B2), kFitSteelDark = rgb(0x4E5965);
const Color kFitDepth = rgb(0x140E08), kFitShadow = rgb(0x000000, 90);

Rect centredIn(Rect cell, double w, double h) {
    return {cell.x + (cell.w - w) / 2, cell.y + (cell.h - h) / 2, w, h};
}

// A soft shadow under the shape of `r` (rounded by `radius`, or an ellipse),
// falling a little below it and never out of its cell.
void shadowUnder(Painter& p, Rect r, Rect cell, double radius, bool round = false) {
    double b = std::max(1.0, std::min(r.w, r.h) * 0.06);
    double d = std::clamp(std::min(r.w, r.h) * 0.05, 0.0, std::max(0.0, cell.bottom() - r.bottom()));
    Rect sh{r.x + b, r.y + b + d, r.w - 2 * b, r.h - 2 * b};
    deco(p.shadow(round ? Painter::ellipsePoints(sh) : Painter::rounded(sh, std::max(0.0, radius - b)),
                  kFitShadow, b));
}

// A plate lit from above, its soft shadow under it.
void litPlate(Painter& p, Rect r, Rect cell, double radius, Color lit, Color dark) {
    shadowUnder(p, r, cell, radius);
    deco(p.linear(Painter::rounded(r, radius), {r.x, r.y}, lit, {r.x, r.bottom()}, dark));
    deco(p.rect(r, {}, dark, 2, radius));
}

// Each fitting drawn in its cell, as wide as the cell lets it be; returns its outline.
std::vector<Point> plateKeyhole(Painter& p, Rect cell) {
    double h = std::min(cell.h, cell.w * 1.8) * 0.9, w = h * 0.5;
    Rect r = centredIn(cell, w, h);
    double cx = r.x + w / 2, cy = r.y + h * 0.42;
    litPlate(p, r, cell, w * 0.3, kFitBrass, kFitBrassDark);
    deco(p.circle(cx, r.y + h * 0.1, w * 0.07, kFitBrassDark));
    deco(p.circle(cx, r.bottom() - h * 0.1, w * 0.07, kFitBrassDark));
    deco(p.circle(cx, cy, w * 0.17, kFitDepth));
    deco(p.polygon({{cx - w * 0.08, cy},
                    {cx + w * 0.08, cy},
                    {cx + w * 0.15, cy + h * 0.3},
                    {cx - w * 0.15, cy + h * 0.3}},
                   kFitDepth));
    return Painter::rounded(r, w * 0.3);
}

std::vector<Point> slotPlate(Painter& p, Rect cell) {
    double w = cell.w * 0.85, h = std::min(cell.h * 0.7, w * 0.6);
    Rect r = centredIn(cell, w, h);
    litPlate(p, r, cell, 6, kFitSteel, kFitSteelDark);
    double sh = std::max(6.0, h * 0.16);
    Rect gap = centredIn(r, w * 0.7, sh);
    deco(p.rect(gap, kFitDepth, {}, 0, sh / 2));
    deco(p.line({gap.x + sh / 2, gap.bottom() + 1}, {gap.right() - sh / 2, gap.bottom() + 1},
                rgb(0xFFFFFF, 120), 1.5));
    return Painter::rounded(r, 6);
}

std::vector<Point> emptySocket(Painter& p, Rect cell) {
    double d = std::min(cell.w, cell.h) * 0.86;
    Rect r = centredIn(cell, d, d);
    Point c{r.x + d / 2, r.y + d / 2};
    shadowUnder(p, r, cell, 0, true);
    deco(p.linear(Painter::ellipsePoints(r), {r.x, r.y}, kFitSteel, {r.x, r.bottom()}, kFitSteelDark));
    Rect in = centredIn(r, d * 0.66, d * 0.66);
    deco(p.radial(Painter::ellipsePoints(in), {c.x, c.y + d * 0.08}, d * 0.33, rgb(0x3A2E22), kFitDepth));
    deco(p.ellipse(in, {}, rgb(0x000000, 160), 2));
    return Painter::ellipsePoints(r);
}

std::vector<Point> wallHook(Painter& p, Rect cell) {
    double s = std::min(cell.w, cell.h * 0.8);
    Rect r = centredIn(cell, s, s * 1.2);
    double cx = r.x + r.w / 2, t = std::max(3.0, s * 0.09), lift = std::min(3.0, s * 0.03);
    Rect base = {cx - s * 0.16, r.y, s * 0.32, s * 0.22};
    litPlate(p, base, cell, 4, kFitBrass, kFitBrassDark);
    // The stem down from the plate and the hook's curl, as a thick brass line.
    Path curl;
    double rad = s * 0.2, by = r.bottom() - rad - t;
    curl.moveTo({cx, base.bottom() - 2}).lineTo({cx, by}).arc({cx - rad, by}, rad, 0, 180);
    curl.lineTo({cx - 2 * rad, by - rad * 0.6});
    const auto& pts = curl.points();
    for (size_t i = 1; i < pts.size(); ++i)
        deco(p.line({pts[i - 1].x + lift * 0.6, pts[i - 1].y + lift},
                    {pts[i].x + lift * 0.6, pts[i].y + lift}, kFitShadow, t));
    for (size_t i = 1; i < pts.size(); ++i)
        deco(p.line(pts[i - 1], pts[i], kFitBrassDark, t));
    for (size_t i = 1; i < pts.size(); ++i)
        deco(p.line({pts[i - 1].x - t * 0.2, pts[i - 1].y - t * 0.2},
                    {pts[i].x - t * 0.2, pts[i].y - t * 0.2}, kFitBrass, t * 0.5));
    return Painter::corners({cx - 2 * rad - t, r.y, 2 * rad + s * 0.16 + t, r.h});
}

std::vector<Point> emptyDish(Painter& p, Rect cell) {
    double w = cell.w * 0.9, h = std::min(cell.h * 0.8, w * 0.45);
    Rect r = centredIn(cell, w, h);
    shadowUnder(p, r, cell, 0, true);
    deco(p.linear(Painter::ellipsePoints(r), {r.x, r.y}, rgb(0xF7F5EE), {r.x, r.bottom()}, rgb(0xC9C6BA)));
    deco(p.ellipse(r, {}, rgb(0x8F8B7E), 2));
    Rect in = centredIn(r, w * 0.62, h * 0.58);
    deco(p.ellipse(in, rgb(0xE4E1D6), rgb(0xB5B1A4), 1.5));
    return Painter::ellipsePoints(r);
}

std::vector<Point> darkHole(Painter& p, Rect cell) {
    double w = cell.w * 0.9, h = std::min(cell.h * 0.8, w * 0.55);
    Rect r = centredIn(cell, w, h);
    Point c{r.x + w / 2, r.y + h / 2};
    deco(p.radial(Painter::ellipsePoints(r), {c.x, c.y + h * 0.15}, w / 2, rgb(0x2E2318), kFitDepth));
    deco(p.ellipse(r, {}, rgb(0x000000, 150), 3));
    return Painter::ellipsePoints(r);
}

} // namespace

void drawFitting(Painter& p, Fitting f, Rect box) {
    double s = std::min(box.w, box.h), cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    Rect sq{cx - s / 2, cy - s / 2, s, s};
    std::vector<Shape> shapes;
    Painter q(shapes);
    std::vector<Point> o;
    switch (f) {
    case Fitting::Keyhole:
        o = plateKeyhole(q, box);
        break;
    case Fitting::Slot:
        o = slotPlate(q, box);
        break;
    case Fitting::Socket:
        o = emptySocket(q, box);
        break;
    case Fitting::Hook:
        o = wallHook(q, box);
        break;
    case Fitting::Plate:
        o = emptyDish(q, box);
        break;
    case Fitting::Hole:
        o = darkHole(q, box);
        break;
    case Fitting::Dial:
        o = Painter::ellipsePoints(inset(sq, s * 0.03));
        dial(q, cx, cy, s * 0.38, kSteel);
        break;
    case Fitting::Knob:
        o = Painter::ellipsePoints(inset(sq, s * 0.03));
        knob(q, cx - s * 0.04, cy - s * 0.05, s * 0.36, kBrass.body);
        break;
    case Fitting::Screw:
        o = Painter::ellipsePoints(inset(sq, s * 0.03));
        screw(q, cx, cy, s * 0.45, kSteel);
        break;
    }
    p.polygon(o, Color{});
    for (Shape& sh : shapes) {
        sh.hit = false;
        p.rect({}, {}) = std::move(sh);
    }
}

void hoverOutline(Painter& p, const std::vector<Point>& pts) {
    if (pts.size() < 3) return;
    // A soft warm halo and a bright line along the outline.
    for (auto [w, a] : {std::pair{9.0, 40}, {5.0, 90}, {2.5, 230}})
        for (size_t i = 0; i < pts.size(); ++i) {
            Shape& s = p.line(pts[i], pts[(i + 1) % pts.size()], Color::rgb(0xFFF1B8, uint8_t(a)), w);
            s.hit = false;
            s.blur = w > 3 ? w * 0.6 : 0;
        }
    for (const Point& q : pts)
        p.circle(q.x, q.y, 1.25, Color::rgb(0xFFF1B8, 230)).hit = false;
}

void drawChevron(Painter& p, Rect box, Chevron d) {
    double edge = std::max(1.0, std::min(box.w, box.h) * 0.03);
    double r = std::min(box.w, box.h) / 2 - edge / 2;
    double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // The round plate takes the press.
    p.ellipse({cx - r, cy - r, 2 * r, 2 * r}, Color::rgb(0x101418, 110), Color::rgb(0xFFFFFF, 90), edge);
    double s = r * 0.42, t = std::max(2.0, r * 0.16);
    std::vector<Point> pts;
    if (d == Chevron::Left)
        pts = {{cx + s * 0.45, cy - s}, {cx - s * 0.55, cy}, {cx + s * 0.45, cy + s}};
    else if (d == Chevron::Right)
        pts = {{cx - s * 0.45, cy - s}, {cx + s * 0.55, cy}, {cx - s * 0.45, cy + s}};
    else
        pts = {{cx - s, cy - s * 0.45}, {cx, cy + s * 0.55}, {cx + s, cy - s * 0.45}};
    for (Color c : {Color::rgb(0x000000, 70), Color::rgb(0xFFFFFF, 220)}) {
        double off = c.r == 0 ? t * 0.3 : 0;
        for (int i = 0; i < 2; ++i) {
            Shape& l =
                p.line({pts[i].x + off, pts[i].y + off}, {pts[i + 1].x + off, pts[i + 1].y + off}, c, t);
            l.hit = false;
        }
        p.circle(pts[1].x + off, pts[1].y + off, t / 2, c).hit = false;
    }
}

void drawPageRoom(Painter& p, Rect area, const Theme& theme, bool doorOpen) {
    RoomBox box = roomBox(area);
    drawRoom(p, box, theme);
    auto at = [&](double x, double y, double w, double h) { return Rect{area.x + x, y, w, h}; };
    drawPiece(p, "window", at(150, area.y + 112, 130, 168));
    drawPiece(p, "bookcase", at(148, box.floorY() - 220, 136, 220));
    drawPiece(p, "door", at(1000, box.floorY() - 300, 128, 300), {.open = doorOpen});
    if (theme.rug.a == 0) drawPiece(p, "rug", at(400, area.y + 560, 480, 110));
}

} // namespace engine::scenery
