#pragma once
// Plays clips on its object: one clip of its own (looping or not) and any number of one-shots laid
// over it. Deactivating or destroying the object stops them all.
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioClip;
class AudioSystem;

class AudioSource final : public Component {
    COMPONENT_TYPE(AudioSource)
public:
    // Plays the clip from its start (again, when it was playing). Ignored while the source is not
    // active and enabled, or has no clip.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Plays `clip` once over whatever the source plays, at `volumeScale` times the source's volume.
    // A one-shot of the same clip still playing on this source fades out for it, or, when it
    // started less than kRetrigger seconds ago, plays on in its place.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    static constexpr double kRetrigger = 0.08;
    // Whether the source's own clip is playing (one-shots do not count).
    bool isPlaying() const;

    const AudioClip* clip() const { return clip_; }
    // Giving another clip stops the one playing.
    void SetClip(const AudioClip* clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool playOnAwake() const { return playOnAwake_; }

    void OnEnable() override;
    // Also runs when the object is destroyed.
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        const AudioClip* clip;
        float scale;
        double started;  // the world's unscaled time
    };
    AudioSystem& system() const;
    void StopOwnClip();

    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1;
    bool playOnAwake_ = false;  // plays each time the source becomes active and enabled

    VoiceId voice_ = 0;
    const AudioClip* voiceClip_ = nullptr;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
