#include "engine/families/iner_window.h"

namespace engine {

void addInerWindow(LevelConfig& config, InerWindowSpec spec) {
    SceneEntry e;
    e.label = spec.label;
    e.kind = SceneKind::ItemCloseUp;
    e.caption = spec.caption;
    e.records = false;
    e.writesSaved = false;
    e.props = std::move(spec.props);
    e.furniture = std::move(spec.furniture);
    e.script = std::move(spec.script);
    auto end = config.scenes.end();
    for (auto it = config.scenes.begin(); it != config.scenes.end(); ++it)
        if (it->label == "end") end = it;
    config.scenes.insert(end, std::move(e));
    config.closeUps.push_back({"i" + std::to_string(spec.item), spec.label, std::move(spec.condition)});
    for (RehideRow& r : spec.rehide)
        config.closeRehideRows.push_back(std::move(r));
}

} // namespace engine
