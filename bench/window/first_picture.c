/* Preloaded into a program with LD_PRELOAD: prints, on stderr, the wall-clock time (ms since the
 * epoch) of the first presented frame that is not all black, read back just before it goes up.
 * It samples a grid of pixels, so a frame that is only cleared to black does not count.
 */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

static int found;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*);
    if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (!found) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        Uint32 pixel = 0;
        for (int y = 1; y < 8 && !found; ++y)
            for (int x = 1; x < 8 && !found; ++x) {
                SDL_Rect at = {x * w / 8, y * h / 8, 1, 1};
                if (SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0 && (pixel & 0xffffff))
                    found = 1;
            }
        if (found) {
            struct timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            fprintf(stderr, "first picture at %lld ms\n", (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000);
        }
    }
    present(renderer);
}
