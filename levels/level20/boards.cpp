// Level 20's last boards: the square holder that becomes the twenty-five-cell
// slide, the thirty-tile swap board with its second view, and the exit.

#include "levels/level20/level.h"

namespace level20 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;

const std::vector<int>& swapGoal() {
    static const std::vector<int> goal = {3, 3, 3, 3, 2, 2, 5, 5, 2, 2, 5, 5, 5, 5, 2,
                                          2, 2, 4, 4, 1, 1, 4, 4, 4, 4, 1, 1, 1, 4, 4};
    return goal;
}

const std::vector<std::string>& swapSymbols() {
    static const std::vector<std::string> symbols = {"🍎", "🍋", "🍇", "🫐", "🍊"};
    return symbols;
}

// Where the thirty tiles of the swap board stand, in tile units.
const std::vector<plat::Point>& swapPlaces() {
    static const std::vector<plat::Point> at = {
        {0, 0}, {1, 1}, {1, 0}, {2, 0}, {0, 2}, {0, 1}, {3, 0}, {4, 0}, {0, 4}, {0, 3},
        {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 4}, {1, 3}, {2, 3}, {4, 2}, {5, 2}, {1, 5},
        {2, 4}, {3, 4}, {4, 3}, {4, 4}, {5, 3}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {5, 4}};
    return at;
}

namespace {

const std::vector<std::vector<int>>& swapNeighbours() {
    static const std::vector<std::vector<int>> nb = {{3},
                                                     {3, 6},
                                                     {1, 2, 4},
                                                     {3, 7},
                                                     {6, 10},
                                                     {2, 5},
                                                     {4, 12, 8},
                                                     {7, 13},
                                                     {10, 15},
                                                     {9, 16, 5},
                                                     {12},
                                                     {11, 7, 13},
                                                     {12, 8, 14, 18},
                                                     {13, 19},
                                                     {9, 16, 20},
                                                     {10, 15, 17, 21},
                                                     {16},
                                                     {13, 19, 24},
                                                     {14, 18, 25},
                                                     {15, 21},
                                                     {16, 20, 26},
                                                     {23, 28},
                                                     {22, 24, 29},
                                                     {23, 18, 25, 30},
                                                     {19, 24},
                                                     {21, 27},
                                                     {26, 28},
                                                     {27, 29, 22},
                                                     {28, 30, 23},
                                                     {29, 24}};
    return nb;
}

const std::vector<int>& swapStart() {
    static const std::vector<int> start = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5,
                                           1, 2, 3, 4, 5, 1, 2, 4, 4, 5, 2, 2, 4, 4, 5};
    return start;
}

// The final click of a solved board (and of its second view): the way out.
void armWayOut(GameMc& g, Clip& board) {
    if (g.flag("puzzlesolved26")) return;
    board.buttonMode = true;
    Clip* b = &board;
    board.on(plat::EventType::Click, "puzfun", [b](plat::Event&) {
        GameMc* game = gameOf(*b);
        if (!game) return;
        b->off(plat::EventType::Click, "puzfun");
        b->buttonMode = false;
        game->setFlag("puzzlesolved26");
        game->go("main1");
    });
}

} // namespace

void defineBoards(LevelConfig& c, plat::Library& lib) {
    // ---- the square holder: four squares, then the twenty-five-cell slide
    for (int k = 1; k <= 4; ++k) {
        plat::ClipClass& part = lib.define("squarePlace" + std::to_string(k), 2);
        std::string flag = "sqhit" + std::to_string(k);
        part.scripts[1] = [flag](Clip& p) {
            p.stop();
            if (GameMc* g = gameOf(p); g && g->flag(flag)) p.gotoAndStop(2);
        };
        part.scripts[2] = [](Clip& p) { p.stop(); };
        part.init = [](Clip& p) { p.mouseEnabled = false; };
        const int items[] = {25, 27, 23, 21};
        part.draw = [k, item = items[k - 1]](const Clip& p, plat::Painter& pt) {
            look::Decor d(pt);
            d.rect({0, 0, 70, 70}, plat::Color::rgb(0x1E140A), look::kWoodEdge, 2, 8);
            if (p.currentFrame() == 2) {
                const GameMc* g = gameOf(const_cast<Clip&>(p));
                if (g) look::itemPicture(pt, g->config(), item, {6, 6, 58, 58});
            } else {
                look::note(pt, {0, 0, 70, 70}, std::to_string(k), 26, plat::Color::rgb(0x1E140A));
            }
        };
    }
    plat::ClipClass& resetBtn = lib.define("slideReset");
    resetBtn.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 120, 44}, look::kGold, plat::Color::rgb(0x6B4F2A), 3, 10);
        p.text({0, 0, 120, 44}, "Reset", 20, look::kDark, plat::Align::Center, true).hit = false;
    };

    const int cell[25][2] = {{0, 0}, {1, 0}, {5, 0}, {6, 0}, {0, 1}, {1, 1}, {5, 1}, {6, 1}, {1, 2},
                             {5, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {1, 4}, {5, 4}, {0, 5},
                             {1, 5}, {5, 5}, {6, 5}, {0, 6}, {1, 6}, {5, 6}, {6, 6}};
    constexpr double kStep = 62, kPad = 24, kTile = 54;
    SlideTilesSpec slide;
    slide.solvedFlag = "puzzlesolved20";
    slide.holder = "mc41";
    slide.tilePrefix = "i";
    for (const auto& xy : cell)
        slide.cells.push_back({kPad + xy[0] * kStep, kPad + xy[1] * kStep});
    slide.start = {6, 5, 5, 2, 5, 5, 6, 5, 6, 5, 5, 1, 5, 6, 3, 6, 6, 5, 5, 6, 6, 4, 5, 5, 6};
    slide.goal = std::vector<int>(25, 0);
    slide.goal[0] = 3, slide.goal[20] = 1, slide.goal[24] = 2, slide.goal[23] = 4;
    slide.neighbours = {{2, 5},       {1, 6},   {4, 7},   {3, 8},      {1, 6},       {2, 5, 9},    {3, 8, 10},
                        {4, 7},       {6, 11},  {7, 15},  {9, 12, 16}, {11, 13},     {12, 14},     {13, 15},
                        {14, 10, 17}, {11, 19}, {15, 20}, {19, 22},    {16, 18, 23}, {17, 21, 24}, {20, 25},
                        {18, 23},     {19, 22}, {20, 25}, {21, 24}};
    slide.blankFrame = 6;
    slide.symbols = {"🔴", "🔵", "🟢", "🟡", "▫️", ""};
    slide.tile = kTile;
    slide.pick = SlidePick::TileThenGap;
    slide.glideMs = 500;
    slide.holdMs = 500;
    slide.settleMs = 100;
    slide.glowBlur = 10;
    slide.resetButton = "reset";
    slide.solveDelayMs = 500;
    slide.before = {StageSpec{.frame = 1, .flag = "sqhitok", .trigger = Trigger::Code}};
    double side = 2 * kPad + 6 * kStep + kTile;
    slide.opening = {
        .frames = 13,
        .lockFrame = 3,
        .unlockFrame = 12,
        .rewards = {{.pickUp = {.item = 28, .part = "mc", .handler = "takeFun"}, .x = side + 20, .y = 120}}};
    // The goal cells: the red piece to cell 21, the blue to 25, the green to 1, the yellow to 24.
    slide.look = {
        .w = side + 160, .h = side, .draw = [side, cells = slide.cells](const Clip& c, plat::Painter& p) {
            engine::look::board(p, side + 160, side, c.currentFrame() == 13);
            look::Decor d(p);
            if (c.currentFrame() == 1) return;
            const std::pair<int, plat::Color> marks[] = {{21, plat::Color::rgb(0xE53935)},
                                                         {25, plat::Color::rgb(0x2E6FD8)},
                                                         {1, plat::Color::rgb(0x43A047)},
                                                         {24, plat::Color::rgb(0xF5C451)}};
            for (const auto& [k, col] : marks) {
                plat::Point at = cells[static_cast<size_t>(k - 1)];
                d.rect({at.x - 5, at.y - 5, 54 + 10, 54 + 10}, {}, col, 5, 12);
            }
            look::caption(p, side + 160, side,
                          c.currentFrame() == 13 ? "Square board" : "Tap a tile, then a free cell beside it");
        }};
    slide.children = {{"squarePlace1", "s1", 1, 1, 40, side / 2 - 20},
                      {"squarePlace2", "s2", 1, 1, 130, side / 2 - 20},
                      {"squarePlace3", "s3", 1, 1, 220, side / 2 - 20},
                      {"squarePlace4", "s4", 1, 1, 310, side / 2 - 20},
                      {"slideReset", "reset", 2, 13, side + 20, 40}};
    defineSlideTiles(lib, "squareBoard", slide);
    addSlotSetRule(c, {.scene = "zoom37",
                       .holder = "sqbox",
                       .flagPrefix = "sqhit",
                       .count = 4,
                       .choice = PlaceChoice::Fixed,
                       .fixed = {{"i25"}, {"i27"}, {"i23"}, {"i21"}},
                       .groupFlag = "sqhitok",
                       .completion = SetCompletion::StopLater,
                       .delayMs = 0,
                       .stopFrame = 2,
                       .partPrefix = "s"});

    // ---- the thirty-tile swap board: its win plays its own run, then one click leads out
    constexpr double kSwapTile = 62, kSwapStep = 70;
    std::vector<plat::Point> places;
    for (const plat::Point& at : swapPlaces())
        places.push_back({at.x * kSwapStep, at.y * kSwapStep});
    // The close-up's title names the board; solved, the board and its view are the way out.
    const Look boardLook{.w = 6 * kSwapStep + 40,
                         .h = 6 * kSwapStep + 40,
                         .emoji = "",
                         .openEmoji = "🚪",
                         .openCaption = "The way out"};
    StagedClipSpec board;
    board.stages = {{.frame = 1, .flag = "puzzlesolved25"}};
    board.opening = {.frames = 18, .onLast = [](GameMc& g, Clip& c) { armWayOut(g, c); }};
    board.look = boardLook;
    defineStagedClip(lib, "swapBoard", board);
    addTileSwap(lib, "swapBoard",
                {.solvedFlag = "puzzlesolved25",
                 .start = swapStart(),
                 .goal = swapGoal(),
                 .symbols = swapSymbols(),
                 .form = SwapForm::Glide,
                 .adjacentOnly = true,
                 .tile = kSwapTile,
                 .tilePrefix = "i",
                 .neighbours = swapNeighbours(),
                 .places = places,
                 .gate = "i30_taken",
                 .holderInput = true,
                 .onSolved =
                     [](GameMc& g) {
                         g.visiblefalse(30);
                         ClipPtr b = g.find("puz1");
                         if (!b) return;
                         Clip* clip = b.get();
                         b->after(500, [clip] { clip->gotoAndPlay(2); });
                     }},
                20, 20);

    // The second view: the start layout until the board is solved, then the same way out.
    StagedClipSpec view;
    view.stages = {{.frame = 1, .flag = "puzzlesolved25"}};
    view.opening = {.frames = 18, .lock = false, .onLast = [](GameMc& g, Clip& c) { armWayOut(g, c); }};
    view.look = boardLook;
    std::string viewTile = "boardView.tile";
    plat::ClipClass& tile = lib.define(viewTile, 5);
    for (int f = 1; f <= 5; ++f)
        tile.scripts[f] = [](Clip& t) { t.stop(); };
    tile.init = [](Clip& t) { t.mouseEnabled = false; };
    tile.draw = [](const Clip& t, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, kSwapTile, kSwapTile}, look::kPaper, look::kPaperEdge, 3, 10);
        d.picture({10, 10, kSwapTile - 20, kSwapTile - 20},
                  swapSymbols()[static_cast<size_t>(t.currentFrame() - 1)]);
    };
    for (size_t i = 0; i < places.size(); ++i)
        view.children.push_back(
            {viewTile, "i" + std::to_string(i + 1), 1, 1, 20 + places[i].x, 20 + places[i].y});
    view.arm = [](GameMc&, Clip& c, size_t) {
        for (size_t i = 0; i < swapStart().size(); ++i)
            if (ClipPtr t = c.child("i" + std::to_string(i + 1))) t->gotoAndStop(swapStart()[i]);
    };
    defineStagedClip(lib, "boardView", view);

    // The exit, the hall's door: it opens once the way out is open and ends the level on its last frame.
    defineExitClip(lib, "exitDoor",
                   {.finalFlag = "puzzlesolved26",
                    .trigger = Trigger::Code,
                    .frames = 28,
                    .immediate = true,
                    .replayOnEntry = true,
                    .look = {.w = 150, .h = 290, .emoji = "🚪", .openEmoji = "🌅", .piece = "door"}});
}

} // namespace level20
