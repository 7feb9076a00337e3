// The headless player over a small scene of the runtime: a button that plays
// a short animation and sets a flag, and a tile that can be dragged.

#include "app/player/player.h"
#include "platform/services.h"
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <map>

using namespace plat;

namespace {

class SceneHost : public play::GameHost {
  public:
    void start(Stage& stage, Services&) override {
        lib_ = std::make_unique<Library>();
        ClipClass& button = lib_->define("Button", 6);
        button.draw = [](const Clip&, Painter& p) { p.rect({0, 0, 100, 40}, Color::rgb(0x3366CC)); };
        button.scripts[1] = [](Clip& c) { c.stop(); };
        button.scripts[6] = [this](Clip& c) {
            c.stop();
            flags_["pressed"] = true;
        };
        ClipClass& scene = lib_->define("Scene", 2);
        scene.labels = {{1, "main1"}, {2, "main2"}};
        scene.children = {{"Button", "btn", 1, 1, 100, 100}};
        scene.scripts[1] = [](Clip& c) {
            c.stop();
            auto b = c.child("btn");
            b->buttonMode = true;
            b->on(EventType::Click, "go", [b](Event&) { b->gotoAndPlay(2); });
        };
        scene_ = lib_->create("Scene", "gameMc");
        stage.root().addChild(scene_);
    }
    void drop() override {
        scene_.reset();
        lib_.reset();
    }
    Clip* sceneClip() override { return scene_.get(); }
    std::optional<bool> flag(const std::string& name) override {
        auto it = flags_.find(name);
        return it == flags_.end() ? std::optional<bool>(false) : it->second;
    }

  private:
    std::unique_ptr<Library> lib_;
    ClipPtr scene_;
    std::map<std::string, bool> flags_;
};

play::PlayResult run(const std::string& script) {
    SceneHost host;
    play::PlayerOptions opts;
    opts.out = [](const std::string&) {};
    return play::runScript(script, host, opts);
}

} // namespace

TEST(Player, TapWaitsForTheAnimationBeforeTheNextCheck) {
    auto r = run("launch\n"
                 "expect label main1\n"
                 "expect flag pressed false\n"
                 "tap btn\n"
                 "now expect flag pressed false   # the animation has not run yet\n"
                 "wait 0\n"
                 "tap btn                          # waits until idle first\n"
                 "expect flag pressed\n");
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
}

TEST(Player, ReportsTheLineOfAFailedExpectation) {
    auto r = run("launch\n# a comment\n\nexpect label main2\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.line, 4);
    EXPECT_NE(r.message.find("main1"), std::string::npos) << r.message;
}

TEST(Player, BadScriptsAndUnknownNames) {
    struct Case {
        const char* script;
        int code, line;
    };
    const Case cases[] = {
        {"launch\nfly away\n", 2, 2},
        {"tap btn\n", 2, 1},            // nothing launched
        {"launch\ntap nosuch\n", 1, 2}, // unresolvable name
        {"launch\nwait soon\n", 2, 2},  // not a number
        {"launch\nexpect colour red\n", 2, 2},
        {"launch\nexpect flag pressed flase\n", 2, 2}, // a misspelt value is a bad script
    };
    for (const Case& k : cases) {
        auto r = run(k.script);
        EXPECT_EQ(r.exitCode, k.code) << k.script;
        EXPECT_EQ(r.line, k.line) << k.script;
    }
}
