// Level 20's single drop rules, in the order the release handler tries them
// (the diamond, symbol and square boards add theirs after these, in puzzles.cpp
// and boards.cpp).
//
// | # | scene  | item       | guard   | target (frame 1) | then                                   |
// |---|--------|------------|---------|------------------|----------------------------------------|
// | 1 | zoom17 | i13 Hammer | i13_hit | box              | plays from frame 2 (the gate of lock4) |
// | 2 | zoom30 | i22 Bottle | i22_hit | stone            | plays from frame 2 (the gate of lock13) |
//
// Boards: zoom23 dimbox (diamonds 10, 11, 12, 14, 15, 16 -> s1..s6, plays at once),
// zoom40 symbox (symbols 29, 19, 20, 28 -> s1..s4, plays at once), zoom37 sqbox
// (squares 25, 27, 23, 21 -> s1..s4, then the board of frame 2).

#include "levels/level20/level.h"

namespace level20 {

using namespace engine;

void addDrops(LevelConfig& c) {
    c.drops.push_back(DropRuleSpec{.scene = "zoom17",
                                   .items = {"i13"},
                                   .guardFlag = "i13_hit",
                                   .target = "box",
                                   .setFlags = {"i13_hit"}});
    c.drops.push_back(DropRuleSpec{.scene = "zoom30",
                                   .items = {"i22"},
                                   .guardFlag = "i22_hit",
                                   .target = "stone",
                                   .setFlags = {"i22_hit"}});
}

} // namespace level20
