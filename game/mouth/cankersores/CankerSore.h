#pragma once
// One canker sore in the lip close-up: a dab of the swab spreads gel over it, then sore and gel
// shrink and fade away on their own.
#include "engine/render/SpriteRenderer.h"

class CottonSwab;
class RedDot;

class CankerSore final : public engine::Component {
    COMPONENT_TYPE(CankerSore)
public:
    bool _isDone = false;
    engine::Ref<engine::SpriteRenderer> _medical;
    engine::Ref<engine::Transform> _cankerSore;
    engine::Ref<CottonSwab> _cottonSwab;
    // The throb of the sore, calmed by the gel (optional).
    engine::Ref<RedDot> _redDot;

    void Awake() override;
    // Spreads the gel; the sore fades 0.4 s after the gel has grown.
    void GetMedical();

private:
    void Hiden();

    engine::Vec3 _defaultMedicalScale{1, 1, 1};
};
