// Level 30's state: its 121 flags, its 36 items, the start hide and close lists,
// and the options of the room engine.

#include "levels/level30/level.h"

namespace level30 {

using namespace engine;
using kit::numbered;

void addState(LevelConfig& c) {
    c.title = "The Eight Rooms";
    c.storeName = "abcd";
    c.goal = "Goal: open door after door through the eight rooms and leave by the last one.";
    c.instructions = {
        "Tap a spot in a room to look closer; the down arrow takes you back to the first room.",
        "Drag items onto what they fit: keys into doors, bulbs into sockets, pencils onto the drawing pad.",
        "Tap the apple in the strip to look at it."};
    c.titleSlideIn = TitleSlideIn{500, {270, 430}, {500, 430}, {700.05, 430}};

    // Items of one name are told apart by their badge: a key by the door it
    // opens ("P" the light panel), a button, weight, bulb or pencil by its place.
    const plat::Color red = plat::Color::rgb(0xC0392B), blue = plat::Color::rgb(0x2E6DB4);
    c.items = {
        {"Key", "🔑", "key_taken1", "P"},
        {"Button", "🔘", "button_taken1", "a", red},
        {"Button", "🔘", "button_taken2", "b", red},
        {"Button", "🔘", "button_taken3", "c", red},
        {"Key", "🔑", "key_taken2", "1"},
        {"Weight", "🏋️", "weight_taken1", "1"},
        {"Weight", "🏋️", "weight_taken2", "2"},
        {"Weight", "🏋️", "weight_taken3", "3"},
        {"Weight", "🏋️", "weight_taken4", "4"},
        {"Key", "🔑", "key_taken3", "2"},
        {"Knife", "🔪", "knife_taken"},
        {"Apple", "🍎", "apple_taken"},
        {"Screw driver", "🪛", "sdriver_taken", "B"},
        {"Screw driver", "🪛", "sdriver_taken2", "A"},
        {"Key", "🔑", "key_taken4", "3"},
        {"Button", "⏺️", "dbut_taken1", "1", blue},
        {"Button", "⏺️", "dbut_taken2", "2", blue},
        {"Button", "⏺️", "dbut_taken3", "3", blue},
        {"Button", "⏺️", "dbut_taken4", "4", blue},
        {"Key", "🔑", "key_taken5", "4"},
        {"Remote", "📱", "remote_taken"},
        {"Key", "🔑", "key_taken6", "5"},
        {"Magnifier", "🔍", "magnifier_taken"},
        {"Key", "🔑", "key_taken7", "6"},
        {"Bulb", "💡", "bulb_taken1", "1"},
        {"Bulb", "💡", "bulb_taken2", "2"},
        {"Bulb", "💡", "bulb_taken3", "3"},
        {"Bulb", "💡", "bulb_taken4", "4"},
        {"Pencil", "✏️", "pencil_taken1", "1"},
        {"Pencil", "✏️", "pencil_taken2", "2"},
        {"Pencil", "✏️", "pencil_taken3", "3"},
        {"Pencil", "✏️", "pencil_taken4", "4"},
        // Names in the table that no pick-up gives.
        {"Button", "🔲", ""},
        {"Handle", "🪝", ""},
        {"Book", "📕", ""},
        {"Clue Paper", "📜", ""},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    std::vector<std::string> flags = numbered("puzzlesolved", 1, 13);
    auto add = [&flags](std::vector<std::string> more) {
        flags.insert(flags.end(), more.begin(), more.end());
    };
    add(numbered("anim_over", 1, 3));
    add({"clue_seen1", "clue_seen4", "clue_seen6", "clue_seen11"});
    add(numbered("clue", 1, 4));
    add(numbered("key_taken", 1, 7));
    add(numbered("button_taken", 1, 3));
    add(numbered("weight_taken", 1, 4));
    add({"knife_taken", "apple_taken", "sdriver_taken", "sdriver_taken2"});
    add(numbered("dbut_taken", 1, 4));
    add({"remote_taken", "magnifier_taken"});
    add(numbered("bulb_taken", 1, 4));
    add(numbered("pencil_taken", 1, 4));
    add(numbered("pencil_hitted", 1, 4));
    add(numbered("key_hitted", 1, 7));
    add(numbered("button_hitted", 1, 3));
    add({"allbutton_hitted"});
    add(numbered("weight_hitted", 1, 4));
    add({"allweight_hitted", "knife_hitted", "sdriver_hitted", "sdriver_hitted2"});
    add(numbered("dbut_hitted", 1, 4));
    add({"alldbut_hitted", "remote_hitted", "magnifier_hitted"});
    add(numbered("bulb_hitted", 1, 4));
    add({"first_on", "first_off", "second_on", "second_off", "third_on", "third_off", "fourth_on",
         "fourth_off"});
    add(numbered("bclue", 1, 4));
    add(numbered("open", 1, 19));
    kit::addFlags(c, flags);

    c.roomNames = {"main1", "main2", "main3", "main4", "main5", "main6", "main7", "main8"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    // The apple leaves the strip for good once its lock is open: at the start
    // of every game, and when its close-up closes.
    c.startHide.push_back({{"puzzlesolved3"}, {12}});
    c.closeRehideRows.push_back({"i12", {"puzzlesolved3"}, {12}});
}

} // namespace level30
