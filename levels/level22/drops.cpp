// Level 22's drop rules, in the order the release handler tries them (the star
// holder's four rules, 11 to 14, are added with it in props.cpp).
//
// | #  | scene  | item              | guard             | target (state)    | hit  | then                     |
// |----|--------|-------------------|-------------------|-------------------|------|--------------------------|
// | 1  | zoom23 | i17 Wrapped Knife | readyknife_hitted | wall (1)          | rhit | plays; Lever 12          |
// | 2  | zoom28 | i16 Bollvane      | hole_hitted       | doorMc (1)        | hhit | plays: the exit          |
// | 3  | zoom27 | i19 Key           | key_hitted        | lockMc (1)        | khit | plays; Bollvane          |
// | 4  | iner2  | i4 Paste          | paste_hitted      | shoeMc (1)        | phit | plays to "a2"            |
// | 5  | main3  | i18 Rocket        | rocket_hitted     | lightMc (1)       | rhit | plays; Clue Paper 15     |
// | 6  | iner3  | i11 Cloth         | cloth_hitted2     | kmc (1)           | chit | plays; Wrapped Knife     |
// | 7  | iner2  | i5 Brush          | brush_hitted      | shoeMc ("a3")     | bhit | plays on to "a4"         |
// | 8  | zoom24 | i9 or i12 Lever   | lever_hitted1     | cupMc (1)         | lhit | plays to "a2"            |
// | 9  | zoom24 | i9 or i12 Lever   | lever_hitted2     | cupMc ("a2")      | lhit | plays on to "a3" (only when 8 does not take it) |
// | 10 | iner2  | i7 Cloth          | cloth_hitted1     | shoeMc ("a4")     | chit | plays on to "a5"         |
// | 11-14 | zoom16 | i1, i2, i3, i8 Star | star_hitted1..4 | starMc (1)      | shit | shows s1..s4; all four: allstar_hitted, plays 300 ms later |

#include "levels/level22/level.h"

namespace level22 {

using namespace engine;

namespace {

DropRuleSpec single(const char* scene, const char* item, const char* flag, const char* target,
                    const char* hit) {
    return DropRuleSpec{.scene = scene,
                        .items = {item},
                        .guardFlag = flag,
                        .target = target,
                        .hitPart = hit,
                        .setFlags = {flag}};
}

} // namespace

void addDrops(LevelConfig& c) {
    const std::vector<StageSpec>& shoe = shoeStages().stages;
    DropRuleSpec firstLever{.scene = "zoom24",
                            .items = {"i9", "i12"},
                            .guardFlag = "lever_hitted1",
                            .target = "cupMc",
                            .hitPart = "lhit",
                            .setFlags = {"lever_hitted1"}};
    DropRuleSpec secondLever = firstLever;
    secondLever.guardFlag = "lever_hitted2";
    secondLever.setFlags = {"lever_hitted2"};
    secondLever.targetFrame = 0;
    secondLever.stageLabel = "a2";
    secondLever.action = TargetAction::PlayOn;

    c.drops.push_back(single("zoom23", "i17", "readyknife_hitted", "wall", "rhit"));
    c.drops.push_back(single("zoom28", "i16", "hole_hitted", "doorMc", "hhit"));
    c.drops.push_back(single("zoom27", "i19", "key_hitted", "lockMc", "khit"));
    c.drops.push_back(stageDrop(shoe[0], "iner2", "shoeMc"));
    c.drops.push_back(single("main3", "i18", "rocket_hitted", "lightMc", "rhit"));
    c.drops.push_back(single("iner3", "i11", "cloth_hitted2", "kmc", "chit"));
    c.drops.push_back(stageDrop(shoe[2], "iner2", "shoeMc"));
    // Either lever first: the second rule is tried only when the first does not take it.
    c.drops.push_back(std::vector<DropRuleSpec>{firstLever, secondLever});
    c.drops.push_back(stageDrop(shoe[3], "iner2", "shoeMc"));
}

} // namespace level22
