// The title page's share buttons (three networks, each sending the root's
// game address, the first also its title) and the store link.

#include "levels/level10/level.h"

namespace level10 {

using namespace engine;

void defineShare(plat::Library& lib) {
    defineShareButton(lib, "Symbol24_166",
                      {.address = "https://social-one.example.com/sharer.php",
                       .query = {{"u", "Game_url"}, {"t", "Game_Name"}},
                       .handler = "faceFun",
                       .caption = "Share",
                       .emoji = "👍"});
    defineShareButton(lib, "Symbol25_169",
                      {.address = "https://social-two.example.com/home",
                       .query = {{"status", "Game_url"}},
                       .handler = "tweetFun",
                       .caption = "Post",
                       .emoji = "🐦"});
    // Its address ends in the query name; the game's address follows it, encoded.
    defineShareButton(lib, "Symbol26copy_172",
                      {.address = "https://social-three.example.com/share?url=",
                       .appendField = "Game_url",
                       .handler = "faceFun",
                       .caption = "Recommend",
                       .emoji = "➕"});
    defineLinkButton(lib, "Symbol4_16",
                     {.address = "https://apps.example.com/developer?id=puzzle-box-rooms",
                      .caption = "More games",
                      .emoji = "🛍️"});
}

} // namespace level10
