#pragma once
// The headless player: plays the game from a script through the same input
// path as a person (presses and releases at a clip's centre, drags of strip
// slots, the back key) on the virtual clock, and checks the game's state.
//
// One command a line, '#' starts a comment. Any action may take the prefix
// "now", which skips the wait for the game to become idle.

#include "platform/clip.h"
#include "platform/geometry.h"
#include "platform/value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class Stage;
class Services;
} // namespace plat

namespace play {

// What the player needs to know of the game it drives. The game's own host
// (launcher and engine) answers; tests give a small one of their own.
class GameHost {
  public:
    virtual ~GameHost() = default;

    // Builds the game on a fresh stage (the "launch" command and every restart).
    virtual void start(plat::Stage& stage, plat::Services& services) = 0;
    // Drops the game without any orderly shutdown (restart simulates a kill).
    virtual void drop() = 0;

    // The clip names are searched from: the level's scene clip, else the screen.
    virtual plat::Clip* sceneClip() = 0;
    virtual std::string sceneLabel() { return sceneClip() ? sceneClip()->currentLabel() : std::string(); }

    // open LEVEL: the next control to tap on the way to the level (the button
    // that opens it on the level select, or whatever leads to that button:
    // the player taps each in turn, up to ten), and whether the level's title
    // page is showing.
    virtual plat::Clip* levelButton(int level) {
        return nullptr;
        (void)level;
    }
    virtual bool levelTitleShown() { return false; }

    virtual std::optional<bool> flag(const std::string& name) {
        return std::nullopt;
        (void)name;
    }
    virtual plat::Clip* slotHolding(int item) {
        return nullptr;
        (void)item;
    }
    // Where to press (a stage point, on the strip's scroll bar) to bring the
    // slot holding an item into view; nullopt when it can be reached as it is.
    virtual std::optional<plat::Point> scrollPointFor(int item) {
        return std::nullopt;
        (void)item;
    }
    virtual bool locked() { return false; }
    // The number of the level being played (0: none is open), its scene labels,
    // and every occupied slot of its strip, shown or hidden: what random play
    // checks its invariants on.
    virtual int level() { return 0; }
    virtual std::vector<std::string> sceneLabels() { return {}; }
    struct Slot {
        int slot = 0, item = 0;
        bool shown = false;
    };
    virtual std::vector<Slot> strip() { return {}; }
    // The level's strip may hold an item twice: its resume gives back the strip
    // alone, so every pick-up is on offer again (a resume-only title).
    virtual bool itemsMayRepeat() { return false; }
    virtual std::optional<plat::Value> storeValue(const std::string& key) {
        return std::nullopt;
        (void)key;
    }
    virtual std::optional<bool> completed(int level) {
        return std::nullopt;
        (void)level;
    }

    // goto and seek: the hotspot names to tap, in order, to walk from the scene
    // shown now to the target (empty when already there; nullopt: no way).
    virtual std::optional<std::vector<std::string>> routeTo(const std::string& label) {
        return std::nullopt;
        (void)label;
    }
    // seek: the taps that lead to where NAME can be used.
    virtual std::optional<std::vector<std::string>> routeToUse(const std::string& name) {
        return std::nullopt;
        (void)name;
    }
};

struct PlayerOptions {
    std::string dataDir; // empty: a fresh temporary folder for this run
    std::string shotsDir;
    std::string levelsDir; // where the level modules are; empty: "levels" beside the executable
    bool trace = false;
    std::function<void(const std::string&)> out; // trace and messages; default stdout
    // Runs each time the player has let the game become idle before a script
    // line, and once more after the last: what a test that looks at every state
    // a script passes through hooks in (the look check). It is told the line's number.
    std::function<void(plat::Stage&, int line)> onIdle;
    // Random play: where a failure's reproducing script is written (empty: the
    // current folder), and how long its shortening may take at most.
    std::string reproDir;
    double shortenSeconds = 120;
};

struct PlayResult {
    int exitCode = 0; // 0 passed, 1 failed expectation or unresolvable name, 2 bad script
    int line = 0;
    std::string message;
    int invariant = 0; // the random play invariant that failed (1..5), or 0
    long actions = 0;  // random actions played (all of them, or up to the failing one)
    std::string repro; // the reproducing script written on a random play failure
};

// Runs a script text against a game host.
PlayResult runScript(const std::string& script, GameHost& host, const PlayerOptions& options);
PlayResult runScriptFile(const std::string& path, GameHost& host, const PlayerOptions& options);

// Random play on one level from a fresh start: launch, open the level, then
// `actions` random actions from `seed` with the invariants checked after each
// (the script command "monkey N [SEED]" does the same from wherever a script
// stands). On a failure the result names the seed, the action and the
// invariant, and a shortened script that reproduces it is written.
PlayResult runMonkey(int level, long actions, uint64_t seed, GameHost& host, const PlayerOptions& options);

} // namespace play
