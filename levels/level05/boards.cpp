// The pedestal's symbol board and the clock dials in its drawer, and the
// control box keypad in the Workshop.

#include "levels/level05/level.h"

namespace level05 {

using plat::ClipPtr;

namespace {

// ---------------------------------------------------------------- symbol board

// The board takes its symbols by the drop rules' slot set; each socket draws
// the symbol put in it.
void defineSymbolBoard(plat::Library& lib) {
    plat::ClipClass& socket = lib.define("ert_439", 21);
    lockFrames(socket, 2, 20);
    socket.scripts[1] = [](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (g && g->flag(kBoardFlags[c.name.back() - '1'])) c.gotoAndStop(21);
    };
    socket.scripts[21] = [](Clip& c) { c.stop(); };
    // An empty hollow in the stone; filling, it glows; filled, the symbol put
    // in it lies there over the hour its clock dial must point at.
    socket.draw = [](const Clip& c, Painter& p) {
        int f = c.currentFrame();
        art::Decor d(p);
        p.circle(55, 55, 52, Color::rgb(0x3A3F45), Color::rgb(0x1E2226), 4);
        d.radial(Painter::ellipsePoints({8, 8, 94, 94}), {55, 70}, 50, Color::rgb(0x50565E),
                 Color::rgb(0x1A1D21));
        if (f == 1) return;
        if (f < 21) {
            double g = (f - 1) / 20.0;
            d.circle(55, 55, 50, Color::rgb(0xF5C451, uint8_t(40 + 150 * g)), Color::rgb(0xFFE9A8), 3);
            return;
        }
        int k = c.name.back() - '0';
        d.circle(55, 55, 50, Color::rgb(0xF5C451, 90), Color::rgb(0xFFE9A8), 3);
        drawClock(p, 55, 55, 40, kBoardHours[k - 1]);
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (int item = g ? placedItem(*g, kBoardFlags[k - 1]) : 0)
            art::itemPicture(p, g->config(), item, {70, 66, 44, 44});
    };

    plat::ClipClass& board = lib.define("HATJSTcopy2_433");
    for (int k = 1; k <= 4; ++k)
        board.children.push_back({"ert_439", "b" + std::to_string(k), 1, 1, 120 + 180.0 * (k - 1) - 55, 70});
    board.scripts[1] = [](Clip& c) { c.stop(); };
    // The pedestal's stone top with its four hollows.
    board.draw = [](const Clip&, Painter& p) {
        p.rect({0, 0, 800, 220}, Color::rgb(0x8A857C), Color::rgb(0x4A463F), 5, 16);
        art::Decor d(p);
        d.linear(Painter::rounded({8, 8, 784, 204}, 12), {0, 8}, Color::rgb(0xB8B2A6), {0, 212},
                 Color::rgb(0x7A746A));
        for (double x = 40; x < 780; x += 90)
            d.line({x, 200}, {x + 30, 190}, Color::rgb(0x000000, 25), 2);
    };
}

// ---------------------------------------------------------------- clock dials

constexpr double kClockSize = 104, kDrawerW = 4 * (kClockSize + 16) + 16, kDrawerH = 200;

// The drawer's dials turn hour by hour, one shown at a time: each set at the
// hour its socket shows, with all four filled, brings the next; a set dial's
// lamp lights green. The drawer slides out on the phone.
void defineClockDials(plat::Library& lib) {
    CycleDialSpec s;
    s.solvedFlag = "open17";
    s.symbols = countingSymbols(12);
    s.wrap = true;
    s.answer = {std::begin(kBoardHours), std::end(kBoardHours)};
    s.gates = {std::begin(kBoardFlags), std::end(kBoardFlags)};
    s.handler = "onK";
    s.sound = "";
    s.chained = true;
    s.passShownRight = true;
    s.delayMs = 0;
    s.dialSize = kClockSize;
    s.opening = {.frames = 13, .rewards = {Reward::of(13, kDrawerW / 2, 110)}};
    s.dialDraw = [](const Clip& c, Painter& p) {
        p.rect({0, 0, kClockSize, kClockSize}, Color::rgb(0x8D6E63), Color::rgb(0x4E342E), 3, 12);
        drawClock(p, kClockSize / 2, kClockSize / 2, 44, c.currentFrame());
        art::Decor(p).circle(92, 12, 8, c.buttonMode ? Color::rgb(0x3E2723) : Color::rgb(0x43E05A),
                             Color::rgb(0x1B100C), 2);
    };
    s.look = {.w = kDrawerW, .h = kDrawerH, .draw = [](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  p.rect({0, 0, kDrawerW, kDrawerH}, Color::rgb(0x6D4C41), Color::rgb(0x3E2723), 5, 14);
                  art::Decor d(p);
                  d.linear(Painter::rounded({6, 6, kDrawerW - 12, kDrawerH - 12}, 10), {0, 6},
                           Color::rgb(0x9A6E52), {0, kDrawerH - 6}, Color::rgb(0x5A3A28));
                  for (double y = 30; y < kDrawerH - 10; y += 34)
                      d.line({14, y}, {kDrawerW - 14, y + 6}, Color::rgb(0x3E2723, 50), 2);
                  if (f == 1) return;
                  double open = f >= 13 ? 1 : (f - 1) / 12.0;
                  d.rect({50, 40, kDrawerW - 100, 30 + 120 * open}, Color::rgb(0x2A1A12),
                         Color::rgb(0xA1887F), 3, 10);
                  d.rect({56, 46, kDrawerW - 112, 12}, Color::rgb(0x000000, 90), {}, 0, 6);
              }};
    defineCycleDial(lib, "ytk_395", std::move(s));
}

// ---------------------------------------------------------------- control box keypad

constexpr double kBoxW = 500, kBoxH = 420;

// The cover: a warning sign and the maker's word on it, a grip at its foot.
void drawCover(Painter& p) {
    p.rect({0, 0, kBoxW, kBoxH}, Color::rgb(0x9E9E9E), Color::rgb(0x424242), 5, 14);
    art::Decor d(p);
    d.linear(Painter::rounded({8, 8, kBoxW - 16, kBoxH - 16}, 12), {0, 8}, Color::rgb(0xBDBDBD),
             {0, kBoxH - 8}, Color::rgb(0x7E7E7E));
    for (double x : {25.0, kBoxW - 25})
        for (double y : {25.0, kBoxH - 25})
            d.circle(x, y, 7, Color::rgb(0x616161));
    d.polygon({{250, 90}, {320, 210}, {180, 210}}, Color::rgb(0xF2C200), Color::rgb(0x212121), 4);
    d.polygon({{256, 120}, {232, 168}, {250, 168}, {242, 198}, {270, 154}, {252, 154}}, Color::rgb(0x212121));
    d.text({0, 232, kBoxW, 60}, "CONTROL", 40, Color::rgb(0x212121), plat::Align::Center, true);
    d.rect({190, 360, 120, 22}, Color::rgb(0x616161), Color::rgb(0x424242), 2, 11);
}

// The box under the cover: the cover lifting, then the power lamp and the
// wells of the marks, and solved, the little screen showing the phone's code.
void drawControlBox(const Clip& c, Painter& p) {
    int f = c.currentFrame();
    if (f == 1) return; // the cover draws itself
    p.rect({0, 0, kBoxW, kBoxH}, Color::rgb(0x263238), Color::rgb(0x424242), 5, 14);
    art::Decor d(p);
    if (f < 6) {
        double up = (f - 1) / 5.0;
        d.rect({0, 0, kBoxW, kBoxH * (1 - up)}, Color::rgb(0x9E9E9E), Color::rgb(0x424242), 5, 14);
        return;
    }
    GameMc* g = gameOf(const_cast<Clip&>(c));
    if (f == 6) {
        bool on = g && g->flag("puzzlesolved5");
        d.circle(440, 40, 16, on ? Color::rgb(0x43E05A) : Color::rgb(0xE53935), Color::rgb(0xFFFFFF), 2);
        d.text({380, 60, 120, 26}, on ? "ON" : "OFF", 18, kInk, plat::Align::Center, true);
        for (int m = 1; m <= 6; ++m)
            d.circle(117 + 50.0 * (m - 1), 86, 11, Color::rgb(0x102026), Color::rgb(0x607D8B), 2);
        return;
    }
    d.rect({60, 120, 380, 160}, Color::rgb(0x0F2A3A), Color::rgb(0x4FC3F7), 4, 10);
    if (f < 26) {
        d.text({60, 120, 380, 160}, std::string(static_cast<size_t>((f - 6) / 3), '*'), 40,
               Color::rgb(0x9CFFB0));
        return;
    }
    d.picture({80, 170, 60, 60}, "📱");
    art::answerText(p, lockOf("HATJSTcopy3_192"), {150, 160, 280, 80}, 52, Color::rgb(0x9CFFB0));
}

// Keys 1 to 7 in order, counted only with the power on; a mark lights for
// each right press after the first, and a wrong key puts every key out.
void defineKeypad(plat::Library& lib) {
    plat::ClipClass& mark = lib.define("strjykcopy_466.mark");
    mark.draw = [](const Clip&, Painter& p) {
        p.circle(12, 12, 11, Color::rgb(0x43E05A), Color::rgb(0xFFFFFF), 2);
    };
    mark.init = [](Clip& k) { k.mouseEnabled = false; };

    PressSequenceSpec s;
    s.solvedFlag = "objtaken25";
    s.buttons = PressSequenceSpec::numbered("n", 9);
    s.answer = PressSequenceSpec::numbered("n", 7);
    s.gate = "puzzlesolved5";
    s.gateEveryPress = true;
    s.handler = "KKFF";
    s.onPress = true;
    s.flashMs = 0;
    s.litStays = true;
    s.delayMs = 0;
    s.marks = "a";
    s.before = {
        StageSpec{.frame = 1, .flag = "objtaken22", .trigger = Trigger::Click, .handler = "movefun5"}};
    s.panelFrame = 6;
    s.opening.frames = 26;
    s.look = {.w = kBoxW, .h = kBoxH, .draw = drawControlBox};
    for (int m = 1; m <= 6; ++m)
        s.children.push_back(
            {"strjykcopy_466.mark", "a" + std::to_string(m), 6, 6, 105 + 50.0 * (m - 1), 74});
    s.columns = 3;
    s.buttonSize = 90;
    definePressSequence(lib, "strjykcopy_466", std::move(s));
    // The cover is what the player lifts; the keys stand in the middle of the box.
    lib.extend("strjykcopy_466.mc1").draw = [](const Clip&, Painter& p) { drawCover(p); };
    for (plat::Placement& child : lib.extend("strjykcopy_466").children)
        if (child.className == "strjykcopy_466.mc1")
            child.x = 0, child.y = 0;
        else if (child.className == "strjykcopy_466.button")
            child.x += 98, child.y += 70;
}

} // namespace

void defineBoards(plat::Library& lib) {
    defineSymbolBoard(lib);
    defineClockDials(lib);
    defineKeypad(lib);
}

} // namespace level05
