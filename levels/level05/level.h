#pragma once
// The lever-panel house: what the level's files share.

#include "engine/level.h"

#include <string>

namespace level05 {

// The engine's drawing kit: decoration drawn through art::Decor takes no press.
namespace art = engine::art;

// The names the level's files use unqualified.
using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Painter;

// The light ink of words on dark metal and screens.
inline constexpr Color kInk = Color::rgb(0xF2EEE4);

// Fills the level's tables and defines its clip classes.
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's state table: options, items, flags, counters and lists.
void defineState(engine::LevelConfig& c);
// The scene table: pages, rooms, close-ups and item close-ups.
void defineScenes(engine::LevelConfig& c);
// The release rules, in the order they are tried.
void defineDrops(engine::LevelConfig& c);

// Clip classes, one group a file.
void defineLeverPanel(plat::Library& lib); // the Study's lever panel and its sockets
void defineBoards(plat::Library& lib);     // the symbol board, the clock dials, the control box keypad
void defineLocks(plat::Library& lib);      // the eight dial locks
void defineOpeners(plat::Library& lib);    // the two doors, the toy chest and the sink
void defineReactions(plat::Library& lib);  // the oven, the portrait, the pouch, the bottle, the back door
void defineClues(plat::Library& lib);      // the clues, the things lying about, the title's art
// The things lying in the close-ups, each with its picture in the room.
const engine::kit::ScenePickUp& scenePickUp(int item);
// A dial lock of the house by its class: what its clues show.
const engine::CycleDialSpec& lockOf(const std::string& className);

// A socket (a lever's or a symbol's) that takes the input lock in one frame
// script while what goes in it moves, and gives it back in a later one; one that
// dies holding it (its scene was left) gives it back.
class LockingClip : public plat::Clip {
  public:
    void takeLock();
    void giveLock();

  protected:
    void onKilled() override { giveLock(); }

  private:
    bool holds_ = false;
};

// Frame scripts of a LockingClip class: lock on `from`, unlock on `to`.
void lockFrames(plat::ClipClass& cls, int from, int to);

// Four whole-number counters, one a lever socket: 1 empty, 10 lever in, 20 pulled.
inline const char* const kSockets[] = {"wc1", "wc2", "wc3", "wc4"};
// A socket's frame from its counter: only 10 and 20 mean something, anything else is empty.
int socketFrame(const engine::Data& d, int k);

// The symbol board's socket flags, socket 1 to 4, and the hour each filled
// socket shows (where its clock dial must point).
inline const char* const kBoardFlags[] = {"hitFin5", "hitFin8", "hitFin11", "hitFin12"};
inline constexpr int kBoardHours[] = {10, 7, 1, 4};

// Rims of the shelf safe's four dials, and the cards that match them.
extern const plat::Color kCardColours[4];
// A clock face pointing at hour h, with the hour written small under the hub.
void drawClock(plat::Painter& p, double cx, double cy, double r, int h);

} // namespace level05
