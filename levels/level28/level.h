#pragma once
// Level 28, the dress-up room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level28 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The six dial locks and the cabinet (puzzles.cpp).
void definePuzzles(plat::Library& lib);
// The openers, the pot, the box, the man and the cup with their places, the
// pick-ups, the exit and the link buttons (props.cpp). The man and the cup add
// their drop rules.
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The clues and the pictures of the item close-ups (look.cpp).
void defineLook(plat::Library& lib);

// A lock by class name, as its clue shows it (puzzles.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);

// The pick-ups found in the close-ups, with their room pictures (props.cpp).
const std::vector<engine::kit::ScenePickUp>& scenePickUps();
const engine::kit::ScenePickUp& scenePickUp(int item);
// Where a close-up shows the piece `kind` near (scenes.cpp).
plat::Rect nearOf(const std::string& kind);

// The two game-portal pages of the link buttons.
inline const char* const kPortalPage1 = "https://games.example.org/dress-up";
inline const char* const kPortalPage2 = "https://games.example.org/more-rooms";

namespace look = engine::art;

} // namespace level28
