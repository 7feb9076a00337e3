// Level 23's drop rules, in the order the release handler tries them (the
// swords' rules 11 and 12 and the chest's 13 to 15 come with their holders in
// props.cpp).
//
// | #    | scene  | item                   | guard               | target (state)   | hit  | then               |
// |------|--------|------------------------|---------------------|------------------|------|--------------------|
// | 1    | zoom9  | i5 Tool                | tool_hitted         | boxMc (1)        | thit | plays to "a2"      |
// | 2    | zoom9  | i6 Hammer              | hammer_hitted       | boxMc ("a2")     | hhit | opens; Clue Paper  |
// | 3    | iner4  | i15 Key                | key_hitted          | bookMc (1)       | khit | opens; Button 21   |
// | 4    | zoom21 | i17 Tumbler            | glass_hitted        | potMc ("a2")     | ghit | Tumbler 18         |
// | 5    | zoom22 | i18 Tumbler            | readyglass_hitted   | fireMc (1)       | ghit | Button 19          |
// | 6-9  | zoom18 | i10, i12, i13, i14 Weight | weight_hitted1..4 | cmc ("a2".."a5") | whit | one stage a weight (one chain) |
// | 10   | zoom14 | i11 Stone              | stone_hitted        | skullMc (1)      | shit | plays: the code    |
// | 11-12 | zoom12 | i8, i9 Sword          | sword_hitted1, 2    | smc (1)          | shit | s1; s2 and plays (Weight 10) |
// | 13-15 | zoom23 | i16, i19, i21 Button  | button_hitted1..3   | chestMc (1)      | whit | w1..w3; allbutton_hitted, plays 300 ms later (Crestwhin) |

#include "levels/level23/level.h"

namespace level23 {

using namespace engine;

namespace {

DropRuleSpec single(const char* scene, const char* item, const char* flag, const char* target,
                    const char* hit, const char* label = "") {
    DropRuleSpec r{.scene = scene,
                   .items = {item},
                   .guardFlag = flag,
                   .target = target,
                   .hitPart = hit,
                   .setFlags = {flag}};
    if (*label) {
        r.targetFrame = 0;
        r.stageLabel = label;
        r.action = TargetAction::PlayOn;
    }
    return r;
}

} // namespace

void addDrops(LevelConfig& c) {
    c.drops.push_back(single("zoom9", "i5", "tool_hitted", "boxMc", "thit"));
    c.drops.push_back(single("zoom9", "i6", "hammer_hitted", "boxMc", "hhit", "a2"));
    c.drops.push_back(single("iner4", "i15", "key_hitted", "bookMc", "khit"));
    c.drops.push_back(single("zoom21", "i17", "glass_hitted", "potMc", "ghit", "a2"));
    c.drops.push_back(single("zoom22", "i18", "readyglass_hitted", "fireMc", "ghit"));
    // One weight a stage, whichever weight.
    std::vector<DropRuleSpec> weights;
    for (int k = 1; k <= 4; ++k) {
        std::string flag = "weight_hitted" + std::to_string(k);
        DropRuleSpec r{.scene = "zoom18",
                       .items = {"i10", "i12", "i13", "i14"},
                       .guardFlag = flag,
                       .target = "cmc",
                       .targetFrame = 0,
                       .stageLabel = "a" + std::to_string(k + 1),
                       .hitPart = "whit",
                       .setFlags = {flag},
                       .action = TargetAction::PlayOn};
        weights.push_back(r);
    }
    c.drops.push_back(weights);
    c.drops.push_back(single("zoom14", "i11", "stone_hitted", "skullMc", "shit"));
}

} // namespace level23
