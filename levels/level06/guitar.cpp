// The Guitar close-up: four strums, each plays one string and adds its note;
// after the fourth the notes 2 4 1 3 glow (the four-dial safe's code). The
// guitar itself takes the strum; the string it plays shakes.
//
// | stop | handler  | strums string | notes shown after |
// |------|----------|---------------|-------------------|
// | 1    | movefun5 | 1 (2..51)     | 2                 |
// | 52   | movefun6 | 2 (53..101)   | 2 4               |
// | 102  | movefun7 | 3 (103..152)  | 2 4 1             |
// | 153  | movefun8 | 4 (154..200)  | 2 4 1 3           |
// | 201  | -        | sets clue_seen6 on every arrival; the strings take no more strums |

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// The guitar stands in its box; its notes line up to its right.
constexpr double kW = 190, kH = 480;
const int kStops[] = {1, 52, 102, 153, 201};
const char* const kNotes[] = {"2", "4", "1", "3"};

void drawStrums(const Clip& c, plat::Painter& p) {
    int f = c.currentFrame();
    look::Decor d(p);
    // Between stops no strum part stands: the guitar is drawn here, the string
    // being played shaking over its own.
    if (!c.child("mc") || !c.child("mc")->visible) {
        scenery::drawPiece(p, "guitar", {0, 0, kW, kH});
        std::vector<std::pair<plat::Point, plat::Point>> strings = scenery::guitarStrings({0, 0, kW, kH});
        for (size_t k = 0; k < 4 && k < strings.size(); ++k) {
            if (f <= kStops[k] || f >= kStops[k + 1]) continue;
            auto [nut, bridge] = strings[k];
            double swing = 3 * std::sin(f * 1.7) * (1 - double(f - kStops[k]) / (kStops[k + 1] - kStops[k]));
            plat::Point mid{nut.x + swing, (nut.y + bridge.y) / 2};
            d.line(nut, mid, Color::rgb(0xFFF3C4), 2);
            d.line(mid, bridge, Color::rgb(0xFFF3C4), 2);
        }
    }
    // The notes so far, one for each string strummed; all four glow once played.
    for (int k = 0; k < 4; ++k) {
        if (f < kStops[k + 1]) break;
        double x = kW + 70 + k * 76, y = kH * 0.45;
        bool glow = f == kStops[4];
        if (glow) d.circle(x, y, 38, Color::rgb(0xFFE066, 70));
        d.circle(x, y, 30, glow ? Color::rgb(0xFFE066) : look::kPaper, Color::rgb(0x8A6A3A), 3);
        d.text({x - 30, y - 30, 60, 60}, kNotes[k], 32, look::kDark, plat::Align::Center, true);
    }
}

} // namespace

void defineGuitar(plat::Library& lib) {
    StagedClipSpec s;
    // One handler armed at a time, on the stop that armed it: one strum, one click.
    for (int k = 0; k < 4; ++k)
        s.stages.push_back(StageSpec{.frame = kStops[k],
                                     .trigger = Trigger::Click,
                                     .part = "mc",
                                     .handler = "movefun" + std::to_string(5 + k),
                                     .caption = "Strum"});
    s.opening.frames = kStops[4];
    s.opening.clueFlag = "clue_seen6";
    s.look = {.w = kW, .h = kH, .draw = drawStrums};
    defineStagedClip(lib, "srtjsrtk_410", std::move(s));
    // At each stop the guitar itself is what takes the strum.
    drawnPart(lib, "srtjsrtk_410", 4, [](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "guitar", {0, 0, kW, kH});
    });
}

} // namespace level06
