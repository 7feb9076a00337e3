#include "engine/families/button_look.h"

namespace engine {

namespace {

constexpr const char* kLook = "buttonLook"; // the clip's variable, and its listeners' key

struct Change {
    plat::EventType event;
    ButtonLook look;
};

// A release on the button leaves the pointer over it; sliding off puts it up.
constexpr Change kChanges[] = {{plat::EventType::Over, ButtonLook::Over},
                               {plat::EventType::Out, ButtonLook::Up},
                               {plat::EventType::Press, ButtonLook::Down},
                               {plat::EventType::Release, ButtonLook::Over}};

} // namespace

void trackButtonLook(plat::Clip& button) {
    for (const Change& c : kChanges)
        button.on(c.event, kLook, [look = c.look](plat::Event& e) {
            e.currentTarget->setVar(kLook, static_cast<int>(look));
        });
}

void stopTrackingButtonLook(plat::Clip& button) {
    for (const Change& c : kChanges)
        button.off(c.event, kLook);
    button.setVar(kLook, static_cast<int>(ButtonLook::Up));
}

ButtonLook buttonLook(const plat::Clip& button) {
    return static_cast<ButtonLook>(button.var(kLook).asInt());
}

} // namespace engine
