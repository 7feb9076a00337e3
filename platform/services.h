#pragma once
// What the platform offers the game beside the display tree: stores, sound,
// the browser, module loading, random numbers and quitting. One instance per
// process, owned by main() and reached through the stage.

#include "platform/browser.h"
#include "platform/loader.h"
#include "platform/sound.h"
#include "platform/store.h"

#include <functional>
#include <random>

namespace plat {

class Services {
  public:
    Services(StoreFile& stores, Sound& sound, Browser& browser, ModuleLoader& loader)
        : stores(stores), sound(sound), browser(browser), loader(loader) {}

    StoreFile& stores;
    Sound& sound;
    Browser& browser;
    ModuleLoader& loader;
    std::function<void()> quit = [] {};

    // Uniform r with 0 <= r < 1; seeded, so headless runs repeat exactly. Tests may
    // hand in their own source.
    double random() { return randomSource ? randomSource() : dist_(rng_); }
    std::function<double()> randomSource;
    void seed(uint32_t s) { rng_.seed(s); }

  private:
    std::mt19937 rng_{12345};
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

} // namespace plat
