#include "engine/families/flip_switch.h"

#include "engine/families/staged_clip.h"
#include "engine/game_mc.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

void showState(GameMc& g, Clip& c, const FlipSwitchSpec& s, bool on);

// The scene shown again in place: each clip the scene frame placed (but the
// switch) runs the script of the frame it stands on.
void reshowScene(GameMc& g, const Clip& sw) {
    const SceneEntry* entry = g.config().scene(g.currentLabel());
    if (!entry) return;
    for (const Prop& prop : entry->props) {
        ClipPtr c = g.find(prop.name);
        if (!c || c.get() == &sw || c->dead()) continue;
        const plat::ClipClass* cls = c->clipClass();
        if (!cls) continue;
        auto script = cls->scripts.find(c->currentFrame());
        if (script != cls->scripts.end() && script->second) script->second(*c);
    }
}

void arm(GameMc& g, Clip& c, const std::shared_ptr<const FlipSwitchSpec>& s) {
    bool on = c.currentFrame() == 2;
    const std::string& partName = on ? s->part2 : s->part;
    const std::string& key = on ? s->handler2 : s->handler;
    ClipPtr part = c.child(partName);
    if (!part) return;
    part->buttonMode = s->handCursor;
    part->off(plat::EventType::Click, key); // the part may carry the other state's listener
    Clip* self = &c;
    part->on(plat::EventType::Click, key, [self, s, on](plat::Event&) {
        GameMc* game = gameOf(*self);
        if (!game || (self->currentFrame() == 2) != on) return;
        ClipPtr comp = s->companion.empty() ? nullptr : game->find(s->companion);
        if (comp) {
            // The companion must stand ready: at its ready label to turn on, at its end to turn off.
            bool ready =
                on ? comp->currentFrame() == comp->totalFrames() : comp->currentLabel() == s->companionReady;
            if (!ready) return;
        }
        if (s->sound) game->playsound("click");
        game->setFlag(s->onFlag, !on);
        if (!s->offFlag.empty()) game->setFlag(s->offFlag, on);
        ClipPtr keep = self->self();
        showState(*game, *self, *s, !on);
        if (s->reloadScene) reshowScene(*game, *self);
        if (s->onFlip) s->onFlip(*game, !on);
    });
    (void)g;
}

void showState(GameMc& g, Clip& c, const FlipSwitchSpec& s, bool on) {
    c.gotoAndStop(on ? 2 : 1);
    if (ClipPtr comp = s.companion.empty() ? nullptr : g.find(s.companion)) {
        if (on)
            comp->gotoAndStop(comp->totalFrames());
        else if (comp->hasLabel(s.companionReady))
            comp->gotoAndStop(s.companionReady);
    }
}

} // namespace

void defineFlipSwitch(plat::Library& lib, const std::string& className, FlipSwitchSpec def) {
    auto shared = std::make_shared<const FlipSwitchSpec>(def);
    std::string partClass = className + ".part";
    plat::ClipClass& part = lib.define(partClass);
    part.draw = [](const Clip&, plat::Painter& p) { p.rect({0, 0, 90, 120}, Color::rgb(0x000000, 1)); };
    plat::ClipClass& cls = lib.define(className, 2);
    cls.children.push_back({partClass, def.part, 1, def.part == def.part2 ? 2 : 1, 0, 0});
    if (def.part != def.part2) cls.children.push_back({partClass, def.part2, 2, 2, 0, 0});
    cls.draw = [shared](const Clip& c, plat::Painter& p) {
        bool on = c.currentFrame() == 2;
        p.rect({0, 0, 90, 120}, on ? Color::rgb(0x5A5020) : Color::rgb(0x303438), Color::rgb(0xC9C9C9), 3,
               10);
        p.rect({30, on ? 14.0 : 62.0, 30, 44}, Color::rgb(0xE8E8E8), Color::rgb(0x777777), 2, 6).hit = false;
        p.picture({60, 4, 26, 26}, on ? shared->onEmoji : shared->offEmoji).hit = false;
        look::caption(p, 90, 120, shared->caption.empty() ? (on ? "On" : "Off") : shared->caption);
    };
    auto frame = [shared](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (!g) return;
        bool on = g->flag(shared->onFlag);
        if ((c.currentFrame() == 2) != on) {
            showState(*g, c, *shared, on);
            return; // the other frame's script armed it
        }
        if (on && !shared->clueFlag.empty()) g->setFlag(shared->clueFlag);
        arm(*g, c, shared);
    };
    cls.scripts[1] = frame;
    cls.scripts[2] = frame;
}

} // namespace engine
