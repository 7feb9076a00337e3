#pragma once
// A fixture level on a stage of its own, with in-memory stores and a trace of
// every store write and flag change.

#include "tests/fixtures/fixture_level.h"

#include "app/player/player.h"
#include "platform/browser.h"
#include "platform/loader.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"

#include <memory>
#include <string>
#include <vector>

namespace enginetest {

struct Game {
    plat::StoreFile stores{""};
    plat::Sound sound;
    plat::RecordingBrowser browser;
    plat::ModuleLoader loader;
    plat::Services services{stores, sound, browser, loader};
    std::unique_ptr<plat::Stage> stage;
    std::shared_ptr<engine::LevelRoot> root;
    plat::ClipPtr loaderAnim;
    std::vector<std::string> trace;
    int64_t clock = 0;

    explicit Game(const engine::LevelMaker& make = fixture::makeLevel) {
        stage = std::make_unique<plat::Stage>(&services);
        sound.setClock(&clock);
        stage->onFrameEnd([this] {
            clock = stage->nowMicros();
            stores.commit();
        });
        stage->trace = [this](const std::string& s) {
            if (s.rfind("script", 0) != 0) trace.push_back(s);
        };
        loaderAnim = std::make_shared<plat::Clip>();
        loaderAnim->name = "LoaderAnim";
        stage->root().addChild(loaderAnim);
        root = engine::LevelRoot::create(make);
        stage->root().addChild(root);
    }
    ~Game() {
        root.reset();
        stage.reset();
    }

    engine::GameMc& g() { return *root->gameMc(); }
    engine::Data& data() { return root->data(); }
    std::string label() { return g().currentLabel(); }
    void wait(double ms) { stage->advance(ms); }

    // Presses and releases at a point of the clip that takes the press.
    bool tap(plat::Clip& c) {
        plat::Rect b = c.stageBounds();
        for (int n = 1; n <= 9; n += 2)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    plat::Point p{b.x + b.w * (i + 0.5) / n, b.y + b.h * (j + 0.5) / n};
                    plat::Clip* hit = stage->hitTest(p);
                    if (hit && c.contains(hit)) {
                        stage->pointerDown(p);
                        stage->pointerUp(p);
                        return true;
                    }
                }
        return false;
    }
    bool tap(const std::string& path) {
        plat::ClipPtr c = g().find(path);
        return c && tap(*c);
    }
    // Title -> instructions -> first room.
    void newGame() {
        tap("playbtn");
        tap("backbtn");
        wait(300);
    }
    // Puts item `item` in slot n directly (filled, shown or hidden).
    void put(int n, int item, bool shown = true) {
        plat::Clip* s = g().slot(n);
        g().placed[static_cast<size_t>(n)] = true;
        s->visible = shown;
        s->gotoAndStop(item);
        s->setVar("strName", "i" + std::to_string(item));
    }
    std::vector<std::string> tracedSince(size_t from, const std::string& prefix = {}) const {
        std::vector<std::string> out;
        for (size_t i = from; i < trace.size(); ++i)
            if (prefix.empty() || trace[i].rfind(prefix, 0) == 0) out.push_back(trace[i]);
        return out;
    }
};

// The fixture with some options changed.
inline engine::LevelMaker withOptions(std::function<void(engine::LevelConfig&)> change) {
    return [change](engine::LevelConfig& c, plat::Library& lib) {
        fixture::makeLevel(c, lib);
        change(c);
    };
}

// The fixture with 24 more items, already in the strip when the first room
// opens: the strip holds more than its window shows, and what the player
// picks up lands in slots 25 and on, out of view until the strip scrolls.
inline engine::LevelMaker crowdedFixture() {
    return [](engine::LevelConfig& c, plat::Library& lib) {
        fixture::makeLevel(c, lib);
        const char* extra[][2] = {
            {"Banana", "🍌"},     {"Grapes", "🍇"},     {"Cherries", "🍒"},  {"Carrot", "🥕"},
            {"Cheese", "🧀"},  {"Bread", "🍞"},      {"Magnet", "🧲"}, {"Torch", "🔦"},
            {"Compass", "🧭"}, {"Hourglass", "⌛"},  {"Die", "🎲"},       {"Puzzle", "🧩"},
            {"Scroll", "📜"},     {"Feather", "🪶"}, {"Hammer", "🔨"},    {"Screwdriver", "🪛"},
            {"Thread", "🧵"},  {"Needle", "🪡"},  {"Gloves", "🧤"}, {"Hat", "🎩"},
            {"Glasses", "👓"},    {"Ring", "💍"},       {"Bell", "🔔"},      {"Parcel", "📦"}};
        for (auto& e : extra)
            c.items.push_back({e[0], e[1]});
        c.flags.push_back({"crowd_filled"});
        c.resetList.push_back("crowd_filled");
        c.restoreList.push_back("crowd_filled");
        for (engine::SceneEntry& e : c.scenes)
            if (e.label == "main1")
                e.script = [](engine::GameMc& g) {
                    if (g.flag("crowd_filled")) return;
                    for (int n = 1; n <= 24; ++n) {
                        plat::Clip* s = g.slot(n);
                        g.placed[static_cast<size_t>(n)] = true;
                        s->visible = true;
                        s->gotoAndStop(5 + n);
                        s->setVar("strName", "i" + std::to_string(5 + n));
                    }
                    g.restore();
                    g.setFlag("crowd_filled");
                };
    };
}

// The headless player's view of the fixture level, standing alone on the stage
// beside a stand-in loading cover.
class FixtureHost : public play::GameHost {
  public:
    explicit FixtureHost(engine::LevelMaker make = fixture::makeLevel) : make_(std::move(make)) {}
    void start(plat::Stage& stage, plat::Services&) override {
        auto cover = std::make_shared<plat::Clip>();
        cover->name = "LoaderAnim";
        stage.root().addChild(cover);
        root_ = engine::LevelRoot::create(make_);
        stage.root().addChild(root_);
    }
    void drop() override { root_.reset(); }
    plat::Clip* sceneClip() override { return root_ ? root_->sceneClip() : nullptr; }
    bool levelTitleShown() override { return root_ && root_->titleShown(); }
    std::optional<bool> flag(const std::string& n) override { return root_->flag(n); }
    plat::Clip* slotHolding(int item) override { return root_->slotHolding(item); }
    std::optional<plat::Point> scrollPointFor(int item) override { return root_->scrollPointFor(item); }
    bool locked() override { return root_ && root_->locked(); }
    std::optional<plat::Value> storeValue(const std::string& k) override { return root_->storeValue(k); }
    std::optional<std::vector<std::string>> routeTo(const std::string& l) override {
        return root_->routeTo(l);
    }
    std::optional<std::vector<std::string>> routeToUse(const std::string& n) override {
        return root_->routeToUse(n);
    }

  private:
    engine::LevelMaker make_;
    std::shared_ptr<engine::LevelRoot> root_;
};

inline play::PlayResult runPlay(const std::string& script, engine::LevelMaker make = fixture::makeLevel) {
    FixtureHost host(std::move(make));
    play::PlayerOptions opts;
    opts.out = [](const std::string&) {};
    return play::runScript(script, host, opts);
}

} // namespace enginetest
