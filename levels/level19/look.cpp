// Level 19's own pictures: the clues of the locks, the keypad and the slide,
// and the keypad's state as its room shows it.

#include "levels/level19/level.h"

namespace level19 {

using namespace engine;
using plat::Clip;

void drawLamp(plat::Painter& p, bool green) {
    look::Decor d(p);
    d.rect({0, 0, 36, 60}, plat::Color::rgb(0x2A2A2E), look::kMetalEdge, 2, 8);
    d.circle(18, 18, 11, green ? plat::Color::rgb(0x303030) : plat::Color::rgb(0xE53935));
    d.circle(18, 42, 11, green ? plat::Color::rgb(0x43C743) : plat::Color::rgb(0x303030));
}

void defineLook(plat::Library& lib) {
    kit::defineAnswerClue(lib, "clueLock1", "Signal box code", dialLock("lock1"));
    kit::defineAnswerClue(lib, "clueLock2", "Ticket office code", dialLock("lock2"));
    kit::defineAnswerClue(lib, "clueLock4", "Lamp room code", dialLock("lock4"));
    kit::defineAnswerClue(lib, "clueLock9", "Mobile code", dialLock("lock9"));
    kit::defineAnswerClue(lib, "clueLock8", "Suitcase code", dialLock("lock8"));
    kit::defineAnswerClue(lib, "boardClueA", "Red lock", dialLock("lock6"));
    kit::defineAnswerClue(lib, "boardClueB", "Blue lock", dialLock("lock7"));

    // The donor card: the blood group the keypad wants.
    plat::ClipClass& card = lib.define("bloodCard");
    card.init = [](Clip& c) { c.mouseEnabled = false; };
    card.draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 340, 200}, look::kPaper, look::kPaperEdge, 4, 12);
        d.text({0, 14, 340, 30}, "Blood donor card", 24, look::kDark, plat::Align::Center, true);
        d.picture({20, 70, 80, 80}, "🩸");
        d.text({110, 70, 210, 80}, "Group " + keypadAnswer(), 40, plat::Color::rgb(0xB0201A),
               plat::Align::Center, true);
    };

    // The yard plan: the slide board in its goal order.
    plat::ClipClass& plan = lib.define("yardPlan");
    plan.init = [](Clip& c) { c.mouseEnabled = false; };
    plan.draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 404, 420}, look::kPaper, look::kPaperEdge, 4, 12);
        d.text({0, 10, 404, 30}, "Yard plan", 24, look::kDark, plat::Align::Center, true);
        for (size_t k = 0; k < 13; ++k) {
            plat::Point at = slideLattice()[k];
            double x = 30 + at.x * 50, y = 52 + at.y * 50;
            int f = slideGoal()[k];
            const std::string& s = slideSymbols()[static_cast<size_t>(f - 1)];
            d.rect({x, y, 44, 44}, s.empty() ? plat::Color::rgb(0x1E1812) : plat::Color::rgb(0xFFFFFF),
                   look::kPaperEdge, 2, 8);
            if (!s.empty()) d.picture({x + 5, y + 5, 34, 34}, s);
        }
    };

    // The blood bank's lamp as its room shows it: red while locked, green once open.
    defineReactClip(
        lib, "padState",
        {.flag = "puzzlesolved5",
         .opening = {.frames = 2, .lock = false},
         .look = {.draw = [](const Clip& c, plat::Painter& p) { drawLamp(p, c.currentFrame() == 2); }}});
}

} // namespace level19
