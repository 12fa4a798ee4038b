// The mix as the device gets it, headless: the mixer's output of a whole autoplayed treatment of
// each patient, and of the home screen, held to the loudness targets of the game's sound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"
#include "game/frame/LaunchOptions.h"

namespace fs = std::filesystem;

namespace {
// A sound card that keeps what it is given, in step with the frames.
class CapturingDevice final : public engine::AudioDevice {
public:
    CapturingDevice(std::vector<float>& out, std::vector<engine::AudioEvent>& events) : out_(out), events_(events) {}
    void Note(const engine::AudioEvent& event) override { events_.push_back(event); }
    bool Open(engine::Mixer& mixer) override {
        mixer_ = &mixer;
        mixer.SetHeard(true);
        return true;
    }
    void Close() override { mixer_ = nullptr; }
    void Advance(float realSeconds) override {
        if (!mixer_ || realSeconds <= 0) return;
        owed_ += static_cast<double>(realSeconds) * engine::AudioClip::kSampleRate;
        const auto frames = static_cast<size_t>(owed_);
        owed_ -= static_cast<double>(frames);
        const size_t at = out_.size();
        out_.resize(at + frames);
        mixer_->Mix(out_.data() + at, static_cast<int>(frames));
    }

private:
    std::vector<float>& out_;
    std::vector<engine::AudioEvent>& events_;
    engine::Mixer* mixer_ = nullptr;
    double owed_ = 0;
};

struct Mix {
    std::vector<float> samples;
    std::vector<engine::AudioEvent> events;
};

struct Figures {
    double integrated, loudest, loudestAt, truePeak;
    std::string around;  // what started and stopped in the two seconds before the loudest 400 ms and during them
};

Figures Measure(const Mix& mix) {
    engine::Loudness l(mix.samples);
    Figures f{l.Integrated(), 0, 0, l.TruePeak(), ""};
    f.loudest = l.LoudestMomentary(&f.loudestAt);
    for (const engine::AudioEvent& e : mix.events)
        if (e.time > f.loudestAt - 2 && e.time < f.loudestAt + 0.4)
            f.around += " " + e.clip + (e.kind == engine::AudioEvent::Kind::Stop ? " stopped" : "") + " at " + std::to_string(e.time);
    return f;
}

// The game run headless from a fresh install for `frames` frames at most (the bot ends a
// treatment's run home again), everything the mixer gives kept.
Mix Captured(LaunchOptions launch, int64_t frames) {
    Mix mix;
    fs::path data = fs::temp_directory_path() / ("mix_" + std::to_string(::getpid()));
    fs::remove_all(data);
    engine::AppOptions options;
    options.headless = true;
    options.seed = 3;
    options.seedGiven = true;
    options.frames = frames;
    options.dataDir = data;
    options.contentDir = DENTIST_CONTENT_DIR;
    LaunchOptions::Get() = launch;
    EXPECT_EQ(engine::Application::Run(options, [&mix](engine::World& world) {
        world.System<engine::AudioSystem>().UseDevice(std::make_unique<CapturingDevice>(mix.samples, mix.events));
    }), 0);
    LaunchOptions::Get() = {};
    fs::remove_all(data);
    return mix;
}
// How many patients the game scene lists.
int Patients() {
    std::ifstream in(fs::path(DENTIST_CONTENT_DIR) / "scenes/game.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const nlohmann::json& object : scene["objects"])
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "DataCenter") return static_cast<int>(component["_listCharacters"].size());
    ADD_FAILURE() << "no DataCenter in the game scene";
    return 0;
}
}  // namespace

TEST(TreatmentMix, EveryPatientsTreatmentAndTheHomeScreenMeetTheLoudnessTargets) {
    // The home screen: its music alone, as a parent first hears the game.
    const Figures home = Measure(Captured({}, 20 * 60));  // 20 s
    std::printf("home screen: integrated %.1f LUFS, loudest 400 ms %.1f LUFS, true peak %.1f dBTP\n", home.integrated,
                home.loudest, home.truePeak);
    for (int patient = 0; patient < Patients(); ++patient) {
        SCOPED_TRACE("patient " + std::to_string(patient));
        const Figures t = Measure(Captured({.patient = patient, .autoplay = true}, 60 * 60 * 10));
        std::printf("patient %d: integrated %.1f LUFS, loudest 400 ms %.1f LUFS (%+.1f LU), true peak %.1f dBTP\n", patient,
                    t.integrated, t.loudest, t.loudest - t.integrated, t.truePeak);
        EXPECT_NEAR(t.integrated, -16, 2);
        EXPECT_LE(t.loudest, t.integrated + 5) << "at " << t.loudestAt << " s:" << t.around;
        EXPECT_LE(t.truePeak, -1);
        EXPECT_NEAR(home.integrated, t.integrated, 6);
    }
}
