#include "engine/families/share_button.h"

#include "engine/level_root.h"

#include "platform/services.h"
#include "platform/stage.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::Color;

namespace {

const Clip* levelRootOf(const Clip& c) {
    for (const Clip* p = &c; p; p = p->parent())
        if (dynamic_cast<const LevelRoot*>(p)) return p;
    return nullptr;
}

} // namespace

std::string shareAddress(const ShareButtonSpec& def, const Clip& root) {
    plat::QueryValues values;
    for (const auto& [name, field] : def.query)
        values.push_back({name, root.var(field).asText()});
    std::string base = def.address;
    if (!def.appendField.empty()) base += plat::formEncode(root.var(def.appendField).asText());
    return values.empty() ? base : plat::buildAddress(base, values);
}

void defineShareButton(plat::Library& lib, const std::string& className, ShareButtonSpec def) {
    auto shared = std::make_shared<const ShareButtonSpec>(std::move(def));
    plat::ClipClass& cls = lib.define(className);
    cls.draw = [shared](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 180, 50}, Color::rgb(0x3B5B8C), Color::rgb(0xDDEEFF), 3, 12);
        p.picture({8, 9, 32, 32}, shared->emoji).hit = false;
        p.text({40, 0, 136, 50}, shared->caption, 18, Color::rgb(0xFFFFFF)).hit = false;
    };
    cls.init = [shared](Clip& c) {
        Clip* self = &c;
        c.on(plat::EventType::Click, shared->handler, [self, shared](plat::Event&) {
            const Clip* root = levelRootOf(*self);
            plat::Stage* st = self->stage();
            if (!root || !st || !st->hasServices()) return;
            st->services().browser.open(shareAddress(*shared, *root));
        });
    };
}

} // namespace engine
