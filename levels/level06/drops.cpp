// The drop rules, in the order the release handler tries them. All silent;
// none locks input. The panels (12-18) are slot sets on their holders; the
// board's rules (19-22) fill one socket each and test their group.
//
// | #     | scene     | item            | guard             | target (state) | hit          | then                      |
// |-------|-----------|-----------------|-------------------|----------------|--------------|---------------------------|
// | 1     | zoom7     | 5 Key           | key_hitted1       | drawMc1 (1)    | khit         | drawMc1 plays from 2      |
// | 2-4   | zoom18-20 | 15 Brush (kept) | brush_hitted1-3   | wall1-3 (1)    | bhit         | the wall plays from 2     |
// | 5     | main3     | 14 Rope         | rope_hitted       | wheelMc (1)    | rhit         | wheelMc plays from 2      |
// | 6     | main3     | 13 Weight       | weight_hitted     | wheelMc ("a2") | whit         | wheelMc plays on          |
// | 7     | zoom8     | 25 Gem          | gem_hitted        | drawMc2 (1)    | ghit         | drawMc2 plays from 2      |
// | 8     | iner5     | 21 Wood         | wood_hitted       | wmc (1)        | whit         | wmc plays from 2          |
// | 9     | zoom29    | 23 Key          | key_hitted2       | doorMc (1)     | khit         | doorMc plays from 2       |
// | 10    | zoom28    | 20 Tool         | tool_hitted       | fmc (1)        | thit         | fmc plays from 2          |
// | 11    | zoom28    | 24 Hammer       | hammer_hitted     | fmc ("a2")     | hhit         | fmc plays on              |
// | 12-14 | zoom25    | 17, 18, 19      | cbutton_hitted1-3 | cmc (1)        | chit         | c1-c3; all three: cmc     |
// | 15-18 | zoom13    | 7, 9, 10, 11    | item_hitted1-4    | imc (1)        | ihit1-4      | i1-i4; all four: imc      |
// | 19-22 | zoom5     | 4, 3, 2, 1      | button_hitted1-4  | -              | fhit (scene) | f1-f4; all four: clue     |

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;

namespace {

const ReusableToolSpec kBrush{.item = 15, .useFlags = {"brush_hitted1", "brush_hitted2", "brush_hitted3"}};

DropRuleSpec target(std::string scene, int item, std::string flag, std::string clip, std::string hit) {
    DropRuleSpec s;
    s.scene = std::move(scene);
    s.items = {"i" + std::to_string(item)};
    s.guardFlag = flag;
    s.setFlags = {flag};
    s.target = std::move(clip);
    s.hitPart = std::move(hit);
    return s;
}

// At the clip's "a2" stop: the clip plays on.
DropRuleSpec atA2(DropRuleSpec s) {
    s.targetFrame = 0;
    s.stageLabel = "a2";
    s.action = TargetAction::PlayOn;
    return s;
}

DropRuleSpec wall(std::string scene, std::string clip, int k) {
    DropRuleSpec s = toolUse(kBrush, std::move(scene), std::move(clip), "brush_hitted" + std::to_string(k));
    s.hitPart = "bhit";
    return s;
}

// The board on "zoom5" has no holder: its sockets stand on the scene, and its
// drop area takes the four Objects. Each fills its socket, then the strip
// closes up and the group is tested.
DropRuleSpec board(int item, int k) {
    DropRuleSpec s = target("zoom5", item, "button_hitted" + std::to_string(k), "", "fhit");
    s.hitOnScene = true;
    s.action = TargetAction::None;
    s.then = [socket = "f" + std::to_string(k)](GameMc& g, plat::Clip*) {
        if (plat::ClipPtr sock = g.find(socket)) sock->gotoAndPlay(2);
        g.rearrange();
        if (g.checkvariables(4, "button_hitted")) g.setFlag("clue_seen1");
    };
    return s;
}

// The two panels' sockets: each item its own, the full panel opens 300 ms later.
SlotSetSpec panel(std::string scene, std::string holder, std::string flags, std::string part,
                  std::vector<std::vector<std::string>> items, std::string group) {
    return {.scene = std::move(scene),
            .holder = std::move(holder),
            .flagPrefix = std::move(flags),
            .count = static_cast<int>(items.size()),
            .choice = PlaceChoice::Fixed,
            .fixed = std::move(items),
            .groupFlag = std::move(group),
            .partPrefix = std::move(part)};
}

} // namespace

void addDrops(LevelConfig& c) {
    // Drops make no sound here.
    auto add = [&c](std::vector<DropRuleSpec> rules) {
        for (DropRuleSpec& r : rules) {
            r.sound.clear();
            c.drops.push_back(dropRule(std::move(r)));
        }
    };
    add({
        target("zoom7", 5, "key_hitted1", "drawMc1", "khit"),
        wall("zoom18", "wall1", 1),
        wall("zoom19", "wall2", 2),
        wall("zoom20", "wall3", 3),
        target("main3", 14, "rope_hitted", "wheelMc", "rhit"),
        atA2(target("main3", 13, "weight_hitted", "wheelMc", "whit")),
        target("zoom8", 25, "gem_hitted", "drawMc2", "ghit"),
        target("iner5", 21, "wood_hitted", "wmc", "whit"),
        target("zoom29", 23, "key_hitted2", "doorMc", "khit"),
        target("zoom28", 20, "tool_hitted", "fmc", "thit"),
        atA2(target("zoom28", 24, "hammer_hitted", "fmc", "hhit")),
    });
    SlotSetSpec colours =
        panel("zoom25", "cmc", "cbutton_hitted", "c", {{"i17"}, {"i18"}, {"i19"}}, "allcbutton_hitted");
    colours.hitPart = "chit";
    addSlotSetRule(c, std::move(colours));
    SlotSetSpec sky =
        panel("zoom13", "imc", "item_hitted", "i", {{"i7"}, {"i9"}, {"i10"}, {"i11"}}, "allitem_hitted");
    sky.placeHits = {"ihit1", "ihit2", "ihit3", "ihit4"};
    addSlotSetRule(c, std::move(sky));
    add({board(4, 1), board(3, 2), board(2, 3), board(1, 4)});
}

} // namespace level06
