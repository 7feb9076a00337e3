// Level 25's state: its 53 flags, its 27 items, the start hide and close lists,
// and the options of the room engine.

#include "levels/level25/level.h"

namespace level25 {

using namespace engine;
using kit::numbered;
using plat::Color;

namespace {

// The examinable items that leave the strip once a flag holds, in the order the
// start hide list and the close re-hide list test them.
const std::vector<std::pair<int, std::string>>& usedUpItems() {
    static const std::vector<std::pair<int, std::string>> rows = {{3, "puzzlesolved1"},
                                                                  {21, "puzzlesolved3"},
                                                                  {12, "clue_taken4"},
                                                                  {20, "puzzlesolved4"},
                                                                  {16, "puzzlesolved7"}};
    return rows;
}

} // namespace

void addState(LevelConfig& c) {
    c.title = "The Doll-Board Room";
    c.storeName = "abcd";
    c.goal = "Goal: set the five dolls on the doll board, fit its lever in the door and walk out.";
    c.instructions = {"Tap things in a room to look closer; the down arrow takes you back.",
                      "Tap the number plate, the piggy bank or a clue paper in the strip to look at it.",
                      "Drag items onto what they fit: the magnet comes back after its first job."};
    c.titleSlideIn = TitleSlideIn{500, {290, 420}, {510, 420}, {705.05, 420}};

    // Items by number from 1: name, picture, taken flag. Items of one name are
    // told apart by their picture or their badge. Items 14 and 22 to 27 are never given.
    c.items = {
        {"Magnet", "🧲", "magnet_taken"},
        {"Plate Piece", "🧩", "paper_taken1"},
        {"Number Plate", "🪪", "paper_taken2"},
        {"Duster", "🧹", "duster_taken"},
        {"Plug", "🔌", "plug_taken"},
        {"Doll", "🪆", "doll_taken1", "1", Color::rgb(0xD84040)},
        {"Coin", "🪙", "coin_taken1", "1"},
        {"Coin", "🪙", "coin_taken2", "2"},
        {"Coin", "🪙", "coin_taken3", "3"},
        {"Coin", "🪙", "coin_taken4", "4"},
        {"Coin", "🪙", "coin_taken5", "5"},
        {"Piggy Bank", "🐷", "piggybank_taken"},
        {"Doll", "🪆", "doll_taken2", "2", Color::rgb(0xE08A2A)},
        {"Clue Box", "🗃️", ""},
        {"Doll", "🪆", "doll_taken3", "3", Color::rgb(0x3FA34D)},
        {"Clue Paper", "📜", "clue_taken2", "A"},
        {"Doll", "🪆", "doll_taken4", "4", Color::rgb(0x3F6FD8)},
        {"Doll", "🪆", "doll_taken5", "5", Color::rgb(0x8A4FC8)},
        {"Lever", "🕹️", "lever_taken"},
        {"Clue Paper", "📜", "clue_taken3", "B"},
        {"Clue Paper", "📜", "clue_taken4", "C"},
        {"Button", "🔴", ""},
        {"Button", "🟢", ""},
        {"Button", "🔵", ""},
        {"Handle", "🎚️", ""},
        {"Book", "📕", ""},
        {"Clue Paper", "📃", ""},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    std::vector<std::string> flags = kit::numbered("puzzlesolved", 1, 7);
    auto add = [&flags](std::vector<std::string> more) {
        flags.insert(flags.end(), more.begin(), more.end());
    };
    add({"clue_seen3", "clue_seen4", "clue_seen5", "clue_seen5a", "clue_seen6", "clue_seen7"});
    add(kit::numbered("open", 1, 3));
    add(kit::numbered("magnet_hitted", 1, 2));
    add(kit::numbered("coin_hitted", 1, 5));
    add({"duster_hitted", "piece_hitted", "plug_hitted"});
    add(kit::numbered("doll_hitted", 1, 5));
    add({"alldoll_hitted", "lever_hitted"});
    add({"magnet_taken", "paper_taken1", "paper_taken2", "duster_taken", "plug_taken", "piggybank_taken",
         "lever_taken"});
    add(kit::numbered("doll_taken", 1, 5));
    add(kit::numbered("clue_taken", 2, 4));
    add(kit::numbered("coin_taken", 1, 5));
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
    for (const auto& [item, flag] : usedUpItems()) {
        c.startHide.push_back({{flag}, {item}});
        c.closeRehideRows.push_back({"i" + std::to_string(item), {flag}, {item}});
    }
    // A game left while the magnet's second target ran kept the magnet's slot as
    // filled and shown, and that target does not check it again when shown: the
    // spent magnet goes at the start instead.
    c.startHide.push_back(
        {{.when = [](const Data& d) { return d.flag("magnet_hitted1") && d.flag("magnet_hitted2"); }}, {1}});
}

} // namespace level25
