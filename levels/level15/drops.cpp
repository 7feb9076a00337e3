// Level 15's drop rules, in the order the release handler tries them. Every
// rule takes the whole target's box, uses the item up and plays no sound.
//
// clang-format off
// | #     | scene  | items            | place (flag false, then set)             | target (state)   | then                          |
// |-------|--------|------------------|------------------------------------------|------------------|-------------------------------|
// | 1-4   | zoom13 | 13-16 any coin   | at "s1" i16_hit, "s2" i13_hit, "s3" i14_hit, "s4" i15_hit | puzz1 at that label | plays from "p1".."p4"  |
// | 5-7   | zoom27 | 25, 26, 27       | i25_hit, i26_hit, i27_hit (fixed)        | puzz5 (1)        | shows a1, a2, a3              |
// | 8     | zoom27 | any, taken or not| all three in                             | puzz5            | to frame 2 300 ms later       |
// | 9-14  | zoom16 | 7|8, 9|10, 11|12 | first free of the pair's i7/i8, i9/i10, i11/i12 _hit | puzz2 (1) | shows a1..a6           |
// | 15    | zoom16 | a button, taken or not | all six in                         | puzz2            | to frame 2 at once            |
// | 16-22 | zoom37 | 18-24 any diamond| next free of i18_hit..i24_hit            | puzz3 (1)        | shows a1..a7; the 7th plays from 2 |
// | 23    | main7  | 28               | i28_hit                                  | puzz4 (1)        | the door plays from 2         |
// clang-format on

#include "levels/level15/level.h"

namespace level15 {

using namespace engine;

namespace {

std::vector<std::string> keys(int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k)
        out.push_back("i" + std::to_string(k));
    return out;
}

// Takes the item into place `part` of the holder at `target` on frame 1.
DropRuleSpec place(std::string scene, std::vector<std::string> items, std::string flag, std::string target,
                   std::string part) {
    return {.scene = std::move(scene),
            .items = std::move(items),
            .guardFlag = flag,
            .target = std::move(target),
            .setFlags = {flag},
            .action = TargetAction::None,
            .then = [part](GameMc&, plat::Clip* t) {
                if (t)
                    if (plat::ClipPtr a = t->child(part)) a->visible = true;
            }};
}

bool all(const GameMc& g, int from, int to) {
    for (int k = from; k <= to; ++k)
        if (!g.flag("i" + std::to_string(k) + "_hit")) return false;
    return true;
}

bool isButton(const std::string& key) {
    for (const std::string& k : keys(7, 12))
        if (k == key) return true;
    return false;
}

} // namespace

void addDrops(LevelConfig& c) {
    // Coins: the holder's stage chooses the place, whichever coin it is.
    std::vector<DropRuleSpec> coins;
    const char* const coinFlags[] = {"i16_hit", "i13_hit", "i14_hit", "i15_hit"};
    for (int k = 0; k < 4; ++k)
        coins.push_back({.scene = "zoom13",
                         .items = keys(13, 16),
                         .guardFlag = coinFlags[k],
                         .target = "puzz1",
                         .targetFrame = 0,
                         .stageLabel = "s" + std::to_string(k + 1),
                         .action = TargetAction::PassStage});
    c.drops.push_back(firstOf(coins));

    // Puzzle pieces: each its own place; with all three in, every release on the
    // scene sends the holder to its tile puzzle 300 ms later.
    c.drops.push_back(firstOf({place("zoom27", {"i25"}, "i25_hit", "puzz5", "a1"),
                               place("zoom27", {"i26"}, "i26_hit", "puzz5", "a2"),
                               place("zoom27", {"i27"}, "i27_hit", "puzz5", "a3")}));
    c.drops.push_back([](GameMc& g, const Drop&) {
        if (g.currentLabel() != "zoom27" || !all(g, 25, 27)) return;
        g.after(300, [&g] {
            if (g.currentLabel() != "zoom27") return;
            if (plat::ClipPtr h = g.find("puzz5")) h->gotoAndStop(2);
        });
    });

    // Buttons: the first free place of the button's own pair.
    const int pairs[][2] = {{7, 8}, {9, 10}, {11, 12}};
    for (const auto& pr : pairs) {
        std::vector<std::string> items = {"i" + std::to_string(pr[0]), "i" + std::to_string(pr[1])};
        int first = pr[0];
        c.drops.push_back(firstOf({place("zoom16", items, "i" + std::to_string(first) + "_hit", "puzz2",
                                         "a" + std::to_string(first - 6)),
                                   place("zoom16", items, "i" + std::to_string(first + 1) + "_hit", "puzz2",
                                         "a" + std::to_string(first - 5))}));
    }
    c.drops.push_back([](GameMc& g, const Drop& d) {
        if (g.currentLabel() != "zoom16" || !isButton(d.item) || !all(g, 7, 12)) return;
        if (plat::ClipPtr h = g.find("puzz2")) h->gotoAndStop(2);
    });

    // Diamonds: the next free place in order; the seventh opens the holder.
    std::vector<DropRuleSpec> diamonds;
    for (int k = 18; k <= 24; ++k) {
        DropRuleSpec r = place("zoom37", keys(18, 24), "i" + std::to_string(k) + "_hit", "puzz3",
                               "a" + std::to_string(k - 17));
        if (k == 24) r.action = TargetAction::PlayFrom2;
        diamonds.push_back(r);
    }
    c.drops.push_back(firstOf(diamonds));

    // The door piece in the exit door.
    c.drops.push_back(DropRuleSpec{.scene = "main7",
                                   .items = {"i28"},
                                   .guardFlag = "i28_hit",
                                   .target = "puzz4",
                                   .setFlags = {"i28_hit"}});
}

} // namespace level15
