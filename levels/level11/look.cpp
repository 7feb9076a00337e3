// What the player reads: the clues on the walls, the codes the mirror and the
// phone show, the cards, the scrolls and the match box in their close-ups; and
// the pick-ups lying in the close-ups with their copies in the rooms.

#include "levels/level11/level.h"

#include <algorithm>
#include <cmath>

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

// What a clue is drawn on: a piece of the room near (a painting, a poster, a
// sign) with the answer on a label across it, or a paper of its own.
struct Ground {
    const char* piece = nullptr; // nullptr: a card with its heading
    art::ClueGround paper = art::ClueGround::Card;
};

// The answer in the lock's own symbols (`dial`: only that dial's, the others
// dotted), drawn from the lock itself, so the clue cannot disagree with it.
std::string answerOf(const std::string& lock, int dial) {
    const CycleDialSpec& lockDef = lockDefinition(lock);
    std::string shown;
    for (size_t i = 0; i < lockDef.answer.size(); ++i)
        shown += (i ? "  " : "") + (dial == 0 || static_cast<int>(i) + 1 == dial
                                        ? dialSymbol(lockDef, lockDef.answer[i])
                                        : std::string("·"));
    return shown;
}

// A clue of w by 190 * w / 300, shown only while `shownWhile` is set (when given).
void defineNote(plat::Library& lib, const std::string& className, Ground ground, std::string heading,
                std::string lock, int dial = 0, std::string shownWhile = {}, double w = 300) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    double k = w / 300, h = 190 * k;
    cls.draw = [ground, heading, lock, dial, shownWhile, w, h, k](const Clip& c, plat::Painter& p) {
        if (!shownWhile.empty()) {
            const GameMc* g = gameOf(c);
            if (!g || !g->flag(shownWhile)) return;
        }
        std::string answer = answerOf(lock, dial);
        if (ground.piece) {
            scenery::drawPiece(p, ground.piece, {0, 0, w, h});
            // The numbers on a paper label stuck across the piece.
            plat::Rect label{w * 0.2, h * 0.58, w * 0.6, h * 0.3};
            look::Decor(p).rect(label, look::kPaper, look::kPaperEdge, 1.5, 4);
            art::clueText(p, art::ClueGround::Card, label, answer, 30 * k);
            return;
        }
        if (ground.paper == art::ClueGround::Wall) {
            // Written in light: the spot the beam throws on the wall, the numbers dark in it.
            look::Decor(p).radial(plat::Painter::ellipsePoints({0, 40 * k, w, 150 * k}), {w / 2, 115 * k},
                                  w / 2, Color::rgb(0xFFF6C8, 235), Color::rgb(0xFFE9A0, 0));
            art::clueText(p, art::ClueGround::Card, {0, 70 * k, w, 100 * k}, answer, 42 * k);
            return;
        }
        art::paper(p, w, h, heading, {.headingSize = 18 * k, .ground = ground.paper});
        art::clueText(p, ground.paper, {0, 70 * k, w, 100 * k}, answer, 42 * k);
    };
}

// The stopped clock: its hour hand and minute hand where the clock lock's dials must stand.
void defineStoppedClock(plat::Library& lib, const std::string& className) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [](const Clip&, plat::Painter& p) {
        const CycleDialSpec& clock = lockDefinition("Symbol6_267");
        const double cx = 150, cy = 95, r = 88;
        look::Decor d(p);
        d.shadow(plat::Painter::ellipsePoints({cx - r + 4, cy - r + 6, 2 * r, 2 * r}),
                 Color::rgb(0x000000, 90), 6);
        d.circle(cx, cy, r, Color::rgb(0x6B4A2E), Color::rgb(0x3E2A18), 3);
        d.circle(cx, cy, r - 10, Color::rgb(0xFBF6EA), Color::rgb(0xC9B48A), 1.5);
        for (int t = 0; t < 12; ++t) {
            double a = t * M_PI / 6;
            double s = t % 3 == 0 ? 6 : 3;
            d.circle(cx + std::sin(a) * (r - 22), cy - std::cos(a) * (r - 22), s / 2 + 1, look::kDark);
        }
        auto hand = [&](double turns, double len, double width) {
            double a = turns * 2 * M_PI;
            plat::Point tip{cx + std::sin(a) * len, cy - std::cos(a) * len};
            plat::Point side{std::cos(a) * width / 2, std::sin(a) * width / 2};
            d.polygon({{cx + side.x, cy + side.y}, {tip.x, tip.y}, {cx - side.x, cy - side.y}}, look::kDark);
        };
        // The hour dial counts hours, the minute dial the five minutes on the face.
        hand(clock.answer[0] / 12.0, r * 0.45, 9);
        hand(clock.answer[1] / 12.0, r * 0.7, 6);
        d.circle(cx, cy, 6, Color::rgb(0xC23B2E));
    };
}

// A card with a plain message.
void defineMessage(plat::Library& lib, const std::string& className, std::string heading, std::string text) {
    kit::definePaper(lib, className, std::move(heading), 300, 190,
                     {.headingSize = 18, .ground = art::ClueGround::Card}, [text](plat::Painter& p) {
                         art::clueText(p, art::ClueGround::Card, {10, 60, 280, 120}, text, 24);
                     });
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
    // One number of the three-room lock on a wall of each room.
    defineNote(lib, "Clue1Note", {.piece = "picture"}, "", "Symbol27_244", 1);
    defineNote(lib, "Clue2Note", {.piece = "poster"}, "", "Symbol27_244", 2);
    defineNote(lib, "Clue3Note", {.piece = "doorplate"}, "", "Symbol27_244", 3);
    defineStoppedClock(lib, "ClockNote");
    defineNote(lib, "CardsNote", {}, "The cards", "Symbol35_205");
    defineNote(lib, "ScrollNote", {.paper = art::ClueGround::Plain}, "The scroll", "Symbol36_260");
    defineNote(lib, "MirrorCode", {.paper = art::ClueGround::Wall}, "", "Symbol7_175", 0, "mirror_hitted",
               240);
    defineNote(lib, "PhoneCode", {.paper = art::ClueGround::Screen}, "", "Symbol33_258", 0, {}, 280);
    defineMessage(lib, "MatchNote", "The match box", "Take three sticks away, then lay them again");
    defineFigure(lib, "FigureNote");

    for (const int item : {1, 3, 4, 10, 12, 19, 20, 23})
        kit::defineScenePickUp(lib, scenePickUp(item));
}

} // namespace level11
