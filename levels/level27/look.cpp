// Level 27's own pictures: the clues, each drawn from the answer of the lock
// it stands for (a part of the code where the code is split), in the dials'
// own numbers, on what it is written on: a paper pinned up, a card, the wall,
// the TV's screen.

#include "levels/level27/level.h"

#include <algorithm>

namespace level27 {

using namespace engine;
using look::ClueGround;

namespace {

struct NoteRow {
    const char* cls;
    const char* heading; // the thing whose code it is
    const char* lock;
    std::vector<size_t> show; // the dials it gives (from 0); empty: all, the others read "?"
    double w, h;
    ClueGround ground;
};

const NoteRow kNotes[] = {
    {"RedLockNote", "Red chest", "aer_279", {}, 400, 170, ClueGround::Pinned},
    {"MirrorNote", "Wall safe", "Wegcopy_66", {}, 220, 140, ClueGround::Card},
    {"BulbLockNote", "Tool case", "VYH_77", {}, 300, 150, ClueGround::Card},
    {"SixDialNote", "Strongbox", "Symbol6copy7_252", {}, 440, 170, ClueGround::Plain},
    {"LeverNoteA", "Trunk", "aercopy2_233", {0, 1, 2}, 400, 170, ClueGround::Pinned},
    {"LeverNoteB", "Trunk", "aercopy2_233", {3, 4}, 400, 170, ClueGround::Plain},
    {"KeyLockNote", "Safe", "ert_74", {}, 340, 150, ClueGround::Plain},
    // The button board's dial, one number in each of four places.
    {"TvNote", "Button board", "rytkdyuf_195", {0}, 300, 140, ClueGround::Screen},
    {"BoardNote2", "Button board", "rytkdyuf_195", {1}, 400, 170, ClueGround::Plain},
    {"BoardNote3", "Button board", "rytkdyuf_195", {2}, 400, 170, ClueGround::Wall},
    {"BoardNote4", "Button board", "rytkdyuf_195", {3}, 400, 170, ClueGround::Card},
};

const NoteRow& noteRow(const std::string& cls) {
    for (const NoteRow& r : kNotes)
        if (cls == r.cls) return r;
    return kNotes[0];
}

// A paper (or the wall, or a screen) with the heading and the lock's answer;
// the dials not in `show` read "?".
void defineNote(plat::Library& lib, const NoteRow& r) {
    plat::ClipClass& note = lib.define(r.cls);
    note.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    note.draw = [r](const plat::Clip&, plat::Painter& p) {
        const CycleDialSpec& lockDef = lockDefinition(r.lock);
        look::paper(p, r.w, r.h, r.heading, {.headingSize = 20, .ground = r.ground});
        size_t n = lockDef.answer.size();
        double step = std::min(64.0, r.w / static_cast<double>(n + 1));
        double x0 = r.w / 2 - step * static_cast<double>(n - 1) / 2, rad = std::min(26.0, step * 0.42);
        for (size_t k = 0; k < n; ++k) {
            bool shown = r.show.empty() || std::find(r.show.begin(), r.show.end(), k) != r.show.end();
            std::string symbol = shown ? dialSymbol(lockDef, lockDef.answer[k]) : "?";
            double cx = x0 + step * static_cast<double>(k), cy = r.h / 2 + 24;
            if (r.ground == ClueGround::Wall || r.ground == ClueGround::Screen)
                look::clueText(p, r.ground, {cx - rad, cy - rad, 2 * rad, 2 * rad}, symbol, rad * 1.2);
            else
                look::dialFace(p, cx, cy, rad, symbol);
        }
    };
}

} // namespace

plat::Rect noteBox(const std::string& cls) {
    if (cls == "PanelNote") return {0, 0, 340, 130};
    const NoteRow& r = noteRow(cls);
    return {0, 0, r.w, r.h};
}

void defineLook(plat::Library& lib) {
    for (const NoteRow& r : kNotes)
        defineNote(lib, r);

    // The wall safe's other secret: the order of the ten buttons, on a card inside.
    plat::ClipClass& panel = lib.define("PanelNote");
    panel.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    panel.draw = [](const plat::Clip&, plat::Painter& p) {
        look::paper(p, 340, 130, "Ten buttons",
                    {.headingY = 10, .headingH = 28, .headingSize = 20, .ground = ClueGround::Card});
        const auto& order = panelOrder();
        for (size_t k = 0; k < order.size(); ++k)
            look::dialFace(p, 70 + 66 * static_cast<double>(k), 86, 24, order[k].substr(1));
    };
}

} // namespace level27
