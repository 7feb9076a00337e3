// The cup board smc on "zoom6": three cup places, then a slot for the paper,
// then the shell game. The shuffle shows the ball under the cup c1 for
// 500 ms and moves the cups about in two quick moves; picks are open from the
// press of the shuffle button until a wrong pick's 400 ms have passed. The
// right pick solves it at once and the board offers the Clue Paper.

#include "levels/level10/level.h"

#include "platform/services.h"
#include "platform/stage.h"

#include <memory>

namespace level10 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

constexpr int kPaperStop = 2, kGameStop = 7, kLast = 8;

// What one showing of the game knows; nothing of it is stored.
struct Shell {
    plat::WeakClip board;
    bool shuffle = false;      // picks are open
    std::vector<int> arr;      // the draw list
    std::vector<int> ranarray; // the order of the last draw

    ClipPtr clip() const { return board.lock(); }
    ClipPtr cup(int k) const {
        ClipPtr b = clip();
        return b ? b->child("c" + std::to_string(k)) : nullptr;
    }
};

double drawRandom(Clip& c) {
    plat::Stage* st = c.stage();
    return st && st->hasServices() ? st->services().random() : 0.5;
}

void tweenTo(Clip& c, plat::Point p, std::function<void()> done = {}) {
    plat::Stage* st = c.stage();
    if (!st) return;
    st->tween(c, {.x = p.x, .y = p.y, .ms = 300, .onComplete = std::move(done)});
}

void armShuffle(const std::shared_ptr<Shell>& s);

// The end of a shuffle: the next one draws from 3, 2, 1.
void shuffleagain2(const std::shared_ptr<Shell>& s) {
    s->ranarray.clear();
    s->arr = {3, 2, 1};
    armShuffle(s);
}

// The second move: x and y exchange their spots, z stays.
void shuffleagain1(const std::shared_ptr<Shell>& s, ClipPtr x, ClipPtr y, ClipPtr z) {
    plat::Point px{x->x, x->y}, py{y->x, y->y}, pz{z->x, z->y};
    tweenTo(*x, py);
    tweenTo(*y, px);
    tweenTo(*z, pz, [s] { shuffleagain2(s); });
}

void shufflefun(const std::shared_ptr<Shell>& s) {
    ClipPtr board = s->clip();
    GameMc* g = board ? gameOf(*board) : nullptr;
    if (!g) return;
    g->playsound("click");
    if (ClipPtr c1 = s->cup(1)) c1->gotoAndStop(2);
    s->shuffle = true;
    if (ClipPtr b = board->child("shuffleBut")) b->off(plat::EventType::Click, "shufflefun");
    Clip* at = board.get();
    s->ranarray = drawOrder(s->arr, [at] { return drawRandom(*at); });
    ClipPtr x = s->cup(s->ranarray[0]), y = s->cup(s->ranarray[1]), z = s->cup(s->ranarray[2]);
    if (!x || !y || !z) return;
    board->after(500, [s, x, y, z] {
        if (ClipPtr c1 = s->cup(1)) c1->gotoAndStop(1);
        // The first move: x and z exchange their spots, y stays.
        plat::Point px{x->x, x->y}, py{y->x, y->y}, pz{z->x, z->y};
        tweenTo(*x, pz);
        tweenTo(*y, py);
        tweenTo(*z, px, [s, x, y, z] { shuffleagain1(s, x, y, z); });
    });
}

void armShuffle(const std::shared_ptr<Shell>& s) {
    ClipPtr board = s->clip();
    if (!board) return;
    if (ClipPtr b = board->child("shuffleBut")) {
        b->buttonMode = true;
        b->on(plat::EventType::Click, "shufflefun", [s](plat::Event&) { shufflefun(s); });
    }
}

void cupopenfun(const std::shared_ptr<Shell>& s, int k) {
    ClipPtr board = s->clip();
    GameMc* g = board ? gameOf(*board) : nullptr;
    if (!g || !s->shuffle) return;
    g->playsound("click");
    if (ClipPtr c = s->cup(k)) c->gotoAndStop(2);
    if (k == 1) {
        g->setFlag("puzzlesolved1");
        for (int n = 1; n <= 3; ++n)
            if (ClipPtr c = s->cup(n)) {
                c->buttonMode = false;
                c->off(plat::EventType::Click, "cupopenfun");
            }
        if (ClipPtr b = board->child("shuffleBut")) b->off(plat::EventType::Click, "shufflefun");
        board->gotoAndStop("a4");
        return;
    }
    board->after(400, [s] {
        s->shuffle = false;
        for (int n = 1; n <= 3; ++n)
            if (ClipPtr c = s->cup(n)) c->gotoAndStop(1);
    });
}

// The game's set-up on "a3".
void setUp(Clip& board) {
    auto s = std::make_shared<Shell>();
    s->board = board.weak_from_this();
    s->arr = {1, 2, 3};
    for (int k = 1; k <= 3; ++k)
        if (ClipPtr c = s->cup(k)) {
            c->gotoAndStop(1);
            c->buttonMode = true;
            c->on(plat::EventType::Click, "cupopenfun", [s, k](plat::Event&) { cupopenfun(s, k); });
        }
    armShuffle(s);
}

// A cup of the game: down (frame 1) or lifted (frame 2); under c1 lies the ball.
void defineGameCup(plat::Library& lib) {
    plat::ClipClass& cls = lib.define("ShellCup", 2);
    cls.scripts[1] = [](Clip& c) { c.stop(); };
    cls.scripts[2] = [](Clip& c) { c.stop(); };
    cls.draw = [](const Clip& c, plat::Painter& p) {
        bool lifted = c.currentFrame() == 2;
        double top = lifted ? -40 : 10;
        // The three cups look alike: only the ball tells the right one. The
        // cup's body takes the press.
        std::vector<plat::Point> body = {{22, top}, {88, top}, {100, top + 92}, {10, top + 92}};
        p.polygon(body, Color::rgb(0x8A5A9E), Color::rgb(0x4A2A5A), 2);
        art::Decor d(p);
        d.shadow(plat::Painter::ellipsePoints({10, 96, 90, 20}), Color::rgb(0x000000, 110), 6);
        if (lifted && c.name == "c1")
            d.radial(plat::Painter::ellipsePoints({37, 74, 36, 36}), {48, 84}, 22, Color::rgb(0xFF7A6A),
                     Color::rgb(0xB0261E));
        d.linear(body, {10, 0}, Color::rgb(0xB07AC4), {100, 0}, Color::rgb(0x6A3A7E));
        d.polygon({{22, top}, {88, top}, {89, top + 8}, {21, top + 8}}, Color::rgb(0xFFFFFF, 50));
        d.ellipse({6, top + 84, 98, 16}, Color::rgb(0x5A3470), Color::rgb(0x3A1A4A), 1.5);
    };
}

void defineShuffleButton(plat::Library& lib) {
    plat::ClipClass& cls = lib.define("ShuffleButton");
    cls.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 160, 46}, look::kGold, Color::rgb(0x6B4F2A), 3, 12);
        art::Decor(p).text({0, 0, 160, 46}, "Shuffle", 20, Color::rgb(0x2A1A0A), plat::Align::Center, true);
    };
}

// What the board says while the game stands ready, painted along its foot.
const char* const kHowToPlay = "Shuffle, follow the cup over the ball, lift it";

} // namespace

void defineShell(LevelConfig&, plat::Library& lib) {
    // Any cup fills the next free place: each shows "a cup".
    defineReactClip(lib, "CK_393", look::socket("cup_hitted1", 19, "☕", 100));
    defineReactClip(lib, "rtrtyryr_395", look::socket("cup_hitted2", 19, "☕", 100));
    defineReactClip(lib, "dfeerterte_396", look::socket("cup_hitted3", 19, "☕", 100));
    defineGameCup(lib);
    defineShuffleButton(lib);
    plat::ClipClass& mv = lib.define("ShellPaperPicture");
    mv.draw = [](const Clip&, plat::Painter& p) { art::Decor(p).picture({0, 0, 120, 120}, "📜"); };

    StagedClipSpec s;
    s.stages = {{.frame = 1, .flag = "allcups_hitted", .trigger = Trigger::Drop},
                {.frame = kPaperStop, .label = "a2", .flag = "neatpaper_hitted", .trigger = Trigger::Drop},
                {.frame = kGameStop, .label = "a3", .flag = "puzzlesolved1"}};
    s.opening = {.frames = kLast,
                 .label = "a4",
                 .rewards = {{.pickUp = {.item = 7, .flag = "shufflepaper_taken"}, .x = 300, .y = 120}}};
    s.opening.onLast = [](GameMc& g, Clip& c) {
        if (!g.flag("shufflepaper_taken")) return;
        if (ClipPtr pt = c.child("pt7")) pt->visible = false;
        if (ClipPtr m = c.child("mv")) m->visible = false;
    };
    s.children = {
        look::area(lib, "AHET_390", "chit", {40, 50, 440, 140}, DropAreaKind::Bare),
        {"CK_393", "c1", 1, 1, 60, 70},
        {"rtrtyryr_395", "c2", 1, 1, 210, 70},
        {"dfeerterte_396", "c3", 1, 1, 360, 70},
        look::area(lib, "AHET_390", "nhit", {160, 110, 200, 70}, DropAreaKind::Slot, kPaperStop, kPaperStop),
        {"ShellCup", "c1", kGameStop, kGameStop, 60, 90},
        {"ShellCup", "c2", kGameStop, kGameStop, 205, 90},
        {"ShellCup", "c3", kGameStop, kGameStop, 350, 90},
        {"ShuffleButton", "shuffleBut", kGameStop, kGameStop, 180, 222},
        {"ShellPaperPicture", "mv", kLast, kLast, 120, 110}};
    s.arm = [](GameMc& g, Clip& c, size_t i) {
        if (i == 1) g.data().enabletrue();
        if (i == 2) setUp(c);
    };
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        look::board(p, kShellW, kShellH, fc.atEnd(), c.currentFrame() == kGameStop ? kHowToPlay : "");
    };
    defineStagedClip(lib, "AHET_390", s);
}

} // namespace level10
