#pragma once
// Level 14, the sliding-tile house: what its files share.

#include "engine/level.h"

#include <string>

namespace level14 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// Pick-ups, reactions, the key door, the two-stage target, openers, the tile board (props.cpp).
void defineProps(plat::Library& lib);
// The six dial locks and the clue display (locks.cpp).
void defineLocks(plat::Library& lib);
// The clues and the item close-up pictures (look.cpp).
void defineLook(plat::Library& lib);

// A dial lock by class name, as its clue shows it (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);
// The two-stage target of the digging pit, whose stages make its drop rules (props.cpp).
const engine::StagedClipSpec& pitDef();
// The tile board's goal, as the card shows it (props.cpp).
const std::vector<int>& boardGoal();
const std::vector<std::string>& boardSymbols();

// The size of a target that reacts to an item, drawn as the thing itself in its close-up.
constexpr double kTargetW = 320, kTargetH = 240;

namespace look = engine::art;

} // namespace level14
