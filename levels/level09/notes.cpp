// The clues the player reads (each names its lock by the lock's emblem and
// shows the answer in the lock's own digits), the pick-ups that lie on scene
// frames with the rooms' pictures of them, and the level's drawing helpers.

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace look {

void note(plat::Painter& p, double w, double h, const std::string& emblem, const std::string& title,
          const std::string& code) {
    p.rect({0, 0, w, h}, kPaper, Color::rgb(0x8A6A3A), 4, 8);
    if (!emblem.empty()) p.picture({12, 10, 48, 48}, emblem).hit = false;
    p.text({64, 12, w - 76, 44}, title, 22, kDark, plat::Align::Left, true).hit = false;
    p.text({0, 64, w, h - 76}, code, 54, kDark, plat::Align::Center, true).hit = false;
}

void defineHit(plat::Library& lib, const std::string& className, double w, double h, int item,
               std::string caption) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [w, h, item, caption](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        std::string emoji = g && item ? g->config().emojiOf(item) : "";
        // The area itself is what the overlap test measures.
        p.rect({0, 0, w, h}, Color::rgb(0xFFFFFF, 14), {}, 0, 10);
        Color dash = Color::rgb(0xF5C451, 200);
        for (double x = 0; x < w; x += 16) {
            p.line({x, 0}, {std::min(w, x + 9), 0}, dash, 2).hit = false;
            p.line({x, h}, {std::min(w, x + 9), h}, dash, 2).hit = false;
        }
        for (double y = 0; y < h; y += 16) {
            p.line({0, y}, {0, std::min(h, y + 9)}, dash, 2).hit = false;
            p.line({w, y}, {w, std::min(h, y + 9)}, dash, 2).hit = false;
        }
        double s = std::min(w, h - 24) * 0.6;
        if (!emoji.empty()) {
            p.picture({(w - s) / 2, (h - 24 - s) / 2, s, s}, emoji).hit = false;
            p.rect({(w - s) / 2, (h - 24 - s) / 2, s, s}, Color::rgb(0x1E140A, 140), {}, 0, 8).hit = false;
        }
        if (!caption.empty()) p.text({0, h - 26, w, 24}, caption, 15, kInk).hit = false;
    };
}

void defineLamp(plat::Library& lib, const std::string& className, std::string flag, std::string on,
                std::string off) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [flag, on, off](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        bool lit = g && g->flag(flag);
        p.rect({0, 0, 170, 40}, Color::rgb(0x000000, 120), Color::rgb(0xC9A66B), 2, 10).hit = false;
        p.circle(20, 20, 12, lit ? Color::rgb(0x4CD964) : Color::rgb(0xE53935), kInk, 2).hit = false;
        p.text({38, 0, 128, 40}, lit ? on : off, 15, kInk, plat::Align::Left).hit = false;
    };
}

} // namespace look

namespace {

// A clue card that shows its answer on every showing.
void defineNote(plat::Library& lib, const std::string& className, std::string emblem, std::string title,
                std::string code, double w = 420, double h = 200) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [=](const Clip&, plat::Painter& p) { look::note(p, w, h, emblem, title, code); };
}

// A pick-up lying on a close-up: the furniture it lies on and the part on top.
void definePick(plat::Library& lib, const std::string& cls, int item, const std::string& flag,
                std::string furniture, std::string caption) {
    definePickUp(lib, cls, {.item = item, .flag = flag, .size = 96});
    plat::ClipClass& holder = lib.define(cls);
    holder.children[0].x = 150;
    holder.children[0].y = 40;
    holder.draw = [furniture, caption](const Clip&, plat::Painter& p) {
        p.picture({40, 110, 220, 220}, furniture).hit = false;
        p.text({0, 340, 300, 30}, caption, 20, look::kInk).hit = false;
    };
}

// The room's picture of a pick-up that is taken in a close-up: no input, gone once taken.
void defineCopy(plat::Library& lib, const std::string& cls, int item, std::string flag) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.mouseEnabled = false, k.mouseChildren = false; };
    c.scripts[1] = [flag](Clip& k) {
        k.stop();
        if (GameMc* g = gameOf(k)) k.visible = !g->flag(flag);
    };
    c.draw = [item](const Clip& k, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(k));
        if (g) p.picture({0, 0, 48, 48}, g->config().emojiOf(item)).hit = false;
    };
}

} // namespace

void defineNotes(plat::Library& lib) {
    // Clues on scene frames.
    defineNote(lib, "OwlPainting", "🦉", "Owl safes", "4 3 5", 420, 220);
    defineNote(lib, "LeverChart", "⚙️", "Lever box", "2 5 6 4", 420, 220);
    // The chalkboard is readable only once the lamp beside it is lit.
    plat::ClipClass& board = lib.define("StarBoard");
    board.init = [](Clip& k) { k.mouseEnabled = false; };
    board.draw = [](const Clip& k, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(k));
        bool lit = g && g->flag("open3");
        p.rect({0, 0, 460, 240}, lit ? Color::rgb(0x1F3B2A) : Color::rgb(0x101010), Color::rgb(0x8A6A3A), 6,
               6);
        if (!lit) {
            p.text({0, 90, 460, 60}, "Too dark to read. Light the lamp.", 22, Color::rgb(0x707070)).hit =
                false;
            return;
        }
        p.picture({14, 12, 44, 44}, "⭐").hit = false;
        p.text({64, 14, 380, 40}, "Star box", 22, look::kInk, plat::Align::Left, true).hit = false;
        p.text({0, 80, 460, 120}, "2 6 7 4", 64, look::kInk, plat::Align::Center, true).hit = false;
    };

    // Clue papers, the book, seen in their item close-ups.
    defineNote(lib, "PaperNote1", "🦉", "Owl safes", "Read the painting", 520, 260);
    defineNote(lib, "PaperNote9", "🌙", "Door lock", "1 1 2", 520, 260);
    defineNote(lib, "BookNote", "🍀", "Clover safe", "5 2 5 2", 520, 260);
    defineNote(lib, "PaperNote14", "🔺", "Triangle box", "2 3 9 3", 520, 260);
    defineNote(lib, "PaperNote16", "🌻", "Sunflower box", "2 4 6 8", 520, 260);
    defineNote(lib, "PaperNote20", "🐟", "Fish chest", "2 4 6", 520, 260);
    defineNote(lib, "PaperNote25", "🍎", "Apple safe", "3 4 5 6 7", 520, 260);

    // Pick-ups on scene frames: in a close-up with furniture, or lying in a room.
    definePick(lib, "BookPick", 10, "button_taken2", "📚", "Bookshelf");
    definePick(lib, "BatteryPick", 12, "button_taken4", "🗄️", "Drawer");
    definePick(lib, "PaperPick14", 14, "paper_taken", "🪑", "Chair");
    definePick(lib, "GlassPick", 18, "laptop_taken", "🍽️", "Sideboard");
    definePick(lib, "PaperPick20", 20, "box_taken", "🛏️", "Bed");
    definePickUp(lib, "StickPick", {.item = 6, .flag = "sim_taken", .size = 80, .caption = "Stick"});
    definePickUp(lib, "HammerPick", {.item = 30, .flag = "hitFin1", .size = 80, .caption = "Hammer"});
    defineCopy(lib, "BookCopy", 10, "button_taken2");
    defineCopy(lib, "BatteryCopy", 12, "button_taken4");
    defineCopy(lib, "PaperCopy14", 14, "paper_taken");
    defineCopy(lib, "GlassCopy", 18, "laptop_taken");
    defineCopy(lib, "PaperCopy20", 20, "box_taken");
    // The second net, seen in its close-up, with the knob caught in it.
    definePick(lib, "jbhtuykjicopy_131", 29, "cutter_taken10", "🕸️", "Caught in the net");
}

} // namespace level09
