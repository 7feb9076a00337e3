// A second process for the store tests. "write <path>" saves the sample values
// and exits; "frames <path> <keys>" saves frame after frame until it is killed.

#include "platform/store.h"
#include "tests/store/sample_values.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::string mode = argv[1];
    plat::StoreFile file(argv[2]);
    if (mode == "write") {
        plat::Store& progress = file.open("lab", "progress");
        progress.set("will vanish", plat::Value("soon"));
        for (const auto& [key, value] : store_test::sampleValues())
            progress.set(key, value);
        progress.set("will vanish", plat::Value());
        file.open("lab", "settings").set("volume", plat::Value(0.5));
        file.open("attic", "progress").set("door open", plat::Value("other module"));
        file.commit();
        return 0;
    }
    if (mode == "frames" && argc == 4) {
        int keys = std::atoi(argv[3]);
        plat::Store& frames = file.open("lab", "frames");
        auto start = std::chrono::steady_clock::now();
        for (int frame = frames.get("k0").asInt() + 1;; ++frame) {
            for (int k = 0; k < keys; ++k)
                frames.set("k" + std::to_string(k), plat::Value(frame));
            file.commit();
            std::printf("%d\n", frame);
            std::fflush(stdout);
            // The test kills us long before this; stop anyway if it never does.
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) return 3;
        }
    }
    return 2;
}
