#pragma once
// The world's sound: owns the mixer and the device it plays on. Sources start and stop voices
// through it; reach it as world.System<AudioSystem>(). Headless (the default) it records every
// request; the SDL backend hands it an SdlAudioDevice with UseDevice.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"

namespace engine {

struct AudioClip;
class RecordingAudioDevice;

class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    void Step(FramePhase phase) override;

    // Plays through `device` from now on. When it does not open, the headless device stays and the
    // game goes on silent; returns whether it opened.
    bool UseDevice(std::unique_ptr<AudioDevice> device);
    Mixer& mixer() { return mixer_; }
    // Every request so far while headless, in order; empty once a real device plays.
    const std::vector<AudioEvent>& Log() const;

    // For AudioSource: starts a voice of `clip` and records the request under the source's name.
    VoiceId Start(const AudioClip& clip, float volume, bool loop, AudioEvent::Kind kind, const std::string& source);
    // Stops the voice; records it when it was still playing.
    void Stop(VoiceId id, const AudioClip& clip, const std::string& source);

private:
    void Record(AudioEvent::Kind kind, const AudioClip& clip, const std::string& source, float volume);

    World& world_;
    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    RecordingAudioDevice* recording_ = nullptr;  // device_ while headless
};

}  // namespace engine
