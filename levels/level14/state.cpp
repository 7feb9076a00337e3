// Level 14's state: its 43 flags, its 17 items and the options of the room engine.

#include "levels/level14/level.h"

namespace level14 {

using namespace engine;

void addState(LevelConfig& c) {
    c.title = "The Sliding-Tile House";
    c.storeName = "abcd";
    c.instructions = {"Fifteen rooms, one tile board at the end.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "tap a letter, a ball, a clue piece or a card to read it."};

    // Items 1 to 17 with their taken flags; items of one name have pictures of their own.
    c.items = {{"Axe", "🪓", "i1_taken"},
               {"Mushroom", "🍄", "i2_taken"},
               {"Key", "🔑", "i3_taken"},
               {"Key", "🗝️", "i4_taken"},
               {"Letter", "✉️", "i5_taken"},
               {"Clue Piece", "🟥", "i6_taken"},
               {"Screw Driver", "🪛", "i7_taken"},
               {"Bucket", "🪣", "i8_taken"},
               {"Water Bucket", "💧", "i9_taken"},
               {"Ball", "⚽", "i10_taken"},
               {"Clue Piece", "🟦", "i11_taken"},
               {"Clue Piece", "🟩", "i12_taken"},
               {"Lighter", "🔥", "i13_taken"},
               {"Magnet", "🧲", "i14_taken"},
               {"Shovel", "⛏️", "i15_taken"},
               {"Clue Piece", "🟨", "i16_taken"},
               {"CLue Card", "🃏", "i17_taken"}};

    std::vector<std::string> flags;
    for (const Item& i : c.items)
        flags.push_back(i.taken);
    for (int n : {1, 2, 3, 4, 7, 8, 9, 13, 14, 15})
        flags.push_back("i" + std::to_string(n) + "_hit");
    for (int n = 1; n <= 10; ++n)
        flags.push_back("puzzlesolved" + std::to_string(n));
    for (int n = 1; n <= 6; ++n)
        flags.push_back("Clue" + std::to_string(n) + "_Saw");
    kit::addFlags(c, flags);

    c.roomNames.clear();
    for (int n = 1; n <= 15; ++n)
        c.roomNames.push_back("main" + std::to_string(n));
    c.titleFlow = TitleFlow::RestoreOnContinue;
    c.clockOn = true;
    c.effectsButton = false;
    c.moreButton = false; // the title offers play and continue only
    c.stageInput = false;
    c.closeRehide = CloseRehide::None;
}

} // namespace level14
