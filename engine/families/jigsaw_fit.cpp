#include "engine/families/jigsaw_fit.h"

#include "engine/families/staged_clip.h"
#include "engine/game_mc.h"

#include "platform/stage.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

// One laying-out of the board. Its pieces' listeners own it, and the stage's
// release listener names a piece as its owner, so all of it goes with the board.
struct Board : std::enable_shared_from_this<Board> {
    std::shared_ptr<const JigsawFitSpec> def;
    Clip* board = nullptr;
    std::vector<ClipPtr> pieces, holes;
    std::vector<plat::Point> homes;
    std::vector<bool> placed;
    ClipPtr dragged;

    void press(const ClipPtr& piece) {
        dragged = piece;
        piece->startDrag();
    }

    void release() {
        if (!dragged) return;
        ClipPtr p = dragged;
        dragged.reset();
        p->stopDrag();
        size_t i = static_cast<size_t>(std::atoi(p->name.c_str() + 1) - 1);
        if (i >= pieces.size()) return;
        ClipPtr ph = p->child("hit"), hh = holes[i]->child("hit");
        if (ph && hh && plat::Stage::hitTestObject(*ph, *hh)) {
            p->visible = false;
            holes[i]->alpha = 1;
            placed[i] = true;
        } else {
            p->x = homes[i].x, p->y = homes[i].y;
        }
        check();
    }

    void check() {
        for (bool b : placed)
            if (!b) return;
        disarm();
        GameMc* g = gameOf(*board);
        if (!g) return;
        plat::WeakClip weakGame = g->weak_from_this();
        plat::WeakClip weakBoard = board->weak_from_this();
        auto d = def;
        g->after(d->delayMs, [weakGame, weakBoard, d] {
            auto game = std::dynamic_pointer_cast<GameMc>(weakGame.lock());
            if (!game) return;
            game->setFlag(d->solvedFlag);
            ClipPtr b = weakBoard.lock();
            if (!d->afterScene.empty() && b && !b->dead() && b->onStage()) game->go(d->afterScene);
        });
    }

    void disarm() {
        for (const ClipPtr& p : pieces) {
            p->buttonMode = false;
            p->off(plat::EventType::Press, "z1Down_fun");
        }
        if (plat::Stage* st = board->stage()) st->root().off(plat::EventType::Release, "upfun");
    }
};

void arm(const std::shared_ptr<const JigsawFitSpec>& def, Clip& c) {
    auto b = std::make_shared<Board>();
    b->def = def;
    b->board = &c;
    for (size_t k = 1; k <= def->pieces.size(); ++k) {
        ClipPtr p = c.child("i" + std::to_string(k)), h = c.child("h" + std::to_string(k));
        if (!p || !h) return;
        b->pieces.push_back(p);
        b->holes.push_back(h);
    }
    b->placed.assign(b->pieces.size(), false);
    for (size_t k = 0; k < b->pieces.size(); ++k) {
        b->holes[k]->alpha = 0;
        ClipPtr p = b->pieces[k];
        p->buttonMode = true;
        Clip* raw = p.get();
        p->on(plat::EventType::Press, "z1Down_fun", [b, raw](plat::Event&) { b->press(raw->self()); });
        b->homes.push_back({p->x, p->y});
    }
    if (plat::Stage* st = c.stage())
        st->root().on(
            plat::EventType::Release, "upfun", [b](plat::Event&) { b->release(); }, b->pieces[0].get());
}

} // namespace

void defineJigsawFit(plat::Library& lib, const std::string& className, JigsawFitSpec def) {
    auto shared = std::make_shared<const JigsawFitSpec>(def);
    double size = def.size, in = def.hitInset;
    std::string hitClass = className + ".hit";
    plat::ClipClass& hit = lib.define(hitClass);
    hit.draw = [size, in](const Clip&, plat::Painter& p) {
        p.rect({0, 0, size - 2 * in, size - 2 * in}, Color::rgb(0xFFFFFF, 0));
    };
    auto symbolOf = [shared](const Clip& c) {
        size_t k = static_cast<size_t>(std::atoi(c.name.c_str() + 1));
        return k >= 1 && k <= shared->symbols.size() ? shared->symbols[k - 1] : std::string("🧩");
    };
    std::string pieceClass = className + ".piece";
    plat::ClipClass& piece = lib.define(pieceClass);
    piece.children = {{hitClass, "hit", 1, 1, in, in}};
    piece.draw = [size, symbolOf](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, size, size}, Color::rgb(0xF4EBD6), Color::rgb(0x6B4F2A), 3, 8);
        p.picture({10, 10, size - 20, size - 20}, symbolOf(c)).hit = false;
    };
    std::string holeClass = className + ".hole";
    plat::ClipClass& hole = lib.define(holeClass);
    hole.init = [](Clip& c) { c.mouseEnabled = false; };
    hole.children = {{hitClass, "hit", 1, 1, in, in}};
    hole.draw = [size, symbolOf](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, size, size}, Color::rgb(0xF4EBD6), Color::rgb(0x9CD67A), 3, 8).hit = false;
        p.picture({10, 10, size - 20, size - 20}, symbolOf(c)).hit = false;
    };
    plat::ClipClass& board = lib.define(className);
    for (size_t k = 0; k < def.pieces.size(); ++k) {
        std::string n = std::to_string(k + 1);
        plat::Point hp = k < def.holes.size() ? def.holes[k] : plat::Point{};
        board.children.push_back({holeClass, "h" + n, 1, 1, hp.x, hp.y});
    }
    for (size_t k = 0; k < def.pieces.size(); ++k)
        board.children.push_back(
            {pieceClass, "i" + std::to_string(k + 1), 1, 1, def.pieces[k].x, def.pieces[k].y});
    // The board shows where each piece goes: a faint picture of it in its hole.
    board.draw = [shared](const Clip&, plat::Painter& p) {
        const JigsawFitSpec& s = *shared;
        look::board(p, s.w, s.h, false);
        for (size_t k = 0; k < s.holes.size(); ++k) {
            const plat::Point& at = s.holes[k];
            p.rect({at.x, at.y, s.size, s.size}, Color::rgb(0x1E140A), Color::rgb(0xC9A66B), 2, 8).hit =
                false;
            if (k < s.symbols.size()) {
                plat::Shape& ghost =
                    p.picture({at.x + 24, at.y + 24, s.size - 48, s.size - 48}, s.symbols[k]);
                ghost.hit = false;
            }
        }
        look::caption(p, s.w, s.h, s.caption);
    };
    board.scripts[1] = [shared](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (!g || g->flag(shared->solvedFlag)) return;
        arm(shared, c);
    };
}

} // namespace engine
