// The three recipes, each played in an item close-up: the stove (item 14)
// cooks the meat; the cutting pad (item 19) cuts six things with the knife,
// which comes back after each of its first three cuts; the burger board (item
// 19 once the cut bun is taken) stacks the burger, and its last click ends the
// level. A click counts only at the stage that shows its button; a drop only
// at the stage that waits for it.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kW = 520, kH = 490;

struct Shown {
    std::string emoji, text;
};
using StateFn = std::function<Shown(const GameMc&, const FamilyClip&)>;

// Where the dish stands, and what it stands on.
constexpr plat::Rect kDish{25, 120, 170, 170};
enum class Surface { Hob, Board, Plate };

// The steel hob of the stove, its burner under the dish, a blue flame while lit.
void hob(plat::Painter& p, bool lit) {
    art::Decor d(p);
    d.linear(plat::Painter::rounded({8, 50, kW - 16, kH - 120}, 18), {0, 50}, Color::rgb(0x5A6068),
             {0, kH - 70}, Color::rgb(0x2E3236));
    const double cx = kDish.x + kDish.w / 2, cy = kDish.y + kDish.h / 2 + 20;
    d.circle(cx, cy, 92, Color::rgb(0x1C1E20), Color::rgb(0x8A9096), 3);
    if (lit)
        for (int k = 0; k < 16; ++k) {
            double a = k * M_PI / 8;
            d.ellipse({cx + 58 * std::cos(a) - 7, cy + 58 * std::sin(a) - 10, 14, 20},
                      Color::rgb(0x4FA3FF, 220));
        }
    d.circle(cx, cy, 40, Color::rgb(0x2A2C2E), Color::rgb(0x6A7076), 3);
    // Its knob on the front, turned while the flame burns.
    const double kx = kW - 80, ky = kH - 130;
    d.circle(kx + 3, ky + 5, 36, Color::rgb(0x000000, 90));
    d.radial(plat::Painter::ellipsePoints({kx - 36, ky - 36, 72, 72}), {kx - 10, ky - 14}, 50,
             Color::rgb(0x5A5E62), Color::rgb(0x1A1C1E));
    double a = lit ? M_PI / 4 : -M_PI / 2;
    d.line({kx, ky}, {kx + 28 * std::cos(a), ky + 28 * std::sin(a)}, Color::rgb(0xF2EEE4), 6);
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2 + M_PI / 4;
        d.line({cx + 40 * std::cos(a), cy + 40 * std::sin(a)}, {cx + 96 * std::cos(a), cy + 96 * std::sin(a)},
               Color::rgb(0x101112), 7);
    }
}

// A chopping board of pale wood with its grain, across the worktop.
void board(plat::Painter& p) {
    art::Decor d(p);
    d.shadow(plat::Painter::rounded({14, 60, kW - 24, kH - 126}, 26), Color::rgb(0x000000, 90), 8);
    d.linear(plat::Painter::rounded({8, 50, kW - 16, kH - 120}, 26), {0, 50}, Color::rgb(0xD9B47A), {kW, kH},
             Color::rgb(0xB08550));
    for (int k = 1; k < 8; ++k)
        d.line({30, 50 + k * 40.0}, {kW - 30, 56 + k * 40.0}, Color::rgb(0x9A7040, 90), 2);
}

plat::DrawFn drawRecipe(Surface surface, StateFn state,
                        std::function<void(const GameMc&, const FamilyClip&, plat::Painter&)> extra = {}) {
    return [surface, state, extra](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (!g) return;
        Shown s = state(*g, fc);
        p.rect({0, 0, kW, kH}, Color::rgb(0x3A2A1A), Color::rgb(0xC9A66B), 4, 16);
        if (surface == Surface::Hob) {
            int f = c.currentFrame();
            hob(p, f > 1 && f < 95 + 20);
        } else {
            board(p);
        }
        if (surface == Surface::Plate) {
            art::Decor(p).ellipse({kDish.x - 10, kDish.bottom() - 40, kDish.w + 20, 60}, Color::rgb(0xF6F4EE),
                                  Color::rgb(0xC8C0B0), 2);
        }
        // The dish, left of the places things are dropped beside it.
        if (!s.emoji.empty()) art::Decor(p).picture(kDish, s.emoji);
        if (!s.text.empty()) {
            art::Decor(p).rect({10, kH - 56, kW - 20, 46}, Color::rgb(0x000000, 110), {}, 0, 10);
            art::Decor(p).text({16, kH - 56, kW - 32, 46}, s.text, 19, look::kInk);
        }
        if (fc.stageIndex() < 0 && !fc.atEnd()) {
            double f = double(c.currentFrame()) / fc.def().opening.frames;
            art::Decor(p).rect({10, kH - 8, (kW - 20) * f, 5}, look::kGold);
        }
        if (extra) extra(*g, fc, p);
    };
}

plat::Placement part(const std::string& cls, const std::string& name, int frames, double x, double y) {
    return {cls, name, 1, frames, x, y};
}

// Where a thing is put on the stove, the pad or the board: the hob, the board
// and the plate drawn under it are the place, and nothing says what goes there.
void bare(plat::Library& lib, const std::string& className, double w, double h) {
    defineDropArea(lib, className, {.area = {0, 0, w, h}, .kind = DropAreaKind::Bare});
}

// The tags of a clip's click stages stand beside its dish, clear of it.
void besideTheDish(plat::Library& lib, const std::string& className) {
    for (plat::Placement& child : lib.extend(className).children)
        if (child.name == "mc") child.x = 220, child.y = 300;
}

// A dish offered on the clip, with the item's own taken flag.
Reward offer(int item) {
    Reward r = Reward::of(item, 390, 300);
    r.pickUp.size = 90;
    return r;
}

// Stage frames of the three clips (the drop rules read these labels too).
int frame(const FamilyClip& c) {
    return c.currentFrame();
}

void defineStove(plat::Library& lib) {
    bare(lib, "StovePanHit", 170, 140);
    bare(lib, "StoveMeatHit", 170, 140);
    bare(lib, "StoveSpatulaHit", 110, 140);
    StagedClipSpec s;
    s.stages = {
        {.frame = 1,
         .flag = "open9",
         .trigger = Trigger::Click,
         .handler = "movefun9",
         .caption = "Knob: ON"},
        {.frame = 16, .label = "a2", .flag = "pan_hitted", .trigger = Trigger::Drop},
        {.frame = 25, .label = "a3", .flag = "meat_hitted", .trigger = Trigger::Drop},
        {.frame = 33, .label = "a4", .flag = "spatula_hitted", .trigger = Trigger::Drop},
        {.frame = 95,
         .label = "a5",
         .flag = "open14",
         .trigger = Trigger::Click,
         .handler = "movefun14",
         .caption = "Knob: OFF"},
    };
    s.opening = {.frames = 129, .rewards = {offer(30)}};
    // The pan and the meat go on the burner, the spatula beside it.
    s.children = {part("StovePanHit", "phit", 129, kDish.x, kDish.y + 15),
                  part("StoveMeatHit", "mhit", 129, kDish.x, kDish.y + 15),
                  part("StoveSpatulaHit", "shit", 129, 225, 150)};
    s.look.draw = drawRecipe(Surface::Hob, [](const GameMc&, const FamilyClip& c) -> Shown {
        int f = frame(c);
        if (f == 1) return {"", "A cold stove."};
        if (f < 16) return {"", "The flame lights..."};
        if (f == 16) return {"", "A blue flame."};
        if (f < 25) return {"🍳", ""};
        if (f == 25) return {"🍳", "The pan is hot."};
        if (f < 33) return {"🥩", ""};
        if (f == 33) return {"🥩", "Raw meat in the pan."};
        if (f < 95) return {"🍳", "Sizzling, flipping..."};
        if (f == 95) return {"🍳", "Browned."};
        if (f < 129) return {"🍽️", "The flame goes out..."};
        return {"🍽️", "Cooked meat on a plate."};
    });
    defineStagedClip(lib, "Symbol41copy2_202", s);
    // The knob on the hob's front: turned on at the first stop, off at the last.
    for (const char* part : {"Symbol41copy2_202.mc1", "Symbol41copy2_202.mc5"}) {
        bool on = std::string(part).back() == '5';
        lib.extend(part).draw = [on](const Clip&, plat::Painter& p) {
            p.circle(40, 40, 40, Color::rgb(0x000000, 1));
            art::Decor d(p);
            d.circle(43, 45, 36, Color::rgb(0x000000, 90));
            d.radial(plat::Painter::ellipsePoints({4, 4, 72, 72}), {30, 26}, 50, Color::rgb(0x5A5E62),
                     Color::rgb(0x1A1C1E));
            double a = on ? M_PI / 4 : -M_PI / 2;
            d.line({40, 40}, {40 + 28 * std::cos(a), 40 + 28 * std::sin(a)}, Color::rgb(0xF2EEE4), 6);
        };
    }
    for (plat::Placement& child : lib.extend("Symbol41copy2_202").children)
        if (child.name == "mc") child.x = kW - 120, child.y = kH - 170;
}

void definePad(plat::Library& lib) {
    bare(lib, "PadFoodHit", 180, 150);
    bare(lib, "PadKnifeHit", 110, 150);
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "onion_hitted", .trigger = Trigger::Drop},
        {.frame = 2, .label = "a2", .flag = "knife_hitted1", .trigger = Trigger::Drop},
        {.frame = 30,
         .label = "a3",
         .flag = "tomato_hitted",
         .trigger = Trigger::Drop,
         .offers = {offer(31)}},
        {.frame = 31, .label = "a4", .flag = "knife_hitted2", .trigger = Trigger::Drop},
        {.frame = 66,
         .label = "a5",
         .flag = "cabbage_hitted",
         .trigger = Trigger::Drop,
         .offers = {offer(32)}},
        {.frame = 67,
         .label = "a6",
         .flag = "open10",
         .trigger = Trigger::Click,
         .handler = "movefun10",
         .caption = "Tear"},
        {.frame = 71, .label = "a7", .flag = "green_hitted", .trigger = Trigger::Drop, .offers = {offer(33)}},
        {.frame = 72,
         .label = "a8",
         .flag = "open11",
         .trigger = Trigger::Click,
         .handler = "movefun11",
         .caption = "Pluck"},
        {.frame = 75,
         .label = "a9",
         .flag = "butter_hitted",
         .trigger = Trigger::Drop,
         .offers = {offer(34)}},
        {.frame = 76, .label = "a10", .flag = "knife_hitted3", .trigger = Trigger::Drop},
        {.frame = 103,
         .label = "a11",
         .flag = "burger_hitted",
         .trigger = Trigger::Drop,
         .offers = {offer(35)}},
        {.frame = 104, .label = "a12", .flag = "knife_hitted4", .trigger = Trigger::Drop},
    };
    s.opening = {.frames = 145, .rewards = {offer(36)}};
    // The food goes on the board where it is cut, the knife beside it.
    s.children = {part("PadFoodHit", "vhit", 145, kDish.x - 5, kDish.y + 10),
                  part("PadKnifeHit", "khit", 145, 220, 130)};
    // After each of the first three cuts the knife comes back to the strip, if it is still there.
    s.onFrame = [](GameMc& g, Clip&, int f) {
        if (f == 29 || f == 65 || f == 102) giveToolBack(g, kKnife);
    };
    s.look.draw = drawRecipe(Surface::Board, [](const GameMc& g, const FamilyClip& c) -> Shown {
        switch (frame(c)) {
        case 1:
            return {"🪵", "An empty board."};
        case 2:
            return {"🧅", "A whole onion."};
        case 30:
            return {"🧅", g.flag("cutonion_taken") ? "The onion is sliced." : "The sliced onion."};
        case 31:
            return {"🍅", "A whole tomato."};
        case 66:
            return {"🍅", g.flag("cuttomato_taken") ? "The tomato is sliced." : "The sliced tomato."};
        case 67:
            return {"🥬", "A whole cabbage."};
        case 71:
            return {"🥬", g.flag("cutcabbage_taken") ? "The cabbage is torn." : "The torn cabbage."};
        case 72:
            return {"🌿", "A leaf sprig."};
        case 75:
            return {"🥗", g.flag("cutgreen_taken") ? "The greens are plucked." : "The plucked greens."};
        case 76:
            return {"🎃", "A whole pumpkin."};
        case 103:
            return {"🍠", g.flag("cutbutter_taken") ? "The pumpkin is sliced." : "The pumpkin slices."};
        case 104:
            return {"🍞", "A whole bun."};
        case 145:
            return {"🫓", g.flag("cutburger_taken") ? "The bun is cut." : "The bun, cut in two."};
        default:
            return {"🔪", "Cutting..."};
        }
    });
    defineStagedClip(lib, "cvb_328", s);
    besideTheDish(lib, "cvb_328");
}

// The layers of the burger, bottom to top, as the recipe card lists them.
struct Layer {
    const char* emoji;
    const char* flag;
};
const Layer kLayers[] = {{"🫓", "cutburger_hitted"}, {"🍖", "readymeat_hitted"},   {"🍠", "cutbutter_hitted"},
                         {"🧅", "cutonion_hitted"},  {"🥗", "cutgreen_hitted"}, {"🍅", "cuttomato_hitted"},
                         {"🥬", "cutcabbage_hitted"}};

void defineBoard(plat::Library& lib) {
    bare(lib, "BoardHit", 200, 150);
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "cutburger_hitted", .trigger = Trigger::Drop},
        {.frame = 2,
         .label = "a2",
         .flag = "open12",
         .trigger = Trigger::Click,
         .handler = "movefun12",
         .caption = "Open bun"},
        {.frame = 10, .label = "a3", .flag = "readymeat_hitted", .trigger = Trigger::Drop},
        {.frame = 17, .label = "a4", .flag = "cutbutter_hitted", .trigger = Trigger::Drop},
        {.frame = 25, .label = "a5", .flag = "cutonion_hitted", .trigger = Trigger::Drop},
        {.frame = 33, .label = "a6", .flag = "cutgreen_hitted", .trigger = Trigger::Drop},
        {.frame = 40, .label = "a7", .flag = "cuttomato_hitted", .trigger = Trigger::Drop},
        {.frame = 49, .label = "a8", .flag = "cutcabbage_hitted", .trigger = Trigger::Drop},
        {.frame = 57,
         .label = "a9",
         .flag = "open13",
         .trigger = Trigger::Click,
         .handler = "movefun13",
         .caption = "Lid on"},
    };
    // The closing run keeps the input locked to the end; 500 ms after its last
    // frame the level ends. A showing with the lid already on ends it the same way.
    s.opening = {.frames = 166, .holdLock = true, .ending = Ending::Exit, .exitDelayMs = 500};
    s.children = {part("BoardHit", "vhit", 166, kDish.x - 15, kDish.y + 10)};
    s.look.draw = drawRecipe(
        Surface::Plate,
        [](const GameMc&, const FamilyClip& c) -> Shown {
            int f = frame(c);
            if (f == 1) return {"🍽️", "An empty plate."};
            if (f == 2) return {"🫓", "The cut bun."};
            if (f == 57) return {"🍔", "Everything is stacked."};
            if (f > 57) return {"🍔", "Burger ready!"};
            if (f < 10) return {"🫓", ""};
            return {"🍽️", "Layer by layer, as the card shows."};
        },
        [](const GameMc& g, const FamilyClip&, plat::Painter& p) {
            // The recipe card: each layer ticked as it lands.
            art::Decor(p).rect({kW - 120, 46, 108, 330}, look::kPaper, Color::rgb(0x8A6A3A), 2, 8);
            double y = 52;
            for (const Layer& l : kLayers) {
                art::Decor(p).picture({kW - 110, y, 40, 40}, l.emoji);
                if (g.flag(l.flag)) art::Decor(p).text({kW - 64, y, 44, 40}, "✓", 28, Color::rgb(0x2E7D32));
                y += 46;
            }
        });
    defineStagedClip(lib, "Symbol1copy18_340", s);
    besideTheDish(lib, "Symbol1copy18_340");
}

} // namespace

void defineRecipes(plat::Library& lib) {
    defineStove(lib);
    definePad(lib);
    defineBoard(lib);
}

} // namespace level07
