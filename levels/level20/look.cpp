// Level 20's own pictures: the clues of the locks, the press order, and the
// fruit board's goal on the clue of item 30.

#include "levels/level20/level.h"

namespace level20 {

using namespace engine;
using plat::Clip;

const std::vector<int>& swapGoal();
const std::vector<std::string>& swapSymbols();
const std::vector<plat::Point>& swapPlaces();

namespace {

// A paper clue: a heading and dials `from`..`to` (from 1) of a lock's answer, eight to a row.
void defineDialClue(plat::Library& lib, const std::string& cls, std::string heading, std::string lock,
                    size_t from = 1, size_t to = 0) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](Clip& c) { c.mouseEnabled = false; };
    k.draw = [heading = std::move(heading), lock = std::move(lock), from, to](const Clip&, plat::Painter& p) {
        const CycleDialSpec& lockDef = dialLock(lock);
        size_t last = to ? to : lockDef.answer.size();
        size_t n = last - from + 1, perRow = 8;
        size_t cols = std::min(n, perRow), rows = (n + perRow - 1) / perRow;
        double w = std::max(260.0, 40 + 66.0 * static_cast<double>(cols)),
               h = 70 + 66.0 * static_cast<double>(rows);
        look::Decor d(p);
        d.rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 4, 10);
        d.text({0, 10, w, 30}, heading, 21, look::kDark, plat::Align::Center, true);
        for (size_t i = 0; i < n; ++i) {
            double cx =
                (w - 66.0 * static_cast<double>(cols)) / 2 + 33 + 66.0 * static_cast<double>(i % perRow);
            double cy = 80 + 66.0 * static_cast<double>(i / perRow);
            look::dialFace(p, cx, cy, 27, dialSymbol(lockDef, lockDef.answer[from - 1 + i]));
        }
    };
}

void defineNote(plat::Library& lib, const std::string& cls, std::string heading, std::string text) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](Clip& c) { c.mouseEnabled = false; };
    k.draw = [heading = std::move(heading), text = std::move(text)](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 520, 150}, look::kPaper, look::kPaperEdge, 4, 10);
        d.text({0, 12, 520, 30}, heading, 22, look::kDark, plat::Align::Center, true);
        look::note(p, {20, 50, 480, 90}, text, 24, look::kPaper);
    };
}

} // namespace

void defineLook(plat::Library& lib) {
    defineDialClue(lib, "clueBoard24", "The dial board, row by row", "lock2");
    defineDialClue(lib, "clueThreeA", "Three dials: the first two", "lock3", 1, 2);
    defineDialClue(lib, "clueThreeB", "Three dials: the last", "lock3", 3, 3);
    defineDialClue(lib, "clueFour8", "Four dials", "lock8");
    defineDialClue(lib, "clueNine", "Nine dials", "lock9");
    defineDialClue(lib, "clueFive", "Five dials", "lock11");
    defineDialClue(lib, "clueBook", "Book lock", "lock18");
    defineDialClue(lib, "clueThree22", "Three dials", "lock22");
    defineDialClue(lib, "clueOfClue", "Clue lock", "lock12");
    defineDialClue(lib, "clueSketch", "Sketch lock", "lock15");
    defineDialClue(lib, "codeBox", "Box code", "lock4");
    defineDialClue(lib, "codeStone", "Stone code", "lock13");

    std::string order;
    for (int n : pressOrder())
        order += (order.empty() ? "" : " ") + std::to_string(n);
    defineNote(lib, "pressNote", "Six buttons, in this order", order);
    defineNote(lib, "bookPage", "A book of locks", "The book lock opens; its code lies in the hall.");

    // Item 30's clue: the fruit board as it must end.
    plat::ClipClass& goal = lib.define("fruitGoal");
    goal.init = [](Clip& c) { c.mouseEnabled = false; };
    goal.draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 360, 400}, look::kPaper, look::kPaperEdge, 4, 12);
        d.text({0, 10, 360, 30}, "The fruit board, sorted", 22, look::kDark, plat::Align::Center, true);
        for (size_t k = 0; k < swapPlaces().size(); ++k) {
            plat::Point at = swapPlaces()[k];
            double x = 30 + at.x * 52, y = 52 + at.y * 56;
            d.rect({x, y, 46, 46}, plat::Color::rgb(0xFFFFFF), look::kPaperEdge, 2, 8);
            d.picture({x + 5, y + 5, 36, 36}, swapSymbols()[static_cast<size_t>(swapGoal()[k] - 1)]);
        }
    };
}

} // namespace level20
