#pragma once
// The launcher: the application shell around the level modules.
//
// One clip of class "launcherMc" holds every screen of the launcher as a
// frame: "splash", "mainpage" (the title page), "level" (the level select,
// five pages of six level buttons, unavailable where the module is missing or
// cannot load) and "game" (the host screen). On the host
// screen the level's root clip goes into "gameHolder"; above it stand the
// loading cover "LoaderAnim" (the level root hides it once it is added), the
// menu button "menubtn" and its panel "menuPanel".
//
// While a level is loaded the launcher reads, every frame, the current label
// of the level root's child "gameMc"; the frame that first sees the label "end"
// completes the level: "completed" + N is set in the profile store "room1" and
// committed at once. The end page stays on screen with its score; its play
// again starts the level at its title page (the launcher keeps watching), and
// the menu or the back key unload the module and return to the level select.
//
// A save that cannot be written is told once a run, on the title page
// ("saveNotice"), with the store's reason.
//
// Main owns the loaded module and the level's root clip. A level is unloaded in
// this order: its root leaves the display tree, the stage forgets everything the
// dead clips still own, the launcher's handle goes, and only then the library
// is closed, so that nothing the module made outlives its code.

#include "launcher/links.h"
#include "platform/clip.h"
#include "platform/loader.h"

#include <memory>
#include <set>
#include <string>

namespace plat {
class Stage;
class Services;
class Store;
} // namespace plat

namespace engine {
class LevelProbe;
}

namespace launcher {

constexpr int kLevelCount = 30;
constexpr int kLevelsPerPage = 6;
constexpr int kPageCount = kLevelCount / kLevelsPerPage;
constexpr double kSplashMs = 1500;

// The module name and store name of the launcher's profile.
inline constexpr const char* kProfileModule = "launcher";
inline constexpr const char* kProfileStore = "room1";

struct MainOptions {
    bool splash = true;    // false: start on the title page at once
    std::string linksFile; // the link settings file; empty: placeholders only
};

class Main {
  public:
    Main(plat::Stage& stage, plat::Services& services, MainOptions options = {});
    // Unloads a level still open and takes the launcher off the stage.
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // What is on screen.
    plat::Clip& clip() const { return *clip_; }
    std::string screen() const { return clip_->currentLabel(); }
    int page() const { return page_; }
    static int pageOf(int level) { return (level - 1) / kLevelsPerPage + 1; }
    bool menuShown() const;
    bool quitAsked() const;

    // The level: its number (the one being played, or the last one played),
    // whether its module is loaded, its root clip, its scene clip and its probe.
    int lev = 0;
    bool levelLoaded() const { return module_ != nullptr; }
    plat::Clip* levelRoot() const { return levelRoot_.get(); }
    plat::Clip* levelScene() const;
    engine::LevelProbe* probe() const { return probe_; }

    // The profile.
    bool completed(int level) const;
    const LinkSettings& links() const { return links_; }

    // Handlers of the launcher's controls (the clips call them; tests may too).
    void gotoTitlefn();
    void playfn();
    void showPagefn(int page);
    void openLevelfn(int level);
    void menufn();
    void resumefn();
    void toLevelfn();
    void toTitlefn();
    void backfun();
    void askQuitfn();
    void answerQuitfn(bool yes);
    void moregameclickfun(const std::string& address);

  private:
    void defineClasses();
    void wireTitle(plat::Clip& screen);
    void showSaveNotice(plat::Clip& screen);
    void wireLevelSelect(plat::Clip& screen);
    void wireLevelButton(plat::Clip& button, int level);
    void wireHost(plat::Clip& screen);
    void refreshLevelSelect();
    void watchfun();
    bool levelEndShown() const;
    void unload();
    plat::Clip* part(const std::string& name) const;

    plat::Stage& stage_;
    plat::Services& services_;
    plat::Store& profile_;
    MainOptions options_;
    LinkSettings links_;
    int page_ = 1;
    std::set<int> cannotLoad_; // levels whose module failed to load in this run
    bool saveNoticeShown_ = false;
    int watchedFrames_ = 0;
    bool endSeen_ = false; // the level's end page was showing at the last frame
    // Declared in this order so that the clips go before their classes, and the
    // level's clips before its module.
    plat::Library library_;
    plat::ClipPtr clip_;
    std::unique_ptr<plat::Module> module_;
    plat::ClipPtr levelRoot_;
    engine::LevelProbe* probe_ = nullptr;
};

} // namespace launcher
