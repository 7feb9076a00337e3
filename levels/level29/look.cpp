// Level 29's own pictures: the clues, each in the numbers of its lock, the
// cigarette with its code, the press panel's order and the box the box lock is on.

#include "levels/level29/level.h"

#include "engine/scenery.h"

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
    // The cigarette, large: its filter and its paper, the five-dial lock's code
    // written along the paper.
    plat::ClipClass& cigarette = lib.define("CigaretteCode");
    cigarette.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    cigarette.draw = [](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        const double w = kCigarette.w, h = kCigarette.h, filter = 170;
        d.shadow(plat::Painter::rounded({8, h - 26, w - 16, 30}, 14), plat::Color::rgb(0x000000, 90), 10);
        d.linear(plat::Painter::rounded({0, 0, filter + 12, h - 20}, 12), {0, 0}, plat::Color::rgb(0xE8A050),
                 {0, h - 20}, plat::Color::rgb(0xB86A28));
        for (int k = 0; k < 18; ++k)
            d.circle(14 + (k * 53 % 150), 12 + (k * 29 % (static_cast<int>(h) - 44)), 2.5,
                     plat::Color::rgb(0x8A4A1A, 140));
        d.linear(plat::Painter::corners({filter, 0, w - filter - 30, h - 20}), {0, 0},
                 plat::Color::rgb(0xFFFFFF), {0, h - 20}, plat::Color::rgb(0xD8D4CC));
        d.line({filter, 0}, {filter, h - 20}, plat::Color::rgb(0xC8A040), 3);
        // Its tip, burnt down to grey ash with a glow under it.
        d.rect({w - 34, 0, 34, h - 20}, plat::Color::rgb(0x9A9690), {}, 0, 6);
        d.rect({w - 34, 0, 6, h - 20}, plat::Color::rgb(0xE85A2A, 200));
        const CycleDialSpec& lock = lockDefinition("rae_236");
        double x0 = filter + 20, tw = w - filter - 70;
        d.text({x0, 6, tw, 26}, "FIVE-DIAL LOCK", 18, look::kDark, plat::Align::Center, true);
        look::answerText(p, lock, {x0, 34, tw, h - 60}, 40);
    };
    // The button panel's order, by the numbers on its buttons.
    kit::definePaper(lib, "PressOrder", "BUTTON PANEL", 640, 170, kSheet, [](plat::Painter& p) {
        std::string line;
        for (const std::string& b : panelOrder())
            line += (line.empty() ? "" : "  ") + b.substr(1);
        look::Decor(p).text({10, 44, 620, 26}, "Press in this order", 20, look::kDark, plat::Align::Center);
        look::Decor(p).text({10, 84, 620, 50}, line, 34, look::kDark, plat::Align::Center, true);
    });
    // The box the box lock is on, seen in the Box's close-up.
    plat::ClipClass& box = lib.define("BoxBody");
    box.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    box.draw = [](const plat::Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "strongbox", {0, 0, kBoxBody.w, kBoxBody.h});
    };
    // The coin tiles' aim.
    kit::definePaper(lib, "TileAim", "COIN TILES", 300, 110, kSheet, [](plat::Painter& p) {
        look::Decor(p).text({10, 50, 280, 40}, "1 2 3 4 5 6", 28, look::kDark, plat::Align::Center, true);
    });
}

} // namespace level29
