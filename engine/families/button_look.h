#pragma once
// The look of a button under the pointer, for a button drawn with its own up,
// over and down looks: up, over (the pointer on it) or down (pressed on it and
// held there). trackButtonLook follows the pointer's events on the clip; its
// drawing asks buttonLook which look to draw.

#include "platform/clip.h"

namespace engine {

enum class ButtonLook { Up, Over, Down };

void trackButtonLook(plat::Clip& button);
// Stops following the pointer and shows the up look (a button that stopped listening).
void stopTrackingButtonLook(plat::Clip& button);
ButtonLook buttonLook(const plat::Clip& button);

} // namespace engine
