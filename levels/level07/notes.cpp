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

// A clue written on a piece of the library seen large, w by h: the answer of
// the lock of class `lock` across `at` (shares of the piece), in `ink`.
void defineWrittenOn(plat::Library& lib, const std::string& className, std::string kind, std::string lock,
                     plat::Rect box, plat::Rect at, Color ink) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [=](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, kind, {0, 0, box.w, box.h});
        art::answerText(p, dialLock(lock), {box.w * at.x, box.h * at.y, box.w * at.w, box.h * at.h},
                        box.w * 0.13, ink);
    };
}

} // namespace

void defineNotes(plat::Library& lib) {
    // The calendar on the kitchen wall, seen near: the days marked on it in red, in order.
    defineWrittenOn(lib, "CalendarNote", "calendar", "Symbol65_225", kit::nearBox({.kind = "calendar"}),
                    {0.1, 0.36, 0.76, 0.42}, Color::rgb(0xB0281E));
    // The old scroll unrolled and the folded sheet opened, each in its item close-up.
    defineWrittenOn(lib, "ScrollNote1", "scroll", "Symbol29copy_201", kScroll, {0.15, 0.36, 0.7, 0.24},
                    art::kDark);
    defineWrittenOn(lib, "ScrollNote2", "note", "Symbol87copy_266", kSheet, {0.12, 0.35, 0.76, 0.15},
                    art::kDark);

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
