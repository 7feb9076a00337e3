#include "platform/clip.h"

#include "platform/log.h"
#include "platform/stage.h"

#include <algorithm>

namespace plat {

// ---------------------------------------------------------------- classes

int ClipClass::frameOf(const std::string& label) const {
    for (auto& [frame, l] : labels)
        if (l == label) return frame;
    return 0;
}

ClipClass& Library::define(const std::string& name, int frames) {
    if (classes_.count(name)) redefined_.push_back(name);
    ClipClass& c = classes_[name];
    c.name = name;
    c.frames = std::max(frames, 1);
    return c;
}

ClipClass& Library::extend(const std::string& name) {
    auto it = classes_.find(name);
    if (it != classes_.end()) return it->second;
    ClipClass& c = classes_[name];
    c.name = name;
    return c;
}

std::vector<std::string> Library::names() const {
    std::vector<std::string> out;
    for (const auto& [name, cls] : classes_)
        out.push_back(name);
    return out;
}

const ClipClass* Library::find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

ClipPtr Library::create(const std::string& className, const std::string& instanceName) const {
    const ClipClass* cls = find(className);
    ClipPtr c = (cls && cls->make) ? cls->make() : std::make_shared<Clip>();
    c->cls_ = cls;
    c->lib_ = this;
    c->name = instanceName;
    c->frame_ = 1;
    c->buildChildrenFor(1, nullptr);
    if (cls && cls->init) cls->init(*c);
    return c;
}

// ---------------------------------------------------------------- clip

Clip::Clip() = default;
Clip::~Clip() = default;

const std::string& Clip::className() const {
    static const std::string none;
    return cls_ ? cls_->name : none;
}

Value Clip::var(const std::string& key) const {
    auto it = vars.find(key);
    return it == vars.end() ? Value() : it->second;
}

int Clip::totalFrames() const {
    return cls_ ? cls_->frames : 1;
}

std::string Clip::currentLabel() const {
    if (!cls_) return {};
    std::string label;
    for (auto& [f, l] : cls_->labels) {
        if (f > frame_) break;
        label = l;
    }
    return label;
}

std::string Clip::currentFrameLabel() const {
    if (!cls_) return {};
    auto it = cls_->labels.find(frame_);
    return it == cls_->labels.end() ? std::string() : it->second;
}

bool Clip::hasLabel(const std::string& label) const {
    return cls_ && cls_->frameOf(label) > 0;
}

void Clip::gotoAndStop(int frame) {
    enterFrame(frame, false);
}
void Clip::gotoAndPlay(int frame) {
    enterFrame(frame, true);
}

void Clip::gotoAndStop(const std::string& label) {
    int f = cls_ ? cls_->frameOf(label) : 0;
    if (f == 0) {
        log::warn("clip " + (name.empty() ? className() : name) + " has no label \"" + label + "\"");
        return;
    }
    enterFrame(f, false);
}

void Clip::gotoAndPlay(const std::string& label) {
    int f = cls_ ? cls_->frameOf(label) : 0;
    if (f == 0) {
        log::warn("clip " + (name.empty() ? className() : name) + " has no label \"" + label + "\"");
        return;
    }
    enterFrame(f, true);
}

void Clip::play() {
    if (!dead_) playing_ = true;
}
void Clip::stop() {
    playing_ = false;
}

void Clip::nextFrame() {
    if (frame_ < totalFrames())
        enterFrame(frame_ + 1, false);
    else
        playing_ = false;
}

void Clip::prevFrame() {
    if (frame_ > 1)
        enterFrame(frame_ - 1, false);
    else
        playing_ = false;
}

void Clip::enterFrame(int frame, bool playAfter) {
    if (dead_) return;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) {
        // Standing on it already: only playing or stopped changes.
        playing_ = playAfter;
        return;
    }
    frame_ = frame;
    playing_ = playAfter;
    // A fresh child sent elsewhere before its first script ran starts on that
    // frame: its first frame's script is skipped, not run after this one.
    scriptsStarted_ = true;
    ++entrySerial_;
    if (Stage* s = stage()) s->markDirty();

    std::vector<ClipPtr> created;
    buildChildrenFor(frame, &created);
    if (cls_) {
        auto it = cls_->scripts.find(frame);
        if (it != cls_->scripts.end()) {
            if (Stage* s = stage()) s->traceLine("script " + className() + " frame " + std::to_string(frame));
            ClipPtr keep = shared_from_this();
            FrameScript script = it->second;
            script(*this);
            if (dead_) return;
        }
    }
    runEntryScripts(frame, created);
}

void Clip::runEntryScripts(int, const std::vector<ClipPtr>&) {
    // Every child that has not run its first script yet does so now, bottom to
    // top; a child the frame script removed is dead and is skipped.
    std::vector<ClipPtr> snapshot = children_;
    for (auto& c : snapshot) {
        if (dead_) return;
        if (!c->dead_ && !c->scriptsStarted_ && c->parent_ == this) c->runInitialScripts();
    }
}

void Clip::runInitialScripts() {
    if (dead_ || scriptsStarted_) return;
    scriptsStarted_ = true;
    ClipPtr keep = shared_from_this();
    if (cls_) {
        auto it = cls_->scripts.find(frame_);
        if (it != cls_->scripts.end()) {
            if (Stage* s = stage())
                s->traceLine("script " + className() + " frame " + std::to_string(frame_));
            FrameScript script = it->second;
            script(*this);
            if (dead_) return;
        }
    }
    runEntryScripts(frame_, {});
}

void Clip::buildChildrenFor(int frame, std::vector<ClipPtr>* created) {
    if (!cls_ || !lib_) return;
    // Children whose range no longer covers this frame leave.
    std::vector<ClipPtr> leaving;
    for (auto& [c, p] : placedBy_)
        if (frame < p->from || frame > p->to) leaving.push_back(c);
    for (auto& c : leaving)
        removeChild(c.get());
    // Children whose range begins here are made fresh, in placement order.
    for (const Placement& p : cls_->children) {
        if (frame < p.from || frame > p.to) continue;
        bool present = false;
        for (auto& [c, q] : placedBy_)
            if (q == &p) present = true;
        if (present) continue;
        ClipPtr c = lib_->create(p.className, p.name);
        c->x = p.x, c->y = p.y, c->scaleX = p.scaleX, c->scaleY = p.scaleY;
        // Keep the stacking order of the placements: insert below the first
        // child placed later in the class's list.
        size_t index = children_.size();
        for (size_t i = 0; i < children_.size(); ++i) {
            auto it = placedBy_.find(children_[i]);
            if (it != placedBy_.end() && it->second > &p) {
                index = i;
                break;
            }
        }
        placedBy_[c] = &p;
        attach(c, index);
        if (created) created->push_back(c);
    }
}

ClipPtr Clip::child(const std::string& instanceName) const {
    for (auto& c : children_)
        if (c->name == instanceName) return c;
    return nullptr;
}

ClipPtr Clip::findDeep(const std::string& key) const {
    for (auto& c : children_)
        if (c->name == key) return c;
    for (auto& c : children_)
        if (auto f = c->findDeep(key)) return f;
    return nullptr;
}

namespace {
ClipPtr findByClass(const Clip& from, const std::string& cls) {
    for (auto& c : from.children())
        if (c->className() == cls) return c;
    for (auto& c : from.children())
        if (auto f = findByClass(*c, cls)) return f;
    return nullptr;
}
} // namespace

ClipPtr Clip::find(const std::string& path) const {
    const Clip* cur = this;
    ClipPtr found;
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string seg = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (seg.empty()) return nullptr;
        found = cur->findDeep(seg);
        if (!found) found = findByClass(*cur, seg);
        if (!found) return nullptr;
        cur = found.get();
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return found;
}

void Clip::attach(ClipPtr c, size_t index) {
    if (!c || c.get() == this || dead_ || c->dead_ || c->contains(this)) return;
    if (c->parent_) {
        // Moving a clip between containers keeps it alive.
        Clip* old = c->parent_;
        auto it = std::find(old->children_.begin(), old->children_.end(), c);
        if (it != old->children_.end()) old->children_.erase(it);
        old->placedBy_.erase(c);
    }
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), c);
    c->parent_ = this;
    if (Stage* s = stage()) {
        s->markDirty();
        c->notifyAdded();
    }
}

void Clip::notifyAdded() {
    ClipPtr keep = shared_from_this();
    Event e{EventType::Added};
    e.target = this;
    dispatchHere(e);
    std::vector<ClipPtr> snapshot = children_;
    for (auto& c : snapshot)
        if (!c->dead_ && c->parent_ == this) c->notifyAdded();
}

void Clip::addChild(ClipPtr c) {
    addChildAt(std::move(c), children_.size());
}

void Clip::addChildAt(ClipPtr c, size_t index) {
    if (!c) return;
    ClipPtr keep = c;
    attach(c, index);
    if (c->parent_ == this && !c->scriptsStarted_) c->runInitialScripts();
}

void Clip::removeChild(Clip* c) {
    if (!c || c->parent_ != this) return;
    ClipPtr keep = c->shared_from_this();
    c->kill();
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) children_.erase(it);
    placedBy_.erase(keep);
    c->parent_ = nullptr;
    if (Stage* s = stage()) s->markDirty();
}

void Clip::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
    else
        kill();
}

void Clip::raiseToTop() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](const ClipPtr& p) { return p.get() == this; });
    if (it == sib.end()) return;
    ClipPtr keep = *it;
    sib.erase(it);
    sib.push_back(keep);
    if (Stage* s = stage()) s->markDirty();
}

size_t Clip::childIndex(const Clip* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return i;
    return children_.size();
}

bool Clip::contains(const Clip* c) const {
    for (; c; c = c->parent_)
        if (c == this) return true;
    return false;
}

std::vector<Clip*> Clip::path() const {
    std::vector<Clip*> out;
    for (const Clip* c = this; c; c = c->parent_)
        out.push_back(const_cast<Clip*>(c));
    std::reverse(out.begin(), out.end());
    return out;
}

bool Clip::onStage() const {
    if (dead_) return false;
    const Clip* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->stage_ != nullptr;
}

Stage* Clip::stage() const {
    const Clip* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->stage_;
}

void Clip::kill() {
    if (dead_ || dying_) return;
    dying_ = true; // a Removed handler that removes the clip again changes nothing
    ClipPtr keep = shared_from_this();
    Stage* s = stage();
    if (s) {
        Event e{EventType::Removed};
        e.target = this;
        dispatchHere(e);
    }
    dead_ = true;
    playing_ = false;
    std::vector<ClipPtr> kids = std::move(children_);
    children_.clear();
    placedBy_.clear();
    for (auto& c : kids) {
        c->kill();
        c->parent_ = nullptr;
    }
    if (s) s->clipKilled(this);
    listeners_.clear();
    vars.clear();
    onKilled();
}

// ---------------------------------------------------------------- listeners

void Clip::on(EventType type, const std::string& key, Handler h, Clip* owner) {
    if (dead_) return;
    auto& list = listeners_[type];
    for (auto& l : list)
        if (l.key == key) return; // same handler: one listener
    Listener l{key, std::move(h), owner, {}, owner != nullptr};
    if (owner) l.ownerRef = owner->weak_from_this();
    list.push_back(std::move(l));
}

void Clip::off(EventType type, const std::string& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Listener& l) { return l.key == key; }),
               list.end());
}

bool Clip::hasListener(EventType type, const std::string& key) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    for (auto& l : it->second)
        if (l.key == key) return true;
    return false;
}

bool Clip::hasListeners(EventType type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void Clip::offAll() {
    listeners_.clear();
}

void Clip::dispatchHere(Event& e) {
    auto it = listeners_.find(e.type);
    if (it == listeners_.end() || it->second.empty()) return;
    ClipPtr keep = shared_from_this();
    std::vector<std::string> keys;
    for (auto& l : it->second)
        keys.push_back(l.key);
    for (auto& key : keys) {
        if (dead_) return;
        auto lit = listeners_.find(e.type);
        if (lit == listeners_.end()) return;
        auto& list = lit->second;
        auto found = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.key == key; });
        if (found == list.end()) continue; // removed by an earlier handler
        if (found->hasOwner) {
            auto owner = found->ownerRef.lock();
            if (!owner || owner->dead_) {
                list.erase(found);
                continue;
            }
        }
        Handler fn = found->fn;
        e.currentTarget = this;
        fn(e);
    }
    if (Stage* s = stage()) s->markDirty();
}

// ---------------------------------------------------------------- timers

TimerId Clip::after(double ms, std::function<void()> fn) {
    Stage* s = stage();
    if (!s || dead_) {
        log::warn("a timer was asked of a clip that is not on the stage: " +
                  (name.empty() ? className() : name));
        return 0;
    }
    return s->addTimer(ms, false, std::move(fn), this);
}

TimerId Clip::every(double ms, std::function<void()> fn) {
    Stage* s = stage();
    if (!s || dead_) {
        log::warn("a timer was asked of a clip that is not on the stage: " +
                  (name.empty() ? className() : name));
        return 0;
    }
    return s->addTimer(ms, true, std::move(fn), this);
}

void Clip::cancelTimer(TimerId id) {
    if (Stage* s = stage()) s->cancelTimer(id);
}

// ---------------------------------------------------------------- geometry

Matrix Clip::stageMatrix() const {
    Matrix m = localMatrix();
    for (const Clip* p = parent_; p; p = p->parent_)
        m = m.then(p->localMatrix());
    return m;
}

bool Clip::visibleOnStage() const {
    if (!onStage()) return false;
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible) return false;
    return true;
}

Rect Clip::stageBounds() const {
    Rect r;
    if (!visible || dead_) return r;
    Matrix m = stageMatrix();
    for (const Shape& s : shapes())
        r = r.united(m.mapRect(s.bounds()));
    for (auto& c : children_)
        r = r.united(c->stageBounds());
    return r;
}

std::optional<Rect> Clip::stageClip() const {
    std::vector<const Clip*> chain;
    for (const Clip* c = this; c; c = c->parent_)
        chain.push_back(c);
    const Stage* s = stage();
    const Clip* dragged = s ? s->dragged() : nullptr;
    std::optional<Rect> clip;
    Matrix m;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Clip* c = *it;
        m = c->localMatrix().then(m);
        if (c == dragged) clip.reset();
        if (c->clipRect) {
            Rect r = m.mapRect(*c->clipRect);
            clip = clip ? clip->intersected(r) : r;
        }
    }
    return clip;
}

void Clip::draw(Painter& p) const {
    if (cls_ && cls_->draw) cls_->draw(*this, p);
}

std::vector<Shape> Clip::shapes() const {
    std::vector<Shape> out;
    Painter p(out);
    draw(p);
    return out;
}

void Clip::startDrag() {
    if (Stage* s = stage()) s->startDrag(*this);
}

void Clip::stopDrag() {
    if (Stage* s = stage()) s->stopDrag(this);
}

void Clip::tickTimeline() {
    if (dead_ || !playing_) return;
    int total = totalFrames();
    if (total <= 1) return;
    int next = frame_ >= total ? 1 : frame_ + 1;
    enterFrame(next, true);
}

// ---------------------------------------------------------------- text field

void TextField::draw(Painter& p) const {
    Rect box{0, 0, width, height};
    if (!background.transparent() || !border.transparent())
        p.rect(box, background, border, 2, 4);
    else
        p.rect(box, Color{}).hit = true;
    if (!value.empty()) p.text({4, 0, width - 8, height}, value, fontSize, color, align);
}

} // namespace plat
