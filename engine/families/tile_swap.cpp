#include "engine/families/tile_swap.h"

#include "engine/families/staged_clip.h"
#include "engine/game_mc.h"

#include "platform/stage.h"

#include <algorithm>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;

namespace {

constexpr double kSwapPauseMs = 200;
constexpr double kGlideMs = 500;
constexpr double kSettleMs = 500;
constexpr double kClearMs = 100;

// The state of one showing of a board. Its tiles' listeners own it; every
// delay and tween holds it too, so it outlives the removal of those listeners
// when the board is solved.
struct Board : std::enable_shared_from_this<Board> {
    TileSwapSpec def;
    Clip* panel = nullptr;
    std::vector<Clip*> tiles;
    std::vector<plat::Point> homes;
    std::vector<Clip*> chosen;
    // From the second pick until the choice is dropped again: a press on a tile
    // then does nothing at all, though the holder may take input again.
    bool busy = false;

    int indexOf(const Clip* t) const {
        for (size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i] == t) return static_cast<int>(i);
        return -1;
    }
    bool adjacent(const Clip* a, const Clip* b) const {
        int i = indexOf(a), j = indexOf(b);
        if (!def.neighbours.empty()) {
            if (i < 0 || static_cast<size_t>(i) >= def.neighbours.size()) return false;
            const std::vector<int>& n = def.neighbours[static_cast<size_t>(i)];
            return std::find(n.begin(), n.end(), j + 1) != n.end();
        }
        int ci = i % def.columns, ri = i / def.columns, cj = j % def.columns, rj = j / def.columns;
        return std::abs(ci - cj) + std::abs(ri - rj) == 1;
    }
    void unlight() {
        for (Clip* t : tiles)
            t->glow.reset();
    }
    // The light of a picked tile: red and tight on a board that exchanges at
    // once, white and wide on one whose tiles glide.
    plat::Glow light() const {
        plat::Glow g;
        if (def.form == SwapForm::Glide) g.color = plat::Color::rgb(0xFFFFFF), g.blurX = g.blurY = 10;
        return g;
    }
    void exchange(Clip* a, Clip* b) {
        int fa = a->currentFrame();
        a->gotoAndStop(b->currentFrame());
        b->gotoAndStop(fa);
    }
    // The input an exchange switches off: the board's own, or its holder's.
    Clip* host() const { return def.holderInput && panel->parent() ? panel->parent() : panel; }
    void check() {
        auto keep = shared_from_this();
        if (!def.gate.empty()) {
            GameMc* g = gameOf(*panel);
            if (!g || !g->flag(def.gate)) return;
        }
        for (size_t i = 0; i < tiles.size(); ++i)
            if (i >= def.goal.size() || tiles[i]->currentFrame() != def.goal[i]) return;
        for (Clip* t : tiles) {
            t->buttonMode = false;
            t->off(plat::EventType::Click, "swapfun");
        }
        GameMc* g = gameOf(*panel);
        if (!g) return;
        for (int item : def.usedItems)
            g->visiblefalse(item);
        g->setFlag(def.solvedFlag);
        if (def.playOnAfterMs) {
            Clip* board = panel;
            panel->after(*def.playOnAfterMs, [board] {
                if (FamilyClip* f = familyClip(board)) f->runOn();
            });
        }
        if (def.onSolved) def.onSolved(*g);
    }

    // The press gate: while its flag is false a press is not a press at all.
    bool shut() const {
        if (def.pressGate.empty()) return false;
        GameMc* g = gameOf(*panel);
        return !g || !g->flag(def.pressGate);
    }

    void swapPress(Clip* t) {
        GameMc* g = gameOf(*panel);
        if (g) g->playsound("click");
        t->glow = light();
        if (chosen.empty()) {
            chosen.push_back(t);
            return;
        }
        Clip* a = chosen[0];
        if (a == t) {
            chosen.clear(); // the light stays on unless the board says otherwise
            if (def.secondClickClears) t->glow.reset();
            return;
        }
        exchange(a, t);
        busy = true;
        panel->mouseChildren = false;
        // Only the two tiles of the exchange go out: a tile picked twice before
        // keeps its light until it takes part in one.
        panel->after(kSwapPauseMs, [this, keep = shared_from_this(), a, t] {
            panel->mouseChildren = true;
            a->glow.reset();
            t->glow.reset();
            chosen.clear();
            busy = false;
            check();
        });
    }

    void glidePress(Clip* t) {
        t->glow = light();
        if (chosen.empty()) {
            chosen.push_back(t);
            return;
        }
        Clip* a = chosen[0];
        Clip* b = t;
        chosen.push_back(b);
        busy = true;
        host()->mouseChildren = false;
        plat::Stage* st = panel->stage();
        if (a == b || (def.adjacentOnly && !adjacent(a, b)) || !st) {
            // Refused: nothing moves, and the board (or its holder) takes input
            // again only when the choice is dropped, 100 ms later.
            unlight();
            panel->after(kClearMs, [this, keep = shared_from_this()] {
                chosen.clear();
                busy = false;
                host()->mouseChildren = true;
            });
            return;
        }
        plat::Point ha = homes[static_cast<size_t>(indexOf(a))], hb = homes[static_cast<size_t>(indexOf(b))];
        st->tween(*b, {.x = ha.x, .y = ha.y, .ms = kGlideMs});
        st->tween(*a, {.x = hb.x,
                       .y = hb.y,
                       .ms = kGlideMs,
                       .onComplete = [this, keep = shared_from_this(), a, b, ha, hb, st] {
                           st->tween(*a, {.scaleX = 1, .scaleY = 1, .ms = kSettleMs, .onComplete = [=, this] {
                                              a->x = ha.x, a->y = ha.y, b->x = hb.x, b->y = hb.y;
                                              exchange(a, b);
                                              unlight();
                                              host()->mouseChildren = true;
                                              panel->after(kClearMs, [this, keep] {
                                                  chosen.clear();
                                                  busy = false;
                                                  check();
                                              });
                                          }});
                       }});
    }
};

} // namespace

namespace {

std::string defineTile(plat::Library& lib, const std::string& className, const TileSwapSpec& def) {
    std::string tileClass = className + ".tile";
    plat::ClipClass& tile = lib.define(tileClass, std::max<int>(1, static_cast<int>(def.symbols.size())));
    tile.scripts[1] = [](Clip& c) { c.stop(); };
    tile.draw = [symbols = def.symbols, size = def.tile](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, size, size}, plat::Color::rgb(0xF4EBD6), plat::Color::rgb(0x6B4F2A), 3, 10);
        size_t f = static_cast<size_t>(c.currentFrame() - 1);
        if (f >= symbols.size()) return;
        // Numbers and letters are written; a pictogram would set each figure apart.
        const std::string& sym = symbols[f];
        bool plain = std::all_of(sym.begin(), sym.end(), [](char ch) { return ch > 0 && ch < 127; });
        if (plain)
            p.text({0, 0, size, size}, sym, size * 0.5, plat::Color::rgb(0x2A1A0A), plat::Align::Center, true)
                .hit = false;
        else
            p.picture({12, 12, size - 24, size - 24}, sym).hit = false;
    };
    return tileClass;
}

size_t tileCount(const TileSwapSpec& def) {
    return def.places.empty() ? static_cast<size_t>(def.columns * def.rows) : def.places.size();
}

void placeTiles(plat::ClipClass& board, const std::string& tileClass, const TileSwapSpec& def, double x0,
                double y0, int frame = 1) {
    for (size_t i = 0; i < tileCount(def); ++i) {
        int k = static_cast<int>(i);
        plat::Point at = def.places.empty() ? plat::Point{(k % def.columns) * (def.tile + def.gap),
                                                          (k / def.columns) * (def.tile + def.gap)}
                                            : def.places[i];
        board.children.push_back(
            {tileClass, def.tilePrefix + std::to_string(k + 1), frame, frame, x0 + at.x, y0 + at.y});
    }
}

// Lays out and wires the tiles of one showing.
void armBoard(Clip& c, const TileSwapSpec& def) {
    auto state = std::make_shared<Board>();
    state->def = def;
    state->panel = &c;
    for (size_t i = 0; i < tileCount(def); ++i) {
        ClipPtr t = c.child(def.tilePrefix + std::to_string(i + 1));
        if (!t) return;
        state->tiles.push_back(t.get());
        state->homes.push_back({t->x, t->y});
    }
    GameMc* g = gameOf(c);
    bool solved = g && g->flag(def.solvedFlag);
    bool whole = true;
    for (size_t i = 0; i < state->tiles.size(); ++i) {
        bool in = i >= def.tileFlags.size() || def.tileFlags[i].empty() || (g && g->flag(def.tileFlags[i]));
        state->tiles[i]->visible = in || solved;
        whole = whole && in;
    }
    for (size_t i = 0; i < state->tiles.size(); ++i) {
        Clip* t = state->tiles[i];
        const std::vector<int>& frames = solved ? def.goal : def.start;
        if (i < frames.size()) t->gotoAndStop(frames[i]);
        if (solved || !whole) continue;
        t->buttonMode = true;
        // The listener holds the board's state; it goes with the tile.
        t->on(plat::EventType::Click, "swapfun", [state, t](plat::Event&) {
            if (state->shut() || state->busy) return;
            if (state->def.form == SwapForm::Swap)
                state->swapPress(t);
            else
                state->glidePress(t);
        });
    }
}

} // namespace

void defineTileSwap(plat::Library& lib, const std::string& className, TileSwapSpec def) {
    std::string tileClass = defineTile(lib, className, def);
    plat::ClipClass& board = lib.define(className);
    placeTiles(board, tileClass, def, 0, 0);
    double w = def.columns * (def.tile + def.gap) - def.gap, h = def.rows * (def.tile + def.gap) - def.gap;
    for (const plat::Point& at : def.places)
        w = std::max(w, at.x + def.tile), h = std::max(h, at.y + def.tile);
    board.draw = [w, h](const Clip&, plat::Painter& p) {
        p.rect({-14, -14, w + 28, h + 28}, plat::Color::rgb(0x4A3520), plat::Color::rgb(0xC9A66B), 4, 12);
    };
    board.scripts[1] = [def](Clip& c) { armBoard(c, def); };
}

void armTileSwap(Clip& board) {
    const plat::ClipClass* cls = board.clipClass();
    if (!cls) return;
    auto it = cls->scripts.find(1);
    if (it != cls->scripts.end() && it->second) it->second(board);
}

void addTileSwap(plat::Library& lib, const std::string& className, TileSwapSpec def, double x, double y,
                 int frame) {
    std::string tileClass = defineTile(lib, className, def);
    plat::ClipClass& cls = lib.extend(className);
    placeTiles(cls, tileClass, def, x, y, frame);
    plat::FrameScript own = cls.scripts[frame];
    cls.scripts[frame] = [own, def, frame](Clip& c) {
        if (own) own(c);
        if (c.currentFrame() == frame) armBoard(c, def);
    };
}

} // namespace engine
