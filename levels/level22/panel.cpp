// The paired-dials panel aws_232 on "zoom5". Two dials s1 and s2 that the
// buttons n1 and n2 step on (silently, never back past their last symbol), an
// OK button that accepts the pair the dials show, a reset button, and four
// lights. Each of the pairs a to d is accepted by either of two settings, once
// a visit; the lights count the pairs accepted, and the fourth solves the panel,
// but only once all four clues (cluea..clued) have been seen: until then OK
// counts the pairs silently. The count lives only while the panel is shown.
// Solved, the panel shows its second frame 400 ms later, with no input lock:
// the code of the star safe.

#include "levels/level22/level.h"

namespace level22 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;
using plat::Color;
using plat::EventType;

namespace {

constexpr int kDialFrames = 9;
constexpr double kW = 760, kH = 420;
const char* const kClues[] = {"cluea", "clueb", "cluec", "clued"};

// The dial's symbol on frame f, as the pair clues write them.
std::string symbol(int f) {
    return std::to_string(f);
}

void defineParts(plat::Library& lib) {
    plat::ClipClass& dial = lib.define("aws_232.dial", kDialFrames);
    dial.scripts[1] = [](Clip& c) { c.stop(); };
    dial.init = [](Clip& c) { c.mouseEnabled = false; };
    dial.draw = [](const Clip& c, plat::Painter& p) {
        look::dialFace(p, 0, 0, 60, symbol(c.currentFrame()));
    };

    auto button = [&lib](const std::string& cls, std::string text, Color fill) {
        plat::ClipClass& b = lib.define(cls);
        b.draw = [text, fill](const Clip&, plat::Painter& p) {
            p.rect({0, 0, 130, 56}, fill, look::kDialRim, 3, 12);
            look::Decor(p).text({0, 0, 130, 56}, text, 22, look::inkOn(fill), plat::Align::Center, true);
        };
    };
    button("aws_232.step", "Turn ▶", look::kGold);
    button("aws_232.ok", "OK", Color::rgb(0x4CAF50));
    button("aws_232.reset", "Reset", Color::rgb(0xC0504D));

    plat::ClipClass& light = lib.define("aws_232.light", 2);
    light.scripts[1] = [](Clip& c) { c.stop(); };
    light.init = [](Clip& c) { c.mouseEnabled = false; };
    light.draw = [](const Clip& c, plat::Painter& p) {
        bool lit = c.currentFrame() == 2;
        look::Decor(p).circle(0, 0, 26, lit ? Color::rgb(0xFFE066) : Color::rgb(0x3A3A3A),
                              lit ? Color::rgb(0xFFF6C0) : Color::rgb(0x777777), 3);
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
    k.children = {{"aws_232.dial", "s1", 1, 1, 160, 150},  {"aws_232.dial", "s2", 1, 1, 380, 150},
                  {"aws_232.step", "n1", 1, 1, 95, 230},   {"aws_232.step", "n2", 1, 1, 315, 230},
                  {"aws_232.ok", "okbut", 1, 1, 560, 90},  {"aws_232.reset", "resetbut", 1, 1, 560, 190},
                  {"aws_232.light", "l1", 1, 1, 200, 345}, {"aws_232.light", "l2", 1, 1, 320, 345},
                  {"aws_232.light", "l3", 1, 1, 440, 345}, {"aws_232.light", "l4", 1, 1, 560, 345}};
    k.draw = [](const Clip& c, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, kW, kH}, look::kMetal, look::kMetalEdge, 4, 14);
        if (c.currentFrame() == 2) {
            // The solved view: the star safe's code.
            d.text({0, 40, kW, 40}, "The panel opens. Inside, a card:", 26, look::kInk);
            d.rect({130, 120, kW - 260, 200}, look::kPaper, look::kPaperEdge, 3, 8);
            d.text({130, 132, kW - 260, 34}, "STAR SAFE", 26, look::kDark, plat::Align::Center, true);
            look::answerDials(p, dialLock("aerr_111"), 230, 240, 36, 100);
            return;
        }
        d.text({0, 14, kW, 34}, "Paired dials: set a pair, press OK", 24, look::kInk, plat::Align::Center,
               true);
        d.text({40, 290, 520, 26}, "Pairs accepted", 18, look::kInk);
        d.text({0, kH - 40, kW, 28}, "The dials only turn forward: enter the pairs from the lowest up.", 18,
               look::kInk);
    };
}

} // namespace level22
