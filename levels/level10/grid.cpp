// The grid walk puzMc2 on "zoom32" and its inert twin. A click opens the board,
// the two dolls become the two men, and the player walks them one cell at a
// time into the target (cell 68, the middle of row 5). Every step moves each of
// the fifteen blades one look on; a blade that touches the man who has just
// stepped sends the board back to its start. The board alone takes no clicks
// for 500 ms after a step; the strip and the way out stay live.

#include "levels/level10/level.h"

#include "platform/stage.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace level10 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;
using plat::Color;

// Each blade runs down its own column. Its looks 1 to 3 take turns; look 4 is
// only ever a start look. The blade of a column stands on row 5 on the look
// after the one it shows when a man walking straight along row 5 (the first
// man from the left, then the second from the right) arrives in that column, so
// the straight walk passes just behind it.
int bladeRow(int blade, int frame) {
    // The look on which each column's blade crosses row 5.
    static const int kCross[kColumns + 1] = {0, 2, 1, 3, 1, 3, 2, 1, 2, 3, 3, 3, 2, 2, 2, 1};
    if (blade < 1 || blade > kColumns) return 0;
    if (frame == 4) return blade % 2 ? 2 : 8;
    if (frame == kCross[blade]) return 5;
    // The other two looks: above and below the row, by turns.
    int other = 0;
    for (int f = 1; f < frame; ++f)
        if (f != kCross[blade]) ++other;
    return (other + blade) % 2 ? 4 : 6;
}

int bladeNext(int frame) {
    int next = frame + 1;
    return next >= 4 ? 1 : next;
}

namespace {

constexpr double kCell = 32, kLeft = 20, kTop = 52;
constexpr int kCells = kColumns * kRows;
constexpr int kStart1 = 61, kStart2 = 75, kTarget = 68;
constexpr int kOpenStop = 9, kGameStop = 10, kLast = 18, kReset = 19;
const int kBladeStart[kColumns] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3};

plat::Point cellAt(int k) {
    int row = (k - 1) / kColumns, col = (k - 1) % kColumns;
    return {kLeft + col * kCell, kTop + row * kCell};
}

// The cells a man on cell k may step to.
std::vector<int> neighbours(int k) {
    std::vector<int> out;
    int col = (k - 1) % kColumns + 1, row = (k - 1) / kColumns + 1;
    if (col > 1) out.push_back(k - 1);
    if (row > 1) out.push_back(k - kColumns);
    if (col < kColumns) out.push_back(k + 1);
    if (row < kRows) out.push_back(k + kColumns);
    return out;
}

struct Board {
    plat::WeakClip clip;
    std::vector<int> tempArr; // the selection: one cell, or a step's two
    int dstr = 0, cframe = 0;
    int targetcount = 0;
    bool resetting = false;

    ClipPtr board() const { return clip.lock(); }
    ClipPtr cell(int k) const {
        ClipPtr b = board();
        return b ? b->child("a" + std::to_string(k)) : nullptr;
    }
};

void setInput(Clip& board, bool on) {
    board.mouseEnabled = on;
    board.mouseChildren = on;
}

void init(Clip& cell) {
    cell.glow = plat::Glow{
        .color = Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 5, .blurY = 5, .strength = 1, .quality = 15};
}

void swapfun2(const std::shared_ptr<Board>& s) {
    ClipPtr b = s->board();
    if (!b) return;
    setInput(*b, true);
    for (int k : s->tempArr)
        if (ClipPtr c = s->cell(k)) c->glow.reset();
    s->tempArr.clear();
}

void checkbladefun(const std::shared_ptr<Board>& s) {
    ClipPtr b = s->board();
    GameMc* g = b ? gameOf(*b) : nullptr;
    if (!g || g->currentLabel() != "zoom32" || b->currentFrame() != kGameStop || s->tempArr.size() != 2)
        return;
    ClipPtr cell = s->cell(s->tempArr[1]);
    if (!cell || cell->currentFrame() == 1) return;
    ClipPtr hit = cell->child("hit");
    if (!hit) return;
    for (int j = 1; j <= kColumns; ++j) {
        ClipPtr blade = b->child("b" + std::to_string(j));
        if (!blade || !plat::Stage::hitTestPixels(*hit, *blade)) continue;
        b->off(plat::EventType::Tick, "checkbladefun");
        if (s->resetting) return;
        s->resetting = true;
        Clip* at = b.get();
        b->after(500, [at] { at->gotoAndStop("reset"); });
        return;
    }
}

void swapfun(const std::shared_ptr<Board>& s, int k) {
    ClipPtr b = s->board();
    GameMc* g = b ? gameOf(*b) : nullptr;
    ClipPtr cell = s->cell(k);
    if (!g || !cell) return;
    init(*cell);
    int shown = cell->currentFrame();
    if (s->tempArr.empty()) {
        if (shown == 1) return;
        g->playsound("click");
        s->tempArr = {k};
        s->dstr = k;
        s->cframe = shown;
        return;
    }
    if (s->tempArr.size() != 1 || k == s->tempArr[0] || shown != 1) return;
    g->playsound("click");
    std::vector<int> next = neighbours(s->tempArr[0]);
    if (std::find(next.begin(), next.end(), k) == next.end()) return;
    // The step.
    s->tempArr.push_back(k);
    if (ClipPtr from = s->cell(s->tempArr[0])) from->gotoAndStop(1);
    cell->gotoAndStop(s->cframe);
    setInput(*b, false);
    for (int j = 1; j <= kColumns; ++j)
        if (ClipPtr blade = b->child("b" + std::to_string(j)))
            blade->gotoAndStop(bladeNext(blade->currentFrame()));
    ClipPtr target = b->child("target");
    ClipPtr hit = cell->child("hit");
    if (target && hit && plat::Stage::hitTestPixels(*hit, *target)) {
        cell->gotoAndStop(1);
        ++s->targetcount;
        if (ClipPtr m = b->child("m" + std::to_string(s->targetcount))) m->visible = true;
        if (s->targetcount >= 2) {
            g->setFlag("puzzlesolved9");
            for (int n = 1; n <= kCells; ++n)
                if (ClipPtr c = s->cell(n)) {
                    c->off(plat::EventType::Click, "swapfun");
                    c->buttonMode = false;
                }
            b->off(plat::EventType::Tick, "checkbladefun");
            Clip* at = b.get();
            b->after(400, [at] { at->gotoAndPlay(kGameStop + 1); });
        }
    }
    b->after(500, [s] { swapfun2(s); });
}

// Set-up steps every showing of "a3" takes (the inert board takes only these).
void resetMarks(Clip& board) {
    for (int j = 1; j <= kColumns; ++j)
        if (ClipPtr blade = board.child("b" + std::to_string(j))) blade->gotoAndStop(kBladeStart[j - 1]);
    for (const char* m : {"m1", "m2"})
        if (ClipPtr mark = board.child(m)) mark->visible = false;
}

void setUp(GameMc& g, Clip& board) {
    g.data().enabletrue(); // the second man's run is cut short by the move here
    resetMarks(board);
    auto s = std::make_shared<Board>();
    s->clip = board.weak_from_this();
    for (int k = 1; k <= kCells; ++k) {
        ClipPtr c = s->cell(k);
        if (!c) continue;
        c->gotoAndStop(k == kStart1 ? 2 : k == kStart2 ? 3 : 1);
        c->buttonMode = true;
        c->on(plat::EventType::Click, "swapfun", [s, k](plat::Event&) { swapfun(s, k); });
    }
    board.on(plat::EventType::Tick, "checkbladefun", [s](plat::Event&) { checkbladefun(s); });
}

void defineParts(plat::Library& lib) {
    plat::ClipClass& hit = lib.define("GridCellHit");
    hit.init = [](Clip& c) { c.mouseEnabled = false; };
    hit.draw = [](const Clip&, plat::Painter& p) {
        // What the target and blade tests measure.
        p.rect({6, 6, kCell - 12, kCell - 12}, Color::rgb(0xFFFFFF, 8));
    };
    plat::ClipClass& cell = lib.define("GridCell", 3);
    cell.children = {{"GridCellHit", "hit", 1, 3, 0, 0}};
    for (int f = 1; f <= 3; ++f)
        cell.scripts[f] = [](Clip& c) { c.stop(); };
    cell.draw = [](const Clip& c, plat::Painter& p) {
        p.rect({1, 1, kCell - 2, kCell - 2}, Color::rgb(0x2A2436), Color::rgb(0x4A4060), 1, 3);
        if (c.currentFrame() == 2) p.picture({3, 3, kCell - 6, kCell - 6}, "🪆").hit = false;
        if (c.currentFrame() == 3) p.picture({3, 3, kCell - 6, kCell - 6}, "🧸").hit = false;
    };
    // Blade j runs down column j; each look stands on one row.
    plat::ClipClass& blade = lib.define("GridBlade", 4);
    blade.init = [](Clip& c) { c.mouseEnabled = false; };
    for (int f = 1; f <= 4; ++f)
        blade.scripts[f] = [](Clip& c) { c.stop(); };
    blade.draw = [](const Clip& c, plat::Painter& p) {
        int j = std::atoi(c.name.c_str() + 1);
        int row = bladeRow(j, c.currentFrame());
        if (row < 1) return;
        double y = (row - 1) * kCell;
        // The column's rail, faint, and the blade itself.
        p.rect({kCell / 2 - 1, 0, 2, kRows * kCell}, Color::rgb(0xE53935, 50)).hit = false;
        p.rect({3, y + 3, kCell - 6, kCell - 6}, Color::rgb(0xE53935), Color::rgb(0xFFD0D0), 2, 4);
        p.text({0, y, kCell, kCell}, "✶", 18, Color::rgb(0xFFFFFF), plat::Align::Center, true).hit = false;
    };
    plat::ClipClass& target = lib.define("GridTarget");
    target.init = [](Clip& c) { c.mouseEnabled = false; };
    target.draw = [](const Clip&, plat::Painter& p) {
        p.rect({2, 2, kCell - 4, kCell - 4}, Color::rgb(0x4CD964, 110), Color::rgb(0x9CF09C), 2, 4);
    };
    plat::ClipClass& mark = lib.define("GridMark");
    mark.draw = [](const Clip& c, plat::Painter& p) {
        p.circle(16, 16, 14, Color::rgb(0x4CD964), Color::rgb(0xFFFFFF), 2).hit = false;
        p.text({0, 0, 32, 32}, c.name == "m1" ? "1" : "2", 16, Color::rgb(0x102A08), plat::Align::Center,
               true)
            .hit = false;
    };
    defineReactClip(lib, "bgbh_92", look::socket("man_hitted1", 14, "🪆", 72));
    defineReactClip(lib, "dffedf_94", look::socket("man_hitted2", 14, "🧸", 72));
}

// The closed board game: its box with the lid on, what the player opens.
void drawClosedBox(plat::Painter& p, double w, double h) {
    plat::Rect lid{30, 120, w - 60, h - 130}; // its foot on the table it stands on
    p.rect(lid, Color::rgb(0x2E5A8A), Color::rgb(0x163A5E), 3, 10);
    art::Decor d(p);
    d.shadow(plat::Painter::rounded({lid.x + 6, lid.y + 10, lid.w, lid.h}, 10), Color::rgb(0x000000, 90), 10);
    d.linear(plat::Painter::rounded(lid, 10), {0, lid.y}, Color::rgb(0x3E74AA), {0, lid.bottom()},
             Color::rgb(0x24507C));
    // The lid's picture: a walker between two blades.
    d.rect({lid.x + 40, lid.y + 40, lid.w - 80, lid.h - 80}, Color::rgb(0xF2EEE4, 40),
           Color::rgb(0xF2EEE4, 120), 2, 8);
    double cx = lid.x + lid.w / 2, cy = lid.y + lid.h / 2;
    d.picture({cx - 40, cy - 40, 80, 80}, "🪆");
    for (double dx : {-110.0, 80.0})
        d.rect({cx + dx, cy - 20, 30, 40}, Color::rgb(0xE53935), Color::rgb(0xFFD0D0), 2, 4);
}

void defineBoard(LevelConfig&, plat::Library& lib, const std::string& className, bool playable) {
    StagedClipSpec s;
    s.stages = {
        {.frame = 1, .flag = "open9", .trigger = Trigger::Click, .handler = "movefun7", .caption = "Open"},
        {.frame = kOpenStop, .label = "a2", .flag = "bothman_hitted", .trigger = Trigger::Drop},
        {.frame = kGameStop, .label = "a3", .flag = "puzzlesolved9"}};
    s.opening = {.frames = kLast,
                 .label = "a4",
                 .rewards = {{.pickUp = {.item = 21, .flag = "key_taken2"}, .x = 220, .y = 140}}};
    double w = kLeft * 2 + kColumns * kCell, h = kTop + kRows * kCell + 60;
    s.children = {
        look::area(lib, className, "mhit", {100, 60, 300, 130}, DropAreaKind::Bare, kOpenStop, kOpenStop),
        {"bgbh_92", "man1", kOpenStop, kOpenStop, 130, 80},
        {"dffedf_94", "man2", kOpenStop, kOpenStop, 290, 80}};
    for (int k = 1; k <= kCells; ++k) {
        plat::Point at = cellAt(k);
        s.children.push_back({"GridCell", "a" + std::to_string(k), kGameStop, kGameStop, at.x, at.y});
    }
    plat::Point t = cellAt(kTarget);
    s.children.push_back({"GridTarget", "target", kGameStop, kGameStop, t.x, t.y});
    for (int j = 1; j <= kColumns; ++j)
        s.children.push_back(
            {"GridBlade", "b" + std::to_string(j), kGameStop, kGameStop, kLeft + (j - 1) * kCell, kTop});
    s.children.push_back({"GridMark", "m1", kGameStop, kGameStop, w - 90, 12});
    s.children.push_back({"GridMark", "m2", kGameStop, kGameStop, w - 50, 12});
    s.arm = [playable](GameMc& g, Clip& c, size_t i) {
        if (i != 2) return;
        if (playable)
            setUp(g, c);
        else
            resetMarks(c);
    };
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        // Closed, the box's lid (its click part) is all there is to see.
        if (c.currentFrame() == 1 && !fc.atEnd()) return;
        bool game = c.currentFrame() == kGameStop;
        look::board(p, w, h, fc.atEnd(), game ? "Walk both dolls to the green cell" : "");
    };
    defineStagedClip(lib, className, s);
    look::clickOn(lib, className, "mc", 0, [w, h](const Clip&, plat::Painter& p) { drawClosedBox(p, w, h); });
    // The reset frame: a passing frame back to the start of the walk.
    plat::ClipClass& cls = lib.extend(className);
    cls.frames = kReset;
    cls.labels[kReset] = "reset";
    cls.scripts[kReset] = [](Clip& c) {
        c.stop();
        c.gotoAndStop("a3");
    };
}

} // namespace

void defineGrid(LevelConfig& c, plat::Library& lib) {
    defineParts(lib);
    defineBoard(c, lib, "dfegfegreg_408", true);
    defineBoard(c, lib, "RHSTR_83", false);
}

} // namespace level10
