// Level 15's state: its options, its flags and its 28 items.

#include "levels/level15/level.h"

namespace level15 {

using namespace engine;

namespace {

void numbered(std::vector<std::string>& out, const std::string& prefix, int from, int to,
              const std::string& suffix = "") {
    for (int k = from; k <= to; ++k)
        out.push_back(prefix + std::to_string(k) + suffix);
}

} // namespace

void addState(LevelConfig& c) {
    c.title = "The Diamond Room";
    c.storeName = "abcd";
    c.instructions = {"Seven diamonds open the holder that keeps the door piece.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "tap a paper, the piggy bank, the book or the clue paper to examine it."};

    // Items 1 to 28 with their taken flags; items of one name differ by their picture.
    c.items = {{"paper piece", "📄", "clue_taken1"},
               {"paper piece", "📃", "clue_taken2"},
               {"paper piece", "📑", "clue_taken3"},
               {"paper piece", "🧾", "clue_taken4"},
               {"piggy bank", "🐷", "piggybank_taken"},
               {"book", "📕", "book_taken"},
               {"button", "🔴", "button1_taken"},
               {"button", "🟠", "button2_taken"},
               {"button", "🟡", "button3_taken"},
               {"button", "🟢", "button4_taken"},
               {"button", "🔵", "button5_taken"},
               {"button", "🟣", "button6_taken"},
               {"coin", "🪙", "coin1_taken"},
               {"coin", "🥇", "coin2_taken"},
               {"coin", "🥈", "coin3_taken"},
               {"coin", "🥉", "coin4_taken"},
               {"clue paper", "📜", "numplate_taken"},
               {"diamond", "💎", "diamond_taken1"},
               {"diamond", "🔷", "diamond_taken2"},
               {"diamond", "🔶", "diamond_taken3"},
               {"diamond", "💠", "diamond_taken4"},
               {"diamond", "🔹", "diamond_taken5"},
               {"diamond", "🔸", "diamond_taken6"},
               {"diamond", "♦️", "diamond_taken7"},
               {"puzzle piece", "🧩", "puzzlepiece_taken1"},
               {"puzzle piece", "🟫", "puzzlepiece_taken2"},
               {"puzzle piece", "🟪", "puzzlepiece_taken3"},
               {"door piece", "🗝️", "finalpiece_taken"}};

    // Every flag, reset by a new game and read back by a continued one.
    std::vector<std::string> flags;
    numbered(flags, "clue_taken", 1, 4);
    flags.insert(flags.end(), {"piggybank_taken", "book_taken"});
    numbered(flags, "button", 1, 6, "_taken");
    numbered(flags, "coin", 1, 4, "_taken");
    flags.push_back("numplate_taken");
    numbered(flags, "diamond_taken", 1, 7);
    numbered(flags, "puzzlepiece_taken", 1, 3);
    flags.push_back("finalpiece_taken");
    numbered(flags, "puzzlesolved", 1, 20);
    numbered(flags, "i", 1, 30, "_hit");
    numbered(flags, "Clue", 1, 15, "_Saw");
    kit::addFlags(c, flags);
    // Declared but in neither list, and nothing sets or reads them.
    for (int k = 21; k <= 25; ++k)
        c.flags.push_back({"puzzlesolved" + std::to_string(k)});

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6", "main7"};
    c.titleFlow = TitleFlow::RestoreOnContinue;
    c.clockOn = true;
    c.effectsButton = false;
    c.moreButton = false;
    c.stageInput = false;
    c.closeRehide = CloseRehide::ByItem;

    // The piggy bank leaves the strip once its button is taken.
    c.startHide = {{{"button5_taken"}, {5}}};
}

} // namespace level15
