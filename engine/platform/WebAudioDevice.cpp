/*
 * Streams the mixer's sound through one OpenAL source fed from a rotating set of buffers. Open
 * fills and queues them all, Advance refills those already played, and Close gives everything
 * back. A non-null mixer_ marks the device as open; the mixer is only borrowed and must live until
 * Close.
 */
#include "engine/platform/WebAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

WebAudioDevice::~WebAudioDevice() { Close(); }

bool WebAudioDevice::Open(Mixer& mixer) {
    Close();
    auto* device = alcOpenDevice(nullptr);
    if (!device) {
        spdlog::warn("No sound: this browser offers no Web Audio");
        return false;
    }
    auto* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        spdlog::warn("No sound: the audio context did not start");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    // Set only once device and context both work, so after a failed Open both Advance and Close do
    // nothing.
    device_ = device;
    context_ = context;
    mixer_ = &mixer;
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    for (unsigned buffer : buffers_) Fill(buffer);
    alSourceQueueBuffers(source_, kBuffers, buffers_.data());
    alSourcePlay(source_);
    return true;
}

void WebAudioDevice::Fill(unsigned buffer) {
    mixer_->Mix(mixed_.data(), kBufferFrames);
    std::transform(mixed_.begin(), mixed_.end(), samples_.begin(), [](float s) {
        // Clamping first keeps a loud mix from wrapping around: 1.5 becomes 1.0 and then 32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    alBufferData(buffer, AL_FORMAT_MONO16, samples_.data(), static_cast<ALsizei>(samples_.size() * sizeof(int16_t)),
                 AudioClip::kSampleRate);
}

void WebAudioDevice::Advance(float) {
    if (!mixer_) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        // OpenAL refuses new data for a queued buffer, so it leaves the queue before Fill and
        // rejoins at the end.
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Fill(buffer);
        alSourceQueueBuffers(source_, 1, &buffer);
    }
    // A queue that ran dry (a stalled tab) stops the source; start it again.
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source_);
}

void WebAudioDevice::Close() {
    if (!mixer_) return;
    // The source goes before the buffers it holds, and the context before its device.
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
    mixer_ = nullptr;
}

}  // namespace engine
