// Level 11's state: its 83 flags, its 27 items, the reset, restore and start
// hide lists and the options of the room engine.

#include "levels/level11/level.h"

namespace level11 {

using namespace engine;

namespace {

// Solved puzzles, clues seen and clips opened.
const char* const kPuzzles[] = {
    "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "puzzlesolved6",
    "puzzlesolved7", "puzzlesolved8", "puzzlesolved9", "clue1",         "clue2",         "clue3",
    "clue_seen5",    "clue_seen7",    "open1",         "open2",         "open3",         "open4",
    "open5",         "open6",         "open7",         "open8",         "open9",         "open10",
    "open11",        "open12",        "open13",        "open14"};

// Items used on targets and the places of the sets.
const char* const kUsed[] = {
    "tool_hitted",         "handle_hitted",     "lifter_hitted",      "gum_hitted",        "brokenkey_hitted",
    "cuttingplier_hitted", "accesscard_hitted", "fullkey_hitted",     "brokenkey_hitted2", "metalglue_hitted",
    "mirror_hitted",       "bolt_hitted1",      "bolt_hitted2",       "bolt_hitted3",      "bolt_hitted4",
    "button_hitted1",      "button_hitted2",    "button_hitted3",     "button_hitted4",    "needle_hitted1",
    "needle_hitted2",      "allbuttons_hitted", "bothneedles_hitted", "nut_click1",        "nut_click2",
    "nut_click3",          "nut_click4",        "allnut_click"};

} // namespace

void addState(LevelConfig& c) {
    c.title = "Garage Escape";
    c.storeName = "abcdef";
    c.instructions = {
        "Find the four buttons of the garage door: tighten the nuts, park the cars,",
        "lay the matchsticks and read the clues on the walls.",
        "Tap things to look closer, drag items from the strip onto things, tap an item to examine it."};

    // Items 1 to 27 with their taken flags; items that share a name have pictures of their own, or
    // (the four bolts) a number on theirs.
    c.items = {{"Tool", "🔧", "tool_taken"},
               {"Bolt", "🔩", "bolt_taken1", "1"},
               {"Gum Bottle", "🧴", "gum_taken"},
               {"Mirror", "🪞", "mirror_taken"},
               {"Bolt", "🔩", "bolt_taken2", "2"},
               {"Bolt", "🔩", "bolt_taken3", "3"},
               {"Bolt", "🔩", "bolt_taken4", "4"},
               {"Broken Key", "🔑", "brokenkey_taken1"},
               {"Button", "🔴", "button_taken1"},
               {"Cutting plier", "✂️", "cuttingplier_taken"},
               {"Access Card", "💳", "accesscard_taken"},
               {"Mobile Phone", "📱", "mobile_taken"},
               {"Button", "🟢", "button_taken2"},
               {"Cards", "🃏", "cards_taken"},
               {"Scroll", "📜", "scroll_taken1"},
               {"Handle", "🪝", "handle_taken"},
               {"Tool", "🛠️", "lifter_taken"},
               {"Broken Key", "🗝️", "brokenkey_taken2"},
               {"Needle", "🪡", "needle_taken1"},
               {"Needle", "🥢", "needle_taken2"},
               {"Broken Key", "🔐", "brokenkey_taken3"},
               {"Scroll", "📃", "scroll_taken2"},
               {"Match Box", "🔥", "matchbox_taken"},
               {"Metal Glue", "🧪", "metalglue_taken"},
               {"Key", "🔏", "fullkey_taken"},
               {"Button", "🔵", "button_taken3"},
               {"Button", "🟡", "button_taken4"}};

    // Every flag, reset by a new game and read back by a continued one.
    std::vector<std::string> flags(std::begin(kPuzzles), std::end(kPuzzles));
    for (const Item& i : c.items)
        flags.push_back(i.taken);
    flags.insert(flags.end(), std::begin(kUsed), std::end(kUsed));
    kit::addFlags(c, flags);

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{2000, {290, 400.35}, {500, 400.35}, {713.05, 400.35}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.closeRehide = CloseRehide::ByItem;

    // What a continued game no longer needs leaves the strip when play starts.
    c.startHide = {{{"puzzlesolved1"}, {4}},  {{"puzzlesolved4"}, {12}}, {{"puzzlesolved5"}, {14}},
                   {{"puzzlesolved6"}, {15}}, {{"puzzlesolved8"}, {22}}, {{"metalglue_taken"}, {23}},
                   {{"fullkey_taken"}, {21}}};
}

} // namespace level11
