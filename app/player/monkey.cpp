#include "app/player/monkey.h"

#include <numeric>

namespace play {

uint64_t MonkeyRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

size_t MonkeyRandom::pick(const std::vector<int>& weights) {
    int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0) return 0;
    int r = static_cast<int>(below(static_cast<uint64_t>(total)));
    for (size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) return i;
        r -= weights[i];
    }
    return weights.size() - 1;
}

std::string invariantName(int invariant) {
    switch (invariant) {
    case 1:
        return "nothing crashes";
    case 2:
        return "no permanent input lock";
    case 3:
        return "one item in one slot";
    case 4:
        return "a restart loads and Continue resumes";
    case 5:
        return "a completion only after the end page";
    default:
        return "the action could be played";
    }
}

std::vector<std::string> shortenActions(std::vector<std::string> actions, const Replay& replay,
                                        std::chrono::steady_clock::time_point deadline) {
    // What follows the failure never matters.
    if (auto played = replay(actions); played && *played < actions.size()) actions.resize(*played);
    for (size_t run = std::max<size_t>(1, actions.size() / 2);; run = std::max<size_t>(1, run / 2)) {
        for (size_t at = 0; at < actions.size();) {
            if (std::chrono::steady_clock::now() >= deadline) return actions;
            std::vector<std::string> shorter(actions.begin(), actions.begin() + static_cast<long>(at));
            size_t end = std::min(actions.size(), at + run);
            shorter.insert(shorter.end(), actions.begin() + static_cast<long>(end), actions.end());
            if (auto played = replay(shorter)) {
                shorter.resize(std::min(shorter.size(), *played));
                actions = std::move(shorter);
            } else {
                at += run;
            }
        }
        if (run == 1) return actions;
    }
}

std::string ReproScript::text() const {
    std::string out = "# Random play on level " + std::to_string(level) + ", seed " + std::to_string(seed) +
                      ": action " + std::to_string(action) + " failed invariant " +
                      std::to_string(invariant) + " (" + invariantName(invariant) + ").\n";
    out += "# " + what + "\n";
    out += "# Shortened to " + std::to_string(actions.size()) + " of the " + std::to_string(action) +
           " actions; it passes once the fault is mended.\n";
    for (const std::string& line : before)
        out += line + "\n";
    out += "invariants\n";
    for (const std::string& line : actions)
        out += line + "\n";
    return out;
}

} // namespace play
