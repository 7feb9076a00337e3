// The level's own drawing helpers: drop areas with the ghost of the item they
// wait for, and the framed cards its props are drawn on.

#include "levels/level07/level.h"

namespace level07::look {

using plat::Clip;

void defineHit(plat::Library& lib, const std::string& className, double w, double h, Ghost ghost) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [w, h, ghost](const Clip& c, plat::Painter& p) {
        // The area itself: what the overlap test measures.
        p.rect({0, 0, w, h}, Color::rgb(0x000000, 0));
        const engine::GameMc* g = engine::gameOf(const_cast<Clip&>(c));
        std::string emoji = g && c.parent() && ghost ? ghost(*g, *c.parent()) : "";
        if (emoji.empty()) return;
        // A dashed outline and the item's picture, faded.
        Color dash = Color::rgb(0xF5C451, 200);
        for (double x = 0; x < w; x += 16) {
            art::Decor(p).line({x, 0}, {std::min(w, x + 9), 0}, dash, 2);
            art::Decor(p).line({x, h}, {std::min(w, x + 9), h}, dash, 2);
        }
        for (double y = 0; y < h; y += 16) {
            art::Decor(p).line({0, y}, {0, std::min(h, y + 9)}, dash, 2);
            art::Decor(p).line({w, y}, {w, std::min(h, y + 9)}, dash, 2);
        }
        double s = std::min(w, h) * 0.7;
        art::Decor(p).picture({(w - s) / 2, (h - s) / 2, s, s}, emoji);
        art::Decor(p).rect({(w - s) / 2, (h - s) / 2, s, s}, Color::rgb(0x1E140A, 150), {}, 0, 8);
    };
}

Ghost ghostAt(std::string label, std::string emoji, std::string need) {
    return [label, emoji, need](const engine::GameMc& g, const Clip& owner) -> std::string {
        bool here = label.empty() ? owner.currentFrame() == 1 : owner.currentFrameLabel() == label;
        if (!here || (!need.empty() && !g.flag(need))) return "";
        return emoji;
    };
}

plat::Rect nearOf(const std::string& kind) {
    return engine::kit::nearBox(engine::Piece{.kind = kind});
}

engine::Prop nearProp(std::string className, std::string name, const std::string& kind) {
    plat::Rect b = nearOf(kind);
    return {std::move(className), std::move(name), b.x, b.y};
}

void card(plat::Painter& p, double w, double h, const std::string& emoji, const std::string& title,
          const std::string& text, bool done) {
    p.rect({0, 0, w, h}, done ? Color::rgb(0x3E5B3A) : Color::rgb(0x4A3520),
           done ? Color::rgb(0x9CD67A) : Color::rgb(0xC9A66B), 4, 14);
    if (!title.empty()) art::Decor(p).text({0, 6, w, 30}, title, 20, kInk, plat::Align::Center, true);
    double s = std::min(w * 0.5, h - 110);
    if (!emoji.empty() && s > 10) art::Decor(p).picture({(w - s) / 2, 40, s, s}, emoji);
    if (!text.empty()) art::Decor(p).text({8, h - 44, w - 16, 36}, text, 18, kInk);
}

} // namespace level07::look
