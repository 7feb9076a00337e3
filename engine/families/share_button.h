#pragma once
// shareButton: a button that sends the level root's share fields (the game's
// title and address, LevelConfig::rootFields) to a share page, opened in a new
// window on every click. The values go as form-encoded query values, or
// form-encoded at the end of an address that ends in its own "name=". Nothing
// changes and nothing is stored; the button stays wired and shows no hand cursor.

#include "platform/browser.h"
#include "platform/clip.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct ShareButtonSpec {
    std::string address;
    std::string method = "GET";
    // Query name -> the root field it carries.
    std::vector<std::pair<std::string, std::string>> query;
    std::string appendField; // this root field, form-encoded, follows the address
    std::string handler = "faceFun";
    std::string caption = "Share";
    std::string emoji = "📣";
};

void defineShareButton(plat::Library& lib, const std::string& className, ShareButtonSpec def);

// The address a click opens, from the root's fields (an unset field sends "").
std::string shareAddress(const ShareButtonSpec& def, const plat::Clip& root);

} // namespace engine
