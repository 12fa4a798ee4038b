#pragma once
// The stand-in's full-screen advertisement: a card plainly marked "Ad", in colours and shapes the
// game never uses, drawn over every canvas. While it is up it takes every touch and the back key.
// An interstitial offers its close button after a few seconds; a rewarded ad counts down, grants its
// reward at zero and can be closed early, for nothing. Back does what the close button does, once
// it shows. Time is counted in real seconds: the game under it is paused.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace sdk {

class AdCard final : public engine::Component {
    COMPONENT_TYPE(AdCard)
public:
    static constexpr double kCloseAfterSeconds = 3;   // interstitial
    static constexpr double kRewardAfterSeconds = 5;  // rewarded

    struct Setup {
        bool rewarded = false;
        bool personalised = false;
        std::function<void()> onClicked;
        std::function<void()> onRewarded;  // rewarded only, once
        std::function<void()> onClosed;    // once, as the card goes
    };

    // Opens a card on its own root object.
    static AdCard* Open(engine::World& world, Setup setup);

    bool rewarded() const { return setup_.rewarded; }
    bool closable() const;
    bool rewardGranted() const { return rewardGranted_; }
    double secondsShown() const { return shown_; }
    // Closes it as its close button does (only when closable).
    void Close();

    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Refresh();

    Setup setup_;
    double shown_ = 0;
    bool rewardGranted_ = false;
    bool closed_ = false;
    engine::Ref<engine::Button> close_;
    engine::Ref<engine::Text> status_;
};

}  // namespace sdk
