#pragma once
// A small level for the clip families: two rooms and one close-up per test,
// each close-up holding the instances a test declares.

#include "tests/engine/level_harness.h"

#include "engine/families/families.h"

#include <functional>
#include <string>
#include <vector>

namespace familytest {

// What a test adds to the base level: its flags, classes, scenes and rules.
using Extra = std::function<void(engine::LevelConfig&, plat::Library&)>;

engine::LevelMaker level(Extra extra);

// A close-up "label" (back to main1) with the given props; inserted before "end".
void addCloseUp(engine::LevelConfig& c, const std::string& label, std::vector<engine::Prop> props);
void declare(engine::LevelConfig& c, const std::vector<std::string>& flags);

struct Play : enginetest::LevelGame {
    explicit Play(Extra extra) : enginetest::LevelGame(level(std::move(extra))) { newGame(); }

    engine::FamilyClip* family(const std::string& path) { return engine::familyClip(at(path).get()); }
    void go(const std::string& label) { g().go(label); }
    // Drags slot n onto a point of the clip at `path` (offset in its own coordinates).
    void dragSlotOnto(int n, const std::string& path, plat::Point local = {10, 10});
};

} // namespace familytest
