#pragma once
// cycleDial: a lock of dials. Each click moves a dial to its next symbol (at
// the last one it stays, or wraps to the first); after the click the lock tests
// every dial against its answer and every gate flag, read at that moment. On a
// match the used-up items leave the strip (before or after the flag, as the
// instance says), the solved flag is set and stored, the dials stop listening,
// and after the delay (300 or 400 ms, owned by the lock) the opening plays.
// Every showing starts the dials on their first symbol; a solved lock shows its
// open end state at once. Each dial shows its symbol from the instance's table
// (digits by default), so a clue can show the answer in the same symbols.
// Forms: dials that are clicked, or stepper buttons that move another part; a
// lock tested only on its OK button; a chained lock that shows one dial at a
// time; stages before the dials (a lid, a board) come first; further answer
// stages (their own dials, answer, gates and handler on a stop of their own)
// follow the first, each reached by the run of the one before.

#include "engine/families/lock_look.h"
#include "engine/families/staged_clip.h"

namespace engine {

// A further answer stage of one lock. Its dials (prefix + 1..) stand on its own
// stop, each on its first symbol when the stop is reached; solving it stores its
// flag, removes its handlers and its used-up items and, after the lock's delay,
// plays on to the next stage or through the opening.
struct DialStage {
    std::string solvedFlag;
    int frame = 0;     // its stop
    std::string label; // its label ("a2")
    std::vector<int> answer;
    std::vector<std::string> gates;
    std::vector<int> usedItems;
    std::string handler = "clickFun2x";
};

struct CycleDialSpec {
    std::string solvedFlag;
    int dials = 0;                    // 0: one dial for each entry of the answer
    std::string dialPrefix = "N";     // the clicked parts N1..; "s", "L"
    int positions = 10;               // frames of a dial
    std::vector<std::string> symbols; // frame f shows symbols[f - 1]; empty: digits 0, 1, 2...
    std::vector<int> answer;          // the frame of each dial (1-based); 0: that dial is never tested
    bool wrap = false;
    std::string handler = "clickFun2";
    std::string sound = "click"; // on every dial click, also one that does not move; "": silent
    std::vector<std::string> gates;
    bool gatesFirst = false;    // the comparison runs only while the gates hold
    std::vector<int> usedItems; // leave the strip on the solve, in order
    bool itemsBeforeFlag = true;
    double delayMs = 400;
    bool lockAtSolve = false;      // input goes off at the solve, before the delay
    bool finishAtOnce = false;     // after the delay the lock goes to its last frame, with no run
    std::string okButton;          // dial clicks only move; this part tests (silently)
    bool dialCursor = true;        // the clicked parts show the hand cursor
    std::string stepperPrefix;     // the clicked parts are buttons; these parts (n1.., B1..) show the symbols
    bool chained = false;          // one dial shown at a time; each right dial shows the next
    int dialFrame = 1;             // the stop where the dials stand
    std::string dialLabel;         // its label ("a2", "a3"), if it has one
    bool unlockAtDials = false;    // the dial stop gives the level's input back (a cut-short run before it)
    std::vector<StageSpec> before; // stops before the dials
    std::vector<DialStage> after;  // answer stages after the first, in order
    // Chained: a dial that comes into view already at its answer is right at once and
    // shows the next in turn (a dial whose answer is its first symbol).
    bool passShownRight = false;
    Opening opening;
    // Opened, the lock is captioned with `openCaption`, or without one, its caption alone ("Open"
    // on a plain panel with no caption).
    Look look = {.emoji = "🔒", .openEmoji = "🔓"};
    std::vector<plat::Placement> children;
    double dialSize = 70;
    int dialColumns = 0; // dials per row (a grid of cells); 0: one row
    // Draws a dial (it knows its instance name and frame); empty: its symbol on a round face.
    plat::DrawFn dialDraw;
    // The lock drawn as a padlock with its tumblers, a keypad panel with its lit
    // cells or a safe's door with its dials, each dial showing its symbol; Panel:
    // the plain panel with the lock's emoji and round dial faces.
    LockBody body = LockBody::Panel;
};

void defineCycleDial(plat::Library& lib, const std::string& className, CycleDialSpec def);

// The symbol a dial shows on frame f.
std::string dialSymbol(const CycleDialSpec& def, int frame);
// The answer in the dial's own symbols, for the clue that stands for it.
std::string dialAnswerText(const CycleDialSpec& def);
// Dial symbols that count from 1: "1", "2", ..., `last`.
std::vector<std::string> countingSymbols(int last);

} // namespace engine
