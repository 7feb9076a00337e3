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

// A fill that changes across a shape. Linear: colour `a` at `from`, `b` at
// `to`, constant along lines square to from-to. Radial: `a` at the centre
// `from`, `b` at distance |to - from| and beyond. Coordinates are the shape's.
struct Gradient {
    enum class Kind { None, Linear, Radial };
    Kind kind = Kind::None;
    Point from, to;
    Color a, b;
    bool on() const { return kind != Kind::None; }
};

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
    // Fill shapes only: a gradient in place of the plain `fill`, and a soft
    // edge `blur` pixels wide that fades the fill out past the outline (a
    // soft shadow). Neither changes what the shape takes: hits follow the outline.
    Gradient gradient;
    double blur = 0;

    // The fill shows: a plain fill, or a gradient with a colour that shows.
    bool filled() const {
        return gradient.on() ? !gradient.a.transparent() || !gradient.b.transparent() : !fill.transparent();
    }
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

// A path of straight and curved runs, flattened into a polygon's points
// (curves into short straight pieces, fine enough at any stage scale up to 4).
class Path {
  public:
    Path& moveTo(Point p);
    Path& lineTo(Point p);
    Path& quadTo(Point control, Point end);
    Path& cubicTo(Point c1, Point c2, Point end);
    // An arc of the circle at `centre`, from angle `fromDeg` to `toDeg`
    // (degrees, clockwise on screen from the +x axis), joined by a line to
    // where the path stands.
    Path& arc(Point centre, double radius, double fromDeg, double toDeg);
    const std::vector<Point>& points() const { return pts_; }

  private:
    std::vector<Point> pts_;
};

// The part of polygon `subject` inside the convex polygon `clip` (either
// winding); empty when they do not meet.
std::vector<Point> clipPolygon(const std::vector<Point>& subject, const std::vector<Point>& clip);

// A repeating fill laid over a region: what the room walls, floors and
// furniture faces are made of. `size` is the repeat (stripe or plank width,
// tile side, brick height, dot spacing), `line` the width of the lines
// between (planks, tiles, bricks) or the dot radius.
struct Pattern {
    enum class Kind { Stripes, Planks, Tiles, Bricks, Dots };
    Kind kind = Kind::Stripes;
    Color base, mark; // the ground and the stripes, joints or dots
    double size = 24, line = 2;
    bool vertical = true; // stripes and planks run up and down
};

// How a text of one line stands on the stage (1280 by 720) as the renderer
// lays it out there: the width of its line and its height. Without its font,
// a generous estimate.
struct TextLine {
    double w = 0, h = 0;
};
TextLine measureLine(const std::string& text, double size, bool bold);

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
    // A polygon from a path.
    Shape& path(const Path& path, Color fill, Color stroke = {}, double strokeWidth = 0);
    // A fill shape with a gradient.
    Shape& linear(std::vector<Point> pts, Point from, Color a, Point to, Color b);
    Shape& radial(std::vector<Point> pts, Point centre, double radius, Color inner, Color outer);
    // A soft shadow: the polygon filled with `c`, its edge fading out over
    // `blur` pixels. Takes no press.
    Shape& shadow(std::vector<Point> pts, Color c, double blur);
    // The pattern over the convex region: its ground as one polygon (the one
    // returned, which takes the press where the region does), then its marks
    // clipped to the region, which take no press.
    Shape& pattern(const std::vector<Point>& region, const Pattern& pattern);
    // Shapes drawn before, given again (a drawing kept while what it follows is unchanged).
    void add(const std::vector<Shape>& shapes) { out_.insert(out_.end(), shapes.begin(), shapes.end()); }

    // The corners of a rectangle, and a rounded one's outline, as polygon points.
    static std::vector<Point> corners(Rect r);
    static std::vector<Point> rounded(Rect r, double radius);
    static std::vector<Point> ellipsePoints(Rect r);

  private:
    std::vector<Shape>& out_;
};

} // namespace plat
