// escape-play: plays the game from a script, without a window, on a virtual
// clock. The command language is in docs/ARCHITECTURE.md.
//
// The level modules are looked for in the "levels" folder beside this program,
// or in the folder named by the environment variable ESCAPE_LEVELS_DIR.

#include "app/escape-play/host.h"
#include "app/player/player.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage = "usage: escape-play SCRIPT [--data DIR] [--trace] [--shots DIR]\n";

void printHelp() {
    std::printf("%s", kUsage);
    std::printf("\nPlays the game from SCRIPT through the same input as a person, without a window.\n"
                "  --data DIR    keep the stores in DIR (default: a fresh temporary folder)\n"
                "  --trace       print every frame script, flag, store write, sound and scene change\n"
                "  --shots DIR   write the pictures of \"shot\" commands into DIR\n"
                "Exit status: 0 passed, 1 a failed expectation or unresolvable name, 2 a bad script.\n"
                "The level modules come from the \"levels\" folder beside this program, or from\n"
                "$ESCAPE_LEVELS_DIR when set.\n");
}

} // namespace

int main(int argc, char** argv) {
    std::string script;
    play::PlayerOptions options;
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
    if (script.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    if (const char* dir = std::getenv("ESCAPE_LEVELS_DIR"); dir && *dir) options.levelsDir = dir;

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
