// The chess room's release rules, tried in this order on every release of a
// dragged strip item. All are silent and take no input lock themselves; a
// refused drop changes nothing and the item goes back to its slot.
//
//  #   scene   item        guard (must be false)  target / hit part    target state      also needs
//  1   zoom24  i23 knife   knife_hitted           chick / khit         frame 1           -
//  2   iner6   i16 ice     cube_hitted            redbox / ihit        frame 1           redboxclue_seen
//  3   iner6   i15 whisky  wine_hitted            redbox / ihit        label "a2"        redboxclue_seen
//  4   iner6   i17 lemon   juice_hitted           redbox / ihit        label "a3"        redboxclue_seen
//  5   iner6   i14 syrup   sugarsyrup_hitted      redbox / ihit        label "a4"        redboxclue_seen
//  6   iner3   i8 bottle   brownbottle_hitted     gmc / ghit           frame 1           glass_taken1..4
//  7-10  iner8 i29..i32    piece_hitted1..4       pmc / phit -> p1..p4 frame 1   (first match; all 4:
//  allpiece_hitted) 11-13 zoom22 i33..i35   pcard_hitted1..3       cmc / phit -> p1..p3 frame 1   (first
//  match; all 3: allpcard_hitted) 14-21 zoom28 pieces     coin_hitted1..8        hexMc / hole (drawn pixels)
//  frame 1  (first match; all 8: allcoin_hitted)
// A full board stores its group flag at once; 300 ms later (if the board is
// still shown) the paper shows whole, the card table opens, the chess board
// plays its finishing run.

#include "levels/level04/level.h"

namespace level04 {

using plat::ClipPtr;

namespace {

// After a place was filled: its piece plays in, and a full board finishes.
std::function<void(GameMc&, Clip*)> fill(std::string board, std::string slot, int count, std::string prefix,
                                         std::string groupFlag, std::function<void(Clip&)> finish) {
    return [=](GameMc& g, Clip*) {
        if (ClipPtr s = g.find(board + "." + slot)) s->gotoAndPlay(2);
        if (!g.checkvariables(count, prefix)) return;
        g.setFlag(groupFlag);
        if (ClipPtr b = g.find(board)) {
            Clip* held = b.get();
            b->after(300, [held, finish] { finish(*held); });
        }
    };
}

DropRuleSpec place(std::string scene, std::vector<std::string> items, std::string guard, std::string board,
                   std::string hit, std::string slot, int count, std::string prefix, std::string groupFlag,
                   std::function<void(Clip&)> finish, Overlap overlap = Overlap::Box) {
    return {.scene = std::move(scene),
            .items = std::move(items),
            .guardFlag = guard,
            .target = board,
            .targetFrame = 1,
            .hitPart = std::move(hit),
            .overlap = overlap,
            .setFlags = {guard},
            .action = TargetAction::None,
            .then = fill(board, std::move(slot), count, std::move(prefix), std::move(groupFlag),
                         std::move(finish))};
}

DropRuleSpec ingredient(const char* item, const char* guard, const char* stage) {
    DropRuleSpec r{.scene = "iner6",
                   .items = {item},
                   .guardFlag = guard,
                   .target = "redbox",
                   .stageLabel = stage,
                   .hitPart = "ihit",
                   .needFlags = {"redboxclue_seen"},
                   .setFlags = {guard},
                   .action = TargetAction::PlayOn};
    if (std::string(stage).empty()) {
        r.targetFrame = 1;
        r.action = TargetAction::PlayFrom2;
    }
    return r;
}

} // namespace

void addDrops(LevelConfig& c) {
    c.drops.push_back(dropRule({.scene = "zoom24",
                                .items = {"i23"},
                                .guardFlag = "knife_hitted",
                                .target = "chick",
                                .hitPart = "khit",
                                .setFlags = {"knife_hitted"}}));
    c.drops.push_back(dropRule(ingredient("i16", "cube_hitted", "")));
    c.drops.push_back(dropRule(ingredient("i15", "wine_hitted", "a2")));
    c.drops.push_back(dropRule(ingredient("i17", "juice_hitted", "a3")));
    c.drops.push_back(dropRule(ingredient("i14", "sugarsyrup_hitted", "a4")));
    c.drops.push_back(dropRule({.scene = "iner3",
                                .items = {"i8"},
                                .guardFlag = "brownbottle_hitted",
                                .target = "gmc",
                                .hitPart = "ghit",
                                .needFlags = {"glass_taken1", "glass_taken2", "glass_taken3", "glass_taken4"},
                                .setFlags = {"brownbottle_hitted"}}));

    auto wholeSheet = [](Clip& pmc) { pmc.gotoAndStop(2); };
    std::vector<DropRuleSpec> paper;
    for (int k = 1; k <= 4; ++k)
        paper.push_back(place("iner8", {"i" + std::to_string(28 + k)}, "piece_hitted" + std::to_string(k),
                              "pmc", "phit", "p" + std::to_string(k), 4, "piece_hitted", "allpiece_hitted",
                              wholeSheet));
    c.drops.push_back(firstOf(paper));

    auto openTable = [](Clip& cmc) { cmc.gotoAndPlay(2); };
    std::vector<DropRuleSpec> cards;
    for (int k = 1; k <= 3; ++k)
        cards.push_back(place("zoom22", {"i" + std::to_string(32 + k)}, "pcard_hitted" + std::to_string(k),
                              "cmc", "phit", "p" + std::to_string(k), 3, "pcard_hitted", "allpcard_hitted",
                              openTable));
    c.drops.push_back(firstOf(cards));

    // The back rank. Pairs try their first hole, then the second; the bishops'
    // and rooks' holes show the slot of the other square's letter (crossed).
    auto finishBoard = [](Clip& hex) { hex.gotoAndPlay(2); };
    struct Hole {
        std::vector<std::string> items;
        const char* flag;
        const char* hit;
        const char* slot;
    };
    const Hole holes[] = {
        {{"i22"}, "coin_hitted1", "hit1", "c1"},        {{"i27"}, "coin_hitted2", "hit2", "c2"},
        {{"i25", "i13"}, "coin_hitted3", "hit3", "c4"}, {{"i25", "i13"}, "coin_hitted4", "hit3a", "c3"},
        {{"i9", "i26"}, "coin_hitted5", "hit4", "c5"},  {{"i9", "i26"}, "coin_hitted6", "hit4a", "c6"},
        {{"i24", "i3"}, "coin_hitted7", "hit5", "c8"},  {{"i24", "i3"}, "coin_hitted8", "hit5a", "c7"}};
    std::vector<DropRuleSpec> board;
    for (const Hole& h : holes)
        board.push_back(place("zoom28", h.items, h.flag, "hexMc", h.hit, h.slot, 8, "coin_hitted",
                              "allcoin_hitted", finishBoard, Overlap::Pixels));
    c.drops.push_back(firstOf(board));
}

} // namespace level04
