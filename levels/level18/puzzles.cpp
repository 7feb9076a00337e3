// Level 18's puzzles: the thirty-cell path and the door it opens on main5, the
// sixteen-tile swap board and the door it opens on main3, the statue and its
// target, the jigsaw of the statue's close-up, and the diamond, eye and stick
// boards.

#include "levels/level18/level.h"

#include <algorithm>

namespace level18 {

using namespace engine;
using plat::Clip;

namespace {

// Where the statue's parts stand in its clip: the plinth, and once it has
// turned aside the opening behind it and the niche at its foot.
constexpr plat::Rect kPlinth{40, 250, 180, 70};
constexpr plat::Rect kBehind{225, 40, 120, 190};
constexpr plat::Rect kNiche{240, 255, 95, 60};

// A door that opens by itself the first time its room shows after its puzzle is
// solved; the ways through it stand in its open frame.
void defineDoor(plat::Library& lib, const std::string& cls, const std::string& opened,
                const std::string& after, int last, std::vector<plat::Placement> ways) {
    ReactClipSpec s{.flag = opened, .playWhen = after};
    s.opening = {.frames = last, .unlockFrame = last - 1};
    s.look = {.w = kDoorBox.w, .h = kDoorBox.h, .caption = "", .emoji = "", .openEmoji = "", .piece = "door"};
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
    k.children = {{"statue.zoom33", "zoom33", 1, kLast, kPlinth.x, kPlinth.y},
                  {"statue.main8", "main8", kLast, kLast, kBehind.x, kBehind.y},
                  {"statue.zoom25", "zoom25", kLast, kLast, kNiche.x, kNiche.y}};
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
        // The plinth, and on it the statue: rising, standing, then turned aside
        // to the left, leaving the wall behind it open.
        int f = c.currentFrame();
        plat::Rect plinth = kPlinth;
        p.shadow(plat::Painter::ellipsePoints({plinth.x - 10, plinth.bottom() - 12, plinth.w + 20, 22}),
                 plat::Color::rgb(0x000000, 90), 6)
            .hit = false;
        p.linear(plat::Painter::corners(plinth), {plinth.x, 0}, plat::Color::rgb(0xB8B0A4),
                 {plinth.right(), 0}, plat::Color::rgb(0x7A7268));
        p.rect({plinth.x - 8, plinth.y - 10, plinth.w + 16, 14}, plat::Color::rgb(0xCFC8BC),
               plat::Color::rgb(0x6A6258), 2)
            .hit = false;
        if (f == 1) return;
        double rise = f < kRest ? (kRest - f) * 6.0 : 0;
        double aside = f > kRest ? std::min(1.0, (f - kRest) / double(kLast - kRest)) : 0;
        plat::Rect figure{plinth.x + 10 - aside * 40, plinth.y - 190 + rise, plinth.w - 20, 190};
        std::vector<plat::Shape> shapes;
        plat::Painter local(shapes);
        scenery::drawPiece(local, "statue", figure, {}, "");
        for (plat::Shape& sh : shapes) {
            sh.hit = false;
            p.rect({}, {}) = std::move(sh);
        }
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
                         .look = {.w = 620, .h = 440, .emoji = "", .openEmoji = "✨"},
                         .columns = 6,
                         .buttonSize = 70});
    // The stone door: open, the way on inside it and the alcove beside it.
    plat::Rect door{0, 0, kDoorBox.w, kDoorBox.h};
    kit::defineDoorway(lib, "door5.main6", door);
    defineWayChild(lib, "door5.zoom13", kAlcoveBox.w, kAlcoveBox.h, WayLook::Opening);
    defineDoor(lib, "Symbol46_151", "puzzlesolved4", "puzzlesolved3", 9,
               {{"door5.main6", "main6", 9, 9, kit::doorwayAt(door).x, kit::doorwayAt(door).y},
                {"door5.zoom13", "zoom13", 9, 9, kAlcoveBox.x - kDoorBox.x, kAlcoveBox.y - kDoorBox.y}});

    // ---- the swap board: all sixteen tiles once the three pieces are in
    StagedClipSpec board;
    board.stages = {{.frame = 1, .flag = "puzzlesolved1", .lock = false}};
    board.opening = {.frames = 2, .lock = false};
    board.look = {
        .w = 420, .h = 420, .caption = "Sixteen tiles, 1 to 16 in rows", .emoji = "", .openEmoji = "🖼️"};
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
    // The wooden door: the tile board hangs beside it; open, the passage inside it.
    defineWayChild(lib, "door3.zoom10", kTileBoardBox.w, kTileBoardBox.h, WayLook::Board);
    kit::defineDoorway(lib, "door3.zoom12", door);
    defineDoor(lib, "Symbol16_40", "puzzlesolved2", "puzzlesolved1", 19,
               {{"door3.zoom10", "zoom10", 1, 19, kTileBoardBox.x - kDoorBox.x, kTileBoardBox.y - kDoorBox.y},
                {"door3.zoom12", "zoom12", 19, 19, kit::doorwayAt(door).x, kit::doorwayAt(door).y}});

    // ---- the statue and its plinth's target
    defineWayChild(lib, "statue.zoom33", kPlinth.w, kPlinth.h, WayLook::Clear);
    defineWayChild(lib, "statue.main8", kBehind.w, kBehind.h, WayLook::Opening);
    defineWayChild(lib, "statue.zoom25", kNiche.w, kNiche.h, WayLook::Opening);
    defineStatue(lib);
    defineReactClip(lib, "Symbol8copy2_201",
                    {.flag = "i16_hit",
                     .opening = {.frames = 7, .lock = false, .goScene = "main4"},
                     .look = {.w = nearOf("plinth").w,
                              .h = nearOf("plinth").h,
                              .caption = "",
                              .emoji = "🪨",
                              .openEmoji = "🗿",
                              .piece = "plinth"}});

    // ---- the jigsaw: eight pieces of the picture, each to its own place
    JigsawFitSpec jig{.solvedFlag = "puzzlesolved16",
                      .symbols = {"🌅", "🌄", "🏔️", "🌋", "🏝️", "🌊", "🌳", "🌾"},
                      .delayMs = 100,
                      .afterScene = "main4",
                      .w = 920,
                      .h = 430,
                      .caption = "Each piece to the place that shows it"};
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
    addSlotSet(c, lib, "Symbol53_156",
               {.scene = "zoom17",
                .holder = "danim",
                .flagPrefix = "diamond_hit",
                .count = 3,
                .items = setOf({12, 13, 14}),
                .groupFlag = "puzzlesolved8",
                .completion = SetCompletion::PlayNow,
                .opening = {.frames = 12, .rewards = {reward18(15, true, 159, 50)}},
                .look = {.w = 318, .h = 220, .caption = "", .emoji = "", .openEmoji = ""},
                .placeSize = 90});
    addSlotSet(c, lib, "Symbol103_167",
               {.scene = "zoom28",
                .holder = "eanim",
                .flagPrefix = "eye_hit",
                .count = 2,
                .items = setOf({26, 27}),
                .groupFlag = "puzzlesolved14",
                .completion = SetCompletion::PlayNow,
                .opening = {.frames = 22, .rewards = {reward18(28, true, 108, 50)}},
                .look = {.w = 216, .h = 240, .caption = "", .emoji = "🎭", .openEmoji = ""},
                .placeSize = 90});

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
