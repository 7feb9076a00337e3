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

void addDrops(LevelConfig& c) {
    const TargetAction pass = TargetAction::PassStage, on = TargetAction::PlayOn;
    const DropRuleSpec rules[] = {
        {.scene = "zoom1",
         .items = {"i1"},
         .guardFlag = "tool_hitted",
         .target = "tmc",
         .hitPart = "thit",
         .setFlags = {"tool_hitted"}},
        {.scene = "zoom20",
         .items = {"i16"},
         .guardFlag = "handle_hitted",
         .target = "dmc",
         .hitPart = "bhit",
         .setFlags = {"handle_hitted"},
         .action = TargetAction::None,
         .then =
             [](GameMc& g, plat::Clip*) {
                 if (plat::ClipPtr b1 = g.find("dmc.b1")) b1->gotoAndPlay(2);
             }},
        {.scene = "zoom21",
         .items = {"i17"},
         .guardFlag = "lifter_hitted",
         .target = "carMc",
         .hitPart = "lhit",
         .setFlags = {"lifter_hitted"}},
        {.scene = "zoom4",
         .items = {"i3"},
         .guardFlag = "gum_hitted",
         .target = "pmc",
         .targetFrame = 0,
         .stageLabel = "a1",
         .hitPart = "ghit",
         .action = pass},
        {.scene = "zoom14",
         .items = {"i8"},
         .guardFlag = "brokenkey_hitted",
         .target = "kmc",
         .hitPart = "khit",
         .action = pass},
        {.scene = "zoom14",
         .items = {"i10"},
         .guardFlag = "cuttingplier_hitted",
         .target = "kmc",
         .targetFrame = 0,
         .stageLabel = "a2",
         .hitPart = "chit",
         .action = pass},
        {.scene = "iner1",
         .items = {"i11"},
         .guardFlag = "accesscard_hitted",
         .target = "mobMc",
         .targetFrame = 0,
         .stageLabel = "a2",
         .hitPart = "ahit",
         .action = pass},
        {.scene = "zoom27",
         .items = {"i25"},
         .guardFlag = "fullkey_hitted",
         .target = "boxMc",
         .hitPart = "fhit",
         .setFlags = {"fullkey_hitted"},
         .action = on},
        {.scene = "iner6",
         .items = {"i18"},
         .guardFlag = "brokenkey_hitted2",
         .target = "keyMc",
         .hitPart = "khit",
         .action = pass},
        {.scene = "iner6",
         .items = {"i24"},
         .guardFlag = "metalglue_hitted",
         .target = "keyMc",
         .targetFrame = 0,
         .stageLabel = "a2",
         .hitPart = "ghit",
         .action = pass},
        // The mirror only hides while the cabinet uses it; the cabinet gives it back.
        {.scene = "zoom4",
         .items = {"i4"},
         .target = "pmc",
         .targetFrame = 0,
         .stageLabel = "a4",
         .hitPart = "mhit",
         .effect = DropEffect::Keep,
         .action = on},
    };
    for (const DropRuleSpec& r : rules)
        c.drops.push_back(r);

    // Any bolt in the next free place; the holder completes the set itself.
    addSlotSetRule(c, {.scene = "zoom12",
                       .holder = "bmc",
                       .hitPart = "bhit",
                       .flagPrefix = "bolt_hitted",
                       .items = {"i2", "i5", "i6", "i7"},
                       .completion = SetCompletion::None,
                       .partPrefix = "b"});
    // Any button in the next free place; the fourth opens the way out 300 ms later.
    addSlotSetRule(c, {.scene = "zoom30",
                       .holder = "lockMc",
                       .hitPart = "bhit",
                       .flagPrefix = "button_hitted",
                       .items = {"i9", "i13", "i26", "i27"},
                       .groupFlag = "allbuttons_hitted",
                       .completion = SetCompletion::PlayLater,
                       .partPrefix = "b"});
    // Each needle on its own place; with both the clock shows its hands 300 ms later.
    addSlotSetRule(c, {.scene = "zoom25",
                       .holder = "clockMc",
                       .hitPart = "nhit",
                       .flagPrefix = "needle_hitted",
                       .count = 2,
                       .choice = PlaceChoice::Fixed,
                       .fixed = {{"i19"}, {"i20"}},
                       .groupFlag = "bothneedles_hitted",
                       .completion = SetCompletion::StopLater,
                       .stopFrame = 2,
                       .partPrefix = "n"});
}

} // namespace level11
