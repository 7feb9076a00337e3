// The drop rules, in the order the release handler tries them. Each names its
// scene, the dragged item, the target's state and its drop area; a drop
// anywhere else changes nothing.
//
// clang-format off
// | #     | scene  | item               | guard                 | target (state)  | hit  | then                                  |
// |-------|--------|--------------------|-----------------------|-----------------|------|---------------------------------------|
// | 1     | zoom4  | 1 Sugar            | sugar_hitted          | antMc (1)       | shit | used up; antMc plays from 2           |
// | 2     | iner5  | 19 Knife           | knife_hitted          | pmc2 (1)        | khit | used up; pmc2 plays on                |
// | 3     | iner5  | 21 Camphor         | camphor_hitted        | pmc2 ("a2")     | chit | used up; pmc2 plays on                |
// | 4     | iner2  | 5 Cuttingplier     | cuttingplier_hitted   | cmc (1)         | chit | used up; cmc plays from 2             |
// | 5     | iner5  | 20 Match Box       | matchbox_hitted       | pmc2 ("a3")     | mhit | used up; pmc2 plays on                |
// | 6     | zoom26 | 24 Feather         | feather_hitted        | bloodMc (1)     | fhit | used up; bloodMc plays on             |
// | 7     | iner6  | 28 Feather         | readyfeather_hitted   | bookMc ("a4")   | fhit | used up; bookMc plays on              |
// | 8-11  | iner4  | 13-16 Button       | button_hitted1..4     | pmc1 (1)        | bhit | used up; its own place b1..b4 plays from 2 |
// | 12    | iner1  | 4 Sugar            | orgsugar_hitted       | cupMc (1)       | shit | used up; cupMc plays from 2           |
// | 13    | iner1  | 3 Spoon            | spoon_hitted          | cupMc ("a2")    | shit | used up; cupMc plays on               |
// | 14    | zoom5  | 26 Milk            | readycup_hitted       | catMc (1)       | chit | used up; catMc plays on               |
// | 15    | zoom8  | 27 Crowbar         | crowbar_hitted        | boxMc (1)       | chit | used up; boxMc plays on               |
// | 16    | zoom29 | 29 Key             | finalkey_hitted       | doorMc (1)      | khit | used up; doorMc plays on, the exit    |
// | 17-20 | iner3  | 7 Hammer           | hammer_hitted1..4, the first whose skull is shown | skullMc (1) | hhit | hidden, kept; skull sK plays from 2; the fourth: allskulls_hitted |
// | 21-23 | zoom28 | 17, 22, 25 Diamond Board | next free diamond_hitted1..3 | boardMc (1) | dhit | used up; place dK plays from 2; the third: alldiamonds_hitted, boardMc to its dials 300 ms later |
// clang-format on

#include "levels/level13/level.h"

namespace level13 {

using namespace engine;

void addDrops(LevelConfig& c) {
    const TargetAction pass = TargetAction::PassStage, on = TargetAction::PlayOn;
    auto single = [](const char* scene, const char* item, const char* flag, const char* target,
                     const char* hit, TargetAction action) {
        return DropRuleSpec{.scene = scene,
                            .items = {item},
                            .guardFlag = flag,
                            .target = target,
                            .hitPart = hit,
                            .setFlags = {flag},
                            .action = action};
    };
    auto staged = [](const char* scene, const char* item, const char* flag, const char* target,
                     const char* label, const char* hit) {
        return DropRuleSpec{.scene = scene,
                            .items = {item},
                            .guardFlag = flag,
                            .target = target,
                            .targetFrame = 0,
                            .stageLabel = label,
                            .hitPart = hit,
                            .action = TargetAction::PassStage};
    };
    const DropRuleSpec rules[] = {
        single("zoom4", "i1", "sugar_hitted", "antMc", "shit", TargetAction::PlayFrom2),
        {.scene = "iner5",
         .items = {"i19"},
         .guardFlag = "knife_hitted",
         .target = "pmc2",
         .hitPart = "khit",
         .action = pass},
        staged("iner5", "i21", "camphor_hitted", "pmc2", "a2", "chit"),
        single("iner2", "i5", "cuttingplier_hitted", "cmc", "chit", TargetAction::PlayFrom2),
        staged("iner5", "i20", "matchbox_hitted", "pmc2", "a3", "mhit"),
        single("zoom26", "i24", "feather_hitted", "bloodMc", "fhit", on),
        staged("iner6", "i28", "readyfeather_hitted", "bookMc", "a4", "fhit"),
    };
    for (const DropRuleSpec& r : rules)
        c.drops.push_back(r);

    // Each button in its own place; the four together are the gate of the pumpkin's lock.
    addSlotSetRule(c, {.scene = "iner4",
                       .holder = "pmc1",
                       .hitPart = "bhit",
                       .flagPrefix = "button_hitted",
                       .choice = PlaceChoice::Fixed,
                       .fixed = {{"i13"}, {"i14"}, {"i15"}, {"i16"}},
                       .completion = SetCompletion::None,
                       .partPrefix = "b"});

    const DropRuleSpec more[] = {
        {.scene = "iner1",
         .items = {"i4"},
         .guardFlag = "orgsugar_hitted",
         .target = "cupMc",
         .hitPart = "shit",
         .action = pass},
        staged("iner1", "i3", "spoon_hitted", "cupMc", "a2", "shit"),
        single("zoom5", "i26", "readycup_hitted", "catMc", "chit", on),
        single("zoom8", "i27", "crowbar_hitted", "boxMc", "chit", on),
        single("zoom29", "i29", "finalkey_hitted", "doorMc", "khit", on),
    };
    for (const DropRuleSpec& r : more)
        c.drops.push_back(r);

    // The hammer smashes the first shown skull not yet smashed; it stays in the
    // strip, hidden, until the skull's run ends (hammercheck).
    std::vector<DropRuleSpec> skulls;
    for (int k = 1; k <= 4; ++k) {
        std::string n = std::to_string(k);
        skulls.push_back({.scene = "iner3",
                          .items = {"i7"},
                          .guardFlag = "hammer_hitted" + n,
                          .target = "skullMc",
                          .hitPart = "hhit",
                          .needFlags = {"skull_taken" + n},
                          .effect = DropEffect::Keep,
                          .setFlags = {"hammer_hitted" + n},
                          .action = TargetAction::None,
                          .then = [n](GameMc& g, plat::Clip*) {
                              if (plat::ClipPtr s = g.find("skullMc.s" + n)) s->gotoAndPlay(2);
                              if (g.checkvariables(4, "hammer_hitted")) g.setFlag("allskulls_hitted");
                          }});
    }
    c.drops.push_back(firstOf(skulls));

    // Any board in the next free place; the third shows the board's dials 300 ms later.
    addSlotSetRule(c, {.scene = "zoom28",
                       .holder = "boardMc",
                       .hitPart = "dhit",
                       .flagPrefix = "diamond_hitted",
                       .count = 3,
                       .items = {"i17", "i22", "i25"},
                       .groupFlag = "alldiamonds_hitted",
                       .completion = SetCompletion::StopLater,
                       .stopFrame = 2,
                       .partPrefix = "d"});
}

} // namespace level13
