// Level 24's own pictures: the clue views, each in the symbols of what it
// opens (the dolls' dresses, the press panels' buttons, the dial locks'
// numbers), the clue paper, the codes that the full button box and the full
// flask show, and the lamp switch that shows a code while it is lit.

#include "levels/level24/level.h"

#include "engine/game_mc.h"

namespace level24 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A clue that takes no press: a paper (a card, a page pinned up) of w by h
// with its heading; its body is drawn by `body`.
void sheet(plat::Library& lib, const std::string& cls, std::string title, double w, double h,
           look::ClueGround ground, std::function<void(plat::Painter&, const GameMc&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](Clip& c) { c.mouseEnabled = false, c.mouseChildren = false; };
    k.draw = [title, w, h, ground, body](const Clip& c, plat::Painter& p) {
        // A pinned page keeps its heading clear of the pin.
        double top = ground == look::ClueGround::Pinned ? 28 : 12;
        look::paper(p, w, h, title, {.headingY = top, .headingSize = 24, .ground = ground});
        if (const GameMc* g = gameOf(const_cast<Clip&>(c))) body(p, *g);
    };
}

// A press panel's order as its buttons' numbers.
std::string pressLine(const std::string& panel) {
    std::string line;
    for (const std::string& b : PressSequenceSpec::splitNames(pressAnswer(panel)))
        line += (line.empty() ? "" : "  ") + b.substr(1);
    return line;
}

// A lock's answer as a row of dial faces across a sheet of width w.
void codeOf(plat::Painter& p, const std::string& lock, double w, double y, double r = 30) {
    const CycleDialSpec& l = dialLock(lock);
    double step = 2.4 * r;
    double x = (w - step * static_cast<double>(l.answer.size() - 1)) / 2;
    look::answerDials(p, l, x, y, r, step);
}

} // namespace

void defineLook(plat::Library& lib) {
    using look::ClueGround;
    // Which dress goes on which doll.
    sheet(
        lib, "orderClue", "Fashion show", 700, 380, ClueGround::Pinned,
        [](plat::Painter& p, const GameMc& g) {
            static const char* faces[] = {"👧", "👩", "👵"};
            look::Decor d(p);
            const auto& dolls = dollDresses();
            for (size_t k = 0; k < dolls.size(); ++k) {
                double x = 40 + 220.0 * static_cast<double>(k);
                d.picture({x + 50, 60, 80, 80}, faces[k]);
                look::clueText(p, ClueGround::Pinned, {x, 140, 180, 32}, "Doll " + std::to_string(k + 1), 24);
                for (size_t j = 0; j < dolls[k].size(); ++j)
                    look::itemPicture(p, g.config(), dolls[k][j],
                                      {x + 10 + 90.0 * static_cast<double>(j), 190, 80, 80});
            }
            look::clueText(p, ClueGround::Pinned, {0, 300, 700, 40}, "Every doll wears two dresses", 22,
                           false);
        });
    auto order = [](const char* panel) {
        return [panel](plat::Painter& p, const GameMc&) {
            look::clueText(p, ClueGround::Pinned, {0, 74, 500, 30}, "Press its buttons in this order:", 22,
                           false);
            look::clueText(p, ClueGround::Pinned, {0, 120, 500, 80}, pressLine(panel), 56);
        };
    };
    sheet(lib, "cabinetNote", "The doll cabinet", 500, 240, ClueGround::Pinned, order("zrhstjs_213"));
    sheet(lib, "toolPage", "The tool cabinet", 500, 240, ClueGround::Pinned, order("tjsrt_196"));
    // The calendar: its page under a red band and its rings, the drawer's code ringed on it.
    plat::ClipClass& calendar = lib.define("drawerCalendar");
    calendar.init = [](Clip& c) { c.mouseEnabled = false; };
    calendar.draw = [](const Clip&, plat::Painter& p) {
        const double w = 500, h = 300;
        look::Decor d(p);
        d.rect({6, 8, w, h}, Color::rgb(0x000000, 60), {}, 0, 6);
        d.rect({0, 0, w, h}, Color::rgb(0xFBF8F0), Color::rgb(0xB8B0A0), 2, 6);
        d.rect({0, 0, w, 64}, Color::rgb(0xC8403A), {}, 0, 6);
        for (double x : {120.0, 250.0, 380.0})
            d.rect({x - 5, -12, 10, 26}, Color::rgb(0x9AA0A6), Color::rgb(0x5A6066), 1.5, 4);
        d.text({0, 14, w, 40}, "The drawer", 26, Color::rgb(0xFFF6EC), plat::Align::Center, true);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 7; ++col)
                d.rect({18 + col * 67.0, 84 + row * 70.0, 62, 64}, {}, Color::rgb(0xD8D0C0), 1);
        codeOf(p, "rstej_38", w, 190, 40);
    };
    sheet(lib, "cluePaper", "The chest", 780, 260, ClueGround::Plain,
          [](plat::Painter& p, const GameMc&) { codeOf(p, "dydy_186", 780, 150, 34); });
    sheet(lib, "buttonSafeCode", "Button safe", 200, 130, ClueGround::Card,
          [](plat::Painter& p, const GameMc&) { codeOf(p, "rstejcopy_42", 200, 85, 18); });
    sheet(lib, "chemistCode", "Chemist's box", 300, 150, ClueGround::Card,
          [](plat::Painter& p, const GameMc&) { codeOf(p, "ae_234", 300, 95, 28); });

    // The lamp: its switch on the wall, the lamp standing beside it; lit, the
    // three-dial box's code shows on the wall in its light.
    lib.extend("tsjsrt_199").draw = [](const Clip& c, plat::Painter& p) {
        bool on = c.currentFrame() == 2;
        look::Decor d(p);
        // The switch plate, its rocker up while the lamp is lit.
        p.rect({0, 0, 90, 120}, Color::rgb(0xF2EEE4), Color::rgb(0x9A948A), 2, 10);
        d.rect({4, 6, 86, 118}, Color::rgb(0x000000, 40), {}, 0, 10);
        d.rect({28, 20, 34, 80}, Color::rgb(0xD8D2C6), Color::rgb(0x8A847A), 2, 6);
        d.rect({31, on ? 24.0 : 58.0, 28, 38}, Color::rgb(0xFFFFFF), Color::rgb(0x8A847A), 1.5, 5);
        // Its cord runs down the wall to the lamp.
        d.line({45, 120}, {45, 270}, Color::rgb(0x3A342C), 3);
        d.line({45, 270}, {560, 270}, Color::rgb(0x3A342C), 3);
        scenery::drawPiece(p, "lamp", {480, -190, 180, 480}, {.lit = on});
        if (!on) return;
        d.radial(plat::Painter::ellipsePoints({160, -120, 300, 240}), {310, 0}, 150,
                 Color::rgb(0xFFF1B8, 150), Color::rgb(0xFFF1B8, 0));
        look::clueText(p, ClueGround::Wall, {160, -90, 300, 30}, "Box", 24);
        const CycleDialSpec& l = dialLock("dydycopy_227");
        look::answerDials(p, l, 230, 0, 30, 70);
    };
}

} // namespace level24
