#pragma once
// linkButton: a button that opens one fixed address in a new window. It changes
// nothing, stores nothing, stays wired, and a refused address is only logged.

#include "platform/clip.h"

#include <string>

namespace engine {

struct LinkButtonSpec {
    std::string address;
    std::string handler = "tevClick";
    bool onPress = false; // pointer-down (the launcher's form) instead of click
    std::string caption = "More games";
    std::string emoji = "🌐";
};

void defineLinkButton(plat::Library& lib, const std::string& className, LinkButtonSpec def);

} // namespace engine
