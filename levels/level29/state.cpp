// Level 29's state: its 66 flags, its 25 items, the start hide and close lists,
// and the options of the room engine.

#include "levels/level29/level.h"

namespace level29 {

using namespace engine;
using kit::numbered;

void addState(LevelConfig& c) {
    c.title = "The Thermometer Room";
    c.storeName = "abcd";
    c.goal = "Goal: fill the three boards, swap the coin tiles into order and unlock the door.";
    c.instructions = {
        "Tap a spot in a room to look closer; the down arrow takes you back.",
        "Tap the gift box, the book, the cigarette, the clue paper or the box in the strip to look at it.",
        "Drag items onto what they fit: the thermometer can be dipped again and again."};
    c.titleSlideIn = TitleSlideIn{500, {290, 430}, {510, 430}, {705.05, 430}};

    // Items of one name are told apart by their picture or their badge: the
    // letters and coins carry the place they go to.
    c.items = {
        {"Weight", "🏋️", "weight_taken"},
        {"Sticker", "⭐", "stick_taken1"},
        {"Pin", "📌", "nail_taken"},
        {"Sticker", "❤️", "stick_taken2"},
        {"Knife", "🔪", "knife_taken"},
        {"Gift Box", "🎁", "gift_taken"},
        {"Sticker", "🌙", "stick_taken3"},
        {"Key", "🔑", "key_taken1"},
        {"Book", "📘", "book_taken"},
        {"Alphabet", "🔤", "alph_taken1", "A"},
        {"Clue Paper", "📜", "clue_taken1"},
        {"Alphabet", "🔤", "alph_taken2", "B"},
        {"Alphabet", "🔤", "alph_taken3", "C"},
        {"Thermometer", "🌡️", "thermometer_taken"},
        {"Alphabet", "🔤", "alph_taken4", "D"},
        {"Coin", "🪙", "coin_taken1", "1"},
        {"Box", "🗃️", "book_taken2"},
        {"Coin", "🪙", "coin_taken2", "2"},
        {"Coin", "🪙", "coin_taken3", "3"},
        {"Coin", "🪙", "coin_taken4", "4"},
        {"Coin", "🪙", "coin_taken5", "5"},
        {"key", "🗝️", "key_taken2"},
        {"Sticker", "🍀", "stick_taken4"},
        {"Cigarette", "🚬", "scissor_taken"},
        {"Coin", "🪙", "coin_taken6", "6"},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    std::vector<std::string> flags = numbered("puzzlesolved", 1, 11);
    auto add = [&flags](std::vector<std::string> more) {
        flags.insert(flags.end(), more.begin(), more.end());
    };
    add({"clue_seen3", "clue_seen6", "clue_seen7", "clue_seen8a", "clue_seen10", "knife_hitted"});
    add(numbered("stick_hitted", 1, 4));
    add({"allstick_hitted", "weight_hitted", "nail_hitted"});
    add(numbered("alph_hitted", 1, 4));
    add({"allalph_hitted"});
    add(numbered("coin_hitted", 1, 6));
    add({"allcoin_hitted", "key_hitted1", "key_hitted2"});
    add(numbered("open", 1, 3));
    add({"weight_taken"});
    add(numbered("stick_taken", 1, 4));
    add({"nail_taken", "knife_taken", "key_taken1", "key_taken2", "book_taken", "book_taken2"});
    add(numbered("alph_taken", 1, 4));
    add({"clue_taken1", "thermometer_taken"});
    add(numbered("coin_taken", 1, 6));
    add({"scissor_taken", "gift_taken"});
    kit::addFlags(c, flags);

    c.roomNames = {"main1", "main2", "main3"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    // The five examinable items leave the strip once their row's flag holds: at
    // the start of every game, and when their own close-up closes.
    const std::pair<int, const char*> usedUp[] = {{6, "stick_taken4"},
                                                  {9, "scissor_taken"},
                                                  {24, "puzzlesolved5"},
                                                  {11, "puzzlesolved6"},
                                                  {17, "coin_taken6"}};
    for (const auto& [item, flag] : usedUp) {
        c.startHide.push_back({{flag}, {item}});
        c.closeRehideRows.push_back({"i" + std::to_string(item), {flag}, {item}});
    }
}

} // namespace level29
