#include "engine/families/timed_stop.h"

#include "engine/game_mc.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

constexpr double kFrameMs = 1000.0 / 24;

int framesOf(const TimedStopSpec& s, int k) {
    size_t i = static_cast<size_t>(k - 1);
    return i < s.lightFrames.size() ? std::max(2, s.lightFrames[i]) : 8;
}

double litOf(const TimedStopSpec& s, int k) {
    size_t i = static_cast<size_t>(k - 1);
    return i < s.litMs.size() ? s.litMs[i] : 300;
}

// One showing of the game stop: how many lights are stopped.
struct Game {
    std::shared_ptr<const TimedStopSpec> def;
    FamilyClip* panel;
    int stopped = 0;

    std::string button(int k) const { return def->buttonPrefix + std::to_string(k); }
    std::string light(int k) const { return def->lightPrefix + std::to_string(k); }

    void disarm(int k) {
        if (ClipPtr b = panel->child(button(k))) {
            b->off(plat::EventType::Press, def->handler);
            b->buttonMode = false;
        }
    }

    void press(int k) {
        ClipPtr l = panel->child(light(k));
        if (!l || l->currentFrame() != 2 || l->var("held").asBool()) return;
        l->setVar("held", true);
        l->stop();
        disarm(k);
        if (++stopped < def->lights) return;
        for (int n = 1; n <= def->lights; ++n)
            disarm(n);
        GameMc* g = gameOf(*panel);
        if (!g) return;
        g->setFlag(def->solvedFlag);
        FamilyClip* c = panel;
        panel->after(def->delayMs, [c] { c->runOn(); });
    }
};

} // namespace

double timedStopRoundMs(const TimedStopSpec& def, int k) {
    return (framesOf(def, k) - 1) * kFrameMs + litOf(def, k);
}

void defineTimedStop(plat::Library& lib, const std::string& className, TimedStopSpec def) {
    if (!def.before.empty() && def.gameFrame <= def.before.back().frame)
        def.gameFrame = def.before.back().frame + 1;
    auto shared = std::make_shared<const TimedStopSpec>(def);
    double size = def.lightSize, gap = 16, top = 44;

    StagedClipSpec s;
    s.stages = def.before;
    s.stages.push_back(StageSpec{.frame = def.gameFrame, .label = def.gameLabel, .flag = def.solvedFlag});
    s.opening = def.opening;
    if (s.opening.frames <= def.gameFrame) s.opening.frames = def.gameFrame + 1;
    s.look = def.look;
    s.children = def.children;
    for (int k = 1; k <= def.lights; ++k) {
        // Each light its own loop: frame 2 stops and plays on from a timer of the light's own.
        std::string lightClass = className + ".light" + std::to_string(k);
        int frames = framesOf(def, k);
        double lit = litOf(def, k);
        plat::ClipClass& light = lib.define(lightClass, frames);
        light.init = [](Clip& c) { c.mouseEnabled = false; };
        light.scripts[2] = [lit](Clip& c) {
            c.stop();
            Clip* self = &c;
            c.after(lit, [self] {
                if (!self->var("held").asBool()) self->play();
            });
        };
        light.draw = [size](const Clip& c, plat::Painter& p) {
            bool on = c.currentFrame() == 2;
            p.circle(size / 2, size / 2, size / 2 - 2, on ? Color::rgb(0xFFE066) : Color::rgb(0x3A3020),
                     Color::rgb(0x6B4F2A), 4);
            if (on) p.circle(size / 2, size / 2, size / 4, Color::rgb(0xFFFFFF, 180)).hit = false;
        };
        std::string buttonClass = className + ".button" + std::to_string(k);
        plat::ClipClass& button = lib.define(buttonClass);
        button.draw = [size, k](const Clip&, plat::Painter& p) {
            p.rect({0, 0, size, 40}, Color::rgb(0xC0392B), Color::rgb(0x6E1F16), 3, 10);
            p.text({0, 0, size, 40}, "Stop " + std::to_string(k), 16, Color::rgb(0xF2EEE4),
                   plat::Align::Center, true)
                .hit = false;
        };
        double x = gap + (k - 1) * (size + gap);
        s.children.push_back(
            {lightClass, def.lightPrefix + std::to_string(k), def.gameFrame, def.gameFrame, x, top});
        s.children.push_back({buttonClass, def.buttonPrefix + std::to_string(k), def.gameFrame, def.gameFrame,
                              x, top + size + 12});
    }
    s.look.w = std::max(s.look.w, gap + def.lights * (size + gap));
    s.look.h = std::max(s.look.h, top + size + 12 + 40 + 30);
    size_t gameStage = s.stages.size() - 1;
    s.arm = [shared, gameStage](GameMc&, Clip& c, size_t i) {
        if (i != gameStage) return;
        auto game = std::make_shared<Game>(Game{shared, familyClip(&c)});
        for (int k = 1; k <= shared->lights; ++k)
            if (ClipPtr b = c.child(game->button(k))) {
                b->buttonMode = true;
                // The listener holds the game's state; it goes with the button.
                b->on(plat::EventType::Press, shared->handler, [game, k](plat::Event&) { game->press(k); });
            }
    };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
