#pragma once
// Frame timing: game time follows the time scale, real time does not.

namespace engine {

struct Time {
    double time = 0;               // game seconds since start
    double unscaledTime = 0;       // real seconds since start
    float deltaTime = 0;           // game seconds of this frame
    float unscaledDeltaTime = 0;   // real seconds of this frame
    float timeScale = 1;
    long frameCount = 0;
    int targetFrameRate = -1;      // -1: as fast as the display allows
    int vSyncCount = 1;
};

}  // namespace engine
