#include "engine/families/route_slide.h"

#include "engine/game_mc.h"

#include "platform/stage.h"

#include <algorithm>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

std::string routeKey(int from, int to) {
    return std::to_string(from) + std::to_string(to);
}

namespace {

// One showing of the board. The cells' listeners own it; the board's delays and
// the travelling cell's tweens hold it too, and all of them die with the board.
struct Board : std::enable_shared_from_this<Board> {
    std::shared_ptr<const RouteSlideSpec> def;
    FamilyClip* panel = nullptr;
    std::vector<ClipPtr> cells; // cell n at n - 1
    std::vector<plat::Point> homes;
    std::vector<std::string> keys; // the route table's keys, by row
    std::vector<ClipPtr> selection;
    std::string dstr; // the source's number as text
    int cframe = 0;   // the source's frame when it was selected
    int gcount = 0;   // steps begun in the move under way

    static int numberOf(const Clip& cell, const std::string& prefix) {
        return std::atoi(cell.name.c_str() + prefix.size());
    }
    Clip& cell(int n) { return *cells[static_cast<size_t>(n - 1)]; }
    const std::vector<int>& route(size_t row) const { return def->routes[row]; }

    // The board's own input switch; the level's input lock is not touched.
    void enable(bool on) {
        panel->mouseEnabled = on;
        panel->mouseChildren = on;
    }

    void glow(Clip& c) {
        c.glow = plat::Glow{.color = Color::rgb(0xFFFFFF),
                            .alpha = 1,
                            .blurX = 10,
                            .blurY = 10,
                            .strength = 5,
                            .quality = 15};
    }

    void click(const ClipPtr& c) {
        GameMc* g = gameOf(*panel);
        if (!g) return;
        glow(*c);
        if (selection.empty() && c->currentFrame() == 1) {
            g->playsound("click");
            dstr = std::to_string(numberOf(*c, def->cellPrefix));
            cframe = c->currentFrame();
            selection.push_back(c);
            return;
        }
        if (selection.size() != 1 || selection[0] == c || c->currentFrame() != 2) return;
        g->playsound("click");
        int from = std::atoi(dstr.c_str()), to = numberOf(*c, def->cellPrefix);
        const std::vector<int>& dests = def->destinations[static_cast<size_t>(from - 1)];
        if (std::find(dests.begin(), dests.end(), to) == dests.end()) return;
        std::string key = dstr + std::to_string(to);
        auto at = std::find(keys.begin(), keys.end(), key);
        selection.push_back(c);
        enable(false);
        if (at == keys.end()) {
            tidy();
            return;
        }
        size_t row = static_cast<size_t>(at - keys.begin());
        const std::vector<int>& r = route(row);
        for (size_t k = 1; k < r.size(); ++k)
            if (cell(r[k]).currentFrame() == 1) {
                tidy(); // blocked: refused at once
                return;
            }
        step(row);
    }

    void exchange(size_t row) {
        const std::vector<int>& r = route(row);
        Clip& from = cell(r.front());
        Clip& to = cell(r.back());
        from.gotoAndStop(to.currentFrame());
        to.gotoAndStop(cframe);
        panel->after(def->tidyMs, [keep = shared_from_this()] { keep->tidy(); });
    }

    // One step of the move: the source cell glides to the home of the route's next cell.
    void step(size_t row) {
        GameMc* g = gameOf(*panel);
        plat::Stage* st = panel->stage();
        if (!g || !st) return;
        const std::vector<int>& r = route(row);
        ++gcount;
        size_t k = static_cast<size_t>(gcount);
        g->playsound("arrowsnd");
        if (r.size() >= 3 && k == r.size() - 1) exchange(row);
        Clip& mover = cell(r.front());
        plat::Point to = homes[static_cast<size_t>(r[k] - 1)];
        st->tween(mover,
                  {.x = to.x, .y = to.y, .ms = def->stepMs, .onComplete = [keep = shared_from_this(), row] {
                       keep->stepDone(row);
                   }});
    }

    void stepDone(size_t row) {
        const std::vector<int>& r = route(row);
        if (static_cast<size_t>(gcount) < r.size() - 1) {
            step(row);
            return;
        }
        if (r.size() == 2) exchange(row);
        gcount = 0;
    }

    // The end of a move or of a refused one.
    void tidy() {
        enable(true);
        checkcars();
        for (const ClipPtr& c : selection)
            c->glow.reset();
        selection.clear();
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->x = homes[i].x, cells[i]->y = homes[i].y;
    }

    void checkcars() {
        for (int n : def->goal)
            if (cell(n).currentFrame() != 1) return;
        GameMc* g = gameOf(*panel);
        if (!g) return;
        for (const ClipPtr& c : cells) {
            c->off(plat::EventType::Click, def->handler);
            c->buttonMode = false;
        }
        panel->takeLock();
        g->setFlag(def->solvedFlag);
        FamilyClip* p = panel;
        panel->after(def->solveDelayMs, [p] { p->runOn(); });
    }
};

void build(const std::shared_ptr<const RouteSlideSpec>& def, FamilyClip& panel) {
    auto b = std::make_shared<Board>();
    b->def = def;
    b->panel = &panel;
    for (const std::vector<int>& r : def->routes)
        b->keys.push_back(r.size() >= 2 ? routeKey(r.front(), r.back()) : std::string());
    int n = def->rows * def->columns;
    for (int i = 1; i <= n; ++i) {
        ClipPtr c = panel.child(def->cellPrefix + std::to_string(i));
        if (!c) return;
        b->cells.push_back(c);
    }
    for (int i = 0; i < n; ++i) {
        const ClipPtr& c = b->cells[static_cast<size_t>(i)];
        c->gotoAndStop(static_cast<size_t>(i) < def->start.size() ? def->start[static_cast<size_t>(i)] : 2);
        c->glow.reset();
        c->buttonMode = true;
        Clip* raw = c.get();
        c->on(plat::EventType::Click, def->handler, [b, raw](plat::Event&) { b->click(raw->self()); });
        b->homes.push_back({c->x, c->y});
        c->setVar("posx", c->x);
        c->setVar("posy", c->y);
    }
}

} // namespace

void defineRouteSlide(plat::Library& lib, const std::string& className, RouteSlideSpec def) {
    auto shared = std::make_shared<const RouteSlideSpec>(def);
    double pitch = def.cell + def.gap, pad = 40, top = 60;
    double w = pad * 2 + def.columns * pitch - def.gap, h = top + def.rows * pitch - def.gap + 40;
    def.look.w = std::max(def.look.w, w);
    def.look.h = std::max(def.look.h, h);

    std::string cellClass = className + ".cell";
    plat::ClipClass& cell = lib.define(cellClass, 2);
    cell.scripts[1] = [](Clip& c) { c.stop(); };
    cell.scripts[2] = [](Clip& c) { c.stop(); };
    cell.draw = [size = def.cell, car = def.carEmoji](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, size, size}, Color::rgb(0x3A3F47), Color::rgb(0x8A93A0), 2, 10);
        if (c.currentFrame() == 1) p.picture({8, 8, size - 16, size - 16}, car).hit = false;
    };

    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1,
                          .flag = def.coverFlag,
                          .trigger = Trigger::Click,
                          .handler = def.coverHandler,
                          .caption = "Lift the cover"},
                StageSpec{.frame = def.boardFrame, .label = "a2", .flag = def.solvedFlag}};
    s.opening.frames = def.lastFrame;
    s.opening.rewards = def.rewards;
    s.look = def.look;
    s.look.board = true;
    int n = def.rows * def.columns;
    for (int i = 0; i < n; ++i)
        s.children.push_back({cellClass, def.cellPrefix + std::to_string(i + 1), def.boardFrame,
                              def.boardFrame, pad + (i % def.columns) * pitch,
                              top + (i / def.columns) * pitch});
    s.arm = [shared](GameMc&, Clip& c, size_t i) {
        if (i == 1) build(shared, *familyClip(&c));
    };
    s.look.draw = [shared, pitch, pad, top](const Clip& c, plat::Painter& p) {
        const auto* fc = dynamic_cast<const FamilyClip*>(&c);
        const RouteSlideSpec& d = *shared;
        const Look& lk = d.look;
        bool done = fc->atEnd();
        look::board(p, lk.w, lk.h, done);
        auto centre = [&](int cellNo) {
            int i = cellNo - 1;
            return plat::Point{pad + (i % d.columns) * pitch + d.cell / 2,
                               top + (i / d.columns) * pitch + d.cell / 2};
        };
        int f = c.currentFrame();
        if (f < d.boardFrame) {
            p.rect({20, 50, lk.w - 40, lk.h - 90}, Color::rgb(0x6B4F2A), Color::rgb(0xC9A66B), 3, 10).hit =
                false;
            double e = std::min(lk.w, lk.h) * 0.35;
            p.picture({(lk.w - e) / 2, (lk.h - e) / 2, e, e}, lk.emoji).hit = false;
            if (f > 1)
                p.rect({10, lk.h - 16, (lk.w - 20) * (f - 1) / (d.boardFrame - 1), 8}, Color::rgb(0xF5C451))
                    .hit = false;
        } else {
            // The track: down every column and along the bottom row.
            Color rail = Color::rgb(0xC9A66B, 160);
            for (int col = 1; col <= d.columns; ++col)
                p.line(centre(col), centre((d.rows - 1) * d.columns + col), rail, 10).hit = false;
            p.line(centre((d.rows - 1) * d.columns + 1), centre(d.rows * d.columns), rail, 10).hit = false;
            // The goal cells are marked with a flag above their column.
            for (int g : d.goal) {
                plat::Point q = centre(g);
                p.rect({q.x - d.cell / 2 - 5, q.y - d.cell / 2 - 5, d.cell + 10, d.cell + 10},
                       Color::rgb(0, 0), Color::rgb(0x9CD67A), 3, 12)
                    .hit = false;
            }
            p.text({0, 10, lk.w, 36}, done ? "Parked!" : "Park a car in every green bay", 18,
                   Color::rgb(0xF2EEE4), plat::Align::Center, true)
                .hit = false;
            if (f > d.boardFrame)
                for (int g : d.goal) {
                    plat::Point q = centre(g);
                    p.picture({q.x - d.cell / 2 + 8, q.y - d.cell / 2 + 8, d.cell - 16, d.cell - 16},
                              d.carEmoji)
                        .hit = false;
                }
        }
        look::caption(p, lk.w, lk.h, lk.caption);
    };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
