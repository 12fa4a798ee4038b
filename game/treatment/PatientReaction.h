#pragma once
// The patient's answer to a tap on its face while no instrument is held: a giggle (happy eyes, a
// little bounce and a giggle) and a blink, in turns, at most one a second. It only changes the
// eyes' picture and scale, so it never moves a target nor counts as progress.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

class PatientReaction final : public engine::Component {
    COMPONENT_TYPE(PatientReaction)
public:
    enum class Kind { None, Giggle, Blink };

    engine::Ref<engine::SpriteRenderer> _face;  // its picture is where a tap counts (scene-set)
    engine::Ref<engine::SpriteRenderer> _eyes;  // scene-set
    const engine::Sprite* _eyesHappy = nullptr;
    const engine::Sprite* _eyesClosed = nullptr;
    float _minInterval = 1;  // seconds between two reactions

    // Reacts when `worldPoint` is on the face's picture and the last reaction is long enough ago;
    // tells which reaction it played.
    Kind React(engine::Vec2 worldPoint);
    Kind lastReaction() const { return _lastReaction; }

    void OnDisable() override;

private:
    bool OnFace(engine::Vec2 worldPoint) const;
    engine::Routine ShowEyes(const engine::Sprite* eyes, float seconds);
    void StopReaction();
    void RestoreEyes();

    Kind _lastReaction = Kind::None;
    double _nextAllowedAt = 0;
    const engine::Sprite* _restingEyes = nullptr;
    engine::Vec3 _restingScale{1, 1, 1};
    engine::RoutineHandle _showing;
    engine::Tween _bounce;
};
