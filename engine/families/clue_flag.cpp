#include "engine/families/clue_flag.h"

#include "engine/game_mc.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::Color;

void defineClueFlag(plat::Library& lib, const std::string& className, ClueFlagSpec def) {
    auto shared = std::make_shared<const ClueFlagSpec>(def);
    plat::DrawFn draw = [shared](const Clip& c, plat::Painter& p) {
        const ClueFlagSpec& s = *shared;
        bool shown = c.currentFrame() == c.totalFrames();
        if (s.ground != art::ClueGround::Plain) {
            // What takes the press is the whole clue, as the plain paper has it.
            p.rect({0, 0, s.w, s.h}, Color::rgb(0x000000, 1), {}, 0, 6);
            art::paper(p, s.w, s.h, "", {.corner = 6, .ground = s.ground});
            if (shown) art::clueText(p, s.ground, {0, 24, s.w, s.h - 40}, s.text, 30);
            look::caption(p, s.w, s.h, s.caption);
            return;
        }
        p.rect({0, 0, s.w, s.h}, Color::rgb(0xF4EBD6), Color::rgb(0x8A6A3A), 3, 6);
        p.picture({8, 8, 36, 36}, s.emoji).hit = false;
        if (shown)
            p.text({0, 40, s.w, s.h - 48}, s.text, 30, Color::rgb(0x2A1A0A), plat::Align::Center, true).hit =
                false;
        look::caption(p, s.w, s.h, s.caption);
    };
    if (def.frames <= 1) {
        plat::ClipClass& cls = lib.define(className);
        cls.draw = draw;
        cls.scripts[1] = [shared](Clip& c) {
            c.stop();
            GameMc* g = gameOf(c);
            if (g && shared->when.holds(g->data())) g->setFlag(shared->flag);
        };
        return;
    }
    // The clue that plays on every showing: from frame 1 it plays at once.
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1}};
    s.opening.frames = def.frames;
    s.look.draw = draw;
    s.arm = [](GameMc&, Clip& c, size_t) { passStage(c); };
    s.opening.onLast = [shared](GameMc& g, Clip&) {
        if (shared->when.holds(g.data())) g.setFlag(shared->flag);
    };
    defineStagedClip(lib, className, std::move(s));
}

void addClueToScene(SceneEntry& scene, std::string flag, Condition when) {
    auto own = std::move(scene.script);
    scene.script = [own, flag, when](GameMc& g) {
        if (own) own(g);
        if (!g.dead() && when.holds(g.data())) g.setFlag(flag);
    };
}

} // namespace engine
