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

// All four levers pulled: the panel opens (the flag is set and stored at once).
void finFun1(GameMc& g) {
    for (int k = 1; k <= 4; ++k)
        if (g.data().counter(kSockets[k - 1]) != 20) return;
    g.setFlag("hitFin1");
    if (ClipPtr panel = g.find("phit1")) panel->gotoAndPlay(2);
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
    drawLever(p, {22, y, 56, 100});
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
        // The input comes back first, then the panel may open (it takes its own lock).
        s.scripts[19] = [](Clip& c) {
            static_cast<LockingClip&>(c).giveLock();
            if (GameMc* g = gameOf(c)) finFun1(*g);
        };
        s.scripts[20] = [](Clip& c) { c.stop(); };
        s.draw = [rim](const Clip& c, Painter& p) { drawSocket(c, p, rim); };
    }

    PickUpSpec star{.item = 5};
    definePickUp(lib, "PanelReward", star);

    plat::ClipClass& panel = lib.define("HATJSTcopy_183", 13);
    lockFrames(panel, 2, 12);
    for (int k = 1; k <= 4; ++k)
        panel.children.push_back({k % 2 ? "EEEDE3_190" : "EFRR_189", "b" + std::to_string(k), 1, 13,
                                  kSocketCentres[k - 1] - kSocketW / 2, kSocketTop});
    panel.children.push_back({"PanelReward.part", "pt5", 13, 13, 350, 100});
    panel.scripts[1] = [](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (!g) return;
        // Left while the fourth lever was being pulled: every counter says pulled but
        // the panel never opened. It opens now.
        bool allPulled = true;
        for (int k = 1; k <= 4; ++k)
            allPulled = allPulled && g->data().counter(kSockets[k - 1]) == 20;
        if (!g->flag("hitFin1") && allPulled) g->setFlag("hitFin1");
        if (g->flag("hitFin1")) c.gotoAndStop(13);
        for (int k = 1; k <= 4; ++k) {
            ClipPtr s = c.child("b" + std::to_string(k));
            if (!s) continue;
            s->buttonMode = true;
            s->gotoAndStop(socketFrame(g->data(), k));
            Clip* sp = s.get();
            s->on(plat::EventType::Press, "oKKKFun", [sp](plat::Event&) { oKKKFun(*sp); });
        }
    };
    panel.scripts[13] = [](Clip& c) {
        c.stop();
        static_cast<LockingClip&>(c).giveLock();
        if (ClipPtr pt = c.child("pt5")) armPickUp(*pt, {.item = 5});
    };
    panel.draw = [](const Clip& c, Painter& p) {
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
    };
}

} // namespace level05
