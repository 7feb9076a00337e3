// Level 24's drop rules, in the order the release handler tries them.
//
// clang-format off
// | #     | scene  | item              | guard              | target (state)          | hit  | then                                  |
// |-------|--------|-------------------|--------------------|-------------------------|------|---------------------------------------|
// | 1     | zoom16 | i13 Screw driver  | sdriver_hitted     | smc (frame 1)           | shit | smc plays; the test tubes (14)        |
// | 2     | zoom23 | i21 Hacksaw       | hacksaw_hitted     | hmc (frame 1)           | hhit | hmc plays; Button 18                  |
// | 3     | zoom26 | i22 Key           | key_hitted         | doorMc.doorMc1 (frame 1)| khit | the lock turns, on to main3: the exit |
// | 4-6   | iner3  | i15, i16, i17     | syrup_hitted1..3   | flaskMc (1, a2, a3)     | shit | one chain: the flask fills a stage    |
// clang-format on
//
// The three holders add their rules after these (props.cpp), in this order:
// | 7-10  | zoom25 | i12, i18, i19, i20 | abut_hitted1..4 (next free)   | amc, box ahit      | the key 300 ms after the fourth |
// | 11-16 | iner1  | i5 i2 / i6 i3 / i1 i4 | dress_hitted1..6 (fixed)   | picMc, pixel hit1..hit3, after order_seen | Button 19 |
// | 17-19 | zoom12 | i9, i10, i11      | button_hitted1..3 (next free)  | bmc, box bhit      | its full frame 300 ms later     |
//
// Every rule or chain asks for a scene of its own, so at most one acts on a release.

#include "levels/level24/level.h"

namespace level24 {

using namespace engine;

void addDrops(LevelConfig& c) {
    c.drops.push_back(DropRuleSpec{.scene = "zoom16",
                                   .items = {"i13"},
                                   .guardFlag = "sdriver_hitted",
                                   .target = "smc",
                                   .hitPart = "shit",
                                   .setFlags = {"sdriver_hitted"}});
    c.drops.push_back(DropRuleSpec{.scene = "zoom23",
                                   .items = {"i21"},
                                   .guardFlag = "hacksaw_hitted",
                                   .target = "hmc",
                                   .hitPart = "hhit",
                                   .setFlags = {"hacksaw_hitted"}});
    c.drops.push_back(DropRuleSpec{.scene = "zoom26",
                                   .items = {"i22"},
                                   .guardFlag = "key_hitted",
                                   .target = "doorMc.doorMc1",
                                   .hitPart = "khit",
                                   .setFlags = {"key_hitted"}});

    // The flask takes the chemicals in any order: the first accepted fills stage one, and so on.
    std::vector<DropRuleSpec> flask;
    const char* labels[] = {"", "a2", "a3"};
    for (int k = 1; k <= 3; ++k) {
        std::string flag = "syrup_hitted" + std::to_string(k);
        DropRuleSpec r{.scene = "iner3",
                       .items = {"i15", "i16", "i17"},
                       .guardFlag = flag,
                       .target = "flaskMc",
                       .targetFrame = k == 1 ? 1 : 0,
                       .stageLabel = labels[k - 1],
                       .hitPart = "shit",
                       .setFlags = {flag},
                       .action = k == 1 ? TargetAction::PlayFrom2 : TargetAction::PlayOn};
        flask.push_back(r);
    }
    c.drops.push_back(firstOf(flask));
}

} // namespace level24
