#pragma once
// Level 15, the diamond room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level15 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the item close-ups (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules, in the order the release handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib); // locks.cpp: the eight dial locks and the press sequence
void defineHolders(
    plat::Library& lib);              // holders.cpp: the coin, button, piece and diamond holders, the papers
void defineProps(plat::Library& lib); // props.cpp: the pick-ups, the openers, the exit door
void defineLook(plat::Library& lib);  // look.cpp: the clues

// A dial lock by class name, as its clues show it (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);

// The ten-tile swap's goal, as its clue shows it (holders.cpp).
const std::vector<int>& tenTileGoal();
const std::vector<std::string>& tenTileSymbols();
const std::vector<plat::Point>& tenTilePlaces();

// The clue paper of that class: its size, from (0, 0) (look.cpp).
plat::Rect clueBox(const std::string& className);

// A dial lock's height, and its width: its row of dials.
constexpr double kLockH = 220;
double lockWidth(const engine::CycleDialSpec& lock);
// The exit door in the back wall of the exit room.
constexpr plat::Rect kExitBox{820, 262, 132, 250};
// The jewel box in its close-up, on the left, the book lying beside it.
constexpr plat::Rect kJewelBox{90, 270, 520, 300};
// The music box: a small box of its own colour, its lid lifting.
constexpr const char* kMusicBox = "jewelbox:blue";

namespace look = engine::art;

} // namespace level15
