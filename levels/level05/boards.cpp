// The pedestal's symbol board and the clock dials beside it, and the control box
// keypad in the Workshop.

#include "levels/level05/level.h"

#include <algorithm>

namespace level05 {

using plat::ClipPtr;

namespace {

// ---------------------------------------------------------------- symbol board

void defineSymbolBoard(plat::Library& lib) {
    plat::ClipClass& socket = lib.define("ert_439", 21);
    lockFrames(socket, 2, 20);
    socket.scripts[1] = [](Clip& c) { c.stop(); };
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
    board.scripts[1] = [](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (!g) return;
        for (int k = 1; k <= 4; ++k)
            if (ClipPtr s = c.child("b" + std::to_string(k)); s && g->flag(kBoardFlags[k - 1]))
                s->gotoAndStop(21);
    };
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

// The dials answer the hours the filled sockets show, and count only with all four filled.

Clip* dial(Clip& lock, int k) {
    return lock.child("N" + std::to_string(k)).get();
}

void disarmDial(Clip* d) {
    if (!d) return;
    d->off(plat::EventType::Press, "onK" + std::string(1, d->name.back()));
    d->buttonMode = false;
    d->setVar("set", true);
}

// Shows each dial whose left neighbour is set, and marks the set ones.
void vFun(Clip& lock) {
    for (int k = 2; k <= 4; ++k)
        if (Clip* d = dial(lock, k)) d->visible = false;
    Clip* n1 = dial(lock, 1);
    Clip* n2 = dial(lock, 2);
    Clip* n3 = dial(lock, 3);
    Clip* n4 = dial(lock, 4);
    if (n1 && n1->currentFrame() == kBoardHours[0] && n2) {
        n2->visible = true;
        disarmDial(n1);
    }
    if (n2 && n2->currentFrame() == kBoardHours[1] && n3) {
        n3->visible = true;
        disarmDial(n2);
    }
    if (n3 && n3->visible && n3->currentFrame() == kBoardHours[2] && n4) {
        n4->visible = true;
        disarmDial(n3);
    }
}

void pressClock(Clip& lock, int k) {
    GameMc* g = gameOf(lock);
    Clip* d = dial(lock, k);
    if (!g || !d) return;
    // Twelve hours round: the thirteenth frame is never shown.
    int next = d->currentFrame() + 1;
    d->gotoAndStop(next >= d->totalFrames() ? 1 : next);
    for (const char* f : kBoardFlags)
        if (!g->flag(f)) return;
    if (d->currentFrame() != kBoardHours[k - 1]) return;
    if (k < 4) {
        if (Clip* n = dial(lock, k + 1)) n->visible = true;
        vFun(lock);
        return;
    }
    g->setFlag("open17");
    lock.gotoAndPlay(2);
}

void defineClockDials(plat::Library& lib) {
    plat::ClipClass& d = lib.define("ytk_395.dial", 13);
    for (int f = 1; f <= 13; ++f)
        d.scripts[f] = [](Clip& c) { c.stop(); };
    d.draw = [](const Clip& c, Painter& p) {
        p.rect({0, 0, 104, 104}, Color::rgb(0x8D6E63), Color::rgb(0x4E342E), 3, 12);
        drawClock(p, 52, 52, 44, std::min(c.currentFrame(), 12));
        // A set dial's lamp lights green.
        bool set = c.var("set").asBool();
        art::Decor(p).circle(92, 12, 8, set ? Color::rgb(0x43E05A) : Color::rgb(0x3E2723),
                             Color::rgb(0x1B100C), 2);
    };
    PickUpSpec phone{.item = 13};
    definePickUp(lib, "ClockReward", phone);

    plat::ClipClass& lock = lib.define("ytk_395", 13);
    lockFrames(lock, 2, 12);
    for (int k = 1; k <= 4; ++k)
        lock.children.push_back({"ytk_395.dial", "N" + std::to_string(k), 1, 1, 40 + 130.0 * (k - 1), 60});
    lock.children.push_back({"ClockReward.part", "pt13", 13, 13, 280, 100});
    lock.scripts[1] = [](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (!g) return;
        if (g->flag("open17")) c.gotoAndStop(13);
        // The dials stand on the first frame only: after the jump there are none.
        for (int k = 1; k <= 4; ++k) {
            Clip* n = dial(c, k);
            if (!n) continue;
            n->buttonMode = true;
            n->gotoAndStop(1);
            if (k > 1) n->visible = false;
            Clip* lk = &c;
            n->on(plat::EventType::Press, "onK" + std::to_string(k),
                  [lk, k](plat::Event&) { pressClock(*lk, k); });
        }
    };
    lock.scripts[13] = [](Clip& c) {
        c.stop();
        static_cast<LockingClip&>(c).giveLock();
        if (ClipPtr pt = c.child("pt13")) armPickUp(*pt, {.item = 13});
    };
    // The pedestal's drawer: its front holds the dials; it slides out on the phone.
    lock.draw = [](const Clip& c, Painter& p) {
        int f = c.currentFrame();
        p.rect({0, 0, 600, 200}, Color::rgb(0x6D4C41), Color::rgb(0x3E2723), 5, 14);
        art::Decor d(p);
        d.linear(Painter::rounded({6, 6, 588, 188}, 10), {0, 6}, Color::rgb(0x9A6E52), {0, 194},
                 Color::rgb(0x5A3A28));
        for (double y = 30; y < 190; y += 34)
            d.line({14, y}, {586, y + 6}, Color::rgb(0x3E2723, 50), 2);
        if (f == 1) return;
        double open = f >= 13 ? 1 : (f - 1) / 12.0;
        d.rect({60, 40, 480, 30 + 120 * open}, Color::rgb(0x2A1A12), Color::rgb(0xA1887F), 3, 10);
        d.rect({66, 46, 468, 12}, Color::rgb(0x000000, 90), {}, 0, 6);
    };
}

// ---------------------------------------------------------------- control box keypad

class Keypad : public LockingClip {
  public:
    std::vector<int> presses;
};

Clip* button(Clip& pad, int b) {
    return pad.child("n" + std::to_string(b)).get();
}

// All marks out and every button dark.
void rt(Clip& pad) {
    for (int m = 1; m <= 6; ++m)
        if (ClipPtr a = pad.child("a" + std::to_string(m))) a->visible = false;
    for (int b = 1; b <= 9; ++b)
        if (Clip* n = button(pad, b)) n->gotoAndStop(1);
}

void kkff(Keypad& pad, int b) {
    GameMc* g = gameOf(pad);
    Clip* n = button(pad, b);
    if (!g || !n) return;
    n->gotoAndStop(2);
    pad.presses.push_back(b);
    auto reset = [&] {
        pad.presses.clear();
        rt(pad);
    };
    // With no power no press counts.
    if (!g->flag("puzzlesolved5")) return reset();
    size_t len = pad.presses.size();
    for (size_t i = 0; i < len; ++i)
        if (pad.presses[i] != static_cast<int>(i) + 1) return reset();
    for (size_t m = 1; m < len && m <= 6; ++m)
        if (ClipPtr a = pad.child("a" + std::to_string(m))) a->visible = true;
    if (len == 7) {
        g->setFlag("objtaken25");
        pad.gotoAndPlay(7);
    }
}

void defineKeypad(plat::Library& lib) {
    plat::ClipClass& key = lib.define("strjykcopy_466.key", 2);
    key.scripts[1] = [](Clip& c) { c.stop(); };
    key.scripts[2] = [](Clip& c) { c.stop(); };
    key.draw = [](const Clip& c, Painter& p) {
        bool lit = c.currentFrame() == 2;
        p.rect({0, 0, 90, 90}, lit ? Color::rgb(0xFFD54F) : Color::rgb(0x37474F), Color::rgb(0x90A4AE), 3,
               12);
        art::Decor(p).text({0, 0, 90, 90}, c.name.substr(1), 38, lit ? Color::rgb(0x2A1A0A) : kInk,
                           plat::Align::Center, true);
    };
    plat::ClipClass& mark = lib.define("strjykcopy_466.mark");
    mark.draw = [](const Clip&, Painter& p) {
        p.circle(12, 12, 11, Color::rgb(0x43E05A), Color::rgb(0xFFFFFF), 2);
    };
    mark.init = [](Clip& k) { k.mouseEnabled = false; };
    plat::ClipClass& cover = lib.define("strjykcopy_466.cover");
    cover.draw = [](const Clip&, Painter& p) {
        p.rect({0, 0, 500, 420}, Color::rgb(0x9E9E9E), Color::rgb(0x424242), 5, 14);
        for (double x : {20.0, 470.0})
            for (double y : {20.0, 390.0})
                art::Decor(p).circle(x + 5, y + 5, 7, Color::rgb(0x616161));
        art::Decor d(p);
        d.linear(Painter::rounded({8, 8, 484, 404}, 12), {0, 8}, Color::rgb(0xBDBDBD), {0, 412},
                 Color::rgb(0x7E7E7E));
        // A warning sign and the maker's word on the cover, a grip at its foot.
        d.polygon({{250, 90}, {320, 210}, {180, 210}}, Color::rgb(0xF2C200), Color::rgb(0x212121), 4);
        d.polygon({{256, 120}, {232, 168}, {250, 168}, {242, 198}, {270, 154}, {252, 154}},
                  Color::rgb(0x212121));
        d.text({0, 232, 500, 60}, "CONTROL", 40, Color::rgb(0x212121), plat::Align::Center, true);
        d.rect({190, 360, 120, 22}, Color::rgb(0x616161), Color::rgb(0x424242), 2, 11);
    };

    plat::ClipClass& pad = lib.define("strjykcopy_466", 26);
    pad.make = [] { return std::make_shared<Keypad>(); };
    pad.children.push_back({"strjykcopy_466.cover", "mc", 1, 1, 0, 0});
    for (int b = 1; b <= 9; ++b)
        pad.children.push_back({"strjykcopy_466.key", "n" + std::to_string(b), 6, 6,
                                110 + 100.0 * ((b - 1) % 3), 120 + 100.0 * ((b - 1) / 3)});
    for (int m = 1; m <= 6; ++m)
        pad.children.push_back(
            {"strjykcopy_466.mark", "a" + std::to_string(m), 6, 6, 105 + 50.0 * (m - 1), 74});
    pad.scripts[1] = [](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (!g) return;
        if (g->flag("objtaken22")) {
            c.gotoAndStop(6);
            return;
        }
        if (ClipPtr mc = c.child("mc")) {
            mc->buttonMode = true;
            Clip* pc = &c;
            mc->on(plat::EventType::Click, "movefun5", [pc](plat::Event&) {
                GameMc* game = gameOf(*pc);
                if (!game || pc->currentFrame() != 1) return;
                game->playsound("click");
                game->setFlag("objtaken22");
                pc->gotoAndPlay(2);
            });
        }
    };
    pad.scripts[2] = [](Clip& c) { static_cast<LockingClip&>(c).takeLock(); };
    pad.scripts[5] = [](Clip& c) { static_cast<LockingClip&>(c).giveLock(); };
    pad.scripts[6] = [](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (!g) return;
        if (g->flag("objtaken25")) c.gotoAndStop(26);
        auto& k = static_cast<Keypad&>(c);
        // The buttons stand on this frame only: after the jump there are none.
        for (int b = 1; b <= 9; ++b) {
            Clip* n = button(c, b);
            if (!n) continue;
            n->buttonMode = true;
            n->gotoAndStop(1);
            n->on(plat::EventType::Press, "KKFF", [&k, b](plat::Event&) { kkff(k, b); });
        }
        for (int m = 1; m <= 6; ++m)
            if (ClipPtr a = c.child("a" + std::to_string(m))) a->visible = false;
        k.presses.clear();
    };
    pad.scripts[7] = [](Clip& c) { static_cast<LockingClip&>(c).takeLock(); };
    pad.scripts[25] = [](Clip& c) { static_cast<LockingClip&>(c).giveLock(); };
    pad.scripts[26] = [](Clip& c) {
        c.stop();
        static_cast<LockingClip&>(c).giveLock();
    };
    pad.draw = [](const Clip& c, Painter& p) {
        int f = c.currentFrame();
        if (f == 1) return; // the cover draws itself
        p.rect({0, 0, 500, 420}, Color::rgb(0x263238), Color::rgb(0x424242), 5, 14);
        if (f < 6) {
            double up = (f - 1) / 5.0;
            art::Decor(p).rect({0, 0, 500, 420 * (1 - up)}, Color::rgb(0x9E9E9E), Color::rgb(0x424242), 5,
                               14);
            return;
        }
        GameMc* g = gameOf(const_cast<Clip&>(c));
        if (f == 6) {
            bool on = g && g->flag("puzzlesolved5");
            art::Decor(p).circle(440, 40, 16, on ? Color::rgb(0x43E05A) : Color::rgb(0xE53935),
                                 Color::rgb(0xFFFFFF), 2);
            art::Decor(p).text({380, 60, 120, 26}, on ? "ON" : "OFF", 18, kInk, plat::Align::Center, true);
            for (int m = 1; m <= 6; ++m)
                art::Decor(p).circle(117 + 50.0 * (m - 1), 86, 11, Color::rgb(0x102026), Color::rgb(0x607D8B),
                                     2);
            return;
        }
        // The little screen fills with the phone's code.
        art::Decor(p).rect({60, 120, 380, 160}, Color::rgb(0x0F2A3A), Color::rgb(0x4FC3F7), 4, 10);
        if (f < 26) {
            std::string s(static_cast<size_t>((f - 6) / 3), '*');
            art::Decor(p).text({60, 120, 380, 160}, s, 40, Color::rgb(0x9CFFB0));
            return;
        }
        // The phone's code, in the phone's own digits.
        art::Decor(p).picture({80, 170, 60, 60}, "📱");
        writeAnswer(p, lockOf("HATJSTcopy3_192"), {170, 160, 60, 80}, 64, 52, Color::rgb(0x9CFFB0));
    };
}

} // namespace

void defineBoards(plat::Library& lib) {
    defineSymbolBoard(lib);
    defineClockDials(lib);
    defineKeypad(lib);
}

} // namespace level05
