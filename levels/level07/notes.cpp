// What the player reads and the crate of room 4: the calendar (its showing is
// the clue flag of the wall safe), the two scrolls seen in their item
// close-ups, and the crate with the pumpkin and the leaf.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A sheet of paper with its emblem, the same emblem the lock it answers shows,
// and that lock's answer in its own numerals.
void defineNote(plat::Library& lib, const std::string& className, std::string emblem, const std::string& lock,
                std::string caption) {
    const CycleDialSpec& answers = dialLock(lock);
    plat::ClipClass& cls = lib.define(className);
    cls.scripts[1] = [](Clip& c) { c.stop(); };
    cls.draw = [emblem, &answers, caption](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 420, 260}, look::kPaper, Color::rgb(0x8A6A3A), 4, 8);
        art::Decor(p).picture({16, 14, 64, 64}, emblem);
        art::Decor(p).text({90, 22, 310, 48}, caption, 24, look::kDark, plat::Align::Left, true);
        art::answerText(p, answers, {0, 100, 420, 110}, 72, look::kDark);
    };
}

} // namespace

void defineNotes(plat::Library& lib) {
    defineNote(lib, "CalendarNote", "📅", "Symbol65_225", "Marked days");
    defineNote(lib, "ScrollNote1", "📜", "Symbol29copy_201", "Old scroll");
    defineNote(lib, "ScrollNote2", "📃", "Symbol87copy_266", "Folded sheet");

    // The crate: the pumpkin and the leaf, each taken on its own.
    definePickUp(lib, "PumpkinPick", {.item = 17, .size = 90});
    definePickUp(lib, "LeafPick", {.item = 18, .size = 90});
    plat::ClipClass& crate = lib.define("bgfhgh_312");
    crate.scripts[1] = [](Clip& c) { c.stop(); };
    crate.children = {{"PumpkinPick", "pumpkin", 1, 1, 130, 150}, {"LeafPick", "leaf", 1, 1, 290, 150}};
    crate.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 420, 260}, Color::rgb(0x7B4A21), Color::rgb(0xC9A66B), 4, 8);
        for (double y = 60; y < 260; y += 60)
            art::Decor(p).line({8, y}, {412, y}, Color::rgb(0x3B2210), 3);
        art::Decor(p).text({0, 8, 420, 36}, "Open crate", 22, look::kInk, plat::Align::Center, true);
    };
}

} // namespace level07
