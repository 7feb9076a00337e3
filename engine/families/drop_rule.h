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
#include "engine/drop_data.h"

#include "platform/clip.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Tries one rule; true when it took the drop.
bool tryDrop(GameMc& g, const Drop& d, const DropRuleSpec& def);
// Tries one row of the release handler: its rules in order until one takes the
// drop, or the level's own function.
void tryDropRow(GameMc& g, const Drop& d, const DropRow& row);
DropRow dropRule(DropRuleSpec def);
// Tries the rules in order; only the first that accepts acts.
DropRow firstOf(std::vector<DropRuleSpec> rules);
// The slot overlaps the clip, by its box or by its drawn pixels.
bool overlaps(const plat::Clip& slot, const plat::Clip& hit, Overlap how);

// What a drop area is drawn as. `Marked`: a marked rectangle with an optional
// caption along its foot. The others draw the fitting itself in the area, with
// no words (the place says "something goes here", never what): a keyhole on its
// plate, a slot, a round socket, a hook, an empty plate, a hole, a screw head.
// `Bare` draws nothing of its own: the place is the thing drawn under it (a
// person, a cup, a picture), and shows only the outline while an item is dragged.
enum class DropAreaKind { Marked, Keyhole, Slot, Socket, Hook, Plate, Hole, Screw, Bare };

// A hit part drawn as what it is. The overlap test measures the whole area
// (a rounded rectangle) whatever its kind; while the player drags an item
// every drop area shows a faint outline of it.
struct DropAreaLook {
    plat::Rect area;
    plat::Color fill = plat::Color::rgb(0xFFFFFF, 18);
    plat::Color stroke = plat::Color::rgb(0xF5C451, 170);
    std::string caption; // Marked only
    plat::Color ink = plat::Color::rgb(0xF2EEE4);
    DropAreaKind kind = DropAreaKind::Marked;
    int count = 1; // fittings in a row along the area's longer side (sockets for three bulbs)
};
// Draws the look, its outline while an item is dragged.
void drawDropArea(const plat::Clip& area, plat::Painter& p, const DropAreaLook& look);
void defineDropArea(plat::Library& lib, const std::string& className, DropAreaLook look);

} // namespace engine
