#include "platform/stage.h"

#include "platform/log.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

Stage::Stage(Services* services) : services_(services), root_(std::make_shared<Clip>()) {
    root_->stage_ = this;
    root_->scriptsStarted_ = true;
    root_->name = "stage";
    nextTick_ = kFrameMicros;
}

Stage::~Stage() {
    // Tear down without running scripts or handlers of a game being closed.
    timers_.clear();
    tweens_.clear();
    frameEnd_.clear();
    trace = nullptr;
    root_->offAll();
    std::function<void(Clip&)> silence = [&](Clip& c) {
        c.listeners_.clear();
        for (auto& k : c.children_)
            silence(*k);
    };
    silence(*root_);
    root_->kill();
    root_->stage_ = nullptr;
}

Services& Stage::services() {
    if (!services_) {
        log::error("the stage has no platform services");
        std::abort();
    }
    return *services_;
}

// ---------------------------------------------------------------- clock

int64_t Stage::nextEventMicros() const {
    int64_t next = nextTick_;
    for (auto& t : timers_)
        next = std::min(next, t.due);
    for (auto& t : tweens_)
        next = std::min(next, t.start + t.duration);
    return next;
}

void Stage::advance(double ms) {
    runUntil(now_ + static_cast<int64_t>(std::llround(ms * 1000.0)));
}

void Stage::runUntil(int64_t t) {
    for (;;) {
        int64_t timerDue = std::numeric_limits<int64_t>::max();
        for (auto& tm : timers_)
            timerDue = std::min(timerDue, tm.due);
        for (auto& tw : tweens_)
            timerDue = std::min(timerDue, tw.start + tw.duration);
        if (timerDue <= t && timerDue <= nextTick_) {
            now_ = std::max(now_, timerDue);
            runDueTimers(timerDue);
            continue;
        }
        if (nextTick_ <= t) {
            now_ = std::max(now_, nextTick_);
            nextTick_ += kFrameMicros;
            tick();
            continue;
        }
        break;
    }
    now_ = std::max(now_, t);
}

void Stage::runDueTimers(int64_t upTo) {
    // Tweens that end now finish first, then timers in creation order.
    for (;;) {
        auto tw = std::find_if(tweens_.begin(), tweens_.end(),
                               [&](const Tween& w) { return w.start + w.duration <= upTo; });
        if (tw == tweens_.end()) break;
        Tween done = std::move(*tw);
        tweens_.erase(tw);
        if (auto target = done.target.lock(); target && !target->dead()) {
            double* props[5] = {&target->x, &target->y, &target->scaleX, &target->scaleY, &target->alpha};
            for (int i = 0; i < 5; ++i)
                if (done.has[i]) *props[i] = done.to[i];
            markDirty();
            if (done.onComplete) done.onComplete();
        }
    }
    for (;;) {
        auto best = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->due > upTo) continue;
            if (best == timers_.end() || it->due < best->due || (it->due == best->due && it->id < best->id))
                best = it;
        }
        if (best == timers_.end()) break;
        std::function<void()> fn = best->fn;
        if (best->hasOwner) {
            auto owner = best->ownerRef.lock();
            if (!owner || owner->dead()) {
                timers_.erase(best);
                continue;
            }
        }
        if (best->period > 0)
            best->due += best->period;
        else
            timers_.erase(best);
        fn();
        markDirty();
    }
}

TimerId Stage::addTimer(double ms, bool repeat, std::function<void()> fn, Clip* owner) {
    int64_t span = std::max<int64_t>(0, std::llround(ms * 1000.0));
    Timer t{nextId_++, now_ + span,     repeat ? std::max<int64_t>(span, 1000) : 0, std::move(fn), owner,
            {},        owner != nullptr};
    if (repeat) t.due = now_ + t.period;
    if (owner) t.ownerRef = owner->weak_from_this();
    timers_.push_back(std::move(t));
    return timers_.back().id;
}

void Stage::cancelTimer(TimerId id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; }),
                  timers_.end());
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; }),
                  tweens_.end());
}

size_t Stage::pendingOneShots() const {
    size_t n = tweens_.size();
    for (auto& t : timers_)
        if (t.period == 0) ++n;
    return n;
}

// ---------------------------------------------------------------- tweens

double Stage::ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::ExpoOut:
        return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
    case Ease::Default:
    case Ease::QuadOut:
        return t * (2 - t);
    }
    return t;
}

TimerId Stage::tween(Clip& target, TweenSpec def) {
    if (target.dead()) return 0;
    Tween w{};
    w.id = nextId_++;
    w.target = target.weak_from_this();
    w.start = now_;
    w.duration = std::max<int64_t>(0, std::llround(def.ms * 1000.0));
    w.ease = def.ease;
    w.onComplete = std::move(def.onComplete);
    std::optional<double>* wanted[5] = {&def.x, &def.y, &def.scaleX, &def.scaleY, &def.alpha};
    double current[5] = {target.x, target.y, target.scaleX, target.scaleY, target.alpha};
    for (int i = 0; i < 5; ++i) {
        w.has[i] = wanted[i]->has_value();
        w.from[i] = current[i];
        w.to[i] = w.has[i] ? **wanted[i] : current[i];
    }
    // A new tween of a property takes it over from an older tween of the same clip.
    for (auto& old : tweens_) {
        if (old.target.lock().get() != &target) continue;
        for (int i = 0; i < 5; ++i)
            if (w.has[i]) old.has[i] = false;
    }
    tweens_.push_back(std::move(w));
    return tweens_.back().id;
}

void Stage::cancelTweensOf(const Clip* target) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [&](const Tween& t) {
                                     auto p = t.target.lock();
                                     return !p || p.get() == target;
                                 }),
                  tweens_.end());
}

void Stage::updateTweens(bool) {
    for (auto& w : tweens_) {
        auto target = w.target.lock();
        if (!target || target->dead() || w.duration <= 0) continue;
        double k = ease(w.ease, double(now_ - w.start) / double(w.duration));
        double* props[5] = {&target->x, &target->y, &target->scaleX, &target->scaleY, &target->alpha};
        for (int i = 0; i < 5; ++i)
            if (w.has[i]) *props[i] = w.from[i] + (w.to[i] - w.from[i]) * k;
        markDirty();
    }
}

// ---------------------------------------------------------------- frames

namespace {
void collectClips(const ClipPtr& c, std::vector<ClipPtr>& out) {
    out.push_back(c);
    for (auto& k : c->children())
        collectClips(k, out);
}
} // namespace

void Stage::tick() {
    ++frames_;
    std::vector<ClipPtr> all;
    collectClips(root_, all);
    for (auto& c : all)
        if (!c->dead() && c->isPlaying() && c->totalFrames() > 1 && c->onStage()) {
            c->tickTimeline();
            markDirty();
        }
    broadcastTick();
    updateTweens(false);
    for (auto& fn : frameEnd_)
        fn();
}

void Stage::broadcastTick() {
    std::vector<ClipPtr> all;
    collectClips(root_, all);
    for (auto& c : all) {
        if (c->dead() || !c->hasListeners(EventType::Tick) || !c->onStage()) continue;
        Event e{EventType::Tick};
        e.target = c.get();
        c->dispatchHere(e);
    }
}

bool Stage::anyPlaying() const {
    std::vector<ClipPtr> all;
    collectClips(root_, all);
    for (auto& c : all)
        if (c->isPlaying() && c->totalFrames() > 1) return true;
    return false;
}

// ---------------------------------------------------------------- input

namespace {
// The clip a clip's shapes are drawn in, from the one of the clip it stands in.
std::optional<Rect> clipWithin(const Clip& k, const Matrix& m, std::optional<Rect> clip,
                               const Clip* dragged) {
    if (&k == dragged) clip.reset();
    if (k.clipRect) {
        Rect r = m.mapRect(*k.clipRect);
        clip = clip ? clip->intersected(r) : r;
    }
    return clip;
}

Clip* hitIn(Clip& c, Point p, const Matrix& parent, std::optional<Rect> clip, const Clip* dragged) {
    if (!c.visible || c.dead()) return nullptr;
    Matrix m = c.localMatrix().then(parent);
    clip = clipWithin(c, m, clip, dragged);
    const auto& kids = c.children();
    for (size_t i = kids.size(); i-- > 0;) {
        Clip* t = hitIn(*kids[i], p, m, clip, dragged);
        if (!t) continue;
        if (c.mouseChildren) return t;
        return c.mouseEnabled ? &c : nullptr;
    }
    if (!c.mouseEnabled) return nullptr;
    if (clip && !clip->contains(p)) return nullptr;
    Point local = m.inverted().apply(p);
    for (const Shape& s : c.shapes())
        if (s.hit && s.contains(local)) return &c;
    return nullptr;
}
} // namespace

Clip* Stage::hitTest(Point p) const {
    return hitIn(*root_, p, Matrix{}, std::nullopt, dragged());
}

bool Stage::handCursor() const {
    for (Clip* c = hitTest(pointer_); c; c = c->parent())
        if (c->buttonMode) return true;
    return false;
}

void Stage::dispatchBubbling(Event& e, Clip* target) {
    if (!target) target = root_.get();
    std::vector<ClipPtr> chain;
    for (Clip* c = target; c; c = c->parent())
        chain.push_back(c->shared_from_this());
    e.target = target;
    for (auto& c : chain) {
        if (c->dead()) continue;
        c->dispatchHere(e);
        if (e.propagationStopped) break;
    }
    markDirty();
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    if (auto d = dragged_.lock(); d && !d->dead()) {
        Point local = d->parent() ? d->parent()->stageToLocal(p) : p;
        d->x = local.x + dragOffset_.x;
        d->y = local.y + dragOffset_.y;
        markDirty();
    }
    Clip* over = hitTest(p);
    Clip* old = overTarget_.lock().get();
    if (over != old) {
        if (old && !old->dead()) {
            Event out{EventType::Out};
            out.stagePos = p;
            dispatchBubbling(out, old);
        }
        overTarget_ = over ? over->weak_from_this() : WeakClip();
        if (over) {
            Event in{EventType::Over};
            in.stagePos = p;
            dispatchBubbling(in, over);
        }
    }
}

void Stage::pointerDown(Point p) {
    pointerMove(p);
    down_ = true;
    Clip* target = hitTest(p);
    if (!target) target = root_.get();
    pressTarget_ = target->weak_from_this();
    if (auto* tf = dynamic_cast<TextField*>(target); tf && tf->editable)
        focus_ = tf->weak_from_this();
    else
        focus_.reset();
    Event e{EventType::Press};
    e.stagePos = p;
    dispatchBubbling(e, target);
}

void Stage::pointerUp(Point p) {
    pointerMove(p);
    down_ = false;
    Clip* target = hitTest(p);
    if (!target) target = root_.get();
    ClipPtr keep = target->shared_from_this();
    Event e{EventType::Release};
    e.stagePos = p;
    dispatchBubbling(e, target);
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    if (pressed && pressed.get() == target && !target->dead()) {
        Event c{EventType::Click};
        c.stagePos = p;
        dispatchBubbling(c, target);
    }
}

void Stage::pointerLeave() {
    Event e{EventType::PointerLeave};
    e.target = root_.get();
    root_->dispatchHere(e);
    if (auto old = overTarget_.lock(); old && !old->dead()) {
        Event out{EventType::Out};
        dispatchBubbling(out, old.get());
    }
    overTarget_.reset();
    markDirty();
}

void Stage::backKey() {
    Event e{EventType::Back};
    e.target = root_.get();
    root_->dispatchHere(e);
}

void Stage::activate(bool active) {
    Event e{active ? EventType::Activate : EventType::Deactivate};
    e.target = root_.get();
    root_->dispatchHere(e);
}

void Stage::typeText(const std::string& utf8) {
    auto f = focus_.lock();
    auto* tf = dynamic_cast<TextField*>(f.get());
    if (!tf || tf->dead() || !tf->editable) return;
    for (char ch : utf8) {
        if (tf->value.size() >= tf->maxChars) break;
        tf->value.push_back(ch);
    }
    Event e{EventType::TextInput};
    e.text = utf8;
    dispatchBubbling(e, tf);
}

void Stage::typeBackspace() {
    auto f = focus_.lock();
    auto* tf = dynamic_cast<TextField*>(f.get());
    if (!tf || tf->dead() || !tf->editable || tf->value.empty()) return;
    // Remove one whole UTF-8 character.
    size_t n = tf->value.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(tf->value[n]) & 0xC0) == 0x80)
        --n;
    tf->value.erase(n);
    Event e{EventType::Change};
    dispatchBubbling(e, tf);
}

// ---------------------------------------------------------------- dragging

void Stage::startDrag(Clip& c) {
    if (c.dead()) return;
    dragged_ = c.weak_from_this();
    Point local = c.parent() ? c.parent()->stageToLocal(pointer_) : pointer_;
    dragOffset_ = {c.x - local.x, c.y - local.y};
}

void Stage::stopDrag(Clip* c) {
    auto d = dragged_.lock();
    if (!c || d.get() == c) dragged_.reset();
}

// ---------------------------------------------------------------- overlap tests

void Stage::collectShapes(const Clip& c, std::vector<StageShape>& out, bool hitOnly) {
    struct Walk {
        std::vector<StageShape>& out;
        bool hitOnly;
        const Clip* dragged;
        void run(const Clip& k, const Matrix& parent, double alpha, std::optional<Rect> clip) {
            if (!k.visible || k.dead()) return;
            Matrix m = k.localMatrix().then(parent);
            double a = alpha * k.alpha;
            clip = clipWithin(k, m, clip, dragged);
            for (Shape& s : k.shapes()) {
                if (hitOnly && !s.hit) continue;
                out.push_back({std::move(s), m, a, &k, clip});
            }
            for (auto& child : k.children())
                run(*child, m, a, clip);
        }
    };
    Matrix parent = c.parent() ? c.parent()->stageMatrix() : Matrix{};
    std::optional<Rect> clip = c.parent() ? c.parent()->stageClip() : std::nullopt;
    const Stage* st = c.stage();
    Walk{out, hitOnly, st ? st->dragged() : nullptr}.run(c, parent, 1.0, clip);
}

bool Stage::hitTestObject(const Clip& a, const Clip& b) {
    if (a.dead() || b.dead()) return false;
    return a.stageBounds().intersects(b.stageBounds());
}

bool Stage::hitTestPixels(const Clip& a, const Clip& b) {
    if (a.dead() || b.dead()) return false;
    Rect area = a.stageBounds().intersected(b.stageBounds());
    if (area.empty()) return false;
    std::vector<StageShape> sa, sb;
    collectShapes(a, sa, true);
    collectShapes(b, sb, true);
    auto covered = [](const std::vector<StageShape>& list, Point p) {
        for (auto& s : list) {
            if (s.shape.kind != ShapeKind::Picture && s.shape.kind != ShapeKind::Text && !s.shape.filled() &&
                s.shape.strokeWidth <= 0)
                continue; // an invisible shape covers no pixel
            if (s.shape.contains(s.m.inverted().apply(p))) return true;
        }
        return false;
    };
    // Sample the pixel centres of the common area.
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int x1 = int(std::ceil(area.right())), y1 = int(std::ceil(area.bottom()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Point p{x + 0.5, y + 0.5};
            if (covered(sa, p) && covered(sb, p)) return true;
        }
    return false;
}

uint64_t Stage::displayFingerprint() const {
    DrawHash h;
    // Asked every frame: the list keeps its room from one frame to the next.
    static thread_local std::vector<StageShape> shapes;
    shapes.clear();
    collectShapes(*root_, shapes, false);
    for (const StageShape& s : shapes) {
        h.shape(s.shape);
        h.matrix(s.m);
        h.num(s.alpha);
        h.integer(s.clip ? 1 : 0);
        if (s.clip) h.rect(*s.clip);
        // The outermost glowing clip the shape stands in is the one drawn.
        const Glow* glow = nullptr;
        for (const Clip* c = s.owner; c; c = c->parent())
            if (c->glow) glow = &*c->glow;
        h.integer(glow ? 1 : 0);
        if (glow) {
            h.colour(glow->color);
            for (double d : {glow->alpha, glow->blurX, glow->blurY, glow->strength})
                h.num(d);
            h.integer(glow->inner ? 1 : 0);
        }
    }
    shapes.clear();
    return h.value();
}

// ---------------------------------------------------------------- deaths

void Stage::clipKilled(Clip* c) {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.owner == c; }),
        timers_.end());
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [&](const Tween& t) {
                                     auto p = t.target.lock();
                                     return !p || p.get() == c;
                                 }),
                  tweens_.end());
    // Forget every handle on the dead clip: a handle held past the unloading of
    // the module that made the clip would be released into unmapped code.
    for (WeakClip* w : {&dragged_, &focus_, &pressTarget_, &overTarget_}) {
        auto p = w->lock();
        if (!p || p.get() == c) w->reset();
    }
    // Stage-wide listeners the clip owned go with it.
    for (auto& [type, list] : root_->listeners_)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Clip::Listener& l) { return l.hasOwner && l.owner == c; }),
                   list.end());
    markDirty();
}

void Stage::purgeDead() {
    std::vector<ClipPtr> all;
    collectClips(root_, all);
    for (auto& c : all)
        for (auto& [type, list] : c->listeners_)
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const Clip::Listener& l) {
                                          if (!l.hasOwner) return false;
                                          auto o = l.ownerRef.lock();
                                          return !o || o->dead();
                                      }),
                       list.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) {
                                     if (!t.hasOwner) return false;
                                     auto o = t.ownerRef.lock();
                                     return !o || o->dead();
                                 }),
                  timers_.end());
    cancelTweensOf(nullptr);
}

} // namespace plat
