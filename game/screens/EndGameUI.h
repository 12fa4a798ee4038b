#pragma once
// The reward screen after a treatment: a gift box drops and opens, then a needle swings over a
// dial of multipliers (x2 at the edges, x5 in the middle). Watching an ad pays the base reward
// times the multiplier under the needle; declining pays the base reward.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class EndGameUI final : public engine::Component {
    COMPONENT_TYPE(EndGameUI)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    engine::Ref<engine::SkeletonAnimation> _light;
    engine::Ref<engine::GameObject> _mainView;
    std::vector<engine::Ref<engine::GameObject>> _winVfxArr;
    engine::Ref<engine::Transform> _rotor;
    bool _isSpining = false;
    bool _isAllowClick = true;
    engine::Ref<engine::Text> _lbRewardMultiply;
    engine::Ref<engine::Text> _lbReward;
    int _baseRewardValue = 0;
    float _rotorRange = 27;
    int _curMultiply = 1;

    // The multiplier under a needle at local angle `eulerZ` (degrees, either side of straight up).
    static int MultiplierAt(float eulerZ);

    void Update() override;
    void SetupWinView();
    void OnClickReward();
    void OnClickNoThanks();
    void OnClickHide();

private:
    void OnActiveVfx(engine::TrackEntry* entry);
    void OnAnimationComplete(engine::TrackEntry* entry);
    void StartRotor();
    void StopRotor();
    // Adds the coins, goes home and, after the third finished treatment, asks for a rating; once
    // per opening of the screen, whichever button and however late an ad answers.
    void Pay(int coins);

    int _opening = 0;  // counts the screen's openings, so an ad answering late knows its own
    bool _isRewarded = false;
};
