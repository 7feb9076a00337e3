// Level 17's set viewers, ball board and swap board.
//
// - The arrow viewer i1mc (iner1) and the clue-paper viewer i4mc (iner4) show a
//   part for every item of their set taken and, shown with the whole set taken,
//   store their clue flag; each part carries one figure of the lock it opens.
// - The button viewer i2mc (iner2) shows the five buttons; with all five taken
//   its button mc solves puzzlesolved5 and the viewer opens on the code of the
//   button lock.
// - Each viewer has the drop set of its item close-up (any item of the set fills
//   the next free place), but stands clear of the strip: the items of a set are
//   pressed, never dragged, so the set never takes them and they stay in the
//   strip until their lock uses them up (a set that took the buttons would leave
//   nothing to open "iner2" again before its button is pressed).
// - The ball board puzz33 takes any ball into its next free place; the sixth
//   plays it at once and its frame 15 offers the hammer.
// - The swap board puz2 on frame 39: any two of sixteen tiles exchange, 16..1 to
//   1..16; during an exchange the whole scene clip takes no input; solved, it
//   opens on the fourth button, which Symbol3copy18_393 also offers.

#include "levels/level17/level.h"

namespace level17 {

using namespace engine;
using plat::Clip;

namespace {

std::vector<std::string> keys(std::vector<int> items) {
    std::vector<std::string> out;
    for (int k : items)
        out.push_back("i" + std::to_string(k));
    return out;
}

std::vector<std::string> flags(std::vector<int> items, const char* suffix) {
    std::vector<std::string> out;
    for (int k : items)
        out.push_back("i" + std::to_string(k) + suffix);
    return out;
}

// One piece of a viewer: the item's picture with, beneath it, one figure of a code.
void definePiece(plat::Library& lib, const std::string& cls, int item, std::string figure) {
    plat::ClipClass& k = lib.define(cls);
    k.draw = [item, figure](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        look::Decor d(p);
        d.rect({0, 0, 120, 120}, look::kPaper, look::kPaperEdge, 3, 8);
        if (g) look::itemPicture(p, g->config(), item, {30, 4, 60, 60});
        if (!figure.empty()) look::dialFace(p, 60, 92, 22, figure);
    };
}

// A viewer of a set of items whose pieces spell the code of `lock`.
PieceDisplaySpec viewer(plat::Library& lib, const std::string& cls, std::vector<int> items,
                        const CycleDialSpec* lock, std::string caption) {
    PieceDisplaySpec s{.pieceFlags = flags(items, "_taken"), .partPrefix = "a", .pieceSize = 120};
    for (size_t k = 0; k < items.size(); ++k) {
        std::string piece = cls + ".piece" + std::to_string(k + 1);
        definePiece(lib, piece, items[k], lock ? dialSymbol(*lock, lock->answer[k]) : "");
        s.pieceClasses.push_back(piece);
    }
    s.caption = std::move(caption);
    return s;
}

// The drop set of an item close-up: any item of the set fills the viewer's next free place.
void addViewerSet(LevelConfig& c, const char* scene, const char* holder, std::vector<int> items,
                  std::vector<int> places) {
    addSlotSetRule(c, {.scene = scene,
                       .holder = holder,
                       .placeFlags = flags(places, "_hit"),
                       .choice = PlaceChoice::NextFree,
                       .items = keys(items),
                       .completion = SetCompletion::None,
                       .partPrefix = "a",
                       .placesPlay = false});
}

} // namespace

void defineBoards(LevelConfig& c, plat::Library& lib) {
    // ---- the arrow viewer: its arrows read the arrow lock's code
    PieceDisplaySpec arrows = viewer(lib, "Symbol73_426", {5, 6, 7, 8}, &lockDefinition("ZXCZCXCC_284"),
                                     "The arrow lock's code, one arrow a dial");
    arrows.completion = PieceCompletion::StoreFlag;
    arrows.completeFlag = "Clue2_Saw";
    definePieceDisplay(lib, "Symbol73_426", arrows);
    addViewerSet(c, "iner1", "i1mc", {5, 6, 7, 8}, {5, 6, 7, 8});

    // ---- the button viewer: with all five, its button opens on the button lock's code
    PieceDisplaySpec buttons =
        viewer(lib, "Symbol7copy4_429", {1, 2, 3, 4, 25}, nullptr, "Five buttons, then press");
    buttons.completion = PieceCompletion::OpenPart;
    buttons.completeFlag = "puzzlesolved5";
    buttons.openPart = "mc";
    buttons.openHandler = "puzfun";
    buttons.openFrames = 10;
    {
        plat::ClipClass& code = lib.define("Symbol7copy4_429.code");
        code.draw = [](const Clip&, plat::Painter& p) {
            look::Decor d(p);
            d.rect({0, 0, 520, 150}, look::kPaper, look::kPaperEdge, 4, 8);
            d.text({0, 10, 520, 30}, "BUTTON LOCK", 24, look::kDark, plat::Align::Center, true);
            look::answerDials(p, lockDefinition("ZXCC_374"), 100, 100, 32, 80);
        };
        buttons.children.push_back({"Symbol7copy4_429.code", "code", 10, 10, 0, 190});
    }
    definePieceDisplay(lib, "Symbol7copy4_429", buttons);
    addViewerSet(c, "iner2", "i2mc", {1, 2, 3, 4, 25}, {1, 2, 3, 4, 25});

    // ---- the clue-paper viewer: its papers read the paper lock's code
    PieceDisplaySpec papers =
        viewer(lib, "Symbol17copy_442", {11, 12, 13, 14}, &lockDefinition("Symbol26_384"),
               "The paper lock's code, one paper a dial");
    papers.completion = PieceCompletion::StoreFlag;
    papers.completeFlag = "Clue15_Saw";
    definePieceDisplay(lib, "Symbol17copy_442", papers);
    addViewerSet(c, "iner4", "i4mc", {11, 12, 13, 14}, {11, 12, 13, 14});

    // ---- the ball board: six places, any ball to the next; the sixth plays it
    addSlotSet(
        c, lib, "Symbol35_322",
        {.scene = "zoom33",
         .holder = "puzz33",
         .placeFlags = flags({16, 17, 18, 19, 20, 21}, "_hit"),
         .choice = PlaceChoice::NextFree,
         .items = keys({16, 17, 18, 19, 20, 21}),
         .completion = SetCompletion::PlayNow,
         .partPrefix = "a",
         .opening = {.frames = 15, .lock = false, .rewards = {reward17(23, false, kBallBoard.w / 2, 50)}},
         .look = {.w = kBallBoard.w, .h = kBallBoard.h, .caption = "", .emoji = "", .openEmoji = ""},
         .placeSize = 90});

    // ---- the swap board on frame 39, and the cabinet that opens with it
    StagedClipSpec board;
    board.stages = {{.frame = 1, .flag = "puzzlesolved20", .lock = false}};
    board.opening = {.frames = 20, .lock = false, .rewards = {reward17(4, false, 200, 200)}};
    board.look = {.w = kSwapBoard.w,
                  .h = kSwapBoard.h,
                  .caption = "Swap any two tiles, 1 to 16 in rows",
                  .emoji = "",
                  .openEmoji = "",
                  .board = true};
    defineStagedClip(lib, "Symbol3copy16_418", board);
    TileSwapSpec tiles;
    tiles.solvedFlag = "puzzlesolved20";
    tiles.columns = 4;
    tiles.rows = 4;
    for (int k = 1; k <= 16; ++k) {
        tiles.start.push_back(17 - k);
        tiles.goal.push_back(k);
    }
    tiles.symbols = countingSymbols(16);
    tiles.form = SwapForm::Glide;
    tiles.adjacentOnly = false;
    tiles.tile = 72;
    tiles.gap = 10;
    tiles.tilePrefix = "i";
    tiles.holderInput = true; // the board stands on the scene clip: an exchange switches all of it off
    tiles.onSolved = [](GameMc& g) {
        if (plat::ClipPtr b = g.find("puz2")) b->gotoAndPlay(2);
    };
    addTileSwap(lib, "Symbol3copy16_418", tiles, 22, 22);

    defineReactClip(lib, "Symbol3copy18_393",
                    {.flag = "puzzlesolved20",
                     .opening = {.frames = 20, .lock = false, .rewards = {reward17(4, false, 0, 0)}},
                     .look = {.w = kCabinetBox.w,
                              .h = kCabinetBox.h,
                              .caption = "",
                              .emoji = "",
                              .openEmoji = "",
                              .piece = "cabinet"}});
}

} // namespace level17
