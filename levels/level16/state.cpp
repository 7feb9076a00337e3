// Level 16's state: its options, its flags, its items and its item close-ups.

#include "levels/level16/level.h"

namespace level16 {

using namespace engine;

void addState(LevelConfig& c) {
    c.title = "The Symbol Board";
    c.storeName = "abcd";
    c.instructions = {"Tap a spot in a room to look closer; the down arrow takes you back.",
                      "Tap a flower, a piece of clue or a clue piece in the strip to look at the whole set.",
                      "Drag items onto what they fit. Fill the symbol board to escape."};

    // Items by number from 1: name, picture, taken flag.
    c.items = {
        {"Stick", "🦯", "i1_taken"},
        {"Bird face", "🐦", "i2_taken"},
        {"Bird face", "🦜", "i3_taken"},
        {"Bird face", "🦉", "i4_taken"},
        {"Bird face", "🐧", "i5_taken"},
        {"Flower", "🌸", "i6_taken"},
        {"Flower", "🌼", "i7_taken"},
        {"Flower", "🌷", "i8_taken"},
        {"Flower", "🌻", "i9_taken"},
        {"Flower", "🌹", "i10_taken"},
        {"Piece of clue", "🧩", "i11_taken"},
        {"Piece of clue", "📃", "i12_taken"},
        {"Piece of clue", "📄", "i13_taken"},
        {"Piece of clue", "📑", "i14_taken"},
        {"Key", "🔑", "i15_taken"},
        {"clue piece", "🟥", "i16_taken"},
        {"Brush", "🖌️", "i17_taken"},
        {"Brush", "🪥", "i18_taken"},
        {"Brush", "🧹", "i19_taken"},
        {"Brush", "🖍️", "i20_taken"},
        {"Brush", "🪮", "i21_taken"},
        {"Brush", "🎨", "i22_taken"},
        {"clue piece", "🟦", "i23_taken"},
        {"clue piece", "🟩", "i24_taken"},
        {"clue piece", "🟨", "i25_taken"},
        {"symbol", "♠️", "i26_taken"},
        {"symbol", "♥️", "i27_taken"},
        {"symbol", "♦️", "i28_taken"},
        {"Axe", "🪓", "i29_taken"},
        {"symbol", "♣️", "i30_taken"},
        {"symbol", "☯️", "i31_taken"},
        {"symbol", "☮️", "i32_taken"},
        {"Key", "🗝️", "i33_taken"},
        {"symbol", "⚛️", "i34_taken"},
        {"Star", "⭐", "i35_taken"},
        {"Star", "🌟", "i36_taken"},
        {"Star", "✨", "i37_taken"},
        {"Star", "💫", "i38_taken"},
        {"Star", "🌠", "i39_taken"},
        {"Star", "✴️", "i40_taken"},
        {"symbol", "☸️", "i41_taken"},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    std::vector<std::string> flags;
    auto add = [&flags](std::vector<std::string> more) {
        flags.insert(flags.end(), more.begin(), more.end());
    };
    add(kit::numbered("bird_hit", 1, 4));
    add(kit::numbered("arrow_hit", 1, 6));
    add(kit::numbered("star_hit", 1, 6));
    add(kit::numbered("dsymbol_hit", 1, 8));
    add(kit::numbered("i", 1, 45, "_taken"));
    add(kit::numbered("puzzlesolved", 1, 32));
    add(kit::numbered("i", 1, 45, "_hit"));
    add(kit::numbered("Clue", 1, 15, "_Saw"));
    kit::addFlags(c, flags);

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
    c.closeRehide = CloseRehide::All;
    c.zoomGuard.reset();

    // The item close-ups: each item of a set opens the close-up of the whole set.
    for (int k = 6; k <= 10; ++k)
        c.closeUps.push_back({"i" + std::to_string(k), "iner1", {}});
    for (int k = 11; k <= 14; ++k)
        c.closeUps.push_back({"i" + std::to_string(k), "iner2", {}});
    for (int k : {16, 23, 24, 25})
        c.closeUps.push_back({"i" + std::to_string(k), "iner3", {}});

    // Used up by the lock of their set: hidden at the start of play and when an item close-up closes.
    c.startHide = {{{"puzzlesolved1"}, {6, 7, 8, 9, 10}},
                   {{"puzzlesolved3"}, {11, 12, 13, 14}},
                   {{"puzzlesolved7"}, {16, 23, 25, 24}}};
}

} // namespace level16
