// A tiny level for the launcher tests. Its root clip answers the probe; its
// scene clip "gameMc" stands on "start" with a button "finishbtn" that sends it
// to "end", where "playagnbtn" sends it back to "start". Like a real level it hides the launcher's loading
// cover when it is added, listens on the stage and keeps a timer, so that an unload in the wrong order shows
// up as a crash. Built in variants (by definitions):
//   TEST_LEVEL_KEEPS_COVER  never hides the loading cover
//   TEST_LEVEL_NO_ROOT      makes no root clip at all
#include "engine/probe.h"
#include "platform/loader.h"
#include "platform/stage.h"

namespace {

// Made here, so that the pointer's hold on it must be let go before unloading.
class FinishButton : public plat::Clip {};

class TestRoot : public plat::Clip, public engine::LevelProbe {
  public:
    plat::Clip* sceneClip() override { return child("gameMc").get(); }
    bool titleShown() override {
        auto scene = child("gameMc");
        return scene && scene->currentLabel() == "start";
    }
    std::optional<bool> flag(const std::string& name) override {
        if (name == "started") return child("gameMc") != nullptr;
        return std::nullopt;
    }
    plat::Clip* slotHolding(int) override { return nullptr; }
    bool locked() override { return false; }
    std::optional<plat::Value> storeValue(const std::string&) override { return std::nullopt; }
    std::optional<std::vector<std::string>> routeTo(const std::string& label) override {
        if (label == "end") return std::vector<std::string>{"finishbtn"};
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> routeToUse(const std::string&) override { return std::nullopt; }
};

plat::Library buildLibrary() {
    plat::Library lib;
    plat::ClipClass& button = lib.define("FinishButton");
    button.make = [] { return std::make_shared<FinishButton>(); };
    button.draw = [](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, 240, 80}, plat::Color::rgb(0x884422));
        p.text({0, 0, 240, 80}, "Finish", 30, plat::Color::rgb(0xFFFFFF));
    };

    plat::ClipClass& scene = lib.define("GameMc", 2);
    scene.labels = {{1, "start"}, {2, "end"}};
    scene.children = {{"FinishButton", "finishbtn", 1, 1, 520, 320},
                      {"FinishButton", "playagnbtn", 2, 2, 520, 320}};
    scene.draw = [](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, plat::kStageWidth, plat::kStageHeight}, plat::Color::rgb(0x224433));
    };
    // Each page stops and arms its button, which sends the scene to the other page.
    auto page = [](const char* button, const char* to) {
        return [button, to](plat::Clip& c) {
            c.stop();
            plat::ClipPtr b = c.child(button);
            plat::Clip* s = &c;
            b->buttonMode = true;
            b->on(plat::EventType::Click, "gofun", [s, to](plat::Event&) { s->gotoAndStop(to); });
        };
    };
    scene.scripts[1] = page("finishbtn", "end");
    scene.scripts[2] = page("playagnbtn", "start");

    plat::ClipClass& root = lib.define("LevelRoot");
    root.make = [] { return std::make_shared<TestRoot>(); };
    root.children = {{"GameMc", "gameMc", 1, 1, 0, 0}};
    root.scripts[1] = [](plat::Clip& c) { c.stop(); };
    root.init = [](plat::Clip& c) {
        c.on(plat::EventType::Added, "onAdded", [&c](plat::Event& e) {
            if (e.target != &c) return;
            c.off(plat::EventType::Added, "onAdded");
#ifndef TEST_LEVEL_KEEPS_COVER
            plat::Clip* top = &c;
            while (top->parent())
                top = top->parent();
            if (auto cover = top->find("LoaderAnim")) cover->visible = false;
#endif
            // Stage-wide listener and a clock, as a level's engine keeps them.
            c.stage()->root().on(
                plat::EventType::Tick, "levelTickfun", [](plat::Event&) {}, &c);
            c.every(1000, [] {});
        });
    };
    return lib;
}

[[maybe_unused]] plat::Library& library() {
    static plat::Library lib = buildLibrary();
    return lib;
}

std::shared_ptr<plat::Clip> createRoot(plat::Stage&) {
#ifdef TEST_LEVEL_NO_ROOT
    return nullptr;
#else
    return library().create("LevelRoot", "levelRoot");
#endif
}

const plat::ModuleEntry kEntry{plat::kModuleApiVersion, "Test room", &createRoot};

} // namespace

ESCAPE_MODULE_EXPORT const plat::ModuleEntry* escape_module_entry() {
    return &kEntry;
}
