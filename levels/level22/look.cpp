// Level 22's own pictures: the four pair clues of the paired dials, the map
// that reads the star chest's code, and the two clue papers (the eight-dial
// safe's code, the box's code). Each dial code is drawn from its lock's own
// answer.

#include "levels/level22/level.h"

namespace level22 {

using namespace engine;

namespace {

// A paper sheet with a title, read only.
void paper(plat::Library& lib, const std::string& cls, std::string title, double w, double h,
           std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [title, w, h, body](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 16, w, 34}, title, 26, look::kDark, plat::Align::Center, true);
        body(p);
    };
}

void codeOf(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    const CycleDialSpec& l = dialLock(lock);
    double w = 100.0 * static_cast<double>(l.answer.size()) + 80;
    paper(lib, cls, std::move(title), w, 220,
          [&l](plat::Painter& p) { look::answerDials(p, l, 90, 130, 38, 100); });
}

} // namespace

void defineLook(plat::Library& lib) {
    // Pair a..d of the paired dials: the left dial, then the right one.
    const char* const classes[] = {"clueA", "clueB", "clueC", "clueD"};
    const char* const letters[] = {"A", "B", "C", "D"};
    // The setting each clue shows: the one that lets the four be entered in one rising pass.
    const bool second[] = {false, false, false, true};
    for (size_t k = 0; k < 4; ++k) {
        const PanelPair& pair = panelPairs()[k];
        std::pair<int, int> setting = second[k] ? pair.second : pair.first;
        paper(lib, classes[k], std::string("PAIRED DIALS, PAIR ") + letters[k], 520, 260,
              [setting](plat::Painter& p) {
                  look::dialFace(p, 180, 140, 50, std::to_string(setting.first));
                  look::dialFace(p, 340, 140, 50, std::to_string(setting.second));
                  look::Decor(p).text({0, 200, 520, 40}, "left            right", 22, look::kDark);
              });
    }
    codeOf(lib, "clueMap", "aerrcopy_246", "STAR CHEST");
    codeOf(lib, "paperCode", "aerrcopy2_116", "EIGHT-DIAL SAFE");
    codeOf(lib, "boxCode", "rsrs_398", "THE BOX");
}

} // namespace level22
