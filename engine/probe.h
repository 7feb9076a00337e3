#pragma once
// What the launcher and the headless player read of a running level. The
// level's root clip implements it; nothing here changes the level.

#include "platform/clip.h"
#include "platform/geometry.h"
#include "platform/value.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One occupied slot of the strip: the item it holds and whether it is shown
// (an examined item's slot is hidden while its close-up is open).
struct StripSlot {
    int slot = 0;
    int item = 0;
    bool shown = false;
};

class LevelProbe {
  public:
    virtual ~LevelProbe() = default;
    // The level's scene clip, the child "gameMc" of its root.
    virtual plat::Clip* sceneClip() = 0;
    // The level's title page is showing and takes input.
    virtual bool titleShown() = 0;
    virtual std::optional<bool> flag(const std::string& name) = 0;
    virtual plat::Clip* slotHolding(int item) = 0;
    // Where to press on the strip's scroll bar (a stage point) to bring the
    // slot holding an item wholly into the strip's window; nullopt when it is
    // in view already, or when no slot shown holds the item.
    virtual std::optional<plat::Point> scrollPointFor(int item) {
        (void)item;
        return std::nullopt;
    }
    // Every occupied slot of the strip, shown or hidden, in slot order.
    virtual std::vector<StripSlot> strip() { return {}; }
    // The labels of the level's scene table (pages, rooms and close-ups).
    virtual std::vector<std::string> sceneLabels() { return {}; }
    virtual bool locked() = 0;
    virtual std::optional<plat::Value> storeValue(const std::string& key) = 0;
    // Hotspot names to tap, in order, from the scene shown now to a scene, or to
    // where a named clip, part or hotspot can be used ("slot:N" presses the slot
    // of item N).
    virtual std::optional<std::vector<std::string>> routeTo(const std::string& label) = 0;
    virtual std::optional<std::vector<std::string>> routeToUse(const std::string& name) = 0;
};

} // namespace engine
