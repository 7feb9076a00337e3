// The paired-dials panel aws_232 on "zoom5". Two dials s1 and s2 that the
// buttons n1 and n2 step on (silently, never back past their last symbol), an
// OK button that accepts the pair the dials show, a reset button, and four
// lights. Each of the pairs a to d is accepted by either of two settings, once
// a visit; the lights count the pairs accepted, and the fourth solves the panel,
// but only once all four clues (cluea..clued) have been seen: until then OK
// counts the pairs silently. The count lives only while the panel is shown.
// Solved, the panel shows its second frame 400 ms later, with no input lock:
// the code of the wall safe.

#include "levels/level22/level.h"

namespace level22 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;
using plat::Color;
using plat::EventType;

namespace {

constexpr int kDialFrames = 9;
constexpr double kW = kPanelW, kH = kPanelH;
const char* const kClues[] = {"cluea", "clueb", "cluec", "clued"};

// The dial's symbol on frame f, as the pair clues write them.
std::string symbol(int f) {
    return std::to_string(f);
}

// A dial of the panel in its dark bezel, showing its number.
void drawDial(plat::Painter& p, int frame) {
    look::Decor d(p);
    d.circle(2, 4, 72, Color::rgb(0x000000, 80));
    p.circle(0, 0, 72, Color::rgb(0x2A3038), Color::rgb(0x8A949E), 4);
    look::dialFace(p, 0, 0, 58, symbol(frame), Color::rgb(0x3A4048));
    d.polygon({{-8, -70}, {8, -70}, {0, -58}}, Color::rgb(0xC0392B));
}

// A round push button standing out of the panel, its word or sign on it.
void drawPush(plat::Painter& p, double r, Color cap, const std::string& sign, double size) {
    look::Decor d(p);
    d.circle(r + 2, r + 5, r, Color::rgb(0x000000, 90));
    p.circle(r, r, r, Color::rgb(0x3A3E44), Color::rgb(0x1E2024), 2);
    d.circle(r, r - 2, r * 0.82, cap, Color::rgb(0x000000, 90), 2);
    d.ellipse({r * 0.45, r * 0.3, r * 0.9, r * 0.5}, Color::rgb(0xFFFFFF, 60));
    d.text({0, 0, 2 * r, 2 * r - 4}, sign, size, look::inkOn(cap), plat::Align::Center, true);
}

void defineParts(plat::Library& lib) {
    plat::ClipClass& dial = lib.define("aws_232.dial", kDialFrames);
    dial.scripts[1] = [](Clip& c) { c.stop(); };
    dial.init = [](Clip& c) { c.mouseEnabled = false; };
    dial.draw = [](const Clip& c, plat::Painter& p) { drawDial(p, c.currentFrame()); };

    auto button = [&lib](const std::string& cls, double r, Color cap, std::string sign, double size) {
        lib.define(cls).draw = [r, cap, sign, size](const Clip&, plat::Painter& p) {
            drawPush(p, r, cap, sign, size);
        };
    };
    button("aws_232.step", 34, Color::rgb(0x2E3440), "▶", 26);
    button("aws_232.ok", 46, Color::rgb(0x4CAF50), "OK", 26);
    button("aws_232.reset", 46, Color::rgb(0xC0504D), "RESET", 18);

    plat::ClipClass& light = lib.define("aws_232.light", 2);
    light.scripts[1] = [](Clip& c) { c.stop(); };
    light.init = [](Clip& c) { c.mouseEnabled = false; };
    light.draw = [](const Clip& c, plat::Painter& p) {
        bool lit = c.currentFrame() == 2;
        look::Decor d(p);
        if (lit)
            d.radial(plat::Painter::ellipsePoints({-50, -50, 100, 100}), {0, 0}, 50,
                     Color::rgb(0xFFE066, 150), Color::rgb(0xFFE066, 0));
        d.circle(0, 0, 30, Color::rgb(0x8A949E), Color::rgb(0x3A4048), 2);
        d.circle(0, 0, 22, lit ? Color::rgb(0xFFE066) : Color::rgb(0x4A3A2A), Color::rgb(0x000000, 120), 1.5);
        d.ellipse({-12, -16, 14, 9}, Color::rgb(0xFFFFFF, lit ? 170 : 60));
    };
}

int frameOf(Clip& panel, const char* part) {
    ClipPtr c = panel.child(part);
    return c ? c->currentFrame() : 0;
}

void goPart(Clip& panel, const std::string& part, int frame) {
    if (ClipPtr c = panel.child(part)) c->gotoAndStop(frame);
}

void unwire(Clip& panel) {
    const std::pair<const char*, const char*> wired[] = {
        {"n1", "movefun"}, {"n2", "movefun"}, {"okbut", "okfun"}, {"resetbut", "resetfun"}};
    for (const auto& [part, key] : wired)
        if (ClipPtr c = panel.child(part)) {
            c->off(EventType::Click, key);
            c->buttonMode = false;
        }
}

// The count test: lights for the pairs accepted, and the solve with all four,
// both only once every clue has been seen.
void checkcnt(Clip& panel, GameMc& g) {
    for (const char* f : kClues)
        if (!g.flag(f)) return;
    int count = panel.var("donecnt").asInt();
    for (int k = 1; k <= 4 && k <= count; ++k)
        goPart(panel, "l" + std::to_string(k), 2);
    if (count < 4) return;
    g.setFlag("puzzlesolved1");
    unwire(panel);
    plat::WeakClip weak = panel.self();
    panel.after(400, [weak] {
        if (ClipPtr p = weak.lock()) p->gotoAndStop(2);
    });
}

void okfun(Clip& panel, GameMc& g) {
    std::pair<int, int> shown = {frameOf(panel, "s1"), frameOf(panel, "s2")};
    for (const PanelPair& pair : panelPairs()) {
        if (panel.var(pair.doneFlag).asBool()) continue;
        if (shown != pair.first && shown != pair.second) continue;
        panel.setVar(pair.doneFlag, true);
        panel.setVar("donecnt", panel.var("donecnt").asInt() + 1);
    }
    checkcnt(panel, g);
}

void clearCount(Clip& panel) {
    panel.setVar("donecnt", 0);
    for (const PanelPair& pair : panelPairs())
        panel.setVar(pair.doneFlag, false);
}

void resetfun(Clip& panel) {
    goPart(panel, "s1", 1);
    goPart(panel, "s2", 1);
    clearCount(panel);
    for (int k = 1; k <= 4; ++k)
        goPart(panel, "l" + std::to_string(k), 1);
}

void wire(Clip& panel, const std::string& part, const std::string& key,
          std::function<void(Clip&, GameMc&)> fn) {
    ClipPtr c = panel.child(part);
    if (!c) return;
    c->buttonMode = true;
    plat::WeakClip weak = panel.self();
    c->on(EventType::Click, key, [weak, fn](plat::Event&) {
        ClipPtr p = weak.lock();
        GameMc* g = p ? gameOf(*p) : nullptr;
        if (g) fn(*p, *g);
    });
}

void enter(Clip& panel) {
    panel.stop();
    clearCount(panel);
    GameMc* g = gameOf(panel);
    if (!g) return;
    if (g->flag("puzzlesolved1")) {
        panel.gotoAndStop(2);
        return;
    }
    for (const char* n : {"1", "2"}) {
        std::string dial = std::string("s") + n;
        wire(panel, std::string("n") + n, "movefun", [dial](Clip& p, GameMc&) {
            ClipPtr d = p.child(dial);
            if (d && d->currentFrame() < d->totalFrames()) d->gotoAndStop(d->currentFrame() + 1);
        });
    }
    wire(panel, "okbut", "okfun", okfun);
    wire(panel, "resetbut", "resetfun", [](Clip& p, GameMc&) { resetfun(p); });
}

} // namespace

const std::vector<PanelPair>& panelPairs() {
    static const std::vector<PanelPair> pairs = {{"adone", {3, 5}, {7, 1}},
                                                 {"bdone", {2, 4}, {6, 9}},
                                                 {"cdone", {1, 3}, {5, 7}},
                                                 {"ddone", {8, 2}, {4, 6}}};
    return pairs;
}

void definePanel(plat::Library& lib) {
    defineParts(lib);
    plat::ClipClass& k = lib.define("aws_232", 2);
    k.scripts[1] = enter;
    k.scripts[2] = [](Clip& c) { c.stop(); };
    k.children = {{"aws_232.dial", "s1", 1, 1, 190, 170},  {"aws_232.dial", "s2", 1, 1, 400, 170},
                  {"aws_232.step", "n1", 1, 1, 156, 262},  {"aws_232.step", "n2", 1, 1, 366, 262},
                  {"aws_232.ok", "okbut", 1, 1, 570, 70},  {"aws_232.reset", "resetbut", 1, 1, 570, 200},
                  {"aws_232.light", "l1", 1, 1, 170, 370}, {"aws_232.light", "l2", 1, 1, 250, 370},
                  {"aws_232.light", "l3", 1, 1, 330, 370}, {"aws_232.light", "l4", 1, 1, 410, 370}};
    k.draw = [](const Clip& c, plat::Painter& p) {
        look::Decor d(p);
        d.shadow(plat::Painter::rounded({6, 10, kW, kH}, 14), Color::rgb(0x000000, 90), 10);
        p.rect({0, 0, kW, kH}, Color::rgb(0x7A8692), Color::rgb(0x3A4450), 4, 14);
        d.linear(plat::Painter::rounded({8, 8, kW - 16, kH - 16}, 10), {0, 0}, Color::rgb(0xA8B2BC), {kW, kH},
                 Color::rgb(0x6A7682));
        for (const auto& [x, y] :
             {std::pair{24.0, 24.0}, {kW - 24, 24.0}, {24.0, kH - 24}, {kW - 24, kH - 24}}) {
            d.circle(x, y, 8, Color::rgb(0xC8D0D6), Color::rgb(0x4A545E), 1.5);
            d.line({x - 5, y - 5}, {x + 5, y + 5}, Color::rgb(0x4A545E), 2);
        }
        if (c.currentFrame() == 2) {
            // Opened: its front swung down, the wall safe's code on a card inside.
            d.rect({30, 30, kW - 60, kH - 60}, Color::rgb(0x1E2226), Color::rgb(0x3A4450), 3, 8);
            d.shadow(plat::Painter::rounded({134, 124, kW - 260, 190}, 8), Color::rgb(0x000000, 120), 8);
            d.rect({130, 118, kW - 260, 190}, look::kPaper, look::kPaperEdge, 3, 8);
            d.text({130, 130, kW - 260, 34}, "WALL SAFE", 26, look::kDark, plat::Align::Center, true);
            look::answerDials(p, dialLock("aerr_111"), 230, 240, 36, 100);
            return;
        }
        // The lamps' strip and the dials' plates, engraved.
        d.rect({120, 334, 340, 72}, Color::rgb(0x2A3038), Color::rgb(0x1A1E24), 2, 10);
        d.rect({104, 84, 380, 170}, Color::rgb(0x5A6672), Color::rgb(0x3A4450), 2, 10);
    };
}

} // namespace level22
