#include "engine/data.h"

#include "engine/config.h"

#include "platform/log.h"

namespace engine {

Data::Data(const LevelConfig& config) : resetList_(config.resetList) {
    for (const FlagDecl& f : config.flags)
        flags_[f.name] = f.value;
    for (const CounterDecl& c : config.counters)
        counters_[c.name] = countersAtLoad_[c.name] = c.value;
}

bool Data::flag(const std::string& name) const {
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        plat::log::warn("the level has no flag \"" + name + "\"");
        return false;
    }
    return it->second;
}

std::optional<bool> Data::find(const std::string& name) const {
    auto it = flags_.find(name);
    if (it == flags_.end()) return std::nullopt;
    return it->second;
}

void Data::set(const std::string& name, bool value) {
    if (!flags_.count(name)) plat::log::warn("a flag the level did not declare was set: \"" + name + "\"");
    flags_[name] = value;
    if (onFlag) onFlag(name, value);
}

int Data::counter(const std::string& name) const {
    auto it = counters_.find(name);
    return it == counters_.end() ? 0 : it->second;
}

int Data::counterAtLoad(const std::string& name) const {
    auto it = countersAtLoad_.find(name);
    return it == countersAtLoad_.end() ? 0 : it->second;
}

void Data::setCounter(const std::string& name, int value) {
    counters_[name] = value;
}

void Data::resets() {
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    timeCount = 0;
    langvar = 1;
    currentlabel = "main1";
    for (const std::string& name : resetList_) {
        if (auto c = counters_.find(name); c != counters_.end())
            c->second = counterAtLoad(name);
        else
            set(name, false);
    }
}

void Data::enablefalse() {
    if (auto s = stageIns.lock()) {
        s->mouseEnabled = false;
        s->mouseChildren = false;
    }
}

void Data::enabletrue() {
    if (auto s = stageIns.lock()) {
        s->mouseEnabled = true;
        s->mouseChildren = true;
    }
}

bool Data::locked() const {
    auto s = stageIns.lock();
    return s && !s->mouseChildren;
}

} // namespace engine
