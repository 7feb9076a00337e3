// The clues the player reads: each shows the emblem and name of its lock and the
// lock's own answer, drawn from the lock's own table so the two cannot disagree. And
// the level's drawing helpers: paper cards and the lamps of gated locks.

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace look {

void note(plat::Painter& p, double w, double h, const CycleDialSpec& lock, std::string title) {
    Decor d(p);
    d.rect({0, 0, w, h}, kPaper, kPaperEdge, 4, 8);
    d.picture({12, 10, 48, 48}, lock.look.emoji);
    d.text({64, 12, w - 76, 44}, title.empty() ? lock.look.caption : title, 22, kDark, plat::Align::Left,
           true);
    answerText(p, lock, {0, 64, w, h - 76}, 54);
}

void defineLamp(plat::Library& lib, const std::string& className, std::string flag) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [flag](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        bool lit = g && g->flag(flag);
        Decor d(p);
        // A small lamp in its chrome bezel, its glow once lit.
        if (lit) d.circle(20, 20, 19, Color::rgb(0x4CD964, 70));
        d.circle(20, 20, 13, kSteelDark, kSteel, 2);
        d.radial(plat::Painter::ellipsePoints({11, 11, 18, 18}), {17, 16}, 10,
                 lit ? Color::rgb(0xB8FFB0) : Color::rgb(0xE57373),
                 lit ? Color::rgb(0x2E9E3E) : Color::rgb(0x8E1F1F));
    };
}

} // namespace look

namespace {

// A clue card that shows its lock's answer on every showing.
void defineNote(plat::Library& lib, const std::string& className, std::string lockClass, double w, double h,
                std::string title = {}) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [=](const Clip&, plat::Painter& p) { look::note(p, w, h, lockDefinition(lockClass), title); };
}

} // namespace

void defineLook(plat::Library& lib) {
    // Clues on scene frames.
    defineNote(lib, "OwlPainting", "szjhsrt_65", 420, 220, "Owl safes");
    defineNote(lib, "LeverChart", "errderf_275", 420, 220);
    // The chalkboard is readable only once the lamp beside it is lit.
    plat::ClipClass& board = lib.define("StarBoard");
    board.init = [](Clip& k) { k.mouseEnabled = false; };
    board.draw = [](const Clip& k, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(k));
        bool lit = g && g->flag("open3");
        look::Decor d(p);
        d.rect({0, 0, 460, 240}, lit ? Color::rgb(0x1F3B2A) : Color::rgb(0x101010), look::kPaperEdge, 6, 6);
        if (!lit) {
            d.text({0, 90, 460, 60}, "Too dark to read. Light the lamp.", 22, Color::rgb(0x707070));
            return;
        }
        const CycleDialSpec& lock = lockDefinition("Symbol5copy_190");
        d.picture({14, 12, 44, 44}, lock.look.emoji);
        d.text({64, 14, 380, 40}, lock.look.caption, 22, look::kInk, plat::Align::Left, true);
        look::answerText(p, lock, {0, 80, 460, 120}, 64, look::kInk);
    };

    // Clue papers and the book, seen in their item close-ups. The first paper
    // only points at the painting, which answers the owl safes.
    plat::ClipClass& paper1 = lib.define("PaperNote1");
    paper1.init = [](Clip& k) { k.mouseEnabled = false; };
    paper1.draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 520, 260}, look::kPaper, look::kPaperEdge, 4, 8);
        d.picture({12, 10, 48, 48}, "🦉");
        d.text({64, 12, 440, 44}, "Owl safes", 22, look::kDark, plat::Align::Left, true);
        d.text({0, 90, 520, 60}, "The painting knows the code.", 30, look::kDark, plat::Align::Center, true);
        d.picture({230, 170, 60, 60}, "🖼️");
    };
    defineNote(lib, "PaperNote9", "Symbol1copy19_363", 520, 260);
    defineNote(lib, "BookNote", "Symbol5copy4_237", 520, 260);
    defineNote(lib, "PaperNote14", "Symbol45_261", 520, 260);
    defineNote(lib, "PaperNote16", "Symbol65_267", 520, 260);
    defineNote(lib, "PaperNote20", "Symbol49_315", 520, 260);
    defineNote(lib, "PaperNote25", "Symbol27_340", 520, 260);
}

} // namespace level09
