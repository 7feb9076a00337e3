#include "engine/families/drop_rule.h"

#include "engine/art.h"
#include "engine/families/staged_clip.h"
#include "engine/game_mc.h"
#include "engine/scenery.h"

#include "platform/stage.h"

#include <algorithm>

namespace engine {

bool overlaps(const plat::Clip& slot, const plat::Clip& hit, Overlap how) {
    return how == Overlap::Pixels ? plat::Stage::hitTestPixels(slot, hit)
                                  : plat::Stage::hitTestObject(slot, hit);
}

bool tryDrop(GameMc& g, const Drop& d, const DropRuleSpec& s) {
    if (g.currentLabel() != s.scene) return false;
    if (std::find(s.items.begin(), s.items.end(), d.item) == s.items.end()) return false;
    // Taken by an earlier rule of this release.
    if (!d.slot.visible || d.slot.var("strName").asText() != d.item) return false;
    if (!s.guardFlag.empty() && g.flag(s.guardFlag)) return false;
    plat::ClipPtr target = s.target.empty() ? nullptr : g.find(s.target);
    if (!s.target.empty() && !target) return false;
    if (target) {
        if (!s.stageLabel.empty()) {
            if (target->currentLabel() != s.stageLabel) return false;
        } else if (s.targetFrame > 0 && target->currentFrame() != s.targetFrame) {
            return false;
        }
    }
    plat::ClipPtr hit;
    if (s.hitOnScene)
        hit = g.find(s.hitPart);
    else if (target)
        hit = s.hitPart.empty() ? target : target->find(s.hitPart);
    if (!hit || !overlaps(d.slot, *hit, s.overlap)) return false;
    if (s.action == TargetAction::PassStage) {
        FamilyClip* fc = familyClip(target.get());
        if (!fc || fc->stageIndex() < 0 || !fc->stageOpen(static_cast<size_t>(fc->stageIndex())))
            return false;
    }
    for (const std::string& f : s.needFlags)
        if (!g.flag(f)) {
            if (s.refused) s.refused(g, target.get());
            return false;
        }
    size_t n = static_cast<size_t>(d.slotNumber);
    if (s.effect != DropEffect::None) {
        d.slot.x = n < g.posXarray.size() ? g.posXarray[n] : d.slot.x;
        d.slot.y = n < g.posYarray.size() ? g.posYarray[n] : d.slot.y;
        d.slot.visible = false;
        if (s.effect == DropEffect::Consume && n < g.placed.size()) g.placed[n] = false;
    }
    for (const std::string& f : s.setFlags)
        g.setFlag(f);
    if (!s.sound.empty()) g.playsound(s.sound);
    switch (s.action) {
    case TargetAction::None:
        break;
    case TargetAction::PlayFrom2:
        if (target) target->gotoAndPlay(2);
        break;
    case TargetAction::PlayOn:
        if (target) target->gotoAndPlay(target->currentFrame() + 1);
        break;
    case TargetAction::GoTo:
        if (target) target->gotoAndStop(s.frame);
        break;
    case TargetAction::PassStage:
        passStage(*target);
        break;
    case TargetAction::ShowPart:
        if (plat::ClipPtr part = g.find(s.showPart)) part->visible = true;
        break;
    }
    if (s.then) s.then(g, target.get());
    if (s.effect == DropEffect::Consume && !g.dead()) g.rearrange();
    return true;
}

void tryDropRow(GameMc& g, const Drop& d, const DropRow& row) {
    if (row.custom) {
        row.custom(g, d);
        return;
    }
    for (const DropRuleSpec& s : row.rules)
        if (tryDrop(g, d, s)) return;
}

DropRow dropRule(DropRuleSpec def) {
    return DropRow(std::move(def));
}

DropRow firstOf(std::vector<DropRuleSpec> rules) {
    return DropRow(std::move(rules));
}

namespace {

using plat::Color;
using plat::Rect;

plat::Shape& decor(plat::Shape& s) {
    s.hit = false;
    return s;
}

// The cells of `count` fittings in a row along the area's longer side.
std::vector<Rect> cells(Rect a, int count) {
    int n = std::max(1, count);
    std::vector<Rect> out;
    bool across = a.w >= a.h;
    double step = (across ? a.w : a.h) / n;
    for (int k = 0; k < n; ++k)
        out.push_back(across ? Rect{a.x + k * step, a.y, step, a.h} : Rect{a.x, a.y + k * step, a.w, step});
    return out;
}

// The library's fitting a drop area is drawn as.
scenery::Fitting fittingOf(DropAreaKind kind) {
    switch (kind) {
    case DropAreaKind::Keyhole:
        return scenery::Fitting::Keyhole;
    case DropAreaKind::Slot:
        return scenery::Fitting::Slot;
    case DropAreaKind::Socket:
        return scenery::Fitting::Socket;
    case DropAreaKind::Hook:
        return scenery::Fitting::Hook;
    case DropAreaKind::Plate:
        return scenery::Fitting::Plate;
    case DropAreaKind::Screw:
        return scenery::Fitting::Screw;
    default:
        return scenery::Fitting::Hole;
    }
}

} // namespace

void drawDropArea(const plat::Clip& area, plat::Painter& p, const DropAreaLook& look) {
    const Rect& a = look.area;
    if (look.kind == DropAreaKind::Marked) {
        p.rect(a, look.fill, look.stroke, 2, 10);
        if (!look.caption.empty()) decor(p.text({a.x, a.bottom() - 24, a.w, 22}, look.caption, 15, look.ink));
    } else {
        // What the overlap test and the pointer measure: the whole area, as the marked look has it.
        p.rect(a, Color::rgb(0x000000, 1), Color::rgb(0x000000, 1), 2, 10);
        if (look.kind != DropAreaKind::Bare)
            for (Rect cell : cells(a, look.count))
                scenery::drawFitting(p, fittingOf(look.kind), cell);
    }
    // Where things might go, the right places and the wrong alike.
    const GameMc* g = gameOf(area);
    if (g && g->draggingItem())
        decor(p.rect({a.x + 1, a.y + 1, a.w - 2, a.h - 2}, {}, Color::rgb(0xFFFFFF, 120), 2, 10));
}

void defineDropArea(plat::Library& lib, const std::string& className, DropAreaLook look) {
    lib.define(className).draw = [look](const plat::Clip& c, plat::Painter& p) { drawDropArea(c, p, look); };
}

} // namespace engine
