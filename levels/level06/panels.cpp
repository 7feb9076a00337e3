// The three panels filled item by item: the object board on "zoom5" (its
// full row reads the four-dial box's code), the sky panel on "zoom13" and
// the colour panel on "zoom25" with its three-tile swap.

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A socket that takes one item: empty, a round socket with nothing in it; once
// its flag is set the item slides in and stays there with its own picture. A
// socket for a coloured item (`colour` given) wears that colour on its rim. A
// board's socket has a brass plate under it that shows its digit once filled.
void defineSocket(plat::Library& lib, const std::string& cls, const std::string& flag, int frames, int item,
                  std::string digit, double size, Color colour = {}) {
    ReactClipSpec s{.flag = flag};
    s.opening.frames = frames;
    s.look.draw = [item, digit, size, frames, colour](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        double plate = digit.empty() ? 0 : 44;
        // The whole place takes the drop; it draws nothing of its own.
        p.rect({0, 0, size, size + plate}, Color::rgb(0x000000, 1));
        scenery::drawFitting(p, scenery::Fitting::Socket, {0, 0, size, size});
        if (!colour.transparent()) look::Decor(p).circle(size / 2, size / 2, size * 0.47, {}, colour, 5);
        if (f > 1) {
            double grown = size * 0.78 * std::min(1.0, double(f - 1) / std::max(1, frames - 1) * 1.4);
            if (const GameMc* g = gameOf(c))
                look::itemPicture(p, g->config(), item,
                                  {(size - grown) / 2, (size - grown) / 2, grown, grown});
        }
        if (digit.empty()) return;
        plat::Rect tag{10, size + 4, size - 20, plate - 8};
        look::Decor(p).rect(tag, look::kBrass, look::kBrassDark, 2, 5);
        if (f == frames) look::Decor(p).text(tag, digit, 28, look::kDark, plat::Align::Center, true);
    };
    defineReactClip(lib, cls, std::move(s));
}

// The board: four sockets in its frame that take the four Objects; full, its
// plates read 3 2 1 4.
void defineBoard(plat::Library& lib) {
    plat::ClipClass& board = lib.define("objectBoard");
    board.draw = [](const Clip&, plat::Painter& p) { engine::look::board(p, 620, 300, false); };
    defineSocket(lib, "boardSocket1", "button_hitted1", 31, 4, "3", 120);
    defineSocket(lib, "tjdjykcopy4_186", "button_hitted2", 26, 3, "2", 120);
    defineSocket(lib, "tjdjykcopy5_188", "button_hitted3", 21, 2, "1", 120);
    defineSocket(lib, "tjdjykcopy7_190", "button_hitted4", 16, 1, "4", 120);
}

// The sky panel: Moon, Sun, Clouds and Tree in their places open the niche with the Clue Paper.
void defineSky(plat::Library& lib) {
    defineSocket(lib, "wrftt_342", "item_hitted1", 6, 7, "", 90);
    defineSocket(lib, "eew_344", "item_hitted2", 6, 9, "", 90);
    defineSocket(lib, "ddfed_343", "item_hitted3", 6, 10, "", 90);
    defineSocket(lib, "wwede_346", "item_hitted4", 6, 11, "", 90);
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
        // A painted sky over a green hill in a gilt frame; the four things cut out of it.
        p.rect({0, 0, w, h}, look::kBrassDark, Color::rgb(0x4A3112), 2, 6);
        look::Decor d(p);
        d.rect({5, 5, w - 10, h - 10}, look::kBrass, look::kBrassDark, 2, 4);
        plat::Rect face{16, 16, w - 32, h - 32};
        d.linear(plat::Painter::corners(face), {0, face.y}, Color::rgb(0x3E8EDE), {0, face.bottom()},
                 Color::rgb(0xBFE3FA));
        d.rect({face.x, h - 100, face.w, 84}, Color::rgb(0x5DAA55), {}, 0, 0);
        if (f > 1) {
            // The sky swings aside: a niche opens behind it, bottom right.
            double t = std::min(1.0, double(f - 1) / 10);
            d.rect({380, 230, 140 * t, 120}, Color::rgb(0x140F0A), Color::rgb(0x8D6E4A), 2, 8);
        }
    };
    defineStagedClip(lib, "drjsrt_309", std::move(s));
}

// The colour panel: three Buttons in its sockets, then three tiles to set to
// the colours of the Buttons in the rim (green, red, blue) open its compartment.
void defineColourPanel(plat::Library& lib) {
    const std::vector<std::string> colours = {"🔴", "🟢", "🔵"};
    defineSocket(lib, "bv_228", "cbutton_hitted1", 11, 17, "", 90, Color::rgb(0x43A047));
    defineSocket(lib, "tytth_227", "cbutton_hitted2", 11, 18, "", 90, Color::rgb(0xE53935));
    defineSocket(lib, "df_230", "cbutton_hitted3", 11, 19, "", 90, Color::rgb(0x1E88E5));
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
                  {"colourTiles", "tiles", 2, 2, 50, 170}};
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        // A steel panel screwed to the wall.
        p.rect({0, 0, w, h}, look::kSteelDark, Color::rgb(0x2A323A), 2, 10);
        look::Decor d(p);
        d.linear(plat::Painter::corners({6, 6, w - 12, h - 12}), {0, 6}, look::kSteel, {0, h - 6},
                 look::kMetal);
        for (plat::Point n : {plat::Point{18, 18}, plat::Point{w - 18, 18}, plat::Point{18, h - 18},
                              plat::Point{w - 18, h - 18}})
            scenery::drawFitting(p, scenery::Fitting::Screw, {n.x - 8, n.y - 8, 16, 16});
        if (f >= 2 && f < 14) {
            // The three Buttons now sit in the rim: the colours the tiles must show, left to right.
            const char* rim[] = {"🟢", "🔴", "🔵"};
            for (int k = 0; k < 3; ++k) {
                look::Decor(p).circle(100 + k * 140, 60, 38, Color::rgb(0x2A3440), look::kMetalEdge, 3);
                look::Decor(p).picture({70.0 + k * 140, 30, 60, 60}, rim[k]);
            }
        }
        if (f == 14)
            look::Decor(p).rect({90, 110, 300, 170}, Color::rgb(0x141A20), Color::rgb(0x7A8A9A), 2, 10);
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
