#pragma once
// clueFlag: a clue the player reads. Showing it sets and stores its flag every
// time (while its condition holds); the clue itself is only the picture, which
// shows the answer in the symbols its lock shows. The clue may stand on a scene
// frame (addClueToScene), be a clip of its own (defineClueFlag), or play with
// input locked on every showing and set its flag on its last frame.

#include "engine/art.h"
#include "engine/config.h"
#include "engine/families/staged_clip.h"

namespace engine {

struct ClueFlagSpec {
    std::string flag;
    Condition when;   // the flag is set only while this holds
    std::string text; // the answer it stands for, in the lock's symbols
    std::string emoji = "📜";
    int frames = 1; // more than 1: plays with input locked on every showing, flag on the last frame
    double w = 220, h = 140;
    std::string caption;
    // What the clue is written on (a pinned paper, a card, a screen, a wall);
    // Plain: the paper with its emoji in the corner.
    art::ClueGround ground = art::ClueGround::Plain;
};

void defineClueFlag(plat::Library& lib, const std::string& className, ClueFlagSpec def);

// The scene frame sets the flag on every showing (after its own script).
void addClueToScene(SceneEntry& scene, std::string flag, Condition when = {});

} // namespace engine
