// Level 14's own pictures: the clue notes of the close-ups and the item
// close-ups, each drawing the answer of the lock it stands for, and the card
// that shows the tile board's goal.

#include "levels/level14/level.h"

#include <algorithm>

namespace level14 {

using namespace engine;

namespace {

// A note with a title and the lock's answer in its own dial faces, on a
// paper pinned up, a card, or the like.
void defineNote(plat::Library& lib, const std::string& cls, std::string title, std::string lock,
                std::vector<size_t> show = {}, look::ClueGround ground = look::ClueGround::Pinned) {
    plat::ClipClass& note = lib.define(cls);
    note.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    note.draw = [title, lock, show, ground](const plat::Clip&, plat::Painter& p) {
        const CycleDialSpec& lockDef = lockDefinition(lock);
        look::paper(p, 600, 220, title,
                    {.headingY = 18, .headingH = 30, .headingSize = 24, .corner = 8, .ground = ground});
        double step = 600.0 / static_cast<double>(lockDef.answer.size() + 1);
        for (size_t k = 0; k < lockDef.answer.size(); ++k) {
            bool shown = show.empty() || std::find(show.begin(), show.end(), k) != show.end();
            look::dialFace(p, step * static_cast<double>(k + 1), 130, std::min(28.0, step * 0.42),
                           shown ? dialSymbol(lockDef, lockDef.answer[k]) : "?");
        }
    };
}

} // namespace

void defineLook(plat::Library& lib) {
    defineNote(lib, "PaintingNote", "For the tool chest", "Symbol7copy7_96", {}, look::ClueGround::Card);
    defineNote(lib, "LetterNote", "Dear friend, the big lock reads", "Symbol7copy6_140", {},
               look::ClueGround::Plain);
    defineNote(lib, "BallNote", "Written on the ball", "Symbol7copy8_100", {}, look::ClueGround::Card);
    defineNote(lib, "NoteLeft", "The first note", "Symbol23_114", {0, 1, 2});
    defineNote(lib, "NoteRight", "The second note", "Symbol23_114", {3, 4});
    defineNote(lib, "MapNote", "For the shed", "Symbol27_122", {}, look::ClueGround::Card);

    // The card: the board's goal, row by row, and the cell above the middle empty.
    plat::ClipClass& card = lib.define("GoalCard");
    card.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    card.draw = [](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 600, 340}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 10, 600, 30}, "The tile board, finished", 24, look::kDark, plat::Align::Center, true);
        const auto& goal = boardGoal();
        const auto& sym = boardSymbols();
        for (size_t i = 0; i < 18; ++i) {
            double x = 60 + static_cast<double>(i % 6) * 80, y = 120 + static_cast<double>(i / 6) * 70;
            p.picture({x, y, 56, 56}, sym[static_cast<size_t>(goal[i] - 1)]).hit = false;
        }
        d.rect({60 + 2.5 * 80, 50, 56, 56}, plat::Color::rgb(0x1E1812), look::kPaperEdge, 2, 8);
    };
}

} // namespace level14
