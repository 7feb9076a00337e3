// The room box, the themes and the library of drawn pieces.

#include "engine/scenery.h"

#include <algorithm>
#include <cmath>

namespace engine::scenery {

namespace {

using plat::Pattern;

std::vector<Theme> makeThemes() {
    auto make = [](std::string name, Pattern wall, Pattern floor, uint32_t ceiling, uint32_t skirting,
                   Light light) {
        Theme t;
        t.name = std::move(name);
        t.wall = wall;
        t.floor = floor;
        t.ceiling = Color::rgb(ceiling);
        t.skirting = Color::rgb(skirting);
        t.light = light;
        return t;
    };
    using K = Pattern::Kind;
    return {
        make("study", {K::Stripes, Color::rgb(0x7A5C43), Color::rgb(0x836349), 18, 0, true},
             {K::Planks, Color::rgb(0x5B3A22), Color::rgb(0x4A2E1A), 40, 2, false}, 0x4E3B2C, 0x3A2616,
             Light::Window),
        make("hall", {K::Dots, Color::rgb(0x6E7F6A), Color::rgb(0x7D8F78), 28, 3},
             {K::Tiles, Color::rgb(0x8C8378), Color::rgb(0x6E665C), 60, 2}, 0x55604F, 0x3C4436, Light::Lamp),
    };
}

} // namespace

const std::vector<Theme>& themes() {
    static const std::vector<Theme> all = makeThemes();
    return all;
}

const Theme& theme(const std::string& name) {
    for (const Theme& t : themes())
        if (t.name == name) return t;
    return themes().front();
}

Point RoomBox::onFloor(double across, double depth) const {
    double l = back.x + (area.x - back.x) * depth, r = back.right() + (area.right() - back.right()) * depth;
    return {l + (r - l) * across, back.bottom() + (area.bottom() - back.bottom()) * depth};
}

double RoomBox::scaleAt(double depth) const {
    return 1 + depth * (area.w / back.w - 1) * 0.5;
}

RoomBox roomBox(Rect area) {
    RoomBox b;
    b.area = area;
    b.back = {area.x + area.w * 0.1, area.y + area.h * 0.1, area.w * 0.8, area.h * 0.62};
    b.ceiling = area.y + area.h * 0.04;
    return b;
}

void drawRoom(Painter& p, const RoomBox& b, const Theme& t) {
    const Rect& a = b.area;
    const Rect& w = b.back;
    p.polygon(Painter::corners(a), t.ceiling).hit = false;
    p.polygon({{a.x, a.y}, {w.x, w.y}, {w.x, w.bottom()}, {a.x, a.bottom()}}, t.wall.mark).hit = false;
    p.polygon({{a.right(), a.y}, {w.right(), w.y}, {w.right(), w.bottom()}, {a.right(), a.bottom()}},
              t.wall.mark)
        .hit = false;
    p.pattern(Painter::corners(w), t.wall).hit = false;
    p.pattern({{w.x, w.bottom()}, {w.right(), w.bottom()}, {a.right(), a.bottom()}, {a.x, a.bottom()}},
              t.floor)
        .hit = false;
    p.rect({w.x, w.bottom() - 10, w.w, 10}, t.skirting).hit = false;
}

void drawNear(Painter& p, Rect area, const Theme& t, double floorY) {
    p.pattern(Painter::corners({area.x, area.y, area.w, floorY - area.y}), t.wall).hit = false;
    p.pattern(Painter::corners({area.x, floorY, area.w, area.bottom() - floorY}), t.floor).hit = false;
}

bool known(const std::string&) {
    return false;
}

const Kind& kind(const std::string&) {
    static const Kind generic{"box", 100, 100, Place::Floor, 0};
    return generic;
}

std::vector<std::string> kinds() {
    return {};
}

void drawPiece(Painter& p, const std::string&, Rect box, const State&, const std::string& emoji) {
    p.rect(box, Color::rgb(0x000000, 1));
    p.shadow(
        Painter::ellipsePoints({box.x + box.w * 0.1, box.bottom() - box.h * 0.08, box.w * 0.8, box.h * 0.1}),
        Color::rgb(0x000000, 80), 6);
    if (!emoji.empty()) p.picture({box.x, box.y, box.w, box.h * 0.92}, emoji).hit = false;
}

std::vector<Point> outline(const std::string&, Rect box) {
    return Painter::corners(box);
}

void hoverOutline(Painter& p, const std::vector<Point>& pts) {
    if (pts.size() < 3) return;
    for (size_t i = 0; i < pts.size(); ++i)
        p.line(pts[i], pts[(i + 1) % pts.size()], Color::rgb(0xFFF4C8, 150), 3).hit = false;
}

void drawChevron(Painter& p, Rect box, Chevron d) {
    p.rect(box, Color::rgb(0x000000, 60), {}, 0, std::min(box.w, box.h) / 4);
    double cx = box.x + box.w / 2, cy = box.y + box.h / 2, s = std::min(box.w, box.h) * 0.3;
    std::vector<Point> pts;
    if (d == Chevron::Left)
        pts = {{cx + s * 0.5, cy - s}, {cx - s * 0.5, cy}, {cx + s * 0.5, cy + s}};
    else if (d == Chevron::Right)
        pts = {{cx - s * 0.5, cy - s}, {cx + s * 0.5, cy}, {cx - s * 0.5, cy + s}};
    else
        pts = {{cx - s, cy - s * 0.5}, {cx, cy + s * 0.5}, {cx + s, cy - s * 0.5}};
    p.line(pts[0], pts[1], Color::rgb(0xFFFFFF, 200), 6).hit = false;
    p.line(pts[1], pts[2], Color::rgb(0xFFFFFF, 200), 6).hit = false;
}

} // namespace engine::scenery
