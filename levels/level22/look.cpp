// Level 22's own pictures: the four pair clues of the paired dials (a paper
// pinned on the poster, a card on the calendar, a finger's writing on the
// bedroom mirror and on the bathroom's misted window), the map that reads the
// chest's code, and the two clue papers (the safe's code, the box's code).
// Each dial code is drawn from its lock's own answer.

#include "levels/level22/level.h"

#include "engine/scenery.h"

namespace level22 {

using namespace engine;
using plat::Color;

namespace {

// The papers: a large heading; a code as large dials, a dial's width apart.
constexpr look::PaperLook kSheet = {.headingY = 16, .headingH = 34, .headingSize = 26, .corner = 8};
constexpr look::AnswerPaper kCode = {.r = 38, .step = 100, .dialsY = 130, .h = 220, .paper = kSheet};
constexpr look::AnswerPaper kMap = {
    .r = 38,
    .step = 100,
    .dialsY = 130,
    .h = 220,
    .paper = {
        .headingY = 22, .headingH = 34, .headingSize = 26, .corner = 4, .ground = look::ClueGround::Pinned}};

constexpr double kPaperW = 520, kPaperH = 260;
// Where a finger wrote on the glass, as large as the glass lets it be.
constexpr double kGlassW = 320, kGlassH = 410;

// A pair clue on a paper or a card: the left dial's number, then the right's.
void definePairPaper(plat::Library& lib, const char* cls, const std::string& letter, std::pair<int, int> at,
                     look::ClueGround ground) {
    look::PaperLook paper = kSheet;
    paper.ground = ground;
    paper.headingY = 22;
    kit::definePaper(lib, cls, "PAIR " + letter, kPaperW, kPaperH, paper, [at](plat::Painter& p) {
        look::dialFace(p, 180, 150, 50, std::to_string(at.first));
        look::dialFace(p, 340, 150, 50, std::to_string(at.second));
        look::Decor(p).text({0, 206, kPaperW, 40}, "left            right", 22, look::kDark);
    });
}

// A pair clue written with a finger on glass (the piece `kind` drawn near):
// the letter, then the two numbers one above the other, left and right.
void defineWrittenPair(plat::Library& lib, const char* cls, const char* kind, const std::string& letter,
                       std::pair<int, int> at) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [kind, letter, at](const plat::Clip&, plat::Painter& p) {
        plat::Rect box{0, 0, kGlassW, kGlassH};
        scenery::drawPiece(p, kind, box);
        bool oval = std::string(kind) == "mirror";
        plat::Rect glass = oval ? plat::Rect{kGlassW * 0.14, kGlassH * 0.12, kGlassW * 0.72, kGlassH * 0.74}
                                : plat::Rect{kGlassW * 0.1, kGlassH * 0.06, kGlassW * 0.8, kGlassH * 0.74};
        look::Decor d(p);
        // The mist on the glass, and a finger's strokes through it.
        const Color mist = Color::rgb(0xE8EEF0, 170);
        if (oval)
            d.ellipse(glass, mist);
        else
            d.rect(glass, mist, {}, 0, 4);
        const Color ink = Color::rgb(0x3A4A58, 230);
        double cx = glass.x + glass.w / 2, row = glass.h / 4;
        double top = glass.y + glass.h * 0.16;
        d.text({cx - 60, top, 120, row}, letter, row * 0.7, ink, plat::Align::Center, true);
        d.text({cx - 110, top + row, 100, row}, std::to_string(at.first), row * 0.85, ink,
               plat::Align::Center, true);
        d.text({cx + 10, top + row, 100, row}, std::to_string(at.second), row * 0.85, ink,
               plat::Align::Center, true);
        d.text({cx - 110, top + 2 * row, 100, row * 0.5}, "L", row * 0.34, ink, plat::Align::Center, true);
        d.text({cx + 10, top + 2 * row, 100, row * 0.5}, "R", row * 0.34, ink, plat::Align::Center, true);
    };
}

} // namespace

plat::Rect clueBox(const std::string& className) {
    if (className == "clueC" || className == "clueD") return {0, 0, kGlassW, kGlassH};
    if (className == "clueA" || className == "clueB") return {0, 0, kPaperW, kPaperH};
    if (className == "clueMap") return look::answerPaperBox(dialLock("aerrcopy_246"), kMap);
    if (className == "paperCode") return look::answerPaperBox(dialLock("aerrcopy2_116"), kCode);
    return look::answerPaperBox(dialLock("rsrs_398"), kCode);
}

void defineLook(plat::Library& lib) {
    // Pair a..d of the paired dials: the left dial, then the right one. The
    // setting each clue shows is the one that lets the four be entered in one
    // rising pass.
    auto setting = [](size_t k, bool second) {
        const PanelPair& pair = panelPairs()[k];
        return second ? pair.second : pair.first;
    };
    definePairPaper(lib, "clueA", "A", setting(0, false), look::ClueGround::Pinned);
    definePairPaper(lib, "clueB", "B", setting(1, false), look::ClueGround::Card);
    defineWrittenPair(lib, "clueC", "mirror", "C", setting(2, false));
    defineWrittenPair(lib, "clueD", "window", "D", setting(3, true));
    kit::defineAnswerClue(lib, "clueMap", "CHEST", dialLock("aerrcopy_246"), kMap);
    kit::defineAnswerClue(lib, "paperCode", "BEDROOM SAFE", dialLock("aerrcopy2_116"), kCode);
    kit::defineAnswerClue(lib, "boxCode", "THE BOX", dialLock("rsrs_398"), kCode);
}

} // namespace level22
