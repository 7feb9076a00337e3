#pragma once
// Level 29, the thermometer room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level29 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules and the thermometer's chain (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The nine dial locks and the press panel (puzzles.cpp).
void definePuzzles(plat::Library& lib);
// The pick-ups, openers, targets, the three holders with their places (which
// add their drop rules), the coin board's tile swap, the cups and the doors
// (props.cpp).
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The clues (look.cpp).
void defineLook(plat::Library& lib);

// A lock by class name, as its clue shows it (puzzles.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);
// The press panel's order, as the clue paper shows it.
const std::vector<std::string>& panelOrder();

// The pick-ups found in the close-ups, with their room pictures (props.cpp).
const std::vector<engine::kit::ScenePickUp>& scenePickUps();
const engine::kit::ScenePickUp& scenePickUp(int item);

namespace look = engine::art;

// The hall's door, placed by hand at the right of its back wall: the way out
// opens in it.
inline constexpr plat::Rect kHallDoor{800, 212, 150, 290};
// The gift box and the book as large as their item close-ups show them, each in
// its own shape.
inline constexpr plat::Rect kGiftBox{0, 0, 420, 380};
inline constexpr plat::Rect kBook{0, 0, 280, 400};
// The cigarette in its close-up, and the box under the box lock.
inline constexpr plat::Rect kCigarette{0, 0, 760, 150};
inline constexpr plat::Rect kBoxBody{0, 0, 960, 420};

} // namespace level29
