// The level check on the family test level: a level with sound tables gives no
// line; each kind of broken name gives one line that names its row.

#include "tests/families/family_level.h"

#include "engine/check.h"
#include "engine/level_root.h"

#include "platform/log.h"

#include <gtest/gtest.h>

using namespace engine;
using familytest::declare;

namespace {

// A wheel on zoom1 with a drop stage at "a2" and its hit part, a drop rule for
// it, a doorway to zoom1 and a way through the wheel's door part.
void soundLevel(LevelConfig& c, plat::Library& lib) {
    declare(c, {"rope_hit", "weight_hit"});
    lib.define("Spot").draw = [](const plat::Clip&, plat::Painter& p) { p.rect({0, 0, 40, 40}, {}); };
    StagedClipSpec wheel;
    wheel.stages = {StageSpec{.frame = 1, .flag = "rope_hit", .trigger = Trigger::Drop},
                    StageSpec{.frame = 5, .label = "a2", .flag = "weight_hit", .trigger = Trigger::Drop}};
    wheel.opening.frames = 9;
    wheel.children = {{"Spot", "whit", 1, 9, 10, 10}, {"Spot", "main2", 1, 9, 60, 10}};
    defineStagedClip(lib, "Wheel", wheel);
    familytest::addCloseUp(c, "zoom1", {{"Wheel", "wheel", 300, 200}});
    SceneEntry& zoom1 = c.scenes[static_cast<size_t>(c.frameOf("zoom1") - 1)];
    zoom1.ways = {{.prop = "wheel", .child = "main2", .flags = {"weight_hit"}}};
    c.scenes[static_cast<size_t>(c.frameOf("main1") - 1)].hotspots.push_back({.name = "zoom1"});
    c.drops.push_back(DropRuleSpec{.scene = "zoom1",
                                   .items = {"i1"},
                                   .guardFlag = "weight_hit",
                                   .target = "wheel",
                                   .stageLabel = "a2",
                                   .hitPart = "whit",
                                   .setFlags = {"weight_hit"}});
    c.startHide = {{{"rope_hit"}, {2}}};
    c.closeUps = {{"i1", "zoom1"}};
}

std::vector<std::string> check(const std::function<void(LevelConfig&, plat::Library&)>& breakIt) {
    LevelConfig c;
    plat::Library lib;
    familytest::level([&](LevelConfig& cc, plat::Library& l) {
        soundLevel(cc, l);
        if (breakIt) breakIt(cc, l);
    })(c, lib);
    return checkLevel(c, lib);
}

DropRuleSpec& rule(LevelConfig& c) {
    return c.drops.back().rules.front();
}
SceneEntry& scene(LevelConfig& c, const std::string& label) {
    return c.scenes[static_cast<size_t>(c.frameOf(label) - 1)];
}

} // namespace

TEST(LevelCheck, SoundTablesGiveNoLine) {
    EXPECT_EQ(check(nullptr), std::vector<std::string>{});
}

TEST(LevelCheck, EachBrokenNameGivesOneLineNamingItsRow) {
    const struct {
        const char* what;
        std::function<void(LevelConfig&, plat::Library&)> breakIt;
        std::string line;
    } cases[] = {
        {"a prop of no class",
         [](LevelConfig& c, plat::Library&) { scene(c, "zoom1").props[0].className = "Wheeel"; },
         "scene zoom1 prop wheel: class Wheeel is not defined"},
        {"a child of no class",
         [](LevelConfig&, plat::Library& lib) {
             lib.extend("Wheel").children.push_back({"Sopt", "extra"});
         },
         "class Wheel child extra: class Sopt is not defined"},
        {"a class defined twice", [](LevelConfig&, plat::Library& lib) { lib.define("Spot"); },
         "class Spot is defined twice (extend a defined class with Library::extend)"},
        {"a rule on no scene", [](LevelConfig& c, plat::Library&) { rule(c).scene = "zoom9"; },
         "drop rule 1 (zoom9): scene zoom9 does not exist"},
        {"a target not on the scene", [](LevelConfig& c, plat::Library&) { rule(c).target = "wheelMc"; },
         "drop rule 1 (zoom1): target wheelMc is not on scene zoom1"},
        {"a stage label the target lacks", [](LevelConfig& c, plat::Library&) { rule(c).stageLabel = "a3"; },
         "drop rule 1 (zoom1): stage label a3 is not a label of wheel"},
        {"a hit part the target lacks", [](LevelConfig& c, plat::Library&) { rule(c).hitPart = "rhit"; },
         "drop rule 1 (zoom1): hit part rhit is not in wheel"},
        {"a hit part not on the scene",
         [](LevelConfig& c, plat::Library&) {
             rule(c).target.clear();
             rule(c).stageLabel.clear();
             rule(c).hitOnScene = true;
             rule(c).hitPart = "fhit";
         },
         "drop rule 1 (zoom1): hit part fhit is not in scene zoom1"},
        {"an undeclared flag", [](LevelConfig& c, plat::Library&) { rule(c).setFlags = {"weight_hitted"}; },
         "drop rule 1 (zoom1): flag weight_hitted is not declared"},
        {"an item out of range", [](LevelConfig& c, plat::Library&) { rule(c).items = {"i7"}; },
         "drop rule 1 (zoom1): item i7 is out of range (i1..i6)"},
        {"a hide row item out of range", [](LevelConfig& c, plat::Library&) { c.startHide[0].items = {0}; },
         "start hide row 1: item 0 is out of range (1..6)"},
        {"a close-up row to no scene", [](LevelConfig& c, plat::Library&) { c.closeUps[0].label = "iner1"; },
         "close-up row 1: scene iner1 does not exist"},
        {"a hotspot the table sends elsewhere",
         [](LevelConfig& c, plat::Library&) { scene(c, "main1").hotspots.back().leadsTo = "main2"; },
         "scene main1 hotspot zoom1: its name leads to zoom1, the table says main2"},
        {"a hotspot whose name leads nowhere",
         [](LevelConfig& c, plat::Library&) { scene(c, "main1").hotspots.back().name = "shelf"; },
         "scene main1 hotspot shelf: its name leads to no scene, the table says shelf"},
        {"a way the table sends elsewhere",
         [](LevelConfig& c, plat::Library&) { scene(c, "zoom1").ways[0].leadsTo = "main1"; },
         "scene zoom1 way wheel.main2: its name leads to main2, the table says main1"},
        {"a theme the scenery lacks",
         [](LevelConfig& c, plat::Library&) { scene(c, "main1").theme = "attick"; },
         "scene main1: theme attick is not a theme of the scenery"},
        {"a piece's look on an undeclared flag",
         [](LevelConfig& c, plat::Library&) {
             scene(c, "main1").hotspots.back().piece = {.kind = "wardrobe",
                                                        .looks = {.open = "wardrobe_open"}};
         },
         "scene main1 hotspot zoom1: flag wardrobe_open is not declared"},
        {"a piece standing on what is not there",
         [](LevelConfig& c, plat::Library&) {
             scene(c, "main1").pieces.push_back({"vase", {.kind = "vase", .on = "table"}});
         },
         "scene main1 piece vase: it stands on table, not on the scene"},
        {"a way through no part",
         [](LevelConfig& c, plat::Library&) { scene(c, "zoom1").ways[0].prop = "door"; },
         "scene zoom1 way door.main2: door.main2 is not on the scene"},
        {"two items of one name alike",
         [](LevelConfig& c, plat::Library&) {
             c.items[1].name = c.items[2].name;
             c.items[1].emoji = c.items[2].emoji;
         },
         "items 2 and 3 share the name Coin and look alike (give one another pictogram or a badge)"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(check(k.breakIt), std::vector<std::string>{k.line}) << k.what;
}

// A debug build checks the level as it loads, so a broken name shows in the log
// the first time the level is opened, not as a walkthrough stalling later on.
TEST(LevelCheck, ADebugBuildLogsEachLineWhenTheLevelLoads) {
#ifdef NDEBUG
    GTEST_SKIP() << "a release build loads levels unchecked";
#else
    std::vector<std::string> errors;
    plat::log::setSink([&](plat::log::Level level, const std::string& line) {
        if (level == plat::log::Level::Error) errors.push_back(line);
    });
    LevelRoot::create(familytest::level([](LevelConfig& c, plat::Library& lib) {
        soundLevel(c, lib);
        rule(c).setFlags = {"weight_hitted"};
    }));
    plat::log::setSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("drop rule 1 (zoom1): flag weight_hitted is not declared"), std::string::npos)
        << errors[0];
#endif
}
