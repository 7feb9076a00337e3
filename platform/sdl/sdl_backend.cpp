#include "platform/sdl/sdl_backend.h"

#include "platform/log.h"
#include "platform/render.h"
#include "platform/services.h"
#include "platform/stage.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

// The audio thread fills the device buffer from the mixer.
void mixInto(void* userdata, Uint8* stream, int len) {
    static_cast<Sound*>(userdata)->mix(reinterpret_cast<int16_t*>(stream),
                                       size_t(len) / (2 * sizeof(int16_t)));
}

SDL_AudioDeviceID openAudio(Sound& sound) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn(std::string("no audio, playing silently: ") + SDL_GetError());
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = Sound::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = mixInto;
    want.userdata = &sound;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        log::warn(std::string("no audio device, playing silently: ") + SDL_GetError());
        return 0;
    }
    SDL_PauseAudioDevice(dev, 0);
    return dev;
}

// A window of 1280 by 720, or the largest of that shape that fits the desktop.
void startSize(int& w, int& h) {
    w = int(kStageWidth), h = int(kStageHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    double k = std::min({1.0, usable.w * 0.95 / kStageWidth, usable.h * 0.9 / kStageHeight});
    w = std::max(320, int(kStageWidth * k)), h = std::max(180, int(kStageHeight * k));
}

// True when the renderer draws through OpenGL done in software (Mesa's
// llvmpipe, softpipe or swrast: no graphics card). Every frame it presents
// then costs a whole window of software shading.
bool openGlInSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr; // GL_RENDERER
    if (!name) return false;
    std::string n = reinterpret_cast<const char*>(name);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (n.find(soft) != std::string::npos) return true;
    return false;
}

// True where the machine has no graphics device node: OpenGL could then only
// be done in software, and starting it merely to find that out costs the
// start a software GL stack. (Linux; elsewhere the renderer is asked.)
bool noGraphicsDevice() {
#ifdef __linux__
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec) && !std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return false;
#endif
}

// Where the window's picture is drawn: through the window's accelerated
// renderer, or without a graphics card straight into the window's own
// surface, of which only the redrawn rectangles are sent to the screen.
class Canvas {
  public:
    Canvas(SDL_Window* window, SDL_Renderer* accelerated) : window_(window), gpu_(accelerated) {
        if (gpu_) renderer_ = std::make_unique<Renderer>(gpu_);
    }
    ~Canvas() { dropSurface(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The output's size in pixels (the window's, in its drawing pixels).
    void outputSize(int& w, int& h) const {
        if (gpu_)
            SDL_GetRendererOutputSize(gpu_, &w, &h);
        else
            SDL_GetWindowSizeInPixels(window_, &w, &h);
    }

    // Draws the stage's changes and shows them; whole: show the whole picture
    // again (the window was uncovered).
    bool present(Stage& stage, bool whole) {
        if (gpu_) {
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(gpu_, &ow, &oh);
            renderer_->draw(stage, fitStage(ow, oh));
            SDL_RenderPresent(gpu_);
            return true;
        }
        if (!surface_ && !openSurface()) return false;
        renderer_->draw(stage, fitStage(surface_->w, surface_->h));
        SDL_RenderFlush(soft_);
        const DrawStats& d = renderer_->lastDraw();
        if (whole || d.full) {
            SDL_UpdateWindowSurface(window_);
        } else if (!d.areas.empty()) {
            std::vector<SDL_Rect> rects;
            for (const Rect& r : d.areas)
                rects.push_back({int(r.x), int(r.y), int(r.w), int(r.h)});
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
        }
        return true;
    }

    // The window changed size: its surface is made anew at the next frame.
    void resized() {
        if (!gpu_) dropSurface();
    }
    void invalidate() {
        if (renderer_) renderer_->invalidate();
    }

  private:
    bool openSurface() {
        // The window's surface itself, not a texture standing in for it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        surface_ = SDL_GetWindowSurface(window_);
        soft_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!soft_) {
            log::error(std::string("cannot draw into the window: ") + SDL_GetError());
            surface_ = nullptr;
            return false;
        }
        renderer_ = std::make_unique<Renderer>(soft_, surface_->format->format);
        return true;
    }
    void dropSurface() {
        if (gpu_) return;
        renderer_.reset();
        if (soft_) SDL_DestroyRenderer(soft_);
        soft_ = nullptr;
        surface_ = nullptr; // the window owns it
    }

    SDL_Window* window_;
    SDL_Renderer* gpu_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* soft_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// Maps window pointer positions to stage coordinates through the same fit as drawing.
class PointerMap {
  public:
    PointerMap(SDL_Window* w, const Canvas& c) : window_(w), canvas_(c) {}
    // From window coordinates (mouse).
    Point fromWindow(double x, double y) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        canvas_.outputSize(ow, oh);
        return fromPixels(x * ow / std::max(ww, 1), y * oh / std::max(wh, 1), ow, oh);
    }
    // From coordinates normalised to the window (touch).
    Point fromNormalised(double x, double y) const {
        int ow = 1, oh = 1;
        canvas_.outputSize(ow, oh);
        return fromPixels(x * ow, y * oh, ow, oh);
    }

  private:
    static Point fromPixels(double px, double py, int ow, int oh) {
        Rect vp = fitStage(ow, oh);
        if (vp.empty()) return {};
        return {(px - vp.x) * kStageWidth / vp.w, (py - vp.y) * kStageHeight / vp.h};
    }
    SDL_Window* window_;
    const Canvas& canvas_;
};

int64_t microsNow() {
    static const uint64_t freq = SDL_GetPerformanceFrequency();
    return int64_t(SDL_GetPerformanceCounter() * 1000000.0 / double(freq));
}

} // namespace

// Milliseconds since the process started, from the kernel's start time.
static double processMillis() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return 0;
    char buf[1024];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // Field 22 (start time in clock ticks) comes after the command in parentheses.
    const char* p = std::strrchr(buf, ')');
    if (!p) return 0;
    unsigned long long start = 0;
    int field = 2;
    for (const char* q = p + 1; *q && field < 22; ++q)
        if (*q == ' ') {
            ++field;
            if (field == 22) start = std::strtoull(q + 1, nullptr, 10);
        }
    std::FILE* up = std::fopen("/proc/uptime", "r");
    double uptime = 0;
    if (up) {
        if (std::fscanf(up, "%lf", &uptime) != 1) uptime = 0;
        std::fclose(up);
    }
    double ticks = double(sysconf(_SC_CLK_TCK));
    return (uptime - double(start) / ticks) * 1000.0;
}

bool displayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back to drivers that draw nowhere; a player
    // would see nothing, so they count as no display unless asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") &&
        !(asked && std::string(asked) == driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // The video subsystem stays open: runWindowed reuses it, so the check costs
    // the game no second start of the display connection.
    return true;
}

int runWindowed(Stage& stage, Services& services, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("cannot open the display: ") + SDL_GetError());
        return 1;
    }
    int w = 0, h = 0;
    startSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        log::error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    // Without a renderer, our own software drawing is used: it sends the
    // screen only what changed.
    SDL_Renderer* sdlRenderer = nullptr;
    if (!noGraphicsDevice()) {
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!sdlRenderer) {
            log::warn(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        } else if (openGlInSoftware(sdlRenderer)) {
            SDL_DestroyRenderer(sdlRenderer);
            sdlRenderer = nullptr;
        }
    }
    // The sound device and the sound bank wait for the first frame: the
    // splash makes no sound, and the window shows sooner.
    SDL_AudioDeviceID audio = 0;
    bool audioDue = true;

    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    bool handShown = false;
    SDL_StartTextInput();

    bool running = true;
    std::function<void()> previousQuit = services.quit;
    services.quit = [&running] { running = false; };

    int exitCode = 0;
    {
        Canvas canvas(window, sdlRenderer);
        PointerMap map(window, canvas);
        std::optional<SDL_FingerID> finger; // the one finger that acts as the pointer
        bool redraw = true;
        int64_t last = microsNow();

        auto handle = [&](const SDL_Event& e) {
            switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    stage.pointerMove(map.fromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    stage.pointerDown(map.fromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    stage.pointerUp(map.fromWindow(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
                if (!finger) {
                    finger = e.tfinger.fingerId;
                    Point p = map.fromNormalised(e.tfinger.x, e.tfinger.y);
                    stage.pointerMove(p);
                    stage.pointerDown(p);
                }
                break;
            case SDL_FINGERMOTION:
                if (finger == e.tfinger.fingerId)
                    stage.pointerMove(map.fromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (finger == e.tfinger.fingerId) {
                    finger.reset();
                    stage.pointerUp(map.fromNormalised(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
                    stage.typeBackspace();
                } else if (e.key.repeat) {
                    break;
                } else if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                           e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                    stage.backKey();
                } else if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    redraw = true;
                }
                break;
            case SDL_TEXTINPUT:
                stage.typeText(e.text.text);
                break;
            case SDL_RENDER_TARGETS_RESET:
                // The kept picture went with the window's textures.
                canvas.invalidate();
                redraw = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_LEAVE:
                    stage.pointerLeave();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    stage.activate(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    stage.activate(true);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    canvas.resized();
                    redraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                    redraw = true;
                    break;
                default:
                    break;
                }
                break;
            default:
                break;
            }
        };

        uint64_t lastPicture = 0;
        bool cursorDue = true;
        while (running) {
            // The game clock follows the wall clock; a stall does not fast-forward.
            int64_t now = microsNow();
            double elapsedMs = std::min(double(now - last) / 1000.0, 250.0);
            last = now;
            if (elapsedMs > 0) stage.advance(elapsedMs);
            if (!running) break;

            if (redraw || stage.dirty()) {
                // Handlers run every frame mark the stage dirty; present only a changed picture.
                uint64_t picture = stage.displayFingerprint();
                if (redraw || picture != lastPicture) {
                    if (!canvas.present(stage, redraw)) {
                        exitCode = 1;
                        running = false;
                        break;
                    }
                    if (options.quitAfterFirstFrame) {
                        std::printf("first frame after %.1f ms\n", processMillis());
                        running = false;
                    } else if (audioDue) {
                        audioDue = false;
                        services.sound.prepare();
                        audio = openAudio(services.sound);
                    }
                    lastPicture = picture;
                    cursorDue = true;
                }
                stage.clearDirty();
                redraw = false;
            }
            // What is under the pointer changes only with the picture or the pointer.
            if (cursorDue) {
                bool wantHand = stage.handCursor();
                if (wantHand != handShown) {
                    SDL_SetCursor(wantHand ? hand : arrow);
                    handShown = wantHand;
                }
                cursorDue = false;
            }

            // Sleep until the next thing the stage has to do (its next frame, a
            // timer, a tween's end: nothing changes between them), or input.
            int64_t waitUs = stage.nextEventMicros() - stage.nowMicros();
            int timeout = int(std::clamp<int64_t>((waitUs + 999) / 1000, 1, 100));
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, timeout)) {
                handle(e);
                while (running && SDL_PollEvent(&e))
                    handle(e);
                cursorDue = true;
            }
        }
    }

    services.quit = previousQuit;
    SDL_StopTextInput();
    if (audio) {
        SDL_CloseAudioDevice(audio);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_FreeCursor(hand);
    SDL_FreeCursor(arrow);
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return exitCode;
}

} // namespace plat
