// Every built level module, loaded as the launcher loads it: goto reaches every
// scene from every room once the doors are open, and every pick-up part has one
// place where it is taken.

#include "tests/every_level/loaded_level.h"

#include "engine/check.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::SceneKind;
using everylevel::builtLevels;
using everylevel::LoadedLevel;

// The scenes some hotspot, open door or down arrow leads to.
std::set<std::string> scenesWithAWayIn(const engine::LevelConfig& cfg) {
    std::set<std::string> out;
    auto add = [&](const std::string& label) {
        const engine::SceneEntry* e = cfg.scene(label);
        if (e && (e->kind == SceneKind::Room || e->kind == SceneKind::CloseUp)) out.insert(label);
    };
    for (const engine::SceneEntry& e : cfg.scenes) {
        for (const engine::Hotspot& h : e.hotspots)
            add(h.target());
        for (const engine::PropWay& w : e.ways)
            add(w.target());
        if (e.kind == SceneKind::CloseUp) add(e.backFrame);
    }
    return out;
}

TEST(EveryLevel, SomeLevelIsBuilt) {
    EXPECT_FALSE(builtLevels().empty()) << "no level module in " << ESCAPE_LEVELS_DIR;
}

// With every door open, goto walks with real taps from each room to every
// scene that has a way in.
TEST(EveryLevel, GotoReachesEverySceneFromEveryRoomWithTheDoorsOpen) {
    for (int n : builtLevels()) {
        LoadedLevel lv(n);
        ASSERT_TRUE(lv.root) << "level " << n << " did not load";
        const engine::LevelConfig& cfg = lv.root->config();
        // Every door open: the flags of the ways through props, of the hotspots
        // that show later and of the close-up click that leads elsewhere.
        for (const engine::SceneEntry& e : cfg.scenes) {
            for (const engine::PropWay& w : e.ways)
                for (const std::string& f : w.flags)
                    lv.g().setFlag(f);
            for (const engine::Hotspot& h : e.hotspots)
                for (const std::string& f : h.flags)
                    lv.g().setFlag(f);
        }
        if (cfg.zoomGuard && !cfg.zoomGuard->redirectFlag.empty())
            lv.g().setFlag(cfg.zoomGuard->redirectFlag);
        if (cfg.zoomGuard && !cfg.zoomGuard->opensWith.empty()) lv.g().setFlag(cfg.zoomGuard->opensWith);
        lv.g().go("game");
        lv.wait(3000);
        // A scene that sends the player on at once, its way used up, is neither
        // the start nor the end of a walk.
        auto stays = [&](const std::string& label) {
            lv.g().go(label);
            lv.wait(1500);
            return lv.g().currentLabel() == label;
        };
        std::set<std::string> targets;
        for (const std::string& t : scenesWithAWayIn(cfg))
            if (stays(t)) targets.insert(t);
        for (const engine::SceneEntry& room : cfg.scenes) {
            if (room.kind != SceneKind::Room || !targets.count(room.label)) continue;
            for (const std::string& target : targets) {
                lv.g().go(room.label);
                lv.wait(1500);
                ASSERT_EQ(lv.g().currentLabel(), room.label) << "level " << n;
                auto route = lv.root->routeTo(target);
                if (!route) {
                    ADD_FAILURE() << "level " << n << ": no way from " << room.label << " to " << target;
                    continue;
                }
                // A close-up whose finished target sends the scene on (a broken wall leading
                // into the room behind it) counts as reached once it was shown on the way.
                bool shown = false;
                lv.stage->trace = [&shown, &target](const std::string& line) {
                    if (line == "store labelname " + target) shown = true;
                };
                for (const std::string& step : *route) {
                    EXPECT_TRUE(lv.tap(step)) << "level " << n << ": " << room.label << " -> " << target
                                              << ": cannot tap " << step << " in " << lv.g().currentLabel();
                    lv.wait(1500);
                }
                lv.stage->trace = nullptr;
                if (lv.g().currentLabel() != target) {
                    EXPECT_TRUE(shown) << "level " << n << ": walked from " << room.label << " to "
                                       << lv.g().currentLabel() << ", not " << target;
                }
            }
        }
    }
}

// A level that counts time shows its clock box in every room; a level that
// counts none shows no box at all rather than a clock that never moves.
TEST(EveryLevel, TheClockBoxShowsOnlyWhereTheLevelCountsTime) {
    for (int n : builtLevels()) {
        LoadedLevel lv(n);
        ASSERT_TRUE(lv.root) << "level " << n << " did not load";
        const engine::LevelConfig& cfg = lv.root->config();
        lv.g().go("game");
        lv.wait(1500);
        for (const engine::SceneEntry& room : cfg.scenes) {
            if (room.kind != SceneKind::Room) continue;
            lv.g().go(room.label);
            lv.wait(100);
            plat::ClipPtr box = lv.g().find("timeText");
            ASSERT_TRUE(box) << "level " << n << ": no clock text in " << room.label;
            EXPECT_EQ(box->visibleOnStage(), cfg.clockOn) << "level " << n << " in " << room.label;
        }
    }
}

// Each module saves under its own name, "level-N" for the module level-N, so no
// two levels share their saves.
TEST(EveryLevel, SavesUnderTheNameOfItsOwnNumber) {
    for (int n : builtLevels()) {
        LoadedLevel lv(n);
        ASSERT_TRUE(lv.root) << "level " << n << " did not load";
        EXPECT_EQ(lv.root->config().moduleName, "level-" + std::to_string(n));
    }
}

// The level check finds no broken name in any level's tables.
TEST(EveryLevel, TheLevelCheckFindsNothing) {
    for (int n : builtLevels()) {
        LoadedLevel lv(n);
        ASSERT_TRUE(lv.root) << "level " << n << " did not load";
        for (const std::string& line : engine::checkLevel(lv.root->config(), lv.root->library()))
            ADD_FAILURE() << "level " << n << ": " << line;
    }
}

// A pick-up part is wired in exactly one scene, so seek leads where it is taken;
// room copies of it are looks only. Level 9 offers its paper 9 twice under one
// taken flag (in a safe and in the toy car), level 15 its piggy bank, book and
// first two coins (two clips each), level 22 its clue paper 15 (the lamp in the
// study and the same lamp close up), level 23 its sword 8 (the ring lock and the
// sword rack): seek goes to the nearer.
TEST(EveryLevel, EveryPickUpPartHasOneWiredHome) {
    const std::set<std::pair<int, std::string>> offeredTwice = {
        {9, "pt9"}, {15, "pt5"}, {15, "pt6"}, {15, "pt13"}, {15, "pt14"}, {22, "pt15"}, {23, "pt8"}};
    for (int n : builtLevels()) {
        LoadedLevel lv(n);
        ASSERT_TRUE(lv.root) << "level " << n << " did not load";
        for (const std::string& part : lv.root->partNames()) {
            std::vector<std::string> homes = lv.root->homesOf(part);
            if (offeredTwice.count({n, part})) {
                EXPECT_EQ(homes.size(), 2u) << "level " << n << ": " << part;
                continue;
            }
            std::string where;
            for (const std::string& h : homes)
                where += " " + h;
            EXPECT_EQ(homes.size(), 1u) << "level " << n << ": " << part << " is wired on" << where;
        }
    }
}

} // namespace
