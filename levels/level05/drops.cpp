// The release rules of the lever-panel house, in the order they are tried. A
// rule takes the slot only while the slot is still shown, so of the four
// sockets of a board only the first that accepts takes the item. No rule here
// makes a sound.

#include "levels/level05/level.h"

namespace level05 {

void defineDrops(LevelConfig& c) {
    const std::vector<std::string> levers = {"i1", "i2", "i3", "i4"};
    // A lever goes into any empty socket of the wall panel: its counter becomes 10.
    for (int k = 1; k <= 4; ++k) {
        std::string n = std::to_string(k);
        c.drops.push_back(dropRule({.scene = "zoom10",
                                    .items = levers,
                                    .target = "phit1.b" + n,
                                    .targetFrame = 1,
                                    .then = [k](GameMc& g, plat::Clip*) {
                                        g.data().setCounter(kSockets[k - 1], 10);
                                        g.write(kSockets[k - 1], 10);
                                    }}));
    }
    // A symbol goes into the first empty socket of the board it lies over: the
    // flag names the socket, and the socket keeps which symbol it holds so that
    // it shows it.
    const std::vector<std::string> symbols = {"i5", "i8", "i11", "i12"};
    addSlotSetRule(c, {.scene = "zoom20",
                       .holder = "phit5",
                       .placeFlags = {std::begin(kBoardFlags), std::end(kBoardFlags)},
                       .choice = PlaceChoice::Fixed,
                       .fixed = {symbols, symbols, symbols, symbols},
                       .completion = SetCompletion::None,
                       .partPrefix = "b",
                       .placeHits = {"b1", "b2", "b3", "b4"}});
    // The dry sponge into the soapy basin (only once the tap has run).
    c.drops.push_back(dropRule({.scene = "zoom16",
                                .items = {"i9"},
                                .guardFlag = "open20",
                                .target = "phit3",
                                .targetFrame = 20,
                                .hitPart = "mc",
                                .setFlags = {"open20"},
                                .action = TargetAction::PlayOn}));
    // Each of the others once onto its target: the plain cup into the oven, the
    // soapy scrub onto the grimy portrait, the key into the back door (the way
    // out), the knife along the pouch's seam, the small bottle into the big one.
    kit::addSingleDrops(c, {{"zoom12", "i6", "hitFin6", "phit2", "mc"},
                            {"zoom17", "i10", "open19", "phit4", "mc"},
                            {"zoom32", "i18", "hitFin18", "phit6", "mc"},
                            {"iner3", "i15", "hitFin15", "phit7", "mc"},
                            {"iner4", "i17", "hitFin17", "phit8", "mc"}});
}

} // namespace level05
