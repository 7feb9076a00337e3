// Random play: the invariants catch the faults they name (and only those), a
// failure is shortened and written as a script that reproduces it, and the
// same seed plays the same run.

#include "app/player/monkey.h"
#include "app/player/player.h"
#include "platform/services.h"
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

using namespace plat;
namespace fs = std::filesystem;

namespace {

// A level of one room with a row of buttons, each doing one thing to the
// state the invariants look at.
class RoomHost : public play::GameHost {
  public:
    // Which buttons the room has; each is one fault (or a harmless look-alike).
    explicit RoomHost(std::vector<std::string> buttons) : buttons_(std::move(buttons)) {}

    void start(Stage& stage, Services&) override {
        stage_ = &stage;
        lib_ = std::make_unique<Library>();
        ClipClass& button = lib_->define("Button");
        button.draw = [](const Clip&, Painter& p) { p.rect({0, 0, 120, 60}, Color::rgb(0x3366CC)); };
        ClipClass& scene = lib_->define("Scene", 3);
        scene.labels = {{1, "start"}, {2, "main1"}, {3, "end"}};
        for (size_t i = 0; i < buttons_.size(); ++i)
            scene.children.push_back({"Button", buttons_[i], 1, 3, 40 + 150.0 * static_cast<double>(i), 300});
        scene.scripts[1] = [](Clip& c) { c.stop(); };
        scene_ = lib_->create("Scene", "gameMc");
        stage.root().addChild(scene_);
        scene_->gotoAndStop("main1");
        for (const std::string& name : buttons_)
            scene_->child(name)->on(EventType::Click, "act", [this, name](Event&) { act(name); });
        locked_ = false;
    }
    void drop() override {
        scene_.reset();
        lib_.reset();
        stage_ = nullptr;
    }
    Clip* sceneClip() override { return scene_.get(); }
    bool levelTitleShown() override { return scene_ != nullptr; } // "open 1" finds the room open
    bool locked() override { return locked_; }
    int level() override { return 1; }
    std::vector<std::string> sceneLabels() override { return {"start", "main1", "end"}; }
    std::vector<Slot> strip() override { return strip_; }
    std::optional<bool> completed(int) override { return completed_; }

  private:
    void act(const std::string& name) {
        if (name == "lockbtn") locked_ = true; // and nothing will unlock it
        if (name == "waitbtn") {               // locked only while a timer runs
            locked_ = true;
            scene_->after(500, [this] { locked_ = false; });
        }
        if (name == "dupbtn") strip_ = {{1, 7, true}, {2, 7, false}};
        if (name == "winbtn") completed_ = true; // without the end page
        if (name == "endbtn") {
            scene_->gotoAndStop("end");
            scene_->after(100, [this] { completed_ = true; });
        }
        if (name == "continuebtn") scene_->gotoAndStop(1); // back to "start": not a resume
        if (name == "crashbtn") std::abort();
    }

    std::vector<std::string> buttons_;
    Stage* stage_ = nullptr;
    std::unique_ptr<Library> lib_;
    ClipPtr scene_;
    bool locked_ = false;
    bool completed_ = false;
    std::vector<Slot> strip_;
};

struct TempDir {
    TempDir() {
        char tmpl[] = "/tmp/monkey-test-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string path;
};

play::PlayerOptions quiet(const std::string& reproDir = {}) {
    play::PlayerOptions opts;
    opts.out = [](const std::string&) {};
    opts.reproDir = reproDir;
    opts.shortenSeconds = 20;
    return opts;
}

// The actions of a reproducing script: its lines after "invariants".
std::vector<std::string> actionsOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    bool checking = false;
    for (std::string line; std::getline(in, line);) {
        if (checking) out.push_back(line);
        checking = checking || line == "invariants";
    }
    return out;
}

} // namespace

TEST(MonkeyInvariants, EachFaultIsCaughtByItsInvariant) {
    struct Case {
        const char* button;
        int invariant;
    };
    const Case cases[] = {{"lockbtn", 2}, {"dupbtn", 3}, {"winbtn", 5}, {"continuebtn", 4}};
    for (const Case& k : cases) {
        RoomHost host({"plainbtn", k.button});
        auto r = play::runScript(
            std::string("launch\ninvariants\ntap plainbtn\ntap ") + k.button + "\nwait 100\n", host, quiet());
        EXPECT_EQ(r.exitCode, 1) << k.button;
        EXPECT_EQ(r.invariant, k.invariant) << k.button << ": " << r.message;
        EXPECT_EQ(r.line, 4) << k.button << ": the tap is the failing action";
    }
}

TEST(MonkeyInvariants, NoFalseAlarms) {
    // A lock that a pending timer releases, a completion after the end page, and
    // the same taps without the checks turned on.
    const char* scripts[] = {
        "launch\ninvariants\nnow tap waitbtn\nnow wait 100\ntap plainbtn\n",
        "launch\ninvariants\ntap endbtn\nwait 500\n",
        "launch\ntap lockbtn\nnow tap dupbtn\n",
    };
    for (const char* script : scripts) {
        RoomHost host({"plainbtn", "waitbtn", "endbtn", "lockbtn", "dupbtn"});
        auto r = play::runScript(script, host, quiet());
        EXPECT_EQ(r.exitCode, 0) << script << r.line << ": " << r.message;
    }
}

TEST(MonkeyRun, AFailureIsShortenedIntoAScriptThatReproducesIt) {
    TempDir dir;
    RoomHost host({"plainbtn", "waitbtn", "endbtn", "lockbtn"});
    auto r = play::runMonkey(1, 2000, 42, host, quiet(dir.path));
    ASSERT_EQ(r.exitCode, 1) << r.message;
    EXPECT_EQ(r.invariant, 2) << r.message;
    EXPECT_GT(r.actions, 0);
    EXPECT_NE(r.message.find("seed 42"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("action " + std::to_string(r.actions)), std::string::npos) << r.message;
    ASSERT_FALSE(r.repro.empty());
    // The lock is one tap away from the start: everything else was dropped.
    auto actions = actionsOf(r.repro);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].rfind("tap ", 0), 0u) << actions[0];
    RoomHost again({"plainbtn", "waitbtn", "endbtn", "lockbtn"});
    auto replay = play::runScriptFile(r.repro, again, quiet(dir.path));
    EXPECT_EQ(replay.exitCode, 1);
    EXPECT_EQ(replay.invariant, 2) << replay.message;
}

TEST(MonkeyRun, ACrashIsReportedAndShortenedLikeAnyFailure) {
    TempDir dir;
    RoomHost host({"plainbtn", "waitbtn", "crashbtn"});
    auto r = play::runMonkey(1, 2000, 5, host, quiet(dir.path));
    ASSERT_EQ(r.exitCode, 1) << r.message;
    EXPECT_EQ(r.invariant, 1) << r.message;
    EXPECT_NE(r.message.find("signal"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("action " + std::to_string(r.actions)), std::string::npos) << r.message;
    ASSERT_FALSE(r.repro.empty());
    EXPECT_EQ(actionsOf(r.repro).size(), 1u);
}

TEST(MonkeyRun, ASeedPlaysTheSameRun) {
    // The same seed finds a fault at the same action.
    auto failAt = [](uint64_t seed) {
        TempDir dir;
        RoomHost host({"plainbtn", "waitbtn", "winbtn"});
        play::PlayerOptions opts = quiet(dir.path);
        opts.shortenSeconds = 0;
        auto r = play::runMonkey(1, 5000, seed, host, opts);
        EXPECT_EQ(r.invariant, r.exitCode ? 5 : 0) << r.message;
        return r.actions;
    };
    long first = failAt(7);
    EXPECT_GT(first, 0);
    EXPECT_EQ(failAt(7), first);
}

TEST(MonkeyRun, PassesOnARoomWithoutFaults) {
    RoomHost host({"plainbtn", "waitbtn", "endbtn"});
    TempDir dir; // a failure would leave its script there
    auto r = play::runMonkey(1, 1500, 3, host, quiet(dir.path));
    EXPECT_EQ(r.exitCode, 0) << r.message;
}

TEST(MonkeyShortening, KeepsOnlyTheActionsTheFailureNeeds) {
    // Fails when "a" comes before "b", and reports the action it failed at.
    int replays = 0;
    play::Replay replay = [&](const std::vector<std::string>& actions) -> std::optional<size_t> {
        ++replays;
        bool a = false;
        for (size_t i = 0; i < actions.size(); ++i) {
            if (actions[i] == "a") a = true;
            if (a && actions[i] == "b") return i + 1;
        }
        return std::nullopt;
    };
    std::vector<std::string> run;
    for (int i = 0; i < 40; ++i)
        run.push_back(i == 13 ? "a" : i == 29 ? "b" : "x" + std::to_string(i));
    run.push_back("after");
    auto far = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    EXPECT_EQ(play::shortenActions(run, replay, far), (std::vector<std::string>{"a", "b"}));
    EXPECT_LT(replays, 60);

    // Out of time: only what follows the failure goes.
    auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    auto kept = play::shortenActions(run, replay, past);
    EXPECT_EQ(kept.size(), 30u);
    EXPECT_EQ(kept.back(), "b");
}

TEST(MonkeyRandomness, SameSeedSameChoicesAndZeroWeightsNeverChosen) {
    play::MonkeyRandom a(5), b(5), c(6);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
    std::map<size_t, int> seen;
    for (int i = 0; i < 2000; ++i)
        ++seen[a.pick({3, 0, 1})];
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_GT(seen[0], seen[2]);
    EXPECT_GT(seen[2], 0);
}
