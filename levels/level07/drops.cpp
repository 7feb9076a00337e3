// The drop rules of the targets and recipes, in the order the release handler
// tries them. Each names its scene, the dragged item, the target's drop area
// and the stage the target must stand on; a drop anywhere else changes nothing.
// The socket panels add their rules after these.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;

namespace {

// A drop of `item` onto the part `hit` of `target`, taken while `flag` is not set.
DropRuleSpec onto(const char* scene, const char* item, const char* target, const char* hit,
                  const char* flag) {
    DropRuleSpec s;
    s.scene = scene;
    s.items = {item};
    s.target = target;
    s.hitPart = hit;
    s.guardFlag = flag;
    return s;
}

// A drop that passes the stage the target stands on (its flag is the stage's).
DropRuleSpec stage(const char* scene, const char* item, const char* target, const char* hit,
                   const char* label, const char* flag, std::vector<std::string> need = {}) {
    DropRuleSpec s = onto(scene, item, target, hit, flag);
    if (label[0]) s.stageLabel = label;
    s.needFlags = std::move(need);
    s.action = TargetAction::PassStage;
    return s;
}

// A drop that sets its flag and plays a one-stage target from frame 2.
DropRuleSpec react(const char* scene, const char* item, const char* target, const char* hit,
                   const char* flag) {
    DropRuleSpec s = onto(scene, item, target, hit, flag);
    s.setFlags = {flag};
    s.action = TargetAction::PlayFrom2;
    return s;
}

// The knife on the cutting pad: it stays in the strip for the next cut, but the last.
DropRuleSpec cut(const char* label, const char* flag, bool last) {
    DropRuleSpec s = stage("iner4", "i6", "padMc", "khit", label, flag);
    s.effect = last ? DropEffect::Consume : DropEffect::Keep;
    return s;
}

} // namespace

void addDrops(LevelConfig& c) {
    const DropRuleSpec rules[] = {
        react("zoom2", "i1", "fpotMc", "shit", "scissor_hitted"),                            // 1
        stage("zoom8", "i10", "omc", "ohit", "", "obj_hitted"),                              // 2
        stage("zoom8", "i9", "omc", "ohit", "a2", "ball_hitted"),                            // 3
        stage("zoom13", "i12", "cupMc1", "bhit", "", "button_hitted"),                       // 4
        react("zoom19", "i8", "windowMc", "chit", "cloth_hitted"),                           // 5
        stage("iner5", "i36", "padMc2", "vhit", "", "cutburger_hitted"),                     // 6
        stage("iner5", "i30", "padMc2", "vhit", "a3", "readymeat_hitted"),                   // 7
        stage("iner5", "i35", "padMc2", "vhit", "a4", "cutbutter_hitted"),                   // 8
        stage("iner5", "i31", "padMc2", "vhit", "a5", "cutonion_hitted"),                    // 9
        stage("iner5", "i34", "padMc2", "vhit", "a6", "cutgreen_hitted"),                    // 10
        stage("iner5", "i32", "padMc2", "vhit", "a7", "cuttomato_hitted"),                   // 11
        stage("iner5", "i33", "padMc2", "vhit", "a8", "cutcabbage_hitted"),                  // 12
        stage("zoom11", "i11", "doorMc1", "hhit", "", "handle_hitted"),                      // 13
        stage("iner3", "i15", "stoveMc", "phit", "a2", "pan_hitted"),                        // 14
        stage("iner4", "i7", "padMc", "vhit", "", "onion_hitted"),                           // 15
        stage("iner4", "i26", "padMc", "vhit", "a3", "tomato_hitted", {"cutonion_taken"}),   // 16
        stage("iner4", "i27", "padMc", "vhit", "a5", "cabbage_hitted", {"cuttomato_taken"}), // 17
        stage("iner4", "i18", "padMc", "vhit", "a7", "green_hitted", {"cutcabbage_taken"}),  // 18
        stage("iner4", "i17", "padMc", "vhit", "a9", "butter_hitted", {"cutgreen_taken"}),   // 19
        stage("iner4", "i24", "padMc", "vhit", "a11", "burger_hitted", {"cutbutter_taken"}), // 20
        cut("a2", "knife_hitted1", false),                                                   // 21
        cut("a4", "knife_hitted2", false),                                                   // 22
        cut("a10", "knife_hitted3", false),                                                  // 23
        cut("a12", "knife_hitted4", true),                                                   // 24
        stage("iner3", "i28", "stoveMc", "mhit", "a3", "meat_hitted"),                       // 25
        stage("iner3", "i29", "stoveMc", "shit", "a4", "spatula_hitted"),                    // 26
        react("zoom26", "i22", "fridgeMc", "khit", "fridgekey_hitted"),                      // 27
        react("zoom25", "i25", "doorMc2", "khit", "key_hitted1"),                            // 28
    };
    for (const DropRuleSpec& r : rules)
        c.drops.push_back(dropRule(r));
}

} // namespace level07
