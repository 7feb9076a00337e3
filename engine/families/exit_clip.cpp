#include "engine/families/exit_clip.h"

#include "engine/game_mc.h"

namespace engine {

void defineExitClip(plat::Library& lib, const std::string& className, ExitClipSpec def) {
    StagedClipSpec s;
    s.stages = std::move(def.before);
    int at = s.stages.empty() ? 1 : s.stages.back().frame + 1;
    StageSpec last{.frame = at,
                   .flag = def.finalFlag,
                   .trigger = def.trigger,
                   .part = def.part,
                   .handler = def.handler,
                   .sound = def.sound,
                   .lock = def.lock};
    s.stages.push_back(last);
    s.opening.frames = std::max(def.frames, at + 1);
    s.opening.lock = def.lock;
    s.opening.lockFrame = def.lockFrame;
    s.opening.holdLock = true; // the lock stays on until the level ends
    s.opening.ending = def.immediate ? Ending::ExitNow : Ending::Exit;
    s.opening.exitDelayMs = def.delayMs;
    s.opening.replayOnEntry = def.replayOnEntry;
    s.opening.animOverFlag = def.animOverFlag;
    s.look = std::move(def.look);
    s.children = std::move(def.children);
    bool hold = def.holdLock && def.lock;
    if (!def.startSound.empty() || hold)
        s.onFrame = [sound = def.startSound, at, hold](GameMc& g, plat::Clip& c, int frame) {
            if (frame != at + 1) return;
            if (!sound.empty()) g.playsound(sound);
            // Heard after every clip's frame of each tick, before any input.
            if (hold)
                c.on(plat::EventType::Tick, "holdExitLock", [&c](plat::Event&) {
                    if (GameMc* game = gameOf(c); game && !game->data().locked()) game->data().enablefalse();
                });
        };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
