#include "launcher/main.h"

#include "engine/probe.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace launcher {

using plat::Clip;
using plat::ClipPtr;
using plat::Event;
using plat::EventType;

Main::Main(plat::Stage& stage, plat::Services& services, MainOptions options)
    : stage_(stage), services_(services), profile_(services.stores.open(kProfileModule, kProfileStore)),
      options_(std::move(options)), links_(LinkSettings::readFile(options_.linksFile)) {
    int done = 0;
    for (int n = 1; n <= kLevelCount; ++n)
        if (completed(n)) ++done;
    plat::log::info("profile " + std::string(kProfileStore) + ": " + std::to_string(done) + " of " +
                    std::to_string(kLevelCount) + " levels completed");

    defineClasses();
    clip_ = library_.create("launcherMc", "launcher");
    stage_.root().addChild(clip_);
    stage_.root().on(
        EventType::Back, "backfun", [this](Event&) { backfun(); }, clip_.get());
    if (!options_.splash) gotoTitlefn();
}

Main::~Main() {
    unload();
    if (clip_) clip_->removeFromParent();
    stage_.purgeDead();
}

Clip* Main::part(const std::string& name) const {
    return clip_->find(name).get();
}

bool Main::menuShown() const {
    Clip* panel = screen() == "game" ? part("menuPanel") : nullptr;
    return panel && panel->visible;
}

bool Main::quitAsked() const {
    Clip* panel = screen() == "mainpage" ? part("quitPanel") : nullptr;
    return panel && panel->visible;
}

Clip* Main::levelScene() const {
    return levelRoot_ ? levelRoot_->child("gameMc").get() : nullptr;
}

bool Main::completed(int level) const {
    return profile_.get("completed" + std::to_string(level)).asBool();
}

// ---------------------------------------------------------------- screens

void Main::gotoTitlefn() {
    clip_->gotoAndStop("mainpage");
}

void Main::playfn() {
    clip_->gotoAndStop("level");
}

void Main::wireTitle(Clip& screen) {
    auto wire = [](Clip* c, const std::string& key, std::function<void()> fn) {
        if (!c) return;
        c->buttonMode = true;
        c->on(EventType::Click, key, [fn](Event&) { fn(); });
    };
    showSaveNotice(screen);
    wire(screen.child("playbtn").get(), "playfn", [this] { playfn(); });
    wire(screen.child("quitbtn").get(), "quitfn", [this] { askQuitfn(); });
    if (Clip* panel = screen.child("quitPanel").get()) {
        wire(panel->child("yesbtn").get(), "yesfn", [this] { answerQuitfn(true); });
        wire(panel->child("nobtn").get(), "nofn", [this] { answerQuitfn(false); });
    }

    // The "More games" row: link buttons react on the pointer going down.
    const LinkButtonSetting* settings[] = {&links_.developer, &links_.games[0], &links_.games[1],
                                           &links_.games[2]};
    const char* names[] = {"devbtn", "game1btn", "game2btn", "game3btn"};
    const char* icons[] = {"🏠", "🎮", "🧩", "🗝️"};
    for (int i = 0; i < 4; ++i) {
        ClipPtr b = screen.child(names[i]);
        if (!b) continue;
        b->setVar("url", settings[i]->address);
        b->setVar("caption", settings[i]->title);
        b->setVar("icon", std::string(icons[i]));
        b->buttonMode = true;
        Clip* self = b.get();
        b->on(EventType::Press, "moregameclickfun",
              [this, self](Event&) { moregameclickfun(self->var("url").asText()); });
    }
}

// A level whose module is not installed, fails the file check or failed to
// load in this run shows as unavailable and takes no press at all.
void Main::wireLevelButton(Clip& b, int n) {
    bool available = !cannotLoad_.count(n) && services_.loader.loadable(n);
    b.setVar("num", n);
    b.setVar("done", completed(n));
    b.setVar("avail", available);
    b.mouseEnabled = available;
    b.buttonMode = available;
    if (available)
        b.on(EventType::Click, "levelfn", [this, n](Event&) { openLevelfn(n); });
    else
        b.off(EventType::Click, "levelfn");
    stage_.markDirty();
}

// Once a run, the first time the title page shows: a save that cannot be
// written (read as it stands, or not at all) is told in a line with its reason.
void Main::showSaveNotice(Clip& screen) {
    Clip* notice = screen.child("saveNotice").get();
    if (!notice) return;
    const std::string& why = services_.stores.notSaved();
    notice->visible = !why.empty() && !saveNoticeShown_;
    if (!notice->visible) return;
    saveNoticeShown_ = true;
    notice->setVar("text", "Progress cannot be saved: " + why + ".");
    stage_.traceLine("launcher: progress cannot be saved: " + why);
}

void Main::wireLevelSelect(Clip& screen) {
    for (int n = 1; n <= kLevelCount; ++n)
        if (ClipPtr b = screen.child("lev" + std::to_string(n))) wireLevelButton(*b, n);
    auto wire = [](Clip* c, const std::string& key, std::function<void()> fn) {
        if (!c) return;
        c->on(EventType::Click, key, [fn](Event&) { fn(); });
    };
    wire(screen.child("prevbtn").get(), "prevfn", [this] { showPagefn(page_ - 1); });
    wire(screen.child("nextbtn").get(), "nextfn", [this] { showPagefn(page_ + 1); });
    if (Clip* back = screen.child("backbtn").get()) {
        back->buttonMode = true;
        wire(back, "backfn", [this] { gotoTitlefn(); });
    }
    refreshLevelSelect();
}

void Main::showPagefn(int page) {
    if (page < 1 || page > kPageCount || screen() != "level") return;
    page_ = page;
    refreshLevelSelect();
}

void Main::refreshLevelSelect() {
    for (int n = 1; n <= kLevelCount; ++n)
        if (Clip* b = clip_->child("lev" + std::to_string(n)).get()) b->visible = pageOf(n) == page_;
    auto arrow = [](Clip* c, bool usable) {
        if (!c) return;
        c->setVar("disabled", !usable);
        c->mouseEnabled = usable;
        c->buttonMode = usable;
    };
    arrow(clip_->child("prevbtn").get(), page_ > 1);
    arrow(clip_->child("nextbtn").get(), page_ < kPageCount);
    stage_.markDirty();
}

void Main::wireHost(Clip& screen) {
    auto wire = [](Clip* c, const std::string& key, std::function<void()> fn) {
        if (!c) return;
        c->buttonMode = true;
        c->on(EventType::Click, key, [fn](Event&) { fn(); });
    };
    wire(screen.child("menubtn").get(), "menufn", [this] { menufn(); });
    if (Clip* panel = screen.child("menuPanel").get()) {
        wire(panel->child("resumebtn").get(), "resumefn", [this] { resumefn(); });
        wire(panel->child("tolevelbtn").get(), "tolevelfn", [this] { toLevelfn(); });
        wire(panel->child("totitlebtn").get(), "totitlefn", [this] { toTitlefn(); });
    }
}

// ---------------------------------------------------------------- the level

void Main::openLevelfn(int level) {
    if (module_ || screen() != "level") return;
    // A module that cannot load stays on the level select, shown as unavailable.
    auto refuse = [this, level] {
        cannotLoad_.insert(level);
        if (Clip* b = part("lev" + std::to_string(level))) wireLevelButton(*b, level);
    };
    std::unique_ptr<plat::Module> module = services_.loader.load(level);
    if (!module) return refuse(); // the loader wrote why
    ClipPtr root = module->entry().createRoot(stage_);
    if (!root) {
        plat::log::error("level " + std::to_string(level) + " made no root clip; it stays closed");
        return refuse();
    }
    lev = level;
    page_ = pageOf(level);
    module_ = std::move(module);
    levelRoot_ = root;
    probe_ = dynamic_cast<engine::LevelProbe*>(root.get());
    stage_.traceLine("launcher: open level " + std::to_string(level));

    clip_->gotoAndStop("game"); // the host screen, with the loading cover showing
    watchedFrames_ = 0;
    endSeen_ = false;
    if (Clip* holder = part("gameHolder"))
        holder->addChild(root);
    else
        clip_->addChild(root);
    clip_->on(EventType::Tick, "watchfun", [this](Event&) { watchfun(); });
}

void Main::watchfun() {
    if (!levelRoot_) return;
    ++watchedFrames_;
    if (Clip* cover = clip_->child("LoaderAnim").get()) {
        // The level root hides the cover when it is added; one that does not
        // gets it hidden one frame later.
        if (watchedFrames_ == 1 && cover->visible) cover->visible = false;
        if (!cover->visible && cover->isPlaying()) cover->stop();
    }
    if (levelRoot_->dead()) {
        // Something took the level off the display: leave it without completion.
        clip_->off(EventType::Tick, "watchfun");
        clip_->after(0, [this] { toLevelfn(); });
        return;
    }
    Clip* scene = levelScene();
    bool atEnd = scene && scene->currentLabel() == "end";
    if (atEnd && !endSeen_) {
        // Record the completion at once: the flush commits it in the same
        // transaction as the level's cleared store, so no kill can keep one
        // without the other. The end page stays until the player leaves it:
        // its play again starts the level afresh (and a later end records
        // anew), the menu or the back key return to the level select.
        profile_.set("completed" + std::to_string(lev), true);
        profile_.flush();
        stage_.traceLine("launcher: level " + std::to_string(lev) + " completed");
        plat::log::info("level " + std::to_string(lev) + " completed");
    }
    endSeen_ = atEnd;
}

bool Main::levelEndShown() const {
    Clip* scene = levelScene();
    return scene && scene->currentLabel() == "end";
}

void Main::unload() {
    if (!module_ && !levelRoot_) return;
    if (clip_) clip_->off(EventType::Tick, "watchfun");
    probe_ = nullptr;
    if (levelRoot_) {
        levelRoot_->removeFromParent();
    }
    // Listeners, timers and tweens that the level's dead clips still own go now.
    stage_.purgeDead();
    levelRoot_.reset();
    module_.reset();
    stage_.traceLine("launcher: level " + std::to_string(lev) + " unloaded");
}

// ---------------------------------------------------------------- menus

void Main::menufn() {
    if (!levelLoaded()) return;
    if (Clip* panel = part("menuPanel")) {
        panel->visible = !panel->visible;
        stage_.markDirty();
    }
}

void Main::resumefn() {
    if (Clip* panel = part("menuPanel")) panel->visible = false;
    stage_.markDirty();
}

void Main::toLevelfn() {
    unload();
    page_ = pageOf(lev > 0 ? lev : 1);
    clip_->gotoAndStop("level");
}

void Main::toTitlefn() {
    unload();
    clip_->gotoAndStop("mainpage");
}

void Main::backfun() {
    std::string at = screen();
    if (at == "splash" || at == "level") {
        gotoTitlefn();
    } else if (at == "mainpage") {
        if (quitAsked())
            answerQuitfn(false);
        else
            askQuitfn();
    } else if (at == "game") {
        if (levelEndShown())
            toLevelfn();
        else
            menufn();
    }
}

void Main::askQuitfn() {
    if (Clip* panel = screen() == "mainpage" ? part("quitPanel") : nullptr) panel->visible = true;
    stage_.markDirty();
}

void Main::answerQuitfn(bool yes) {
    if (Clip* panel = screen() == "mainpage" ? part("quitPanel") : nullptr) panel->visible = false;
    stage_.markDirty();
    if (yes) {
        stage_.traceLine("launcher: quit");
        services_.quit();
    }
}

void Main::moregameclickfun(const std::string& address) {
    stage_.traceLine("launcher: open " + address);
    services_.browser.open(address);
}

} // namespace launcher
