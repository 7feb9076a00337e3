// Level 21's puzzles and props: the two tools and their targets, the staged
// chest and cabinet, six reveal clips, twenty-one containers, the four dial
// locks, the thirty-one-cell grid, the star board with its twelve-tile swap,
// the three collect-all sets, the paper-piece window, the keypad and the door.

#include "levels/level21/level.h"

#include "engine/game_mc.h"

#include <cmath>

namespace level21 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;

namespace {

// A reward offered on part `mc` of a clip's frame, taken with `takeFun`.
Reward reward21(int item, double x, double y) {
    return {.pickUp = {.item = item, .part = "mc", .handler = "takeFun", .size = 80}, .x = x, .y = y};
}

Look lookOf(double w, double h, std::string caption, std::string emoji, std::string openEmoji = "📭") {
    return {.w = w,
            .h = h,
            .caption = std::move(caption),
            .emoji = std::move(emoji),
            .openEmoji = std::move(openEmoji)};
}

// A dial lock of level 21: dials s1.. that wrap, silent, tested only while the
// gates hold, the used-up items after the flag, the opening 300 ms later.
CycleDialSpec dials21(std::string solved, std::vector<int> answer, std::vector<std::string> gates, int last,
                      std::string caption) {
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .dialPrefix = "s",
                         .symbols = countingSymbols(9),
                         .answer = std::move(answer),
                         .wrap = true,
                         .handler = "clickFun7",
                         .sound = "",
                         .gates = std::move(gates),
                         .gatesFirst = true,
                         .itemsBeforeFlag = false,
                         .delayMs = 300,
                         .opening = {.frames = last},
                         .look = lookOf(420, 170, std::move(caption), "🔒", "🔓"),
                         .dialSize = 70};
}

// An item's picture as a part of a board: shown while `flag` is set, on every
// showing of the board (the drop rule shows it at once when the item goes in).
void defineFlagPart(plat::Library& lib, const std::string& cls, int item, const std::string& flag) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.mouseEnabled = false; };
    c.draw = [item](const Clip& k, plat::Painter& p) {
        if (const GameMc* g = gameOf(const_cast<Clip&>(k)))
            look::itemPicture(p, g->config(), item, {0, 0, 56, 56});
    };
    c.scripts[1] = [flag](Clip& k) {
        k.stop();
        if (GameMc* g = gameOf(k)) k.visible = g->flag(flag);
    };
}

// An item's picture as a piece of a display that shows and hides it.
void defineItemMark(plat::Library& lib, const std::string& cls, int item, double size = 56) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.mouseEnabled = false; };
    c.draw = [item, size](const Clip& k, plat::Painter& p) {
        if (const GameMc* g = gameOf(const_cast<Clip&>(k)))
            look::itemPicture(p, g->config(), item, {0, 0, size, size});
    };
}

std::vector<std::vector<std::string>> onePlaceEach(const std::vector<int>& items) {
    std::vector<std::vector<std::string>> out;
    for (int k : items)
        out.push_back({"i" + std::to_string(k)});
    return out;
}

std::vector<std::string> hitFlags(const std::vector<int>& items) {
    std::vector<std::string> out;
    for (int k : items)
        out.push_back("i" + std::to_string(k) + "_hit");
    return out;
}

// ---------------------------------------------------------------- tools and targets

void defineTargets(plat::Library& lib) {
    // The cabinet on "zoom4": the screwdriver (frame 1), then the arrow (38), then the cap.
    StagedClipSpec zm4{.stages = {{.frame = 1,
                                   .flag = "i2_hit",
                                   .trigger = Trigger::Drop,
                                   .caption = "Screwed shut",
                                   .emoji = "🪛",
                                   .accepts = 2},
                                  {.frame = 38,
                                   .flag = "i45_hit",
                                   .trigger = Trigger::Drop,
                                   .caption = "An arrow-shaped slot",
                                   .emoji = "🏹",
                                   .accepts = 45}},
                       .opening = {.frames = 73, .rewards = {reward21(4, 130, 90)}},
                       .look = lookOf(300, 220, "Mirror cabinet", "🪞", "🪞"),
                       .onFrame = [](GameMc& g, Clip&, int f) {
                           if (f == 38 || f == 73) checkTool(g, screwdriver());
                       }};
    defineStagedClip(lib, "zm4Clip", zm4);

    // The chained chest on "zoom34": the key (1), the screwdriver (8), the cutter (58).
    StagedClipSpec zm34{.stages = {{.frame = 1,
                                    .flag = "i30_hit",
                                    .trigger = Trigger::Drop,
                                    .caption = "Padlocked",
                                    .emoji = "🔒",
                                    .accepts = 30},
                                   {.frame = 8,
                                    .flag = "puzzlesolved2",
                                    .trigger = Trigger::Drop,
                                    .caption = "Screwed hasp",
                                    .emoji = "🪛",
                                    .accepts = 2},
                                   {.frame = 58,
                                    .flag = "puzzlesolved3",
                                    .trigger = Trigger::Drop,
                                    .caption = "Bound with wire",
                                    .emoji = "➰",
                                    .accepts = 31}},
                        .opening = {.frames = 115},
                        .look = lookOf(300, 220, "Chained chest", "⛓️", "🧰"),
                        .onFrame = [](GameMc& g, Clip&, int f) {
                            // Frame 58 checks the screwdriver; a showing that jumps on past it checks it at 115.
                            if (f == 58 || f == 115) checkTool(g, screwdriver());
                            if (f == 115) checkTool(g, cutter());
                        }};
    defineStagedClip(lib, "zm34Clip", zm34);

    // The cable on "zoom35" and the wire cage on "zoom20": the cutter's other two jobs.
    defineReactClip(lib, "zm35Clip",
                    {.flag = "puzzlesolved24",
                     .opening = {.frames = 25, .onLast = [](GameMc& g, Clip&) { checkTool(g, cutter()); }},
                     .look = lookOf(280, 200, "A taut cable", "〰️", "✂️")});

    auto cutterCheck = [](GameMc& g, Clip&) { checkTool(g, cutter()); };
    defineReactClip(lib, "zm20Clip",
                    {.flag = "i31_hit",
                     .opening = {.frames = 60, .goScene = "main4", .onLast = cutterCheck},
                     .look = lookOf(300, 240, "Wire cage over the door", "🕸️", "🚪")});

    // The other targets that lead on once done, and their room copies with the ways in them.
    struct Leading {
        const char* cls;
        const char* flag;
        int last;
        const char* room;
        const char* caption;
        const char* emoji;
        const char* openEmoji;
    };
    const Leading leading[] = {
        {"zm31Clip", "i28_hit", 37, "main8", "Brick wall", "🧱", "🕳️"},
        {"zm50Clip", "i48_hit", 24, "main5", "Loft hatch", "🪜", "🪜"},
        {"zm46Clip", "i47_hit", 22, "main10", "Padlocked hatch", "🔐", "🚪"},
    };
    for (const Leading& t : leading) {
        defineReactClip(lib, t.cls,
                        {.flag = t.flag,
                         .opening = {.frames = t.last, .goScene = t.room},
                         .look = lookOf(300, 240, t.caption, t.emoji, t.openEmoji)});
    }

    // Room copies: never played; frame 1 or, once the flag is set, the last frame.
    defineWay(lib, "way.zoom31", "Brick wall");
    defineWay(lib, "way.main8", "Through the hole: cellar");
    defineWay(lib, "way.zoom20", "Wire cage");
    defineWay(lib, "way.main4", "Through the door: store room");
    defineWay(lib, "way.zoom46", "Padlocked hatch");
    defineWay(lib, "way.main10", "Through the hatch: office");
    defineWay(lib, "way.zoom51", "Up into the loft");
    defineWay(lib, "way.zoom55", "Into the blasted wall");
    defineWay(lib, "way.zoom27", "Secret shelf");
    defineWay(lib, "way.zoom28", "Secret drawer");
    defineWay(lib, "way.zoom36", "Secret safe");
    auto copy = [&lib](const char* cls, const char* flag, int last, std::vector<plat::Placement> ways,
                       Look lk, std::function<void(GameMc&, Clip&)> onLast = {}) {
        defineReactClip(lib, cls,
                        {.flag = flag,
                         .opening = {.frames = last, .lock = false, .onLast = std::move(onLast)},
                         .look = std::move(lk),
                         .children = std::move(ways)});
    };
    copy("zm31Copy", "i28_hit", 37,
         {{"way.zoom31", "zoom31", 1, 1, 40, 30},
          {"way.zoom31", "zoom31", 37, 37, 40, 30},
          {"way.main8", "main8", 37, 37, 190, 30}},
         lookOf(340, 180, "", "🧱", "🕳️"));
    copy("zm20Copy", "i31_hit", 60,
         {{"way.zoom20", "zoom20", 1, 1, 40, 30},
          {"way.zoom20", "zoom20", 60, 60, 40, 30},
          {"way.main4", "main4", 60, 60, 190, 30}},
         lookOf(340, 180, "", "🕸️", "🚪"), cutterCheck);
    copy("zm46Copy", "i47_hit", 22,
         {{"way.zoom46", "zoom46", 1, 1, 40, 30},
          {"way.zoom46", "zoom46", 22, 22, 40, 30},
          {"way.main10", "main10", 22, 22, 190, 30}},
         lookOf(340, 180, "", "🔐", "🚪"));
    copy("zm50Copy", "i48_hit", 24, {{"way.zoom51", "zoom51", 24, 24, 110, 30}},
         lookOf(340, 180, "", "🪜", "🪜"));

    // The wall in "main11" that the second dynamite blows open, with the way behind it.
    defineReactClip(lib, "zm54Clip",
                    {.flag = "i50_hit",
                     .opening = {.frames = 60},
                     .look = lookOf(340, 200, "A thick wall", "🧱", "💥"),
                     .children = {{"way.zoom55", "zoom55", 60, 60, 105, 40}}});

    // The opened-state clip of "main6": the symbol lock opens the secret wall.
    copy("openClip", "puzzlesolved7", 9,
         {{"way.zoom27", "zoom27", 9, 9, 20, 40},
          {"way.zoom28", "zoom28", 9, 9, 170, 40},
          {"way.zoom36", "zoom36", 9, 9, 320, 40}},
         lookOf(480, 200, "The bookcase wall", "📚", "📚"));

    // The both-cuts state clip of "main8": none, one or both of the wire cuts done.
    plat::ClipClass& cuts = lib.define("cutsClip", 10);
    cuts.init = [](Clip& k) { k.mouseEnabled = false; };
    cuts.scripts[1] = [](Clip& k) {
        k.stop();
        GameMc* g = gameOf(k);
        if (!g) return;
        int done = (g->flag("puzzlesolved24") ? 1 : 0) + (g->flag("puzzlesolved3") ? 1 : 0);
        if (done == 2)
            k.gotoAndStop(10);
        else if (done == 1)
            k.gotoAndStop(2);
    };
    for (int f = 2; f <= 10; ++f)
        cuts.scripts[f] = [](Clip& k) { k.stop(); };
    cuts.draw = [](const Clip& k, plat::Painter& p) {
        look::Decor d(p);
        int f = k.currentFrame();
        d.rect({0, 0, 230, 90}, look::kMetal, look::kMetalEdge, 3, 8);
        d.text({0, 6, 230, 24}, "Wires cut", 18, look::kInk);
        for (int w = 0; w < 2; ++w) {
            bool cut = f == 10 || (f == 2 && w == 0);
            d.circle(70 + w * 90, 60, 16, cut ? plat::Color::rgb(0x9CD67A) : plat::Color::rgb(0x1E140A),
                     look::kInk, 2);
        }
    };
}

// ---------------------------------------------------------------- containers, reveals, pick-ups

void definePickUps(plat::Library& lib) {
    // Containers: a click on h1 opens them silently; the open frame offers the item.
    struct Box {
        int flag;
        int k;
        int item; // 0: none
        const char* caption;
        const char* emoji;
    };
    const Box boxes[] = {
        {1, 5, 2, "Tool box", "🧰"},
        {4, 11, 8, "Oven", "♨️"},
        {5, 13, 10, "Tool chest", "🗄️"},
        {6, 9, 11, "Paint can", "🪣"},
        {8, 15, 13, "Bed drawer", "🛏️"},
        {9, 12, 14, "Night stand", "🗄️"},
        {15, 5, 19, "Barrel", "🛢️"},
        {16, 10, 20, "Crate", "📦"},
        {17, 6, 22, "Cupboard", "🚪"},
        {18, 5, 24, "Desk drawer", "🗃️"},
        {19, 8, 25, "Secret drawer", "🗃️"},
        {22, 5, 30, "Secret safe", "🔐"},
        {23, 9, 31, "Secret shelf box", "🎁"},
        {25, 7, 33, "Cabinet", "🗄️"},
        {26, 11, 34, "Barrel", "🛢️"},
        {27, 5, 37, "Locker", "🚪"},
        {34, 13, 46, "Cap lining", "🧢"},
        {36, 5, 47, "Pot lid", "🍯"},
        {37, 16, 0, "Fuse box", "⚡"},
        {38, 35, 49, "Matchbox drawer", "📦"},
        {45, 7, 12, "Bath panel", "🛁"},
    };
    for (const Box& b : boxes) {
        OpenerSpec s = OpenerSpec::puzfun(b.flag, b.k + 1, "h1");
        if (b.item) s.opening.rewards = {reward21(b.item, 100, 70)};
        s.caption = "Open";
        s.look = lookOf(280, 200, b.caption, b.emoji, b.item ? "📭" : "💡");
        if (!b.item) s.look.caption = std::string(b.caption) + " (switches the cell grid on)";
        defineOpener(lib, "Container" + std::to_string(b.flag), s);
    }
    // The second view of item 25's container: never armed, open once the main view is.
    defineReactClip(lib, "Container19b",
                    {.flag = "puzzlesolved19",
                     .opening = {.frames = 9, .lock = false, .rewards = {reward21(25, 100, 70)}},
                     .look = lookOf(280, 200, "Drawer (it opens from behind)", "🗃️", "📭")});

    // Reveal clips: played by a drop rule, their open frame offers an item.
    struct Reveal {
        const char* cls;
        const char* flag;
        int k;
        int item;
        const char* caption;
        const char* emoji;
    };
    const Reveal reveals[] = {
        {"zm17Clip", "i16_hit", 32, 17, "Dripping tap", "🚰"},
        {"zm18Clip", "i17_hit", 35, 18, "Dry flower pot", "🪴"},
        {"zm49Clip", "i41_hit", 23, 42, "Loose tiles", "🟫"},
        {"in1Clip", "i3_hit", 20, 45, "Broom bristles", "🧹"},
        {"in5Clip", "i39_hit", 14, 48, "Hook", "🪝"},
        {"in8Clip", "i49_hit", 11, 50, "Dynamite fuse", "🧨"},
    };
    for (const Reveal& r : reveals)
        defineReactClip(lib, r.cls,
                        {.flag = r.flag,
                         .opening = {.frames = r.k + 1, .rewards = {reward21(r.item, 110, 70)}},
                         .look = lookOf(300, 220, r.caption, r.emoji, r.emoji)});

    // Plain pick-ups, part mc.
    for (int item : {1, 3, 5, 6, 7, 9, 16, 21, 23, 27, 28, 29, 35, 36, 38, 40, 43})
        definePickUp(lib, "PickUp" + std::to_string(item),
                     {.item = item, .part = "mc", .handler = "takeFun", .size = 88});
    // Items 26 and 32 also show in a room, a look that goes once the item is taken.
    for (int item : {26, 32})
        kit::defineScenePickUp(lib, {.item = item,
                                     .holderClass = "PickUp" + std::to_string(item),
                                     .copyClass = "ViewCopy" + std::to_string(item),
                                     .size = 88,
                                     .part = "mc",
                                     .handler = "takeFun"});
}

// ---------------------------------------------------------------- boards

void defineBoards(LevelConfig& c, plat::Library& lib) {
    // The symbol board on "zoom19": three symbols, then the three-dial lock.
    const std::vector<int> symbols = {15, 18, 46};
    for (size_t k = 0; k < symbols.size(); ++k)
        defineFlagPart(lib, "zm19.i" + std::to_string(k + 1), symbols[k],
                       "i" + std::to_string(symbols[k]) + "_hit");
    CycleDialSpec sym = symbolLock();
    // Beneath each dial, the symbol it stands for (as the desk note pairs them).
    for (size_t k = 0; k < symbols.size(); ++k) {
        defineItemMark(lib, "zm19.sym" + std::to_string(k + 1), symbols[k], 36);
        sym.children.push_back(
            {"zm19.sym" + std::to_string(k + 1), "sym" + std::to_string(k + 1), 3, 8, 33 + k * 86.0, 122});
    }
    for (size_t k = 0; k < symbols.size(); ++k)
        sym.children.push_back(
            {"zm19.i" + std::to_string(k + 1), "i" + std::to_string(k + 1), 1, 1, 40 + k * 90.0, 60});
    defineCycleDial(lib, "zm19Clip", sym);
    addSlotSetRule(c, {.scene = "zoom19",
                       .holder = "zm19_mc",
                       .placeFlags = hitFlags(symbols),
                       .count = 3,
                       .choice = PlaceChoice::Fixed,
                       .fixed = onePlaceEach(symbols),
                       .groupFlag = "puzzlesolved14",
                       .completion = SetCompletion::PlayNow,
                       .partPrefix = "i",
                       .placesPlay = false});

    // The star board on "zoom15": ten stars, then the twelve-tile swap, then the symbol.
    std::vector<int> stars;
    for (int k = 5; k <= 14; ++k)
        stars.push_back(k);
    StagedClipSpec board{
        .stages = {{.frame = 1, .flag = "puzzlesolved10", .caption = "Ten star places"},
                   {.frame = 9, .flag = "puzzlesolved11", .caption = "Put every number in its place"}},
        .opening = {.frames = 16, .rewards = {reward21(15, 250, 200)}},
        .look = {
            .w = 600, .h = 470, .draw = [](const Clip& k, plat::Painter& p) {
                look::Decor d(p);
                int f = k.currentFrame();
                d.rect({0, 0, 600, 470}, look::kWood, look::kWoodEdge, 4, 12);
                if (f == 1) {
                    d.text({0, 10, 600, 40}, "Ten star places: drop each star on the board", 20, look::kInk);
                    for (int i = 0; i < 10; ++i) {
                        double x = 40 + (i % 5) * 110.0, y = 120 + (i / 5) * 120.0;
                        d.circle(x + 28, y + 28, 34, plat::Color::rgb(0x1E140A), look::kWoodEdge, 2);
                        d.text({x - 6, y + 66, 68, 22}, "star " + std::to_string(i + 1), 15, look::kInk);
                    }
                } else if (f == 9) {
                    d.text({0, 2, 600, 24}, "Swap linked neighbours until each number stands on its own mark",
                           15, look::kInk);
                } else if (f < 16) {
                    look::progress(p, 40, 440, 520, f, f < 9 ? 1 : 9, f < 9 ? 9 : 16);
                } else {
                    d.text({0, 10, 600, 40}, "The board is solved", 20, look::kInk);
                }
            }}};
    for (size_t k = 0; k < stars.size(); ++k) {
        std::string cls = "zm15.i" + std::to_string(k + 1);
        defineFlagPart(lib, cls, stars[k], "i" + std::to_string(stars[k]) + "_hit");
        board.children.push_back(
            {cls, "i" + std::to_string(k + 1), 1, 1, 40 + (k % 5) * 110.0, 120 + (k / 5) * 120.0});
    }
    TileSwapSpec swap{.solvedFlag = "puzzlesolved11",
                      .columns = 1,
                      .rows = 1,
                      .start = swapStart(),
                      .form = SwapForm::Glide,
                      .adjacentOnly = true,
                      .tile = 62,
                      .tilePrefix = "i",
                      .neighbours = {{2, 12},
                                     {1, 3, 12, 4},
                                     {2, 4},
                                     {3, 5, 2, 6},
                                     {4, 6},
                                     {5, 7, 4, 8},
                                     {6, 8},
                                     {6, 7, 9, 10},
                                     {8, 10},
                                     {8, 9, 11, 12},
                                     {10, 12},
                                     {11, 10, 1, 2}},
                      .holderInput = true,
                      .onSolved = [](GameMc& g) {
                          ClipPtr holder = g.find("zm15_mc");
                          FamilyClip* fc = familyClip(holder.get());
                          if (!fc) return;
                          fc->after(500, [fc] { fc->runOn(); });
                      }};
    for (int k = 1; k <= 12; ++k) {
        swap.goal.push_back(k);
        swap.symbols.push_back(std::to_string(k));
        // Even tiles on the inner ring, odd tiles outside between their two even neighbours.
        double a = (k - 1) * M_PI / 6;
        double r = k % 2 == 0 ? 100 : 170;
        swap.places.push_back({170 + r * std::sin(a), 170 - r * std::cos(a)});
    }
    defineTileSwap(lib, "zm15Puz", swap);
    board.children.push_back({"zm15Puz", "puz1", 9, 9, 99, 40});
    board.children.push_back({"swapMarks", "marks", 9, 9, 99, 40});
    defineStagedClip(lib, "zm15Clip", board);
    addSlotSetRule(c, {.scene = "zoom15",
                       .holder = "zm15_mc",
                       .placeFlags = hitFlags(stars),
                       .count = 10,
                       .choice = PlaceChoice::Fixed,
                       .fixed = onePlaceEach(stars),
                       .groupFlag = "puzzlesolved10",
                       .completion = SetCompletion::PlayNow,
                       .partPrefix = "i",
                       .placesPlay = false});

    // The ID-card holder on "zoom43": seven cards; the full holder plays once and shows the wardrobe code.
    std::vector<int> cards;
    for (int k = 32; k <= 38; ++k)
        cards.push_back(k);
    PieceDisplaySpec holder{.pieceFlags = hitFlags(cards),
                            .partPrefix = "i",
                            .completion = PieceCompletion::StoreFlag,
                            .completeFlag = "puzzlesolved28",
                            .runFrames = 12,
                            .children = {{"cardCode", "code", 1, 13, 10, 80}},
                            .pieceSize = 56,
                            .caption = "ID-card holder"};
    for (size_t k = 0; k < cards.size(); ++k) {
        std::string cls = "zm43.i" + std::to_string(k + 1);
        defineItemMark(lib, cls, cards[k]);
        holder.pieceClasses.push_back(cls);
    }
    definePieceDisplay(lib, "zm43Clip", holder);
    addSlotSetRule(c, {.scene = "zoom43",
                       .holder = "zm43_mc",
                       .placeFlags = hitFlags(cards),
                       .count = 7,
                       .choice = PlaceChoice::Fixed,
                       .fixed = onePlaceEach(cards),
                       .groupFlag = "puzzlesolved28",
                       .completion = SetCompletion::PlayNow,
                       .partPrefix = "i",
                       .placesPlay = false});

    // The paper-piece window in "iner3": the pieces held, then the joined paper
    // for the magnifier, then the magnified paper with the paper-code lock's code.
    StagedClipSpec window{
        .stages = {{.frame = 1, .flag = "puzzlesolved35"},
                   {.frame = 7, .flag = "i27_hit", .trigger = Trigger::Drop, .accepts = 27}},
        .opening = {.frames = 20, .lockFrame = 8, .unlockFrame = 19},
        .look = {
            .w = 560, .h = 300, .draw = [](const Clip& k, plat::Painter& p) {
                look::Decor d(p);
                int f = k.currentFrame();
                d.rect({0, 0, 560, 300}, look::kWood, look::kWoodEdge, 4, 12);
                if (f < 7) {
                    d.text({0, 8, 560, 28}, "The paper pieces you hold", 20, look::kInk);
                    for (int i = 0; i < 8; ++i)
                        d.rect({30 + (i % 4) * 130.0, 50 + (i / 4) * 120.0, 100, 100},
                               plat::Color::rgb(0x000000, 60), look::kWoodEdge, 2, 6);
                    return;
                }
                d.rect({60, 40, 440, 210}, look::kPaper, look::kPaperEdge, 3, 6);
                if (f < 20) {
                    d.text({60, 60, 440, 30}, "The eight pieces fit together", 20, look::kDark);
                    d.text({60, 120, 440, 60}, "· · · · tiny print · · · ·", 16, look::kDark);
                    d.text({60, 190, 440, 30}, "Too small to read: drop the magnifier here", 16, look::kDark);
                } else {
                    d.text({60, 50, 440, 30}, "Under the magnifier: the hall cabinet's code", 18,
                           look::kDark);
                    look::answerText(p, paperLock(), {60, 110, 440, 90}, 64);
                }
            }}};
    for (int k = 1; k <= 8; ++k) {
        std::string cls = "in3.i" + std::to_string(k);
        defineItemMark(lib, cls, 18 + k, 90);
        window.children.push_back(
            {cls, "i" + std::to_string(k), 1, 1, 35 + ((k - 1) % 4) * 130.0, 55 + ((k - 1) / 4) * 120.0});
    }
    window.arm = [](GameMc& g, Clip& k, size_t i) {
        if (i != 0) return;
        bool all = true;
        for (int n = 1; n <= 8; ++n) {
            bool has = g.flag("i" + std::to_string(18 + n) + "_taken");
            all = all && has;
            if (ClipPtr part = k.child("i" + std::to_string(n))) part->visible = has;
        }
        // Seen together once: from the next showing on the window opens on the joined paper.
        if (all) g.setFlag("puzzlesolved35");
    };
    defineStagedClip(lib, "in3Clip", window);
}

// ---------------------------------------------------------------- keypad and door

void defineExit(plat::Library& lib) {
    std::vector<std::string> captions;
    for (int k = 1; k <= 9; ++k)
        captions.push_back(std::to_string(k));
    captions.push_back("0");
    definePressSequence(lib, "keypadClip",
                        {.solvedFlag = "puzzlesolved39",
                         .buttons = PressSequenceSpec::numbered("n", 10),
                         .captions = captions,
                         .answer = keypadCode(),
                         .gate = "puzzlesolved33",
                         .handler = "listenfun",
                         .onPress = true,
                         .buttonCursor = false, // only clear and enter show the hand
                         .flashMs = 100,
                         .flashAll = true,
                         .delayMs = 300,
                         .flagAfterDelay = true,
                         .enterButton = "enter_mc",
                         .clearButton = "clr",
                         .displayPart = "numr_mc",
                         .afterScene = "main1",
                         .opening = {.frames = 3, .lock = false},
                         .look = lookOf(400, 200, "Front door keypad", "🔢", "🔓"),
                         .columns = 5});
    defineExitClip(lib, "exitClip",
                   {.finalFlag = "puzzlesolved39",
                    .trigger = Trigger::Code,
                    .frames = 14,
                    .immediate = true,
                    .lock = false,
                    .replayOnEntry = true,
                    .look = lookOf(200, 300, "Front door", "🚪", "🌅")});
}

} // namespace

const ReusableToolSpec& screwdriver() {
    static const ReusableToolSpec tool{.item = 2, .useFlags = {"i2_hit", "puzzlesolved2"}};
    return tool;
}

const ReusableToolSpec& cutter() {
    static const ReusableToolSpec tool{.item = 31,
                                       .useFlags = {"i31_hit", "puzzlesolved3", "puzzlesolved24"}};
    return tool;
}

const CycleDialSpec& hammerLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved31", {5, 4, 3, 2}, {"puzzlesolved30"}, 9,
                                  "Wall safe (its code is on the calendar)");
        s.opening.rewards = {reward21(41, 170, 50)};
        return s;
    }();
    return lock;
}

const CycleDialSpec& ropeLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved29", {4, 2, 8, 6}, {"puzzlesolved28"}, 13,
                                  "Wardrobe lock (the full card holder tells)");
        s.opening.rewards = {reward21(39, 170, 50)};
        return s;
    }();
    return lock;
}

const CycleDialSpec& paperLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved20", {2, 4, 3, 5}, {"i27_hit"}, 10,
                                  "Hall cabinet (its code is on the paper)");
        s.usedItems = {19, 20, 21, 22, 23, 24, 25, 26};
        return s;
    }();
    return lock;
}

const CycleDialSpec& symbolLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved7", {5, 8, 3}, {}, 8, "Symbol board");
        s.gatesFirst = false;
        s.delayMs = 100;
        s.finishAtOnce = true;
        s.dialFrame = 3;
        s.before = {
            StageSpec{.frame = 1, .flag = "puzzlesolved14", .lock = false, .caption = "Three symbol places"}};
        s.opening.goScene = "main6";
        s.look = lookOf(340, 170, "Symbol board", "🔣", "🔓");
        return s;
    }();
    return lock;
}

const CycleDialSpec& gridLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved32", {4, 3, 2, 1, 2, 0, 0, 0, 4, 4, 1, 4, 1, 0, 0, 0,
                                                     0, 4, 3, 4, 4, 3, 3, 1, 0, 3, 4, 3, 3, 3, 4},
                                  {"puzzlesolved37"}, 20, "Cell grid (its pattern is on the clue paper)");
        s.symbols = {"▲", "●", "■", "★"};
        s.usedItems = {43};
        s.dialSize = 52;
        s.dialColumns = 8;
        s.opening.rewards = {reward21(44, 220, 110)};
        return s;
    }();
    return lock;
}

const std::vector<std::string>& keypadCode() {
    static const std::vector<std::string> code = {"n3", "n3", "n5", "n8", "n10", "n10"};
    return code;
}

const std::vector<int>& swapStart() {
    static const std::vector<int> start = {6, 7, 11, 8, 12, 9, 1, 2, 3, 10, 4, 5};
    return start;
}

void definePuzzles(LevelConfig& c, plat::Library& lib) {
    defineTargets(lib);
    definePickUps(lib);
    defineCycleDial(lib, "lock31Clip", hammerLock());
    defineCycleDial(lib, "lock29Clip", ropeLock());
    defineCycleDial(lib, "lock20Clip", paperLock());
    defineCycleDial(lib, "lock32Clip", gridLock());
    defineBoards(c, lib);
    defineExit(lib);
}

} // namespace level21
