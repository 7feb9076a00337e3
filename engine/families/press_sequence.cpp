#include "engine/families/press_sequence.h"

#include "engine/families/button_look.h"
#include "engine/game_mc.h"

#include <cctype>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

std::vector<std::string> PressSequenceSpec::splitNames(const std::string& answer) {
    std::vector<std::string> out;
    for (size_t i = 0; i < answer.size();) {
        size_t j = i;
        while (j < answer.size() && !std::isdigit(static_cast<unsigned char>(answer[j])))
            ++j;
        while (j < answer.size() && std::isdigit(static_cast<unsigned char>(answer[j])))
            ++j;
        out.push_back(answer.substr(i, j - i));
        i = j;
    }
    return out;
}

std::vector<std::string> PressSequenceSpec::numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k)
        out.push_back(prefix + std::to_string(k));
    return out;
}

std::vector<std::string> PressSequenceSpec::order(const std::string& prefix,
                                                  const std::vector<int>& numbers) {
    std::vector<std::string> out;
    for (int n : numbers)
        out.push_back(prefix + std::to_string(n));
    return out;
}

namespace {

bool gateHoldsFor(const PressSequenceSpec& s, const GameMc& g) {
    if (!s.gate.empty() && !g.flag(s.gate)) return false;
    for (const std::string& f : s.gates)
        if (!g.flag(f)) return false;
    return true;
}

// Mark k shows while more than k presses of the run are right.
void showMarks(Clip& panel, const PressSequenceSpec& s, size_t right) {
    if (s.marks.empty()) return;
    for (size_t k = 1; k < s.answer.size(); ++k)
        if (ClipPtr m = panel.child(s.marks + std::to_string(k))) m->visible = right > k;
}

struct Panel {
    std::shared_ptr<const PressSequenceSpec> def;
    FamilyClip* clip;
    size_t stage;
    std::vector<std::string> run;

    bool open() const { return clip->currentFrame() == def->panelFrame && clip->stageOpen(stage); }
    bool gateHolds(GameMc& g) const { return gateHoldsFor(*def, g); }
    plat::EventType event() const { return def->onPress ? plat::EventType::Press : plat::EventType::Click; }

    void light(Clip* b, bool on) {
        if (b) b->gotoAndStop(on ? 2 : 1);
    }
    void unlightAll() {
        for (const std::string& n : def->buttons)
            light(clip->child(n).get(), false);
    }
    void showRun() {
        std::string s;
        for (const std::string& n : run)
            s += n;
        clip->setVar("str", s);
        clip->setVar("count", static_cast<int>(run.size()) + 1);
        if (ClipPtr d = clip->child(def->displayPart)) d->gotoAndStop(static_cast<int>(run.size()) + 1);
        showMarks(*clip, *def, run.size());
    }

    void press(const std::string& name) {
        GameMc* g = gameOf(*clip);
        if (!g || !open()) return;
        if (def->gateEveryPress && !gateHolds(*g)) return;
        if (!def->sound.empty() && !def->soundOnRightOnly) g->playsound(def->sound);
        Clip* b = clip->child(name).get();
        if (def->flashMs > 0 || def->litStays) light(b, true);
        if (def->flashMs > 0 && !def->litStays && b) {
            plat::WeakClip weak = b->weak_from_this();
            plat::WeakClip weakPanel = clip->weak_from_this();
            auto held = def;
            clip->after(def->flashMs, [weak, weakPanel, held] {
                if (!held->flashAll) {
                    if (auto lit = weak.lock()) lit->gotoAndStop(1);
                    return;
                }
                if (auto p = weakPanel.lock())
                    for (const std::string& n : held->buttons)
                        if (ClipPtr k = p->child(n)) k->gotoAndStop(1);
            });
        }
        // A press past the end of the answer is a wrong press.
        size_t k = run.size();
        bool right = k < def->answer.size() && def->answer[k] == name;
        if (!right) {
            run.clear();
            showRun();
            if (def->litStays) unlightAll();
            return;
        }
        run.push_back(name);
        showRun();
        if (!def->sound.empty() && def->soundOnRightOnly) g->playsound(def->sound);
        if (def->enterButton.empty() && run.size() == def->answer.size() && gateHolds(*g)) solve(*g);
    }

    void enter() {
        GameMc* g = gameOf(*clip);
        if (!g || !open()) return;
        if (run.size() == def->answer.size() && gateHolds(*g)) solve(*g);
    }

    void clear() {
        if (!open()) return;
        run.clear();
        showRun();
        unlightAll();
    }

    void disarm() {
        for (const std::string& n : def->buttons)
            if (ClipPtr b = clip->child(n)) {
                b->off(event(), def->handler);
                b->buttonMode = false;
                stopTrackingButtonLook(*b);
            }
        for (const std::string& n : {def->enterButton, def->clearButton})
            if (ClipPtr b = clip->child(n)) b->off(event(), def->handler), b->buttonMode = false;
    }

    void solve(GameMc& g) {
        disarm();
        clip->setVar("solving", true);
        auto settle = [](GameMc& game, const PressSequenceSpec& s) {
            for (int item : s.usedItems)
                game.visiblefalse(item);
            game.setFlag(s.solvedFlag);
        };
        if (!def->flagAfterDelay) settle(g, *def);
        if (def->lockAtSolve) clip->takeLock();
        plat::WeakClip weakClip = clip->weak_from_this();
        auto spec2 = def;
        auto finish = [weakClip, spec2, settle](GameMc& game) {
            if (spec2->flagAfterDelay) settle(game, *spec2);
            auto c = std::dynamic_pointer_cast<FamilyClip>(weakClip.lock());
            // Left meanwhile: the flag stands and the next showing is open; nothing plays.
            if (!c || c->dead() || !c->onStage()) return;
            if (ClipPtr d = c->child(spec2->displayPart))
                d->gotoAndStop(static_cast<int>(spec2->answer.size()) + 1);
            c->runOn();
            if (!spec2->afterScene.empty()) game.go(spec2->afterScene);
        };
        if (def->delayMs <= 0) {
            finish(g);
        } else if (def->flagAfterDelay) {
            // The flag must still be stored when the scene is left during the delay,
            // so this step belongs to the scene clip; it plays nothing on a dead panel.
            plat::WeakClip weakGame = g.weak_from_this();
            g.after(def->delayMs, [weakGame, finish] {
                if (auto game = std::dynamic_pointer_cast<GameMc>(weakGame.lock())) finish(*game);
            });
        } else {
            clip->after(def->delayMs, [weakClip, finish] {
                if (auto c = weakClip.lock())
                    if (GameMc* game = gameOf(*c)) finish(*game);
            });
        }
    }
};

} // namespace

void definePressSequence(plat::Library& lib, const std::string& className, PressSequenceSpec def) {
    if (!def.before.empty() && def.panelFrame <= def.before.back().frame)
        def.panelFrame = def.before.back().frame + 1;
    auto shared = std::make_shared<const PressSequenceSpec>(def);
    double size = def.buttonSize, gap = 12;

    std::string buttonClass = className + ".button";
    plat::ClipClass& button = lib.define(buttonClass, 2);
    button.scripts[1] = [](Clip& c) { c.stop(); };
    button.scripts[2] = [](Clip& c) { c.stop(); };
    // A key standing up from its dark well; held down or lit, it sits pushed in and
    // glows. The well takes the press, so the key's travel never moves what is hit.
    button.draw = [shared, size](const Clip& c, plat::Painter& p) {
        bool in = c.currentFrame() == 2 || buttonLook(c) == ButtonLook::Down;
        constexpr double travel = 5;
        p.rect({0, 0, size, size}, Color::rgb(0x1C232B), Color::rgb(0x1C232B), 0, 10);
        plat::Rect face{0, in ? travel : 0, size, size - travel};
        p.rect(face, in ? Color::rgb(0xFFE066) : Color::rgb(0x5A6A7A),
               in ? Color::rgb(0xFFFFFF) : Color::rgb(0x2A3440), 3, 10)
            .hit = false;
        std::string cap = c.name.size() > 1 ? c.name.substr(1) : c.name;
        for (size_t k = 0; k < shared->buttons.size() && k < shared->captions.size(); ++k)
            if (shared->buttons[k] == c.name) cap = shared->captions[k];
        p.text(face, cap, size * 0.4, in ? Color::rgb(0x2A1A0A) : Color::rgb(0xF2EEE4), plat::Align::Center,
               true)
            .hit = false;
    };
    std::string keyClass = className + ".key";
    plat::ClipClass& key = lib.define(keyClass);
    key.draw = [size](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, size * 1.5, size * 0.7}, Color::rgb(0xF5C451), Color::rgb(0x6B4F2A), 3, 8);
        p.text({0, 0, size * 1.5, size * 0.7}, c.var("caption").asText(), 18, Color::rgb(0x2A1A0A)).hit =
            false;
    };

    StagedClipSpec s;
    s.stages = def.before;
    s.stages.push_back(StageSpec{.frame = def.panelFrame, .flag = def.solvedFlag});
    s.opening = def.opening;
    if (s.opening.frames <= def.panelFrame) s.opening.frames = def.panelFrame + 1;
    s.look = def.look;
    s.children = def.children;
    if (!def.displayPart.empty()) {
        int places = static_cast<int>(def.answer.size());
        std::string displayClass = className + ".display";
        plat::ClipClass& display = lib.define(displayClass, places + 1);
        for (int f = 1; f <= places + 1; ++f)
            display.scripts[f] = [](Clip& c) { c.stop(); };
        display.draw = [places](const Clip& c, plat::Painter& p) {
            double w = std::max(places, 1) * 26.0 + 20;
            p.rect({0, 0, w, 40}, Color::rgb(0x0E1A12), Color::rgb(0x6B7F70), 3, 6);
            for (int k = 0; k < places; ++k)
                p.circle(20 + k * 26, 20, 8,
                         k < c.currentFrame() - 1 ? Color::rgb(0x7CFC8A) : Color::rgb(0x24382A))
                    .hit = false;
        };
        s.children.push_back({displayClass, def.displayPart, 1, s.opening.frames, 60, 2});
        int last = s.opening.frames;
        s.onFrame = [display = def.displayPart, places, last](GameMc&, Clip& c, int frame) {
            if (frame != last) return;
            if (ClipPtr d = c.child(display)) d->gotoAndStop(places + 1);
        };
    }
    int n = static_cast<int>(def.buttons.size());
    int cols = def.columns > 0 ? def.columns : std::max(1, n);
    int rows = (n + cols - 1) / cols;
    double top = 44;
    for (int k = 0; k < n; ++k)
        s.children.push_back({buttonClass, def.buttons[static_cast<size_t>(k)], def.panelFrame,
                              def.panelFrame, gap + (k % cols) * (size + gap),
                              top + (k / cols) * (size + gap)});
    double keysY = top + rows * (size + gap);
    bool keys = !def.enterButton.empty() || !def.clearButton.empty();
    if (!def.clearButton.empty())
        s.children.push_back({keyClass, def.clearButton, def.panelFrame, def.panelFrame, gap, keysY});
    if (!def.enterButton.empty())
        s.children.push_back(
            {keyClass, def.enterButton, def.panelFrame, def.panelFrame, gap + size * 1.5 + gap, keysY});
    s.look.w = std::max(s.look.w, gap + cols * (size + gap));
    s.look.h = std::max(s.look.h, keysY + (keys ? size * 0.7 + gap : 0) + 24);
    size_t panelStage = s.stages.size() - 1;
    s.arm = [shared, panelStage](GameMc& g, Clip& c, size_t i) {
        if (i != panelStage) return;
        c.setVar("str", "");
        c.setVar("count", 1);
        if (ClipPtr d = c.child(shared->displayPart)) d->gotoAndStop(1);
        showMarks(c, *shared, 0);
        if (shared->gateAtArming && !gateHoldsFor(*shared, g)) return; // inert this visit
        auto panel = std::make_shared<Panel>(Panel{shared, familyClip(&c), panelStage, {}});
        plat::EventType ev = panel->event();
        for (const std::string& n : shared->buttons)
            if (ClipPtr b = c.child(n)) {
                b->buttonMode = shared->buttonCursor;
                b->on(ev, shared->handler, [panel, n](plat::Event&) { panel->press(n); });
                trackButtonLook(*b);
            }
        if (ClipPtr b = c.child(shared->enterButton)) {
            b->setVar("caption", "Enter");
            b->buttonMode = true;
            b->on(ev, shared->handler, [panel](plat::Event&) { panel->enter(); });
        }
        if (ClipPtr b = c.child(shared->clearButton)) {
            b->setVar("caption", "Clear");
            b->buttonMode = true;
            b->on(ev, shared->handler, [panel](plat::Event&) { panel->clear(); });
        }
    };
    if (!def.look.draw)
        s.look.draw = [shared](const Clip& c, plat::Painter& p) {
            const auto* fc = dynamic_cast<const FamilyClip*>(&c);
            const Look& lk = fc->def().look;
            bool done = fc->atEnd();
            look::panel(p, lk.w, lk.h, done);
            // The run so far shows only on the buttons themselves (and on a display part).
            if (c.currentFrame() == shared->panelFrame) {
                p.picture({8, 6, 30, 30}, lk.emoji).hit = false;
            } else {
                double e = std::min(lk.w, lk.h) * 0.5;
                p.picture({(lk.w - e) / 2, (lk.h - e) / 2, e, e}, done ? lk.openEmoji : lk.emoji).hit = false;
            }
            look::caption(p, lk.w, lk.h, lk.caption);
        };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
