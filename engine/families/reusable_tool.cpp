#include "engine/families/reusable_tool.h"

#include "engine/game_mc.h"

#include <memory>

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

void defineToolTarget(plat::Library& lib, const std::string& className, ToolTargetSpec def) {
    auto shared = std::make_shared<const ToolTargetSpec>(def);
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .trigger = Trigger::Drop},
                StageSpec{.frame = def.waitFrame, .label = def.waitLabel}};
    s.opening = {.frames = def.frames, .clueFlag = def.clueFlag, .rewind = true};
    s.look = def.look;
    s.children = def.children;
    s.arm = [shared](GameMc& g, plat::Clip& c, size_t i) {
        if (i == 0) {
            if (g.flag(shared->placedFlag)) c.gotoAndStop(shared->waitFrame);
            return;
        }
        plat::ClipPtr part = c.child(shared->part);
        if (!part) return;
        part->buttonMode = true;
        plat::Clip* self = &c;
        plat::Clip* p = part.get();
        part->on(plat::EventType::Click, shared->handler, [self, p, shared](plat::Event&) {
            GameMc* game = gameOf(*self);
            if (!game || self->currentFrame() != shared->waitFrame) return;
            game->setFlag(shared->placedFlag, false);
            game->playsound("click");
            p->off(plat::EventType::Click, shared->handler);
            p->buttonMode = false;
            self->gotoAndPlay(shared->waitFrame + 1);
        });
    };
    s.onFrame = [shared](GameMc& g, plat::Clip&, int frame) {
        if (frame == shared->returnFrame) giveToolBack(g, shared->tool);
    };
    defineStagedClip(lib, className, std::move(s));
}

void defineToolDip(plat::Library& lib, const std::string& className, ToolDipSpec def) {
    int back = def.giveBackFrame > 0 ? def.giveBackFrame : def.frames - 1;
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .trigger = Trigger::Drop}};
    s.opening = {.frames = def.frames, .unlockFrame = back, .clueFlag = def.clueFlag, .rewind = true};
    s.look = std::move(def.look);
    s.children = std::move(def.children);
    s.onFrame = [back, tool = def.tool](GameMc& g, plat::Clip&, int frame) {
        if (frame == back) giveToolBack(g, tool);
    };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
