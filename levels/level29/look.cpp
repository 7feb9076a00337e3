// Level 29's own pictures: the clues, each in the numbers of its lock, and the
// press panel's order.

#include "levels/level29/level.h"

namespace level29 {

using namespace engine;

namespace {

// A paper of w by h with a title, read only.
void paper(plat::Library& lib, const std::string& cls, std::string title, double w, double h,
           std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [title, w, h, body](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 12, w, 30}, title, 22, look::kDark, plat::Align::Center, true);
        body(p);
    };
}

// A paper with a lock's whole code.
void lockClue(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    const CycleDialSpec& dialDef = lockDefinition(lock);
    double w = 60 + 80.0 * static_cast<double>(dialDef.answer.size());
    paper(lib, cls, std::move(title), w, 170,
          [&dialDef](plat::Painter& p) { look::answerDials(p, dialDef, 70, 105, 32, 80); });
}

} // namespace

void defineLook(plat::Library& lib) {
    lockClue(lib, "BoxClue", "box_377", "BOX LOCK");
    lockClue(lib, "GreenClue", "arehrae_277", "GREEN LOCK");
    lockClue(lib, "SilverClue", "rjdrtr_67", "SILVER LOCK");
    lockClue(lib, "PurpleClue", "reaaerj_272", "PURPLE LOCK");
    lockClue(lib, "CigaretteCode", "rae_236", "FIVE-DIAL LOCK");
    // The button panel's order, by the numbers on its buttons.
    paper(lib, "PressOrder", "BUTTON PANEL: PRESS IN THIS ORDER", 640, 170, [](plat::Painter& p) {
        std::string line;
        for (const std::string& b : panelOrder())
            line += (line.empty() ? "" : "  ") + b.substr(1);
        look::Decor(p).text({10, 80, 620, 50}, line, 34, look::kDark, plat::Align::Center, true);
    });
    // The coin tiles' aim.
    paper(lib, "TileAim", "COIN TILES", 300, 110, [](plat::Painter& p) {
        look::Decor(p).text({10, 50, 280, 40}, "1 2 3 4 5 6", 28, look::kDark, plat::Align::Center, true);
    });
}

} // namespace level29
