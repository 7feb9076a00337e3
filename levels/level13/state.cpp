// Level 13's state: its 71 flags, its 29 items, the start hide and close
// re-hide lists and the options of the room engine.
//
// An examinable item whose close-up holds the lock that uses it up leaves the
// strip only once every reward offered in that close-up has been taken, so
// closing the close-up early never loses a reward.

#include "levels/level13/level.h"

namespace level13 {

using namespace engine;

namespace {

// Items used on targets, the places of the sets and the hammer's four smashes.
const char* const kUsed[] = {
    "sugar_hitted",     "orgsugar_hitted", "spoon_hitted",    "readycup_hitted",    "cuttingplier_hitted",
    "crowbar_hitted",   "hammer_hitted1",  "hammer_hitted2",  "hammer_hitted3",     "hammer_hitted4",
    "allskulls_hitted", "button_hitted1",  "button_hitted2",  "button_hitted3",     "button_hitted4",
    "knife_hitted",     "camphor_hitted",  "matchbox_hitted", "feather_hitted",     "readyfeather_hitted",
    "diamond_hitted1",  "diamond_hitted2", "diamond_hitted3", "alldiamonds_hitted", "finalkey_hitted"};

// Clips opened, locks solved and the clue seen.
const char* const kOpen[] = {
    "open1",         "open2",         "open3",         "open4",         "open5",         "open6",
    "open7",         "open8",         "open9",         "puzzlesolved1", "puzzlesolved2", "puzzlesolved3",
    "puzzlesolved4", "puzzlesolved5", "puzzlesolved6", "puzzlesolved7", "clue_seen5"};

} // namespace

// When each examinable item has done its work: its lock is solved and every
// reward of its close-up taken (the milk and the rod: their reward taken).
const std::vector<HideRow>& doneRows() {
    static const std::vector<HideRow> rows = {
        {{"readycup_taken"}, {2}},
        {{"crowbar_taken"}, {6}},
        {{.when =
              [](const Data& d) {
                  return all(d, {"puzzlesolved2", "buttonpumpkin_taken"});
              }},
         {8, 9, 10, 11}},
        {{.when =
              [](const Data& d) {
                  return all(d, {"puzzlesolved3", "board_taken1", "dottedpumpkin_taken"});
              }},
         {12}},
        {{.when =
              [](const Data& d) {
                  return all(d, {"puzzlesolved5", "board_taken2", "book_taken"});
              }},
         {18}},
        {{.when =
              [](const Data& d) {
                  return all(d, {"puzzlesolved7", "board_taken3"});
              }},
         {23}},
    };
    return rows;
}

void addState(LevelConfig& c) {
    c.title = "Skull and Pumpkin Escape";
    c.storeName = "abcd";
    c.instructions = {
        "Feed the cat, smash the skulls, fill the pumpkins and set the three diamond boards:",
        "the board's dials give the key to the door.",
        "Tap things to look closer, drag items from the strip onto things, tap an item to examine it."};

    // Items 1 to 29 with their taken flags; items that share a name have pictures of their own.
    c.items = {{"Sugar", "🧂", "sugar_taken"},
               {"Milk", "🥛", "cup_taken"},
               {"Spoon", "🥄", "spoon_taken"},
               {"Sugar", "🍬", "orgsugar_taken"},
               {"Cuttingplier", "✂️", "cuttingplier_taken"},
               {"Iron Rod", "🦯", "rod_taken"},
               {"Hammer", "🔨", "hammer_taken"},
               {"Skull", "💀", "skull_taken1"},
               {"Skull", "☠️", "skull_taken2"},
               {"Skull", "🦴", "skull_taken3"},
               {"Skull", "👽", "skull_taken4"},
               {"Pumpkin", "🎃", "buttonpumpkin_taken"},
               {"Button", "🔴", "button_taken1"},
               {"Button", "🟢", "button_taken2"},
               {"Button", "🔵", "button_taken3"},
               {"Button", "🟡", "button_taken4"},
               {"Diamond Board", "💎", "board_taken1"},
               {"Pumpkin", "🟠", "dottedpumpkin_taken"},
               {"Knife", "🔪", "knife_taken"},
               {"Match Box", "🔥", "matchbox_taken"},
               {"Camphor", "🧊", "camphor_taken"},
               {"Diamond Board", "🔷", "board_taken2"},
               {"Book", "📕", "book_taken"},
               {"Feather", "🪶", "feather_taken"},
               {"Diamond Board", "🔶", "board_taken3"},
               {"Milk", "🍼", "readycup_taken"},
               {"Crowbar", "🪛", "crowbar_taken"},
               {"Feather", "🖋️", "readyfeather_taken"},
               {"Key", "🗝️", "finalkey_taken"}};

    // Every flag, reset by a new game and read back by a continued one.
    std::vector<std::string> flags;
    for (const Item& i : c.items)
        flags.push_back(i.taken);
    flags.insert(flags.end(), std::begin(kUsed), std::end(kUsed));
    flags.insert(flags.end(), std::begin(kOpen), std::end(kOpen));
    kit::addFlags(c, flags);

    c.roomNames = {"main1", "main2", "main3"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn.reset();
    c.moreButton = false;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.closeRehide = CloseRehide::ByItem;
    c.startHide = doneRows();
}

} // namespace level13
