/*
 * Plays music, one-shot effects and the instrument's sound, each on its own source, so that none
 * cuts off another. Start begins the first track and gives the UI event system its press and
 * refusal sounds. The music and instrument methods remember the index last asked for, which lets
 * callers repeat a request without restarting the clip; stopping resets that index to -1.
 */
#include "game/frame/AudioManager.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/UIEventSystem.h"
#include "game/frame/UserData.h"

DEFINE_COMPONENT(AudioManager) {
    t.Field("_listVirusDiedSound", &AudioManager::_listVirusDiedSound);
    t.Field("_listSound", &AudioManager::_listSound);
    t.Field("_listBGMusic", &AudioManager::_listBGMusic);
    t.Field("_bgMusic", &AudioManager::_bgMusic);
    t.Field("_soundFX", &AudioManager::_soundFX);
    t.Field("_soundFxInstrument", &AudioManager::_soundFxInstrument);
}

void AudioManager::Start() {
    PlayMusic(0);
    // Every button answers its press with the click, under the player's sound option like any effect.
    gameObject().world().System<engine::UIEventSystem>().SetPressAnswer([] {
        // The instance is looked up at each press instead of being captured, so the handler holds
        // no pointer to a manager that may be gone by then.
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Configs::SOUND_INDEX::CLICK, 1);
    });
    // A button that does not take presses now (no ad ready, too few coins) refuses instead.
    gameObject().world().System<engine::UIEventSystem>().SetRefusalAnswer([] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Configs::SOUND_INDEX::REFUSE, 1);
    });
}

void AudioManager::PlayMusic(int musicIndex) {
    engine::AudioSource* source = _bgMusic.get();
    if (UserData::Instance()->IsMusic() && !_listBGMusic.empty()) {
        // Asking again for the current track leaves it playing from where it is.
        if (musicIndex != _curMusicId && source) {
            _curMusicId = musicIndex;
            source->SetClip(_listBGMusic[static_cast<size_t>(musicIndex)]);
            source->Play();
        }
        return;
    }
    if (source) source->Stop();
    // With track 0 playing and music switched off, PlayMusic(0) stops it and stores -1; once music
    // is on again, PlayMusic(0) differs from -1 and starts the track.
    _curMusicId = -1;
}

void AudioManager::PlaySound(Configs::SOUND_INDEX soundIndex, float volume) {
    engine::AudioSource* source = _soundFX.get();
    // A negative index turns into a huge unsigned one, so the single size check below covers both
    // ends.
    auto index = static_cast<size_t>(soundIndex);
    if (!UserData::Instance()->IsSound() || index >= _listSound.size() || !source) return;
    source->PlayOneShot(_listSound[index], volume);
}

void AudioManager::PlayVirusDiedSound() {
    // The draw comes before the sound option is checked, so muting the game does not change how
    // often the world's generator is asked.
    int r = gameObject().world().random().Range(0, static_cast<int>(_listVirusDiedSound.size()));
    engine::AudioSource* source = _soundFX.get();
    if (!UserData::Instance()->IsSound() || _listVirusDiedSound.empty() || !source) return;
    source->PlayOneShot(_listVirusDiedSound[static_cast<size_t>(r)], 1);
}

void AudioManager::PlaySfxSound(Configs::SOUND_INDEX soundIndex, float /*volume: the source plays at its own*/) {
    int index = static_cast<int>(soundIndex);
    engine::AudioSource* source = _soundFxInstrument.get();
    // Only a change of index sets the clip and plays it, so this may be called repeatedly while an
    // instrument works.
    if (UserData::Instance()->IsSound() && static_cast<size_t>(index) < _listSound.size() && index != _curSoundId && source) {
        source->SetClip(_listSound[static_cast<size_t>(index)]);
        source->Play();
    }
    _curSoundId = index;
}

void AudioManager::StopSfxSound() {
    if (engine::AudioSource* source = _soundFxInstrument.get()) source->Stop();
    // Without this reset, the next request for the same sound would be taken as already running.
    _curSoundId = -1;
}
