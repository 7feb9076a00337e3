#pragma once
// textEntry: a text field the player fills and confirms with an OK button.
// Key form: each key appends its own text to the field (no separator, no limit,
// no sound, nothing tested); OK compares the whole field with the answer and
// reads the gate flags at that moment. A wrong text, or the right one while a
// gate is false, changes nothing: the text stays, and only a new showing of the
// clip empties the field. On a match the solved flag is set and stored, the keys
// and OK stop listening, and after the delay (owned by the clip) the opening
// plays. A clip shown with its flag set stands on its open end state.

#include "engine/families/staged_clip.h"

namespace engine {

struct TextEntryKey {
    std::string name; // the key's instance name ("a1")
    std::string text; // what it appends ("A")
};

struct TextEntrySpec {
    std::string solvedFlag;
    std::vector<TextEntryKey> keys;
    std::string answer;
    std::vector<std::string> gates;
    std::string field = "txt"; // the text field
    std::string okButton = "onBut";
    std::string keyHandler = "textenterfun";
    std::string okHandler = "checkonfun";
    double delayMs = 400;
    Opening opening = {.frames = 25};
    Look look = {.w = 420, .h = 300, .emoji = "⌨️", .openEmoji = "🔓"};
    int columns = 3;     // keys a row
    double keySize = 72; // a key's width and height
    std::vector<plat::Placement> children;
};

void defineTextEntry(plat::Library& lib, const std::string& className, TextEntrySpec def);

// The keys named prefix + 1.. in order, entering texts[0], texts[1], ...
std::vector<TextEntryKey> numberedKeys(const std::string& prefix, const std::vector<std::string>& texts);

} // namespace engine
