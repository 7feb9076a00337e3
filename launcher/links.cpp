#include "launcher/links.h"

#include "platform/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace launcher {

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// The index just past the UTF-8 character that starts at s[i].
size_t charEnd(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

size_t charCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first n characters of s.
std::string firstChars(const std::string& s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k)
        i = charEnd(s, i);
    return s.substr(0, i);
}

// How wide the character at s[i] is in the bold caption font, in ems: an
// estimate by kind of letter, on the wide side so that a line it fits fits.
double boldCharWidth(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) return 1.0; // accented letters, other scripts, the ellipsis
    if (std::strchr(" iljIJ.,:;'|", c)) return 0.4;
    if (std::strchr("frt()[]-!", c)) return 0.52;
    if (std::strchr("mwMW", c)) return 1.12;
    if (c >= 'A' && c <= 'Z') return 0.86;
    return 0.73;
}

constexpr const char* kEllipsis = "…";
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// The file's text, if it is a regular file: at most kMaxFileBytes of it, cut
// after its last whole line there. Anything else (a folder, a device, a pipe)
// is refused with one line, before a byte of it is read.
std::string readSettingsText(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            plat::log::warn(path + ": cannot be read (" + std::strerror(errno) + "), ignored");
        return {};
    }
    if (!S_ISREG(st.st_mode)) {
        plat::log::warn(path + ": not a regular file, ignored");
        return {};
    }
    // Without blocking, in case it became a pipe since.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        plat::log::warn(path + ": cannot be read (" + std::strerror(errno) + "), ignored");
        return {};
    }
    std::string text;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        plat::log::warn(path + ": not a regular file, ignored");
        ::close(fd);
        return {};
    }
    const size_t limit = LinkSettings::kMaxFileBytes;
    std::vector<char> buf(limit + 1);
    size_t got = 0;
    while (got < buf.size()) {
        ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.assign(buf.data(), got);
    if (got > limit) {
        text.resize(limit);
        size_t lastEnd = text.rfind('\n');
        text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
        plat::log::warn(path + ": longer than " + std::to_string(limit / 1024) +
                        " KiB; only its first lines up to there were read, the rest skipped");
    }
    return text;
}

} // namespace

std::string fitTitle(const std::string& title, double width, double size, size_t lines) {
    const double room = width / size; // the width of a line in ems
    const double ellipsis = boldCharWidth(kEllipsis, 0);
    if (lines == 0 || room < ellipsis) return {};
    std::vector<std::string> out(1);
    double used = 0; // the width of the last line
    const double space = boldCharWidth(" ", 0);
    // Ends the last line with the ellipsis, dropping its last characters as needed.
    auto cutLast = [&](std::string line, double at) {
        while (!line.empty() && at + ellipsis > room) {
            size_t start = line.size() - 1;
            while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80)
                --start;
            at -= boldCharWidth(line, start);
            line.erase(start);
        }
        out.back() = line + kEllipsis;
    };
    size_t i = 0;
    for (;;) {
        while (i < title.size() && blank(title[i]))
            ++i;
        if (i == title.size()) break;
        // The next word, read no further than a line's width.
        size_t start = i;
        double wordWidth = 0;
        while (i < title.size() && !blank(title[i]) && wordWidth <= room) {
            wordWidth += boldCharWidth(title, i);
            i = charEnd(title, i);
        }
        std::string word = title.substr(start, i - start);
        bool longWord = wordWidth > room;
        double after = used > 0 ? used + space + wordWidth : wordWidth;
        if (!longWord && after <= room) {
            if (used > 0) out.back() += ' ';
            out.back() += word;
            used = after;
            continue;
        }
        if (used > 0) {
            if (out.size() == lines) { // no line left: the ellipsis ends the last one
                cutLast(out.back(), used);
                break;
            }
            out.emplace_back();
            used = 0;
            if (!longWord) {
                out.back() = word;
                used = wordWidth;
                continue;
            }
        }
        // A word wider than a line: as much of it as fits, with the ellipsis.
        cutLast(word, wordWidth);
        break;
    }
    std::string joined;
    for (const std::string& line : out)
        joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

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
    std::istringstream in(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(3) : text);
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
        if (isTitle)
            target->title =
                charCount(value) > kTitleLimit ? firstChars(value, kTitleLimit - 1) + kEllipsis : value;
        else
            target->address = value;
    }
    return s;
}

LinkSettings LinkSettings::readFile(const std::string& path) {
    if (path.empty()) return defaults();
    std::string text = readSettingsText(path);
    if (text.empty()) return defaults();
    plat::log::info("link addresses read from " + path);
    return parse(text, path);
}

} // namespace launcher
