// The screens as the game scene wires them: start-up through the loading screen to the home
// screen, whose buttons reach the scene controller.
#include <gtest/gtest.h>

#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/CharacterUI.h"
#include "game/screens/Loading.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/UIManager.h"
#include "game/services/UMPManager.h"
#include "game/treatment/SceneController.h"
#include "sdk/consent/LocalConsentService.h"
#include "tests/screens/Finger.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Loads the real game scene into a fresh world for each test and drives it in fixed steps, so
// waits are counted in frames and don't depend on the machine's speed.
class GameSceneTest : public ::testing::Test {
protected:
    // The order matters: the content root must be set before anything is read from it, and the
    // settings reset and the consent factory must be in place before the scene loads and its
    // objects can use them.
    void SetUp() override {
        engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
        engine::SettingsStore::Get().Reset();
        // A region that asks no consent (the consent card has its own tests).
        UMPManager::serviceFactory = [](engine::World& w) {
            return std::make_unique<sdk::LocalConsentService>(w, "", sdk::LocalConsentService::Config{.needsConsent = false});
        };
        world = std::make_unique<engine::World>(3);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->System<engine::SceneManager>().LoadScene(1, errors)) << (errors.empty() ? "" : errors[0]);
    }
    void TearDown() override {
        // The world goes first, while the factory and the settings its objects may use are still
        // there. Both are global, so they are then cleared for the next test.
        world.reset();
        UMPManager::serviceFactory = nullptr;
        engine::SettingsStore::Get().Reset();
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so 3.1 seconds is 186 steps even if the product
        // falls just below 186.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world->Step(kFrame);
    }
    engine::Button* HomeButton(const char* name) const {
        // Gives null when the home screen has no such child or it carries no button; the test
        // dereferences the result directly.
        engine::Transform* t = scene()->_homeUI->transform().Find(name);
        return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    }
    void Tap(engine::Button& button) { TapButton(*world, button, kFrame); }
    static SceneController* scene() { return SceneController::Instance(); }

    std::unique_ptr<engine::World> world;
};

TEST_F(GameSceneTest, TheGameOpensThroughTheLoadingScreenOntoTheHomeScreenAndItsButtonsWork) {
    // Six frames in, the loading screen must still cover the start.
    Seconds(0.1);
    ASSERT_TRUE(Loading::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(scene()->_homeUI->activeSelf());
    Seconds(3);
    ASSERT_TRUE(scene()->_homeUI->activeSelf());
    std::vector<int> offered;
    for (engine::Transform* card : scene()->_charUICont->children())
        offered.push_back(card->gameObject().GetComponent<CharacterUI>()->_charId);
    // The settings were reset in SetUp, so this is a first start with its fixed offer.
    EXPECT_EQ(offered, (std::vector<int>{0, 1}));

    Tap(*HomeButton("Settings"));
    EXPECT_TRUE(UIManager::Instance()->settingPopup()->gameObject().activeSelf());
    Seconds(0.4);
    // Closed through its handler and not by a tap; the popup has to be out of the way before the
    // next home button is pressed.
    UIManager::Instance()->settingPopup()->OnClickClose();
    Seconds(0.4);

    Tap(*HomeButton("Shop"));
    EXPECT_TRUE(UIManager::Instance()->shopPopup()->gameObject().activeSelf());
    Seconds(0.4);
    UIManager::Instance()->shopPopup()->OnClickBack();
    Seconds(0.4);

    // Play goes through the same loading screen as the start, so the treatment is checked only
    // after another 3.1 seconds.
    Tap(*HomeButton("Play"));
    EXPECT_TRUE(Loading::Instance()->gameObject().activeSelf());
    Seconds(3.1);
    EXPECT_TRUE(scene()->_isPlaying);
    EXPECT_FALSE(scene()->_homeUI->activeSelf());
}

}  // namespace
