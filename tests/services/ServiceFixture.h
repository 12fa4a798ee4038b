#pragma once
// A headless world with its own data folder and settings file, and the helpers the analytics tests
// share: stepping until an asynchronous answer has arrived, and reading the event log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/core/World.h"
#include "sdk/analytics/LocalAnalyticsService.h"

class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Ends the world and starts over with an empty data folder, for one more case of a table.
    void FreshInstall();

    // Steps frames of `frameSeconds` until `done` holds; false when five real seconds pass first.
    bool StepUntil(const std::function<bool()>& done, float frameSeconds = 1.0f / 60.0f);
    void WriteRemoteConfig(const std::string& text) const;
    std::vector<nlohmann::json> Events() const;
    std::vector<std::string> EventNames() const;

    std::filesystem::path dir;
    // What the services made in this test start with; answers come at the next frames.
    sdk::LocalAnalyticsService::Settings settings;
    std::unique_ptr<engine::World> world;
    LogCapture log;
};
