#pragma once
// The play area's size in pixels, as the platform last set it (540 x 960 until then, so headless
// runs convert the pointer as a default window would).
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
