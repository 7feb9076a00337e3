#include "engine/families/reusable_tool.h"

#include "engine/game_mc.h"

namespace engine {

bool holdsItem(const GameMc& g, int item) {
    for (int n = 1; n <= kSlots; ++n)
        if (g.placed[static_cast<size_t>(n)] && g.slotItem(n) == item) return true;
    return false;
}

void giveToolBack(GameMc& g, int item) {
    if (holdsItem(g, item)) g.visibletrue(item);
}

void checkTool(GameMc& g, const ReusableToolSpec& tool) {
    if (!holdsItem(g, tool.item)) return;
    for (const std::string& f : tool.useFlags)
        if (!g.flag(f)) {
            g.visibletrue(tool.item);
            return;
        }
    g.visiblefalse(tool.item);
}

DropRuleSpec toolUse(const ReusableToolSpec& tool, std::string scene, std::string target,
                     std::string useFlag) {
    DropRuleSpec s;
    s.scene = std::move(scene);
    s.items = {"i" + std::to_string(tool.item)};
    s.target = std::move(target);
    s.guardFlag = useFlag;
    s.setFlags = {useFlag};
    s.effect = DropEffect::Keep;
    return s;
}

} // namespace engine
