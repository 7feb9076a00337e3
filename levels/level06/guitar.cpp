// The Guitar close-up: four strums, each plays one string and adds its note;
// after the fourth the notes 2 4 1 3 glow (the four-dial safe's code).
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

void defineGuitar(plat::Library& lib) {
    StagedClipSpec s;
    // One handler armed at a time, on the stop that armed it: one strum, one click.
    const int stops[] = {1, 52, 102, 153};
    for (int k = 0; k < 4; ++k)
        s.stages.push_back(StageSpec{.frame = stops[k],
                                     .trigger = Trigger::Click,
                                     .part = "mc",
                                     .handler = "movefun" + std::to_string(5 + k),
                                     .caption = "Strum"});
    s.opening.frames = 201;
    s.opening.clueFlag = "clue_seen6";
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        const double w = 560, h = 330;
        int f = c.currentFrame();
        p.rect({0, 0, w, h}, Color::rgb(0x4E342E), look::kWoodEdge, 4, 14);
        look::Decor(p).picture({20, 60, 200, 200}, "🎸");
        const char* notes[] = {"2", "4", "1", "3"};
        const int ends[] = {52, 102, 153, 201};
        for (int k = 0; k < 4; ++k) {
            double y = 70 + k * 55;
            bool playing = f > (k == 0 ? 1 : ends[k - 1]) && f < ends[k];
            double wobble = playing ? 4 * std::sin(f * 1.3) : 0;
            look::Decor(p).line({240, y}, {400, y + wobble}, Color::rgb(0xE0E0E0), 3);
            look::Decor(p).line({400, y + wobble}, {440, y}, Color::rgb(0xE0E0E0), 3);
            if (f >= ends[k]) {
                bool glow = f == 201;
                look::Decor(p).circle(490, y, 24, glow ? Color::rgb(0xFFE066) : look::kPaper,
                                      Color::rgb(0x8A6A3A), 3);
                look::Decor(p).text({466, y - 24, 48, 48}, notes[k], 28, look::kDark, plat::Align::Center,
                                    true);
            }
        }
    };
    defineStagedClip(lib, "srtjsrtk_410", std::move(s));
}

} // namespace level06
