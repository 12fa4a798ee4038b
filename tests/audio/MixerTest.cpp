// The mixer: voices add up, loud sums bend instead of wrapping, starts fade in and stops fade out,
// loops wrap around,
// stored 16-bit samples sound as synthesized within a step, and long tunes as synthesized whole.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDefinition.h"
#include "engine/audio/Synth.h"

using engine::AudioClip;
using engine::Mixer;

namespace {

AudioClip Constant(float level, size_t frames) {
    AudioClip clip;
    clip.name = "constant";
    clip.SetSamples(std::vector<float>(frames, level));
    return clip;
}

std::vector<float> Pull(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
}

// Past any voice's fade-in (5 ms at full volume).
constexpr int kFadedIn = 256;

TEST(Mixer, SumsVoicesAtTheirVolumes) {
    Mixer mixer;
    AudioClip a = Constant(0.2f, 1000), b = Constant(0.3f, 1000);
    mixer.Play(a, 1.0f, false);
    mixer.Play(b, 0.5f, false);
    EXPECT_NEAR(Pull(mixer, kFadedIn + 10)[kFadedIn + 5], 0.2f + 0.15f, AudioClip::kStep);
    mixer.SetMasterVolume(0.5f);
    EXPECT_NEAR(Pull(mixer, 10)[5], 0.5f * 0.35f, AudioClip::kStep);
}

// Clips keep their samples as 16-bit steps: what is heard is what was synthesized, within a step.
TEST(Mixer, ASynthesizedLoopMixesToItsSamplesWithinAStep) {
    engine::SoundDefinition def;
    std::string error;
    ASSERT_TRUE(engine::SoundDefinition::FromJson(
        nlohmann::json::parse(R"({"loop": true, "tempo": 120, "volume": 0.7, "tracks": [{"notes": "C5 4 E5 8 r 8  G5 2."}]})"),
        "sounds/tune.json", def, error))
        << error;
    const std::vector<float> synthesized = engine::Synth::Render(def);
    AudioClip tune;
    tune.SetDefinition(std::make_shared<const engine::SoundDefinition>(def));
    Mixer mixer;
    mixer.Play(tune, 1, true);
    mixer.Play(tune, 0.5f, true);  // two voices: each step is scaled, not the sum rounded
    const std::vector<float> heard = Pull(mixer, static_cast<int>(synthesized.size()));
    float worst = 0;
    for (size_t i = kFadedIn; i < heard.size(); ++i) worst = std::max(worst, std::abs(heard[i] - Mixer::SoftClip(1.5f * synthesized[i])));
    EXPECT_LE(worst, AudioClip::kStep);
    EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.1f) << "the tune is heard at all";
}

// A tune too long to keep is synthesized as the mixer pulls it: it sounds as rendered whole, on
// past its loop's end and from wherever a voice nobody heard is picked up.
TEST(Mixer, ALongTuneIsSynthesizedAsItPlays) {
    engine::SoundDefinition def;
    std::string error;
    ASSERT_TRUE(engine::SoundDefinition::FromJson(
        nlohmann::json::parse(R"({"loop": true, "tempo": 60, "volume": 0.7, "tracks": [
            {"notes": "C5 2 E5 4 r 4 G5 1 C5+E5 2 r 2", "instrument": {"wave": "saw", "envelope": {"release": 0.8}}}]})"),
        "sounds/tune.json", def, error))
        << error;
    const std::vector<float> synthesized = engine::Synth::Render(def);
    AudioClip tune;
    tune.SetDefinition(std::make_shared<const engine::SoundDefinition>(def));
    ASSERT_TRUE(tune.streamed());
    EXPECT_GT(tune.duration(), AudioClip::kStreamSeconds);
    EXPECT_TRUE(tune.samples().empty());

    Mixer mixer;
    mixer.Play(tune, 1, true);
    mixer.Play(tune, 0.5f, true);
    const size_t n = synthesized.size();
    float worst = 0;
    for (size_t at = 0, piece = 441; at < n + 30000; at += piece, piece = piece * 7 % 1500 + 1) {
        const std::vector<float> heard = Pull(mixer, static_cast<int>(piece));
        for (size_t k = 0; k < piece; ++k)
            if (at + k >= kFadedIn) worst = std::max(worst, std::abs(heard[k] - Mixer::SoftClip(1.5f * synthesized[(at + k) % n])));
    }
    EXPECT_LE(worst, 1e-5f);

    Mixer later;
    later.SetHeard(false);
    later.Play(tune, 1, true);
    later.Skip(static_cast<int>(n) - 1000);
    later.SetHeard(true);
    const std::vector<float> heard = Pull(later, 3000);
    worst = 0;
    for (size_t k = 0; k < heard.size(); ++k)
        worst = std::max(worst, std::abs(heard[k] - Mixer::SoftClip(synthesized[(n - 1000 + k) % n])));
    EXPECT_LE(worst, 1e-5f);
}

TEST(Mixer, SoftClipKeepsQuietSignalsAndBendsLoudOnes) {
    EXPECT_FLOAT_EQ(Mixer::SoftClip(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mixer::SoftClip(-0.7f), -0.7f);
    EXPECT_GT(Mixer::SoftClip(0.75f), 0.73f);  // bends gently past the knee
    EXPECT_GT(Mixer::SoftClip(1.2f), 0.8f);
    const float ceiling = std::pow(10.0f, -1.5f / 20);
    EXPECT_LE(Mixer::SoftClip(1.2f), ceiling);
    EXPECT_LE(Mixer::SoftClip(50.0f), ceiling);
    EXPECT_FLOAT_EQ(Mixer::SoftClip(-1.2f), -Mixer::SoftClip(1.2f));

    Mixer mixer;
    AudioClip loud = Constant(0.9f, 100);
    for (int i = 0; i < 4; ++i) mixer.Play(loud, 1.0f, false);
    for (float s : Pull(mixer, 50)) EXPECT_LE(s, ceiling);
}

TEST(Mixer, OneShotEndsLoopWraps) {
    Mixer mixer;
    AudioClip clip;
    std::vector<float> rising(400);
    for (size_t i = 0; i < rising.size(); ++i) rising[i] = 0.001f * static_cast<float>(i);
    clip.SetSamples(rising);
    engine::VoiceId once = mixer.Play(clip, 1, false);
    EXPECT_TRUE(mixer.IsPlaying(once));
    auto out = Pull(mixer, 401);
    EXPECT_NEAR(out[399], 0.399f, AudioClip::kStep);
    EXPECT_FLOAT_EQ(out[400], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(once));

    engine::VoiceId looping = mixer.Play(clip, 1, true);
    out = Pull(mixer, 1000);
    EXPECT_NEAR(out[399], 0.399f, AudioClip::kStep);
    EXPECT_NEAR(out[400], 0.0f, AudioClip::kStep);
    EXPECT_NEAR(out[900], 0.1f, AudioClip::kStep);
    EXPECT_TRUE(mixer.IsPlaying(looping));
}

TEST(Mixer, EveryVoiceFadesInOverAFewMilliseconds) {
    Mixer mixer;
    AudioClip hum = Constant(0.5f, AudioClip::kSampleRate);
    mixer.Play(hum, 1, true);
    auto out = Pull(mixer, AudioClip::kSampleRate / 50);  // 20 ms
    EXPECT_LT(out[0], 0.01f);  // no sudden jump
    for (size_t i = 1; i < out.size(); ++i) EXPECT_GE(out[i], out[i - 1]);
    EXPECT_LT(out[88], 0.25f);  // still rising after 2 ms
    EXPECT_NEAR(out[221], 0.5f, AudioClip::kStep);  // full after 5 ms
}

TEST(Mixer, StopFadesOutWithinMilliseconds) {
    Mixer mixer;
    AudioClip hum = Constant(0.5f, AudioClip::kSampleRate);
    engine::VoiceId id = mixer.Play(hum, 1, true);
    Pull(mixer, kFadedIn);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsPlaying(id));
    auto out = Pull(mixer, AudioClip::kSampleRate / 50);  // 20 ms
    EXPECT_NEAR(out[0], 0.5f, 0.01f);  // no sudden drop
    for (size_t i = 1; i < out.size(); ++i) EXPECT_LE(out[i], out[i - 1]);
    EXPECT_FLOAT_EQ(out.back(), 0.0f);
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

TEST(Mixer, FullPoolGivesTheOldestOneShotsPlaceNeverALoop) {
    Mixer mixer;
    AudioClip clip = Constant(0.01f, 1000);
    engine::VoiceId loop = mixer.Play(clip, 1, true);
    engine::VoiceId oldest = mixer.Play(clip, 1, false);
    for (int i = 2; i < Mixer::kMaxVoices; ++i) mixer.Play(clip, 1, false);
    engine::VoiceId newest = mixer.Play(clip, 1, false);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_FALSE(mixer.IsPlaying(oldest));
    EXPECT_TRUE(mixer.IsPlaying(newest));
    EXPECT_EQ(mixer.PlayingCount(), Mixer::kMaxVoices);
}

// Headless nobody hears the mix: the mixer only moves its voices on. They must stand exactly where
// mixing would have left them, so turning the sound on mid-way continues each voice seamlessly.
TEST(Mixer, AMixerNobodyHearsMovesItsVoicesOnAsMixingWould) {
    std::vector<float> rising(1000);
    for (size_t i = 0; i < rising.size(); ++i) rising[i] = static_cast<float>(i) / 4000.0f;
    AudioClip ramp;
    ramp.SetSamples(rising);
    AudioClip shortRamp;
    shortRamp.SetSamples(std::vector<float>(rising.begin(), rising.begin() + 300));
    for (int frames : {1, 150, 299, 300, 700, 999, 1000, 2500}) {
        Mixer heard, silent;
        silent.SetHeard(false);
        engine::VoiceId ids[2][3];
        Mixer* both[2] = {&heard, &silent};
        for (int m = 0; m < 2; ++m) {
            ids[m][0] = both[m]->Play(ramp, 1, false);
            ids[m][1] = both[m]->Play(shortRamp, 0.5f, true);
            ids[m][2] = both[m]->Play(ramp, 1, true);
            both[m]->SetVolume(ids[m][1], 1);  // a volume ramp under way
        }
        Pull(heard, frames / 2);
        silent.Skip(frames / 2);
        heard.Stop(ids[0][2]);
        silent.Stop(ids[1][2]);
        Pull(heard, frames - frames / 2);
        silent.Skip(frames - frames / 2);
        for (int v = 0; v < 3; ++v) EXPECT_EQ(heard.IsPlaying(ids[0][v]), silent.IsPlaying(ids[1][v])) << frames;
        silent.SetHeard(true);
        EXPECT_EQ(Pull(heard, 8), Pull(silent, 8)) << "after " << frames << " frames";
    }
}

}  // namespace
