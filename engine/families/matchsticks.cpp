#include "engine/families/matchsticks.h"

#include "engine/game_mc.h"

#include "platform/stage.h"

#include <algorithm>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

const Color kWood = Color::rgb(0xE8C07A);
const Color kHead = Color::rgb(0xD2452B);

void drawStick(plat::Painter& p, double len, double thick, bool upright) {
    double w = upright ? thick : len, h = upright ? len : thick;
    p.rect({0, 0, w, h}, kWood, Color::rgb(0x8A5A2B), 1, thick / 2);
    double head = thick * 1.3;
    if (upright)
        p.circle(thick / 2, head / 2, head / 2, kHead).hit = false;
    else
        p.circle(head / 2, thick / 2, head / 2, kHead).hit = false;
}

// One laying-out of the board. Its slots' and sticks' listeners own it, and the
// stage's release listener names a clip of the board as its owner, so all of it
// goes with the board.
struct Board : std::enable_shared_from_this<Board> {
    std::shared_ptr<const MatchsticksSpec> def;
    FamilyClip* panel = nullptr;
    std::vector<ClipPtr> slots, sticks;
    std::vector<plat::Point> homes;
    ClipPtr dragMc; // the loose stick last pressed
    bool dragging = false;
    int scount = 0;

    GameMc* game() const { return gameOf(*panel); }
    bool mayTake() const {
        GameMc* g = game();
        return g && g->flag(def->gate) && scount < def->loose;
    }

    void collect(const ClipPtr& slot) {
        if (!mayTake()) return;
        game()->playsound("click");
        if (slot->currentFrame() != 1) return;
        slot->gotoAndStop(2);
        ++scount;
        sticks[static_cast<size_t>(scount - 1)]->gotoAndStop(1);
        if (scount == def->loose)
            if (ClipPtr hint = panel->child("cmc")) hint->visible = false;
    }

    void press(const ClipPtr& stick) {
        if (scount < def->loose || stick->currentFrame() != 1 || !stick->visible) return;
        dragMc = stick;
        dragging = true;
        stick->startDrag();
    }

    void release() {
        if (!dragging || !dragMc) return;
        dragging = false;
        ClipPtr s = dragMc;
        if (s->currentFrame() != 1) return;
        s->stopDrag();
        for (const ClipPtr& slot : slots)
            if (slot->currentFrame() == 2 && plat::Stage::hitTestPixels(*s, *slot)) {
                s->visible = false;
                slot->gotoAndStop(1);
                checksticks();
                break;
            }
        size_t i = static_cast<size_t>(std::find(sticks.begin(), sticks.end(), s) - sticks.begin());
        if (i < homes.size() && !s->dead()) s->x = homes[i].x, s->y = homes[i].y;
    }

    void checksticks() {
        GameMc* g = game();
        if (!g || !g->flag(def->gate)) return;
        for (int n : def->goal)
            if (slots[static_cast<size_t>(n - 1)]->currentFrame() != 1) return;
        for (int item : def->usedItems)
            g->visiblefalse(item);
        g->setFlag(def->solvedFlag);
        for (const ClipPtr& slot : slots) {
            slot->off(plat::EventType::Click, "collectstickfun");
            slot->buttonMode = false;
        }
        for (const ClipPtr& s : sticks) {
            s->off(plat::EventType::Press, "dragstickfun");
            s->buttonMode = false;
        }
        if (plat::Stage* st = panel->stage()) st->root().off(plat::EventType::Release, "dropstickfun");
        panel->takeLock();
        FamilyClip* p = panel;
        panel->after(def->solveDelayMs, [p] { p->runOn(); });
    }
};

void build(const std::shared_ptr<const MatchsticksSpec>& def, FamilyClip& panel, GameMc& g) {
    auto b = std::make_shared<Board>();
    b->def = def;
    b->panel = &panel;
    if (ClipPtr hint = panel.child("cmc")) hint->visible = g.flag(def->gate);
    for (size_t i = 1; i <= def->slots.size(); ++i) {
        ClipPtr s = panel.child("stick" + std::to_string(i));
        if (!s) return;
        b->slots.push_back(s);
    }
    for (int i = 1; i <= def->loose; ++i) {
        ClipPtr s = panel.child("match" + std::to_string(i));
        if (!s) return;
        b->sticks.push_back(s);
    }
    for (const ClipPtr& s : b->slots) {
        s->buttonMode = true;
        Clip* raw = s.get();
        s->on(plat::EventType::Click, "collectstickfun", [b, raw](plat::Event&) { b->collect(raw->self()); });
    }
    for (const ClipPtr& s : b->sticks) {
        s->buttonMode = true;
        s->visible = true;
        s->gotoAndStop(2);
        Clip* raw = s.get();
        s->on(plat::EventType::Press, "dragstickfun", [b, raw](plat::Event&) { b->press(raw->self()); });
        b->homes.push_back({s->x, s->y});
        s->setVar("posX", s->x);
        s->setVar("posY", s->y);
    }
    if (plat::Stage* st = panel.stage())
        st->root().on(
            plat::EventType::Release, "dropstickfun", [b](plat::Event&) { b->release(); }, b->slots[0].get());
    for (size_t i = 0; i < b->slots.size(); ++i) {
        int n = static_cast<int>(i) + 1;
        bool lies = std::find(def->start.begin(), def->start.end(), n) != def->start.end();
        b->slots[i]->gotoAndStop(lies ? 1 : 2);
    }
    if (ClipPtr r = panel.child("resetBut")) {
        r->buttonMode = true;
        Clip* p = &panel;
        r->on(plat::EventType::Click, "resetfun", [p](plat::Event&) {
            if (GameMc* game = gameOf(*p)) game->playsound("click");
            p->gotoAndStop("reset");
        });
    }
}

} // namespace

void defineMatchsticks(plat::Library& lib, const std::string& className, MatchsticksSpec def) {
    auto shared = std::make_shared<const MatchsticksSpec>(def);
    double len = def.length, thick = def.thickness;

    for (size_t i = 0; i < def.slots.size(); ++i) {
        bool upright = def.slots[i].upright;
        std::string cls = className + ".slot" + (upright ? "V" : "H");
        // Sticks of one direction share their class.
        plat::ClipClass& slot = lib.extend(cls);
        slot.frames = 2;
        slot.scripts[1] = [](Clip& c) { c.stop(); };
        slot.scripts[2] = [](Clip& c) { c.stop(); };
        slot.draw = [len, thick, upright](const Clip& c, plat::Painter& p) {
            if (c.currentFrame() == 1) {
                drawStick(p, len, thick, upright);
                return;
            }
            // The empty groove: drawn, so that a stick laid on it touches it.
            double w = upright ? thick : len, h = upright ? len : thick;
            p.rect({0, 0, w, h}, Color::rgb(0x000000, 70), Color::rgb(0xF2EEE4, 90), 1, thick / 2);
        };
    }
    std::string looseClass = className + ".loose";
    plat::ClipClass& loose = lib.define(looseClass, 2);
    loose.scripts[1] = [](Clip& c) { c.stop(); };
    loose.scripts[2] = [](Clip& c) { c.stop(); };
    loose.draw = [len, thick](const Clip& c, plat::Painter& p) {
        if (c.currentFrame() == 1) {
            drawStick(p, len, thick, false);
            return;
        }
        p.rect({0, 0, len, thick}, Color::rgb(0x000000, 40), Color::rgb(0xF2EEE4, 60), 1, thick / 2);
    };
    std::string hintClass = className + ".hint";
    lib.define(hintClass).draw = [n = def.loose](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 190, 30}, Color::rgb(0x000000, 110), {}, 0, 8).hit = false;
        p.text({0, 0, 190, 30}, "Take " + std::to_string(n) + " sticks away", 16, Color::rgb(0xF2EEE4)).hit =
            false;
    };
    std::string resetClass = className + ".reset";
    lib.define(resetClass).draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 100, 40}, Color::rgb(0xF5C451), Color::rgb(0x6B4F2A), 3, 10);
        p.text({0, 0, 100, 40}, "Reset", 18, Color::rgb(0x2A1A0A)).hit = false;
    };

    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1,
                          .flag = def.coverFlag,
                          .trigger = Trigger::Click,
                          .handler = def.coverHandler,
                          .caption = "Open the lid"},
                StageSpec{.frame = def.boardFrame, .label = "a2", .flag = def.solvedFlag}};
    s.opening.frames = def.lastFrame;
    s.opening.rewards = def.rewards;
    s.look = def.look;
    s.look.board = true;
    int f = def.boardFrame;
    for (size_t i = 0; i < def.slots.size(); ++i)
        s.children.push_back({className + ".slot" + (def.slots[i].upright ? "V" : "H"),
                              "stick" + std::to_string(i + 1), f, f, def.slots[i].x, def.slots[i].y});
    for (int i = 0; i < def.loose; ++i)
        s.children.push_back(
            {looseClass, "match" + std::to_string(i + 1), f, f, def.tray.x, def.tray.y + i * (thick + 22)});
    s.children.push_back({hintClass, "cmc", f, f, def.hintAt.x, def.hintAt.y});
    s.children.push_back({resetClass, "resetBut", f, f, def.resetAt.x, def.resetAt.y});
    s.arm = [shared](GameMc& g, Clip& c, size_t i) {
        if (i == 1) build(shared, *familyClip(&c), g);
    };
    if (!s.look.draw)
        s.look.draw = [shared](const Clip& c, plat::Painter& p) {
            const auto* fc = dynamic_cast<const FamilyClip*>(&c);
            const MatchsticksSpec& d = *shared;
            const Look& lk = d.look;
            bool done = fc->atEnd();
            look::board(p, lk.w, lk.h, done);
            int frame = c.currentFrame();
            if (frame < d.boardFrame) {
                double e = std::min(lk.w, lk.h) * 0.4;
                p.picture({(lk.w - e) / 2, (lk.h - e) / 2, e, e}, lk.emoji).hit = false;
                if (frame > 1)
                    p.rect({10, lk.h - 16, (lk.w - 20) * (frame - 1) / (d.boardFrame - 1), 8},
                           Color::rgb(0xF5C451))
                        .hit = false;
            } else if (frame > d.boardFrame) {
                // The solved figure.
                for (int n : d.goal) {
                    const StickPlace& at = d.slots[static_cast<size_t>(n - 1)];
                    double w = at.upright ? d.thickness : d.length, h = at.upright ? d.length : d.thickness;
                    p.rect({at.x, at.y, w, h}, kWood, Color::rgb(0x8A5A2B), 1, d.thickness / 2).hit = false;
                }
            }
            look::caption(p, lk.w, lk.h, lk.caption);
        };
    defineStagedClip(lib, className, std::move(s));
    // One frame more: "reset" sends the board back to "a2", laid out afresh.
    int boardFrame = def.boardFrame;
    plat::ClipClass& cls = lib.extend(className);
    cls.frames = def.lastFrame + 1;
    cls.labels[def.lastFrame + 1] = "reset";
    cls.scripts[def.lastFrame + 1] = [boardFrame](Clip& c) {
        c.stop();
        c.gotoAndStop(boardFrame);
    };
}

} // namespace engine
