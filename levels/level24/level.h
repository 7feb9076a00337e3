#pragma once
// Level 24, the dress-board room: what its files share.

#include "engine/level.h"

#include <string>

namespace level24 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules and the flask's chain, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The press panels, the dial locks and the lamp switch (locks.cpp).
void defineLocks(plat::Library& lib);
// The targets, the three holders (which add their drop rules after the flask's), the flask, the
// wardrobes, the door and the way out, the game corner and the scene's pick-ups (props.cpp).
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The level's own pictures: its clues (look.cpp).
void defineLook(plat::Library& lib);

// The five dial locks, by class name, as their clues show their answers (locks.cpp).
const engine::CycleDialSpec& dialLock(const std::string& className);
// The answer of a press panel, as the names of its buttons in the order to press (locks.cpp).
const std::string& pressAnswer(const std::string& className);

// Which dress goes on which doll: the two items of doll 1, 2 and 3 (props.cpp).
const std::vector<std::vector<int>>& dollDresses();

// The pick-ups that stand in close-ups, with their copies in the rooms (props.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

// The game portal: its pages are its host, then "/play/", a game's slug, then "/overview".
inline const char* const kPortalHost = "https://games.example.org";

namespace look = engine::art;

} // namespace level24
