// The three recipes, each played in an item close-up: the stove (item 14)
// cooks the meat; the cutting pad (item 19) cuts six things with the knife,
// which comes back after each of its first three cuts; the burger board (item
// 19 once the cut bun is taken) stacks the burger, and its last click ends the
// level. A click counts only at the stage that shows its button; a drop only
// at the stage that shows its ghost.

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

plat::DrawFn drawRecipe(std::string title, StateFn state,
                        std::function<void(const GameMc&, const FamilyClip&, plat::Painter&)> extra = {}) {
    return [title, state, extra](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (!g) return;
        Shown s = state(*g, fc);
        p.rect({0, 0, kW, kH}, Color::rgb(0x3A2A1A), Color::rgb(0xC9A66B), 4, 16);
        art::Decor(p).text({160, 8, kW - 170, 34}, title, 24, look::kInk, plat::Align::Left, true);
        // The dish, left of the drop places (which start at x 200).
        if (!s.emoji.empty()) art::Decor(p).picture({25, 120, 170, 170}, s.emoji);
        art::Decor(p).rect({10, kH - 56, kW - 20, 46}, Color::rgb(0x000000, 110), {}, 0, 10);
        art::Decor(p).text({16, kH - 56, kW - 32, 46}, s.text, 19, look::kInk);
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
    look::defineHit(lib, "StovePanHit", 170, 140, look::ghostAt("a2", "🍳"));
    look::defineHit(lib, "StoveMeatHit", 170, 140, look::ghostAt("a3", "🥩"));
    look::defineHit(lib, "StoveSpatulaHit", 110, 140, look::ghostAt("a4", "🥄"));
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
    s.children = {part("StovePanHit", "phit", 129, 250, 110), part("StoveMeatHit", "mhit", 129, 250, 110),
                  part("StoveSpatulaHit", "shit", 129, 400, 110)};
    s.look.draw = drawRecipe(
        "Stove",
        [](const GameMc&, const FamilyClip& c) -> Shown {
            int f = frame(c);
            if (f == 1) return {"", "A cold stove. Turn the knob on."}; // the hob is drawn below
            if (f < 16) return {"🔥", "The flame lights..."};
            if (f == 16) return {"🔥", "A blue flame. Put the pan on it."};
            if (f < 25) return {"🍳", "..."};
            if (f == 25) return {"🍳", "The pan is hot. Put the meat in."};
            if (f < 33) return {"🥩", "..."};
            if (f == 33) return {"🥩", "Raw meat in the pan. Turn it with something."};
            if (f < 95) return {"🍳", "Sizzling, flipping..."};
            if (f == 95) return {"🍳", "Browned. Turn the knob off."};
            if (f < 129) return {"🍽️", "The flame goes out..."};
            return {"🍽️", "Cooked meat on a plate."};
        },
        [](const GameMc&, const FamilyClip& c, plat::Painter& p) {
            if (frame(c) != 1) return;
            // A cold hob: four dark burners and a knob.
            art::Decor(p).rect({25, 130, 170, 150}, Color::rgb(0x424242), Color::rgb(0x9E9E9E), 3, 10);
            for (int k = 0; k < 4; ++k)
                art::Decor(p).circle(70 + (k % 2) * 80, 170 + (k / 2) * 70, 27, Color::rgb(0x212121),
                                     Color::rgb(0x757575), 3);
            art::Decor(p).rect({25, 280, 170, 26}, Color::rgb(0xBDBDBD), Color::rgb(0x9E9E9E), 2, 6);
            art::Decor(p).circle(110, 293, 9, Color::rgb(0x212121));
        });
    defineStagedClip(lib, "Symbol41copy2_202", s);
}

void definePad(plat::Library& lib) {
    look::defineHit(lib, "PadFoodHit", 180, 150, [](const GameMc& g, const Clip& o) -> std::string {
        static const struct {
            const char* label;
            const char* emoji;
            const char* need;
        } rows[] = {{"", "🧅", ""},
                    {"a3", "🍅", "cutonion_taken"},
                    {"a5", "🥬", "cuttomato_taken"},
                    {"a7", "🌿", "cutcabbage_taken"},
                    {"a9", "🎃", "cutgreen_taken"},
                    {"a11", "🍞", "cutbutter_taken"}};
        for (const auto& r : rows) {
            std::string e = look::ghostAt(r.label, r.emoji, r.need)(g, o);
            if (!e.empty()) return e;
        }
        return "";
    });
    look::defineHit(lib, "PadKnifeHit", 110, 150, [](const GameMc& g, const Clip& o) -> std::string {
        for (const char* label : {"a2", "a4", "a10", "a12"})
            if (std::string e = look::ghostAt(label, "🔪")(g, o); !e.empty()) return e;
        return "";
    });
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
    s.children = {part("PadFoodHit", "vhit", 145, 200, 110), part("PadKnifeHit", "khit", 145, 400, 110)};
    // After each of the first three cuts the knife comes back to the strip, if it is still there.
    s.onFrame = [](GameMc& g, Clip&, int f) {
        if (f == 29 || f == 65 || f == 102) giveToolBack(g, kKnife);
    };
    s.look.draw = drawRecipe("Cutting pad", [](const GameMc& g, const FamilyClip& c) -> Shown {
        switch (frame(c)) {
        case 1:
            return {"🪵", "An empty board. Put the onion on it."};
        case 2:
            return {"🧅", "A whole onion. Cut it with the knife."};
        case 30:
            return {"🧅",
                    g.flag("cutonion_taken") ? "Onion sliced. Now the tomato." : "Sliced onion: take it."};
        case 31:
            return {"🍅", "A whole tomato. Cut it."};
        case 66:
            return {"🍅", g.flag("cuttomato_taken") ? "Tomato sliced. Now the cabbage."
                                                   : "Sliced tomato: take it."};
        case 67:
            return {"🥬", "A whole cabbage. Tear the leaves off."};
        case 71:
            return {"🥬", g.flag("cutcabbage_taken") ? "Cabbage torn. Now the leaf sprig."
                                                       : "Torn cabbage: take it."};
        case 72:
            return {"🌿", "A leaf sprig. Pluck the greens."};
        case 75:
            return {"🥗",
                    g.flag("cutgreen_taken") ? "Greens plucked. Now the pumpkin." : "Greens: take them."};
        case 76:
            return {"🎃", "A whole pumpkin. Cut it."};
        case 103:
            return {"🍠", g.flag("cutbutter_taken") ? "Pumpkin sliced. Now the bun."
                                                   : "Pumpkin slices: take them."};
        case 104:
            return {"🍞", "A whole bun. Cut it in two."};
        case 145:
            return {"🫓",
                    g.flag("cutburger_taken") ? "Ready for the burger board" : "The bun, cut: take it."};
        default:
            return {"🔪", "Cutting..."};
        }
    });
    defineStagedClip(lib, "cvb_328", s);
}

// The layers of the burger, bottom to top, with the board stage each waits at.
struct Layer {
    const char* label;
    const char* emoji;
    const char* flag;
};
const Layer kLayers[] = {{"", "🫓", "cutburger_hitted"},   {"a3", "🍖", "readymeat_hitted"},
                         {"a4", "🍠", "cutbutter_hitted"},    {"a5", "🧅", "cutonion_hitted"},
                         {"a6", "🥗", "cutgreen_hitted"},  {"a7", "🍅", "cuttomato_hitted"},
                         {"a8", "🥬", "cutcabbage_hitted"}};

void defineBoard(plat::Library& lib) {
    look::defineHit(lib, "BoardHit", 200, 150, [](const GameMc& g, const Clip& o) -> std::string {
        for (const Layer& l : kLayers)
            if (std::string e = look::ghostAt(l.label, l.emoji)(g, o); !e.empty()) return e;
        return "";
    });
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
    s.children = {part("BoardHit", "vhit", 166, 200, 110)};
    s.look.draw = drawRecipe(
        "Burger board",
        [](const GameMc&, const FamilyClip& c) -> Shown {
            int f = frame(c);
            if (f == 1) return {"🍽️", "An empty plate. Put the cut bun on it."};
            if (f == 2) return {"🫓", "The cut bun. Open it."};
            if (f == 57) return {"🍔", "Everything is stacked. Put the lid on."};
            if (f > 57) return {"🍔", "Burger ready!"};
            if (f < 10) return {"🫓", "..."};
            return {"🍽️", "Stack the next layer, as the card shows."};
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
}

} // namespace

void defineRecipes(plat::Library& lib) {
    defineStove(lib);
    definePad(lib);
    defineBoard(lib);
}

} // namespace level07
