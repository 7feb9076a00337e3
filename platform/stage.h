#pragma once
// The stage: the root of the display tree, the game clock, the timers and
// tweens, the pointer input path, dragging and the overlap tests.
//
// One thread runs it all: frame ticks, input, timers, tweens and callbacks
// run in turn. The clock counts microseconds; backends advance it (the SDL
// backend from the wall clock, the headless backend virtually).

#include "platform/clip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Services;

constexpr int kFrameRate = 24;
constexpr int64_t kFrameMicros = 1000000 / kFrameRate;
constexpr double kStageWidth = 1280;
constexpr double kStageHeight = 720;

enum class Ease { Default, QuadOut, ExpoOut, Linear };

struct TweenSpec {
    std::optional<double> x, y, scaleX, scaleY, alpha;
    double ms = 500;
    Ease ease = Ease::Default;
    std::function<void()> onComplete;
};

class Stage {
  public:
    explicit Stage(Services* services = nullptr);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() { return *root_; }
    ClipPtr rootPtr() { return root_; }
    Services& services();
    bool hasServices() const { return services_ != nullptr; }

    // Clock
    int64_t nowMicros() const { return now_; }
    double nowMs() const { return double(now_) / 1000.0; }
    uint64_t frameCount() const { return frames_; }
    // Runs every tick, timer and tween due up to now + ms, in time order.
    void advance(double ms);
    // Time of the next thing that will happen (tick, timer or tween end).
    int64_t nextEventMicros() const;
    // Runs what is due at or before t and moves the clock to t.
    void runUntil(int64_t t);

    // Timers: owner may be null (the stage owns it).
    TimerId addTimer(double ms, bool repeat, std::function<void()> fn, Clip* owner);
    void cancelTimer(TimerId id);
    size_t pendingOneShots() const; // one-shot timers and tweens still to run
    size_t pendingTimers() const { return timers_.size(); }

    // Tweens of a clip's x, y, scale and alpha; they die with the clip.
    TimerId tween(Clip& target, TweenSpec def);
    void cancelTweensOf(const Clip* target);
    size_t activeTweens() const { return tweens_.size(); }
    static double ease(Ease e, double t);

    // Pointer input, in stage coordinates (backends map window to stage).
    void pointerMove(Point p);
    void pointerDown(Point p);
    void pointerUp(Point p);
    void pointerLeave();
    void backKey();
    void activate(bool active);
    void typeText(const std::string& utf8);
    void typeBackspace();
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return down_; }
    Clip* hitTest(Point p) const; // innermost object taking input under p
    bool handCursor() const;      // the pointer is over a clip in button mode
    bool anyPlaying() const;      // some clip on stage has a playing timeline

    // Dragging
    void startDrag(Clip& c);
    void stopDrag(Clip* c = nullptr);
    Clip* dragged() const { return dragged_.lock().get(); }

    // Overlap tests between two clips, in stage coordinates.
    static bool hitTestObject(const Clip& a, const Clip& b);
    static bool hitTestPixels(const Clip& a, const Clip& b);
    // The visible shapes of a clip and its subtree, in stage coordinates order.
    struct StageShape {
        Shape shape;
        Matrix m;
        double alpha;
        const Clip* owner;
        std::optional<Rect> clip; // drawn and hit only inside (stage coordinates)
    };
    static void collectShapes(const Clip& c, std::vector<StageShape>& out, bool hitOnly);

    // Something visible changed since the last draw.
    bool dirty() const { return dirty_; }
    void markDirty() { dirty_ = true; }
    void clearDirty() { dirty_ = false; }
    // A hash of everything drawn (shapes, places, alpha, glows): equal values
    // mean an equal picture, so a backend can skip presenting it again.
    uint64_t displayFingerprint() const;

    // Called at the end of every tick (stores commit their writes here).
    void onFrameEnd(std::function<void()> fn) { frameEnd_.push_back(std::move(fn)); }

    // Text field with the keyboard focus.
    Clip* focus() const { return focus_.lock().get(); }

    // Remove listeners, timers and tweens whose owner died (before a module unloads).
    void purgeDead();

    // Trace hook: the headless player prints scripts, flags, writes, sounds.
    std::function<void(const std::string&)> trace;
    void traceLine(const std::string& s) {
        if (trace) trace(s);
    }

  private:
    friend class Clip;
    struct Timer {
        TimerId id;
        int64_t due;
        int64_t period; // 0: one-shot
        std::function<void()> fn;
        Clip* owner;
        WeakClip ownerRef;
        bool hasOwner;
    };
    struct Tween {
        TimerId id;
        WeakClip target;
        int64_t start, duration;
        double from[5], to[5];
        bool has[5];
        Ease ease;
        std::function<void()> onComplete;
    };

    void tick();
    void updateTweens(bool finishDue);
    void dispatchBubbling(Event& e, Clip* target);
    void broadcastTick();
    void runDueTimers(int64_t upTo);
    void cancelOwnedBy(const Clip* c);
    void clipKilled(Clip* c);

    Services* services_;
    ClipPtr root_;
    int64_t now_ = 0;
    int64_t nextTick_ = 0;
    uint64_t frames_ = 0;
    TimerId nextId_ = 1;
    std::vector<Timer> timers_;
    std::vector<Tween> tweens_;
    Point pointer_;
    bool down_ = false;
    WeakClip pressTarget_;
    WeakClip overTarget_;
    WeakClip dragged_;
    Point dragOffset_;
    WeakClip focus_;
    bool dirty_ = true;
    std::vector<std::function<void()>> frameEnd_;
};

} // namespace plat
