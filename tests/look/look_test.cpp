// The look check (its rules are written out in tests/look/look_check.h): first
// each rule on a small scene that shows its fault, and a clean scene that shows
// none; then every built level, the fixture level and the launcher's pages.
//
// A level's rooms must be drawn rooms (roomsAreDrawn): each in a theme, its
// ways into close-ups drawn pieces, no name plates under pictograms; over each
// drawn hotspot its name shows beside the pointer inside its pill
// (pointerNamesFit).
//
// A level is looked at in every scene's first state (each scene shown straight
// after a fresh load) and in every state its walkthrough.play passes through
// (before each line, once the game is idle; each picture once). Its faults
// print one a line: the level, the scene and when, then the objects.
//
// One level and its faults:
//     build/bin/look_tests --gtest_filter='*/level20'
// ('*/launcher' for the launcher's pages, '*/fixture' for the fixture level),
// or: ctest --test-dir build -R 'LookCheck.*level20' -V
//
// Every level is drawn: a fault anywhere fails, and a level that is not built
// fails too, since it cannot be looked at.

#include "tests/look/look_check.h"

#include "tests/engine/harness.h"
#include "tests/every_level/loaded_level.h"

#include "app/escape-play/host.h"
#include "engine/game_mc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;
using plat::Painter;
using plat::Stage;

// ---------------------------------------------------------------- the rules on small scenes

// A scene of its own: clips drawing what a case gives, on a stage.
struct Sketch {
    plat::Library lib;
    Stage stage;
    ClipPtr scene;
    std::vector<Clip*> drops;
    ClipPtr menu;

    Sketch() {
        scene = lib.create("scene", "gameMc");
        stage.root().addChild(scene);
    }
    // A clip of the scene (or of `in`) drawing `draw` at x, y.
    Clip& add(const std::string& name, double x, double y, std::function<void(Painter&)> draw,
              Clip* in = nullptr) {
        lib.define("sketch." + name).draw = [draw](const Clip&, Painter& p) { draw(p); };
        ClipPtr c = lib.create("sketch." + name, name);
        c->x = x;
        c->y = y;
        (in ? in : scene.get())->addChild(c);
        return *c;
    }
    Clip& button(const std::string& name, double x, double y, std::function<void(Painter&)> draw,
                 Clip* in = nullptr) {
        Clip& c = add(name, x, y, std::move(draw), in);
        c.buttonMode = true;
        return c;
    }
    std::vector<std::string> faults() {
        plat::TextReader texts;
        look::Screen s{scene.get(), drops, menu.get()};
        return look::check(stage, s, texts);
    }
};

const Color kInk = Color::rgb(0x202020);
const Color kPlate = Color::rgb(0xE8DCC0);

// A paper with its words on it: what a clean caption is.
auto paper(const std::string& words) {
    return [words](Painter& p) {
        p.rect({0, 0, 160, 40}, kPlate, {}, 0, 6);
        p.text({0, 0, 160, 40}, words, 18, kInk);
    };
}

TEST(LookRules, ACleanSceneShowsNoFault) {
    Sketch s;
    s.add("room", 0, 0, [](Painter& p) {
        p.rect({0, 0, 1280, 720}, Color::rgb(0x303840)); // the ground, under the column too
        p.rect({16, 16, 1052, 688}, Color::rgb(0x6A5A48));
    });
    s.add("title", 40, 30, paper("White Machine"));
    // Two lines set one letter size apart: their line boxes overlap, their letters do not.
    s.add("note", 700, 20, [](Painter& p) {
        p.text({0, 0, 300, 20}, "Turn the handle", 20, kInk);
        p.text({0, 20, 300, 20}, "then pull", 20, kInk);
    });
    s.add("shadowed", 400, 30, [](Painter& p) {
        p.text({2, 2, 300, 40}, "A shadowed sign", 24, Color::rgb(0x000000, 120));
        p.text({0, 0, 300, 40}, "A shadowed sign", 24, kInk);
    });
    Clip& cabinet = s.button("cabinet", 100, 200, [](Painter& p) { p.rect({0, 0, 300, 300}, kPlate); });
    cabinet.mouseChildren = true;
    s.button(
        "knob", 250, 100, [](Painter& p) { p.circle(0, 0, 12, kInk); }, &cabinet); // inside the cabinet
    s.button("door", 500, 200, [](Painter& p) { p.rect({0, 0, 200, 300}, kPlate); });
    s.button("keyhole", 580, 320, [](Painter& p) {
        p.ellipse({0, 0, 20, 30}, kInk);
    }); // on the door, over it
    // Two cupboard doors meeting in the middle, their outlines touching, and a
    // box shut in behind them.
    s.button("box", 140, 560, [](Painter& p) { p.rect({0, 0, 60, 40}, kInk); });
    s.button("leftDoor", 100, 520, [](Painter& p) { p.rect({0, 0, 100, 150}, kPlate, kInk, 4); });
    s.button("rightDoor", 200, 520, [](Painter& p) { p.rect({0, 0, 100, 150}, kPlate, kInk, 4); });
    // A switch whose press part is an unseen area over the switch's own picture.
    Clip& lever = s.add("switch", 400, 560, [](Painter& p) { p.rect({0, 0, 60, 100}, kPlate); });
    s.button(
        "press", 0, 0,
        [](Painter& p) {
            p.rect({0, 0, 60, 100}, Color{});
        },
        &lever);
    Clip& hole = s.add("hole", 800, 400, [](Painter& p) { p.ellipse({0, 0, 60, 40}, kInk); });
    s.drops.push_back(&hole);
    s.add("mcContent", 1080, 80, [](Painter& p) { p.rect({0, 0, 180, 540}, Color::rgb(0x444444)); });
    s.button("btnMute", 1080, 658, [](Painter& p) { p.rect({0, 0, 50, 50}, kInk); });
    EXPECT_EQ(s.faults(), std::vector<std::string>{});
}

// Each scene shows one fault, and the line names what is wrong.
TEST(LookRules, EachFaultIsReportedNamingItsObjects) {
    struct Case {
        const char* what;
        std::function<void(Sketch&)> build;
        std::vector<const char*> said; // what the one fault line says
    };
    const Case cases[] = {
        {"two texts overlap",
         [](Sketch& s) {
             s.add("sign", 100, 100, [](Painter& p) { p.text({0, 0, 200, 30}, "Open the box", 20, kInk); });
             s.add("label", 150, 108, [](Painter& p) { p.text({0, 0, 200, 30}, "Green lock", 20, kInk); });
         },
         {"two texts overlap", "\"Open the box\" (sign)", "\"Green lock\" (label)"}},
        {"a text over its plate's edge",
         [](Sketch& s) {
             s.add("tag", 100, 100, [](Painter& p) {
                 p.rect({40, 0, 80, 30}, kPlate);
                 p.text({0, 0, 200, 30}, "A long caption", 18, kInk);
             });
         },
         {"runs off its plate", "\"A long caption\" (tag)", "tag's shape at 140,100 80 x 30"}},
        {"a text wider than its box",
         [](Sketch& s) {
             s.add("note", 100, 100, [](Painter& p) {
                 p.text({0, 0, 60, 24}, "Much too long for it", 18, kInk);
             });
         },
         {"does not fit its box", "\"Much too long for it\" (note)", "has 60 x 24"}},
        {"an internal name",
         [](Sketch& s) { s.add("caption", 100, 100, paper("Look at zoom12")); },
         {"internal name (zoom12)", "(caption)"}},
        {"a hotspot with nothing drawn",
         [](Sketch& s) { s.button("ghost", 100, 100, [](Painter& p) {
                             p.rect({0, 0, 120, 80}, Color{});
                         }); },
         {"takes a press where it shows nothing", "ghost (0% of it drawn)"}},
        {"a drop area with nothing drawn",
         [](Sketch& s) {
             s.drops.push_back(&s.add("slot", 100, 100, [](Painter& p) {
                 p.rect({0, 0, 120, 80}, Color{});
             }));
         },
         {"takes a drop where it shows nothing", "slot"}},
        {"two buttons side by side, overlapping",
         [](Sketch& s) {
             s.button("left", 100, 100, [](Painter& p) { p.rect({0, 0, 120, 80}, kPlate); });
             s.button("right", 180, 120, [](Painter& p) { p.rect({0, 0, 120, 80}, kInk); });
         },
         {"cover each other", "left at 100,100 120 x 80 and right at 180,120 120 x 80"}},
        {"a piece under the strip",
         [](Sketch& s) {
             s.add("mcContent", 1080, 80, [](Painter& p) { p.rect({0, 0, 180, 540}, kInk); });
             s.add("wardrobe", 980, 200, [](Painter& p) { p.rect({0, 0, 140, 300}, kPlate); });
         },
         {"under the strip or the buttons", "wardrobe (to x 1120)"}},
        {"a page's text under the menu button",
         [](Sketch& s) {
             s.add("heading", 1100, 20, [](Painter& p) { p.text({0, 0, 160, 40}, "Score", 24, kInk); });
             s.lib.define("menu").draw = [](const Clip&, Painter& p) { p.rect({0, 0, 60, 52}, kInk); };
             s.menu = s.lib.create("menu", "menubtn");
             s.menu->x = 1212;
             s.menu->y = 10;
             s.stage.root().addChild(s.menu);
         },
         {"under the menu button", "heading"}},
    };
    for (const Case& k : cases) {
        Sketch s;
        k.build(s);
        std::vector<std::string> faults = s.faults();
        ASSERT_EQ(faults.size(), 1u) << k.what << ": " << testing::PrintToString(faults);
        for (const char* words : k.said)
            EXPECT_NE(faults[0].find(words), std::string::npos) << k.what << ": " << faults[0];
    }
}

// A scrolled-out slot, a hidden clip and a text under an opaque cover are not seen.
TEST(LookRules, WhatDoesNotShowIsNotLookedAt) {
    Sketch s;
    Clip& window = s.add("window", 100, 100, [](Painter& p) { p.rect({0, 0, 200, 100}, kPlate); });
    window.clipRect = plat::Rect{0, 0, 200, 100};
    s.button(
        "outOfView", 0, 150,
        [](Painter& p) {
            p.rect({0, 0, 100, 40}, Color{});
        },
        &window);
    s.add("hidden", 100, 300, [](Painter& p) { p.text({0, 0, 100, 30}, "pt3", 18, kInk); }).visible = false;
    s.add("under", 400, 300, [](Painter& p) { p.text({0, 0, 100, 30}, "zoom", 18, kInk); });
    s.add("cover", 380, 280, [](Painter& p) { p.rect({0, 0, 200, 100}, kPlate); });
    EXPECT_EQ(s.faults(), std::vector<std::string>{});
}

TEST(LookRules, InternalNamesAreNamesNotWords) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"zoom12", {"zoom12"}},    {"Zoom", {"Zoom"}},         {"Back to main2", {"main2"}},
        {"Take pt3.", {"pt3"}},    {"opMc", {"opMc"}},         {"inerWindow open", {"inerWindow"}},
        {"hitArea", {"hitArea"}},  {"hit", {"hit"}},           {"room_copy", {"room_copy"}},
        {"Symbol", {"Symbol"}},    {"symbol2", {"symbol2"}},   {"Symbol 12", {"Symbol"}},
        {"Symbol board", {}},      {"White Machine", {}},      {"The main hall", {}},
        {"a copy of the map", {}}, {"Hit the bell twice", {}}, {"the symbol on the door", {}},
        {"Optimal 3 points", {}},  {"Chipmunk", {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(look::internalNames(k.text), k.names) << k.text;
}

// ---------------------------------------------------------------- every level and page

// The targets of the scene's drop rules (or their hit parts) that take a drop now.
std::vector<Clip*> dropAreas(engine::GameMc& g) {
    std::vector<Clip*> out;
    std::string label = g.currentLabel();
    for (const engine::DropRow& row : g.config().drops)
        for (const engine::DropRuleSpec& r : row.rules) {
            if (r.scene != label || (!r.guardFlag.empty() && g.flag(r.guardFlag))) continue;
            ClipPtr target = r.target.empty() ? nullptr : g.find(r.target);
            if (target && r.targetFrame > 0 && target->currentFrame() != r.targetFrame) continue;
            if (target && !r.stageLabel.empty() && target->currentLabel() != r.stageLabel) continue;
            ClipPtr area = r.hitOnScene                   ? g.find(r.hitPart)
                           : !r.hitPart.empty() && target ? target->find(r.hitPart)
                                                          : target;
            if (area && std::find(out.begin(), out.end(), area.get()) == out.end()) out.push_back(area.get());
        }
    return out;
}

// Every fault seen, once, with where it was first seen.
class Faults {
  public:
    void look(Stage& stage, Clip* scene, const Clip* menu, const std::string& where,
              const std::string& when) {
        if (!pictures_.insert(stage.displayFingerprint()).second) return;
        look::Screen screen{scene, {}, menu};
        if (auto* g = dynamic_cast<engine::GameMc*>(scene)) screen.dropAreas = dropAreas(*g);
        for (const std::string& f : look::check(stage, screen, texts_))
            if (seen_.insert(sameAs(f)).second) lines.push_back(where + " (" + when + "): " + f);
    }
    std::vector<std::string> lines;
    size_t screens() const { return pictures_.size(); }

  private:
    // A fault of an item's strip slot is the item's, whichever slot holds it.
    static std::string sameAs(std::string fault) {
        static const std::regex slot("mcContainer\\.i[0-9]+");
        return std::regex_replace(fault, slot, "mcContainer.slot");
    }

    plat::TextReader texts_;
    std::set<std::string> seen_;
    std::set<uint64_t> pictures_;
};

std::string levelName(int n) {
    return (n < 10 ? "level0" : "level") + std::to_string(n);
}

// A drawn level's rooms are places, not panels of buttons: each names the
// theme it is drawn in, each way into a close-up is a drawn piece, and no
// pictogram stands in a room with a name plate under it.
void roomsAreDrawn(const engine::LevelConfig& config, const std::string& level, Faults& faults) {
    for (const engine::SceneEntry& e : config.scenes) {
        if (e.kind != engine::SceneKind::Room || e.label.empty()) continue;
        std::string where = level + ", " + e.label + ": ";
        if (e.theme.empty()) faults.lines.push_back(where + "a room of buttons: it is drawn in no theme");
        for (const engine::Hotspot& h : e.hotspots)
            if (h.look == engine::HotspotLook::Doorway && !h.piece.named())
                faults.lines.push_back(where + h.name + " is a button, not a drawn piece");
        for (const engine::Furniture& f : e.furniture)
            if (!f.caption.empty())
                faults.lines.push_back(where + "a name plate \"" + f.caption + "\" under a pictogram");
    }
}

// A point of the clip where it takes the press itself (or something in it does).
std::optional<plat::Point> pressPoint(Stage& stage, Clip& c) {
    plat::Rect b = c.stageBounds();
    for (int n = 1; n <= 9; n += 2)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                plat::Point p{b.x + b.w * (i + 0.5) / n, b.y + b.h * (j + 0.5) / n};
                Clip* hit = stage.hitTest(p);
                if (hit && c.contains(hit)) return p;
            }
    return std::nullopt;
}

// Whether a point lies in a pill: a rectangle with half-round ends.
bool inPill(const plat::Rect& pill, plat::Point p) {
    double r = pill.h / 2;
    if (p.y < pill.y - 0.5 || p.y > pill.bottom() + 0.5) return false;
    double cx = std::clamp(p.x, pill.x + r, pill.right() - r), cy = pill.y + r;
    return std::hypot(p.x - cx, p.y - cy) <= r + 0.5;
}

// Over each hotspot of a drawn scene its name shows beside the pointer, on
// one line, its letters inside its pill.
void pointerNamesFit(everylevel::LoadedLevel& lv, const engine::SceneEntry& e, const std::string& where,
                     plat::TextReader& texts, Faults& faults) {
    engine::GameMc& g = lv.g();
    ClipPtr name = g.child("pointerName");
    if (!name || lv.root->config().themeOf(e).empty()) return;
    for (const engine::Hotspot& h : e.hotspots) {
        ClipPtr spot = h.caption.empty() ? nullptr : g.child(h.name);
        std::optional<plat::Point> at =
            spot && spot->visibleOnStage() ? pressPoint(*lv.stage, *spot) : std::nullopt;
        if (!at) continue;
        lv.stage->pointerMove(*at);
        if (name->text() == h.caption && name->visibleOnStage()) {
            auto& field = static_cast<plat::TextField&>(*name);
            plat::Rect pill = name->stageMatrix().mapRect({0, 0, field.width, field.height});
            for (const plat::DrawnText& t : texts.read(*lv.stage)) {
                if (t.owner != name.get()) continue;
                const plat::Rect& l = t.ink;
                plat::Point corners[] = {
                    {l.x, l.y}, {l.right(), l.y}, {l.x, l.bottom()}, {l.right(), l.bottom()}};
                bool oneLine = t.box.h < 1.6 * t.size;
                if (!oneLine || !std::all_of(std::begin(corners), std::end(corners),
                                             [&](plat::Point p) { return inPill(pill, p); }))
                    faults.lines.push_back(where + ": the name beside the pointer runs off its pill: \"" +
                                           h.caption + "\" (" + h.name + ")");
            }
        }
        lv.stage->pointerLeave();
    }
}

// Each scene of the level's table shown straight after a fresh load.
void firstStates(everylevel::LoadedLevel& lv, const std::string& level, Faults& faults) {
    ASSERT_TRUE(lv.root) << level << " did not load";
    roomsAreDrawn(lv.root->config(), level, faults);
    plat::TextReader texts;
    lv.wait(1500);
    for (const engine::SceneEntry& e : lv.root->config().scenes) {
        if (e.label.empty()) continue;
        lv.g().go(e.label);
        lv.wait(1500);
        faults.look(*lv.stage, &lv.g(), nullptr, level + ", " + lv.g().currentLabel(), "first state");
        pointerNamesFit(lv, e, level + ", " + e.label, texts, faults);
    }
}

// The launcher's host screen with the launcher's menu button, as the walkthrough sees it.
class LookingHost : public escape_play::LauncherHost {
  public:
    explicit LookingHost(Faults& faults) : faults_(faults) {}
    // The splash shows only until the player's first wait: it is looked at as the launcher starts.
    void start(Stage& stage, plat::Services& services) override {
        LauncherHost::start(stage, services);
        look(stage, "launch");
    }
    void look(Stage& stage, const std::string& when) {
        launcher::Main* main = launcher();
        std::string where = level() ? levelName(level()) + ", " + sceneLabel()
                            : main->screen() == "level"
                                ? "launcher, level select page " + std::to_string(main->page())
                                : "launcher, " + main->screen();
        ClipPtr menu = main->clip().find("menubtn");
        faults_.look(stage, sceneClip(), menu && menu->visibleOnStage() ? menu.get() : nullptr, where, when);
    }

  private:
    Faults& faults_;
};

play::PlayerOptions looking(std::function<void(Stage&, const std::string&)> look) {
    play::PlayerOptions opts;
    opts.levelsDir = ESCAPE_LEVELS_DIR;
    opts.out = [](const std::string&) {};
    opts.onIdle = [look](Stage& stage, int line) { look(stage, "walkthrough line " + std::to_string(line)); };
    return opts;
}

void lookAtLevel(int n, Faults& faults) {
    std::string level = levelName(n);
    {
        everylevel::LoadedLevel lv(n);
        firstStates(lv, level, faults);
    }
    LookingHost host(faults);
    play::PlayerOptions opts =
        looking([&](Stage& stage, const std::string& when) { host.look(stage, when); });
    std::string script = std::string(LOOK_SOURCE_DIR) + "/levels/" + level + "/walkthrough.play";
    play::PlayResult r = play::runScriptFile(script, host, opts);
    EXPECT_EQ(r.exitCode, 0) << script << ":" << r.line << ": " << r.message;
}

void lookAtFixture(Faults& faults) {
    {
        everylevel::LoadedLevel lv(30, FIXTURE_MODULES_DIR);
        firstStates(lv, "fixture", faults);
    }
    enginetest::FixtureHost host;
    play::PlayerOptions opts = looking([&](Stage& stage, const std::string& when) {
        faults.look(stage, host.sceneClip(), nullptr, "fixture, " + host.sceneLabel(), when);
    });
    std::string script = std::string(LOOK_SOURCE_DIR) + "/tests/fixtures/walkthrough.play";
    play::PlayResult r = play::runScriptFile(script, host, opts);
    EXPECT_EQ(r.exitCode, 0) << script << ":" << r.line << ": " << r.message;
}

// The splash, the title page, the five pages of the level select, and the host
// screen with the first built level's title page and its menu open.
void lookAtLauncher(Faults& faults) {
    LookingHost host(faults);
    play::PlayerOptions opts =
        looking([&](Stage& stage, const std::string& when) { host.look(stage, when); });
    std::vector<int> built = everylevel::builtLevels();
    std::string script = "launch\ntap playbtn\ntap nextbtn\ntap nextbtn\ntap nextbtn\ntap nextbtn\n";
    if (!built.empty()) script += "open " + std::to_string(built.front()) + "\ntap menubtn\n";
    play::PlayResult r = play::runScript(script, host, opts);
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
}

std::vector<std::string> everyName() {
    std::vector<std::string> out = {"launcher", "fixture"};
    for (int n = 4; n <= 30; ++n)
        out.push_back(levelName(n));
    return out;
}

class LookCheck : public testing::TestWithParam<std::string> {};

TEST_P(LookCheck, Screens) {
    const std::string& name = GetParam();
    Faults faults;
    if (name == "launcher") {
        lookAtLauncher(faults);
    } else if (name == "fixture") {
        lookAtFixture(faults);
    } else {
        int n = std::stoi(name.substr(5));
        plat::ModuleLoader loader(ESCAPE_LEVELS_DIR);
        if (!loader.installed(n)) {
            ADD_FAILURE() << name << " is not built, so it cannot be looked at";
            return;
        }
        lookAtLevel(n, faults);
    }
    std::printf("%s: %zu screens looked at, %zu faults\n", name.c_str(), faults.screens(),
                faults.lines.size());
    for (const std::string& line : faults.lines)
        ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Every, LookCheck, testing::ValuesIn(everyName()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
