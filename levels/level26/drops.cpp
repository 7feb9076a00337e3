// The drop rules, in the order the release handler tries them, and the two
// boards whose rules they are. A drop anywhere else changes nothing.
//
// clang-format off
// | #     | scene  | item               | guard            | target (state)   | hit        | then                                   |
// |-------|--------|--------------------|------------------|------------------|------------|----------------------------------------|
// | 1     | zoom2  | 1 Food             | noodles_hitted   | dmc (1)          | nhit       | dmc plays from 2 (gives the plate)     |
// | 2     | iner6  | 15 Clue Paper      | clue_hitted      | cmc (1)          | chit       | cmc plays from 2                       |
// | 3-4   | zoom24 | 21 or 22 Key       | key_hitted2      | doorMc (1)       | khit       | doorMc plays on to "a2"                |
// |       |        |                    | key_hitted3      | doorMc ("a2")    | khit       | doorMc plays on to "a3", then main3    |
// | 5     | main2  | 8 Ladder           | ladder_hitted    | -                | lhit (scene) | lmc is shown; nothing plays          |
// | 6     | iner1  | 3 Cloth            | cloth_hitted     | plateMc (1)      | chit       | plateMc plays from 2                   |
// | 7     | iner5  | 19 Needle          | needle_hitted    | balloonMc (1)    | nhit       | balloonMc plays from 2                 |
// | 8     | iner3  | 9 Key              | key_hitted1      | boxMc (1)        | khit       | boxMc plays from 2                     |
// | 9     | zoom5  | 4 Hammer           | hammer_hitted    | hmc (1)          | hhit       | hmc plays from 2                       |
// | 10    | zoom6  | 5 Handle           | handle_hitted    | dmc (1)          | hhit       | dmc plays on to "a2"                   |
// | 11-14 | zoom15 | 10, 11, 12, 18 Puzzle | puzzle_hitted1..4 | puzzleMc (1) | phit1..4, drawn pixels | p1..p4 play; all: allpuzzle_hitted, puzzleMc plays 300 ms later |
// | 15-16 | zoom16 | 7 or 13 Dice       | dice_hitted1, 2  | drawMc (1)       | dhit       | d1, then d2 play; both: alldice_hitted, drawMc plays 300 ms later |
// clang-format on
// Every rule uses its item up.

#include "levels/level26/level.h"

#include "engine/game_mc.h"

namespace level26 {

using namespace engine;

namespace {

// A place of a board: empty until its piece is laid, then the piece settles
// in, showing the item laid there (`item`, or the one its place took).
void definePlace(plat::Library& lib, const std::string& className, const std::string& flag, int frames,
                 int item, double size) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = frames};
    s.look = {.w = size, .h = size, .draw = [flag, item, size](const plat::Clip& c, plat::Painter& p) {
                  const GameMc* g = gameOf(c);
                  if (!g || c.currentFrame() == 1) return;
                  int laid = item ? item : placedItem(*g, flag);
                  if (laid > 0) look::itemPicture(p, g->config(), laid, {0, 0, size, size});
              }};
    defineReactClip(lib, className, s);
}

DropRuleSpec rule(const char* scene, std::vector<std::string> items, const char* flag, const char* target,
                  const char* hit) {
    return {.scene = scene,
            .items = std::move(items),
            .guardFlag = flag,
            .target = target,
            .hitPart = hit,
            .setFlags = {flag}};
}

} // namespace

void addDrops(LevelConfig& c, plat::Library& lib) {
    c.drops.push_back(dropRule(rule("zoom2", {"i1"}, "noodles_hitted", "dmc", "nhit")));
    c.drops.push_back(dropRule(rule("iner6", {"i15"}, "clue_hitted", "cmc", "chit")));
    DropRuleSpec secondKey = rule("zoom24", {"i21", "i22"}, "key_hitted3", "doorMc", "khit");
    secondKey.targetFrame = 0;
    secondKey.stageLabel = "a2";
    secondKey.action = TargetAction::PlayOn;
    c.drops.push_back(firstOf({rule("zoom24", {"i21", "i22"}, "key_hitted2", "doorMc", "khit"), secondKey}));
    c.drops.push_back(dropRule({.scene = "main2",
                                .items = {"i8"},
                                .guardFlag = "ladder_hitted",
                                .hitPart = "lhit",
                                .hitOnScene = true,
                                .setFlags = {"ladder_hitted"},
                                .action = TargetAction::ShowPart,
                                .showPart = "lmc",
                                .then = [](GameMc& g, plat::Clip*) {
                                    if (plat::ClipPtr spot = g.find("lhit")) spot->visible = false;
                                }}));
    c.drops.push_back(dropRule(rule("iner1", {"i3"}, "cloth_hitted", "plateMc", "chit")));
    c.drops.push_back(dropRule(rule("iner5", {"i19"}, "needle_hitted", "balloonMc", "nhit")));
    c.drops.push_back(dropRule(rule("iner3", {"i9"}, "key_hitted1", "boxMc", "khit")));
    c.drops.push_back(dropRule(rule("zoom5", {"i4"}, "hammer_hitted", "hmc", "hhit")));
    c.drops.push_back(dropRule(rule("zoom6", {"i5"}, "handle_hitted", "dmc", "hhit")));

    // The jigsaw board: each piece only in its own hole, by the drawn disc of the hole.
    const double piece = 80, gap = 12, boardH = 300;
    const char* pieceClasses[] = {"jvhjkc_178", "ych_177", "dkhvk_179", "yhci_180"};
    const int pieces[] = {10, 11, 12, 18};
    std::vector<plat::Placement> holes;
    for (int k = 1; k <= 4; ++k) {
        definePlace(lib, pieceClasses[k - 1], "puzzle_hitted" + std::to_string(k), 15, pieces[k - 1], piece);
        holes.push_back({"JigsawHole", "phit" + std::to_string(k), 1, 1, gap + (k - 1) * (piece + gap),
                         boardH - piece - 30});
    }
    addSlotSet(c, lib, "Symbol1copy17_175",
               {.scene = "zoom15",
                .holder = "puzzleMc",
                .flagPrefix = "puzzle_hitted",
                .count = 4,
                .choice = PlaceChoice::Fixed,
                .fixed = {{"i10"}, {"i11"}, {"i12"}, {"i18"}},
                .groupFlag = "allpuzzle_hitted",
                .overlap = Overlap::Pixels,
                .partPrefix = "p",
                .opening = {.frames = 15, .rewards = {Reward::of(13, 160, 60)}},
                .look = {.w = 400, .h = boardH, .emoji = "🖼️", .openEmoji = "🖼️"},
                .placeSize = piece,
                .children = holes,
                .placeClasses = {pieceClasses, pieceClasses + 4},
                .placeHits = {"phit1", "phit2", "phit3", "phit4"}});

    // The dice board: either die, the first on d1 and the second on d2.
    definePlace(lib, "CVFDFV_190", "dice_hitted1", 13, 0, piece);
    definePlace(lib, "hfgsdfgsf_192", "dice_hitted2", 13, 0, piece);
    addSlotSet(c, lib, "szjhsrt_185",
               {.scene = "zoom16",
                .holder = "drawMc",
                .hitPart = "dhit",
                .flagPrefix = "dice_hitted",
                .count = 2,
                .choice = PlaceChoice::NextFree,
                .items = {"i7", "i13"},
                .groupFlag = "alldice_hitted",
                .partPrefix = "d",
                .opening = {.frames = 14, .rewards = {Reward::of(14, 140, 60)}},
                .look = {.w = 360, .h = boardH, .emoji = "", .openEmoji = ""},
                .placeSize = piece,
                .children = {{"DiceHole", "dhit", 1, 1, 140, 40}},
                .placeClasses = {"CVFDFV_190", "hfgsdfgsf_192"}});
}

} // namespace level26
