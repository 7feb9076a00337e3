// The chess room's targets and boards: the roast (cut with the knife), the
// glasses (poured from the brown bottle), the cocktail mixing box (four
// ingredients in recipe order), the torn paper (four scraps), the card table
// (three cards) and the chess board (eight pieces on the back rank). Drops on
// them are tried in drops.cpp.

#include "levels/level04/level.h"

namespace level04 {

using plat::ClipPtr;

namespace {

// A place on a board that shows its piece once its flag is set. Played from
// frame 2 by the drop: it takes the input lock at once and gives it back at
// `unlock`, but on a chess board or card table that has already started its
// own finishing run, the lock stays with the board (which holds it until the
// next scene or its own unlock frame).
void defineBoardSlot(plat::Library& lib, const std::string& cls, const std::string& flag, int unlock,
                     int last, bool yieldsToBoard, plat::DrawFn draw) {
    StagedClipSpec s;
    s.stages = {StageSpec{.flag = flag}};
    s.opening = {.frames = last, .lock = false};
    s.look = {.w = 80, .h = 80, .draw = std::move(draw)};
    s.onFrame = [unlock, yieldsToBoard](GameMc&, Clip& c, int frame) {
        FamilyClip* fc = familyClip(&c);
        if (!fc) return;
        if (frame == 2) fc->takeLock();
        if (frame != unlock || !fc->holdsLock()) return;
        bool boardWaits = !c.parent() || c.parent()->currentFrame() == 1;
        if (!yieldsToBoard || boardWaits)
            fc->giveLock();
        else
            fc->passLock();
    };
    defineStagedClip(lib, cls, std::move(s));
}

// A piece that settles into its place: small and faint during the run, whole at the end.
plat::DrawFn settling(std::string e, double size, double box = 80) {
    return [e, size, box](const Clip& c, Painter& p) {
        int f = c.currentFrame(), last = c.totalFrames();
        if (f == 1) return;
        double t = progress(f, 1, last);
        double s = size * (0.4 + 0.6 * t);
        deco(p.circle(box / 2, box / 2, s / 2 + 4, Color::rgb(0xFFE066, uint8_t(40 + 60 * (1 - t)))));
        emoji(p, (box - s) / 2, (box - s) / 2, s, e);
    };
}

// A hit part: an area the dragged item must meet.
void defineHitArea(plat::Library& lib, const std::string& cls, plat::Rect r, Color fill, Color stroke) {
    engine::defineDropArea(lib, cls, {.area = r, .fill = fill, .stroke = stroke});
}

// ---------------------------------------------------------------- the roast

void defineRoast(plat::Library& lib) {
    lib.define("ewhaer__1361.khit").draw = [](const Clip&, Painter& p) {
        p.ellipse({0, 0, 240, 150}, Color::rgb(0xB8692E), Color::rgb(0x6B3A14), 4);
        for (int k = 0; k < 7; ++k)
            deco(p.line({30 + k * 26.0, 75}, {42 + k * 26.0, 75}, Color::rgb(0xFFF3C4), 3));
        emoji(p, 80, 20, 80, "🍗");
    };
    ReactClipSpec s{.flag = "knife_hitted"};
    s.opening.frames = 41;
    s.opening.rewards = {Reward::of(24, 200, 150, 80)};
    s.children = {{"ewhaer__1361.khit", "khit", 1, 40, 80, 75}};
    s.look = {
        .w = 400, .h = 300, .draw = [](const Clip& c, Painter& p) {
            int f = c.currentFrame();
            art::Decor(p).ellipse({10, 40, 380, 240}, Color::rgb(0xF4F4F0), Color::rgb(0xB0B0A8), 4);
            if (f > 1 && f < 41) {
                double t = progress(f, 1, 41);
                emoji(p, 60 + 220 * t, 60, 70, "🔪");
            } else {
                art::Decor(p).ellipse({80, 75, 240, 150}, Color::rgb(0x8E4A1E), Color::rgb(0x6B3A14), 4);
                art::Decor(p).ellipse({140, 110, 120, 80}, Color::rgb(0x3A1A08), {}, 0);
            }
        }};
    defineReactClip(lib, "ewhaer__1361", s);
}

// ---------------------------------------------------------------- the glasses

void defineGlasses(plat::Library& lib) {
    defineHitArea(lib, "fgf_1429.ghit", {0, 0, 520, 220}, Color::rgb(0xFFFFFF, 12), Color::rgb(0xFFFFFF, 50));
    for (int k = 1; k <= 4; ++k)
        lib.define("fgf_1429.w" + std::to_string(k)).draw = [k](const Clip& c, Painter& p) {
            int f = c.parent() ? c.parent()->currentFrame() : 1;
            // The bottle pours into each glass in turn.
            double t = progress(f, 2 + (k - 1) * 25, 2 + k * 25);
            art::Decor(p).polygon({{0, 0}, {90, 0}, {70, 130}, {20, 130}}, Color::rgb(0xD8EEF7, 60),
                                  Color::rgb(0xD8EEF7), 3);
            if (t > 0) {
                double top = 130 - 110 * t;
                double inset = 20 * (top / 130.0);
                art::Decor(p).polygon({{inset, top}, {90 - inset, top}, {70, 128}, {20, 128}},
                                      Color::rgb(0x8E4A1E), {}, 0);
            }
            // Glass k reads the bar cabinet's dial k.
            const CycleDialSpec& code = barCabinetLock();
            if (f == 103) label(p, {0, 20, 90, 100}, dialSymbol(code, code.answer[size_t(k - 1)]), 64, ink);
        };
    StagedClipSpec s;
    s.stages = {StageSpec{.flag = "brownbottle_hitted"}};
    s.opening.frames = 103;
    s.children = {{"fgf_1429.ghit", "ghit", 1, 102, 20, 60}};
    for (int k = 1; k <= 4; ++k)
        s.children.push_back(
            {"fgf_1429.w" + std::to_string(k), "w" + std::to_string(k), 1, 103, 50 + (k - 1) * 125.0, 110});
    s.onFrame = [](GameMc& g, Clip& c, int) {
        for (int k = 1; k <= 4; ++k)
            if (ClipPtr w = c.child("w" + std::to_string(k)))
                w->visible = g.flag("glass_taken" + std::to_string(k));
    };
    s.look = {.w = 560, .h = 360, .draw = [](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  art::Decor(p).rect({0, 250, 560, 30}, Color::rgb(0x6E7A83), Color::rgb(0x3A444B), 3, 8);
                  for (int k = 0; k < 4; ++k)
                      art::Decor(p).rect({50 + k * 125.0, 110, 90, 130}, {}, Color::rgb(0xFFFFFF, 60), 2, 6);
                  if (f > 1 && f < 103)
                      emoji(p, 40 + 125 * std::min(3, (f - 2) / 25), 10, 80, "🍾");
                  else if (f == 103)
                      label(p, {0, 300, 560, 30}, "The glasses read a code", 18, ink, false);
              }};
    defineStagedClip(lib, "fgf_1429", std::move(s));
}

// ---------------------------------------------------------------- the mixing box

void defineMixingBox(plat::Library& lib) {
    defineHitArea(lib, "areweta_1443.ihit", {0, 0, 240, 60}, Color::rgb(0x1A0E06), gold);
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "cube_hitted", .trigger = Trigger::Drop},
                StageSpec{.frame = 12, .label = "a2", .flag = "wine_hitted", .trigger = Trigger::Drop},
                StageSpec{.frame = 22, .label = "a3", .flag = "juice_hitted", .trigger = Trigger::Drop},
                StageSpec{.frame = 32, .label = "a4", .flag = "sugarsyrup_hitted", .trigger = Trigger::Drop}};
    s.opening.frames = 55;
    s.opening.rewards = {Reward::of(27, 200, 190, 96)};
    s.children = {{"areweta_1443.ihit", "ihit", 1, 54, 80, 60}};
    s.look = {.w = 400, .h = 400, .draw = [](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  const char* ingredients[] = {"🧊", "🥃", "🍋", "🍯"};
                  const int done[] = {12, 22, 32, 55};
                  art::Decor(p).rect({40, 40, 320, 300}, Color::rgb(0xC0392B), Color::rgb(0x6E1A12), 5, 18);
                  if (f >= 55) {
                      art::Decor(p).rect({60, 70, 280, 250}, Color::rgb(0x2A0A06), {}, 0, 12);
                      label(p, {0, 350, 400, 30}, "The box is open", 18, ink, false);
                      return;
                  }
                  for (int k = 0; k < 4; ++k) {
                      double x = 60 + k * 72.0;
                      art::Decor(p).rect({x, 230, 64, 80}, Color::rgb(0x000000, 80), paper, 2, 8);
                      label(p, {x, 232, 64, 22}, std::to_string(k + 1), 18, paper);
                      // A mark fills once its stage's run has begun.
                      int from = k == 0 ? 1 : done[k - 1];
                      if (f > from) emoji(p, x + 8, 256, 48, ingredients[k]);
                  }
                  bool shaking = f != 1 && f != 12 && f != 22 && f != 32;
                  if (shaking) label(p, {0, 0, 400, 30}, "~ shake ~", 20, gold);
              }};
    defineStagedClip(lib, "areweta_1443", std::move(s));
}

// ---------------------------------------------------------------- the torn paper

void definePaper(plat::Library& lib) {
    defineHitArea(lib, "yhyju_1456.phit", {0, 0, 400, 420}, Color::rgb(0xFFFFFF, 8),
                  Color::rgb(0xFFFFFF, 30));
    const char* classes[] = {"REHESREHcopy_1460", "WGAERcopy_1457", "dcv_1458", "edef_1459"};
    const int unlock[] = {13, 11, 13, 11};
    const double at[][2] = {{10, 10}, {290, 10}, {10, 310}, {290, 310}};
    StagedClipSpec s;
    s.stages = {StageSpec{.flag = "allpiece_hitted"}};
    s.opening = {.frames = 2, .lock = false};
    // The whole sheet: any lock left by a scrap's run that never finished goes.
    s.opening.onLast = [](GameMc& g, Clip&) { g.data().enabletrue(); };
    s.children = {{"yhyju_1456.phit", "phit", 1, 1, 0, 0}};
    for (int k = 0; k < 4; ++k) {
        defineBoardSlot(lib, classes[k], "piece_hitted" + std::to_string(k + 1), unlock[k], unlock[k] + 1,
                        false, settling("📃", 96, 100));
        s.children.push_back({classes[k], "p" + std::to_string(k + 1), 1, 1, at[k][0], at[k][1]});
    }
    s.look = {.w = 400, .h = 420, .draw = [](const Clip& c, Painter& p) {
                  if (c.currentFrame() == 2) {
                      art::Decor(p).rect({10, 10, 380, 400}, paper, Color::rgb(0x9C8A66), 3, 4);
                      label(p, {10, 60, 380, 40}, "Pull these cards:", 26, dark);
                      const char* cards[] = {"🃏", "♥️", "♠️", "♦️"};
                      for (int k = 0; k < 4; ++k)
                          emoji(p, 30 + k * 88.0, 140, 76, cards[k]);
                      label(p, {10, 280, 380, 40}, "hearts · spades · diamonds", 22, dark, false);
                      return;
                  }
                  art::Decor(p).rect({100, 110, 200, 200}, paper, Color::rgb(0x9C8A66), 3, 4);
                  emoji(p, 120, 160, 60, "🃏");
                  emoji(p, 190, 170, 44, "♥️");
                  for (int k = 0; k < 3; ++k)
                      deco(p.line({120, 250 + k * 16.0}, {280 - k * 30.0, 250 + k * 16.0},
                                  Color::rgb(0x9C8A66), 3));
                  const double corners[][2] = {{10, 10}, {290, 10}, {10, 310}, {290, 310}};
                  for (auto& q : corners)
                      art::Decor(p).rect({q[0], q[1], 100, 100}, {}, Color::rgb(0xF4EBD6, 120), 2, 4);
              }};
    defineStagedClip(lib, "yhyju_1456", std::move(s));
}

// ---------------------------------------------------------------- the card table

void defineCardTable(plat::Library& lib) {
    defineHitArea(lib, "ARHARH_1288.phit", {0, 0, 400, 170}, Color::rgb(0xFFFFFF, 8),
                  Color::rgb(0xFFFFFF, 30));
    const char* classes[] = {"bj_1292", "rrtt_1291", "yuj_1290"};
    const char* suits[] = {"♥️", "♠️", "♦️"};
    const int unlock[] = {14, 13, 10};
    StagedClipSpec s;
    s.stages = {StageSpec{.flag = "allpcard_hitted"}};
    s.opening = {.frames = 11, .lockFrame = 2, .unlockFrame = 10};
    // The king lies in the drawer that slides out under the cards.
    Reward king = Reward::of(22, 240, 260, 64);
    king.pickUp.lying = true;
    s.opening.rewards = {king};
    s.children = {{"ARHARH_1288.phit", "phit", 1, 1, 40, 40}};
    for (int k = 0; k < 3; ++k) {
        defineBoardSlot(lib, classes[k], "pcard_hitted" + std::to_string(k + 1), unlock[k], unlock[k] + 1,
                        true, [suit = std::string(suits[k])](const Clip& c, Painter& p) {
                            if (c.currentFrame() == 1) return;
                            double t = progress(c.currentFrame(), 1, c.totalFrames());
                            art::Decor(p).rect({0, 0, 90, 130}, Color::rgb(0xF4EBD6, uint8_t(120 + 135 * t)),
                                               Color::rgb(0xFFFFFF), 3, 8);
                            emoji(p, 15, 35, 60, suit);
                        });
        s.children.push_back({classes[k], "p" + std::to_string(k + 1), 1, 11, 75 + k * 125.0, 60});
    }
    s.onFrame = [](GameMc& g, Clip&, int frame) {
        if (frame != 2) return;
        g.visiblefalse(28);
        g.visiblefalse(21);
    };
    s.look = {.w = 480, .h = 320, .draw = [](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  // The table's legs down to the floor, its shadow, then its felt top in its rim.
                  art::Decor d(p);
                  d.shadow(Painter::ellipsePoints({10, 400, 460, 36}), Color::rgb(0x000000, 100), 10);
                  for (double x : {40.0, 420.0}) {
                      d.linear(Painter::corners({x, 300, 22, 118}), {x, 0}, Color::rgb(0x6B4F2A), {x + 22, 0},
                               Color::rgb(0x3B2A16));
                  }
                  d.rect({-6, 310, 492, 24}, Color::rgb(0x5A3E22), Color::rgb(0x3B2A16), 2, 6);
                  d.rect({0, 0, 480, 320}, Color::rgb(0x1E5A34), Color::rgb(0x6B4F2A), 8, 20);
                  const char* faint[] = {"♥", "♠", "♦"};
                  for (int k = 0; k < 3; ++k) {
                      double x = 75 + k * 125.0;
                      art::Decor(p).rect({x, 60, 90, 130}, {}, Color::rgb(0xFFFFFF, 90), 2, 8);
                      label(p, {x, 60, 90, 130}, faint[k], 54, Color::rgb(0xFFFFFF, 60));
                  }
                  if (f > 1) {
                      double t = progress(f, 1, 11);
                      art::Decor(p).rect({140, 220, 200, 80}, Color::rgb(0x1A0E06), brass, 2, 6);
                      if (f < 11)
                          deco(p.circle(240, 125, 150 * t, Color::rgb(0xFFE066, uint8_t(60 * (1 - t)))));
                  }
              }};
    defineStagedClip(lib, "ARHARH_1288", std::move(s));
}

// ---------------------------------------------------------------- the chess board

struct Square {
    const char* hole;
    const char* ghost;
    const char* slot;
    const char* slotClass;
    const char* flag;
    int unlock;
};

// The back rank from a to h: x = 70 + 80 (k - 1), y 240 (board coordinates).
const Square kRank[] = {{"hit5a", "🏰", "c7", "ARJcopy_724", "coin_hitted8", 13},
                        {"hit4", "🐴", "c5", "RAETEScopy_718", "coin_hitted5", 14},
                        {"hit3a", "⛪", "c3", "SRTJRYcopy_722", "coin_hitted4", 15},
                        {"hit2", "👸", "c2", "RAHcopy_720", "coin_hitted2", 15},
                        {"hit1", "🤴", "c1", "RHAREJcopy_721", "coin_hitted1", 15},
                        {"hit3", "⛪", "c4", "RE5Jcopy_719", "coin_hitted3", 12},
                        {"hit4a", "🐴", "c6", "RHESTcopy2_723", "coin_hitted6", 14},
                        {"hit5", "🏰", "c8", "RAHETAJcopy_717", "coin_hitted7", 15}};

void defineChessBoard(plat::Library& lib) {
    StagedClipSpec s;
    s.stages = {StageSpec{.flag = "allcoin_hitted"}};
    // The finishing run keeps input off until the exit door has opened.
    s.opening = {.frames = 95, .lockFrame = 2, .holdLock = true, .goScene = "main1", .keepLock = true};
    for (int k = 0; k < 8; ++k) {
        const Square& sq = kRank[k];
        double cx = 70 + 80 * k, cy = 240;
        std::string holeClass = std::string("RESTcopy_1413.") + sq.hole;
        // A hole is a drawn shape: the dragged piece must meet its pixels.
        // The queen's and the king's outlines carry a ring of their own and
        // their initial, so the two read apart at a glance.
        const bool queen = std::string(sq.hole) == "hit2", king = std::string(sq.hole) == "hit1";
        lib.define(holeClass).draw = [ghost = std::string(sq.ghost), queen, king](const Clip&, Painter& p) {
            p.circle(0, 0, 28, Color::rgb(0x1E140A, 200), brass, 2);
            deco(p.picture({-20, -20, 40, 40}, ghost));
            deco(p.circle(0, 0, 26, Color::rgb(0x1E140A, 90)));
            if (queen || king) {
                Color ring = queen ? Color::rgb(0xE889C0) : gold;
                deco(p.circle(0, 0, 25, {}, ring, 3));
                art::badge(p, 20, -20, 11, queen ? "Q" : "K", ring);
            }
        };
        s.children.push_back({holeClass, sq.hole, 1, 95, cx, cy});
        defineBoardSlot(lib, sq.slotClass, sq.flag, sq.unlock, sq.unlock + 1, true, settling(sq.ghost, 70));
        s.children.push_back({sq.slotClass, sq.slot, 1, 95, cx - 40, cy - 40});
    }
    s.look = {.w = 700, .h = 460, .draw = [](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  double t = f == 1 ? 0 : progress(f, 1, 95);
                  art::Decor(p).rect({0, 0 - 20 * t, 700, 460}, wood, woodDark, 6, 16);
                  for (int r = 0; r < 2; ++r)
                      for (int k = 0; k < 8; ++k)
                          art::Decor(p).rect({30 + k * 80.0, 200 + r * 80.0 - 20 * t, 80, 80},
                                             (k + r) % 2 ? Color::rgb(0x5A3417) : Color::rgb(0xE8D5A8), {}, 0,
                                             0);
                  for (int k = 0; k < 8; ++k) {
                      emoji(p, 45 + k * 80.0, 295 - 20 * t, 50, "♟️");
                      label(p, {30 + k * 80.0, 362 - 20 * t, 80, 24}, std::string(1, char('a' + k)), 16, ink,
                            false);
                  }
                  if (f > 1) {
                      deco(p.circle(350, 240, 60 + 300 * t, Color::rgb(0xFFE066, uint8_t(30 + 60 * t))));
                      label(p, {0, 40, 700, 40}, "The board glows…", 26, gold);
                  }
              }};
    defineStagedClip(lib, "RESTcopy_1413", std::move(s));
}

} // namespace

void defineBoards(plat::Library& lib) {
    defineRoast(lib);
    defineGlasses(lib);
    defineMixingBox(lib);
    definePaper(lib);
    defineCardTable(lib);
    defineChessBoard(lib);
}

} // namespace level04
