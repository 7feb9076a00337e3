#include "engine/families/staged_clip.h"

#include "engine/art.h"
#include "engine/game_mc.h"
#include "engine/scenery.h"

#include "platform/log.h"

#include <algorithm>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

std::string partOf(const PickUpSpec& s) {
    return s.part.empty() ? "pt" + std::to_string(s.item) : s.part;
}

void armRewards(Clip& c, const std::vector<Reward>& list) {
    for (const Reward& r : list)
        if (ClipPtr pt = c.child(partOf(r.pickUp))) armPickUp(*pt, r.pickUp);
}

// Places each reward's part on frames [from, to]; the part classes come from the pick-up family.
void placeRewards(plat::Library& lib, plat::ClipClass& cls, const std::string& prefix,
                  const std::vector<Reward>& list, int from, int to) {
    for (size_t k = 0; k < list.size(); ++k) {
        std::string holder = prefix + std::to_string(k + 1);
        definePickUp(lib, holder, list[k].pickUp);
        cls.children.push_back({holder + ".part", partOf(list[k].pickUp), from, to, list[k].x, list[k].y});
    }
}

} // namespace

// ---------------------------------------------------------------- drawing

namespace look {

void panel(plat::Painter& p, double w, double h, bool done) {
    p.rect({0, 0, w, h}, done ? Color::rgb(0x3E5B3A) : Color::rgb(0x4A3520),
           done ? Color::rgb(0x9CD67A) : Color::rgb(0xC9A66B), 4, 12);
}

void board(plat::Painter& p, double w, double h, bool done) {
    constexpr double kFrame = 12;
    p.rect({0, 0, w, h}, Color::rgb(0x5A3A1E), Color::rgb(0x2E1C0C), 2, 6);
    art::Decor d(p);
    d.linear(plat::Painter::corners({2, 2, w - 4, kFrame}), {0, 2}, Color::rgb(0x9A6A3C), {0, kFrame},
             Color::rgb(0x6B4423));
    plat::Rect face{kFrame, kFrame, w - 2 * kFrame, h - 2 * kFrame};
    Color felt = done ? Color::rgb(0x2F4A2C) : Color::rgb(0x2C3530);
    d.rect(face, felt, Color::rgb(0x1A120A), 2, 3);
    // The face sits below the frame: a line of shade along its top, of light along its foot.
    d.line({face.x + 2, face.y + 3}, {face.right() - 2, face.y + 3}, Color::rgb(0x000000, 90), 3);
    d.line({face.x + 2, face.bottom() + 1}, {face.right() - 2, face.bottom() + 1}, Color::rgb(0xFFFFFF, 50),
           1.5);
    for (plat::Point n :
         {plat::Point{6, 6}, plat::Point{w - 6, 6}, plat::Point{6, h - 6}, plat::Point{w - 6, h - 6}})
        d.circle(n.x, n.y, 2.5, art::kBrass, art::kBrassDark, 1);
}

void caption(plat::Painter& p, double w, double h, const std::string& text) {
    if (text.empty()) return;
    p.text({-20, h + 4, w + 40, 22}, text, 16, Color::rgb(0xF2EEE4)).hit = false;
}

} // namespace look

namespace {

// The click tag of a click stage.
constexpr double kTagW = 120, kTagH = 44;

// A clip drawn as a piece of the scenery, closed until its end state and open
// then (a piece that lights, such as a switch panel or a lamp, lit then).
// While a click part of it stands, that part draws the piece (it is what the
// player opens), and the clip only its caption.
void drawPiece(const Look& lk, bool done, plat::Painter& p) {
    scenery::drawPiece(p, lk.piece, {0, 0, lk.w, lk.h}, {.open = done, .lit = done},
                       done ? lk.openEmoji : lk.emoji);
}

bool pieceInPart(const StagedClipSpec& def, const Clip& c) {
    for (const StageSpec& st : def.stages)
        if (st.trigger == Trigger::Click && !st.part.empty())
            if (ClipPtr part = c.child(st.part); part && part->visible) return true;
    return false;
}

void drawStaged(const StagedClipSpec& def, const Clip& c, plat::Painter& p) {
    const Look& lk = def.look;
    const auto* fc = dynamic_cast<const FamilyClip*>(&c);
    bool done = fc && fc->atEnd();
    if (!lk.piece.empty()) {
        if (!pieceInPart(def, c)) drawPiece(lk, done, p);
        look::caption(p, lk.w, lk.h, lk.captionFor(done));
        return;
    }
    if (lk.board)
        look::board(p, lk.w, lk.h, done);
    else
        look::panel(p, lk.w, lk.h, done);
    int i = fc ? fc->stageIndex() : 0;
    std::string emoji = lk.emoji;
    std::string told;
    if (done) {
        emoji = lk.openEmoji;
    } else if (i >= 0) {
        const StageSpec& st = def.stages[static_cast<size_t>(i)];
        if (!st.emoji.empty()) emoji = st.emoji;
        told = st.caption;
    } else {
        // Between stops: the run's progress as a bar along the bottom.
        int from = 1, to = def.opening.frames;
        for (const StageSpec& st : def.stages)
            if (st.frame < c.currentFrame()) from = st.frame;
        for (const StageSpec& st : def.stages)
            if (st.frame > c.currentFrame()) {
                to = st.frame;
                break;
            }
        double f = to > from ? double(c.currentFrame() - from) / (to - from) : 1;
        p.rect({10, lk.h - 16, (lk.w - 20) * f, 8}, Color::rgb(0xF5C451)).hit = false;
        for (const StageSpec& st : def.stages)
            if (st.frame == from && !st.emoji.empty()) emoji = st.emoji;
    }
    double s = std::min(lk.w, lk.h) * 0.5;
    p.picture({(lk.w - s) / 2, (lk.h - s) / 2 - 8, s, s}, emoji).hit = false;
    // One dot a stage: filled once passed.
    size_t n = def.stages.size();
    if (n > 1)
        for (size_t k = 0; k < n; ++k) {
            bool passed =
                done || (i >= 0 ? k < static_cast<size_t>(i) : def.stages[k].frame < c.currentFrame());
            double cx = lk.w / 2 + (double(k) - double(n - 1) / 2) * 16;
            p.circle(cx, 12, 5, passed ? Color::rgb(0x9CD67A) : Color::rgb(0x000000, 0), Color::rgb(0xF2EEE4),
                     1.5)
                .hit = false;
        }
    // Its name, and a stop's tag on a line of its own beneath it.
    std::string text = lk.captionFor(done);
    look::caption(p, lk.w, lk.h, text.empty() ? told : text);
    if (!text.empty()) look::caption(p, lk.w, lk.h + 24, told);
}

// The rewards of an opened piece, side by side inside it, each lying on the
// inside's floor, no larger than the inside holds.
std::vector<Reward> laidInside(const Look& lk, std::vector<Reward> rewards) {
    plat::Rect in = scenery::inside(lk.piece, {0, 0, lk.w, lk.h});
    double n = static_cast<double>(rewards.size());
    for (size_t k = 0; k < rewards.size(); ++k) {
        PickUpSpec& pu = rewards[k].pickUp;
        pu.lying = true;
        pu.size = std::max(24.0, std::min({pu.size, in.h * 0.8, in.w / n * 0.7}));
        rewards[k].x = in.x + in.w * (static_cast<double>(k) + 0.5) / n;
        rewards[k].y = in.bottom() - pu.size / 2 - std::min(8.0, in.h * 0.1);
    }
    return rewards;
}

} // namespace

// ---------------------------------------------------------------- the clip

int FamilyClip::stageIndex() const {
    for (size_t i = 0; i < spec_->stages.size(); ++i)
        if (spec_->stages[i].frame == currentFrame()) return static_cast<int>(i);
    return -1;
}

bool FamilyClip::stageOpen(size_t i) const {
    const std::string& f = spec_->stages[i].flag;
    if (f.empty()) return true;
    const GameMc* g = gameOf(*this);
    return !g || !g->flag(f);
}

void FamilyClip::takeLock() {
    GameMc* g = gameOf(*this);
    if (!g) return;
    g->data().enablefalse();
    holdsLock_ = true;
}

void FamilyClip::giveLock() {
    if (!holdsLock_) return;
    holdsLock_ = false;
    if (auto g = std::dynamic_pointer_cast<GameMc>(game_.lock())) g->data().enabletrue();
}

void FamilyClip::onKilled() {
    // Left in the middle of a run: the input must not stay locked.
    giveLock();
}

void FamilyClip::runOn() {
    if (currentFrame() < totalFrames()) gotoAndPlay(currentFrame() + 1);
}

bool FamilyClip::pass(bool sound) {
    int i = stageIndex();
    if (i < 0 || !stageOpen(static_cast<size_t>(i))) return false;
    GameMc* g = gameOf(*this);
    if (!g) return false;
    const StageSpec& st = spec_->stages[static_cast<size_t>(i)];
    if (sound) g->playsound("click");
    if (!st.flag.empty()) g->setFlag(st.flag);
    runOn();
    return true;
}

void FamilyClip::enter(int frame) {
    GameMc* g = gameOf(*this);
    if (!g) return;
    game_ = g->weak_from_this();
    int i = -1;
    for (size_t k = 0; k < spec_->stages.size(); ++k)
        if (spec_->stages[k].frame == frame) i = static_cast<int>(k);
    if (i >= 0)
        arriveAtStop(static_cast<size_t>(i));
    else if (frame == spec_->opening.frames)
        arriveAtEnd();
    else
        runFrame(frame);
    if (!dead() && currentFrame() == frame && spec_->onFrame) spec_->onFrame(*g, *this, frame);
}

void FamilyClip::arriveAtStop(size_t i) {
    stop();
    const StagedClipSpec& s = *spec_;
    const StageSpec& st = s.stages[i];
    GameMc* g = gameOf(*this);
    armRewards(*this, st.offers);
    // A rewinding clip has no end state to jump to: it waits at its stops every time.
    if (!stageOpen(i) && !s.opening.rewind) {
        if (i + 1 < s.stages.size()) {
            gotoAndStop(s.stages[i + 1].frame);
            return;
        }
        const Opening& o = s.opening;
        bool again = o.replayOnEntry || !o.animOverFlag.empty();
        if (again && !(!o.animOverFlag.empty() && g->flag(o.animOverFlag)))
            runOn();
        else
            gotoAndStop(o.frames);
        return;
    }
    if (st.trigger == Trigger::Click) armClick(i);
    if (st.trigger == Trigger::Text) armText(i);
    if (s.arm) s.arm(*g, *this, i);
}

void FamilyClip::armText(size_t i) {
    const StageSpec& st = spec_->stages[i];
    auto* field = dynamic_cast<plat::TextField*>(child(st.textField).get());
    ClipPtr ok = child(st.part);
    if (!field || !ok) return;
    field->setText("");
    std::string key = st.handler.empty() ? "okfun" : st.handler;
    ok->buttonMode = true;
    Clip* t = ok.get();
    ok->on(plat::EventType::Click, key, [this, i, t, key](plat::Event&) {
        const StageSpec& at = spec_->stages[i];
        GameMc* g = gameOf(*this);
        auto* f = dynamic_cast<plat::TextField*>(child(at.textField).get());
        if (!g || !f || currentFrame() != at.frame || !stageOpen(i)) return;
        if (f->value.empty() || (!at.answer.empty() && f->value != at.answer)) return;
        t->off(plat::EventType::Click, key);
        t->buttonMode = false;
        if (at.sound) g->playsound("click");
        if (!at.flag.empty()) g->setFlag(at.flag);
        gotoAndPlay(at.frame + 1);
    });
}

void defineEntryField(plat::Library& lib, const std::string& className, double w, double h, size_t maxChars) {
    plat::ClipClass& c = lib.define(className);
    c.make = [] { return std::make_shared<plat::TextField>(); };
    c.init = [w, h, maxChars](Clip& k) {
        auto& t = static_cast<plat::TextField&>(k);
        t.width = w, t.height = h, t.fontSize = h * 0.55;
        t.editable = true;
        t.maxChars = maxChars;
        t.color = Color::rgb(0x2A1A0A);
        t.background = Color::rgb(0xF4EBD6);
        t.border = Color::rgb(0x8A6A3A);
    };
}

void FamilyClip::armClick(size_t i) {
    const StageSpec& st = spec_->stages[i];
    ClipPtr target = st.part.empty() ? self() : child(st.part);
    if (!target) return;
    std::string key = st.handler.empty() ? "movefun" : st.handler;
    target->buttonMode = true;
    Clip* t = target.get();
    target->on(plat::EventType::Click, key, [this, i, t, key](plat::Event&) {
        const StageSpec& at = spec_->stages[i];
        GameMc* g = gameOf(*this);
        if (!g) return;
        if (!at.keepHandler) {
            if (currentFrame() != at.frame || !stageOpen(i)) return;
            t->off(plat::EventType::Click, key);
            t->buttonMode = false;
        }
        if (at.sound) g->playsound("click");
        if (!at.flag.empty()) g->setFlag(at.flag);
        gotoAndPlay(at.frame + 1);
    });
}

void FamilyClip::runFrame(int frame) {
    const StagedClipSpec& s = *spec_;
    const StageSpec* from = nullptr;
    const StageSpec* next = nullptr;
    for (const StageSpec& st : s.stages) {
        if (st.frame < frame) from = &st;
        if (st.frame > frame && !next) next = &st;
    }
    int lockAt = 0, unlockAt = 0;
    bool runLocks = !from || from->lock;
    if (next) {
        lockAt = runLocks ? (from ? from->frame + 1 : 1) : 0;
        unlockAt = next->frame - 1;
    } else {
        const Opening& o = s.opening;
        lockAt = !o.lock ? 0 : o.lockFrame.value_or(runLocks && from ? from->frame + 1 : 0);
        unlockAt = !o.lock || o.holdLock ? 0 : o.unlockFrame.value_or(o.frames - 1);
    }
    if (lockAt > 0 && frame == lockAt) takeLock();
    if (unlockAt > 0 && frame == unlockAt) giveLock();
}

void FamilyClip::arriveAtEnd() {
    stop();
    const Opening& o = spec_->opening;
    GameMc* g = gameOf(*this);
    ClipPtr keep = self();
    bool exits = o.ending != Ending::Stop;
    bool leads = !o.goScene.empty() && (o.goSceneUnless.empty() || !g->flag(o.goSceneUnless));
    if (!exits && !(o.keepLock && leads)) giveLock();
    // Until the level ends nothing else may happen, also when a showing came straight here.
    if (o.ending == Ending::Exit && !holdsLock_ && o.lock) takeLock();
    armRewards(*this, o.rewards);
    for (const auto& [item, flag] : o.gives)
        if (!g->flag(flag)) g->clickFunction(item, flag);
    if (!o.clueFlag.empty()) g->setFlag(o.clueFlag);
    if (!o.animOverFlag.empty() && !g->flag(o.animOverFlag)) g->setFlag(o.animOverFlag);
    if (o.onLast) o.onLast(*g, *this);
    if (dead()) return;
    if (leads) {
        if (o.keepLock) passLock();
        g->go(o.goScene);
        return;
    }
    if (o.rewind) {
        gotoAndStop(1);
        return;
    }
    if (o.loop) {
        play();
        return;
    }
    if (o.ending == Ending::Exit)
        after(o.exitDelayMs, [this] { endLevel(); });
    else if (o.ending == Ending::ExitNow)
        endLevel();
}

void FamilyClip::endLevel() {
    auto g = std::dynamic_pointer_cast<GameMc>(game_.lock());
    if (!g) return;
    ClipPtr keep = self();
    holdsLock_ = false;
    g->data().enabletrue();
    g->removel();
    if (g->sharedobj) g->sharedobj->clear();
    g->go("end");
}

FamilyClip* familyClip(Clip* c) {
    return dynamic_cast<FamilyClip*>(c);
}

bool passStage(Clip& c, bool sound) {
    FamilyClip* fc = familyClip(&c);
    return fc && fc->pass(sound);
}

// ---------------------------------------------------------------- the class

DropRuleSpec stageDrop(const StageSpec& stage, std::string scene, std::string target) {
    DropRuleSpec s;
    s.scene = std::move(scene);
    if (stage.accepts > 0) s.items = {"i" + std::to_string(stage.accepts)};
    s.guardFlag = stage.flag;
    s.setFlags = {stage.flag};
    s.target = std::move(target);
    s.hitPart = stage.hitPart;
    if (stage.frame == 1) {
        s.targetFrame = 1;
        s.action = TargetAction::PlayFrom2;
    } else {
        s.targetFrame = stage.label.empty() ? stage.frame : 0;
        s.stageLabel = stage.label;
        s.action = TargetAction::PlayOn;
    }
    return s;
}

void defineStagedClip(plat::Library& lib, const std::string& className, StagedClipSpec def) {
    if (def.stages.empty()) def.stages.push_back({});
    std::sort(def.stages.begin(), def.stages.end(),
              [](const StageSpec& a, const StageSpec& b) { return a.frame < b.frame; });
    int lastStop = def.stages.back().frame;
    if (def.opening.frames <= lastStop) {
        plat::log::warn(className + ": the last frame must come after the last stop");
        def.opening.frames = lastStop + 1;
    }
    bool piece = !def.look.piece.empty() && !def.look.draw;
    if (piece) def.opening.rewards = laidInside(def.look, def.opening.rewards);
    auto shared = std::make_shared<const StagedClipSpec>(def);
    plat::ClipClass& cls = lib.define(className, def.opening.frames);
    cls.labels.clear();
    if (!def.opening.label.empty()) cls.labels[def.opening.frames] = def.opening.label;
    cls.children = def.children;
    for (size_t i = 0; i < def.stages.size(); ++i) {
        const StageSpec& st = def.stages[i];
        if (!st.label.empty()) cls.labels[st.frame] = st.label;
        if (st.trigger == Trigger::Click && !st.part.empty()) {
            std::string partClass = className + "." + st.part + std::to_string(i + 1);
            plat::ClipClass& part = lib.define(partClass);
            int until = st.keepHandler ? def.opening.frames : st.frame;
            if (piece) {
                // The piece itself is what the player opens.
                part.draw = [shared](const Clip& c, plat::Painter& p) {
                    const auto* fc = familyClip(c.parent());
                    drawPiece(shared->look, fc && fc->atEnd(), p);
                };
                cls.children.push_back({partClass, st.part, st.frame, until, 0, 0});
            } else {
                part.draw = [caption = st.caption, emoji = st.emoji](const Clip&, plat::Painter& p) {
                    p.rect({0, 0, kTagW, kTagH}, Color::rgb(0xF5C451), Color::rgb(0x6B4F2A), 3, 10);
                    p.text({0, 0, kTagW, kTagH}, caption.empty() ? "Open" : caption, 18, Color::rgb(0x2A1A0A))
                        .hit = false;
                };
                // The tag stands beneath the prop, under its caption line, so that it never
                // hides the picture of what it opens.
                cls.children.push_back(
                    {partClass, st.part, st.frame, until, (def.look.w - kTagW) / 2, def.look.h + 30});
            }
        }
        placeRewards(lib, cls, className + ".offer" + std::to_string(i + 1) + ".", st.offers, st.frame,
                     st.frame);
    }
    placeRewards(lib, cls, className + ".reward", def.opening.rewards, def.opening.frames,
                 def.opening.frames);
    for (int f = 1; f <= def.opening.frames; ++f)
        cls.scripts[f] = [f](Clip& c) {
            if (FamilyClip* fc = familyClip(&c)) fc->enter(f);
        };
    cls.make = [shared] { return std::make_shared<FamilyClip>(shared); };
    if (def.look.draw)
        cls.draw = def.look.draw;
    else
        cls.draw = [shared](const Clip& c, plat::Painter& p) { drawStaged(*shared, c, p); };
}

} // namespace engine
