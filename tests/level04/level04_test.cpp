// The chess room's own mechanics on the real level: the lid box that needs its
// code, the chess board's pairs, crossed places and pixel holes, the lock that
// holds from the full board to the end page, the ways a continued game reaches
// the ending, drops inside item close-ups, the press panel's gate at entry, the
// gated play cards, which actions make which sounds, clues that open the locks
// they are for, and words that go with what they tell of.

#include "levels/level04/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Chess : enginetest::LevelGame {
    Chess() : enginetest::LevelGame(level04::makeLevel) {
        newGame();
        data().effctsound = true;
    }
    // Whether the stage shows this text anywhere now.
    bool shows(const std::string& text) {
        std::vector<plat::Stage::StageShape> shapes;
        plat::Stage::collectShapes(g(), shapes, false);
        return std::any_of(shapes.begin(), shapes.end(), [&](const plat::Stage::StageShape& s) {
            return s.shape.kind == plat::ShapeKind::Text && s.shape.text == text;
        });
    }
};

} // namespace

// ---------------------------------------------------------------- the lid box

TEST(LidBox, TheCupboardCoversItAndTheOpenLidNeverPlaysOnWithoutTheCode) {
    Chess p;
    p.put(1, 1); // the greeting card
    p.g().go("zoom17");
    EXPECT_FALSE(p.tap("rshstj_738.mc")) << "the closed cupboard takes the taps over the box";
    ASSERT_TRUE(p.tap("raeheatj_1427.mc"));
    p.wait(1000);
    ASSERT_TRUE(p.tap("rshstj_738.mc"));
    p.wait(1000);
    plat::ClipPtr box = p.at("rshstj_738");
    ASSERT_EQ(box->currentLabel(), "a2");
    EXPECT_EQ(p.at("rshstj_738.mc"), nullptr) << "the open lid is only drawn";
    // Taps anywhere on the open box do not bring the reward.
    p.tap("rshstj_738");
    p.tap("raeheatj_1427");
    p.wait(1000);
    EXPECT_EQ(box->currentFrame(), 8);
    EXPECT_FALSE(p.flag("puzzlesolved1"));

    // Dials stop on 9: nine taps on one dial leave it there and still click.
    p.sound.clearHistory();
    for (int k = 0; k < 10; ++k)
        p.tap("rshstj_738.N1");
    EXPECT_EQ(p.at("rshstj_738.N1")->currentFrame(), 9);
    EXPECT_EQ(p.heard("click"), 10);

    // Leaving resets the dials; the code opens it and uses the card up.
    p.g().go("main3");
    p.g().go("zoom17");
    const int code[] = {5, 4, 2, 3, 6};
    for (int k = 0; k < 5; ++k)
        for (int t = 1; t < code[k]; ++t)
            p.tap("rshstj_738.N" + std::to_string(k + 1));
    EXPECT_TRUE(p.flag("puzzlesolved1"));
    EXPECT_FALSE(p.g().slotShown(1));
    p.wait(1500);
    EXPECT_EQ(p.at("rshstj_738")->currentFrame(), 17);
    EXPECT_FALSE(p.data().locked());
}

TEST(Openers, AnOpenDoorTakesNoSecondTap) {
    Chess p;
    p.g().go("zoom1");
    ASSERT_TRUE(p.tap("arehaejcopy_1236.mc"));
    p.wait(1000);
    p.sound.clearHistory();
    size_t mark = p.trace.size();
    p.tap("arehaejcopy_1236");
    p.wait(500);
    EXPECT_EQ(p.heard("click"), 0);
    EXPECT_TRUE(p.tracedSince(mark, "flag open7").empty());
    EXPECT_EQ(p.at("arehaejcopy_1236")->currentFrame(), 12);
}

// ---------------------------------------------------------------- the chess board

struct BoardDrop {
    const char* name;
    int item;
    const char* hole;
    const char* flag;      // set by the drop ("" when refused)
    const char* slot;      // shown afterwards
    double dx = 0, dy = 0; // where the piece's centre lands, from the hole's centre
};

class ChessBoardDrops : public ::testing::TestWithParam<BoardDrop> {};

TEST_P(ChessBoardDrops, APieceFillsTheHoleItMeetsAndShowsOnItsSquare) {
    BoardDrop k = GetParam();
    Chess p;
    p.put(1, k.item);
    p.g().go("zoom28");
    size_t mark = p.trace.size();
    p.dragSlotOnto(1, std::string("hexMc.") + k.hole, k.dx, k.dy);
    p.wait(1000);
    if (std::string(k.flag).empty()) {
        EXPECT_TRUE(p.g().slotShown(1)) << "refused: the piece goes back";
        EXPECT_TRUE(p.tracedSince(mark, "flag coin_hitted").empty());
        return;
    }
    EXPECT_TRUE(p.flag(k.flag));
    EXPECT_FALSE(p.g().slotShown(1));
    plat::ClipPtr slot = p.at(std::string("hexMc.") + k.slot);
    EXPECT_EQ(slot->currentFrame(), slot->totalFrames());
    // The piece stands on the square of the hole it was dropped on.
    plat::Rect hole = p.at(std::string("hexMc.") + k.hole)->stageBounds();
    plat::Rect shown = slot->stageBounds();
    EXPECT_NEAR(hole.x + hole.w / 2, shown.x + shown.w / 2, 2);
    EXPECT_FALSE(p.data().locked());
}

INSTANTIATE_TEST_SUITE_P(Rank, ChessBoardDrops,
                         ::testing::Values(BoardDrop{"KingOnE", 22, "hit1", "coin_hitted1", "c1"},
                                           BoardDrop{"QueenOnD", 27, "hit2", "coin_hitted2", "c2"},
                                           BoardDrop{"BishopOnF", 13, "hit3", "coin_hitted3", "c4"},
                                           BoardDrop{"BishopOnC", 25, "hit3a", "coin_hitted4", "c3"},
                                           BoardDrop{"KnightOnB", 9, "hit4", "coin_hitted5", "c5"},
                                           BoardDrop{"KnightOnG", 26, "hit4a", "coin_hitted6", "c6"},
                                           BoardDrop{"RookOnH", 3, "hit5", "coin_hitted7", "c8"},
                                           BoardDrop{"RookOnA", 24, "hit5a", "coin_hitted8", "c7"},
                                           BoardDrop{"RookOnABishopHole", 3, "hit3", "", ""},
                                           BoardDrop{"QueenOnTheKingHole", 27, "hit1", "", ""},
                                           // The tile's corner meets the hole's box but not its drawn circle.
                                           BoardDrop{"KingOffTheHoleCorner", 22, "hit1", "", "", 60, 60},
                                           BoardDrop{"KingOnTheHoleEdge", 22, "hit1", "coin_hitted1", "c1", 0,
                                                     60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChessBoard, ASecondBishopOnAFilledHoleIsRefusedAndTheOtherHoleTakesIt) {
    Chess p;
    p.put(1, 13);
    p.put(2, 25);
    p.g().go("zoom28");
    p.dragSlotOnto(1, "hexMc.hit3");
    p.wait(1000);
    ASSERT_TRUE(p.flag("coin_hitted3"));
    // Slot 2 moved to slot 1 when the strip closed up.
    p.dragSlotOnto(1, "hexMc.hit3");
    p.wait(1000);
    EXPECT_FALSE(p.flag("coin_hitted4"));
    EXPECT_TRUE(p.g().slotShown(1));
    p.dragSlotOnto(1, "hexMc.hit3a");
    p.wait(1000);
    EXPECT_TRUE(p.flag("coin_hitted4"));
}

TEST(ChessBoard, TheFullBoardKeepsInputLockedUntilTheEndPage) {
    Chess p;
    p.set({"coin_hitted2", "coin_hitted3", "coin_hitted4", "coin_hitted5", "coin_hitted6", "coin_hitted7",
           "coin_hitted8"});
    p.put(1, 22);
    p.g().go("zoom28");
    p.dragSlotOnto(1, "hexMc.hit1");
    EXPECT_TRUE(p.flag("allcoin_hitted"));
    EXPECT_TRUE(p.g().sharedobj->get("allcoin_hitted").asBool());
    // Past the king's own unlock frame, while the board plays, and in the lounge.
    for (int ms = 0; ms < 7500; ms += 100) {
        p.wait(100);
        if (p.label() == "end") break;
        ASSERT_TRUE(p.data().locked()) << "unlocked " << ms << " ms after the last piece, at " << p.label();
    }
    p.wait(1500);
    EXPECT_EQ(p.label(), "end");
    EXPECT_FALSE(p.data().locked());
    EXPECT_EQ(p.heard("arrowsnd"), 0) << "the moves to the lounge and the end page are silent";
}

struct Resume {
    const char* name;
    const char* scene;
    bool animOver;
};

class EndingOnContinue : public ::testing::TestWithParam<Resume> {};

TEST_P(EndingOnContinue, AFullBoardAlwaysReachesTheEndPage) {
    Resume k = GetParam();
    Chess p;
    p.set({"coin_hitted1", "coin_hitted2", "coin_hitted3", "coin_hitted4", "coin_hitted5", "coin_hitted6",
           "coin_hitted7", "coin_hitted8", "allcoin_hitted"});
    if (k.animOver) p.set({"anim_over1"});
    p.g().go("zoom3");
    p.g().go(k.scene);
    if (std::string(k.scene) == "zoom28") {
        EXPECT_EQ(p.label(), "main1") << "the board sends the game on at once";
    }
    p.wait(k.animOver ? 700 : 4500);
    EXPECT_EQ(p.label(), "end");
    EXPECT_FALSE(p.data().locked());
}

INSTANTIATE_TEST_SUITE_P(Cases, EndingOnContinue,
                         ::testing::Values(Resume{"OnTheBoard", "zoom28", false},
                                           Resume{"InTheLounge", "main1", false},
                                           Resume{"AfterTheDoorOpened", "main1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- drops inside item close-ups

struct Compaction {
    const char* name;
    int boxSlot, iceSlot;
};

class MixingBoxCompaction : public ::testing::TestWithParam<Compaction> {};

TEST_P(MixingBoxCompaction, TheExaminedBoxComesBackWhereverTheStripClosedUp) {
    Compaction k = GetParam();
    Chess p;
    p.set({"redboxclue_seen"});
    p.put(1, 7); // a glass
    p.put(k.boxSlot, 19);
    p.put(k.iceSlot, 16);
    p.g().go("zoom21");
    p.examineSlot(k.boxSlot);
    ASSERT_EQ(p.label(), "iner6");
    p.dragSlotOnto(k.iceSlot, "redbox.ihit");
    ASSERT_TRUE(p.flag("cube_hitted"));
    p.wait(1000);
    ASSERT_TRUE(p.tap("closeBtn"));
    EXPECT_EQ(p.label(), "zoom21");
    plat::Clip* box = p.root->slotHolding(19);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->visible);
    EXPECT_EQ(p.g().slotItem(2), 19);
    EXPECT_FALSE(p.root->slotHolding(16));
}

INSTANTIATE_TEST_SUITE_P(Orders, MixingBoxCompaction,
                         ::testing::Values(Compaction{"BoxBeforeIce", 2, 3}, Compaction{"BoxAfterIce", 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MixingBox, TakesTheIngredientsOnlyAfterTheRecipeAndInItsOrder) {
    Chess p;
    p.put(1, 19);
    p.put(2, 15);
    p.put(3, 16);
    p.g().go("zoom21");
    p.examineSlot(1);
    p.dragSlotOnto(3, "redbox.ihit");
    EXPECT_FALSE(p.flag("cube_hitted")) << "the recipe was not read";
    p.set({"redboxclue_seen"});
    p.dragSlotOnto(2, "redbox.ihit");
    EXPECT_FALSE(p.flag("wine_hitted")) << "whisky before the ice";
    p.dragSlotOnto(3, "redbox.ihit");
    EXPECT_TRUE(p.flag("cube_hitted"));
    p.wait(1000);
    EXPECT_EQ(p.at("redbox")->currentLabel(), "a2");
    p.dragSlotOnto(2, "redbox.ihit");
    EXPECT_TRUE(p.flag("wine_hitted"));
    EXPECT_TRUE(p.sounds().empty()) << "drops are silent";
}

// ---------------------------------------------------------------- the button panel

TEST(ButtonPanel, ArmsOnlyOnAVisitAfterThePainting) {
    Chess p;
    p.g().go("zoom19");
    p.tap("rahaercopy2_1373.S1");
    EXPECT_EQ(p.heard("click"), 0) << "inert before the painting";
    p.set({"clue_seen5"});
    p.tap("rahaercopy2_1373.S1");
    EXPECT_EQ(p.heard("click"), 0) << "the gate is read when the panel is shown";

    p.g().go("main2");
    p.g().go("zoom19");
    p.sound.clearHistory();
    for (const char* b : {"S1", "S2", "S1"})
        p.tap(std::string("rahaercopy2_1373.") + b);
    EXPECT_EQ(p.heard("click"), 2) << "a wrong press is silent";
    for (const char* b : {"S1", "S2", "S3", "S4", "S5", "S6"})
        p.tap(std::string("rahaercopy2_1373.") + b);
    EXPECT_TRUE(p.flag("puzzlesolved5"));
    // Left during the delay: no lock stays, the next visit offers the reward.
    p.g().go("main2");
    p.wait(1000);
    EXPECT_FALSE(p.data().locked());
    p.g().go("zoom19");
    EXPECT_EQ(p.at("rahaercopy2_1373")->currentFrame(), 11);
    EXPECT_TRUE(p.at("rahaercopy2_1373.pt25")->visible);
}

// ---------------------------------------------------------------- the play cards and the paper

TEST(PlayCards, StayOnOfferSilentlyUntilThePaperIsWhole) {
    Chess p;
    p.put(1, 21);
    p.g().go("zoom23");
    p.examineSlot(1);
    ASSERT_EQ(p.label(), "iner9");
    p.sound.clearHistory();
    p.tap("pt33");
    p.wait(1000);
    EXPECT_FALSE(p.flag("pcard_taken1"));
    EXPECT_TRUE(p.at("pt33")->visible);
    EXPECT_EQ(p.heard("itemcollect"), 0);
    p.set({"allpiece_hitted"});
    p.tap("pt33");
    p.wait(1000);
    EXPECT_TRUE(p.flag("pcard_taken1"));
    EXPECT_EQ(p.heard("itemcollect"), 1);
}

TEST(Paper, TheLastScrapLeavesNoLockAndTheWholeSheetShowsOnTheNextVisit) {
    Chess p;
    p.set({"piece_hitted1", "piece_hitted2", "piece_hitted3"});
    p.put(1, 28);
    p.put(2, 32);
    p.g().go("zoom22");
    p.examineSlot(1);
    ASSERT_EQ(p.label(), "iner8");
    p.dragSlotOnto(2, "pmc.phit");
    EXPECT_TRUE(p.flag("allpiece_hitted"));
    // The last scrap gives the lock back; the next visit shows the whole sheet at once.
    p.wait(1000);
    EXPECT_FALSE(p.data().locked());
    ASSERT_TRUE(p.tap("closeBtn"));
    p.wait(100);
    ASSERT_EQ(p.label(), "zoom22");
    p.examineItem(28);
    ASSERT_EQ(p.label(), "iner8");
    EXPECT_EQ(p.at("pmc")->currentFrame(), 2);
    EXPECT_FALSE(p.data().locked());
}

// ---------------------------------------------------------------- clues

namespace {

// The numbers a clip shows, in the order it draws them.
std::vector<std::string> numbersIn(plat::Clip& clip) {
    std::vector<plat::Stage::StageShape> shapes;
    plat::Stage::collectShapes(clip, shapes, false);
    std::vector<std::string> out;
    for (const plat::Stage::StageShape& s : shapes)
        if (s.shape.kind == plat::ShapeKind::Text && !s.shape.text.empty() &&
            std::all_of(s.shape.text.begin(), s.shape.text.end(),
                        [](char c) { return c >= '0' && c <= '9'; }))
            out.push_back(s.shape.text);
    return out;
}

// Turns each dial of the lock from 1 to the number read for it.
void enter(Chess& p, const std::string& lock, const std::vector<std::string>& code) {
    for (size_t k = 0; k < code.size(); ++k)
        for (int t = 1; t < std::stoi(code[k]); ++t)
            p.tap(lock + ".N" + std::to_string(k + 1));
}

} // namespace

// What a clue shows is what opens its lock: the numbers read off the
// greeting card, the clue paper, the poured glasses and the three flaps
// (red, yellow, blue for the rack's dials in order), entered as a player
// would, solve the lock they are for; the painting's symbols, pressed in its
// order on the buttons that show them, solve the button panel.
TEST(Clues, EachClueOpensItsLock) {
    {
        Chess p;
        p.g().go("zoom27");
        std::vector<std::string> order;
        std::vector<plat::Stage::StageShape> shapes;
        plat::Stage::collectShapes(*p.at("painting"), shapes, false);
        for (const plat::Stage::StageShape& s : shapes)
            if (s.shape.kind == plat::ShapeKind::Picture) order.push_back(s.shape.text);
        ASSERT_EQ(order.size(), 6u);
        p.g().go("zoom19");
        for (const std::string& symbol : order) {
            std::vector<std::string> showing;
            for (int k = 1; k <= 6; ++k) {
                std::string button = "rahaercopy2_1373.S" + std::to_string(k);
                shapes.clear();
                plat::Stage::collectShapes(*p.at(button), shapes, false);
                for (const plat::Stage::StageShape& s : shapes)
                    if (s.shape.kind == plat::ShapeKind::Picture && s.shape.text == symbol)
                        showing.push_back(button);
            }
            ASSERT_EQ(showing.size(), 1u) << symbol << ": one button shows it";
            p.tap(showing.front());
        }
        EXPECT_TRUE(p.flag("puzzlesolved5")) << "the painting's order";
    }
    {
        Chess p;
        p.put(1, 1);
        p.examineSlot(1);
        ASSERT_EQ(p.label(), "iner1");
        std::vector<std::string> code = numbersIn(*p.at("card"));
        ASSERT_EQ(code.size(), 5u);
        ASSERT_TRUE(p.tap("closeBtn"));
        p.wait(100);
        p.g().go("zoom17");
        ASSERT_TRUE(p.tap("raeheatj_1427.mc"));
        p.wait(1000);
        ASSERT_TRUE(p.tap("rshstj_738.mc"));
        p.wait(1000);
        enter(p, "rshstj_738", code);
        EXPECT_TRUE(p.flag("puzzlesolved1")) << "the greeting card's code";
    }
    {
        Chess p;
        p.put(1, 2);
        p.examineSlot(1);
        ASSERT_EQ(p.label(), "iner2");
        std::vector<std::string> code = numbersIn(*p.at("card"));
        ASSERT_TRUE(p.tap("closeBtn"));
        p.wait(100);
        p.g().go("zoom5");
        enter(p, "rahaer_1272", code);
        EXPECT_TRUE(p.flag("puzzlesolved2")) << "the clue paper's code";
    }
    {
        Chess p;
        p.set({"glass_taken1", "glass_taken2", "glass_taken3", "glass_taken4", "brownbottle_hitted"});
        p.put(1, 4);
        p.examineSlot(1);
        ASSERT_EQ(p.label(), "iner3");
        std::vector<std::string> code = numbersIn(*p.at("gmc"));
        ASSERT_TRUE(p.tap("closeBtn"));
        p.wait(100);
        p.g().go("zoom4");
        enter(p, "rahaercopy_1281", code);
        EXPECT_TRUE(p.flag("puzzlesolved3")) << "the glasses' code";
    }
    {
        Chess p;
        p.set({"open3", "open4", "open5"});
        std::vector<std::string> code;
        for (const char* flap : {"zoom2", "zoom11", "zoom31"}) {
            p.g().go(flap);
            for (const char* cls : {"rjtsecopy_1436", "rjtsecopy2_1439", "rjtsecopy3_1441"})
                if (plat::ClipPtr c = p.at(cls))
                    for (const std::string& n : numbersIn(*c))
                        code.push_back(n);
        }
        ASSERT_EQ(code.size(), 3u);
        p.g().go("zoom26");
        enter(p, "arhjaerj_696", code);
        EXPECT_TRUE(p.flag("puzzlesolved4")) << "the flaps' numbers";
    }
}

// ---------------------------------------------------------------- words

// The note beside a pick-up goes with it: once the whisky or the lemon juice is
// taken, its shelf or fridge no longer says it holds one, then or on a later visit.
TEST(Words, ANoteBesideAPickUpGoesWithIt) {
    const struct {
        const char* scene;
        const char* part;
        const char* note;
    } cases[] = {{"zoom15", "ssrtjcopy2_1331.pt15", "A bottle of whisky on the shelf"},
                 {"zoom29", "raejarecopy_1256.pt17", "Lemon juice in the fridge"}};
    for (const auto& k : cases) {
        Chess p;
        p.g().go(k.scene);
        EXPECT_TRUE(p.shows(k.note)) << k.scene;
        ASSERT_TRUE(p.tap(k.part)) << k.part;
        p.wait(1500);
        EXPECT_FALSE(p.shows(k.note)) << k.scene << ": the note stays once its pick-up is taken";
        p.g().go("main1");
        p.g().go(k.scene);
        EXPECT_FALSE(p.shows(k.note)) << k.scene << ": the note comes back on the next visit";
    }
}
