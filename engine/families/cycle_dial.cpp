#include "engine/families/cycle_dial.h"

#include "engine/game_mc.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

std::string dialSymbol(const CycleDialSpec& spec, int frame) {
    if (frame >= 1 && static_cast<size_t>(frame) <= spec.symbols.size())
        return spec.symbols[static_cast<size_t>(frame - 1)];
    return std::to_string((frame - 1) % 10);
}

std::string dialAnswerText(const CycleDialSpec& spec) {
    std::string out;
    for (size_t k = 0; k < spec.answer.size(); ++k)
        out += (k ? " " : "") + dialSymbol(spec, spec.answer[k]);
    return out;
}

namespace {

struct Lock {
    std::shared_ptr<const CycleDialSpec> spec;
    FamilyClip* clip;
    size_t stage;

    std::string name(int k) const { return spec->dialPrefix + std::to_string(k); }
    Clip* clicked(int k) const { return clip->child(name(k)).get(); }
    Clip* shown(int k) const {
        return (spec->stepperPrefix.empty() ? clip->child(name(k))
                                            : clip->child(spec->stepperPrefix + std::to_string(k)))
            .get();
    }
    bool open() const { return clip->currentFrame() == spec->dialFrame && clip->stageOpen(stage); }
    bool gatesHold(GameMc& g) const {
        for (const std::string& f : spec->gates)
            if (!g.flag(f)) return false;
        return true;
    }
    bool atAnswer(int k) const {
        Clip* d = shown(k);
        size_t i = static_cast<size_t>(k - 1);
        return d && i < spec->answer.size() && d->currentFrame() == spec->answer[i];
    }

    void disarm(int k) const {
        if (Clip* b = clicked(k)) b->off(plat::EventType::Click, spec->handler);
    }

    void press(int k) {
        GameMc* g = gameOf(*clip);
        Clip* d = shown(k);
        if (!g || !d || !open()) return;
        if (!spec->sound.empty()) g->playsound(spec->sound);
        int f = d->currentFrame();
        if (f < spec->positions)
            d->gotoAndStop(f + 1);
        else if (spec->wrap)
            d->gotoAndStop(1);
        if (spec->chained) {
            if (!gatesHold(*g) || !atAnswer(k)) return;
            disarm(k);
            if (k < spec->dials) {
                if (Clip* next = clicked(k + 1)) next->visible = true;
                if (Clip* next = shown(k + 1)) next->visible = true;
                return;
            }
            solve(*g);
            return;
        }
        if (spec->okButton.empty()) test(*g);
    }

    void test(GameMc& g) {
        if (!open()) return; // solved already: a second OK does nothing
        if (spec->gatesFirst && !gatesHold(g)) return;
        for (int k = 1; k <= spec->dials; ++k)
            if (!atAnswer(k)) return;
        if (!gatesHold(g)) return;
        solve(g);
    }

    void solve(GameMc& g) {
        for (int k = 1; k <= spec->dials; ++k)
            disarm(k);
        if (ClipPtr ok = clip->child(spec->okButton)) ok->off(plat::EventType::Click, "clickFun21");
        auto items = [&] {
            for (int item : spec->usedItems)
                g.visiblefalse(item);
        };
        if (spec->itemsBeforeFlag) items();
        g.setFlag(spec->solvedFlag);
        if (!spec->itemsBeforeFlag) items();
        if (spec->lockAtSolve) clip->takeLock();
        FamilyClip* c = clip;
        if (spec->delayMs > 0)
            clip->after(spec->delayMs, [c] { c->runOn(); });
        else
            clip->runOn();
    }
};

} // namespace

void defineCycleDial(plat::Library& lib, const std::string& className, CycleDialSpec spec) {
    if (spec.symbols.empty() && spec.positions > 10) spec.positions = 10;
    if (!spec.symbols.empty()) spec.positions = static_cast<int>(spec.symbols.size());
    if (!spec.before.empty() && spec.dialFrame <= spec.before.back().frame)
        spec.dialFrame = spec.before.back().frame + 1;
    auto shared = std::make_shared<const CycleDialSpec>(spec);

    std::string dialClass = className + ".dial";
    plat::ClipClass& dial = lib.define(dialClass, spec.positions);
    for (int f = 1; f <= spec.positions; ++f)
        dial.scripts[f] = [](Clip& c) { c.stop(); };
    double size = spec.dialSize;
    if (spec.dialDraw)
        dial.draw = spec.dialDraw;
    else
        dial.draw = [shared, size](const Clip& c, plat::Painter& p) {
            p.circle(size / 2, size / 2, size / 2, Color::rgb(0xF4EBD6), Color::rgb(0x6B4F2A), 4);
            p.text({0, 0, size, size}, dialSymbol(*shared, c.currentFrame()), size * 0.5,
                   Color::rgb(0x2A1A0A), plat::Align::Center, true)
                .hit = false;
        };
    std::string stepClass = className + ".step";
    plat::ClipClass& step = lib.define(stepClass);
    step.draw = [size](const Clip&, plat::Painter& p) {
        p.rect({0, 0, size, 34}, Color::rgb(0xF5C451), Color::rgb(0x6B4F2A), 3, 8);
        p.text({0, 0, size, 34}, "▲", 20, Color::rgb(0x2A1A0A)).hit = false;
    };

    StagedClipSpec s;
    s.stages = spec.before;
    s.stages.push_back(StageSpec{.frame = spec.dialFrame, .flag = spec.solvedFlag});
    s.opening = spec.opening;
    if (s.opening.frames <= spec.dialFrame) s.opening.frames = spec.dialFrame + 1;
    s.look = spec.look;
    double gap = 16;
    double w = spec.dials * (size + gap) + gap;
    if (s.look.w < w) s.look.w = w;
    double top = 44;
    s.look.h = std::max(s.look.h, top + size + (spec.stepperPrefix.empty() ? 0 : 44) +
                                      (spec.okButton.empty() ? 12 : 60));
    s.children = spec.children;
    for (int k = 1; k <= spec.dials; ++k) {
        double x = gap + (k - 1) * (size + gap);
        std::string n = std::to_string(k);
        if (spec.stepperPrefix.empty()) {
            s.children.push_back({dialClass, spec.dialPrefix + n, spec.dialFrame, spec.dialFrame, x, top});
        } else {
            s.children.push_back({dialClass, spec.stepperPrefix + n, spec.dialFrame, spec.dialFrame, x, top});
            s.children.push_back(
                {stepClass, spec.dialPrefix + n, spec.dialFrame, spec.dialFrame, x, top + size + 8});
        }
    }
    if (!spec.okButton.empty()) {
        std::string okClass = className + ".ok";
        plat::ClipClass& ok = lib.define(okClass);
        ok.draw = [](const Clip&, plat::Painter& p) {
            p.rect({0, 0, 90, 40}, Color::rgb(0x9CD67A), Color::rgb(0x2E5A1E), 3, 10);
            p.text({0, 0, 90, 40}, "OK", 20, Color::rgb(0x102A08), plat::Align::Center, true).hit = false;
        };
        s.children.push_back(
            {okClass, spec.okButton, spec.dialFrame, spec.dialFrame, (s.look.w - 90) / 2, s.look.h - 50});
    }
    size_t dialStage = s.stages.size() - 1;
    s.arm = [shared, dialStage](GameMc&, Clip& c, size_t i) {
        if (i != dialStage) return;
        auto lock = std::make_shared<Lock>(Lock{shared, familyClip(&c), dialStage});
        for (int k = 1; k <= shared->dials; ++k) {
            Clip* b = lock->clicked(k);
            if (!b) continue;
            b->buttonMode = true;
            // The listener holds the lock's state; it goes with the dial.
            b->on(plat::EventType::Click, shared->handler, [lock, k](plat::Event&) { lock->press(k); });
            if (shared->chained && k > 1) {
                b->visible = false;
                if (Clip* d = lock->shown(k)) d->visible = false;
            }
        }
        if (ClipPtr ok = c.child(shared->okButton)) {
            ok->buttonMode = true;
            ok->on(plat::EventType::Click, "clickFun21", [lock](plat::Event&) {
                if (GameMc* g = gameOf(*lock->clip)) lock->test(*g);
            });
        }
    };
    if (!spec.look.draw)
        s.look.draw = [shared](const Clip& c, plat::Painter& p) {
            const auto* fc = dynamic_cast<const FamilyClip*>(&c);
            const Look& lk = fc->spec().look;
            bool done = fc->atEnd();
            look::panel(p, lk.w, lk.h, done);
            bool atDials = c.currentFrame() == shared->dialFrame;
            if (!atDials) {
                double e = std::min(lk.w, lk.h) * 0.5;
                p.picture({(lk.w - e) / 2, (lk.h - e) / 2, e, e}, done ? lk.openEmoji : lk.emoji).hit = false;
            } else {
                p.picture({8, 6, 30, 30}, lk.emoji).hit = false;
            }
            look::caption(p, lk.w, lk.h,
                          done ? (lk.caption.empty() ? "Open" : lk.caption + ": open") : lk.caption);
        };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
