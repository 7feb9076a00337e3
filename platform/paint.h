#pragma once
// What a clip draws: a short list of shapes in the clip's own coordinates.
// The same list is rendered to the screen, tested against the pointer and
// rasterised for the pixel-exact overlap test, so what is hit is what is drawn.

#include "platform/geometry.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace plat {

enum class ShapeKind { Rect, Ellipse, Polygon, Line, Text, Picture };
enum class Align { Left, Center, Right };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    Rect box;                  // rect, ellipse bounds, text box, picture box
    double radius = 0;         // rounded corners of a rect
    std::vector<Point> points; // polygon (convex or simple) or line end points
    Color fill;
    Color stroke;
    double strokeWidth = 0;
    std::string text;     // text, or the pictogram (an emoji) of a picture
    double fontSize = 16; // text size in stage pixels before scaling
    Align align = Align::Center;
    bool bold = false;
    bool hit = true; // false: drawn but ignored by pointer and overlap tests

    Rect bounds() const;
    bool contains(Point p) const; // p in the shape's own coordinates
};

// A running hash of what is drawn, for telling two pictures apart without
// drawing them: equal shapes at equal places give equal values. It takes a
// machine word at a time, as every frame hashes the whole display list.
class DrawHash {
  public:
    void word(uint64_t v) {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
    }
    void bytes(const void* p, size_t n);
    void num(double d) {
        uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        word(v);
    }
    void integer(int64_t v) { word(uint64_t(v)); }
    void colour(Color c) {
        word(uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24);
    }
    void matrix(const Matrix& m);
    void rect(const Rect& r);
    // Everything of a shape that shows (not whether it takes the pointer).
    void shape(const Shape& s);
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 1469598103934665603ull;
};

class Painter {
  public:
    explicit Painter(std::vector<Shape>& out) : out_(out) {}

    Shape& rect(Rect r, Color fill, Color stroke = {}, double strokeWidth = 0, double radius = 0);
    Shape& ellipse(Rect r, Color fill, Color stroke = {}, double strokeWidth = 0);
    Shape& circle(double cx, double cy, double radius, Color fill, Color stroke = {}, double strokeWidth = 0);
    Shape& polygon(std::vector<Point> pts, Color fill, Color stroke = {}, double strokeWidth = 0);
    Shape& line(Point a, Point b, Color color, double width);
    Shape& text(Rect box, std::string s, double size, Color color, Align align = Align::Center,
                bool bold = false);
    // A pictogram (one emoji) scaled to fit a square box.
    Shape& picture(Rect box, std::string emoji);

  private:
    std::vector<Shape>& out_;
};

} // namespace plat
