#pragma once
// The one header a level module includes: its tables and options
// (LevelConfig), its state (Data), the scene clip's operations (GameMc), the
// engine's clip families, and the macro that exports the module's entry.
//
// A level module:
//   void makeLevel(engine::LevelConfig& config, plat::Library& lib) { ... }
//   ESCAPE_LEVEL_MODULE(makeLevel)

#include "engine/config.h"
#include "engine/data.h"
#include "engine/families/iner_window.h"
#include "engine/families/pick_up.h"
#include "engine/families/families.h"
#include "engine/families/tile_swap.h"
#include "engine/game_mc.h"
#include "engine/level_root.h"

#include "platform/loader.h"
#include "platform/stage.h"

#include <string>

namespace engine {

// The module's title, read once from the level's own tables.
inline const char* levelTitle(const LevelMaker& make) {
    static const std::string title = [&] {
        LevelConfig c;
        plat::Library lib;
        make(c, lib);
        return c.title;
    }();
    return title.c_str();
}

} // namespace engine

#define ESCAPE_LEVEL_MODULE(makeFn)                                                                          \
    namespace {                                                                                              \
    std::shared_ptr<plat::Clip> escapeLevelCreateRoot(plat::Stage&) {                                        \
        return ::engine::LevelRoot::create(makeFn);                                                          \
    }                                                                                                        \
    }                                                                                                        \
    ESCAPE_MODULE_EXPORT const plat::ModuleEntry* escape_module_entry() {                                    \
        static const plat::ModuleEntry entry{plat::kModuleApiVersion, ::engine::levelTitle(makeFn),          \
                                             &escapeLevelCreateRoot};                                        \
        return &entry;                                                                                       \
    }
