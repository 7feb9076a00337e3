// Level 14's drop rules, in the order the release handler tries them. Every
// accepted item is used up; the target plays from frame 2 (the pit's second
// stage from "b1").
//
// | #  | scene  | item             | used flag | target (must show)          | hit  |
// |----|--------|------------------|-----------|-----------------------------|------|
// | 1  | zoom2  | i1 Axe           | i1_hit    | aanim (1)                   | -    |
// | 2  | zoom3  | i2 Mushroom      | i2_hit    | manim (1)                   | -    |
// | 3  | zoom4  | i3 Key           | i3_hit    | kanim (1)                   | hit  |
// | 4  | zoom6  | i4 Key           | i4_hit    | kanim (1)                   | -    |
// | 5  | zoom10 | i7 Screw Driver  | i7_hit    | sanim (1)                   | -    |
// | 6  | zoom11 | i8 Bucket        | i8_hit    | banim (1)                   | -    |
// | 7  | zoom12 | i9 Water Bucket  | i9_hit    | wanim (1)                   | -    |
// | 8  | zoom18 | i13 Lighter      | i13_hit   | lanim (1)                   | -    |
// | 9  | zoom21 | i14 Magnet       | i14_hit   | sanim (1)                   | -    |
// | 10 | zoom21 | i15 Shovel       | i15_hit   | sanim (stage a1)            | -    |

#include "levels/level14/level.h"

namespace level14 {

using namespace engine;

void addDrops(LevelConfig& c) {
    struct Row {
        const char* scene;
        int item;
        const char* target;
        const char* hit;
    };
    const Row rows[] = {{"zoom2", 1, "aanim", ""},  {"zoom3", 2, "manim", ""},  {"zoom4", 3, "kanim", "hit"},
                        {"zoom6", 4, "kanim", ""},  {"zoom10", 7, "sanim", ""}, {"zoom11", 8, "banim", ""},
                        {"zoom12", 9, "wanim", ""}, {"zoom18", 13, "lanim", ""}};
    for (const Row& r : rows) {
        std::string used = "i" + std::to_string(r.item) + "_hit";
        c.drops.push_back(DropRuleSpec{.scene = r.scene,
                                       .items = {"i" + std::to_string(r.item)},
                                       .guardFlag = used,
                                       .target = r.target,
                                       .hitPart = r.hit,
                                       .setFlags = {used}});
    }
    // The digging pit: the Magnet at frame 1, the Shovel only at "a1".
    for (const StageSpec& st : pitDef().stages)
        c.drops.push_back(stageDrop(st, "zoom21", "sanim"));
}

} // namespace level14
