// Level 17's drop rules, in the order the release handler tries them.
//
// | # | scene  | item        | guard   | target (frame)                  | then                        |
// |---|--------|-------------|---------|---------------------------------|-----------------------------|
// | 1 | zoom15 | i10 key     | i10_hit | puzz15 ZXCZCcopy2_112 (1)       | plays to 29: the chest code |
// | 2 | zoom30 | i22 Axe     | i22_hit | puzz30 _00xcvxcvbxcb_295 (1)    | plays to 22: the crate code |
// | 3 | zoom34 | i23 hammer  | i23_hit | puzz34 xdfgadrgcopy2_412 (1)    | plays to 116: the end       |
//
// Sets (boards.cpp; any item of the set fills the holder's next free place, no group flag):
// | 4 | iner1  | arrows 5-8        | i5_hit..i8_hit               | i1mc Symbol73_426 (1)      | nothing more |
// | 5 | iner2  | buttons 1-4, 25   | i1_hit..i4_hit, i25_hit      | i2mc Symbol7copy4_429 (1)  | nothing more |
// | 6 | iner4  | clue papers 11-14 | i11_hit..i14_hit             | i4mc Symbol17copy_442 (1)  | nothing more |
// | 7 | zoom33 | balls 16-21       | i16_hit..i21_hit             | puzz33 Symbol35_322 (1)    | the sixth plays it: the hammer |
//
// The viewers of rows 4 to 6 stand clear of the strip, and their items are
// pressed (which opens the close-up) rather than dragged, so those sets take
// nothing in play. No two rules share a scene.

#include "levels/level17/level.h"

namespace level17 {

using namespace engine;

void addDrops(LevelConfig& c) {
    kit::addSingleDrops(c, {{"zoom15", "i10", "i10_hit", "puzz15"},
                            {"zoom30", "i22", "i22_hit", "puzz30"},
                            {"zoom34", "i23", "i23_hit", "puzz34"}});
}

} // namespace level17
