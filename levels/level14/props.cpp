// Level 14's mechanical clips: the two bare pick-ups, the seven reactions that
// trade an item for the next, the key door, the digging pit that takes the
// Magnet and then the Shovel, the three openers and the tile board, the exit.

#include "levels/level14/level.h"

namespace level14 {

using namespace engine;
using plat::Clip;

namespace {

Reward reward(int item, double x = 200, double y = 60, std::string part = "mc",
              std::string handler = "takeFun") {
    return {.pickUp = {.item = item, .part = std::move(part), .handler = std::move(handler), .size = 80},
            .x = x,
            .y = y};
}

// A drop area inside a target: the part the dragged item must overlap, drawn
// as what it is with nothing written on it.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, DropAreaKind kind,
                     double w, double h, double x, double y, int from = 1, int to = 1) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, w, h}, .kind = kind}, x, y, from, to);
}

struct ReactRow {
    const char* className;
    const char* flag;
    int frames; // its last frame; input comes back on the one before
    int item;
    const char*
        piece; // what it is drawn as: a piece of the library, or its picture where the library lacks it
    const char* closed;
    const char* open;
};

// Each stands in its close-up as the thing itself, its reward lying on it once it has reacted.
const ReactRow kReactions[] = {
    {"Symbol5copy4_146", "i1_hit", 22, 2, "log", "🪵", "🪵"},
    {"Symbol5copy3_155", "i2_hit", 15, 3, "snail", "🐌", "🐌"},
    {"Symbol20copy_50", "i4_hit", 20, 5, "postbox", "📪", "📬"},
    {"Symbol27copy_75", "i7_hit", 16, 8, "screwpanel", "", ""},
    {"Symbol45_154", "i8_hit", 29, 9, "well", "🕳️", "🕳️"},
    {"Symbol23copy_53", "i9_hit", 14, 10, "flowerpot", "", ""},
    {"Symbol24_61", "i13_hit", 21, 14, "iceblock", "🧊", "💧"},
};

const std::vector<std::string> kSymbols = {"🌲", "🌊", "🔥", "⭐", "🌙", "🍀", ""};
const std::vector<int> kGoal = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7};

} // namespace

const std::vector<int>& boardGoal() {
    return kGoal;
}
const std::vector<std::string>& boardSymbols() {
    return kSymbols;
}

const StagedClipSpec& pitDef() {
    static const StagedClipSpec pit = [] {
        StagedClipSpec s;
        s.stages = {StageSpec{.frame = 1,
                              .flag = "i14_hit",
                              .trigger = Trigger::Drop,
                              .caption = "Something iron glints deep down",
                              .emoji = "🕳️",
                              .accepts = 14},
                    StageSpec{.frame = 19,
                              .label = "a1",
                              .flag = "i15_hit",
                              .trigger = Trigger::Drop,
                              .caption = "Hard soil",
                              .emoji = "🟫",
                              .accepts = 15}};
        s.opening = {.frames = 76, .rewards = {reward(16, 60, 40)}};
        s.look = {.w = 320, .h = 240, .caption = "Digging pit", .openEmoji = "⛏️"};
        return s;
    }();
    return pit;
}

void defineProps(plat::Library& lib) {
    // ---- bare pick-ups: silent, the whole clip is the part
    definePickUp(lib, "Symbol65copy_130", {.item = 1, .sound = false, .part = "mc", .handler = "takeFun"});
    definePickUp(lib, "Symbol16copy11_109", {.item = 13, .sound = false, .part = "mc", .handler = "takeFun"});

    // ---- reactions with a reward
    for (const ReactRow& r : kReactions) {
        ReactClipSpec s{.flag = r.flag};
        s.opening = {.frames = r.frames, .rewards = {reward(r.item)}};
        s.look = {.w = kTargetW, .h = kTargetH, .emoji = r.closed, .openEmoji = r.open, .piece = r.piece};
        defineReactClip(lib, r.className, s);
    }

    // ---- the key door: its keyhole `hit`, and a doorway into room "main3" once open
    plat::ClipClass& doorway = lib.define("Symbol1copy8_45.main3");
    doorway.init = [](Clip& k) { k.buttonMode = true; };
    // The garden door drawn near: shut with its keyhole, open with the garden's light in it.
    const plat::Rect doorBox{0, 0, 170, 320}, way = scenery::inside("door", doorBox);
    doorway.draw = [way](const Clip&, plat::Painter& p) {
        p.rect({0, 0, way.w, way.h}, plat::Color::rgb(0xBFE6FF, 60), {}, 0, 4);
        look::Decor(p).linear(plat::Painter::rounded({0, 0, way.w, way.h}, 4), {0, 0},
                              plat::Color::rgb(0xBFE6FF, 200), {0, way.h}, plat::Color::rgb(0x9CD67A, 160));
    };
    ReactClipSpec door{.flag = "i3_hit"};
    door.opening = {.frames = 3, .lock = false};
    door.look = {.w = doorBox.w, .h = doorBox.h};
    door.look.draw = [doorBox](const Clip& c, plat::Painter& p) {
        const auto* fc = dynamic_cast<const FamilyClip*>(&c);
        scenery::drawPiece(p, "door", doorBox, {.open = fc && fc->atEnd()});
    };
    door.children = {
        area(lib, "Symbol1copy8_45", "hit", DropAreaKind::Keyhole, 40, 60, way.right() - 50, 140),
        {"Symbol1copy8_45.main3", "main3", 3, 3, way.x, way.y}};
    defineReactClip(lib, "Symbol1copy8_45", door);

    // ---- the digging pit: the Magnet first, then the Shovel from "b1"
    defineStagedClip(lib, "Symbol51_133", pitDef());
    lib.extend("Symbol51_133").labels[20] = "b1";

    // ---- openers: the whole clip is the button, no sound
    OpenerSpec box = OpenerSpec::puzfun(1, 2);
    box.opening.lock = false;
    box.opening.rewards = {reward(4, 200, 60, "mc1", "takeFun1")};
    box.look = {.w = 320, .h = 240, .piece = "woodbox"};
    defineOpener(lib, "Symbol42_149", box);

    OpenerSpec hatch = OpenerSpec::puzfun(9, 3);
    hatch.opening.lock = false;
    hatch.look = {.w = 320, .h = 240, .piece = "flap"};
    defineOpener(lib, "Symbol22_159", hatch);

    plat::ClipClass& passage = lib.define("Symbol5copy3_105.zoom17");
    passage.init = [](Clip& k) { k.buttonMode = true; };
    // Behind the drawn-back curtain, the way through to the tile board: the light of the next room.
    passage.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 150, 120}, plat::Color::rgb(0xFFF3C4, 40), {}, 0, 4);
        look::Decor(p).linear(plat::Painter::rounded({0, 0, 150, 120}, 4), {0, 0},
                              plat::Color::rgb(0xFFF3C4, 170), {0, 120}, plat::Color::rgb(0xC9A66B, 70));
    };
    OpenerSpec curtain = OpenerSpec::puzfun(6, 26);
    curtain.opening.unlockFrame = 25;
    curtain.look = {.w = 320, .h = 240, .piece = "curtain"};
    curtain.children = {{"Symbol5copy3_105.zoom17", "zoom17", 26, 26, 85, 70}};
    defineOpener(lib, "Symbol5copy3_105", curtain);

    // ---- the tile board: three rows of six and one cell above the third and fourth
    SlideTilesSpec board;
    board.solvedFlag = "puzzlesolved10";
    constexpr double kStep = 86;
    for (int i = 0; i < 18; ++i)
        board.cells.push_back({20 + (i % 6) * kStep, 20 + kStep + (i / 6) * kStep});
    board.cells.push_back({20 + 2.5 * kStep, 20});
    board.start = {1, 2, 3, 1, 2, 3, 4, 6, 5, 5, 6, 4, 4, 5, 6, 2, 3, 1, 7};
    board.goal = kGoal;
    board.neighbours = {{2, 7},          {1, 3, 8},    {2, 4, 9, 19}, {5, 3, 10, 19}, {6, 4, 11},
                        {5, 12},         {1, 13, 8},   {2, 14, 9, 7}, {3, 15, 10, 8}, {4, 16, 11, 9},
                        {5, 17, 12, 10}, {6, 18, 11},  {7, 14},       {8, 15, 13},    {9, 16, 14},
                        {10, 17, 15},    {11, 18, 16}, {12, 17},      {4, 3}};
    board.symbols = kSymbols;
    board.onSolved = [](GameMc& g) { g.visiblefalse(17); };
    board.opening = {.frames = 25, .ending = Ending::ExitNow};
    // The board fills the wall: the goal card tells what to make, no words stand under it.
    board.look = {.w = 560, .h = 380, .openEmoji = "🌅"};
    defineSlideTiles(lib, "Symbol64_78", board);
}

} // namespace level14
