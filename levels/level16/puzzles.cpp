// Level 16's puzzles and props: eight dial locks and the button panel, the
// four boards (the symbol board ends the level), four targets, seven openers
// and eighteen pick-ups.

#include "levels/level16/level.h"

#include <map>

namespace level16 {

using namespace engine;

namespace {

// A dial lock: dials s1.. that wrap, compared only while the gates hold, silent,
// used-up items after the flag, the opening 300 ms later with its reward on `mc`.
CycleDialSpec dials(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                    std::vector<int> used, int reward, int last, std::string caption) {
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
        .look = {.w = 820, .h = 200, .caption = std::move(caption), .emoji = "🔒", .openEmoji = "🔓"},
        .dialSize = 64};
}

} // namespace

Reward reward16(int item) {
    return {.pickUp = {.item = item, .part = "mc", .handler = "takeFun"}, .x = 0, .y = 0};
}

const CycleDialSpec& dialLock(const std::string& className) {
    static const std::map<std::string, CycleDialSpec> locks = {
        {"cxcv_56",
         dials("puzzlesolved1", {7, 2, 5, 4, 6}, {"puzzlesolved20"}, {6, 7, 8, 9, 10}, 3, 11, "Flower lock")},
        {"Symbol9_117",
         dials("puzzlesolved11", {5, 6, 7, 3, 2}, {"puzzlesolved27"}, {}, 31, 11, "Five dials")},
        {"Symbol10copy_128",
         dials("puzzlesolved7", {2, 4, 6, 8}, {"puzzlesolved22"}, {16, 23, 25, 24}, 26, 11, "Colour lock")},
        {"Symbol8copy4_135",
         dials("puzzlesolved9", {3, 9, 8, 5}, {"puzzlesolved26"}, {}, 28, 11, "Four dials")},
        {"Symbol22_110", dials("puzzlesolved32", {5, 8, 6, 7}, {"puzzlesolved24", "puzzlesolved25"}, {}, 18,
                               11, "Two-note lock")},
        {"Symbol7copy3_63",
         dials("puzzlesolved12", {2, 1, 2, 1, 2, 1, 2, 2, 1}, {"puzzlesolved28"}, {}, 32, 15, "Nine dials")},
        {"Symbol1copy7_46",
         dials("puzzlesolved13", {4, 8, 3, 4, 6, 5, 5, 7}, {"puzzlesolved29"}, {}, 33, 15, "Eight dials")},
        {"Symbol7copy2_81",
         dials("puzzlesolved31", {4, 3, 4, 1, 2, 3, 4, 2, 1, 3}, {"puzzlesolved23"}, {}, 4, 11, "Ten dials")},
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

    definePressSequence(
        lib, "Symbol11_41",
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
         .look = {.w = 720, .h = 160, .caption = "Button panel", .emoji = "🎛️", .openEmoji = "🔓"},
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
        const char* caption;
        const char* emoji;
    };
    const Board boards[] = {
        {"Symbol17_59",
         "zoom16",
         "banim",
         "bird_hit",
         4,
         {2, 3, 4, 5},
         "puzzlesolved4",
         11,
         15,
         "Bird board",
         "🪺"},
        {"Symbol19_85",
         "zoom26",
         "aanim",
         "arrow_hit",
         6,
         {17, 18, 19, 20, 21, 22},
         "puzzlesolved6",
         10,
         23,
         "Brush board",
         "🖼️"},
        {"Symbol15copy4_148",
         "zoom48",
         "sanim",
         "star_hit",
         6,
         {35, 36, 37, 38, 39, 40},
         "puzzlesolved18",
         13,
         41,
         "Star board",
         "🌌"},
        {"Symbol15copy_120",
         "zoom49",
         "danim",
         "dsymbol_hit",
         8,
         {26, 27, 28, 30, 31, 32, 34, 41},
         "puzzlesolved19",
         12,
         0,
         "Symbol board",
         "🚪"},
    };
    for (const Board& b : boards) {
        SlotSetSpec s{.scene = b.scene,
                      .holder = b.inst,
                      .flagPrefix = b.prefix,
                      .count = b.count,
                      .choice = PlaceChoice::NextFree,
                      .groupFlag = b.group,
                      .completion = SetCompletion::PlayNow,
                      .look = {.w = 760, .h = 220, .caption = b.caption, .emoji = b.emoji, .openEmoji = "✨"}};
        for (int k : b.items)
            s.items.push_back("i" + std::to_string(k));
        s.opening = {.frames = b.last};
        if (b.reward)
            s.opening.rewards = {reward16(b.reward)};
        else
            s.opening.ending = Ending::ExitNow;
        addSlotSet(c, lib, b.cls, s);
    }

    // The targets of the single drop rules.
    struct Target {
        const char* cls;
        const char* flag;
        int last;
        int reward;
        const char* caption;
        const char* emoji;
    };
    const Target targets[] = {{"Symbol2_106", "i1_hit", 24, 2, "Nest up high", "🌳"},
                              {"xfg_108", "i15_hit", 22, 16, "Locked box", "🧰"},
                              {"Symbol22copy_93", "i29_hit", 16, 30, "Wooden crate", "🪵"},
                              {"FGSymbol56_71", "i33_hit", 25, 34, "Iron chest", "🗃️"}};
    for (const Target& t : targets)
        defineReactClip(
            lib, t.cls,
            {.flag = t.flag,
             .opening = {.frames = t.last, .rewards = {reward16(t.reward)}},
             .look = {.w = 260, .h = 220, .caption = t.caption, .emoji = t.emoji, .openEmoji = "📭"}});

    // The openers: one click on the whole clip or on its child h1.
    struct Open {
        const char* cls;
        int solved;
        int last;
        bool h1;
        int reward;
        const char* caption;
        const char* emoji;
    };
    const Open openers[] = {{"Symbol18_84", 5, 10, false, 17, "Drawer", "🗄️"},
                            {"Symbol14_62", 8, 5, false, 27, "Vase", "🏺"},
                            {"Symbol45_142", 10, 25, true, 29, "Tool cupboard", "🚪"},
                            {"Symbol5copy_78", 14, 5, true, 36, "Red box", "🎁"},
                            {"Symbol5copy2_98", 15, 5, true, 37, "Blue box", "🎁"},
                            {"Symbol5copy3_101", 16, 5, true, 39, "Green box", "🎁"},
                            {"Symbol5copy4_150", 17, 5, true, 40, "Gold box", "🎁"}};
    for (const Open& o : openers) {
        OpenerSpec s = OpenerSpec::puzfun(o.solved, o.last, o.h1 ? "h1" : "");
        s.opening.rewards = {reward16(o.reward)};
        s.look = {.w = 240, .h = 220, .caption = o.caption, .emoji = o.emoji, .openEmoji = "📭"};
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
                           .handler = "takeFun"});
        return out;
    }();
    return rows;
}

} // namespace level16
