// The drop rules in the order the release handler tries them: four single
// targets, the three camera probes (the camera is lent, not used up), the cup
// board's cups and paper, and the lever, button and doll sets, each filling
// the next free place and sending its holder on 300 ms after the last.

#include "levels/level10/level.h"

namespace level10 {

using namespace engine;

namespace {

const ReusableToolSpec kCamera{.item = 12};

DropRuleSpec onto(const char* scene, const char* item, const char* target, const char* hit,
                  const char* flag) {
    DropRuleSpec s;
    s.scene = scene;
    s.items = {item};
    s.target = target;
    s.hitPart = hit;
    s.guardFlag = flag;
    s.setFlags = {flag};
    s.action = TargetAction::PlayFrom2;
    return s;
}

DropRuleSpec probe(const char* scene, const char* target, const char* flag) {
    DropRuleSpec s = toolUse(kCamera, scene, target, flag);
    s.hitPart = "chit";
    s.targetFrame = 1;
    return s;
}

SlotSetSpec set(const char* scene, const char* holder, const char* hit, const char* prefix, int count,
                std::vector<std::string> items, const char* group, const char* places, const char* at,
                int next) {
    SlotSetSpec s;
    s.scene = scene;
    s.holder = holder;
    s.hitPart = hit;
    s.flagPrefix = prefix;
    s.count = count;
    s.choice = PlaceChoice::NextFree;
    s.items = std::move(items);
    s.groupFlag = group;
    s.completion = SetCompletion::StopLater;
    s.delayMs = 300;
    s.partPrefix = places;
    s.holderLabel = at;
    s.stopFrame = next;
    return s;
}

} // namespace

void addDrops(LevelConfig& c) {
    DropRuleSpec selector = onto("zoom31", "i19", "hexMc", "shit", "selector_hitted");
    selector.stageLabel = "a2";
    selector.action = TargetAction::None;
    selector.then = [](GameMc&, plat::Clip* hex) {
        if (plat::ClipPtr s1 = hex ? hex->child("s1") : nullptr) s1->gotoAndPlay(2);
    };
    const DropRuleSpec singles[] = {
        onto("zoom19", "i14", "rollMc", "shit", "sdriver_hitted"),  // 1
        onto("zoom33", "i21", "doorMc", "khit", "finalkey_hitted"), // 2
        onto("zoom27", "i16", "lockMc", "khit", "key_hitted1"),     // 3
        selector,                                                   // 4
        probe("zoom13", "lapMc", "camera_hitted1"),                 // 5
        probe("zoom14", "acMc", "camera_hitted2"),                  // 6
        probe("zoom15", "chairMc", "camera_hitted3"),               // 7
    };
    for (const DropRuleSpec& r : singles)
        c.drops.push_back(dropRule(r));

    addSlotSetRule(c,
                   set("zoom6", "smc", "chit", "cup_hitted", 3, {"i1", "i2", "i3"}, "allcups_hitted", "c", "",
                       2)); // 8 to 10
    DropRuleSpec paper;
    paper.scene = "zoom6";
    paper.items = {"i6"};
    paper.guardFlag = "neatpaper_hitted";
    paper.target = "smc";
    paper.stageLabel = "a2";
    paper.hitPart = "nhit";
    paper.action = TargetAction::PassStage; // sets neatpaper_hitted and plays on
    c.drops.push_back(dropRule(paper));     // 11
    addSlotSetRule(c, set("zoom12", "drawMc", "lhit", "lever_hitted", 4, {"i8", "i9", "i10", "i11"},
                          "alllever_hitted", "l", "", 2)); // 12 to 15
    addSlotSetRule(c, set("zoom29", "puzzleMc", "bhit", "button_hitted", 2, {"i17", "i18"},
                          "allbuttons_hitted", "b", "a2", 8)); // 16, 17
    addSlotSetRule(c, set("zoom32", "puzMc2", "mhit", "man_hitted", 2, {"i15", "i20"}, "bothman_hitted",
                          "man", "a2", 10)); // 18, 19
}

} // namespace level10
