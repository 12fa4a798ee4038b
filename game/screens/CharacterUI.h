#pragma once
// A patient card of the home screen: the patient's figure and a bubble with a sad tooth that pops
// out and keeps pulsing. Tapping the card picks that patient and starts the loading screen.
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

class CharacterUI final : public engine::Component {
    COMPONENT_TYPE(CharacterUI)
public:
    int _charId = -1;
    std::vector<const engine::Prefab*> _charSkeletonArr;
    std::vector<engine::Vec3> _teethPopupPosArr;
    engine::Ref<engine::Transform> _toothPopup;
    engine::Ref<engine::Image> _popupBorder;
    engine::Ref<engine::Image> _toothImg;
    std::vector<const engine::Sprite*> _toothSprite;
    std::vector<engine::Color> _popupColor;

    void SetupCharUI(int id);
    void KillTween();
    void OnClickCharUI();

private:
    void SetupToothPopup(int id);
    void StartPulse();

    engine::Sequence _posSequence;
    engine::Sequence _scaleSequence;
};
