#include "engine/families/ring_rotate.h"

#include "engine/game_mc.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;

std::vector<int> ringTurn(const RingRotateSpec& def, std::vector<int> looks, int button) {
    if (button < 1 || static_cast<size_t>(button) > def.lists.size()) return looks;
    const std::vector<int>& list = def.lists[static_cast<size_t>(button - 1)];
    if (list.empty()) return looks;
    auto at = [&](int piece) -> int& { return looks[static_cast<size_t>(piece - 1)]; };
    int kept = at(list.back());
    for (size_t i = list.size() - 1; i > 0; --i)
        at(list[i]) = at(list[i - 1]);
    at(list.front()) = kept;
    return looks;
}

bool ringGoal(const RingRotateSpec& def, const std::vector<int>& looks) {
    for (const auto& [piece, look] : def.goal)
        if (piece < 1 || static_cast<size_t>(piece) > looks.size() ||
            looks[static_cast<size_t>(piece - 1)] != look)
            return false;
    return true;
}

namespace {

struct Game {
    std::shared_ptr<const RingRotateSpec> def;
    FamilyClip* clip;

    Clip* piece(int k) const { return clip->child(def->piecePrefix + std::to_string(k)).get(); }
    Clip* button(int k) const { return clip->child(def->buttonPrefix + std::to_string(k)).get(); }

    std::vector<int> looks() const {
        std::vector<int> out;
        for (size_t k = 1; k <= def->start.size(); ++k) {
            Clip* p = piece(static_cast<int>(k));
            out.push_back(p ? p->currentFrame() : 0);
        }
        return out;
    }

    void turn(int k) {
        GameMc* g = gameOf(*clip);
        if (!g) return;
        if (!def->sound.empty()) g->playsound(def->sound);
        std::vector<int> now = ringTurn(*def, looks(), k);
        for (size_t i = 0; i < now.size(); ++i)
            if (Clip* p = piece(static_cast<int>(i) + 1)) p->gotoAndStop(now[i]);
        check(*g, now);
    }

    void check(GameMc& g, const std::vector<int>& now) {
        if (!ringGoal(*def, now)) return;
        for (const std::string& f : def->gates)
            if (!g.flag(f)) return;
        g.setFlag(def->solvedFlag);
        for (size_t k = 1; k <= def->lists.size(); ++k)
            if (Clip* b = button(static_cast<int>(k))) {
                b->off(plat::EventType::Click, def->handler);
                b->buttonMode = false;
            }
        for (int item : def->usedItems)
            g.visiblefalse(item);
        FamilyClip* c = clip;
        clip->after(def->delayMs, [c] { c->runOn(); });
    }
};

} // namespace

void defineRingRotate(plat::Library& lib, const std::string& className, RingRotateSpec def) {
    auto shared = std::make_shared<const RingRotateSpec>(def);
    std::string pieceClass = className + ".piece", buttonClass = className + ".button";
    plat::ClipClass& piece = lib.define(pieceClass, def.looks);
    for (int f = 1; f <= def.looks; ++f)
        piece.scripts[f] = [](Clip& c) { c.stop(); };
    piece.draw = def.pieceDraw;
    lib.define(buttonClass).draw = def.buttonDraw;

    StagedClipSpec s;
    s.stages = def.before;
    s.stages.push_back({.frame = def.gameFrame, .label = def.gameLabel, .flag = def.solvedFlag});
    s.opening = def.opening;
    s.look = def.look;
    s.look.board = true;
    s.children = def.children;
    for (size_t k = 0; k < def.start.size(); ++k) {
        plat::Point at = k < def.piecesAt.size() ? def.piecesAt[k] : plat::Point{};
        s.children.push_back(
            {pieceClass, def.piecePrefix + std::to_string(k + 1), def.gameFrame, def.gameFrame, at.x, at.y});
    }
    for (size_t k = 0; k < def.lists.size(); ++k) {
        plat::Point at = k < def.buttonsAt.size() ? def.buttonsAt[k] : plat::Point{};
        s.children.push_back({buttonClass, def.buttonPrefix + std::to_string(k + 1), def.gameFrame,
                              def.gameFrame, at.x, at.y});
    }
    size_t gameStage = s.stages.size() - 1;
    s.arm = [shared, gameStage](GameMc& g, Clip& c, size_t i) {
        if (i != gameStage) return;
        if (shared->unlockAtGame) g.data().enabletrue();
        auto game = std::make_shared<Game>(Game{shared, familyClip(&c)});
        for (size_t k = 1; k <= shared->start.size(); ++k)
            if (Clip* p = game->piece(static_cast<int>(k))) p->gotoAndStop(shared->start[k - 1]);
        for (size_t k = 1; k <= shared->lists.size(); ++k)
            if (Clip* b = game->button(static_cast<int>(k))) {
                b->buttonMode = true;
                int n = static_cast<int>(k);
                b->on(plat::EventType::Click, shared->handler, [game, n](plat::Event&) { game->turn(n); });
            }
    };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
