// Level 30's own pictures: the clues, each in the numbers of its lock, and the
// note that says where the eight-dial lock's code is found.

#include "levels/level30/level.h"

namespace level30 {

using namespace engine;

namespace {

// A paper pinned where it is found, and a card lying on a desk.
constexpr look::PaperLook kPinned = {.corner = 8, .ground = look::ClueGround::Pinned};

// A lock's whole code, on a pinned paper.
constexpr look::AnswerPaper kCode = {.margin = 70, .paper = kPinned};

} // namespace

void defineLook(plat::Library& lib) {
    kit::defineAnswerClue(lib, "HallClue", "HALL LOCK", lockDefinition("sthsryjyj_32"), kCode);
    kit::defineAnswerClue(lib, "ToolClue", "TOOL LOCK", lockDefinition("rhatjcopy_256"), kCode);
    kit::defineAnswerClue(lib, "ButtonClue", "BUTTON LOCK", lockDefinition("Symbol49copy_275"), kCardCode);
    kit::defineAnswerClue(lib, "DeskClue", "DESK LOCK", lockDefinition("Symbol1copy10_921"), kCode);
    kit::definePaper(lib, "EightDialNote", "EIGHT-DIAL LOCK", 640, 200, kPinned, [](plat::Painter& p) {
        look::Decor d(p);
        d.text({20, 60, 600, 30}, "Dials 1 to 4: press the TV's keys; its screen names the dial.", 20,
               look::kDark);
        d.text({20, 100, 600, 30}, "Dials 5 to 8: the four animals of the living room.", 20, look::kDark);
        d.text({20, 140, 600, 30}, "Dial 5 is the fish, 6 the bird, 7 the turtle, 8 the bee.", 20,
               look::kDark);
    });
}

} // namespace level30
