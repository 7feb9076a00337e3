// Level 25's drop rules, in the order the release handler tries them.
//
// clang-format off
// | #     | scene  | item                   | guard          | target (state)   | hit  | then                                          |
// |-------|--------|------------------------|----------------|------------------|------|-----------------------------------------------|
// | 1     | zoom2  | i1 Magnet              | magnet_hitted1 | holeMc (1)       | mhit | slot hidden, kept; the hole plays (Plate Piece 2), checkmagnet at its end |
// | 2     | zoom3  | i1 Magnet              | magnet_hitted2 | lmc (1)          | mhit | slot hidden, kept; the socket plays (Number Plate 3), checkmagnet at its end |
// | 3     | iner1  | i2 Plate Piece         | piece_hitted   | pmc (1)          | phit | used up; the plate plays to a2                |
// | 4     | iner1  | i4 Duster              | duster_hitted  | pmc (a2)         | dhit | used up; the plate plays on: the plate lock's code |
// | 5     | zoom6  | i5 Plug                | plug_hitted    | lampMc (1)       | phit | used up; the lamp plays to a2 (its switch)    |
// | 6-10  | iner4  | i7-i11 Coin, any       | coin_hitted1..5 | pigMc (1, a2..a5) | chit | one chain: used up; the bank plays to its next stop; the fifth: Clue Paper 21 |
// | 11    | zoom23 | i19 Lever              | lever_hitted   | lmc (1)          | lhit | used up; the door plays to a2 (its handle)    |
// | 12-16 | zoom22 | i6 i13 i15 i17 i18 Doll | doll_hitted1..5 (its own place) | dollMc (1) | dhit | used up; dK shows; five: alldoll_hitted, the board plays 300 ms later (Lever 19) |
// clang-format on
//
// Rules 12 to 16 are the doll board's set (props.cpp). The two clips named lmc
// stand on different scenes, so the scene tells them apart.

#include "levels/level25/level.h"

namespace level25 {

using namespace engine;

void addDrops(LevelConfig& c) {
    struct Use {
        const char* scene;
        const char* target;
        const char* flag;
    };
    for (const Use& u : {Use{"zoom2", "holeMc", "magnet_hitted1"}, Use{"zoom3", "lmc", "magnet_hitted2"}}) {
        DropRuleSpec s = toolUse(magnet(), u.scene, u.target, u.flag);
        s.hitPart = "mhit";
        s.targetFrame = 1;
        c.drops.push_back(s);
    }

    struct Single {
        const char* scene;
        const char* item;
        const char* flag;
        const char* target;
        const char* hit;
        const char* label; // the stop it must stand at ("": frame 1)
    };
    for (const Single& r : {Single{"iner1", "i2", "piece_hitted", "pmc", "phit", ""},
                            Single{"iner1", "i4", "duster_hitted", "pmc", "dhit", "a2"},
                            Single{"zoom6", "i5", "plug_hitted", "lampMc", "phit", ""}}) {
        bool first = !*r.label;
        c.drops.push_back(DropRuleSpec{.scene = r.scene,
                                       .items = {r.item},
                                       .guardFlag = r.flag,
                                       .target = r.target,
                                       .targetFrame = first ? 1 : 0,
                                       .stageLabel = r.label,
                                       .hitPart = r.hit,
                                       .setFlags = {r.flag},
                                       .action = first ? TargetAction::PlayFrom2 : TargetAction::PlayOn});
    }

    // The piggy bank takes any coin at each of its five stops: the first rule
    // whose stop the bank stands at takes it.
    std::vector<DropRuleSpec> bank;
    const char* stops[] = {"", "a2", "a3", "a4", "a5"};
    for (int k = 1; k <= 5; ++k) {
        std::string flag = "coin_hitted" + std::to_string(k);
        bank.push_back(DropRuleSpec{.scene = "iner4",
                                    .items = {"i7", "i8", "i9", "i10", "i11"},
                                    .guardFlag = flag,
                                    .target = "pigMc",
                                    .targetFrame = k == 1 ? 1 : 0,
                                    .stageLabel = stops[k - 1],
                                    .hitPart = "chit",
                                    .setFlags = {flag},
                                    .action = k == 1 ? TargetAction::PlayFrom2 : TargetAction::PlayOn});
    }
    c.drops.push_back(firstOf(bank));

    c.drops.push_back(DropRuleSpec{.scene = "zoom23",
                                   .items = {"i19"},
                                   .guardFlag = "lever_hitted",
                                   .target = "lmc",
                                   .hitPart = "lhit",
                                   .setFlags = {"lever_hitted"}});
}

} // namespace level25
