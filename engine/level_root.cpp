#include "engine/level_root.h"

#include "engine/check.h"
#include "engine/classes.h"

#include "platform/log.h"
#include "platform/scrollbar.h"
#include "platform/services.h"
#include "platform/stage.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace engine {

using plat::Clip;

std::shared_ptr<LevelRoot> LevelRoot::create(const LevelMaker& make) {
    auto ctx = std::make_shared<LevelContext>();
    make(ctx->config, ctx->library);
    ctx->data = Data(ctx->config);
    defineEngineClasses(*ctx, ctx);
#ifndef NDEBUG
    // A debug build checks every level it loads: each broken name is one line.
    for (const std::string& line : checkLevel(ctx->config, ctx->library))
        plat::log::error(ctx->config.title + ": " + line);
#endif
    auto root = std::dynamic_pointer_cast<LevelRoot>(ctx->library.create("LevelRoot", "levelRoot"));
    return root;
}

LevelRoot::LevelRoot(std::shared_ptr<LevelContext> level) : level_(std::move(level)) {
    for (const auto& [field, value] : level_->config.rootFields)
        setVar(field, plat::Value(value));
    on(plat::EventType::Added, "onAdded", [this](plat::Event& e) {
        if (e.target == this) onAdded();
    });
}

void LevelRoot::onAdded() {
    off(plat::EventType::Added, "onAdded");
    Clip* top = this;
    while (top->parent())
        top = top->parent();
    theParent = top;
    if (plat::ClipPtr cover = theParent->findDeep("LoaderAnim")) cover->visible = false;
    std::weak_ptr<Clip> weak = weak_from_this();
    level_->data.onFlag = [weak](const std::string& name, bool v) {
        if (auto r = weak.lock())
            if (plat::Stage* s = r->stage()) s->traceLine("flag " + name + " " + (v ? "true" : "false"));
    };
}

GameMc* LevelRoot::gameMc() const {
    return dynamic_cast<GameMc*>(child("gameMc").get());
}

plat::Clip* LevelRoot::sceneClip() {
    return gameMc();
}

bool LevelRoot::titleShown() {
    GameMc* g = gameMc();
    return g && g->currentLabel() == "start" && !level_->data.locked();
}

std::optional<bool> LevelRoot::flag(const std::string& name) {
    return level_->data.find(name);
}

plat::Clip* LevelRoot::slotHolding(int item) {
    GameMc* g = gameMc();
    if (!g) return nullptr;
    for (int n = 1; n <= kSlots; ++n) {
        Clip* s = g->slot(n);
        if (s && g->placed[static_cast<size_t>(n)] && s->currentFrame() == item && s->visibleOnStage())
            return s;
    }
    return nullptr;
}

std::optional<plat::Point> LevelRoot::scrollPointFor(int item) {
    GameMc* g = gameMc();
    Clip* s = slotHolding(item);
    Clip* container = g ? g->mcContainer() : nullptr;
    auto* bar = g ? dynamic_cast<plat::ScrollBar*>(g->child("scrollBar").get()) : nullptr;
    if (!s || !container || !bar || !bar->visibleOnStage()) return std::nullopt;
    if (StripLayout::inView(s->y, container->y)) return std::nullopt;
    // A press on the track centres the thumb there; aim for the slot's row in
    // the middle of the window.
    double f = StripLayout::fractionShowing(s->y);
    double travel = std::max(0.0, bar->length - bar->thumbLength);
    double along = f * travel + bar->thumbLength / 2;
    // A press on the thumb grabs it and moves nothing; when the row is still out
    // of view with the thumb over the aim, press the track's end on the row's side
    // first (the next press, off the thumb now, centres the row).
    double thumb = bar->fraction() * travel;
    if (along >= thumb && along <= thumb + bar->thumbLength)
        along = f < bar->fraction() ? 0.5 : bar->length - 0.5;
    return bar->horizontal ? bar->localToStage({along, bar->thickness / 2})
                           : bar->localToStage({bar->thickness / 2, along});
}

std::vector<StripSlot> LevelRoot::strip() {
    std::vector<StripSlot> out;
    GameMc* g = gameMc();
    if (!g) return out;
    for (int n = 1; n <= kSlots; ++n)
        if (Clip* s = g->slot(n); s && g->placed[static_cast<size_t>(n)])
            out.push_back({n, s->currentFrame(), s->visible});
    return out;
}

std::vector<std::string> LevelRoot::sceneLabels() {
    std::vector<std::string> out;
    for (const SceneEntry& e : config().scenes)
        out.push_back(e.label);
    return out;
}

bool LevelRoot::locked() {
    return level_->data.locked();
}

std::optional<plat::Value> LevelRoot::storeValue(const std::string& key) {
    GameMc* g = gameMc();
    plat::Store* store = g ? g->sharedobj : nullptr;
    if (!store) {
        plat::Stage* s = stage();
        if (!s || !s->hasServices()) return std::nullopt;
        store = &s->services().stores.open(config().moduleName, config().storeName);
    }
    return store->get(key);
}

// ---------------------------------------------------------------- walking

namespace {

struct Step {
    std::string tap, to;
};

// A way through a prop's child is there now: on the scene shown, the child is
// shown and the prop stands where the way says; elsewhere its flags hold (a way
// told by a frame alone is taken only from its own scene; one told by neither,
// a part the prop shows whenever it stands still, from anywhere).
bool wayThere(const PropWay& w, const GameMc& g, const std::string& label) {
    for (const std::string& f : w.flags)
        if (!g.flag(f)) return false;
    if (label != g.currentLabel()) return !w.flags.empty() || w.frame == 0;
    plat::ClipPtr prop = g.child(w.prop);
    plat::ClipPtr child = prop ? prop->child(w.child) : nullptr;
    if (!child || !child->visibleOnStage()) return false;
    return w.frame == 0 || prop->currentFrame() == w.frame;
}

std::vector<Step> stepsFrom(const LevelConfig& cfg, const GameMc& g, const std::string& label) {
    std::vector<Step> out;
    const SceneEntry* e = cfg.scene(label);
    if (!e) return out;
    // Where a tap leads is read by the rule the scene clip navigates by, so a way
    // that routes here also works in play; the close-up guard is read as zoomFun
    // reads it: a way it holds shut is not there yet, one it redirects leads where
    // the click does.
    const std::optional<ZoomGuard>& guard = cfg.zoomGuard;
    auto add = [&](std::string tap, const std::string& name) {
        std::string to = cfg.leadsTo(*e, name);
        if (guard && name == guard->name && !cfg.isRoomName(name)) {
            if (!guard->opensWith.empty() && !g.flag(guard->opensWith)) return;
            if (!guard->redirectFlag.empty() && g.flag(guard->redirectFlag)) to = guard->redirectTo;
        }
        if (!to.empty()) out.push_back({std::move(tap), to});
    };
    for (const Hotspot& h : e->hotspots) {
        bool shown = true;
        for (const std::string& f : h.flags)
            shown = shown && g.flag(f);
        if (shown) add(h.name, h.name);
    }
    for (const PropWay& w : e->ways)
        if (wayThere(w, g, label)) add(w.path(), w.child);
    if (e->kind == SceneKind::CloseUp && !e->backFrame.empty()) out.push_back({"downbtn", e->backFrame});
    if (e->kind == SceneKind::ItemCloseUp && label == g.currentLabel() && !g.lastFrame.empty())
        out.push_back({"closeBtn", g.lastFrame});
    return out;
}

// Shortest taps from the scene shown to every scene reachable, by breadth-first search.
std::map<std::string, std::vector<std::string>> routesFrom(const LevelConfig& cfg, const GameMc& g) {
    std::map<std::string, std::vector<std::string>> routes;
    std::string start = g.currentLabel();
    routes[start] = {};
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        std::string at = queue.front();
        queue.pop_front();
        for (const Step& s : stepsFrom(cfg, g, at)) {
            if (routes.count(s.to) || !cfg.scene(s.to)) continue;
            routes[s.to] = routes[at];
            routes[s.to].push_back(s.tap);
            queue.push_back(s.to);
        }
    }
    return routes;
}

bool classHolds(const plat::Library& lib, const std::string& cls, const std::string& name, int depth = 0) {
    const plat::ClipClass* c = lib.find(cls);
    if (!c || depth > 8) return false;
    for (const plat::Placement& p : c->children)
        if (p.name == name || p.className == name || classHolds(lib, p.className, name, depth + 1))
            return true;
    return false;
}

// The names a class places, at any depth.
void namesHeld(const plat::Library& lib, const std::string& cls, std::set<std::string>& out, int depth = 0) {
    const plat::ClipClass* c = lib.find(cls);
    if (!c || depth > 8) return;
    for (const plat::Placement& p : c->children) {
        out.insert(p.name);
        namesHeld(lib, p.className, out, depth + 1);
    }
}

// The name is a hotspot of the scene, or a wired prop (or something in one).
bool usedOn(const SceneEntry& e, const plat::Library& lib, const std::string& name) {
    for (const Hotspot& h : e.hotspots)
        if (h.name == name) return true;
    for (const Prop& p : e.props)
        if (!p.unwired && std::find(p.looksOnly.begin(), p.looksOnly.end(), name) == p.looksOnly.end() &&
            (p.name == name || p.className == name || classHolds(lib, p.className, name)))
            return true;
    return false;
}

bool isPartName(const std::string& n) {
    return n.size() > 2 && n.compare(0, 2, "pt") == 0 &&
           n.find_first_not_of("0123456789", 2) == std::string::npos;
}

} // namespace

std::optional<std::vector<std::string>> LevelRoot::routeTo(const std::string& label) {
    GameMc* g = gameMc();
    if (!g) return std::nullopt;
    auto routes = routesFrom(config(), *g);
    auto it = routes.find(label);
    if (it == routes.end()) return std::nullopt;
    return it->second;
}

std::optional<std::vector<std::string>> LevelRoot::routeToUse(const std::string& name) {
    GameMc* g = gameMc();
    if (!g) return std::nullopt;
    const LevelConfig& cfg = config();
    auto routes = routesFrom(cfg, *g);
    std::optional<std::vector<std::string>> best;
    auto consider = [&](std::vector<std::string> r) {
        if (!best || r.size() < best->size()) best = std::move(r);
    };
    std::string here = g->currentLabel();
    for (const SceneEntry& e : cfg.scenes) {
        if (!usedOn(e, library(), name)) continue;
        if (e.kind == SceneKind::ItemCloseUp) {
            if (e.label == here) {
                consider({});
                continue;
            }
            int item = 0;
            for (const CloseUpRow& row : cfg.closeUps)
                if (row.label == e.label && row.condition.holds(level_->data))
                    item = std::atoi(row.itemKey.c_str() + 1);
            if (item == 0) continue;
            std::vector<std::string> r;
            const SceneEntry* cur = cfg.scene(here);
            if (cur && cur->kind == SceneKind::ItemCloseUp) r.push_back("closeBtn");
            r.push_back("slot:" + std::to_string(item));
            consider(r);
        } else if (auto it = routes.find(e.label); it != routes.end()) {
            consider(it->second);
        }
    }
    return best;
}

std::vector<std::string> LevelRoot::homesOf(const std::string& name) const {
    std::vector<std::string> out;
    for (const SceneEntry& e : config().scenes)
        if (usedOn(e, level_->library, name)) out.push_back(e.label);
    return out;
}

std::set<std::string> LevelRoot::partNames() const {
    std::set<std::string> names;
    for (const SceneEntry& e : config().scenes)
        for (const Prop& p : e.props) {
            names.insert(p.name);
            namesHeld(level_->library, p.className, names);
        }
    std::set<std::string> parts;
    for (const std::string& n : names)
        if (isPartName(n)) parts.insert(n);
    return parts;
}

} // namespace engine
