// The wall panel in the Study: four sockets. A lever dropped into a socket slides
// in (counter 10); a press pulls it down (counter 20); with all four pulled the
// hatch at the top opens on a star symbol.

#include "levels/level05/level.h"

namespace level05 {

using plat::ClipPtr;

void LockingClip::takeLock() {
    if (GameMc* g = gameOf(*this)) {
        g->data().enablefalse();
        holds_ = true;
    }
}

void LockingClip::giveLock() {
    if (!holds_) return;
    holds_ = false;
    if (GameMc* g = gameOf(*this)) g->data().enabletrue();
}

void lockFrames(plat::ClipClass& cls, int from, int to) {
    cls.make = [] { return std::make_shared<LockingClip>(); };
    cls.scripts[from] = [](Clip& c) { static_cast<LockingClip&>(c).takeLock(); };
    cls.scripts[to] = [](Clip& c) { static_cast<LockingClip&>(c).giveLock(); };
}

namespace {

constexpr double kPanelW = 700, kPanelH = 440;
constexpr double kSocketW = 100, kSocketH = 160;
constexpr double kSocketCentres[] = {110, 270, 430, 590};
constexpr double kSocketTop = 220;

// Every counter says pulled.
bool allPulled(const Data& d) {
    for (const char* k : kSockets)
        if (d.counter(k) != 20) return false;
    return true;
}

// A press on a socket whose lever stands up pulls it down.
void oKKKFun(Clip& socket) {
    GameMc* g = gameOf(socket);
    if (!g || socket.currentFrame() != 10) return;
    int k = socket.name.back() - '0';
    g->playsound("click");
    g->data().setCounter(kSockets[k - 1], 20);
    g->write(kSockets[k - 1], 20);
    socket.gotoAndPlay(11);
}

// A socket in the panel: a dark slot with a lamp under it. A lever slides in
// from above, stands with its knob up, and is pulled down; the lamp turns green.
void drawSocket(const Clip& c, Painter& p, Color rim) {
    int f = c.currentFrame();
    art::Decor d(p);
    p.rect({0, 0, kSocketW, kSocketH}, Color::rgb(0x2A3038), rim, 4, 12);
    d.linear(Painter::rounded({34, 14, 32, 104}, 10), {34, 0}, Color::rgb(0x07090B), {66, 0},
             Color::rgb(0x2B3139));
    bool in = f > 1;
    bool pulled = f >= 20;
    d.circle(kSocketW / 2, 138, 11,
             pulled ? Color::rgb(0x43E05A)
             : in   ? Color::rgb(0xE53935)
                    : Color::rgb(0x4A2020),
             Color::rgb(0x1B1F24), 2);
    if (pulled || in) d.circle(kSocketW / 2 - 3, 135, 3, Color::rgb(0xFFFFFF, 150));
    if (!in) return;
    double slide = f < 10 ? (f - 1) / 9.0 : 1;    // the lever sliding in
    double swing = f <= 10 ? 0 : (f - 10) / 10.0; // the handle pulled down
    double y = -70 + 40 * slide + 40 * swing;
    scenery::drawPiece(p, "lever", {22, y, 56, 100});
}

} // namespace

void defineLeverPanel(plat::Library& lib) {
    // The sockets: 1 empty, 2-9 the lever slides in, 10 standing, 11-19 pulled down, 20 down.
    const std::pair<const char*, Color> socketClasses[] = {{"EEEDE3_190", Color::rgb(0xC9A227)},
                                                           {"EFRR_189", Color::rgb(0x9EA7B3)}};
    for (const auto& [name, rim] : socketClasses) {
        plat::ClipClass& s = lib.define(name, 20);
        lockFrames(s, 2, 9);
        s.scripts[1] = [](Clip& c) { c.stop(); };
        s.scripts[10] = [](Clip& c) { c.stop(); };
        s.scripts[11] = [](Clip& c) { static_cast<LockingClip&>(c).takeLock(); };
        // The input comes back first, then with all four pulled the panel opens
        // (it takes its own lock).
        s.scripts[19] = [](Clip& c) {
            static_cast<LockingClip&>(c).giveLock();
            GameMc* g = gameOf(c);
            if (g && allPulled(g->data()) && c.parent()) passStage(*c.parent());
        };
        s.scripts[20] = [](Clip& c) { c.stop(); };
        s.draw = [rim](const Clip& c, Painter& p) { drawSocket(c, p, rim); };
    }

    // The panel stands shut until its four levers are pulled (hitFin1), then its
    // hatch slides up on the star.
    StagedClipSpec panel;
    panel.stages = {StageSpec{.flag = "hitFin1"}};
    panel.opening = {.frames = 13, .rewards = {Reward::of(5, 350, 100)}};
    for (int k = 1; k <= 4; ++k)
        panel.children.push_back({k % 2 ? "EEEDE3_190" : "EFRR_189", "b" + std::to_string(k), 1, 13,
                                  kSocketCentres[k - 1] - kSocketW / 2, kSocketTop});
    // Left while the fourth lever was being pulled: every counter says pulled but
    // the panel never opened. It stands open now.
    panel.arm = [](GameMc& g, Clip& c, size_t) {
        if (!allPulled(g.data())) return;
        g.setFlag("hitFin1");
        c.gotoAndStop(13);
    };
    // Shut or open, each socket shows its lever as its counter says; a press pulls a standing one.
    panel.onFrame = [](GameMc& g, Clip& c, int f) {
        if (f != 1 && f != 13) return;
        for (int k = 1; k <= 4; ++k) {
            ClipPtr s = c.child("b" + std::to_string(k));
            if (!s) continue;
            s->buttonMode = true;
            s->gotoAndStop(socketFrame(g.data(), k));
            Clip* sp = s.get();
            s->on(plat::EventType::Press, "oKKKFun", [sp](plat::Event&) { oKKKFun(*sp); });
        }
    };
    panel.look = {
        .w = kPanelW, .h = kPanelH, .draw = [](const Clip& c, Painter& p) {
            int f = c.currentFrame();
            p.rect({0, 0, kPanelW, kPanelH}, Color::rgb(0x5B6470), Color::rgb(0x2E343C), 6, 14);
            art::Decor d(p);
            d.linear(Painter::rounded({6, 6, kPanelW - 12, kPanelH - 12}, 10), {0, 6}, Color::rgb(0x8A94A0),
                     {0, kPanelH}, Color::rgb(0x4A525C));
            // The hatch: shut on frame 1, sliding up on 2-12, open on 13.
            d.rect({200, 40, 300, 150}, Color::rgb(0x11151A), Color::rgb(0x2E343C), 3, 8);
            double open = f <= 1 ? 0 : f >= 13 ? 1 : (f - 1) / 12.0;
            if (open < 1) {
                double h = 150 * (1 - open);
                d.linear(Painter::rounded({200, 40, 300, h}, 8), {0, 40}, Color::rgb(0xA7B0BA), {0, 40 + h},
                         Color::rgb(0x6A737D));
                for (double x = 230; x < 480; x += 30)
                    d.line({x, 48}, {x, 32 + h}, Color::rgb(0x000000, 40), 2);
            }
            // Four arrows pressed into the metal: each lever is pulled down.
            for (double x : kSocketCentres)
                d.polygon({{x + 62, kSocketTop + 60}, {x + 74, kSocketTop + 60}, {x + 68, kSocketTop + 74}},
                          Color::rgb(0x2E343C));
            for (double x : kSocketCentres)
                d.rect({x + 66, kSocketTop + 30, 4, 30}, Color::rgb(0x2E343C));
        }};
    defineStagedClip(lib, "HATJSTcopy_183", std::move(panel));
}

} // namespace level05
