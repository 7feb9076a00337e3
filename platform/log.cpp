#include "platform/log.h"

#include <cstdio>

namespace plat::log {

namespace {
std::function<void(Level, const std::string&)>& sink() {
    static std::function<void(Level, const std::string&)> s;
    return s;
}
const char* name(Level l) {
    switch (l) {
    case Level::Info:
        return "info";
    case Level::Warn:
        return "warn";
    case Level::Error:
        return "error";
    }
    return "info";
}
} // namespace

void write(Level level, const std::string& msg) {
    if (sink()) {
        sink()(level, msg);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", name(level), msg.c_str());
}
void info(const std::string& msg) {
    write(Level::Info, msg);
}
void warn(const std::string& msg) {
    write(Level::Warn, msg);
}
void error(const std::string& msg) {
    write(Level::Error, msg);
}
void setSink(std::function<void(Level, const std::string&)> s) {
    sink() = std::move(s);
}

} // namespace plat::log
