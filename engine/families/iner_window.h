#pragma once
// inerWindow: an item close-up. Pressing the item's slot opens it (the slot
// hides while it is open); its close button shows the slot again while it still
// holds the item and runs the level's re-hide rules. The frame records no scene.

#include "engine/config.h"

#include <string>
#include <vector>

namespace engine {

struct InerWindowSpec {
    std::string label; // "iner" + n
    int item = 1;      // the item it examines
    std::string caption;
    Condition condition; // the close-up opens while this holds
    std::vector<Prop> props;
    std::vector<Furniture> furniture;
    bool itemPicture = true;       // false: the level's props draw the item, not the engine
    std::vector<RehideRow> rehide; // what closing hides again
    std::function<void(GameMc&)> script;
};

// Adds the close-up to the scene table (before the "end" page) and its rows to
// the close-up map and the re-hide rules.
void addInerWindow(LevelConfig& config, InerWindowSpec def);

} // namespace engine
