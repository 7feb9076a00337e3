#pragma once
// The level check: reads a level's tables and its class library and reports
// every name that ties them together and leads nowhere, each in one line that
// names the table row. A level with no faults gives no lines.
//
// - a class that a scene or a class places but no one defined, and a class
//   defined twice (extend a family's class with Library::extend instead);
// - a drop rule whose scene, target, stage label or hit part is not on the
//   scene it names;
// - a flag that the flag table does not declare (drop rules, hide and re-hide
//   rows, close-up rows, ways, item taken flags, reset and restore lists);
// - an item number out of range;
// - a hotspot or a way whose name does not lead where its scene entry says, by
//   the rule the scene clip navigates by (LevelConfig::leadsTo).
//
// Debug builds run it on every level load and log the lines; tests/every_level
// runs it over every built module.

#include "engine/config.h"

#include "platform/clip.h"

#include <string>
#include <vector>

namespace engine {

std::vector<std::string> checkLevel(const LevelConfig& config, const plat::Library& lib);

} // namespace engine
