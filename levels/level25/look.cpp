// Level 25's own pictures: the clues, each in the numbers of its lock. The
// three-dial box has two: its first two numbers on the poster, its last one
// inside the open twelve-dial lock.

#include "levels/level25/level.h"

namespace level25 {

using namespace engine;

namespace {

// The papers' heading, and their corners.
constexpr look::PaperLook kSheet = {.corner = 8};

// A paper with a lock's whole code, at least 260 wide.
void lockClue(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    kit::defineAnswerClue(lib, cls, std::move(title), lockDefinition(lock),
                          {.margin = 70, .minW = 260, .paper = kSheet});
}

// Some of a lock's dials: the ones in `shown` with their numbers, the others
// blank, and where the rest are to be found.
void partClue(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title,
              std::vector<size_t> shown, std::string elsewhere) {
    const CycleDialSpec& dialDef = lockDefinition(lock);
    double w = 360;
    double first = (w - 80.0 * static_cast<double>(dialDef.answer.size() - 1)) / 2;
    kit::definePaper(lib, cls, std::move(title), w, 200, kSheet,
                     [&dialDef, shown, first, elsewhere, w](plat::Painter& p) {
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
    kit::defineAnswerClue(
        lib, "TwelveClue", "TWELVE-DIAL LOCK", lockDefinition("ghar_371"),
        {.step = 84, .dialsY = 100, .perRow = 6, .margin = 70, .h = 160, .paper = kSheet, .rowStep = 90});
}

} // namespace level25
