// Level 21's own pictures: the clues (the calendar, the note on the desk, the
// clue paper's cell pattern, the code behind the blasted wall), the code the
// full card holder shows, the place numbers of the star board's swap, the
// front door keypad's second view, and the ways that stand inside clips.

#include "levels/level21/level.h"

#include "engine/game_mc.h"

#include <cmath>

namespace level21 {

using namespace engine;
using plat::Clip;
using plat::Painter;

void defineWay(plat::Library& lib, const std::string& cls, const std::string& caption) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.buttonMode = true; };
    c.draw = [caption](const Clip&, Painter& p) {
        p.rect({0, 0, 130, 90}, plat::Color::rgb(0x140F0A), plat::Color::rgb(0xF5C451), 3, 8);
        look::Decor(p).polygon({{45, 25}, {85, 45}, {45, 65}}, look::kGold, plat::Color::rgb(0x8A6A1A), 2);
        look::Decor d(p);
        d.rect({-20, 96, 170, 28}, look::kShade, plat::Color::rgb(0xF5C451, 90), 1, 14);
        d.text({-20, 96, 170, 28}, caption, 14, look::kInk);
    };
}

void defineLook(plat::Library& lib) {
    kit::defineAnswerClue(
        lib, "calendarClue", "Calendar: the wall safe", hammerLock(),
        {.r = 34, .step = 84, .dialsY = 130, .margin = 84, .h = 220, .paper = {.headingY = 14, .corner = 8}});

    // The note on the study desk: which figure each symbol stands for.
    plat::ClipClass& note = lib.define("symbolNote");
    note.init = [](Clip& k) { k.mouseEnabled = false; };
    note.draw = [](const Clip& k, Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 300, 200}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 10, 300, 28}, "Symbol board", 20, look::kDark, plat::Align::Center, true);
        const GameMc* g = gameOf(const_cast<Clip&>(k));
        const int items[] = {15, 18, 46};
        const CycleDialSpec& lock = symbolLock();
        for (int i = 0; i < 3; ++i) {
            if (g) look::itemPicture(p, g->config(), items[i], {30 + i * 90.0, 60, 56, 56});
            d.text({20 + i * 90.0, 126, 76, 50}, dialSymbol(lock, lock.answer[static_cast<size_t>(i)]), 40,
                   look::kDark, plat::Align::Center, true);
        }
    };

    // Behind the blasted wall: the front door's code, as its keys are labelled.
    plat::ClipClass& code = lib.define("keypadClue");
    code.init = [](Clip& k) { k.mouseEnabled = false; };
    code.draw = [](const Clip&, Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 460, 200}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 14, 460, 30}, "Scratched on a brick: the front door", 20, look::kDark, plat::Align::Center,
               true);
        std::string s;
        for (const std::string& key : keypadCode()) {
            int n = std::stoi(key.substr(1));
            s += (s.empty() ? "" : " ") + std::to_string(n % 10);
        }
        d.text({0, 80, 460, 80}, s, 56, look::kDark, plat::Align::Center, true);
    };

    // The clue paper: the cell grid's pattern, cell by cell; blank cells are free.
    plat::ClipClass& grid = lib.define("gridClue");
    grid.init = [](Clip& k) { k.mouseEnabled = false; };
    grid.draw = [](const Clip&, Painter& p) {
        look::Decor d(p);
        const CycleDialSpec& lock = gridLock();
        d.rect({0, 0, 560, 360}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 10, 560, 30}, "The cell grid: set each cell like this (blank: anything)", 18, look::kDark,
               plat::Align::Center, true);
        for (size_t i = 0; i < lock.answer.size(); ++i) {
            double x = 40 + static_cast<double>(i % 8) * 62, y = 60 + static_cast<double>(i / 8) * 70;
            d.rect({x, y, 54, 54}, plat::Color::rgb(0xFFFFFF, 120), look::kPaperEdge, 2, 6);
            if (lock.answer[i] > 0)
                d.text({x, y, 54, 54}, dialSymbol(lock, lock.answer[i]), 30, look::kDark, plat::Align::Center,
                       true);
        }
    };

    // The full card holder shows the wardrobe's code.
    plat::ClipClass& cards = lib.define("cardCode");
    cards.init = [](Clip& k) { k.mouseEnabled = false; };
    cards.draw = [](const Clip& k, Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(k));
        if (!g || !g->flag("puzzlesolved28")) return;
        look::Decor d(p);
        d.rect({0, 0, 470, 54}, look::kPaper, look::kPaperEdge, 2, 6);
        d.text({0, 0, 470, 54}, "All seven cards in: wardrobe " + dialAnswerText(ropeLock()), 19, look::kDark,
               plat::Align::Center, true);
    };

    // The places of the swap's tiles, numbered at their corner (tile K's number
    // belongs on place K), and the links between neighbours.
    plat::ClipClass& marks = lib.define("swapMarks");
    marks.init = [](Clip& k) { k.mouseEnabled = false; };
    marks.draw = [](const Clip&, Painter& p) {
        look::Decor d(p);
        auto centre = [](int k) {
            double a = (k - 1) * M_PI / 6;
            double r = k % 2 == 0 ? 100 : 170;
            return plat::Point{170 + r * std::sin(a) + 31, 170 - r * std::cos(a) + 31};
        };
        // Each link once, shortened so that it stays off both tiles.
        const int links[][2] = {{1, 2}, {1, 12}, {2, 3},  {2, 4},   {2, 12},  {3, 4},
                                {4, 5}, {4, 6},  {5, 6},  {6, 7},   {6, 8},   {7, 8},
                                {8, 9}, {8, 10}, {9, 10}, {10, 11}, {10, 12}, {11, 12}};
        for (const auto& l : links) {
            plat::Point a = centre(l[0]), b = centre(l[1]);
            double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
            double t = 36 / n;
            d.line({a.x + dx * t, a.y + dy * t}, {b.x - dx * t, b.y - dy * t}, look::kGold, 3);
        }
        for (int k = 1; k <= 12; ++k) {
            plat::Point c = centre(k);
            d.circle(c.x - 31, c.y - 31, 12, look::kGold, plat::Color::rgb(0x6B4F2A), 2);
            d.text({c.x - 43, c.y - 43, 24, 24}, std::to_string(k), 13, look::kDark, plat::Align::Center,
                   true);
        }
    };

    // The keypad's second view beside the door: its display only, no keys to press.
    plat::ClipClass& view = lib.define("keypadView", 2);
    view.init = [](Clip& k) { k.mouseEnabled = false; };
    view.scripts[1] = [](Clip& k) {
        k.stop();
        if (GameMc* g = gameOf(k); g && g->flag("puzzlesolved39")) k.gotoAndStop(2);
    };
    view.scripts[2] = [](Clip& k) { k.stop(); };
    view.draw = [](const Clip& k, Painter& p) {
        look::Decor d(p);
        bool open = k.currentFrame() == 2;
        d.rect({0, 0, 150, 120}, look::kMetal, look::kMetalEdge, 3, 8);
        d.rect({12, 10, 126, 30}, plat::Color::rgb(0x0E1A12), plat::Color::rgb(0x6B7F70), 2, 4);
        for (int i = 0; i < 6; ++i)
            d.circle(26 + i * 20, 25, 6, open ? plat::Color::rgb(0x7CFC8A) : plat::Color::rgb(0x24382A));
        for (int i = 0; i < 10; ++i)
            d.rect({14 + (i % 5) * 25.0, 50 + (i / 5) * 28.0, 20, 22}, plat::Color::rgb(0x3A4654), {}, 0, 4);
        d.text({0, 124, 150, 22}, open ? "Door keypad: open" : "Door keypad", 14, look::kInk);
    };
}

} // namespace level21
