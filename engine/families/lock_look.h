#pragma once
// How a dial lock looks when it is drawn as the lock it is: its body in the
// lock's box (a padlock with its shackle, a keypad panel, a safe's door) and
// each dial on it as the lock's own tumbler, lit cell or round dial, showing
// its symbol. Everything stays inside the box the plain panel takes; the dials
// stand where the panel's do, but on a padlock, in the middle of its body
// under the shackle.

#include "platform/paint.h"

#include <string>

namespace engine {

// What a dial lock is drawn as. Panel: the plain panel with round dial faces.
enum class LockBody { Panel, Padlock, Keypad, SafeDial };

// The body in a box of w by h from (0, 0); its first shape is the whole box
// and takes the press. `open`: the lock stands open (the shackle out of its
// hole, the lamp green).
void drawLockBody(plat::Painter& p, LockBody body, double w, double h, bool open);

// How tall a padlock's shackle stands above its body, in a box of w by h:
// the body begins there and its dials sit in the middle of it.
double padlockShackle(double w, double h);

// A dial of the body, `size` square, showing `symbol` (and, on a padlock's
// tumbler, the symbols before and after it on the wheel). Its first shape is
// the whole box and takes the press.
void drawLockDial(plat::Painter& p, LockBody body, double size, const std::string& symbol,
                  const std::string& before = {}, const std::string& after = {});

} // namespace engine
