#pragma once
// Level 8, the three-board room: what its files share.

#include "engine/level.h"

#include <string>

namespace level08 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp); needs the clip classes below.
void addScenes(engine::LevelConfig& c);
// The fourteen single-target drop rules, in the order the release handler
// tries them (drops.cpp). The three boards add theirs after these.
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib); // locks.cpp: the six dial locks
void defineProps(plat::Library& lib); // props.cpp: targets, cage, chair, openers, exit, pick-ups
void defineBoards(engine::LevelConfig& c, plat::Library& lib); // boards.cpp: gem, knife and star boards
void defineLook(plat::Library& lib);                           // look.cpp: the clues

// The dial lock of that class, as its clue shows its answer (locks.cpp).
const engine::CycleDialSpec& lockDefinition(const std::string& className);
// The paper a clue of look.cpp is drawn on, from (0, 0).
plat::Rect clueBox(const std::string& className);

// Pick-ups found in a close-up, with their copies in the room (props.cpp).
const engine::kit::ScenePickUp& vaseGem();     // gem 3 in the vase, zoom4 off the hall
const engine::kit::ScenePickUp& trunkGem();    // gem 4 in the old trunk, zoom10 off the study
const engine::kit::ScenePickUp& trunkAnchor(); // the anchor beside it

// Where a prop of props.cpp stands in its scene: an opener large in its
// close-up, a target where its box below says.
plat::Rect nearBoxOf(const std::string& className);

// Where the props that stand in rooms and close-ups are drawn.
inline constexpr plat::Rect kCageBox{166, 262, 120, 168};        // main1, on the hall's table
inline constexpr plat::Rect kRatHoleBox{470, 440, 170, 72};      // main1, in the skirting
inline constexpr plat::Rect kLampBox{150, 282, 80, 230};         // main3, the lamp with the empty socket
inline constexpr plat::Rect kStatueBox{500, 312, 90, 200};       // main3
inline constexpr plat::Rect kChainedDoorBox{140, 290, 120, 222}; // main5
inline constexpr plat::Rect kTrackBox{724, 250, 220, 140};       // main5, on the back wall
inline constexpr plat::Rect kStarBoardBox{300, 96, 400, 300};    // main5, on the back wall
inline constexpr plat::Rect kCandleBox{300, 322, 110, 190};      // main4
inline constexpr plat::Rect kHeapBox{560, 540, 280, 110};        // main4, on the floor
inline constexpr plat::Rect kChairBox{110, 250, 200, 374};       // zoom1
inline constexpr plat::Rect kToolBoxBox{400, 470, 250, 154};     // zoom1
inline constexpr plat::Rect kCatBox{730, 440, 230, 184};         // zoom1
inline constexpr plat::Rect kHangingLampBox{392, 16, 300, 600};  // zoom3, from the ceiling
inline constexpr plat::Rect kShelfBox{242, 250, 600, 160};       // zoom28
inline constexpr plat::Rect kAnchorBox{392, 150, 300, 300};      // iner2
inline constexpr plat::Rect kDiaryBox{430, 150, 224, 320};       // iner5

// The knife last laid on the chair, for the chair to give back: neither stored nor reset.
inline constexpr const char* kChairKnife = "bnum";

} // namespace level08
