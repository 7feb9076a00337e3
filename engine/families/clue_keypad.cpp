#include "engine/families/clue_keypad.h"

#include "engine/game_mc.h"

#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

void defineClueKeypad(plat::Library& lib, const std::string& className, ClueKeypadSpec def) {
    auto shared = std::make_shared<const ClueKeypadSpec>(def);
    int clues = static_cast<int>(def.clueDigits.size());

    // The display: frame 1 neutral, frame 1 + K labelled with clue digit K.
    std::string displayClass = className + ".display";
    plat::ClipClass& display = lib.define(displayClass, 1 + clues);
    for (int f = 1; f <= 1 + clues; ++f)
        display.scripts[f] = [](Clip& c) { c.stop(); };
    for (int k = 0; k < clues; ++k)
        display.labels[k + 2] = def.clueDigits[static_cast<size_t>(k)];
    double dw = def.w - 40, dh = def.h * 0.45;
    display.init = [](Clip& c) { c.mouseEnabled = false; };
    display.draw = [shared, dw, dh](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, dw, dh}, Color::rgb(0x10141C), Color::rgb(0x8899AA), 4, 10);
        size_t k = static_cast<size_t>(c.currentFrame() - 2);
        if (c.currentFrame() >= 2 && k < shared->pictures.size())
            p.picture({dw / 2 - dh * 0.4, dh * 0.1, dh * 0.8, dh * 0.8}, shared->pictures[k]).hit = false;
    };

    std::string keyClass = className + ".key";
    plat::ClipClass& key = lib.define(keyClass);
    double ks = 34;
    key.draw = [shared, ks](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, ks, ks}, Color::rgb(0x5A6A7A), Color::rgb(0x2A3440), 2, 6);
        p.text({0, 0, ks, ks}, c.name.substr(shared->keyPrefix.size()), 18, Color::rgb(0xF2EEE4),
               plat::Align::Center, true)
            .hit = false;
    };

    plat::ClipClass& cls = lib.define(className, 2);
    cls.children = def.children;
    cls.children.push_back({displayClass, def.display, 1, 2, 20, 20});
    int n = 0;
    for (int d = def.firstDigit; d <= def.lastDigit; ++d, ++n)
        cls.children.push_back({keyClass, def.keyPrefix + std::to_string(d), 1, 2, 20 + (n % 5) * (ks + 10.0),
                                dh + 34 + (n / 5) * (ks + 10.0)});
    cls.draw = [shared](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, shared->w, shared->h},
               c.currentFrame() == 2 ? Color::rgb(0x2B3A2B) : Color::rgb(0x2B2F3A), Color::rgb(0x8899AA), 3,
               12);
        if (!shared->caption.empty())
            p.text({-20, shared->h + 4, shared->w + 40, 22}, shared->caption, 16, Color::rgb(0xF2EEE4)).hit =
                false;
    };
    cls.scripts[1] = [shared](Clip& c) {
        c.stop();
        if (ClipPtr d = c.child(shared->display)) d->gotoAndStop(1);
        GameMc* g = gameOf(c);
        if (g && g->flag(shared->onFlag)) c.gotoAndStop(2);
    };
    // Frame 2 arms the keys and does not stop.
    cls.scripts[2] = [shared](Clip& c) {
        Clip* self = &c;
        for (int d = shared->firstDigit; d <= shared->lastDigit; ++d) {
            ClipPtr k = c.child(shared->keyPrefix + std::to_string(d));
            if (!k) continue;
            k->buttonMode = true;
            std::string digit = std::to_string(d);
            k->on(plat::EventType::Press, shared->handler, [self, shared, digit](plat::Event&) {
                ClipPtr disp = self->child(shared->display);
                if (!disp) return;
                for (const std::string& clue : shared->clueDigits)
                    if (clue == digit) {
                        disp->gotoAndStop(clue);
                        return;
                    }
                disp->gotoAndStop(1);
            });
        }
    };
}

} // namespace engine
