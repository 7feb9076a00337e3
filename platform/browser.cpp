#include "platform/browser.h"

#include "platform/log.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace plat {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Only web addresses go to the system browser; file:, javascript: and the like could
// open local files or run something other than a page.
bool webAddress(const std::string& address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}

} // namespace

std::string formEncode(const std::string& s) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string buildAddress(const std::string& base, const QueryValues& values) {
    if (values.empty()) return base;
    std::string query;
    for (const auto& [key, value] : values) {
        if (!query.empty()) query += '&';
        query += formEncode(key);
        query += '=';
        query += formEncode(value);
    }
    // The query goes before any fragment.
    size_t hash = base.find('#');
    std::string head = base.substr(0, hash);
    std::string fragment = hash == std::string::npos ? std::string() : base.substr(hash);
    if (head.find('?') == std::string::npos)
        head += '?';
    else if (head.back() != '?' && head.back() != '&')
        head += '&';
    return head + query + fragment;
}

void Browser::open(const std::string& address) {
    opened_.push_back(address);
    launch(address);
}

void Browser::open(const std::string& base, const std::string& method, const QueryValues& values) {
    std::string m = upper(method);
    if (m != "GET" && m != "POST") log::warn("unknown request method \"" + method + "\", opening as GET");
    open(buildAddress(base, values));
}

void Browser::launch(const std::string& address) {
    if (!webAddress(address)) {
        log::warn("not opening \"" + address + "\": only http and https addresses are opened");
        return;
    }
    if (!spawn({"xdg-open", address})) log::error("could not open " + address + " in the browser");
}

bool Browser::spawn(const std::vector<std::string>& argv) {
    return spawnDetached(argv) > 0;
}

int spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) {
        log::error("cannot start a program: no program named");
        return -1;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child starts with default signal handling and nothing blocked, and none of the
    // game's open files beyond the standard three.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    posix_spawnattr_setflags(&attr, flags);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif

    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        log::error("cannot start " + argv[0] + ": " + std::strerror(rc));
        return -1;
    }

    // Wait for the child in the background so it does not linger as a zombie.
    try {
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error& e) {
        log::warn("started " + argv[0] + " but cannot wait for it: " + e.what());
    }
    return static_cast<int>(pid);
}

} // namespace plat
