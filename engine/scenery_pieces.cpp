// The library of drawn pieces.

#include "engine/scenery.h"

#include "engine/scenery_draw.h"

namespace engine::scenery {

using namespace draw;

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

Rect inside(const std::string&, Rect box) {
    return box;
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
