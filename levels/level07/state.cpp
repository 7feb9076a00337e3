// Level 7's state: its 93 flags, its 36 items, the reset and restore lists, the
// start hide list and the options of the room engine.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;

namespace {

// Set when an item lands in the strip; each hides its own pick-up.
const char* const kTaken[] = {"scissor_taken",    "flower_taken1",   "flower_taken2",   "flower_taken3",
                              "flower_taken4",    "knife_taken",     "onion_taken",     "cloth_taken",
                              "ball_taken",       "obj_taken",       "handle_taken",    "button_taken",
                              "scroll_taken1",    "stove_taken",     "pan_taken",       "blade_taken1",
                              "pumpkin_taken",    "leaf_taken",      "pad_taken",       "blade_taken2",
                              "blade_taken3",     "key_taken1",      "scroll_taken2",   "burger_taken",
                              "key_taken2",       "tomato_taken",    "cabbage_taken",   "meat_taken",
                              "spatula_taken",    "readymeat_taken", "cutonion_taken",  "cuttomato_taken",
                              "cutcabbage_taken", "cutgreen_taken",  "cutbutter_taken", "cutburger_taken"};

// Solved locks, the calendar clue, the drops and the clicks of every stage.
// clang-format off
const char* const kProgress[] = {
    "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "clue_seen2",
    "scissor_hitted", "flower_hitted1", "flower_hitted2", "flower_hitted3", "flower_hitted4", "allflower_hitted",
    "obj_hitted", "ball_hitted", "handle_hitted", "button_hitted", "cloth_hitted",
    "blade_hitted1", "blade_hitted2", "blade_hitted3", "allblade_hitted", "key_hitted1", "fridgekey_hitted",
    "pan_hitted", "meat_hitted", "spatula_hitted",
    "onion_hitted", "tomato_hitted", "cabbage_hitted", "green_hitted", "butter_hitted", "burger_hitted",
    "knife_hitted1", "knife_hitted2", "knife_hitted3", "knife_hitted4",
    "cutburger_hitted", "readymeat_hitted", "cutbutter_hitted", "cutonion_hitted", "cutgreen_hitted",
    "cuttomato_hitted", "cutcabbage_hitted",
    "open1", "open2", "open3", "open4", "open5", "open6", "open7", "open8", "open9", "open14",
    "open10", "open11", "open12", "open13"};
// clang-format on

} // namespace

void addState(LevelConfig& c) {
    c.title = "Kitchen Escape";
    c.storeName = "abcd";
    c.goal = "Goal: build the burger to escape from the kitchen.";
    c.instructions = {"Find the tools, cook the meat, cut the vegetables and build the burger to escape.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "and tap an item to examine it."};

    // Different things have names of their own (the four flowers, the two keys, the scroll and
    // the sheet, the pumpkin, its slices and the leaf, the bun whole and cut); the three blades
    // are alike, any fits any socket, and each carries its number. A sliced item shows the whole
    // one's picture under its own name.
    c.items = {{"Scissor", "✂️", "scissor_taken"},
               {"Rose", "🌹", "flower_taken1"},
               {"Sunflower", "🌻", "flower_taken2"},
               {"Tulip", "🌷", "flower_taken3"},
               {"Daisy", "🌼", "flower_taken4"},
               {"Knife", "🔪", "knife_taken"},
               {"Onion", "🧅", "onion_taken"},
               {"Cloth", "🧽", "cloth_taken"},
               {"Ball", "⚽", "ball_taken"},
               {"Scale", "⚖️", "obj_taken"},
               {"Handle", "🪝", "handle_taken"},
               {"Button", "🔘", "button_taken"},
               {"Old scroll", "📜", "scroll_taken1"},
               {"Stove", "🔥", "stove_taken"},
               {"Pan", "🍳", "pan_taken"},
               {"Blade", "🗡️", "blade_taken1", "1"},
               {"Pumpkin", "🎃", "pumpkin_taken"},
               {"Leaf sprig", "🌿", "leaf_taken"},
               {"Cutting Pad", "🪵", "pad_taken"},
               {"Blade", "🗡️", "blade_taken2", "2"},
               {"Blade", "🗡️", "blade_taken3", "3"},
               {"Small key", "🔑", "key_taken1"},
               {"Folded sheet", "📃", "scroll_taken2"},
               {"Burger bun", "🍞", "burger_taken"},
               {"Old key", "🗝️", "key_taken2"},
               {"Tomato", "🍅", "tomato_taken"},
               {"Cabbage", "🥬", "cabbage_taken"},
               {"Raw Meat", "🥩", "meat_taken"},
               {"Spatula", "🥄", "spatula_taken"},
               {"Cooked Meat", "🍖", "readymeat_taken"},
               {"Sliced Onion", "🧅", "cutonion_taken"},
               {"Sliced Tomato", "🍅", "cuttomato_taken"},
               {"Sliced Cabbage", "🥬", "cutcabbage_taken"},
               {"Vegetable Greens", "🥗", "cutgreen_taken"},
               {"Pumpkin slices", "🍠", "cutbutter_taken"},
               {"Cut burger bun", "🫓", "cutburger_taken"}};

    // Play clears every flag; Continue reads every one back, taken flags first.
    std::vector<std::string> flags(std::begin(kTaken), std::end(kTaken));
    flags.insert(flags.end(), std::begin(kProgress), std::end(kProgress));
    kit::addFlags(c, flags);

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{2000, {290, 390}, {500, 390}, {720.05, 390}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.closeRehide = CloseRehide::ByItem;

    // A scroll whose lock is open and the stove once the meat is cooked are used up.
    c.startHide = {{{"puzzlesolved3"}, {13}}, {{"puzzlesolved5"}, {23}}, {{"readymeat_taken"}, {14}}};
}

} // namespace level07
