// The fourteen single-target drop rules, in the order the release handler
// tries them. Each names its scene, the dragged item, the target's drop area
// and the state the target must wait in; every one is silent and spent once its
// flag is set. The three boards add their rules after these.
//
// clang-format off
// | #  | scene | item             | target (waiting) | hit  | flag               | differences                                     |
// |----|-------|------------------|------------------|------|--------------------|-------------------------------------------------|
// | 1  | main1 | 11 Key           | cageMc ("a2")    | khit | key_hitted1        | the cage plays on from "a2"                     |
// | 2  | zoom1 | 6-9 Knife        | chairMc (1)      | khit | knife_hitted       | kept in the strip, hidden; bnum = the knife     |
// | 3  | main4 | 12 Lighter       | vmc (1)          | lhit | lighter_hitted     |                                                 |
// | 4  | zoom1 | 19 Key           | kmc (1)          | khit | key_hitted2        |                                                 |
// | 5  | main4 | 20 Shovel        | baseMc (1)       | shit | shovel_hitted      |                                                 |
// | 6  | iner2 | 23 Rope          | anchorMc (1)     | rhit | rope_hitted        | inside the anchor's close-up                    |
// | 7  | zoom3 | 24 Tied Anchor   | lightMc (1)      | rhit | readyanchor_hitted |                                                 |
// | 8  | main5 | 21 Metal Ball    | mmc (1)          | mhit | mball_hitted       |                                                 |
// | 9  | main3 | 10 Bulb          | bmc (1)          | bhit | bulb_hitted        |                                                 |
// | 10 | zoom1 | 17 Rat           | smc (1)          | rhit | rat_hitted         |                                                 |
// | 11 | main3 | 18 Statue Head   | smc (1)          | shit | statue_hitted      |                                                 |
// | 12 | main1 | 16 Cheese        | hmc (1)          | chit | cheese_hitted      |                                                 |
// | 13 | main5 | 14 Cutting Plier | wmc (1)          | chit | cutter_hitted      |                                                 |
// | 14 | iner5 | 22 Key           | bookMc (1)       | khit | key_hitted3        | inside the main diary's close-up; ends the level |
// clang-format on

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;

namespace {

// A drop of `item` onto the part `hit` of `target` waiting on frame 1: it sets
// its flag and plays the target from frame 2.
DropRuleSpec onto(const char* scene, int item, const char* target, const char* hit, const char* flag) {
    return {.scene = scene,
            .items = {"i" + std::to_string(item)},
            .guardFlag = flag,
            .target = target,
            .hitPart = hit,
            .setFlags = {flag}};
}

// The chair: any knife, kept in the strip, hidden, while the chair holds it;
// the knife's number is kept for the chair to give it back.
DropRuleSpec chair() {
    DropRuleSpec s = onto("zoom1", 6, "chairMc", "khit", "knife_hitted");
    s.items = {"i6", "i7", "i8", "i9"};
    s.effect = DropEffect::Keep;
    s.then = [](GameMc& g, plat::Clip*) {
        if (plat::ClipPtr slot = g.globalMc.lock())
            g.data().setCounter(kChairKnife, std::stoi(slot->var("strName").asText().substr(1)));
    };
    return s;
}

// The cage's inner lock: key 11 only while the cage stands at "a2", and the cage plays on from there.
DropRuleSpec cage() {
    DropRuleSpec s = onto("main1", 11, "cageMc", "khit", "key_hitted1");
    s.targetFrame = 0;
    s.stageLabel = "a2";
    s.setFlags.clear();
    s.action = TargetAction::PassStage; // sets and stores key_hitted1
    return s;
}

} // namespace

void addDrops(LevelConfig& c) {
    c.drops = {
        cage(),                                                     // 1
        chair(),                                                    // 2
        onto("main4", 12, "vmc", "lhit", "lighter_hitted"),         // 3
        onto("zoom1", 19, "kmc", "khit", "key_hitted2"),            // 4
        onto("main4", 20, "baseMc", "shit", "shovel_hitted"),       // 5
        onto("iner2", 23, "anchorMc", "rhit", "rope_hitted"),       // 6
        onto("zoom3", 24, "lightMc", "rhit", "readyanchor_hitted"), // 7
        onto("main5", 21, "mmc", "mhit", "mball_hitted"),           // 8
        onto("main3", 10, "bmc", "bhit", "bulb_hitted"),            // 9
        onto("zoom1", 17, "smc", "rhit", "rat_hitted"),             // 10
        onto("main3", 18, "smc", "shit", "statue_hitted"),          // 11
        onto("main1", 16, "hmc", "chit", "cheese_hitted"),          // 12
        onto("main5", 14, "wmc", "chit", "cutter_hitted"),          // 13
        onto("iner5", 22, "bookMc", "khit", "key_hitted3"),         // 14
    };
}

} // namespace level08
