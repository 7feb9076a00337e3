// The drop rules, in the order the release handler tries them, with the two
// boards of four places. A drop anywhere else changes nothing.
//
// clang-format off
// | #     | scene  | item                  | guard            | target (state) | hit  | then                                     |
// |-------|--------|-----------------------|------------------|----------------|------|------------------------------------------|
// | 1     | zoom6  | 4 Star                | star_hitted      | smc (1)        | shit | smc plays from 2                         |
// | 2     | zoom13 | 9 Remote              | remote_hitted    | tvMc (1)       | rhit | tvMc plays on to "a2"                    |
// | 3     | zoom27 | 16 Key                | key_hitted2      | doorMc (1)     | khit | doorMc plays on to "a2"                  |
// | 4     | zoom7  | 5 Key                 | key_hitted1      | kmc (1)        | khit | kmc plays from 2                         |
// | 5     | zoom9  | 7 Hammer              | hammer_hitted    | mirrorMc (1)   | hhit | mirrorMc plays from 2                    |
// | 6     | zoom23 | 13 Lever              | lever_hitted     | rollMc (1)     | lhit | rollMc plays on to "a2"                  |
// | 7-10  | zoom16 | 1, 2, 3, 6 Button     | button_hitted1..4 | puzzleMc (1)  | bhit | next free b1..b4 plays; all: allbutton_hitted, 300 ms later the board's dial |
// | 11-14 | zoom25 | 10, 12, 14, 15 Bulb   | bulb_hitted1..4  | bulbMc (1)     | bhit | next free b1..b4 plays; all: allbulb_hitted, bulbMc plays 300 ms later |
// clang-format on
// Every rule uses its item up.

#include "levels/level27/level.h"

namespace level27 {

using namespace engine;

namespace {

DropRuleSpec rule(const char* scene, const char* item, const char* flag, const char* target,
                  const char* hit) {
    return {.scene = scene,
            .items = {item},
            .guardFlag = flag,
            .target = target,
            .hitPart = hit,
            .setFlags = {flag}};
}

} // namespace

void addDrops(LevelConfig& c, plat::Library& lib) {
    for (const DropRuleSpec& r : {rule("zoom6", "i4", "star_hitted", "smc", "shit"),
                                  rule("zoom13", "i9", "remote_hitted", "tvMc", "rhit"),
                                  rule("zoom27", "i16", "key_hitted2", "doorMc", "khit"),
                                  rule("zoom7", "i5", "key_hitted1", "kmc", "khit"),
                                  rule("zoom9", "i7", "hammer_hitted", "mirrorMc", "hhit"),
                                  rule("zoom23", "i13", "lever_hitted", "rollMc", "lhit")})
        c.drops.push_back(dropRule(r));

    // The button board is the dial lock's first stop: the buttons fill its places in
    // order and, 300 ms after the fourth, the board goes on to its dial with input back.
    addSlotSetRule(c, {.scene = "zoom16",
                       .holder = "puzzleMc",
                       .hitPart = "bhit",
                       .flagPrefix = "button_hitted",
                       .count = 4,
                       .choice = PlaceChoice::NextFree,
                       .items = {"i1", "i2", "i3", "i6"},
                       .groupFlag = "allbutton_hitted",
                       .partPrefix = "b"});

    // The board draws its sockets; the area over them takes the bulbs.
    defineDropArea(lib, "BulbHole", {.area = {0, 0, 390, 100}, .kind = DropAreaKind::Bare});
    addSlotSet(c, lib, "a4qh5e_175",
               {.scene = "zoom25",
                .holder = "bulbMc",
                .hitPart = "bhit",
                .flagPrefix = "bulb_hitted",
                .count = 4,
                .choice = PlaceChoice::NextFree,
                .items = {"i10", "i12", "i14", "i15"},
                .groupFlag = "allbulb_hitted",
                .partPrefix = "b",
                .opening = {.frames = 7},
                .look = {.w = 420, .h = 300, .emoji = "", .openEmoji = ""},
                .placeSize = 80,
                .children = {{"BulbHole", "bhit", 1, 1, 15, 180}, {"KeyLockNote", "note", 7, 7, 40, 20}},
                .placeClasses = {"DDFS_177", "GJH_180", "HFJC_182", "Symbol3_184"}});
}

} // namespace level27
