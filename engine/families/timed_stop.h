#pragma once
// timedStop: a panel of running lights, each with its own press button. Every
// light loops on its own from frame 1 the moment the game stop is shown; its
// frame 2 is the lit frame, where it waits a while on a timer of its own before
// it runs on, so a player has time to press. A silent press on button K stops
// light K only while it stands lit: it stays lit and its button goes dead. With
// every light stopped the solved flag is set and stored, and after the delay
// (owned by the panel) the opening plays to the last frame and its reward.
// Stops before the game (a key, a set of buttons) come first; the stopped
// count lives only while the panel is shown: every showing of the game stop
// starts every light afresh.

#include "engine/families/staged_clip.h"

namespace engine {

struct TimedStopSpec {
    std::string solvedFlag;
    int lights = 3;
    std::string lightPrefix = "g";  // g1, g2, ...
    std::string buttonPrefix = "f"; // f1 stops g1
    std::string handler = "tickfun";
    // Frames of light K's loop (entry K-1; missing: 8); frame 2 is lit.
    std::vector<int> lightFrames;
    // How long light K stands lit each round before it runs on (entry K-1; missing: 300 ms).
    std::vector<double> litMs;
    int gameFrame = 1;             // the stop where the lights run
    std::string gameLabel;         // its label ("a3")
    std::vector<StageSpec> before; // stops before the game
    double delayMs = 400;
    Opening opening;
    Look look = {.emoji = "🚦", .openEmoji = "🔓"};
    std::vector<plat::Placement> children;
    double lightSize = 70;
};

void defineTimedStop(plat::Library& lib, const std::string& className, TimedStopSpec def);

// The length of one round of light k (from 1) in milliseconds, its lit wait included.
double timedStopRoundMs(const TimedStopSpec& def, int k);

} // namespace engine
