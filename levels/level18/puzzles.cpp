// Level 18's puzzles: the thirty-cell path and the door it opens on main5, the
// sixteen-tile swap board and the door it opens on main3, the statue and its
// target, the jigsaw of the statue's close-up, and the diamond, eye and stick
// boards.

#include "levels/level18/level.h"

namespace level18 {

using namespace engine;
using plat::Clip;

namespace {

// A door that opens by itself the first time its room shows after its puzzle is
// solved; the ways through it stand in its open frame.
void defineDoor(plat::Library& lib, const std::string& cls, const std::string& opened,
                const std::string& after, int last, std::vector<plat::Placement> ways, std::string caption) {
    ReactClipSpec s{.flag = opened, .playWhen = after};
    s.opening = {.frames = last, .unlockFrame = last - 1};
    s.look = {.w = 300, .h = 300, .caption = std::move(caption), .emoji = "🚪", .openEmoji = ""};
    s.children = std::move(ways);
    defineReactClip(lib, cls, s);
}

// The statue on main4. Frame 1 waits for the statue; 2-27 it rises (input off),
// 27 is its resting frame "s1", whose steps also run when a showing jumps there;
// "p1" (28-42) turns it aside once the jigsaw is solved too, opening the ways
// behind it.
void defineStatue(plat::Library& lib) {
    constexpr int kRest = 27, kLast = 42;
    plat::ClipClass& k = lib.define("Symbol67_6", kLast);
    k.labels[kRest] = "s1";
    k.labels[kRest + 1] = "p1";
    k.children = {{"statue.zoom33", "zoom33", 1, kLast, 20, 200},
                  {"statue.main8", "main8", kLast, kLast, 300, 40},
                  {"statue.zoom25", "zoom25", kLast, kLast, 300, 200}};
    k.scripts[1] = [](Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        if (!g || !g->flag("i16_hit")) return;
        if (g->flag("puzzlesolved18"))
            c.gotoAndStop(kRest);
        else
            c.gotoAndPlay(2);
    };
    k.scripts[2] = [](Clip& c) {
        if (GameMc* g = gameOf(c)) g->data().enablefalse();
    };
    k.scripts[kRest] = [](Clip& c) {
        GameMc* g = gameOf(c);
        if (!g) return;
        g->setFlag("puzzlesolved18");
        c.stop();
        g->data().enabletrue();
        if (g->flag("puzzlesolved16") && g->flag("puzzlesolved17")) {
            c.gotoAndStop(kLast);
        } else if (g->flag("puzzlesolved16")) {
            g->data().enablefalse();
            g->setFlag("puzzlesolved17");
            c.gotoAndPlay("p1");
        }
    };
    k.scripts[kLast] = [](Clip& c) {
        c.stop();
        if (GameMc* g = gameOf(c)) g->data().enabletrue();
    };
    k.draw = [](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        look::Decor d(p);
        d.rect({0, 0, 520, 340}, look::kWood, look::kWoodEdge, 4, 12);
        std::string said = f == 1       ? "An empty plinth: a statue stood here"
                           : f < kRest  ? "The statue rises..."
                           : f == kRest ? "The statue stands; the picture in the corner is not whole"
                           : f < kLast  ? "The statue turns aside..."
                                        : "The statue has turned aside: a way behind it";
        if (f > 1)
            d.picture(f < kLast ? plat::Rect{170, 60, 170, 170} : plat::Rect{30, 50, 130, 130}, "🗿");
        else
            d.rect({170, 200, 170, 40}, look::kMetal, look::kMetalEdge, 2, 4);
        look::note(p, {10, 8, 500, 30}, said, 17, look::kWood);
    };
}

} // namespace

const std::vector<int>& pathOrder() {
    static const std::vector<int> order = {1, 2, 3, 4, 8, 12, 16, 17, 18, 14, 19, 23, 27, 28, 29, 30};
    return order;
}

const std::vector<int>& swapStart() {
    static const std::vector<int> start = {1, 3, 6, 9, 12, 15, 2, 4, 11, 8, 10, 7, 14, 16, 13, 5};
    return start;
}

void definePuzzles(LevelConfig& c, plat::Library& lib) {
    // ---- the thirty-cell path: presses, lit cells stay lit, a wrong one puts all out
    definePressSequence(lib, "Symbol59_191",
                        {.solvedFlag = "puzzlesolved3",
                         .buttons = PressSequenceSpec::numbered("n", 30),
                         .answer = PressSequenceSpec::order("n", pathOrder()),
                         .handler = "pressfun",
                         .onPress = true,
                         .flashMs = 0,
                         .litStays = true,
                         .delayMs = 300,
                         .flagAfterDelay = true,
                         .afterScene = "main5",
                         .opening = {.frames = 10, .lock = false},
                         .look = {.w = 620,
                                  .h = 440,
                                  .caption = "Stepping stones: the path on the map",
                                  .emoji = "",
                                  .openEmoji = "✨"},
                         .columns = 6,
                         .buttonSize = 70});
    defineWayChild(lib, "door5.main6", "Through the door", "🚪");
    defineWayChild(lib, "door5.zoom13", "The alcove", "🕳️");
    defineDoor(lib, "Symbol46_151", "puzzlesolved4", "puzzlesolved3", 9,
               {{"door5.main6", "main6", 9, 9, 20, 60}, {"door5.zoom13", "zoom13", 9, 9, 160, 60}},
               "Stone door: the stepping stones open it");

    // ---- the swap board: all sixteen tiles once the three pieces are in
    StagedClipSpec board;
    board.stages = {{.frame = 1, .flag = "puzzlesolved1", .lock = false}};
    board.opening = {.frames = 2, .lock = false};
    board.look = {
        .w = 420, .h = 420, .caption = "Sixteen tiles: 1 to 16 in rows", .emoji = "", .openEmoji = "🖼️"};
    board.children = {{"Symbol17_184.puzz1", "puzz1", 1, 1, 36, 36}};
    TileSwapSpec tiles;
    tiles.solvedFlag = "puzzlesolved1";
    tiles.columns = 4;
    tiles.rows = 4;
    tiles.start = swapStart();
    for (int k = 1; k <= 16; ++k)
        tiles.goal.push_back(k);
    tiles.symbols = countingSymbols(16);
    tiles.form = SwapForm::Glide;
    tiles.tile = 80;
    tiles.gap = 8;
    tiles.tilePrefix = "i";
    tiles.tileFlags.assign(16, "");
    tiles.tileFlags[14] = "i5_hit";
    tiles.tileFlags[11] = "i6_hit";
    tiles.tileFlags[4] = "i7_hit";
    // Solved: 500 ms later the door's room, while the board is still shown.
    tiles.onSolved = [](GameMc& g) {
        plat::ClipPtr b = g.find("panim");
        if (!b) return;
        plat::WeakClip weakGame = g.weak_from_this();
        b->after(500, [weakGame] {
            if (auto game = std::dynamic_pointer_cast<GameMc>(weakGame.lock())) game->go("main3");
        });
    };
    defineTileSwap(lib, "Symbol17_184.puzz1", tiles);
    defineStagedClip(lib, "Symbol17_184", board);
    defineWayChild(lib, "door3.zoom10", "The tile board", "🔢");
    defineWayChild(lib, "door3.zoom12", "The passage", "🕳️");
    defineDoor(lib, "Symbol16_40", "puzzlesolved2", "puzzlesolved1", 19,
               {{"door3.zoom10", "zoom10", 1, 19, 20, 60}, {"door3.zoom12", "zoom12", 19, 19, 160, 60}},
               "Wooden door: the tile board opens it");

    // ---- the statue and its plinth's target
    defineWayChild(lib, "statue.zoom33", "The plinth", "🪨");
    defineWayChild(lib, "statue.main8", "Behind the statue", "🚪");
    defineWayChild(lib, "statue.zoom25", "The niche", "🕳️");
    defineStatue(lib);
    defineReactClip(lib, "Symbol8copy2_201",
                    {.flag = "i16_hit",
                     .opening = {.frames = 7, .lock = false, .goScene = "main4"},
                     .look = {.w = 300,
                              .h = 260,
                              .caption = "Plinth: set the statue on it",
                              .emoji = "🪨",
                              .openEmoji = "🗿"}});

    // ---- the jigsaw: eight pieces of the picture, each to its own place
    JigsawFitSpec jig{.solvedFlag = "puzzlesolved16",
                      .symbols = {"🌅", "🌄", "🏔️", "🌋", "🏝️", "🌊", "🌳", "🌾"},
                      .delayMs = 100,
                      .afterScene = "main4",
                      .w = 920,
                      .h = 430,
                      .caption = "The corner picture: each piece to the place that shows it"};
    for (int k = 0; k < 8; ++k) {
        jig.pieces.push_back({20.0 + 112 * k, 20});
        jig.holes.push_back({130.0 + 170 * (k % 4), 180.0 + 120 * (k / 4)});
    }
    // Laid out shuffled, so no piece starts above its own place.
    std::swap(jig.pieces[0], jig.pieces[5]);
    std::swap(jig.pieces[2], jig.pieces[7]);
    std::swap(jig.pieces[3], jig.pieces[4]);
    defineJigsawFit(lib, "jigsawBoard", jig);

    // ---- the boards: any item of the set fills the next free place; full, they play at once
    auto setOf = [](std::vector<int> items) {
        std::vector<std::string> keys;
        for (int k : items)
            keys.push_back("i" + std::to_string(k));
        return keys;
    };
    addSlotSet(
        c, lib, "Symbol53_156",
        {.scene = "zoom17",
         .holder = "danim",
         .flagPrefix = "diamond_hit",
         .count = 3,
         .items = setOf({12, 13, 14}),
         .groupFlag = "puzzlesolved8",
         .completion = SetCompletion::PlayNow,
         .placeEmojis = {"💎", "💎", "💎"},
         .opening = {.frames = 12, .rewards = {reward18(15, true, 500, 60)}},
         .look = {
             .w = 620, .h = 240, .caption = "Three diamond settings", .emoji = "🏺", .openEmoji = ""}});
    addSlotSet(
        c, lib, "Symbol103_167",
        {.scene = "zoom28",
         .holder = "eanim",
         .flagPrefix = "eye_hit",
         .count = 2,
         .items = setOf({26, 27}),
         .groupFlag = "puzzlesolved14",
         .completion = SetCompletion::PlayNow,
         .placeEmojis = {"👁️", "👁️"},
         .opening = {.frames = 22, .rewards = {reward18(28, true, 420, 60)}},
         .look = {.w = 560, .h = 240, .caption = "A mask without its eyes", .emoji = "🎭", .openEmoji = ""}});

    // The stick board: six sticks, then the vines tie them into a ladder.
    StagedClipSpec sticks;
    sticks.stages = {{.frame = 1, .flag = "puzzlesolved11", .lock = false},
                     {.frame = 2, .flag = "i2_hit", .trigger = Trigger::Drop, .accepts = 2}};
    sticks.opening = {.frames = 19, .rewards = {reward18(23, true, 500, 60)}};
    sticks.look = {.w = 620, .h = 260};
    for (int k = 1; k <= 6; ++k)
        sticks.children.push_back(
            {"stickBoard.stick", "s" + std::to_string(k), 1, 19, 20.0 + 70 * (k - 1), 120});
    sticks.onFrame = [](GameMc& g, Clip& c, int) {
        for (int k = 1; k <= 6; ++k)
            if (plat::ClipPtr s = c.child("s" + std::to_string(k)))
                s->visible = g.flag("stick_hit" + std::to_string(k));
    };
    sticks.look.draw = [](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        engine::look::panel(p, 620, 260, f == 19);
        std::string said = f == 1   ? "Bamboo frame: six sticks go across"
                           : f == 2 ? "Six sticks in: tie them with vines"
                           : f < 19 ? "Tying..."
                                    : "A ladder";
        look::note(p, {10, 10, 600, 30}, said, 20, plat::Color::rgb(0x4A3520));
    };
    {
        plat::ClipClass& stick = lib.define("stickBoard.stick");
        stick.draw = [](const Clip&, plat::Painter& p) { look::Decor(p).picture({0, 0, 60, 60}, "🥢"); };
    }
    defineStagedClip(lib, "Symbol71copy_205", sticks);
    addSlotSetRule(c, {.scene = "iner2",
                       .holder = "sanim",
                       .flagPrefix = "stick_hit",
                       .count = 6,
                       .items = setOf({17, 18, 19, 20, 21, 22}),
                       .groupFlag = "puzzlesolved11",
                       .completion = SetCompletion::PlayNow,
                       .placesPlay = false});
}

} // namespace level18
