// Plays a headless-player script against the fixture level standing alone on
// the stage (no launcher), for screenshots and for trying scripts by hand:
//
//   fixture-play SCRIPT [--shots DIR] [--trace] [--crowded]
//
// --crowded: the fixture with a strip holding more items than its window shows.

#include "tests/engine/harness.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    std::string script;
    play::PlayerOptions opts;
    bool crowded = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--shots" && i + 1 < argc)
            opts.shotsDir = argv[++i];
        else if (a == "--trace")
            opts.trace = true;
        else if (a == "--crowded")
            crowded = true;
        else if (script.empty() && a.rfind("--", 0) != 0)
            script = a;
        else {
            std::fprintf(stderr, "usage: fixture-play SCRIPT [--shots DIR] [--trace] [--crowded]\n");
            return 2;
        }
    }
    if (script.empty()) {
        std::fprintf(stderr, "usage: fixture-play SCRIPT [--shots DIR] [--trace] [--crowded]\n");
        return 2;
    }
    enginetest::FixtureHost host(crowded ? enginetest::crowdedFixture()
                                         : engine::LevelMaker(fixture::makeLevel));
    play::PlayResult r = play::runScriptFile(script, host, opts);
    if (r.exitCode != 0) std::fprintf(stderr, "%s:%d: %s\n", script.c_str(), r.line, r.message.c_str());
    return r.exitCode;
}
