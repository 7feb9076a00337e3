// Level 17's own pictures: the clue views, each drawn from the answer of the
// lock it stands for and titled with that lock's caption.

#include "levels/level17/level.h"

#include <algorithm>

namespace level17 {

using namespace engine;

namespace {

// A paper with a title and some of a lock's dials in its own symbols (all of
// them when `shown` is empty; the others blank).
void paper(plat::Library& lib, const std::string& cls, const std::string& lockClass, std::string title,
           std::vector<int> shown = {}) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [lockClass, title, shown](const plat::Clip&, plat::Painter& p) {
        const CycleDialSpec& lock = lockDefinition(lockClass);
        size_t n = lock.answer.size();
        double step = n > 8 ? 56 : 80, r = n > 8 ? 24 : 34;
        double w = std::max(step * static_cast<double>(n) + 40, 480.0);
        look::Decor d(p);
        d.rect({0, 0, w, 200}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 14, w, 30}, title, 24, look::kDark, plat::Align::Center, true);
        for (size_t i = 0; i < n; ++i) {
            bool show = shown.empty() ||
                        std::find(shown.begin(), shown.end(), static_cast<int>(i) + 1) != shown.end();
            look::dialFace(p, 20 + step / 2 + step * static_cast<double>(i), 120, r,
                           show ? dialSymbol(lock, lock.answer[i]) : "?");
        }
    };
}

} // namespace

void defineLook(plat::Library& lib) {
    paper(lib, "clue1", "Symbol27_303", "SIX-DIAL LOCK");
    paper(lib, "clue3", "ZXCXC_330", "SIXTEEN-DIAL LOCK");
    paper(lib, "clue4", "ZCCCC_288", "BLUE-DOT LOCK");
    paper(lib, "clue5", "Symbol25_308", "THREE-DIAL LOCK, FIRST DIAL", {1});
    paper(lib, "clue6", "Symbol25_308", "THREE-DIAL LOCK, SECOND DIAL", {2});
    paper(lib, "clue7", "Symbol25_308", "THREE-DIAL LOCK, THIRD DIAL", {3});
    paper(lib, "clue8", "Symbol14copy3_300", "TOOL LOCK");
}

} // namespace level17
