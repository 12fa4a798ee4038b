#pragma once
// The ad policy as the screens call it, standing in until advertising is built: an interstitial
// request completes at once without an ad, none is ever due, and a rewarded ad is granted at once
// only where the scene says one is available (nowhere in the game).
#include <functional>

#include "engine/core/Component.h"

class AdsManager final : public engine::Component {
    COMPONENT_TYPE(AdsManager)
public:
    // The first policy created; reads as none once it is destroyed.
    static inline engine::Ref<AdsManager> Instance;

    bool _isRewardAvailable = false;

    void Awake() override;
    void OnDestroy() override;

    // `callback` (optional) runs when the request is over; `resume` marks the ad on returning to the game.
    void ShowInterstitial(std::function<void()> callback, bool resume);
    bool CheckCanShowInter() const;
    // `callback` gets true when the reward is granted, false when no ad could be shown.
    void ShowReward(std::function<void(bool)> callback);
};
