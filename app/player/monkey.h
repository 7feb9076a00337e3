#pragma once
// Random play: the parts that do not touch the game. Choosing among weighted
// actions from a seed, shortening a failing run to the actions it still fails
// with, and the text of the script that reproduces it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace play {

// The random numbers of one run: the same seed gives the same run.
class MonkeyRandom {
  public:
    explicit MonkeyRandom(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next(); // splitmix64
    // 0 <= n < bound (bound > 0).
    uint64_t below(uint64_t bound) { return next() % bound; }
    int between(int lo, int hi) { return lo + static_cast<int>(below(static_cast<uint64_t>(hi - lo + 1))); }
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }
    // An index into weights, each chosen in proportion to its weight.
    size_t pick(const std::vector<int>& weights);

  private:
    uint64_t state_;
};

// The random play invariants, by number, as the failure reports name them.
std::string invariantName(int invariant);

// Shortens a failing list of actions: drops runs of actions, halving their
// length down to single actions, and keeps each shorter list that still fails.
// `replay` plays a list and answers how many of its actions were played up to
// the same failure (nullopt: it did not fail that way), so that what follows the
// failure is dropped too. Stops at the deadline with the shortest list found.
using Replay = std::function<std::optional<size_t>(const std::vector<std::string>&)>;
std::vector<std::string> shortenActions(std::vector<std::string> actions, const Replay& replay,
                                        std::chrono::steady_clock::time_point deadline);

// A script that replays a failing random run: a comment naming the level, the
// seed, the action and the invariant, what the script played before the random
// actions, the command that turns the invariant checks on, and the actions.
struct ReproScript {
    int level = 0;
    uint64_t seed = 0;
    long action = 0;                  // the action number of the failure in the original run
    int invariant = 0;                // 0: the action itself could not be played
    std::string what;                 // the failure as reported
    std::vector<std::string> before;  // the script's lines before the random play
    std::vector<std::string> actions; // shortened
    std::string text() const;
};

} // namespace play
