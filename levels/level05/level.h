#pragma once
// The lever-panel house: what the level's files share.

#include "engine/level.h"

#include <string>
#include <vector>

namespace level05 {

// The engine's drawing kit: decoration drawn through art::Decor takes no press.
namespace art = engine::art;

// The names the level's files use unqualified.
using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Painter;

// The light ink of captions and labels.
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
void definePictures(plat::Library& lib);   // clue pictures, room pictures, scene pick-ups
// The things lying in the close-ups, each with its picture in the room.
const engine::kit::ScenePickUp& scenePickUp(int item);

// A clip that takes the input lock in one frame script and gives it back in a
// later one; one that dies holding it (its scene was left) gives it back.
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

// How dial faces and the clues that stand for them are drawn, so a clue shows its
// answer in the very symbols of its lock.
struct FaceStyle {
    plat::Color face, rim, ink;
    bool pictures = false; // the symbols are pictograms
};
namespace style {
extern const FaceStyle grey, brass, cream, fruit, dots, phone, tag, letters;
} // namespace style
// Rim colours of the colour safe's four dials (and the cards that match them).
extern const plat::Color kCardColours[4];
void drawFace(plat::Painter& p, plat::Rect box, const std::string& symbol, const FaceStyle& s,
              bool mark = false);
// A clock face pointing at hour h with its numeral in the middle.
void drawClock(plat::Painter& p, double cx, double cy, double r, int h);
// A row of faces, spaced `pitch` apart, starting at (x, y).
// The faces a lock shows when it opens, in its dial order: what its clue draws.
std::vector<std::string> lockAnswer(const std::string& className);
void drawRow(plat::Painter& p, double x, double y, double size, double pitch,
             const std::vector<std::string>& symbols, const FaceStyle& s);

} // namespace level05
