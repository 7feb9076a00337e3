// Level 22's own pictures: the four pair clues of the paired dials, the map
// that reads the star chest's code, and the two clue papers (the eight-dial
// safe's code, the box's code). Each dial code is drawn from its lock's own
// answer.

#include "levels/level22/level.h"

namespace level22 {

using namespace engine;

namespace {

// The papers: a large heading; a code as large dials, a dial's width apart.
constexpr look::PaperLook kSheet = {.headingY = 16, .headingH = 34, .headingSize = 26, .corner = 8};
constexpr look::AnswerPaper kCode = {.r = 38, .step = 100, .dialsY = 130, .h = 220, .paper = kSheet};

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
        kit::definePaper(lib, classes[k], std::string("PAIRED DIALS, PAIR ") + letters[k], 520, 260, kSheet,
                         [setting](plat::Painter& p) {
                             look::dialFace(p, 180, 140, 50, std::to_string(setting.first));
                             look::dialFace(p, 340, 140, 50, std::to_string(setting.second));
                             look::Decor(p).text({0, 200, 520, 40}, "left            right", 22, look::kDark);
                         });
    }
    kit::defineAnswerClue(lib, "clueMap", "STAR CHEST", dialLock("aerrcopy_246"), kCode);
    kit::defineAnswerClue(lib, "paperCode", "EIGHT-DIAL SAFE", dialLock("aerrcopy2_116"), kCode);
    kit::defineAnswerClue(lib, "boxCode", "THE BOX", dialLock("rsrs_398"), kCode);
}

} // namespace level22
