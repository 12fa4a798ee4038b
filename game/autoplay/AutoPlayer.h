#pragma once
// The autoplay bot: plays the game the way a child would. On the home screen it taps a patient card;
// in the treatment room it plays the guide hand's gesture (HandGesture): takes what the hand would
// take once it rests, drags it along the hand's path and rubs there until the work is done, or lets
// go where the hand ends; on the reward screen it takes the rewarded ad every second treatment
// when one is ready and declines it otherwise, and it closes any popup in its way. The consent card
// and the advertisements it leaves to a parent (GrownUp). It taps only buttons it can see on top (one raycast, just before the tap). It
// feeds the pointer between frames, as the platform does, quits once its treatments are done and
// it is home again, and fails the run when nothing has moved on for a minute of game time.
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/procedure/HandGesture.h"

class InstrumentsController;
class SceneController;
namespace engine {
class Button;
}

class AutoPlayer final : public engine::WorldSystem {
public:
    explicit AutoPlayer(engine::World& world);
    ~AutoPlayer() override;
    void Step(engine::FramePhase phase) override;

    int treatmentsFinished() const { return finished_; }

private:
    enum class State { Waiting, Holding };
    void OnTreatmentFinished();
    void Watch(InstrumentsController* current, float progress);
    void Wait(InstrumentsController* current);
    void Hold(InstrumentsController* current);
    void LetGo();
    void Point(engine::Vec3 world, bool press, bool release);
    // The button a child would tap now, if any: a popup's first, then a card.
    engine::Button* ButtonToTap();
    bool WantsRewardedAd() const;
    bool OnTop(engine::Button& button);
    static bool OnScreen(engine::Vec3 world);
    void Tap(engine::Button& button);
    bool Home(SceneController& scene) const;

    engine::World& world_;
    // The bot's own dice: the game's generator draws exactly as when a child plays, so a recording
    // of the bot replays without it.
    engine::Random choices_{7};
    State state_ = State::Waiting;
    engine::Ref<InstrumentsController> step_;  // the current instrument when the bot took hold
    size_t leg_ = 0;                           // the gesture's waypoint the finger heads for
    HandGesture::Motion motion_ = HandGesture::Motion::DragAndRub;
    engine::Vec3 pointer_;
    engine::Vec3 lastSeen_;
    double stillSince_ = 0;
    double lastProgressAt_ = 0;
    double pickedAt_ = 0;
    const void* lastInstrument_ = nullptr;
    float lastPercent_ = -1;
    int finished_ = 0;
    int rewardedAdTakenAt_ = -1;  // finished treatments when the bot last asked for a rewarded ad
    // Buttons in the scene as last found, and those found covered when about to be tapped.
    struct Hidden {
        engine::Ref<engine::Button> button;
        double until;
    };
    std::vector<engine::Ref<engine::Button>> buttons_;
    unsigned long buttonsVersion_ = 0;
    bool buttonsFound_ = false;
    std::vector<Hidden> hidden_;
    engine::Ref<engine::Button> aimed_;
    double aimedSince_ = 0;
    bool releasePending_ = false;
    bool hooked_ = false;
};
