#include "platform/headless/headless_backend.h"

#include "platform/render.h"
#include "platform/stage.h"

namespace plat {

void HeadlessBackend::advance(double ms) {
    stage_.advance(ms);
}

bool HeadlessBackend::screenshot(const std::string& path) {
    return writeStagePng(stage_, path, int(kStageWidth), int(kStageHeight));
}

} // namespace plat
