// What opens with a click: the Study and Living-room doors, the toy chest in
// the Attic, and the kitchen sink (the tap first, then a sponge to soak).

#include "levels/level05/level.h"

namespace level05 {

namespace {

// A door as it stands in the room, and the way through it once open.
constexpr double kDoorW = 130, kDoorH = 260;

void defineDoor(plat::Library& lib, const std::string& cls, int n, int frames, const std::string& room) {
    // Open, the doorway in it leads on: its instance name is the room behind.
    const plat::Rect door{0, 0, kDoorW, kDoorH};
    kit::defineDoorway(lib, cls + ".doorway", door);
    OpenerSpec s = OpenerSpec::movefun(n, frames);
    s.look = {.w = kDoorW, .h = kDoorH, .caption = "", .piece = "door"};
    plat::Point at = kit::doorwayAt(door);
    s.children = {{cls + ".doorway", room, frames, frames, at.x, at.y}};
    defineOpener(lib, cls, std::move(s));
}

void defineChest(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(5, 11);
    s.opening.rewards = {Reward::of(12, 0, 0, 60)};
    s.look = {.w = 260, .h = 190, .caption = "", .piece = "toychest"};
    defineOpener(lib, "raehraedh_160", std::move(s));
}

// The sink: a click on the tap fills the basin (stage 1, open4); the dry sponge
// dropped into the suds soaks (stage 2, open20) and leaves a soapy scrub on
// the edge.
constexpr double kSinkW = 440, kSinkH = 400;
constexpr plat::Rect kSink{40, 30, 360, 360};

void defineSink(plat::Library& lib) {
    // The suds take the sponge; the sink around them is their picture.
    plat::ClipClass& basin = lib.define("sxcdsa_390.basin");
    basin.draw = [](const Clip&, Painter& p) {
        p.rect({0, 0, 220, 60}, Color::rgb(0xFFFFFF, 30), {}, 0, 20);
    };
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "open4", .trigger = Trigger::Click, .handler = "movefun4"},
                StageSpec{.frame = 20, .flag = "open20", .trigger = Trigger::Drop}};
    s.opening.frames = 60;
    s.opening.rewards = {Reward::of(10, kSink.right() - 40, kSink.y + 120, 64)};
    s.children = {{"sxcdsa_390.basin", "mc", 20, 20, kSink.x + 70, kSink.y + 40}};
    s.look = {.w = kSinkW, .h = kSinkH, .draw = [](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  p.rect({0, 0, kSinkW, kSinkH}, Color::rgb(0x000000, 1));
                  scenery::drawPiece(p, "sink", kSink, {.full = f >= 20});
                  art::Decor d(p);
                  // Water running from the tap while the basin fills.
                  if (f > 1 && f < 20)
                      d.linear(Painter::corners({kSink.x + kSink.w / 2 - 6, kSink.y + 18, 12, 60}),
                               {0, kSink.y + 18}, Color::rgb(0xB3E5FC, 220), {0, kSink.y + 78},
                               Color::rgb(0x81D4FA, 120));
                  if (f >= 20 && f < 60)
                      for (int k = 0; k < 9; ++k)
                          d.circle(kSink.x + 100 + 20.0 * k, kSink.y + 58 + (k % 3) * 6, 10 + (k % 2) * 4,
                                   Color::rgb(0xFFFFFF, 220), Color::rgb(0xB0BEC5, 160), 1);
                  if (f > 20 && f < 60) d.picture({kSink.x + 150, kSink.y + 34, 56, 56}, "🧽");
              }};
    defineStagedClip(lib, "sxcdsa_390", std::move(s));
    // The tap's handle is what the player turns: it stands beside the spout.
    plat::ClipClass& tap = lib.extend("sxcdsa_390.mc1");
    tap.draw = [](const Clip&, Painter& p) {
        art::Decor d(p);
        p.circle(22, 22, 22, Color::rgb(0x000000, 1));
        d.radial(Painter::ellipsePoints({4, 4, 36, 36}), {16, 14}, 22, Color::rgb(0xFFF3C4),
                 Color::rgb(0xB8862E));
        d.rect({18, 2, 8, 40}, Color::rgb(0xC9A227), Color::rgb(0x8A6A1E), 1.5, 3);
        d.rect({2, 18, 40, 8}, Color::rgb(0xC9A227), Color::rgb(0x8A6A1E), 1.5, 3);
    };
    for (plat::Placement& child : lib.extend("sxcdsa_390").children)
        if (child.className == "sxcdsa_390.mc1") child.x = kSink.x + kSink.w * 0.66, child.y = kSink.y - 4;
}

} // namespace

void defineOpeners(plat::Library& lib) {
    defineDoor(lib, "sjusrt_155", 1, 16, "main2");
    defineDoor(lib, "ewgarewh_361", 2, 15, "main3");
    defineChest(lib);
    defineSink(lib);
}

} // namespace level05
