#pragma once
// The level's state while its module is loaded: the engine's own fields and the
// level's flags and counters by name. One Data per loaded level, owned by the
// level root; it touches no store.

#include "platform/clip.h"
#include "platform/sound.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LevelConfig;

class Data {
  public:
    explicit Data(const LevelConfig& config);

    // Engine fields
    std::string gsound = "soundBg"; // the music
    plat::WeakClip stageIns;        // the scene clip; the input lock acts on it
    double volumse = 1;             // effects volume
    bool bgsoundon = false;
    bool effctsound = false;
    plat::Channel sound = 0; // the music's channel
    bool vilambaram = false;
    int timeCount = 0;
    int langvar = 1;
    std::string currentlabel = "main1";

    // Flags: reading an undeclared one gives false (and a warning once).
    bool flag(const std::string& name) const;
    bool has(const std::string& name) const { return flags_.count(name) > 0; }
    void set(const std::string& name, bool value);
    std::optional<bool> find(const std::string& name) const;
    const std::map<std::string, bool>& flags() const { return flags_; }

    int counter(const std::string& name) const;
    // The level declares a counter of that name.
    bool hasCounter(const std::string& name) const { return countersAtLoad_.count(name) > 0; }
    // A counter's value at load, which resets() puts it back to.
    int counterAtLoad(const std::string& name) const;
    void setCounter(const std::string& name, int value);

    // Every engine field to its default, every flag of the reset list false and
    // every counter of it back to its value at load.
    void resets();
    // Pointer input off / on for the scene clip and everything in it. Not counted.
    void enablefalse();
    void enabletrue();
    bool locked() const;

    // Called on every flag change (the player's trace).
    std::function<void(const std::string&, bool)> onFlag;

  private:
    std::vector<std::string> resetList_;
    std::map<std::string, bool> flags_;
    std::map<std::string, int> counters_;
    std::map<std::string, int> countersAtLoad_;
};

} // namespace engine
