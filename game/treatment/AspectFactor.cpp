/*
 * Computes the screen's scale factor: 1080 x 1920 gives 1, and 1536 x 2048 gives 0.75 / 0.5625,
 * rounded to 1.333333.
 */
#include "game/treatment/AspectFactor.h"

#include <cfenv>
#include <cmath>

#include "engine/render/Screen.h"

float AspectFactorOf(int width, int height) {
    double factor = (static_cast<double>(width) / static_cast<double>(height)) / 0.5625;
    int mode = std::fegetround();
    // nearbyint follows the thread's rounding mode, so it is set here and put back afterwards for
    // other code.
    std::fesetround(FE_TONEAREST);
    double rounded = std::nearbyint(factor * 1e6) / 1e6;
    std::fesetround(mode);
    return static_cast<float>(rounded);
}

float AspectFactor() { return AspectFactorOf(engine::Screen::width(), engine::Screen::height()); }
