#pragma once
// One canker sore in the lip close-up: a dab of the swab spreads gel over it, then sore and gel
// shrink and fade away on their own. The last sore of the close-up to fade closes it.
#include "engine/render/SpriteRenderer.h"
#include "game/procedure/InRoom.h"

class CankerSore final : public engine::Component, public InRoom {
    COMPONENT_TYPE(CankerSore)
public:
    bool _isDone = false;
    engine::Ref<engine::SpriteRenderer> _medical;
    engine::Ref<engine::Transform> _cankerSore;

    void Awake() override;
    // Spreads the gel; the sore fades 0.4 s after the gel has grown.
    void GetMedical();
    bool IsFaded() const { return _isFaded; }

private:
    void Hiden();

    engine::Vec3 _defaultMedicalScale{1, 1, 1};
    bool _isFaded = false;
};
