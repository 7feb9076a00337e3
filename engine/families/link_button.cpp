#include "engine/families/link_button.h"

#include "platform/services.h"
#include "platform/stage.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::Color;

void defineLinkButton(plat::Library& lib, const std::string& className, LinkButtonSpec def) {
    auto shared = std::make_shared<const LinkButtonSpec>(def);
    plat::ClipClass& cls = lib.define(className);
    cls.draw = [shared](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 180, 50}, Color::rgb(0x2F6FB0), Color::rgb(0xDDEEFF), 3, 12);
        p.picture({8, 9, 32, 32}, shared->emoji).hit = false;
        p.text({40, 0, 136, 50}, shared->caption, 18, Color::rgb(0xFFFFFF)).hit = false;
    };
    cls.init = [shared](Clip& c) {
        c.buttonMode = true;
        Clip* self = &c;
        c.on(shared->onPress ? plat::EventType::Press : plat::EventType::Click, shared->handler,
             [self, shared](plat::Event&) {
                 plat::Stage* st = self->stage();
                 if (st && st->hasServices()) st->services().browser.open(shared->address);
             });
    };
}

} // namespace engine
