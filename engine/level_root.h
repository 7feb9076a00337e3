#pragma once
// The root clip of a level module: owns the level's clip classes, tables and
// state, holds the scene clip "gameMc", hides the launcher's loading cover once,
// and answers what the launcher and the headless player read of the level.

#include "engine/config.h"
#include "engine/game_mc.h"
#include "engine/probe.h"

#include "platform/clip.h"

#include <functional>
#include <memory>
#include <set>

namespace plat {
class Stage;
}

namespace engine {

// What a level module gives: its tables and options, and its own clip classes.
using LevelMaker = std::function<void(LevelConfig&, plat::Library&)>;

class LevelRoot : public plat::Clip, public LevelProbe {
  public:
    explicit LevelRoot(std::shared_ptr<LevelContext> level);

    // Builds a level in-process (modules and tests alike). The caller adds it
    // to the display tree.
    static std::shared_ptr<LevelRoot> create(const LevelMaker& make);

    GameMc* gameMc() const;
    plat::Clip* theParent = nullptr;
    Data& data() { return level_->data; }
    const LevelConfig& config() const { return level_->config; }
    plat::Library& library() { return level_->library; }

    // LevelProbe
    plat::Clip* sceneClip() override;
    bool titleShown() override;
    std::optional<bool> flag(const std::string& name) override;
    plat::Clip* slotHolding(int item) override;
    std::optional<plat::Point> scrollPointFor(int item) override;
    std::vector<StripSlot> strip() override;
    std::vector<std::string> sceneLabels() override;
    bool locked() override;
    std::optional<plat::Value> storeValue(const std::string& key) override;
    std::optional<std::vector<std::string>> routeTo(const std::string& label) override;
    std::optional<std::vector<std::string>> routeToUse(const std::string& name) override;

    // The scenes where a name can be used (a hotspot, a wired prop or a part in
    // one): where seek leads. A pick-up part has exactly one.
    std::vector<std::string> homesOf(const std::string& name) const;
    // Every pick-up part name ("pt" + number) the scene table places, wired or not.
    std::set<std::string> partNames() const;

  private:
    void onAdded();
    std::shared_ptr<LevelContext> level_;
};

} // namespace engine
