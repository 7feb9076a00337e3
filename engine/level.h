#pragma once
// The one header a level module includes: its tables and options
// (LevelConfig), its state (Data), the scene clip's operations (GameMc), the
// engine's clip families, and the macro that exports the module's entry.
//
// A level module:
//   void makeLevel(engine::LevelConfig& config, plat::Library& lib) { ... }
//   ESCAPE_LEVEL_MODULE(makeLevel)

#include "engine/art.h"
#include "engine/check.h"
#include "engine/config.h"
#include "engine/data.h"
#include "engine/families/families.h"
#include "engine/families/iner_window.h"
#include "engine/families/pick_up.h"
#include "engine/families/tile_swap.h"
#include "engine/game_mc.h"
#include "engine/kit.h"
#include "engine/level_root.h"

#include "platform/loader.h"
#include "platform/stage.h"

#include <string>

namespace engine {

// The level's title, read from a fresh copy of its own tables.
std::string readLevelTitle(const LevelMaker& make);

// The level module's name from its number: "level-N". A module built by
// escape_level takes it from the build's level number, never from its tables.
std::string levelModuleName(int number);

} // namespace engine

// The module's make function as the module runs it: with the build's level
// number (escape_level defines ESCAPE_LEVEL_NUMBER) it names the module.
#ifdef ESCAPE_LEVEL_NUMBER
#define ESCAPE_LEVEL_MAKER(makeFn)                                                                           \
    [](::engine::LevelConfig& c, ::plat::Library& lib) {                                                     \
        makeFn(c, lib);                                                                                      \
        c.moduleName = ::engine::levelModuleName(ESCAPE_LEVEL_NUMBER);                                       \
    }
#else
#define ESCAPE_LEVEL_MAKER(makeFn) makeFn
#endif

// The title lives in the module's own unnamed namespace, one per module (a
// static of an inline function would be one object shared by every module
// loaded, holding the first module's title and keeping it mapped).
#define ESCAPE_LEVEL_MODULE(makeFn)                                                                          \
    namespace {                                                                                              \
    std::shared_ptr<plat::Clip> escapeLevelCreateRoot(plat::Stage&) {                                        \
        return ::engine::LevelRoot::create(ESCAPE_LEVEL_MAKER(makeFn));                                      \
    }                                                                                                        \
    const char* escapeLevelTitle() {                                                                         \
        static const std::string title = ::engine::readLevelTitle(makeFn);                                   \
        return title.c_str();                                                                                \
    }                                                                                                        \
    }                                                                                                        \
    ESCAPE_MODULE_EXPORT const plat::ModuleEntry* escape_module_entry() {                                    \
        static const plat::ModuleEntry entry{plat::kModuleApiVersion, escapeLevelTitle(),                    \
                                             &escapeLevelCreateRoot};                                        \
        return &entry;                                                                                       \
    }
