// The two turning puzzles. The ring rows puzzleMc on "zoom29": a box that
// opens, takes the two buttons, and then shows twelve tiles in three rows of
// four with five buttons (three turn a row, two swap a pair). The rotating
// groups on "zoom16": a 5 by 5 board of edges, each cell's button turning its
// four edges one step clockwise; it is solved once the five lit edges stand
// where the second paper piece shows them.

#include "levels/level10/level.h"

#include <algorithm>
#include <cstdlib>

namespace level10 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A closed lid seen from above, its emblem in the middle: what the player lifts.
void drawLid(plat::Painter& p, double w, double h, Color colour, const char* emblem) {
    plat::Rect lid{20, 20, w - 40, h - 40};
    p.rect(lid, colour, Color::rgb(0x2A1A10), 3, 14);
    art::Decor d(p);
    d.shadow(plat::Painter::rounded({lid.x + 6, lid.y + 10, lid.w, lid.h}, 14), Color::rgb(0x000000, 90), 10);
    d.linear(plat::Painter::rounded(lid, 14), {0, lid.y}, Color::rgb(0xFFFFFF, 40), {0, lid.bottom()},
             Color::rgb(0x000000, 40));
    d.rect({lid.x + 14, lid.y + 14, lid.w - 28, lid.h - 28}, {}, Color::rgb(0xF5C451, 150), 2, 10);
    double s = std::min(lid.w, lid.h) * 0.35;
    d.picture({lid.x + (lid.w - s) / 2, lid.y + (lid.h - s) / 2, s, s}, emblem);
}

// ---------------------------------------------------------------- ring rows

constexpr double kTile = 70;
const char* const kTileLook[12] = {"🌑", "🌒", "🌓", "🌔", "🌕", "🌖", "🌗", "🌘", "⭐", "☀️", "☁️", "⚡"};
const std::vector<int> kRingGoal = {5, 11, 3, 4, 1, 6, 10, 12, 7, 2, 9, 8};

void defineRingRows(plat::Library& lib) {
    // Either button fills the next free hole: each shows "a button".
    defineReactClip(lib, "dfgrtyh_241", look::socket("button_hitted1", 11, "🔘", 60));
    defineReactClip(lib, "deded_243", look::socket("button_hitted2", 11, "🔘", 60));

    // The goal, printed on the box's lid.
    plat::ClipClass& goal = lib.define("RingGoalCard");
    goal.init = [](Clip& c) { c.mouseEnabled = false; };
    goal.draw = [](const Clip&, plat::Painter& p) {
        art::paper(p, 150, 130, "Goal", {.headingY = 2, .headingH = 20, .headingSize = 14, .corner = 6});
        art::Decor d(p);
        for (int k = 0; k < 12; ++k)
            d.picture({10 + (k % 4) * 33.0, 26 + (k / 4) * 33.0, 30, 30}, kTileLook[kRingGoal[k] - 1]);
    };

    RingRotateSpec s;
    s.solvedFlag = "puzzlesolved8";
    s.before = {
        {.frame = 1, .flag = "open6", .trigger = Trigger::Click, .handler = "movefun5", .caption = "Open"},
        {.frame = 7, .label = "a2", .flag = "allbuttons_hitted", .trigger = Trigger::Drop}};
    s.gameFrame = 8;
    s.gameLabel = "a3";
    s.unlockAtGame = true;
    s.looks = 12;
    for (int k = 1; k <= 12; ++k)
        s.start.push_back(k);
    s.lists = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {2, 8}, {6, 12}};
    for (int k = 1; k <= 12; ++k)
        s.goal.push_back({k, kRingGoal[static_cast<size_t>(k - 1)]});
    for (int k = 0; k < 12; ++k)
        s.piecesAt.push_back({20 + (k % 4) * (kTile + 6), 50 + (k / 4) * (kTile + 6)});
    s.buttonsAt = {{330, 62}, {330, 138}, {330, 214}, {100, 290}, {250, 290}};
    s.pieceDraw = [](const Clip& c, plat::Painter& p) {
        p.rect({0, 0, kTile, kTile}, Color::rgb(0x1E1A2E), Color::rgb(0x8A7AB0), 2, 8);
        int f = c.currentFrame();
        if (f >= 1 && f <= 12) p.picture({8, 8, kTile - 16, kTile - 16}, kTileLook[f - 1]).hit = false;
    };
    s.buttonDraw = [](const Clip& c, plat::Painter& p) {
        static const char* const kText[] = {"", "↻ row 1", "↻ row 2", "↻ row 3", "⇄ 2 · 8", "⇄ 6 · 12"};
        int k = std::atoi(c.name.c_str() + 1);
        p.rect({0, 0, 120, 50}, look::kGold, Color::rgb(0x6B4F2A), 3, 10);
        p.text({0, 0, 120, 50}, k >= 1 && k <= 5 ? kText[k] : "", 18, Color::rgb(0x2A1A0A),
               plat::Align::Center, true)
            .hit = false;
    };
    s.opening = {.frames = 15,
                 .label = "a4",
                 .rewards = {{.pickUp = {.item = 19, .flag = "rotater_taken"}, .x = 200, .y = 140}}};
    s.children = {look::area(lib, "srtjyzrgare_200", "bhit", {100, 80, 300, 120}, DropAreaKind::Bare, 7, 7),
                  {"dfgrtyh_241", "b1", 7, 7, 150, 110},
                  {"deded_243", "b2", 7, 7, 290, 110},
                  {"RingGoalCard", "goal", 8, 8, 470, 60}};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        // Closed, the box's lid (its click part) is all there is to see.
        if (c.currentFrame() == 1 && !fc.atEnd()) return;
        look::board(p, kTileW, kTileH, fc.atEnd(),
                    c.currentFrame() == 8 ? "Turn the rows to match the goal" : "");
    };
    defineRingRotate(lib, "srtjyzrgare_200", s);
    look::clickOn(lib, "srtjyzrgare_200", "mc", 0, [](const Clip&, plat::Painter& p) {
        drawLid(p, kTileW, kTileH, Color::rgb(0x8A3A2E), "🌓");
    });
}

// ---------------------------------------------------------------- rotating groups

constexpr double kEdge = 56, kGridX = 40, kGridY = 50;

// Each button's cell edges: left, top, right, bottom.
const std::vector<std::vector<int>> kGroups = {
    {1, 2, 3, 4},     {3, 5, 6, 7},     {6, 8, 9, 10},    {9, 11, 12, 13},  {12, 14, 15, 16},
    {19, 4, 17, 18},  {17, 7, 20, 21},  {20, 10, 22, 23}, {22, 13, 24, 25}, {24, 16, 26, 27},
    {30, 18, 28, 29}, {28, 21, 31, 32}, {31, 23, 33, 34}, {33, 25, 35, 36}, {35, 27, 37, 38},
    {41, 29, 39, 40}, {39, 32, 42, 43}, {42, 34, 44, 45}, {44, 36, 46, 47}, {46, 38, 48, 49},
    {50, 40, 51, 52}, {51, 43, 53, 54}, {53, 45, 55, 56}, {55, 47, 57, 58}, {57, 49, 59, 60}};
const int kLitAtStart[] = {6, 16, 31, 48, 56};

} // namespace

std::vector<EdgePlace> edgePlaces() {
    std::vector<EdgePlace> out(61);
    for (size_t k = 0; k < kGroups.size(); ++k) {
        int row = static_cast<int>(k) / 5, col = static_cast<int>(k) % 5;
        const std::vector<int>& g = kGroups[k];
        out[static_cast<size_t>(g[0])] = {col, row, true};
        out[static_cast<size_t>(g[1])] = {col, row, false};
        out[static_cast<size_t>(g[2])] = {col + 1, row, true};
        out[static_cast<size_t>(g[3])] = {col, row + 1, false};
    }
    return out;
}

namespace {

void drawEdge(plat::Painter& p, bool lit, bool upright) {
    Color c = lit ? look::kGold : Color::rgb(0x3A3450);
    if (upright)
        p.rect({-5, 4, 10, kEdge - 8}, c, Color::rgb(0x000000, 80), 1, 4);
    else
        p.rect({4, -5, kEdge - 8, 10}, c, Color::rgb(0x000000, 80), 1, 4);
}

void defineGroups(plat::Library& lib) {
    static const std::vector<EdgePlace> places = edgePlaces();
    RingRotateSpec s;
    s.solvedFlag = "puzzlesolved5";
    s.before = {
        {.frame = 1, .flag = "open4", .trigger = Trigger::Click, .handler = "movefun4", .caption = "Open"}};
    s.gameFrame = 10;
    s.gameLabel = "a2";
    s.looks = 2;
    s.start.assign(60, 2);
    for (int k : kLitAtStart)
        s.start[static_cast<size_t>(k - 1)] = 1;
    s.lists = kGroups;
    for (int k : {5, 9, 29, 45, 60})
        s.goal.push_back({k, 1});
    s.gates = {"clue_seen5"};
    s.usedItems = {13};
    for (int k = 1; k <= 60; ++k)
        s.piecesAt.push_back({kGridX + places[static_cast<size_t>(k)].gx * kEdge,
                              kGridY + places[static_cast<size_t>(k)].gy * kEdge});
    for (int k = 0; k < 25; ++k)
        s.buttonsAt.push_back(
            {kGridX + (k % 5) * kEdge + kEdge / 2 - 14, kGridY + (k / 5) * kEdge + kEdge / 2 - 14});
    s.pieceDraw = [](const Clip& c, plat::Painter& p) {
        int k = std::atoi(c.name.c_str() + 1);
        bool upright = k >= 1 && k <= 60 && places[static_cast<size_t>(k)].upright;
        drawEdge(p, c.currentFrame() == 1, upright);
    };
    s.buttonDraw = [](const Clip&, plat::Painter& p) {
        p.circle(14, 14, 13, Color::rgb(0x6B4F2A), look::kGold, 2);
        p.text({0, 0, 28, 28}, "↻", 16, look::kInk, plat::Align::Center, true).hit = false;
    };
    s.opening = {.frames = 19,
                 .rewards = {{.pickUp = {.item = 14, .flag = "sdrive_taken"}, .x = 160, .y = 140}}};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        if (c.currentFrame() == 1 && !fc.atEnd()) return;
        look::board(p, kWheelW, kWheelH, fc.atEnd(),
                    c.currentFrame() == 10 ? "Light the edges of the torn paper" : "");
    };
    defineRingRotate(lib, "raehsrt_72", s);
    look::clickOn(lib, "raehsrt_72", "mc", 0, [](const Clip&, plat::Painter& p) {
        drawLid(p, kWheelW, kWheelH, Color::rgb(0x5A4A7A), "⚙️");
    });
}

} // namespace

void defineRings(LevelConfig&, plat::Library& lib) {
    defineRingRows(lib);
    defineGroups(lib);
}

} // namespace level10
