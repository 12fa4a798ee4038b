/*
 * Connects a Mixer to an SDL output device that pulls samples on its own thread. The mixer is
 * passed as a bare pointer, so it must outlive the device or be released through Close first.
 */
#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

namespace {
void Pull(void* mixer, Uint8* stream, int bytes) {
    // SDL counts bytes, Mix counts floats: a mono buffer of 512 samples arrives as 2048 bytes.
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}
}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(Mixer& mixer) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No sound: SDL audio did not start: {}", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &Pull;
    want.userdata = &mixer;
    // SDL converts our mono floats to whatever the card takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        spdlog::warn("No sound: no audio device could be opened: {}", SDL_GetError());
        // Close does nothing while device_ is 0, so the subsystem's reference is given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused, so the mixer is told before the first Pull can run.
    mixer.SetHeard(true);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_ == 0) return;
    // Returns once the audio thread has left the mixer.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
