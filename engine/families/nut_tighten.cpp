#include "engine/families/nut_tighten.h"

#include "engine/game_mc.h"

#include <algorithm>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

// The holder's test: it reads the nut flags, however often it is asked.
void clickcheckfun(const NutTightenSpec& def, Clip& holder) {
    GameMc* g = gameOf(holder);
    if (!g) return;
    for (const NutPlace& p : def.places)
        if (!g->flag(p.nutFlag)) return;
    if (holder.currentFrame() != 1) return;
    g->setFlag(def.groupFlag);
    holder.gotoAndPlay(2);
}

} // namespace

void defineNutTighten(plat::Library& lib, const std::string& className, NutTightenSpec def) {
    auto shared = std::make_shared<const NutTightenSpec>(def);
    double size = def.placeSize;
    for (const NutPlace& place : def.places) {
        StagedClipSpec s;
        int a2 = def.boltFrames + 1;
        s.stages = {StageSpec{.frame = 1, .flag = place.boltFlag, .trigger = Trigger::Drop},
                    StageSpec{.frame = a2,
                              .label = "a2",
                              .flag = place.nutFlag,
                              .trigger = Trigger::Click,
                              .part = def.nutPart,
                              .handler = def.nutHandler,
                              .sound = false,
                              .caption = "Tighten"}};
        s.opening.frames = def.placeFrames;
        s.opening.onLast = [shared](GameMc&, Clip& c) {
            if (Clip* holder = c.parent()) clickcheckfun(*shared, *holder);
        };
        s.look.w = size;
        s.look.h = size;
        s.look.draw = [size, a2, last = def.placeFrames](const Clip& c, plat::Painter& p) {
            int f = c.currentFrame();
            p.circle(size / 2, size / 2, size / 2, Color::rgb(0x2A2F36), Color::rgb(0x9AA3AE), 3).hit = false;
            if (f == 1) {
                p.circle(size / 2, size / 2, size / 6, Color::rgb(0x111111)).hit = false;
                return;
            }
            // The bolt goes in, then the nut turns down onto it.
            double in = f >= a2 ? 1 : double(f - 1) / (a2 - 1);
            p.picture({size / 2 - 18, size / 2 - 18 - (1 - in) * 20, 36, 36}, "🔩").hit = false;
            if (f < a2) return;
            double turn = f >= last ? 1 : double(f - a2) / (last - a2);
            Color nut = f >= last ? Color::rgb(0x9CD67A) : Color::rgb(0xC9A66B);
            p.circle(size / 2, size / 2, size / 3 - turn * 6, Color::rgb(0, 0), nut, 6).hit = false;
            p.text({0, size - 4, size, 20}, f >= last ? "tight" : "loose", 14, Color::rgb(0xF2EEE4)).hit =
                false;
        };
        defineStagedClip(lib, place.className, std::move(s));
        // The nut's button stands under the place, not over its neighbours.
        for (plat::Placement& at : lib.extend(place.className).children)
            if (at.name == def.nutPart) at.x = (size - 120) / 2, at.y = size + 22;
    }

    StagedClipSpec h;
    h.stages = {StageSpec{.frame = 1, .flag = def.groupFlag}};
    h.opening = def.opening;
    h.look = def.look;
    h.children = def.children;
    // Each place's button (120 wide) stands under it, so the places stand that far apart.
    double gap = std::max(16.0, 140 - size);
    double placesY = h.look.h - size - 100;
    for (size_t k = 0; k < def.places.size(); ++k)
        h.children.push_back({def.places[k].className, def.partPrefix + std::to_string(k + 1), 1,
                              h.opening.frames, gap + static_cast<double>(k) * (size + gap), placesY});
    double minW = gap + static_cast<double>(def.places.size()) * (size + gap);
    if (h.look.w < minW) h.look.w = minW;
    if (!h.look.draw)
        h.look.draw = [](const Clip& c, plat::Painter& p) {
            const auto* fc = dynamic_cast<const FamilyClip*>(&c);
            const Look& lk = fc->def().look;
            bool done = fc->atEnd();
            look::panel(p, lk.w, lk.h, done);
            p.picture({12, 10, 56, 56}, done ? lk.openEmoji : lk.emoji).hit = false;
            if (fc->stageIndex() < 0 && !done) {
                double f = double(c.currentFrame()) / fc->def().opening.frames;
                p.rect({10, lk.h - 16, (lk.w - 20) * f, 8}, Color::rgb(0xF5C451)).hit = false;
            }
            look::caption(p, lk.w, lk.h, lk.caption);
        };
    defineStagedClip(lib, className, std::move(h));
}

} // namespace engine
