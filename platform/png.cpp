#include "platform/log.h"
#include "platform/render.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace plat {

namespace {

// libpng reports errors by a long jump back here; nothing with a destructor
// lives between the setjmp and the calls that may jump.
bool encode(png_structp png, png_infop info, FILE* f, const unsigned char* rgba, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are many and looked at once: favour speed over size.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba + size_t(y) * width * 4);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool writePng(const std::string& path, const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) {
        log::warn("png: nothing to write to " + path);
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        log::warn("png: cannot open " + path + ": " + std::strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && encode(png, info, f, rgba, width, height);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        log::warn("png: cannot write " + path);
        std::remove(path.c_str());
    }
    return ok;
}

// Drawn at twice the size and averaged down: the software rasteriser places
// triangle corners on half pixels, so this is what smooths edges.
constexpr int kOversample = 2;

struct StageCamera::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* soft = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::vector<unsigned char> pixels;
    DrawStats none;

    Impl(int width, int height) {
        if (width <= 0 || height <= 0) return;
        surface = SDL_CreateRGBSurfaceWithFormat(0, width * kOversample, height * kOversample, 32,
                                                 SDL_PIXELFORMAT_RGBA32);
        if (!surface) {
            log::warn(std::string("screenshot: no surface: ") + SDL_GetError());
            return;
        }
        soft = SDL_CreateSoftwareRenderer(surface);
        if (!soft) {
            log::warn(std::string("screenshot: no software renderer: ") + SDL_GetError());
            return;
        }
        renderer = std::make_unique<Renderer>(soft, surface->format->format);
    }
    ~Impl() {
        renderer.reset();
        if (soft) SDL_DestroyRenderer(soft);
        if (surface) SDL_FreeSurface(surface);
    }
};

StageCamera::StageCamera(int width, int height)
    : width_(width), height_(height), impl_(std::make_unique<Impl>(width, height)) {}

StageCamera::~StageCamera() = default;

const DrawStats& StageCamera::lastDraw() const {
    return impl_->renderer ? impl_->renderer->lastDraw() : impl_->none;
}

const std::vector<unsigned char>& StageCamera::shoot(Stage& stage) {
    Impl& c = *impl_;
    c.pixels.clear();
    if (!c.renderer) return c.pixels;
    const int k = kOversample;
    c.renderer->draw(stage, fitStage(width_ * k, height_ * k));
    SDL_RenderFlush(c.soft);

    c.pixels.resize(size_t(width_) * height_ * 4);
    SDL_LockSurface(c.surface);
    const auto* src = static_cast<const unsigned char*>(c.surface->pixels);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            unsigned sum[3] = {0, 0, 0};
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const unsigned char* p =
                        src + size_t(y * k + dy) * c.surface->pitch + size_t(x * k + dx) * 4;
                    sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
                }
            unsigned char* q = &c.pixels[(size_t(y) * width_ + x) * 4];
            for (int ch = 0; ch < 3; ++ch)
                q[ch] = static_cast<unsigned char>((sum[ch] + k * k / 2) / (k * k));
            q[3] = 255; // the stage is opaque; blending leaves the target's alpha a shade short
        }
    SDL_UnlockSurface(c.surface);
    return c.pixels;
}

bool StageCamera::writePng(Stage& stage, const std::string& path) {
    if (width_ <= 0 || height_ <= 0) {
        log::warn("screenshot: bad size for " + path);
        return false;
    }
    const std::vector<unsigned char>& px = shoot(stage);
    if (px.empty()) return false;
    return plat::writePng(path, px.data(), width_, height_);
}

bool writeStagePng(Stage& stage, const std::string& path, int width, int height) {
    StageCamera camera(width, height);
    return camera.writePng(stage, path);
}

} // namespace plat
