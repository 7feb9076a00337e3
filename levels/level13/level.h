#pragma once
// Level 13, the skull-and-pumpkin room: what its files share.

#include "engine/level.h"

#include <string>

namespace level13 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineProps(plat::Library& lib); // props.cpp: staged targets, skulls, reactions, openers, the exit
void defineLocks(plat::Library& lib); // locks.cpp: the six dial locks, the board with its places
void defineLook(plat::Library& lib);  // look.cpp: the clues and the scene pick-ups

// The dial locks by class name, as their clues show them (locks.cpp); the
// two-stage lock's second answer is `stage` 2.
const engine::CycleDialSpec& lockDefinition(const std::string& className);

// The clue paper of that class: its size, from (0, 0) (look.cpp).
plat::Rect clueBox(const std::string& className);

// Where a piece of that kind stands near in a close-up (scenes.cpp).
plat::Rect nearOf(const std::string& kind);

// The way out in the hall's back wall.
constexpr plat::Rect kExitBox{820, 262, 132, 250};

// The thirteen pick-ups lying in close-ups, each with its copy in its room (look.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

// When each examinable item has done its work (state.cpp): the start hide list.
const std::vector<engine::HideRow>& doneRows();

// True when every flag is set.
bool all(const engine::Data& d, std::initializer_list<const char*> flags);

namespace look = engine::art;

// The level's method the skull clips call at the end of each smash: the hammer
// comes back, or after the fourth it is used up (props.cpp).
void hammercheck(engine::GameMc& g);

} // namespace level13
