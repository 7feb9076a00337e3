// Level 30's drop rules, in the order the release handler tries them.
//
// clang-format off
// | #     | scene  | item                  | guard             | target (state)  | hit  | then                                        |
// |-------|--------|-----------------------|-------------------|-----------------|------|---------------------------------------------|
// | 1     | zoom6  | i1 Key P              | key_hitted1       | hmc (1)         | khit | used up; the panel opens to "a2"            |
// | 2     | main3  | i15 Key 3             | key_hitted4       | doorMc3 (1)     | khit | used up; the door unlocks ("a2")            |
// | 3-6   | zoom53 | i29-i32 Pencil        | none              | pmc (1)         | phit | slot hidden, kept; pK draws, gives it back  |
// | 7     | main6  | i24 Key 6             | key_hitted7       | doorMc6 (1)     | khit | used up; the door unlocks                   |
// | 8-11  | zoom45 | i25-i28 Bulb          | the first free socket | bK          | bhit | used up; bulb K goes in (one a release)     |
// | 12    | zoom35 | i23 Magnifier         | none              | mmc (1)         | mhit | slot hidden, kept; back on frame 34         |
// | 13    | main5  | i22 Key 5             | key_hitted6       | doorMc5 (1)     | khit | used up; the door unlocks                   |
// | 14    | zoom31 | i21 Remote            | remote_hitted     | wtv (1)         | rhit | used up; the TV's keys come alive           |
// | 15    | zoom21 | i14 Screw driver A    | sdriver_hitted    | smc (1)         | shit | used up; the panel plays to "a2"            |
// | 16    | zoom21 | i13 Screw driver B    | sdriver_hitted2   | smc ("a2")      | shit | used up; the panel plays on to its key      |
// | 17    | iner1  | i11 Knife             | knife_hitted      | appleMc (1)     | khit | used up; the apple is cut                   |
// | 18    | main1  | i5 Key 1              | key_hitted2       | doorMc1 (1)     | khit | used up; the door unlocks                   |
// | 19    | main4  | i20 Key 4             | key_hitted5       | doorMc4 (1)     | khit | used up; the door unlocks                   |
// | 20    | main2  | i10 Key 2             | key_hitted3       | doorMc2 (1)     | khit | used up; the door unlocks                   |
// | 21-23 | zoom6  | i2-i4 Button          | the next free place | hmc ("a2")    | bhit | used up; bK plays; three: allbutton_hitted, 300 ms later the lights ("a3") |
// | 24-27 | zoom12 | i6-i9 Weight          | its own place     | weightMc (1)    | whit | used up; wK plays; four: allweight_hitted, the scale plays 300 ms later |
// | 28-31 | zoom27 | i16-i19 Button        | its own place     | vmc (1)         | vhit | used up; vK plays; four: alldbut_hitted, 300 ms later the dials ("a2") |
// clang-format on
//
// Rules 21 to 31 are the holders' slot sets (props.cpp).

#include "levels/level30/level.h"

namespace level30 {

using namespace engine;

namespace {

DropRuleSpec consume(const char* scene, const char* item, const char* flag, const char* target,
                     const char* hit) {
    return {.scene = scene,
            .items = {item},
            .guardFlag = flag,
            .target = target,
            .hitPart = hit,
            .setFlags = {flag}};
}

DropRuleSpec door(int room, int key) {
    static const char* const doors[] = {"", "doorMc1", "doorMc2", "doorMc3", "doorMc4", "doorMc5", "doorMc6"};
    DropRuleSpec r{.scene = "main" + std::to_string(room),
                   .items = {"i" + std::to_string(key)},
                   .guardFlag = "key_hitted" + std::to_string(room + 1),
                   .target = doors[room],
                   .hitPart = "khit"};
    r.setFlags = {r.guardFlag};
    return r;
}

// A tool on its target: the slot hides but stays filled; the target's part plays.
DropRuleSpec toolOn(const char* scene, int item, std::string flag, const char* target, const char* hit,
                    std::string part) {
    DropRuleSpec r{.scene = scene,
                   .items = {"i" + std::to_string(item)},
                   .target = target,
                   .hitPart = hit,
                   .effect = DropEffect::Keep,
                   .setFlags = {std::move(flag)},
                   .action = part.empty() ? TargetAction::PlayFrom2 : TargetAction::None};
    if (!part.empty())
        r.then = [part](GameMc&, plat::Clip* t) {
            if (!t) return;
            if (plat::ClipPtr c = t->child(part)) c->gotoAndPlay(2);
        };
    return r;
}

} // namespace

void addDrops(LevelConfig& c) {
    c.drops.push_back(dropRule(consume("zoom6", "i1", "key_hitted1", "hmc", "khit")));
    c.drops.push_back(dropRule(door(3, 15)));
    for (int k = 1; k <= 4; ++k)
        c.drops.push_back(dropRule(toolOn("zoom53", 28 + k, "pencil_hitted" + std::to_string(k), "pmc",
                                          "phit", "p" + std::to_string(k))));
    c.drops.push_back(dropRule(door(6, 24)));
    // The bulbs: one chain, so a release fills one socket, the first still empty.
    std::vector<DropRuleSpec> bulbs;
    for (int k = 1; k <= 4; ++k) {
        std::string n = std::to_string(k);
        bulbs.push_back({.scene = "zoom45",
                         .items = {"i25", "i26", "i27", "i28"},
                         .guardFlag = "bulb_hitted" + n,
                         .target = "b" + n,
                         .targetFrame = 0,
                         .hitPart = "bhit",
                         .hitOnScene = true,
                         .setFlags = {"bulb_hitted" + n}});
    }
    c.drops.push_back(firstOf(bulbs));
    c.drops.push_back(dropRule(toolOn("zoom35", 23, "magnifier_hitted", "mmc", "mhit", "")));
    c.drops.push_back(dropRule(door(5, 22)));
    c.drops.push_back(dropRule(consume("zoom31", "i21", "remote_hitted", "wtv", "rhit")));
    c.drops.push_back(dropRule(consume("zoom21", "i14", "sdriver_hitted", "smc", "shit")));
    DropRuleSpec second = consume("zoom21", "i13", "sdriver_hitted2", "smc", "shit");
    second.targetFrame = 0;
    second.stageLabel = "a2";
    second.action = TargetAction::PlayOn;
    c.drops.push_back(dropRule(second));
    c.drops.push_back(dropRule(consume("iner1", "i11", "knife_hitted", "appleMc", "khit")));
    c.drops.push_back(dropRule(door(1, 5)));
    c.drops.push_back(dropRule(door(4, 20)));
    c.drops.push_back(dropRule(door(2, 10)));
}

} // namespace level30
