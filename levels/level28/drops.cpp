// Level 28's drop rules, in the order the release handler tries them.
//
// | #    | scene  | item                 | guard                | target (frame) | hit  | then                                       |
// |------|--------|----------------------|----------------------|----------------|------|--------------------------------------------|
// | 1    | zoom11 | i8 Magnifier         | none                 | potMc (1)      | mhit | slot hidden, kept; magnifier_hitted; pot plays, gives it back on 106 |
// | 2    | iner2  | i21 Blade            | blade_hitted         | boxMc (1)      | bhit | used up; blade_hitted; box plays (t shirt 22) |
// | 3-8  | zoom24 | i14-i18, i24 Coin    | the next free place  | cupMc (1)      | chit | used up; coin_hittedK; cK plays; six: allcoin_hitted, the cup 300 ms later (Clue Paper 19) |
// | 9-12 | iner8  | i10 Cap, i11 Tie, i12 Shirt, i13 Pant | hint_seen; its own place | manMc (1) | dhit | used up; dress_hittedK; dK plays; four: alldress_hitted, 300 ms later item 7 goes and the man plays (Coin 24) |
//
// Rules 3 to 12 are the cup's and the man's slot sets (props.cpp); no two rules
// share a scene.

#include "levels/level28/level.h"

namespace level28 {

using namespace engine;

void addDrops(LevelConfig& c) {
    // The magnifier is a tool: every drop plays the pot again and sets its flag again.
    DropRuleSpec magnifier = toolUse({.item = 8}, "zoom11", "potMc", "magnifier_hitted");
    magnifier.guardFlag.clear();
    magnifier.hitPart = "mhit";
    c.drops.push_back(magnifier);
    c.drops.push_back(DropRuleSpec{.scene = "iner2",
                                   .items = {"i21"},
                                   .guardFlag = "blade_hitted",
                                   .target = "boxMc",
                                   .hitPart = "bhit",
                                   .setFlags = {"blade_hitted"}});
}

} // namespace level28
