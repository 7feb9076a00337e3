#pragma once
// routeSlide: cars on a board of cells, each moving along one fixed route.
// Behind a cover (a click opens it) the board waits; a click on a car selects it
// (every clicked cell glows), a click on an empty cell among the car's
// destinations sends it: the route is looked up by its key (source number then
// destination number, as text), and the move is refused when any cell of the
// route after the source holds a car. A move glides the car step by step to the
// homes of the route's cells; the cells exchange their frames when the last step
// begins (a one-step route: when it ends), and the board tidies up a while after
// that: input back, the goal test, glows off, every cell home. During a move only
// the board ignores clicks. When every goal cell holds a car the solved flag is
// stored with the level locked, and the board plays its solved run to the reward.
// The cars' places are not stored: every showing starts from the start layout,
// and a move under way when the scene is left dies with the board.

#include "engine/families/staged_clip.h"

#include <string>
#include <vector>

namespace engine {

struct RouteSlideSpec {
    std::string coverFlag;                      // the cover is open
    std::string coverHandler = "movefun";       // the cover part `mc`'s handler
    std::string solvedFlag;                     // the board is solved
    int rows = 4, columns = 3;                  // cells numbered row by row from 1
    std::vector<int> start;                     // frame of each cell: 1 a car, 2 empty
    std::vector<std::vector<int>> destinations; // per cell, where its car may go
    std::vector<std::vector<int>> routes;       // each route: its cells, source first
    std::vector<int> goal;                      // cells that must all hold a car
    std::string cellPrefix = "a";
    std::string handler = "swapfun";
    double stepMs = 200;       // one step of a move
    double tidyMs = 500;       // from the frame exchange to the tidy-up
    double solveDelayMs = 400; // from the solve to the solved run
    int boardFrame = 11;       // "a2"; the cover opens on the frames before it
    int lastFrame = 20;        // the solved run plays up to it
    std::vector<Reward> rewards;
    double cell = 84, gap = 14;
    Look look;
    std::string carEmoji = "🚗";
};

void defineRouteSlide(plat::Library& lib, const std::string& className, RouteSlideSpec def);

// The key of the route from `from` to `to`: "1" and "12" make "112".
std::string routeKey(int from, int to);

} // namespace engine
