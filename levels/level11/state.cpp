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

// Set when an item lands in the strip, item 1 to 27 in order.
const char* const kTaken[] = {
    "tool_taken",       "bolt_taken1",   "gum_taken",        "mirror_taken",    "bolt_taken2",
    "bolt_taken3",      "bolt_taken4",   "brokenkey_taken1", "button_taken1",   "cuttingplier_taken",
    "accesscard_taken", "mobile_taken",  "button_taken2",    "cards_taken",     "scroll_taken1",
    "handle_taken",     "lifter_taken",  "brokenkey_taken2", "needle_taken1",   "needle_taken2",
    "brokenkey_taken3", "scroll_taken2", "matchbox_taken",   "metalglue_taken", "fullkey_taken",
    "button_taken3",    "button_taken4"};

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
    c.moduleName = "level-11";
    c.storeName = "abcdef";
    c.instructions = {
        "Find the four buttons of the garage door: tighten the nuts, park the cars,",
        "lay the matchsticks and read the clues on the walls.",
        "Tap things to look closer, drag items from the strip onto things, tap an item to examine it."};

    // Items that share a name have pictures of their own.
    c.items = {{"Tool", "🔧"},          {"Bolt", "🔩"},
               {"Gum Bottle", "🧴"}, {"Mirror", "🪞"},
               {"Bolt", "📌"},          {"Bolt", "📍"},
               {"Bolt", "🧷"},       {"Broken Key", "🔑"},
               {"Button", "🔴"},        {"Cutting plier", "✂️"},
               {"Access Card", "💳"},   {"Mobile Phone", "📱"},
               {"Button", "🟢"},     {"Cards", "🃏"},
               {"Scroll", "📜"},        {"Handle", "🪝"},
               {"Tool", "🛠️"},    {"Broken Key", "🗝️"},
               {"Needle", "🪡"},     {"Needle", "🥢"},
               {"Broken Key", "🔐"},    {"Scroll", "📃"},
               {"Match Box", "🔥"},     {"Metal Glue", "🧪"},
               {"Key", "🔏"},           {"Button", "🔵"},
               {"Button", "🟡"}};

    for (const char* f : kPuzzles)
        c.flags.push_back({f});
    for (const char* f : kTaken)
        c.flags.push_back({f});
    for (const char* f : kUsed)
        c.flags.push_back({f});
    // A new game clears every flag; a saved one reads every one back.
    for (const FlagDecl& f : c.flags) {
        c.resetList.push_back(f.name);
        c.restoreList.push_back(f.name);
    }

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
