// Sources headless: what they play is recorded, their voices end on time, and a source that goes
// away takes its sounds with it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/FieldContext.h"
#include "tests/audio/TempContent.h"

using engine::AudioClip;
using engine::AudioEvent;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// One step of the world's clock. Recorded times can only be as fine as this, so the time checks
// below allow for one or two steps.
constexpr float kFrame = 1.0f / 60;

// The length is what matters here: it decides when a voice that does not loop runs out. The
// samples are a constant level, since these tests read the log and voice counts and not the sound.
AudioClip Clip(const char* name, double seconds) {
    AudioClip clip;
    clip.name = name;
    clip.SetSamples(std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.25f));
    return clip;
}

// The order of the members matters: each initializer uses the ones above it, from world to speaker
// to source. Destruction runs in reverse, so the world goes before the clips its voices play.
struct SourceFixture : testing::Test {
    AudioClip brush = Clip("sounds/brush", 1.0);  // before the world, which stops its voices on the way out
    AudioClip pop = Clip("sounds/pop", 0.1);
    engine::World world;
    engine::GameObject* speaker = world.CreateGameObject("Speaker");
    AudioSource* source = speaker->AddComponent<AudioSource>();
    AudioSystem& audio = world.System<AudioSystem>();

    // Only whole steps are taken, so a run can end up to about a frame later than asked.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    // The log's kinds in recorded order, so that a test can compare the whole history at once and
    // also catch events that should not be there.
    std::vector<AudioEvent::Kind> Kinds() const {
        std::vector<AudioEvent::Kind> kinds;
        for (const AudioEvent& e : audio.Log()) kinds.push_back(e.kind);
        return kinds;
    }
};

TEST_F(SourceFixture, LoopPlaysUntilStoppedAndIsRecorded) {
    source->SetClip(&brush);
    source->SetLoop(true);
    source->SetVolume(0.5f);
    Run(0.5f);
    source->Play();
    // Three times the clip's length of 1 s, so the loop has to wrap. The log still holds just two
    // events: wrapping is not recorded.
    Run(3);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(audio.Log().size(), 2u);
    const AudioEvent& start = audio.Log()[0];
    EXPECT_EQ(start.clip, "sounds/brush");
    EXPECT_EQ(start.source, "Speaker");
    EXPECT_EQ(start.kind, AudioEvent::Kind::Loop);
    EXPECT_FLOAT_EQ(start.volume, 0.5f);
    EXPECT_NEAR(start.time, 0.5, kFrame);
    EXPECT_EQ(audio.Log()[1].kind, AudioEvent::Kind::Stop);
    // Both runs before the stop can overshoot by a frame, hence twice the tolerance of the start.
    EXPECT_NEAR(audio.Log()[1].time, 3.5, 2 * kFrame);
}

TEST_F(SourceFixture, ClipThatDoesNotLoopEndsOnItsOwn) {
    source->SetClip(&pop);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Twice the clip's 0.1 s, so its voice has run out by itself; that end leaves no event either.
    Run(0.2f);
    EXPECT_FALSE(source->isPlaying());
    source->Stop();  // nothing left to stop: not recorded
    EXPECT_EQ(Kinds(), std::vector{AudioEvent::Kind::Play});
}

TEST_F(SourceFixture, OneShotsOverlapTheClipAndStopWithIt) {
    AudioClip ping = Clip("sounds/ping", 0.1);
    source->SetClip(&brush);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(&pop, 0.5f);
    source->PlayOneShot(&ping);
    EXPECT_EQ(audio.mixer().PlayingCount(), 3);
    EXPECT_TRUE(source->isPlaying());
    // Stop reaches every voice the source started, the one-shots as well as the loop.
    source->Stop();
    EXPECT_EQ(audio.mixer().PlayingCount(), 0);
    using K = AudioEvent::Kind;
    // A looping Play is recorded as Loop, not Play, and each of the three voices gets a Stop of
    // its own.
    EXPECT_EQ(Kinds(), (std::vector{K::Loop, K::OneShot, K::OneShot, K::Stop, K::Stop, K::Stop}));
    EXPECT_FLOAT_EQ(audio.Log()[1].volume, 0.5f);
}

// Fired every few frames, a sound must not pile up into one louder than itself.
TEST_F(SourceFixture, TheSameOneShotAgainRingsOnWithinItsAttackAndTakesItsPlaceLater) {
    using K = AudioEvent::Kind;
    source->PlayOneShot(&brush);
    Run(0.05f);
    source->PlayOneShot(&brush);  // 0.05 s on: the first rings on alone
    EXPECT_EQ(Kinds(), (std::vector{K::OneShot}));
    Run(0.05f);
    source->PlayOneShot(&brush);  // 0.1 s on: the first fades out for it
    // Two were started, but a voice fading out no longer counts as playing.
    EXPECT_EQ(audio.mixer().PlayingCount(), 1);
    EXPECT_EQ(Kinds(), (std::vector{K::OneShot, K::Stop, K::OneShot}));
    source->PlayOneShot(&pop);  // another clip plays over it
    EXPECT_EQ(audio.mixer().PlayingCount(), 2);
    Run(1.1f);  // once they have ended, the next one stops nothing
    source->PlayOneShot(&brush);
    // The last brush has no Stop before it. The previous one began at about 0.1 s and lasts 1 s,
    // so by 1.2 s it was over and there was nothing to replace.
    EXPECT_EQ(Kinds(), (std::vector{K::OneShot, K::Stop, K::OneShot, K::OneShot, K::OneShot}));
}

// isPlaying answers for the source's own clip alone, while the mixer counts each voice.
TEST_F(SourceFixture, OneShotDoesNotCountAsPlaying) {
    source->PlayOneShot(&pop);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.mixer().PlayingCount(), 1);
}

TEST_F(SourceFixture, DestroyingTheObjectStopsItsLoop) {
    source->SetClip(&brush);
    source->SetLoop(true);
    source->Play();
    world.Destroy(speaker);
    // The checks wait for a step, so the removal may take effect in the call itself or during the
    // step.
    world.Step(kFrame);
    EXPECT_EQ(audio.mixer().PlayingCount(), 0);
    ASSERT_EQ(audio.Log().size(), 2u);
    EXPECT_EQ(audio.Log()[1].kind, AudioEvent::Kind::Stop);
    // The event still names its clip although the source is gone.
    EXPECT_EQ(audio.Log()[1].clip, "sounds/brush");
}

TEST_F(SourceFixture, InactiveSourceIsSilentAndPlayOnAwakeStartsWhenActivated) {
    speaker->SetActive(false);
    source->SetClip(&brush);
    // Play on an inactive object is dropped without an event.
    source->Play();
    EXPECT_TRUE(audio.Log().empty());

    engine::GameObject* radio = world.CreateGameObject("Radio");
    // Deactivated before the component is added, so that nothing can start until the fields and
    // the clip are set.
    radio->SetActive(false);
    auto* music = radio->AddComponent<AudioSource>();
    engine::IdScope scope;
    std::vector<std::string> errors;
    engine::FieldContext ctx(scope, errors, "");
    // Fields are set by name through the type's field table, with a JSON value, and report success
    // as a bool.
    ASSERT_TRUE(AudioSource::StaticType().FindField("playOnAwake")->set(*music, true, ctx));
    ASSERT_TRUE(AudioSource::StaticType().FindField("loop")->set(*music, true, ctx));
    music->SetClip(&brush);
    radio->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    radio->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    // Both events are the radio's: activation starts the loop and deactivation stops it. The
    // speaker's earlier Play left no trace.
    EXPECT_EQ(Kinds(), (std::vector{AudioEvent::Kind::Loop, AudioEvent::Kind::Stop}));
}

TEST_F(SourceFixture, NewClipStopsTheOldOne) {
    source->SetClip(&brush);
    source->SetLoop(true);
    source->Play();
    // Changing the clip stops the voice but does not start the new clip; that takes another Play.
    source->SetClip(&pop);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.mixer().PlayingCount(), 0);
}

TEST(AudioSourceContent, ClipFieldNamesASoundByPath) {
    TempContent content;
    content.Write("sounds/chime.json", R"({"layers": [{"freq": 1320, "length": 0.2}]})");
    engine::World world;
    auto* source = world.CreateGameObject("Bell")->AddComponent<AudioSource>();
    engine::IdScope scope;
    scope.file = "prefabs/Bell.json";
    std::vector<std::string> errors;
    // The scope's file and this field path become the prefix of any error, which tells a content
    // author where the bad value stands.
    engine::FieldContext ctx(scope, errors, "components[0].clip");
    const auto* clipField = AudioSource::StaticType().FindField("clip");
    ASSERT_NE(clipField, nullptr);
    // The value is a path without its extension: "sounds/chime" finds sounds/chime.json, and the
    // clip keeps the short form as its name.
    EXPECT_TRUE(clipField->set(*source, "sounds/chime", ctx));
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name, "sounds/chime");

    // One letter too many: the set fails and adds a message with the file it looked for. It is the
    // sole entry, so the successful set above reported nothing.
    EXPECT_FALSE(clipField->set(*source, "sounds/chimes", ctx));
    EXPECT_EQ(errors, std::vector<std::string>{"prefabs/Bell.json: components[0].clip: sounds/chimes.json: missing file"});
}

}  // namespace
