// Level 12's state: its 49 flags, its 17 items, the start hide list and the
// options of the room engine. The close-ups of the clue papers and their
// re-hide rules are in the scene table.

#include "levels/level12/level.h"

namespace level12 {

using namespace engine;

void addState(LevelConfig& c) {
    c.title = "Signs and Symbols";
    c.storeName = "abcd";
    c.instructions = {"Find the signs and the symbols, fill the two boards and get past the dog.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "tap a clue paper in the strip to read it."};

    // Items 1 to 17 with their taken flags; items that share a name have pictures of their own.
    c.items = {{"Clue Paper", "📜", "clue_taken1"},
               {"Sun symbol", "☀️", "symbol_taken1"},
               {"Moon symbol", "🌙", "symbol_taken2"},
               {"Wooden Stick", "🪵", "stick_taken"},
               {"Star symbol", "⭐", "symbol_taken3"},
               {"Cloud symbol", "☁️", "symbol_taken4"},
               {"Key", "🔑", "key_taken1"},
               {"Club symbol", "♣️", "sign_taken1"},
               {"Glass Piece", "🔷", "mirror_taken"},
               {"Brush", "🖌️", "brush_taken"},
               {"Clue Paper", "📃", "clue_taken2"},
               {"Clue Paper", "🧾", "clue_taken3"},
               {"Spade symbol", "♠️", "sign_taken2"},
               {"Handle", "🪝", "handle_taken"},
               {"Heart symbol", "♥️", "sign_taken3"},
               {"Clue Paper", "🗞️", "clue_taken4"},
               {"Key", "🗝️", "finalkey_taken"}};

    // Every flag, reset by a new game and read back by a continued one, in this order.
    kit::addFlags(c, {"puzzlesolved1",  "puzzlesolved2",  "puzzlesolved3",   "puzzlesolved4",
                      "puzzlesolved5",  "puzzlesolved6",  "clue_seen5",      "clue_taken1",
                      "clue_taken2",    "clue_taken3",    "clue_taken4",     "symbol_taken1",
                      "symbol_taken2",  "symbol_taken3",  "symbol_taken4",   "sign_taken1",
                      "sign_taken2",    "sign_taken3",    "stick_taken",     "sign_hitted1",
                      "sign_hitted2",   "sign_hitted3",   "allsigns_hitted", "key_taken1",
                      "open1",          "open2",          "open3",           "open4",
                      "open5",          "open6",          "stick_hitted",    "symbol_hitted1",
                      "symbol_hitted2", "symbol_hitted3", "symbol_hitted4",  "allsymbols_hitted",
                      "key_hitted1",    "clue1",          "clue2",           "clue3",
                      "mirror_taken",   "brush_taken",    "brush_hitted",    "mirror_hitted",
                      "handle_taken",   "part_hitted",    "finalkey_hitted", "finalkey_taken",
                      "handle_hitted"});

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn.reset(); // the title buttons stand where the page puts them
    c.moreButton = false;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.closeRehide = CloseRehide::ByItem;

    // The clue papers that a solved puzzle used up leave a continued game's strip.
    c.startHide = {{{"puzzlesolved1"}, {1}}, {{"puzzlesolved4"}, {12}}, {{"puzzlesolved6"}, {16}}};
}

} // namespace level12
