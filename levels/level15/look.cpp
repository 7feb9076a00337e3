// What the player reads: the clue notes on the walls, the book, the clue
// paper, the press order and the picture the ten tiles must make.

#include "levels/level15/level.h"

namespace level15 {

using namespace engine;
using plat::Clip;

namespace {

// The clue papers' look: the answer as small dials, on a paper at least wide
// enough for its heading.
constexpr look::AnswerPaper kClue = {.r = 27,
                                     .step = 66,
                                     .dialsY = 80,
                                     .margin = 53,
                                     .minW = 300,
                                     .h = 136,
                                     .paper = {.headingY = 14, .headingSize = 21}};

// A clue: the paper it is written on, headed with the lock it answers, and
// dials `from` to `to` of its answer (0: to the last).
struct ClueRow {
    const char* className;
    const char* heading;
    const char* lock;
    look::ClueGround ground;
    size_t from = 1, to = 0;
};

// clang-format off
const ClueRow kClues[] = {
    {"StarNote", "Star lock, dials 1 and 2", "EWDEFDFDSFSD_70", look::ClueGround::Plain, 1, 2},
    {"ClueNote", "Star lock, dial 3", "EWDEFDFDSFSD_70", look::ClueGround::Card, 3, 3},
    {"MoonNote1", "Moon lock, dials 1 and 2", "FDFFFF_52", look::ClueGround::Plain, 1, 2},
    {"MoonNote2", "Moon lock, dial 3", "FDFFFF_52", look::ClueGround::Pinned, 3, 3},
    {"SunNote", "Sun lock", "XVCVVV_87", look::ClueGround::Plain},
    {"LeafNote", "Leaf lock", "_ெநநமந_119", look::ClueGround::Card},
    {"FishNote", "Fish lock", "நமநநம_121", look::ClueGround::Wall},
    {"BellNote1", "Bell lock, dial 1", "மநமந_95", look::ClueGround::Plain, 1, 1},
    {"BellNote2", "Bell lock, dial 2", "மநமந_95", look::ClueGround::Card, 2, 2},
    {"BellNote3", "Bell lock, dial 3", "மநமந_95", look::ClueGround::Pinned, 3, 3},
    {"BookNote", "Written in the book", "வவவவவ_84", look::ClueGround::Plain},
};
// clang-format on

look::AnswerPaper paperOf(const ClueRow& r) {
    look::AnswerPaper a = kClue;
    a.paper.ground = r.ground;
    a.from = r.from, a.to = r.to;
    return a;
}

// A paper of words: its heading and one line under it.
constexpr double kNoteW = 420, kNoteH = 150;
void defineNote(plat::Library& lib, const std::string& cls, std::string heading, std::string text,
                look::ClueGround ground) {
    kit::definePaper(lib, cls, std::move(heading), kNoteW, kNoteH, {.headingY = 16, .ground = ground},
                     [text = std::move(text), ground](plat::Painter& p) {
                         look::clueText(p, ground, {20, 60, kNoteW - 40, 60}, text, 26);
                     });
}

constexpr double kTilesW = 360, kTilesH = 280;

// The picture the ten tiles must make, drawn in the board's own places.
void defineTilePicture(plat::Library& lib, const std::string& className) {
    lib.define(className).draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        look::paper(p, kTilesW, kTilesH, "The button board, solved", {.ground = look::ClueGround::Pinned});
        const auto& at = tenTilePlaces();
        for (size_t i = 0; i < at.size(); ++i) {
            double x = 40 + at[i].x, y = 50 + at[i].y;
            d.rect({x, y, 60, 60}, look::kWood, look::kWoodEdge, 2, 8);
            d.picture({x + 10, y + 10, 40, 40}, tenTileSymbols()[static_cast<size_t>(tenTileGoal()[i] - 1)]);
        }
    };
}

} // namespace

plat::Rect clueBox(const std::string& className) {
    for (const ClueRow& r : kClues)
        if (className == r.className) return look::answerPaperBox(lockDefinition(r.lock), paperOf(r));
    if (className == "TileNote") return {0, 0, kTilesW, kTilesH};
    return {0, 0, kNoteW, kNoteH};
}

void defineLook(plat::Library& lib) {
    for (const ClueRow& r : kClues)
        kit::defineAnswerClue(lib, r.className, r.heading, lockDefinition(r.lock), paperOf(r));
    defineNote(lib, "BellNote4", "Bell lock", "Read the four bell notes", look::ClueGround::Plain);
    defineNote(lib, "PressNote", "Number pad", "1 2 3 4 5 6 7 8 9 10", look::ClueGround::Pinned);
    defineTilePicture(lib, "TileNote");
}

} // namespace level15
