#include "engine/families/drop_rule.h"

#include "engine/families/staged_clip.h"
#include "engine/game_mc.h"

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

void defineDropArea(plat::Library& lib, const std::string& className, DropAreaLook look) {
    lib.define(className).draw = [look](const plat::Clip&, plat::Painter& p) {
        p.rect(look.area, look.fill, look.stroke, 2, 10);
        if (!look.caption.empty())
            p.text({look.area.x, look.area.bottom() - 24, look.area.w, 22}, look.caption, 15, look.ink).hit =
                false;
    };
}

} // namespace engine
