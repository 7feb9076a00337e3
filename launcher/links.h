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
//
// The file comes from outside: only a regular file is read, and only its first
// 64 KiB (whole lines); a byte-order mark at its start is skipped, and a title
// is cut to kTitleLimit characters as it is read.

#include <array>
#include <cstddef>
#include <string>

namespace launcher {

struct LinkButtonSetting {
    std::string title;
    std::string address;
};

struct LinkSettings {
    static constexpr int kGames = 3;
    static constexpr size_t kMaxFileBytes = 64 * 1024;
    // No button holds a longer title; longer ones end in an ellipsis.
    static constexpr size_t kTitleLimit = 64;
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

// A title cut to what a button holds: at most `lines` lines of `width` pixels
// in the bold caption font of `size` (by an estimate of its glyphs' widths),
// broken between words, the lines joined by '\n'. What does not fit is left
// out and the last line shown ends in an ellipsis (a word wider than a line is
// cut so). Reads no further into the title than it needs.
std::string fitTitle(const std::string& title, double width, double size, size_t lines);

} // namespace launcher
