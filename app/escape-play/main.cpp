// escape-play: plays the game from a script, without a window, on a virtual
// clock. The command language is in docs/ARCHITECTURE.md. With --monkey it
// plays random actions on every built level (or one) and holds each to the
// invariants of docs/RELIABILITY.md.
//
// The level modules are looked for in the "levels" folder beside this program,
// or in the folder named by the environment variable ESCAPE_LEVELS_DIR.

#include "app/escape-play/host.h"
#include "app/player/player.h"
#include "platform/loader.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: escape-play SCRIPT [--data DIR] [--trace] [--shots DIR]\n"
                               "       escape-play --monkey N [--seed S] [--level L]\n";

void printHelp() {
    std::printf("%s", kUsage);
    std::printf("\nPlays the game from SCRIPT through the same input as a person, without a window.\n"
                "  --data DIR    keep the stores in DIR (default: a fresh temporary folder)\n"
                "  --trace       print every frame script, flag, store write, sound and scene change\n"
                "  --shots DIR   write the pictures of \"shot\" commands into DIR\n"
                "  --monkey N    play N random actions on every built level (or on --level L),\n"
                "                checking the invariants after each, from seed S (default: the time);\n"
                "                a failure writes a shortened script that reproduces it\n"
                "Exit status: 0 passed, 1 a failed expectation or unresolvable name, 2 a bad script.\n"
                "The level modules come from the \"levels\" folder beside this program, or from\n"
                "$ESCAPE_LEVELS_DIR when set.\n");
}

} // namespace

bool number(const std::string& s, long& out) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stol(s);
    return true;
}

// Random play on each level in turn, each from a fresh start and fresh stores.
int monkey(long actions, long seed, int onlyLevel, const play::PlayerOptions& options) {
    std::vector<int> levels;
    plat::ModuleLoader loader(options.levelsDir);
    for (int n = plat::kFirstModuleLevel; n <= plat::kLastModuleLevel; ++n)
        if ((onlyLevel == 0 || n == onlyLevel) && loader.installed(n)) levels.push_back(n);
    if (levels.empty()) {
        std::fprintf(stderr, "escape-play: no level module %s in %s\n",
                     onlyLevel ? std::to_string(onlyLevel).c_str() : "", loader.dir().c_str());
        return 2;
    }
    int status = 0;
    for (int level : levels) {
        escape_play::LauncherHost host;
        auto began = std::chrono::steady_clock::now();
        play::PlayResult r = play::runMonkey(level, actions, static_cast<uint64_t>(seed), host, options);
        double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (r.exitCode != 0) {
            std::fflush(stdout);
            std::fprintf(stderr, "level %d, seed %ld: FAILED at action %ld: %s\n", level, seed, r.actions,
                         r.message.c_str());
            if (!r.repro.empty()) std::fprintf(stderr, "reproduce with: escape-play %s\n", r.repro.c_str());
            status = std::max(status, r.exitCode);
            continue;
        }
        std::printf("level %d, seed %ld: %ld random actions passed in %.2f s (%.0f actions a second)\n",
                    level, seed, actions, secs, secs > 0 ? actions / secs : 0.0);
    }
    return status;
}

int main(int argc, char** argv) {
    std::string script;
    play::PlayerOptions options;
    long monkeyActions = -1, seed = -1, level = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "escape-play: %s needs %s\n%s", a.c_str(), what, kUsage);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            printHelp();
            return 0;
        } else if (a == "--version") {
            std::printf("escape-play 0.1.0\n");
            return 0;
        } else if (a == "--data") {
            options.dataDir = value("a folder");
        } else if (a == "--shots") {
            options.shotsDir = value("a folder");
        } else if (a == "--trace") {
            options.trace = true;
        } else if (a == "--monkey" || a == "--seed" || a == "--level") {
            long v = 0;
            std::string text = value("a number");
            if (!number(text, v)) {
                std::fprintf(stderr, "escape-play: %s takes a number, not %s\n%s", a.c_str(), text.c_str(),
                             kUsage);
                return 2;
            }
            (a == "--monkey" ? monkeyActions : a == "--seed" ? seed : level) = v;
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "escape-play: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        } else if (script.empty()) {
            script = a;
        } else {
            std::fprintf(stderr, "escape-play: one script at a time (%s and %s)\n%s", script.c_str(),
                         a.c_str(), kUsage);
            return 2;
        }
    }
    if (const char* dir = std::getenv("ESCAPE_LEVELS_DIR"); dir && *dir) options.levelsDir = dir;
    if (monkeyActions >= 0) {
        if (!script.empty()) {
            std::fprintf(stderr, "escape-play: --monkey plays no script (%s)\n%s", script.c_str(), kUsage);
            return 2;
        }
        if (seed < 0) seed = static_cast<long>(std::time(nullptr) % 1000000000);
        return monkey(monkeyActions, seed, static_cast<int>(level), options);
    }
    if ((seed >= 0 || level > 0) && monkeyActions < 0) {
        std::fprintf(stderr, "escape-play: --seed and --level go with --monkey\n%s", kUsage);
        return 2;
    }
    if (script.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }

    escape_play::LauncherHost host;
    play::PlayResult result = play::runScriptFile(script, host, options);
    if (result.exitCode != 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s:%d: %s\n", script.c_str(), result.line, result.message.c_str());
        return result.exitCode;
    }
    std::printf("%s: passed\n", script.c_str());
    return 0;
}
