#include "platform/headless/headless_backend.h"

#include "platform/render.h"
#include "platform/stage.h"

namespace plat {

HeadlessBackend::HeadlessBackend(Stage& stage) : stage_(stage) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::advance(double ms) {
    stage_.advance(ms);
}

bool HeadlessBackend::screenshot(const std::string& path) {
    if (!camera_) camera_ = std::make_unique<StageCamera>(int(kStageWidth), int(kStageHeight));
    return camera_->writePng(stage_, path);
}

} // namespace plat
