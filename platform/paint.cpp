#include "platform/paint.h"

#include <algorithm>
#include <cmath>

namespace plat {

Rect Shape::bounds() const {
    switch (kind) {
    case ShapeKind::Polygon:
    case ShapeKind::Line: {
        if (points.empty()) return {};
        double l = points[0].x, t = points[0].y, r = l, b = t;
        for (auto& p : points) {
            l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
        }
        double pad = kind == ShapeKind::Line ? std::max(strokeWidth, 1.0) / 2 : strokeWidth / 2;
        return {l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
    }
    default: {
        double pad = strokeWidth / 2;
        return {box.x - pad, box.y - pad, box.w + 2 * pad, box.h + 2 * pad};
    }
    }
}

void DrawHash::bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (; n >= 8; b += 8, n -= 8) {
        uint64_t v;
        std::memcpy(&v, b, 8);
        word(v);
    }
    uint64_t tail = n; // the length goes in with the last bytes
    for (size_t i = 0; i < n; ++i)
        tail = tail << 8 | b[i];
    word(tail);
}

void DrawHash::matrix(const Matrix& m) {
    for (double d : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        num(d);
}

void DrawHash::rect(const Rect& r) {
    for (double d : {r.x, r.y, r.w, r.h})
        num(d);
}

void DrawHash::shape(const Shape& s) {
    integer(int(s.kind));
    rect(s.box);
    for (double d : {s.radius, s.strokeWidth, s.fontSize})
        num(d);
    integer(int64_t(s.points.size()));
    for (const Point& p : s.points)
        num(p.x), num(p.y);
    colour(s.fill);
    colour(s.stroke);
    bytes(s.text.data(), s.text.size());
    integer(int(s.align));
    integer(s.bold ? 1 : 0);
    integer(int(s.gradient.kind));
    if (s.gradient.on()) {
        num(s.gradient.from.x), num(s.gradient.from.y), num(s.gradient.to.x), num(s.gradient.to.y);
        colour(s.gradient.a), colour(s.gradient.b);
    }
    num(s.blur);
}

namespace {

bool inPolygon(const std::vector<Point>& pts, Point p) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double segmentDistance(Point a, Point b, Point p) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

} // namespace

bool Shape::contains(Point p) const {
    switch (kind) {
    case ShapeKind::Rect: {
        Rect b = bounds();
        if (!b.contains(p)) return false;
        double r = std::min({radius, box.w / 2, box.h / 2});
        if (r <= 0) return true;
        // Rounded corners: outside the corner circles is outside the shape.
        double cx = std::clamp(p.x, box.x + r, box.right() - r);
        double cy = std::clamp(p.y, box.y + r, box.bottom() - r);
        double dx = p.x - cx, dy = p.y - cy;
        double rr = r + strokeWidth / 2;
        return dx * dx + dy * dy <= rr * rr;
    }
    case ShapeKind::Ellipse: {
        double pad = strokeWidth / 2;
        double rx = box.w / 2 + pad, ry = box.h / 2 + pad;
        if (rx <= 0 || ry <= 0) return false;
        double dx = (p.x - (box.x + box.w / 2)) / rx, dy = (p.y - (box.y + box.h / 2)) / ry;
        return dx * dx + dy * dy <= 1;
    }
    case ShapeKind::Polygon:
        if (points.size() < 3) return false;
        if (inPolygon(points, p)) return true;
        if (strokeWidth > 0) {
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
                if (segmentDistance(points[j], points[i], p) <= strokeWidth / 2) return true;
        }
        return false;
    case ShapeKind::Line:
        for (size_t i = 1; i < points.size(); ++i)
            if (segmentDistance(points[i - 1], points[i], p) <= std::max(strokeWidth, 1.0) / 2) return true;
        return false;
    case ShapeKind::Text:
    case ShapeKind::Picture:
        return box.contains(p);
    }
    return false;
}

Shape& Painter::rect(Rect r, Color fill, Color stroke, double strokeWidth, double radius) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.box = r;
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = stroke.transparent() ? 0 : strokeWidth;
    s.radius = radius;
    out_.push_back(std::move(s));
    return out_.back();
}

Shape& Painter::ellipse(Rect r, Color fill, Color stroke, double strokeWidth) {
    Shape s;
    s.kind = ShapeKind::Ellipse;
    s.box = r;
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = stroke.transparent() ? 0 : strokeWidth;
    out_.push_back(std::move(s));
    return out_.back();
}

Shape& Painter::circle(double cx, double cy, double radius, Color fill, Color stroke, double strokeWidth) {
    return ellipse({cx - radius, cy - radius, 2 * radius, 2 * radius}, fill, stroke, strokeWidth);
}

Shape& Painter::polygon(std::vector<Point> pts, Color fill, Color stroke, double strokeWidth) {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(pts);
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = stroke.transparent() ? 0 : strokeWidth;
    out_.push_back(std::move(s));
    return out_.back();
}

Shape& Painter::line(Point a, Point b, Color color, double width) {
    Shape s;
    s.kind = ShapeKind::Line;
    s.points = {a, b};
    s.stroke = color;
    s.strokeWidth = width;
    out_.push_back(std::move(s));
    return out_.back();
}

Shape& Painter::text(Rect box, std::string str, double size, Color color, Align align, bool bold) {
    Shape s;
    s.kind = ShapeKind::Text;
    s.box = box;
    s.text = std::move(str);
    s.fontSize = size;
    s.fill = color;
    s.align = align;
    s.bold = bold;
    out_.push_back(std::move(s));
    return out_.back();
}

Shape& Painter::picture(Rect box, std::string emoji) {
    Shape s;
    s.kind = ShapeKind::Picture;
    s.box = box;
    s.text = std::move(emoji);
    s.fill = Color::rgb(0xFFFFFF);
    out_.push_back(std::move(s));
    return out_.back();
}

// ---------------------------------------------------------------- paths

namespace {

// Pieces a curve of this length (in its own units) is cut into.
int curveSteps(double length) {
    return std::clamp(static_cast<int>(std::ceil(length / 4.0)), 4, 64);
}

double dist(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

Path& Path::moveTo(Point p) {
    pts_.push_back(p);
    return *this;
}

Path& Path::lineTo(Point p) {
    pts_.push_back(p);
    return *this;
}

Path& Path::quadTo(Point c, Point e) {
    Point s = pts_.empty() ? c : pts_.back();
    if (pts_.empty()) pts_.push_back(s);
    int n = curveSteps(dist(s, c) + dist(c, e));
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        pts_.push_back(
            {u * u * s.x + 2 * u * t * c.x + t * t * e.x, u * u * s.y + 2 * u * t * c.y + t * t * e.y});
    }
    return *this;
}

Path& Path::cubicTo(Point c1, Point c2, Point e) {
    Point s = pts_.empty() ? c1 : pts_.back();
    if (pts_.empty()) pts_.push_back(s);
    int n = curveSteps(dist(s, c1) + dist(c1, c2) + dist(c2, e));
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        pts_.push_back({a * s.x + b * c1.x + c * c2.x + d * e.x, a * s.y + b * c1.y + c * c2.y + d * e.y});
    }
    return *this;
}

Path& Path::arc(Point c, double r, double fromDeg, double toDeg) {
    double span = (toDeg - fromDeg) * M_PI / 180.0;
    int n = curveSteps(std::fabs(span) * r);
    double a0 = fromDeg * M_PI / 180.0;
    for (int i = 0; i <= n; ++i) {
        double a = a0 + span * i / n;
        pts_.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return *this;
}

std::vector<Point> clipPolygon(const std::vector<Point>& subject, const std::vector<Point>& clip) {
    if (subject.size() < 3 || clip.size() < 3) return {};
    // The clip's winding decides which side of each edge is inside.
    double area = 0;
    for (size_t i = 0, j = clip.size() - 1; i < clip.size(); j = i++)
        area += (clip[j].x - clip[i].x) * (clip[j].y + clip[i].y);
    double side = area > 0 ? 1 : -1;
    std::vector<Point> out = subject, in;
    std::vector<char> inside;
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        Point a = clip[i], b = clip[(i + 1) % clip.size()];
        auto across = [&](Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        auto cut = [&](Point p, Point q) {
            double d1 = across(p), d2 = across(q);
            double t = d1 / (d1 - d2);
            return Point{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        };
        inside.resize(out.size());
        bool all = true;
        for (size_t k = 0; k < out.size(); ++k) {
            inside[k] = side * across(out[k]) >= 0;
            all = all && inside[k];
        }
        if (all) continue; // wholly on the inner side of this edge: nothing cut
        in.swap(out);
        out.clear();
        for (size_t k = 0; k < in.size(); ++k) {
            size_t next = (k + 1) % in.size();
            if (inside[k]) out.push_back(in[k]);
            if (inside[k] != inside[next]) out.push_back(cut(in[k], in[next]));
        }
    }
    // Shapes that only touch leave a part with no area.
    double kept = 0;
    for (size_t i = 0, j = out.size() - 1; i < out.size(); j = i++)
        kept += (out[j].x - out[i].x) * (out[j].y + out[i].y);
    if (out.size() < 3 || std::fabs(kept) < 1e-9) out.clear();
    return out;
}

std::vector<Point> Painter::corners(Rect r) {
    return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

std::vector<Point> Painter::rounded(Rect r, double radius) {
    radius = std::min({radius, r.w / 2, r.h / 2});
    if (radius <= 0) return corners(r);
    Path path;
    path.arc({r.right() - radius, r.y + radius}, radius, -90, 0);
    path.arc({r.right() - radius, r.bottom() - radius}, radius, 0, 90);
    path.arc({r.x + radius, r.bottom() - radius}, radius, 90, 180);
    path.arc({r.x + radius, r.y + radius}, radius, 180, 270);
    return path.points();
}

namespace {

constexpr int kFewestEllipsePoints = 12, kMostEllipsePoints = 96;

// The points of a unit circle cut into n, for each n an ellipse may have:
// every room draws many round things every frame.
const std::vector<Point>& unitCircle(int n) {
    static const std::vector<std::vector<Point>> circles = [] {
        std::vector<std::vector<Point>> all(kMostEllipsePoints + 1);
        for (int k = kFewestEllipsePoints; k <= kMostEllipsePoints; ++k)
            for (int i = 0; i < k; ++i) {
                double a = 2 * M_PI * i / k;
                all[size_t(k)].push_back({std::cos(a), std::sin(a)});
            }
        return all;
    }();
    return circles[size_t(n)];
}

} // namespace

std::vector<Point> Painter::ellipsePoints(Rect r) {
    double rx = r.w / 2, ry = r.h / 2;
    int n = std::clamp(static_cast<int>(std::ceil((rx + ry) * M_PI / 4.0)), kFewestEllipsePoints,
                       kMostEllipsePoints);
    const std::vector<Point>& unit = unitCircle(n);
    std::vector<Point> pts(unit.size());
    for (size_t i = 0; i < unit.size(); ++i)
        pts[i] = {r.x + rx + rx * unit[i].x, r.y + ry + ry * unit[i].y};
    return pts;
}

Shape& Painter::path(const Path& path, Color fill, Color stroke, double strokeWidth) {
    return polygon(path.points(), fill, stroke, strokeWidth);
}

Shape& Painter::linear(std::vector<Point> pts, Point from, Color a, Point to, Color b) {
    Shape& s = polygon(std::move(pts), a);
    s.gradient = {Gradient::Kind::Linear, from, to, a, b};
    return s;
}

Shape& Painter::radial(std::vector<Point> pts, Point centre, double radius, Color inner, Color outer) {
    Shape& s = polygon(std::move(pts), inner);
    s.gradient = {Gradient::Kind::Radial, centre, {centre.x + radius, centre.y}, inner, outer};
    return s;
}

Shape& Painter::shadow(std::vector<Point> pts, Color c, double blur) {
    Shape& s = polygon(std::move(pts), c);
    s.blur = blur;
    s.hit = false;
    return s;
}

Shape& Painter::pattern(const std::vector<Point>& region, const Pattern& pat) {
    size_t ground = out_.size();
    polygon(region, pat.base);
    if (region.size() >= 3 && pat.size > 0) {
        double l = region[0].x, t = region[0].y, r = l, b = t;
        for (const Point& q : region)
            l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
        auto mark = [&](std::vector<Point> piece) {
            std::vector<Point> clipped = clipPolygon(piece, region);
            if (!clipped.empty()) polygon(std::move(clipped), pat.mark).hit = false;
        };
        double s = pat.size, w = std::max(pat.line, 0.5);
        switch (pat.kind) {
        case Pattern::Kind::Stripes:
            for (double v = pat.vertical ? l : t; v < (pat.vertical ? r : b); v += 2 * s)
                mark(pat.vertical ? corners({v, t, s, b - t}) : corners({l, v, r - l, s}));
            break;
        case Pattern::Kind::Planks: {
            // Joints along the planks, and a butt joint at staggered places across each.
            int row = 0;
            for (double v = pat.vertical ? l : t; v < (pat.vertical ? r : b); v += s, ++row) {
                mark(pat.vertical ? corners({v, t, w, b - t}) : corners({l, v, r - l, w}));
                double len = 5 * s, off = (row % 3) * len / 3;
                for (double u = (pat.vertical ? t : l) + off; u < (pat.vertical ? b : r); u += len)
                    mark(pat.vertical ? corners({v, u, s, w}) : corners({u, v, w, s}));
            }
            break;
        }
        case Pattern::Kind::Tiles:
            for (double x = l; x < r; x += s)
                mark(corners({x, t, w, b - t}));
            for (double y = t; y < b; y += s)
                mark(corners({l, y, r - l, w}));
            break;
        case Pattern::Kind::Bricks: {
            int row = 0;
            for (double y = t; y < b; y += s, ++row) {
                mark(corners({l, y, r - l, w}));
                for (double x = l + (row % 2) * s; x < r; x += 2 * s)
                    mark(corners({x, y, w, s}));
            }
            break;
        }
        case Pattern::Kind::Dots: {
            int row = 0;
            for (double y = t + s / 2; y < b; y += s, ++row)
                for (double x = l + s / 2 + (row % 2) * s / 2; x < r; x += s)
                    mark(ellipsePoints({x - w, y - w, 2 * w, 2 * w}));
            break;
        }
        }
    }
    return out_[ground];
}

} // namespace plat
