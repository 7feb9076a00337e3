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

// A read-only sheet with a title; its body is drawn by `body`.
void sheet(plat::Library& lib, const std::string& cls, std::string title, double w, double h,
           std::function<void(plat::Painter&, const GameMc&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](Clip& c) { c.mouseEnabled = false, c.mouseChildren = false; };
    k.draw = [title, w, h, body](const Clip& c, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 12, w, 32}, title, 24, look::kDark, plat::Align::Center, true);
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
    // Which dress goes on which doll.
    sheet(lib, "orderClue", "FASHION SHOW: WHO WEARS WHAT", 700, 380, [](plat::Painter& p, const GameMc& g) {
        static const char* faces[] = {"👧", "👩", "👵"};
        look::Decor d(p);
        const auto& dolls = dollDresses();
        for (size_t k = 0; k < dolls.size(); ++k) {
            double x = 40 + 220.0 * static_cast<double>(k);
            d.picture({x + 50, 60, 80, 80}, faces[k]);
            d.text({x, 140, 180, 32}, "Doll " + std::to_string(k + 1), 24, look::kDark, plat::Align::Center,
                   true);
            for (size_t j = 0; j < dolls[k].size(); ++j)
                look::itemPicture(p, g.config(), dolls[k][j],
                                  {x + 10 + 90.0 * static_cast<double>(j), 190, 80, 80});
        }
        d.text({0, 300, 700, 60}, "Every doll wears two dresses", 22, look::kDark);
    });
    sheet(lib, "cabinetNote", "THE DOLL CABINET", 500, 240, [](plat::Painter& p, const GameMc&) {
        look::Decor d(p);
        d.text({0, 60, 500, 30}, "Press its buttons in this order:", 22, look::kDark);
        d.text({0, 110, 500, 80}, pressLine("zrhstjs_213"), 56, look::kDark, plat::Align::Center, true);
    });
    sheet(lib, "toolPage", "THE TOOL CABINET", 500, 240, [](plat::Painter& p, const GameMc&) {
        look::Decor d(p);
        d.text({0, 60, 500, 30}, "Press its buttons in this order:", 22, look::kDark);
        d.text({0, 110, 500, 80}, pressLine("tjsrt_196"), 56, look::kDark, plat::Align::Center, true);
    });
    sheet(lib, "drawerCalendar", "CALENDAR: THE FOUR-DIAL DRAWER", 500, 260,
          [](plat::Painter& p, const GameMc&) { codeOf(p, "rstej_38", 500, 150, 36); });
    sheet(lib, "cluePaper", "THE EIGHT-DIAL CHEST", 780, 260,
          [](plat::Painter& p, const GameMc&) { codeOf(p, "dydy_186", 780, 150, 34); });
    sheet(lib, "buttonSafeCode", "BUTTON SAFE", 280, 150,
          [](plat::Painter& p, const GameMc&) { codeOf(p, "rstejcopy_42", 280, 95, 26); });
    sheet(lib, "chemistCode", "CHEMIST'S BOX", 300, 150,
          [](plat::Painter& p, const GameMc&) { codeOf(p, "ae_234", 300, 95, 28); });

    // The lamp switch: unlit, or lit with the three-dial box's code under the lamp.
    lib.extend("tsjsrt_199").draw = [](const Clip& c, plat::Painter& p) {
        bool on = c.currentFrame() == 2;
        p.rect({0, 0, 90, 120}, on ? Color::rgb(0x5A5020) : Color::rgb(0x303438), Color::rgb(0xC9C9C9), 3,
               10);
        look::Decor d(p);
        d.rect({30, on ? 14.0 : 62.0, 30, 44}, Color::rgb(0xE8E8E8), Color::rgb(0x777777), 2, 6);
        d.text({-20, 124, 130, 22}, on ? "Lamp: on" : "Lamp: off", 16, look::kInk);
        d.rect({150, -40, 420, 240}, on ? Color::rgb(0xFFF3B0) : Color::rgb(0x1A1A20), look::kMetalEdge, 3,
               16);
        if (!on) {
            d.text({150, 60, 420, 40}, "Too dark to see", 24, Color::rgb(0x8090A0));
            return;
        }
        d.text({150, -28, 420, 30}, "THREE-DIAL BOX", 22, look::kDark, plat::Align::Center, true);
        const CycleDialSpec& l = dialLock("dydycopy_227");
        look::answerDials(p, l, 280, 90, 36, 80);
    };
}

} // namespace level24
