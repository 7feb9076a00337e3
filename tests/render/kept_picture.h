#pragma once
// A software target the size of a window with a renderer over it, for
// comparing a picture kept between frames with one drawn from scratch.

#include "platform/render.h"
#include "platform/stage.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace keptpicture {

class SoftTarget {
  public:
    explicit SoftTarget(int w = 1280, int h = 720) : w_(w), h_(h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_) soft_ = SDL_CreateSoftwareRenderer(surface_);
        if (soft_) renderer_ = std::make_unique<plat::Renderer>(soft_, surface_->format->format);
    }
    ~SoftTarget() {
        renderer_.reset();
        if (soft_) SDL_DestroyRenderer(soft_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftTarget(const SoftTarget&) = delete;
    SoftTarget& operator=(const SoftTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    plat::Renderer& renderer() { return *renderer_; }

    // Draws the stage fitted into the whole target (or into viewport) and
    // returns the target's pixels.
    std::vector<unsigned char> draw(plat::Stage& stage) { return draw(stage, plat::fitStage(w_, h_)); }
    std::vector<unsigned char> draw(plat::Stage& stage, plat::Rect viewport) {
        renderer_->draw(stage, viewport);
        SDL_RenderFlush(soft_);
        std::vector<unsigned char> out(size_t(w_) * h_ * 4);
        SDL_LockSurface(surface_);
        for (int y = 0; y < h_; ++y)
            std::memcpy(&out[size_t(y) * w_ * 4],
                        static_cast<const unsigned char*>(surface_->pixels) + size_t(y) * surface_->pitch,
                        size_t(w_) * 4);
        SDL_UnlockSurface(surface_);
        return out;
    }

  private:
    int w_, h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* soft_ = nullptr;
    std::unique_ptr<plat::Renderer> renderer_;
};

// Where two pictures of the same size differ: "" when they are equal, else
// the number of differing pixels and the first of them.
inline std::string difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                              int width) {
    if (a.size() != b.size()) return "sizes differ";
    size_t count = 0, first = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        if (std::memcmp(&a[i], &b[i], 4) != 0) {
            if (count++ == 0) first = i / 4;
        }
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(first % size_t(width)) +
           "," + std::to_string(first / size_t(width));
}

// The stage's picture drawn by a fresh renderer, nothing kept.
inline std::vector<unsigned char> fromScratch(plat::Stage& stage, int w = 1280, int h = 720) {
    SoftTarget fresh(w, h);
    return fresh.draw(stage);
}

} // namespace keptpicture
