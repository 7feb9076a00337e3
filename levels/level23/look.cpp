// Level 23's own pictures: the two clue views (the coin box's and the coin
// drawer's codes), the coin display whose four coins read the tool safe's code,
// and the clue paper that reads the ring lock's gold column. Each code is
// drawn from its lock's own answer.

#include "levels/level23/level.h"

namespace level23 {

using namespace engine;

namespace {

// The papers: a large heading; a code as large dials, a dial's width apart.
constexpr look::PaperLook kSheet = {.headingY = 16, .headingH = 34, .headingSize = 26, .corner = 8};
constexpr look::PaperLook kPinned = {
    .headingY = 16, .headingH = 34, .headingSize = 26, .corner = 4, .ground = look::ClueGround::Pinned};
constexpr look::AnswerPaper kCode = {.r = 38, .step = 100, .dialsY = 130, .h = 220, .paper = kPinned};

} // namespace

plat::Rect clueBox(const std::string& lock) {
    return look::answerPaperBox(dialLock(lock), kCode);
}

void defineLook(plat::Library& lib) {
    kit::defineAnswerClue(lib, "clue1", "COIN BOX", dialLock("ethjsrtjsryjy_165"), kCode);
    kit::defineAnswerClue(lib, "clue2", "COIN DRAWER", dialLock("ahae_172"), kCode);

    // The coins: each carries one figure of the tool safe's code, in coin order.
    const CycleDialSpec& safe = dialLock("sa_24");
    std::vector<std::string> pieces;
    for (int k = 1; k <= 4; ++k) {
        std::string cls = "coinPiece" + std::to_string(k);
        std::string figure = dialSymbol(safe, safe.answer[static_cast<size_t>(k - 1)]);
        plat::ClipClass& coin = lib.define(cls);
        coin.init = [](plat::Clip& c) { c.mouseEnabled = false; };
        coin.draw = [k, figure](const plat::Clip&, plat::Painter& p) {
            look::Decor d(p);
            // The coin in the middle of its place, its figure under it.
            d.picture({30, 4, 110, 110}, "🪙");
            look::badge(p, 126, 18, 16, std::to_string(k));
            d.text({0, 112, 170, 50}, figure, 40, look::kInk, plat::Align::Center, true);
        };
        pieces.push_back(cls);
    }
    PieceDisplaySpec coins;
    coins.pieceFlags = {"coin_taken1", "coin_taken2", "coin_taken3", "coin_taken4"};
    coins.pieceClasses = pieces;
    coins.pieceSize = 170;
    coins.caption = "The tool safe's figures, coin by coin";
    definePieceDisplay(lib, "coinDisplay", coins);

    // The clue paper: the ring lock's gold column, top to bottom.
    const RingRotateSpec& ring = ringLock();
    kit::definePaper(lib, "ringClue", "THE GOLD COLUMN", kRingClueW, kRingClueH, kSheet,
                     [&ring](plat::Painter& p) {
                         for (size_t r = 0; r < ring.goal.size(); ++r)
                             look::dialFace(p, kRingClueW / 2, 90 + 66.0 * static_cast<double>(r), 28,
                                            std::to_string(ring.goal[r].second));
                     });
}

} // namespace level23
