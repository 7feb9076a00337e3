// The launcher over the tiny test levels: start-up, the level select, opening,
// watching and unloading a level, the in-level menu, the back key and the
// link buttons; and the road of one level played by headless-player scripts.

#include "app/escape-play/host.h"
#include "app/player/player.h"
#include "engine/probe.h"
#include "launcher/main.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "tests/store/unwritable_vfs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using launcher::Main;
using launcher::MainOptions;
using plat::Clip;

namespace {

const std::string kLevelsDir = LAUNCHER_TEST_LEVELS_DIR;

MainOptions noSplash() {
    MainOptions o;
    o.splash = false;
    return o;
}

// True while the level's library is mapped into the process.
bool moduleMapped(int level) {
    std::string path = kLevelsDir + "/level-" + std::to_string(level) + ".so";
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return false;
    dlclose(h);
    return true;
}

// Log lines of a test, kept instead of printed.
class LogCapture {
  public:
    LogCapture() {
        plat::log::setSink([this](plat::log::Level, const std::string& s) { lines.push_back(s); });
    }
    ~LogCapture() { plat::log::setSink(nullptr); }
    bool has(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// The launcher on a stage of its own, with the test levels installed.
class Rig {
  public:
    explicit Rig(MainOptions options = noSplash(), const std::string& dbPath = {},
                 const std::string& levelsDir = kLevelsDir, const std::string& vfs = {})
        : stores(dbPath, vfs), loader(levelsDir), services(stores, sound, browser, loader), stage(&services) {
        stage.onFrameEnd([this] { stores.commit(); });
        services.quit = [this] { ++quits; };
        main = std::make_unique<Main>(stage, services, options);
    }

    Clip* find(const std::string& path) { return stage.root().find(path).get(); }
    plat::Point centre(Clip& c) {
        plat::Rect b = c.stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    void press(const std::string& path) {
        Clip* c = find(path);
        ASSERT_NE(c, nullptr) << path;
        stage.pointerDown(centre(*c));
    }
    void tap(const std::string& path) {
        Clip* c = find(path);
        ASSERT_NE(c, nullptr) << path;
        plat::Point p = centre(*c);
        ASSERT_TRUE(c->contains(stage.hitTest(p))) << path << " does not take the press";
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    void frames(int n) { stage.advance(n * 1000.0 / plat::kFrameRate); }
    bool takesPress(const std::string& path) {
        Clip* c = find(path);
        return c && c->visibleOnStage() && c->contains(stage.hitTest(centre(*c)));
    }
    void openLevel(int level) {
        tap("playbtn");
        while (main->page() < Main::pageOf(level))
            tap("nextbtn");
        tap("lev" + std::to_string(level));
    }

    plat::StoreFile stores;
    plat::Sound sound;
    plat::RecordingBrowser browser;
    plat::ModuleLoader loader;
    plat::Services services;
    plat::Stage stage;
    int quits = 0;
    std::unique_ptr<Main> main;
};

play::PlayResult playScript(const std::string& script, std::vector<std::string>* out = nullptr) {
    escape_play::LauncherHost host;
    play::PlayerOptions options;
    options.levelsDir = kLevelsDir;
    options.out = [out](const std::string& s) {
        if (out) out->push_back(s);
    };
    return play::runScript(script, host, options);
}

// ---------------------------------------------------------------- start-up

TEST(LauncherStartup, SplashRunsOutOnTheTitlePage) {
    Rig rig(MainOptions{});
    EXPECT_EQ(rig.main->screen(), "splash");
    rig.stage.advance(1000);
    EXPECT_EQ(rig.main->screen(), "splash");
    rig.stage.advance(600);
    EXPECT_EQ(rig.main->screen(), "mainpage");
    EXPECT_TRUE(rig.takesPress("playbtn"));
}

TEST(LauncherStartup, TapSkipsTheSplash) {
    Rig rig(MainOptions{});
    rig.tap("splashMc");
    EXPECT_EQ(rig.main->screen(), "mainpage");
    // The splash's own timer died with it: nothing moves the title page later.
    rig.tap("playbtn");
    rig.stage.advance(2000);
    EXPECT_EQ(rig.main->screen(), "level");
}

// A save that can be read but not written: the title page tells it once a
// run, and the level select shows what the save holds.
TEST(LauncherStartup, UnwritableSaveIsToldOnceOnTheTitlePage) {
    store_test::registerUnwritableVfs();
    const fs::path dir = fs::temp_directory_path() / ("launcher-unwritable-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string db = (dir / "escape.db").string();
    {
        plat::StoreFile f(db);
        f.open(launcher::kProfileModule, launcher::kProfileStore).set("completed1", true);
    }
    {
        LogCapture log;
        Rig rig(noSplash(), db, kLevelsDir, store_test::kReadOnlyVfs);
        Clip* notice = rig.find("saveNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->visibleOnStage());
        EXPECT_EQ(notice->var("text").asText(), "Progress cannot be saved: the save file cannot be written.");
        rig.tap("playbtn");
        EXPECT_TRUE(rig.find("lev1")->var("done").asBool());
        rig.tap("backbtn");
        EXPECT_EQ(rig.main->screen(), "mainpage");
        EXPECT_FALSE(rig.find("saveNotice")->visible);
    }
    Rig writable(noSplash(), db);
    EXPECT_FALSE(writable.find("saveNotice")->visible);
    EXPECT_TRUE(writable.main->completed(1));
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- level select

TEST(LauncherLevelSelect, ButtonsShowWhatIsInstalledAndCompleted) {
    Rig rig;
    rig.stores.open("launcher", "room1").set("completed2", true);
    rig.tap("playbtn");
    struct Case {
        int level;
        bool available, done;
    };
    // 1, 2 and 4 are modules, 3 is a file that is no library, 5 is missing.
    for (Case c : {Case{1, true, false}, Case{2, true, true}, Case{3, false, false}, Case{4, true, false},
                   Case{5, false, false}}) {
        std::string name = "lev" + std::to_string(c.level);
        Clip* b = rig.find(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->var("num").asInt(), c.level) << name;
        EXPECT_EQ(b->var("avail").asBool(), c.available) << name;
        EXPECT_EQ(b->var("done").asBool(), c.done) << name;
        EXPECT_EQ(rig.takesPress(name), c.available) << name;
    }
}

TEST(LauncherLevelSelect, FivePagesOfSixWithArrowsAtTheEnds) {
    Rig rig;
    rig.tap("playbtn");
    for (int page = 1; page <= launcher::kPageCount; ++page) {
        ASSERT_EQ(rig.main->page(), page);
        for (int n = 1; n <= launcher::kLevelCount; ++n)
            EXPECT_EQ(rig.find("lev" + std::to_string(n))->visibleOnStage(), Main::pageOf(n) == page)
                << "level " << n << " on page " << page;
        EXPECT_EQ(rig.takesPress("prevbtn"), page > 1) << page;
        EXPECT_EQ(rig.takesPress("nextbtn"), page < launcher::kPageCount) << page;
        if (page < launcher::kPageCount) rig.tap("nextbtn");
    }
    rig.main->showPagefn(launcher::kPageCount + 1);
    EXPECT_EQ(rig.main->page(), launcher::kPageCount);
    rig.tap("prevbtn");
    EXPECT_EQ(rig.main->page(), launcher::kPageCount - 1);
    rig.tap("backbtn");
    EXPECT_EQ(rig.main->screen(), "mainpage");
}

// ---------------------------------------------------------------- opening and watching a level

TEST(LauncherLevel, OpeningHostsTheRootAndTheCoverGoes) {
    struct Case {
        int level;
        bool hiddenAtOnce; // level 1 hides the cover itself, level 2 leaves it to the launcher
    };
    for (Case c : {Case{1, true}, Case{2, false}}) {
        Rig rig;
        rig.openLevel(c.level);
        ASSERT_TRUE(rig.main->levelLoaded()) << c.level;
        EXPECT_EQ(rig.main->lev, c.level);
        EXPECT_EQ(rig.main->screen(), "game");
        EXPECT_EQ(rig.main->levelRoot()->parent(), rig.find("gameHolder"));
        ASSERT_NE(rig.main->probe(), nullptr);
        EXPECT_TRUE(rig.main->probe()->titleShown());
        Clip* cover = rig.find("LoaderAnim");
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->visible, !c.hiddenAtOnce) << c.level;
        rig.frames(1);
        EXPECT_FALSE(cover->visible) << c.level;
        EXPECT_FALSE(cover->isPlaying()) << c.level;
        // The menu button stands over the level and takes presses there.
        EXPECT_TRUE(rig.takesPress("menubtn"));
    }
}

// The end page stays with the level loaded; the completion is recorded on the
// frame that sees it, once, however long the page shows.
TEST(LauncherLevel, EndIsRecordedAtOnceAndTheEndPageStays) {
    LogCapture log;
    Rig rig;
    rig.openLevel(1);
    rig.tap("finishbtn");
    EXPECT_EQ(rig.main->levelScene()->currentLabel(), "end");
    rig.frames(1);
    EXPECT_TRUE(rig.main->completed(1));
    rig.frames(60);
    EXPECT_TRUE(rig.main->levelLoaded());
    EXPECT_EQ(rig.main->screen(), "game");
    EXPECT_EQ(rig.main->levelScene()->currentLabel(), "end");
    EXPECT_TRUE(rig.takesPress("playagnbtn"));
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "level 1 completed"), 1);
}

// Play again starts the level at its title page and the launcher keeps
// watching: the next end records again.
TEST(LauncherLevel, PlayAgainKeepsTheLevelAndTheNextEndCountsAgain) {
    LogCapture log;
    Rig rig;
    rig.openLevel(1);
    rig.tap("finishbtn");
    rig.frames(2);
    rig.tap("playagnbtn");
    rig.frames(30);
    EXPECT_TRUE(rig.main->levelLoaded());
    EXPECT_EQ(rig.main->levelScene()->currentLabel(), "start");
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "level 1 completed"), 1);
    rig.tap("finishbtn");
    rig.frames(2);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "level 1 completed"), 2);
}

// From the end page the back key and the menu's level select both unload the
// module and show the level select, with the level ticked.
TEST(LauncherLevel, LeavingTheEndPageUnloadsAndReturnsToTheLevelSelect) {
    for (bool byBackKey : {true, false}) {
        Rig rig;
        rig.openLevel(1);
        ASSERT_TRUE(moduleMapped(1));
        rig.tap("finishbtn"); // the pointer now rests on a clip the module made
        rig.frames(2);
        if (byBackKey) {
            rig.stage.backKey();
        } else {
            rig.tap("menubtn");
            rig.tap("tolevelbtn");
        }
        rig.frames(1);
        EXPECT_FALSE(rig.main->levelLoaded()) << byBackKey;
        EXPECT_EQ(rig.main->levelRoot(), nullptr) << byBackKey;
        EXPECT_FALSE(moduleMapped(1)) << byBackKey;
        EXPECT_TRUE(rig.main->completed(1)) << byBackKey;
        EXPECT_EQ(rig.main->screen(), "level") << byBackKey;
        EXPECT_TRUE(rig.find("lev1")->var("done").asBool()) << byBackKey;
        // Input and frames go on safely after the module's code is gone.
        rig.stage.pointerMove({5, 5});
        rig.frames(30);
        rig.tap("lev1");
        EXPECT_TRUE(rig.main->levelLoaded()) << byBackKey;
    }
}

TEST(LauncherLevel, CompletionIsOnDiskBeforeTheNextFrame) {
    fs::path dir = fs::temp_directory_path() / ("launcher-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string db = (dir / "escape.db").string();
    {
        Rig rig(noSplash(), db);
        rig.openLevel(1);
        rig.tap("finishbtn");
        // Up to the frame that sees "end" and the unload right after it, no further.
        int64_t stop = rig.stage.nowMicros() + plat::kFrameMicros;
        rig.stage.runUntil(stop);
        ASSERT_TRUE(rig.main->completed(1));
        plat::StoreFile other(db); // as a restarted process would read it
        EXPECT_TRUE(other.open("launcher", "room1").get("completed1").asBool());
    }
    fs::remove_all(dir);
}

// A module that passes the file check but fails to load leaves the level
// select where it was, its button now unavailable.
TEST(LauncherLevel, ModuleThatFailsToLoadTurnsUnavailable) {
    LogCapture log;
    Rig rig;
    rig.openLevel(4);
    EXPECT_EQ(rig.main->screen(), "level");
    EXPECT_FALSE(rig.main->levelLoaded());
    EXPECT_EQ(rig.main->lev, 0);
    EXPECT_TRUE(log.has("made no root clip"));
    EXPECT_FALSE(rig.find("lev4")->var("avail").asBool());
    EXPECT_FALSE(rig.takesPress("lev4"));
    // Still working: another level opens, and the level select shows the failed one so again.
    rig.tap("lev1");
    EXPECT_TRUE(rig.main->levelLoaded());
    rig.main->toLevelfn();
    EXPECT_FALSE(rig.takesPress("lev4"));
    EXPECT_TRUE(rig.takesPress("lev1"));
}

// Cut-short copies of a built module (a download broken off, a full disk) show
// as unavailable; pressed before the check, they killed the game as it loaded.
TEST(LauncherLevel, CutShortModulesAreUnavailable) {
    const fs::path dir = fs::temp_directory_path() / ("levels-cut-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path whole = kLevelsDir + "/level-1.so";
    const uintmax_t size = fs::file_size(whole);
    const uintmax_t cuts[] = {1024, size / 4, size / 2};
    for (int n = 1; n <= 3; ++n) {
        fs::copy_file(whole, dir / ("level-" + std::to_string(n) + ".so"));
        fs::resize_file(dir / ("level-" + std::to_string(n) + ".so"), cuts[n - 1]);
    }
    fs::copy_file(whole, dir / "level-4.so");
    LogCapture log;
    Rig rig(noSplash(), {}, dir.string());
    rig.tap("playbtn");
    for (int n = 1; n <= 3; ++n) {
        std::string name = "lev" + std::to_string(n);
        EXPECT_FALSE(rig.find(name)->var("avail").asBool()) << name;
        EXPECT_FALSE(rig.takesPress(name)) << name;
        // Called as a press would: refused with one line, and nothing moves.
        size_t before = log.lines.size();
        rig.main->openLevelfn(n);
        EXPECT_EQ(log.lines.size(), before + 1) << name;
        EXPECT_TRUE(log.has("cut short")) << name;
        EXPECT_EQ(rig.main->screen(), "level") << name;
        EXPECT_FALSE(rig.main->levelLoaded()) << name;
    }
    rig.tap("lev4");
    EXPECT_TRUE(rig.main->levelLoaded());
    rig.main->toLevelfn();
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- menu and back key

TEST(LauncherMenu, ExitsUnloadWithoutCompletion) {
    struct Case {
        std::string button, screen;
    };
    for (const Case& c : {Case{"tolevelbtn", "level"}, Case{"totitlebtn", "mainpage"}}) {
        Rig rig;
        rig.openLevel(1);
        EXPECT_FALSE(rig.takesPress(c.button));
        rig.tap("menubtn");
        EXPECT_TRUE(rig.main->menuShown());
        rig.tap(c.button);
        EXPECT_EQ(rig.main->screen(), c.screen) << c.button;
        EXPECT_FALSE(rig.main->levelLoaded()) << c.button;
        EXPECT_FALSE(moduleMapped(1)) << c.button;
        EXPECT_FALSE(rig.main->completed(1)) << c.button;
        rig.frames(5);
    }
}

TEST(LauncherMenu, ResumeClosesThePanelAndKeepsTheLevel) {
    Rig rig;
    rig.openLevel(1);
    rig.tap("menubtn");
    rig.tap("resumebtn");
    EXPECT_FALSE(rig.main->menuShown());
    EXPECT_TRUE(rig.main->levelLoaded());
    EXPECT_TRUE(rig.takesPress("finishbtn"));
}

TEST(LauncherBackKey, ActsByScreen) {
    Rig rig;
    // Title page: asks; back again (or "No") withdraws the question.
    rig.stage.backKey();
    EXPECT_TRUE(rig.main->quitAsked());
    EXPECT_FALSE(rig.takesPress("playbtn"));
    rig.stage.backKey();
    EXPECT_FALSE(rig.main->quitAsked());
    rig.tap("quitbtn");
    rig.tap("nobtn");
    EXPECT_FALSE(rig.main->quitAsked());
    EXPECT_EQ(rig.quits, 0);
    // Level select: back to the title page.
    rig.tap("playbtn");
    rig.stage.backKey();
    EXPECT_EQ(rig.main->screen(), "mainpage");
    // In a level: the menu, and back again closes it.
    rig.openLevel(1);
    rig.frames(1);
    rig.stage.backKey();
    EXPECT_TRUE(rig.main->menuShown());
    rig.stage.backKey();
    EXPECT_FALSE(rig.main->menuShown());
    EXPECT_TRUE(rig.main->levelLoaded());
    // Quitting for real.
    rig.tap("menubtn");
    rig.tap("totitlebtn");
    rig.stage.backKey();
    rig.tap("yesbtn");
    EXPECT_EQ(rig.quits, 1);
}

// ---------------------------------------------------------------- link buttons

TEST(LauncherLinks, ButtonsOpenTheirAddressOnPress) {
    Rig rig;
    const char* names[] = {"devbtn", "game1btn", "game2btn", "game3btn"};
    std::vector<std::string> want = {"https://example.com/developer", "https://example.com/games/1",
                                     "https://example.com/games/2", "https://example.com/games/3"};
    for (const char* n : names) {
        rig.press(n); // the pointer going down is enough
        rig.stage.pointerUp(rig.stage.pointer());
    }
    EXPECT_EQ(rig.browser.opened(), want);
    EXPECT_EQ(rig.main->screen(), "mainpage");
}

TEST(LauncherLinks, SettingsFileOverridesThePlaceholders) {
    LogCapture log;
    auto s = launcher::LinkSettings::parse("# our pages\n"
                                           "  developer = https://dev.example.org/us  \n"
                                           "game2=https://games.example.org/two\n"
                                           "game2.title=Second Room\n"
                                           "game9=https://nowhere.example.org\n"
                                           "no equals sign here\n"
                                           "game3=\n");
    EXPECT_EQ(s.developer.address, "https://dev.example.org/us");
    EXPECT_EQ(s.developer.title, "Developer");
    EXPECT_EQ(s.games[0].address, "https://example.com/games/1");
    EXPECT_EQ(s.games[1].address, "https://games.example.org/two");
    EXPECT_EQ(s.games[1].title, "Second Room");
    EXPECT_EQ(s.games[2].address, "https://example.com/games/3");
    EXPECT_EQ(log.lines.size(), 3u); // game9, the line without '=', the empty game3
}

TEST(LauncherLinks, TitlePageReadsTheSettingsFile) {
    fs::path file = fs::temp_directory_path() / ("links-" + std::to_string(::getpid()) + ".conf");
    std::ofstream(file) << "game1=https://games.example.org/one\ngame1.title=First\n";
    MainOptions options = noSplash();
    options.linksFile = file.string();
    Rig rig(options);
    EXPECT_EQ(rig.find("game1btn")->var("caption").asText(), "First");
    rig.press("game1btn");
    EXPECT_EQ(rig.browser.opened(), std::vector<std::string>{"https://games.example.org/one"});
    fs::remove(file);
}

// A title is cut to what its button holds, between words, with an ellipsis;
// wide letters take more room than narrow ones (at size 10 a line of width 50
// holds six "a" but four "M").
TEST(LauncherLinks, TitlesAreCutToWhatTheButtonHolds) {
    struct Case {
        std::string title;
        double width;
        size_t lines;
        std::string fitted;
    };
    const Case cases[] = {
        {"bean soup", 70, 2, "bean soup"},
        {"  bean   soup  ", 70, 2, "bean soup"},
        {"bean soup", 50, 2, "bean\nsoup"},
        {"bean soup goose duck", 50, 2, "bean\nsoup…"},
        {"bean soup", 50, 1, "bean…"},
        {"abcdea bc", 50, 1, "abcde…"},       // the full line gives way to the ellipsis
        {"abcdeabcdeabcde", 50, 2, "abcde…"}, // a word wider than a line
        {"bean abcdeabcdeabcde", 50, 2, "bean\nabcde…"},
        {"aaaaaa", 50, 2, "aaaaaa"},
        {"MMMMMM", 50, 2, "MMM…"},
        {"éééééééé", 40, 2, "ééé…"}, // characters, not bytes
        {"", 50, 2, ""},
        {std::string(33000, 'x'), 50, 2, "xxxxx…"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(launcher::fitTitle(c.title, c.width, 10, c.lines), c.fitted) << c.title.substr(0, 30);
}

// Whatever the file says, a caption is a few short lines by the time it is drawn.
TEST(LauncherLinks, LongTitleIsCutBeforeItIsDrawn) {
    fs::path file = fs::temp_directory_path() / ("links-long-" + std::to_string(::getpid()) + ".conf");
    std::string words;
    while (words.size() < 33000)
        words += "Escape ";
    std::ofstream(file) << "game1.title=" << words << "\ngame2.title=" << std::string(25000, 'W') << "\n";
    MainOptions options = noSplash();
    options.linksFile = file.string();
    Rig rig(options);
    for (const char* name : {"game1btn", "game2btn"}) {
        Clip* b = rig.find(name);
        ASSERT_NE(b, nullptr);
        EXPECT_LE(b->var("caption").asText().size(), 3 * launcher::LinkSettings::kTitleLimit) << name;
        int texts = 0;
        for (const plat::Shape& shape : b->shapes()) {
            if (shape.kind != plat::ShapeKind::Text) continue;
            ++texts;
            EXPECT_LE(shape.text.size(), 40u) << name << ": " << shape.text;
            EXPECT_LE(std::count(shape.text.begin(), shape.text.end(), '\n'), 1) << name;
            EXPECT_NE(shape.text.find("…"), std::string::npos) << name << ": " << shape.text;
        }
        EXPECT_EQ(texts, 1) << name;
    }
    fs::remove(file);
}

// links.conf comes from outside: only a regular file is read, at most 64 KiB of
// it in whole lines, each refusal in one line; a byte-order mark is skipped.
TEST(LauncherLinks, SettingsFileFromOutside) {
    const fs::path dir = fs::temp_directory_path() / ("links-outside-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "bom.conf") << "\xEF\xBB\xBFgame1=https://games.example.org/one\n";
    {
        std::ofstream big(dir / "big.conf");
        big << "game2=https://games.example.org/two\n";
        while (big.tellp() < std::streamoff(launcher::LinkSettings::kMaxFileBytes - 10))
            big << "# padding padding padding padding padding padding padding\n";
        big << "game3=https://games.example.org/three-cut-at-the-limit\n";
        big << "game1=https://games.example.org/past-the-limit\n";
    }
    ASSERT_EQ(::mkfifo((dir / "fifo.conf").c_str(), 0600), 0);
    fs::create_directories(dir / "folder.conf");

    struct Case {
        std::string file;
        std::string game1, game2, game3;
        size_t logged; // warnings
    };
    const std::string one = "https://games.example.org/one", two = "https://games.example.org/two";
    const std::string p1 = "https://example.com/games/1", p2 = "https://example.com/games/2",
                      p3 = "https://example.com/games/3";
    const Case cases[] = {
        {(dir / "bom.conf").string(), one, p2, p3, 0},
        {(dir / "big.conf").string(), p1, two, p3, 1},
        {(dir / "fifo.conf").string(), p1, p2, p3, 1},
        {(dir / "folder.conf").string(), p1, p2, p3, 1},
        {"/dev/zero", p1, p2, p3, 1},
        {(dir / "missing.conf").string(), p1, p2, p3, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        plat::log::setSink([&](plat::log::Level level, const std::string& s) {
            if (level != plat::log::Level::Info) warnings.push_back(s);
        });
        launcher::LinkSettings s = launcher::LinkSettings::readFile(c.file);
        plat::log::setSink(nullptr);
        EXPECT_EQ(s.games[0].address, c.game1) << c.file;
        EXPECT_EQ(s.games[1].address, c.game2) << c.file;
        EXPECT_EQ(s.games[2].address, c.game3) << c.file;
        EXPECT_EQ(warnings.size(), c.logged) << c.file << (warnings.empty() ? "" : ": " + warnings[0]);
    }
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- headless-player scripts

TEST(LauncherScripts, PlayToTheEndAndStillCompletedAfterRestart) {
    auto r = playScript("launch\n"
                        "expect label mainpage\n"
                        "tap playbtn\n"
                        "tap nextbtn 4\n"
                        "tap prevbtn 4\n"
                        "open 1\n"
                        "expect label start\n"
                        "expect flag started\n"
                        "tap finishbtn\n"
                        "wait 100\n"
                        "expect completed 1\n"
                        "expect label end\n"
                        "back\n"
                        "expect label level\n"
                        "restart\n"
                        "expect label mainpage\n"
                        "expect completed 1\n"
                        "open 1\n"
                        "expect label start\n");
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
}

TEST(LauncherScripts, LeavingThroughTheMenuAndComingBack) {
    const std::string leave = "launch\n"
                              "open 1\n"
                              "tap menubtn\n"
                              "tap tolevelbtn\n"
                              "expect label level\n"
                              "open 1\n"
                              "back\n"
                              "tap totitlebtn\n"
                              "expect label mainpage\n"
                              "open 2\n"
                              "expect label start\n";
    auto r = playScript(leave);
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
    // Neither exit records the level.
    r = playScript(leave + "expect completed 1\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.line, 12);
}

TEST(LauncherScripts, SplashShowsUntilTappedOrRunOut) {
    auto r = playScript("now launch\n"
                        "now expect label splash\n"
                        "now tap splashMc\n"
                        "expect label mainpage\n");
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
}

TEST(LauncherScripts, MissingOrBrokenModulesChangeNothing) {
    // A module that fails to load: the press is refused with a log line, nothing
    // moves, and its button takes no press after.
    LogCapture log;
    auto r = playScript("launch\n"
                        "tap playbtn\n"
                        "tap lev4\n"
                        "expect label level\n"
                        "open 1\n"
                        "expect label start\n");
    EXPECT_EQ(r.exitCode, 0) << r.line << ": " << r.message;
    EXPECT_TRUE(log.has("made no root clip"));
    r = playScript("launch\ntap playbtn\ntap lev4\ntap lev4\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.line, 4);
    // A file that is no library: its button takes no press at all.
    r = playScript("launch\nopen 3\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.line, 2);
    // A missing module: its button takes no press at all.
    r = playScript("launch\nopen 7\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.line, 2);
    EXPECT_NE(r.message.find("cannot tap level 7"), std::string::npos) << r.message;
}

} // namespace
