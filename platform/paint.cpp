#include "platform/paint.h"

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

} // namespace plat
