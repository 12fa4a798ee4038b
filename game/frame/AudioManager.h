#pragma once
// Music, one-shot effects and the looping sound of the instrument at work, through three sources.
// Every request checks the player's music or sound option at the moment it is made.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/frame/Configs.h"
#include "game/frame/Singleton.h"

class AudioManager final : public Singleton<AudioManager> {
    COMPONENT_TYPE(AudioManager)
public:
    std::vector<const engine::AudioClip*> _listVirusDiedSound;
    std::vector<const engine::AudioClip*> _listSound;
    std::vector<const engine::AudioClip*> _listBGMusic;
    engine::Ref<engine::AudioSource> _bgMusic;
    engine::Ref<engine::AudioSource> _soundFX;
    engine::Ref<engine::AudioSource> _soundFxInstrument;

    void Start() override;
    void PlayMusic(int musicIndex);
    void PlaySound(Configs::SOUND_INDEX soundIndex, float volume);
    void PlayVirusDiedSound();
    void PlaySfxSound(Configs::SOUND_INDEX soundIndex, float volume);
    void StopSfxSound();

private:
    int _curMusicId = -1;
    int _curSoundId = -1;
};
