// How the families draw what they are: drop areas as the fittings they are,
// with an outline while an item is dragged. Every look keeps the places that
// take the pointer and the drop where they were.

#include "tests/families/family_level.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using familytest::declare;
using familytest::Play;

namespace {

bool drawsWords(const plat::Clip& c) {
    auto shapes = c.shapes();
    return std::any_of(shapes.begin(), shapes.end(),
                       [](const plat::Shape& s) { return s.kind == plat::ShapeKind::Text; });
}

// A stroke around the clip's whole box that takes nothing: the drag outline.
bool outlined(const plat::Clip& c, plat::Rect area) {
    auto shapes = c.shapes();
    return std::any_of(shapes.begin(), shapes.end(), [&](const plat::Shape& s) {
        plat::Rect b = s.bounds();
        return !s.hit && s.fill.transparent() && s.strokeWidth > 0 && b.x <= area.x + 0.5 &&
               b.right() >= area.right() - 0.5 && b.y <= area.y + 0.5 && b.bottom() >= area.bottom() - 0.5;
    });
}

// A box in close-up "zoom1" with drop areas on it, one under the other, and
// the drop rules; item 1 (the key) in slot 1.
struct AreaBox : Play {
    AreaBox(std::vector<std::pair<std::string, DropAreaLook>> areas, std::vector<DropRuleSpec> rules)
        : Play([areas, rules](LevelConfig& c, plat::Library& lib) {
              declare(c, {"box_hit"});
              plat::ClipClass& box = lib.define("Box");
              box.draw = [](const plat::Clip&, plat::Painter& pt) {
                  pt.rect({0, 0, 400, 300}, plat::Color::rgb(0x806040));
              };
              double y = 20;
              for (const auto& [name, look] : areas) {
                  box.children.push_back(kit::dropAreaOn(lib, "Box", name, look, 40, y));
                  y += look.area.h + 40;
              }
              familytest::addCloseUp(c, "zoom1", {{"Box", "box", 200, 100}});
              for (const DropRuleSpec& r : rules)
                  c.drops.push_back(dropRule(r));
          }) {
        put(1, 1);
        go("zoom1");
    }
};

} // namespace

// ---------------------------------------------------------------- drop areas

// Whatever it is drawn as, a drop area takes the pointer and the drop over its
// whole area, as the marked look does, and no kind names what fits.
TEST(DropAreaLooks, EveryKindTakesTheDropOverItsWholeAreaAndNamesNothing) {
    const std::pair<const char*, DropAreaKind> kinds[] = {
        {"marked", DropAreaKind::Marked}, {"keyhole", DropAreaKind::Keyhole}, {"slot", DropAreaKind::Slot},
        {"socket", DropAreaKind::Socket}, {"hook", DropAreaKind::Hook},       {"plate", DropAreaKind::Plate},
        {"hole", DropAreaKind::Hole}};
    const plat::Rect area{0, 0, 160, 90};
    for (auto [name, kind] : kinds) {
        DropRuleSpec rule = kit::singleDrop({"zoom1", "i1", "box_hit", "box", "hit"});
        rule.overlap = Overlap::Pixels;
        AreaBox p({{"hit", {.area = area, .caption = "a key", .kind = kind, .count = 2}}}, {rule});
        plat::ClipPtr hit = p.at("box.hit");
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(drawsWords(*hit), kind == DropAreaKind::Marked)
            << name << ": only the marked look has words";
        plat::Rect b = hit->stageBounds();
        EXPECT_DOUBLE_EQ(b.x, 239) << name;
        EXPECT_DOUBLE_EQ(b.w, 162) << name;
        EXPECT_DOUBLE_EQ(b.h, 92) << name;
        // The corners, away from anything drawn in the middle, are the area's.
        for (plat::Point corner : {plat::Point{3, 3}, plat::Point{157, 87}})
            EXPECT_EQ(p.stage->hitTest(hit->localToStage(corner)), hit.get()) << name;
        p.dragSlotTo(1, hit->localToStage({80, 200}));
        p.wait(300);
        EXPECT_FALSE(p.flag("box_hit")) << name << ": let go beside the area";
        p.dragSlotTo(1, hit->localToStage({4, 4}));
        p.wait(300);
        EXPECT_TRUE(p.flag("box_hit")) << name << ": let go over the area's corner";
    }
}

// While the player drags an item every drop area in view shows its outline, the
// one that takes it and the one that does not; before the press and after the
// release none does.
TEST(DropAreaLooks, EveryAreaShowsItsOutlineOnlyWhileAnItemIsDragged) {
    const plat::Rect area{0, 0, 120, 80};
    AreaBox p({{"hit", {.area = area, .kind = DropAreaKind::Keyhole}}, {"other", {.area = area}}},
              {kit::singleDrop({"zoom1", "i1", "box_hit", "box", "hit"})});
    plat::ClipPtr right = p.at("box.hit"), wrong = p.at("box.other");
    ASSERT_TRUE(right && wrong);
    auto both = [&] { return outlined(*right, area) + outlined(*wrong, area); };
    EXPECT_EQ(both(), 0) << "nothing is dragged";
    plat::Point from = p.g().slot(1)->localToStage({0, 0});
    p.stage->pointerDown(from);
    p.stage->pointerMove({from.x - 300, from.y + 100});
    EXPECT_EQ(both(), 2) << "the key is dragged";
    p.stage->pointerUp({from.x - 300, from.y + 100});
    EXPECT_EQ(both(), 0) << "let go";
    EXPECT_FALSE(p.flag("box_hit"));
}
