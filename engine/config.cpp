#include "engine/config.h"

#include "engine/data.h"
#include "engine/game_mc.h"

#include "platform/stage.h"

namespace engine {

bool Condition::holds(const Data& d) const {
    if (!flag.empty() && !d.flag(flag)) return false;
    if (when && !when(d)) return false;
    return true;
}

ZoomGuard ZoomGuard::silent(std::string name, std::string flag) {
    return {std::move(name), [flag](GameMc& g) { return !g.flag(flag); }};
}

ZoomGuard ZoomGuard::message(std::string name, std::string flag, std::string clip, int frame) {
    return {std::move(name), [flag, clip, frame](GameMc& g) {
                if (g.flag(flag)) return false;
                if (auto c = g.find(clip)) c->gotoAndPlay(frame);
                return true;
            }};
}

ZoomGuard ZoomGuard::redirect(std::string name, std::string flag, std::string label) {
    return {std::move(name), [flag, label](GameMc& g) {
                if (!g.flag(flag)) return false;
                g.playsound("arrowsnd");
                g.go(label);
                return true;
            }};
}

const SceneEntry* LevelConfig::scene(const std::string& label) const {
    for (const SceneEntry& s : scenes)
        if (s.label == label) return &s;
    return nullptr;
}

int LevelConfig::frameOf(const std::string& label) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].label == label) return static_cast<int>(i) + 1;
    return 0;
}

std::string LevelConfig::emojiOf(int item) const {
    if (item < 1 || item > itemCount()) return "❔";
    return items[static_cast<size_t>(item - 1)].emoji;
}

std::string LevelConfig::takenFlagOf(int item) const {
    if (item < 1 || item > itemCount()) return {};
    return items[static_cast<size_t>(item - 1)].taken;
}

std::string LevelConfig::nameOf(int item) const {
    if (item < 1 || item > itemCount()) return {};
    return items[static_cast<size_t>(item - 1)].name;
}

DropRule makeDrop(DropSpec def) {
    return [def = std::move(def)](GameMc& g, const Drop& d) {
        if (g.currentLabel() != def.scene || d.item != def.item) return;
        if (!def.guardFlag.empty() && g.flag(def.guardFlag)) return;
        plat::ClipPtr target = g.find(def.target);
        if (!target) return;
        if (def.targetFrame > 0 && target->currentFrame() != def.targetFrame) return;
        bool over = def.pixelExact ? plat::Stage::hitTestPixels(d.slot, *target)
                                   : plat::Stage::hitTestObject(d.slot, *target);
        if (!over) return;
        d.slot.visible = false;
        if (!def.tool) g.placed[static_cast<size_t>(d.slotNumber)] = false;
        for (const std::string& f : def.setFlags)
            g.setFlag(f);
        if (!def.sound.empty()) g.playsound(def.sound);
        if (!def.playLabel.empty())
            target->gotoAndPlay(def.playLabel);
        else if (def.playFrom2)
            target->gotoAndPlay(2);
        if (def.then) def.then(g);
        g.rearrange();
    };
}

} // namespace engine
