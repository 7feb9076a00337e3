#pragma once
// reusableTool: a strip item used on several targets and kept between uses.
// Its drop rule (DropEffect::Keep) hides its slot but keeps it filled; the
// target gives it back (at a frame of its own, or when the level checks), and
// once every use is done it is used up. A give-back acts only while the tool is
// still in the strip, so it never shows a free slot that kept an old picture.

#include "engine/families/drop_rule.h"
#include "engine/families/staged_clip.h"

#include <string>
#include <vector>

namespace engine {

class GameMc;

struct ReusableToolSpec {
    int item = 1;
    std::vector<std::string> useFlags; // one a use; all set: the tool is used up
};

// The tool's slot shows again, if the strip still holds it.
void giveToolBack(GameMc& g, int item);
// All uses done: the tool leaves the strip; else it comes back.
void checkTool(GameMc& g, const ReusableToolSpec& tool);
// The strip holds the item (shown or hidden).
bool holdsItem(const GameMc& g, int item);

// The drop rule of one use: keeps the tool, sets the use flag, plays the target.
DropRuleSpec toolUse(const ReusableToolSpec& tool, std::string scene, std::string target,
                     std::string useFlag);

// A target that borrows the tool again and again. Frame 1 takes the tool (its drop
// rule sets `placedFlag` and plays it from frame 2); the run puts it in place and
// stops at `waitFrame`, where a click on `part` clears `placedFlag`, plays "click"
// and plays on; the tool comes back on `returnFrame` (only while the strip still
// holds it), the lock goes on the frame before the last, and the last frame sets
// `clueFlag` and rewinds to frame 1, ready for the tool again. A showing with
// `placedFlag` set stands at `waitFrame`, the click armed, with no lock.
struct ToolTargetSpec {
    int tool = 1;
    std::string placedFlag;
    std::string clueFlag;
    int waitFrame = 6;
    std::string waitLabel = "a2";
    std::string part = "maxMc";
    std::string handler = "maxFun";
    int returnFrame = 0;
    int frames = 20;
    Look look;
    std::vector<plat::Placement> children;
};

void defineToolTarget(plat::Library& lib, const std::string& className, ToolTargetSpec def);

// A target the tool is used on again and again, each use a whole run (a pot the
// tool reads, a cup it measures). Its drop rule keeps the tool (DropEffect::Keep)
// and plays it from frame 2, which takes the input lock; `giveBackFrame` gives
// the input back and shows the tool again (only while the strip holds it); the
// last frame sets `clueFlag`, if any, and rewinds to frame 1, ready again. It
// has no end state of its own: every showing starts at frame 1.
struct ToolDipSpec {
    int tool = 1;
    int frames = 20;       // the last frame
    int giveBackFrame = 0; // 0: the one before the last
    std::string clueFlag;
    Look look;
    std::vector<plat::Placement> children;
};

void defineToolDip(plat::Library& lib, const std::string& className, ToolDipSpec def);

} // namespace engine
