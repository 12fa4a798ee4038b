#pragma once
// The gum close-up of the surgery: injections first, then two scalpel strokes that open the
// swelling and let the pus out for the cotton pads and the antiseptic spray.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/frame/Configs.h"
#include "game/procedure/InRoom.h"

class Knife;

class ToothSurgery final : public engine::Component, public InRoom {
    COMPONENT_TYPE(ToothSurgery)
public:
    engine::Ref<engine::SpriteRenderer> _incisionTut;
    // The cut after the first stroke, then after the second.
    std::vector<const engine::Sprite*> _listIncision;
    engine::Ref<engine::Transform> _pus;
    engine::Ref<engine::Transform> _bump;
    engine::Ref<engine::SpriteRenderer> _incision;
    Configs::TOOTH_SURGERY_STATE _state = Configs::TOOTH_SURGERY_STATE::NEEDLE;
    engine::Ref<Knife> _knifeInstrument;

    void InitStep();
    // The last injection is done: show where to cut.
    void Step1();
    // The first stroke.
    void Step2();
    // The second stroke: the cut is complete and the pus comes out.
    void Step3();

private:
    void SurgeryEffect();
    void ShowIncision(size_t stroke);

    engine::Sequence _sequence;
};
