// Level 29's drop rules, in the order the release handler tries them.
//
// | #     | scene  | item                     | guard        | target (frame) | hit  | then                                          |
// |-------|--------|--------------------------|--------------|----------------|------|-----------------------------------------------|
// | 1     | zoom2  | i1 Weight                | weight_hitted | wmc (1)       | whit | used up; the scale plays (the red lock's code) |
// | 2     | iner1  | i5 Knife                 | knife_hitted | giftMc (1)     | khit | used up; the gift box plays (Sticker 23)      |
// | 3     | zoom5  | i3 Pin                   | nail_hitted  | nmc (1)        | nhit | used up; the pin board plays (the blue lock's code) |
// | 4     | iner2  | i8 Key                   | key_hitted1  | bookMc (1)     | khit | used up; the book opens (Cigarette 24)        |
// | 5     | zoom30 | i22 key                  | key_hitted2  | doorMc (1)     | khit | used up; the door turns and sends the scene to main3 |
// | 6, 7  | zoom20 | i14 Thermometer          | none         | cup1, else cup2 (1) | thit | slot hidden, kept; the cup plays, gives it back on 42 |
// | 8-13  | zoom29 | i16, i18-i21, i25 Coin   | its own place | dmc (1)       | chit | used up; cK plays; six: allcoin_hitted, 300 ms later dmc stops on 2 (the tiles) |
// | 14-17 | zoom22 | i10, i12, i13, i15 Alphabet | its own place | cmc (1)    | ahit | used up; aK plays; four: allalph_hitted, cmc plays 300 ms later (Coin 16) |
// | 18-21 | zoom11 | i2, i4, i7, i23 Sticker  | the next free place | smc (1) | shit | used up; sK plays; four: allstick_hitted, 300 ms later smc stops on 2 |
//
// Rules 8 to 21 are the holders' slot sets (props.cpp).

#include "levels/level29/level.h"

namespace level29 {

using namespace engine;

void addDrops(LevelConfig& c) {
    kit::addSingleDrops(c, {{"zoom2", "i1", "weight_hitted", "wmc", "whit"},
                            {"iner1", "i5", "knife_hitted", "giftMc", "khit"},
                            {"zoom5", "i3", "nail_hitted", "nmc", "nhit"},
                            {"iner2", "i8", "key_hitted1", "bookMc", "khit"},
                            {"zoom30", "i22", "key_hitted2", "doorMc", "khit"}});
    // The thermometer: the first cup it overlaps, the left one first; no flag.
    std::vector<DropRuleSpec> dips;
    for (const char* cup : {"cup1", "cup2"})
        dips.push_back(DropRuleSpec{.scene = "zoom20",
                                    .items = {"i14"},
                                    .target = cup,
                                    .hitPart = "thit",
                                    .effect = DropEffect::Keep});
    c.drops.push_back(firstOf(dips));
}

} // namespace level29
