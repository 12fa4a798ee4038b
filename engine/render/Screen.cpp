/*
 * Keeps the play area's size in two globals, which SetSize overwrites together and the getters
 * read.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
    g_width = width;
    g_height = height;
}

}  // namespace engine
