#include "engine/families/pick_up.h"

#include "engine/art.h"

#include "engine/game_mc.h"

#include <algorithm>

namespace engine {

namespace {
std::string partName(const PickUpSpec& s) {
    return s.part.empty() ? "pt" + std::to_string(s.item) : s.part;
}
std::string handlerName(const PickUpSpec& s) {
    return s.handler.empty() ? "takeFun" + std::to_string(s.item) : s.handler;
}
} // namespace

void armPickUp(plat::Clip& part, const PickUpSpec& given) {
    GameMc* g = gameOf(part);
    if (!g) return;
    PickUpSpec def = given;
    if (def.flag.empty()) def.flag = g->config().takenFlagOf(def.item);
    if (g->flag(def.flag)) {
        part.visible = false;
        return;
    }
    part.buttonMode = true;
    std::string key = handlerName(def);
    plat::Clip* p = &part;
    part.on(plat::EventType::Click, key, [p, def, key](plat::Event&) {
        GameMc* game = gameOf(*p);
        if (!game) return;
        if (!def.gate.empty() && !game->flag(def.gate)) return; // not yet: stays on offer
        if (def.flagAtClick == FlagAtClick::Store)
            game->setFlag(def.flag);
        else if (def.flagAtClick == FlagAtClick::Data)
            game->data().set(def.flag, true);
        if (def.sound) game->playsound("itemcollect");
        game->clickFunction(def.item, def.flag, def.onTaken);
        p->visible = false;
        p->buttonMode = false;
        p->off(plat::EventType::Click, key);
    });
}

void definePickUp(plat::Library& lib, const std::string& className, PickUpSpec def) {
    std::string partClass = className + ".part";
    plat::ClipClass& part = lib.define(partClass);
    part.draw = [def](const plat::Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(c);
        std::string emoji = g ? g->config().emojiOf(def.item) : "❔";
        double h = def.size / 2;
        if (def.lying) {
            // What takes the press is the same disc as the ring's.
            p.circle(0, 0, h + 6, plat::Color::rgb(0x000000, 1));
            p.shadow(plat::Painter::ellipsePoints({-h * 0.8, h * 0.55, h * 1.6, h * 0.4}),
                     plat::Color::rgb(0x000000, 110), 5);
        } else {
            p.circle(0, 0, h + 6, plat::Color::rgb(0xFFF3C4, 70), plat::Color::rgb(0xF5C451, 160), 2);
        }
        p.picture({-h, -h, def.size, def.size}, emoji);
        // The badge tells items of one name apart in the strip; a thing lying where
        // it is found is only itself.
        if (g && !def.lying)
            art::badge(p, h * 0.75, -h * 0.75, std::max(7.0, def.size * 0.2), g->config().badgeOf(def.item),
                       g->config().badgeColorOf(def.item));
        if (!def.caption.empty())
            p.text({-h - 30, h + 6, def.size + 60, 22}, def.caption, 16, plat::Color::rgb(0xF2EEE4)).hit =
                false;
    };
    plat::ClipClass& holder = lib.define(className);
    holder.children = {{partClass, partName(def), 1, 1, 0, 0}};
    holder.scripts[1] = [def](plat::Clip& c) {
        if (plat::ClipPtr pt = c.child(partName(def))) armPickUp(*pt, def);
    };
}

} // namespace engine
