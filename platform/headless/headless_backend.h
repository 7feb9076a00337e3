#pragma once
// The headless backend: no window and no audio device; the clock is driven
// virtually, so ten minutes of play run in milliseconds, the same every time.
// Sounds go to the null sink, which records them (Sound::history).

#include <memory>
#include <string>

namespace plat {

class Stage;
class StageCamera;

class HeadlessBackend {
  public:
    explicit HeadlessBackend(Stage& stage);
    ~HeadlessBackend();
    // Advances game time by ms, running everything due on the way.
    void advance(double ms);
    // A PNG of the stage as the player would see it. The picture is kept
    // between shots, so a shot draws again only what changed.
    bool screenshot(const std::string& path);
    Stage& stage() { return stage_; }

  private:
    Stage& stage_;
    std::unique_ptr<StageCamera> camera_;
};

} // namespace plat
