// Level 16's own pictures: the clue views, each in the symbols of its lock,
// and the three item close-ups, which lay out a set and, whole, read a code.

#include "levels/level16/level.h"

namespace level16 {

using namespace engine;

namespace {

// A paper sheet with a title, read only.
void paper(plat::Library& lib, const std::string& cls, std::string title, double w,
           std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [title, w, body](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, w, 230}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 14, w, 30}, title, 24, look::kDark, plat::Align::Center, true);
        body(p);
    };
}

// Some of a lock's dials in its own symbols, the others blank: half a clue.
void someDials(plat::Painter& p, const CycleDialSpec& lock, std::vector<int> shown, double x) {
    for (size_t k = 0; k < lock.answer.size(); ++k) {
        bool show = std::find(shown.begin(), shown.end(), static_cast<int>(k) + 1) != shown.end();
        look::dialFace(p, x + 90.0 * static_cast<double>(k), 130, 34,
                       show ? dialSymbol(lock, lock.answer[k]) : "?");
    }
}

} // namespace

void defineLook(plat::Library& lib) {
    // The clue views, each standing for the lock named beside it.
    struct Clue {
        const char* cls;
        const char* lock;
        const char* title;
    };
    const Clue clues[] = {{"clue23", "Symbol7copy2_81", "TEN DIALS"},
                          {"clue26", "Symbol8copy4_135", "FOUR DIALS"},
                          {"clue27", "Symbol9_117", "FIVE DIALS"},
                          {"clue28", "Symbol7copy3_63", "NINE DIALS"},
                          {"clue29", "Symbol1copy7_46", "EIGHT DIALS"}};
    for (const Clue& c : clues) {
        const CycleDialSpec& lock = dialLock(c.lock);
        double w = 80.0 * static_cast<double>(lock.answer.size()) + 40;
        paper(lib, c.cls, c.title, w,
              [&lock](plat::Painter& p) { look::answerDials(p, lock, 60, 130, 34, 80); });
    }
    const CycleDialSpec& twoNote = dialLock("Symbol22_110");
    paper(lib, "clue24", "TWO-NOTE LOCK, FIRST HALF", 420, [&twoNote](plat::Painter& p) {
        someDials(p, twoNote, {1, 2}, 75);
    });
    paper(lib, "clue25", "TWO-NOTE LOCK, SECOND HALF", 420, [&twoNote](plat::Painter& p) {
        someDials(p, twoNote, {3, 4}, 75);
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

    const CycleDialSpec& flowers = dialLock("cxcv_56");
    paper(lib, "flowerCode", "FLOWER LOCK", 460,
          [&flowers](plat::Painter& p) { look::answerDials(p, flowers, 70, 130, 34, 80); });
    const CycleDialSpec& colours = dialLock("Symbol10copy_128");
    paper(lib, "colourCode", "COLOUR LOCK", 380,
          [&colours](plat::Painter& p) { look::answerDials(p, colours, 70, 130, 34, 80); });
    paper(lib, "pressCode", "BUTTON PANEL: PRESS IN THIS ORDER", 760, [](plat::Painter& p) {
        std::string line;
        int last = 0;
        for (int n : panelOrder()) {
            if (last && n != last) line += "  ";
            line += std::to_string(n);
            last = n;
        }
        look::Decor(p).text({10, 110, 740, 40}, line, 30, look::kDark, plat::Align::Center, true);
    });
}

} // namespace level16
