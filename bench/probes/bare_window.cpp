// The yardstick: an SDL window of the game's size that shows a few empty frames.

#include <SDL.h>

#include "peak_memory.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1136, 640, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    for (int frame = 0; frame < 10; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    PrintPeakMemory();
    SDL_Quit();
}
