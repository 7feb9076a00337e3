// The Gem Chart close-up ("iner6"): eight tiles in four equal pairs. Two equal
// tiles pressed one after the other vanish; after each pair of presses the
// whole game takes no input for 200 ms. All eight gone: the caged Gem beside
// the chart can be taken.

#include "levels/level06/level.h"

#include <memory>

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

// Frame of each tile g1..g8 (index 0 unused): the fixed layout, no shuffle.
const int kRanArr[] = {0, 4, 2, 1, 2, 1, 4, 3, 3};
const char* const kPictures[] = {"🍎", "🔔", "🎈", "🐟"};
constexpr double kPauseMs = 200;

const PickUpSpec kGem{.item = 25, .flag = "gem_taken", .gate = "puzzlesolved8", .part = "pt25"};

struct Pairs {
    std::vector<plat::WeakClip> tempArr;

    static ClipPtr tile(GameMc& g, int k) { return g.child("g" + std::to_string(k)); }

    static void swapfun(const std::shared_ptr<Pairs>& self, GameMc& g, Clip& t) { self->press(self, g, t); }

    void press(const std::shared_ptr<Pairs>& self, GameMc& g, Clip& t) {
        g.playsound("click");
        t.glow = plat::Glow{}; // red, alpha 1, blur 5x5, strength 1, quality 15
        if (!tempArr.empty() && tempArr.back().lock().get() == &t) {
            tempArr.clear(); // the same tile twice: the choice goes, the glow stays
            return;
        }
        tempArr.push_back(t.weak_from_this());
        if (tempArr.size() < 2) return;
        ClipPtr a = tempArr[0].lock(), b = tempArr[1].lock();
        if (a && b && a->currentFrame() == b->currentFrame()) a->visible = b->visible = false;
        g.data().enablefalse();
        // The pause belongs to the scene clip, so the input always comes back.
        plat::WeakClip weakGame = g.weak_from_this();
        g.after(kPauseMs, [self, weakGame] {
            if (auto game = std::dynamic_pointer_cast<GameMc>(weakGame.lock())) self->swapfun2(*game);
        });
    }

    void swapfun2(GameMc& g) {
        g.data().enabletrue();
        for (auto& w : tempArr)
            if (ClipPtr t = w.lock()) t->glow.reset();
        tempArr.clear();
        checkfun(g);
    }

    void checkfun(GameMc& g) {
        for (int k = 1; k <= 8; ++k)
            if (ClipPtr t = tile(g, k); t && t->visible) return;
        g.setFlag("puzzlesolved8");
        for (int k = 1; k <= 8; ++k)
            if (ClipPtr t = tile(g, k)) t->off(plat::EventType::Click, "swapfun"), t->buttonMode = false;
    }
};

} // namespace

void definePairs(plat::Library& lib) {
    plat::ClipClass& tile = lib.define("pairTile", 4);
    for (int f = 1; f <= 4; ++f)
        tile.scripts[f] = [](Clip& c) { c.stop(); };
    tile.draw = [](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, 110, 130}, look::kPaper, Color::rgb(0x8A6A3A), 3, 12);
        int f = std::clamp(c.currentFrame(), 1, 4);
        look::Decor(p).picture({15, 25, 80, 80}, kPictures[f - 1]);
    };
    // The Gem: caged until the pairs are all found.
    plat::ClipClass& gem = lib.define("chartGem");
    gem.draw = [](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(c);
        bool free = g && g->flag("puzzlesolved8");
        p.circle(0, 0, 70, Color::rgb(0xFFFFFF, free ? 40 : 20), Color::rgb(0xC9A66B), 3);
        look::Decor(p).picture({-45, -45, 90, 90}, "💎");
        if (!free) {
            for (int k = -2; k <= 2; ++k)
                look::Decor(p).line({k * 22.0, -60}, {k * 22.0, 60}, Color::rgb(0xB0BEC5), 4);
            look::Decor(p).picture({30, 30, 40, 40}, "🔒");
        }
        look::Decor(p).text({-110, 78, 220, 24}, free ? "Take the Gem" : "Find all four pairs", 18,
                            look::kInk);
    };
    plat::ClipClass& chart = lib.define("chartBack");
    chart.init = [](Clip& k) { k.mouseEnabled = false; };
    chart.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 680, 360}, Color::rgb(0xD7C9A7), Color::rgb(0x8A6A3A), 4, 10);
        look::Decor(p).text({0, 4, 680, 30}, "Find the equal pairs", 20, look::kDark);
    };
}

void setUpPairs(GameMc& g) {
    g.stop();
    if (ClipPtr gem = g.child("pt25")) {
        gem->buttonMode = true; // a hand over the Gem, caged or not
        armPickUp(*gem, kGem);
    }
    auto pairs = std::make_shared<Pairs>();
    bool solved = g.flag("puzzlesolved8");
    for (int k = 1; k <= 8; ++k) {
        ClipPtr t = Pairs::tile(g, k);
        if (!t) continue;
        t->glow.reset();
        if (solved) {
            t->visible = false;
            continue;
        }
        t->visible = true;
        t->gotoAndStop(kRanArr[k]);
        t->buttonMode = true;
        Clip* self = t.get();
        GameMc* game = &g;
        t->on(plat::EventType::Click, "swapfun",
              [pairs, self, game](plat::Event&) { Pairs::swapfun(pairs, *game, *self); });
    }
}

} // namespace level06
