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

namespace {

using plat::Color;
using plat::Point;
using plat::Rect;

// The clip's own end state, or, for a way standing in a clip, its clip's.
bool doneAt(const Clip& k) {
    if (const auto* fc = dynamic_cast<const FamilyClip*>(&k)) return fc->atEnd();
    if (const auto* fc = dynamic_cast<const FamilyClip*>(k.parent())) return fc->atEnd();
    return false;
}

// A wire mesh over `box`: a rim and its crossing wires.
void mesh(Painter& p, Rect box) {
    look::Decor d(p);
    Color wire = Color::rgb(0xB8C2CC, 230);
    for (double x = box.x + 12; x < box.right(); x += 18)
        d.line({x, box.y}, {x, box.bottom()}, wire, 2);
    for (double y = box.y + 12; y < box.bottom(); y += 18)
        d.line({box.x, y}, {box.right(), y}, wire, 2);
    d.rect(box, {}, look::kSteelDark, 4, 2);
}

} // namespace

namespace drawn {

void wireBands(Painter& p, Rect b) {
    look::Decor d(p);
    Color wire = Color::rgb(0xC8D0D8), dark = Color::rgb(0x59636E);
    for (double fx : {0.18, 0.78}) {
        double x = b.x + b.w * fx;
        d.rect({x - 9, b.y, 18, b.h}, wire, dark, 2, 4);
        for (double y = b.y + 8; y < b.bottom() - 4; y += 14)
            d.line({x - 9, y}, {x + 9, y + 8}, dark, 2);
    }
}

void taughtCable(Painter& p, Rect b, bool cut) {
    double y = b.y + b.h * 0.5;
    p.rect(b, Color::rgb(0x000000, 0));
    look::Decor d(p);
    Rect left{b.x, y - 50, 70, 100}, right{b.right() - 70, y - 50, 70, 100};
    for (const Rect& r : {left, right})
        scenery::drawPiece(p, "screwpanel", r);
    Color cable = Color::rgb(0x2B2B2B), sheen = Color::rgb(0x6A6A6A);
    if (!cut) {
        d.line({left.right(), y}, {right.x, y}, cable, 12);
        d.line({left.right(), y - 3}, {right.x, y - 3}, sheen, 2);
        return;
    }
    // Cut in the middle: each end hangs down from its box, copper showing.
    double mid = b.x + b.w / 2;
    d.line({left.right(), y}, {mid - 40, y + 90}, cable, 12);
    d.line({right.x, y}, {mid + 40, y + 90}, cable, 12);
    d.circle(mid - 40, y + 90, 6, Color::rgb(0xC87533));
    d.circle(mid + 40, y + 90, 6, Color::rgb(0xC87533));
}

void cagedDoor(Painter& p, Rect b, bool cut) {
    if (!cut) {
        scenery::drawPiece(p, "door", b);
        mesh(p, {b.x + b.w * 0.06, b.y + b.h * 0.03, b.w * 0.88, b.h * 0.94});
        return;
    }
    // The mesh cut away, leaning against the wall at the foot of its box.
    Rect panel{b.x + 10, b.bottom() - b.w * 0.9, b.w - 20, b.w * 0.9};
    p.polygon({{panel.x + 12, panel.y},
               {panel.right(), panel.y + 6},
               {panel.right() - 10, panel.bottom()},
               {panel.x, panel.bottom()}},
              Color::rgb(0x000000, 1));
    look::Decor(p).shadow(plat::Painter::corners({panel.x, panel.bottom() - 8, panel.w, 12}),
                          Color::rgb(0x000000, 90), 6);
    mesh(p, panel);
}

void brickWall(Painter& p, Rect b, bool broken) {
    scenery::drawPiece(p, "plaster", b);
    if (!broken) return;
    Rect hole{b.x + b.w * 0.3, b.y + b.h * 0.25, b.w * 0.4, b.h * 0.6};
    scenery::drawFitting(p, scenery::Fitting::Hole, hole);
}

void padlockedHatch(Painter& p, Rect b, bool open) {
    if (open) {
        // The opened padlock, lying by the hatch.
        scenery::drawPiece(p, "padlock", {b.x, b.y, std::min(b.w, 60.0), std::min(b.h, 80.0)},
                           {.open = true});
        return;
    }
    scenery::drawPiece(p, "trapdoor", b);
    look::Decor d(p);
    d.rect({b.x + b.w * 0.2, b.y + b.h * 0.5 - 6, b.w * 0.6, 12}, look::kSteel, look::kSteelDark, 2, 4);
    scenery::drawPiece(p, "padlock", {b.x + b.w * 0.42, b.y + b.h * 0.3, b.w * 0.16, b.h * 0.6});
}

void ropeLadder(Painter& p, Rect b, bool) {
    Color rope = Color::rgb(0xC9A66B), dark = Color::rgb(0x7A5A2A);
    p.rect(b, Color::rgb(0x000000, 1));
    look::Decor d(p);
    double l = b.x + b.w * 0.15, r = b.right() - b.w * 0.15;
    d.line({l, b.y}, {l, b.bottom()}, rope, 5);
    d.line({r, b.y}, {r, b.bottom()}, rope, 5);
    for (double y = b.y + 30; y < b.bottom() - 6; y += 38)
        d.rect({l - 2, y, r - l + 4, 9}, Color::rgb(0x8B5A2B), dark, 1.5, 3);
}

void thickWall(Painter& p, Rect b, bool blown) {
    if (!blown) {
        scenery::drawPiece(p, "plaster", b);
        look::Decor d(p);
        for (double fy : {0.12, 0.82})
            d.rect({b.x + 8, b.y + b.h * fy, b.w - 16, 14}, look::kSteel, look::kSteelDark, 2, 3);
        return;
    }
    // Blown open: scorched edges and rubble at its foot round the hole.
    look::Decor d(p);
    d.radial(plat::Painter::corners(b), {b.x + b.w / 2, b.y + b.h * 0.6}, b.w * 0.55,
             Color::rgb(0x1A120C, 200), Color::rgb(0x1A120C, 0));
    for (int i = 0; i < 7; ++i) {
        double x = b.x + 20 + i * (b.w - 60) / 6, y = b.bottom() - 18 - (i % 3) * 6;
        d.polygon({{x, y}, {x + 26, y - 8}, {x + 40, y + 10}, {x + 8, y + 16}}, Color::rgb(0x8E6B52),
                  Color::rgb(0x4A3526), 1.5);
    }
}

void bookcaseWall(Painter& p, Rect b, bool open) {
    double w = b.w / 3;
    if (!open) {
        for (int i = 0; i < 3; ++i)
            scenery::drawPiece(p, "bookcase", {b.x + i * w, b.y, w, b.h});
        return;
    }
    // Swung open: the two outer cases stand aside, a recess in the wall between them.
    look::Decor d(p);
    Rect recess{b.x + w * 0.3, b.y + 20, b.w - w * 0.6, b.h - 20};
    d.linear(plat::Painter::corners(recess), {recess.x, recess.y}, Color::rgb(0x1E1612),
             {recess.x, recess.bottom()}, Color::rgb(0x3A2A20));
    d.rect({recess.x + 10, b.y + 140, recess.w - 20, 10}, Color::rgb(0x6B4423), Color::rgb(0x3B2210), 1.5, 2);
    scenery::drawPiece(p, "bookcase", {b.x - w * 0.2, b.y, w * 0.5, b.h}, {.open = true});
    scenery::drawPiece(p, "bookcase", {b.right() - w * 0.3, b.y, w * 0.5, b.h}, {.open = true});
}

void lampBox(Painter& p, Rect b, const std::vector<bool>& lit) {
    p.rect(b, look::kSteelDark, look::kSteel, 2, 6).hit = false;
    look::Decor d(p);
    double n = static_cast<double>(lit.size());
    for (size_t i = 0; i < lit.size(); ++i) {
        double cx = b.x + b.w * (static_cast<double>(i) + 0.5) / n, cy = b.y + b.h / 2, r = b.h * 0.3;
        if (lit[i]) d.circle(cx, cy, r * 1.8, Color::rgb(0x9CF08A, 70));
        d.circle(cx, cy, r, lit[i] ? Color::rgb(0x7CFC8A) : Color::rgb(0x3A2020), Color::rgb(0x1A1A1A), 2);
    }
}

} // namespace drawn

void defineWay(plat::Library& lib, const std::string& cls, const std::string& kind, double w, double h,
               int openFrom) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.buttonMode = true; };
    c.draw = [kind, w, h, openFrom](const Clip& k, Painter& p) {
        const Clip* clip = k.parent();
        bool open = openFrom > 0 && clip && clip->currentFrame() >= openFrom;
        scenery::drawPiece(p, kind, {0, 0, w, h}, {.open = open});
    };
}

void defineDrawnWay(plat::Library& lib, const std::string& cls, double w, double h,
                    std::function<void(Painter&, Rect, bool)> draw) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.buttonMode = true; };
    c.draw = [draw = std::move(draw), w, h](const Clip& k, Painter& p) { draw(p, {0, 0, w, h}, doneAt(k)); };
}

plat::DrawFn drawnAt(double w, double h, std::function<void(Painter&, Rect, bool)> draw) {
    return [draw = std::move(draw), w, h](const Clip& k, Painter& p) { draw(p, {0, 0, w, h}, doneAt(k)); };
}

void defineLook(plat::Library& lib) {
    kit::defineAnswerClue(lib, "calendarClue", "Wall safe", hammerLock(),
                          {.r = 34,
                           .step = 84,
                           .dialsY = 130,
                           .margin = 84,
                           .h = 220,
                           .paper = {.headingY = 14, .corner = 8, .ground = look::ClueGround::Pinned}});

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

    // Behind the blasted wall: the front door's code scratched on the bricks, as its keys are labelled.
    plat::ClipClass& code = lib.define("keypadClue");
    code.init = [](Clip& k) { k.mouseEnabled = false; };
    code.draw = [](const Clip&, Painter& p) {
        look::paper(p, 460, 200, "Front door", {.headingY = 14, .ground = look::ClueGround::Pinned});
        std::string s;
        for (const std::string& key : keypadCode()) {
            int n = std::stoi(key.substr(1));
            s += (s.empty() ? "" : " ") + std::to_string(n % 10);
        }
        look::clueText(p, look::ClueGround::Pinned, {0, 80, 460, 80}, s, 56);
    };

    // The clue paper: the cell grid's pattern, cell by cell; blank cells are free.
    plat::ClipClass& grid = lib.define("gridClue");
    grid.init = [](Clip& k) { k.mouseEnabled = false; };
    grid.draw = [](const Clip&, Painter& p) {
        look::Decor d(p);
        const CycleDialSpec& lock = gridLock();
        look::paper(p, 560, 360, "Cell grid");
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
        d.text({0, 0, 470, 54}, "Wardrobe " + dialAnswerText(ropeLock()), 24, look::kDark,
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

    // The keypad's second view: the lamp over the front door, red while it is
    // locked and green once its code is keyed in; no keys to press.
    plat::ClipClass& view = lib.define("keypadView", 2);
    view.init = [](Clip& k) { k.mouseEnabled = false; };
    view.scripts[1] = [](Clip& k) {
        k.stop();
        if (GameMc* g = gameOf(k); g && g->flag("puzzlesolved39")) k.gotoAndStop(2);
    };
    view.scripts[2] = [](Clip& k) { k.stop(); };
    view.draw = [](const Clip& k, Painter& p) { drawn::lampBox(p, {0, 0, 60, 34}, {k.currentFrame() == 2}); };
}

} // namespace level21
