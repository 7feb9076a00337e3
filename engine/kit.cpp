#include "engine/kit.h"

#include "engine/families/clue_flag.h"
#include "engine/game_mc.h"
#include "engine/level.h"

#include <algorithm>
#include <optional>

namespace engine {

std::string readLevelTitle(const LevelMaker& make) {
    LevelConfig c;
    plat::Library lib;
    make(c, lib);
    return c.title;
}

std::string levelModuleName(int number) {
    return "level-" + std::to_string(number);
}

namespace kit {

SceneEntry page(std::string label) {
    return {.label = std::move(label), .kind = SceneKind::Page};
}

std::vector<SceneEntry> startPages() {
    return {page("start"), page("inst"), page("game")};
}

SceneEntry room(std::string label, std::string caption, std::string theme) {
    return {.label = std::move(label),
            .kind = SceneKind::Room,
            .caption = std::move(caption),
            .theme = std::move(theme)};
}

SceneEntry closeUp(std::string label, std::string caption, std::string back, std::vector<Prop> props) {
    return {.label = std::move(label),
            .kind = SceneKind::CloseUp,
            .caption = std::move(caption),
            .backFrame = std::move(back),
            .props = std::move(props)};
}

Prop centred(std::string className, std::string name, double w, double h) {
    return {std::move(className), std::move(name), 542 - w / 2, 360 - h / 2 - 20};
}

SceneEntry pickUpCloseUp(std::string label, std::string caption, std::string back, const ScenePickUp& pickUp,
                         std::string emoji) {
    SceneEntry e = closeUp(std::move(label), std::move(caption), std::move(back));
    e.furniture = {{std::move(emoji), 280, 250, 150, ""}};
    addPickUp(e, pickUp, 640, 320);
    return e;
}

SceneEntry clueCloseUp(std::string label, std::string caption, std::string back, std::string noteClass,
                       std::string flag, double w, double h) {
    SceneEntry e = closeUp(std::move(label), std::move(caption), std::move(back),
                           {centred(std::move(noteClass), "note", w, h)});
    addClueToScene(e, std::move(flag));
    return e;
}

SceneEntry itemCloseUp(std::string label, std::string caption, std::vector<Prop> props) {
    return {.label = std::move(label),
            .kind = SceneKind::ItemCloseUp,
            .caption = std::move(caption),
            .records = false,
            .writesSaved = false,
            .props = std::move(props),
            .itemPicture = false};
}

void blanksTo(std::vector<SceneEntry>& scenes, int count) {
    while (static_cast<int>(scenes.size()) < count)
        scenes.push_back(page(""));
}

void addDoorway(SceneEntry& room, const Doorway& doorway, const DoorwayGrid& grid, int column, int row) {
    double x = grid.x + grid.dx * column, y = grid.y + grid.dy * row;
    room.furniture.push_back({doorway.emoji, x + grid.emojiDx, y, grid.emojiSize, ""});
    room.hotspots.push_back({.name = doorway.name,
                             .x = x,
                             .y = y + grid.arrowDy,
                             .w = grid.w,
                             .h = grid.h,
                             .look = HotspotLook::Arrow,
                             .caption = doorway.caption});
}

void addDoorways(SceneEntry& room, const std::vector<Doorway>& doorways, const DoorwayGrid& grid) {
    int perRow = grid.perRow > 0 ? grid.perRow : 1;
    for (size_t k = 0; k < doorways.size(); ++k)
        addDoorway(room, doorways[k], grid, static_cast<int>(k) % perRow, static_cast<int>(k) / perRow);
}

Hotspot arrow(std::string name, Side side, std::string caption) {
    double x = side == Side::Left ? 40.0 : side == Side::Right ? 890.0 : 465.0;
    return {.name = std::move(name),
            .x = x,
            .y = 580,
            .w = 160,
            .h = 70,
            .look = HotspotLook::Arrow,
            .caption = std::move(caption)};
}

Hotspot door(std::string name, double x, double y, std::string caption, double w, double h,
             std::string piece) {
    Hotspot d{.name = std::move(name), .x = x, .y = y, .w = w, .h = h, .caption = std::move(caption)};
    if (!piece.empty()) d.piece = {.kind = std::move(piece), .box = plat::Rect{x, y, w, h}};
    return d;
}

const Hotspot* hotspot(const SceneEntry& scene, const std::string& name) {
    for (const Hotspot& h : scene.hotspots)
        if (h.name == name) return &h;
    return nullptr;
}

// ---------------------------------------------------------------- laying out a drawn room

namespace {

using plat::Rect;
using scenery::Place;

constexpr double kGap = 14;        // between two pieces side by side
constexpr double kWallMargin = 12; // between a hung piece and the wall's edges

// One piece to place: where its box is written back, what it stands on.
struct Placing {
    Piece* piece;
    Hotspot* hotspot; // null: a still piece
    std::string name;
    Place place;
};

// Where a way to another room stands in a drawn room: a chevron at the play
// area's left or right edge, or (a way back) at the bottom centre.
Rect wayBox(const Hotspot& h) {
    double cx = h.x + h.w / 2;
    if (cx < kPlayArea.x + kPlayArea.w * 0.2) return scenery::wayAtEdge(kPlayArea, true);
    if (cx > kPlayArea.x + kPlayArea.w * 0.8) return scenery::wayAtEdge(kPlayArea, false);
    return kDownChevron;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() - 0.5 && b.x < a.right() - 0.5 && a.y < b.bottom() - 0.5 && b.y < a.bottom() - 0.5;
}

class Layout {
  public:
    Layout(SceneEntry& room, const std::vector<Rect>& keepClear)
        : box_(scenery::roomBox(kPlayArea)), clear_(keepClear) {
        for (Hotspot& h : room.hotspots)
            if (h.piece.named()) all_.push_back({&h.piece, &h, h.name, h.piece.where()});
        for (StillPiece& s : room.pieces)
            all_.push_back({&s.piece, nullptr, s.name, s.piece.where()});
        // The title's tag and the ways at the edges stay clear.
        clear_.push_back({kPlayArea.x, kPlayArea.y, 420, 64});
        for (Hotspot& h : room.hotspots) {
            if (h.piece.named()) continue;
            if (h.look == HotspotLook::Arrow && h.name.find("zoom") == std::string::npos) {
                Rect to = wayBox(h);
                h.x = to.x, h.y = to.y, h.w = to.w, h.h = to.h;
            }
            clear_.push_back({h.x, h.y, h.w, h.h});
        }
    }

    void run() {
        for (Placing& p : all_)
            if (p.piece->box) placed_.push_back({*p.piece->box, &p});
        row(Place::Floor);
        onPieces();
        row(Place::BackWall);
        side(Place::LeftWall);
        side(Place::RightWall);
        onPieces();
        for (Placing& p : all_) {
            if (!p.piece->box) p.piece->box = Rect{box_.back.x, box_.floorY() - 40, 40, 40};
            if (p.hotspot) {
                const Rect& b = *p.piece->box;
                p.hotspot->x = b.x, p.hotspot->y = b.y, p.hotspot->w = b.w, p.hotspot->h = b.h;
            }
        }
    }

  private:
    struct Placed {
        Rect box;
        const Placing* who;
    };

    // The piece `p` stands on, or null.
    const Placing* parentOf(const Placing& p) const {
        if (p.place != Place::OnPiece) return nullptr;
        for (const Placing& q : all_)
            if (q.name == p.piece->on && &q != &p) return &q;
        return nullptr;
    }
    bool standsOn(const Placing* a, const Placing* b) const {
        for (const Placing* q = parentOf(*a); q; q = parentOf(*q))
            if (q == b) return true;
        return false;
    }

    bool fits(const Rect& r, const Placing& p) const {
        if (r.x < kPlayArea.x || r.right() > kPlayArea.right() || r.y < kPlayArea.y ||
            r.bottom() > kPlayArea.bottom())
            return false;
        // A piece on a side wall is seen larger than its box, and must keep clear where it is seen.
        bool onSide = p.place == Place::LeftWall || p.place == Place::RightWall;
        Rect seen =
            onSide ? scenery::seenOnSideWall(box_, scenery::wallSpotOf(box_, p.place == Place::LeftWall, r))
                   : r;
        for (const Rect& c : clear_)
            if (overlaps(seen, c)) return false;
        for (const Placed& q : placed_)
            if (overlaps(r, q.box) && !standsOn(&p, q.who) && !standsOn(q.who, &p)) return false;
        return true;
    }

    // The free x nearest `x` for a box of `w` by `h` at `y`, between `lo` and
    // `hi`; nullopt when there is none.
    std::optional<double> nearestFree(const Placing& p, double x, double y, double w, double h, double lo,
                                      double hi) const {
        for (double d = 0; d <= hi - lo; d += 4)
            for (double cand : {x + d, x - d})
                if (cand >= lo && cand + w <= hi && fits({cand, y, w, h}, p)) return cand;
        return std::nullopt;
    }

    // Sets the piece at the free place nearest its wish, shrinking it until one
    // is found; `at` gives its box at a scale and x.
    void settle(Placing& p, double wishX, double lo, double hi,
                const std::function<Rect(double, double)>& at) {
        double scale = 1;
        for (int tries = 0; tries < 12; ++tries, scale *= 0.88) {
            Rect r = at(scale, wishX);
            if (auto x = nearestFree(p, r.x, r.y, r.w, r.h, lo, hi)) {
                r.x = *x;
                p.piece->box = r;
                placed_.push_back({r, &p});
                return;
            }
        }
        p.piece->box = at(scale, wishX);
        placed_.push_back({*p.piece->box, &p});
    }

    // The floor pieces, or the hung ones, in a row across the back wall, side
    // by side in table order with even gaps, shrunk to fit together.
    void row(Place place) {
        std::vector<Placing*> ps;
        for (Placing& p : all_)
            if (p.place == place && !p.piece->box) ps.push_back(&p);
        if (ps.empty()) return;
        const Rect& wall = box_.back;
        auto size = [&](const Placing& p) {
            const scenery::Kind& k = scenery::kind(p.piece->kind);
            double s = place == Place::Floor ? box_.scaleAt(p.piece->depth) : 1;
            double w = k.w * s, h = k.h * s;
            if (place == Place::BackWall) {
                double room = wall.h * 0.62; // hung pieces keep above the tall furniture's tops
                if (h > room) w *= room / h, h = room;
            } else if (h > wall.h + (box_.floorY() - wall.y) * p.piece->depth) {
                double fit = wall.h * 0.96;
                if (h > fit) w *= fit / h, h = fit;
            }
            return std::pair{w, h};
        };
        double total = 0;
        for (Placing* p : ps)
            total += size(*p).first;
        // The stretches of the wall the row may use: what stands there already
        // (placed by hand, kept clear) cuts it.
        double band0 = place == Place::Floor ? box_.floorY() - wall.h * 0.5 : wall.y + wall.h * 0.1;
        double band1 = place == Place::Floor ? box_.floorY() : wall.y + wall.h * 0.62;
        std::vector<std::pair<double, double>> free = {{wall.x + kWallMargin, wall.right() - kWallMargin}};
        auto cut = [&](const Rect& r) {
            if (r.bottom() <= band0 || r.y >= band1) return;
            std::vector<std::pair<double, double>> next;
            for (auto [a, b] : free) {
                if (r.x > a) next.push_back({a, std::min(b, r.x - kGap)});
                if (r.right() < b) next.push_back({std::max(a, r.right() + kGap), b});
            }
            free.clear();
            for (auto seg : next)
                if (seg.second - seg.first > 24) free.push_back(seg);
        };
        for (const Placed& q : placed_)
            cut(q.box);
        for (const Rect& r : clear_)
            cut(r);
        if (free.empty()) free = {{wall.x + kWallMargin, wall.right() - kWallMargin}};
        double length = 0;
        for (auto [a, b] : free)
            length += b - a;
        double n = static_cast<double>(ps.size());
        double shrink = std::min(1.0, (length - kGap * (n + 1)) / total);
        double gap = (length - total * shrink) / (n + static_cast<double>(free.size()));
        size_t seg = 0;
        double x = free[0].first + gap / 2;
        for (Placing* p : ps) {
            auto [w0, h0] = size(*p);
            while (seg + 1 < free.size() && x + w0 * shrink > free[seg].second)
                x = free[++seg].first + gap / 2;
            double wish = x;
            x += w0 * shrink + gap;
            double depth = p->piece->depth;
            if (place == Place::Floor) {
                plat::Point foot = box_.onFloor(0.5, depth);
                double lo = box_.onFloor(0, depth).x, hi = box_.onFloor(1, depth).x;
                wish = lo + (wish - wall.x) * (hi - lo) / wall.w;
                settle(*p, wish, lo, hi, [=](double s, double atX) {
                    double w = w0 * shrink * s, h = h0 * shrink * s;
                    return Rect{atX, foot.y - h, w, h};
                });
            } else {
                double top = wall.y + kWallMargin, bottom = box_.floorY() - 16;
                settle(*p, wish, wall.x + kWallMargin, wall.right() - kWallMargin, [=](double s, double atX) {
                    double w = w0 * shrink * s, h = h0 * shrink * s;
                    double y = std::clamp(wall.y + wall.h * 0.36 - h / 2, top, std::max(top, bottom - h));
                    return Rect{atX, y, w, h};
                });
            }
        }
    }

    // The pieces standing on pieces already placed, spread along their tops
    // (and on those, in turn).
    void onPieces() {
        for (int pass = 0; pass < 4; ++pass)
            onPlaced();
    }
    void onPlaced() {
        for (Placing& p : all_) {
            if (p.place != Place::OnPiece || p.piece->box) continue;
            const Placing* under = parentOf(p);
            if (!under || !under->piece->box) continue;
            const Rect& u = *under->piece->box;
            std::vector<const Placing*> mates;
            for (const Placing& q : all_)
                if (q.place == Place::OnPiece && parentOf(q) == under) mates.push_back(&q);
            size_t k = static_cast<size_t>(std::find(mates.begin(), mates.end(), &p) - mates.begin());
            const scenery::Kind& kind = scenery::kind(p.piece->kind);
            double s = u.h / std::max(1.0, scenery::kind(under->piece->kind).h);
            double w0 = kind.w * s, h0 = kind.h * s;
            double each = u.w * 0.86 / static_cast<double>(mates.size());
            if (w0 > each) h0 *= each / w0, w0 = each;
            double footY = u.y + u.h * scenery::kind(under->piece->kind).topAt;
            double wish = u.x + u.w * 0.07 + each * (static_cast<double>(k) + 0.5) - w0 / 2;
            settle(p, wish, u.x, u.right(), [=](double sc, double atX) {
                double w = w0 * sc, h = h0 * sc;
                return Rect{atX, footY - h, w, h};
            });
        }
    }

    // Pieces on a side wall: down the wall's middle, above the way at its edge.
    void side(Place place) {
        const Rect& a = box_.area;
        const Rect& wall = box_.back;
        double l = place == Place::LeftWall ? a.x : wall.right();
        double r = place == Place::LeftWall ? wall.x : a.right();
        double y = wall.y + 10;
        for (Placing& p : all_) {
            if (p.place != place || p.piece->box) continue;
            const scenery::Kind& k = scenery::kind(p.piece->kind);
            double w = std::min(k.w, (r - l) * 0.72), h = k.h * w / k.w;
            settle(p, l + (r - l - w) / 2, l, r, [&](double s, double atX) {
                return Rect{atX + w * (1 - s) / 2, y, w * s, h * s};
            });
            if (p.piece->box) y = p.piece->box->bottom() + kGap;
        }
    }

    scenery::RoomBox box_;
    std::vector<Rect> clear_;
    std::vector<Placing> all_;
    std::vector<Placed> placed_;
};

} // namespace

void layOut(SceneEntry& room, const std::vector<plat::Rect>& keepClear) {
    Layout(room, keepClear).run();
}

namespace {

std::string partName(int item) {
    return "pt" + std::to_string(item);
}

} // namespace

void defineScenePickUp(plat::Library& lib, const ScenePickUp& pu) {
    definePickUp(lib, pu.holderClass,
                 {.item = pu.item,
                  .flag = pu.flag,
                  .part = pu.part,
                  .handler = pu.handler,
                  .size = pu.size,
                  .lying = pu.lying});
    defineRoomCopy(lib, pu);
}

void defineRoomCopy(plat::Library& lib, const ScenePickUp& pu) {
    if (pu.copyClass.empty()) return;
    const int item = pu.item;
    const std::string flag = pu.flag;
    plat::ClipClass& part = lib.define(pu.copyClass + ".part");
    part.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    // The thing lying in the room, itself: without the badge that tells it apart in the strip.
    part.draw = [item](const plat::Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(c);
        if (g) art::Decor(p).picture({-22, -22, 44, 44}, g->config().emojiOf(item));
    };
    plat::ClipClass& copy = lib.define(pu.copyClass);
    copy.init = [](plat::Clip& k) { k.mouseEnabled = false, k.mouseChildren = false; };
    const std::string name = pu.part.empty() ? partName(item) : pu.part;
    copy.children = {{pu.copyClass + ".part", name, 1, 1, 0, 0}};
    // Every showing of the room hides the copy of a pick-up already taken.
    copy.scripts[1] = [item, flag, name](plat::Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        plat::ClipPtr pt = c.child(name);
        if (!g || !pt) return;
        pt->visible = !g->flag(flag.empty() ? g->config().takenFlagOf(item) : flag);
    };
}

void addPickUp(SceneEntry& closeUp, const ScenePickUp& pu, double x, double y) {
    closeUp.props.push_back({pu.holderClass, pu.name, x, y});
}

void addRoomCopy(SceneEntry& room, const ScenePickUp& pu, const std::string& doorway, CopyPlace place) {
    const Hotspot* h = hotspot(room, doorway);
    double x = 0, y = 0;
    if (h && h->piece.box) {
        // Lying where a thing found there lies on the piece, a little to one side.
        Rect at = scenery::inside(h->piece.kind, *h->piece.box);
        x = at.x + at.w * 0.7, y = at.bottom() - 20;
        room.props.push_back({.className = pu.copyClass, .x = x, .y = y, .unwired = true});
        return;
    }
    if (h && place == CopyPlace::Beside) x = h->x + 128, y = h->y - 78;
    if (h && place == CopyPlace::Inside) x = h->x + h->w / 2, y = h->y + h->h * 0.6;
    room.props.push_back({.className = pu.copyClass, .x = x, .y = y, .unwired = true});
}

Piece standing(std::string kind, double depth, PieceLooks looks) {
    return {
        .kind = std::move(kind), .place = scenery::Place::Floor, .depth = depth, .looks = std::move(looks)};
}

Piece hung(std::string kind, PieceLooks looks) {
    return {.kind = std::move(kind), .place = scenery::Place::BackWall, .looks = std::move(looks)};
}

Piece onSideWall(std::string kind, scenery::Place side, PieceLooks looks) {
    return {.kind = std::move(kind), .place = side, .looks = std::move(looks)};
}

Piece onTop(std::string kind, std::string under, PieceLooks looks) {
    return {.kind = std::move(kind),
            .place = scenery::Place::OnPiece,
            .on = std::move(under),
            .looks = std::move(looks)};
}

Piece opensWith(Piece piece, std::string flag) {
    piece.looks.open = std::move(flag);
    return piece;
}

std::string zoomLabel(int n) {
    return "zoom" + std::to_string(n);
}

size_t doorwaysIn(const std::vector<Spot>& spots, const std::string& room) {
    size_t n = 0;
    for (const Spot& s : spots)
        if (s.zoom && s.doorway && s.room == room) ++n;
    return n;
}

SceneEntry spotRoom(std::string label, std::string caption, const std::vector<Spot>& spots,
                    const DoorwayGrid& grid, const PickUpOf& pickUpOf) {
    SceneEntry r = room(std::move(label), std::move(caption));
    std::vector<Doorway> doors;
    for (const Spot& s : spots)
        if (s.zoom && s.doorway && s.room == r.label)
            doors.push_back({zoomLabel(s.zoom), s.caption, s.emoji});
    addDoorways(r, doors, grid);
    for (const Spot& s : spots) {
        if (!s.zoom || !s.doorway || s.room != r.label || !s.pickUp) continue;
        const ScenePickUp& pu = pickUpOf(s.pickUp);
        if (!pu.copyClass.empty()) addRoomCopy(r, pu, zoomLabel(s.zoom));
    }
    return r;
}

SceneEntry spotRoom(std::string label, std::string caption, std::string theme, const std::vector<Spot>& spots,
                    const PickUpOf& pickUpOf, const std::vector<plat::Rect>& keepClear) {
    SceneEntry r = room(std::move(label), std::move(caption), std::move(theme));
    addSpots(r, spots, pickUpOf, keepClear);
    return r;
}

void addSpots(SceneEntry& r, const std::vector<Spot>& spots, const PickUpOf& pickUpOf,
              const std::vector<plat::Rect>& keepClear) {
    for (const Spot& s : spots) {
        if (!s.zoom || !s.doorway || s.room != r.label) continue;
        Hotspot h{.name = zoomLabel(s.zoom), .caption = s.caption, .piece = s.piece};
        if (h.piece.emoji.empty()) h.piece.emoji = s.emoji;
        r.hotspots.push_back(std::move(h));
    }
    layOut(r, keepClear);
    for (const Spot& s : spots) {
        if (!s.zoom || !s.doorway || s.room != r.label || !s.pickUp) continue;
        const ScenePickUp& pu = pickUpOf(s.pickUp);
        if (!pu.copyClass.empty()) addRoomCopy(r, pu, zoomLabel(s.zoom));
    }
}

SceneEntry roomInRow(const std::vector<RoomName>& row, size_t k, std::string theme,
                     std::vector<StillPiece> still, const std::vector<Spot>& spots,
                     const PickUpOf& pickUpOf) {
    SceneEntry r = room(row.at(k).label, row.at(k).caption, std::move(theme));
    r.pieces = std::move(still);
    if (k > 0) r.hotspots.push_back(arrow(row[k - 1].label, Side::Left, row[k - 1].caption));
    if (k + 1 < row.size()) r.hotspots.push_back(arrow(row[k + 1].label, Side::Right, row[k + 1].caption));
    addSpots(r, spots, pickUpOf);
    return r;
}

plat::Rect nearBox(const Piece& piece) {
    const scenery::Kind& k = scenery::kind(piece.kind);
    Place place = piece.where();
    bool hung = place == Place::BackWall || place == Place::LeftWall || place == Place::RightWall;
    double top = kPlayArea.y + 72, bottom = hung ? kCloseUpFloor - 30 : kDownChevron.y - 10;
    double s = std::min((bottom - top) / k.h, kPlayArea.w * 0.62 / k.w);
    double w = k.w * s, h = k.h * s;
    double y = hung ? top + (bottom - top - h) / 2 : bottom - h;
    return {kPlayArea.x + (kPlayArea.w - w) / 2, y, w, h};
}

Prop nearProp(std::string className, std::string name, const std::string& kind) {
    plat::Rect at = nearBox({.kind = kind});
    return {std::move(className), std::move(name), at.x, at.y};
}

SceneEntry spotCloseUp(const Spot& s, const PickUpOf& pickUpOf, double besideX) {
    SceneEntry e = closeUp(zoomLabel(s.zoom), s.caption, s.room, s.props);
    if (s.piece.named()) {
        Piece near = s.piece;
        if (near.emoji.empty()) near.emoji = s.emoji;
        near.place.reset();
        near.on.clear();
        near.box = nearBox(near);
        // Shown open so that what was found there lies in it; a piece that breaks
        // when opened (a mirror) stays whole, the find lying on it.
        near.looks.shownOpen = s.pickUp != 0 && !scenery::kind(near.kind).breaks;
        if (s.props.empty()) e.pieces.push_back({"", near});
        if (s.pickUp) {
            const ScenePickUp& pu = pickUpOf(s.pickUp);
            plat::Rect at = scenery::inside(near.kind, *near.box);
            if (s.props.empty())
                addPickUp(e, pu, at.x + at.w / 2, at.bottom() - pu.size / 2);
            else
                addPickUp(e, pu, besideX, 200);
        }
        if (!s.clue.empty()) addClueToScene(e, s.clue);
        return e;
    }
    if (s.pickUp) {
        bool beside = !s.props.empty();
        addPickUp(e, pickUpOf(s.pickUp), beside ? besideX : 480, beside ? 200 : 290);
    }
    if (!s.clue.empty()) addClueToScene(e, s.clue);
    if (e.props.empty() && !s.pickUp) e.furniture = {{s.emoji, 440, 220, 180, "Nothing here"}};
    return e;
}

void defineDoorway(plat::Library& lib, const std::string& className, plat::Rect door) {
    const plat::Rect way = scenery::inside("door", door);
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](plat::Clip& k) { k.buttonMode = true; };
    cls.draw = [way](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, way.w, way.h}, plat::Color::rgb(0xFFF3C4, 40), {}, 0, 4);
        art::Decor(p).linear(plat::Painter::rounded({0, 0, way.w, way.h}, 4), {0, 0},
                             plat::Color::rgb(0xFFF3C4, 150), {0, way.h}, plat::Color::rgb(0xC9A66B, 60));
    };
}

plat::Point doorwayAt(plat::Rect door) {
    const plat::Rect way = scenery::inside("door", door);
    return {way.x, way.y};
}

void standOnNear(SceneEntry& closeUp, const Spot& spot, const std::vector<OnNear>& rows) {
    if (closeUp.pieces.empty() || !closeUp.pieces.front().piece.box) return;
    const plat::Rect& box = *closeUp.pieces.front().piece.box;
    for (const OnNear& on : rows) {
        if (on.zoom != spot.zoom) continue;
        double foot = on.fy > 0 ? box.y + box.h * on.fy : scenery::inside(spot.piece.kind, box).bottom();
        Prop p = on.prop;
        p.x = box.x + box.w * on.fx - on.w / 2;
        p.y = foot - on.h;
        closeUp.props.push_back(std::move(p));
    }
}

void definePaper(plat::Library& lib, const std::string& className, std::string heading, double w, double h,
                 art::PaperLook look, std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(className);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [heading = std::move(heading), w, h, body = std::move(body), look](const plat::Clip&,
                                                                                plat::Painter& p) {
        art::paper(p, w, h, heading, look);
        if (body) body(p);
    };
}

void defineAnswerClue(plat::Library& lib, const std::string& className, std::string heading,
                      CycleDialSpec lock, art::AnswerPaper look) {
    plat::ClipClass& k = lib.define(className);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [heading = std::move(heading), lock = std::move(lock),
              look](const plat::Clip&, plat::Painter& p) { art::answerPaper(p, lock, heading, look); };
}

plat::Placement dropAreaOn(plat::Library& lib, const std::string& owner, const std::string& name,
                           DropAreaLook look, double x, double y, int from, int to) {
    std::string cls = owner + "." + name;
    defineDropArea(lib, cls, std::move(look));
    return {cls, name, from, to, x, y};
}

DropRuleSpec singleDrop(const SingleDrop& row) {
    return {.scene = row.scene,
            .items = {row.item},
            .guardFlag = row.flag,
            .target = row.target,
            .hitPart = row.hitPart,
            .setFlags = {row.flag}};
}

void addSingleDrops(LevelConfig& c, const std::vector<SingleDrop>& rows) {
    for (const SingleDrop& row : rows)
        c.drops.push_back(singleDrop(row));
}

std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k)
        out.push_back(prefix + std::to_string(k) + suffix);
    return out;
}

void addFlags(LevelConfig& c, const std::vector<std::string>& flags) {
    for (const std::string& f : flags) {
        c.flags.push_back({f});
        c.resetList.push_back(f);
        c.restoreList.push_back(f);
    }
}

} // namespace kit

} // namespace engine
