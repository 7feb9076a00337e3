// Level 28's own pictures: the clues, each in the numbers of its lock, the
// t-shirt window and the papers of the item close-ups.

#include "levels/level28/level.h"

namespace level28 {

using namespace engine;

namespace {

// The papers' heading, and their corners.
constexpr look::PaperLook kSheet = {.corner = 8};

// Some of a lock's dials in its own numbers, the others blank: part of a clue.
void someDials(plat::Painter& p, const CycleDialSpec& lock, const std::vector<size_t>& shown, double x,
               double y) {
    for (size_t k = 0; k < lock.answer.size(); ++k) {
        bool show = std::find(shown.begin(), shown.end(), k) != shown.end();
        look::dialFace(p, x + 80.0 * static_cast<double>(k), y, 32,
                       show ? dialSymbol(lock, lock.answer[k]) : "?");
    }
}

} // namespace

void defineLook(plat::Library& lib) {
    // The safe's code, one dial inside each of the three openers that arm it.
    const CycleDialSpec& safe = lockDefinition("arae_270");
    for (size_t k = 0; k < 3; ++k)
        kit::definePaper(lib, "SafeDial" + std::to_string(k + 1), "SAFE, DIAL " + std::to_string(k + 1), 300,
                         150, kSheet, [&safe, k](plat::Painter& p) { someDials(p, safe, {k}, 70, 95); });

    // The notice board: the wall panel's code; the open panel: the hidden safe's.
    const CycleDialSpec& panel = lockDefinition("rahar_449");
    kit::definePaper(lib, "PanelClue", "WALL PANEL", 380, 170, kSheet,
                     [&panel](plat::Painter& p) { look::answerDials(p, panel, 70, 105, 32, 80); });
    const CycleDialSpec& hidden = lockDefinition("raehrae_279");
    kit::definePaper(lib, "HiddenSafeCode", "HIDDEN SAFE", 340, 150, kSheet,
                     [&hidden](plat::Painter& p) { look::answerDials(p, hidden, 50, 95, 30, 80); });

    // The locker's code in two halves: the clue paper and the puzzle.
    const CycleDialSpec& locker = lockDefinition("wehar_426");
    kit::definePaper(lib, "LockerClue1", "LOCKER, FIRST TWO DIALS", 460, 190, kSheet,
                     [&locker](plat::Painter& p) {
                         someDials(p, locker, {0, 1}, 150, 115);
                     });
    kit::definePaper(lib, "LockerClue2", "LOCKER, LAST DIAL", 460, 190, kSheet, [&locker](plat::Painter& p) {
        look::Decor(p).picture({20, 60, 90, 90}, "🧩");
        someDials(p, locker, {2}, 150, 115);
    });

    // The hint paper: what the man wants.
    kit::definePaper(lib, "HintPaper", "HINT", 560, 220, kSheet, [](plat::Painter& p) {
        look::Decor d(p);
        d.text({20, 60, 520, 34}, "Dress the man in his picture:", 24, look::kDark);
        d.text({20, 100, 520, 34}, "cap, tie, shirt and pant.", 24, look::kDark, plat::Align::Center, true);
        d.text({20, 150, 520, 30}, "Drag each piece onto him.", 20, look::kDark);
    });

    // The cabinet's switches, as they must stand.
    const CycleDialSpec& cabinet = lockDefinition("dtydykdyk_36");
    kit::definePaper(lib, "CabinetClue", "CABINET SWITCHES", 900, 170, kSheet,
                     [&cabinet](plat::Painter& p) { look::answerDials(p, cabinet, 65, 100, 32, 70); });

    // The t-shirt window: each piece with its number, and the jewel box's code
    // beneath once all four are there.
    std::vector<std::string> pieces;
    for (int k = 0; k < 4; ++k) {
        std::string cls = "TshirtPiece" + std::to_string(k + 1);
        plat::ClipClass& piece = lib.define(cls);
        piece.init = [](plat::Clip& c) { c.mouseEnabled = false; };
        piece.draw = [b = std::to_string(k + 1)](const plat::Clip&, plat::Painter& p) {
            look::Decor(p).picture({0, 0, 120, 120}, "👕");
            look::badge(p, 104, 16, 18, b);
        };
        pieces.push_back(cls);
    }
    const CycleDialSpec& jewel = lockDefinition("raeat_411");
    kit::definePaper(lib, "JewelCode", "JEWEL BOX", 400, 160, kSheet,
                     [&jewel](plat::Painter& p) { look::answerDials(p, jewel, 80, 100, 32, 80); });
    definePieceDisplay(lib, "TshirtWindow",
                       {.pieceFlags = {"tshirt_taken1", "tshirt_taken2", "tshirt_taken3", "tshirt_taken4"},
                        .partPrefix = "t",
                        .completion = PieceCompletion::StoreFlag,
                        .completeFlag = "clue_seen2",
                        .pieceClasses = pieces,
                        .pieceSize = 120,
                        .caption = "The t-shirt pieces, in their order"});
}

} // namespace level28
