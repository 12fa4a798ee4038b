/*
 * Connects sources to the mixer and the mixer to one output device, starting with a recording
 * device. Start and Stop pass requests to the mixer and note them on the device, stamped with
 * unscaled world time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
    auto recording = std::make_unique<RecordingAudioDevice>();
    recording->Open(mixer_);
    recording_ = recording.get();
    device_ = std::move(recording);
}

AudioSystem::~AudioSystem() {
    mixer_.StopAll();
    device_->Close();
}

void AudioSystem::Step(FramePhase phase) {
    if (phase == FramePhase::EndOfFrame) device_->Advance(world_.time().unscaledDeltaTime);
}

bool AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
    // The old device closes before the new one opens, since both pull from the same mixer; if the
    // new one fails, the old one is opened again.
    device_->Close();
    if (device && device->Open(mixer_)) {
        device_ = std::move(device);
        // Assigning device_ destroyed the recording device if it was still in use, so the raw
        // pointer must go too.
        recording_ = nullptr;
        return true;
    }
    device_->Open(mixer_);
    return false;
}

const std::vector<AudioEvent>& AudioSystem::Log() const {
    static const std::vector<AudioEvent> none;
    return recording_ ? recording_->events() : none;
}

VoiceId AudioSystem::Start(const AudioClip& clip, float volume, bool loop, AudioEvent::Kind kind,
                           const std::string& source) {
    // Recorded before the mixer answers, so a request is noted even when no voice is free and 0
    // comes back.
    Record(kind, clip, source, volume);
    return mixer_.Play(clip, volume, loop);
}

void AudioSystem::Stop(VoiceId id, const AudioClip& clip, const std::string& source) {
    // A voice that has ended or is already fading out gets no second stop record.
    if (!mixer_.IsPlaying(id)) return;
    mixer_.Stop(id);
    Record(AudioEvent::Kind::Stop, clip, source, 0);
}

void AudioSystem::Record(AudioEvent::Kind kind, const AudioClip& clip, const std::string& source, float volume) {
    device_->Note(AudioEvent{world_.time().unscaledTime, clip.name, source, kind, volume});
}

}  // namespace engine
