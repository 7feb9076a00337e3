// escape: the game in a window.
//
//   escape [--data DIR] [--fullscreen] [--help] [--version]
//
// Saves go into DIR, else $XDG_DATA_HOME/escape-rooms, else
// ~/.local/share/escape-rooms (one database file, escape.db). The level
// modules are looked for in the "levels" folder beside this program, or in
// the folder named by the environment variable ESCAPE_LEVELS_DIR. The title
// page's link addresses come from links.conf in the data folder when present.

#include "launcher/main.h"
#include "platform/browser.h"
#include "platform/loader.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersion = "escape 0.1.0";
constexpr const char* kUsage = "usage: escape [--data DIR] [--fullscreen] [--help] [--version]\n";

void printHelp() {
    std::printf("%s", kUsage);
    std::printf("\nEscape Rooms: pick a room on the level select and find the way out.\n"
                "  --data DIR     keep the saves in DIR (default: $XDG_DATA_HOME/escape-rooms,\n"
                "                 or ~/.local/share/escape-rooms)\n"
                "  --fullscreen   start in full screen (F11 toggles it)\n"
                "  --quit-after-first-frame   draw one frame, print the start-up time, quit\n"
                "  --help         show this text\n"
                "  --version      show the version\n"
                "Escape is the back key. Without a display, play scripts with escape-play.\n"
                "The level modules come from the \"levels\" folder beside this program, or from\n"
                "$ESCAPE_LEVELS_DIR when set. The title page's link addresses are read from\n"
                "links.conf in the data folder (lines key=address; keys developer, game1..game3).\n");
}

std::string defaultDataDir() {
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "escape-rooms").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "escape-rooms").string();
    return "escape-rooms";
}

} // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    plat::WindowOptions window;
    window.title = "Escape Rooms";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            printHelp();
            return 0;
        } else if (a == "--version") {
            std::printf("%s\n", kVersion);
            return 0;
        } else if (a == "--fullscreen") {
            window.fullscreen = true;
        } else if (a == "--quit-after-first-frame") {
            window.quitAfterFirstFrame = true;
        } else if (a == "--data") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "escape: --data needs a folder\n%s", kUsage);
                return 2;
            }
            dataDir = argv[++i];
        } else {
            std::fprintf(stderr, "escape: unknown argument %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }

    if (!plat::displayAvailable()) {
        std::fprintf(
            stderr,
            "escape: no display found; to play without a window use escape-play SCRIPT (see README)\n");
        return 1;
    }

    if (dataDir.empty()) dataDir = defaultDataDir();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        plat::log::error("cannot make the data folder " + dataDir + ": " + ec.message());
        return 1;
    }

    plat::StoreFile stores((fs::path(dataDir) / "escape.db").string());
    plat::Sound sound;
    plat::Browser browser;
    const char* levelsDir = std::getenv("ESCAPE_LEVELS_DIR");
    plat::ModuleLoader loader(levelsDir ? levelsDir : "");
    plat::Services services(stores, sound, browser, loader);
    plat::Stage stage(&services);
    stage.onFrameEnd([&stores] { stores.commit(); });

    int code = 0;
    {
        launcher::MainOptions options;
        options.linksFile = (fs::path(dataDir) / "links.conf").string();
        launcher::Main game(stage, services, options);
        code = plat::runWindowed(stage, services, window);
    }
    stores.commit();
    return code;
}
