#include "engine/families/opener.h"

namespace engine {

OpenerSpec OpenerSpec::movefun(int n, int frames) {
    OpenerSpec s;
    s.flag = "open" + std::to_string(n);
    s.handler = "movefun" + std::to_string(n);
    s.opening.frames = frames;
    return s;
}

OpenerSpec OpenerSpec::puzfun(int n, int frames, std::string part) {
    OpenerSpec s;
    s.flag = "puzzlesolved" + std::to_string(n);
    s.handler = "puzfun";
    s.sound = false;
    s.part = std::move(part);
    s.opening.frames = frames;
    return s;
}

void defineOpener(plat::Library& lib, const std::string& className, OpenerSpec spec) {
    StagedClipSpec s;
    StageSpec first;
    first.flag = spec.flag;
    first.trigger = Trigger::Click;
    first.part = spec.part;
    first.handler = spec.handler;
    first.sound = spec.sound;
    first.keepHandler = spec.keepHandler;
    first.caption = spec.caption;
    s.stages = {first};
    for (StageSpec st : spec.moreStages) {
        st.trigger = Trigger::Click;
        s.stages.push_back(std::move(st));
    }
    s.opening = std::move(spec.opening);
    s.look = std::move(spec.look);
    s.children = std::move(spec.children);
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
