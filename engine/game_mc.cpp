#include "engine/game_mc.h"

#include "engine/families/drop_rule.h"

#include "platform/log.h"
#include "platform/scrollbar.h"
#include "platform/services.h"
#include "platform/stage.h"

#include <cmath>
#include <cstdio>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::EventType;
using plat::Value;

namespace {

constexpr double kFlightMs = 500;
constexpr double kPopMs = 200;
constexpr double kScrollMs = 500;
// A strip bringing a slot into view for an item on its way there settles first.
constexpr double kShowSlotMs = 300;
constexpr double kStartDelayMs = 5;
constexpr double kMusicDelayMs = 200;
constexpr double kClockMs = 1000;
constexpr double kSlideMs = 1000;
constexpr double kMusicVolume = 0.35;

int slotNumberOf(const Clip& slot) {
    return slot.name.size() > 1 ? std::atoi(slot.name.c_str() + 1) : 0;
}

void setText(Clip* c, const std::string& text) {
    if (auto* t = dynamic_cast<plat::TextField*>(c)) t->setText(text);
}

} // namespace

GameMc* gameOf(Clip& c) {
    for (Clip* k = &c; k; k = k->parent())
        if (auto* g = dynamic_cast<GameMc*>(k)) return g;
    return nullptr;
}

const GameMc* gameOf(const Clip& c) {
    for (const Clip* k = &c; k; k = k->parent())
        if (auto* g = dynamic_cast<const GameMc*>(k)) return g;
    return nullptr;
}

GameMc::GameMc(std::shared_ptr<LevelContext> level) : level_(std::move(level)) {
    posXarray.assign(kSlots + 1, 0);
    posYarray.assign(kSlots + 1, 0);
}

void GameMc::onKilled() {}

plat::Services* GameMc::services() const {
    plat::Stage* s = stage();
    return s && s->hasServices() ? &s->services() : nullptr;
}

// ---------------------------------------------------------------- strip access

Clip* GameMc::mcContent() const {
    return child("mcContent").get();
}

Clip* GameMc::mcContainer() const {
    Clip* content = mcContent();
    return content ? content->child("mcContainer").get() : nullptr;
}

Clip* GameMc::slot(int n) const {
    Clip* container = mcContainer();
    return container ? container->child("i" + std::to_string(n)).get() : nullptr;
}

int GameMc::slotItem(int n) const {
    Clip* s = slot(n);
    return s ? s->currentFrame() : 0;
}

bool GameMc::slotShown(int n) const {
    Clip* s = slot(n);
    return s && s->visible;
}

// ---------------------------------------------------------------- store

void GameMc::write(const std::string& key, Value v) {
    if (plat::Stage* s = stage()) s->traceLine("store " + key + " " + v.asText());
    if (sharedobj) sharedobj->set(key, std::move(v));
}

void GameMc::setFlag(const std::string& name, bool value) {
    data().set(name, value);
    write(name, value);
}

void GameMc::writeSlot(int n) {
    Clip* s = slot(n);
    if (s && placed[static_cast<size_t>(n)])
        write("inven" + std::to_string(n),
              Value::List{true, true, s->currentFrame(), s->var("strName").asText()});
    else
        write("inven" + std::to_string(n), Value::List{});
}

// ---------------------------------------------------------------- pages

void GameMc::enterPage(const SceneEntry& entry) {
    stop();
    if (entry.kind != SceneKind::Page) {
        for (const Hotspot& h : entry.hotspots)
            if (!h.flags.empty())
                if (ClipPtr spot = child(h.name)) {
                    bool shown = true;
                    for (const std::string& f : h.flags)
                        shown = shown && flag(f);
                    spot->visible = shown;
                    spot->buttonMode = shown;
                }
        sceneFrame(entry);
        return;
    }
    if (entry.label == "start")
        titleFrame();
    else if (entry.label == "inst")
        wireButton("backbtn", "backfn", &GameMc::backfn);
    else if (entry.label == "game")
        gamePage();
    else if (entry.label == "end")
        endPage();
    if (!dead() && entry.script) entry.script(*this);
}

void GameMc::wireButton(const std::string& name, const std::string& handler, void (GameMc::*fn)()) {
    ClipPtr b = child(name);
    if (!b) return;
    b->buttonMode = true;
    b->on(EventType::Click, handler, [this, fn](plat::Event&) { (this->*fn)(); });
}

void GameMc::titleFrame() {
    const LevelConfig& cfg = config();
    data().stageIns = weak_from_this();
    plat::Services* sv = services();
    sharedobj = sv ? &sv->stores.open(cfg.moduleName, cfg.storeName) : nullptr;
    switch (cfg.titleFlow) {
    case TitleFlow::RestoreOnTitle: {
        Dummy = 1;
        if (cfg.titleSlideIn) {
            TitleSlideIn slide = *cfg.titleSlideIn;
            after(slide.delayMs, [this, slide] {
                plat::Stage* s = stage();
                if (!s) return;
                auto move = [&](const char* name, plat::Point to) {
                    if (ClipPtr b = child(name))
                        s->tween(*b, {.x = to.x, .y = to.y, .ms = kSlideMs, .ease = plat::Ease::ExpoOut});
                };
                move("playbtn", slide.playbtn);
                move("continuebtn", slide.continuebtn);
                move("mbut", slide.mbut);
            });
        }
        wireButton("playbtn", "playfn", &GameMc::playfn);
        wireButton("continuebtn", "continuefun", &GameMc::continuefun);
        if (ClipPtr c = child("continuebtn")) c->visible = false;
        if (saved()) {
            sharedfun();
            if (ClipPtr c = child("continuebtn")) c->visible = true;
        } else {
            data().resets();
        }
        break;
    }
    case TitleFlow::RestoreOnContinue:
        wireButton("playbtn", "playfn", &GameMc::playfn);
        if (!saved()) {
            data().resets();
            if (sharedobj) sharedobj->clear();
            if (ClipPtr c = child("continuebtn")) c->visible = false;
        }
        wireButton("continuebtn", "continuefn", &GameMc::continuefun);
        break;
    case TitleFlow::ResumeOnly:
        Dummy = 1;
        if (ClipPtr c = child("resumebtn")) c->visible = saved();
        wireButton("playbtn", "playfn", &GameMc::playfn);
        wireButton("resumebtn", "resumefn", &GameMc::resumefn);
        wireButton("instbtn", "instfn", &GameMc::instfn);
        break;
    }
}

void GameMc::playfn() {
    switch (config().titleFlow) {
    case TitleFlow::RestoreOnTitle:
        if (saved()) {
            data().resets();
            sharedobj->clear();
        }
        data().langvar = Dummy;
        write("langvar", Dummy);
        go("inst");
        break;
    case TitleFlow::RestoreOnContinue:
        data().resets();
        if (sharedobj) sharedobj->clear();
        go("inst");
        break;
    case TitleFlow::ResumeOnly:
        if (sharedobj) sharedobj->clear();
        data().langvar = Dummy;
        write("langvar", Dummy);
        go("game");
        break;
    }
}

void GameMc::continuefun() {
    if (config().titleFlow == TitleFlow::RestoreOnContinue) sharedobjfun();
    go("game");
}

void GameMc::resumefn() {
    data().langvar = Dummy;
    write("langvar", Dummy);
    go("game");
}

void GameMc::instfn() {
    go("inst");
}

void GameMc::backfn() {
    go(config().titleFlow == TitleFlow::ResumeOnly ? "start" : "game");
}

void GameMc::playagnfn() {
    data().resets();
    if (sharedobj) sharedobj->clear();
    if (config().titleFlow == TitleFlow::RestoreOnTitle) {
        go("start");
        return;
    }
    // A fresh scene clip on the root's other frame (either way round, so a
    // second play again also starts afresh).
    if (Clip* root = parent()) root->gotoAndStop(root->currentFrame() == 2 ? 1 : 2);
}

namespace {

// The restore list read back: a flag from its key, a counter as the number
// stored under its name (its value at load where none was stored).
void restoreListed(GameMc& g) {
    for (const std::string& f : g.config().restoreList) {
        Value v = g.sharedobj->get(f);
        if (!g.data().hasCounter(f))
            g.data().set(f, v.asBool());
        else
            g.data().setCounter(f, v.isUndefined() ? g.data().counterAtLoad(f) : v.asInt());
    }
}

} // namespace

void GameMc::sharedfun() {
    if (!sharedobj) return;
    Value label = sharedobj->get("labelname");
    if (label.isText()) data().currentlabel = label.asText();
    data().timeCount = sharedobj->get("timeCount").asInt();
    restoreListed(*this);
}

void GameMc::sharedobjfun() {
    if (!sharedobj) return;
    data().bgsoundon = sharedobj->get("bgsoundon").asBool();
    data().effctsound = sharedobj->get("effctsound").asBool();
    data().timeCount = sharedobj->get("timeCount").asInt();
    data().langvar = sharedobj->get("langvar").asInt();
    Value label = sharedobj->get("labelname");
    if (label.isText()) data().currentlabel = label.asText();
    restoreListed(*this);
}

void GameMc::gamePage() {
    strInventoryObject.assign(1, "");
    for (const Item& it : config().items)
        strInventoryObject.push_back(it.name);
    nums = 0;
    if (auto* bar = dynamic_cast<plat::ScrollBar*>(child("scrollBar").get()))
        bar->onScroll = [this](double f) { update(f); };
    pausevar = false;
    posXarray.assign(kSlots + 1, 0);
    posYarray.assign(kSlots + 1, 0);
    after(kStartDelayMs, [this] { startgame(); });
}

void GameMc::endPage() {
    if (clock_) cancelTimer(clock_), clock_ = 0;
    int t = data().timeCount;
    // With no second counted there is no score to show.
    setText(child("score").get(),
            t > 0 ? std::to_string(static_cast<long>(std::floor(1000000.0 / t + 0.5))) : "");
    if (plat::Services* sv = services()) sv->sound.stopAll();
    data().resets();
    if (sharedobj) sharedobj->clear();
    wireButton("playagnbtn", "playagnfn", &GameMc::playagnfn);
}

void GameMc::sceneFrame(const SceneEntry& e) {
    if (e.records) {
        data().currentlabel = e.label;
        write("labelname", e.label);
        if (e.writesSaved) write("saved", "saved");
    }
    if (!e.backFrame.empty()) backFrame = e.backFrame;
    if (e.script) e.script(*this);
}

void GameMc::go(const std::string& label) {
    if (label.empty() || !hasLabel(label)) return;
    gotoAndStop(label);
}

// ---------------------------------------------------------------- game start

void GameMc::startgame() {
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
    examinedItem = 0;
    data().bgsoundon = true;
    data().effctsound = true;
    after(kMusicDelayMs, [this] {
        if (data().bgsoundon) startMusic();
    });
    inventaryitemcount = kSlots;
    interaction();
    hideinventary();
    inerwindowfun();
    inputTarget().on(
        EventType::Click, "zoomFun",
        [this](plat::Event& e) {
            if (e.target) zoomFun(e.target->name);
        },
        this);
    // A label that names no scene of the level (an old or damaged store) resumes in the first room.
    const SceneEntry* at = config().scene(data().currentlabel);
    if (!at || at->kind == SceneKind::Page) {
        data().currentlabel = "main1";
        at = config().scene("main1");
    }
    if (!at)
        for (const SceneEntry& e : config().scenes)
            if (e.kind == SceneKind::Room) {
                at = &e;
                break;
            }
    if (at) go(at->label);
}

Clip& GameMc::inputTarget() {
    plat::Stage* s = stage();
    return config().stageInput && s ? s->root() : *this;
}

void GameMc::interaction() {
    if (config().clockOn && !clock_) clock_ = every(kClockMs, [this] { timerfun(); });
    // A running clock shows two-digit minutes and seconds from the start (a
    // continued game its stored time). A level without one keeps "0:0" in its
    // clock text, but the box stays hidden: a clock that never moves is no clock.
    if (config().clockOn)
        setText(child("timeText").get(), clockText(data().timeCount));
    else if (!saved())
        setText(child("timeText").get(), "0:0");
    if (ClipPtr t = child("timeText")) t->visible = config().clockOn;
    if (ClipPtr b = child("btnMute")) {
        b->buttonMode = true;
        b->on(EventType::Click, "muteFun", [this](plat::Event&) { muteActions(); });
    }
    if (ClipPtr b = child("pausebut")) {
        b->buttonMode = true;
        b->on(EventType::Press, "pauseGame", [this](plat::Event&) { pauseGame(); });
    }
    if (ClipPtr b = child("effectsoundbtn")) {
        if (config().effectsButton) {
            b->buttonMode = true;
            b->on(EventType::Click, "effectsoundActions", [this](plat::Event&) { effectsoundActions(); });
        } else {
            b->visible = false;
        }
    }
}

void GameMc::hideinventary() {
    bool isSaved = saved();
    for (int n = 1; n <= kSlots; ++n) {
        Clip* s = slot(n);
        if (!s) continue;
        size_t i = static_cast<size_t>(n);
        std::string key = "inven" + std::to_string(n);
        Value rec = isSaved && sharedobj ? sharedobj->get(key) : Value();
        if (!isSaved) {
            write(key, Value::List{});
            placed[i] = false;
            s->visible = false;
        } else if (rec.isList() && rec.asList().size() == 4) {
            const auto& r = rec.asList();
            placed[i] = r[0].asBool();
            s->visible = r[1].asBool();
            s->gotoAndStop(std::max(1, r[2].asInt()));
            s->setVar("strName", r[3].asText());
        } else {
            placed[i] = false;
            s->visible = false;
        }
        s->buttonMode = true;
        s->on(EventType::Press, "downFun", [this, s](plat::Event&) { downFun(*s); });
        s->on(EventType::Over, "overFun", [this, s](plat::Event&) {
            size_t f = static_cast<size_t>(s->currentFrame());
            setText(child("txtObject").get(), f < strInventoryObject.size() ? strInventoryObject[f] : "");
        });
        s->on(EventType::Out, "outFun", [this](plat::Event&) { setText(child("txtObject").get(), ""); });
        posXarray[i] = s->x;
        posYarray[i] = s->y;
    }
    inputTarget().on(
        EventType::Release, "upFun", [this](plat::Event&) { upFun(); }, this);
    // A drag released outside the scene clip (over the launcher's menu button,
    // say) must end too, or the item would stay stuck to the pointer; upFun
    // does nothing once the release on the scene clip has ended the drag.
    if (plat::Stage* st = stage(); st && &inputTarget() != &st->root())
        st->root().on(
            EventType::Release, "upFunStage", [this](plat::Event&) { upFun(); }, this);
    if (plat::Stage* st = stage())
        st->root().on(
            EventType::PointerLeave, "upFun1", [this](plat::Event&) { upFun1(); }, this);
}

void GameMc::inerwindowfun() {
    for (const HideRow& row : config().startHide)
        if (row.condition.holds(data()))
            for (int item : row.items)
                visiblefalse(item);
}

// ---------------------------------------------------------------- pick-up

int GameMc::checkEmpyplace() const {
    for (int n = 1; n <= kSlots; ++n)
        if (!placed[static_cast<size_t>(n)]) return n;
    return 0;
}

void GameMc::clickFunction(int Num, const std::string& namestring, std::function<void(GameMc&)> onLanded) {
    data().enablefalse();
    plat::Stage* st = stage();
    int target = checkEmpyplace();
    Clip* content = mcContent();
    Clip* targetSlot = target ? slot(target) : nullptr;
    if (!st || !targetSlot || !content) {
        // A full strip takes nothing: the pick-up stays on offer.
        data().enabletrue();
        return;
    }
    showSlot(target);
    ClipPtr flyer = library().create("tweenMc", "tweenMc");
    plat::Point from = config().flyInFrom ? *config().flyInFrom : stageToLocal(st->pointer());
    flyer->x = from.x;
    flyer->y = from.y;
    addChild(flyer);
    flyer->gotoAndStop(Num);
    double tx = content->x + targetSlot->x, ty = content->y + nums + targetSlot->y;
    plat::WeakClip weakFlyer = flyer;
    st->tween(*flyer, {.x = tx,
                       .y = ty,
                       .scaleX = 0.5,
                       .scaleY = 0.5,
                       .ms = kFlightMs,
                       .ease = plat::Ease::QuadOut,
                       .onComplete = [this, Num, namestring, target, weakFlyer, onLanded] {
                           land(Num, namestring, target, weakFlyer, onLanded);
                       }});
}

void GameMc::land(int Num, const std::string& namestring, int target, plat::WeakClip flyer,
                  const std::function<void(GameMc&)>& onLanded) {
    Clip* s = slot(target);
    plat::Stage* st = stage();
    if (!s || !st) return;
    placed[static_cast<size_t>(target)] = true;
    s->visible = true;
    s->gotoAndStop(Num);
    s->scaleX = s->scaleY = 0;
    st->tween(*s, {.scaleX = 1, .scaleY = 1, .ms = kPopMs, .ease = plat::Ease::QuadOut, .onComplete = [this] {
                       data().enabletrue();
                   }});
    std::string key = "i" + std::to_string(Num);
    write("inven" + std::to_string(target), Value::List{true, true, Num, key});
    setFlag(namestring);
    s->setVar("strName", key);
    if (auto f = flyer.lock()) f->removeFromParent();
    write("saved", "saved");
    if (onLanded) onLanded(*this);
}

// ---------------------------------------------------------------- using items up

void GameMc::visiblefalse(int val) {
    for (int n = 1; n <= kSlots; ++n) {
        Clip* s = slot(n);
        if (!s || s->currentFrame() != val) continue;
        s->visible = false;
        placed[static_cast<size_t>(n)] = false;
        if (lastobj == s->name) lastobj.clear(); // the examined item is gone
        rearrange();
        return;
    }
}

void GameMc::visibletrue(int val) {
    for (int n = 1; n <= kSlots; ++n) {
        Clip* s = slot(n);
        if (!s || s->currentFrame() != val) continue;
        s->visible = true;
        placed[static_cast<size_t>(n)] = true;
        rearrange();
        // The item shown again comes into view where it now stands.
        for (int k = 1; k <= kSlots; ++k)
            if (placed[static_cast<size_t>(k)] && slotItem(k) == val && slotShown(k)) {
                showSlot(k);
                break;
            }
        return;
    }
}

void GameMc::rearrange() {
    for (int i = 1; i < kSlots; ++i) {
        size_t a = static_cast<size_t>(i), b = a + 1;
        if (placed[a]) continue;
        if (!placed[b]) break;
        Clip* here = slot(i);
        Clip* next = slot(i + 1);
        if (!here || !next) break;
        here->gotoAndStop(next->currentFrame());
        here->setVar("strName", next->var("strName"));
        bool wasShown = next->visible;
        bool wasExamined = lastobj == next->name;
        next->visible = false;
        placed[b] = false;
        placed[a] = true;
        here->visible = wasShown;
        // The examined slot stays hidden where it moves to, and closeBtn follows it.
        if (wasExamined) lastobj = here->name;
    }
    restore();
}

void GameMc::restore() {
    for (int n = 1; n <= kSlots; ++n)
        writeSlot(n);
}

bool GameMc::checkvariables(int varcount, const std::string& varstr) const {
    if (varcount <= 0) return false;
    for (int k = 1; k <= varcount; ++k)
        if (!data().flag(varstr + std::to_string(k))) return false;
    return true;
}

// ---------------------------------------------------------------- drag and drop

std::string GameMc::closeUpFor(const std::string& itemKey) const {
    for (const CloseUpRow& row : config().closeUps)
        if (row.itemKey == itemKey && row.condition.holds(data())) return row.label;
    return {};
}

bool GameMc::passesCloseUpGuard(const std::string& label) {
    static const char kIner[] = "iner";
    for (size_t i = 0; i < 4 && i < label.size(); ++i)
        if (label[i] == kIner[i]) return false;
    return true;
}

void GameMc::downFun(Clip& s) {
    if (clicked) return;
    globalMc = s.weak_from_this();
    clicked = true;
    s.raiseToTop();
    std::string label = closeUpFor(s.var("strName").asText());
    if (!label.empty()) {
        std::string here = currentLabel();
        if (!passesCloseUpGuard(here)) return;
        lastFrame = here;
        s.visible = false;
        lastobj = s.name;
        examinedItem = s.currentFrame();
        go(label);
        return;
    }
    s.startDrag();
}

bool GameMc::draggingItem() const {
    ClipPtr s = globalMc.lock();
    return clicked && s && stage() && stage()->dragged() == s.get();
}

void GameMc::upFun() {
    if (!clicked) return;
    ClipPtr s = globalMc.lock();
    clicked = false;
    if (!s || s->dead()) return;
    s->stopDrag();
    int n = slotNumberOf(*s);
    Drop drop{*s, s->var("strName").asText(), n};
    for (const DropRow& row : config().drops) {
        if (s->dead() || dead()) return;
        tryDropRow(*this, drop, row);
    }
    if (n >= 1 && n <= kSlots) {
        s->x = posXarray[static_cast<size_t>(n)];
        s->y = posYarray[static_cast<size_t>(n)];
    }
    // The slot leaves the pointer (home, or used up): its name no longer applies.
    setText(child("txtObject").get(), "");
}

void GameMc::upFun1() {
    if (!clicked) return;
    clicked = false;
    if (ClipPtr s = globalMc.lock()) s->stopDrag();
}

// ---------------------------------------------------------------- navigation

void GameMc::zoomFun(const std::string& name) {
    if (name == "downbtn") {
        playsound("arrowsnd");
        go(backFrame);
    } else if (name == "closeBtn") {
        closeFun();
    } else if (name == "closeBtn1") {
        go(prevsFrame);
    } else {
        // A room name, or a close-up's name holding "zoom", leads to the scene of
        // that name (LevelConfig::sceneByName, which the planner and the level
        // check read too); a name with no frame in this level does nothing at all.
        const auto& guard = config().zoomGuard;
        if (!config().isRoomName(name) && guard && guard->name == name && guard->handle &&
            guard->handle(*this))
            return;
        std::string label = config().sceneByName(name);
        if (label.empty() || !hasLabel(label)) return;
        playsound("arrowsnd");
        go(label);
    }
}

void GameMc::closeFun() {
    int n = lastobj.size() > 1 ? std::atoi(lastobj.c_str() + 1) : 0;
    // Only a slot that still holds the examined item comes back.
    if (n >= 1 && n <= kSlots && placed[static_cast<size_t>(n)] && slotItem(n) == examinedItem)
        slot(n)->visible = true;
    playsound("arrowsnd");
    switch (config().closeRehide) {
    case CloseRehide::ByItem: {
        std::string key = "i" + std::to_string(examinedItem);
        for (const RehideRow& row : config().closeRehideRows)
            if (row.itemKey == key && row.condition.holds(data()))
                for (int item : row.items)
                    visiblefalse(item);
        break;
    }
    case CloseRehide::All:
        inerwindowfun();
        break;
    case CloseRehide::None:
        break;
    }
    lastobj.clear();
    examinedItem = 0;
    go(lastFrame);
}

// ---------------------------------------------------------------- clock, pause, sound

std::string GameMc::clockText(int seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

void GameMc::timerfun() {
    if (pausevar) return;
    data().timeCount += 1;
    write("timeCount", data().timeCount);
    write("saved", "saved");
    setText(child("timeText").get(), clockText(data().timeCount));
}

void GameMc::playsound(const std::string& linkage) {
    if (!data().effctsound) return;
    if (plat::Services* sv = services()) sv->sound.play(linkage, data().volumse);
}

void GameMc::startMusic() {
    plat::Services* sv = services();
    if (!sv) return;
    if (data().sound) sv->sound.stop(data().sound);
    data().sound = sv->sound.play(data().gsound, kMusicVolume, true);
}

void GameMc::stopMusic() {
    plat::Services* sv = services();
    if (sv && data().sound) sv->sound.stop(data().sound);
    data().sound = 0;
}

void GameMc::muteActions() {
    data().bgsoundon = !data().bgsoundon;
    if (ClipPtr b = child("btnMute")) b->gotoAndStop(data().bgsoundon ? 1 : 2);
    if (data().bgsoundon)
        startMusic();
    else
        stopMusic();
}

void GameMc::effectsoundActions() {
    data().effctsound = !data().effctsound;
    if (ClipPtr b = child("effectsoundbtn")) b->gotoAndStop(data().effctsound ? 1 : 2);
    if (!data().effctsound)
        if (plat::Services* sv = services()) sv->sound.stopAll(), data().sound = 0;
}

void GameMc::pauseGame() {
    pausevar = true;
    if (ClipPtr p = child("pauseMc")) p->gotoAndStop(2);
    if (plat::Services* sv = services()) sv->sound.stopAll();
    data().sound = 0;
}

void GameMc::soundreset() {
    pausevar = false;
    if (data().bgsoundon) startMusic();
}

void GameMc::update(double fraction) {
    glide(fraction, kScrollMs);
}

void GameMc::glide(double fraction, double ms) {
    nums = -std::round((StripLayout::contentHeight() - StripLayout::window) * fraction);
    Clip* container = mcContainer();
    plat::Stage* st = stage();
    if (container && st) st->tween(*container, {.y = nums, .ms = ms, .ease = plat::Ease::ExpoOut});
}

void GameMc::showSlot(int n) {
    Clip* s = slot(n);
    if (!s || StripLayout::inView(s->y, nums)) return;
    double f = StripLayout::fractionShowing(s->y);
    if (auto* bar = dynamic_cast<plat::ScrollBar*>(child("scrollBar").get())) bar->setFraction(f);
    glide(f, kShowSlotMs);
}

void GameMc::removel() {
    if (plat::Services* sv = services()) sv->sound.stopAll();
    data().sound = 0;
    if (clock_) cancelTimer(clock_), clock_ = 0;
    for (int n = 1; n <= kSlots; ++n)
        if (Clip* s = slot(n)) s->off(EventType::Press, "downFun");
    if (ClipPtr b = child("btnMute")) b->off(EventType::Click, "muteFun");
    if (ClipPtr b = child("pausebut")) b->off(EventType::Press, "pauseGame");
    inputTarget().off(EventType::Release, "upFun");
    inputTarget().off(EventType::Click, "zoomFun");
    if (plat::Stage* st = stage()) {
        st->root().off(EventType::PointerLeave, "upFun1");
        st->root().off(EventType::Release, "upFunStage");
    }
}

void GameMc::exitLevel(double delayMs) {
    after(delayMs, [this] {
        data().enabletrue();
        removel();
        if (sharedobj) sharedobj->clear();
        go("end");
    });
}

} // namespace engine
