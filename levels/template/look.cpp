// Level 00's own pictures: the poster, the clue of the dial box.

#include "levels/level00/level.h"

namespace level00 {

using namespace engine;

void defineLook(plat::Library& lib) {
    plat::ClipClass& poster = lib.define("poster");
    poster.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    poster.draw = [](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 340, 220}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 14, 340, 30}, "THE BOX", 26, look::kDark, plat::Align::Center, true);
        // The clue reads the lock's own answer.
        look::answerDials(p, boxLock(), 90, 130, 36, 80);
    };
}

} // namespace level00
