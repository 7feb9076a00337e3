// Level 30's own pictures: the clues, each in the numbers of its lock, and the
// note that says where the eight-dial lock's code is found.

#include "levels/level30/level.h"

namespace level30 {

using namespace engine;

namespace {

// A paper of w by h with a title, read only.
void paper(plat::Library& lib, const std::string& cls, std::string title, double w, double h,
           std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [title, w, h, body](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 12, w, 30}, title, 22, look::kDark, plat::Align::Center, true);
        body(p);
    };
}

// A paper with a lock's whole code.
void lockClue(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    const CycleDialSpec& dialDef = lockDefinition(lock);
    double w = 60 + 80.0 * static_cast<double>(dialDef.answer.size());
    paper(lib, cls, std::move(title), w, 170,
          [&dialDef](plat::Painter& p) { look::answerDials(p, dialDef, 70, 105, 32, 80); });
}

} // namespace

void defineLook(plat::Library& lib) {
    lockClue(lib, "HallClue", "sthsryjyj_32", "HALL LOCK");
    lockClue(lib, "ToolClue", "rhatjcopy_256", "TOOL LOCK");
    lockClue(lib, "ButtonClue", "Symbol49copy_275", "BUTTON LOCK");
    lockClue(lib, "DeskClue", "Symbol1copy10_921", "DESK LOCK");
    paper(lib, "EightDialNote", "EIGHT-DIAL LOCK", 640, 200, [](plat::Painter& p) {
        look::Decor d(p);
        d.text({20, 60, 600, 30}, "Dials 1 to 4: press the TV's keys; its screen names the dial.", 20,
               look::kDark);
        d.text({20, 100, 600, 30}, "Dials 5 to 8: the four animals of room 3.", 20, look::kDark);
        d.text({20, 140, 600, 30}, "Dial 5 is the fish, 6 the bird, 7 the turtle, 8 the bee.", 20,
               look::kDark);
    });
}

} // namespace level30
