// The headless player over a small scene of the runtime: a button that plays
// a short animation and sets a flag, and a tile that can be dragged.

#include "app/player/player.h"
#include "platform/services.h"
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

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
        ClipClass& tile = lib_->define("Tile");
        tile.draw = [](const Clip&, Painter& p) { p.rect({0, 0, 40, 40}, Color::rgb(0xCC6633)); };
        ClipClass& pad = lib_->define("Pad");
        pad.draw = [](const Clip&, Painter& p) { p.rect({0, 0, 80, 80}, Color::rgb(0x339966)); };
        scene.children = {{"Button", "btn", 1, 1, 100, 100},
                          {"Tile", "tile", 1, 1, 300, 100},
                          {"Pad", "pad", 1, 1, 500, 300}};
        scene.scripts[1] = [this, &stage](Clip& c) {
            c.stop();
            auto b = c.child("btn");
            b->buttonMode = true;
            b->on(EventType::Click, "go", [b](Event&) { b->gotoAndPlay(2); });
            // The tile follows the pointer while pressed; let go over the pad, it counts.
            auto t = c.child("tile");
            t->on(EventType::Press, "lift", [t](Event&) { t->startDrag(); });
            c.on(EventType::Release, "drop", [this, t, &stage](Event&) {
                if (stage.dragged() != t.get()) return;
                t->stopDrag();
                flags_["tile_on_pad"] = stage.hitTestObject(*t, *t->parent()->child("pad"));
            });
        };
        scene_ = lib_->create("Scene", "gameMc");
        stage.root().addChild(scene_);
        field_ = std::make_shared<TextField>();
        field_->name = "field";
        field_->editable = true;
        field_->x = 100;
        field_->y = 400;
        scene_->addChild(field_);
    }
    // What the text field held when the game was dropped.
    const std::string& typed() const { return typed_; }
    void drop() override {
        if (field_) typed_ = field_->value;
        field_.reset();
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
    std::shared_ptr<TextField> field_;
    std::string typed_;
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
        {"launch\ndragclip tile\n", 2, 2},
        {"launch\ndragclip nosuch pad\n", 1, 2},
        {"launch\ndragclip tile nosuch\n", 1, 2},
    };
    for (const Case& k : cases) {
        auto r = run(k.script);
        EXPECT_EQ(r.exitCode, k.code) << k.script;
        EXPECT_EQ(r.line, k.line) << k.script;
    }
}

TEST(Player, DragclipCarriesAClipOfTheSceneOverTheTarget) {
    auto r = run("launch\n"
                 "dragclip tile btn\n"
                 "expect flag tile_on_pad false\n"
                 "dragclip tile pad\n"
                 "expect flag tile_on_pad\n");
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
}

// type keeps the blanks inside its text; a quoted text is typed exactly as it
// stands between the quotes.
TEST(Player, TypeKeepsBlanksAndQuotedTextIsTypedExactly) {
    struct Case {
        const char* line;
        const char* typed;
    };
    const Case cases[] = {
        {"type abc", "abc"},         {"type a  b c   ", "a  b c"},
        {"type \" \"", " "},         {"type \"  two  \"", "  two  "},
        {"type \"a # b\"", "a # b"}, {"now type \"x\"   # a comment", "x"},
    };
    for (const Case& k : cases) {
        SceneHost host;
        play::PlayerOptions opts;
        opts.out = [](const std::string&) {};
        auto r = play::runScript(std::string("launch\ntap field\n") + k.line + "\n", host, opts);
        EXPECT_EQ(r.exitCode, 0) << k.line << ": " << r.message;
        EXPECT_EQ(host.typed(), k.typed) << k.line;
    }
}

// What a script's text may hold that is not a command: a byte-order mark, a
// line with no end, a misspelt command before launch.
TEST(Player, ScriptTextFromOutside) {
    struct Case {
        std::string script;
        int code, line;
        const char* said; // part of the message
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFlaunch\nexpect label main1\n", 0, 2, ""},
        {"\xEF\xBB\xBF# a comment first\nlaunch\n", 0, 2, ""},
        {"lanuch\n", 2, 1, "unknown command \"lanuch\""},
        {"\xEF\xBB\xBF"
         "expcet label main1\n",
         2, 1, "unknown command \"expcet\""},
        {"tap btn\n", 2, 1, "start the script with launch"},
        {"launch\nwait 3600000\nexpect label main1\n", 0, 3, ""},
        {"launch\nwait 999999999\n", 2, 2, "at most 3600000 ms (an hour)"},
        {"launch\n" + std::string(70000, 'x'), 2, 2, "longer than 65536 characters"},
        {"launch\ntype " + std::string(60000, 'y') + "\n", 0, 2, ""},
    };
    for (const Case& k : cases) {
        auto r = run(k.script);
        std::string shown = k.script.substr(0, 40);
        EXPECT_EQ(r.exitCode, k.code) << shown << ": " << r.message;
        EXPECT_EQ(r.line, k.line) << shown;
        EXPECT_NE(r.message.find(k.said), std::string::npos) << shown << ": " << r.message;
    }
}

// A script file is read as it plays: a folder is refused, and so is a file that
// never ends, at its first overlong line instead of on memory.
TEST(Player, ScriptFilesThatAreNoScripts) {
    SceneHost host;
    play::PlayerOptions opts;
    opts.out = [](const std::string&) {};
    auto r = play::runScriptFile(testing::TempDir(), host, opts);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.message.find("is a folder, not a script"), std::string::npos) << r.message;
    r = play::runScriptFile("/dev/zero", host, opts);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.line, 1);
    EXPECT_NE(r.message.find("longer than"), std::string::npos) << r.message;
    r = play::runScriptFile((std::filesystem::path(testing::TempDir()) / "no-such.play").string(), host,
                            opts);
    EXPECT_EQ(r.exitCode, 2);
}

namespace {

// The scene with words on it: a sign drawn twice its size, a hidden note, a
// see-through one, and a label of two lines.
class WordsHost : public SceneHost {
  public:
    void start(Stage& stage, Services& services) override {
        SceneHost::start(stage, services);
        lib_.define("Sign").draw = [](const Clip& c, Painter& p) {
            p.text({0, 0, 100, 20}, c.var("text").asText(), 10, Color::rgb(0x202020));
        };
        for (auto [name, text, x, y] : {std::tuple{"sign", "Exit", 600.0, 50.0},
                                        {"hidden", "Hidden", 600, 200},
                                        {"faded", "Faded", 600, 300},
                                        {"two", "Left\nRight", 800, 500}}) {
            ClipPtr c = lib_.create("Sign", name);
            c->x = x;
            c->y = y;
            c->setVar("text", text);
            sceneClip()->addChild(c);
        }
        sceneClip()->child("sign")->scaleX = sceneClip()->child("sign")->scaleY = 2;
        sceneClip()->child("hidden")->visible = false;
        sceneClip()->child("faded")->alpha = 0;
    }

  private:
    Library lib_;
};

} // namespace

// texts prints every text the stage shows where its lines stand on the stage:
// a text field's, and a sign's drawn through its clip's scale; not a hidden
// clip's nor a see-through one's.
TEST(Player, TextsPrintsWhereEveryShownTextStands) {
    WordsHost host;
    play::PlayerOptions opts;
    std::vector<std::string> out;
    opts.out = [&](const std::string& s) { out.push_back(s); };
    auto r = play::runScript("launch\ntap field\ntype Hello there\ntexts\n", host, opts);
    ASSERT_EQ(r.exitCode, 0) << r.message;
    struct Line {
        double x, y, w, h;
    };
    std::map<std::string, Line> seen;
    for (const std::string& s : out) {
        std::istringstream in(s);
        Line l;
        std::string text;
        ASSERT_TRUE(in >> l.x >> l.y >> l.w >> l.h) << s;
        std::getline(in >> std::ws, text);
        seen[text] = l;
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.count("Hidden") + seen.count("Faded"), 0u);
    ASSERT_EQ(seen.count("Hello there"), 1u);
    Line field = seen["Hello there"]; // left-aligned in the field at 100,400, 4 in from its edge
    EXPECT_EQ(field.x, 104);
    EXPECT_GT(field.w, 60);
    EXPECT_GE(field.y, 400);
    EXPECT_LE(field.y + field.h, 431);
    ASSERT_EQ(seen.count("Exit"), 1u);
    Line sign = seen["Exit"]; // centred in 600..800 by 50..90, letters 20 high
    EXPECT_NEAR(sign.x + sign.w / 2, 700, 1.5);
    EXPECT_NEAR(sign.y + sign.h / 2, 70, 1.5);
    EXPECT_GT(sign.h, 20);
    EXPECT_LT(sign.h, 28);
    ASSERT_EQ(seen.count("Left\\nRight"), 1u);
    EXPECT_GT(seen["Left\\nRight"].h, 2 * 10);
}

// A test that looks at every state a script passes through is told of each,
// once the game is idle: before each line that waits, and after the last.
TEST(Player, OnIdleSeesEachStateOnceTheGameIsIdle) {
    SceneHost host;
    play::PlayerOptions opts;
    opts.out = [](const std::string&) {};
    std::vector<std::pair<int, bool>> seen; // the line, and whether the button's animation had finished
    opts.onIdle = [&](Stage&, int line) { seen.push_back({line, *host.flag("pressed")}); };
    auto r = play::runScript("launch\ntap btn\nnow wait 0\nexpect flag pressed\n", host, opts);
    ASSERT_EQ(r.exitCode, 0) << r.message;
    std::vector<std::pair<int, bool>> want = {{2, false}, {4, true}, {4, true}};
    EXPECT_EQ(seen, want);
}
