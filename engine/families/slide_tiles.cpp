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
    int picked = -1;    // TileThenGap: the picked tile's cell
    int generation = 0; // a reset makes the glides under way land nowhere

    static void light(Clip* c, double blur) {
        c->glow = plat::Glow{.color = plat::Color::rgb(0xFFFFFF), .alpha = 1, .blurX = blur, .blurY = blur};
    }
    void unlightAll() {
        for (Clip* t : tiles)
            t->glow.reset();
    }

    void click(size_t cell) {
        if (def->pick == SlidePick::TileThenGap) {
            pickOrMove(cell);
            return;
        }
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

    // TileThenGap: a click on a tile picks it or drops the pick; a click on a gap moves the picked tile.
    void pickOrMove(size_t cell) {
        ClipPtr keep = board.lock();
        if (moving || !keep) return;
        Clip* t = tiles[cell];
        bool gap = t->currentFrame() == def->blankFrame;
        if (picked < 0) {
            if (gap) return;
            picked = static_cast<int>(cell);
            light(t, def->glowBlur);
            return;
        }
        if (!gap) {
            unlightAll();
            picked = -1;
            return;
        }
        plat::Stage* st = t->stage();
        if (!st) return;
        size_t from = static_cast<size_t>(picked);
        Clip* f = tiles[from];
        light(t, def->glowBlur);
        moving = true;
        holder->mouseChildren = false;
        int gen = generation;
        bool beside = false;
        if (from < def->neighbours.size())
            for (int n : def->neighbours[from])
                beside = beside || n == static_cast<int>(cell) + 1;
        if (!beside) {
            // Refused: the lights go at once, the pick a moment later.
            unlightAll();
            st->tween(*f, {.scaleX = 1, .scaleY = 1, .ms = def->holdMs});
            st->tween(*t, {.scaleX = 1, .scaleY = 1, .ms = def->holdMs});
            keep->after(def->settleMs, [self = shared_from_this(), gen] {
                if (gen != self->generation) return;
                self->picked = -1;
                self->moving = false;
                self->holder->mouseChildren = true;
            });
            return;
        }
        glidesDone = 0;
        plat::Point hf = homes[from], ht = homes[cell];
        auto glided = [self = shared_from_this(), from, cell, gen] {
            if (gen != self->generation || ++self->glidesDone < 2) return;
            self->glidesDone = 0;
            self->held(from, cell, gen);
        };
        st->tween(*f, {.x = ht.x, .y = ht.y, .ms = def->glideMs, .onComplete = glided});
        st->tween(*t, {.x = hf.x, .y = hf.y, .ms = def->glideMs, .onComplete = glided});
    }

    // Both tiles arrived: the hold, then they land.
    void held(size_t from, size_t cell, int gen) {
        plat::Stage* st = tiles[from]->stage();
        auto landed = [self = shared_from_this(), from, cell, gen] {
            if (gen != self->generation || ++self->glidesDone < 2) return;
            self->glidesDone = 0;
            self->land(from, cell, gen);
        };
        if (!st || def->holdMs <= 0) {
            land(from, cell, gen);
            return;
        }
        st->tween(*tiles[from], {.scaleX = 1, .scaleY = 1, .ms = def->holdMs, .onComplete = landed});
        st->tween(*tiles[cell], {.scaleX = 1, .scaleY = 1, .ms = def->holdMs, .onComplete = landed});
    }

    void land(size_t from, size_t cell, int gen) {
        ClipPtr keep = board.lock();
        if (!keep) return;
        unlightAll();
        Clip* f = tiles[from];
        Clip* t = tiles[cell];
        f->x = homes[from].x, f->y = homes[from].y;
        t->x = homes[cell].x, t->y = homes[cell].y;
        int moved = f->currentFrame();
        t->gotoAndStop(moved);
        f->gotoAndStop(def->blankFrame);
        holder->mouseChildren = true;
        keep->after(def->settleMs, [self = shared_from_this(), gen] {
            if (gen != self->generation) return;
            self->picked = -1;
            self->moving = false;
            if (ClipPtr b = self->board.lock()) self->check(*b);
        });
    }

    // The reset button: every tile on its start frame, nothing picked, nothing under way.
    void reset() {
        if (!board.lock()) return;
        ++generation;
        for (size_t i = 0; i < tiles.size(); ++i) {
            Clip* t = tiles[i];
            if (plat::Stage* st = t->stage()) st->cancelTweensOf(t); // a glide under way stops where it is
            if (i < def->start.size()) t->gotoAndStop(def->start[i]);
            t->x = homes[i].x, t->y = homes[i].y;
            t->scaleX = t->scaleY = 1;
            t->glow.reset();
        }
        picked = -1;
        moving = false;
        glidesDone = 0;
        holder->mouseChildren = true;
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
        if (ClipPtr r = c.child(def->resetButton)) {
            r->off(plat::EventType::Click, "resetfun");
            r->buttonMode = false;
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
    int boardFrame = def.before.empty() ? 1 : def.before.back().frame + 1;
    int last = std::max(boardFrame, def.opening.frames);
    std::vector<plat::Placement> tilePlaces;
    for (size_t i = 0; i < def.cells.size(); ++i)
        tilePlaces.push_back({tileClass, def.tilePrefix + std::to_string(i + 1), boardFrame, last,
                              def.cells[i].x, def.cells[i].y});

    StagedClipSpec s;
    s.stages = def.before;
    s.stages.push_back(StageSpec{.frame = boardFrame, .flag = def.solvedFlag, .trigger = Trigger::Code});
    s.opening = def.opening;
    s.look = def.look;
    s.look.board = true;
    s.children = def.children;
    if (def.holder.empty()) {
        s.children.insert(s.children.end(), tilePlaces.begin(), tilePlaces.end());
    } else {
        plat::ClipClass& holder = lib.define(className + "." + def.holder);
        holder.scripts[1] = [](Clip& c) { c.stop(); };
        for (plat::Placement& t : tilePlaces)
            t.from = 1, t.to = 1;
        holder.children = tilePlaces;
        s.children.push_back({holder.name, def.holder, boardFrame, last, 0, 0});
    }
    size_t boardStage = def.before.size();
    s.arm = [shared, boardStage](GameMc&, Clip& c, size_t stage) {
        if (stage != boardStage) return;
        auto state = std::make_shared<Board>();
        state->def = shared;
        state->board = c.self();
        ClipPtr holder = shared->holder.empty() ? c.self() : c.child(shared->holder);
        if (!holder) return;
        if (holder != c.self()) holder->gotoAndStop(1); // the board itself already stands on its frame
        // Tile-then-gap: the whole board, its reset button too, is deaf through a move.
        state->holder = shared->pick == SlidePick::TileThenGap ? &c : holder.get();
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
        if (ClipPtr r = c.child(shared->resetButton)) {
            r->buttonMode = true;
            r->on(plat::EventType::Click, "resetfun", [state](plat::Event&) { state->reset(); });
        }
    };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
