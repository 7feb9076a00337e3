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

bool writeStagePng(Stage& stage, const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        log::warn("screenshot: bad size for " + path);
        return false;
    }
    // Drawn at twice the size and averaged down: the software rasteriser
    // places triangle corners on half pixels, so this is what smooths edges.
    const int k = 2;
    const int bw = width * k, bh = height * k;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::warn(std::string("screenshot: no surface: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    if (!soft) {
        log::warn(std::string("screenshot: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    {
        Renderer renderer(soft);
        renderer.draw(stage, fitStage(bw, bh));
        SDL_RenderFlush(soft);
    }
    SDL_DestroyRenderer(soft);

    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    SDL_LockSurface(surface);
    const auto* src = static_cast<const unsigned char*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned sum[3] = {0, 0, 0};
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const unsigned char* p =
                        src + size_t(y * k + dy) * surface->pitch + size_t(x * k + dx) * 4;
                    sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
                }
            unsigned char* q = &pixels[(size_t(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<unsigned char>((sum[c] + k * k / 2) / (k * k));
            q[3] = 255; // the stage is opaque; blending leaves the target's alpha a shade short
        }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return writePng(path, pixels.data(), width, height);
}

} // namespace plat
