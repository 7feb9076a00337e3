#pragma once
// clueKeypad: digit keys over a display that shows clue pictures. Frame 1 waits
// (no key listens) until its flag is set; frame 2 arms every key and does not
// stop, so played from frame 2 it runs on, wraps to frame 1 and comes back to
// frame 2 to stay. A silent press on a key whose digit is one of the clue
// digits sends the display to the frame labelled with that digit; any other
// key sends it to frame 1. Nothing is stored or solved: the pictures are a clue
// for another lock. Every showing starts the display on frame 1.

#include "platform/clip.h"

#include <string>
#include <vector>

namespace engine {

struct ClueKeypadSpec {
    std::string onFlag;                  // frame 1 goes to frame 2 once it is set
    std::vector<std::string> clueDigits; // the digits with a picture, in the order they are tested
    std::vector<std::string> pictures;   // what the display shows for clue digit K (entry K-1)
    std::string keyPrefix = "n";         // n0..n9
    int firstDigit = 0, lastDigit = 9;
    std::string display = "tvMc";
    std::string handler = "tunefun";
    double w = 420, h = 300;
    std::string caption;
    std::vector<plat::Placement> children; // the clip's own parts (a drop area)
};

void defineClueKeypad(plat::Library& lib, const std::string& className, ClueKeypadSpec def);

} // namespace engine
