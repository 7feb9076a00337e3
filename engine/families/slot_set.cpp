#include "engine/families/slot_set.h"

#include "engine/art.h"
#include "engine/game_mc.h"

#include <algorithm>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

std::string placeFlag(const SlotSetSpec& s, int k) {
    size_t i = static_cast<size_t>(k - 1);
    if (!s.placeFlags.empty()) return i < s.placeFlags.size() ? s.placeFlags[i] : std::string();
    return s.flagPrefix + std::to_string(k);
}

int placeCount(const SlotSetSpec& s) {
    return s.placeFlags.empty() ? s.count : static_cast<int>(s.placeFlags.size());
}

// The items place k may take.
std::vector<std::string> takenBy(const SlotSetSpec& s, int k) {
    if (s.choice == PlaceChoice::NextFree) return s.items;
    size_t i = static_cast<size_t>(k - 1);
    return i < s.fixed.size() ? s.fixed[i] : std::vector<std::string>{};
}

int itemNumber(const std::string& key) {
    return key.size() > 1 && key[0] == 'i' ? std::atoi(key.c_str() + 1) : 0;
}

// The item in place k: the one it takes, or the one stored as it filled.
int itemIn(const GameMc& g, const SlotSetSpec& s, int k) {
    std::vector<std::string> items = takenBy(s, k);
    if (items.size() == 1) return itemNumber(items.front());
    return placedItem(g, placeFlag(s, k));
}

bool allFilled(const GameMc& g, const SlotSetSpec& s) {
    if (s.placeFlags.empty()) return g.checkvariables(s.count, s.flagPrefix);
    for (const std::string& f : s.placeFlags)
        if (!g.flag(f)) return false;
    return true;
}

// A set with no group flag whose completion plays the holder: the places are its state.
bool playsUngrouped(const SlotSetSpec& s) {
    return s.groupFlag.empty() && s.completion != SetCompletion::None &&
           s.completion != SetCompletion::StoreOnly;
}

std::string hitOf(const SlotSetSpec& s, int k) {
    size_t i = static_cast<size_t>(k - 1);
    return i < s.placeHits.size() && !s.placeHits[i].empty() ? s.placeHits[i] : s.hitPart;
}

// The free places an item may go to, in order.
std::vector<int> placesFor(const GameMc& g, const SlotSetSpec& s, const std::string& item) {
    std::vector<int> out;
    if (s.choice == PlaceChoice::Fixed) {
        for (size_t k = 0; k < s.fixed.size() && static_cast<int>(k) < placeCount(s); ++k)
            if (std::find(s.fixed[k].begin(), s.fixed[k].end(), item) != s.fixed[k].end() &&
                !g.flag(placeFlag(s, static_cast<int>(k) + 1)))
                out.push_back(static_cast<int>(k) + 1);
        return out;
    }
    if (std::find(s.items.begin(), s.items.end(), item) == s.items.end()) return out;
    for (int k = 1; k <= placeCount(s); ++k)
        if (!g.flag(placeFlag(s, k))) {
            out.push_back(k);
            break;
        }
    return out;
}

void showPlaces(GameMc& g, Clip& holder, const SlotSetSpec& s) {
    if (!s.placeClasses.empty()) return; // the level's place clips draw their own state
    for (int k = 1; k <= placeCount(s); ++k)
        if (ClipPtr part = holder.child(s.partPrefix + std::to_string(k)))
            part->visible = g.flag(placeFlag(s, k));
}

// The full set: group flag, then the holder does what the instance says.
void complete(GameMc& g, Clip& holder, const SlotSetSpec& s) {
    if (!s.groupFlag.empty()) g.setFlag(s.groupFlag);
    if (s.onComplete) s.onComplete(g);
    Clip* h = &holder;
    // The delayed step: the level's own part first, then the holder moves.
    auto later = [h, step = s.onDelayed](std::function<void(Clip&)> move) {
        return [h, step, move = std::move(move)] {
            if (step)
                if (GameMc* g = gameOf(*h)) step(*g);
            move(*h);
        };
    };
    switch (s.completion) {
    case SetCompletion::PlayLater:
        holder.after(s.delayMs, later([](Clip& c) { c.gotoAndPlay(2); }));
        break;
    case SetCompletion::PlayNow:
        holder.gotoAndPlay(2);
        break;
    case SetCompletion::FinishLater:
        holder.after(s.delayMs, later([](Clip& c) { c.gotoAndStop(c.totalFrames()); }));
        break;
    case SetCompletion::StopLater:
        holder.after(s.delayMs, later([f = s.stopFrame](Clip& c) { c.gotoAndStop(f); }));
        break;
    case SetCompletion::StoreOnly:
    case SetCompletion::None:
        break;
    }
}

bool spent(const GameMc& g, const SlotSetSpec& s) {
    return s.completion != SetCompletion::None && !s.groupFlag.empty() && g.flag(s.groupFlag);
}

// The group test; a later one acts only on a holder still waiting on frame 1.
void check(GameMc& g, Clip& holder, const SlotSetSpec& s) {
    if (s.completion == SetCompletion::None || !allFilled(g, s)) return;
    bool waiting =
        s.holderLabel.empty() ? holder.currentFrame() == 1 : holder.currentLabel() == s.holderLabel;
    if (s.checkDelayMs > 0 && (!waiting || spent(g, s))) return;
    complete(g, holder, s);
}

void checkLater(Clip& holder, const std::shared_ptr<const SlotSetSpec>& s) {
    Clip* h = &holder;
    holder.after(s->checkDelayMs, [h, s] {
        if (GameMc* g = gameOf(*h)) check(*g, *h, *s);
    });
}

void take(GameMc& g, const Drop& d, const std::shared_ptr<const SlotSetSpec>& shared, bool ownPlaces) {
    const SlotSetSpec& s = *shared;
    if (g.currentLabel() != s.scene) return;
    ClipPtr holder = g.find(s.holder);
    if (!holder) return;
    if (s.checkDelayMs > 0 && s.checkOnEveryRelease) checkLater(*holder, shared);
    if (!d.slot.visible || d.slot.var("strName").asText() != d.item) return;
    if (s.holderLabel.empty() ? holder->currentFrame() != 1 : holder->currentLabel() != s.holderLabel) return;
    if (spent(g, s)) return;
    int k = 0;
    for (int at : placesFor(g, s, d.item)) {
        std::string name = hitOf(s, at);
        ClipPtr hit = name.empty() ? holder : holder->find(name);
        if (hit && overlaps(d.slot, *hit, s.overlap)) {
            k = at;
            break;
        }
    }
    if (k == 0) return;
    for (const std::string& f : s.gates)
        if (!g.flag(f)) return;
    size_t n = static_cast<size_t>(d.slotNumber);
    if (n < g.posXarray.size()) d.slot.x = g.posXarray[n], d.slot.y = g.posYarray[n];
    d.slot.visible = false;
    if (n < g.placed.size()) g.placed[n] = false;
    g.setFlag(placeFlag(s, k));
    if (takenBy(s, k).size() > 1) g.write(placeFlag(s, k) + "_item", itemNumber(d.item));
    if (ownPlaces) {
        if (ClipPtr part = holder->child(s.partPrefix + std::to_string(k))) {
            if (s.placesPlay)
                part->gotoAndPlay(2);
            else
                part->visible = true;
        }
    }
    if (!ownPlaces) showPlaces(g, *holder, s);
    g.rearrange();
    if (s.checkDelayMs > 0) {
        if (!s.checkOnEveryRelease) checkLater(*holder, shared);
        return;
    }
    check(g, *holder, s);
}

} // namespace

int placedItem(const GameMc& g, const std::string& placeFlag) {
    return g.sharedobj ? g.sharedobj->get(placeFlag + "_item").asInt() : 0;
}

void addSlotSet(LevelConfig& config, plat::Library& lib, const std::string& className, SlotSetSpec def) {
    if (!def.placeFlags.empty()) def.count = placeCount(def);
    auto shared = std::make_shared<const SlotSetSpec>(def);
    StagedClipSpec s;
    bool grouped = def.completion != SetCompletion::None && def.completion != SetCompletion::StoreOnly;
    s.stages = {StageSpec{.flag = grouped ? def.groupFlag : std::string()}};
    s.opening = def.opening;
    if (def.completion == SetCompletion::FinishLater) s.opening.lock = false;
    s.look = def.look;
    double size = def.placeSize, gap = 12;
    if (s.look.w < def.count * (size + gap) + gap) s.look.w = def.count * (size + gap) + gap;
    // The places, on every frame so the end state shows them filled too.
    std::string placeClass = className + ".place";
    plat::ClipClass& place = lib.define(placeClass);
    place.draw = [shared, size](const Clip& c, plat::Painter& p) {
        int k = std::atoi(c.name.c_str() + shared->partPrefix.size());
        if (k >= 1 && static_cast<size_t>(k) <= shared->placeEmojis.size()) {
            p.picture({0, 0, size, size}, shared->placeEmojis[static_cast<size_t>(k - 1)]);
            return;
        }
        const GameMc* g = gameOf(c);
        int item = g ? itemIn(*g, *shared, k) : 0;
        if (item <= 0) {
            p.picture({0, 0, size, size}, "🟡");
            return;
        }
        // What takes the press and the overlap, as the marker did; then the item itself.
        p.rect({0, 0, size, size}, Color::rgb(0x000000, 1));
        art::itemPicture(p, g->config(), item, {0, 0, size, size});
    };
    for (int k = 1; k <= def.count; ++k) {
        size_t i = static_cast<size_t>(k - 1);
        s.children.push_back({i < def.placeClasses.size() ? def.placeClasses[i] : placeClass,
                              def.partPrefix + std::to_string(k), 1, s.opening.frames,
                              gap + (k - 1) * (size + gap), s.look.h - size - 30});
    }
    s.children.insert(s.children.end(), def.children.begin(), def.children.end());
    s.look.draw = [shared, size, gap](const Clip& c, plat::Painter& p) {
        const auto* fc = dynamic_cast<const FamilyClip*>(&c);
        const Look& lk = fc->def().look;
        look::board(p, lk.w, lk.h, fc->atEnd());
        // The empty sockets under the places.
        for (int k = 1; k <= shared->count; ++k)
            p.circle(gap + (k - 1) * (size + gap) + size / 2, lk.h - 30 - size / 2, size / 2 + 3,
                     Color::rgb(0x1E140A), Color::rgb(0xC9A66B), 2)
                .hit = false;
        if (shared->numberedPlaces)
            for (int k = 1; k <= shared->count; ++k)
                art::note(p, {gap + (k - 1) * (size + gap), lk.h - size - 58, size, 24}, std::to_string(k),
                          18, art::kWood);
        double e = std::min(lk.w, lk.h - size - 40);
        if (e > 16) p.picture({(lk.w - e) / 2, 6, e, e}, fc->atEnd() ? lk.openEmoji : lk.emoji).hit = false;
        look::caption(p, lk.w, lk.h, lk.captionFor(fc->atEnd()));
    };
    s.onFrame = [shared](GameMc& g, Clip& c, int) { showPlaces(g, c, *shared); };
    // A set whose later test never came (its scene was left) completes on its next
    // showing; a set with no group flag that plays its holder is complete once
    // every place is filled, and shows its end state.
    if (def.checkDelayMs > 0 || playsUngrouped(def))
        s.arm = [shared](GameMc& g, Clip& c, size_t) {
            const SlotSetSpec& set = *shared;
            if (!allFilled(g, set)) return;
            if (playsUngrouped(set)) {
                c.gotoAndStop(c.totalFrames());
                return;
            }
            if (spent(g, set) || set.completion == SetCompletion::None) return;
            if (!set.groupFlag.empty()) g.setFlag(set.groupFlag);
            if (set.onComplete) set.onComplete(g);
            if (set.completion != SetCompletion::StoreOnly) c.gotoAndStop(c.totalFrames());
        };
    defineStagedClip(lib, className, std::move(s));
    bool own = !def.placeClasses.empty();
    config.drops.push_back([shared, own](GameMc& g, const Drop& d) { take(g, d, shared, own); });
}

void addSlotSetRule(LevelConfig& config, SlotSetSpec def) {
    if (!def.placeFlags.empty()) def.count = placeCount(def);
    auto shared = std::make_shared<const SlotSetSpec>(std::move(def));
    config.drops.push_back([shared](GameMc& g, const Drop& d) { take(g, d, shared, true); });
}

} // namespace engine
