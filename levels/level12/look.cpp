// Level 12's own pictures: the clues. Each draws the answer of its lock from
// the lock itself, so a clue cannot disagree with what it opens.

#include "levels/level12/level.h"

namespace level12 {

using namespace engine;
using plat::Clip;

namespace {

// A note of w by h: on a piece of the room near (a painting, a poster, a map,
// a calendar) its text on a paper label stuck across it; else on a paper with
// its title, an emblem (the one its lock wears) at the title's left.
void defineNote(plat::Library& lib, const std::string& className, std::string title,
                std::function<std::string()> text, double w = 300, double h = 190, std::string emblem = {},
                std::string piece = {}) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [title, text, w, h, emblem, piece](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        if (!piece.empty()) {
            scenery::drawPiece(p, piece, {0, 0, w, h});
            plat::Rect label{w * 0.12, h * 0.56, w * 0.76, h * 0.32};
            d.rect(label, look::kPaper, look::kPaperEdge, 1.5, 4);
            look::clueText(p, look::ClueGround::Card, label, title + "  " + text(), 28);
            return;
        }
        look::paper(p, w, h, "", {.ground = look::ClueGround::Card});
        double left = emblem.empty() ? 0 : 40;
        if (!emblem.empty()) d.picture({8, 10, 32, 32}, emblem);
        d.text({left, 12, w - left, 30}, title, 22, look::kDark, plat::Align::Center, true);
        d.text({0, 60, w, h - 80}, text(), 44, look::kDark, plat::Align::Center, true);
    };
}

// Dial k of the lock (from 0) shown, the others left as dots.
std::string oneDial(const std::string& lock, std::vector<size_t> shown) {
    const CycleDialSpec& s = lockDefinition(lock);
    std::string out;
    for (size_t k = 0; k < s.answer.size(); ++k) {
        bool here = std::find(shown.begin(), shown.end(), k) != shown.end();
        if (k) out += "  ";
        out += here ? dialSymbol(s, s.answer[k]) : "·";
    }
    return out;
}

std::string whole(const std::string& lock) {
    return dialAnswerText(lockDefinition(lock));
}

} // namespace

void defineLook(plat::Library& lib) {
    // The club lock's three pictures, one number each.
    defineNote(
        lib, "Clue1Note", "♣", [] { return oneDial("GDCLDF_190", {0}); }, 300, 190, {}, "picture");
    defineNote(
        lib, "Clue2Note", "♣", [] { return oneDial("GDCLDF_190", {1}); }, 300, 190, {}, "poster");
    defineNote(
        lib, "Clue3Note", "♣",
        [] {
            return oneDial("GDCLDF_190", {2, 3});
        },
        300, 190, {}, "map");
    // The handle lock's calendar.
    defineNote(
        lib, "CalendarNote", "📅", [] { return whole("Symbol23_270"); }, 300, 190, {}, "calendar");
    // The clue papers in the strip: the sun lock and the spade lock.
    defineNote(
        lib, "Paper1Note", "☀ Sun lock", [] { return whole("Symbol4_87"); }, 340, 220);
    defineNote(
        lib, "Paper2Note", "♠ Spade lock", [] { return whole("Symbol21_268"); }, 340, 220);
    // The painted plant: the flower lock's code on its petals.
    defineNote(
        lib, "PlantCode", "", [] { return whole("Symbol10_261"); }, 180, 150);

    // The whole paper: the signs of the tile swap in their order.
    plat::ClipClass& order = lib.define("TileOrder");
    order.init = [](Clip& k) { k.mouseEnabled = false; };
    order.draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 400, 170}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 10, 400, 30}, "The signs, left to right", 20, look::kDark, plat::Align::Center, true);
        const std::vector<std::string>& signs = tileSymbols();
        for (size_t i = 0; i < signs.size(); ++i)
            d.picture({20 + 76.0 * static_cast<double>(i), 60, 64, 64}, signs[i]);
    };
}

} // namespace level12
