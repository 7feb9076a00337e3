#include "launcher/links.h"

#include "platform/log.h"

#include <fstream>
#include <sstream>

namespace launcher {

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

} // namespace

LinkSettings LinkSettings::defaults() {
    LinkSettings s;
    s.developer = {"Developer", "https://example.com/developer"};
    for (int i = 0; i < kGames; ++i) {
        std::string n = std::to_string(i + 1);
        s.games[size_t(i)] = {"Game " + n, "https://example.com/games/" + n};
    }
    return s;
}

LinkSettings LinkSettings::parse(const std::string& text, const std::string& source) {
    LinkSettings s = defaults();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        std::string where = source + ":" + std::to_string(lineNo);
        if (eq == std::string::npos) {
            plat::log::warn(where + ": not a key=address line, skipped");
            continue;
        }
        std::string key = trim(line.substr(0, eq));
        std::string value = trim(line.substr(eq + 1));
        if (value.empty()) {
            plat::log::warn(where + ": " + key + " has no value, skipped");
            continue;
        }
        bool isTitle = key.size() > 6 && key.compare(key.size() - 6, 6, ".title") == 0;
        std::string base = isTitle ? key.substr(0, key.size() - 6) : key;
        LinkButtonSetting* target = nullptr;
        if (base == "developer") target = &s.developer;
        for (int i = 0; i < kGames; ++i)
            if (base == "game" + std::to_string(i + 1)) target = &s.games[size_t(i)];
        if (!target) {
            plat::log::warn(where + ": unknown key \"" + key + "\", skipped");
            continue;
        }
        (isTitle ? target->title : target->address) = value;
    }
    return s;
}

LinkSettings LinkSettings::readFile(const std::string& path) {
    if (path.empty()) return defaults();
    std::ifstream in(path);
    if (!in) return defaults();
    std::stringstream buf;
    buf << in.rdbuf();
    plat::log::info("link addresses read from " + path);
    return parse(buf.str(), path);
}

} // namespace launcher
