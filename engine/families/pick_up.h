#pragma once
// pickUp: a part showing an item that the player takes into the strip. Hidden
// once its taken flag is set; a gated pick-up acts only while its gate flag is
// set and otherwise stays on offer.

#include "platform/clip.h"

#include <functional>
#include <string>

namespace engine {

class GameMc;

struct PickUpSpec {
    int item = 1;
    std::string flag;    // the taken flag
    std::string gate;    // empty: always on offer
    bool sound = true;   // "itemcollect" before the flight
    std::string part;    // instance name of the part; empty: "pt" + item
    std::string handler; // click handler key; empty: "takeFun" + item
    double size = 72;    // the part's picture size
    std::string caption; // drawn under the part (empty: none)
    // Runs when the item has landed in the strip, right after its taken flag is stored.
    std::function<void(GameMc&)> onTaken;
};

// Defines `className`: a holder clip with the part placed at (0, 0), drawn as
// the item's pictogram. Place it on a scene as a prop.
void definePickUp(plat::Library& lib, const std::string& className, PickUpSpec spec);

// Wires an existing part of a level clip as a pick-up (call from its frame script).
void armPickUp(plat::Clip& part, const PickUpSpec& spec);

} // namespace engine
