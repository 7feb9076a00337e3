#pragma once
// The scene clip of a level: its pages ("start", "inst", "game", "end"), its
// rooms and close-ups, the inventory strip, drag and drop, navigation, the
// clock, pause and sound buttons, and the level store.

#include "engine/config.h"
#include "engine/data.h"

#include "platform/clip.h"
#include "platform/store.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Services;
class Stage;
} // namespace plat

namespace engine {

// What one loaded level owns: its tables, its clip classes and its state.
struct LevelContext {
    LevelContext() : data(config) {}
    LevelConfig config;
    plat::Library library;
    Data data;
};

constexpr int kSlots = 49;

// The play area: where a room or close-up is drawn, left of the strip's column.
constexpr plat::Rect kPlayArea{16, 16, 1052, 688};
// Where a drawn close-up's wall meets its floor.
constexpr double kCloseUpFloor = kPlayArea.y + kPlayArea.h * 0.74;
// Where a drawn close-up's way back stands: a down chevron at the bottom centre.
constexpr plat::Rect kDownChevron{kPlayArea.x + kPlayArea.w / 2 - 48, kPlayArea.y + kPlayArea.h - 70, 96, 58};

// The play screen's right-hand column: the clock on top (the top right corner,
// x 1210 and on, y below 72, is left for the host's own menu button), the strip
// window of two columns showing six rows of the 25 with its scroll bar to its
// right, the hover name, and the music, sounds and pause buttons at the foot.
struct StripLayout {
    static constexpr double x = 1080, y = 80;          // `mcContent`
    static constexpr double width = 180, window = 540; // the visible part of the strip
    static constexpr double tile = 80, pitch = 90;
    static constexpr int columns = 2;
    static constexpr double barX = x + width + 4, barThickness = 12, barThumb = 100;
    static double contentHeight() { return ((kSlots + columns - 1) / columns) * pitch; }
    // Top of slot n's tile in the container, and how far the strip scrolls at most.
    static double tileTop(int n) { return ((n - 1) / columns) * pitch + (pitch - tile) / 2; }
    static double maxScroll() { return contentHeight() - window; }
    // A slot centred at slotY in the container, scrolled to containerY, stands
    // wholly in the window.
    static bool inView(double slotY, double containerY) {
        double top = slotY - tile / 2 + containerY;
        return top >= -0.5 && top + tile <= window + 0.5;
    }
    // The scroll fraction that brings the row of a slot centred at slotY to the
    // middle of the window (as near as the strip's ends allow).
    static double fractionShowing(double slotY) {
        double f = (slotY - window / 2) / maxScroll();
        return f < 0 ? 0 : f > 1 ? 1 : f;
    }
};

class GameMc : public plat::Clip {
  public:
    explicit GameMc(std::shared_ptr<LevelContext> level);

    Data& data() { return level_->data; }
    const Data& data() const { return level_->data; }
    const LevelConfig& config() const { return level_->config; }
    plat::Library& library() { return level_->library; }
    plat::Services* services() const;

    // Fields
    plat::Store* sharedobj = nullptr;
    std::vector<std::string> strInventoryObject;
    int inventaryitemcount = kSlots;
    std::array<bool, kSlots + 1> placed{}; // placed[1..49]
    std::vector<double> posXarray, posYarray;
    double nums = 0;
    plat::WeakClip globalMc;
    bool clicked = false;
    std::string backFrame, lastFrame, lastobj, prevsFrame;
    int examinedItem = 0; // the item whose close-up is open (0: none)
    int Dummy = 0;
    bool pausevar = false;

    // Strip
    plat::Clip* mcContent() const;
    plat::Clip* mcContainer() const;
    plat::Clip* slot(int n) const; // "i" + n
    int slotItem(int n) const;     // picture frame of slot n
    bool slotShown(int n) const;

    // Operations
    // Flies item Num into the first free slot; when it lands the taken flag is set
    // and stored, then `onLanded` runs (in the same frame, so in the same store write).
    void clickFunction(int Num, const std::string& namestring, std::function<void(GameMc&)> onLanded = {});
    int checkEmpyplace() const;
    void visiblefalse(int val);
    void visibletrue(int val);
    void rearrange();
    void restore();
    void hideinventary();
    void interaction();
    bool checkvariables(int varcount, const std::string& varstr) const;
    void playsound(const std::string& linkage);
    void removel();
    void upFun();
    void upFun1();
    void downFun(plat::Clip& slotClip);
    // The player is dragging a strip item (pressed and not yet let go): drop
    // areas read it when they draw, to show where things might go.
    bool draggingItem() const;
    void zoomFun(const std::string& name);
    void inerwindowfun();
    void sharedfun();
    void sharedobjfun();
    void startgame();
    void timerfun();
    void effectsoundActions();
    void muteActions();
    void pauseGame();
    void soundreset();
    void update(double fraction);
    // Glides the strip (and its scroll bar) so that slot n is in the window.
    void showSlot(int n);
    void closeFun();

    // Title, instructions and end page buttons
    void playfn();
    void continuefun();
    void resumefn();
    void instfn();
    void backfn();
    void playagnfn();

    // Helpers for levels
    // Stores a value now (and traces it).
    void write(const std::string& key, plat::Value v);
    // Sets a flag and stores it under its name.
    void setFlag(const std::string& name, bool value = true);
    bool flag(const std::string& name) const { return data().flag(name); }
    // Goes to a scene by code (no sound); an unknown label changes nothing.
    void go(const std::string& label);
    // The 500 ms exit: unlock, removel, clear the store, "end".
    void exitLevel(double delayMs = 500);
    bool saved() const { return sharedobj && sharedobj->has("saved"); }
    static std::string clockText(int seconds);
    plat::Stage* stageOf() const { return stage(); }

    // The engine's script of a frame of the scene table.
    void enterPage(const SceneEntry& entry);

  protected:
    void onKilled() override;

  private:
    friend class LevelRoot;
    void titleFrame();
    void gamePage();
    void endPage();
    void glide(double fraction, double ms);
    void sceneFrame(const SceneEntry& entry);
    void land(int Num, const std::string& namestring, int target, plat::WeakClip flyer,
              const std::function<void(GameMc&)>& onLanded);
    void startMusic();
    void stopMusic();
    void wireButton(const std::string& name, const std::string& handler, void (GameMc::*fn)());
    std::string closeUpFor(const std::string& itemKey) const;
    static bool passesCloseUpGuard(const std::string& label);
    plat::Clip& inputTarget();
    void writeSlot(int n);

    std::shared_ptr<LevelContext> level_;
    plat::TimerId clock_ = 0;
};

// The scene clip a level clip stands in (nullptr when none).
GameMc* gameOf(plat::Clip& c);
const GameMc* gameOf(const plat::Clip& c);

} // namespace engine
