#pragma once
// nutTighten: a holder with nut places. A place's bolt goes in when its bolt
// flag's drop plays the place from frame 2 (the drop rule is a slot set on the
// holder); then a click on its nut tightens it, once: the nut flag is stored and
// the tightening plays with input locked. Whenever a place shows its tight nut
// (after tightening, or on any later showing) it asks the holder to test: the
// holder reads the nut flags, and with all of them set (and standing closed) it
// stores its group flag and plays its opening to its rewards. Every stage is
// drawn from the flags when the holder's scene is shown again.

#include "engine/families/staged_clip.h"

#include <string>
#include <vector>

namespace engine {

struct NutPlace {
    std::string className; // the place's own class
    std::string boltFlag;  // the bolt is in
    std::string nutFlag;   // the nut is tight
};

struct NutTightenSpec {
    std::vector<NutPlace> places; // the holder's children `partPrefix` + 1..
    std::string partPrefix = "b";
    std::string groupFlag; // all nuts tight
    std::string nutPart = "nut";
    std::string nutHandler = "nuttightfun";
    int boltFrames = 8;   // the bolt goes in on frames 2..boltFrames; "a2" is the next one
    int placeFrames = 27; // the tightening plays up to it
    Opening opening;      // the holder's opening and its rewards
    Look look;
    std::vector<plat::Placement> children; // the holder's own parts (the drop area)
    double placeSize = 80;
};

// Defines the holder `className` and its place classes.
void defineNutTighten(plat::Library& lib, const std::string& className, NutTightenSpec def);

} // namespace engine
