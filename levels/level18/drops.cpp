// Level 18's single drop rules, in the order the release handler tries them
// (the three boards add their own rules, tried after these).
//
// | scene  | item             | guard    | target (state)      | hit   | then                                     |
// |--------|------------------|----------|---------------------|-------|------------------------------------------|
// | zoom2  | i1 knife         | i1_hit   | kanim (1)           |       | plays: the vines                         |
// | zoom33 | i16 statue       | i16_hit  | puz33 (1)           |       | plays: back to main4                     |
// | main9  | i29 stone        | i29_hit  | light (1)           |       | plays: the way to the key box            |
// | zoom3, zoom5, zoom6, zoom7 | i4 Axe | axe_hit1..4 | aanim (1) |    | keeps the Axe; plays: bamboos, pieces    |
// | zoom10 | i5, i6, i7 piece | i5_hit.. | panim (1)           |       | shows tile i15, i12, i5; all three arm it |
// | zoom11 | i10 wood (second)| i10_hit  | fanim (1)           |       | plays: the fire torch                    |
// | main7  | i23 ladder       | i23_hit  | brige (1)           |       | plays: back to main1                     |
// | zoom12 | i11 fire torch   | i11_hit  | fanim (1)           | hit   | plays: on to main5                       |
// | zoom18 | i15 hook         | i15_hit  | hanim (1)           |       | plays: the statue                        |
// | iner1  | i9 cloth         | i9_hit   | sanim at "a1"       |       | plays: the second wood                   |
// | zoom30 | i28 key          | i28_hit  | puzz30 (1)          |       | plays: the second key                    |
// | zoom31 | i30 key          | i30_hit  | puzz31 (1)          |       | plays: back to main1, the exit           |
// | iner2  | i2 vines         | i2_hit   | sanim (2)           |       | plays on from 3: the ladder              |
//
// Boards (next free place, whatever the item of the set; the full set plays at once):
// | zoom17 | diamonds 12-14 | diamond_hit1..3 | danim Symbol53_156      | puzzlesolved8  |
// | iner2  | sticks 17-22   | stick_hit1..6   | sanim Symbol71copy_205  | puzzlesolved11 |
// | zoom28 | eyes 26, 27    | eye_hit1, 2     | eanim Symbol103_167     | puzzlesolved14 |

#include "levels/level18/level.h"

namespace level18 {

using namespace engine;

void addDrops(LevelConfig& c) {
    kit::addSingleDrops(c, {{"zoom2", "i1", "i1_hit", "kanim"},
                            {"zoom33", "i16", "i16_hit", "puz33"},
                            {"main9", "i29", "i29_hit", "light"},
                            {"zoom11", "i10", "i10_hit", "fanim"},
                            {"main7", "i23", "i23_hit", "brige"},
                            {"zoom18", "i15", "i15_hit", "hanim"},
                            {"zoom30", "i28", "i28_hit", "puzz30"},
                            {"zoom31", "i30", "i30_hit", "puzz31"}});

    // The Axe on its four targets: it stays in the strip, hidden, until the target gives it back.
    const ReusableToolSpec axe{.item = 4, .useFlags = {"axe_hit1", "axe_hit2", "axe_hit3", "axe_hit4"}};
    const char* axeScenes[] = {"zoom3", "zoom5", "zoom6", "zoom7"};
    for (int k = 0; k < 4; ++k)
        c.drops.push_back(toolUse(axe, axeScenes[k], "aanim", "axe_hit" + std::to_string(k + 1)));

    // The three puzzle pieces: each shows its tile; the last one arms the board.
    const std::pair<const char*, const char*> pieces[] = {{"i5", "i15"}, {"i6", "i12"}, {"i7", "i5"}};
    for (const auto& [item, tile] : pieces) {
        std::string flag = std::string(item) + "_hit";
        c.drops.push_back(DropRuleSpec{.scene = "zoom10",
                                       .items = {item},
                                       .guardFlag = flag,
                                       .target = "panim",
                                       .setFlags = {flag},
                                       .action = TargetAction::None,
                                       .then = [](GameMc& g, plat::Clip*) {
                                           if (plat::ClipPtr board = g.find("panim.puzz1"))
                                               armTileSwap(*board);
                                       }});
    }

    // The torch counts only over the passage's own drop area.
    c.drops.push_back(DropRuleSpec{.scene = "zoom12",
                                   .items = {"i11"},
                                   .guardFlag = "i11_hit",
                                   .target = "fanim",
                                   .hitPart = "hit",
                                   .setFlags = {"i11_hit"}});
    // The cloth on the first wood, while the wood stands at "a1".
    c.drops.push_back(DropRuleSpec{.scene = "iner1",
                                   .items = {"i9"},
                                   .guardFlag = "i9_hit",
                                   .target = "sanim",
                                   .targetFrame = 0,
                                   .stageLabel = "a1",
                                   .setFlags = {"i9_hit"}});
    // The vines on the stick board once its six sticks are in (it rests on frame 2).
    c.drops.push_back(DropRuleSpec{.scene = "iner2",
                                   .items = {"i2"},
                                   .guardFlag = "i2_hit",
                                   .target = "sanim",
                                   .targetFrame = 2,
                                   .action = TargetAction::PassStage});
}

} // namespace level18
