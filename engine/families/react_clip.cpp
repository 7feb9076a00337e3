#include "engine/families/react_clip.h"

#include "engine/game_mc.h"

namespace engine {

void defineReactClip(plat::Library& lib, const std::string& className, ReactClipSpec spec) {
    StagedClipSpec s;
    s.stages = {StageSpec{.flag = spec.flag}};
    s.opening = std::move(spec.opening);
    s.look = std::move(spec.look);
    s.children = std::move(spec.children);
    if (!spec.playWhen.empty())
        s.arm = [when = spec.playWhen](GameMc& g, plat::Clip& c, size_t) {
            if (g.flag(when)) passStage(c);
        };
    defineStagedClip(lib, className, std::move(s));
}

void playReaction(plat::Clip& c) {
    c.gotoAndPlay(2);
}

} // namespace engine
