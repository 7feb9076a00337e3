// The level's own drawing helpers: cards, paper notes that carry the clues,
// and drop areas with the ghost of the item they wait for.

#include "levels/level10/level.h"

#include <algorithm>

namespace level10 {

using plat::Clip;

namespace look {

void card(plat::Painter& p, double w, double h, const std::string& emoji, const std::string& title,
          const std::string& text, bool done) {
    p.rect({0, 0, w, h}, done ? Color::rgb(0x2F4A3A) : Color::rgb(0x3A2A44),
           done ? Color::rgb(0x9CD67A) : Color::rgb(0xC9A66B), 4, 14);
    if (!title.empty()) p.text({0, 6, w, 30}, title, 20, kInk, plat::Align::Center, true).hit = false;
    double s = std::min(w * 0.4, h - 110);
    if (!emoji.empty() && s > 10) p.picture({(w - s) / 2, 40, s, s}, emoji).hit = false;
    if (!text.empty()) p.text({8, h - 48, w - 16, 40}, text, 18, kInk).hit = false;
}

void defineNote(plat::Library& lib, const std::string& className, std::string emblem, std::string title,
                std::string text, double w, double h) {
    plat::ClipClass& cls = lib.define(className);
    cls.scripts[1] = [](Clip& c) { c.stop(); };
    cls.draw = [emblem, title, text, w, h](const Clip&, plat::Painter& p) {
        p.rect({0, 0, w, h}, kPaper, Color::rgb(0x8A6A3A), 3, 8).hit = false;
        p.picture({12, 10, 48, 48}, emblem).hit = false;
        p.text({64, 10, w - 76, 48}, title, 20, Color::rgb(0x2A1A0A), plat::Align::Left, true).hit = false;
        p.text({10, 64, w - 20, h - 74}, text, 40, Color::rgb(0x2A1A0A), plat::Align::Center, true).hit =
            false;
    };
}

void defineHit(plat::Library& lib, const std::string& className, double w, double h, std::string emoji,
               std::string parentAt) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [w, h, emoji, parentAt](const Clip& c, plat::Painter& p) {
        // The area itself: what the overlap test measures.
        p.rect({0, 0, w, h}, Color::rgb(0x000000, 0));
        const Clip* owner = c.parent();
        if (!owner) return;
        bool here = parentAt.empty() ? owner->currentFrame() == 1 : owner->currentLabel() == parentAt;
        if (!here) return;
        Color dash = Color::rgb(0xF5C451, 200);
        for (double x = 0; x < w; x += 16) {
            p.line({x, 0}, {std::min(w, x + 9), 0}, dash, 2).hit = false;
            p.line({x, h}, {std::min(w, x + 9), h}, dash, 2).hit = false;
        }
        for (double y = 0; y < h; y += 16) {
            p.line({0, y}, {0, std::min(h, y + 9)}, dash, 2).hit = false;
            p.line({w, y}, {w, std::min(h, y + 9)}, dash, 2).hit = false;
        }
        double s = std::min(w, h) * 0.6;
        p.picture({(w - s) / 2, (h - s) / 2, s, s}, emoji).hit = false;
        p.rect({(w - s) / 2, (h - s) / 2, s, s}, Color::rgb(0x1E140A, 150), {}, 0, 8).hit = false;
    };
}

engine::ReactClipSpec socket(std::string flag, int frames, std::string emoji, double size) {
    engine::ReactClipSpec r{.flag = std::move(flag)};
    r.opening = {.frames = frames};
    r.look.draw = [emoji, frames, size](const Clip& c, plat::Painter& p) {
        double mid = size / 2;
        p.circle(mid, mid, mid - 2, Color::rgb(0x1E140A), kGold, 3).hit = false;
        int f = c.currentFrame();
        if (f == 1) return;
        double s = size * (0.35 + 0.4 * std::min(1.0, double(f) / frames));
        p.picture({mid - s / 2, mid - s / 2, s, s}, emoji).hit = false;
    };
    return r;
}

} // namespace look

void defineLook(plat::Library& lib) {
    defineSceneNotes(lib);
}

} // namespace level10
