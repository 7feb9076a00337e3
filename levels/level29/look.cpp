// Level 29's own pictures: the clues, each in the numbers of its lock, and the
// press panel's order.

#include "levels/level29/level.h"

namespace level29 {

using namespace engine;

namespace {

// The papers' heading, and their corners.
constexpr look::PaperLook kSheet = {.corner = 8};

// A paper with a lock's whole code.
constexpr look::AnswerPaper kCode = {.margin = 70, .paper = kSheet};

} // namespace

void defineLook(plat::Library& lib) {
    kit::defineAnswerClue(lib, "BoxClue", "BOX LOCK", lockDefinition("box_377"), kCode);
    kit::defineAnswerClue(lib, "GreenClue", "GREEN LOCK", lockDefinition("arehrae_277"), kCode);
    kit::defineAnswerClue(lib, "SilverClue", "SILVER LOCK", lockDefinition("rjdrtr_67"), kCode);
    kit::defineAnswerClue(lib, "PurpleClue", "PURPLE LOCK", lockDefinition("reaaerj_272"), kCode);
    kit::defineAnswerClue(lib, "CigaretteCode", "FIVE-DIAL LOCK", lockDefinition("rae_236"), kCode);
    // The button panel's order, by the numbers on its buttons.
    kit::definePaper(
        lib, "PressOrder", "BUTTON PANEL: PRESS IN THIS ORDER", 640, 170, kSheet, [](plat::Painter& p) {
            std::string line;
            for (const std::string& b : panelOrder())
                line += (line.empty() ? "" : "  ") + b.substr(1);
            look::Decor(p).text({10, 80, 620, 50}, line, 34, look::kDark, plat::Align::Center, true);
        });
    // The coin tiles' aim.
    kit::definePaper(lib, "TileAim", "COIN TILES", 300, 110, kSheet, [](plat::Painter& p) {
        look::Decor(p).text({10, 50, 280, 40}, "1 2 3 4 5 6", 28, look::kDark, plat::Align::Center, true);
    });
}

} // namespace level29
