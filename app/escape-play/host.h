#pragma once
// The headless player's view of the real game: the launcher, and through the
// loaded level's probe, the level.
//
// The launcher starts with its splash; the player's wait after "launch" lets
// the splash run out (it is a pending one-shot timer), so scripts begin on the
// title page. "open LEVEL" works from the title page and from any page of the
// level select: levelButton() answers, in turn, the play button, the page
// arrows and at last the level's own button, and the player taps each.

#include "app/player/player.h"
#include "launcher/main.h"

#include <memory>

namespace escape_play {

class LauncherHost : public play::GameHost {
  public:
    explicit LauncherHost(launcher::MainOptions options = {}) : options_(std::move(options)) {}

    void start(plat::Stage& stage, plat::Services& services) override;
    void drop() override;

    plat::Clip* sceneClip() override;
    plat::Clip* levelButton(int level) override;
    bool levelTitleShown() override;
    std::optional<bool> flag(const std::string& name) override;
    plat::Clip* slotHolding(int item) override;
    std::optional<plat::Point> scrollPointFor(int item) override;
    bool locked() override;
    int level() override;
    std::vector<std::string> sceneLabels() override;
    std::vector<Slot> strip() override;
    bool itemsMayRepeat() override;
    std::optional<plat::Value> storeValue(const std::string& key) override;
    std::optional<bool> completed(int level) override;
    std::optional<std::vector<std::string>> routeTo(const std::string& label) override;
    std::optional<std::vector<std::string>> routeToUse(const std::string& name) override;

    launcher::Main* launcher() const { return main_.get(); }
    plat::Services* services() const { return services_; }

  private:
    engine::LevelProbe* probe() const;

    launcher::MainOptions options_;
    plat::Services* services_ = nullptr;
    std::unique_ptr<launcher::Main> main_;
};

} // namespace escape_play
