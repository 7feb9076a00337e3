// The four holders and the paper pieces' display.
//
//   holder       instance  places (flags)               full                      reward
//   மநவநவவவ_11   puzz1     stages s1..s4 (i16, i13,     frame 40 ("s5")            oc 10, oc1 8
//                          i14, i15 _hit), any coin
//   xcvcv_106    puzz2     a1..a6 (i7_hit..i12_hit),    frame 2: ten-tile swap     oc 17 on 14
//                          buttons in pairs             puz1, gate Clue15_Saw
//   நமநந_15      puzz5     a1..a3 (i25..i27 _hit)       frame 2: sixteen-tile      oc 24 on 20
//                                                       swap puz2
//   xvvcvv_22    puzz3     a1..a7 (i18..i24 _hit)       plays from 2 on the 7th    oc 28 on 20
//   Tween1copy6_143 (iner1) a1..a4 while clue_taken1..4; all four set Clue14_Saw
// No holder locks the level's input; a tile board switches off its holder's
// input while two tiles change places.

#include "levels/level15/level.h"

#include <cstdlib>

namespace level15 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

Reward reward(int item, const char* flag, double x, double y, const char* part = "oc",
              const char* handler = "takeFun") {
    return {.pickUp = {.item = item,
                       .flag = flag,
                       .part = part,
                       .handler = handler,
                       .flagAtClick = FlagAtClick::Data,
                       .size = 90},
            .x = x,
            .y = y};
}

// A place of a holder, filled: place "aK" holds item `first` + K - 1, drawn
// as it looks in the strip.
void definePlace(plat::Library& lib, const std::string& cls, int first) {
    lib.define(cls).draw = [first](const Clip& c, plat::Painter& p) {
        p.circle(32, 32, 32, Color::rgb(0x1E140A), look::kGold, 3).hit = false;
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        int k = std::atoi(c.name.c_str() + 1);
        if (g && k > 0) look::itemPicture(p, g->config(), first + k - 1, {8, 8, 48, 48});
    };
}

void defineSocket(plat::Library& lib, const std::string& cls) {
    lib.define(cls).draw = [](const Clip&, plat::Painter& p) {
        p.circle(32, 32, 32, Color::rgb(0x000000, 60), look::kGold, 2).hit = false;
    };
}

bool all(const GameMc& g, const std::vector<std::string>& flags) {
    for (const std::string& f : flags)
        if (!g.flag(f)) return false;
    return true;
}

std::vector<std::string> hits(int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k)
        out.push_back("i" + std::to_string(k) + "_hit");
    return out;
}

// Frame 1 of a holder: each place part shows while its flag is set; a full
// holder goes on to `full` at once.
std::function<void(GameMc&, Clip&, size_t)> showPlaces(std::vector<std::string> flags, int full) {
    return [flags, full](GameMc& g, Clip& c, size_t stage) {
        if (stage != 0) return;
        if (all(g, flags)) {
            c.gotoAndStop(full);
            return;
        }
        for (size_t k = 0; k < flags.size(); ++k)
            if (plat::ClipPtr a = c.child("a" + std::to_string(k + 1))) a->visible = g.flag(flags[k]);
    };
}

// The places drawn on frame 1: a socket under each part.
void addPlaces(StagedClipSpec& s, const std::string& placeClass, const std::string& socketClass,
               const std::vector<plat::Point>& at) {
    for (size_t k = 0; k < at.size(); ++k) {
        s.children.push_back({socketClass, "", 1, 1, at[k].x, at[k].y});
        s.children.push_back({placeClass, "a" + std::to_string(k + 1), 1, 1, at[k].x, at[k].y});
    }
}

std::vector<plat::Point> row(size_t n, double x, double y, double dx) {
    std::vector<plat::Point> out;
    for (size_t k = 0; k < n; ++k)
        out.push_back({x + static_cast<double>(k) * dx, y});
    return out;
}

// The holder on a tile puzzle's solved run plays on from frame 3.
std::function<void(GameMc&)> holderPlaysOn(std::string holder) {
    return [holder](GameMc& g) {
        if (plat::ClipPtr h = g.find(holder)) h->gotoAndPlay(3);
    };
}

// A holder is a board in its frame, what it shows now written along its foot.
plat::DrawFn drawHolder(std::function<std::string(const GameMc&, const Clip&)> text, double w, double h,
                        plat::DrawFn inside = {}) {
    return [text, w, h, inside](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (!g) return;
        const auto& fc = static_cast<const FamilyClip&>(c);
        engine::look::board(p, w, h, fc.atEnd());
        if (inside) inside(c, p);
        std::string said = text(*g, c);
        if (!said.empty()) p.text({10, h - 40, w - 20, 32}, said, 17, look::kInk).hit = false;
    };
}

} // namespace

const std::vector<std::string>& tenTileSymbols() {
    static const std::vector<std::string> s = {"🔺", "🟦", "🟡"};
    return s;
}

// Three rows of 3, 4 and 3 tiles; a tile touches the two below or above it.
const std::vector<plat::Point>& tenTilePlaces() {
    constexpr double d = 70;
    static const std::vector<plat::Point> at = {
        {d / 2, 0}, {d * 1.5, 0}, {d * 2.5, 0},   {0, d},           {d, d},
        {d * 2, d}, {d * 3, d},   {d / 2, d * 2}, {d * 1.5, d * 2}, {d * 2.5, d * 2}};
    return at;
}

const std::vector<int>& tenTileGoal() {
    static const std::vector<int> g = {2, 2, 2, 1, 1, 1, 1, 3, 3, 3};
    return g;
}

void defineHolders(plat::Library& lib) {
    defineSocket(lib, "socket");

    // ---- the coin holder: a chain of stages, one coin each
    StagedClipSpec coins;
    coins.stages.clear();
    const char* const coinFlags[] = {"i16_hit", "i13_hit", "i14_hit", "i15_hit"};
    const int stops[] = {1, 5, 10, 15};
    for (int k = 0; k < 4; ++k)
        coins.stages.push_back({.frame = stops[k],
                                .label = "s" + std::to_string(k + 1),
                                .flag = coinFlags[k],
                                .trigger = Trigger::Drop,
                                .sound = false,
                                .lock = false});
    coins.opening = {.frames = 40,
                     .label = "s5",
                     .lock = false,
                     .rewards = {reward(10, "button4_taken", 60, 70),
                                 reward(8, "button2_taken", 300, 70, "oc1", "takeFun1")}};
    coins.look = {.w = 460, .h = 260};
    // Four coin slots along the box; a coin shows its edge in each one filled.
    auto coinsIn = [](const Clip& c) {
        int f = c.currentFrame();
        return f == 40 ? 4 : f < 5 ? 0 : f < 10 ? 1 : f < 15 ? 2 : 3;
    };
    coins.look.draw = drawHolder(
        [coinsIn](const GameMc&, const Clip& c) -> std::string {
            static const char* const said[] = {"", "One coin in", "Two coins in", "Three coins in",
                                               "Full, and open"};
            return said[coinsIn(c)];
        },
        460, 260,
        [coinsIn](const Clip& c, plat::Painter& p) {
            look::Decor d(p);
            for (int k = 0; k < 4; ++k) {
                plat::Rect slot{50 + k * 95.0, 80, 80, 60};
                scenery::drawFitting(p, scenery::Fitting::Slot, slot);
                if (k < coinsIn(c))
                    d.rect({slot.x + 16, slot.y + 22, slot.w - 32, 10}, look::kBrass, look::kBrassDark, 1.5,
                           4);
            }
        });
    defineStagedClip(lib, "மநவநவவவ_11", coins);
    {
        plat::ClipClass& cls = lib.extend("மநவநவவவ_11");
        for (int k = 0; k < 4; ++k)
            cls.labels[stops[k] + 1] = "p" + std::to_string(k + 1);
    }

    // ---- the button holder: six places in three pairs, then the ten-tile swap
    TileSwapSpec ten;
    ten.solvedFlag = "puzzlesolved15";
    ten.start = {1, 2, 1, 3, 1, 2, 1, 3, 2, 3};
    ten.goal = tenTileGoal();
    ten.symbols = tenTileSymbols();
    ten.form = SwapForm::Glide;
    ten.adjacentOnly = true;
    ten.neighbours = {{4, 5},        {5, 6},  {6, 7}, {1, 8}, {1, 2, 8, 9},
                      {2, 3, 9, 10}, {3, 10}, {4, 5}, {5, 6}, {6, 7}};
    ten.tile = 60;
    ten.tilePrefix = "i";
    ten.places = tenTilePlaces();
    ten.gate = "Clue15_Saw";
    ten.holderInput = true;
    ten.onSolved = holderPlaysOn("puzz2");
    defineTileSwap(lib, "xcvcv_106.puz1", ten);

    StagedClipSpec buttons;
    buttons.stages = {{.frame = 1, .lock = false}, {.frame = 2, .flag = "puzzlesolved15", .lock = false}};
    buttons.opening = {.frames = 14, .lock = false, .rewards = {reward(17, "numplate_taken", 180, 80)}};
    buttons.arm = showPlaces(hits(7, 12), 2);
    definePlace(lib, "xcvcv_106.button", 7);
    addPlaces(buttons, "xcvcv_106.button", "socket",
              {{40, 80}, {120, 80}, {190, 80}, {270, 80}, {340, 80}, {420, 80}});
    // Under each pair of holes, the colours of the two buttons it takes.
    const char* const pairColours[][2] = {{"🔴", "🟠"}, {"🟡", "🟢"}, {"🔵", "🟣"}};
    for (int k = 0; k < 3; ++k) {
        std::string cls = "xcvcv_106.pair" + std::to_string(k + 1);
        std::string first = pairColours[k][0], second = pairColours[k][1];
        lib.define(cls).draw = [first, second](const Clip&, plat::Painter& p) {
            look::Decor d(p);
            d.picture({0, 0, 26, 26}, first);
            d.picture({30, 0, 26, 26}, second);
        };
        buttons.children.push_back({cls, "", 1, 1, 84 + 150.0 * k, 152});
    }
    buttons.children.push_back({"xcvcv_106.puz1", "puz1", 2, 2, 120, 50});
    buttons.look = {.w = 520, .h = 300};
    buttons.look.draw = drawHolder(
        [](const GameMc& g, const Clip& c) -> std::string {
            int f = c.currentFrame();
            if (f == 2)
                return g.flag("Clue15_Saw") ? "Swap touching tiles to match the picture"
                                            : "Swap touching tiles. To what picture?";
            if (f == 14) return "Solved";
            return "";
        },
        520, 300);
    defineStagedClip(lib, "xcvcv_106", buttons);

    // ---- the piece holder: three places, then the sixteen-tile swap
    TileSwapSpec sixteen;
    sixteen.solvedFlag = "puzzlesolved17";
    sixteen.columns = 4;
    sixteen.rows = 4;
    sixteen.start = {16, 1, 15, 2, 14, 3, 13, 4, 12, 5, 11, 6, 10, 7, 9, 8};
    for (int k = 1; k <= 16; ++k)
        sixteen.goal.push_back(k);
    sixteen.symbols = countingSymbols(16);
    sixteen.form = SwapForm::Glide;
    sixteen.tile = 52;
    sixteen.gap = 6;
    sixteen.tilePrefix = "i";
    sixteen.holderInput = true;
    sixteen.onSolved = holderPlaysOn("puzz5");
    defineTileSwap(lib, "நமநந_15.puz2", sixteen);

    StagedClipSpec pieces;
    pieces.stages = {{.frame = 1, .lock = false}, {.frame = 2, .flag = "puzzlesolved17", .lock = false}};
    pieces.opening = {.frames = 20, .lock = false, .rewards = {reward(24, "diamond_taken7", 200, 100)}};
    pieces.arm = showPlaces(hits(25, 27), 2);
    definePlace(lib, "நமநந_15.piece", 25);
    addPlaces(pieces, "நமநந_15.piece", "socket", row(3, 120, 110, 110));
    pieces.children.push_back({"நமநந_15.puz2", "puz2", 2, 2, 130, 50});
    pieces.look = {.w = 500, .h = 340};
    pieces.look.draw = drawHolder(
        [](const GameMc&, const Clip& c) -> std::string {
            int f = c.currentFrame();
            if (f == 2) return "Swap any two tiles, 1 to 16 in rows";
            if (f == 20) return "Solved";
            return "";
        },
        500, 340);
    defineStagedClip(lib, "நமநந_15", pieces);

    // ---- the diamond holder: seven places; the seventh opens it
    StagedClipSpec diamonds;
    diamonds.stages = {{.frame = 1, .lock = false}};
    diamonds.opening = {.frames = 20, .lock = false, .rewards = {reward(28, "finalpiece_taken", 200, 90)}};
    diamonds.arm = showPlaces(hits(18, 24), 20);
    definePlace(lib, "xvvcvv_22.diamond", 18);
    addPlaces(diamonds, "xvvcvv_22.diamond", "socket", row(7, 30, 100, 68));
    diamonds.look = {.w = 520, .h = 280};
    diamonds.look.draw = drawHolder(
        [](const GameMc&, const Clip& c) -> std::string {
            int f = c.currentFrame();
            if (f == 1) return "";
            if (f == 20) return "Open";
            return "It opens...";
        },
        520, 280);
    defineStagedClip(lib, "xvvcvv_22", diamonds);

    // ---- the paper pieces together: one figure of the paper lock on each
    definePieceDisplay(lib, "Tween1copy6_143",
                       {.pieceFlags = {"clue_taken1", "clue_taken2", "clue_taken3", "clue_taken4"},
                        .partPrefix = "a",
                        .emojis = {"8️⃣", "6️⃣", "4️⃣", "2️⃣"},
                        .completion = PieceCompletion::StoreFlag,
                        .completeFlag = "Clue14_Saw",
                        .pieceSize = 90,
                        .caption = "In the order they came"});
}

} // namespace level15
