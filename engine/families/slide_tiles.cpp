#include "engine/families/slide_tiles.h"

#include "engine/game_mc.h"

#include "platform/stage.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;

namespace {

// One showing of a board: its tiles' listeners and the running glides hold it.
struct Board : std::enable_shared_from_this<Board> {
    std::shared_ptr<const SlideTilesSpec> def;
    plat::WeakClip board;
    Clip* holder = nullptr; // the clip whose input a move turns off
    std::vector<Clip*> tiles;
    std::vector<plat::Point> homes;
    int glidesDone = 0;
    bool moving = false;

    void click(size_t cell) {
        if (moving || !board.lock()) return;
        Clip* t = tiles[cell];
        if (t->currentFrame() == def->blankFrame) return;
        if (cell >= def->neighbours.size()) return;
        int blank = -1;
        for (int n : def->neighbours[cell])
            if (n >= 1 && static_cast<size_t>(n) <= tiles.size() &&
                tiles[static_cast<size_t>(n - 1)]->currentFrame() == def->blankFrame) {
                blank = n - 1;
                break;
            }
        if (blank < 0) return;
        plat::Stage* st = t->stage();
        if (!st) return;
        Clip* b = tiles[static_cast<size_t>(blank)];
        double blur = def->glowBlur;
        t->glow = plat::Glow{.color = plat::Color::rgb(0xFFFFFF), .alpha = 1, .blurX = blur, .blurY = blur};
        moving = true;
        holder->mouseChildren = false;
        glidesDone = 0;
        plat::Point ht = homes[cell], hb = homes[static_cast<size_t>(blank)];
        auto done = [self = shared_from_this(), cell, blank = static_cast<size_t>(blank)] {
            self->glideEnded(cell, blank);
        };
        if (def->pairGlide)
            st->tween(*b, {.x = ht.x, .y = ht.y, .ms = def->glideMs, .onComplete = done});
        else
            t->raiseToTop();
        st->tween(*t, {.x = hb.x, .y = hb.y, .ms = def->glideMs, .onComplete = done});
    }

    void glideEnded(size_t cell, size_t blank) {
        if (++glidesDone < (def->pairGlide ? 2 : 1)) return;
        glidesDone = 0;
        ClipPtr keep = board.lock();
        if (!keep) return;
        Clip* t = tiles[cell];
        Clip* b = tiles[blank];
        t->x = homes[cell].x, t->y = homes[cell].y;
        b->x = homes[blank].x, b->y = homes[blank].y;
        int moved = t->currentFrame();
        b->gotoAndStop(moved);
        t->gotoAndStop(def->blankFrame);
        auto settle = [self = shared_from_this(), t, b] {
            t->glow.reset();
            b->glow.reset();
            self->moving = false;
            self->holder->mouseChildren = true;
        };
        if (def->settleMs <= 0) {
            settle();
            check(*keep);
            return;
        }
        check(*keep);
        keep->after(def->settleMs, settle);
    }

    void check(Clip& c) {
        for (size_t i = 0; i < tiles.size(); ++i)
            if (i < def->goal.size() && def->goal[i] != 0 && tiles[i]->currentFrame() != def->goal[i]) return;
        GameMc* g = gameOf(c);
        if (!g) return;
        for (const std::string& gate : def->gates)
            if (!g->flag(gate)) return;
        for (Clip* t : tiles) {
            t->buttonMode = false;
            t->off(plat::EventType::Click, "puz1fun2");
        }
        g->setFlag(def->solvedFlag);
        if (def->onSolved) def->onSolved(*g);
        FamilyClip* fc = familyClip(&c);
        if (!fc) return;
        auto next = [fc, scene = def->solvedScene] {
            if (scene.empty()) {
                fc->runOn();
            } else if (GameMc* game = gameOf(*fc)) {
                game->go(scene);
            }
        };
        if (def->solveDelayMs > 0)
            fc->after(def->solveDelayMs, next);
        else
            next();
    }
};

} // namespace

void defineSlideTiles(plat::Library& lib, const std::string& className, SlideTilesSpec def) {
    auto shared = std::make_shared<const SlideTilesSpec>(def);
    std::string tileClass = className + ".tile";
    int frames = std::max<int>(def.blankFrame, static_cast<int>(def.symbols.size()));
    plat::ClipClass& tile = lib.define(tileClass, frames);
    tile.scripts[1] = [](Clip& c) { c.stop(); };
    tile.draw = [shared](const Clip& c, plat::Painter& p) {
        double s = shared->tile;
        if (c.currentFrame() == shared->blankFrame) {
            p.rect({0, 0, s, s}, plat::Color::rgb(0x1E1812), plat::Color::rgb(0x3A2E22), 2, 10);
            return;
        }
        p.rect({0, 0, s, s}, plat::Color::rgb(0xF4EBD6), plat::Color::rgb(0x6B4F2A), 3, 10);
        size_t f = static_cast<size_t>(c.currentFrame() - 1);
        if (f < shared->symbols.size() && !shared->symbols[f].empty())
            p.picture({10, 10, s - 20, s - 20}, shared->symbols[f]).hit = false;
    };

    // The tiles stay on the board through its closing run and its open frame.
    int last = std::max(1, def.opening.frames);
    std::vector<plat::Placement> tilePlaces;
    for (size_t i = 0; i < def.cells.size(); ++i)
        tilePlaces.push_back(
            {tileClass, def.tilePrefix + std::to_string(i + 1), 1, last, def.cells[i].x, def.cells[i].y});

    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = def.solvedFlag, .trigger = Trigger::Code}};
    s.opening = def.opening;
    s.look = def.look;
    s.children = def.children;
    if (def.holder.empty()) {
        s.children.insert(s.children.end(), tilePlaces.begin(), tilePlaces.end());
    } else {
        plat::ClipClass& holder = lib.define(className + "." + def.holder);
        holder.scripts[1] = [](Clip& c) { c.stop(); };
        for (plat::Placement& t : tilePlaces)
            t.to = 1;
        holder.children = tilePlaces;
        s.children.push_back({holder.name, def.holder, 1, last, 0, 0});
    }
    s.arm = [shared](GameMc&, Clip& c, size_t) {
        auto state = std::make_shared<Board>();
        state->def = shared;
        state->board = c.self();
        ClipPtr holder = shared->holder.empty() ? c.self() : c.child(shared->holder);
        if (!holder) return;
        holder->gotoAndStop(1);
        state->holder = holder.get();
        for (size_t i = 0; i < shared->cells.size(); ++i) {
            ClipPtr t = holder->child(shared->tilePrefix + std::to_string(i + 1));
            if (!t) return;
            state->tiles.push_back(t.get());
            state->homes.push_back({t->x, t->y});
        }
        for (size_t i = 0; i < state->tiles.size(); ++i) {
            Clip* t = state->tiles[i];
            if (i < shared->start.size()) t->gotoAndStop(shared->start[i]);
            t->buttonMode = true;
            t->on(plat::EventType::Click, "puz1fun2", [state, i](plat::Event&) { state->click(i); });
        }
    };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
