// The level's own drawing helpers: where a piece stands when it is seen near.

#include "levels/level07/level.h"

namespace level07::look {

plat::Rect nearOf(const std::string& kind) {
    return engine::kit::nearBox(engine::Piece{.kind = kind});
}

engine::Prop nearProp(std::string className, std::string name, const std::string& kind) {
    plat::Rect b = nearOf(kind);
    return {std::move(className), std::move(name), b.x, b.y};
}

} // namespace level07::look
