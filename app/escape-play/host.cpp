#include "app/escape-play/host.h"

#include "engine/probe.h"
#include "platform/services.h"
#include "platform/store.h"

#include <filesystem>

namespace escape_play {

using plat::Clip;

void LauncherHost::start(plat::Stage& stage, plat::Services& services) {
    services_ = &services;
    launcher::MainOptions options = options_;
    // The link settings live in the data folder, beside the database file.
    if (options.linksFile.empty() && !services.stores.path().empty())
        options.linksFile =
            (std::filesystem::path(services.stores.path()).parent_path() / "links.conf").string();
    main_ = std::make_unique<launcher::Main>(stage, services, options);
}

void LauncherHost::drop() {
    main_.reset();
    services_ = nullptr;
}

engine::LevelProbe* LauncherHost::probe() const {
    return main_ ? main_->probe() : nullptr;
}

Clip* LauncherHost::sceneClip() {
    if (!main_) return nullptr;
    if (engine::LevelProbe* p = probe())
        if (Clip* scene = p->sceneClip()) return scene;
    if (Clip* scene = main_->levelScene()) return scene;
    return &main_->clip();
}

Clip* LauncherHost::levelButton(int level) {
    if (!main_ || main_->levelLoaded() || level < 1 || level > launcher::kLevelCount) return nullptr;
    Clip& screen = main_->clip();
    std::string at = main_->screen();
    if (at == "splash") return screen.child("splashMc").get();
    if (at == "mainpage") {
        if (main_->quitAsked()) return screen.find("quitPanel.nobtn").get();
        return screen.child("playbtn").get();
    }
    if (at != "level") return nullptr;
    int want = launcher::Main::pageOf(level);
    if (want > main_->page()) return screen.child("nextbtn").get();
    if (want < main_->page()) return screen.child("prevbtn").get();
    return screen.child("lev" + std::to_string(level)).get();
}

bool LauncherHost::levelTitleShown() {
    engine::LevelProbe* p = probe();
    return p && p->titleShown();
}

std::optional<bool> LauncherHost::flag(const std::string& name) {
    if (engine::LevelProbe* p = probe()) return p->flag(name);
    return std::nullopt;
}

Clip* LauncherHost::slotHolding(int item) {
    engine::LevelProbe* p = probe();
    return p ? p->slotHolding(item) : nullptr;
}

bool LauncherHost::locked() {
    engine::LevelProbe* p = probe();
    return p && p->locked();
}

int LauncherHost::level() {
    return main_ && main_->levelLoaded() ? main_->lev : 0;
}

std::vector<std::string> LauncherHost::sceneLabels() {
    engine::LevelProbe* p = probe();
    return p ? p->sceneLabels() : std::vector<std::string>{};
}

std::vector<play::GameHost::Slot> LauncherHost::strip() {
    std::vector<Slot> out;
    if (engine::LevelProbe* p = probe())
        for (const engine::StripSlot& s : p->strip())
            out.push_back({s.slot, s.item, s.shown});
    return out;
}

bool LauncherHost::itemsMayRepeat() {
    // A resume-only title is the one whose title page carries "resumebtn".
    engine::LevelProbe* p = probe();
    plat::Clip* scene = p ? p->sceneClip() : nullptr;
    const plat::ClipClass* cls = scene ? scene->clipClass() : nullptr;
    if (!cls) return false;
    for (const plat::Placement& child : cls->children)
        if (child.name == "resumebtn") return true;
    return false;
}

std::optional<plat::Value> LauncherHost::storeValue(const std::string& key) {
    if (engine::LevelProbe* p = probe()) return p->storeValue(key);
    return std::nullopt;
}

std::optional<bool> LauncherHost::completed(int level) {
    if (!main_) return std::nullopt;
    return main_->completed(level);
}

std::optional<std::vector<std::string>> LauncherHost::routeTo(const std::string& label) {
    if (engine::LevelProbe* p = probe()) return p->routeTo(label);
    return std::nullopt;
}

std::optional<plat::Point> LauncherHost::scrollPointFor(int item) {
    engine::LevelProbe* p = probe();
    return p ? p->scrollPointFor(item) : std::nullopt;
}

std::optional<std::vector<std::string>> LauncherHost::routeToUse(const std::string& name) {
    if (engine::LevelProbe* p = probe()) return p->routeToUse(name);
    return std::nullopt;
}

} // namespace escape_play
