// Level 27's own pictures: the clues, each drawn from the answer of the lock
// it stands for (a part of the code where the code is split), in the dials'
// own numbers.

#include "levels/level27/level.h"

#include <algorithm>

namespace level27 {

using namespace engine;

namespace {

// A paper with a title and the lock's answer; the dials not in `show` read "?".
void defineNote(plat::Library& lib, const std::string& cls, std::string title, std::string lock,
                std::vector<size_t> show = {}, double w = 400, double h = 170) {
    plat::ClipClass& note = lib.define(cls);
    note.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    note.draw = [title, lock, show, w, h](const plat::Clip&, plat::Painter& p) {
        const CycleDialSpec& lockDef = lockDefinition(lock);
        look::Decor d(p);
        d.rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 12, w, 30}, title, 20, look::kDark, plat::Align::Center, true);
        size_t n = lockDef.answer.size();
        double step = std::min(64.0, w / static_cast<double>(n + 1));
        double x0 = w / 2 - step * static_cast<double>(n - 1) / 2;
        for (size_t k = 0; k < n; ++k) {
            bool shown = show.empty() || std::find(show.begin(), show.end(), k) != show.end();
            look::dialFace(p, x0 + step * static_cast<double>(k), h / 2 + 24, std::min(26.0, step * 0.42),
                           shown ? dialSymbol(lockDef, lockDef.answer[k]) : "?");
        }
    };
}

} // namespace

void defineLook(plat::Library& lib) {
    defineNote(lib, "RedLockNote", "A note: the red lock", "aer_279");
    defineNote(lib, "MirrorNote", "Behind the mirror: the mirror lock", "Wegcopy_66", {}, 320, 170);
    defineNote(lib, "BulbLockNote", "Inside: the bulb lock", "VYH_77", {}, 340, 150);
    defineNote(lib, "SixDialNote", "Clue paper: the six-dial lock", "Symbol6copy7_252");
    defineNote(lib, "LeverNoteA", "The lever lock, first half", "aercopy2_233", {0, 1, 2});
    defineNote(lib, "LeverNoteB", "The lever lock, second half", "aercopy2_233", {3, 4});
    defineNote(lib, "KeyLockNote", "The bulbs light up: the key lock", "ert_74", {}, 340, 150);
    // The button board's dial, one number in each of four places.
    defineNote(lib, "TvNote", "On the TV: the button board", "rytkdyuf_195", {0}, 320, 150);
    defineNote(lib, "BoardNote2", "Clue paper: the button board", "rytkdyuf_195", {1});
    defineNote(lib, "BoardNote3", "Scratched on the wall: the button board", "rytkdyuf_195", {2});
    defineNote(lib, "BoardNote4", "On the calendar: the button board", "rytkdyuf_195", {3});

    // The mirror lock's other secret: the order of the ten buttons.
    plat::ClipClass& panel = lib.define("PanelNote");
    panel.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    panel.draw = [](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 340, 130}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 10, 340, 28}, "The ten buttons, in this order", 20, look::kDark, plat::Align::Center,
               true);
        const auto& order = panelOrder();
        for (size_t k = 0; k < order.size(); ++k)
            look::dialFace(p, 70 + 66 * static_cast<double>(k), 86, 24, order[k].substr(1));
    };
}

} // namespace level27
