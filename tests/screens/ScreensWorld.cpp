/*
 * Drives the game's screens frame by frame for the tests. SetUp prepares the content folder and an
 * empty world, Start loads the scene into it, and ReachHome steps past the loading screen, so they
 * run in that order. Time in the world moves only through Step, which the waiting helpers call in
 * a loop; work on the ad service's thread is awaited by polling in Until. Root finds a screen,
 * ButtonAt a button in it, and Tap presses it. Resources, settings and screen size are shared by
 * the whole process, so SetUp and TearDown put them back between tests.
 */
#include "ScreensWorld.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Configs.h"
#include "game/frame/UserData.h"
#include "game/screens/Loading.h"
#include "game/screens/Toast.h"
#include "game/screens/UIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/ApplovinManager.h"
#include "game/treatment/SceneController.h"
#include "sdk/ads/AdCard.h"
#include "tests/screens/Finger.h"
#include "tools/TouchRules.h"

namespace fs = std::filesystem;

namespace {
// The built content, with this folder's scene beside the game's; made once, so the pictures each
// test uses are decoded once.
const fs::path& TestContent() {
    // The initialiser of a local static runs on the first call only; later tests get the same
    // folder.
    static const fs::path root = [] {
        fs::path dir = fs::temp_directory_path() / ("screens_content_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        // Everything but "scenes" is linked to the built content. "scenes" must be a real folder,
        // because the test scene is added to it and would otherwise land in the build's own
        // content.
        for (const auto& entry : fs::directory_iterator(DENTIST_CONTENT_DIR))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
        fs::create_symlink(fs::path(DENTIST_SOURCE_DIR) / "tests/screens/content/scenes/screens.json", dir / "scenes/screens.json");
        // atexit takes a plain function pointer, so the lambda cannot capture the folder and
        // builds its path again. remove_all deletes the links themselves, not what they point to.
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("screens_content_" + std::to_string(::getpid()))); });
        return dir;
    }();
    return root;
}
}  // namespace

void ScreensWorld::SetUp() {
    engine::Resources::Get().SetContentRoot(TestContent());
    std::string error;
    ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
    // Drops the player data an earlier test left, before any object of the new world can read it.
    engine::SettingsStore::Get().Reset();
    world = std::make_unique<engine::World>(7);
}

void ScreensWorld::TearDown() {
    world.reset();
    engine::SettingsStore::Get().Reset();
    engine::Screen::SetSize(540, 960);
}

void ScreensWorld::Start() {
    std::vector<std::string> errors;
    // The errors are listed in the failure message, which is guarded because a failed load might
    // report none.
    ASSERT_TRUE(engine::ContentLoader::LoadScene(*world, "scenes/screens", errors)) << (errors.empty() ? "" : errors[0]);
    world->Step(kFrame);
}

void ScreensWorld::Seconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
    // number loses no frame: 0.1 s is 6 steps, 1.6 s is 96.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->Step(kFrame);
}

void ScreensWorld::PausedSeconds(double seconds) {
    // Puts back the scale it found instead of 1, so a game that was already paused stays paused.
    float scale = world->time().timeScale;
    world->time().timeScale = 0;
    Seconds(seconds);
    world->time().timeScale = scale;
}

void ScreensWorld::ReachHome() {
    Seconds(3.1);
    ASSERT_TRUE(Root("Home")->activeSelf());
}

bool ScreensWorld::Until(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        world->Step(kFrame);
    }
    return true;
}

void ScreensWorld::StartAds() {
    // The first-start interval the analytics manager writes in the game.
    engine::SettingsStore::Get().SetInt(Config::FIREBASE_REMOTE_CONFIG_TIME, 25);
    ApplovinManager* ads = ApplovinManager::Instance();
    ads->InitializeAppLovin();
    ASSERT_TRUE(Until([ads] { return ads->MAX_RewardedAdLoaded; }));
}

void ScreensWorld::WatchRewardedAd() {
    auto* card = world->FindObjectOfType<sdk::AdCard>();
    ASSERT_TRUE(card && card->rewarded());
    // The extra 0.1 s, six frames, carries the countdown past its end. The reward must be granted
    // before the close tap below.
    PausedSeconds(sdk::AdCard::kRewardAfterSeconds + 0.1);
    ASSERT_TRUE(card->rewardGranted());
    Tap(*card->transform().Find("Close")->gameObject().GetComponent<engine::Button>());
    ASSERT_FALSE(world->FindObjectOfType<sdk::AdCard>());
    // The card is gone before the wrapper has finished with the ad. Waiting for its flag lets
    // callers check the coins right after this returns.
    ASSERT_TRUE(Until([] { return !ApplovinManager::Instance()->_isShowingAds; }));
}

engine::GameObject* ScreensWorld::Root(const std::string& name) const {
    engine::Transform* canvas = world->FindRoot("Canvas") ? &world->FindRoot("Canvas")->transform() : nullptr;
    if (!canvas) return nullptr;
    // A direct child of the canvas wins over one of the same name under "Popups". An unknown name
    // gives null.
    if (engine::Transform* t = canvas->Find(name)) return &t->gameObject();
    engine::Transform* popups = canvas->Find("Popups");
    engine::Transform* t = popups ? popups->Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

engine::Button* ScreensWorld::ButtonAt(const std::string& root, const std::string& path) const {
    engine::GameObject* r = Root(root);
    engine::Transform* t = r ? (path.empty() ? &r->transform() : r->transform().Find(path)) : nullptr;
    return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
}

void ScreensWorld::Tap(engine::Button& button) { TapButton(*world, button, kFrame); }

engine::Rect ScreensWorld::ReferenceRect(engine::Button& button) const {
    engine::Transform& t = button.transform();
    engine::Vec3 scale = t.localScale();
    // A pulsing button has a different scale from frame to frame, so it is measured at 1 and its
    // current scale is put back afterwards.
    t.SetLocalScale({1, 1, 1});
    world->System<engine::CanvasSystem>().Raycast({0, 0});  // lays the canvas out
    engine::Rect local = button.gameObject().GetComponent<engine::RectTransform>()->rect();
    engine::Vec2 min = t.TransformPoint(local.min()), max = t.TransformPoint(local.max());
    t.SetLocalScale(scale);
    // At the default width of 540 the factor is 2, so a button 200 px wide measures 400 on the
    // reference screen.
    float toReference = 1080.0f / static_cast<float>(engine::Screen::width());
    return engine::Rect::MinMax(min * toReference, max * toReference);
}

void ScreensWorld::ExpectChildSizedAndApart(const std::vector<engine::Button*>& buttons) {
    const engine::Vec2 reference = engine::Canvas::kReferenceResolution;
    tools::TouchScreen screen{"on show", {"9:16", reference.x, reference.y}, false, {}};
    const engine::Transform& canvas = world->FindRoot("Canvas")->transform();
    for (engine::Button* b : buttons) {
        engine::Rect r = ReferenceRect(*b);  // y up; the checker's boxes run y down
        // Flipping swaps top and bottom: on a height of 1920, a button from y 200 up to 360
        // becomes a box from 1560 down to 1720.
        screen.things.push_back(tools::Touchable::Button("scenes/screens.json", tools::PathBelow(canvas, b->transform()),
                                                         {r.xMin(), reference.y - r.yMax(), r.xMax(), reference.y - r.yMin()}));
    }
    std::vector<std::string> errors;
    tools::CheckScreen(screen, errors);
    // ADD_FAILURE does not stop the test, so each broken rule gets its own message.
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

int ScreensWorld::Plays(const std::string& clip) const {
    int n = 0;
    // The comparison counts as 1 or 0, and the clip name has to match in full.
    for (const auto& e : world->System<engine::AudioSystem>().Log()) n += e.clip == clip;
    return n;
}

std::vector<Toast*> ScreensWorld::Toasts() const {
    std::vector<Toast*> toasts;
    // Looks at direct children of the UI manager only, in child order.
    for (engine::Transform* child : ui()->transform().children())
        if (auto* toast = child->gameObject().GetComponent<Toast>()) toasts.push_back(toast);
    return toasts;
}

SceneController* ScreensWorld::scene() const { return SceneController::Instance(); }
UIManager* ScreensWorld::ui() const { return UIManager::Instance(); }
AdsManager* ScreensWorld::ads() const { return AdsManager::Instance.get(); }
