// Level 17's own pictures: the clues, each drawn from the answer of the lock
// it stands for and headed with that lock's name, on the paper, card or note
// it is found on.

#include "levels/level17/level.h"

namespace level17 {

using namespace engine;

namespace {

struct ClueRow {
    const char* cls;
    const char* lock;
    const char* heading;
    look::ClueGround ground;
    size_t dial = 0;   // the one dial it shows, counted from 1; 0: all of them
    size_t perRow = 0; // dials a row; 0: one row
};

const ClueRow kClues[] = {
    {"clue1", "Symbol27_303", "Six-dial lock", look::ClueGround::Card},
    {"clue3", "ZXCXC_330", "Sixteen-dial lock", look::ClueGround::Pinned, 0, 8},
    {"clue4", "ZCCCC_288", "Blue-dot lock", look::ClueGround::Pinned},
    {"clue5", "Symbol25_308", "Three-dial lock, first dial", look::ClueGround::Pinned, 1},
    {"clue6", "Symbol25_308", "Three-dial lock, second dial", look::ClueGround::Pinned, 2},
    {"clue7", "Symbol25_308", "Three-dial lock, third dial", look::ClueGround::Pinned, 3},
    {"clue8", "Symbol14copy3_300", "Tool lock", look::ClueGround::Card},
};

look::AnswerPaper paperOf(const ClueRow& r) {
    return {.perRow = r.perRow,
            .minW = 420,
            .paper = {.headingY = 16, .headingSize = 24, .ground = r.ground},
            .from = r.dial ? r.dial : 1,
            .to = r.dial};
}

} // namespace

plat::Rect propBox(const std::string& className) {
    for (const ClueRow& r : kClues)
        if (className == r.cls) return look::answerPaperBox(lockDefinition(r.lock), paperOf(r));
    return className == "Symbol35_322" ? kBallBoard : kSwapBoard;
}

void defineLook(plat::Library& lib) {
    for (const ClueRow& r : kClues)
        kit::defineAnswerClue(lib, r.cls, r.heading, lockDefinition(r.lock), paperOf(r));
}

} // namespace level17
