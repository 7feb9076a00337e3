#pragma once
// A level on the test stage of harness.h, with what the level and family tests
// do to it: reading flags, dragging strip slots onto clips, examining slots,
// and listing the sounds heard.

#include "tests/engine/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace enginetest {

// A hash of what the stage draws of a clip and everything in it: two equal
// values are one look.
inline uint64_t drawnLook(const plat::Clip& c) {
    std::vector<plat::Stage::StageShape> shapes;
    plat::Stage::collectShapes(c, shapes, false);
    plat::DrawHash h;
    for (const plat::Stage::StageShape& s : shapes) {
        h.shape(s.shape);
        h.matrix(s.m);
    }
    return h.value();
}

// The texts a clip draws itself (not its children's), in drawing order.
inline std::vector<std::string> ownTexts(const plat::Clip& c) {
    std::vector<std::string> out;
    for (const plat::Shape& s : c.shapes())
        if (s.kind == plat::ShapeKind::Text) out.push_back(s.text);
    return out;
}

// The pictures a clip and everything in it draw, in drawing order.
inline std::vector<std::string> picturesIn(const plat::Clip& c) {
    std::vector<plat::Stage::StageShape> shapes;
    plat::Stage::collectShapes(c, shapes, false);
    std::vector<std::string> out;
    for (const plat::Stage::StageShape& s : shapes)
        if (s.shape.kind == plat::ShapeKind::Picture) out.push_back(s.shape.text);
    return out;
}

struct LevelGame : Game {
    using Game::Game;

    plat::ClipPtr at(const std::string& path) { return g().find(path); }
    bool flag(const std::string& f) { return data().flag(f); }
    // The flag as the level store holds it.
    bool stored(const std::string& f) { return g().sharedobj->get(f).asBool(); }
    void set(const std::vector<const char*>& flags) {
        for (const char* f : flags)
            data().set(f, true);
    }

    // Drags the slot from its centre to the stage point p, by way of the
    // midpoint, and releases there.
    void dragSlotTo(plat::Clip& s, plat::Point p) {
        plat::Point from = s.localToStage({0, 0});
        stage->pointerDown(from);
        stage->pointerMove({(from.x + p.x) / 2, (from.y + p.y) / 2});
        stage->pointerMove(p);
        stage->pointerUp(p);
    }
    void dragSlotTo(int n, plat::Point p) { dragSlotTo(*g().slot(n), p); }
    // Drags slot n so that its centre lands on the centre of the clip at
    // `path` (moved by dx, dy), and releases.
    void dragSlotOnto(int n, const std::string& path, double dx = 0, double dy = 0) {
        plat::ClipPtr to = at(path);
        ASSERT_TRUE(to) << path;
        dragSlotTo(*g().slot(n), centreOf(*to, dx, dy));
    }
    // The same for the slot that holds `item`.
    void dragItemOnto(int item, const std::string& path) {
        plat::Clip* s = root->slotHolding(item);
        ASSERT_TRUE(s) << "item " << item << " is not in the strip";
        plat::ClipPtr to = at(path);
        ASSERT_TRUE(to) << path;
        dragSlotTo(*s, centreOf(*to));
    }
    // Presses and releases slot n (or the slot that holds `item`).
    void examineSlot(int n) { ASSERT_TRUE(tap(*g().slot(n))); }
    void examineItem(int item) {
        plat::Clip* s = root->slotHolding(item);
        ASSERT_TRUE(s) << "item " << item << " is not in the strip";
        ASSERT_TRUE(tap(*s));
    }

    // The effects heard, in order, without the music and the stops.
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const plat::SoundEvent& e : sound.history())
            if (e.name != "soundBg" && e.name != "stopall" && e.name != "stop") out.push_back(e.name);
        return out;
    }
    int heard(const std::string& name) const {
        auto v = sounds();
        return static_cast<int>(std::count(v.begin(), v.end(), name));
    }

  private:
    static plat::Point centreOf(plat::Clip& c, double dx = 0, double dy = 0) {
        plat::Rect b = c.stageBounds();
        return {b.x + b.w / 2 + dx, b.y + b.h / 2 + dy};
    }
};

} // namespace enginetest
