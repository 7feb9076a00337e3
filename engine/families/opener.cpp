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

void defineOpener(plat::Library& lib, const std::string& className, OpenerSpec def) {
    StagedClipSpec s;
    StageSpec first;
    first.flag = def.flag;
    first.trigger = Trigger::Click;
    first.part = def.part;
    first.handler = def.handler;
    first.sound = def.sound;
    first.keepHandler = def.keepHandler;
    first.caption = def.caption;
    s.stages = {first};
    for (StageSpec st : def.moreStages) {
        st.trigger = Trigger::Click;
        s.stages.push_back(std::move(st));
    }
    s.opening = std::move(def.opening);
    s.look = std::move(def.look);
    s.children = std::move(def.children);
    s.onFrame = std::move(def.onFrame);
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
