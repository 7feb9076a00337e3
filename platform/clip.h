#pragma once
// The display tree: timeline clips with frames, labels, frame scripts and
// children placed on frame ranges.
//
// Timeline rules (pinned by tests/platform/timeline_test.cpp):
// - Frames are numbered from 1. The current label is the label of the nearest
//   labelled frame at or before the playhead.
// - Entering a frame removes the children whose range ends, creates fresh the
//   children whose range begins (at their frame 1), runs the clip's own frame
//   script, then runs each new child's frame-1 script, bottom to top, recursively.
// - A go-to from inside a frame script enters the target frame at once (nested);
//   a go-to or play to the frame the clip stands on runs no script. A go-to to a
//   label the clip lacks changes nothing and logs a warning.
// - A playing clip advances one frame per tick and wraps past its last frame.
// - A removed clip is dead: its timeline stops, no script of it runs again, and
//   the timers, tweens and listeners it owns are cancelled. Handles stay safe.

#include "platform/geometry.h"
#include "platform/paint.h"
#include "platform/value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Clip;
class Stage;
using ClipPtr = std::shared_ptr<Clip>;
using WeakClip = std::weak_ptr<Clip>;

enum class EventType {
    Press,
    Release,
    Click,
    Over,
    Out,
    PointerLeave, // the pointer left the window (stage only)
    Tick,         // once per frame, to every clip that listens
    Added,        // the clip joined the stage
    Removed,      // the clip is leaving the stage
    Back,         // the system back key (stage only)
    Activate,     // the application came to the front (stage only)
    Deactivate,   // the application went to the back (stage only)
    TextInput,    // typed text reached a focused editable text field
    Change,       // a control changed its value (scroll bar, text field)
};

struct Event {
    EventType type;
    Clip* target = nullptr;        // innermost object the event is about
    Clip* currentTarget = nullptr; // object whose listener runs now
    Point stagePos;
    std::string text;
    double value = 0;
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }
};

using Handler = std::function<void(Event&)>;
using FrameScript = std::function<void(Clip&)>;
using DrawFn = std::function<void(const Clip&, Painter&)>;
using TimerId = uint64_t;

struct Glow {
    Color color = Color::rgb(0xFF0000);
    double alpha = 1;
    double blurX = 5, blurY = 5;
    double strength = 1;
    int quality = 15;
    bool inner = false;
};

// A child placed on a frame range of its parent's timeline.
struct Placement {
    std::string className;
    std::string name; // instance name, may be empty
    int from = 1, to = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
};

// A clip class: its timeline and how it draws itself. Created by a library,
// shared by every instance of the class.
struct ClipClass {
    std::string name;
    int frames = 1;
    std::map<int, std::string> labels;
    std::map<int, FrameScript> scripts;
    std::vector<Placement> children;
    DrawFn draw;
    // Runs once when an instance is built (after its frame-1 children exist,
    // before any frame script); the place for a class's own listeners.
    FrameScript init;
    // Builds the instance object; subclasses of Clip come in here.
    std::function<ClipPtr()> make;

    int frameOf(const std::string& label) const; // 0 when absent
};

// A set of clip classes looked up by name (one per module, one for the launcher).
class Library {
  public:
    // A new class. Defining a name again starts that class over (its frame
    // count is reset) and is recorded as a fault: see redefined().
    ClipClass& define(const std::string& name, int frames = 1);
    // A class defined already, to add to (a family's class a level draws or
    // places differently); defines it when there is none.
    ClipClass& extend(const std::string& name);
    const ClipClass* find(const std::string& name) const;
    // Every class name, in name order.
    std::vector<std::string> names() const;
    // The names defined more than once, in the order it happened.
    const std::vector<std::string>& redefined() const { return redefined_; }
    // Builds a fresh instance of a class: its frame-1 children exist, its init ran,
    // no frame script has run yet. Unknown class names give an empty clip.
    ClipPtr create(const std::string& className, const std::string& instanceName = {}) const;

  private:
    std::map<std::string, ClipClass> classes_;
    std::vector<std::string> redefined_;
};

class Clip : public std::enable_shared_from_this<Clip> {
  public:
    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // Identity
    std::string name;
    const std::string& className() const;
    const ClipClass* clipClass() const { return cls_; }
    const Library* library() const { return lib_; }

    // Look and placement
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;  // takes pointer events itself
    bool mouseChildren = true; // its children take pointer events (off: it takes their hits)
    bool buttonMode = false;   // hand cursor over it
    std::optional<Glow> glow;
    // A rectangle in the clip's own coordinates outside which neither it nor
    // anything in it is drawn or takes the pointer (overlap tests ignore it). A
    // clip being dragged escapes the clip rects of the clips it stands in, so it
    // shows wherever it is taken.
    std::optional<Rect> clipRect;
    // What this clip and everything in it draw seldom changes (a room's still
    // ground and furniture): the renderer keeps it as one picture of its own.
    bool cacheLayer = false;

    // Dynamic fields of a clip (a slot's `strName`, a dial's answer, ...).
    std::map<std::string, Value> vars;
    Value var(const std::string& key) const;
    void setVar(const std::string& key, Value v) { vars[key] = std::move(v); }

    // Timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    std::string currentLabel() const;      // nearest label at or before the playhead
    std::string currentFrameLabel() const; // label on this very frame, or ""
    bool hasLabel(const std::string& label) const;
    bool isPlaying() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();

    // Tree
    Clip* parent() const { return parent_; }
    const std::vector<ClipPtr>& children() const { return children_; }
    ClipPtr child(const std::string& instanceName) const;
    // A chain of instance names (or class names) joined by dots, searched depth-first.
    ClipPtr find(const std::string& path) const;
    ClipPtr findDeep(const std::string& nameOrClass) const;
    void addChild(ClipPtr c);
    void addChildAt(ClipPtr c, size_t index);
    void removeChild(Clip* c); // kills c and everything in it
    void removeFromParent();
    void raiseToTop();
    size_t childIndex(const Clip* c) const;
    bool contains(const Clip* c) const; // c is this clip or inside it
    std::vector<Clip*> path() const;    // root .. this

    // State
    bool dead() const { return dead_; }
    bool onStage() const;
    Stage* stage() const;
    ClipPtr self() { return shared_from_this(); }

    // Listeners, keyed by handler name: adding the same key twice keeps one listener.
    void on(EventType type, const std::string& key, Handler h, Clip* owner = nullptr);
    void off(EventType type, const std::string& key);
    bool hasListener(EventType type, const std::string& key) const;
    bool hasListeners(EventType type) const;
    void offAll();
    // Runs this clip's listeners for e (no bubbling).
    void dispatchHere(Event& e);

    // Timers and tweens owned by this clip: they die with it.
    TimerId after(double ms, std::function<void()> fn);
    TimerId every(double ms, std::function<void()> fn);
    void cancelTimer(TimerId id);

    // Coordinates
    Matrix localMatrix() const { return Matrix::make(x, y, scaleX, scaleY, rotation); }
    Matrix stageMatrix() const;
    Point localToStage(Point p) const { return stageMatrix().apply(p); }
    Point stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
    // Own shapes and visible children, in stage coordinates. Clip rects bound what
    // is drawn and pressed, not what a clip is: bounds and overlap tests ignore them.
    Rect stageBounds() const;
    // The stage rectangle this clip's own shapes are drawn in (nullopt: anywhere):
    // the clip rects of it and the clips it stands in, up to a clip being dragged.
    std::optional<Rect> stageClip() const;
    bool visibleOnStage() const;

    // Drawing: this clip's own shapes (not its children).
    virtual void draw(Painter& p) const;
    std::vector<Shape> shapes() const;

    // Dragging with the grab offset, through the stage.
    void startDrag();
    void stopDrag();

    // Text, for clips that show one (text fields override).
    virtual std::string text() const { return var("text").asText(); }

  protected:
    // Runs when the clip dies; subclasses release what they hold.
    virtual void onKilled() {}

  private:
    friend class Library;
    friend class Stage;
    struct Listener {
        std::string key;
        Handler fn;
        Clip* owner = nullptr;
        WeakClip ownerRef;
        bool hasOwner = false;
    };

    void enterFrame(int frame, bool playAfter);
    void buildChildrenFor(int frame, std::vector<ClipPtr>* created);
    void runEntryScripts(int frame, const std::vector<ClipPtr>& created);
    void runInitialScripts();
    void kill();
    void attach(ClipPtr c, size_t index);
    void notifyAdded();
    void tickTimeline();

    const ClipClass* cls_ = nullptr;
    const Library* lib_ = nullptr;
    int frame_ = 1;
    bool playing_ = true;
    bool dead_ = false;
    bool dying_ = false;
    bool scriptsStarted_ = false;
    Clip* parent_ = nullptr;
    Stage* stage_ = nullptr; // only on the root
    std::vector<ClipPtr> children_;
    std::map<ClipPtr, const Placement*> placedBy_;
    std::map<EventType, std::vector<Listener>> listeners_;
    uint64_t entrySerial_ = 0;
};

// A clip that shows a line or box of text; the editable form takes typed input.
class TextField : public Clip {
  public:
    std::string value;
    double width = 200, height = 30;
    double fontSize = 20;
    Color color = Color::rgb(0x202020);
    Color background;
    Color border;
    Align align = Align::Left;
    bool editable = false;
    size_t maxChars = 64;

    void draw(Painter& p) const override;
    std::string text() const override { return value; }
    void setText(std::string t) { value = std::move(t); }
};

} // namespace plat
