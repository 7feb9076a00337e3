// Level 8's state: its 77 flags in the order a continued game reads them back,
// its 31 items, the reset, restore, start hide and close re-hide lists, and the
// options of the room engine.

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;

namespace {

// Every flag of the level, all false at the start: the reset list and the
// restore list both walk them in this order.
const char* const kFlags[] = {
    // solved locks and seen clues
    "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "puzzlesolved6",
    "clue_seen1", "clue_seen2", "clue_seen5",
    // taken items
    "gem_taken1", "gem_taken2", "gem_taken3", "gem_taken4", "gem_taken5", "knife_taken1", "knife_taken2",
    "knife_taken3", "knife_taken4", "bulb_taken", "key_taken1", "key_taken2", "key_taken3", "lighter_taken",
    "mplate_taken", "cutter_taken", "dplate_taken", "cheese_taken", "rat_taken", "head_taken", "shovel_taken",
    "metalball_taken", "rope_taken", "anchor_taken", "readyanchor_taken", "book_taken", "star_taken1",
    "star_taken2", "star_taken3", "star_taken4", "finaldiary_taken",
    // used items, filled sockets and full boards
    "key_hitted1", "key_hitted2", "key_hitted3", "lighter_hitted", "gem_hitted1", "gem_hitted2",
    "gem_hitted3", "gem_hitted4", "gem_hitted5", "allgem_hitted", "knife_hitted", "knife_hitted1",
    "knife_hitted2", "knife_hitted3", "knife_hitted4", "allknife_hitted", "bulb_hitted", "cheese_hitted",
    "rat_hitted", "statue_hitted", "cutter_hitted", "shovel_hitted", "mball_hitted", "rope_hitted",
    "readyanchor_hitted", "star_hitted1", "star_hitted2", "star_hitted3", "star_hitted4", "allstar_hitted",
    // the cage and the six openers
    "open1", "open2", "open3", "open4", "open5", "open6", "open7"};

} // namespace

void addState(LevelConfig& c) {
    c.title = "The Three Boards";
    c.storeName = "abcd";
    c.instructions = {"Fill the gem, knife and star boards and open the main diary to escape.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "and tap a plate, paper, anchor or diary in the strip to look at it."};

    // Items by number from 1: name, picture (items of one name have pictures of their own), taken flag.
    c.items = {{"Gem", "💎", "gem_taken1"},
               {"Gem", "🔷", "gem_taken2"},
               {"Gem", "🔶", "gem_taken3"},
               {"Gem", "💠", "gem_taken4"},
               {"Gem", "🔴", "gem_taken5"},
               {"Knife", "🔪", "knife_taken1"},
               {"Knife", "🗡️", "knife_taken2"},
               {"Knife", "🪒", "knife_taken3"},
               {"Knife", "⚔️", "knife_taken4"},
               {"Bulb", "💡", "bulb_taken"},
               {"Key", "🔑", "key_taken1"},
               {"Lighter", "🔥", "lighter_taken"},
               {"Metal Plate", "🔲", "mplate_taken"},
               {"Cutting Plier", "🗜️", "cutter_taken"},
               {"Clue Paper", "📜", "dplate_taken"},
               {"Cheese", "🧀", "cheese_taken"},
               {"Rat", "🐀", "rat_taken"},
               {"Statue Head", "🗿", "head_taken"},
               {"Key", "🗝️", "key_taken2"},
               {"Shovel", "⛏️", "shovel_taken"},
               {"Metal Ball", "⚫", "metalball_taken"},
               {"Key", "🔐", "key_taken3"},
               {"Rope", "🪢", "rope_taken"},
               {"Tied Anchor", "🪝", "readyanchor_taken"},
               {"Anchor", "⚓", "anchor_taken"},
               {"Diary", "📔", "book_taken"},
               {"Star", "⭐", "star_taken1"},
               {"Star", "🌟", "star_taken2"},
               {"Star", "✨", "star_taken3"},
               {"Star", "🌠", "star_taken4"},
               {"Main Diary", "📕", "finaldiary_taken"}};

    // Every flag, reset by a new game and read back by a continued one, in this order.
    kit::addFlags(c, std::vector<std::string>(std::begin(kFlags), std::end(kFlags)));
    // The knife on the chair, for the chair to give back: kept only while the level is loaded.
    c.counters = {{kChairKnife, 0}};

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{500, {295, 400}, {500, 400}, {715.05, 400}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset(); // every fly-in starts at the pointer
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    // Used-up items that stay out of the strip when a game is continued.
    c.startHide = {{{"puzzlesolved1"}, {13}},
                   {{"puzzlesolved2"}, {15}},
                   {{"readyanchor_taken"}, {25}},
                   {{"puzzlesolved5"}, {26}}};
}

} // namespace level08
