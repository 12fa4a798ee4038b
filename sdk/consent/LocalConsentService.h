#pragma once
// The consent service on this machine. consent_config.json in the data folder says whether this
// region needs consent and whether bringing the consent information up to date fails,
// {"needs_consent": true, "update_fails": false} being the defaults. Where consent is needed and no
// answer is kept yet, the form is a ConsentCard; the grown-up's answer is kept in consent.json in the
// data folder and not asked again. Answers leave from a worker thread and complete on the main thread.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "sdk/BackgroundWorker.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/consent/ConsentService.h"

namespace sdk {

class LocalConsentService final : public ConsentService {
public:
    struct Config {
        bool needsConsent = true;
        bool updateFails = false;

        // The defaults when the file is missing; with one log line when it is damaged or odd.
        static Config Read(const std::filesystem::path& file);
    };
    static constexpr const char* kConfigFile = "consent_config.json";
    static constexpr const char* kAnswerFile = "consent.json";

    // Without a data folder no answer is kept beyond the run.
    LocalConsentService(engine::World& world, std::filesystem::path dataDir, Config config);

    void RequestConsentInfoUpdate(const RequestParameters& parameters, Completion done) override;
    void LoadAndShowConsentFormIfRequired(Completion done) override;
    bool CanRequestAds() const override;
    bool HasUserConsent() const override { return answer_ == Answer::Agreed; }

private:
    enum class Answer { None, Agreed, Refused };
    void Complete(Completion done, std::optional<std::string> error);
    void Keep(Answer answer);

    engine::World& world_;
    std::filesystem::path dataDir_;
    Config config_;
    Answer answer_ = Answer::None;
    bool infoUpdated_ = false;
    BackgroundWorker worker_;  // last: it stops before the state its completions use goes
};

}  // namespace sdk
