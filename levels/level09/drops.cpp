// The drop rules, in the order the release handler tries them. Each names its
// scene, the dragged item, the target and the frame it must stand on, and tests
// the target's drop area `mc`; the remote's battery pair tests `chit`. A drop
// anywhere else changes nothing and the slot goes home.
//
// clang-format off
// | #     | scene  | item           | guard (and needs)               | target (state)  | hit  | then                        |
// |-------|--------|----------------|---------------------------------|-----------------|------|-----------------------------|
// | 1     | main1  | 2 Key          | syringe_hitted                  | phit1 (1)       | mc   | door 1 opens                |
// | 2     | main5  | 17 Key         | item_hitted1                    | phit9 (1)       | mc   | door 5 opens                |
// | 3     | main7  | 29 Knob        | item_hitted2                    | phit11 (1)      | mc   | door 7 opens                |
// | 4     | main8  | 26 Cutter      | item_hitted3                    | phit92 (1)      | mc   | the exit opens, the end     |
// | 5     | zoom46 | 23 Glass piece | hitFin5                         | phit13 (1)      | mc   | offers 24                   |
// | 6     | zoom47 | 24 Handle      | hitFin6                         | phit14 (1)      | mc   | offers 25                   |
// | 7     | iner7  | 19 Jug         | hitFin7                         | phit16 glass (1)| mc   | offers 28                   |
// | 8     | zoom45 | 30 Hammer      | hitFin4                         | phit12 (1)      | mc   | offers 23                   |
// | 9     | main7  | 22 Fish net    | hitFin3                         | phit93 (1)      | mc   | offers 31                   |
// | 10    | main4  | 27 Remote      | syringe_hitted15                | phit16 door (1) | mc   | door 4 opens                |
// | 11    | zoom9  | 3 Coin         | lighter_hitted                  | phit2 (1)       | mc   | offers 4                    |
// | 12    | zoom10 | 4 Key          | cloth_hitted                    | phit3 (1)       | mc   | offers 5                    |
// | 13    | main2  | 5 Axe          | cutter_hitted                   | phit4 (1)       | mc   | door 2 opens                |
// | 14    | zoom12 | 6 Stick        | zip_hitted                      | phit5 (1)       | mc   | offers 7                    |
// | 15    | zoom14 | 7 Screw driver | key_hitted1                     | phit6 (1)       | mc   | runs to its stop 89         |
// | 16    | zoom14 | 8 Wheel        | key_hitted2 (needs key_hitted1) | phit6 (89)      | mc   | runs to its end, offers 9   |
// | 17-18 | iner4  | 11, 12 Battery | button_hitted1, button_hitted2  | phit15 ("a2")   | chit | b1 then b2; 300 ms after both, frame 5 |
// | 19    | zoom30 | 15 Pencil      | key_hitted3                     | phit8 (1)       | mc   | offers 16                   |
// | 20    | zoom38 | 21 Nuts bottle | coin_hitted1                    | phit10 (1)      | mc   | runs to its stop 80         |
// | 21    | zoom38 | 28 Glass       | coin_hitted2 (needs coin_hitted1) | phit10 (80)   | mc   | runs to its end             |
// clang-format on

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;

namespace {

// Item `item` on `target` standing at frame 1: sets `flag` and plays it from frame 2.
DropRuleSpec react(const char* scene, int item, const char* target, const char* flag) {
    DropRuleSpec s;
    s.scene = scene;
    s.items = {"i" + std::to_string(item)};
    s.target = target;
    s.targetFrame = 1;
    s.hitPart = "mc";
    s.guardFlag = flag;
    s.setFlags = {flag};
    s.action = TargetAction::PlayFrom2;
    return s;
}

// A stage of a two-stage target: the target stands at `frame` and plays on from it.
DropRuleSpec stage(const char* scene, int item, const char* target, int frame, const char* flag,
                   std::vector<std::string> need = {}) {
    DropRuleSpec s = react(scene, item, target, flag);
    s.targetFrame = frame;
    s.needFlags = std::move(need);
    s.setFlags = {};
    s.action = TargetAction::PassStage;
    return s;
}

} // namespace

void addDrops(LevelConfig& c) {
    const DropRuleSpec first[] = {
        react("main1", 2, "phit1", "syringe_hitted"),                    // 1 door 1
        react("main5", 17, "phit9", "item_hitted1"),                     // 2 door 5
        react("main7", 29, "phit11", "item_hitted2"),                    // 3 door 7
        react("main8", 26, "phit92", "item_hitted3"),                    // 4 the exit
        react("zoom46", 23, "phit13", "hitFin5"),                        // 5
        react("zoom47", 24, "phit14", "hitFin6"),                        // 6
        react("iner7", 19, "phit16", "hitFin7"),                         // 7 the glass
        react("zoom45", 30, "phit12", "hitFin4"),                        // 8
        react("main7", 22, "phit93", "hitFin3"),                         // 9
        react("main4", 27, "phit16", "syringe_hitted15"),                // 10 door 4
        react("zoom9", 3, "phit2", "lighter_hitted"),                    // 11
        react("zoom10", 4, "phit3", "cloth_hitted"),                     // 12
        react("main2", 5, "phit4", "cutter_hitted"),                     // 13 door 2
        react("zoom12", 6, "phit5", "zip_hitted"),                       // 14
        stage("zoom14", 7, "phit6", 1, "key_hitted1"),                   // 15
        stage("zoom14", 8, "phit6", 89, "key_hitted2", {"key_hitted1"}), // 16
    };
    for (const DropRuleSpec& r : first)
        c.drops.push_back(r);

    // 17 and 18: the battery pair. Either battery fills `b1` first, the other `b2`;
    // 300 ms after the second the remote stands on its batteries-in stop.
    SlotSetSpec batteries;
    batteries.scene = "iner4";
    batteries.holder = "phit15";
    batteries.holderLabel = "a2";
    batteries.hitPart = "chit";
    batteries.flagPrefix = "button_hitted";
    batteries.count = 2;
    batteries.choice = PlaceChoice::NextFree;
    batteries.items = {"i11", "i12"};
    batteries.groupFlag = "allbuttons_hitted";
    batteries.completion = SetCompletion::StopLater;
    batteries.stopFrame = 5;
    batteries.delayMs = 300;
    batteries.partPrefix = "b";
    batteries.placeClasses = {"DFF_230", "DFF_230copy"};
    addSlotSetRule(c, batteries);

    const DropRuleSpec last[] = {
        react("zoom30", 15, "phit8", "key_hitted3"),                         // 19
        stage("zoom38", 21, "phit10", 1, "coin_hitted1"),                    // 20
        stage("zoom38", 28, "phit10", 80, "coin_hitted2", {"coin_hitted1"}), // 21
    };
    for (const DropRuleSpec& r : last)
        c.drops.push_back(r);
}

} // namespace level09
