// Level 19's ending: the flag on its holder brings the train (with the
// suitcase) in, the train opens the gate, the car with its key, both medicines
// and the blood drives off through the first room to the last scene, whose end
// clip closes the level. Also the two message clips that refuse the player.

#include "levels/level19/level.h"

#include <cmath>

namespace level19 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;

namespace {

// Plays the sibling `name` of clip c on the scene clip from frame 2, while it stands on frame 1.
void startSibling(GameMc& g, const std::string& name) {
    if (ClipPtr c = g.find(name); c && c->currentFrame() == 1) playReaction(*c);
}

// A message: nothing on frame 1; played from frame 2 it shows its words, input locked to frame 9.
void defineMessage(plat::Library& lib, const std::string& cls, std::string text, double w) {
    defineReactClip(lib, cls,
                    {.opening = {.frames = 10},
                     .look = {.draw = [text = std::move(text), w](const Clip& c, plat::Painter& p) {
                         if (c.currentFrame() == 1) return;
                         look::Decor d(p);
                         d.rect({0, 0, w, 70}, look::kPaper, look::kPaperEdge, 3, 14);
                         look::note(p, {10, 0, w - 20, 70}, text, 20, look::kPaper);
                     }}});
}

// How far a run has got, from 0 on frame 1 to 1 on its last frame.
double done(const Clip& c) {
    int last = c.totalFrames();
    return last > 1 ? double(c.currentFrame() - 1) / (last - 1) : 1;
}

// The rails along the platform, and the train on them: its engine and the
// luggage van behind it, coming in from the left until it stands.
void drawTrain(const Clip& c, plat::Painter& p) {
    const double w = kTrainBox.w, h = kTrainBox.h;
    look::Decor d(p);
    d.rect({0, h - 22, w, 8}, plat::Color::rgb(0x6A6E74), {}, 0, 2);
    for (double x = 10; x < w; x += 40)
        d.rect({x, h - 16, 22, 10}, plat::Color::rgb(0x5A4030), {}, 0, 2);
    if (c.currentFrame() == 1) return;
    double x = -480 + done(c) * 520;
    auto wheels = [&](double from, double to) {
        for (double wx = from + 26; wx < to - 10; wx += 56)
            d.circle(x + wx, h - 30, 16, plat::Color::rgb(0x2A2A2E), look::kMetalEdge, 3);
    };
    // The engine.
    p.linear(plat::Painter::corners({x, 30, 190, h - 62}), {x, 30}, plat::Color::rgb(0x3A6A4A), {x, h - 32},
             plat::Color::rgb(0x24442E))
        .hit = false;
    d.rect({x + 120, 4, 70, 40}, plat::Color::rgb(0x2A4A34), {}, 0, 6);
    d.rect({x + 20, 0, 30, 34}, plat::Color::rgb(0x2A2A2E), {}, 0, 4);
    d.rect({x + 128, 12, 54, 26}, plat::Color::rgb(0xF2E6B0), {}, 0, 4);
    wheels(0, 190);
    // The luggage van, its sliding door and its window.
    p.linear(plat::Painter::corners({x + 200, 24, 280, h - 56}), {x + 200, 24}, plat::Color::rgb(0x8A3A2A),
             {x + 200, h - 32}, plat::Color::rgb(0x5A2218))
        .hit = false;
    d.rect({x + 260, 34, 90, 80}, plat::Color::rgb(0x4A1A12), plat::Color::rgb(0x2A0E08), 2, 3);
    d.rect({x + 370, 40, 80, 60}, plat::Color::rgb(0xCFE2F0), plat::Color::rgb(0x2A0E08), 2, 4);
    wheels(200, 480);
}

// The barrier across the track: down while shut, raised once open.
void drawBarrier(const Clip& c, plat::Painter& p) {
    const double w = kPlatformGateBox.w, h = kPlatformGateBox.h;
    double up = c.currentFrame() == c.totalFrames() ? 1 : done(c);
    look::Decor d(p);
    d.rect({10, 20, 18, h - 20}, plat::Color::rgb(0x9AA0A6), look::kMetalEdge, 2, 3);
    double a = up * 1.45, len = w - 30;
    plat::Point from{19, 34}, to{19 + len * std::cos(a), 34 - len * std::sin(a)};
    d.line(from, to, plat::Color::rgb(0xF2F2F2), 12);
    for (int k = 1; k < 6; k += 2) {
        double t0 = k / 6.0, t1 = (k + 1) / 6.0;
        d.line({from.x + (to.x - from.x) * t0, from.y + (to.y - from.y) * t0},
               {from.x + (to.x - from.x) * t1, from.y + (to.y - from.y) * t1}, plat::Color::rgb(0xD8302A),
               12);
    }
    d.circle(19, 34, 9, plat::Color::rgb(0x3A3A3E));
}

// The flag holder: a post on its foot with a hole in its top; the flag in it once planted.
void drawFlagStand(const Clip& c, plat::Painter& p) {
    const double w = kFlagBox.w, h = kFlagBox.h;
    look::Decor d(p);
    d.rect({w / 2 - 34, h - 18, 68, 14}, plat::Color::rgb(0x5A5E64), look::kMetalEdge, 2, 4);
    d.rect({w / 2 - 9, 60, 18, h - 74}, plat::Color::rgb(0x9AA0A6), look::kMetalEdge, 2, 3);
    const auto* fc = dynamic_cast<const FamilyClip*>(&c);
    if (fc && fc->atEnd()) {
        d.rect({w / 2 - 3, 0, 6, 64}, plat::Color::rgb(0x6A4A2A), {}, 0, 2);
        p.polygon({{w / 2 + 3, 2}, {w - 6, 16}, {w / 2 + 3, 32}}, plat::Color::rgb(0xD8302A)).hit = false;
    }
}

} // namespace

void defineEnding(plat::Library& lib) {
    // The flag holder on the platform: the planted flag calls the train in.
    defineDropArea(lib, "flagPole", {.area = {0, 0, 50, 50}, .kind = DropAreaKind::Hole});
    defineReactClip(lib, "flagHolder",
                    {.flag = "flag_hitted",
                     .opening = {.frames = 2,
                                 .lock = false,
                                 .onLast =
                                     [](GameMc& g, Clip&) {
                                         if (!g.flag("anim_over3")) startSibling(g, "trainMc");
                                     }},
                     .look = {.w = kFlagBox.w, .h = kFlagBox.h, .caption = "", .draw = drawFlagStand},
                     .children = {{"flagPole", "fhit", 1, 1, kFlagBox.w / 2 - 25, 36}}});

    // The train: 500 frames with input locked from frame 2; it never gives input back itself:
    // its last frame starts the gate, which does. It brings the suitcase and the way to its close-up.
    plat::ClipClass& suitcase = lib.define("trainMc.pt30");
    suitcase.init = [](Clip& k) { k.mouseEnabled = false; };
    suitcase.draw = [](const Clip&, plat::Painter& p) { look::Decor(p).picture({0, 0, 70, 70}, "🧳"); };
    plat::ClipClass& way = lib.define("trainMc.zoom32");
    way.init = [](Clip& k) { k.buttonMode = true; };
    // The van's door, slid open.
    way.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 90, 80}, plat::Color::rgb(0x120806), plat::Color::rgb(0x2A0E08), 2, 3);
    };
    defineReactClip(lib, "train",
                    {.flag = "flag_hitted",
                     .opening = {.frames = 500,
                                 .holdLock = true,
                                 .replayOnEntry = true,
                                 .animOverFlag = "anim_over3",
                                 .onLast =
                                     [](GameMc& g, Clip& train) {
                                         if (ClipPtr pt = train.child("pt30"))
                                             pt->visible = !g.flag("suitcase_taken");
                                         if (!g.flag("gate_open")) startSibling(g, "gate");
                                     }},
                     .look = {.draw = drawTrain},
                     .children = {{"trainMc.pt30", "pt30", 500, 500, 375, 35},
                                  {"trainMc.zoom32", "zoom32", 500, 500, 260, 34}}});

    // The gate: opened by the train, it gives input back on frame 109 and turns the signal green.
    defineReactClip(lib, "gateClip",
                    {.flag = "anim_over3",
                     .opening = {.frames = 110,
                                 .unlockFrame = 109,
                                 .replayOnEntry = true,
                                 .animOverFlag = "gate_open",
                                 .onLast =
                                     [](GameMc& g, Clip&) {
                                         if (ClipPtr s = g.find("signal")) s->gotoAndStop(2);
                                     }},
                     .look = {.draw = drawBarrier}});

    // The signal: red, then green once the gate has opened.
    plat::ClipClass& signal = lib.define("signalLight", 2);
    signal.scripts[1] = [](Clip& c) {
        c.stop();
        if (GameMc* g = gameOf(c); g && g->flag("gate_open")) c.gotoAndStop(2);
    };
    signal.scripts[2] = [](Clip& c) { c.stop(); };
    signal.init = [](Clip& k) { k.mouseEnabled = false; };
    signal.draw = [](const Clip& c, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 60, 110}, plat::Color::rgb(0x202020), look::kMetalEdge, 3, 10);
        bool green = c.currentFrame() == 2;
        d.circle(30, 30, 18, green ? plat::Color::rgb(0x303030) : plat::Color::rgb(0xE53935));
        d.circle(30, 78, 18, green ? plat::Color::rgb(0x43C743) : plat::Color::rgb(0x303030));
    };

    // The garage's lamp in the first room: red while its gate is shut, green once the train has opened it.
    defineReactClip(
        lib, "gateState",
        {.flag = "gate_open",
         .opening = {.frames = 2, .lock = false},
         .look = {.draw = [](const Clip& c, plat::Painter& p) { drawLamp(p, c.currentFrame() == 2); }}});

    defineMessage(lib, "gateMessage", "The garage gate is shut. Bring the train in first.", 420);
    defineMessage(lib, "carMessage", "The car needs both medicines and the blood on board.", 420);

    // The car: the key (with everything on board) starts it; its last frame drives to the first room.
    const plat::Rect car = nearOf("car");
    defineDropArea(lib, "ignition", {.area = {0, 0, 60, 70}, .kind = DropAreaKind::Keyhole});
    defineReactClip(
        lib, "carClip",
        {.flag = "carkey_hitted",
         .opening = {.frames = 25, .goScene = "main1", .keepLock = true},
         .look = {.w = car.w, .h = car.h, .caption = "", .emoji = "", .openEmoji = "", .piece = "car"},
         .children = {{"ignition", "khit", 1, 1, car.w * 0.5, car.h * 0.36},
                      {"carMessage", "msgMc", 1, 1, car.w / 2 - 210, -90}}});

    // The drive-away on the first room, then the last scene.
    defineReactClip(
        lib, "driveAway",
        {.flag = "carkey_hitted",
         .opening = {.frames = 100,
                     .holdLock = true,
                     .goScene = "zoom34",
                     .keepLock = true,
                     .replayOnEntry = true,
                     .animOverFlag = "anim_over2"},
         .look = {.draw = [](const Clip& c, plat::Painter& p) {
             if (c.currentFrame() == 1) return;
             // The car driving off across the yard.
             std::vector<plat::Shape> shapes;
             plat::Painter local(shapes);
             scenery::drawPiece(local, "car", {done(c) * (kDriveBox.w - 260), 0, 260, kDriveBox.h}, {}, "");
             for (plat::Shape& s : shapes) {
                 s.hit = false;
                 p.rect({}, {}) = std::move(s);
             }
         }}});
    defineExitClip(
        lib, "endClip",
        {.finalFlag = "anim_over2",
         .trigger = Trigger::Code,
         .frames = 129,
         .delayMs = 500,
         .replayOnEntry = true,
         .look = {
             .w = 600, .h = 300, .caption = "Out on the open road", .emoji = "🛣️", .openEmoji = "🌅"}});
}

} // namespace level19
