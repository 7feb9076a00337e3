// Level 00's drop rules, in the order the release handler tries them.
//
// | # | scene | item  | guard       | target (state) | hit  | then                 |
// |---|-------|-------|-------------|----------------|------|----------------------|
// | 1 | main2 | 1 Key | door_hitted | doorMc (1)     | khit | the door plays, exit |

#include "levels/level00/level.h"

namespace level00 {

using namespace engine;

void addDrops(LevelConfig& c) {
    c.drops.push_back(DropRuleSpec{.scene = "main2",
                                   .items = {"i1"},
                                   .guardFlag = "door_hitted",
                                   .target = "doorMc",
                                   .hitPart = "khit",
                                   .setFlags = {"door_hitted"}});
}

} // namespace level00
