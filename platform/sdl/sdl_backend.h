#pragma once
// The windowed backend: a resizable window with the stage scaled to fit,
// mouse and touch as one pointer, Escape and the Android back key as the back
// key, F11 for full screen, focus loss as deactivate, the mixer in the audio
// callback. It redraws only when something changed (and then only where it
// changed) and sleeps when idle.

#include <string>

namespace plat {

class Stage;
class Services;

struct WindowOptions {
    std::string title = "Escape";
    bool fullscreen = false;
    // Quit after the first presented frame, printing the time since process
    // start (start-up measurements).
    bool quitAfterFirstFrame = false;
};

// True when a video display can be opened.
bool displayAvailable();

// Runs until the player quits; returns the process exit code.
int runWindowed(Stage& stage, Services& services, const WindowOptions& options);

} // namespace plat
