// The drop rules, in the order the release handler tries them: the eleven
// targets, then the bolt holder's places, the exit's places and the clock's
// needles. Each names its scene, the dragged item, the target's state and its
// drop area; a drop anywhere else changes nothing.
//
// clang-format off
// | #     | scene  | item              | guard                | target (state) | hit  | then                                   |
// |-------|--------|-------------------|----------------------|----------------|------|----------------------------------------|
// | 1     | zoom1  | 1 Tool            | tool_hitted          | tmc (1)        | thit | used up; tmc plays from 2              |
// | 2     | zoom20 | 16 Handle         | handle_hitted        | dmc (1)        | bhit | used up; dmc.b1 plays from 2           |
// | 3     | zoom21 | 17 Tool           | lifter_hitted        | carMc (1)      | lhit | used up; carMc plays from 2            |
// | 4     | zoom4  | 3 Gum Bottle      | gum_hitted           | pmc ("a1")     | ghit | used up; pmc plays on                  |
// | 5     | zoom14 | 8 Broken Key      | brokenkey_hitted     | kmc (1)        | khit | used up; kmc plays on                  |
// | 6     | zoom14 | 10 Cutting plier  | cuttingplier_hitted  | kmc ("a2")     | chit | used up; kmc plays on                  |
// | 7     | iner1  | 11 Access Card    | accesscard_hitted    | mobMc ("a2")   | ahit | used up; mobMc plays on                |
// | 8     | zoom27 | 25 Key            | fullkey_hitted       | boxMc (1)      | fhit | used up; boxMc plays on                |
// | 9     | iner6  | 18 Broken Key     | brokenkey_hitted2    | keyMc (1)      | khit | used up; keyMc plays on                |
// | 10    | iner6  | 24 Metal Glue     | metalglue_hitted     | keyMc ("a2")   | ghit | used up; keyMc plays on                |
// | 11    | zoom4  | 4 Mirror          | none                 | pmc ("a4")     | mhit | hidden, kept; pmc plays on, gives it back |
// | 12-15 | zoom12 | 2, 5, 6, 7 Bolt   | next free bolt_hitted1..4 | bmc (1)   | bhit | used up; bmc.bK plays from 2           |
// | 16-19 | zoom30 | 9, 13, 26, 27 Button | next free button_hitted1..4 | lockMc (1) | bhit | used up; lockMc.bK plays; all four: allbuttons_hitted, lockMc plays 300 ms later |
// | 20-21 | zoom25 | 19, 20 Needle     | needle_hitted1, 2    | clockMc (1)    | nhit | used up; clockMc.n1 / n2 plays; both: bothneedles_hitted, clockMc to 2 300 ms later |
// clang-format on

#include "levels/level11/level.h"

namespace level11 {

using namespace engine;

namespace {

// A drop of `item` onto the part `hit` of `target`, taken while `flag` is not set.
DropRuleSpec onto(const char* scene, const char* item, const char* target, const char* hit,
                  const char* flag) {
    DropRuleSpec s;
    s.scene = scene;
    s.items = {item};
    s.target = target;
    s.hitPart = hit;
    s.guardFlag = flag;
    return s;
}

// A drop that passes the stage the target stands on (the stage's flag is the rule's).
DropRuleSpec stage(const char* scene, const char* item, const char* target, const char* hit,
                   const char* label, const char* flag) {
    DropRuleSpec s = onto(scene, item, target, hit, flag);
    if (label[0]) {
        s.stageLabel = label;
        s.targetFrame = 0;
    }
    s.action = TargetAction::PassStage;
    return s;
}

// A drop that sets its flag and starts the target: from frame 2, or on from frame 1.
DropRuleSpec react(const char* scene, const char* item, const char* target, const char* hit, const char* flag,
                   TargetAction action = TargetAction::PlayFrom2) {
    DropRuleSpec s = onto(scene, item, target, hit, flag);
    s.setFlags = {flag};
    s.action = action;
    return s;
}

// A set of places on a holder of its own family, filled in drop order.
SlotSetSpec places(const char* scene, const char* holder, const char* hit, const char* prefix,
                   std::vector<std::string> items, const char* prefixOfParts) {
    SlotSetSpec s;
    s.scene = scene;
    s.holder = holder;
    s.hitPart = hit;
    s.flagPrefix = prefix;
    s.count = 4;
    s.choice = PlaceChoice::NextFree;
    s.items = std::move(items);
    s.partPrefix = prefixOfParts;
    return s;
}

} // namespace

void addDrops(LevelConfig& c) {
    DropRuleSpec handle = react("zoom20", "i16", "dmc", "bhit", "handle_hitted", TargetAction::None);
    handle.then = [](GameMc& g, plat::Clip*) {
        if (plat::ClipPtr b1 = g.find("dmc.b1")) b1->gotoAndPlay(2);
    };
    // The mirror only hides while the cabinet uses it; the cabinet gives it back.
    DropRuleSpec mirror = onto("zoom4", "i4", "pmc", "mhit", "");
    mirror.stageLabel = "a4";
    mirror.targetFrame = 0;
    mirror.effect = DropEffect::Keep;
    mirror.action = TargetAction::PlayOn;

    const DropRuleSpec rules[] = {
        react("zoom1", "i1", "tmc", "thit", "tool_hitted"),                              // 1
        handle,                                                                          // 2
        react("zoom21", "i17", "carMc", "lhit", "lifter_hitted"),                        // 3
        stage("zoom4", "i3", "pmc", "ghit", "a1", "gum_hitted"),                         // 4
        stage("zoom14", "i8", "kmc", "khit", "", "brokenkey_hitted"),                    // 5
        stage("zoom14", "i10", "kmc", "chit", "a2", "cuttingplier_hitted"),              // 6
        stage("iner1", "i11", "mobMc", "ahit", "a2", "accesscard_hitted"),               // 7
        react("zoom27", "i25", "boxMc", "fhit", "fullkey_hitted", TargetAction::PlayOn), // 8
        stage("iner6", "i18", "keyMc", "khit", "", "brokenkey_hitted2"),                 // 9
        stage("iner6", "i24", "keyMc", "ghit", "a2", "metalglue_hitted"),                // 10
        mirror,                                                                          // 11
    };
    for (const DropRuleSpec& r : rules)
        c.drops.push_back(r);

    // 12 to 15: any bolt in the next free place; the holder completes the set itself.
    SlotSetSpec bolts = places("zoom12", "bmc", "bhit", "bolt_hitted", {"i2", "i5", "i6", "i7"}, "b");
    bolts.completion = SetCompletion::None;
    addSlotSetRule(c, bolts);

    // 16 to 19: any button in the next free place; the fourth opens the way out 300 ms later.
    SlotSetSpec buttons =
        places("zoom30", "lockMc", "bhit", "button_hitted", {"i9", "i13", "i26", "i27"}, "b");
    buttons.groupFlag = "allbuttons_hitted";
    buttons.completion = SetCompletion::PlayLater;
    buttons.delayMs = 300;
    addSlotSetRule(c, buttons);

    // 20, 21: each needle on its own place; with both the clock shows its hands 300 ms later.
    SlotSetSpec needles;
    needles.scene = "zoom25";
    needles.holder = "clockMc";
    needles.hitPart = "nhit";
    needles.flagPrefix = "needle_hitted";
    needles.count = 2;
    needles.choice = PlaceChoice::Fixed;
    needles.fixed = {{"i19"}, {"i20"}};
    needles.partPrefix = "n";
    needles.groupFlag = "bothneedles_hitted";
    needles.completion = SetCompletion::StopLater;
    needles.stopFrame = 2;
    needles.delayMs = 300;
    addSlotSetRule(c, needles);
}

} // namespace level11
