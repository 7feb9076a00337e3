#pragma once
// reusableTool: a strip item used on several targets and kept between uses.
// Its drop rule (DropEffect::Keep) hides its slot but keeps it filled; the
// target gives it back (at a frame of its own, or when the level checks), and
// once every use is done it is used up. A give-back acts only while the tool is
// still in the strip, so it never shows a free slot that kept an old picture.

#include "engine/families/drop_rule.h"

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

} // namespace engine
