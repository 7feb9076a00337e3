// Level 20's state: its options, its flags, its items, its item close-ups and
// the items hidden again once spent.

#include "levels/level20/level.h"

namespace level20 {

using namespace engine;
using kit::numbered;

void addState(LevelConfig& c) {
    c.title = "The Diamond Room";
    c.storeName = "abcd";
    c.goal = "Goal: fill the diamond, symbol and square boards, then sort the big tile board to get out.";
    c.instructions = {"Tap a spot in a room to look closer; the down arrow takes you back.",
                      "Tap a ball, the gold ball, a clue, the sketch or the book in the strip to look at it.",
                      "Drag the other items onto what they fit."};

    const plat::Color red = plat::Color::rgb(0xC0392B), blue = plat::Color::rgb(0x2E6FD8),
                      green = plat::Color::rgb(0x2E8B57);
    // Items by number from 1: name, picture, taken flag. Balls, diamonds and symbols carry their number.
    c.items = {
        {"ball", "⚽", "ball_taken1", "1"},
        {"ball", "⚽", "ball2_taken1", "2"},
        {"ball", "⚽", "ball3_taken1", "3"},
        {"ball", "⚽", "ball4_taken1", "4"},
        {"ball", "⚽", "ball5_taken1", "5"},
        {"ball", "⚽", "ball6_taken1", "6"},
        {"ball", "⚽", "ball7_taken1", "7"},
        {"ball", "⚽", "ball8_taken1", "8"},
        {"ball", "⚽", "ball9_taken1", "9"},
        {"diamond", "💎", "diamond1_taken1", "1"},
        {"diamond", "💎", "diamond2_taken1", "2"},
        {"diamond", "💎", "diamond3_taken1", "3"},
        {"Hammer", "🔨", "hammer_taken1"},
        {"diamond", "💎", "diamond4_taken1", "4"},
        {"diamond", "💎", "diamond5_taken1", "5"},
        {"diamond", "💎", "diamond6_taken1", "6"},
        {"Ball", "🟡", "gball_taken1"},
        {"Clue", "📜", "clue1_taken1"},
        {"symbol", "♠️", "symbol1_taken1", "2", blue},
        {"symbol", "♥️", "symbol2_taken1", "3", blue},
        {"symbol", "🟥", "sq1_taken1", "4", green},
        {"Bottle", "🍾", "bottle_taken1"},
        {"symbol", "🟦", "sq2_taken1", "3", green},
        {"sketch", "✏️", "sketch_taken1"},
        {"symbol", "🟩", "sq3_taken1", "1", green},
        {"book", "📕", "book_taken1"},
        {"symbol", "🟨", "sq4_taken1", "2", green},
        {"symbol", "♦️", "symbol3_taken1", "4", blue},
        {"symbol", "♣️", "symbol4_taken1", "1", blue},
        {"clue", "🗒️", "clue_taken1", "", red},
    };

    std::vector<std::string> flags;
    auto add = [&flags](std::vector<std::string> more) {
        flags.insert(flags.end(), more.begin(), more.end());
    };
    for (const Item& item : c.items)
        flags.push_back(item.taken);
    add({"i13_hit", "i22_hit"});
    add(numbered("dimhit", 1, 6));
    add({"dimhitok"});
    add(numbered("symhit", 1, 4));
    add({"symhitok"});
    add(numbered("sqhit", 1, 4));
    add({"sqhitok"});
    for (int k : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 25, 26})
        flags.push_back("puzzlesolved" + std::to_string(k));
    add({"i30_taken"});
    for (int k : {1, 3, 4, 5, 6, 7, 9, 10, 11})
        flags.push_back("Clue" + std::to_string(k) + "_Saw");
    kit::addFlags(c, flags);

    c.roomNames = {"main"};
    for (const std::string& r : numbered("main", 1, 15))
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

    // Spent items, hidden again at the start of play and whenever an item close-up closes.
    c.startHide = {{{"puzzlesolved1"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                   {{"clue1_taken1"}, {17}},
                   {{"puzzlesolved12"}, {18}},
                   {{"puzzlesolved18"}, {26}},
                   {{"puzzlesolved25"}, {30}}};
}

} // namespace level20
