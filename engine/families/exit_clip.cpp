#include "engine/families/exit_clip.h"

#include "engine/game_mc.h"

namespace engine {

void defineExitClip(plat::Library& lib, const std::string& className, ExitClipSpec spec) {
    StagedClipSpec s;
    s.stages = std::move(spec.before);
    int at = s.stages.empty() ? 1 : s.stages.back().frame + 1;
    StageSpec last{.frame = at,
                   .flag = spec.finalFlag,
                   .trigger = spec.trigger,
                   .part = spec.part,
                   .handler = spec.handler,
                   .sound = spec.sound,
                   .lock = spec.lock};
    s.stages.push_back(last);
    s.opening.frames = std::max(spec.frames, at + 1);
    s.opening.lockFrame = spec.lock ? -1 : 0;
    s.opening.unlockFrame = 0; // the lock stays on until the level ends
    s.opening.ending = spec.immediate ? Ending::ExitNow : Ending::Exit;
    s.opening.exitDelayMs = spec.delayMs;
    s.opening.replayOnEntry = spec.replayOnEntry;
    s.opening.animOverFlag = spec.animOverFlag;
    s.look = std::move(spec.look);
    s.children = std::move(spec.children);
    if (!spec.startSound.empty())
        s.onFrame = [sound = spec.startSound, at](GameMc& g, plat::Clip&, int frame) {
            if (frame == at + 1) g.playsound(sound);
        };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
