#include "engine/families/iner_window.h"

namespace engine {

void addInerWindow(LevelConfig& config, InerWindowSpec def) {
    SceneEntry e;
    e.label = def.label;
    e.kind = SceneKind::ItemCloseUp;
    e.caption = def.caption;
    e.records = false;
    e.writesSaved = false;
    e.props = std::move(def.props);
    e.furniture = std::move(def.furniture);
    e.itemPicture = def.itemPicture;
    e.script = std::move(def.script);
    auto end = config.scenes.end();
    for (auto it = config.scenes.begin(); it != config.scenes.end(); ++it)
        if (it->label == "end") end = it;
    config.scenes.insert(end, std::move(e));
    config.closeUps.push_back({"i" + std::to_string(def.item), def.label, std::move(def.condition)});
    for (RehideRow& r : def.rehide)
        config.closeRehideRows.push_back(std::move(r));
}

} // namespace engine
