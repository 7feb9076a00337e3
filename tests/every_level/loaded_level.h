#pragma once
// One built level module on a stage of its own, with in-memory stores, loaded
// as the launcher loads it: what the checks over every level stand on.

#include "engine/level_root.h"

#include "platform/browser.h"
#include "platform/loader.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"

#include <memory>
#include <string>
#include <vector>

namespace everylevel {

// Presses and releases where the clip (or something in it) takes the press.
inline bool tap(plat::Stage& stage, plat::Clip& c) {
    if (!c.visibleOnStage()) return false;
    plat::Rect b = c.stageBounds();
    for (int n = 1; n <= 9; n += 2)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                plat::Point p{b.x + b.w * (i + 0.5) / n, b.y + b.h * (j + 0.5) / n};
                plat::Clip* hit = stage.hitTest(p);
                if (hit && c.contains(hit)) {
                    stage.pointerDown(p);
                    stage.pointerUp(p);
                    return true;
                }
            }
    return false;
}

struct LoadedLevel {
    plat::StoreFile stores{""};
    plat::Sound sound;
    plat::RecordingBrowser browser;
    plat::ModuleLoader loader;
    plat::Services services{stores, sound, browser, loader};
    std::unique_ptr<plat::Stage> stage = std::make_unique<plat::Stage>(&services);
    std::unique_ptr<plat::Module> module;
    plat::ClipPtr rootClip;
    engine::LevelRoot* root = nullptr;

    explicit LoadedLevel(int number, const std::string& levelsDir = ESCAPE_LEVELS_DIR) : loader(levelsDir) {
        stage->onFrameEnd([this] { stores.commit(); });
        module = loader.load(number);
        if (!module) return;
        rootClip = module->entry().createRoot(*stage);
        root = dynamic_cast<engine::LevelRoot*>(rootClip.get());
        if (root) stage->root().addChild(rootClip);
    }
    ~LoadedLevel() {
        if (rootClip) rootClip->removeFromParent();
        stage->purgeDead();
        root = nullptr;
        rootClip.reset();
        stage.reset();
        module.reset();
    }

    engine::GameMc& g() { return *root->gameMc(); }
    void wait(double ms) { stage->advance(ms); }

    bool tap(const std::string& path) {
        plat::ClipPtr c = g().find(path);
        return c && everylevel::tap(*stage, *c);
    }
};

inline std::vector<int> builtLevels() {
    plat::ModuleLoader loader(ESCAPE_LEVELS_DIR);
    std::vector<int> out;
    for (int n = plat::kFirstModuleLevel; n <= plat::kLastModuleLevel; ++n)
        if (loader.installed(n)) out.push_back(n);
    return out;
}

} // namespace everylevel
