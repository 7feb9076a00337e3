#pragma once
// Level 30, the eight rooms: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level30 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's flags, items, lists and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table and the apple's close-up (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The single drop rules and the bulbs' chain, in the order the release
// handler tries them (drops.cpp).
void addDrops(engine::LevelConfig& c);
// The twelve dial locks (puzzles.cpp).
void definePuzzles(plat::Library& lib);
// The light panel, the TV, the switches and bulbs, the tile board, the doors,
// containers, pick-ups, targets, holders (which add their drop rules), tools,
// clue clips, the way out and the link buttons (props.cpp).
void defineProps(engine::LevelConfig& c, plat::Library& lib);
// The clues (look.cpp).
void defineLook(plat::Library& lib);

// A lock by class name, as its clue shows it (puzzles.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);

// The pick-ups found in the close-ups, with their room pictures (props.cpp).
const engine::kit::ScenePickUp& scenePickUp(int item);

// Where a piece of `kind` stands near in a close-up (kit::nearBox).
plat::Rect nearOf(const std::string& kind);
// Where the lid lock's chest stands in its close-up, beside its lock.
plat::Rect lidBox();

// The button lock's code lies on the desk on a card.
inline constexpr engine::art::PaperLook kCard = {.corner = 8, .ground = engine::art::ClueGround::Card};
inline constexpr engine::art::AnswerPaper kCardCode = {.margin = 70, .paper = kCard};

// The tile board's pictures, in their goal order (props.cpp).
const std::vector<std::string>& tilePictures();

// The two game-portal pages of the link buttons.
inline const char* const kPortalPage1 = "https://games.example.org/eight-rooms";
inline const char* const kPortalPage2 = "https://games.example.org/more-rooms";

namespace look = engine::art;

} // namespace level30
