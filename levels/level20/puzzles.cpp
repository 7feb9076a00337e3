// Level 20's puzzles and props: twelve dial locks, the press panel, three
// openers, the box and the stone, the diamond and symbol boards, the ball
// viewer and the thirteen plain pick-ups.

#include "levels/level20/level.h"

#include <algorithm>
#include <map>

namespace level20 {

using namespace engine;

namespace {

// A reward on the open clip's part `mc`, picked up by `takeFun`.
Reward reward(int item, double x, double y, bool sound = true) {
    return {.pickUp = {.item = item, .sound = sound, .part = "mc", .handler = "takeFun"}, .x = x, .y = y};
}

// A dial lock drawn as the lock it is: dials s1.. that stop at their last
// number, silent, tested with their gates after every click, used-up items
// after the flag, 300 ms. Its name stays when it is open.
CycleDialSpec dials(LockBody body, std::string solved, std::vector<int> answer, int positions,
                    std::vector<std::string> gates, std::vector<int> used, int rewardItem, int unlock,
                    int last, std::string caption, bool rewardSound = true) {
    CycleDialSpec s{
        .solvedFlag = std::move(solved),
        .dialPrefix = "s",
        .symbols = countingSymbols(positions),
        .answer = std::move(answer),
        .handler = "clickFun7",
        .sound = "",
        .gates = std::move(gates),
        .usedItems = std::move(used),
        .itemsBeforeFlag = false,
        .delayMs = 300,
        .opening = {.frames = last, .rewards = {reward(rewardItem, 40, 40, rewardSound)}},
        .look =
            {.w = 300, .h = 170, .caption = caption, .emoji = "🔒", .openEmoji = "🔓", .openCaption = caption},
        .dialSize = 80,
        .body = body};
    if (unlock >= last)
        s.opening.holdLock = true; // the last frame gives input back and offers the reward in one step
    else
        s.opening.unlockFrame = unlock;
    return s;
}

// The lock's dials in rows of `columns` of `size`, the body just round them,
// and its reward in the middle of the opened body.
void arrange(CycleDialSpec& s, int columns, double size) {
    s.dialColumns = columns;
    s.dialSize = size;
    size_t n = s.answer.size(), perRow = columns > 0 ? std::min(n, static_cast<size_t>(columns)) : n;
    size_t rows = (n + perRow - 1) / perRow;
    s.look.w = std::max(300.0, static_cast<double>(perRow) * (size + 16) + 16);
    s.look.h = std::max(170.0, 44 + static_cast<double>(rows) * (size + 16) - 16 + 12);
    s.opening.rewards.front().x = s.look.w / 2;
    s.opening.rewards.front().y = s.look.h / 2 + 10;
}

} // namespace

const std::vector<kit::ScenePickUp>& plainPickUps() {
    static const std::vector<kit::ScenePickUp> rows = [] {
        std::vector<kit::ScenePickUp> r;
        for (int item : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 22, 24, 26}) {
            std::string cls = "pick" + std::to_string(item);
            r.push_back({.item = item,
                         .holderClass = cls,
                         .size = 96,
                         .name = cls,
                         .part = "mc",
                         .handler = "takeFun",
                         .lying = true});
        }
        return r;
    }();
    return rows;
}

const CycleDialSpec& dialLock(const std::string& name) {
    static const std::map<std::string, CycleDialSpec> locks = [] {
        std::map<std::string, CycleDialSpec> m;
        m["lock1"] = dials(LockBody::Keypad, "puzzlesolved1", {3, 4, 5, 3, 2, 1, 5, 4, 5}, 9, {"Clue1_Saw"},
                           {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 19, 20, "Ball lock");
        CycleDialSpec board = dials(LockBody::Keypad, "puzzlesolved2",
                                    {2, 4, 3, 4, 2, 4, 4, 3, 4, 2, 4, 3, 3, 2, 3, 4, 3, 2, 4, 3, 2, 4, 3, 4},
                                    4, {"Clue3_Saw"}, {}, 11, 13, 14, "Dial board");
        arrange(board, 8, 56);
        m["lock2"] = board;
        m["lock3"] = dials(LockBody::Padlock, "puzzlesolved3", {7, 10, 4}, 10, {"Clue4_Saw", "Clue5_Saw"}, {},
                           12, 13, 14, "Brass padlock");
        m["lock4"] = dials(LockBody::Padlock, "puzzlesolved4", {10, 7, 3, 5}, 10, {"i13_hit"}, {}, 14, 12, 13,
                           "Cabinet");
        m["lock8"] = dials(LockBody::SafeDial, "puzzlesolved8", {2, 3, 5, 4}, 10, {"Clue7_Saw"}, {}, 16, 13,
                           14, "Wall safe");
        m["lock9"] = dials(LockBody::Keypad, "puzzlesolved9", {6, 25, 13, 22, 5, 1, 9, 8, 4}, 25,
                           {"Clue9_Saw"}, {}, 19, 12, 13, "Chest");
        m["lock11"] = dials(LockBody::Padlock, "puzzlesolved11", {23, 8, 15, 12, 5}, 25, {"Clue10_Saw"}, {},
                            20, 10, 11, "Locker");
        m["lock12"] = dials(LockBody::Padlock, "puzzlesolved12", {5, 6, 10, 9}, 10, {"Clue11_Saw"}, {18}, 21,
                            12, 12, "Gold lock");
        m["lock13"] = dials(LockBody::SafeDial, "puzzlesolved13", {5, 7, 2, 3}, 10, {"i22_hit"}, {}, 23, 11,
                            12, "Small safe");
        m["lock15"] = dials(LockBody::SafeDial, "puzzlesolved15", {10, 3, 8, 5}, 10, {"puzzlesolved14"}, {24},
                            25, 11, 12, "Strongbox");
        m["lock18"] = dials(LockBody::Keypad, "puzzlesolved18", {8, 3, 4, 9}, 10,
                            {"puzzlesolved17", "puzzlesolved16"}, {26}, 27, 11, 12, "Book safe");
        m["lock22"] = dials(LockBody::SafeDial, "puzzlesolved22", {3, 5, 4}, 9, {"puzzlesolved21"}, {}, 29,
                            12, 13, "Corner safe", false);
        for (auto& [lock, def] : m)
            if (lock != "lock2") arrange(def, 0, 80);
        // The nine-dial keypads in three rows of three, the book safe's in two of two.
        arrange(m["lock1"], 3, 80);
        arrange(m["lock9"], 3, 80);
        arrange(m["lock18"], 2, 80);
        return m;
    }();
    return locks.at(name);
}

const std::vector<int>& pressOrder() {
    static const std::vector<int> order = {1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 6};
    return order;
}

void definePuzzles(LevelConfig& c, plat::Library& lib) {
    for (const char* name : {"lock1", "lock2", "lock3", "lock4", "lock8", "lock9", "lock11", "lock12",
                             "lock13", "lock15", "lock18", "lock22"})
        defineCycleDial(lib, std::string("dial") + name, dialLock(name));

    // The press panel: six buttons on pointer-down, eighteen presses.
    definePressSequence(
        lib, "pressPanel",
        {.solvedFlag = "puzzlesolved5",
         .buttons = PressSequenceSpec::numbered("n", 6),
         .answer = PressSequenceSpec::order("n", pressOrder()),
         .gate = "Clue6_Saw",
         .handler = "listenfun",
         .onPress = true,
         .flashMs = 100,
         .flashAll = true, // the 100 ms after each press put every button out
         .delayMs = 300,
         .flagAfterDelay = true,
         .opening = {.frames = 14, .unlockFrame = 13, .rewards = {reward(15, 40, 40)}},
         .look = {.w = 520, .h = 170, .caption = "Button panel", .emoji = "🎛️", .openEmoji = "🔓"}});

    // The openers: one click on the whole clip, silent, each under its own name
    // alone. The two catches are named for the locks that wait for them.
    OpenerSpec gold = OpenerSpec::puzfun(10, 11);
    gold.opening.rewards = {reward(18, 110, 60)};
    gold.caption = "";
    gold.look = {.w = 320, .h = 240, .caption = "The gold ball", .emoji = "🟡", .openEmoji = "🥚"};
    defineOpener(lib, "goldBall", gold);
    OpenerSpec sketch = OpenerSpec::puzfun(14, 15);
    sketch.caption = "";
    sketch.look = {
        .w = 140, .h = 196, .caption = "Strongbox catch", .emoji = "🔒", .openEmoji = "🔓", .piece = "padlock"};
    defineOpener(lib, "sketchLock", sketch);
    OpenerSpec book = OpenerSpec::puzfun(16, 13);
    book.caption = "";
    book.look = {.w = 300,
                 .h = 494,
                 .caption = "Book safe catch",
                 .emoji = "🔒",
                 .openEmoji = "🔓",
                 .piece = "bookcase"};
    defineOpener(lib, "bookLock", book);

    // The box (the hammer breaks it) and the stone (the bottle washes it): their end states show a code.
    defineReactClip(
        lib, "boxClip",
        {.flag = "i13_hit",
         .opening = {.frames = 16, .unlockFrame = 15},
         .look = {.w = 400, .h = 364, .caption = "", .emoji = "📦", .openEmoji = "", .piece = "woodbox"},
         .children = {{"codeBox", "code", 16, 16, 48, 60}}});
    defineReactClip(
        lib, "stoneClip",
        {.flag = "i22_hit",
         .opening = {.frames = 107, .unlockFrame = 106},
         .look = {.w = 480, .h = 320, .caption = "", .emoji = "🪨", .openEmoji = "", .piece = "stone"},
         .children = {{"codeStone", "code", 107, 107, 88, 130}}});

    // The diamond and symbol boards: each item has its own place; the full board plays at once.
    auto keys = [](std::vector<int> items) {
        std::vector<std::vector<std::string>> out;
        for (int k : items)
            out.push_back({"i" + std::to_string(k)});
        return out;
    };
    addSlotSet(c, lib, "diamondBoard",
               {.scene = "zoom23",
                .holder = "dimbox",
                .flagPrefix = "dimhit",
                .count = 6,
                .choice = PlaceChoice::Fixed,
                .fixed = keys({10, 11, 12, 14, 15, 16}),
                .groupFlag = "dimhitok",
                .completion = SetCompletion::PlayNow,
                .placeEmojis = std::vector<std::string>(6, "💎"),
                .opening = {.frames = 15, .rewards = {reward(17, 200, 50)}},
                .look = {.w = 500, .h = 240, .caption = "Diamond board", .emoji = "", .openEmoji = ""},
                .placeSize = 64,
                .numberedPlaces = true});
    addSlotSet(c, lib, "symbolBoard",
               {.scene = "zoom40",
                .holder = "symbox",
                .flagPrefix = "symhit",
                .count = 4,
                .choice = PlaceChoice::Fixed,
                .fixed = keys({29, 19, 20, 28}),
                .groupFlag = "symhitok",
                .completion = SetCompletion::PlayNow,
                .placeEmojis = {"♣️", "♠️", "♥️", "♦️"},
                .opening = {.frames = 12, .lock = false, .rewards = {reward(30, 150, 50)}},
                .look = {.w = 380, .h = 240, .caption = "Symbol board", .emoji = "", .openEmoji = ""},
                .placeSize = 64,
                .numberedPlaces = true});

    // The ball viewer: one ball a ball taken, each with its number of the ball lock.
    std::vector<std::string> ballFlags, pieces;
    for (int k = 1; k <= 9; ++k) {
        ballFlags.push_back(k == 1 ? "ball_taken1" : "ball" + std::to_string(k) + "_taken1");
        std::string cls = "ballPiece" + std::to_string(k);
        pieces.push_back(cls);
        plat::ClipClass& piece = lib.define(cls);
        piece.init = [](plat::Clip& p) { p.mouseEnabled = false; };
        piece.draw = [k](const plat::Clip&, plat::Painter& p) {
            look::Decor d(p);
            d.picture({22, 2, 52, 52}, "⚽");
            const CycleDialSpec& lock = dialLock("lock1");
            look::dialFace(p, 48, 76, 17, dialSymbol(lock, lock.answer[static_cast<size_t>(k - 1)]));
        };
    }
    definePieceDisplay(lib, "ballViewer",
                       {.pieceFlags = ballFlags,
                        .completion = PieceCompletion::StoreFlag,
                        .completeFlag = "Clue1_Saw",
                        .pieceClasses = pieces,
                        .pieceSize = 96,
                        .caption = "The balls, each with its number"});

    // The plain pick-ups: silent.
    for (const kit::ScenePickUp& pu : plainPickUps())
        definePickUp(lib, pu.holderClass,
                     {.item = pu.item,
                      .sound = false,
                      .part = pu.part,
                      .handler = pu.handler,
                      .size = pu.size,
                      .lying = pu.lying});
}

} // namespace level20
