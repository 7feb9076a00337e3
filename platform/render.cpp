#include "platform/render.h"

#include "platform/log.h"
#include "platform/stage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace plat {

namespace {

constexpr Color kBarColor = Color::rgb(0x15171C);
constexpr Color kStageColor = Color::rgb(0xF7F4EE);

constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The colour emoji font is a bitmap font with one strike, at this size.
constexpr int kEmojiStrike = 109;

constexpr size_t kTextCacheLimit = 512;
constexpr size_t kPictureCacheLimit = 160;
constexpr size_t kStretchedCacheLimit = 48;
constexpr int kMaxFontPixels = 400;

// ---------------------------------------------------------------- small vector maths

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
double length(Point a) {
    return std::sqrt(dot(a, a));
}
Point unit(Point a) {
    double l = length(a);
    return l > 1e-12 ? a * (1.0 / l) : Point{};
}

SDL_Color toSdl(Color c, double alpha) {
    double a = std::clamp(c.a * alpha, 0.0, 255.0);
    return {c.r, c.g, c.b, uint8_t(std::lround(a))};
}

SDL_Color withAlpha(SDL_Color c, double factor) {
    return {c.r, c.g, c.b, uint8_t(std::lround(std::clamp(c.a * factor, 0.0, 255.0)))};
}

double signedArea(const std::vector<Point>& pts) {
    double s = 0;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        s += cross(pts[j], pts[i]);
    return s / 2;
}

// Drops repeated points (and a closing point equal to the first), which
// would give edges without a direction.
std::vector<Point> cleaned(std::vector<Point> pts) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const Point& p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (out.empty() || length(p - out.back()) > 1e-6) out.push_back(p);
    }
    while (out.size() > 1 && length(out.front() - out.back()) <= 1e-6)
        out.pop_back();
    return out;
}

bool isConvex(const std::vector<Point>& pts) {
    int sign = 0;
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        double c = cross(pts[(i + 1) % n] - pts[i], pts[(i + 2) % n] - pts[(i + 1) % n]);
        if (std::fabs(c) < 1e-9) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
    double d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Triangles of a simple polygon by ear clipping, as index triples. A polygon
// that crosses itself gets the rest of its area as a fan.
std::vector<std::array<size_t, 3>> triangulate(const std::vector<Point>& pts, bool convex) {
    std::vector<std::array<size_t, 3>> tris;
    size_t n = pts.size();
    if (n < 3) return tris;
    if (convex) {
        for (size_t i = 1; i + 1 < n; ++i)
            tris.push_back({0, i, i + 1});
        return tris;
    }
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i)
        idx[i] = i;
    double orient = signedArea(pts) >= 0 ? 1 : -1;
    size_t guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        bool clipped = false;
        size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            size_t ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            Point a = pts[ia], b = pts[ib], c = pts[ic];
            if (cross(b - a, c - b) * orient <= 1e-12) continue; // reflex or flat corner
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                size_t q = idx[k];
                if (q == ia || q == ib || q == ic) continue;
                if (insideTriangle(pts[q], a, b, c)) empty = false;
            }
            if (!empty) continue;
            tris.push_back({ia, ib, ic});
            idx.erase(idx.begin() + long(i));
            clipped = true;
            break;
        }
        ++guard;
        if (!clipped) break;
    }
    for (size_t i = 1; i + 1 < idx.size(); ++i)
        tris.push_back({idx[0], idx[i], idx[i + 1]});
    return tris;
}

// The outward offset direction of each corner of a closed outline: the
// miter vector, one unit from each edge, its length capped at sharp corners.
std::vector<Point> miters(const std::vector<Point>& pts) {
    size_t n = pts.size();
    std::vector<Point> out(n);
    double orient = signedArea(pts) >= 0 ? 1 : -1;
    auto normal = [&](Point a, Point b) {
        Point d = unit(b - a);
        return Point{d.y, -d.x} * orient;
    };
    for (size_t i = 0; i < n; ++i) {
        Point n1 = normal(pts[(i + n - 1) % n], pts[i]);
        Point n2 = normal(pts[i], pts[(i + 1) % n]);
        Point bis = unit(n1 + n2);
        if (length(bis) < 0.5) bis = n1; // the outline doubles back
        double c = std::max(dot(bis, n1), 0.35);
        out[i] = bis * (1.0 / c);
    }
    return out;
}

// A closed outline with an offset direction at each point; bands between
// two offsets of it make fringes, strokes and halos.
struct Ring {
    std::vector<Point> base, dir;
};

Ring miterRing(const std::vector<Point>& pts) {
    return {pts, miters(pts)};
}

// The convex hull of a set of points (monotone chain), without collinear points.
std::vector<Point> convexHull(std::vector<Point> pts) {
    std::sort(pts.begin(), pts.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<Point> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 1] - h[k - 2], pts[i] - h[k - 2]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 1] - h[k - 2], pts[i - 1] - h[k - 2]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// A convex outline grown by round corners: each corner becomes a fan of unit
// directions from one edge normal to the next.
Ring roundRing(const std::vector<Point>& hull) {
    Ring r;
    size_t n = hull.size();
    if (n == 0) return r;
    if (n == 1) {
        for (int k = 0; k < 24; ++k) {
            double t = k * 2 * M_PI / 24;
            r.base.push_back(hull[0]);
            r.dir.push_back({std::cos(t), std::sin(t)});
        }
        return r;
    }
    double orient = signedArea(hull) >= 0 ? 1 : -1;
    auto normal = [&](Point a, Point b) {
        Point d = unit(b - a);
        return Point{d.y, -d.x} * orient;
    };
    for (size_t i = 0; i < n; ++i) {
        Point n1 = normal(hull[(i + n - 1) % n], hull[i]);
        Point n2 = normal(hull[i], hull[(i + 1) % n]);
        double a1 = std::atan2(n1.y, n1.x), a2 = std::atan2(n2.y, n2.x);
        double sweep = a2 - a1;
        // Turn the short way round, in the outline's direction.
        while (sweep * orient < 0)
            sweep += 2 * M_PI * orient;
        if (std::fabs(sweep) > 2 * M_PI - 1e-9) sweep = 0;
        int steps = std::max(1, int(std::ceil(std::fabs(sweep) / (M_PI / 10))));
        for (int k = 0; k <= steps; ++k) {
            double t = a1 + sweep * k / steps;
            r.base.push_back(hull[i]);
            r.dir.push_back({std::cos(t), std::sin(t)});
        }
    }
    return r;
}

// ---------------------------------------------------------------- paint

// What a fill is at each point of target space: one colour, or a gradient
// worked out in the shape's own space (so it turns and stretches with the
// shape). A gradient whose ends meet fills with its second colour.
struct Paint {
    SDL_Color plain{};
    Gradient g;         // in shape space; kind None: plain
    Matrix toTarget;    // shape space to target pixels
    Matrix toShape;     // and back
    double alpha = 1;   // the shape's own fading
    double length2 = 0; // linear: |to - from|^2; radial: the radius squared

    static Paint flat(SDL_Color c) {
        Paint p;
        p.plain = c;
        return p;
    }
    static Paint of(const Shape& s, const Matrix& m, double alpha) {
        Paint p = flat(toSdl(s.fill, alpha));
        if (!s.gradient.on()) return p;
        Point d = s.gradient.to - s.gradient.from;
        double l2 = dot(d, d);
        if (!(l2 > 1e-12) || !std::isfinite(l2) || std::fabs(m.a * m.d - m.b * m.c) < 1e-12) {
            p.plain = toSdl(s.gradient.b, alpha);
            return p;
        }
        p.g = s.gradient;
        p.toTarget = m;
        p.toShape = m.inverted();
        p.alpha = alpha;
        p.length2 = l2;
        return p;
    }

    bool gradient() const { return g.kind != Gradient::Kind::None; }
    bool shows() const { return gradient() ? alpha > 0 && (g.a.a > 0 || g.b.a > 0) : plain.a > 0; }

    // How far from the first colour to the second a point of shape space is, 0 to 1.
    double along(Point q) const {
        Point v = q - g.from;
        double t = g.kind == Gradient::Kind::Linear ? dot(v, g.to - g.from) / length2
                                                    : std::sqrt(dot(v, v) / length2);
        return std::clamp(t, 0.0, 1.0);
    }
    SDL_Color at(Point p) const {
        if (!gradient()) return plain;
        double t = along(toShape.apply(p));
        auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
        Color c{mix(g.a.r, g.b.r), mix(g.a.g, g.b.g), mix(g.a.b, g.b.b), mix(g.a.a, g.b.a)};
        return toSdl(c, alpha);
    }

    // Convex cells of target space (covering the given outline) inside each
    // of which the gradient is a plane over the triangles drawn, so that colours
    // given at the corners and blended across each triangle show it. Linear: the
    // band between its two ends and what lies before and past them, exact.
    // Radial: thin sectors of the disc, each a triangle from the centre (along
    // a ray the colour changes evenly; across one it bends by at most
    // 1 - cos(half a sector), under half a percent), and past the rim, where it
    // is the second colour throughout.
    std::vector<std::vector<Point>> cells(const std::vector<Point>& outline) const {
        std::vector<std::vector<Point>> out;
        std::vector<Point> q(outline.size());
        for (size_t i = 0; i < outline.size(); ++i)
            q[i] = toShape.apply(outline[i]);
        auto mapped = [&](std::initializer_list<Point> pts) {
            std::vector<Point> c;
            for (Point p : pts)
                c.push_back(toTarget.apply(p));
            out.push_back(std::move(c));
        };
        if (g.kind == Gradient::Kind::Linear) {
            Point d = g.to - g.from, n = unit(Point{-d.y, d.x});
            double lo = 1, hi = 0, reach = 1;
            for (Point p : q) {
                double t = dot(p - g.from, d) / length2;
                lo = std::min(lo, t), hi = std::max(hi, t);
                reach = std::max(reach, std::fabs(dot(p - g.from, n)) + 1);
            }
            if (lo >= 0 && hi <= 1) return out; // the gradient is a plane over it all
            double margin = 0.01 + (hi - lo) * 0.01;
            double cuts[4] = {lo - margin, 0, 1, hi + margin};
            for (int k = 0; k < 3; ++k) {
                double t0 = std::max(cuts[k], lo - margin), t1 = std::min(cuts[k + 1], hi + margin);
                if (t1 <= t0) continue;
                Point a = g.from + d * t0, b = g.from + d * t1;
                mapped({a - n * reach, b - n * reach, b + n * reach, a + n * reach});
            }
            return out;
        }
        double r = std::sqrt(length2), far = 0;
        for (Point p : q)
            far = std::max(far, length(p - g.from));
        int sectors = std::clamp(int(std::ceil(r * toTarget.scale() / 2)), 16, 64);
        double half = std::cos(M_PI / sectors);
        if (far < r * half) { // wholly inside the rim: only the sectors
            far = 0;
        } else {
            far = std::max(far, r) / half + 1;
        }
        for (int k = 0; k < sectors; ++k) {
            double t0 = 2 * M_PI * k / sectors, t1 = 2 * M_PI * (k + 1) / sectors;
            Point e0{std::cos(t0), std::sin(t0)}, e1{std::cos(t1), std::sin(t1)};
            Point c = g.from;
            mapped({c, c + e0 * r, c + e1 * r});
            if (far > 0) mapped({c + e0 * r, c + e0 * far, c + e1 * far, c + e1 * r});
        }
        return out;
    }
};

// ---------------------------------------------------------------- triangle batch

// Untextured triangles waiting to go to the renderer in one call. Flushed
// before anything textured is drawn, so the drawing order holds. Opaque
// triangles go in batches of their own without blending, which the software
// rasteriser fills directly instead of through a blended copy.
class Mesh {
  public:
    explicit Mesh(SDL_Renderer* r) : r_(r) {}
    void tri(Point a, SDL_Color ca, Point b, SDL_Color cb, Point c, SDL_Color cc) {
        if (ca.a == 0 && cb.a == 0 && cc.a == 0) return;
        bool opaque = ca.a == 255 && cb.a == 255 && cc.a == 255;
        if (opaque != opaque_ || v_.size() > 60000) flush();
        opaque_ = opaque;
        push(a, ca), push(b, cb), push(c, cc);
    }
    void quad(Point a, SDL_Color ca, Point b, SDL_Color cb, Point c, SDL_Color cc, Point d, SDL_Color cd) {
        tri(a, ca, b, cb, c, cc);
        tri(a, ca, c, cc, d, cd);
    }
    // The band between offsets o0 and o1 of a ring, in the paint of the
    // ring's own points faded by f0 and f1.
    void band(const Ring& r, double o0, double f0, double o1, double f1, const Paint& paint) {
        size_t n = r.base.size();
        std::vector<SDL_Color> colours(n);
        for (size_t i = 0; i < n; ++i)
            colours[i] = paint.at(r.base[i]);
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            Point a0 = r.base[i] + r.dir[i] * o0, a1 = r.base[i] + r.dir[i] * o1;
            Point b0 = r.base[j] + r.dir[j] * o0, b1 = r.base[j] + r.dir[j] * o1;
            quad(a0, withAlpha(colours[i], f0), a1, withAlpha(colours[i], f1), b1, withAlpha(colours[j], f1),
                 b0, withAlpha(colours[j], f0));
        }
    }
    void flush() {
        if (v_.empty()) return;
        SDL_SetRenderDrawBlendMode(r_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r_, nullptr, v_.data(), int(v_.size()), nullptr, 0);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        v_.clear();
    }

  private:
    void push(Point p, SDL_Color c) { v_.push_back({{float(p.x), float(p.y)}, c, {0, 0}}); }
    SDL_Renderer* r_;
    bool opaque_ = false;
    std::vector<SDL_Vertex> v_;
};

// A soft edge: the band from offset `from` over `width` (negative: inward),
// fading the paint from full to nothing, faster near its start. Halos and
// blurred edges are drawn with it.
void feather(Mesh& mesh, const Ring& r, double from, double width, const Paint& paint) {
    mesh.band(r, from, 1, from + width / 2, 0.35, paint);
    mesh.band(r, from + width / 2, 0.35, from + width, 0, paint);
}

// The area of a closed outline in its paint, the corners of each triangle
// coloured where they stand.
void fillArea(Mesh& mesh, const std::vector<Point>& pts, const Paint& paint, bool convex) {
    auto tris = triangulate(pts, convex);
    if (!paint.gradient()) {
        for (auto& t : tris)
            mesh.tri(pts[t[0]], paint.plain, pts[t[1]], paint.plain, pts[t[2]], paint.plain);
        return;
    }
    auto fan = [&](const std::vector<Point>& piece) {
        if (piece.size() < 3) return;
        SDL_Color c0 = paint.at(piece[0]), prev = paint.at(piece[1]);
        for (size_t i = 2; i < piece.size(); ++i) {
            SDL_Color c = paint.at(piece[i]);
            mesh.tri(piece[0], c0, piece[i - 1], prev, piece[i], c);
            prev = c;
        }
    };
    std::vector<std::vector<Point>> cells = paint.cells(pts);
    std::vector<std::vector<Point>> pieces;
    if (convex)
        pieces.push_back(pts);
    else
        for (auto& t : tris)
            pieces.push_back({pts[t[0]], pts[t[1]], pts[t[2]]});
    if (cells.empty()) {
        for (const auto& piece : pieces)
            fan(piece);
        return;
    }
    auto boxOf = [](const std::vector<Point>& v) {
        std::array<double, 4> b{v[0].x, v[0].y, v[0].x, v[0].y};
        for (const Point& p : v)
            b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
        return b;
    };
    std::vector<std::array<double, 4>> cellBoxes;
    for (const auto& c : cells)
        cellBoxes.push_back(boxOf(c));
    for (const auto& piece : pieces) {
        auto pb = boxOf(piece);
        for (size_t k = 0; k < cells.size(); ++k) {
            const auto& cb = cellBoxes[k];
            if (cb[0] > pb[2] || cb[2] < pb[0] || cb[1] > pb[3] || cb[3] < pb[1]) continue;
            fan(clipPolygon(piece, cells[k]));
        }
    }
}

// Fills a closed outline with smooth edges: the area shrinks by half a pixel
// and a one-pixel band fades out across the edge. A soft edge (blur, in
// target pixels) fades the paint out from the outline over that width instead.
void fillOutline(Mesh& mesh, std::vector<Point> pts, const Paint& paint, bool convex, double blur = 0) {
    pts = cleaned(std::move(pts));
    if (pts.size() < 3 || !paint.shows()) return;
    if (!convex) convex = isConvex(pts);
    if (blur >= 1) {
        fillArea(mesh, pts, paint, convex);
        // A convex outline grows round corners, as a blur would; another one
        // grows along its mitred corners.
        feather(mesh, convex ? roundRing(convexHull(pts)) : miterRing(pts), 0, blur, paint);
        return;
    }
    Ring ring = miterRing(pts);
    double l = pts[0].x, r = l, t = pts[0].y, b = t;
    for (const Point& p : pts)
        l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    double inset = std::min(r - l, b - t) >= 2 ? 0.5 : 0;
    std::vector<Point> inner(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        inner[i] = pts[i] - ring.dir[i] * inset;
    fillArea(mesh, inner, paint, convex);
    mesh.band(ring, -inset, 1, 1 - inset, 0, paint);
}

// Strokes a closed outline, centred on it, with smooth edges. Hairlines are
// drawn one pixel wide and fainter.
void strokeOutline(Mesh& mesh, std::vector<Point> pts, double width, SDL_Color c) {
    pts = cleaned(std::move(pts));
    if (pts.size() < 2 || c.a == 0 || width <= 0) return;
    if (width < 1) c = withAlpha(c, width), width = 1;
    Ring ring = miterRing(pts);
    double h = width / 2;
    Paint paint = Paint::flat(c);
    mesh.band(ring, -h - 0.5, 0, -h + 0.5, 1, paint);
    if (width > 1) mesh.band(ring, -h + 0.5, 1, h - 0.5, 1, paint);
    mesh.band(ring, h - 0.5, 1, h + 0.5, 0, paint);
}

// A segment of a thick line with round caps, as a convex outline.
std::vector<Point> capsule(Point a, Point b, double width) {
    Point d = unit(b - a);
    if (length(d) == 0) d = {1, 0};
    Point n{-d.y, d.x};
    double h = width / 2;
    int steps = std::clamp(int(h), 4, 16);
    std::vector<Point> out;
    for (int k = 0; k <= steps; ++k) {
        double t = M_PI * k / steps; // half circle round b
        out.push_back(b + n * (h * std::cos(t)) + d * (h * std::sin(t)));
    }
    for (int k = 0; k <= steps; ++k) {
        double t = M_PI * k / steps; // half circle round a
        out.push_back(a - n * (h * std::cos(t)) - d * (h * std::sin(t)));
    }
    return out;
}

// How much one unit of the shape's x and y axes measures in target pixels.
double scaleX(const Matrix& m) {
    return std::hypot(m.a, m.b);
}
double scaleY(const Matrix& m) {
    return std::hypot(m.c, m.d);
}
bool axisAligned(const Matrix& m) {
    return std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
}

// The outline of a rect, rounded rect or ellipse (in target pixels), with
// enough points for its size on screen.
std::vector<Point> outlineOf(const Shape& s, const Matrix& m) {
    std::vector<Point> pts;
    double px = std::max(scaleX(m), scaleY(m));
    if (s.kind == ShapeKind::Rect) {
        const Rect& b = s.box;
        double r = std::min({s.radius, b.w / 2, b.h / 2});
        if (r <= 0) {
            for (Point p : {Point{b.x, b.y}, Point{b.right(), b.y}, Point{b.right(), b.bottom()},
                            Point{b.x, b.bottom()}})
                pts.push_back(m.apply(p));
            return pts;
        }
        int steps = std::clamp(int(r * px / 2) + 2, 3, 24);
        Point centres[4] = {{b.right() - r, b.y + r},
                            {b.right() - r, b.bottom() - r},
                            {b.x + r, b.bottom() - r},
                            {b.x + r, b.y + r}};
        for (int corner = 0; corner < 4; ++corner) {
            double start = -M_PI / 2 + corner * M_PI / 2;
            for (int k = 0; k <= steps; ++k) {
                double t = start + (M_PI / 2) * k / steps;
                pts.push_back(m.apply(centres[corner] + Point{std::cos(t), std::sin(t)} * r));
            }
        }
        return pts;
    }
    if (s.kind == ShapeKind::Ellipse) {
        double rx = s.box.w / 2, ry = s.box.h / 2;
        Point c{s.box.x + rx, s.box.y + ry};
        int steps = std::clamp(int(M_PI * (rx + ry) * px / 4), 16, 160);
        for (int k = 0; k < steps; ++k) {
            double t = 2 * M_PI * k / steps;
            pts.push_back(m.apply({c.x + rx * std::cos(t), c.y + ry * std::sin(t)}));
        }
        return pts;
    }
    for (const Point& p : s.points)
        pts.push_back(m.apply(p));
    return pts;
}

// ---------------------------------------------------------------- pictures in memory

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px; // RGBA, row-major
};

Image imageFromSurface(SDL_Surface* s) {
    Image img;
    if (!s) return img;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!conv) return img;
    img.w = conv->w, img.h = conv->h;
    img.px.resize(size_t(img.w) * img.h * 4);
    SDL_LockSurface(conv);
    for (int y = 0; y < img.h; ++y)
        std::memcpy(&img.px[size_t(y) * img.w * 4],
                    static_cast<uint8_t*>(conv->pixels) + size_t(y) * conv->pitch, size_t(img.w) * 4);
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return img;
}

// The smallest part holding every pixel that is not fully transparent.
Image cropped(const Image& img) {
    int l = img.w, t = img.h, r = -1, b = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.px[(size_t(y) * img.w + x) * 4 + 3] > 0) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
    Image out;
    if (r < 0) return out;
    out.w = r - l + 1, out.h = b - t + 1;
    out.px.resize(size_t(out.w) * out.h * 4);
    for (int y = 0; y < out.h; ++y)
        std::memcpy(&out.px[size_t(y) * out.w * 4], &img.px[(size_t(y + t) * img.w + l) * 4],
                    size_t(out.w) * 4);
    return out;
}

// Shrinks by averaging the source area under each target pixel (weighted by
// alpha, so transparent edges do not darken), which keeps small pictures sharp.
Image shrunk(const Image& src, int w, int h) {
    Image out;
    out.w = w, out.h = h;
    out.px.assign(size_t(w) * h * 4, 0);
    double fx = double(src.w) / w, fy = double(src.h) / h;
    for (int y = 0; y < h; ++y) {
        double y0 = y * fy, y1 = (y + 1) * fy;
        for (int x = 0; x < w; ++x) {
            double x0 = x * fx, x1 = (x + 1) * fx;
            double acc[4] = {0, 0, 0, 0}, area = 0;
            for (int sy = int(y0); sy < std::min(src.h, int(std::ceil(y1))); ++sy) {
                double wy = std::min(y1, sy + 1.0) - std::max(y0, double(sy));
                for (int sx = int(x0); sx < std::min(src.w, int(std::ceil(x1))); ++sx) {
                    double wx = std::min(x1, sx + 1.0) - std::max(x0, double(sx));
                    double wgt = wx * wy;
                    const uint8_t* p = &src.px[(size_t(sy) * src.w + sx) * 4];
                    double a = p[3] * wgt;
                    acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
                    area += wgt;
                }
            }
            uint8_t* q = &out.px[(size_t(y) * w + x) * 4];
            if (acc[3] > 0) {
                for (int k = 0; k < 3; ++k)
                    q[k] = uint8_t(std::clamp(acc[k] / acc[3], 0.0, 255.0));
                q[3] = uint8_t(std::clamp(acc[3] / std::max(area, 1e-9), 0.0, 255.0));
            }
        }
    }
    return out;
}

Image silhouette(Image img) {
    for (size_t i = 0; i < img.px.size(); i += 4)
        img.px[i] = img.px[i + 1] = img.px[i + 2] = 255;
    return img;
}

// ---------------------------------------------------------------- textures

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct Texture {
    TexturePtr tex; // null: could not be made (drawn as a plain box)
    int w = 0, h = 0;
    uint64_t serial = 0; // tells textures apart for as long as the renderer lives
};

Texture makeTexture(SDL_Renderer* r, Image& img) {
    Texture t;
    if (img.w <= 0 || img.h <= 0) return t;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.px.data(), img.w, img.h, 32, img.w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return t;
    t.tex.reset(SDL_CreateTextureFromSurface(r, s));
    SDL_FreeSurface(s);
    if (t.tex) {
        SDL_SetTextureBlendMode(t.tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.tex.get(), SDL_ScaleModeLinear);
        t.w = img.w, t.h = img.h;
    }
    return t;
}

// Least recently used textures are dropped past a fixed count.
template <class Entry> class LruCache {
  public:
    explicit LruCache(size_t limit) : limit_(limit) {}
    Entry* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    Entry& insert(const std::string& key, Entry e) {
        order_.emplace_front(key, std::move(e));
        index_[key] = order_.begin();
        while (order_.size() > limit_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        return order_.front().second;
    }

  private:
    size_t limit_;
    std::list<std::pair<std::string, Entry>> order_;
    std::unordered_map<std::string, typename std::list<std::pair<std::string, Entry>>::iterator> index_;
};

struct PictureEntry {
    Texture colour, shape; // the picture, and its outline in white for halos
};

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

void warnOnce(const std::string& what) {
    static std::vector<std::string> warned;
    if (std::find(warned.begin(), warned.end(), what) != warned.end()) return;
    warned.push_back(what);
    log::warn(what);
}

FontPtr openFont(const char* path, int size) {
    FontPtr f(TTF_OpenFont(path, size));
    if (!f)
        warnOnce(std::string("font missing, drawing plain boxes instead: ") + path + " (" + TTF_GetError() +
                 ")");
    return f;
}

// First code point of a UTF-8 string.
uint32_t firstCodePoint(const std::string& s) {
    if (s.empty()) return 0;
    auto c = static_cast<unsigned char>(s[0]);
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int i = 1; i < len && i < int(s.size()); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

} // namespace

// ---------------------------------------------------------------- renderer

struct Renderer::Impl {
    SDL_Renderer* target;
    FontPtr regular, bold, emoji;
    LruCache<Texture> texts{kTextCacheLimit};
    LruCache<PictureEntry> pictures{kPictureCacheLimit};
    LruCache<Texture> stretched{kStretchedCacheLimit};
    Mesh mesh;
    bool software = false;
    uint64_t serials = 0;
    // The space above and below a text's letters in its lines, in target
    // pixels, by text, size and weight (nullopt: no letter the font measures).
    std::unordered_map<std::string, std::optional<std::pair<double, double>>> inkSpaces;

    Impl(SDL_Renderer* r, uint32_t surfaceFormat) : target(r), mesh(r) {
        if (!TTF_WasInit() && TTF_Init() != 0) warnOnce(std::string("text engine failed: ") + TTF_GetError());
        if (TTF_WasInit()) {
            regular = openFont(kRegularFontPath, 16);
            bold = openFont(kBoldFontPath, 16);
            emoji = openFont(kEmojiFontPath, kEmojiStrike);
        }
        // A renderer over a software surface (no window) keeps its pixels.
        direct = SDL_RenderGetWindow(r) == nullptr;
        if (direct && surfaceFormat != SDL_PIXELFORMAT_UNKNOWN) layerFormat = surfaceFormat;
        SDL_RendererInfo info;
        software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    Texture texture(Image& img) {
        Texture t = makeTexture(target, img);
        t.serial = ++serials;
        return t;
    }

    // A texture stretched to w by h pixels, made once and kept. The software
    // rasteriser samples a stretched copy from where its clip rect cuts it, so
    // a copy cut by a redrawn rectangle would not match one drawn whole;
    // stretched ahead, every copy goes pixel for pixel.
    const Texture* stretchedTo(const Texture& t, int w, int h) {
        std::string key = std::to_string(t.serial) + 'x' + std::to_string(w) + 'x' + std::to_string(h);
        if (Texture* done = stretched.find(key)) return done->tex ? done : nullptr;
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        SDL_QueryTexture(t.tex.get(), &format, nullptr, nullptr, nullptr);
        Texture out;
        out.tex.reset(SDL_CreateTexture(target, format, SDL_TEXTUREACCESS_TARGET, w, h));
        if (out.tex) {
            // Drawn in between, so the target, its viewport (a kept picture
            // of still scenery moves it) and its clip rect are put back.
            SDL_Texture* outside = SDL_GetRenderTarget(target);
            SDL_Rect clip, viewport;
            SDL_RenderGetViewport(target, &viewport);
            SDL_RenderGetClipRect(target, &clip);
            bool clipped = SDL_RenderIsClipEnabled(target);
            SDL_SetRenderTarget(target, out.tex.get());
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(target, 0, 0, 0, 0);
            SDL_RenderClear(target);
            SDL_Texture* src = t.tex.get();
            SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(src, 255, 255, 255);
            SDL_SetTextureAlphaMod(src, 255);
            SDL_RenderCopy(target, src, nullptr, nullptr);
            SDL_SetTextureBlendMode(src, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(target, outside);
            SDL_RenderSetViewport(target, &viewport);
            SDL_RenderSetClipRect(target, clipped ? &clip : nullptr);
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
            SDL_SetTextureBlendMode(out.tex.get(), SDL_BLENDMODE_BLEND);
            out.w = w, out.h = h, out.serial = ++serials;
        }
        Texture& kept = stretched.insert(key, std::move(out));
        return kept.tex ? &kept : nullptr;
    }

    void flush() { mesh.flush(); }

    // A texture over a rect of the shape's own space, tinted and faded by mod.
    // Unrotated textures at their own size go pixel for pixel.
    void drawTexture(const Texture& t, Rect local, const Matrix& m, SDL_Color mod, Point shift = {}) {
        if (!t.tex || mod.a == 0) return;
        flush();
        SDL_Texture* tex = t.tex.get();
        if (axisAligned(m)) {
            Point p = m.apply({local.x, local.y}) + shift;
            SDL_FRect dst{float(p.x), float(p.y), float(local.w * m.a), float(local.h * m.d)};
            if (std::fabs(dst.w - t.w) < 0.5f && std::fabs(dst.h - t.h) < 0.5f) {
                dst = {std::round(dst.x), std::round(dst.y), float(t.w), float(t.h)};
            } else if (software) {
                float x0 = std::round(dst.x), y0 = std::round(dst.y);
                float x1 = std::round(dst.x + dst.w), y1 = std::round(dst.y + dst.h);
                if (x1 <= x0 || y1 <= y0) return;
                const Texture* s = stretchedTo(t, int(x1 - x0), int(y1 - y0));
                if (!s) return;
                tex = s->tex.get();
                dst = {x0, y0, x1 - x0, y1 - y0};
            }
            SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
            SDL_SetTextureAlphaMod(tex, mod.a);
            SDL_RenderCopyF(target, tex, nullptr, &dst);
            return;
        }
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        Point c[4] = {{local.x, local.y},
                      {local.right(), local.y},
                      {local.x, local.bottom()},
                      {local.right(), local.bottom()}};
        SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Point p = m.apply(c[i]) + shift;
            v[i] = {{float(p.x), float(p.y)}, mod, uv[i]};
        }
        int idx[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(target, tex, v, 4, idx, 6);
    }

    // A soft halo made of copies of a white outline texture, shifted round in rings.
    void textureHalo(const Texture& t, Rect local, const Matrix& m, SDL_Color glow, double spread) {
        if (!t.tex || spread <= 0) return;
        const int rings = 3;
        for (int ring = rings; ring >= 1; --ring) {
            double r = spread * ring / rings;
            int dirs = 6 + 4 * ring;
            SDL_Color c = withAlpha(glow, 0.22 * (rings + 1 - ring) / rings);
            for (int k = 0; k < dirs; ++k) {
                double a = 2 * M_PI * (k + 0.5 * ring) / dirs;
                drawTexture(t, local, m, c, {r * std::cos(a), r * std::sin(a)});
            }
        }
    }

    // ------------------------------------------------------------ text

    TTF_Font* fontFor(bool isBold) { return isBold && bold ? bold.get() : regular.get(); }

    struct TextLayout {
        const Texture* tex = nullptr;
        Rect local; // where the texture goes in the shape's space
    };

    TextLayout layoutText(const Shape& s, const Matrix& m) {
        TextLayout out;
        double sy = scaleY(m);
        int px = int(std::lround(s.fontSize * sy));
        if (px < 2 || s.text.empty()) return out;
        px = std::min(px, kMaxFontPixels);
        bool isBold = s.bold && bold;
        TTF_Font* font = fontFor(s.bold);
        if (!font) return out;
        int boxPx = int(std::floor(s.box.w * sy));
        std::string key = s.text + '\x1f' + std::to_string(px) + '\x1f' + (isBold ? "b" : "r") + '\x1f' +
                          std::to_string(boxPx) + '\x1f' + std::to_string(int(s.align));
        Texture* t = texts.find(key);
        if (!t) {
            TTF_SetFontSize(font, px);
            int w = 0, h = 0;
            TTF_SizeUTF8(font, s.text.c_str(), &w, &h);
            bool wrap = s.text.find('\n') != std::string::npos || (boxPx > 0 && w > boxPx);
            SDL_Color white{255, 255, 255, 255};
            SDL_Surface* surf = nullptr;
            if (wrap) {
                TTF_SetFontWrappedAlign(font, s.align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                              : s.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_CENTER);
                uint32_t wrapLength = boxPx > 0 && w > boxPx ? uint32_t(boxPx) : 0; // 0: at line breaks only
                surf = TTF_RenderUTF8_Blended_Wrapped(font, s.text.c_str(), white, wrapLength);
            } else {
                surf = TTF_RenderUTF8_Blended(font, s.text.c_str(), white);
            }
            Image img = imageFromSurface(surf);
            if (surf) SDL_FreeSurface(surf);
            t = &texts.insert(key, texture(img));
            ++stats.textsLaidOut;
        }
        if (!t->tex) return out;
        double w = t->w / sy, h = t->h / sy;
        double x = s.align == Align::Left    ? s.box.x
                   : s.align == Align::Right ? s.box.right() - w
                                             : s.box.x + (s.box.w - w) / 2;
        out.tex = t;
        out.local = {x, s.box.y + (s.box.h - h) / 2, w, h};
        return out;
    }

    void drawText(const Shape& s, const Matrix& m, double alpha) {
        if (!fontFor(s.bold)) {
            plainBox(s, m, alpha);
            return;
        }
        TextLayout l = layoutText(s, m);
        if (l.tex) drawTexture(*l.tex, l.local, m, toSdl(s.fill, alpha));
    }

    // ------------------------------------------------------------ pictures

    struct PictureLayout {
        const PictureEntry* entry = nullptr;
        Rect local;
    };

    PictureEntry renderPicture(const std::string& emojiText, int px) {
        PictureEntry e;
        SDL_Surface* surf = nullptr;
        if (emoji && TTF_GlyphIsProvided32(emoji.get(), firstCodePoint(emojiText))) {
            surf = TTF_RenderUTF8_Blended(emoji.get(), emojiText.c_str(), SDL_Color{255, 255, 255, 255});
        } else if (TTF_Font* f = fontFor(true)) {
            // Not a pictogram the emoji font has: the symbol in plain text.
            TTF_SetFontSize(f, std::clamp(px, 8, kMaxFontPixels));
            surf = TTF_RenderUTF8_Blended(f, emojiText.c_str(), SDL_Color{60, 60, 70, 255});
        }
        Image img = cropped(imageFromSurface(surf));
        if (surf) SDL_FreeSurface(surf);
        if (img.w == 0) return e;
        double f = double(px) / std::max(img.w, img.h);
        if (f < 1)
            img = shrunk(img, std::max(1, int(std::lround(img.w * f))),
                         std::max(1, int(std::lround(img.h * f))));
        e.colour = texture(img);
        Image white = silhouette(img);
        e.shape = texture(white);
        return e;
    }

    PictureLayout layoutPicture(const Shape& s, const Matrix& m) {
        PictureLayout out;
        double sx = scaleX(m), sy = scaleY(m);
        int px = int(std::lround(std::min(s.box.w * sx, s.box.h * sy)));
        if (px < 1 || s.text.empty()) return out;
        px = std::min(px, 1024);
        std::string key = s.text + '\x1f' + std::to_string(px);
        PictureEntry* e = pictures.find(key);
        if (!e) {
            e = &pictures.insert(key, renderPicture(s.text, px));
            ++stats.picturesMade;
        }
        if (!e->colour.tex) return out;
        // Fit into the box keeping the picture's shape, centred.
        double fit = std::min(s.box.w * sx / e->colour.w, s.box.h * sy / e->colour.h);
        double w = e->colour.w * fit / sx, h = e->colour.h * fit / sy;
        out.entry = e;
        out.local = {s.box.x + (s.box.w - w) / 2, s.box.y + (s.box.h - h) / 2, w, h};
        return out;
    }

    void drawPicture(const Shape& s, const Matrix& m, double alpha) {
        if (s.text.empty()) return; // no pictogram: nothing to show, not a missing font
        PictureLayout l = layoutPicture(s, m);
        if (!l.entry) {
            plainBox(s, m, alpha);
            return;
        }
        drawTexture(l.entry->colour, l.local, m, toSdl(Color::rgb(0xFFFFFF), alpha));
    }

    // What stands in for text or a picture when its font is missing.
    void plainBox(const Shape& s, const Matrix& m, double alpha) {
        Shape box;
        box.kind = ShapeKind::Rect;
        box.box = s.box;
        box.radius = 4;
        std::vector<Point> pts = outlineOf(box, m);
        Color c = s.kind == ShapeKind::Text ? s.fill : Color::rgb(0x808080);
        fillOutline(mesh, pts, Paint::flat(toSdl(c, alpha * 0.15)), true);
        strokeOutline(mesh, pts, 1, toSdl(c, alpha * 0.6));
    }

    // ------------------------------------------------------------ geometry

    void drawShape(const Shape& s, const Matrix& m, double alpha) {
        switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::Ellipse:
        case ShapeKind::Polygon: {
            std::vector<Point> pts = outlineOf(s, m);
            if (s.filled())
                fillOutline(mesh, pts, Paint::of(s, m, alpha), s.kind != ShapeKind::Polygon,
                            std::max(s.blur, 0.0) * m.scale());
            if (s.strokeWidth > 0 && !s.stroke.transparent())
                strokeOutline(mesh, pts, s.strokeWidth * m.scale(), toSdl(s.stroke, alpha));
            break;
        }
        case ShapeKind::Line: {
            double w = std::max(s.strokeWidth, 0.0) * m.scale();
            SDL_Color c = toSdl(s.stroke, alpha);
            if (w < 1) c = withAlpha(c, w), w = 1;
            for (size_t i = 1; i < s.points.size(); ++i)
                fillOutline(mesh, capsule(m.apply(s.points[i - 1]), m.apply(s.points[i]), w), Paint::flat(c),
                            true);
            break;
        }
        case ShapeKind::Text:
            drawText(s, m, alpha);
            break;
        case ShapeKind::Picture:
            drawPicture(s, m, alpha);
            break;
        }
    }

    // The outline a halo grows from, in target pixels: the convex hull of
    // what the shape covers.
    std::vector<Point> haloHull(const Shape& s, const Matrix& m) {
        switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::Ellipse:
        case ShapeKind::Polygon: {
            if (!s.filled() && (s.strokeWidth <= 0 || s.stroke.transparent())) return {};
            std::vector<Point> pts = outlineOf(s, m);
            if (s.strokeWidth > 0 && !s.stroke.transparent() && pts.size() >= 3) {
                std::vector<Point> c = cleaned(pts);
                if (c.size() >= 3) {
                    Ring r = miterRing(c);
                    for (size_t i = 0; i < c.size(); ++i)
                        c[i] = c[i] + r.dir[i] * (s.strokeWidth * m.scale() / 2);
                    pts = c;
                }
            }
            return convexHull(pts);
        }
        case ShapeKind::Line: {
            std::vector<Point> pts;
            double w = std::max(s.strokeWidth * m.scale(), 1.0);
            for (size_t i = 1; i < s.points.size(); ++i)
                for (Point p : capsule(m.apply(s.points[i - 1]), m.apply(s.points[i]), w))
                    pts.push_back(p);
            return convexHull(pts);
        }
        default:
            return {};
        }
    }

    void drawHalo(const Shape& s, const Matrix& m, const Glow& g, double alpha, double spread, bool inner) {
        SDL_Color c = toSdl(g.color, std::clamp(g.alpha * g.strength * 0.85, 0.0, 1.0) * alpha);
        if (c.a == 0) return;
        if (s.kind == ShapeKind::Text || s.kind == ShapeKind::Picture) {
            if (inner) return;
            if (s.kind == ShapeKind::Text) {
                if (!fontFor(s.bold)) return;
                TextLayout l = layoutText(s, m);
                if (l.tex) textureHalo(*l.tex, l.local, m, c, spread);
            } else {
                PictureLayout l = layoutPicture(s, m);
                if (l.entry) textureHalo(l.entry->shape, l.local, m, c, spread);
            }
            return;
        }
        if (inner) {
            std::vector<Point> pts = cleaned(outlineOf(s, m));
            if (pts.size() < 3 || !s.filled()) return;
            feather(mesh, miterRing(pts), 0, -spread, Paint::flat(c));
            return;
        }
        std::vector<Point> hull = haloHull(s, m);
        if (hull.empty()) return;
        feather(mesh, roundRing(hull), 0, spread, Paint::flat(c));
    }

    // ------------------------------------------------------------ what a frame draws

    // One thing drawn: a shape, or the halo of a glowing clip's shape. A frame
    // is the list of them in drawing order.
    enum class ItemKind : uint8_t { Body, OuterHalo, InnerHalo, Layer };
    struct Item {
        ItemKind kind = ItemKind::Body;
        size_t shape = 0; // into the frame's shapes
        Matrix m;         // shape space to target pixels
        double alpha = 1;
        const Glow* glow = nullptr;
        double spread = 0;
        SDL_Rect clip{};   // target pixels it is drawn inside
        SDL_Rect bounds{}; // target pixels it may touch, inside clip (empty: none)
        uint64_t hash = 0;
        const Clip* layer = nullptr; // the still scenery it is kept in, if any
        size_t picture = 0;          // a layer's item: into the frame's layers
    };
    // What is kept of the last frame's items to find what changed.
    struct Drawn {
        uint64_t hash;
        SDL_Rect bounds;
    };

    static bool emptyRect(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
    static bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    }
    static SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
        int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
        int r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
        if (r <= l || btm <= t) return {0, 0, 0, 0};
        return {l, t, r - l, btm - t};
    }
    static SDL_Rect join(const SDL_Rect& a, const SDL_Rect& b) {
        if (emptyRect(a)) return b;
        if (emptyRect(b)) return a;
        int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
        return {l, t, std::max(a.x + a.w, b.x + b.w) - l, std::max(a.y + a.h, b.y + b.h) - t};
    }
    static int64_t area(const SDL_Rect& r) { return emptyRect(r) ? 0 : int64_t(r.w) * r.h; }
    // The whole pixels a rect of target space touches, grown by pad.
    static SDL_Rect pixelsOf(const Rect& r, double pad) {
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h))
            return {0, 0, 0, 0};
        double l = std::floor(r.x - pad), t = std::floor(r.y - pad);
        double rr = std::ceil(r.right() + pad), b = std::ceil(r.bottom() + pad);
        auto clampInt = [](double v) { return int(std::clamp(v, -1e8, 1e8)); };
        return {clampInt(l), clampInt(t), clampInt(rr) - clampInt(l), clampInt(b) - clampInt(t)};
    }
    static Rect boundsOfPoints(const std::vector<Point>& pts) {
        if (pts.empty()) return {};
        double l = pts[0].x, r = l, t = pts[0].y, b = t;
        for (const Point& p : pts)
            l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
        return {l, t, std::max(r - l, 1e-6), std::max(b - t, 1e-6)};
    }

    // What a shape's own drawing covers in target pixels (before smoothing).
    // Text and pictures are laid out for it, which their caches make cheap.
    std::optional<Rect> inkOf(const Shape& s, const Matrix& m, double& pad) {
        pad = 0;
        switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::Ellipse:
        case ShapeKind::Polygon: {
            bool stroked = s.strokeWidth > 0 && !s.stroke.transparent();
            if (!s.filled() && !stroked) return std::nullopt;
            if (stroked) pad = std::max(s.strokeWidth * m.scale(), 1.0) / 2;
            // A soft edge reaches its width past the outline.
            if (s.filled() && s.blur > 0) pad = std::max(pad, s.blur * m.scale());
            return boundsOfPoints(outlineOf(s, m));
        }
        case ShapeKind::Line: {
            if (s.points.size() < 2) return std::nullopt;
            std::vector<Point> pts;
            for (const Point& p : s.points)
                pts.push_back(m.apply(p));
            pad = std::max(std::max(s.strokeWidth, 0.0) * m.scale(), 1.0) / 2;
            return boundsOfPoints(pts);
        }
        case ShapeKind::Text:
            if (fontFor(s.bold)) {
                TextLayout l = layoutText(s, m);
                if (!l.tex) return std::nullopt;
                return m.mapRect(l.local);
            }
            break;
        case ShapeKind::Picture: {
            PictureLayout l = layoutPicture(s, m);
            if (l.entry) return m.mapRect(l.local);
            break;
        }
        }
        // The plain box that stands in for text or a picture.
        pad = 1;
        return m.mapRect(s.box);
    }

    SDL_Rect boundsOf(const Item& it, const Shape& s) {
        double pad = 0;
        std::optional<Rect> ink = inkOf(s, it.m, pad);
        if (!ink) return {0, 0, 0, 0};
        // Smoothed edges reach a pixel beyond the outline, and pixel-exact
        // placing of a texture moves it by up to half a pixel.
        pad += 2;
        if (it.kind == ItemKind::OuterHalo) pad += it.spread + 1;
        return meet(pixelsOf(*ink, pad), it.clip);
    }

    uint64_t hashOf(const Item& it, const Shape& s) {
        DrawHash h;
        h.integer(int(it.kind));
        h.shape(s);
        h.matrix(it.m);
        h.num(it.alpha);
        for (int v : {it.clip.x, it.clip.y, it.clip.w, it.clip.h})
            h.integer(v);
        if (it.glow) {
            h.colour(it.glow->color);
            for (double d : {it.glow->alpha, it.glow->strength, it.spread})
                h.num(d);
        }
        return h.value();
    }

    // The frame's items, in drawing order, from the stage's shapes.
    void buildItems(const std::vector<Stage::StageShape>& shapes, const SDL_Rect& vp, const Matrix& view,
                    double k, std::vector<Item>& items) {
        // The outermost glowing clip and the outermost still scenery each
        // shape belongs to, if any.
        std::vector<const Clip*> glowOf(shapes.size(), nullptr), layerOf(shapes.size(), nullptr);
        for (size_t i = 0; i < shapes.size(); ++i)
            for (const Clip* c = shapes[i].owner; c; c = c->parent()) {
                if (c->glow) glowOf[i] = c;
                if (c->cacheLayer) layerOf[i] = c;
            }

        // The clip rect of a shape in target pixels (the viewport when none).
        auto clipOf = [&](const std::optional<Rect>& clip) {
            if (!clip) return vp;
            Rect r = view.mapRect(*clip);
            int l = int(std::floor(r.x)), t = int(std::floor(r.y));
            int rr = int(std::ceil(r.right())), b = int(std::ceil(r.bottom()));
            l = std::max(l, vp.x), t = std::max(t, vp.y);
            rr = std::min(rr, vp.x + vp.w), b = std::min(b, vp.y + vp.h);
            return SDL_Rect{l, t, std::max(0, rr - l), std::max(0, b - t)};
        };
        // What an item may touch follows from what its hash covers, so an
        // item drawn alike last frame gives its rectangle again: looked for
        // where the last frame's list stands, then anywhere in it.
        std::vector<Drawn> built;
        built.reserve(lastBuilt.size());
        size_t next = 0;
        std::unordered_map<uint64_t, size_t> where;
        auto knownBounds = [&](uint64_t hash) -> std::optional<SDL_Rect> {
            if (next < lastBuilt.size() && lastBuilt[next].hash == hash) return lastBuilt[next++].bounds;
            if (where.empty())
                for (size_t i = 0; i < lastBuilt.size(); ++i)
                    where.emplace(lastBuilt[i].hash, i);
            auto found = where.find(hash);
            if (found == where.end()) return std::nullopt;
            next = found->second + 1;
            return lastBuilt[found->second].bounds;
        };
        auto add = [&](ItemKind kind, size_t j, const Glow* glow, double spread) {
            Item it;
            it.kind = kind;
            it.shape = j;
            it.m = shapes[j].m.then(view);
            it.alpha = shapes[j].alpha;
            it.clip = clipOf(shapes[j].clip);
            it.layer = layerOf[j];
            if (emptyRect(it.clip)) return; // nothing of the shape shows
            if (kind != ItemKind::Body) it.glow = glow, it.spread = spread;
            it.hash = hashOf(it, shapes[j].shape);
            std::optional<SDL_Rect> known = knownBounds(it.hash);
            it.bounds = known ? *known : boundsOf(it, shapes[j].shape);
            built.push_back({it.hash, it.bounds});
            items.push_back(it);
        };

        for (size_t i = 0; i < shapes.size();) {
            const Clip* g = glowOf[i];
            size_t end = i + 1;
            while (end < shapes.size() && glowOf[end] == g)
                ++end;
            double spread = 0;
            if (g) spread = std::max((g->glow->blurX + g->glow->blurY) / 2, 0.0) * k;
            const Glow* glow = g ? &*g->glow : nullptr;
            // An outer glow lies behind all the glowing clip's shapes.
            if (glow && !glow->inner && spread > 0)
                for (size_t j = i; j < end; ++j)
                    add(ItemKind::OuterHalo, j, glow, spread);
            for (size_t j = i; j < end; ++j) {
                add(ItemKind::Body, j, nullptr, 0);
                if (glow && glow->inner && spread > 0) add(ItemKind::InnerHalo, j, glow, spread);
            }
            i = end;
        }
        lastBuilt = std::move(built);
    }

    void drawItem(const Item& it, const Shape& s) {
        if (it.kind == ItemKind::Layer)
            copyLayer(it);
        else if (it.kind == ItemKind::Body)
            drawShape(s, it.m, it.alpha);
        else
            drawHalo(s, it.m, *it.glow, it.alpha, it.spread, it.kind == ItemKind::InnerHalo);
    }

    // ------------------------------------------------------------ what changed

    // The rectangles where the last frame's picture and this one's may differ.
    // Items are matched in order by their hashes (a common subsequence of the
    // two lists); whatever is left unmatched on either side marks its
    // rectangle. Outside those rectangles every pixel is covered by the same
    // items in the same order as before, so it is unchanged.
    static std::vector<SDL_Rect> changedRects(const std::vector<Drawn>& before,
                                              const std::vector<Item>& now) {
        std::unordered_map<uint64_t, std::vector<size_t>> inBefore, inNow;
        for (size_t i = 0; i < before.size(); ++i)
            inBefore[before[i].hash].push_back(i);
        for (size_t j = 0; j < now.size(); ++j)
            inNow[now[j].hash].push_back(j);
        // The first place at or after `from` where a hash comes again.
        auto nextOf = [](const std::unordered_map<uint64_t, std::vector<size_t>>& index, uint64_t hash,
                         size_t from) -> std::optional<size_t> {
            auto it = index.find(hash);
            if (it == index.end()) return std::nullopt;
            auto p = std::lower_bound(it->second.begin(), it->second.end(), from);
            if (p == it->second.end()) return std::nullopt;
            return *p;
        };

        std::vector<SDL_Rect> out;
        auto mark = [&](const SDL_Rect& r) {
            if (!emptyRect(r)) out.push_back(r);
        };
        size_t i = 0, j = 0;
        while (i < before.size() && j < now.size()) {
            if (before[i].hash == now[j].hash) {
                ++i, ++j;
                continue;
            }
            std::optional<size_t> laterNow = nextOf(inNow, before[i].hash, j);
            std::optional<size_t> laterBefore = nextOf(inBefore, now[j].hash, i);
            if (!laterNow && !laterBefore) {
                mark(before[i++].bounds);
                mark(now[j++].bounds);
            } else if (laterNow && (!laterBefore || *laterNow - j <= *laterBefore - i)) {
                while (j < *laterNow) // items new this frame
                    mark(now[j++].bounds);
            } else {
                while (i < *laterBefore) // items gone since the last frame
                    mark(before[i++].bounds);
            }
        }
        for (; i < before.size(); ++i)
            mark(before[i].bounds);
        for (; j < now.size(); ++j)
            mark(now[j].bounds);
        return out;
    }

    // Joins rectangles that overlap or lie close, so that few are redrawn and
    // no pixel is redrawn twice for nothing.
    static std::vector<SDL_Rect> merged(std::vector<SDL_Rect> rects) {
        constexpr int64_t kSlack = 64 * 64;
        bool joined = true;
        while (joined) {
            joined = false;
            for (size_t a = 0; a < rects.size() && !joined; ++a)
                for (size_t b = a + 1; b < rects.size(); ++b) {
                    SDL_Rect u = join(rects[a], rects[b]);
                    if (area(u) <=
                        area(rects[a]) + area(rects[b]) - area(meet(rects[a], rects[b])) + kSlack) {
                        rects[a] = u;
                        rects.erase(rects.begin() + long(b));
                        joined = true;
                        break;
                    }
                }
        }
        return rects;
    }

    // ------------------------------------------------------------ drawing a frame

    // The picture kept between frames: drawn straight into a target that keeps
    // its pixels (a software surface), else into a texture copied out.
    bool direct = false;
    TexturePtr kept;
    int keptW = 0, keptH = 0;
    bool valid = false; // the kept picture holds the last frame
    SDL_Rect lastViewport{};
    std::vector<Drawn> lastItems;
    std::vector<Drawn> lastBuilt;               // every item of the last frame, its still scenery's too
    std::vector<Stage::StageShape> frameShapes; // this frame's, their room kept between frames
    DrawStats stats;

    void redrawRect(const SDL_Rect& r, const std::vector<Item>& items,
                    const std::vector<Stage::StageShape>& shapes) {
        SDL_RenderSetClipRect(target, &r);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target, kStageColor.r, kStageColor.g, kStageColor.b, 255);
        SDL_RenderFillRect(target, &r);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        SDL_Rect current = r;
        for (const Item& it : items) {
            if (emptyRect(meet(it.bounds, r))) continue;
            SDL_Rect c = meet(it.clip, r);
            if (!sameRect(c, current)) {
                flush();
                SDL_RenderSetClipRect(target, &c);
                current = c;
            }
            drawItem(it, shapes[it.shape].shape);
        }
        flush();
    }

    // ------------------------------------------------------------ still scenery

    // A clip marked as still scenery is kept as a picture of its own: the
    // rectangle its items cover, as it stands once the last of them is drawn
    // (with what lies under it there), at the frame's scale. The frame copies
    // it in as one item; the picture is drawn again only where what it holds
    // changed, found as the frame's own changes are.
    struct KeptLayer {
        TexturePtr tex;
        SDL_Rect rect{};    // target pixels it covers
        bool valid = false; // the texture holds lastItems' picture
        uint64_t hash = 0;  // of what it holds
        std::vector<Drawn> lastItems;
        bool seen = false; // in this frame
    };
    std::unordered_map<const Clip*, KeptLayer> keptLayers;
    // Pictures of still scenery that left the frame, newest first: a room's
    // ground built again on coming back from a close-up finds its picture here.
    std::list<KeptLayer> parked;
    static constexpr size_t kParkedLimit = 2;
    // The pixel format of the frame's target, which the pictures are kept in:
    // the software rasteriser's blending rounds by the format it blends into.
    uint32_t layerFormat = SDL_PIXELFORMAT_ARGB8888;
    // This frame's layers: what each holds (in its own pixels) and where it is kept.
    struct FrameLayer {
        KeptLayer* kept = nullptr;
        std::vector<Item> content;
        uint64_t hash = 0;
    };
    std::vector<FrameLayer> frameLayers;

    static bool within(const SDL_Rect& inner, const SDL_Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    // A texture the size of a layer's rectangle, made anew when the size changes.
    bool layerTexture(KeptLayer& l, const SDL_Rect& rect) {
        if (!l.tex || l.rect.w != rect.w || l.rect.h != rect.h) {
            l.tex.reset(SDL_CreateTexture(target, layerFormat, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h));
            l.valid = false;
            if (!l.tex) return false;
            SDL_SetTextureBlendMode(l.tex.get(), SDL_BLENDMODE_NONE);
        }
        if (!sameRect(l.rect, rect)) l.valid = false;
        l.rect = rect;
        return true;
    }

    // Replaces the items of each still scenery by one item copying its kept
    // picture. Its items must follow one another (a glow round more than the
    // scenery splits them; then they are drawn as they are). Items before it
    // that reach into its rectangle are drawn into its picture, and those lying
    // wholly inside it are left out of the frame.
    void formLayers(std::vector<Item>& items) {
        frameLayers.clear();
        for (auto& [clip, l] : keptLayers)
            l.seen = false;
        std::unordered_map<const Clip*, int> runs;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].layer && (i == 0 || items[i - 1].layer != items[i].layer)) ++runs[items[i].layer];
        if (runs.empty()) {
            parkUnseen();
            return;
        }
        std::vector<Item> out;
        out.reserve(items.size());
        for (size_t i = 0; i < items.size();) {
            const Clip* clip = items[i].layer;
            if (!clip || runs[clip] != 1) {
                out.push_back(items[i++]);
                continue;
            }
            size_t end = i;
            SDL_Rect rect{0, 0, 0, 0};
            while (end < items.size() && items[end].layer == clip)
                rect = join(rect, items[end++].bounds);
            if (emptyRect(rect)) {
                i = end;
                continue;
            }
            FrameLayer layer;
            DrawHash h;
            for (int v : {rect.x, rect.y, rect.w, rect.h})
                h.integer(v);
            std::vector<Item> rest;
            for (const Item& before : out) {
                bool reaches = !emptyRect(meet(before.bounds, rect));
                if (reaches) layer.content.push_back(before), h.word(before.hash);
                if (!reaches || !within(before.bounds, rect)) rest.push_back(before);
            }
            for (size_t k = i; k < end; ++k)
                layer.content.push_back(items[k]), h.word(items[k].hash);
            layer.hash = h.value();
            KeptLayer* kept = keptLayer(clip, rect, layer.hash);
            if (!kept) { // no texture for it: its items are drawn as they are
                out.insert(out.end(), items.begin() + long(i), items.begin() + long(end));
                i = end;
                continue;
            }
            out = std::move(rest);
            layer.kept = kept;
            Item composite;
            composite.kind = ItemKind::Layer;
            composite.picture = frameLayers.size();
            composite.clip = composite.bounds = rect;
            composite.hash = layer.hash;
            out.push_back(composite);
            frameLayers.push_back(std::move(layer));
            i = end;
        }
        items = std::move(out);
        parkUnseen();
    }

    // Pictures of still scenery not in this frame are parked.
    void parkUnseen() {
        for (auto it = keptLayers.begin(); it != keptLayers.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            if (it->second.valid) parked.push_front(std::move(it->second));
            if (parked.size() > kParkedLimit) parked.pop_back();
            it = keptLayers.erase(it);
        }
    }

    // The kept picture of a clip's still scenery: last frame's, or one parked
    // that holds the same, or a new one.
    KeptLayer* keptLayer(const Clip* clip, const SDL_Rect& rect, uint64_t hash) {
        auto known = keptLayers.find(clip);
        if (known == keptLayers.end()) {
            known = keptLayers.emplace(clip, KeptLayer{}).first;
            auto same = std::find_if(parked.begin(), parked.end(), [&](const KeptLayer& l) {
                return l.hash == hash && sameRect(l.rect, rect);
            });
            if (same != parked.end()) {
                known->second = std::move(*same);
                parked.erase(same);
            }
        }
        KeptLayer& kept = known->second;
        if (!layerTexture(kept, rect)) {
            keptLayers.erase(known);
            return nullptr;
        }
        kept.seen = true;
        return &kept;
    }

    // Brings each layer's picture up to date, drawing again only where what
    // it holds changed. Its items keep the frame's coordinates: the viewport
    // moves them onto its texture by whole pixels, after the rasteriser has
    // placed their corners as it does in the frame, so each pixel comes out
    // as it would drawn straight.
    void updateLayers(const std::vector<Stage::StageShape>& shapes) {
        if (frameLayers.empty()) return;
        SDL_Texture* frameTarget = SDL_GetRenderTarget(target);
        for (FrameLayer& layer : frameLayers) {
            KeptLayer& kept = *layer.kept;
            if (kept.valid && kept.hash == layer.hash) continue;
            SDL_SetRenderTarget(target, kept.tex.get());
            const SDL_Rect& whole = kept.rect;
            SDL_Rect shifted{-whole.x, -whole.y, whole.x + whole.w, whole.y + whole.h};
            SDL_RenderSetViewport(target, &shifted);
            std::vector<SDL_Rect> rects{whole};
            if (kept.valid) rects = merged(changedRects(kept.lastItems, layer.content));
            for (const SDL_Rect& r : rects) {
                SDL_Rect inside = meet(r, whole);
                if (emptyRect(inside)) continue;
                redrawRect(inside, layer.content, shapes);
                stats.layerPixels += area(inside);
            }
            kept.valid = true;
            kept.hash = layer.hash;
            kept.lastItems.clear();
            for (const Item& it : layer.content)
                kept.lastItems.push_back({it.hash, it.bounds});
        }
        SDL_SetRenderTarget(target, frameTarget);
        SDL_RenderSetClipRect(target, nullptr);
    }

    void copyLayer(const Item& it) {
        flush();
        const KeptLayer* kept = frameLayers[it.picture].kept;
        SDL_RenderCopy(target, kept->tex.get(), nullptr, &it.bounds);
    }

    void redrawFrameRect(const SDL_Rect& r, const std::vector<Item>& items,
                         const std::vector<Stage::StageShape>& shapes) {
        redrawRect(r, items, shapes);
        stats.pixels += area(r);
        stats.areas.push_back({double(r.x), double(r.y), double(r.w), double(r.h)});
    }

    // Makes the texture the picture is kept in, the size of the output.
    bool keepIn(int w, int h) {
        if (kept && keptW == w && keptH == h) return true;
        kept.reset(SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        keptW = kept ? w : 0, keptH = kept ? h : 0;
        valid = false;
        if (!kept) return false;
        SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
        return true;
    }

    void draw(Stage& stage, Rect viewport) {
        stats = {};
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(target, &ow, &oh);
        SDL_Texture* outside = SDL_GetRenderTarget(target);
        // Without a texture to keep it in, every frame is drawn whole.
        bool keeping = direct || (ow > 0 && oh > 0 && keepIn(ow, oh));
        if (!keeping) valid = false;
        if (!direct && keeping) SDL_SetRenderTarget(target, kept.get());

        SDL_Rect vp{0, 0, 0, 0};
        if (!viewport.empty())
            vp = meet({int(std::lround(viewport.x)), int(std::lround(viewport.y)),
                       int(std::lround(viewport.w)), int(std::lround(viewport.h))},
                      {0, 0, ow, oh});
        if (!sameRect(vp, lastViewport)) valid = false;

        double k = viewport.w / kStageWidth;
        Matrix view{k, 0, 0, viewport.h / kStageHeight, viewport.x, viewport.y};
        std::vector<Stage::StageShape>& shapes = frameShapes;
        shapes.clear();
        if (!emptyRect(vp)) Stage::collectShapes(stage.root(), shapes, false);
        std::vector<Item> items;
        items.reserve(lastBuilt.size());
        buildItems(shapes, vp, view, k, items);
        formLayers(items);
        updateLayers(shapes);

        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        if (!valid) {
            SDL_RenderSetClipRect(target, nullptr);
            SDL_SetRenderDrawColor(target, kBarColor.r, kBarColor.g, kBarColor.b, 255);
            SDL_RenderClear(target);
            if (!emptyRect(vp)) redrawFrameRect(vp, items, shapes);
            stats.full = true;
        } else {
            for (const SDL_Rect& r : merged(changedRects(lastItems, items))) {
                SDL_Rect inside = meet(r, vp);
                if (!emptyRect(inside)) redrawFrameRect(inside, items, shapes);
            }
        }
        SDL_RenderSetClipRect(target, nullptr);

        valid = keeping;
        lastViewport = vp;
        lastItems.clear();
        for (const Item& it : items)
            lastItems.push_back({it.hash, it.bounds});

        if (!direct && keeping) {
            SDL_SetRenderTarget(target, outside);
            SDL_RenderCopy(target, kept.get(), nullptr, nullptr);
        }
        frameLayers.clear();
        shapes.clear();
    }
};

Renderer::Renderer(SDL_Renderer* target, uint32_t surfaceFormat)
    : impl_(std::make_unique<Impl>(target, surfaceFormat)) {}

Renderer::~Renderer() = default;

void Renderer::draw(Stage& stage, Rect viewport) {
    impl_->draw(stage, viewport);
}

void Renderer::invalidate() {
    impl_->valid = false;
    impl_->keptLayers.clear();
    impl_->parked.clear();
}

const DrawStats& Renderer::lastDraw() const {
    return impl_->stats;
}

std::optional<Renderer::TextPlace> Renderer::placeText(const Shape& s, const Matrix& m) {
    if (s.kind != ShapeKind::Text || s.text.empty()) return std::nullopt;
    TTF_Font* font = impl_->fontFor(s.bold);
    if (!font) return TextPlace{s.box, s.box};
    Impl::TextLayout l = impl_->layoutText(s, m);
    if (!l.tex) return std::nullopt;
    // The letters' ink from the font's measures: the tallest letter above the
    // first line's base line, the lowest below the last one's.
    double sy = scaleY(m);
    int px = std::min(int(std::lround(s.fontSize * sy)), kMaxFontPixels);
    std::string key = s.text + '\x1f' + std::to_string(px) + (s.bold ? "b" : "r");
    auto known = impl_->inkSpaces.find(key);
    if (known == impl_->inkSpaces.end()) {
        if (impl_->inkSpaces.size() > 4096) impl_->inkSpaces.clear();
        TTF_SetFontSize(font, px);
        int top = INT_MIN, foot = INT_MAX;
        for (size_t i = 0; i < s.text.size();) {
            uint32_t cp = firstCodePoint(s.text.substr(i, 4));
            auto lead = static_cast<unsigned char>(s.text[i]);
            i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (cp <= ' ' || !TTF_GlyphIsProvided32(font, cp) ||
                TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0 || maxy <= miny)
                continue;
            top = std::max(top, maxy);
            foot = std::min(foot, miny);
        }
        std::optional<std::pair<double, double>> spaces;
        if (top != INT_MIN) {
            double ascent = TTF_FontAscent(font), below = TTF_FontHeight(font) - ascent;
            spaces = std::pair<double, double>{ascent - top, below + foot};
        }
        known = impl_->inkSpaces.emplace(key, spaces).first;
    }
    if (!known->second) return TextPlace{l.local, l.local};
    double inkTop = known->second->first / sy, inkFoot = l.local.h - known->second->second / sy;
    Rect ink{l.local.x, l.local.y + inkTop, l.local.w, std::max(0.0, inkFoot - inkTop)};
    return TextPlace{l.local, ink};
}

// ---------------------------------------------------------------- measuring texts

TextLine measureLine(const std::string& text, double size, bool bold) {
    int px = std::clamp(int(std::lround(size)), 2, kMaxFontPixels);
    // Fonts of its own, opened once and kept for the life of the process.
    static TTF_Font* fonts[2] = {nullptr, nullptr};
    static bool opened = false;
    if (!opened) {
        opened = true;
        if (!TTF_WasInit() && TTF_Init() != 0) warnOnce(std::string("text engine failed: ") + TTF_GetError());
        if (TTF_WasInit()) {
            fonts[0] = openFont(kRegularFontPath, 16).release();
            fonts[1] = openFont(kBoldFontPath, 16).release();
        }
    }
    TTF_Font* font = fonts[bold && fonts[1] ? 1 : 0];
    int w = 0, h = 0;
    if (!text.empty() && font && TTF_SetFontSize(font, px) == 0 &&
        TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0)
        return {double(w), double(h)};
    double letters = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++letters;
    return {0.75 * px * letters, 1.25 * px};
}

// ---------------------------------------------------------------- reading texts

struct TextReader::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* soft = nullptr;
    std::unique_ptr<Renderer> renderer;

    Impl() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) soft = SDL_CreateSoftwareRenderer(surface);
        if (soft) renderer = std::make_unique<Renderer>(soft, surface->format->format);
        if (!renderer) log::warn(std::string("texts: no software renderer: ") + SDL_GetError());
    }
    ~Impl() {
        renderer.reset();
        if (soft) SDL_DestroyRenderer(soft);
        if (surface) SDL_FreeSurface(surface);
    }
};

TextReader::TextReader() : impl_(std::make_unique<Impl>()) {}

TextReader::~TextReader() = default;

std::optional<Renderer::TextPlace> TextReader::place(const Shape& s, const Matrix& m) {
    std::optional<Renderer::TextPlace> local;
    if (impl_->renderer)
        local = impl_->renderer->placeText(s, m);
    else if (s.kind == ShapeKind::Text && !s.text.empty())
        local = Renderer::TextPlace{s.box, s.box};
    if (!local) return std::nullopt;
    return Renderer::TextPlace{m.mapRect(local->lines), m.mapRect(local->ink)};
}

std::vector<DrawnText> TextReader::read(Stage& stage) {
    std::vector<Stage::StageShape> shapes;
    Stage::collectShapes(stage.root(), shapes, false);
    std::vector<DrawnText> out;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Stage::StageShape& s = shapes[i];
        if (s.shape.kind != ShapeKind::Text || s.alpha * s.shape.fill.a < 1) continue;
        std::optional<Renderer::TextPlace> at = place(s.shape, s.m);
        if (!at) continue;
        Rect box = s.clip ? at->lines.intersected(*s.clip) : at->lines;
        Rect ink = s.clip ? at->ink.intersected(*s.clip) : at->ink;
        if (box.empty()) continue;
        out.push_back(
            {box, ink, s.m.mapRect(s.shape.box), s.shape.text, s.shape.fontSize * scaleY(s.m), s.owner, i});
    }
    return out;
}

Rect fitStage(int windowW, int windowH) {
    if (windowW <= 0 || windowH <= 0) return {};
    double k = std::min(windowW / kStageWidth, windowH / kStageHeight);
    double w = std::round(kStageWidth * k), h = std::round(kStageHeight * k);
    return {std::floor((windowW - w) / 2), std::floor((windowH - h) / 2), w, h};
}

} // namespace plat
