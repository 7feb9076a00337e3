#pragma once
// Log lines go to standard error, one line an event, with a level.

#include <functional>
#include <string>

namespace plat::log {

enum class Level { Info, Warn, Error };

void info(const std::string& msg);
void warn(const std::string& msg);
void error(const std::string& msg);
void write(Level level, const std::string& msg);

// Tests capture log lines; nullptr restores standard error.
void setSink(std::function<void(Level, const std::string&)> sink);

} // namespace plat::log
