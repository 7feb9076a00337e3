#pragma once
// Draws the display tree through an SDL renderer: the window's in the SDL
// backend, a software renderer over a picture in the headless backend. Only
// platform code includes this; nothing above platform/ sees SDL.

#include "platform/geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace plat {

class Clip;
class Stage;
struct Shape;

// What the last frame cost the renderer.
struct DrawStats {
    bool full = false;       // the whole picture was drawn anew
    int64_t pixels = 0;      // target pixels redrawn
    int64_t layerPixels = 0; // pixels of still scenery's kept pictures redrawn
    std::vector<Rect> areas; // the rectangles redrawn, in target pixels
    int textsLaidOut = 0;    // texts rendered from the fonts (the rest came from the cache)
    int picturesMade = 0;    // pictograms rendered at a new size
};

class Renderer {
  public:
    // Opens the fonts (text and pictograms); a missing font is logged once and
    // its shapes are drawn as plain boxes. A renderer over a software surface
    // is given the surface's pixel format (an SDL_PixelFormatEnum), which the
    // pictures of still scenery are kept in so that they come out as the
    // surface's own pixels would.
    explicit Renderer(SDL_Renderer* target, uint32_t surfaceFormat = 0);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage into the target's viewport (x, y, w, h in target pixels),
    // letter-boxed, with bars round it. The picture is kept between frames and
    // only the rectangles where something changed are drawn again; the result
    // is the same, pixel for pixel, as drawing it all anew. A software surface
    // is drawn straight into (it keeps its pixels); a window's picture is kept
    // in a texture and copied out each frame.
    void draw(Stage& stage, Rect viewport);
    // The next draw draws everything anew (the window lost its textures).
    void invalidate();
    const DrawStats& lastDraw() const;
    // Where a text shape's lines go when it is drawn through m (shape to target
    // pixels), and the part of them its letters ink (from the top of the
    // tallest letter to the foot of the lowest), in the shape's own
    // coordinates: its box when a font is missing, nullopt when it draws nothing.
    struct TextPlace {
        Rect lines, ink;
    };
    std::optional<TextPlace> placeText(const Shape& s, const Matrix& m);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The stage fitted into a window of w by h pixels, with bars where shapes differ.
Rect fitStage(int windowW, int windowH);

// A software picture of the stage for screenshots, drawn at twice its size
// and averaged down (which smooths edges). It is kept between shots: each shot
// draws again only what changed since the one before.
class StageCamera {
  public:
    explicit StageCamera(int width = 1280, int height = 720);
    ~StageCamera();
    StageCamera(const StageCamera&) = delete;
    StageCamera& operator=(const StageCamera&) = delete;

    // The stage as it stands: width * height RGBA pixels, row by row (empty
    // when no picture could be made).
    const std::vector<unsigned char>& shoot(Stage& stage);
    bool writePng(Stage& stage, const std::string& path);
    int width() const { return width_; }
    int height() const { return height_; }
    const DrawStats& lastDraw() const;

  private:
    struct Impl;
    int width_, height_;
    std::unique_ptr<Impl> impl_;
};

// A text drawn on the stage, laid out as a window of the stage's own size
// (1280 by 720) draws it.
struct DrawnText {
    Rect box;   // where its lines stand, in stage coordinates, cut to its clip rect
    Rect ink;   // the part of them its letters ink
    Rect given; // the box it was given, in stage coordinates
    std::string text;
    double size = 0;             // its letters' size on the stage
    const Clip* owner = nullptr; // the clip that draws it
    size_t order = 0;            // its place among the stage's shapes (Stage::collectShapes)
};

// Reads where the texts of the stage stand, as the renderer lays them out:
// what the headless player's `texts` prints and the look check measures. It
// keeps its fonts and its layouts between readings.
class TextReader {
  public:
    TextReader();
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Where a text shape drawn through m (shape to stage) has its lines and
    // its letters' ink, in stage coordinates; nullopt when it draws nothing.
    std::optional<Renderer::TextPlace> place(const Shape& s, const Matrix& m);
    // Every text the stage shows (visible clips, not see-through, inside its
    // clip rect), in drawing order.
    std::vector<DrawnText> read(Stage& stage);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Software render of the stage into a PNG file by a fresh camera.
bool writeStagePng(Stage& stage, const std::string& path, int width = 1280, int height = 720);

// Writes 8-bit RGBA pixels (row-major, no padding) as a PNG file.
bool writePng(const std::string& path, const unsigned char* rgba, int width, int height);

} // namespace plat
