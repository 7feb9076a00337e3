#pragma once
// Level 19, the railway room: what its files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level19 {

// Builds the whole level (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp).
void addScenes(engine::LevelConfig& c);
// The drop rules of the single targets, in the order the release handler tries them (drops.cpp);
// the boards add theirs after them (puzzles.cpp).
void addDrops(engine::LevelConfig& c);
// The locks, the keypad, the slide, the boards and targets (puzzles.cpp).
void definePuzzles(engine::LevelConfig& c, plat::Library& lib);
// The train, the gate, the car, the drive-away and the end (ending.cpp).
void defineEnding(plat::Library& lib);
// The level's own pictures: clues, messages, the state clips (look.cpp).
void defineLook(plat::Library& lib);

// The seven dial locks by instance name (lock1, lock2, ...), as their clues show them.
const engine::CycleDialSpec& dialLock(const std::string& name);
// The keypad's answer, as its clue shows it.
const std::string& keypadAnswer();
// The slide board's goal frame for each tile, as its clue shows it, and its pictures.
const std::vector<int>& slideGoal();
const std::vector<std::string>& slideSymbols();
// Where each tile of the slide stands, on a lattice from 0 to 6 each way: the
// inner square of four around tile 7, the diamond of four around it, the four
// corners (which no track reaches).
const std::vector<plat::Point>& slideLattice();

// The pick-ups found in close-ups, with their room pictures (puzzles.cpp).
const std::vector<engine::kit::ScenePickUp>& scenePickUps();
const engine::kit::ScenePickUp& scenePickUp(int item);

// The box a piece of the scenery is drawn in seen near: a clip drawn as that piece stands there.
inline plat::Rect nearOf(const char* kind) {
    return engine::kit::nearBox(engine::Piece{.kind = kind});
}
// A small lamp on the wall, red or green (look.cpp).
void drawLamp(plat::Painter& p, bool green);
// The size of a lock's paper clue.
inline constexpr plat::Rect kClue{0, 0, 420, 170};
// Where the props of the rooms stand: the garage's door and its lamp, the
// refusal and the drive-away in the station yard; the train, its gate and
// signal and the flag holder on the platform; the sliding wall in the station
// hall; the blood bank's lamp in the back office.
inline constexpr plat::Rect kGarageBox{780, 225, 160, 280};
inline constexpr plat::Rect kGateBox{730, 300, 36, 60};
inline constexpr plat::Rect kMessageBox{300, 400, 420, 70};
inline constexpr plat::Rect kDriveBox{40, 470, 900, 120};
inline constexpr plat::Rect kTrainBox{40, 530, 760, 160};
inline constexpr plat::Rect kPlatformGateBox{830, 420, 160, 120};
inline constexpr plat::Rect kSignalBox{720, 250, 60, 110};
inline constexpr plat::Rect kFlagBox{560, 330, 120, 170};
inline constexpr plat::Rect kWallBox{380, 250, 400, 255};
inline constexpr plat::Rect kPadStateBox{560, 300, 36, 60};

namespace look = engine::art;

} // namespace level19
