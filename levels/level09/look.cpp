// The clues the player reads: each shows the emblem and name of its lock and the
// lock's own answer, drawn from the lock's own table so the two cannot disagree. And
// the level's drawing helpers: paper cards and the lamps of gated locks.

#include "levels/level09/level.h"

#include <cmath>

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
    // The chalkboard, the star box's code written on it in chalk: readable only
    // once the lamp beside it is lit.
    plat::ClipClass& board = lib.define("StarBoard");
    board.init = [](Clip& k) { k.mouseEnabled = false; };
    board.draw = [](const Clip& k, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(k));
        bool lit = g && g->flag("open3");
        const plat::Rect box{0, 0, kChalkboardW, kChalkboardH};
        scenery::drawPiece(p, "chalkboard", box);
        plat::Rect slate = scenery::inside("chalkboard", box);
        look::Decor d(p);
        if (!lit) {
            d.rect(slate, Color::rgb(0x050807, 215));
            d.text({slate.x, slate.y + slate.h / 2 - 20, slate.w, 40}, "Too dark to read", 22,
                   Color::rgb(0x6A7670));
            return;
        }
        const Color chalk = Color::rgb(0xF2F0E6, 230);
        // A star drawn in chalk beside the box's name.
        plat::Path star;
        double cx = slate.x + 150, cy = slate.y + 52, r = 26;
        for (int i = 0; i <= 10; ++i) {
            double a = -1.5707963 + i * 3.14159265 / 5, rr = i % 2 ? r * 0.42 : r;
            plat::Point q{cx + rr * std::cos(a), cy + rr * std::sin(a)};
            if (i == 0)
                star.moveTo(q);
            else
                star.lineTo(q);
        }
        p.path(star, {}, chalk, 3).hit = false;
        d.text({cx + 40, cy - 22, 300, 44}, "STAR BOX", 30, chalk, plat::Align::Left, true);
        look::answerText(p, lockDefinition("Symbol5copy_190"), {slate.x, slate.y + 96, slate.w, 150}, 84,
                         chalk);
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
