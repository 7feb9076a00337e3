// The level's own pictures: the clues that stand on scene frames. Each takes
// no input; a clue of a dial lock reads the lock's own answer.

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// Pictures that show a clue and take no input.
void defineClueArt(plat::Library& lib) {
    plat::ClipClass& poster = lib.define("posterClue");
    poster.init = [](Clip& k) { k.mouseEnabled = false; };
    poster.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 560, 300}, look::kPaper, Color::rgb(0x8A6A3A), 5, 8);
        p.text({0, 20, 560, 36}, "FIVE DIALS", 30, look::kDark, plat::Align::Center, true);
        look::answerDials(p, dialLock("arhaerh_45"), 80, 170, 40, 100);
    };
    plat::ClipClass& paper = lib.define("paperClue");
    paper.init = [](Clip& k) { k.mouseEnabled = false; };
    paper.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 640, 260}, look::kPaper, Color::rgb(0x8A6A3A), 4, 8);
        p.text({0, 16, 640, 36}, "Press the buttons in this order:", 26, look::kDark);
        const char* symbols[] = {"⭐", "❤️", "🔷", "🍀"};
        for (int k = 0; k < 4; ++k) {
            double x = 40 + k * 150;
            p.text({x, 95, 34, 70}, std::to_string(k + 1), 36, look::kDark, plat::Align::Center, true);
            p.picture({x + 36, 95, 70, 70}, symbols[k]);
            if (k < 3)
                p.text({x + 110, 100, 30, 60}, ">", 36, Color::rgb(0x8A6A3A), plat::Align::Center, true);
        }
    };
    plat::ClipClass& walls = lib.define("wallsClue");
    walls.init = [](Clip& k) { k.mouseEnabled = false; };
    walls.draw = [](const Clip&, plat::Painter& p) {
        const Color colours[] = {Color::rgb(0xE53935), Color::rgb(0xFDD835), Color::rgb(0x1E88E5)};
        const CycleDialSpec& lock = dialLock("aewhaerh_353");
        p.text({0, 0, 780, 36}, "The painted walls show their numbers", 26, look::kInk);
        for (int k = 0; k < 3; ++k) {
            double x = k * 270;
            p.rect({x, 50, 240, 320}, colours[k], Color::rgb(0x424242), 4, 6);
            p.circle(x + 120, 210, 70, Color::rgb(0xFFFFFF, 220), Color::rgb(0x212121), 4);
            p.text({x + 50, 160, 140, 100}, dialSymbol(lock, lock.answer[static_cast<size_t>(k)]), 70,
                   look::kDark, plat::Align::Center, true);
        }
    };
}

} // namespace

void defineSceneArt(plat::Library& lib) {
    defineClueArt(lib);
}

} // namespace level06
