#pragma once
// The addresses behind the title page's "More games" row: the developer page
// and three other games. They are settings, read from a small text file of
// key=address lines; whatever the file leaves out keeps its placeholder.
//
//   # links.conf
//   developer=https://example.com/developer
//   game1=https://example.com/games/1
//   game1.title=Tower Escape
//
// Keys: developer, game1, game2, game3 (addresses) and developer.title,
// game1.title .. game3.title (the captions under the buttons).

#include <array>
#include <string>

namespace launcher {

struct LinkButtonSetting {
    std::string title;
    std::string address;
};

struct LinkSettings {
    static constexpr int kGames = 3;
    LinkButtonSetting developer;
    std::array<LinkButtonSetting, kGames> games;

    // The placeholders used when no file says otherwise.
    static LinkSettings defaults();
    // Defaults overlaid with the lines of text (one key=value a line, '#' comments).
    // Lines that are not understood are logged as warnings and skipped.
    static LinkSettings parse(const std::string& text, const std::string& source = "links.conf");
    // Defaults overlaid with the file, when it exists; a missing file is no error.
    static LinkSettings readFile(const std::string& path);
};

} // namespace launcher
