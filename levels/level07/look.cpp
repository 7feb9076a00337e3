// The level's own drawing helpers: a thing of the strip drawn where it stands
// or lies in a close-up, keeping its picture.

#include "levels/level07/level.h"

namespace level07::look {

void item(const plat::Clip& c, plat::Painter& p, int item, plat::Rect at, bool lying) {
    const engine::GameMc* g = engine::gameOf(c);
    if (!g) return;
    if (lying)
        art::Decor(p).shadow(plat::Painter::ellipsePoints(
                                 {at.x + at.w * 0.15, at.bottom() - at.h * 0.1, at.w * 0.7, at.h * 0.14}),
                             plat::Color::rgb(0x000000, 90), 6);
    art::itemPicture(p, g->config(), item, at);
}

} // namespace level07::look
