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

// The clue papers' look: up to eight small dials a row, the paper at least
// wide enough for its heading, pinned to what it is found on.
constexpr look::AnswerPaper kClue = {
    .r = 27,
    .step = 66,
    .dialsY = 80,
    .perRow = 8,
    .margin = 53,
    .minW = 260,
    .h = 136,
    .paper = {.headingY = 14, .headingSize = 21, .ground = look::ClueGround::Pinned}};

// The clue of a keypad, in its rows of `perRow`.
look::AnswerPaper rows(size_t perRow) {
    look::AnswerPaper a = kClue;
    a.perRow = perRow;
    return a;
}

// The same clue on another ground: a card, or a plain sheet.
look::AnswerPaper on(look::ClueGround ground) {
    look::AnswerPaper a = kClue;
    a.paper.ground = ground;
    return a;
}

// Dials `from` to `to` (from 1) of a lock's answer, in the clue papers' look,
// on a paper wide enough to say which dials they are.
look::AnswerPaper part(size_t from, size_t to) {
    look::AnswerPaper a = kClue;
    a.from = from, a.to = to;
    a.minW = 400;
    return a;
}

// A paper of words: its heading and one line under it.
void defineNote(plat::Library& lib, const std::string& cls, std::string heading, std::string text,
                look::ClueGround ground) {
    look::PaperLook paper{.headingY = 16, .ground = ground};
    kit::definePaper(lib, cls, std::move(heading), 520, 150, paper,
                     [text = std::move(text), ground](plat::Painter& p) {
                         look::clueText(p, ground, {20, 60, 480, 60}, text, 24, false);
                     });
}

} // namespace

void defineLook(plat::Library& lib) {
    // Each paper is headed with the name of the lock it opens.
    kit::defineAnswerClue(lib, "clueBoard24", "Dial board, row by row", dialLock("lock2"), kClue);
    kit::defineAnswerClue(lib, "clueThreeA", "Brass padlock, dials 1 and 2", dialLock("lock3"), part(1, 2));
    kit::defineAnswerClue(lib, "clueThreeB", "Brass padlock, dial 3", dialLock("lock3"), part(3, 3));
    kit::defineAnswerClue(lib, "clueFour8", "Wall safe", dialLock("lock8"), kClue);
    kit::defineAnswerClue(lib, "clueNine", "Chest", dialLock("lock9"), rows(3));
    kit::defineAnswerClue(lib, "clueFive", "Locker", dialLock("lock11"), kClue);
    kit::defineAnswerClue(lib, "clueBook", "Book safe", dialLock("lock18"), rows(2));
    kit::defineAnswerClue(lib, "clueThree22", "Corner safe", dialLock("lock22"), kClue);
    kit::defineAnswerClue(lib, "clueOfClue", "Gold lock", dialLock("lock12"), on(look::ClueGround::Card));
    kit::defineAnswerClue(lib, "clueSketch", "Strongbox", dialLock("lock15"), on(look::ClueGround::Plain));
    kit::defineAnswerClue(lib, "codeBox", "Cabinet", dialLock("lock4"), on(look::ClueGround::Card));
    kit::defineAnswerClue(lib, "codeStone", "Small safe", dialLock("lock13"), on(look::ClueGround::Card));

    std::string order;
    for (int n : pressOrder())
        order += (order.empty() ? "" : " ") + std::to_string(n);
    defineNote(lib, "pressNote", "Button panel, in this order", order, look::ClueGround::Pinned);
    defineNote(lib, "bookPage", "A book of locks", "The book safe's code lies in the hall.",
               look::ClueGround::Plain);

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
