// What the player reads and picks up off the scenes: the clue sheets (each
// wears the emblem its lock wears and shows the answer in the lock's numerals),
// the four scene pick-ups, and the shelf with key 22 and the rope.

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace look {

void defineArea(plat::Library& lib, const std::string& className, double w, double h, std::string caption) {
    defineDropArea(lib, className, {.area = {0, 0, w, h}, .caption = std::move(caption), .ink = kInk});
}

void note(plat::Painter& p, double w, double h, const std::string& emblem, const std::string& title,
          const std::string& text) {
    p.rect({0, 0, w, h}, kPaper, Color::rgb(0x8A6A3A), 4, 8).hit = false;
    double e = std::min(56.0, h * 0.4);
    p.picture({10, 8, e, e}, emblem).hit = false;
    p.text({e + 18, 8, w - e - 26, e}, title, std::min(24.0, e * 0.5), kDark, plat::Align::Left, true).hit =
        false;
    p.text({0, e + 12, w, h - e - 20}, text, std::min(64.0, (h - e - 20) * 0.8), kDark, plat::Align::Center,
           true)
        .hit = false;
}

} // namespace look

namespace {

void defineNote(plat::Library& lib, const std::string& className, double w, double h, std::string emblem,
                std::string title, std::string text) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.scripts[1] = [](Clip& c) { c.stop(); };
    cls.draw = [w, h, emblem, title, text](const Clip&, plat::Painter& p) {
        look::note(p, w, h, emblem, title, text);
    };
}

} // namespace

void defineNotes(plat::Library& lib) {
    defineNote(lib, "PlateNote", 480, 280, "🔲", "Scratched on the plate", answerOf("golao_161"));
    defineNote(lib, "PaperNote", 480, 280, "📜", "Written on the paper", answerOf("esjrt_149"));
    defineNote(lib, "DiaryNote", 560, 280, "📔", "The diary's last page", answerOf("resjcopy_214"));
    defineNote(lib, "PaintingNote", 480, 280, "🖼️", "Under the painting", answerOf("rjdrtr_266"));

    // Pick-ups standing on scene frames.
    definePickUp(lib, "Gem1Pick", {.item = 1, .flag = "gem_taken1", .size = 90});
    definePickUp(lib, "Gem3Pick", {.item = 3, .flag = "gem_taken3", .size = 100});
    definePickUp(lib, "Gem4Pick", {.item = 4, .flag = "gem_taken4", .size = 100});
    definePickUp(lib, "AnchorPick", {.item = 25, .flag = "anchor_taken", .size = 100});

    // The shelf with key 22 and the rope: both on offer on its one frame, each on its own flag.
    definePickUp(lib, "KeyOnShelf", {.item = 22, .flag = "key_taken3", .size = 100});
    definePickUp(lib, "RopeOnShelf", {.item = 23, .flag = "rope_taken", .size = 100});
    plat::ClipClass& shelf = lib.define("rsrtj_228");
    shelf.scripts[1] = [](Clip& c) { c.stop(); };
    shelf.children = {{"KeyOnShelf", "key", 1, 1, 70, 70}, {"RopeOnShelf", "rope", 1, 1, 250, 70}};
    shelf.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 420, 240}, Color::rgb(0x6B4423), Color::rgb(0xC9A66B), 4, 8);
        p.rect({10, 190, 400, 16}, Color::rgb(0x3B2210), {}, 0, 4).hit = false;
        p.text({0, 8, 420, 36}, "Dusty shelf", 22, look::kInk, plat::Align::Center, true).hit = false;
    };
}

} // namespace level08
