// Level 21's single drop rules, in the order the release handler tries them
// (the three collect-all sets add theirs after these, symbols, stars, ID cards).
//
// clang-format off
// | #  | scene  | item                 | guard and sets   | target (frame)  | plays from | slot   |
// |----|--------|----------------------|------------------|-----------------|------------|--------|
// | 1  | zoom4  | i2 Screw driver      | i2_hit           | zm4_mc (1)      | 2          | filled |
// | 2  | zoom4  | i45 Arrow            | i45_hit          | zm4_mc (38)     | 39         | freed  |
// | 3  | zoom17 | i16 Glass            | i16_hit          | zm17_mc (1)     | 2          | freed  |
// | 4  | zoom18 | i17 Glass with water | i17_hit          | zm18_mc (1)     | 2          | freed  |
// | 5  | zoom20 | i31 Cutter           | i31_hit          | zm20_mc (1)     | 2          | filled |
// | 6  | zoom31 | i28 Drilling Machine | i28_hit          | zm31_mc (1)     | 2          | freed  |
// | 7  | zoom34 | i30 Key              | i30_hit          | zm34_mc (1)     | 2          | freed  |
// | 8  | zoom34 | i2 Screw driver      | puzzlesolved2    | zm34_mc (8)     | 9          | filled |
// | 9  | zoom34 | i31 Cutter           | puzzlesolved3    | zm34_mc (58)    | 59         | filled |
// | 10 | zoom35 | i31 Cutter           | puzzlesolved24   | zm35_mc (1)     | 2          | filled |
// | 11 | zoom46 | i47 key              | i47_hit          | zm46_mc (1)     | 2          | freed  |
// | 12 | zoom49 | i41 Hammer           | i41_hit          | zm49_mc (1)     | 2          | freed  |
// | 13 | zoom50 | i48 Hook with rope   | i48_hit          | zm50_mc (1)     | 2          | freed  |
// | 14 | main11 | i50 Dynamite         | i50_hit          | zm54_mc (1)     | 2          | freed  |
// | 15 | iner1  | i3 Knife             | i3_hit           | in1_mc (1)      | 2          | freed  |
// | 16 | iner3  | i27 Magnifier        | i27_hit          | in3_mc (7)      | 8          | freed  |
// | 17 | iner5  | i39 Rope             | i39_hit          | in5_mc (1)      | 2          | freed  |
// | 18 | iner8  | i49 Match stick      | i49_hit          | in8_mc (1)      | 2          | freed  |
// clang-format on
//
// Rules 1-2 and 7-9 are each one chain for their scene. A tool's rule hides its
// slot but keeps it filled; the target gives it back or uses it up.

#include "levels/level21/level.h"

namespace level21 {

using namespace engine;

namespace {

DropRuleSpec rule(const char* scene, int item, const char* flag, const char* target, int frame = 1,
                  DropEffect effect = DropEffect::Consume) {
    return DropRuleSpec{.scene = scene,
                        .items = {"i" + std::to_string(item)},
                        .guardFlag = flag,
                        .target = target,
                        .targetFrame = frame,
                        .effect = effect,
                        .setFlags = {flag},
                        .action = frame == 1 ? TargetAction::PlayFrom2 : TargetAction::PlayOn};
}

} // namespace

void addDrops(LevelConfig& c) {
    constexpr DropEffect keep = DropEffect::Keep;
    c.drops.push_back(
        firstOf({rule("zoom4", 2, "i2_hit", "zm4_mc", 1, keep), rule("zoom4", 45, "i45_hit", "zm4_mc", 38)}));
    c.drops.push_back(rule("zoom17", 16, "i16_hit", "zm17_mc"));
    c.drops.push_back(rule("zoom18", 17, "i17_hit", "zm18_mc"));
    c.drops.push_back(rule("zoom20", 31, "i31_hit", "zm20_mc", 1, keep));
    c.drops.push_back(rule("zoom31", 28, "i28_hit", "zm31_mc"));
    c.drops.push_back(firstOf({rule("zoom34", 30, "i30_hit", "zm34_mc"),
                               rule("zoom34", 2, "puzzlesolved2", "zm34_mc", 8, keep),
                               rule("zoom34", 31, "puzzlesolved3", "zm34_mc", 58, keep)}));
    c.drops.push_back(rule("zoom35", 31, "puzzlesolved24", "zm35_mc", 1, keep));
    c.drops.push_back(rule("zoom46", 47, "i47_hit", "zm46_mc"));
    c.drops.push_back(rule("zoom49", 41, "i41_hit", "zm49_mc"));
    c.drops.push_back(rule("zoom50", 48, "i48_hit", "zm50_mc"));
    c.drops.push_back(rule("main11", 50, "i50_hit", "zm54_mc"));
    c.drops.push_back(rule("iner1", 3, "i3_hit", "in1_mc"));
    c.drops.push_back(rule("iner3", 27, "i27_hit", "in3_mc", 7));
    c.drops.push_back(rule("iner5", 39, "i39_hit", "in5_mc"));
    c.drops.push_back(rule("iner8", 49, "i49_hit", "in8_mc"));
}

} // namespace level21
