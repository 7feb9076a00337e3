// The two socket panels. The flower board takes each flower in its own socket
// and then gives the knife; the grinder takes the three blades, any blade in
// the first free socket, and then gives the fridge key. Each filled socket
// plays its own short run; 300 ms after the last one the panel opens.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kSocket = 80;

// A socket: empty, it shows the faded picture of what fits; filled, the picture
// grows in and then stands.
void defineSocket(plat::Library& lib, const std::string& className, std::string flag, int frames,
                  std::string emoji) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = frames};
    s.look.draw = [emoji, frames](const Clip& c, plat::Painter& p) {
        art::Decor(p).circle(kSocket / 2, kSocket / 2, kSocket / 2 + 2, Color::rgb(0x1E140A), look::kGold, 2);
        int f = c.currentFrame();
        if (f == 1) {
            art::Decor(p).picture({14, 14, kSocket - 28, kSocket - 28}, emoji);
            art::Decor(p).circle(kSocket / 2, kSocket / 2, kSocket / 2 - 4, Color::rgb(0x1E140A, 160));
            return;
        }
        double grow = std::min(1.0, double(f) / frames);
        double s = 20 + (kSocket - 24) * grow;
        art::Decor(p).picture({(kSocket - s) / 2, (kSocket - s) / 2, s, s}, emoji);
    };
    defineReactClip(lib, className, s);
}

} // namespace

void definePanels(LevelConfig& c, plat::Library& lib) {
    // The flower board: rose, sunflower, tulip, daisy, left to right.
    defineSocket(lib, "uiu_41", "flower_hitted1", 11, "🌹");
    defineSocket(lib, "jk_43", "flower_hitted2", 11, "🌻");
    defineSocket(lib, "jkjk_45", "flower_hitted3", 11, "🌷");
    defineSocket(lib, "mlk_46", "flower_hitted4", 10, "🌼");
    look::defineHit(lib, "FlowerBoardHit", 4 * (kSocket + 12), kSocket + 20, {});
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
    flowers.look = {.w = 420, .h = 300, .caption = "", .emoji = "🖼️", .openEmoji = "🗃️"};
    flowers.children = {{"FlowerBoardHit", "fhit", 1, 10, 6, 300 - kSocket - 40}};
    addSlotSet(c, lib, "Symbol27_39", flowers);

    // The grinder: three blade slots, filled in turn.
    defineSocket(lib, "fvfvbfgb_261", "blade_hitted1", 11, "🗡️");
    defineSocket(lib, "fvfvbfgbcopy_262", "blade_hitted2", 11, "🗡️");
    defineSocket(lib, "fvfvbfgbcopy2_263", "blade_hitted3", 11, "🗡️");
    look::defineHit(lib, "GrinderHit", 3 * (kSocket + 12), kSocket + 20, {});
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
    blades.look = {.w = 420, .h = 300, .caption = "", .emoji = "⚙️", .openEmoji = "🔓"};
    blades.children = {{"GrinderHit", "bhit", 1, 9, 6, 300 - kSocket - 40}};
    addSlotSet(c, lib, "Symbol85copy_260", blades);
}

} // namespace level07
