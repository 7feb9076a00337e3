// The engine's own clip classes: the scene clip built from the level's scene
// table, the strip and its slots, the flyer, the buttons, the text fields, the
// pause cover, the sound panel and the hotspots. Each draws itself from its state.

#include "engine/classes.h"

#include "engine/art.h"
#include "engine/scenery.h"

#include "engine/game_mc.h"
#include "engine/level_root.h"

#include "platform/scrollbar.h"
#include "platform/stage.h"

#include <cmath>

namespace engine {

using plat::Clip;
using plat::ClipClass;
using plat::Color;
using plat::EventType;
using plat::Painter;
using plat::Placement;
using plat::Rect;
using scenery::Place;

namespace {

// One palette for every page: cream ink on a dark blue ground, brass frames,
// gold for what leads somewhere, a warm, a cool and a violet panel.
const Color kInk = Color::rgb(0xF2EEE4);
const Color kMuted = Color::rgb(0xB9B2A3);
const Color kDark = Color::rgb(0x1B1F2A);
const Color kShade = Color::rgb(0x232836);
const Color kPanelRoom = Color::rgb(0x3B3026);
const Color kPanelZoom = Color::rgb(0x26343B);
const Color kFrame = Color::rgb(0xC9A66B);
const Color kGold = Color::rgb(0xF5C451);
const Color kGoldEdge = Color::rgb(0x3A2A00);
const Color kTile = Color::rgb(0xEDE4D0);
const Color kTileEdge = Color::rgb(0x8A6D3B);

// The panel a room or close-up is drawn in (the whole play area), and the header bar holding its caption.
constexpr Rect kPanel = kPlayArea;
constexpr double kHeader = 52;

// How many letters a text holds (its characters, not its bytes).
double letters(const std::string& text) {
    size_t chars = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++chars;
    return static_cast<double>(chars);
}

// A font size at which a line of n characters fits a width (an estimate: the
// text font's characters average about 0.6 of its size).
double fittingSize(const std::string& text, double width, double size, double smallest = 9) {
    double chars = letters(text);
    if (chars == 0) return size;
    return std::clamp(width / (0.6 * chars), smallest, size);
}

// About how wide a line of bold text is at a font size (a little over the estimate above).
double fittingWidth(const std::string& text, double size) {
    return 0.62 * size * letters(text);
}

// As wide as bold letters run at the widest: a width no line laid out by it
// outgrows. M and W (either case) run wider than the rest by a third of a letter.
double boldWidth(const std::string& text, double size) {
    double wide = 0;
    for (char ch : text)
        if (ch == 'M' || ch == 'W' || ch == 'm' || ch == 'w') ++wide;
    return size * (0.7 * letters(text) + 0.3 * wide);
}

// A tile's name as it is drawn: one line at the largest size up to `largest`
// that fits `width`, down to `readable`; a name that would be smaller is
// broken between words (or before a bracket: "Rook" "(Castle)") onto the two
// lines that fit at the largest size, and a word too long for any line
// shrinks until it fits. Bold letters run wide, so the width is a generous
// estimate: a line never wraps again inside its box.
struct TileName {
    std::vector<std::string> lines;
    double size = 0;
};

TileName tileName(const std::string& name, double width, double largest, double readable, double twoLines) {
    auto sizeFor = [&](const std::string& line, double most) {
        double w = boldWidth(line, 1);
        return w > 0 ? std::min(most, width / w) : most;
    };
    TileName one{{name}, sizeFor(name, largest)};
    if (one.size >= readable) return one;
    TileName best = one;
    for (size_t k = 1; k < name.size(); ++k) {
        bool space = name[k] == ' ', bracket = name[k] == '(';
        if (!space && !bracket) continue;
        std::string a = name.substr(0, k), b = name.substr(space ? k + 1 : k);
        if (a.empty() || b.empty()) continue;
        double size = std::min(sizeFor(a, twoLines), sizeFor(b, twoLines));
        if (size > best.size) best = {{a, b}, size};
    }
    return best;
}

void defineButton(plat::Library& lib, const std::string& cls, std::string caption, Color fill, double w = 180,
                  double h = 56) {
    ClipClass& c = lib.define(cls);
    c.draw = [caption = std::move(caption), fill, w, h](const Clip&, Painter& p) {
        p.rect({2, 4, w, h}, Color::rgb(0x000000, 90), {}, 0, 12).hit = false; // its shadow
        p.rect({0, 0, w, h}, fill, Color::rgb(0x11141A), 2, 12);
        p.rect({4, 3, w - 8, h / 2 - 3}, Color::rgb(0xFFFFFF, 28), {}, 0, 9).hit = false;
        p.text({0, 0, w, h}, caption, fittingSize(caption, w - 24, 22), kInk, plat::Align::Center, true).hit =
            false;
    };
}

// A square button showing a pictogram per frame and a caption beneath. Frames
// marked `off` show the pictogram faded and struck through in red.
constexpr double kIconW = 56, kIconH = 52;
struct IconFrame {
    std::string emoji;
    bool off = false;
};
void defineIconButton(plat::Library& lib, const std::string& cls, std::vector<IconFrame> frames,
                      std::string caption) {
    ClipClass& c = lib.define(cls, static_cast<int>(frames.size()));
    c.scripts[1] = [](Clip& k) { k.stop(); };
    c.draw = [frames = std::move(frames), caption = std::move(caption)](const Clip& k, Painter& p) {
        size_t f = static_cast<size_t>(std::clamp(k.currentFrame(), 1, static_cast<int>(frames.size())) - 1);
        const IconFrame& icon = frames[f];
        p.rect({0, 0, kIconW, kIconH}, Color::rgb(0x2F3646),
               icon.off ? Color::rgb(0x8C5A5A) : Color::rgb(0x8C94A6), 2, 10);
        p.picture({(kIconW - 30) / 2, 4, 30, 30}, icon.emoji).hit = false;
        if (icon.off) {
            p.rect({(kIconW - 34) / 2, 2, 34, 34}, Color::rgb(0x2F3646, 120), {}, 0, 8).hit = false;
            p.line({kIconW / 2 - 14, 32}, {kIconW / 2 + 14, 6}, Color::rgb(0xE53935), 4).hit = false;
        }
        p.text({2, 35, kIconW - 4, 15}, caption, 11, icon.off ? kMuted : kInk).hit = false;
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

// The name of the slot under the pointer: a gold label on a dark pill, nothing
// while no slot is pointed at.
class HoverName : public plat::TextField {
  public:
    void draw(Painter& p) const override {
        if (value.empty()) return;
        p.rect({0, 0, width, height}, Color::rgb(0x000000, 170), kGold, 1.5, height / 2);
        p.text({6, 0, width - 12, height}, value, fittingSize(value, width - 16, fontSize), kGold,
               plat::Align::Center, true);
    }
};

// The name of the drawn piece under the pointer, beside the pointer: ink on a
// dark pill sized to the name (`pointTo`); nothing while no piece is pointed at.
class PointerName : public plat::TextField {
  public:
    void draw(Painter& p) const override {
        if (value.empty()) return;
        p.rect({2, 3, width, height}, Color::rgb(0x000000, 70), {}, 0, height / 2).hit = false;
        p.rect({0, 0, width, height}, Color::rgb(0x15171D, 225), Color::rgb(0xFFF4C8, 120), 1, height / 2);
        p.text({10, 0, width - 20, height}, value, fontSize, kInk, plat::Align::Center, true);
    }
};

// Shows `caption` beside the stage point `at` (on the pointer's right, or its
// left near the play area's right edge), or clears the name.
void pointTo(Clip& piece, const std::string& caption, plat::Point at) {
    GameMc* g = gameOf(piece);
    plat::ClipPtr tag = g ? g->child("pointerName") : nullptr;
    auto* t = dynamic_cast<PointerName*>(tag.get());
    if (!t) return;
    t->setText(caption);
    if (caption.empty()) return;
    // Sized to the name as it is laid out, so that it stays on one line inside the pill.
    plat::TextLine line = plat::measureLine(caption, t->fontSize, true);
    t->width = std::ceil(line.w) + 28;
    t->height = std::max(30.0, std::ceil(line.h) + 8);
    plat::Point q = g->stageToLocal(at);
    double x = q.x + 18, y = q.y + 16;
    if (x + t->width > kPlayArea.right()) x = q.x - 12 - t->width;
    if (y + t->height > kPlayArea.bottom()) y = q.y - 12 - t->height;
    t->x = std::max(kPlayArea.x, x), t->y = y;
}

// The clock: a stopwatch pictogram and the time on a pill.
class ClockField : public plat::TextField {
  public:
    void draw(Painter& p) const override {
        p.rect({0, 0, width, height}, Color::rgb(0x2F3646), Color::rgb(0x8C94A6), 1.5, height / 2);
        p.picture({10, 4, height - 8, height - 8}, "⏱️").hit = false;
        p.text({height + 4, 0, width - height - 16, height}, value, fontSize, kInk, plat::Align::Center, true)
            .hit = false;
    }
};

template <class Field>
void defineField(plat::Library& lib, const std::string& cls, double w, double h, double size) {
    ClipClass& c = lib.define(cls);
    c.make = [] { return std::make_shared<Field>(); };
    c.init = [=](Clip& k) {
        auto& t = static_cast<plat::TextField&>(k);
        t.width = w, t.height = h, t.fontSize = size;
        t.mouseEnabled = false;
    };
}

std::string headerIcon(const SceneEntry& e) {
    return e.kind == SceneKind::CloseUp ? "🔍" : "🚪";
}

void drawPanel(const SceneEntry& e, Painter& p) {
    Color fill = e.kind == SceneKind::Room ? kPanelRoom : kPanelZoom;
    p.rect(kPanel, fill, kFrame, 6, 10);
    // A lighter floor in rooms, a vignette in close-ups: a little depth.
    if (e.kind == SceneKind::Room)
        p.rect({kPanel.x + 3, 470, kPanel.w - 6, kPanel.bottom() - 473}, Color::rgb(0x000000, 45), {}, 0, 8)
            .hit = false;
    else
        p.rect({kPanel.x + 40, kPanel.y + kHeader + 30, kPanel.w - 80, kPanel.h - kHeader - 60},
               Color::rgb(0xFFFFFF, 10), Color::rgb(0xFFFFFF, 24), 1.5, 18)
            .hit = false;
    p.rect({kPanel.x + 3, kPanel.y + 3, kPanel.w - 6, kHeader - 3}, Color::rgb(0x000000, 110), {}, 0, 8).hit =
        false;
    p.line({kPanel.x + 3, kPanel.y + kHeader}, {kPanel.right() - 3, kPanel.y + kHeader},
           Color::rgb(0xC9A66B, 140), 2)
        .hit = false;
    p.picture({32, 24, 36, 36}, headerIcon(e)).hit = false;
    std::string kind = e.kind == SceneKind::CloseUp ? "Close look: " : "";
    std::string caption = kind + (e.caption.empty() ? e.label : e.caption);
    p.text({80, 18, 880, 48}, caption, fittingSize(caption, 880, 26), kInk, plat::Align::Left, true).hit =
        false;
    for (const Furniture& f : e.furniture) {
        p.ellipse({f.x + f.size * 0.1, f.y + f.size * 0.9, f.size * 0.8, f.size * 0.18},
                  Color::rgb(0x000000, 70))
            .hit = false; // its shadow on the floor
        p.picture({f.x, f.y, f.size, f.size}, f.emoji).hit = false;
        // Its name is a plain word on the floor: caption plates are for what takes a press.
        if (!f.caption.empty()) {
            double w = std::max(f.size + 40, 0.62 * 15 * static_cast<double>(f.caption.size()) + 20);
            Rect box{f.x + f.size / 2 - w / 2, f.y + f.size + 4, w, 22};
            art::note(p, box, f.caption, 15, fill);
        }
    }
}

// The play screen's right-hand column: the buttons' row, the strip's frame,
// the hover name and the clock stand on it.
void drawSidebar(Painter& p) {
    p.rect({1074, 8, 202, 704}, kShade, Color::rgb(0x3A4152), 2, 10).hit = false;
    p.rect({StripLayout::x - 5, StripLayout::y - 5, StripLayout::width + 10, StripLayout::window + 10}, {},
           kTileEdge, 3, 10)
        .hit = false;
}

// What the play screen's buttons do, shown as they look there, in a row at y.
void drawKeys(Painter& p, double y) {
    struct Key {
        const char* emoji;
        const char* what;
    };
    const Key keys[] = {{"🎵", "Music on or off"},
                        {"🔊", "Sounds on or off"},
                        {"⏸️", "Pause the game"},
                        {"👆", "Drag an item onto its use"}};
    double x = 130;
    for (const Key& k : keys) {
        p.rect({x, y, 240, 60}, Color::rgb(0xFFFFFF, 12), Color::rgb(0xC9A66B, 90), 1.5, 10).hit = false;
        p.picture({x + 12, y + 12, 36, 36}, k.emoji).hit = false;
        p.text({x + 56, y, 176, 60}, k.what, 16, kInk, plat::Align::Left).hit = false;
        x += 260;
    }
}

// The theme a level's pages are drawn in: its first drawn room's; "" when
// its rooms are framed panels (the pages are framed cards then).
std::string pageTheme(const LevelConfig& cfg) {
    for (const SceneEntry& e : cfg.scenes)
        if (e.kind == SceneKind::Room && !e.theme.empty()) return e.theme;
    return {};
}

// A dark plate for words standing on a drawn page.
void plate(Painter& p, Rect box) {
    p.rect({box.x + 3, box.y + 5, box.w, box.h}, Color::rgb(0x000000, 70), {}, 0, 18).hit = false;
    p.rect(box, Color::rgb(0x15171D, 215), Color::rgb(0xFFF4C8, 70), 1.5, 18).hit = false;
}

// A level's page drawn as a room of the level: the whole stage in the theme
// of its first drawn room, a window, a bookcase, a door (open on the end
// page) and a rug, with the page's words on plates; the buttons stand on it.
void drawPageRoom(const LevelConfig& cfg, const SceneEntry& e, Painter& p) {
    SceneEntry first{.theme = pageTheme(cfg)};
    scenery::drawPageRoom(p, {0, 0, plat::kStageWidth, plat::kStageHeight}, cfg.drawnTheme(first),
                          e.label == "end");
    if (e.label == "start") {
        plate(p, {290, 92, 700, 196});
        p.text({300, 100, 680, 100}, cfg.title, fittingSize(cfg.title, 640, 60), kInk, plat::Align::Center,
               true)
            .hit = false;
        p.text({300, 212, 680, 50}, "Find the way out", 28, kFrame).hit = false;
    } else if (e.label == "inst") {
        plate(p, {110, 40, 1060, 500});
        // Its box keeps clear of the host's menu button in the top right corner.
        p.text({300, 56, 680, 70}, "How to play", 46, kInk, plat::Align::Center, true).hit = false;
        double y = 150;
        if (!cfg.goal.empty()) {
            p.text({160, 136, 960, 40}, cfg.goal, fittingSize(cfg.goal, 960, 28), art::kGold,
                   plat::Align::Center, true)
                .hit = false;
            y = 190;
        }
        for (const std::string& line : cfg.instructions) {
            p.text({160, y, 960, 36}, line, fittingSize(line, 960, 24), kInk).hit = false;
            y += 42;
        }
        drawKeys(p, 430);
    } else if (e.label == "end") {
        plate(p, {340, 80, 600, 400});
        p.text({340, 96, 600, 80}, "You escaped!", 56, kInk, plat::Align::Center, true).hit = false;
        p.picture({595, 190, 90, 90}, "🏆").hit = false;
        p.text({340, 300, 600, 40}, "Score", 26, kFrame).hit = false;
    } else if (e.label == "game") {
        plate(p, {440, 320, 400, 80});
        p.text({440, 330, 400, 60}, "Getting ready…", 32, kInk).hit = false;
    }
}

// Pages are framed cards on the dark ground.
void drawPage(const LevelConfig& cfg, const SceneEntry& e, Painter& p) {
    p.rect({16, 16, 1248, 688}, kShade, kFrame, 4, 14).hit = false;
    p.rect({28, 28, 1224, 664}, {}, Color::rgb(0xC9A66B, 70), 1.5, 10).hit = false;
    if (e.label == "start") {
        p.text({0, 120, 1280, 90}, cfg.title, fittingSize(cfg.title, 1100, 64), kInk, plat::Align::Center,
               true)
            .hit = false;
        p.circle(640, 300, 62, Color::rgb(0xFFFFFF, 14), Color::rgb(0xC9A66B, 120), 2).hit = false;
        p.picture({590, 250, 100, 100}, "🚪").hit = false;
        p.text({0, 375, 1280, 40}, "Find the way out", 26, kFrame).hit = false;
    } else if (e.label == "inst") {
        p.text({0, 70, 1280, 70}, "How to play", 48, kInk, plat::Align::Center, true).hit = false;
        double y = 170;
        if (!cfg.goal.empty()) {
            p.text({160, 150, 960, 40}, cfg.goal, fittingSize(cfg.goal, 960, 28), art::kGold,
                   plat::Align::Center, true)
                .hit = false;
            y = 210;
        }
        for (const std::string& line : cfg.instructions) {
            p.text({160, y, 960, 36}, line, fittingSize(line, 960, 24), kInk).hit = false;
            y += 44;
        }
        drawKeys(p, 440);
    } else if (e.label == "end") {
        p.text({0, 120, 1280, 80}, "You escaped!", 60, kInk, plat::Align::Center, true).hit = false;
        p.circle(640, 280, 62, Color::rgb(0xF5C451, 30), Color::rgb(0xF5C451, 140), 2).hit = false;
        p.picture({590, 230, 100, 100}, "🏆").hit = false;
        p.text({0, 360, 1280, 36}, "Score", 26, kFrame).hit = false;
    } else if (e.label == "game") {
        p.text({0, 330, 1280, 60}, "Getting ready…", 32, kInk).hit = false;
    }
}

// Which way an arrow hotspot points: outward at the panel's sides, otherwise
// up, into what it leads to.
enum class Heading { Left, Right, Up };
Heading headingOf(const Hotspot& h) {
    double cx = h.x + h.w / 2;
    if (cx < kPanel.x + kPanel.w * 0.2) return Heading::Left;
    if (cx > kPanel.x + kPanel.w * 0.8) return Heading::Right;
    return Heading::Up;
}

std::vector<plat::Point> arrowShape(Heading d, double w, double h) {
    double cx = w / 2, cy = h / 2;
    if (d == Heading::Up) {
        double s = std::min(w, h) * 0.4;
        return {{cx, cy - s},
                {cx + s, cy},
                {cx + s * 0.45, cy},
                {cx + s * 0.45, cy + s},
                {cx - s * 0.45, cy + s},
                {cx - s * 0.45, cy},
                {cx - s, cy}};
    }
    double s = std::min(h * 0.4, w * 0.25);
    double l = 14, r = w - 14;
    std::vector<plat::Point> pts = {{l, cy - s * 0.45}, {r - s, cy - s * 0.45}, {r - s, cy - s},   {r, cy},
                                    {r - s, cy + s},    {r - s, cy + s * 0.45}, {l, cy + s * 0.45}};
    if (d == Heading::Left)
        for (plat::Point& q : pts)
            q.x = w - q.x;
    return pts;
}

void defineHotspot(plat::Library& lib, const std::string& cls, const Hotspot& h, bool toCloseUp) {
    ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.buttonMode = true; };
    c.draw = [h, toCloseUp](const Clip&, Painter& p) {
        if (h.look == HotspotLook::Doorway) {
            p.rect({0, 0, h.w, h.h}, Color::rgb(0x5A4030), kFrame, 4, 6);
            p.rect({8, 8, h.w - 16, h.h - 16}, Color::rgb(0x140F0A), {}, 0, 4).hit = false;
            p.rect({8, 8, h.w - 16, (h.h - 16) * 0.35}, Color::rgb(0xF5C451, 22), {}, 0, 4).hit = false;
            p.circle(h.w - 22, h.h / 2, 6, kFrame).hit = false;
        } else {
            p.rect({0, 0, h.w, h.h}, Color::rgb(0x000000, 90), Color::rgb(0xF5C451, 150), 2, 12);
            if (toCloseUp) {
                // A closer look: the magnifier beside an arrow into it.
                double s = std::min(h.h - 16, h.w / 2 - 8);
                p.picture({10, (h.h - s) / 2, s, s}, "🔍").hit = false;
                std::vector<plat::Point> a = arrowShape(Heading::Right, h.w - s - 6, h.h);
                for (plat::Point& q : a)
                    q.x += s + 6;
                p.polygon(a, kGold, kGoldEdge, 2).hit = false;
            } else {
                p.polygon(arrowShape(headingOf(h), h.w, h.h), kGold, kGoldEdge, 2).hit = false;
            }
        }
        if (!h.caption.empty()) {
            double w = std::max(h.w + 40, 0.62 * 17 * static_cast<double>(h.caption.size()) + 24);
            Rect box{h.w / 2 - w / 2, h.h + 6, w, 28};
            p.rect(box, Color::rgb(0x000000, 160), Color::rgb(0xF5C451, 90), 1, 14).hit = false;
            p.text(box, h.caption, 17, kInk).hit = false;
        }
    };
}

// A piece drawn in its box (stage coordinates) by a clip standing at
// `origin`: on a side wall in the room's perspective, else upright in its
// box; with its soft outline while the pointer is over it.
void drawScenePiece(Painter& p, const Piece& piece, Rect box, plat::Point origin, const scenery::State& state,
                    bool hover) {
    Place place = piece.where();
    if (place == Place::LeftWall || place == Place::RightWall) {
        scenery::RoomBox room = scenery::roomBox(kPlayArea);
        scenery::WallSpot at = scenery::wallSpotOf(room, place == Place::LeftWall, box);
        at.top -= origin.y, at.bottom -= origin.y;
        auto shift = [&](Rect r) { return Rect{r.x - origin.x, r.y - origin.y, r.w, r.h}; };
        room.area = shift(room.area), room.back = shift(room.back);
        room.ceiling -= origin.y;
        room.vanishing = {room.vanishing.x - origin.x, room.vanishing.y - origin.y};
        scenery::drawOnSideWall(p, room, at, piece.kind, state, piece.emoji);
        if (hover) scenery::hoverOutline(p, scenery::sideOutline(room, at, piece.kind));
        return;
    }
    Rect local{box.x - origin.x, box.y - origin.y, box.w, box.h};
    scenery::drawPiece(p, piece.kind, local, state, piece.emoji);
    if (hover) scenery::hoverOutline(p, scenery::outline(piece.kind, local));
}

// The shapes a drawing gave for one state of what it follows, given again
// while that stays the same: a frame asks every clip's drawing, and the
// scenery's room boxes and pieces are most of a drawn room's shapes.
template <class State> class KeptDrawing {
  public:
    template <class Draw> void draw(Painter& p, const State& now, Draw&& fn) {
        if (!made_ || !(now == state_)) {
            shapes_.clear();
            Painter fresh(shapes_);
            fn(fresh);
            state_ = now;
            made_ = true;
        }
        p.add(shapes_);
    }

  private:
    State state_{};
    std::vector<plat::Shape> shapes_;
    bool made_ = false;
};

// A hotspot in a drawn room: its piece drawn in its box in the state its
// flags give (a door where it has no piece and is door-shaped), or a chevron
// to another room at the play area's edge. Over it the pointer shows the hand,
// a soft outline round the piece and its caption beside the pointer.
void defineDrawnHotspot(plat::Library& lib, const std::string& cls, const Hotspot& h) {
    ClipClass& c = lib.define(cls);
    Piece piece = h.piece;
    if (!piece.named() && h.look == HotspotLook::Doorway) piece.kind = "door";
    c.init = [caption = h.caption](Clip& k) {
        k.buttonMode = true;
        k.on(EventType::Over, "pointTo", [&k, caption](plat::Event& e) {
            k.setVar("hover", true);
            pointTo(k, caption, e.stagePos);
        });
        k.on(EventType::Out, "pointTo", [&k](plat::Event& e) {
            k.setVar("hover", false);
            pointTo(k, "", e.stagePos);
        });
        k.on(EventType::Removed, "pointTo", [&k](plat::Event& e) { pointTo(k, "", e.stagePos); });
    };
    using Look = std::pair<scenery::State, bool>; // the piece's state, the pointer over it
    c.draw = [h, piece, kept = std::make_shared<KeptDrawing<Look>>()](const Clip& k, Painter& p) {
        Rect box{0, 0, h.w, h.h};
        bool hover = k.var("hover").asBool();
        const GameMc* g = gameOf(k);
        scenery::State state = g && piece.named() ? piece.looks.in(g->data()) : scenery::State{};
        kept->draw(p, {state, hover}, [&](Painter& q) {
            if (!piece.named()) {
                Heading d = headingOf(h);
                scenery::drawChevron(q, box,
                                     d == Heading::Left    ? scenery::Chevron::Left
                                     : d == Heading::Right ? scenery::Chevron::Right
                                                           : scenery::Chevron::Down);
                if (hover) scenery::hoverOutline(q, Painter::corners(box));
                return;
            }
            drawScenePiece(q, piece, {h.x, h.y, h.w, h.h}, {h.x, h.y}, state, hover);
        });
    };
}

// A drawn scene's title: what is looked at, in a small tag at the top left.
void drawTitle(const SceneEntry& e, Painter& p) {
    const std::string& title = e.caption.empty() ? e.label : e.caption;
    double size = 20, w = std::min(fittingWidth(title, size) + 36, kPlayArea.w - 200);
    Rect box{kPlayArea.x + 14, kPlayArea.y + 12, w, 38};
    p.rect({box.x + 2, box.y + 3, box.w, box.h}, Color::rgb(0x000000, 60), {}, 0, 19).hit = false;
    p.rect(box, Color::rgb(0x15171D, 200), Color::rgb(0xFFF4C8, 70), 1, 19).hit = false;
    p.text(box, title, fittingSize(title, box.w - 28, size), kInk, plat::Align::Center, true).hit = false;
}

// An item looked at from the strip: a plain ground lit in the middle, the
// item near, large, lying on it with its shadow (unless the level draws it
// itself), and its name once, in the title tag.
void drawItemCloseUp(const LevelConfig& cfg, const SceneEntry& e, Painter& p) {
    const Rect& a = kPlayArea;
    p.radial(Painter::rounded(a, 10), {a.x + a.w / 2, a.y + a.h * 0.45}, a.w * 0.62, Color::rgb(0x4A4656),
             Color::rgb(0x17161D))
        .hit = false;
    p.rect(a, {}, Color::rgb(0x000000, 140), 2, 10).hit = false;
    if (e.itemPicture)
        for (const CloseUpRow& row : cfg.closeUps)
            if (row.label == e.label && row.itemKey.size() > 1) {
                int item = std::atoi(row.itemKey.c_str() + 1);
                Rect at{a.x + a.w / 2 - 180, a.y + 120, 360, 360};
                p.shadow(Painter::ellipsePoints({at.x + 50, at.bottom() - 26, at.w - 100, 56}),
                         Color::rgb(0x000000, 110), 18)
                    .hit = false;
                art::itemPicture(p, cfg, item, at);
                break;
            }
    drawTitle(e, p);
}

// The still ground of a drawn room: the room box in its theme, washed with
// the level's palette, and the still pieces. Takes no press. Its drawing
// follows only the pieces' states.
void defineRoomGround(plat::Library& lib, const std::string& cls, const LevelConfig& cfg,
                      const SceneEntry& e) {
    ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) {
        k.mouseEnabled = false;
        k.cacheLayer = true;
    };
    using Look = std::vector<scenery::State>; // each still piece's
    c.draw = [&e, theme = cfg.drawnTheme(e), kept = std::make_shared<KeptDrawing<Look>>()](const Clip& k,
                                                                                           Painter& p) {
        const GameMc* g = gameOf(k);
        Look states;
        for (const StillPiece& s : e.pieces)
            if (s.piece.box) states.push_back(g ? s.piece.looks.in(g->data()) : scenery::State{});
        kept->draw(p, states, [&](Painter& q) {
            if (e.kind == SceneKind::Room)
                scenery::drawRoom(q, scenery::roomBox(kPlayArea), theme);
            else
                scenery::drawNear(q, kPlayArea, theme, kCloseUpFloor);
            size_t n = 0;
            for (const StillPiece& s : e.pieces)
                if (s.piece.box) drawScenePiece(q, s.piece, *s.piece.box, {0, 0}, states[n++], false);
            drawTitle(e, q);
        });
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
    defineButton(lib, "ContinueButton", "»  Continue", Color::rgb(0x1565C0));
    defineButton(lib, "MoreButton", "★  More", Color::rgb(0x6A1B9A));
    defineButton(lib, "ResumeButton", "»  Resume", Color::rgb(0x1565C0));
    defineButton(lib, "InstButton", "?  How to play", Color::rgb(0x6A1B9A));
    defineButton(lib, "BackButton", "Start  ▶", Color::rgb(0x2E7D32));
    defineButton(lib, "PlayAgainButton", "↻  Play again", Color::rgb(0x2E7D32));
    defineButton(lib, "PauseResume", "▶  Resume", Color::rgb(0x2E7D32), 220, 64);
    // Music (frame 2: off), sound effects (frame 2: off) and pause.
    defineIconButton(lib, "MuteButton", {{"🎵"}, {"🎵", true}}, "Music");
    defineIconButton(lib, "EffectsButton", {{"🔊"}, {"🔊", true}}, "Sounds");
    defineIconButton(lib, "PauseButton", {{"⏸️"}}, "Pause");
    defineField<ClockField>(lib, "TimeText", 124, 36, 19);
    defineField<HoverName>(lib, "HoverText", StripLayout::width, 28, 16);
    defineField<PointerName>(lib, "PointerName", 100, 30, 16);
    defineText(lib, "ScoreText", 400, 60, 44, kInk, plat::Align::Center);

    // Back out of a close-up: a gold arrow pointing down, and its word.
    ClipClass& down = lib.define("DownArrow");
    down.init = [](Clip& k) { k.buttonMode = true; };
    down.draw = [](const Clip&, Painter& p) {
        p.rect({0, 0, 160, 56}, Color::rgb(0x000000, 130), Color::rgb(0xF5C451, 170), 2, 14);
        p.polygon({{22, 16}, {62, 16}, {42, 44}}, kGold, kGoldEdge, 2).hit = false;
        p.text({70, 0, 80, 56}, "Back", 22, kInk, plat::Align::Left, true).hit = false;
    };
    // Back out of a drawn close-up: a down chevron at the bottom centre.
    ClipClass& chevron = lib.define("DownChevron");
    chevron.init = [](Clip& k) {
        k.buttonMode = true;
        k.on(EventType::Over, "pointTo", [&k](plat::Event&) { k.setVar("hover", true); });
        k.on(EventType::Out, "pointTo", [&k](plat::Event&) { k.setVar("hover", false); });
    };
    chevron.draw = [](const Clip& k, Painter& p) {
        Rect box{0, 0, kDownChevron.w, kDownChevron.h};
        scenery::drawChevron(p, box, scenery::Chevron::Down);
        if (k.var("hover").asBool()) scenery::hoverOutline(p, Painter::corners(box));
    };
    // Leave an item close-up: a red disc with a white cross.
    ClipClass& close = lib.define("CloseButton");
    close.init = [](Clip& k) { k.buttonMode = true; };
    close.draw = [](const Clip&, Painter& p) {
        p.circle(22, 22, 22, Color::rgb(0xC62828), Color::rgb(0xFFFFFF), 2.5);
        p.line({13, 13}, {31, 31}, Color::rgb(0xFFFFFF), 5).hit = false;
        p.line({31, 13}, {13, 31}, Color::rgb(0xFFFFFF), 5).hit = false;
    };

    // The pause cover: idle on frame 1, up on frame 2 with its resume button.
    ClipClass& pause = lib.define("PauseCover", 2);
    pause.children = {{"PauseResume", "MC", 2, 2, 530, 412}};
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
        // The whole stage is covered (and takes every press); a card in its middle.
        p.rect({0, 0, plat::kStageWidth, plat::kStageHeight}, Color::rgb(0x0B0D12, 215));
        p.rect({426, 168, 428, 340}, kShade, kFrame, 4, 16).hit = false;
        p.picture({600, 190, 80, 80}, "⏸️").hit = false;
        p.text({426, 280, 428, 56}, "Paused", 44, kInk, plat::Align::Center, true).hit = false;
        p.text({426, 338, 428, 30}, "The clock waits for you.", 18, kMuted).hit = false;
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
        if (const GameMc* g = gameOf(k)) v = g->data().volumse;
        p.circle(200 * v, 0, 10, kInk);
    };

    // The strip: a window, a container that scrolls inside it, 49 slots.
    ClipClass& slotCls = lib.define("containermc", items);
    slotCls.scripts[1] = [](Clip& c) { c.stop(); };
    // A slot: its item's pictogram on a tile, the name beneath.
    slotCls.draw = [&cfg](const Clip& c, Painter& p) {
        double h = StripLayout::tile / 2;
        p.rect({-h, -h, StripLayout::tile, StripLayout::tile}, kTile, kTileEdge, 2, 8);
        // A name on two lines leaves the picture less room above it.
        TileName name = tileName(cfg.nameOf(c.currentFrame()), StripLayout::tile - 10, 13, 10, 11);
        bool two = name.lines.size() > 1;
        art::itemPicture(p, cfg, c.currentFrame(),
                         two ? Rect{-20, -h + 4, 40, 40} : Rect{-24, -h + 5, 48, 48});
        double top = two ? h - 34 : h - 23, lineH = two ? 15 : 20;
        for (const std::string& line : name.lines) {
            p.text({-h + 3, top, StripLayout::tile - 6, lineH}, line, name.size, kDark, plat::Align::Center,
                   true)
                .hit = false;
            top += lineH;
        }
    };
    ClipClass& container = lib.define("mcContainer");
    // The empty places, faint, in the rows the window shows.
    container.draw = [](const Clip& c, Painter& p) {
        int first = std::max(0, static_cast<int>(std::floor(-c.y / StripLayout::pitch)));
        int last = static_cast<int>(std::ceil((StripLayout::window - c.y) / StripLayout::pitch));
        for (int n = first * StripLayout::columns + 1; n <= std::min(kSlots, last * StripLayout::columns);
             ++n) {
            double top = StripLayout::tileTop(n);
            double left = ((n - 1) % StripLayout::columns) * StripLayout::pitch +
                          (StripLayout::pitch - StripLayout::tile) / 2;
            p.rect({left, top, StripLayout::tile, StripLayout::tile}, Color::rgb(0xFFFFFF, 8),
                   Color::rgb(0xFFFFFF, 28), 1.5, 8)
                .hit = false;
        }
    };
    for (int n = 1; n <= kSlots; ++n) {
        int col = (n - 1) % StripLayout::columns, row = (n - 1) / StripLayout::columns;
        container.children.push_back({"containermc", "i" + std::to_string(n), 1, 1,
                                      col * StripLayout::pitch + StripLayout::pitch / 2,
                                      row * StripLayout::pitch + StripLayout::pitch / 2});
    }
    ClipClass& content = lib.define("mcContent");
    content.children = {{"mcContainer", "mcContainer", 1, 1}};
    // The window: slots scrolled out of it are neither drawn nor pressed.
    content.init = [](Clip& k) { k.clipRect = Rect{0, 0, StripLayout::width, StripLayout::window}; };
    content.draw = [](const Clip&, Painter& p) {
        p.rect({0, 0, StripLayout::width, StripLayout::window}, Color::rgb(0x1A1E28), {}, 0, 7);
    };
    ClipClass& bar = lib.define("StripScroll");
    bar.make = [] { return std::make_shared<plat::ScrollBar>(); };
    bar.init = [](Clip& k) {
        auto& s = static_cast<plat::ScrollBar&>(k);
        s.length = StripLayout::window;
        s.thickness = StripLayout::barThickness;
        s.thumbLength = StripLayout::barThumb;
    };

    // The flyer: one frame per item.
    ClipClass& flyer = lib.define("tweenMc", items);
    flyer.scripts[1] = [](Clip& c) { c.stop(); };
    flyer.draw = [&cfg](const Clip& c, Painter& p) {
        art::itemPicture(p, cfg, c.currentFrame(), {-50, -50, 100, 100});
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
        bool drawn = !cfg.themeOf(e).empty() && (e.kind == SceneKind::Room || e.kind == SceneKind::CloseUp);
        if (drawn) {
            defineRoomGround(lib, "ground:" + e.label, cfg, e);
            scene.children.push_back({"ground:" + e.label, "", f, f, 0, 0});
        }
        for (const Hotspot& h : e.hotspots) {
            const SceneEntry* to = cfg.scene(h.target());
            bool toCloseUp = to && to->kind != SceneKind::Room && to->kind != SceneKind::Page;
            if (drawn)
                defineDrawnHotspot(lib, hotspotClass(e.label, h.name), h);
            else
                defineHotspot(lib, hotspotClass(e.label, h.name), h, toCloseUp);
            scene.children.push_back({hotspotClass(e.label, h.name), h.name, f, f, h.x, h.y});
        }
        for (const Prop& pr : e.props)
            scene.children.push_back({pr.className, pr.name, f, f, pr.x, pr.y});
        if (e.kind == SceneKind::CloseUp && drawn)
            scene.children.push_back({"DownChevron", "downbtn", f, f, kDownChevron.x, kDownChevron.y});
        else if (e.kind == SceneKind::CloseUp)
            scene.children.push_back({"DownArrow", "downbtn", f, f, 462, 638});
        if (e.kind == SceneKind::ItemCloseUp)
            scene.children.push_back({"CloseButton", "closeBtn", f, f, 1012, 20});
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
            {"StripScroll", "scrollBar", gameFrame, to, StripLayout::barX, StripLayout::y},
            {"TimeText", "timeText", gameFrame, to, StripLayout::x, 22},
            {"HoverText", "txtObject", gameFrame, to, StripLayout::x,
             StripLayout::y + StripLayout::window + 7},
            {"MuteButton", "btnMute", gameFrame, to, StripLayout::x, 658},
            {"EffectsButton", "effectsoundbtn", gameFrame, to, StripLayout::x + 62, 658},
            {"PauseButton", "pausebut", gameFrame, to, StripLayout::x + 124, 658},
            {"PointerName", "pointerName", gameFrame, to, 0, 0},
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
        if (e.kind == SceneKind::Page) {
            if (pageTheme(cfg).empty())
                drawPage(cfg, e, p);
            else
                drawPageRoom(cfg, e, p);
            return;
        }
        if (e.kind == SceneKind::ItemCloseUp)
            drawItemCloseUp(cfg, e, p);
        else if (cfg.themeOf(e).empty())
            drawPanel(e, p);
        drawSidebar(p);
    };
}

} // namespace engine
