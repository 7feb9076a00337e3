#pragma once
// Draws the display tree through an SDL renderer: the window's in the SDL
// backend, a software renderer over a picture in the headless backend. Only
// platform code includes this; nothing above platform/ sees SDL.

#include "platform/geometry.h"

#include <memory>
#include <string>

struct SDL_Renderer;

namespace plat {

class Stage;

class Renderer {
  public:
    // Opens the fonts (text and pictograms); a missing font is logged once and
    // its shapes are drawn as plain boxes.
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the whole stage into the target's viewport (x, y, w, h in target
    // pixels), letter-boxed by the caller.
    void draw(Stage& stage, Rect viewport);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The stage fitted into a window of w by h pixels, with bars where shapes differ.
Rect fitStage(int windowW, int windowH);

// Software render of the stage into a PNG file (headless screenshots).
bool writeStagePng(Stage& stage, const std::string& path, int width = 1280, int height = 720);

// Writes 8-bit RGBA pixels (row-major, no padding) as a PNG file.
bool writePng(const std::string& path, const unsigned char* rgba, int width, int height);

} // namespace plat
