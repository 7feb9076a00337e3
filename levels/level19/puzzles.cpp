// Level 19's puzzles and props: seven dial locks, the blood-group keypad, the
// thirteen-tile slide with the opening of the third room, the two bulb boards,
// the gold board, four targets and the pick-ups found in close-ups.

#include "levels/level19/level.h"

#include <map>

namespace level19 {

using namespace engine;

namespace {

// A dial lock: dials N1.. that stop at their last number, a click on each, the
// test after every click, the opening 400 ms after the solve.
CycleDialSpec dials(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                    std::vector<int> used, std::vector<int> rewards, int last, LockBody body) {
    CycleDialSpec s{.solvedFlag = std::move(solved),
                    .symbols = countingSymbols(12),
                    .answer = std::move(answer),
                    .gates = std::move(gates),
                    .usedItems = std::move(used),
                    .opening = {.frames = last},
                    .look = {.w = 420, .h = 170, .caption = "", .emoji = "🔒", .openEmoji = "🔓"},
                    .dialSize = 72,
                    .body = body};
    double x = 40;
    for (int item : rewards) {
        s.opening.rewards.push_back(Reward::of(item, x, 40));
        x += 110;
    }
    return s;
}

// A target of one drop: it plays once and offers its rewards on its last frame.
struct Target {
    const char* cls;
    const char* flag;
    const char* hit;
    int last;
    std::vector<int> rewards;
    const char* piece; // a kind the library lacks stands as `emoji`
    const char* emoji;
    DropAreaKind spot;
};

} // namespace

const CycleDialSpec& dialLock(const std::string& name) {
    static const std::map<std::string, CycleDialSpec> locks = {
        {"lock1", dials("puzzlesolved1", {6, 8}, {}, {}, {1, 2}, 23, LockBody::Keypad)},
        {"lock2", dials("puzzlesolved2", {8, 6, 5, 4}, {"clue_seen2"}, {}, {3, 4}, 24, LockBody::Padlock)},
        {"lock4", dials("puzzlesolved4", {8, 6, 4}, {"clue_seen4"}, {}, {10}, 15, LockBody::Padlock)},
        {"lock6", dials("puzzlesolved6", {4, 5, 6, 8}, {"allabulb_hitted"}, {}, {5}, 25, LockBody::SafeDial)},
        {"lock7",
         dials("puzzlesolved7", {7, 8, 12, 9}, {"allbbulb_hitted"}, {}, {6}, 25, LockBody::SafeDial)},
        {"lock9", dials("puzzlesolved9", {7, 8, 9, 10}, {"clue_seen9"}, {}, {}, 34, LockBody::Keypad)},
        {"lock8",
         dials("puzzlesolved8", {6, 8, 5, 10}, {"puzzlesolved9"}, {28}, {31}, 30, LockBody::Padlock)},
    };
    return locks.at(name);
}

const std::string& keypadAnswer() {
    static const std::string answer = "A+";
    return answer;
}

const std::vector<int>& slideGoal() {
    static const std::vector<int> goal = {1, 1, 1, 1, 1, 2, 4, 3, 2, 3, 2, 2, 3};
    return goal;
}

const std::vector<std::string>& slideSymbols() {
    static const std::vector<std::string> symbols = {"🚂", "🚃", "🚉", ""};
    return symbols;
}

const std::vector<plat::Point>& slideLattice() {
    static const std::vector<plat::Point> at = {{0, 0}, {3, 0}, {6, 0}, {2, 2}, {4, 2}, {0, 3}, {3, 3},
                                                {6, 3}, {2, 4}, {4, 4}, {0, 6}, {3, 6}, {6, 6}};
    return at;
}

const std::vector<kit::ScenePickUp>& scenePickUps() {
    static const std::vector<kit::ScenePickUp> list = [] {
        std::vector<kit::ScenePickUp> out;
        for (int item : {7, 11, 13, 18, 21, 22, 23, 24, 25, 26, 27})
            out.push_back({.item = item,
                           .holderClass = "pick" + std::to_string(item),
                           .copyClass = "pick" + std::to_string(item) + "Copy",
                           .size = 96});
        out.push_back({.item = 30, .holderClass = "pick30", .size = 110});
        return out;
    }();
    return list;
}

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(scenePickUps(), item);
}

void definePuzzles(LevelConfig& c, plat::Library& lib) {
    for (const kit::ScenePickUp& p : scenePickUps())
        kit::defineScenePickUp(lib, p);

    for (const char* name : {"lock1", "lock2", "lock4", "lock6", "lock7", "lock9", "lock8"})
        defineCycleDial(lib, std::string("dial") + name, dialLock(name));

    // The blood-group keypad: six keys, OK, the field "txt".
    defineTextEntry(
        lib, "bloodPad",
        {.solvedFlag = "puzzlesolved5",
         .keys = numberedKeys("a", {"A", "B", "O", "AB", "-", "+"}),
         .answer = keypadAnswer(),
         .gates = {"clue_seen5"},
         .opening = {.frames = 25,
                     .unlockFrame = 24,
                     .rewards = {Reward::of(16, 60, 60), Reward::of(17, 200, 60)}},
         .look = {
             .w = 300, .h = 300, .caption = "Blood bank keypad", .emoji = "⌨️", .openEmoji = "🩸"}});

    // The thirteen-tile slide: the blank moves along the tracks of the neighbour table.
    SlideTilesSpec slide;
    slide.solvedFlag = "puzzlesolved3";
    slide.holder = "";
    slide.tilePrefix = "M";
    // Where each tile stands on a five-by-five lattice (tile 7 in the middle).
    constexpr double kStep = 68, kPad = 20, kTile = 60;
    for (const plat::Point& at : slideLattice())
        slide.cells.push_back({kPad + at.x * kStep, kPad + at.y * kStep});
    slide.start = {1, 4, 1, 1, 1, 1, 3, 2, 2, 3, 2, 2, 3};
    slide.goal = slideGoal();
    slide.neighbours = {{11, 3},       {6, 8, 4, 5},  {1, 13},        {6, 2, 7, 5, 9},   {7, 8, 2, 4, 10},
                        {4, 9, 2, 12}, {4, 5, 9, 10}, {10, 5, 2, 12}, {12, 6, 7, 4, 10}, {12, 7, 8, 5, 9},
                        {1, 13},       {9, 10, 6, 8}, {3, 11}};
    slide.blankFrame = 4;
    slide.symbols = slideSymbols();
    slide.tile = kTile;
    slide.glideMs = 200;
    slide.pairGlide = false;
    slide.glowBlur = 5;
    slide.settleMs = 10;
    slide.gates = {"clue_seen3"};
    slide.solveDelayMs = 400;
    slide.solvedScene = "main3";
    slide.opening = {.frames = 2, .lock = false};
    double side = 2 * kPad + 6 * kStep + slide.tile;
    slide.look = {
        .w = side,
        .h = side,
        .caption = "Tap a wagon beside the empty track",
        .draw = [cells = slide.cells, links = slide.neighbours, side](const plat::Clip&, plat::Painter& p) {
            look::Decor d(p);
            d.rect({0, 0, side, side}, look::kWood, look::kWoodEdge, 4, 12);
            // The tracks between neighbouring tiles: the ways a wagon can move. The
            // corner tiles only ever swap among themselves, where no blank comes: no track.
            auto corner = [](size_t k) { return k == 0 || k == 2 || k == 10 || k == 12; };
            for (size_t a = 0; a < links.size(); ++a)
                for (int b : links[a]) {
                    size_t k = static_cast<size_t>(b - 1);
                    if (corner(a) && corner(k)) continue;
                    plat::Point from = cells[a], to = cells[k];
                    double h = kTile / 2;
                    d.line({from.x + h, from.y + h}, {to.x + h, to.y + h}, look::kMetalEdge, 6);
                }
            look::caption(p, side, side, "Tap a wagon beside the empty track");
        }};
    defineSlideTiles(lib, "slideBoard", slide);

    // The opening of the third room: it plays once after the slide, uncovering two ways on.
    // The sliding wall: panelled and shut, then slid aside on the way to the back
    // office and the lamp room's hatch beside it.
    auto opening = [](plat::Painter& p, double w, double h, plat::Color far) {
        p.linear(plat::Painter::corners({0, 0, w, h}), {0, 0}, plat::Color::rgb(0x0A0806), {0, h}, far);
        p.rect({0, 0, w, h}, {}, plat::Color::rgb(0x5A4A3A), 4).hit = false;
    };
    plat::ClipClass& way4 = lib.define("wallMc.main4");
    way4.init = [](plat::Clip& k) { k.buttonMode = true; };
    way4.draw = [opening](const plat::Clip&, plat::Painter& p) {
        opening(p, 150, 215, plat::Color::rgb(0x4A4A52));
    };
    plat::ClipClass& way5 = lib.define("wallMc.zoom5");
    way5.init = [](plat::Clip& k) { k.buttonMode = true; };
    way5.draw = [opening](const plat::Clip&, plat::Painter& p) {
        opening(p, 150, 120, plat::Color::rgb(0x8A6A2A));
        p.circle(75, 40, 14, plat::Color::rgb(0xF2D27A)).hit = false;
    };
    defineReactClip(lib, "wallMc",
                    {.flag = "puzzlesolved3",
                     .opening = {.frames = 30, .replayOnEntry = true, .animOverFlag = "anim_over1"},
                     .look = {.w = kWallBox.w,
                              .h = kWallBox.h,
                              .caption = "",
                              .draw =
                                  [](const plat::Clip& c, plat::Painter& p) {
                                      // The panels slide to the right as the wall opens.
                                      const double w = kWallBox.w, h = kWallBox.h;
                                      double off = (c.currentFrame() - 1) / 29.0 * w;
                                      p.rect({0, 0, w, h}, plat::Color::rgb(0x000000, 1)).hit = true;
                                      look::Decor d(p);
                                      for (int k = 0; k < 4; ++k) {
                                          double x = k * w / 4 + off;
                                          if (x >= w) continue;
                                          d.rect({x + 4, 4, std::min(w / 4 - 8, w - x - 8), h - 8},
                                                 plat::Color::rgb(0x8A6A4A), plat::Color::rgb(0x5A3E28), 3,
                                                 4);
                                      }
                                  }},
                     .children = {{"wallMc.main4", "main4", 30, 30, 40, kWallBox.h - 215},
                                  {"wallMc.zoom5", "zoom5", 30, 30, 220, 60}}});

    // The bulb boards: each bulb has its own place; the full board lights up 300 ms later.
    struct BulbBoard {
        const char* cls;
        const char* scene;
        const char* inst;
        const char* hit;
        const char* prefix;
        std::vector<std::vector<std::string>> places;
        const char* group;
        const char* caption;
        const char* clue; // the lit board's code
    };
    const BulbBoard boards[] = {
        {"bulbBoardA",
         "zoom21",
         "abmc",
         "ahit",
         "abulb_hitted",
         {{"i3"}, {"i14"}, {"i10"}},
         "allabulb_hitted",
         "",
         "boardClueA"},
        {"bulbBoardB",
         "zoom22",
         "bbmc",
         "bhit",
         "bbulb_hitted",
         {{"i12"}, {"i1"}, {"i19"}},
         "allbbulb_hitted",
         "",
         "boardClueB"},
    };
    defineDropArea(lib, "bulbSockets", {.area = {0, 0, 240, 90}, .kind = DropAreaKind::Socket, .count = 3});
    for (const BulbBoard& b : boards)
        addSlotSet(c, lib, b.cls,
                   {.scene = b.scene,
                    .holder = b.inst,
                    .hitPart = b.hit,
                    .flagPrefix = b.prefix,
                    .count = 3,
                    .choice = PlaceChoice::Fixed,
                    .fixed = b.places,
                    .groupFlag = b.group,
                    .completion = SetCompletion::StopLater,
                    .delayMs = 300,
                    .stopFrame = 2,
                    .partPrefix = "b",
                    .opening = {.frames = 2, .lock = false},
                    .look = {.w = 460, .h = 300, .caption = b.caption, .emoji = "🔌", .openEmoji = ""},
                    .placeSize = 64,
                    .children = {{"bulbSockets", b.hit, 1, 1, 110, 110}, {b.clue, "code", 2, 2, 20, 14}}});

    // The gold board: any gold fills the lowest free place; the full board opens 300 ms later.
    std::vector<std::string> golds;
    for (int k : {2, 4, 5, 9, 15, 16, 20, 21, 22, 23, 24, 25, 26, 27})
        golds.push_back("i" + std::to_string(k));
    defineDropArea(lib, "goldTray", {.area = {0, 0, 560, 90}, .kind = DropAreaKind::Slot});
    addSlotSet(c, lib, "goldBoard",
               {.scene = "zoom30",
                .holder = "gmc",
                .hitPart = "ghit",
                .flagPrefix = "gold_hitted",
                .count = 14,
                .choice = PlaceChoice::NextFree,
                .items = golds,
                .groupFlag = "allgold_hitted",
                .completion = SetCompletion::PlayLater,
                .delayMs = 300,
                .partPrefix = "g",
                .opening = {.frames = 30, .rewards = {Reward::of(28, 300, 60), Reward::of(29, 460, 60)}},
                .look = {.w = 880, .h = 300, .caption = "Fourteen bars", .emoji = "", .openEmoji = ""},
                .placeSize = 50,
                .children = {{"goldTray", "ghit", 1, 1, 160, 100}}});

    // The four targets of one drop each.
    const Target targets[] = {
        {"gemTarget", "gem_hitted", "ghit", 29, {8, 9}, "display", "", DropAreaKind::Socket},
        {"hammerTarget", "hammer_hitted", "hhit", 40, {12}, "glasscabinet", "", DropAreaKind::Bare},
        {"weaponTarget", "arrow_hitted", "ahit", 19, {14, 15}, "dartboard", "🎯", DropAreaKind::Bare},
        {"coinTarget", "coin_hitted", "chit", 70, {19, 20}, "ticketmachine", "🏧", DropAreaKind::Slot},
    };
    for (const Target& t : targets) {
        // Drawn as the piece it is (the library's, or its pictogram standing),
        // the place that takes the item in its middle.
        plat::Rect box = nearOf(t.piece);
        std::string spot = std::string(t.cls) + ".spot";
        defineDropArea(lib, spot, {.area = {0, 0, 100, 80}, .kind = t.spot});
        ReactClipSpec s{.flag = t.flag,
                        .opening = {.frames = t.last},
                        .look = {.w = box.w,
                                 .h = box.h,
                                 .caption = "",
                                 .emoji = t.emoji,
                                 .openEmoji = t.emoji,
                                 .piece = t.piece},
                        .children = {{spot, t.hit, 1, 1, box.w / 2 - 50, box.h * 0.45 - 40}}};
        double x = 40;
        for (int item : t.rewards) {
            s.opening.rewards.push_back(Reward::of(item, x, 80));
            x += 140;
        }
        defineReactClip(lib, t.cls, s);
    }
}

} // namespace level19
