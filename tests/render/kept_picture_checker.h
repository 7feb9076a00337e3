#pragma once
// Draws the stage on a kept target at each step of play and compares it with
// a picture drawn from scratch; the first pair that differs is written to the
// temporary folder to look at.

#include "tests/render/kept_picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace keptpicture {

// Draws the stage on the kept target and compares it with a fresh picture.
struct Checker {
    SoftTarget kept;
    int partial = 0; // steps drawn in part only
    int written = 0;
    void check(plat::Stage& stage, const std::string& step) {
        std::vector<unsigned char> now = kept.draw(stage);
        if (!kept.renderer().lastDraw().full) ++partial;
        std::vector<unsigned char> fresh = fromScratch(stage);
        std::string diff = difference(now, fresh, 1280);
        EXPECT_EQ(diff, "") << "after " << step;
        if (!diff.empty() && !written++) {
            // The first pair that differs, to look at.
            auto dir = std::filesystem::temp_directory_path();
            plat::writePng((dir / "kept-picture-kept.png").string(), now.data(), 1280, 720);
            plat::writePng((dir / "kept-picture-fresh.png").string(), fresh.data(), 1280, 720);
        }
    }
};

} // namespace keptpicture
