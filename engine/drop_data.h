#pragma once
// A drop rule as data: what a release of a dragged strip slot must meet to be
// taken, and what it does then. The level keeps its rules as values in its
// LevelConfig, so they can be read and checked, and the release handler tries
// them in order (engine/families/drop_rule.h acts on them).

#include "platform/clip.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameMc;

// What a drop rule is told about the release of a dragged slot.
struct Drop {
    plat::Clip& slot;
    std::string item; // the slot's strName, "i" + item number
    int slotNumber;
};
// A level's own drop rule, when no declared rule says what it does.
using DropRule = std::function<void(GameMc&, const Drop&)>;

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

// One row of the release handler: declared rules tried in order until one takes
// the drop (one rule, or a chain of rules for one item), or a level's own function.
struct DropRow {
    std::vector<DropRuleSpec> rules;
    DropRule custom;

    DropRow(DropRuleSpec rule) : rules{std::move(rule)} {}
    DropRow(std::vector<DropRuleSpec> chain) : rules(std::move(chain)) {}
    template <class F>
    requires std::is_invocable_v<F&, GameMc&, const Drop&> DropRow(F fn) : custom(std::move(fn)) {}
};

} // namespace engine
