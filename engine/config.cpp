#include "engine/config.h"

#include "engine/data.h"
#include "engine/game_mc.h"

#include "platform/stage.h"

#include <algorithm>

namespace engine {

bool Condition::holds(const Data& d) const {
    if (!flag.empty() && !d.flag(flag)) return false;
    if (when && !when(d)) return false;
    return true;
}

scenery::State PieceLooks::in(const Data& d) const {
    auto set = [&d](const std::string& f) { return !f.empty() && d.flag(f); };
    return {.open = shownOpen || set(open), .lit = shownLit || set(lit), .full = shownFull || set(full)};
}

ZoomGuard ZoomGuard::silent(std::string name, std::string flag) {
    return {std::move(name), [flag](GameMc& g) { return !g.flag(flag); }, flag};
}

ZoomGuard ZoomGuard::message(std::string name, std::string flag, std::string clip, int frame) {
    return {std::move(name),
            [flag, clip, frame](GameMc& g) {
                if (g.flag(flag)) return false;
                if (auto c = g.find(clip)) c->gotoAndPlay(frame);
                return true;
            },
            flag};
}

ZoomGuard ZoomGuard::redirect(std::string name, std::string flag, std::string label) {
    return {std::move(name),
            [flag, label](GameMc& g) {
                if (!g.flag(flag)) return false;
                g.playsound("arrowsnd");
                g.go(label);
                return true;
            },
            {},
            flag,
            label};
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

bool LevelConfig::isRoomName(const std::string& name) const {
    return std::find(roomNames.begin(), roomNames.end(), name) != roomNames.end();
}

std::string LevelConfig::sceneByName(const std::string& name) const {
    if (!isRoomName(name) && name.find("zoom") == std::string::npos) return {};
    return frameOf(name) ? name : std::string();
}

std::string LevelConfig::leadsTo(const SceneEntry& from, const std::string& name) const {
    if (name == "downbtn") return frameOf(from.backFrame) ? from.backFrame : std::string();
    if (name == "closeBtn" || name == "closeBtn1") return {};
    return sceneByName(name);
}

std::string LevelConfig::themeOf(const SceneEntry& e) const {
    if (!e.theme.empty() || e.kind != SceneKind::CloseUp) return e.theme;
    const SceneEntry* back = scene(e.backFrame);
    return back && back->kind == SceneKind::Room ? back->theme : std::string();
}

scenery::Theme LevelConfig::drawnTheme(const SceneEntry& e) const {
    std::string t = themeOf(e);
    return palette.empty() ? scenery::theme(t) : scenery::inPalette(t, palette);
}

std::string LevelConfig::badgeOf(int item) const {
    if (item < 1 || item > itemCount()) return {};
    return items[static_cast<size_t>(item - 1)].badge;
}

plat::Color LevelConfig::badgeColorOf(int item) const {
    if (item < 1 || item > itemCount()) return {};
    return items[static_cast<size_t>(item - 1)].badgeColor;
}

std::string LevelConfig::nameOf(int item) const {
    if (item < 1 || item > itemCount()) return {};
    return items[static_cast<size_t>(item - 1)].name;
}

} // namespace engine
