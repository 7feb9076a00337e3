// The level's own pictures: the clues that stand on scene frames. Each takes
// no input; a clue of a dial lock reads the lock's own answer.

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

void defineSceneArt(plat::Library& lib) {
    // The poster pinned to the wall: the five-dial box's code.
    kit::defineAnswerClue(
        lib, "posterClue", "FIVE DIALS", dialLock("arhaerh_45"),
        {.r = 40,
         .step = 100,
         .dialsY = 140,
         .h = 220,
         .paper = {.headingY = 24, .headingH = 40, .headingSize = 30, .ground = look::ClueGround::Pinned}});
    // The Clue Paper: the button panel's symbols, numbered in their order.
    kit::definePaper(lib, "paperClue", "Press the buttons in this order", 640, 220, {}, [](plat::Painter& p) {
        const char* symbols[] = {"⭐", "❤️", "🔷", "🍀"};
        look::Decor d(p);
        for (int k = 0; k < 4; ++k) {
            double x = 40 + k * 150;
            d.text({x, 95, 34, 70}, std::to_string(k + 1), 36, look::kDark, plat::Align::Center, true);
            d.picture({x + 36, 95, 70, 70}, symbols[k]);
            if (k < 3)
                d.text({x + 110, 100, 30, 60}, ">", 36, Color::rgb(0x8A6A3A), plat::Align::Center, true);
        }
    });
    // The painted walls side by side, each showing its number (the close-up names them).
    plat::ClipClass& walls = lib.define("wallsClue");
    walls.init = [](Clip& k) { k.mouseEnabled = false; };
    walls.draw = [](const Clip&, plat::Painter& p) {
        const Color colours[] = {Color::rgb(0xE53935), Color::rgb(0xFDD835), Color::rgb(0x1E88E5)};
        const CycleDialSpec& lock = dialLock("aewhaerh_353");
        for (int k = 0; k < 3; ++k) {
            double x = k * 270;
            p.rect({x, 50, 240, 320}, colours[k], Color::rgb(0x424242), 4, 6);
            p.circle(x + 120, 210, 70, Color::rgb(0xFFFFFF, 220), Color::rgb(0x212121), 4);
            p.text({x + 50, 160, 140, 100}, dialSymbol(lock, lock.answer[static_cast<size_t>(k)]), 70,
                   look::kDark, plat::Align::Center, true);
        }
    };
}

} // namespace level06
