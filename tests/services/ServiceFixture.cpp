/*
 * Gives each test its own temp folder, settings store and world, and tears them down again.
 * Services built from the settings get that folder and use the world's unscaled time as their
 * clock. Tests step frames until an answer arrives, then read the event file back as JSON lines.
 */
#include "ServiceFixture.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "engine/data/SettingsStore.h"

namespace fs = std::filesystem;

void ServiceFixture::SetUp() {
    dir = fs::temp_directory_path() /
          ("analytics_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::SettingsStore::Get().Open(dir / "settings.json");
    settings.dataDir = dir;
    settings.delay = std::chrono::milliseconds(0);
    world = std::make_unique<engine::World>();
    // Looks the world up at each call, so it follows a fresh install but must not run once
    // TearDown has reset the pointer.
    settings.clock = [this] { return world->time().unscaledTime; };
    log.Clear();
}

void ServiceFixture::TearDown() {
    // The world goes first, while the store and the folder still exist.
    world.reset();
    engine::SettingsStore::Get().Reset();
    fs::remove_all(dir);
}

void ServiceFixture::FreshInstall() {
    TearDown();
    SetUp();
}

bool ServiceFixture::StepUntil(const std::function<bool()>& done, float frameSeconds) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        world->Step(frameSeconds);
        // Gives work outside the frame loop some real time between steps.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void ServiceFixture::WriteRemoteConfig(const std::string& text) const {
    std::ofstream(dir / sdk::LocalAnalyticsService::kRemoteConfigFile) << text;
}

std::vector<nlohmann::json> ServiceFixture::Events() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(dir / sdk::LocalAnalyticsService::kEventFile);
    // A missing file yields no events; a malformed line throws.
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<std::string> ServiceFixture::EventNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& e : Events()) names.push_back(e.at("name"));
    return names;
}
