#include "engine/families/react_clip.h"

#include "engine/game_mc.h"

namespace engine {

void defineReactClip(plat::Library& lib, const std::string& className, ReactClipSpec def) {
    StagedClipSpec s;
    s.stages = {StageSpec{.flag = def.flag}};
    s.opening = std::move(def.opening);
    s.look = std::move(def.look);
    s.children = std::move(def.children);
    if (!def.playWhen.empty())
        s.arm = [when = def.playWhen](GameMc& g, plat::Clip& c, size_t) {
            if (g.flag(when)) passStage(c);
        };
    defineStagedClip(lib, className, std::move(s));
}

void playReaction(plat::Clip& c) {
    c.gotoAndPlay(2);
}

} // namespace engine
