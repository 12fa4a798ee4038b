// The SDL device pulls the mixer from its own audio thread; SDL's dummy driver stands in for a
// sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/SdlAudioDevice.h"

namespace {

TEST(SdlAudioDevice, PlaysTheMixerOnItsOwnThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::AudioClip blip;
    blip.name = "sounds/blip";
    blip.SetSamples(std::vector<float>(engine::AudioClip::kSampleRate / 20, 0.1f));
    engine::World world;
    auto& audio = world.System<engine::AudioSystem>();
    ASSERT_TRUE(audio.UseDevice(std::make_unique<engine::SdlAudioDevice>()));

    auto* source = world.CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(&blip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // No frames are stepped: only the audio thread can move the voice to its end.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio.Log().empty());
}

}  // namespace
