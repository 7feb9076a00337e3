// Level 18's own pictures: the map of the stepping stones, and the doorways
// that stand inside the level's clips.

#include "levels/level18/level.h"

#include <cmath>

namespace level18 {

using namespace engine;

void defineWayChild(plat::Library& lib, const std::string& cls, double w, double h, WayLook look) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](plat::Clip& k) { k.buttonMode = true; };
    c.draw = [w, h, look](const plat::Clip&, plat::Painter& p) {
        switch (look) {
        case WayLook::Opening: {
            // An arch cut into the rock, dark inside, lighter at its foot.
            std::vector<plat::Point> arch;
            for (int i = 0; i <= 16; ++i) {
                double a = 3.14159265 * i / 16;
                arch.push_back({w / 2 - std::cos(a) * w / 2, w / 2 - std::sin(a) * w / 2});
            }
            arch.push_back({w, h});
            arch.push_back({0, h});
            p.linear(arch, {0, 0}, plat::Color::rgb(0x0A0806), {0, h}, plat::Color::rgb(0x3A2E24));
            p.polygon(arch, {}, plat::Color::rgb(0x6A5A4A), 3).hit = false;
            break;
        }
        case WayLook::Board:
            // A small board of tiles hung on the wall.
            p.rect({0, 0, w, h}, look::kWood, look::kWoodEdge, 3, 6);
            for (int i = 0; i < 16; ++i)
                p.rect({10 + (i % 4) * (w - 20) / 4 + 2, 10 + (i / 4) * (h - 20) / 4 + 2, (w - 20) / 4 - 4,
                        (h - 20) / 4 - 4},
                       look::kPaper, {}, 0, 2)
                    .hit = false;
            break;
        case WayLook::Clear:
            p.rect({0, 0, w, h}, plat::Color::rgb(0x000000, 1));
            break;
        }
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
