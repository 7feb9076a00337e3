// The chess room's pictures: the pick-ups lying in close-ups, their copies
// on the rooms' pieces, the clue pictures, the cards of the item close-ups,
// the exit door and the small chess board on the study's chess table.

#include "levels/level04/level.h"

#include <algorithm>

namespace level04 {

using plat::Rect;

namespace paint {

void emoji(Painter& p, double x, double y, double size, const std::string& e) {
    deco(p.picture({x, y, size, size}, e));
}

void label(Painter& p, Rect box, const std::string& text, double size, Color color, bool bold) {
    deco(p.text(box, text, size, color, plat::Align::Center, bold));
}

double progress(int frame, int from, int to) {
    if (to <= from) return 1;
    return std::clamp(double(frame - from) / double(to - from), 0.0, 1.0);
}

} // namespace paint

void restylePart(plat::Library& lib, const std::string& className, const std::string& part, double x,
                 double y, plat::DrawFn draw) {
    if (!lib.find(className)) return;
    plat::ClipClass& cls = lib.extend(className);
    for (plat::Placement& pl : cls.children) {
        if (pl.name != part) continue;
        pl.x = x, pl.y = y;
        if (draw) {
            lib.extend(pl.className).draw = draw;
        }
    }
}

void addLabel(plat::Library& lib, const std::string& className, int frame, const std::string& label) {
    if (!lib.find(className)) return;
    lib.extend(className).labels[frame] = label;
}

void inertClass(plat::Library& lib, const std::string& className, plat::DrawFn draw, int frames) {
    plat::ClipClass& c = lib.define(className, frames);
    c.draw = std::move(draw);
    c.init = [](Clip& k) {
        k.mouseEnabled = false;
        k.mouseChildren = false;
    };
    for (int f = 1; f <= frames; ++f)
        c.scripts[f] = [](Clip& k) { k.stop(); };
}

namespace {

// The items whose pick-ups stand on a close-up of the scene clip.
const int kScenePicks[] = {1, 4, 5, 6, 7, 8, 10, 11, 12, 14, 16, 18, 19, 20, 21, 23};

// Bottles 10-12 carry coloured labels: red, yellow, blue.
Color bottleColor(int item) {
    return item == 10 ? red : item == 11 ? yellow : blue;
}

void bottle(Painter& p, double x, double y, double h, Color label, Color glass = Color::rgb(0x3E6B4A)) {
    double w = h * 0.36;
    art::Decor(p).rect({x + w * 0.35, y, w * 0.3, h * 0.25}, glass, Color::rgb(0x1E3324), 2, 3);
    art::Decor(p).rect({x, y + h * 0.22, w, h * 0.78}, glass, Color::rgb(0x1E3324), 2, 8);
    art::Decor(p).rect({x + 3, y + h * 0.5, w - 6, h * 0.28}, label, Color::rgb(0xFFFFFF, 160), 1.5, 3);
}

// A room copy, drawn about its middle: small, lying on the piece it is found on.
void drawCopy(Painter& p, int item, const std::string& e) {
    art::Decor(p).shadow(Painter::ellipsePoints({-12, 8, 24, 6}), Color::rgb(0x000000, 90), 3);
    if (item >= 10 && item <= 12)
        bottle(p, -5, -17, 28, bottleColor(item));
    else if (item == 8)
        bottle(p, -5, -17, 28, Color::rgb(0xE0B070), Color::rgb(0x5A2E12));
    else
        emoji(p, -13, -15, 26, e);
}

// A bottle lying where it is found, its shadow under it; the whole disc takes the press.
void drawFoundBottle(Painter& p, Color label, Color glass = Color::rgb(0x3E6B4A)) {
    p.circle(0, 0, 50, Color::rgb(0x000000, 1));
    art::Decor(p).shadow(Painter::ellipsePoints({-26, 36, 52, 12}), Color::rgb(0x000000, 110), 5);
    bottle(p, -16, -44, 88, label, glass);
}

// The opaque card every item close-up draws its content on (it covers the
// engine's large picture of the item, which would hide the parts and clues).
void card(Painter& p) {
    art::Decor(p).rect({40, 84, 1004, 604}, Color::rgb(0x1F2A36), brass, 3, 16);
}

void defineInerCards(plat::Library& lib) {
    inertClass(lib, "card:plain", [](const Clip&, Painter& p) { card(p); });
    inertClass(lib, "card:iner1", [](const Clip&, Painter& p) {
        card(p);
        art::Decor(p).rect({290, 110, 500, 480}, Color::rgb(0xFBE3EA), Color::rgb(0xB0566F), 4, 14);
        deco(p.line({540, 110}, {540, 590}, Color::rgb(0xB0566F, 90), 2));
        emoji(p, 360, 140, 110, "💌");
        label(p, {560, 150, 210, 90}, "Best wishes!", 26, Color::rgb(0x7A2E45));
        label(p, {300, 300, 480, 34}, "The little box opens with:", 22, Color::rgb(0x7A2E45));
        art::answerDials(p, lidBoxLock(), 376, 396, 36, 82);
        label(p, {300, 470, 480, 30}, "(read from the left)", 18, Color::rgb(0x7A2E45), false);
    });
    inertClass(lib, "card:iner2", [](const Clip&, Painter& p) {
        card(p);
        art::Decor(p).rect({300, 120, 480, 340}, paper, Color::rgb(0x9C8A66), 3, 6);
        scenery::drawPiece(p, "wallsafe", {495, 138, 90, 90});
        label(p, {300, 240, 480, 34}, "Wall safe", 26, dark);
        art::answerDials(p, wallSafeLock(), 402, 360, 40, 92);
    });
    inertClass(lib, "card:iner4", [](const Clip&, Painter& p) {
        card(p);
        art::Decor(p).rect({260, 470, 560, 30}, wood, woodDark, 3, 6);
        for (int k = 0; k < 3; ++k)
            deco(p.circle(390 + 170 * k, 380, 74, Color::rgb(0xFFFFFF, 10), Color::rgb(0xFFFFFF, 40), 2));
    });
    inertClass(lib, "card:iner5", [](const Clip&, Painter& p) {
        card(p);
        art::Decor(p).rect({290, 100, 500, 500}, paper, Color::rgb(0x9C8A66), 3, 6);
        emoji(p, 330, 112, 50, "🍹");
        label(p, {380, 116, 380, 44}, "Cocktail recipe", 30, dark);
        const char* rows[][2] = {
            {"🧊", "Ice Cube"}, {"🥃", "Scotch Whisky"}, {"🍋", "Lemon Juice"}, {"🍯", "Sugar Syrup"}};
        for (int k = 0; k < 4; ++k) {
            double y = 190 + k * 92;
            art::Decor(p).circle(350, y + 36, 26, gold, dark, 2);
            label(p, {324, y + 10, 52, 52}, std::to_string(k + 1), 28, dark);
            emoji(p, 400, y + 6, 60, rows[k][0]);
            deco(p.text({480, y + 12, 300, 48}, rows[k][1], 28, dark, plat::Align::Left, true));
        }
    });
    inertClass(lib, "card:iner9", [](const Clip& c, Painter& p) {
        card(p);
        art::Decor(p).rect({250, 150, 580, 300}, Color::rgb(0x1E5A34), Color::rgb(0x0E2A18), 4, 18);
        // Once its three cards are taken the deck no longer says it holds any.
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        bool empty = g && g->flag("pcard_taken1") && g->flag("pcard_taken2") && g->flag("pcard_taken3");
        label(p, {250, 470, 580, 30}, empty ? "The deck is empty" : "A deck of play cards", 22, ink, false);
    });
}

void defineClues(plat::Library& lib) {
    // The painting: the order of the button panel.
    inertClass(lib, "painting", [](const Clip&, Painter& p) {
        art::Decor(p).rect({0, 0, 800, 320}, Color::rgb(0x5A3A1A), gold, 10, 8);
        art::Decor(p).rect({24, 24, 752, 272}, Color::rgb(0x16243A), {}, 0, 4);
        static const std::vector<std::string> symbols = buttonOrder();
        for (size_t k = 0; k < symbols.size(); ++k) {
            double x = 48 + static_cast<double>(k) * 120;
            art::Decor(p).rect({x, 60, 104, 104}, Color::rgb(0xFFFFFF, 16), brass, 3, 10);
            emoji(p, x + 12, 72, 80, symbols[k]);
            label(p, {x, 190, 104, 60}, std::to_string(k + 1), 44, gold);
        }
    });
    // The door plate: a hint at what the level asks.
    inertClass(lib, "doorplate", [](const Clip&, Painter& p) {
        art::Decor(p).rect({0, 0, 600, 300}, Color::rgb(0xB8893A), Color::rgb(0x5A3A10), 8, 24);
        for (int k = 0; k < 8; ++k)
            art::Decor(p).rect({60 + k * 60.0, 60, 60, 60},
                               k % 2 ? Color::rgb(0x3B2210) : Color::rgb(0xE8D5A8), {}, 0, 0);
        label(p, {120, 150, 80, 60}, "8 ×", 40, dark);
        emoji(p, 210, 148, 60, "♟️");
        label(p, {280, 150, 80, 60}, "→", 44, dark);
        emoji(p, 370, 148, 60, "🚪");
        label(p, {0, 220, 600, 40}, "Fill the back rank to open the door", 22, dark, false);
    });
}

// The exit door in the bar lounge: the room's door, shut with the pawn on
// its panel until the chess board is full; then it swings open on the light.
void drawDoor(const Clip& c, Painter& p) {
    double t = progress(c.currentFrame(), 1, 80);
    plat::Rect box{0, 0, kExitDoor.w, kExitDoor.h};
    if (t > 0) {
        plat::Rect in = scenery::inside("door", box);
        art::Decor(p).radial(Painter::ellipsePoints({in.x - 30, in.y - 60, in.w + 60, in.h + 90}),
                             {in.x + in.w / 2, in.y + in.h / 2}, in.w, Color::rgb(0xFFF3C4, uint8_t(200 * t)),
                             Color::rgb(0xFFF3C4, 0));
    }
    scenery::drawPiece(p, "door", box, {.open = t >= 0.5});
    if (t < 0.5) {
        double cx = box.w / 2, cy = box.h * 0.3;
        deco(p.circle(cx, cy, 20, Color::rgb(0x000000, 60), t > 0 ? Color::rgb(0xFFE066) : brass, 3));
        emoji(p, cx - 15, cy - 15, 30, "♟️");
    }
}

// The small chess board on the study's chess table, seen from across the
// room: the pawns in their row, and once the board is full the back rank.
void drawSmallBoard(const Clip& c, Painter& p) {
    bool full = c.currentFrame() == c.totalFrames();
    const char* rank[] = {"🏰", "🐴", "⛪", "👸", "🤴", "⛪", "🐴", "🏰"};
    for (int k = 0; k < 8; ++k) {
        double x = -44 + k * 11.0;
        if (full) emoji(p, x, -24, 12, rank[k]);
        emoji(p, x + 1, -13, 10, "♟️");
    }
}

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    static const std::vector<kit::ScenePickUp> rows = [] {
        std::vector<kit::ScenePickUp> out;
        for (int k : kScenePicks) {
            std::string n = std::to_string(k);
            out.push_back({.item = k,
                           .holderClass = "pick" + n,
                           .copyClass = "copy" + n,
                           .size = 84,
                           .name = "pick" + n,
                           .lying = true});
        }
        return out;
    }();
    return kit::pickUpOf(rows, item);
}

kit::ScenePickUp heldPickUp(int item) {
    return {.item = item, .copyClass = "copy" + std::to_string(item)};
}

plat::Rect nearOf(const std::string& kind) {
    return kit::nearBox(Piece{.kind = kind});
}

namespace {

// The room copy of `item`: a picture only, lying small on the piece it is found in.
void drawCopyOf(plat::Library& lib, int item) {
    lib.extend("copy" + std::to_string(item) + ".part").draw = [item](const Clip& c, Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        drawCopy(p, item, g ? g->config().emojiOf(item) : "");
    };
}

} // namespace

void defineArt(plat::Library& lib) {
    // The whisky and the lemon juice are held by clips of their own (openers.cpp);
    // their rooms show them too.
    for (int item : {15, 17}) {
        kit::defineRoomCopy(lib, heldPickUp(item));
        drawCopyOf(lib, item);
    }
    for (int item : kScenePicks) {
        std::string n = std::to_string(item);
        kit::defineScenePickUp(lib, scenePickUp(item));
        drawCopyOf(lib, item);
        if (item >= 10 && item <= 12)
            lib.extend("pick" + n + ".part").draw = [item](const Clip&, Painter& p) {
                drawFoundBottle(p, bottleColor(item));
            };
        if (item == 8)
            lib.extend("pick8.part").draw = [](const Clip&, Painter& p) {
                drawFoundBottle(p, Color::rgb(0xE0B070), Color::rgb(0x5A2E12));
            };
    }
    // The three play cards lie face down until the paper tells which suits to pull.
    const char* suits[] = {"♥️", "♠️", "♦️"};
    for (int k = 0; k < 3; ++k) {
        int item = 33 + k;
        std::string n = std::to_string(item);
        definePickUp(lib, "pick" + n, {.item = item, .gate = "allpiece_hitted"});
        lib.extend("pick" + n + ".part").draw = [suit = std::string(suits[k])](const Clip& c, Painter& p) {
            const GameMc* g = gameOf(const_cast<Clip&>(c));
            bool faceUp = g && g->flag("allpiece_hitted");
            p.rect({-45, -65, 90, 130}, faceUp ? paper : Color::rgb(0x8E2B2B), Color::rgb(0xFFFFFF), 3, 8);
            if (faceUp)
                emoji(p, -30, -30, 60, suit);
            else
                for (int r = 0; r < 5; ++r)
                    for (int q = 0; q < 3; ++q)
                        deco(p.circle(-24 + q * 24.0, -48 + r * 24.0, 6, Color::rgb(0xF2C5C5, 160)));
        };
    }
    // The bottles on the shelf of their item close-up (shown once taken).
    for (int k = 1; k <= 3; ++k)
        inertClass(lib, "shelfBottle" + std::to_string(k),
                   [k](const Clip&, Painter& p) { bottle(p, 0, 0, 150, bottleColor(9 + k)); });

    defineInerCards(lib);
    defineClues(lib);

    defineExitClip(lib, "HG_906",
                   {.finalFlag = "allcoin_hitted",
                    .trigger = Trigger::Code,
                    .frames = 80,
                    .delayMs = 500,
                    .animOverFlag = "anim_over1",
                    .look = {.w = kExitDoor.w, .h = kExitDoor.h, .draw = drawDoor}});
    lib.extend("HG_906").init = [](Clip& k) {
        k.mouseEnabled = false;
        k.mouseChildren = false;
    };

    inertClass(lib, "REST_711", drawSmallBoard, 17);
    lib.extend("REST_711").scripts[1] = [](Clip& c) {
        c.stop();
        if (GameMc* g = gameOf(c); g && g->flag("allcoin_hitted")) c.gotoAndStop(17);
    };
}

} // namespace level04
