// The engine's own clip classes: the scene clip built from the level's scene
// table, the strip and its slots, the flyer, the buttons, the text fields, the
// pause cover, the sound panel and the hotspots. Each draws itself from its state.

#include "engine/classes.h"

#include "engine/game_mc.h"
#include "engine/level_root.h"

#include "platform/scrollbar.h"
#include "platform/stage.h"

#include <cmath>

namespace engine {

using plat::Clip;
using plat::ClipClass;
using plat::Color;
using plat::Painter;
using plat::Placement;
using plat::Rect;

namespace {

const Color kInk = Color::rgb(0xF2EEE4);
const Color kDark = Color::rgb(0x1B1F2A);
const Color kPanelRoom = Color::rgb(0x3B3026);
const Color kPanelZoom = Color::rgb(0x26343B);
const Color kPanelIner = Color::rgb(0x302640);
const Color kFrame = Color::rgb(0xC9A66B);

void defineButton(plat::Library& lib, const std::string& cls, std::string caption, Color fill, double w = 180,
                  double h = 56) {
    ClipClass& c = lib.define(cls);
    c.draw = [caption = std::move(caption), fill, w, h](const Clip&, Painter& p) {
        p.rect({0, 0, w, h}, fill, Color::rgb(0x11141A), 2, 12);
        p.text({0, 0, w, h}, caption, 22, kInk, plat::Align::Center, true);
    };
}

// A square button showing one pictogram per frame.
void defineIconButton(plat::Library& lib, const std::string& cls, std::vector<std::string> icons) {
    ClipClass& c = lib.define(cls, static_cast<int>(icons.size()));
    c.scripts[1] = [](Clip& k) { k.stop(); };
    c.draw = [icons = std::move(icons)](const Clip& k, Painter& p) {
        p.rect({0, 0, 52, 52}, Color::rgb(0x2F3646), Color::rgb(0x8C94A6), 2, 10);
        size_t f = static_cast<size_t>(std::clamp(k.currentFrame(), 1, static_cast<int>(icons.size())) - 1);
        p.picture({8, 8, 36, 36}, icons[f]);
    };
}

void defineText(plat::Library& lib, const std::string& cls, double w, double h, double size, Color color,
                plat::Align align, Color background = {}) {
    ClipClass& c = lib.define(cls);
    c.make = [] { return std::make_shared<plat::TextField>(); };
    c.init = [=](Clip& k) {
        auto& t = static_cast<plat::TextField&>(k);
        t.width = w, t.height = h, t.fontSize = size, t.color = color, t.align = align;
        t.background = background;
        t.mouseEnabled = false;
    };
}

// A slot draws only while it lies wholly inside the strip's window, so the
// window shows what the scroll offset brings into view.
bool insideWindow(const Clip& slot) {
    const Clip* container = slot.parent();
    if (!container) return true;
    double top = slot.y + container->y - StripLayout::tile / 2;
    return top >= -0.5 && top + StripLayout::tile <= StripLayout::window + 0.5;
}

void drawPanel(const LevelConfig& cfg, const SceneEntry& e, Painter& p) {
    Color fill = e.kind == SceneKind::Room      ? kPanelRoom
                 : e.kind == SceneKind::CloseUp ? kPanelZoom
                                                : kPanelIner;
    p.rect({16, 16, 1052, 688}, fill, kFrame, 6, 8);
    p.rect({16, 16, 1052, 52}, Color::rgb(0x000000, 90), {}, 0, 8).hit = false;
    std::string kind = e.kind == SceneKind::Room      ? ""
                       : e.kind == SceneKind::CloseUp ? "Close look: "
                                                      : "Item: ";
    p.text({32, 20, 1020, 44}, kind + (e.caption.empty() ? e.label : e.caption), 26, kInk, plat::Align::Left,
           true)
        .hit = false;
    if (e.kind == SceneKind::ItemCloseUp) {
        for (const CloseUpRow& row : cfg.closeUps)
            if (row.label == e.label && row.itemKey.size() > 1) {
                int item = std::atoi(row.itemKey.c_str() + 1);
                p.picture({380, 150, 320, 320}, cfg.emojiOf(item)).hit = false;
                p.text({240, 480, 600, 40}, cfg.nameOf(item), 28, kInk).hit = false;
                break;
            }
    }
    for (const Furniture& f : e.furniture) {
        p.picture({f.x, f.y, f.size, f.size}, f.emoji).hit = false;
        if (!f.caption.empty())
            p.text({f.x - 40, f.y + f.size, f.size + 80, 24}, f.caption, 16, kInk).hit = false;
    }
}

void drawPage(const LevelConfig& cfg, const SceneEntry& e, Painter& p) {
    if (e.label == "start") {
        p.text({0, 150, 1280, 90}, cfg.title, 64, kInk, plat::Align::Center, true).hit = false;
        p.picture({590, 260, 100, 100}, "🚪").hit = false;
        p.text({0, 370, 1280, 40}, "Find the way out", 26, kFrame).hit = false;
    } else if (e.label == "inst") {
        p.text({0, 80, 1280, 70}, "How to play", 48, kInk, plat::Align::Center, true).hit = false;
        double y = 180;
        for (const std::string& line : cfg.instructions) {
            p.text({160, y, 960, 36}, line, 24, kInk).hit = false;
            y += 44;
        }
    } else if (e.label == "end") {
        p.text({0, 140, 1280, 80}, "You escaped!", 60, kInk, plat::Align::Center, true).hit = false;
        p.picture({590, 240, 100, 100}, "🏆").hit = false;
        p.text({0, 360, 1280, 36}, "Score", 28, kFrame).hit = false;
    } else if (e.label == "game") {
        p.text({0, 330, 1280, 60}, "Getting ready…", 32, kInk).hit = false;
    }
}

void defineHotspot(plat::Library& lib, const std::string& cls, const Hotspot& h) {
    ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.buttonMode = true; };
    c.draw = [h](const Clip&, Painter& p) {
        if (h.look == HotspotLook::Doorway) {
            p.rect({0, 0, h.w, h.h}, Color::rgb(0x5A4030), kFrame, 4, 6);
            p.rect({8, 8, h.w - 16, h.h - 16}, Color::rgb(0x140F0A), {}, 0, 4).hit = false;
            p.circle(h.w - 22, h.h / 2, 6, kFrame).hit = false;
        } else {
            // An arrow pointing right, with its box taking the press.
            p.rect({0, 0, h.w, h.h}, Color::rgb(0x000000, 60), Color::rgb(0xFFFFFF, 120), 2, 10);
            double cy = h.h / 2;
            p.polygon({{12, cy - 14},
                       {h.w - 36, cy - 14},
                       {h.w - 36, cy - 28},
                       {h.w - 8, cy},
                       {h.w - 36, cy + 28},
                       {h.w - 36, cy + 14},
                       {12, cy + 14}},
                      Color::rgb(0xF5C451), Color::rgb(0x3A2A00), 2)
                .hit = false;
        }
        if (!h.caption.empty()) {
            double ty = h.look == HotspotLook::Doorway ? h.h + 4 : h.h + 2;
            p.rect({-30, ty, h.w + 60, 28}, Color::rgb(0x000000, 150), {}, 0, 6).hit = false;
            p.text({-30, ty, h.w + 60, 28}, h.caption, 18, kInk).hit = false;
        }
    };
}

std::string hotspotClass(const std::string& label, const std::string& name) {
    return "hotspot:" + label + ":" + name;
}

} // namespace

void defineEngineClasses(LevelContext& ctx, const std::weak_ptr<LevelContext>& weak) {
    plat::Library& lib = ctx.library;
    const LevelConfig& cfg = ctx.config;
    int items = std::max(1, cfg.itemCount());

    // The level root: the scene clip on frame 1 and a fresh one on frame 2.
    ClipClass& root = lib.define("LevelRoot", 2);
    root.make = [weak] { return std::make_shared<LevelRoot>(weak.lock()); };
    root.scripts[1] = [](Clip& c) { c.stop(); };
    root.scripts[2] = [](Clip& c) { c.stop(); };
    root.children = {{"GameMc", "gameMc", 1, 1}, {"GameMc", "gameMc", 2, 2}};

    // Buttons and fields of the pages and the play screen.
    defineButton(lib, "PlayButton", "▶  Play", Color::rgb(0x2E7D32));
    defineButton(lib, "ContinueButton", "⏩  Continue", Color::rgb(0x1565C0));
    defineButton(lib, "MoreButton", "★  More", Color::rgb(0x6A1B9A));
    defineButton(lib, "ResumeButton", "⏩  Resume", Color::rgb(0x1565C0));
    defineButton(lib, "InstButton", "?  How to play", Color::rgb(0x6A1B9A));
    defineButton(lib, "BackButton", "Start  ▶", Color::rgb(0x2E7D32));
    defineButton(lib, "PlayAgainButton", "↻  Play again", Color::rgb(0x2E7D32));
    defineButton(lib, "PauseResume", "▶  Resume", Color::rgb(0x2E7D32), 220, 64);
    defineIconButton(lib, "MuteButton", {"🔊", "🔇"});
    defineIconButton(lib, "EffectsButton", {"🔔", "🔕"});
    defineIconButton(lib, "PauseButton", {"⏸"});
    defineText(lib, "TimeText", 172, 32, 22, kInk, plat::Align::Center, Color::rgb(0x2F3646));
    defineText(lib, "HoverText", 172, 30, 18, Color::rgb(0xF5C451), plat::Align::Center);
    defineText(lib, "ScoreText", 400, 60, 44, kInk, plat::Align::Center);

    ClipClass& down = lib.define("DownArrow");
    down.init = [](Clip& k) { k.buttonMode = true; };
    down.draw = [](const Clip&, Painter& p) {
        p.rect({0, 0, 120, 60}, Color::rgb(0x000000, 120), Color::rgb(0xFFFFFF, 160), 2, 12);
        p.polygon({{30, 14}, {90, 14}, {60, 50}}, Color::rgb(0xF5C451), Color::rgb(0x3A2A00), 2).hit = false;
    };
    ClipClass& close = lib.define("CloseButton");
    close.init = [](Clip& k) { k.buttonMode = true; };
    close.draw = [](const Clip&, Painter& p) {
        p.circle(28, 28, 28, Color::rgb(0xB71C1C), Color::rgb(0xFFFFFF), 3);
        p.line({16, 16}, {40, 40}, Color::rgb(0xFFFFFF), 6).hit = false;
        p.line({40, 16}, {16, 40}, Color::rgb(0xFFFFFF), 6).hit = false;
    };

    // The pause cover: idle on frame 1, up on frame 2 with its resume button.
    ClipClass& pause = lib.define("PauseCover", 2);
    pause.children = {{"PauseResume", "MC", 2, 2, 530, 400}};
    pause.scripts[1] = [](Clip& c) { c.stop(); };
    pause.scripts[2] = [](Clip& c) {
        c.stop();
        plat::ClipPtr mc = c.child("MC");
        if (!mc) return;
        mc->buttonMode = true;
        Clip* cover = &c;
        mc->on(plat::EventType::Click, "resetpause", [cover, mc = mc.get()](plat::Event&) {
            mc->off(plat::EventType::Click, "resetpause");
            GameMc* g = gameOf(*cover);
            cover->gotoAndStop(1);
            if (g) g->soundreset();
        });
    };
    pause.draw = [](const Clip& c, Painter& p) {
        if (c.currentFrame() != 2) return;
        p.rect({0, 0, plat::kStageWidth, plat::kStageHeight}, Color::rgb(0x000000, 190));
        p.picture({590, 200, 100, 100}, "⏸").hit = false;
        p.text({0, 310, 1280, 60}, "Paused", 48, kInk, plat::Align::Center, true).hit = false;
    };

    // The sound panel: music and effects volume on a 200-pixel slider; hidden.
    ClipClass& soundPanel = lib.define("SoundPanel");
    soundPanel.init = [](Clip& k) {
        k.on(plat::EventType::Added, "hideSelf", [&k](plat::Event&) { k.visible = false; });
        k.on(plat::EventType::Press, "slide", [&k](plat::Event& e) {
            if (GameMc* g = gameOf(k))
                g->data().volumse = std::clamp(k.stageToLocal(e.stagePos).x / 200.0, 0.0, 1.0);
        });
    };
    soundPanel.draw = [](const Clip& k, Painter& p) {
        p.rect({-10, -30, 220, 60}, Color::rgb(0x2F3646), Color::rgb(0x8C94A6), 2, 8);
        p.rect({0, -3, 200, 6}, Color::rgb(0x8C94A6));
        double v = 1;
        if (const GameMc* g = gameOf(const_cast<Clip&>(k))) v = g->data().volumse;
        p.circle(200 * v, 0, 10, kInk);
    };

    // The strip: a window, a container that scrolls inside it, 49 slots.
    ClipClass& slotCls = lib.define("containermc", items);
    slotCls.scripts[1] = [](Clip& c) { c.stop(); };
    slotCls.draw = [&cfg](const Clip& c, Painter& p) {
        plat::Stage* st = c.stage();
        if (!insideWindow(c) && !(st && st->dragged() == &c)) return;
        double h = StripLayout::tile / 2;
        p.rect({-h, -h, StripLayout::tile, StripLayout::tile}, Color::rgb(0xEDE4D0), Color::rgb(0x8A6D3B), 2,
               8);
        p.picture({-26, -h + 4, 52, 52}, cfg.emojiOf(c.currentFrame())).hit = false;
        p.text({-h, h - 22, StripLayout::tile, 20}, cfg.nameOf(c.currentFrame()), 12, kDark).hit = false;
    };
    ClipClass& container = lib.define("mcContainer");
    for (int n = 1; n <= kSlots; ++n) {
        int col = (n - 1) % StripLayout::columns, row = (n - 1) / StripLayout::columns;
        container.children.push_back({"containermc", "i" + std::to_string(n), 1, 1,
                                      col * StripLayout::pitch + StripLayout::pitch / 2,
                                      row * StripLayout::pitch + StripLayout::pitch / 2});
    }
    ClipClass& content = lib.define("mcContent");
    content.children = {{"mcContainer", "mcContainer", 1, 1}};
    content.draw = [](const Clip&, Painter& p) {
        p.rect({-4, -4, StripLayout::width + 8, StripLayout::window + 8}, Color::rgb(0x232836),
               Color::rgb(0x8A6D3B), 3, 10);
    };
    ClipClass& bar = lib.define("StripScroll");
    bar.make = [] { return std::make_shared<plat::ScrollBar>(); };
    bar.init = [](Clip& k) {
        auto& s = static_cast<plat::ScrollBar&>(k);
        s.length = StripLayout::window;
        s.thickness = 14;
        s.thumbLength = 70;
    };

    // The flyer: one frame per item.
    ClipClass& flyer = lib.define("tweenMc", items);
    flyer.scripts[1] = [](Clip& c) { c.stop(); };
    flyer.draw = [&cfg](const Clip& c, Painter& p) {
        p.picture({-50, -50, 100, 100}, cfg.emojiOf(c.currentFrame())).hit = false;
    };

    // The scene clip, one frame per entry of the scene table.
    int frames = std::max(1, static_cast<int>(cfg.scenes.size()));
    ClipClass& scene = lib.define("GameMc", frames);
    scene.make = [weak] { return std::make_shared<GameMc>(weak.lock()); };
    int gameFrame = cfg.frameOf("game"), endFrame = cfg.frameOf("end");
    for (size_t i = 0; i < cfg.scenes.size(); ++i) {
        const SceneEntry& e = cfg.scenes[i];
        int f = static_cast<int>(i) + 1;
        scene.labels[f] = e.label;
        scene.scripts[f] = [&e](Clip& c) { static_cast<GameMc&>(c).enterPage(e); };
        for (const Hotspot& h : e.hotspots) {
            defineHotspot(lib, hotspotClass(e.label, h.name), h);
            scene.children.push_back({hotspotClass(e.label, h.name), h.name, f, f, h.x, h.y});
        }
        for (const Prop& pr : e.props)
            scene.children.push_back({pr.className, pr.name, f, f, pr.x, pr.y});
        if (e.kind == SceneKind::CloseUp) scene.children.push_back({"DownArrow", "downbtn", f, f, 482, 630});
        if (e.kind == SceneKind::ItemCloseUp)
            scene.children.push_back({"CloseButton", "closeBtn", f, f, 1000, 24});
        if (e.label == "start") {
            bool resume = cfg.titleFlow == TitleFlow::ResumeOnly;
            size_t first = scene.children.size();
            scene.children.push_back({"PlayButton", "playbtn", f, f, 290, 450});
            scene.children.push_back({resume ? "ResumeButton" : "ContinueButton",
                                      resume ? "resumebtn" : "continuebtn", f, f, 550, 450});
            if (resume)
                scene.children.push_back({"InstButton", "instbtn", f, f, 810, 450});
            else if (cfg.moreButton)
                scene.children.push_back({"MoreButton", "mbut", f, f, 810, 450});
            if (cfg.titleSlideIn)
                for (size_t k = first; k < scene.children.size(); ++k)
                    scene.children[k].y = 760; // below the stage until they slide in
        }
        if (e.label == "inst") scene.children.push_back({"BackButton", "backbtn", f, f, 550, 600});
        if (e.label == "end") {
            scene.children.push_back({"ScoreText", "score", f, f, 440, 400});
            scene.children.push_back({"PlayAgainButton", "playagnbtn", f, f, 550, 520});
        }
    }
    if (gameFrame > 0 && endFrame > gameFrame) {
        int to = endFrame - 1;
        std::vector<Placement> ui = {
            {"mcContent", "mcContent", gameFrame, to, StripLayout::x, StripLayout::y},
            {"StripScroll", "scrollBar", gameFrame, to, StripLayout::x + StripLayout::width + 6,
             StripLayout::y},
            {"MuteButton", "btnMute", gameFrame, to, 1084, 24},
            {"EffectsButton", "effectsoundbtn", gameFrame, to, 1146, 24},
            {"PauseButton", "pausebut", gameFrame, to, 1208, 24},
            {"HoverText", "txtObject", gameFrame, to, 1084, 644},
            {"TimeText", "timeText", gameFrame, to, 1084, 680},
            {"SoundPanel", "soundMc", gameFrame, to, 540, 360},
            {"PauseCover", "pauseMc", gameFrame, to, 0, 0},
        };
        scene.children.insert(scene.children.end(), ui.begin(), ui.end());
    }
    scene.draw = [&cfg](const Clip& c, Painter& p) {
        p.rect({0, 0, plat::kStageWidth, plat::kStageHeight}, kDark);
        size_t i = static_cast<size_t>(c.currentFrame() - 1);
        if (i >= cfg.scenes.size()) return;
        const SceneEntry& e = cfg.scenes[i];
        if (e.kind == SceneKind::Page)
            drawPage(cfg, e, p);
        else
            drawPanel(cfg, e, p);
    };
}

} // namespace engine
