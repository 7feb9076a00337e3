// What the player reads: the clues and the codes the lit lamp and the full
// knife board show. Each shows its lock's own answer, drawn from the lock's own
// table, so a clue cannot disagree with its lock.
//
//   clue          lock          where it is read                    written on
//   PlateNote     golao_161     the metal plate's close-up (iner1)  the plate
//   PaperNote     esjrt_149     the clue paper's close-up (iner4)   paper
//   DiaryNote     resjcopy_214  the diary's close-up (iner3)        its last page
//   PaintingNote  rjdrtr_266    under the painting (zoom27)         a note pinned to the wall
//   BulbCode      tsj_234       under the lit lamp (main3)          a card
//   KnifeCode     tsjyjyd_283   on the full knife board (zoom9)     a card

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;

namespace {

struct ClueRow {
    const char* className;
    const char* lock;
    const char* heading;
    art::AnswerPaper look;
};

// The small cards that stand on a lamp and a board.
art::AnswerPaper card() {
    return {.r = 20,
            .step = 48,
            .dialsY = 68,
            .margin = 40,
            .h = 100,
            .paper = {.headingY = 8, .headingH = 26, .headingSize = 18, .ground = art::ClueGround::Card}};
}

const std::vector<ClueRow>& clues() {
    static const std::vector<ClueRow> rows = {
        {"PlateNote", "golao_161", "Scratched on the plate", {.paper = {.ground = art::ClueGround::Card}}},
        {"PaperNote", "esjrt_149", "Written on the paper", {}},
        {"DiaryNote", "resjcopy_214", "The diary's last page", {.step = 70}},
        {"PaintingNote", "rjdrtr_266", "Under the painting", {.paper = {.ground = art::ClueGround::Pinned}}},
        {"BulbCode", "tsj_234", "Lamp code", card()},
        {"KnifeCode", "tsjyjyd_283", "Knife code", card()},
    };
    return rows;
}

} // namespace

plat::Rect clueBox(const std::string& className) {
    for (const ClueRow& r : clues())
        if (className == r.className) return art::answerPaperBox(lockDefinition(r.lock), r.look);
    return {};
}

void defineLook(plat::Library& lib) {
    for (const ClueRow& r : clues())
        kit::defineAnswerClue(lib, r.className, r.heading, lockDefinition(r.lock), r.look);
}

} // namespace level08
