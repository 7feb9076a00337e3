#include "tests/families/family_level.h"

namespace familytest {

using namespace engine;

void declare(LevelConfig& c, const std::vector<std::string>& flags) {
    for (const std::string& f : flags) {
        c.flags.push_back({f});
        c.resetList.push_back(f);
        c.restoreList.push_back(f);
    }
}

void addCloseUp(LevelConfig& c, const std::string& label, std::vector<Prop> props) {
    SceneEntry e{.label = label, .kind = SceneKind::CloseUp, .caption = label, .backFrame = "main1"};
    e.props = std::move(props);
    auto end = c.scenes.end() - 1;
    c.scenes.insert(end, std::move(e));
}

LevelMaker level(Extra extra) {
    return [extra](LevelConfig& c, plat::Library& lib) {
        c.title = "The Family Rooms";
        c.moduleName = "families";
        c.items = {{"Key", "🔑"}, {"Knife", "🔪"}, {"Coin", "🪙"},
                   {"Gem", "💎"}, {"Star", "⭐"},  {"Card", "🃏"}};
        declare(c, {"key_taken", "knife_taken", "coin_taken", "gem_taken", "star_taken", "card_taken"});
        c.roomNames = {"main1", "main2"};
        SceneEntry start{.label = "start", .kind = SceneKind::Page};
        SceneEntry inst{.label = "inst", .kind = SceneKind::Page};
        SceneEntry game{.label = "game", .kind = SceneKind::Page};
        SceneEntry main1{.label = "main1", .kind = SceneKind::Room, .caption = "The first room"};
        main1.hotspots = {{.name = "main2", .x = 880, .y = 260}};
        SceneEntry main2{.label = "main2", .kind = SceneKind::Room, .caption = "The second room"};
        main2.hotspots = {{.name = "main1", .x = 60, .y = 260}};
        SceneEntry end{.label = "end", .kind = SceneKind::Page};
        c.scenes = {start, inst, game, main1, main2, end};
        if (extra) extra(c, lib);
    };
}

void Play::dragSlotOnto(int n, const std::string& path, plat::Point local) {
    plat::ClipPtr c = at(path);
    dragSlotTo(n, c->localToStage(local));
}

} // namespace familytest
