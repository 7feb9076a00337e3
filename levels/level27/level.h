#pragma once
// Level 27, the button-board room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level27 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules, in the order the release handler tries them, with the
// button board's and the bulb board's rules (drops.cpp).
void addDrops(engine::LevelConfig& c, plat::Library& lib);
// The six dial locks, the button board and the press panel (puzzles.cpp).
void definePuzzles(plat::Library& lib);
// The targets, the opener, the pick-ups, the door and the exit (props.cpp).
void defineProps(plat::Library& lib);
// The level's own pictures: its clues (look.cpp).
void defineLook(plat::Library& lib);

// A dial lock by class name, as its clue shows its answer (puzzles.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);
// The press panel's order of buttons (puzzles.cpp).
const std::vector<std::string>& panelOrder();
// A pick-up lying in a close-up, with its copy in the room (puzzles.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);
// Where a close-up shows the piece `kind` near (scenes.cpp).
plat::Rect nearOf(const std::string& kind);
// Where the hall's door stands, which is the way out (scenes.cpp).
plat::Rect hallDoor();
// The box a clue is drawn in, from (0, 0) (look.cpp).
plat::Rect noteBox(const std::string& cls);
// The click part of stop `stop` (from 1) of a staged clip: the place `at` on
// the thing the clip draws, with no tag of its own (props.cpp).
void tapOnThing(plat::Library& lib, const std::string& className, const std::string& part, int stop,
                plat::Rect at);

namespace look = engine::art;

} // namespace level27
