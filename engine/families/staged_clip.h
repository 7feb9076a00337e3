#pragma once
// stagedClip: the shell every animated family clip stands on (openers, targets,
// exits, dial locks, press panels). Its timeline is a row of stops ("stages"),
// each waiting for its trigger, then a run to the next stop, and after the last
// stop the opening run to the last frame.
//
// - A stop frame stops. When its stage flag is already set it goes straight on
//   to the next stop (or the end state), with no animation, lock or sound, so a
//   fresh showing walks to the first open stage and shows what the flags call for.
//   Otherwise it arms its trigger: a click part (a click counts only at the stop
//   that armed it), a drop rule of the level, or code (a lock, a board).
// - A passed stage sets and stores its flag at once, then the clip plays on.
// - Each run takes the input lock on its first frame and gives it back on the
//   frame before the next stop (the opening: before the last frame). A clip only
//   gives back a lock it took, and a clip that dies holding it gives it back.
// - The last frame stops and offers its rewards, sets its clue flag, sends the
//   scene clip on, rewinds, or ends the level.
// - Delays a family starts belong to its clip (Clip::after), so they die with it.

#include "engine/drop_data.h"
#include "engine/families/pick_up.h"

#include "platform/clip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameMc;

// A pick-up offered on a frame of a family clip (part `pt` + item unless named).
struct Reward {
    PickUpSpec pickUp;
    double x = 0, y = 0;

    // The item's pick-up at (x, y), with the item's own taken flag.
    static Reward of(int item, double x, double y) { return {.pickUp = {.item = item}, .x = x, .y = y}; }
    // The same, its picture `size` across.
    static Reward of(int item, double x, double y, double size) {
        return {.pickUp = {.item = item, .size = size}, .x = x, .y = y};
    }
};

enum class Ending {
    Stop,    // the last frame stops
    Exit,    // the level ends after exitDelayMs, input locked until then
    ExitNow, // the level ends on the last frame
};

// The run after the last stop, and what the last frame does.
struct Opening {
    int frames = 12;                // the clip's last frame
    std::string label;              // the last frame's label, if it has one ("a3")
    bool lock = true;               // false: the opening neither takes nor gives back the input lock
    std::optional<int> lockFrame;   // the frame that takes it; empty: the first frame of the run
    std::optional<int> unlockFrame; // the frame that gives it back; empty: the one before the last
    bool holdLock = false;          // only the last frame gives it back (or the level's end keeps it)
    std::vector<Reward> rewards;
    std::vector<std::pair<int, std::string>> gives; // given on the last frame with no click: item, taken flag
    std::string clueFlag;                           // set and stored on every showing of the last frame
    std::string goScene;                            // the last frame sends the scene clip here
    bool keepLock = false; // with goScene: the lock stays on for the next scene's clip to take over
    // With goScene: once this flag is true the last frame stays where it is (and gives
    // the lock back) instead of sending the scene clip on.
    std::string goSceneUnless;
    bool rewind = false; // the last frame goes back to frame 1 (a target used again and again)
    // The last frame does not stop: the clip plays on, wraps to frame 1 and frame 1's
    // script runs again, so each round tests the flags afresh (a waiting stop waits,
    // a passed one comes straight back to the last frame).
    bool loop = false;
    Ending ending = Ending::Stop;
    double exitDelayMs = 500;
    bool replayOnEntry = false; // a showing with the last flag set plays the opening again
    std::string animOverFlag;   // ... until this flag (set by the last frame) is true
    std::function<void(GameMc&, plat::Clip&)> onLast;
};

// Text: a click on the OK part `part` passes the stop while the editable text
// field `textField` holds a text (any, or exactly `answer`); the field is
// emptied each time the stop is reached.
enum class Trigger { Code, Click, Drop, Text };

struct StageSpec {
    int frame = 1;     // the stop frame
    std::string label; // its label ("" for an unlabelled frame 1)
    std::string flag;  // the stage flag
    Trigger trigger = Trigger::Code;
    std::string part = "mc";    // the click part, placed on the stop frame; "": the whole clip
    std::string handler;        // its listener key ("movefun" when empty)
    bool sound = true;          // "click" on the trigger click
    bool keepHandler = false;   // the part stays on every frame and a later click replays from here
    bool lock = true;           // the run from this stop takes the input lock
    std::vector<Reward> offers; // pick-ups standing on the stop frame
    std::string caption;        // what the stop tells the player
    std::string emoji;          // what the stop shows
    // A drop stage: the item it accepts and the part of the clip the item must
    // overlap ("": the clip); stageDrop makes its drop rule from them.
    int accepts = 0;
    std::string hitPart;
    // A text stage (Trigger::Text): the field it reads and, if given, the one text it takes.
    std::string textField;
    std::string answer;
};

// How a family clip draws itself when the level gives no draw function.
struct Look {
    double w = 180, h = 160;
    std::string caption;
    std::string emoji = "📦";     // the closed state (a stop with no emoji of its own)
    std::string openEmoji = "✨"; // the end state
    plat::DrawFn draw;           // replaces the family's drawing
    std::string openCaption;     // the caption of the end state; empty: `caption` stays
    bool board = false; // a board in a frame of its own instead of the panel (the board families set it)
    // A piece of the scenery library ("wardrobe", "safe", "suitcase"): the clip is
    // drawn as that piece, closed until its end state and opened (or lit) then, the rewards
    // of its opening lying inside it (their x and y are not used); a click stage's
    // part is the piece itself instead of a tag beneath it. Empty: the panel with
    // `emoji` and `openEmoji`.
    std::string piece;

    // The caption for the state shown (`done`: the end state).
    const std::string& captionFor(bool done) const {
        return done && !openCaption.empty() ? openCaption : caption;
    }
};

struct StagedClipSpec {
    std::vector<StageSpec> stages = {StageSpec{}};
    Opening opening;
    Look look;
    std::vector<plat::Placement> children; // the level's own parts
    // Called when stage i stands open (armed), after the family armed its trigger.
    std::function<void(GameMc&, plat::Clip&, size_t)> arm;
    // Called on every frame after the family's part of it.
    std::function<void(GameMc&, plat::Clip&, int)> onFrame;
};

// The clip object of every family clip: it knows its stages and whether it
// holds the input lock.
class FamilyClip : public plat::Clip {
  public:
    explicit FamilyClip(std::shared_ptr<const StagedClipSpec> def) : spec_(std::move(def)) {}
    const StagedClipSpec& def() const { return *spec_; }

    // Index of the stop the clip stands on, -1 between stops.
    int stageIndex() const;
    // The stop stands open: its flag is false.
    bool stageOpen(size_t i) const;
    // The clip shows its end state (the last frame).
    bool atEnd() const { return currentFrame() == spec_->opening.frames; }

    void takeLock();
    void giveLock();
    bool holdsLock() const { return holdsLock_; }
    // Hands the lock on without giving it back (the next scene's clip takes it over).
    void passLock() { holdsLock_ = false; }

    // Runs on from the stop the clip stands on (no flag is set).
    void runOn();
    // Sets and stores the flag of the stop the clip stands on and plays on; false
    // when it stands on no open stop.
    bool pass(bool sound = false);

    // The family's script of every frame.
    void enter(int frame);

  protected:
    void onKilled() override;

  private:
    void arriveAtStop(size_t i);
    void arriveAtEnd();
    void runFrame(int frame);
    void armClick(size_t i);
    void armText(size_t i);
    void endLevel();

    std::shared_ptr<const StagedClipSpec> spec_;
    bool holdsLock_ = false;
    plat::WeakClip game_;
};

// The drop rule of a drop stage (StageSpec::accepts) of the clip at `target` on
// `scene`: the stage flag guards it and is set, and the clip plays on (a stop
// at frame 1 plays from frame 2).
DropRuleSpec stageDrop(const StageSpec& stage, std::string scene, std::string target);

// An editable text field of `maxChars` characters at most, w by h, for a text stage.
void defineEntryField(plat::Library& lib, const std::string& className, double w = 320, double h = 44,
                      size_t maxChars = 24);

// Defines `className` with its stops, parts, rewards and drawing.
void defineStagedClip(plat::Library& lib, const std::string& className, StagedClipSpec def);

// The family clip c is, or nullptr.
FamilyClip* familyClip(plat::Clip* c);
// Passes the stop a family clip stands on (drop rules and code triggers).
bool passStage(plat::Clip& c, bool sound = false);

// Drawing helpers shared by the families.
namespace look {
void panel(plat::Painter& p, double w, double h, bool done);
// A board in a wooden frame of its own, in the same box as the panel (its first
// shape, the whole box, takes the press); its face turns green once done.
void board(plat::Painter& p, double w, double h, bool done);
void caption(plat::Painter& p, double w, double h, const std::string& text);
} // namespace look

} // namespace engine
