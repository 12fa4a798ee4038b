#pragma once
// A headless world holding the game's screens and popups, built from the shipped prefabs through a
// small scene (content/scenes/screens.json here): the scene controller's screen fields wired as in
// the game scene, five stand-in patients (their card figures), and the ad policy with the ad wrapper
// on the local ad service (ads fill after half a second; no consent flow runs).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"

class AdsManager;
class SceneController;
class Toast;
class UIManager;

class ScreensWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Builds the scene; a test may prepare the player data first.
    void Start();
    // Steps frames of game and real time alike, or of real time only while the game is paused.
    void Seconds(double seconds);
    void PausedSeconds(double seconds);
    // Steps until the first loading screen has ended on the home screen.
    void ReachHome();

    // Steps frames until `done`, for at most ten seconds of the machine's time: the ad service
    // answers from its own thread.
    bool Until(const std::function<bool()>& done);
    // Starts the ad wrapper, as consent would, and waits until its ads have loaded.
    void StartAds();
    // Waits out the rewarded ad on screen until it grants its reward, then closes it.
    void WatchRewardedAd();

    // A button found by its path below the canvas object named `root` ("Home", "ShopPopup"...).
    engine::Button* ButtonAt(const std::string& root, const std::string& path) const;
    // Presses and releases the pointer over the centre of a button, as a finger would.
    void Tap(engine::Button& button);
    // Where a button takes presses at rest (its own scale 1), in px of the 1080 x 1920 reference
    // screen, origin bottom-left.
    engine::Rect ReferenceRect(engine::Button& button) const;
    // Fails the test with the content checker's message for each of its touch rules the buttons, as
    // they are now, break on the reference screen (size, gaps between them, top and bottom margins).
    void ExpectChildSizedAndApart(const std::vector<engine::Button*>& buttons);
    // How often a sound ("sounds/refuse") has been played so far.
    int Plays(const std::string& clip) const;
    // The toasts on screen, oldest first.
    std::vector<Toast*> Toasts() const;

    SceneController* scene() const;
    UIManager* ui() const;
    AdsManager* ads() const;
    engine::GameObject* Root(const std::string& name) const;

    std::unique_ptr<engine::World> world;
};
