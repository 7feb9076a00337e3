#pragma once
// Defines the engine's clip classes in a level's library, from its tables.

#include <memory>

namespace engine {

struct LevelContext;

void defineEngineClasses(LevelContext& ctx, const std::weak_ptr<LevelContext>& weak);

} // namespace engine
