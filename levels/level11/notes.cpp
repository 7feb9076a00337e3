// What the player reads: the clues on the walls, the codes the mirror and the
// phone show, the cards, the scrolls and the match box in their close-ups; and
// the pick-ups lying in the close-ups with their small views in the rooms.

#include "levels/level11/level.h"

#include <algorithm>

namespace level11 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace look {

void card(plat::Painter& p, double w, double h, const std::string& emoji, const std::string& title,
          const std::string& text, bool done) {
    p.rect({0, 0, w, h}, done ? Color::rgb(0x3E5B3A) : Color::rgb(0x3A3F47),
           done ? Color::rgb(0x9CD67A) : Color::rgb(0xC9A66B), 4, 14);
    if (!title.empty()) p.text({0, 6, w, 30}, title, 20, kInk, plat::Align::Center, true).hit = false;
    double s = std::min(w * 0.4, h - 110);
    if (!emoji.empty() && s > 10) p.picture({(w - s) / 2, 40, s, s}, emoji).hit = false;
    if (!text.empty()) p.text({8, h - 44, w - 16, 36}, text, 18, kInk).hit = false;
}

} // namespace look

namespace {

// A note: the emblem of the lock it answers, a title and the answer in the lock's numbers.
void defineNote(plat::Library& lib, const std::string& className, std::string emblem, std::string title,
                std::string answer, std::string shownWhile = {}, double w = 300) {
    plat::ClipClass& cls = lib.define(className);
    double k = w / 300, h = 190 * k;
    cls.draw = [emblem, title, answer, shownWhile, w, h, k](const Clip& c, plat::Painter& p) {
        if (!shownWhile.empty()) {
            const GameMc* g = gameOf(const_cast<Clip&>(c));
            if (!g || !g->flag(shownWhile)) return;
        }
        p.rect({0, 0, w, h}, Color::rgb(0xF4EBD6), Color::rgb(0x6B4F2A), 3, 10).hit = false;
        p.picture({10 * k, 10 * k, 48 * k, 48 * k}, emblem).hit = false;
        p.text({64 * k, 12 * k, w - 74 * k, 44 * k}, title, 18 * k, Color::rgb(0x2A1A0A), plat::Align::Left,
               true)
            .hit = false;
        p.text({0, 70 * k, w, 100 * k}, answer, 48 * k, Color::rgb(0x2A1A0A), plat::Align::Center, true).hit =
            false;
    };
}

// The goal figure of the matchsticks, drawn on the scroll.
void defineFigure(plat::Library& lib, const std::string& className) {
    plat::ClipClass& cls = lib.define(className);
    cls.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 560, 320}, Color::rgb(0xF4EBD6), Color::rgb(0x6B4F2A), 3, 10).hit = false;
        p.picture({10, 10, 44, 44}, "🔥").hit = false;
        p.text({60, 12, 480, 40}, "Lay the sticks like this", 20, Color::rgb(0x2A1A0A), plat::Align::Left,
               true)
            .hit = false;
        std::vector<StickPlace> all = stickPlaces();
        for (size_t i = 0; i < all.size(); ++i) {
            const StickPlace& s = all[i];
            bool on =
                std::find(kStickGoal.begin(), kStickGoal.end(), static_cast<int>(i) + 1) != kStickGoal.end();
            double w = s.upright ? 10 : 60, h = s.upright ? 60 : 10;
            p.rect({s.x + 20, s.y + 40, w, h}, on ? Color::rgb(0xB5651D) : Color::rgb(0x000000, 25), {}, 0, 5)
                .hit = false;
        }
    };
}

// The small view of an item lying in a room; a click on it does nothing.
void defineView(plat::Library& lib, int item, std::string emoji) {
    plat::ClipClass& cls = lib.define("view" + std::to_string(item));
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [emoji](const Clip&, plat::Painter& p) { p.picture({0, 0, 40, 40}, emoji); };
}

struct ScenePick {
    int item;
    const char* flag;
    const char* emoji;
};

} // namespace

void defineNotes(plat::Library& lib) {
    defineNote(lib, "Clue1Note", "🖼️", "Three-room lock, first number", "3  ·  ·");
    defineNote(lib, "Clue2Note", "🖼️", "Three-room lock, second number", "·  2  ·");
    defineNote(lib, "Clue3Note", "🖼️", "Three-room lock, third number", "·  ·  1");
    defineNote(lib, "ClockNote", "🕰️", "The clock stopped at: hour, minute", "10  :  3");
    defineNote(lib, "CardsNote", "🃏", "Card chest", "3  1  2");
    defineNote(lib, "ScrollNote", "📜", "Scroll chest", "4  3  5");
    defineNote(lib, "MatchNote", "🔥", "Take away three sticks, lay them again", "3 ➜ 3");
    defineNote(lib, "MirrorCode", "🪞", "Written by the beam", "5 7 3 1 2", "mirror_hitted", 240);
    defineNote(lib, "PhoneCode", "📱", "Phone lock code", "6 4 2 5 7", {}, 240);
    defineFigure(lib, "FigureNote");

    const ScenePick picks[] = {{1, "tool_taken", "🔧"},        {3, "gum_taken", "🧴"},
                               {4, "mirror_taken", "🪞"},   {10, "cuttingplier_taken", "✂️"},
                               {12, "mobile_taken", "📱"},     {19, "needle_taken1", "🪡"},
                               {20, "needle_taken2", "🥢"}, {23, "matchbox_taken", "🔥"}};
    for (const ScenePick& s : picks) {
        definePickUp(lib, "pick" + std::to_string(s.item), {.item = s.item, .flag = s.flag, .size = 110});
        defineView(lib, s.item, s.emoji);
    }
}

} // namespace level11
