// Level 19's state: its options, its flags, its items and its two item close-ups.
// A resumed game gets back its strip only: no flag is read back from the store.

#include "levels/level19/level.h"

namespace level19 {

using namespace engine;
using kit::numbered;

void addState(LevelConfig& c) {
    c.title = "The Railway Room";
    c.storeName = "Yarrowin";
    c.goal = "Goal: fill the gold board, bring the train in and drive away in the car.";
    c.instructions = {
        "Tap a spot in a room to look closer; the down arrow takes you back.",
        "Drag items onto what they fit. Tap the suitcase or the mobile in the strip to open it.",
        "The car needs its key, both medicines and the blood."};

    const plat::Color red = plat::Color::rgb(0xC0392B), blue = plat::Color::rgb(0x2E6FD8);
    // Items by number from 1: name, picture, taken flag. Bulbs carry their board and place
    // (A1 .. B3), golds their count on the gold board.
    c.items = {
        {"Bulb", "💡", "bulb_taken1", "B2", blue},
        {"Gold", "🧈", "gold_taken1", "1"},
        {"Bulb", "💡", "bulb_taken2", "A1", red},
        {"Gold", "🧈", "gold_taken2", "2"},
        {"Gold", "🧈", "gold_taken3", "3"},
        {"Medicine", "💊", "glucose_taken"},
        {"Gem", "💎", "gem_taken"},
        {"Car Key", "🔑", "carkey_taken"},
        {"Gold", "🧈", "gold_taken4", "4"},
        {"Bulb", "💡", "bulb_taken3", "A3", red},
        {"Hammer", "🔨", "hammer_taken"},
        {"Bulb", "💡", "bulb_taken4", "B1", blue},
        {"Weapon", "🏹", "arrow_taken"},
        {"Bulb", "💡", "bulb_taken5", "A2", red},
        {"Gold", "🧈", "gold_taken5", "5"},
        {"Gold", "🧈", "gold_taken6", "6"},
        {"Blood", "🩸", "blood_taken"},
        {"Coin", "🪙", "coin_taken"},
        {"Bulb", "💡", "bulb_taken6", "B3", blue},
        {"Gold", "🧈", "gold_taken7", "7"},
        {"Gold", "🧈", "gold_taken8", "8"},
        {"Gold", "🧈", "gold_taken9", "9"},
        {"Gold", "🧈", "gold_taken10", "10"},
        {"Gold", "🧈", "gold_taken11", "11"},
        {"Gold", "🧈", "gold_taken12", "12"},
        {"Gold", "🧈", "gold_taken13", "13"},
        {"Gold", "🧈", "gold_taken14", "14"},
        {"Mobile", "📱", "mobile_taken"},
        {"Flag", "🚩", "flag_taken"},
        {"Suitcase", "🧳", "suitcase_taken"},
        {"Medicine", "💉", "medicine_taken"},
    };

    // Every flag, false at the start and set back by a reset.
    std::vector<std::string> flags = numbered("puzzlesolved", 1, 9);
    auto add = [&flags](std::vector<std::string> more) {
        flags.insert(flags.end(), more.begin(), more.end());
    };
    add({"clue_seen2", "clue_seen3", "clue_seen4", "clue_seen5", "clue_seen9"});
    add({"anim_over1", "anim_over3", "gate_open", "anim_over2"});
    add({"gem_hitted", "hammer_hitted", "arrow_hitted", "coin_hitted", "flag_hitted", "carkey_hitted"});
    add(numbered("abulb_hitted", 1, 3));
    add({"allabulb_hitted"});
    add(numbered("bbulb_hitted", 1, 3));
    add({"allbbulb_hitted"});
    add(numbered("gold_hitted", 1, 14));
    add({"allgold_hitted"});
    for (const Item& item : c.items)
        flags.push_back(item.taken);
    kit::addFlags(c, flags);
    c.restoreList.clear(); // a resume reads no flag back

    c.titleFlow = TitleFlow::ResumeOnly;
    c.titleSlideIn.reset();
    c.moreButton = false;
    c.clockOn = false;
    c.effectsButton = false;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.roomNames = {"main"};
    for (const std::string& r : numbered("main", 1, 6))
        c.roomNames.push_back(r);
    // The car's close-up opens once the gate is open; before, the message on its room plays.
    c.zoomGuard = ZoomGuard::message("zoom33", "gate_open", "msgMc", 2);
}

} // namespace level19
