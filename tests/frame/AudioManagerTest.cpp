/*
 * Runs AudioManager in a small hand-built world and judges it by the event log of the AudioSystem
 * instead of by sound. The fixture names each effect clip after its list position, so a log entry
 * "fx12" identifies the effect in slot 12. Requests pass through the music and sound switches in
 * UserData before they reach the sources, so settings and singletons are reset before each test.
 * The last test uses a manager with nothing wired to it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/data/SettingsStore.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"

using Kind = engine::AudioEvent::Kind;
using SOUND = Configs::SOUND_INDEX;

namespace {
engine::AudioClip MakeClip(const std::string& name) { return {name, std::vector<float>(4410, 0.1f), true}; }

struct AudioManagerTest : ::testing::Test {
    std::vector<engine::AudioClip> effects, music;  // outlive the world, whose sources play them
    engine::World world;
    AudioManager* audio = nullptr;

    void SetUp() override {
        engine::SettingsStore::Get().Reset();
        UserData::Reset();
        AudioManager::Reset();
        for (int i = 0; i < 32; ++i) effects.push_back(MakeClip("fx" + std::to_string(i)));
        music = {MakeClip("home"), MakeClip("treatment")};
        auto* obj = world.CreateGameObject("AudioManager");
        // Kept inactive while its fields are filled, because the manager starts the home music
        // when it is first enabled and needs its lists and sources by then.
        obj->SetActive(false);
        audio = obj->AddComponent<AudioManager>();
        // Addresses are taken once the vector is complete; a later push_back could move the clips
        // and leave these pointers dangling.
        for (auto& c : effects) audio->_listSound.push_back(&c);
        for (auto& c : music) audio->_listBGMusic.push_back(&c);
        audio->_bgMusic = world.CreateGameObject("Music", &obj->transform())->AddComponent<engine::AudioSource>();
        audio->_soundFX = world.CreateGameObject("Fx", &obj->transform())->AddComponent<engine::AudioSource>();
        audio->_soundFxInstrument = world.CreateGameObject("Tool", &obj->transform())->AddComponent<engine::AudioSource>();
        audio->_soundFxInstrument->SetLoop(true);
        obj->SetActive(true);
    }
    void TearDown() override { engine::SettingsStore::Get().Reset(); }
    int Count(const std::string& clip, Kind kind) {
        int n = 0;
        // The comparison adds 1 or 0, so `n` counts the entries that match both clip and kind.
        for (const auto& e : world.System<engine::AudioSystem>().Log()) n += e.clip == clip && e.kind == kind;
        return n;
    }
    // Looping and non-looping starts are logged as different kinds and both count here; one-shots
    // do not.
    int Starts(const std::string& clip) { return Count(clip, Kind::Play) + Count(clip, Kind::Loop); }
};
}  // namespace

TEST_F(AudioManagerTest, HomeMusicStartsWhenFirstEnabledAndTheSameTrackIsNotRestarted) {
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("home"), 1);
    audio->PlayMusic(1);
    audio->PlayMusic(1);
    EXPECT_EQ(Starts("treatment"), 1);
}

TEST_F(AudioManagerTest, SwitchingMusicOffStopsItAndOnAgainRestartsTheTrack) {
    world.Step(1 / 60.0f);
    UserData::Instance()->SetIsMusic(false);
    // With music off, the same call that would start a track stops the current one.
    audio->PlayMusic(0);
    EXPECT_EQ(Count("home", Kind::Stop), 1);
    UserData::Instance()->SetIsMusic(true);
    audio->PlayMusic(0);
    // Two starts in total: the one on enabling and the one after the switch came back on.
    EXPECT_EQ(Starts("home"), 2);
}

TEST_F(AudioManagerTest, TheInstrumentChannelStartsAnEffectOnceUntilStopped) {
    for (int i = 0; i < 5; ++i) audio->PlaySfxSound(SOUND::BRUSH, 1);
    EXPECT_EQ(Starts("fx12"), 1);
    audio->StopSfxSound();
    audio->PlaySfxSound(SOUND::BRUSH, 1);
    EXPECT_EQ(Starts("fx12"), 2);
}

TEST_F(AudioManagerTest, WithSoundOffARequestIsRememberedButSilent) {
    UserData::Instance()->SetIsSound(false);
    audio->PlaySfxSound(SOUND::DRILL, 1);
    audio->PlaySound(SOUND::WIN, 1);
    UserData::Instance()->SetIsSound(true);
    // The silent request still marked this effect as current, so repeating it starts nothing until
    // StopSfxSound clears it.
    audio->PlaySfxSound(SOUND::DRILL, 1);
    EXPECT_EQ(Starts("fx11"), 0);
    EXPECT_EQ(Count("fx26", Kind::OneShot), 0);
    audio->StopSfxSound();
    audio->PlaySfxSound(SOUND::DRILL, 1);
    EXPECT_EQ(Starts("fx11"), 1);
}

TEST(AudioManagerEmptyTest, AManagerMadeOnDemandPlaysNothing) {
    engine::World world;
    engine::SettingsStore::Get().Reset();
    AudioManager::Reset();
    // Instance creates the manager here, so it has no clips and no sources; the calls below must
    // cope with both.
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(0);
    audio->PlaySound(SOUND::WIN, 1);
    audio->PlaySfxSound(SOUND::BRUSH, 1);
    audio->PlayVirusDiedSound();
    audio->StopSfxSound();
    world.Step(1 / 60.0f);
    EXPECT_TRUE(world.System<engine::AudioSystem>().Log().empty());
}
