#pragma once
// Level 7, the kitchen: what its files share.

#include "engine/level.h"

#include <functional>
#include <string>

namespace level07 {

// The engine's drawing kit: decoration drawn through art::Decor takes no press.
namespace art = engine::art;

// Fills the level's tables and defines its clip classes (level.cpp).
void makeLevel(engine::LevelConfig& c, plat::Library& lib);

// The level's tables and options (state.cpp).
void addState(engine::LevelConfig& c);
// The scene table (scenes.cpp); needs the clip classes below.
void addScenes(engine::LevelConfig& c);
// The drop rules of the targets and recipes, in the order the release handler
// tries them (drops.cpp). The two socket panels add theirs after these.
void addDrops(engine::LevelConfig& c);

// Clip classes, one file a group.
void defineLocks(plat::Library& lib);   // locks.cpp: the five dial locks
void defineOpeners(plat::Library& lib); // openers.cpp: the six openers and the scene pick-ups
void defineTargets(plat::Library& lib); // targets.cpp: pot, window, fridge, stand, cup, the two doors
void definePanels(engine::LevelConfig& c, plat::Library& lib); // panels.cpp: flower board, grinder
void defineRecipes(plat::Library& lib); // recipes.cpp: stove, cutting pad, burger board
void defineNotes(plat::Library& lib);   // notes.cpp: the calendar, the two scrolls, the crate

// Pick-ups that lie on a close-up, found by item (openers.cpp).
extern const engine::kit::ScenePickUp kScenePickUps[8];
const engine::kit::ScenePickUp& scenePickUp(int item);

// The dial lock of that class, as its clues show its answer (locks.cpp).
const engine::CycleDialSpec& dialLock(const std::string& className);

// The knife: taken from the flower board, used four times on the cutting pad.
constexpr int kKnife = 6;

// Drawing helpers shared by the level's clips.
namespace look {
using plat::Color;
inline const Color kInk = Color::rgb(0xF2EEE4);
inline const Color kDark = Color::rgb(0x2A1A0A);
inline const Color kPaper = Color::rgb(0xF4EBD6);
inline const Color kGold = Color::rgb(0xF5C451);

// What a hit area shows: the awaited item's pictogram ("" for nothing), read
// from the clip the area stands in.
using Ghost = std::function<std::string(const engine::GameMc&, const plat::Clip& owner)>;
// A drop area of w by h: invisible but for the dashed ghost of the item it
// waits for. It takes no pointer input, so clicks fall through to what is under it.
void defineHit(plat::Library& lib, const std::string& className, double w, double h, Ghost ghost);
// The ghost of `emoji` while `owner` stands on `label` (frame 1: "") and `need` (if named) holds.
Ghost ghostAt(std::string label, std::string emoji, std::string need = {});
// Where a piece of that kind stands large in a close-up.
plat::Rect nearOf(const std::string& kind);
// A prop that is that piece seen near, standing where the piece stands.
engine::Prop nearProp(std::string className, std::string name, const std::string& kind);
// A framed panel with a pictogram, a title above and a line of text beneath.
void card(plat::Painter& p, double w, double h, const std::string& emoji, const std::string& title,
          const std::string& text, bool done);
} // namespace look

} // namespace level07
