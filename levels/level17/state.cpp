// Level 17's state: its options, its flags, its items and its item close-ups.

#include "levels/level17/level.h"

namespace level17 {

using namespace engine;

void addState(LevelConfig& c) {
    c.title = "The Ball Board";
    c.storeName = "abcd";
    c.goal = "Goal: fill the ball board, take the hammer and break out.";
    c.instructions = {"Tap a spot in a room to look closer; the down arrow takes you back.",
                      "Tap an arrow, a button or a clue paper in the strip to see the whole set.",
                      "Drag items onto what they fit."};

    // Items by number from 1: name, picture, taken flag.
    c.items = {
        {"button", "🔴", "i1_taken", "1"},
        {"button", "🟠", "i2_taken", "2"},
        {"button", "🟡", "i3_taken", "3"},
        {"button", "🟢", "i4_taken", "4"},
        {"arrow", "⬆️", "i5_taken"},
        {"arrow", "➡️", "i6_taken"},
        {"arrow", "⬇️", "i7_taken"},
        {"arrow", "⬅️", "i8_taken"},
        {"bottle", "🍾", "i9_taken"},
        {"key", "🔑", "i10_taken"},
        {"clue paper", "📃", "i11_taken", "1"},
        {"clue paper", "📃", "i12_taken", "2"},
        {"clue paper", "📃", "i13_taken", "3"},
        {"clue paper", "📃", "i14_taken", "4"},
        {"book", "📕", "i15_taken"},
        {"ball", "⚽", "i16_taken"},
        {"ball", "🏀", "i17_taken"},
        {"ball", "🏐", "i18_taken"},
        {"ball", "⚾", "i19_taken"},
        {"ball", "🎾", "i20_taken"},
        {"ball", "🎱", "i21_taken"},
        {"Axe", "🪓", "i22_taken"},
        {"hammer", "🔨", "i23_taken"},
        {"statue", "🗿", "i24_taken"},
        {"buttone", "🔵", "i25_taken", "5"},
    };

    // Reset by a new game and read back by a continued one, in this order.
    std::vector<std::string> flags = kit::numbered("i", 1, 30, "_taken");
    for (const std::string& f : kit::numbered("puzzlesolved", 1, 20))
        flags.push_back(f);
    flags.push_back("puzzlesolved23");
    for (const std::string& f : kit::numbered("i", 1, 30, "_hit"))
        flags.push_back(f);
    for (const std::string& f : kit::numbered("Clue", 1, 15, "_Saw"))
        flags.push_back(f);
    kit::addFlags(c, flags);
    // Declared only: neither reset nor read back.
    for (const char* f : {"puzzlesolved21", "puzzlesolved22", "puzzlesolved24", "puzzlesolved25"})
        c.flags.push_back({f, false});

    c.roomNames = {"main"};
    for (const std::string& r : kit::numbered("main", 1, 15))
        c.roomNames.push_back(r);

    c.titleFlow = TitleFlow::RestoreOnContinue;
    c.titleSlideIn.reset();
    c.moreButton = false;
    c.clockOn = true;
    c.effectsButton = false;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::None;
    c.zoomGuard.reset();

    // The item close-ups: each item of a set opens the close-up of the whole set.
    for (int k : {5, 6, 7, 8})
        c.closeUps.push_back({"i" + std::to_string(k), "iner1", {}});
    for (int k : {1, 2, 3, 4, 25})
        c.closeUps.push_back({"i" + std::to_string(k), "iner2", {}});
    c.closeUps.push_back({"i9", "iner3", {}});
    for (int k : {11, 12, 13, 14})
        c.closeUps.push_back({"i" + std::to_string(k), "iner4", {}});
    c.closeUps.push_back({"i15", "iner5", {}});
}

} // namespace level17
