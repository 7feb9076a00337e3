#include "platform/scrollbar.h"

#include "platform/stage.h"

#include <algorithm>

namespace plat {

ScrollBar::ScrollBar() {
    buttonMode = true;
    on(EventType::Press, "scrollPress", [this](Event& e) { pressAt(e.stagePos); });
    on(EventType::Added, "scrollAdded", [this](Event&) {
        // Follow the pointer on the whole stage while the thumb is held.
        Stage* s = stage();
        if (!s) return;
        s->root().on(
            EventType::Tick, "scrollDrag" + std::to_string(reinterpret_cast<uintptr_t>(this)),
            [this](Event&) {
                Stage* st = stage();
                if (!grabbing_ || !st) return;
                if (!st->pointerIsDown()) {
                    grabbing_ = false;
                    return;
                }
                dragTo(st->pointer());
            },
            this);
    });
}

void ScrollBar::setFraction(double f) {
    fraction_ = std::clamp(f, 0.0, 1.0);
    if (Stage* s = stage()) s->markDirty();
}

void ScrollBar::draw(Painter& p) const {
    double w = horizontal ? length : thickness, h = horizontal ? thickness : length;
    p.rect({0, 0, w, h}, Color::rgb(0x2A2F3A, 200), Color::rgb(0x11141A), 1, thickness / 2);
    double travel = std::max(0.0, length - thumbLength);
    double pos = travel * fraction_;
    Rect thumb = horizontal ? Rect{pos, 0, thumbLength, thickness} : Rect{0, pos, thickness, thumbLength};
    p.rect(thumb, Color::rgb(0xC8CEDA), Color::rgb(0x6B7280), 1, thickness / 2);
}

void ScrollBar::pressAt(Point stagePos) {
    Point local = stageToLocal(stagePos);
    double along = horizontal ? local.x : local.y;
    double travel = std::max(0.0, length - thumbLength);
    double pos = travel * fraction_;
    if (along >= pos && along <= pos + thumbLength) {
        grabOffset_ = along - pos;
    } else {
        // A press on the track centres the thumb there.
        grabOffset_ = thumbLength / 2;
        dragTo(stagePos);
    }
    grabbing_ = true;
}

void ScrollBar::dragTo(Point stagePos) {
    Point local = stageToLocal(stagePos);
    double along = (horizontal ? local.x : local.y) - grabOffset_;
    double travel = std::max(1.0, length - thumbLength);
    double f = std::clamp(along / travel, 0.0, 1.0);
    if (f == fraction_) return;
    fraction_ = f;
    if (Stage* s = stage()) s->markDirty();
    if (onScroll) onScroll(fraction_);
    Event e{EventType::Change};
    e.value = fraction_;
    e.target = this;
    dispatchHere(e);
}

} // namespace plat
