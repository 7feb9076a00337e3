// The three panels filled item by item: the object board on "zoom5" (its
// full row reads the four-dial box's code), the sky panel on "zoom13" and
// the colour panel on "zoom25" with its three-tile swap.

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A socket that shows its item sliding in once its flag is set; `emoji` faint while empty.
// A socket for a coloured item (`colour` given) wears that colour on its rim, empty or full.
void defineSocket(plat::Library& lib, const std::string& cls, const std::string& flag, int frames,
                  std::string emoji, std::string digit, double size, Color colour = {}) {
    ReactClipSpec s{.flag = flag};
    s.opening.frames = frames;
    s.look.draw = [emoji, digit, size, frames, colour](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        double t = f == 1 ? 0 : double(f - 1) / (frames - 1);
        double plate = digit.empty() ? 0 : 44;
        p.rect({0, 0, size, size + plate}, Color::rgb(0x000000, 70), Color::rgb(0xC9A66B, 150), 2, 10);
        // Empty: a faint outline of what belongs here. Filling: it grows into place.
        look::Decor(p).picture({size * 0.15, size * 0.15, size * 0.7, size * 0.7}, emoji);
        if (t < 1)
            look::Decor(p).rect({2, 2, size - 4, size - 4},
                                Color::rgb(0x1E140A, static_cast<uint8_t>(200 * (1 - t))), {}, 0, 8);
        if (!colour.transparent()) look::Decor(p).rect({3, 3, size - 6, size - 6}, {}, colour, 5, 9);
        if (!digit.empty()) {
            look::Decor(p).rect({6, size, size - 12, plate - 4}, look::kPaper, Color::rgb(0x8A6A3A), 2, 6);
            if (f == frames)
                look::Decor(p).text({6, size, size - 12, plate - 4}, digit, 34, look::kDark,
                                    plat::Align::Center, true);
        }
    };
    defineReactClip(lib, cls, std::move(s));
}

// The board: four sockets that take the four Objects; full, it reads 3 2 1 4.
void defineBoard(plat::Library& lib) {
    // The board names the lock its code opens: the two four-dial locks take different codes.
    plat::ClipClass& board = lib.define("objectBoard");
    board.draw = [](const Clip&, plat::Painter& p) {
        const double w = 620, h = 300;
        p.rect({0, 0, w, h}, Color::rgb(0x4A3520), Color::rgb(0xC9A66B), 4, 12);
        look::Decor(p).picture({130, 206, 40, 40}, "🧰");
        look::Decor(p).text({178, 206, 420, 40}, "Full, it shows the four-dial box code", 17, look::kInk,
                            plat::Align::Left);
        look::Decor(p).text({0, h - 30, w, 26}, "Drop the four objects on the board", 17, look::kInk);
    };
    defineSocket(lib, "boardSocket1", "button_hitted1", 31, "👑", "3", 120);
    defineSocket(lib, "tjdjykcopy4_186", "button_hitted2", 26, "🎁", "2", 120);
    defineSocket(lib, "tjdjykcopy5_188", "button_hitted3", 21, "🏺", "1", 120);
    defineSocket(lib, "tjdjykcopy7_190", "button_hitted4", 16, "🧸", "4", 120);
}

// The sky panel: Moon, Sun, Clouds and Tree in their places open the niche with the Clue Paper.
void defineSky(plat::Library& lib) {
    defineSocket(lib, "wrftt_342", "item_hitted1", 6, "🌙", "", 90);
    defineSocket(lib, "eew_344", "item_hitted2", 6, "☀️", "", 90);
    defineSocket(lib, "ddfed_343", "item_hitted3", 6, "☁️", "", 90);
    defineSocket(lib, "wwede_346", "item_hitted4", 6, "🌳", "", 90);
    plat::ClipClass& spot = lib.define("skySpot");
    spot.draw = [](const Clip&, plat::Painter& p) { p.rect({0, 0, 90, 90}, Color::rgb(0xFFFFFF, 1)); };
    plat::ClipClass& fly = lib.define("skyButterfly");
    fly.init = [](Clip& k) { k.mouseEnabled = false; };
    fly.draw = [](const Clip&, plat::Painter& p) { p.picture({0, 0, 40, 40}, "🦋"); };
    plat::ClipClass& fence = lib.define("skyFence");
    fence.init = [](Clip& k) { k.mouseEnabled = false; };
    fence.draw = [](const Clip&, plat::Painter& p) {
        for (int k = 0; k < 6; ++k)
            p.rect({k * 24.0, 0, 10, 50}, Color::rgb(0xA1887F), Color::rgb(0x5D4037), 1, 2);
        p.rect({-4, 14, 140, 8}, Color::rgb(0xA1887F), Color::rgb(0x5D4037), 1, 2);
    };

    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "allitem_hitted"}};
    s.opening.frames = 12;
    s.opening.rewards = {Reward::of(12, 450, 290)};
    const double w = 540, h = 370;
    s.children = {
        {"skyButterfly", "butterfly", 1, 12, 170, 40},
        {"skyButterfly", "butterfly2", 1, 12, 330, 150},
        {"skyFence", "fence", 1, 12, 360, 300},
        {"wrftt_342", "i1", 1, 12, 40, 30},
        {"eew_344", "i2", 1, 12, 410, 30},
        {"ddfed_343", "i3", 1, 12, 225, 100},
        {"wwede_346", "i4", 1, 12, 225, 250},
        {"skySpot", "ihit1", 1, 1, 40, 30},
        {"skySpot", "ihit2", 1, 1, 410, 30},
        {"skySpot", "ihit3", 1, 1, 225, 100},
        {"skySpot", "ihit4", 1, 1, 225, 250},
    };
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        p.rect({0, 0, w, h}, Color::rgb(0x64B5F6), look::kWoodEdge, 5, 12);
        look::Decor(p).rect({4, h - 90, w - 8, 86}, Color::rgb(0x66BB6A), {}, 0, 10);
        if (f > 1) {
            // The sky swings aside: a niche opens behind it, bottom right.
            double t = std::min(1.0, double(f - 1) / 10);
            look::Decor(p).rect({380, 230, 140 * t, 120}, Color::rgb(0x140F0A), Color::rgb(0x8D6E4A), 2, 8);
        }
        look::caption(p, w, h,
                      f == 12 ? "Sky panel: a niche opened" : "Sky panel: put each thing in its place");
    };
    defineStagedClip(lib, "drjsrt_309", std::move(s));
}

// The colour panel: three Buttons in its sockets, then three tiles to set to
// the colours of the Buttons in the rim (green, red, blue) open its compartment.
void defineColourPanel(plat::Library& lib) {
    const std::vector<std::string> colours = {"🔴", "🟢", "🔵"};
    defineSocket(lib, "bv_228", "cbutton_hitted1", 11, "🟢", "", 90, Color::rgb(0x43A047));
    defineSocket(lib, "tytth_227", "cbutton_hitted2", 11, "🔴", "", 90, Color::rgb(0xE53935));
    defineSocket(lib, "df_230", "cbutton_hitted3", 11, "🔵", "", 90, Color::rgb(0x1E88E5));
    plat::ClipClass& chit = lib.define("colourSockets");
    chit.draw = [](const Clip&, plat::Painter& p) { p.rect({0, 0, 440, 170}, Color::rgb(0xFFFFFF, 10)); };
    defineTileSwap(lib, "colourTiles",
                   {.solvedFlag = "puzzlesolved7",
                    .columns = 3,
                    .start = {3, 2, 1},
                    .goal = {2, 1, 3},
                    .symbols = colours,
                    .tile = 100,
                    .gap = 40,
                    .tilePrefix = "M",
                    .onSolved = [](GameMc& g) {
                        plat::ClipPtr cmc = g.find("cmc");
                        if (!cmc) return;
                        Clip* panel = cmc.get();
                        cmc->after(400, [panel] { panel->gotoAndPlay(3); });
                    }});

    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "allcbutton_hitted"},
                StageSpec{.frame = 2, .flag = "puzzlesolved7"}};
    s.opening.frames = 14;
    s.opening.rewards = {Reward::of(20, 240, 190)};
    const double w = 480, h = 330;
    s.children = {{"colourSockets", "chit", 1, 1, 20, 80},
                  {"bv_228", "c1", 1, 1, 50, 110},
                  {"tytth_227", "c2", 1, 1, 195, 110},
                  {"df_230", "c3", 1, 1, 340, 110},
                  {"colourTiles", "tiles", 2, 2, 80, 170}};
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        p.rect({0, 0, w, h}, look::kMetal, look::kMetalEdge, 5, 12);
        if (f >= 2 && f < 14) {
            // The three Buttons now sit in the rim: the colours the tiles must show, left to right.
            const char* rim[] = {"🟢", "🔴", "🔵"};
            for (int k = 0; k < 3; ++k) {
                look::Decor(p).circle(130 + k * 140, 60, 38, Color::rgb(0x2A3440), look::kMetalEdge, 3);
                look::Decor(p).picture({100.0 + k * 140, 30, 60, 60}, rim[k]);
            }
        }
        if (f > 2 && f < 14) look::progress(p, 20, h - 22, w - 40, f, 2, 14);
        if (f == 14)
            look::Decor(p).rect({90, 110, 300, 170}, Color::rgb(0x141A20), Color::rgb(0x7A8A9A), 2, 10);
        look::caption(p, w, h,
                      f == 1    ? "Colour panel: three Button sockets"
                      : f == 14 ? "Colour panel: open"
                                : "Colour panel: tap two tiles to swap them");
    };
    defineStagedClip(lib, "rejsrtryk_221", std::move(s));
}

} // namespace

void definePanels(plat::Library& lib) {
    defineBoard(lib);
    defineSky(lib);
    defineColourPanel(lib);
}

} // namespace level06
