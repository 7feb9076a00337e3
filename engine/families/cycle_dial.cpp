#include "engine/families/cycle_dial.h"

#include "engine/art.h"
#include "engine/game_mc.h"

#include <algorithm>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

std::string dialSymbol(const CycleDialSpec& def, int frame) {
    if (frame >= 1 && static_cast<size_t>(frame) <= def.symbols.size())
        return def.symbols[static_cast<size_t>(frame - 1)];
    return std::to_string((frame - 1) % 10);
}

std::string dialAnswerText(const CycleDialSpec& def) {
    std::string out;
    for (size_t k = 0; k < def.answer.size(); ++k)
        out += (k ? " " : "") + (def.answer[k] == 0 ? std::string("-") : dialSymbol(def, def.answer[k]));
    return out;
}

std::vector<std::string> countingSymbols(int last) {
    std::vector<std::string> out;
    for (int k = 1; k <= last; ++k)
        out.push_back(std::to_string(k));
    return out;
}

namespace {

struct Lock {
    std::shared_ptr<const CycleDialSpec> def;
    FamilyClip* clip;
    size_t stage; // the staged clip's stop of this answer stage
    DialStage st; // its dials, answer, gates and handler
    int dials() const { return static_cast<int>(st.answer.size()); }

    std::string name(int k) const { return def->dialPrefix + std::to_string(k); }
    Clip* clicked(int k) const { return clip->child(name(k)).get(); }
    Clip* shown(int k) const {
        return (def->stepperPrefix.empty() ? clip->child(name(k))
                                           : clip->child(def->stepperPrefix + std::to_string(k)))
            .get();
    }
    bool open() const { return clip->currentFrame() == st.frame && clip->stageOpen(stage); }
    bool gatesHold(GameMc& g) const {
        for (const std::string& f : st.gates)
            if (!g.flag(f)) return false;
        return true;
    }
    bool atAnswer(int k) const {
        Clip* d = shown(k);
        size_t i = static_cast<size_t>(k - 1);
        if (i < st.answer.size() && st.answer[i] == 0) return true; // a free place: any symbol
        return d && i < st.answer.size() && d->currentFrame() == st.answer[i];
    }

    void disarm(int k) const {
        if (Clip* b = clicked(k)) b->off(plat::EventType::Click, st.handler);
    }

    void press(int k) {
        GameMc* g = gameOf(*clip);
        Clip* d = shown(k);
        if (!g || !d || !open()) return;
        if (!def->sound.empty()) g->playsound(def->sound);
        int f = d->currentFrame();
        if (f < def->positions)
            d->gotoAndStop(f + 1);
        else if (def->wrap)
            d->gotoAndStop(1);
        if (def->chained) {
            if (!gatesHold(*g) || !atAnswer(k)) return;
            // A right dial is set: it no longer turns, nor shows the hand.
            for (;; ++k) {
                disarm(k);
                if (Clip* b = clicked(k)) b->buttonMode = false;
                if (k == dials()) {
                    solve(*g);
                    return;
                }
                if (Clip* next = clicked(k + 1)) next->visible = true;
                if (Clip* next = shown(k + 1)) next->visible = true;
                if (!def->passShownRight || !atAnswer(k + 1)) return;
            }
        }
        if (def->okButton.empty()) test(*g);
    }

    void test(GameMc& g) {
        if (!open()) return; // solved already: a second OK does nothing
        if (def->gatesFirst && !gatesHold(g)) return;
        for (int k = 1; k <= dials(); ++k)
            if (!atAnswer(k)) return;
        if (!gatesHold(g)) return;
        solve(g);
    }

    void solve(GameMc& g) {
        for (int k = 1; k <= dials(); ++k)
            disarm(k);
        if (ClipPtr ok = clip->child(def->okButton)) ok->off(plat::EventType::Click, "clickFun21");
        auto items = [&] {
            for (int item : st.usedItems)
                g.visiblefalse(item);
        };
        if (def->itemsBeforeFlag) items();
        g.setFlag(st.solvedFlag);
        if (!def->itemsBeforeFlag) items();
        if (def->lockAtSolve) clip->takeLock();
        FamilyClip* c = clip;
        bool last = def->after.empty() || st.solvedFlag == def->after.back().solvedFlag;
        auto open = [c, atOnce = def->finishAtOnce && last] {
            if (atOnce)
                c->gotoAndStop(c->totalFrames());
            else
                c->runOn();
        };
        if (def->delayMs > 0)
            clip->after(def->delayMs, open);
        else
            open();
    }
};

} // namespace

void defineCycleDial(plat::Library& lib, const std::string& className, CycleDialSpec def) {
    if (def.dials == 0) def.dials = static_cast<int>(def.answer.size());
    if (def.symbols.empty() && def.positions > 10) def.positions = 10;
    if (!def.symbols.empty()) def.positions = static_cast<int>(def.symbols.size());
    if (!def.before.empty() && def.dialFrame <= def.before.back().frame)
        def.dialFrame = def.before.back().frame + 1;
    auto shared = std::make_shared<const CycleDialSpec>(def);
    // Every answer stage, the first one from the lock's own fields.
    std::vector<DialStage> all = {DialStage{.solvedFlag = def.solvedFlag,
                                            .frame = def.dialFrame,
                                            .label = def.dialLabel,
                                            .answer = def.answer,
                                            .gates = def.gates,
                                            .usedItems = def.usedItems,
                                            .handler = def.handler}};
    all.front().answer.resize(static_cast<size_t>(def.dials));
    all.insert(all.end(), def.after.begin(), def.after.end());

    std::string dialClass = className + ".dial";
    plat::ClipClass& dial = lib.define(dialClass, def.positions);
    for (int f = 1; f <= def.positions; ++f)
        dial.scripts[f] = [](Clip& c) { c.stop(); };
    double size = def.dialSize;
    if (def.dialDraw)
        dial.draw = def.dialDraw;
    else if (def.body != LockBody::Panel)
        dial.draw = [shared, size](const Clip& c, plat::Painter& p) {
            const CycleDialSpec& d = *shared;
            int f = c.currentFrame(), n = d.positions;
            // The wheel's neighbours: past either end it shows the other end only if it wraps.
            std::string before = f > 1 ? dialSymbol(d, f - 1) : d.wrap ? dialSymbol(d, n) : "";
            std::string after = f < n ? dialSymbol(d, f + 1) : d.wrap ? dialSymbol(d, 1) : "";
            drawLockDial(p, d.body, size, dialSymbol(d, f), before, after);
        };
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
    s.stages = def.before;
    for (const DialStage& st : all)
        s.stages.push_back(StageSpec{.frame = st.frame, .label = st.label, .flag = st.solvedFlag});
    s.opening = def.opening;
    if (s.opening.frames <= all.back().frame) s.opening.frames = all.back().frame + 1;
    s.look = def.look;
    double gap = 16;
    size_t most = 0;
    for (const DialStage& st : all)
        most = std::max(most, st.answer.size());
    size_t perRow = std::max<size_t>(
        1, def.dialColumns > 0 ? std::min(most, static_cast<size_t>(def.dialColumns)) : most);
    size_t rows = std::max<size_t>(1, (most + perRow - 1) / perRow);
    double w = static_cast<double>(perRow) * (size + gap) + gap;
    if (s.look.w < w) s.look.w = w;
    double top = 44;
    // A row of dials, with the row of stepper buttons beneath it in the stepper form.
    double rowPitch = size + gap + (def.stepperPrefix.empty() ? 0 : 44);
    double dialsH = static_cast<double>(rows) * rowPitch - gap;
    double below = def.okButton.empty() ? 12 : 60;
    s.look.h = std::max(s.look.h, top + dialsH + below);
    // A padlock's dials sit in the middle of its body, under the shackle.
    if (def.body == LockBody::Padlock) {
        double body = padlockShackle(s.look.w, s.look.h);
        top = std::max(top, body + (s.look.h - 4 - body - dialsH - below + 12) / 2);
        s.look.h = std::max(s.look.h, top + dialsH + below);
    }
    s.children = def.children;
    for (const DialStage& st : all)
        for (int k = 1; k <= static_cast<int>(st.answer.size()); ++k) {
            size_t at = static_cast<size_t>(k - 1);
            double x = gap + static_cast<double>(at % perRow) * (size + gap);
            double y = top + static_cast<double>(at / perRow) * rowPitch;
            std::string n = std::to_string(k);
            if (def.stepperPrefix.empty()) {
                s.children.push_back({dialClass, def.dialPrefix + n, st.frame, st.frame, x, y});
            } else {
                s.children.push_back({dialClass, def.stepperPrefix + n, st.frame, st.frame, x, y});
                s.children.push_back({stepClass, def.dialPrefix + n, st.frame, st.frame, x, y + size + 8});
            }
        }
    if (!def.okButton.empty()) {
        std::string okClass = className + ".ok";
        plat::ClipClass& ok = lib.define(okClass);
        ok.draw = [](const Clip&, plat::Painter& p) {
            p.rect({0, 0, 90, 40}, Color::rgb(0x9CD67A), Color::rgb(0x2E5A1E), 3, 10);
            p.text({0, 0, 90, 40}, "OK", 20, Color::rgb(0x102A08), plat::Align::Center, true).hit = false;
        };
        s.children.push_back(
            {okClass, def.okButton, def.dialFrame, def.dialFrame, (s.look.w - 90) / 2, s.look.h - 50});
    }
    size_t firstDials = def.before.size();
    auto stages = std::make_shared<const std::vector<DialStage>>(all);
    s.arm = [shared, firstDials, stages](GameMc& g, Clip& c, size_t i) {
        if (i < firstDials || i - firstDials >= stages->size()) return;
        const DialStage& st = (*stages)[i - firstDials];
        if (shared->unlockAtDials && i == firstDials) g.data().enabletrue();
        auto lock = std::make_shared<Lock>(Lock{shared, familyClip(&c), i, st});
        for (int k = 1; k <= lock->dials(); ++k) {
            Clip* b = lock->clicked(k);
            if (!b) continue;
            b->buttonMode = shared->dialCursor;
            // The listener holds the lock's state; it goes with the dial.
            b->on(plat::EventType::Click, st.handler, [lock, k](plat::Event&) { lock->press(k); });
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
    if (!def.look.draw)
        s.look.draw = [shared, stages](const Clip& c, plat::Painter& p) {
            const auto* fc = dynamic_cast<const FamilyClip*>(&c);
            const Look& lk = fc->def().look;
            bool done = fc->atEnd();
            bool atDials = false;
            for (const DialStage& st : *stages)
                atDials = atDials || c.currentFrame() == st.frame;
            if (shared->body != LockBody::Panel) {
                drawLockBody(p, shared->body, lk.w, lk.h, done);
                // Before its dials (a lid, a board): what that stop shows, on the body.
                int i = fc->stageIndex();
                if (!atDials && !done && i >= 0) {
                    const StageSpec& st = fc->def().stages[static_cast<size_t>(i)];
                    double e = std::min(lk.w, lk.h) * 0.4;
                    art::Decor(p).picture({(lk.w - e) / 2, (lk.h - e) / 2, e, e},
                                          st.emoji.empty() ? lk.emoji : st.emoji);
                }
                // The body shows itself open: its caption is only the level's own, never a
                // word added for the state.
                look::caption(p, lk.w, lk.h, lk.captionFor(done));
                return;
            }
            // Opened, the panel shows its open picture under its name (or the level's
            // caption for the open lock); a panel with no name says "Open".
            std::string told = lk.captionFor(done);
            if (done && told.empty()) told = "Open";
            look::panel(p, lk.w, lk.h, done);
            if (!atDials) {
                double e = std::min(lk.w, lk.h) * 0.5;
                p.picture({(lk.w - e) / 2, (lk.h - e) / 2, e, e}, done ? lk.openEmoji : lk.emoji).hit = false;
            } else {
                p.picture({8, 6, 30, 30}, lk.emoji).hit = false;
            }
            look::caption(p, lk.w, lk.h, told);
        };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
