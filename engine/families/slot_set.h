#pragma once
// slotSet: a holder the player fills item by item (cards on a board, gems in
// sockets). Each accepted item hides, leaves the strip, sets and stores its place
// flag (prefix + K) and shows its place; then the group is tested with
// checkvariables. A full set stores its group flag at once and then, as the
// instance says, plays the holder 300 ms later (the delay belongs to the holder),
// plays it at once, goes to its finished frame, or only keeps the flag. The holder
// takes items only while it stands on frame 1; every showing draws its filled
// places from the flags, and a set whose delay never came shows its end state.
// Holders whose place follows their current stage ("s1".."s4", "a2"...) are
// staged clips with drop stages: a dropRule with TargetAction::PassStage.
// Places may have hit parts of their own (two places behind one hole, holes that
// cross their places); the group test may run checkDelayMs after the accepted
// release, or after every release on the scene, taken or not. Place flags may be
// named one by one instead of by a prefix. A set with no group flag that plays
// its holder plays it when the last place is filled, and a showing with every
// place filled stands on the holder's last frame.

#include "engine/config.h"
#include "engine/families/drop_rule.h"
#include "engine/families/staged_clip.h"

namespace engine {

enum class PlaceChoice {
    Fixed,    // place K takes the items listed for it
    NextFree, // the lowest free place takes any listed item
};

enum class SetCompletion {
    PlayLater,   // group flag, then the holder plays from frame 2 after delayMs
    PlayNow,     // group flag, the holder plays at once
    FinishLater, // group flag, the holder goes to its last frame after delayMs (no animation)
    StopLater,   // group flag, the holder goes to `stopFrame` and stops there after delayMs
    StoreOnly,   // group flag only; the holder stays as it is
    None,        // no group flag: the places are all there is
};

struct SlotSetSpec {
    std::string scene;      // the scene the holder stands on
    std::string holder;     // its path from the scene clip
    std::string hitPart;    // the holder's child the item must overlap ("": the holder)
    std::string flagPrefix; // place flags prefix + 1..count
    // Place flags named one by one, place K's at K-1 (i16_hit, i17_hit...); when
    // given they stand instead of the prefix, and count follows them.
    std::vector<std::string> placeFlags;
    int count = 4;
    PlaceChoice choice = PlaceChoice::NextFree;
    std::vector<std::vector<std::string>> fixed; // Fixed: item keys per place, from place 1
    std::vector<std::string> items;              // NextFree: the item keys it takes
    std::string groupFlag;
    SetCompletion completion = SetCompletion::PlayLater;
    double delayMs = 300;
    int stopFrame = 2;              // StopLater
    std::vector<std::string> gates; // flags that must hold for an item to be taken
    Overlap overlap = Overlap::Box;
    std::string partPrefix = "s"; // the place parts, shown when filled
    // What a filled place shows; empty: the picture of the item placed there.
    std::vector<std::string> placeEmojis;
    Opening opening = {.frames = 12};
    Look look;
    double placeSize = 56;
    // Each place's number stands over its socket, so that numbered pieces find their own.
    bool numberedPlaces = false;
    std::function<void(GameMc&)> onComplete; // after the group flag is stored
    // With a delayed completion (PlayLater, FinishLater, StopLater): runs when the
    // delay ends, right before the holder moves (an item the full set uses up in
    // the same moment); it dies with the holder, like the delay.
    std::function<void(GameMc&)> onDelayed;
    // The holder's own parts (a drop area...), placed as given.
    std::vector<plat::Placement> children;
    // When given, place K is an instance of placeClasses[K-1], a clip of the level that
    // draws itself from its flag: it stays shown, plays from frame 2 when filled, and the
    // holder leaves its visibility alone. Empty: the family's marker, shown when filled.
    std::vector<std::string> placeClasses;
    // Hit part of place K (placeHits[K-1]); empty or missing: hitPart. An item that
    // fits several free places goes to the first whose hit part it overlaps.
    std::vector<std::string> placeHits;
    // The group test runs this long after the accepted release (0: at once); it
    // acts only while the holder still stands on frame 1 with its group flag unset,
    // and a showing that finds every place filled with no group flag completes.
    double checkDelayMs = 0;
    bool checkOnEveryRelease = false; // with checkDelayMs: after every release on the scene
    // The holder takes items while it stands at this label (a stage of a staged
    // clip, "a2"); empty: on frame 1.
    std::string holderLabel;
    // addSlotSetRule: a filled place of the other family's holder plays from frame 2;
    // false: it is only shown (a part of a display that the holder draws from flags).
    bool placesPlay = true;
};

// Defines the holder class and adds its drop rule to the level.
void addSlotSet(LevelConfig& config, plat::Library& lib, const std::string& className, SlotSetSpec def);
// The item placed in the place whose flag is `placeFlag` (0: none known): a
// set whose place could take more than one item stores, as the place fills,
// which one it took (under the place flag + "_item"), so that a place of the
// level's own can draw the item it holds.
int placedItem(const GameMc& g, const std::string& placeFlag);

// Adds only the drop rule, for a holder that another family defines (a dial
// clock, an exit, a nut holder): its places are its own children `partPrefix` + K
// and each plays from frame 2 when it is filled; the holder draws itself.
void addSlotSetRule(LevelConfig& config, SlotSetSpec def);

} // namespace engine
