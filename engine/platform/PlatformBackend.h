#pragma once
// What the frame loop needs from the machine it runs on: frame timing, input and application
// events, somewhere to draw, and the device services (vibration, the URL opener).
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace engine {

class RenderBackend;
class World;

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    // False, with `error` set, when the platform cannot start (no display, no OpenGL).
    virtual bool Open(std::string& error) = 0;
    // The real seconds the coming frame stands for.
    virtual float BeginFrame() = 0;
    // Feeds pointer, back key and focus changes to Input; false once the player closes the game.
    virtual bool PollEvents(World& world) = 0;
    // Where frames are drawn; null when nothing is drawn.
    virtual RenderBackend* renderBackend() = 0;
    // The sound card to play the mixer on; null when the game is not heard.
    virtual std::unique_ptr<AudioDevice> CreateAudioDevice() = 0;
    // The shown picture was lost (the window uncovered or resized, the play area shaking), so the
    // frame must be drawn even if nothing in it moved.
    virtual bool NeedsRedraw() const = 0;
    // Shows the frame when one was drawn, then waits as long as the target frame rate asks.
    virtual void EndFrame(const Time& time, bool drawn) = 0;

    // A short shake of the play area, or a log line.
    virtual void Vibrate() = 0;
    // `url` is already checked to be of an allowed scheme.
    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace engine
