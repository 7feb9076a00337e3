// The three boards: the car park (four cars to the third column along fixed
// routes), the matchsticks (take three, lay three), and the nut holder (four
// bolts, four nuts to tighten).

#include "levels/level11/level.h"

namespace level11 {

using namespace engine;
using plat::Clip;
using plat::Color;

std::vector<StickPlace> stickPlaces() {
    // Three figures of seven bars, numbered as each figure's own round:
    // figure 1: top, upper left, lower left, bottom, lower right, upper right, middle;
    // figure 2: upper right, lower right, top, upper left, middle, bottom, lower left;
    // figure 3: top, upper right, lower right, bottom, lower left, middle, upper left.
    enum Bar { Top, UpperLeft, LowerLeft, Bottom, LowerRight, UpperRight, Middle };
    const std::vector<std::vector<Bar>> order = {
        {Top, UpperLeft, LowerLeft, Bottom, LowerRight, UpperRight, Middle},
        {UpperRight, LowerRight, Top, UpperLeft, Middle, Bottom, LowerLeft},
        {Top, UpperRight, LowerRight, Bottom, LowerLeft, Middle, UpperLeft}};
    constexpr double S = 80, L = 60, T = 10, apart = 150, left = 40, top = 60;
    std::vector<StickPlace> out;
    for (size_t fig = 0; fig < order.size(); ++fig) {
        double ox = left + static_cast<double>(fig) * apart, oy = top;
        for (Bar b : order[fig]) {
            double m = (S - L) / 2;
            switch (b) {
            case Top:
                out.push_back({ox + m, oy - T / 2, false});
                break;
            case Middle:
                out.push_back({ox + m, oy + S - T / 2, false});
                break;
            case Bottom:
                out.push_back({ox + m, oy + 2 * S - T / 2, false});
                break;
            case UpperLeft:
                out.push_back({ox - T / 2, oy + m, true});
                break;
            case LowerLeft:
                out.push_back({ox - T / 2, oy + S + m, true});
                break;
            case UpperRight:
                out.push_back({ox + S - T / 2, oy + m, true});
                break;
            case LowerRight:
                out.push_back({ox + S - T / 2, oy + S + m, true});
                break;
            }
        }
    }
    return out;
}

void defineBoards(plat::Library& lib) {
    // ---- the car park
    RouteSlideSpec cars;
    cars.coverFlag = "open14";
    cars.coverHandler = "movefun14";
    cars.solvedFlag = "puzzlesolved9";
    cars.start = {1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2};
    cars.destinations = {{2, 3}, {1, 3}, {2, 1}, {5, 6},   {4, 6},   {4, 5},
                         {8, 9}, {7, 9}, {7, 8}, {11, 12}, {10, 12}, {10, 11}};
    cars.routes = {{1, 4, 7, 10, 11, 8, 5, 2},
                   {1, 4, 7, 10, 11, 12, 9, 6, 3},
                   {2, 5, 8, 11, 10, 7, 4, 1},
                   {2, 5, 8, 11, 12, 9, 6, 3},
                   {3, 6, 9, 12, 11, 10, 7, 4, 1},
                   {3, 6, 9, 12, 11, 8, 5, 2},
                   {4, 7, 10, 11, 8, 5},
                   {4, 7, 10, 11, 12, 9, 6},
                   {5, 8, 11, 10, 7, 4},
                   {5, 8, 11, 12, 9, 6},
                   {6, 9, 12, 11, 10, 7, 4},
                   {6, 9, 12, 11, 8, 5},
                   {7, 10, 11, 8},
                   {7, 10, 11, 12, 9},
                   {8, 11, 10, 7},
                   {8, 11, 12, 9},
                   {9, 12, 11, 10, 7},
                   {9, 12, 11, 8},
                   {10, 11},
                   {10, 11, 12},
                   {11, 10},
                   {11, 12},
                   {12, 11, 10},
                   {12, 11}};
    cars.goal = {3, 6, 9, 12};
    cars.rewards = {{.pickUp = {.item = 27, .flag = "button_taken4", .size = 90}, .x = 120, .y = 200}};
    // The board is as tall as the wall: the green bays tell the goal without words under it.
    cars.look = {.w = 360, .h = 480, .emoji = "🅿️"};
    defineRouteSlide(lib, "Symbol41_20", cars);

    // ---- the matchsticks
    MatchsticksSpec sticks;
    sticks.coverFlag = "open13";
    sticks.coverHandler = "movefun13";
    sticks.gate = "open12";
    sticks.solvedFlag = "puzzlesolved8";
    sticks.slots = stickPlaces();
    sticks.start = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    sticks.goal = kStickGoal;
    sticks.usedItems = {22};
    sticks.rewards = {{.pickUp = {.item = 24, .flag = "metalglue_taken", .size = 90}, .x = 200, .y = 100}};
    sticks.tray = {520, 80};
    sticks.resetAt = {510, 250};
    sticks.hintAt = {40, 270};
    sticks.look = {.w = 640, .h = 320, .caption = "Make the figure on the scroll", .emoji = "🔥"};
    defineMatchsticks(lib, "Symbol4_305", sticks);

    // ---- the nut holder
    NutTightenSpec nuts;
    nuts.places = {{"Symbol20_200", "bolt_hitted1", "nut_click1"},
                   {"cfbfdhdfg_202", "bolt_hitted2", "nut_click2"},
                   {"Symbol20copy_203", "bolt_hitted3", "nut_click3"},
                   {"ferge_204", "bolt_hitted4", "nut_click4"}};
    nuts.groupFlag = "allnut_click";
    nuts.opening = {
        .frames = 8,
        .rewards = {{.pickUp = {.item = 8, .flag = "brokenkey_taken1", .size = 90}, .x = 120, .y = 40},
                    {.pickUp = {.item = 9, .flag = "button_taken1", .size = 90}, .x = 320, .y = 40}}};
    nuts.look = {
        .w = 560, .h = 320, .caption = "Four bolts, then tighten each nut", .emoji = "🔩", .openEmoji = "📭"};
    // The four holes the bolts go in.
    defineDropArea(lib, "Symbol17_194.bhit",
                   {.area = {0, 0, 240, 90}, .kind = DropAreaKind::Hole, .count = 4});
    nuts.children = {{"Symbol17_194.bhit", "bhit", 1, 1, 300, 20}};
    defineNutTighten(lib, "Symbol17_194", nuts);
}

} // namespace level11
