/* The yardstick for the game's window: a bare SDL2 window of the same size on the same OpenGL
 * renderer, clearing and presenting one frame every 1/60 s, nothing else.
 *
 *     bare_window FRAMES [WIDTH HEIGHT]      (540 x 960 by default, as the game's window)
 */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    int frames = argc > 1 ? atoi(argv[1]) : 120;
    int width = argc > 3 ? atoi(argv[2]) : 540, height = argc > 3 ? atoi(argv[3]) : 960;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
    if (!renderer) return 1;
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) i = frames;
        SDL_SetRenderDrawColor(renderer, 191, 230, 242, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
