// The yardstick for the game's start-up: a bare SDL2 program that opens a
// window, draws one frame with one line of text and quits. It prints the
// milliseconds from process start to the first presented frame.

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>

int main() {
    auto t0 = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
    SDL_SetRenderDrawColor(r, 240, 240, 240, 255);
    SDL_RenderClear(r);
    if (font) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, "One line of text", SDL_Color{20, 20, 20, 255});
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_Rect dst{100, 100, s->w, s->h};
        SDL_RenderCopy(r, t, nullptr, &dst);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(s);
    }
    SDL_RenderPresent(r);
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("first frame after %.1f ms\n", ms);
    if (font) TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
