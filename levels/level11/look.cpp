// What the player reads: the clues on the walls, the codes the mirror and the
// phone show, the cards, the scrolls and the match box in their close-ups; and
// the pick-ups lying in the close-ups with their copies in the rooms.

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

// A note: the emblem of the lock it answers, a title, and the answer in the lock's own
// symbols (`dial`: only that dial's, the others dotted), drawn from the lock itself.
void defineNote(plat::Library& lib, const std::string& className, std::string emblem, std::string title,
                std::string lock, int dial = 0, std::string shownWhile = {}, double w = 300) {
    plat::ClipClass& cls = lib.define(className);
    double k = w / 300, h = 190 * k;
    cls.draw = [emblem, title, lock, dial, shownWhile, w, h, k](const Clip& c, plat::Painter& p) {
        if (!shownWhile.empty()) {
            const GameMc* g = gameOf(const_cast<Clip&>(c));
            if (!g || !g->flag(shownWhile)) return;
        }
        look::Decor d(p);
        d.rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 3, 10);
        d.picture({10 * k, 10 * k, 48 * k, 48 * k}, emblem);
        d.text({64 * k, 12 * k, w - 74 * k, 44 * k}, title, 18 * k, look::kDark, plat::Align::Left, true);
        const CycleDialSpec& lockDef = lockDefinition(lock);
        plat::Rect box{0, 70 * k, w, 100 * k};
        if (dial == 0) {
            look::answerText(p, lockDef, box, 48 * k);
            return;
        }
        std::string shown;
        for (size_t i = 0; i < lockDef.answer.size(); ++i)
            shown +=
                (i ? "  " : "") +
                (static_cast<int>(i) + 1 == dial ? dialSymbol(lockDef, lockDef.answer[i]) : std::string("·"));
        d.text(box, shown, 48 * k, look::kDark, plat::Align::Center, true);
    };
}

// A note with a plain message.
void defineMessage(plat::Library& lib, const std::string& className, std::string emblem, std::string title,
                   std::string text) {
    lib.define(className).draw = [emblem, title, text](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 300, 190}, look::kPaper, look::kPaperEdge, 3, 10);
        d.picture({10, 10, 48, 48}, emblem);
        d.text({64, 12, 226, 44}, title, 18, look::kDark, plat::Align::Left, true);
        d.text({10, 70, 280, 100}, text, 26, look::kDark, plat::Align::Center, true);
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

// The pick-ups lying in close-ups (part "pt" + item), each with its copy in its room.
const kit::ScenePickUp kScenePickUps[] = {
    {1, "pick1", "copy1"},    {3, "pick3", "copy3"},    {4, "pick4", "copy4"},    {10, "pick10", "copy10"},
    {12, "pick12", "copy12"}, {19, "pick19", "copy19"}, {20, "pick20", "copy20"}, {23, "pick23", "copy23"},
};

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

void defineLook(plat::Library& lib) {
    defineNote(lib, "Clue1Note", "🖼️", "Three-room lock, first number", "Symbol27_244", 1);
    defineNote(lib, "Clue2Note", "🖼️", "Three-room lock, second number", "Symbol27_244", 2);
    defineNote(lib, "Clue3Note", "🖼️", "Three-room lock, third number", "Symbol27_244", 3);
    defineNote(lib, "ClockNote", "🕰️", "The clock stopped at: hour, minute", "Symbol6_267");
    defineNote(lib, "CardsNote", "🃏", "Card chest", "Symbol35_205");
    defineNote(lib, "ScrollNote", "📜", "Scroll chest", "Symbol36_260");
    defineNote(lib, "MirrorCode", "🪞", "Written by the beam", "Symbol7_175", 0, "mirror_hitted", 240);
    defineNote(lib, "PhoneCode", "📱", "Phone lock code", "Symbol33_258", 0, {}, 240);
    defineMessage(lib, "MatchNote", "🔥", "The match box", "Take three sticks away, then lay them again");
    defineFigure(lib, "FigureNote");

    for (const int item : {1, 3, 4, 10, 12, 19, 20, 23})
        kit::defineScenePickUp(lib, scenePickUp(item));
}

} // namespace level11
