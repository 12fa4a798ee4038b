/*
 * Answers whether ads may be requested from three things: whether consent is needed, whether the
 * information update succeeded, and the kept answer. The update has to be requested first, as the
 * form call ends in an error without it. When the form is needed, the card's answer passes through
 * Keep, to memory and disk, before the completion is queued.
 */
#include "sdk/consent/LocalConsentService.h"

#include <spdlog/spdlog.h>

#include "sdk/DataFile.h"
#include "sdk/consent/ConsentCard.h"

namespace sdk {

namespace {
constexpr const char* kAgreed = "agreed";
constexpr const char* kRefused = "refused";
}  // namespace

LocalConsentService::Config LocalConsentService::Config::Read(const std::filesystem::path& file) {
    nlohmann::json j = DataFile::Read(file);
    Config config;
    for (auto [key, value] : {std::pair{"needs_consent", &config.needsConsent}, std::pair{"update_fails", &config.updateFails}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_boolean()) {
            spdlog::warn("{}: \"{}\" is not true or false; using the defaults", file.string(), key);
            // One odd value drops the whole file, including a key already read: needs_consent
            // false with update_fails 1 still gives needsConsent true.
            return Config{};
        }
        *value = it->get<bool>();
    }
    return config;
}

LocalConsentService::LocalConsentService(engine::World& world, std::filesystem::path dataDir, Config config)
    : world_(world), dataDir_(std::move(dataDir)), config_(config), worker_(world.System<MainThreadQueue>()) {
    if (dataDir_.empty()) return;
    nlohmann::json kept = DataFile::Read(dataDir_ / kAnswerFile);
    auto answer = kept.find("answer");
    if (answer == kept.end()) return;
    // A value that is not text compares unequal instead of throwing, so it ends in the warning.
    if (*answer == kAgreed)
        answer_ = Answer::Agreed;
    else if (*answer == kRefused)
        answer_ = Answer::Refused;
    else
        spdlog::warn("{}: \"answer\" is neither \"{}\" nor \"{}\"; asking again", (dataDir_ / kAnswerFile).string(), kAgreed, kRefused);
}

void LocalConsentService::Complete(Completion done, std::optional<std::string> error) {
    // The outer function runs on the worker and hands back the inner one, which calls done on the
    // main thread. An empty done is allowed.
    worker_.Run(std::chrono::milliseconds(0), [done = std::move(done), error = std::move(error)] {
        return [done, error] {
            if (done) done(error);
        };
    });
}

void LocalConsentService::RequestConsentInfoUpdate(const RequestParameters& parameters, Completion done) {
    spdlog::info("Consent information requested: tag for under age of consent {}", parameters.tagForUnderAgeOfConsent);
    // The debug geography overwrites the configured value for the rest of the run, even when the
    // update then fails. Disabled leaves it alone.
    if (parameters.debugSettings && parameters.debugSettings->geography == DebugGeography::EEA) config_.needsConsent = true;
    if (parameters.debugSettings && parameters.debugSettings->geography == DebugGeography::NotEEA) config_.needsConsent = false;
    if (config_.updateFails) {
        Complete(std::move(done), "The consent information could not be brought up to date");
        return;
    }
    infoUpdated_ = true;
    Complete(std::move(done), std::nullopt);
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(Completion done) {
    if (!infoUpdated_) {
        Complete(std::move(done), "The consent information is not up to date");
        return;
    }
    // No form: the answer is known this very moment, so a game paused for it resumes in the same frame.
    if (!config_.needsConsent || answer_ != Answer::None) {
        if (done) done(std::nullopt);
        return;
    }
    ConsentCard::Open(world_, [this, done = std::move(done)](bool agreed) mutable {
        Keep(agreed ? Answer::Agreed : Answer::Refused);
        Complete(std::move(done), std::nullopt);
    });
}

void LocalConsentService::Keep(Answer answer) {
    answer_ = answer;
    spdlog::info("Consent answered: {}", answer == Answer::Agreed ? kAgreed : kRefused);
    if (!dataDir_.empty()) DataFile::Write(dataDir_ / kAnswerFile, {{"answer", answer == Answer::Agreed ? kAgreed : kRefused}});
}

bool LocalConsentService::CanRequestAds() const {
    // Where consent is not needed, even a kept refusal does not block requests.
    return infoUpdated_ && (!config_.needsConsent || answer_ == Answer::Agreed);
}

}  // namespace sdk
