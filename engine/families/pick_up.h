#pragma once
// pickUp: a part showing an item that the player takes into the strip. Hidden
// once its taken flag is set; a gated pick-up acts only while its gate flag is
// set and otherwise stays on offer. Some forms play no sound, and some set the
// taken flag at the click (in Data only, or stored too) instead of on landing.

#include "platform/clip.h"

#include <functional>
#include <string>

namespace engine {

class GameMc;

// When the taken flag is set, besides on landing (which always sets and stores it).
enum class FlagAtClick {
    None,  // only on landing
    Data,  // set in Data at the click; stored on landing
    Store, // set and stored at the click, before the sound
};

struct PickUpSpec {
    int item = 1;
    std::string flag;    // the taken flag; empty: the item's own (Item::taken)
    std::string gate;    // empty: always on offer
    bool sound = true;   // "itemcollect" before the flight
    std::string part;    // instance name of the part; empty: "pt" + item
    std::string handler; // click handler key; empty: "takeFun" + item
    FlagAtClick flagAtClick = FlagAtClick::None;
    double size = 72;    // the part's picture size
    std::string caption; // drawn under the part (empty: none)
    // The item lies where it is found, with its shadow under it, instead of
    // standing in a ring of light (a reward inside an opened piece).
    bool lying = false;
    // Runs when the item has landed in the strip, right after its taken flag is stored.
    std::function<void(GameMc&)> onTaken;
};

// Defines `className`: a holder clip with the part placed at (0, 0), drawn as
// the item's pictogram. Place it on a scene as a prop.
void definePickUp(plat::Library& lib, const std::string& className, PickUpSpec def);

// Wires an existing part of a level clip as a pick-up (call from its frame script).
void armPickUp(plat::Clip& part, const PickUpSpec& def);

} // namespace engine
