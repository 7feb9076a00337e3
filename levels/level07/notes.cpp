// What the player reads and the crate of the cold room: the calendar (its
// showing is the clue flag of the wall safe), the scroll and the sheet seen in
// their item close-ups, each written from its lock's own answer, and the open
// crate with the pumpkin and the leaf lying in it.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// The calendar on the kitchen wall, seen near: the days marked on it in
// red, in order.
void defineCalendar(plat::Library& lib) {
    const plat::Rect box = kit::nearBox({.kind = "calendar"});
    plat::ClipClass& cls = lib.define("CalendarNote");
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [box](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "calendar", {0, 0, box.w, box.h});
        art::answerText(p, dialLock("Symbol65_225"), {box.w * 0.1, box.h * 0.36, box.w * 0.76, box.h * 0.42},
                        box.w * 0.13, Color::rgb(0xB0281E));
    };
}

} // namespace

void defineNotes(plat::Library& lib) {
    defineCalendar(lib);
    art::AnswerPaper paper{.paper = {.ground = art::ClueGround::Plain}};
    kit::defineAnswerClue(lib, "ScrollNote1", "", dialLock("Symbol29copy_201"), paper);
    kit::defineAnswerClue(lib, "ScrollNote2", "", dialLock("Symbol87copy_266"), paper);

    // The crate stands open: the pumpkin and the leaf, each taken on its own.
    const plat::Rect box = kit::nearBox({.kind = "crate"});
    const plat::Rect in = scenery::inside("crate", {0, 0, box.w, box.h});
    definePickUp(lib, "PumpkinPick", {.item = 17, .size = 90, .lying = true});
    definePickUp(lib, "LeafPick", {.item = 18, .size = 90, .lying = true});
    plat::ClipClass& crate = lib.define("bgfhgh_312");
    crate.scripts[1] = [](Clip& c) { c.stop(); };
    crate.children = {{"PumpkinPick", "pumpkin", 1, 1, in.x + in.w * 0.3, in.bottom() - 50},
                      {"LeafPick", "leaf", 1, 1, in.x + in.w * 0.7, in.bottom() - 50}};
    crate.draw = [box](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "crate", {0, 0, box.w, box.h}, {.open = true});
    };
}

} // namespace level07
