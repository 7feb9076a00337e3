#pragma once
// dropRule: one rule of a level's release handler. It accepts a dragged strip
// slot when the scene, the item, the target's state, the flags and the overlap
// all hold, then acts in a fixed order: the slot hides, leaves the strip (or stays
// in it, hidden, as a tool), the rule's flags are set and stored, the target
// starts, the strip closes up. A refused drop changes nothing; no rule plays a
// sound or locks input unless told to.
// A release is accepted at most once: once a rule took the slot (hidden), no
// later rule sees it, so a chain of rules for one item acts on its first match.

#include "engine/config.h"

#include "platform/clip.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Overlap { Box, Pixels };
enum class DropEffect {
    Consume, // the item leaves the strip
    Keep,    // a tool: its slot hides but stays filled (visibletrue gives it back)
    None,    // the slot stays as it is
};
enum class TargetAction {
    None,
    PlayFrom2, // the target plays from frame 2
    PlayOn,    // the target plays on from where it stands
    GoTo,      // the target goes to `frame` and stops
    PassStage, // a family clip passes the stop it stands on (its stage flag is set)
    ShowPart,  // `showPart` (a part of the scene clip) is shown
};

struct DropRuleSpec {
    std::string scene;                  // the scene label it applies on
    std::vector<std::string> items;     // item keys it accepts ("i" + number)
    std::string guardFlag;              // the rule is spent once this flag is true
    std::string target;                 // path of the target from the scene clip ("" with hitOnScene)
    int targetFrame = 1;                // the target stands on this frame (0: any)
    std::string stageLabel;             // or: the target's current label is this
    std::string hitPart;                // the target's child the slot must overlap ("": the target)
    bool hitOnScene = false;            // hitPart is a part of the scene clip
    std::vector<std::string> needFlags; // further flags that must be true
    Overlap overlap = Overlap::Box;
    DropEffect effect = DropEffect::Consume;
    std::vector<std::string> setFlags; // set and stored on accept, in order
    TargetAction action = TargetAction::PlayFrom2;
    int frame = 0;        // for GoTo
    std::string showPart; // for ShowPart
    std::string sound;    // played on accept ("" none)
    std::function<void(GameMc&, plat::Clip*)> then;
    // Everything held but needFlags: the level shows why (the slot goes back).
    std::function<void(GameMc&, plat::Clip*)> refused;
};

// Tries one rule; true when it took the drop.
bool tryDrop(GameMc& g, const Drop& d, const DropRuleSpec& def);
DropRule dropRule(DropRuleSpec def);
// Tries the rules in order; only the first that accepts acts.
DropRule firstOf(std::vector<DropRuleSpec> specs);
// The slot overlaps the clip, by its box or by its drawn pixels.
bool overlaps(const plat::Clip& slot, const plat::Clip& hit, Overlap how);

// A hit part drawn as a marked area: a rounded rectangle (what the overlap
// test measures) with an optional caption along its foot.
struct DropAreaLook {
    plat::Rect area;
    plat::Color fill = plat::Color::rgb(0xFFFFFF, 18);
    plat::Color stroke = plat::Color::rgb(0xF5C451, 170);
    std::string caption;
    plat::Color ink = plat::Color::rgb(0xF2EEE4);
};
void defineDropArea(plat::Library& lib, const std::string& className, DropAreaLook look);

} // namespace engine
