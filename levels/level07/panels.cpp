// The two socket panels. The flower board takes each flower in its own socket
// (each socket's ring painted in its flower's colour) and then gives the knife; the grinder takes the three blades, any blade in
// the first free socket, and then gives the fridge key. Each filled socket
// plays its own short run; 300 ms after the last one the panel opens.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kSocket = 80;

// A socket: empty, a dark hole in its ring (the flower board's rings are
// painted each in the colour of the flower it takes); filled, the item grows
// in and then stands there.
void defineSocket(plat::Library& lib, const std::string& className, std::string flag, int frames,
                  std::string emoji, Color ring) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = frames};
    s.look.draw = [emoji, frames, ring, flag](const Clip& c, plat::Painter& p) {
        art::Decor d(p);
        d.circle(kSocket / 2 + 2, kSocket / 2 + 3, kSocket / 2 + 2, Color::rgb(0x000000, 70));
        d.circle(kSocket / 2, kSocket / 2, kSocket / 2 + 2, ring, Color::rgb(0x3A2A1A), 2);
        d.radial(plat::Painter::ellipsePoints({10, 10, kSocket - 20, kSocket - 20}),
                 {kSocket / 2, kSocket / 2 + 6}, kSocket / 2, Color::rgb(0x2A2018), Color::rgb(0x0A0806));
        int f = c.currentFrame();
        if (f == 1) return;
        double grow = std::min(1.0, double(f) / frames);
        double s = 20 + (kSocket - 24) * grow;
        plat::Rect at{(kSocket - s) / 2, (kSocket - s) / 2, s, s};
        // The item placed here, as the strip shows it (each blade keeps its number).
        const GameMc* g = gameOf(c);
        int item = g ? placedItem(*g, flag) : 0;
        if (item > 0)
            art::itemPicture(p, g->config(), item, at);
        else
            d.picture(at, emoji);
    };
    defineReactClip(lib, className, s);
}

} // namespace

void definePanels(LevelConfig& c, plat::Library& lib) {
    // The flower board: rose, sunflower, tulip, daisy, left to right.
    defineSocket(lib, "uiu_41", "flower_hitted1", 11, "🌹", Color::rgb(0xC0392B));
    defineSocket(lib, "jk_43", "flower_hitted2", 11, "🌻", Color::rgb(0xE8C23A));
    defineSocket(lib, "jkjk_45", "flower_hitted3", 11, "🌷", Color::rgb(0xE08AA8));
    defineSocket(lib, "mlk_46", "flower_hitted4", 10, "🌼", Color::rgb(0xEEEAE0));
    defineDropArea(lib, "FlowerBoardHit",
                   {.area = {0, 0, 4 * (kSocket + 12), kSocket + 20}, .kind = DropAreaKind::Bare});
    SlotSetSpec flowers;
    flowers.scene = "zoom3";
    flowers.holder = "fmc";
    flowers.hitPart = "fhit";
    flowers.flagPrefix = "flower_hitted";
    flowers.count = 4;
    flowers.choice = PlaceChoice::Fixed;
    flowers.fixed = {{"i2"}, {"i3"}, {"i4"}, {"i5"}};
    flowers.groupFlag = "allflower_hitted";
    flowers.completion = SetCompletion::PlayLater;
    flowers.delayMs = 300;
    flowers.partPrefix = "f";
    flowers.placeClasses = {"uiu_41", "jk_43", "jkjk_45", "mlk_46"};
    flowers.placeSize = kSocket;
    flowers.opening = {.frames = 10, .rewards = {Reward::of(kKnife, 300, 90)}};
    flowers.look = {.w = 420, .h = 300, .caption = "", .emoji = "", .openEmoji = ""};
    flowers.children = {{"FlowerBoardHit", "fhit", 1, 10, 6, 300 - kSocket - 40}};
    addSlotSet(c, lib, "Symbol27_39", flowers);

    // The grinder: three blade slots, filled in turn.
    const Color steel = Color::rgb(0x9AA2A8);
    defineSocket(lib, "fvfvbfgb_261", "blade_hitted1", 11, "🗡️", steel);
    defineSocket(lib, "fvfvbfgbcopy_262", "blade_hitted2", 11, "🗡️", steel);
    defineSocket(lib, "fvfvbfgbcopy2_263", "blade_hitted3", 11, "🗡️", steel);
    defineDropArea(lib, "GrinderHit",
                   {.area = {0, 0, 3 * (kSocket + 12), kSocket + 20}, .kind = DropAreaKind::Bare});
    SlotSetSpec blades;
    blades.scene = "zoom22";
    blades.holder = "dmc";
    blades.hitPart = "bhit";
    blades.flagPrefix = "blade_hitted";
    blades.count = 3;
    blades.choice = PlaceChoice::NextFree;
    blades.items = {"i16", "i20", "i21"};
    blades.groupFlag = "allblade_hitted";
    blades.completion = SetCompletion::PlayLater;
    blades.delayMs = 300;
    blades.partPrefix = "b";
    blades.placeClasses = {"fvfvbfgb_261", "fvfvbfgbcopy_262", "fvfvbfgbcopy2_263"};
    blades.placeSize = kSocket;
    blades.opening = {.frames = 9, .rewards = {Reward::of(22, 300, 90)}};
    blades.look = {.w = 420, .h = 300, .caption = "", .emoji = "", .openEmoji = ""};
    blades.children = {{"GrinderHit", "bhit", 1, 9, 6, 300 - kSocket - 40}};
    addSlotSet(c, lib, "Symbol85copy_260", blades);
}

} // namespace level07
