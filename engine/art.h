#pragma once
// The drawing kit every level draws its clips with: one palette, one caption
// style, and decoration that takes no press. A shape drawn through `Decor` is
// seen but ignored by pointer and overlap tests unless the level asks for it
// (`.hit = true`); the shapes that should take a press are drawn on the plain
// Painter. Clues that stand for a dial lock draw the lock's own answer, so a
// clue cannot disagree with its lock.
//
// What every level's drawing keeps to, so that a new player is not misled:
// 1. Items that share a name look different: the pictogram shows what tells
//    them apart, or the item carries a badge (`Item::badge`, drawn by
//    `itemPicture`); the level check reports two items of one name alike.
// 2. A caption follows the state it describes (a taken thing's caption goes
//    with it), and a picture matches its caption.
// 3. Only what takes a press has a caption plate (`caption`) and the hand
//    cursor; decoration is drawn through `Decor` and its words with `note`.
// 4. Hint tags stand beside the art they describe, glows stay inside their
//    panel, lids sit on what they close, texts fit their boxes.
// 5. A clue needed more than once can be seen again where play allows it.
// 6. A lock and what it opens are captioned so that they read as one thing.
// 7. Texts are readable on their ground (`inkOn`); sockets show their colour.
// 8. The instructions page states the level's goal in one line
//    (`LevelConfig::goal`).

#include "engine/config.h"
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
// Fittings: brass lit and in shade, steel lit and in shade.
constexpr Color kBrass = Color::rgb(0xD9A441);
constexpr Color kBrassDark = Color::rgb(0x8A6220);
constexpr Color kSteel = Color::rgb(0x9AA6B2);
constexpr Color kSteelDark = Color::rgb(0x4E5965);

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
    plat::Shape& linear(std::vector<plat::Point> pts, plat::Point from, Color a, plat::Point to, Color b);
    plat::Shape& radial(std::vector<plat::Point> pts, plat::Point centre, double radius, Color inner,
                        Color outer);
    plat::Shape& shadow(std::vector<plat::Point> pts, Color c, double blur);

  private:
    static plat::Shape& decor(plat::Shape& s);
    plat::Painter& p_;
};

// The readable text colour on a ground: dark ink on light grounds, light ink
// on dark ones.
Color inkOn(Color ground);

// Words that are part of the picture (a label on a jar, a note beside a
// prop): no plate, no press, in the ink readable on `ground`.
void note(plat::Painter& p, plat::Rect box, const std::string& text, double size, Color ground);

// A round badge on a pictogram's corner: a number or mark on a disc (gold
// unless `fill` is given). Nothing is drawn with no text and no fill.
void badge(plat::Painter& p, double cx, double cy, double r, const std::string& text, Color fill = {});

// Item `item`'s picture in the box: its pictogram and its badge, if it has one
// (`Item::badge`, `Item::badgeColor`).
// Takes no press.
void itemPicture(plat::Painter& p, const LevelConfig& cfg, int item, plat::Rect box);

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

// What a clue is written on. Plain: a paper with its edge. Pinned: a paper
// pinned up, its shadow under it; Card: a white card with a coloured band
// under the heading, lying with its shadow; Screen: a lit screen in its dark
// bezel; Wall: written straight on the wall, each word with its shadow.
enum class ClueGround { Plain, Pinned, Card, Screen, Wall };

// A paper's heading (the top and height of its box, its text size), the
// radius of its corners and what it is.
struct PaperLook {
    double headingY = 12, headingH = 30, headingSize = 22, corner = 10;
    ClueGround ground = ClueGround::Plain;
};
// A paper of w by h from (0, 0) with its heading, all decoration.
void paper(plat::Painter& p, double w, double h, const std::string& heading, const PaperLook& look = {});
// The ink that reads on a clue's ground.
Color clueInk(ClueGround ground);
// Words written on a clue's ground (on a wall with their shadow), decoration.
void clueText(plat::Painter& p, ClueGround ground, plat::Rect box, const std::string& text, double size,
              bool bold = true);

// How a paper clue lays out a lock's answer: dial faces of radius `r`, their
// centres `step` apart across and `rowStep` down (0: `step`), in rows of
// `perRow` (0: one row) from height `dialsY`, the rows centred on the paper.
// The paper is as wide as its dials with `margin` beyond the outer centres,
// and at least `minW`; `h` is its height with one row, each further row
// adding the step down.
struct AnswerPaper {
    double r = 32, step = 80, dialsY = 105;
    size_t perRow = 0;
    double margin = 90, minW = 0, h = 170;
    PaperLook paper;
    // The dials of the answer it shows, counted from 1; `to` 0: to the last.
    size_t from = 1, to = 0;
    double rowStep = 0;
};
// The size of the paper that clue of the lock is drawn on, from (0, 0).
plat::Rect answerPaperBox(const CycleDialSpec& lock, const AnswerPaper& look = {});
// A paper clue: the heading and the lock's answer (or the dials `look` picks)
// as dial faces, all decoration.
void answerPaper(plat::Painter& p, const CycleDialSpec& lock, const std::string& heading,
                 const AnswerPaper& look = {});

} // namespace engine::art
