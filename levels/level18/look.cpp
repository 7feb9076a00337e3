// Level 18's own pictures: the map of the stepping stones, and the doorways
// that stand inside the level's clips.

#include "levels/level18/level.h"

namespace level18 {

using namespace engine;

void defineWayChild(plat::Library& lib, const std::string& cls, const std::string& caption,
                    const std::string& emoji) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](plat::Clip& k) { k.buttonMode = true; };
    c.draw = [caption, emoji](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, 120, 120}, plat::Color::rgb(0x1E140A), look::kGold, 3, 10);
        look::Decor(p).picture({25, 10, 70, 70}, emoji);
        engine::art::caption(p, 120, 90, caption);
    };
}

void defineLook(plat::Library& lib) {
    plat::ClipClass& map = lib.define("pathMap");
    map.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    map.draw = [](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 560, 240}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 12, 560, 30}, "STEPPING STONES, IN THIS ORDER", 22, look::kDark, plat::Align::Center,
               true);
        const std::vector<int>& order = pathOrder();
        for (size_t k = 0; k < order.size(); ++k)
            look::dialFace(p, 50 + 66.0 * static_cast<double>(k % 8), 100 + 80.0 * static_cast<double>(k / 8),
                           26, std::to_string(order[k]));
    };
}

} // namespace level18
