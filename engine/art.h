#pragma once
// The drawing kit every level draws its clips with: one palette, one caption
// style, and decoration that takes no press. A shape drawn through `Decor` is
// seen but ignored by pointer and overlap tests unless the level asks for it
// (`.hit = true`); the shapes that should take a press are drawn on the plain
// Painter. Clues that stand for a dial lock draw the lock's own answer, so a
// clue cannot disagree with its lock.

#include "engine/families/cycle_dial.h"

#include "platform/geometry.h"
#include "platform/paint.h"

#include <string>

namespace engine::art {

using plat::Color;

// The palette.
constexpr Color kInk = Color::rgb(0xF2EEE4);   // text on dark
constexpr Color kDark = Color::rgb(0x2A1A0A);  // text on paper
constexpr Color kPaper = Color::rgb(0xF4EBD6); // notes, posters, dial faces
constexpr Color kPaperEdge = Color::rgb(0x8A6A3A);
constexpr Color kWood = Color::rgb(0x6B4423);
constexpr Color kWoodEdge = Color::rgb(0xC9A66B);
constexpr Color kMetal = Color::rgb(0x5A6A7A);
constexpr Color kMetalEdge = Color::rgb(0xC0CCD8);
constexpr Color kGold = Color::rgb(0xF5C451);
constexpr Color kShade = Color::rgb(0x000000, 120); // behind captions and bars
constexpr Color kDialRim = Color::rgb(0x6B4F2A);

// A painter for decoration: every shape it draws takes no press.
class Decor {
  public:
    explicit Decor(plat::Painter& p) : p_(p) {}

    plat::Shape& rect(plat::Rect r, Color fill, Color stroke = {}, double strokeWidth = 0, double radius = 0);
    plat::Shape& ellipse(plat::Rect r, Color fill, Color stroke = {}, double strokeWidth = 0);
    plat::Shape& circle(double cx, double cy, double radius, Color fill, Color stroke = {},
                        double strokeWidth = 0);
    plat::Shape& polygon(std::vector<plat::Point> pts, Color fill, Color stroke = {}, double strokeWidth = 0);
    plat::Shape& line(plat::Point a, plat::Point b, Color color, double width);
    plat::Shape& text(plat::Rect box, std::string s, double size, Color color,
                      plat::Align align = plat::Align::Center, bool bold = false);
    plat::Shape& picture(plat::Rect box, std::string emoji);

  private:
    static plat::Shape& decor(plat::Shape& s);
    plat::Painter& p_;
};

// The caption beneath a clip of width w and height h, on a shaded band.
void caption(plat::Painter& p, double w, double h, const std::string& text);
// A round dial face showing a symbol, as the dial locks show it.
void dialFace(plat::Painter& p, double cx, double cy, double r, const std::string& symbol,
              Color rim = kDialRim);
// A bar showing how far a clip has run from frame `from` to frame `to`.
void progress(plat::Painter& p, double x, double y, double w, int frame, int from, int to);

// The lock's answer as a row of dial faces of radius r, their centres `step`
// apart from (cx, cy): the clue of that lock.
void answerDials(plat::Painter& p, const CycleDialSpec& lock, double cx, double cy, double r, double step);
// The lock's answer as a line of text in the box: the clue of that lock.
void answerText(plat::Painter& p, const CycleDialSpec& lock, plat::Rect box, double size,
                Color color = kDark);

} // namespace engine::art
