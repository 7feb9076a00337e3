#include "engine/families/pick_up.h"

#include "engine/game_mc.h"

namespace engine {

namespace {
std::string partName(const PickUpSpec& s) {
    return s.part.empty() ? "pt" + std::to_string(s.item) : s.part;
}
std::string handlerName(const PickUpSpec& s) {
    return s.handler.empty() ? "takeFun" + std::to_string(s.item) : s.handler;
}
} // namespace

void armPickUp(plat::Clip& part, const PickUpSpec& spec) {
    GameMc* g = gameOf(part);
    if (!g) return;
    if (g->flag(spec.flag)) {
        part.visible = false;
        return;
    }
    part.buttonMode = true;
    std::string key = handlerName(spec);
    plat::Clip* p = &part;
    part.on(plat::EventType::Click, key, [p, spec, key](plat::Event&) {
        GameMc* game = gameOf(*p);
        if (!game) return;
        if (!spec.gate.empty() && !game->flag(spec.gate)) return; // not yet: stays on offer
        if (spec.flagAtClick == FlagAtClick::Store)
            game->setFlag(spec.flag);
        else if (spec.flagAtClick == FlagAtClick::Data)
            game->data().set(spec.flag, true);
        if (spec.sound) game->playsound("itemcollect");
        game->clickFunction(spec.item, spec.flag, spec.onTaken);
        p->visible = false;
        p->buttonMode = false;
        p->off(plat::EventType::Click, key);
    });
}

void definePickUp(plat::Library& lib, const std::string& className, PickUpSpec spec) {
    std::string partClass = className + ".part";
    plat::ClipClass& part = lib.define(partClass);
    part.draw = [spec](const plat::Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<plat::Clip&>(c));
        std::string emoji = g ? g->config().emojiOf(spec.item) : "❔";
        double h = spec.size / 2;
        p.circle(0, 0, h + 6, plat::Color::rgb(0xFFF3C4, 70), plat::Color::rgb(0xF5C451, 160), 2);
        p.picture({-h, -h, spec.size, spec.size}, emoji);
        if (!spec.caption.empty())
            p.text({-h - 30, h + 6, spec.size + 60, 22}, spec.caption, 16, plat::Color::rgb(0xF2EEE4)).hit =
                false;
    };
    plat::ClipClass& holder = lib.define(className);
    holder.children = {{partClass, partName(spec), 1, 1, 0, 0}};
    holder.scripts[1] = [spec](plat::Clip& c) {
        if (plat::ClipPtr pt = c.child(partName(spec))) armPickUp(*pt, spec);
    };
}

} // namespace engine
