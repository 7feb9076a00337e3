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
using plat::Painter;
using plat::Point;
using plat::Rect;

using art::kBrass;
using art::kBrassDark;
using art::kSteel;
using art::kSteelDark;
const Color kDepth = Color::rgb(0x140E08);
const Color kShadow = Color::rgb(0x000000, 90);

plat::Shape& decor(plat::Shape& s) {
    s.hit = false;
    return s;
}

Rect centred(Rect cell, double w, double h) {
    return {cell.x + (cell.w - w) / 2, cell.y + (cell.h - h) / 2, w, h};
}

Rect moved(Rect r, double dx, double dy) {
    return {r.x + dx, r.y + dy, r.w, r.h};
}

// A plate lit from above, its soft shadow under it.
void plate(Painter& p, Rect r, double radius, Color lit, Color dark) {
    decor(p.shadow(Painter::rounded(moved(r, 2, 4), radius), kShadow, 6));
    decor(p.linear(Painter::rounded(r, radius), {r.x, r.y}, lit, {r.x, r.bottom()}, dark));
    decor(p.rect(r, {}, dark, 2, radius));
}

void keyhole(Painter& p, Rect cell) {
    double h = std::min(cell.h, cell.w * 1.8) * 0.9, w = h * 0.5;
    Rect r = centred(cell, w, h);
    double cx = r.x + w / 2, cy = r.y + h * 0.42;
    plate(p, r, w * 0.3, kBrass, kBrassDark);
    decor(p.circle(cx, r.y + h * 0.1, w * 0.07, kBrassDark));
    decor(p.circle(cx, r.bottom() - h * 0.1, w * 0.07, kBrassDark));
    decor(p.circle(cx, cy, w * 0.17, kDepth));
    decor(p.polygon({{cx - w * 0.08, cy},
                     {cx + w * 0.08, cy},
                     {cx + w * 0.15, cy + h * 0.3},
                     {cx - w * 0.15, cy + h * 0.3}},
                    kDepth));
}

void slot(Painter& p, Rect cell) {
    double w = cell.w * 0.85, h = std::min(cell.h * 0.7, w * 0.6);
    Rect r = centred(cell, w, h);
    plate(p, r, 6, kSteel, kSteelDark);
    double sh = std::max(6.0, h * 0.16);
    Rect gap = centred(r, w * 0.7, sh);
    decor(p.rect(gap, kDepth, {}, 0, sh / 2));
    decor(p.line({gap.x + sh / 2, gap.bottom() + 1}, {gap.right() - sh / 2, gap.bottom() + 1},
                 Color::rgb(0xFFFFFF, 120), 1.5));
}

void socket(Painter& p, Rect cell) {
    double d = std::min(cell.w, cell.h) * 0.86;
    Rect r = centred(cell, d, d);
    Point c{r.x + d / 2, r.y + d / 2};
    decor(p.shadow(Painter::ellipsePoints(moved(r, 2, 4)), kShadow, 6));
    decor(p.linear(Painter::ellipsePoints(r), {r.x, r.y}, kSteel, {r.x, r.bottom()}, kSteelDark));
    Rect in = centred(r, d * 0.66, d * 0.66);
    decor(
        p.radial(Painter::ellipsePoints(in), {c.x, c.y + d * 0.08}, d * 0.33, Color::rgb(0x3A2E22), kDepth));
    decor(p.ellipse(in, {}, Color::rgb(0x000000, 160), 2));
}

void hook(Painter& p, Rect cell) {
    double s = std::min(cell.w, cell.h * 0.8);
    Rect r = centred(cell, s, s * 1.2);
    double cx = r.x + r.w / 2, t = std::max(3.0, s * 0.09);
    Rect base = {cx - s * 0.16, r.y, s * 0.32, s * 0.22};
    plate(p, base, 4, kBrass, kBrassDark);
    // The stem down from the plate and the hook's curl, as a thick brass line.
    plat::Path curl;
    double rad = s * 0.2, by = r.bottom() - rad - t;
    curl.moveTo({cx, base.bottom() - 2}).lineTo({cx, by}).arc({cx - rad, by}, rad, 0, 180);
    curl.lineTo({cx - 2 * rad, by - rad * 0.6});
    const auto& pts = curl.points();
    for (size_t i = 1; i < pts.size(); ++i)
        decor(p.line({pts[i - 1].x + 2, pts[i - 1].y + 3}, {pts[i].x + 2, pts[i].y + 3}, kShadow, t));
    for (size_t i = 1; i < pts.size(); ++i)
        decor(p.line(pts[i - 1], pts[i], kBrassDark, t));
    for (size_t i = 1; i < pts.size(); ++i)
        decor(p.line({pts[i - 1].x - t * 0.2, pts[i - 1].y - t * 0.2},
                     {pts[i].x - t * 0.2, pts[i].y - t * 0.2}, kBrass, t * 0.5));
}

void dish(Painter& p, Rect cell) {
    double w = cell.w * 0.9, h = std::min(cell.h * 0.8, w * 0.45);
    Rect r = centred(cell, w, h);
    decor(p.shadow(Painter::ellipsePoints(moved(r, 3, 5)), kShadow, 8));
    decor(p.linear(Painter::ellipsePoints(r), {r.x, r.y}, Color::rgb(0xF7F5EE), {r.x, r.bottom()},
                   Color::rgb(0xC9C6BA)));
    decor(p.ellipse(r, {}, Color::rgb(0x8F8B7E), 2));
    Rect in = centred(r, w * 0.62, h * 0.58);
    decor(p.ellipse(in, Color::rgb(0xE4E1D6), Color::rgb(0xB5B1A4), 1.5));
}

void hole(Painter& p, Rect cell) {
    double w = cell.w * 0.9, h = std::min(cell.h * 0.8, w * 0.55);
    Rect r = centred(cell, w, h);
    Point c{r.x + w / 2, r.y + h / 2};
    decor(p.radial(Painter::ellipsePoints(r), {c.x, c.y + h * 0.15}, w / 2, Color::rgb(0x2E2318), kDepth));
    decor(p.ellipse(r, {}, Color::rgb(0x000000, 150), 3));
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

} // namespace

void drawDropArea(const plat::Clip& area, plat::Painter& p, const DropAreaLook& look) {
    const Rect& a = look.area;
    if (look.kind == DropAreaKind::Marked) {
        p.rect(a, look.fill, look.stroke, 2, 10);
        if (!look.caption.empty()) decor(p.text({a.x, a.bottom() - 24, a.w, 22}, look.caption, 15, look.ink));
    } else {
        // What the overlap test and the pointer measure: the whole area, as the marked look has it.
        p.rect(a, Color::rgb(0x000000, 1), Color::rgb(0x000000, 1), 2, 10);
        for (Rect cell : cells(a, look.count)) {
            switch (look.kind) {
            case DropAreaKind::Keyhole:
                keyhole(p, cell);
                break;
            case DropAreaKind::Slot:
                slot(p, cell);
                break;
            case DropAreaKind::Socket:
                socket(p, cell);
                break;
            case DropAreaKind::Hook:
                hook(p, cell);
                break;
            case DropAreaKind::Plate:
                dish(p, cell);
                break;
            case DropAreaKind::Screw:
                scenery::drawFitting(p, scenery::Fitting::Screw, cell);
                break;
            case DropAreaKind::Hole:
            case DropAreaKind::Marked:
                hole(p, cell);
                break;
            case DropAreaKind::Bare:
                break;
            }
        }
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
