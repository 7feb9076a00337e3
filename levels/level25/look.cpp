// Level 25's own pictures: the clues, each in the numbers of its lock. The
// three-dial box has two: its first two numbers on the poster, its last one
// inside the open twelve-dial lock.

#include "levels/level25/level.h"

namespace level25 {

using namespace engine;

namespace {

// A paper of w by h with a title, read only.
void paper(plat::Library& lib, const std::string& cls, std::string title, double w, double h,
           std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false, c.mouseChildren = false; };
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
    double w = std::max(260.0, 60 + 80.0 * static_cast<double>(dialDef.answer.size()));
    double first = (w - 80.0 * static_cast<double>(dialDef.answer.size() - 1)) / 2;
    paper(lib, cls, std::move(title), w, 170,
          [&dialDef, first](plat::Painter& p) { look::answerDials(p, dialDef, first, 105, 32, 80); });
}

// Some of a lock's dials: the ones in `shown` with their numbers, the others
// blank, and where the rest are to be found.
void partClue(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title,
              std::vector<size_t> shown, std::string elsewhere) {
    const CycleDialSpec& dialDef = lockDefinition(lock);
    double w = 360;
    double first = (w - 80.0 * static_cast<double>(dialDef.answer.size() - 1)) / 2;
    paper(lib, cls, std::move(title), w, 200, [&dialDef, shown, first, elsewhere, w](plat::Painter& p) {
        for (size_t k = 0; k < dialDef.answer.size(); ++k) {
            bool known = std::find(shown.begin(), shown.end(), k) != shown.end();
            look::dialFace(p, first + 80.0 * static_cast<double>(k), 100, 32,
                           known ? dialSymbol(dialDef, dialDef.answer[k]) : "?");
        }
        look::note(p, {10, 150, w - 20, 30}, elsewhere, 15, look::kPaper);
    });
}

} // namespace

void defineLook(plat::Library& lib) {
    lockClue(lib, "PlateCode", "aetyr_305", "PLATE LOCK");
    lockClue(lib, "LampCode", "VYH_23", "LAMP LOCK");
    lockClue(lib, "RoundClue", "awhasecopy5_395", "ROUND LOCK");
    lockClue(lib, "ChestClue", "tjdy_copy_73", "THREE-DIAL CHEST");
    lockClue(lib, "SixDialClue", "raetj_344", "SIX-DIAL LOCK");
    partClue(lib, "BoxClueFirst", "tjdy__89", "THREE-DIAL BOX", {0, 1},
             "The last one: behind the twelve dials");
    partClue(lib, "BoxClueLast", "tjdy__89", "THREE-DIAL BOX", {2}, "The first two: on the study's poster");
    // The twelve dials in their two rows of six, as the lock lays them out.
    const CycleDialSpec& twelve = lockDefinition("ghar_371");
    paper(lib, "TwelveClue", "TWELVE-DIAL LOCK", 560, 250, [&twelve](plat::Painter& p) {
        for (size_t k = 0; k < twelve.answer.size(); ++k)
            look::dialFace(p, 70 + 84.0 * static_cast<double>(k % 6), k < 6 ? 100 : 190, 32,
                           dialSymbol(twelve, twelve.answer[k]));
    });
}

} // namespace level25
