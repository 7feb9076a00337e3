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

// The calendar on the kitchen wall: the days marked on it in red, in order.
void defineCalendar(plat::Library& lib) {
    plat::ClipClass& cls = lib.define("CalendarNote");
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [](const Clip&, plat::Painter& p) {
        const double w = 420, h = 260;
        art::Decor d(p);
        d.shadow(plat::Painter::corners({6, 8, w, h}), Color::rgb(0x000000, 80), 6);
        d.rect({0, 0, w, h}, look::kPaper, Color::rgb(0xC8BCA0), 2, 4);
        d.rect({0, 0, w, 46}, Color::rgb(0xC0392B), {}, 0, 4);
        for (double x : {w * 0.3, w * 0.7})
            d.circle(x, 6, 7, Color::rgb(0xD8D8D8), Color::rgb(0x6A6A6A), 2);
        // The grid of days, faint under what is written on it.
        for (int r = 1; r < 5; ++r)
            d.line({10, 46 + r * 42.0}, {w - 10, 46 + r * 42.0}, Color::rgb(0xC8BCA0), 1);
        for (int q = 1; q < 7; ++q)
            d.line({q * w / 7, 52}, {q * w / 7, h - 8}, Color::rgb(0xC8BCA0), 1);
        art::answerText(p, dialLock("Symbol65_225"), {10, 70, w - 20, 150}, 64, Color::rgb(0xB0281E));
    };
}

} // namespace

void defineNotes(plat::Library& lib) {
    defineCalendar(lib);
    art::AnswerPaper paper{.paper = {.ground = art::ClueGround::Plain}};
    kit::defineAnswerClue(lib, "ScrollNote1", "", dialLock("Symbol29copy_201"), paper);
    kit::defineAnswerClue(lib, "ScrollNote2", "", dialLock("Symbol87copy_266"), paper);

    // The crate stands open: the pumpkin and the leaf, each taken on its own.
    const plat::Rect box = look::nearOf("crate");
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
