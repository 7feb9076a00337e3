// Level 23's own pictures: the two clue views (the coin box's and the coin
// drawer's codes), the coin display whose four coins read the tool safe's code,
// and the clue paper that reads the ring lock's gold column. Each code is
// drawn from its lock's own answer.

#include "levels/level23/level.h"

namespace level23 {

using namespace engine;

namespace {

// A paper sheet with a title, read only.
void paper(plat::Library& lib, const std::string& cls, std::string title, double w, double h,
           std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [title, w, h, body](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 4, 8);
        d.text({0, 16, w, 34}, title, 26, look::kDark, plat::Align::Center, true);
        body(p);
    };
}

void codeOf(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    const CycleDialSpec& l = dialLock(lock);
    double w = 100.0 * static_cast<double>(l.answer.size()) + 80;
    paper(lib, cls, std::move(title), w, 220,
          [&l](plat::Painter& p) { look::answerDials(p, l, 90, 130, 38, 100); });
}

} // namespace

void defineLook(plat::Library& lib) {
    codeOf(lib, "clue1", "ethjsrtjsryjy_165", "COIN BOX");
    codeOf(lib, "clue2", "ahae_172", "COIN DRAWER");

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
            d.picture({0, 0, 110, 110}, "🪙");
            look::badge(p, 96, 14, 16, std::to_string(k));
            d.text({0, 116, 110, 50}, figure, 40, look::kInk, plat::Align::Center, true);
        };
        pieces.push_back(cls);
    }
    PieceDisplaySpec coins;
    coins.pieceFlags = {"coin_taken1", "coin_taken2", "coin_taken3", "coin_taken4"};
    coins.pieceClasses = pieces;
    coins.pieceSize = 170;
    coins.caption = "The four coins, 1 to 4: their figures open the tool safe";
    definePieceDisplay(lib, "coinDisplay", coins);

    // The clue paper: the ring lock's gold column, top to bottom.
    const RingRotateSpec& ring = ringLock();
    paper(lib, "ringClue", "RING LOCK: THE GOLD COLUMN", 420, 420, [&ring](plat::Painter& p) {
        for (size_t r = 0; r < ring.goal.size(); ++r)
            look::dialFace(p, 210, 90 + 66.0 * static_cast<double>(r), 28,
                           std::to_string(ring.goal[r].second));
    });
}

} // namespace level23
