/*
 * Turns a component's play and stop calls into mixer voices through the world's AudioSystem. The
 * source's own clip lives in voice_ and voiceClip_, and overlaid sounds in oneShots_; both keep
 * voice ids that may outlive their voices, which the mixer then ignores. Enabling can start the
 * clip, and disabling stops everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

namespace engine {

DEFINE_COMPONENT(AudioSource) {
    t.Field("clip", &AudioSource::clip_);
    t.Field("loop", &AudioSource::loop_);
    t.Field("volume", &AudioSource::volume_);
    t.Field("playOnAwake", &AudioSource::playOnAwake_);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
}

AudioSystem& AudioSource::system() const { return gameObject().world().System<AudioSystem>(); }

void AudioSource::Play() {
    // Checked before anything is stopped, so an ignored call leaves a playing voice alone.
    if (!clip_ || !isActiveAndEnabled()) return;
    StopOwnClip();
    voiceClip_ = clip_;
    voice_ = system().Start(*clip_, volume_, loop_, loop_ ? AudioEvent::Kind::Loop : AudioEvent::Kind::Play,
                            gameObject().name);
}

void AudioSource::StopOwnClip() {
    // The stop is logged under the clip the voice started with, even if clip_ has changed since.
    if (voice_) system().Stop(voice_, *voiceClip_, gameObject().name);
    voice_ = 0;
    voiceClip_ = nullptr;
}

void AudioSource::Stop() {
    StopOwnClip();
    for (const OneShot& shot : oneShots_) system().Stop(shot.voice, *shot.clip, gameObject().name);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    AudioSystem& audio = system();
    // Ended shots go first, so that the list stays short and only a shot still playing can hold
    // back a new one.
    std::erase_if(oneShots_, [&audio](const OneShot& shot) { return !audio.mixer().IsPlaying(shot.voice); });
    // A sound fired every few frames would pile up into one far louder than itself: the same clip
    // again within its attack lets the one playing ring, later it takes that one's place.
    const double now = gameObject().world().time().unscaledTime;
    // With a shot started at 1.00 s, a repeat at 1.05 s is dropped, while one at 1.10 s stops the
    // old voice below and starts anew.
    for (const OneShot& shot : oneShots_)
        if (shot.clip == clip && now - shot.started < kRetrigger) return;
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        if (shot.clip != clip) return false;
        audio.Stop(shot.voice, *clip, gameObject().name);
        return true;
    });
    VoiceId voice = audio.Start(*clip, volume_ * volumeScale, false, AudioEvent::Kind::OneShot, gameObject().name);
    oneShots_.push_back({voice, clip, volumeScale, now});
}

bool AudioSource::isPlaying() const { return voice_ && system().mixer().IsPlaying(voice_); }

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    StopOwnClip();
    clip_ = clip;
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) system().mixer().SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (!voice_ && oneShots_.empty()) return;
    Mixer& mixer = system().mixer();
    // voice_ may be 0 when only one-shots play; the mixer finds no voice for 0 and does nothing.
    // One-shots keep their own scale: volume 0.5 with scale 0.8 gives 0.4.
    mixer.SetVolume(voice_, volume);
    for (const OneShot& shot : oneShots_) mixer.SetVolume(shot.voice, volume * shot.scale);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
