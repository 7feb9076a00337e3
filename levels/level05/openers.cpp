// What opens with a click: the Study and Living-room doors, the toy chest in
// the Attic, and the kitchen sink (the tap first, then a sponge to soak).

#include "levels/level05/level.h"

namespace level05 {

namespace {

// A doorway through an opened door: its instance name is the room it leads to.
void defineDoorway(plat::Library& lib, const std::string& cls, const std::string& caption) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.buttonMode = true; };
    c.draw = [caption](const Clip&, Painter& p) {
        p.rect({0, 0, 120, 250}, Color::rgb(0xFFE7A8), Color::rgb(0xC9A66B), 4, 6);
        art::Decor(p).picture({20, 70, 80, 80}, "🛋️");
        art::Decor(p).rect({-20, 256, 160, 30}, Color::rgb(0x000000, 160), Color::rgb(0xF5C451, 90), 1, 14);
        art::Decor(p).text({-20, 256, 160, 30}, caption, 16, kInk);
    };
}

// A door 140 wide and 300 tall: the leaf swings open over the frames.
plat::DrawFn doorLook(int frames) {
    return [frames](const Clip& c, Painter& p) {
        int f = c.currentFrame();
        p.rect({0, 0, 140, 300}, Color::rgb(0x3E2723), Color::rgb(0xC9A66B), 5, 6);
        if (f == frames) return; // the doorway stands in it
        double open = f <= 1 ? 0 : (f - 1) / double(frames - 1);
        double w = 130 * (1 - open);
        art::Decor(p).rect({5, 5, w, 290}, Color::rgb(0x8D5524), Color::rgb(0x5D3A1A), 3, 4);
        if (w > 30) art::Decor(p).circle(w - 12, 160, 7, Color::rgb(0xF5C451));
        if (f == 1) art::Decor(p).picture({35, 110, 70, 70}, "🚪");
    };
}

void defineDoor(plat::Library& lib, const std::string& cls, int n, int frames, const std::string& room,
                const std::string& caption) {
    defineDoorway(lib, cls + ".doorway", caption);
    OpenerSpec s = OpenerSpec::movefun(n, frames);
    s.caption = "Open the door";
    s.look = {.w = 140, .h = 300, .draw = doorLook(frames)};
    s.children = {{cls + ".doorway", room, frames, frames, 10, 25}};
    defineOpener(lib, cls, std::move(s));
}

void defineChest(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(5, 11);
    s.caption = "Open the chest";
    s.opening.rewards = {Reward::of(12, 150, 110)};
    s.look = {.w = 300, .h = 240, .draw = [](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  double open = f <= 1 ? 0 : (f - 1) / 10.0;
                  p.rect({0, 90, 300, 150}, Color::rgb(0xC0392B), Color::rgb(0x6E1F16), 5, 10);
                  art::Decor(p).rect({0, 90 - 80 * open, 300, 40}, Color::rgb(0xE74C3C), Color::rgb(0x6E1F16),
                                     4, 10);
                  if (f == 1) art::Decor(p).picture({220, 150, 70, 70}, "🧸");
                  art::Decor(p).text({0, 246, 300, 26}, f == 11 ? "The toy chest is open" : "A toy chest", 17,
                                     kInk);
              }};
    defineOpener(lib, "raehraedh_160", std::move(s));
}

// The sink: a click on the tap fills the basin (stage 1, open4); the dry sponge
// dropped into the suds soaks (stage 2, open20) and leaves a soapy scrub.
void defineSink(plat::Library& lib) {
    plat::ClipClass& basin = lib.define("sxcdsa_390.basin");
    basin.draw = [](const Clip&, Painter& p) {
        p.rect({0, 0, 200, 120}, Color::rgb(0xE3F2FD, 60), Color::rgb(0xFFFFFF), 2, 16);
    };
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1,
                          .flag = "open4",
                          .trigger = Trigger::Click,
                          .handler = "movefun4",
                          .caption = "Turn on the tap"},
                StageSpec{.frame = 20, .flag = "open20", .trigger = Trigger::Drop}};
    s.opening.frames = 60;
    s.opening.rewards = {Reward::of(10, 470, 330)};
    s.children = {{"sxcdsa_390.basin", "mc", 20, 20, 150, 150}};
    s.look = {
        .w = 500, .h = 400, .draw = [](const Clip& c, Painter& p) {
            int f = c.currentFrame();
            p.rect({0, 0, 500, 400}, Color::rgb(0x90A4AE), Color::rgb(0x455A64), 5, 16);
            art::Decor(p).rect({120, 130, 260, 180}, Color::rgb(0xCFD8DC), Color::rgb(0x607D8B), 4, 30);
            art::Decor(p).picture({210, 20, 80, 80}, "🚰");
            double full = f <= 1 ? 0 : f >= 20 ? 1 : (f - 1) / 19.0;
            if (full > 0)
                art::Decor(p).rect({130, 300 - 160 * full, 240, 160 * full}, Color::rgb(0xE1F5FE), {}, 0, 24);
            if (f >= 20)
                for (int k = 0; k < 7; ++k)
                    art::Decor(p).circle(160 + 30.0 * k, 160 + (k % 2) * 14, 12, Color::rgb(0xFFFFFF, 200));
            std::string say = f == 1    ? "A dry sink"
                              : f < 20  ? "Water runs…"
                              : f == 20 ? "Soak something here"
                              : f < 60  ? "Soaking…"
                                        : "A soapy scrub on the edge";
            if (f > 20 && f < 60) art::Decor(p).picture({210, 190, 70, 70}, "🧽");
            art::Decor(p).text({0, 352, 500, 36}, say, 20, Color::rgb(0x102027), plat::Align::Center, true);
        }};
    defineStagedClip(lib, "sxcdsa_390", std::move(s));
}

} // namespace

void defineOpeners(plat::Library& lib) {
    defineDoor(lib, "sjusrt_155", 1, 16, "main2", "To the living room");
    defineDoor(lib, "ewgarewh_361", 2, 15, "main3", "To the kitchen");
    defineChest(lib);
    defineSink(lib);
}

} // namespace level05
