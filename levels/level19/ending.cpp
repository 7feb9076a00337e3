// Level 19's ending: the flag on its holder brings the train (with the
// suitcase) in, the train opens the gate, the car with its key, both medicines
// and the blood drives off through the first room to the last scene, whose end
// clip closes the level. Also the two message clips that refuse the player.

#include "levels/level19/level.h"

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

void drawRun(const Clip& c, plat::Painter& p, double w, double h, const std::string& emoji,
             const std::string& caption, bool moves) {
    look::Decor d(p);
    int last = c.totalFrames();
    double f = last > 1 ? double(c.currentFrame() - 1) / (last - 1) : 1;
    double x = moves ? f * (w - 120) : (w - 120) / 2;
    d.picture({x, 10, 120, h - 40}, emoji);
    if (c.currentFrame() > 1 && c.currentFrame() < last)
        look::progress(p, 10, h - 14, w - 20, c.currentFrame(), 1, last);
    look::caption(p, w, h, caption);
}

} // namespace

void defineEnding(plat::Library& lib) {
    // The flag holder on the platform: the planted flag calls the train in.
    defineDropArea(lib, "flagPole", {.area = {0, 0, 120, 120}, .caption = "Flag pole"});
    defineReactClip(
        lib, "flagHolder",
        {.flag = "flag_hitted",
         .opening = {.frames = 2,
                     .lock = false,
                     .onLast =
                         [](GameMc& g, Clip&) {
                             if (!g.flag("anim_over3")) startSibling(g, "trainMc");
                         }},
         .look = {.w = 160, .h = 170, .caption = "Flag holder", .emoji = "🕳️", .openEmoji = "🚩"},
         .children = {{"flagPole", "fhit", 1, 1, 20, 20}}});

    // The train: 500 frames with input locked from frame 2; it never gives input back itself:
    // its last frame starts the gate, which does. It brings the suitcase and the way to its close-up.
    plat::ClipClass& suitcase = lib.define("trainMc.pt30");
    suitcase.init = [](Clip& k) { k.mouseEnabled = false; };
    suitcase.draw = [](const Clip&, plat::Painter& p) { look::Decor(p).picture({0, 0, 70, 70}, "🧳"); };
    plat::ClipClass& way = lib.define("trainMc.zoom32");
    way.init = [](Clip& k) { k.buttonMode = true; };
    way.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 150, 56}, plat::Color::rgb(0x140F0A), look::kGold, 3, 8);
        p.picture({8, 12, 32, 32}, "🔍").hit = false;
        p.text({40, 0, 106, 56}, "Luggage van", 17, look::kInk, plat::Align::Center, true).hit = false;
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
                     .look = {.draw =
                                  [](const Clip& c, plat::Painter& p) {
                                      drawRun(c, p, 520, 150, "🚂",
                                              c.currentFrame() == 500 ? "The train is in" : "Railway track",
                                              true);
                                  }},
                     .children = {{"trainMc.pt30", "pt30", 500, 500, 300, 40},
                                  {"trainMc.zoom32", "zoom32", 500, 500, 110, 40}}});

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
                     .look = {.draw = [](const Clip& c, plat::Painter& p) {
                         bool open = c.currentFrame() == 110;
                         drawRun(c, p, 180, 150, open ? "🏁" : "🚧", open ? "Gate: open" : "Gate: shut", false);
                     }}});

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
        look::note(p, {-30, 112, 120, 24}, "Signal", 16, plat::Color::rgb(0x2F3646));
    };

    // The gate as the first room sees it: shut, or open once the train has opened it.
    defineReactClip(lib, "gateState",
                    {.flag = "gate_open",
                     .opening = {.frames = 2, .lock = false},
                     .look = {.draw = [](const Clip& c, plat::Painter& p) {
                         bool open = c.currentFrame() == 2;
                         look::Decor d(p);
                         d.rect({0, 0, 150, 90}, look::kMetal, look::kMetalEdge, 3, 8);
                         d.picture({45, 6, 60, 60}, open ? "🏁" : "🚧");
                         look::note(p, {0, 62, 150, 26}, open ? "Garage gate: open" : "Garage gate: shut", 15,
                                    look::kMetal);
                     }}});

    defineMessage(lib, "gateMessage", "The garage gate is shut. Bring the train in first.", 420);
    defineMessage(lib, "carMessage", "The car needs both medicines and the blood on board.", 420);

    // The car: the key (with everything on board) starts it; its last frame drives to the first room.
    defineDropArea(lib, "ignition", {.area = {0, 0, 120, 90}, .caption = "Ignition"});
    defineReactClip(
        lib, "carClip",
        {.flag = "carkey_hitted",
         .opening = {.frames = 25, .goScene = "main1", .keepLock = true},
         .look = {.w = 460, .h = 260, .caption = "The car", .emoji = "🚗", .openEmoji = "🚗"},
         .children = {{"ignition", "khit", 1, 1, 170, 150}, {"carMessage", "msgMc", 1, 1, 20, -90}}});

    // The drive-away on the first room, then the last scene.
    defineReactClip(lib, "driveAway",
                    {.flag = "carkey_hitted",
                     .opening = {.frames = 100,
                                 .holdLock = true,
                                 .goScene = "zoom34",
                                 .keepLock = true,
                                 .replayOnEntry = true,
                                 .animOverFlag = "anim_over2"},
                     .look = {.draw = [](const Clip& c, plat::Painter& p) {
                         if (c.currentFrame() == 1) return;
                         drawRun(c, p, 900, 120, "🚗", "Driving away", true);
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
