// What something dropped sets going: the oven bakes the cup, the scrub cleans
// the portrait, the knife cuts the pouch, the small bottle fills the big one,
// and the key opens the back door.

#include "levels/level05/level.h"

namespace level05 {

namespace {

// The part a dragged item is dropped on: a dashed area saying what goes there.
void defineTarget(plat::Library& lib, const std::string& cls, double w, double h, const std::string& emoji,
                  const std::string& caption) {
    plat::ClipClass& c = lib.define(cls);
    c.draw = [=](const Clip&, Painter& p) {
        p.rect({0, 0, w, h}, Color::rgb(0x000000, 60), Color::rgb(0xFFE082), 3, 12);
        if (!emoji.empty()) art::Decor(p).picture({w / 2 - 30, 8, 60, 60}, emoji);
        art::Decor(p).text({0, h - 34, w, 30}, caption, 16, kInk);
    };
}

struct Reaction {
    std::string cls, flag;
    int frames;
    double w, h;
    std::string closedEmoji, busyEmoji, openEmoji;
    std::string closedText, openText;
    std::vector<std::string> answer; // what the end state shows, in its lock's faces
    const FaceStyle* face = nullptr;
    std::string targetEmoji, targetText;
    double tx, ty, tw, th;
    int rewardItem = 0;
};

void defineReaction(plat::Library& lib, const Reaction& r) {
    defineTarget(lib, r.cls + ".target", r.tw, r.th, r.targetEmoji, r.targetText);
    ReactClipSpec s;
    s.flag = r.flag;
    s.opening.frames = r.frames;
    if (r.rewardItem) s.opening.rewards = {Reward::of(r.rewardItem, r.w / 2, r.h / 2 + 20)};
    s.children = {{r.cls + ".target", "mc", 1, 1, r.tx, r.ty}};
    s.look = {.w = r.w, .h = r.h, .draw = [r](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  bool done = f == r.frames;
                  look::panel(p, r.w, r.h, done);
                  std::string text = f == 1 ? r.closedText : done ? r.openText : "…";
                  art::Decor(p).text({0, 8, r.w, 30}, text, 18, kInk, plat::Align::Center, true);
                  if (f == 1) {
                      art::Decor(p).picture({r.w - 80, 40, 64, 64}, r.closedEmoji);
                      return;
                  }
                  if (!done) {
                      double g = (f - 1) / double(r.frames - 1);
                      art::Decor(p).picture({r.w / 2 - 60, r.h / 2 - 60, 120, 120}, r.busyEmoji);
                      art::Decor(p).rect({20, r.h - 24, (r.w - 40) * g, 10}, Color::rgb(0xF5C451));
                      return;
                  }
                  if (!r.answer.empty() && r.face) {
                      double pitch = 70, size = 60;
                      double x = (r.w - pitch * double(r.answer.size()) + (pitch - size)) / 2;
                      drawRow(p, x, r.h - 110, size, pitch, r.answer, *r.face);
                  }
                  if (!r.openEmoji.empty()) art::Decor(p).picture({20, 44, 70, 70}, r.openEmoji);
              }};
    defineReactClip(lib, r.cls, std::move(s));
}

} // namespace

void defineReactions(plat::Library& lib) {
    const Reaction reactions[] = {
        {.cls = "vryhcopy2_416",
         .flag = "hitFin6",
         .frames = 26,
         .w = 420,
         .h = 380,
         .closedEmoji = "♨️",
         .busyEmoji = "🔥",
         .openEmoji = "",
         .closedText = "The oven: an empty tray",
         .openText = "A glazed cup, painted with dots",
         .targetEmoji = "🍵",
         .targetText = "Put a cup here",
         .tx = 110,
         .ty = 150,
         .tw = 200,
         .th = 140,
         .rewardItem = 7},
        {.cls = "aherdah_417",
         .flag = "open19",
         .frames = 27,
         .w = 420,
         .h = 440,
         .closedEmoji = "🖼️",
         .busyEmoji = "🫧",
         .openEmoji = "🧑‍🎨",
         .closedText = "A portrait covered in grime",
         .openText = "Clean! Numbers on the frame:",
         .answer = lockAnswer("wgawhcopy_392"),
         .face = &style::brass,
         .targetEmoji = "🟫",
         .targetText = "Grimy: scrub it",
         .tx = 110,
         .ty = 120,
         .tw = 200,
         .th = 160},
        {.cls = "tjrswtj_474",
         .flag = "hitFin15",
         .frames = 35,
         .w = 330,
         .h = 380,
         .closedEmoji = "👝",
         .busyEmoji = "🔪",
         .openEmoji = "",
         .closedText = "A sewn seam",
         .openText = "Cut open: a slip inside",
         .answer = lockAnswer("rsjrt_397"),
         .face = &style::tag,
         .targetEmoji = "🧵",
         .targetText = "Cut along here",
         .tx = 65,
         .ty = 120,
         .tw = 200,
         .th = 130},
        {.cls = "tjsrf_479",
         .flag = "hitFin17",
         .frames = 43,
         .w = 330,
         .h = 400,
         .closedEmoji = "🍾",
         .busyEmoji = "💧",
         .openEmoji = "",
         .closedText = "A funnel in the neck",
         .openText = "The label shows:",
         .answer = lockAnswer("HATJSTcopy4_400"),
         .face = &style::letters,
         .targetEmoji = "🔻",
         .targetText = "Pour in here",
         .tx = 65,
         .ty = 120,
         .tw = 200,
         .th = 130},
    };
    for (const Reaction& r : reactions)
        defineReaction(lib, r);

    defineTarget(lib, "arhj_141.keyhole", 120, 140, "🔒", "Keyhole");
    ExitClipSpec exit{.finalFlag = "hitFin18", .frames = 55};
    exit.children = {{"arhj_141.keyhole", "mc", 1, 1, 150, 200}};
    exit.look = {.w = 420, .h = 520, .draw = [](const Clip& c, Painter& p) {
                     int f = c.currentFrame();
                     double open = f <= 1 ? 0 : (f - 1) / 54.0;
                     p.rect({0, 0, 420, 520}, Color::rgb(0x87CEEB), Color::rgb(0x3E2723), 8, 8);
                     if (open > 0.3) {
                         art::Decor(p).picture({60, 240, 140, 140}, "🌳");
                         art::Decor(p).picture({250, 40, 110, 110}, "☀️");
                     }
                     art::Decor(p).rect({6, 6, 408 * (1 - open), 508}, Color::rgb(0x6D4C41),
                                        Color::rgb(0x3E2723), 3, 4);
                     if (f == 55)
                         art::Decor(p).text({0, 440, 420, 60}, "You escaped!", 36, Color::rgb(0x1B5E20),
                                            plat::Align::Center, true);
                     else if (f == 1)
                         art::Decor(p).text({0, 20, 420, 40}, "The back door is locked", 20, kInk,
                                            plat::Align::Center, true);
                 }};
    defineExitClip(lib, "arhj_141", std::move(exit));
}

} // namespace level05
