/*
 * Keeps one record per ad unit and takes it from loading to ready to shown, turning the steps into
 * events for the registered handlers. Load waits out the configured delay, FinishLoad decides
 * between fill and failure, and Show uses up the ready ad and opens a card whose callbacks become
 * events too. Waiting does not block: work passes through worker_ to the main thread, where
 * WhenDue reposts itself until the world's clock reaches the due time. Nothing here takes a lock,
 * so the methods belong on the main thread.
 */
#include "sdk/ads/LocalAdService.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/CardCanvas.h"
#include "sdk/DataFile.h"
#include "sdk/ads/AdCard.h"

namespace sdk {

namespace {
constexpr const char* kNetwork = "Local Test Network";
constexpr float kBannerHeight = 90;  // reference units: under 5 % of the screen, where wrists rest

const char* FormatOf(AdService::AdKind kind) {
    switch (kind) {
    case AdService::AdKind::Interstitial: return "INTER";
    case AdService::AdKind::Rewarded: return "REWARDED";
    case AdService::AdKind::Banner: return "BANNER";
    }
    return "";
}

// What one impression of the kind pays, in US dollars.
double RevenueOf(AdService::AdKind kind) {
    switch (kind) {
    case AdService::AdKind::Interstitial: return 0.012;
    case AdService::AdKind::Rewarded: return 0.025;
    case AdService::AdKind::Banner: return 0.0008;
    }
    return 0;
}
}  // namespace

// One bad value discards the whole file, not just its key: a valid fill_rate beside a negative
// load_delay_s still yields the defaults for both. A key that is absent keeps its own default.
LocalAdService::Config LocalAdService::Config::Read(const std::filesystem::path& file) {
    nlohmann::json j = DataFile::Read(file);
    Config config;
    auto odd = [&](const std::string& why) {
        spdlog::warn("{}: {}; using the defaults", file.string(), why);
        return Config{};
    };
    if (auto it = j.find("fill_rate"); it != j.end()) {
        if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 1) return odd("\"fill_rate\" is not a number from 0 to 1");
        config.fillRate = it->get<double>();
    }
    if (auto it = j.find("load_delay_s"); it != j.end()) {
        if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 3600) return odd("\"load_delay_s\" is not a number of seconds from 0 to 3600");
        config.loadDelaySeconds = it->get<double>();
    }
    if (auto it = j.find("load_failures"); it != j.end()) {
        // The upper bound also keeps the value within the int read below. 2.0 is refused, since it
        // parses as a floating-point number.
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000000) return odd("\"load_failures\" is not a count from 0");
        config.loadFailures = it->get<int>();
    }
    if (auto it = j.find("display_failure"); it != j.end()) {
        if (!it->is_boolean()) return odd("\"display_failure\" is not true or false");
        config.displayFailure = it->get<bool>();
    }
    return config;
}

LocalAdService::LocalAdService(engine::World& world, Config config)
    : world_(world), queue_(world.System<MainThreadQueue>()), config_(config), worker_(queue_) {}

LocalAdService::~LocalAdService() {
    // A banner's button calls back into this service, so open banners must go with it.
    for (auto& [id, unit] : units_)
        if (engine::GameObject* banner = unit.banner.get()) world_.Destroy(banner);
}

// Only the length is logged, which keeps the key itself out of the log.
void LocalAdService::SetSdkKey(const std::string& key) { spdlog::debug("Ad service key set ({} characters)", key.size()); }

void LocalAdService::InitializeSdk() {
    spdlog::info("Ad service starts: user consent {}, age-restricted user {}, do not sell {}", consent_, ageRestricted_, doNotSell_);
    // The outer function runs on the worker and returns the completion, which runs on the main
    // thread; members are changed only in the completion. IsReady therefore stays false until that
    // has run.
    worker_.Run(std::chrono::milliseconds(0), [this] {
        return [this] {
            initialized_ = true;
            if (onInitialized_) onInitialized_();
        };
    });
}

void LocalAdService::On(AdKind kind, AdEvent event, Handler handler) { handlers_[{kind, event}] = std::move(handler); }

// Creates the record on first use and overwrites its kind, so an identifier has one kind at a
// time, the one last asked for.
LocalAdService::Unit& LocalAdService::UnitFor(AdKind kind, const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    unit.kind = kind;
    return unit;
}

AdService::EventInfo LocalAdService::InfoFor(AdKind kind, const std::string& adUnitId) const {
    return {adUnitId, kNetwork, FormatOf(kind), RevenueOf(kind), {}};
}

void LocalAdService::Deliver(AdKind kind, AdEvent event, EventInfo info, double delaySeconds) {
    // Fixed at the call, so time spent on the way through the worker counts towards the delay.
    double due = world_.time().unscaledTime + delaySeconds;
    auto fire = [this, kind, event, info = std::move(info)] {
        // Looked up when the event fires, not when it is queued, so a handler replaced in between
        // is the one called.
        auto it = handlers_.find({kind, event});
        if (it != handlers_.end() && it->second) it->second(info);
    };
    worker_.Run(std::chrono::milliseconds(0), [this, due, fire = std::move(fire)] {
        return [this, due, fire] { WhenDue(due, fire); };
    });
}

void LocalAdService::WhenDue(double due, std::function<void()> fire) {
    // The small tolerance keeps a rounding error in the summed frame times from costing an extra
    // frame.
    if (world_.time().unscaledTime + 1e-9 >= due) {
        fire();
        return;
    }
    // Not due yet, so look again at the next drain. The queue can outlive the service, so the weak
    // pointer is tested before `this` is used.
    queue_.Post([this, alive = std::weak_ptr<int>(alive_), due, fire = std::move(fire)] {
        if (alive.lock()) WhenDue(due, fire);
    });
}

// Judges a unit's load by its number, counted from 1. With loadFailures 2, loads 1 and 2 fail and
// load 3 is the first eligible one. An eligible load fills when the running total of fills crosses
// a whole number: at a rate of 0.5 the first goes from 0 to 0.5 and fails, the second reaches 1
// and fills. The 1e-9 absorbs rounding in products that should be whole.
bool LocalAdService::Fills(int load) const {
    int eligible = load - config_.loadFailures;
    if (eligible <= 0) return false;
    // Exactly the configured share of loads fills, spread evenly: 0.5 fills every second one.
    return std::floor(eligible * config_.fillRate + 1e-9) > std::floor((eligible - 1) * config_.fillRate + 1e-9);
}

void LocalAdService::Load(AdKind kind, const std::string& adUnitId) {
    Unit& unit = UnitFor(kind, adUnitId);
    // A unit that is loading or still holds an unshown ad ignores the call, so its loads never
    // overlap.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    double due = world_.time().unscaledTime + config_.loadDelaySeconds;
    worker_.Run(std::chrono::milliseconds(0), [this, due, adUnitId] {
        return [this, due, adUnitId] { WhenDue(due, [this, adUnitId] { FinishLoad(adUnitId); }); };
    });
}

void LocalAdService::FinishLoad(const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    unit.loading = false;
    EventInfo info = InfoFor(unit.kind, adUnitId);
    // The count includes failed loads, because Fills needs the position in the whole series.
    if (!Fills(++unit.loads)) {
        info.error = "No fill (load " + std::to_string(unit.loads) + ")";
        Deliver(unit.kind, AdEvent::LoadFailed, info);
        // A banner asks again by itself; for the other kinds the caller must call Load again after
        // LoadFailed.
        if (unit.kind == AdKind::Banner) {
            double due = world_.time().unscaledTime + kBannerRetrySeconds;
            WhenDue(due, [this, adUnitId] { Load(AdKind::Banner, adUnitId); });
        }
        return;
    }
    unit.ready = true;
    Deliver(unit.kind, AdEvent::Loaded, info);
    // ShowBanner may have come before the ad did; bannerWanted remembers the request until
    // HideBanner clears it.
    if (unit.kind == AdKind::Banner && unit.bannerWanted) OpenBanner(adUnitId, unit);
}

bool LocalAdService::IsReady(AdKind kind, const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return initialized_ && it != units_.end() && it->second.kind == kind && it->second.ready;
}

void LocalAdService::Show(AdKind kind, const std::string& adUnitId) {
    EventInfo info = InfoFor(kind, adUnitId);
    if (!IsReady(kind, adUnitId)) {
        info.error = initialized_ ? "No ad ready to show" : "Ad service not initialised";
        Deliver(kind, AdEvent::DisplayFailed, info);
        return;
    }
    // Used up before the outcome is known, so even a failed display needs a new Load.
    UnitFor(kind, adUnitId).ready = false;
    if (config_.displayFailure) {
        info.error = "The ad could not be displayed";
        Deliver(kind, AdEvent::DisplayFailed, info);
        return;
    }
    AdCard::Setup setup;
    setup.rewarded = kind == AdKind::Rewarded;
    setup.personalised = personalised();
    // The card outlives this call, so its callbacks hold their own copies of the kind and the
    // event data.
    setup.onClicked = [this, kind, info] { Deliver(kind, AdEvent::Clicked, info); };
    setup.onRewarded = [this, kind, info] { Deliver(kind, AdEvent::ReceivedReward, info); };
    setup.onClosed = [this, kind, info] { Deliver(kind, AdEvent::Hidden, info); };
    AdCard::Open(world_, std::move(setup));
    Deliver(kind, AdEvent::Displayed, info);
    Deliver(kind, AdEvent::RevenuePaid, info);
}

void LocalAdService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (position != BannerPosition::BottomCenter) spdlog::warn("Banners are shown at the bottom of the screen only");
    Load(AdKind::Banner, adUnitId);
}

void LocalAdService::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    spdlog::debug("Banner {}: {} = {}", adUnitId, key, value);
}

void LocalAdService::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    // Read when the strip is opened; one already on screen keeps its colour.
    UnitFor(AdKind::Banner, adUnitId).bannerBackground = color;
}

void LocalAdService::ShowBanner(const std::string& adUnitId) {
    Unit& unit = UnitFor(AdKind::Banner, adUnitId);
    unit.bannerWanted = true;
    // Without an ad, FinishLoad opens the strip later. The second test keeps repeated calls from
    // stacking strips.
    if (unit.ready && !unit.banner) OpenBanner(adUnitId, unit);
}

void LocalAdService::HideBanner(const std::string& adUnitId) {
    Unit& unit = UnitFor(AdKind::Banner, adUnitId);
    unit.bannerWanted = false;
    // The unit stays ready, so a later ShowBanner reopens the strip without a load, and that
    // opening reports another paid impression.
    if (engine::GameObject* banner = unit.banner.get()) world_.Destroy(banner);
}

void LocalAdService::OpenBanner(const std::string& adUnitId, Unit& unit) {
    using P = CardCanvas::Place;
    engine::GameObject* root = CardCanvas::NewCanvas(world_, "BannerAd", CardCanvas::kBannerOrder);
    engine::GameObject& strip = CardCanvas::Panel(*root, "Strip", P{{0, 0}, {1, 0}, {0, 0}, {0, kBannerHeight}}, unit.bannerBackground)->gameObject();
    EventInfo info = InfoFor(AdKind::Banner, adUnitId);
    CardCanvas::NewButton(strip, "Creative", {{0.5f, 0}, {0.5f, 1}, {-520, 4}, {520, -4}}, "", {0.92f, 0.92f, 0.9f, 1},
                          [this, info] { Deliver(AdKind::Banner, AdEvent::Clicked, info); });
    engine::GameObject& badge = CardCanvas::Panel(strip, "Badge", {{0.5f, 0}, {0.5f, 1}, {-510, 12}, {-410, -12}}, {1.0f, 0.84f, 0.0f, 1})->gameObject();
    CardCanvas::Label(badge, "AdMark", {}, "Ad", 44, {0.1f, 0.1f, 0.12f, 1});
    CardCanvas::Label(strip, "Text", {{0.5f, 0}, {0.5f, 1}, {-390, 0}, {500, 0}}, "Test banner: not part of the game", 40,
                      {0.25f, 0.25f, 0.3f, 1});
    unit.banner = root;
    Deliver(AdKind::Banner, AdEvent::RevenuePaid, info);
}

}  // namespace sdk
