// Level 16's own pictures: the clue views, each in the symbols of its lock,
// and the three item close-ups, which lay out a set and, whole, read a code.

#include "levels/level16/level.h"

namespace level16 {

using namespace engine;

namespace {

// The clue papers: a heading near the top, dials across the middle.
constexpr look::PaperLook kSheet = {.headingY = 14, .headingSize = 24, .corner = 8};
constexpr double kSheetH = 230;
constexpr look::AnswerPaper kCode = {
    .r = 34, .step = 80, .dialsY = 130, .margin = 60, .h = kSheetH, .paper = kSheet};

// Some of a lock's dials in its own symbols, the others blank: half a clue.
void someDials(plat::Painter& p, const CycleDialSpec& lock, std::vector<int> shown, double x) {
    for (size_t k = 0; k < lock.answer.size(); ++k) {
        bool show = std::find(shown.begin(), shown.end(), static_cast<int>(k) + 1) != shown.end();
        look::dialFace(p, x + 90.0 * static_cast<double>(k), 130, 34,
                       show ? dialSymbol(lock, lock.answer[k]) : "?");
    }
}

// The clue views, each standing for the lock named beside it.
struct Clue {
    const char* cls;
    const char* lock;
    const char* title;
};
const Clue kClues[] = {{"clue23", "Symbol7copy2_81", "TEN DIALS"},
                       {"clue26", "Symbol8copy4_135", "FOUR DIALS"},
                       {"clue27", "Symbol9_117", "FIVE DIALS"},
                       {"clue28", "Symbol7copy3_63", "NINE DIALS"},
                       {"clue29", "Symbol1copy7_46", "EIGHT DIALS"}};

// The two halves of the two-note lock's clue.
constexpr double kHalfW = 540;

} // namespace

plat::Rect clueBox(const std::string& className) {
    for (const Clue& c : kClues)
        if (className == c.cls) return look::answerPaperBox(dialLock(c.lock), kCode);
    return {0, 0, kHalfW, kSheetH};
}

void defineLook(plat::Library& lib) {
    for (const Clue& c : kClues) {
        kit::defineAnswerClue(lib, c.cls, c.title, dialLock(c.lock), kCode);
    }
    const CycleDialSpec& twoNote = dialLock("Symbol22_110");
    kit::definePaper(lib, "clue24", "TWO-NOTE LOCK, FIRST HALF", kHalfW, kSheetH, kSheet,
                     [&twoNote](plat::Painter& p) {
                         someDials(p, twoNote, {1, 2}, 135);
                     });
    kit::definePaper(lib, "clue25", "TWO-NOTE LOCK, SECOND HALF", kHalfW, kSheetH, kSheet,
                     [&twoNote](plat::Painter& p) {
                         someDials(p, twoNote, {3, 4}, 135);
                     });

    // The item close-ups: the set's pieces, and the code they make once whole.
    definePieceDisplay(lib, "flowerSet",
                       {.pieceFlags = {"i6_taken", "i7_taken", "i8_taken", "i9_taken", "i10_taken"},
                        .emojis = {"🌸", "🌼", "🌷", "🌻", "🌹"},
                        .completion = PieceCompletion::StoreFlag,
                        .completeFlag = "puzzlesolved20",
                        .pieceSize = 90,
                        .caption = "Five flowers"});
    definePieceDisplay(lib, "pieceSet",
                       {.pieceFlags = {"i11_taken", "i12_taken", "i13_taken", "i14_taken"},
                        .emojis = {"🧩", "📃", "📄", "📑"},
                        .completion = PieceCompletion::StoreFlag,
                        .completeFlag = "puzzlesolved21",
                        .pieceSize = 90,
                        .caption = "Four pieces of clue"});
    definePieceDisplay(lib, "colourSet",
                       {.pieceFlags = {"i16_taken", "i23_taken", "i24_taken", "i25_taken"},
                        .emojis = {"🟥", "🟦", "🟩", "🟨"},
                        .completion = PieceCompletion::StoreFlag,
                        .completeFlag = "puzzlesolved22",
                        .pieceSize = 90,
                        .caption = "Four clue pieces"});

    look::AnswerPaper wider = kCode;
    wider.margin = 70;
    kit::defineAnswerClue(lib, "flowerCode", "FLOWER LOCK", dialLock("cxcv_56"), wider);
    kit::defineAnswerClue(lib, "colourCode", "COLOUR LOCK", dialLock("Symbol10copy_128"), wider);
    kit::definePaper(
        lib, "pressCode", "BUTTON PANEL: PRESS IN THIS ORDER", 760, kSheetH, kSheet, [](plat::Painter& p) {
            std::string line;
            int last = 0;
            for (int n : panelOrder()) {
                if (last && n != last) line += "  ";
                line += std::to_string(n);
                last = n;
            }
            look::Decor(p).text({10, 110, 740, 40}, line, 24, look::kDark, plat::Align::Center, true);
        });
}

} // namespace level16
