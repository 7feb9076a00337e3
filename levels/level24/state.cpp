// Level 24's state: its options, its flags, its items and its item close-ups.

#include "levels/level24/level.h"

namespace level24 {

using namespace engine;
using plat::Color;

void addState(LevelConfig& c) {
    c.title = "The Dress-Board Room";
    c.storeName = "abcd";
    c.goal = "Goal: find the key, unlock the door in the third room and walk out.";
    c.instructions = {"Tap things in a room to look closer; the down arrow takes you back.",
                      "Tap the dolls, the clue paper or the test tubes in the strip to look at them.",
                      "Drag items onto what they fit: dresses onto their dolls, buttons into their holes."};
    c.titleSlideIn = TitleSlideIn{500, {290, 440}, {510, 440}, {705.05, 440}};

    // Items by number from 1: name, picture, taken flag. Items 23 to 29 are never given.
    c.items = {
        {"Dress", "👗", "dress_taken1"},
        {"Dress", "👘", "dress_taken2"},
        {"Dress", "🥻", "dress_taken3"},
        {"Dress", "👚", "dress_taken4"},
        {"Dress", "🩱", "dress_taken5"},
        {"Dress", "👙", "dress_taken6"},
        {"Dolls", "🪆", "pic_taken"},
        {"Clue Paper", "📜", "clue_taken1"},
        {"Button", "🔴", "button_taken1"},
        {"Button", "🟠", "button_taken2"},
        {"Button", "🟡", "button_taken3"},
        {"Button", "🟢", "abut_taken1"},
        {"Screw driver", "🪛", "sdriver_taken"},
        {"Empty test tubes", "🧪", "flask_taken"},
        {"Chemical", "⚗️", "syrup_taken1", "R", Color::rgb(0xD84040)},
        {"Chemical", "⚗️", "syrup_taken2", "G", Color::rgb(0x3FA34D)},
        {"Chemical", "⚗️", "syrup_taken3", "B", Color::rgb(0x3F6FD8)},
        {"Button", "🔵", "abut_taken2"},
        {"Button", "🟣", "abut_taken3"},
        {"Button", "🟤", "abut_taken4"},
        {"Hacksaw", "🪚", "hacksaw_taken"},
        {"Key", "🔑", "key_taken"},
        {"Button", "⚪", ""},
        {"Button", "⚫", ""},
        {"Button", "🔘", ""},
        {"Button", "🔲", ""},
        {"Handle", "🎚️", ""},
        {"Book", "📕", ""},
        {"Clue Paper", "📃", ""},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order:
    // the level's own, then the taken flags of items 1 to 22.
    std::vector<std::string> flags = kit::numbered("puzzlesolved", 1, 7);
    auto add = [&flags](std::vector<std::string> more) {
        flags.insert(flags.end(), more.begin(), more.end());
    };
    add({"order_seen", "clue_seen1", "clue_seen2", "clue_seen4", "clue_seen3", "clue_seen6"});
    add(kit::numbered("open", 1, 5));
    add(kit::numbered("dress_hitted", 1, 6));
    add({"alldress_hitted"});
    add(kit::numbered("button_hitted", 1, 3));
    add({"allbutton_hitted", "sdriver_hitted", "hacksaw_hitted"});
    add(kit::numbered("abut_hitted", 1, 4));
    add({"allabut_hitted", "key_hitted"});
    add(kit::numbered("syrup_hitted", 1, 3));
    for (int k = 1; k <= 22; ++k)
        flags.push_back(c.items[static_cast<size_t>(k - 1)].taken);
    kit::addFlags(c, flags);

    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    // The item close-ups: the dolls, the clue paper and the test tubes.
    c.closeUps = {{"i7", "iner1", {}}, {"i8", "iner2", {}}, {"i14", "iner3", {}}};
    // Finished with: hidden at the start of play, and again when its close-up closes.
    c.startHide = {{{"abut_taken3"}, {7}}, {{"puzzlesolved3"}, {8}}, {{"puzzlesolved5"}, {14}}};
    c.closeRehideRows = {
        {"i7", {"abut_taken3"}, {7}}, {"i8", {"puzzlesolved3"}, {8}}, {"i14", {"puzzlesolved5"}, {14}}};
}

} // namespace level24
