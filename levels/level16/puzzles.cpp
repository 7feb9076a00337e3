// Level 16's puzzles and props: eight dial locks and the button panel, the
// four boards (the symbol board ends the level), four targets, seven openers
// and eighteen pick-ups.

#include "levels/level16/level.h"

#include <algorithm>
#include <map>

namespace level16 {

using namespace engine;

namespace {

// Up to five dials stand in a padlock; more in rows of five on a keypad.
constexpr size_t kPadlockDials = 5;

// A dial lock: dials s1.. that wrap, compared only while the gates hold, silent,
// used-up items after the flag, the opening 300 ms later with its reward on
// `mc`. It carries no words: its clue names it.
CycleDialSpec dials(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                    std::vector<int> used, int reward, int last) {
    bool padlock = answer.size() <= kPadlockDials;
    return CycleDialSpec{
        .solvedFlag = std::move(solved),
        .dialPrefix = "s",
        .symbols = countingSymbols(9),
        .answer = std::move(answer),
        .wrap = true,
        .handler = "clickFun7",
        .sound = "",
        .gates = std::move(gates),
        .gatesFirst = true,
        .usedItems = std::move(used),
        .itemsBeforeFlag = false,
        .delayMs = 300,
        .opening = {.frames = last, .rewards = {reward16(reward)}},
        .look = {.w = 0, .h = kLockH, .emoji = "🔒", .openEmoji = "🔓"}, // as wide as its dials
        .dialSize = 64,
        .dialColumns = padlock ? 0 : static_cast<int>(kPadlockDials),
        .body = padlock ? LockBody::Padlock : LockBody::Keypad};
}

} // namespace

double lockWidth(const CycleDialSpec& lock) {
    constexpr double gap = 16; // as the family lays the dials out
    size_t perRow = lock.dialColumns > 0 ? std::min(lock.answer.size(), static_cast<size_t>(lock.dialColumns))
                                         : lock.answer.size();
    return static_cast<double>(perRow) * (lock.dialSize + gap) + gap;
}

Reward reward16(int item) {
    return {.pickUp = {.item = item, .part = "mc", .handler = "takeFun"}, .x = 0, .y = 0};
}

const CycleDialSpec& dialLock(const std::string& className) {
    static const std::map<std::string, CycleDialSpec> locks = {
        {"cxcv_56", dials("puzzlesolved1", {7, 2, 5, 4, 6}, {"puzzlesolved20"}, {6, 7, 8, 9, 10}, 3, 11)},
        {"Symbol9_117", dials("puzzlesolved11", {5, 6, 7, 3, 2}, {"puzzlesolved27"}, {}, 31, 11)},
        {"Symbol10copy_128",
         dials("puzzlesolved7", {2, 4, 6, 8}, {"puzzlesolved22"}, {16, 23, 25, 24}, 26, 11)},
        {"Symbol8copy4_135", dials("puzzlesolved9", {3, 9, 8, 5}, {"puzzlesolved26"}, {}, 28, 11)},
        {"Symbol22_110",
         dials("puzzlesolved32", {5, 8, 6, 7}, {"puzzlesolved24", "puzzlesolved25"}, {}, 18, 11)},
        {"Symbol7copy3_63",
         dials("puzzlesolved12", {2, 1, 2, 1, 2, 1, 2, 2, 1}, {"puzzlesolved28"}, {}, 32, 15)},
        {"Symbol1copy7_46",
         dials("puzzlesolved13", {4, 8, 3, 4, 6, 5, 5, 7}, {"puzzlesolved29"}, {}, 33, 15)},
        {"Symbol7copy2_81",
         dials("puzzlesolved31", {4, 3, 4, 1, 2, 3, 4, 2, 1, 3}, {"puzzlesolved23"}, {}, 4, 11)},
    };
    return locks.at(className);
}

const std::vector<int>& panelOrder() {
    static const std::vector<int> order = {1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5,
                                           6, 6, 6, 7, 7, 7, 7, 8, 8, 9, 9, 9, 9, 9, 9};
    return order;
}

void definePuzzles(LevelConfig& c, plat::Library& lib) {
    for (const char* k : {"cxcv_56", "Symbol9_117", "Symbol10copy_128", "Symbol8copy4_135", "Symbol22_110",
                          "Symbol7copy3_63", "Symbol1copy7_46", "Symbol7copy2_81"})
        defineCycleDial(lib, k, dialLock(k));

    definePressSequence(lib, "Symbol11_41",
                        {.solvedFlag = "puzzlesolved3",
                         .buttons = PressSequenceSpec::numbered("n", 9),
                         .answer = PressSequenceSpec::order("n", panelOrder()),
                         .gate = "puzzlesolved21",
                         .handler = "listenfun",
                         .onPress = true,
                         .flashMs = 0,
                         .usedItems = {11, 12, 13, 14},
                         .delayMs = 300,
                         .flagAfterDelay = true,
                         .opening = {.frames = 11, .rewards = {reward16(5)}},
                         .look = {.w = kPanelW, .h = kPanelH, .emoji = "🎛️", .openEmoji = "🔓"},
                         .columns = 9});

    // The boards: any item of the set fills the next free slot; the full set plays at once.
    struct Board {
        const char* cls;
        const char* scene;
        const char* inst;
        const char* prefix;
        int count;
        std::vector<int> items;
        const char* group;
        int last;
        int reward; // 0: the end of the level
    };
    const Board boards[] = {
        {"Symbol17_59", "zoom16", "banim", "bird_hit", 4, {2, 3, 4, 5}, "puzzlesolved4", 11, 15},
        {"Symbol19_85", "zoom26", "aanim", "arrow_hit", 6, {17, 18, 19, 20, 21, 22}, "puzzlesolved6", 10, 23},
        {"Symbol15copy4_148",
         "zoom48",
         "sanim",
         "star_hit",
         6,
         {35, 36, 37, 38, 39, 40},
         "puzzlesolved18",
         13,
         41},
        {"Symbol15copy_120",
         "zoom49",
         "danim",
         "dsymbol_hit",
         8,
         {26, 27, 28, 30, 31, 32, 34, 41},
         "puzzlesolved19",
         12,
         0},
    };
    for (const Board& b : boards) {
        SlotSetSpec s{.scene = b.scene,
                      .holder = b.inst,
                      .flagPrefix = b.prefix,
                      .count = b.count,
                      .choice = PlaceChoice::NextFree,
                      .groupFlag = b.group,
                      .completion = SetCompletion::PlayNow,
                      .look = {.w = kBoardW, .h = kBoardH, .emoji = "", .openEmoji = "", .board = true}};
        for (int k : b.items)
            s.items.push_back("i" + std::to_string(k));
        s.opening = {.frames = b.last};
        if (b.reward)
            s.opening.rewards = {reward16(b.reward)};
        else
            s.opening.ending = Ending::ExitNow;
        addSlotSet(c, lib, b.cls, s);
    }

    // The targets of the single drop rules, each drawn near as the piece it is;
    // once it has taken its item, its reward lies in it.
    struct Target {
        const char* cls;
        const char* flag;
        int last;
        int reward;
        const char* piece;
    };
    const Target targets[] = {{"Symbol2_106", "i1_hit", 24, 2, "plant"},
                              {"xfg_108", "i15_hit", 22, 16, "strongbox"},
                              {"Symbol22copy_93", "i29_hit", 16, 30, "woodbox"},
                              {"FGSymbol56_71", "i33_hit", 25, 34, "chest:grey"}};
    for (const Target& t : targets) {
        plat::Rect near = kit::nearBox({.kind = t.piece});
        defineReactClip(lib, t.cls,
                        {.flag = t.flag,
                         .opening = {.frames = t.last, .rewards = {reward16(t.reward)}},
                         .look = {.w = near.w, .h = near.h, .piece = t.piece}});
    }

    // The openers: one click on the whole clip or on its child h1, each drawn
    // near as the piece it is, its reward lying inside once open.
    struct Open {
        const char* cls;
        int solved;
        int last;
        bool h1;
        int reward;
        const char* piece;
    };
    const Open openers[] = {
        {"Symbol18_84", 5, 10, false, 17, "drawers"},     {"Symbol14_62", 8, 5, false, 27, "vase"},
        {"Symbol45_142", 10, 25, true, 29, "locker"},     {"Symbol5copy_78", 14, 5, true, 36, "box:red"},
        {"Symbol5copy2_98", 15, 5, true, 37, "box:blue"}, {"Symbol5copy3_101", 16, 5, true, 39, "box:green"},
        {"Symbol5copy4_150", 17, 5, true, 40, "box:gold"}};
    for (const Open& o : openers) {
        OpenerSpec s = OpenerSpec::puzfun(o.solved, o.last, o.h1 ? "h1" : "");
        s.opening.rewards = {reward16(o.reward)};
        plat::Rect near = kit::nearBox({.kind = o.piece});
        s.look = {.w = near.w, .h = near.h, .caption = "", .piece = o.piece};
        defineOpener(lib, o.cls, s);
    }

    // The plain pick-ups: the item lying in its close-up, and its picture in the room.
    for (const kit::ScenePickUp& p : scenePickUps())
        kit::defineScenePickUp(lib, p);
}

const std::vector<kit::ScenePickUp>& scenePickUps() {
    static const std::vector<kit::ScenePickUp> rows = [] {
        const std::pair<const char*, int> pickUps[] = {
            {"Symbol23copy2_74", 1},   {"Symbol3copy_49", 6},      {"Symbol5copy_146", 7},
            {"Symbol4copy_50", 8},     {"Symbol1copy16_122", 9},   {"Symbol2copy4_104", 10},
            {"Symbol16copy6_51", 11},  {"Symbol13copy2_75", 12},   {"Symbol15copy_105", 13},
            {"Symbol14copy2_147", 14}, {"Symbol18copy4_53", 19},   {"Symbol18copy6_77", 20},
            {"Symbol18copy8_125", 21}, {"Symbol18copy10_126", 22}, {"Symbol19copy2_76", 24},
            {"Symbol22copy3_123", 25}, {"ZDasdsacopy5_52", 35},    {"ZDasdsacopy6_124", 38}};
        std::vector<kit::ScenePickUp> out;
        for (const auto& [cls, item] : pickUps)
            out.push_back({.item = item,
                           .holderClass = cls,
                           .copyClass = std::string(cls) + "Room",
                           .size = 96,
                           .name = "pick" + std::to_string(item),
                           .handler = "takeFun",
                           .lying = true});
        return out;
    }();
    return rows;
}

} // namespace level16
