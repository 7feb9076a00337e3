// Level 19's single drop rules, in the order the release handler tries them
// (the bulb boards and the gold board add theirs after these, in puzzles.cpp).
//
// | # | scene  | item        | guard         | target (frame 1), hit | then                              |
// |---|--------|-------------|---------------|-----------------------|-----------------------------------|
// | 1 | zoom10 | i7 Gem      | gem_hitted    | gmc, ghit             | plays; Car Key 8, Gold 9          |
// | 2 | zoom14 | i11 Hammer  | hammer_hitted | hmc, hhit             | plays; Bulb 12                    |
// | 3 | zoom33 | i8 Car Key  | carkey_hitted | car, khit             | needs glucose_taken, medicine_taken, blood_taken; else car.msgMc plays; the car drives to main1 |
// | 4 | main2  | i29 Flag    | flag_hitted   | fmc, fhit             | plays; the train comes in         |
// | 5 | zoom16 | i13 Weapon  | arrow_hitted  | amc, ahit             | plays; Bulb 14, Gold 15           |
// | 6 | zoom20 | i18 Coin    | coin_hitted   | cmc, chit             | plays; Bulb 19, Gold 20           |
//
// Boards: zoom21 abmc/ahit (bulbs 3, 14, 10 -> b1..b3), zoom22 bbmc/bhit (bulbs 12, 1, 19 -> b1..b3),
// zoom30 gmc/ghit (any of the fourteen golds -> lowest free g1..g14). No rule plays a sound.

#include "levels/level19/level.h"

namespace level19 {

using namespace engine;

void addDrops(LevelConfig& c) {
    const std::vector<kit::SingleDrop> rows = {
        {"zoom10", "i7", "gem_hitted", "gmc", "ghit"},    {"zoom14", "i11", "hammer_hitted", "hmc", "hhit"},
        {"zoom33", "i8", "carkey_hitted", "car", "khit"}, {"main2", "i29", "flag_hitted", "fmc", "fhit"},
        {"zoom16", "i13", "arrow_hitted", "amc", "ahit"}, {"zoom20", "i18", "coin_hitted", "cmc", "chit"}};
    for (const kit::SingleDrop& r : rows) {
        DropRuleSpec rule = kit::singleDrop(r);
        if (r.target == "car") {
            // The car starts only with both medicines and the blood picked up in this game.
            rule.needFlags = {"glucose_taken", "medicine_taken", "blood_taken"};
            rule.refused = [](GameMc&, plat::Clip* car) {
                if (!car) return;
                if (plat::ClipPtr msg = car->child("msgMc")) playReaction(*msg);
            };
        }
        c.drops.push_back(rule);
    }
}

} // namespace level19
