/*
 * Turns an accepted tap on the face into one of two alternating eye pictures, shown by a coroutine
 * that puts the former eyes back when its time is up. React checks the tap, ends whatever is still
 * showing, records the eyes' current picture and scale, then starts the next reaction. The
 * coroutine's end, a new reaction and disabling all go through RestoreEyes, which relies on that
 * record.
 */
#include "game/treatment/PatientReaction.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"

DEFINE_COMPONENT(PatientReaction) {
    t.Field("_face", &PatientReaction::_face);
    t.Field("_eyes", &PatientReaction::_eyes);
    t.Field("_eyesHappy", &PatientReaction::_eyesHappy);
    t.Field("_eyesClosed", &PatientReaction::_eyesClosed);
    t.Field("_minInterval", &PatientReaction::_minInterval);
}

namespace {
constexpr float kGiggleSeconds = 0.7f;
constexpr float kBlinkSeconds = 0.16f;
constexpr float kBounceScale = 1.12f;
constexpr float kBounceSwingSeconds = 0.12f;
}  // namespace

PatientReaction::Kind PatientReaction::React(engine::Vec2 worldPoint) {
    engine::SpriteRenderer* eyes = _eyes.get();
    double now = gameObject().world().time().time;
    // A refused tap changes nothing, so taps that miss the face or come too early do not push back
    // the next reaction.
    if (!eyes || !eyes->gameObject().activeInHierarchy() || now < _nextAllowedAt || !OnFace(worldPoint))
        return Kind::None;
    _nextAllowedAt = now + _minInterval;
    Kind kind = _lastReaction == Kind::Giggle ? Kind::Blink : Kind::Giggle;
    _lastReaction = kind;
    // Must come before the two lines that record the eyes: during a giggle they would otherwise
    // take the happy picture and a half-swollen scale for the resting ones.
    StopReaction();
    _restingEyes = eyes->sprite();
    _restingScale = eyes->transform().localScale();
    if (kind == Kind::Giggle) {
        AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::GIGGLE, 1);
        // Four yoyo swings of 0.12 s take 0.48 s and end at the resting scale, before the 0.7 s
        // giggle is over.
        _bounce = engine::DOScale(gameObject().world().System<engine::TweenManager>(), eyes->transform(), _restingScale * kBounceScale,
                                  kBounceSwingSeconds)
                      .SetEase(engine::Ease::OutSine)
                      .SetLoops(4, engine::LoopType::Yoyo);
        _showing = StartCoroutine(ShowEyes(_eyesHappy, kGiggleSeconds));
    } else {
        AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::BLINK, 1);
        _showing = StartCoroutine(ShowEyes(_eyesClosed, kBlinkSeconds));
    }
    return kind;
}

bool PatientReaction::OnFace(engine::Vec2 worldPoint) const {
    engine::SpriteRenderer* face = _face.get();
    const engine::Sprite* picture = face ? face->sprite() : nullptr;
    if (!picture || !face->gameObject().activeInHierarchy()) return false;
    // Comparing in the face's own space lets one rectangle test serve however the face is moved,
    // turned or scaled; the edges count as hits.
    engine::Vec2 local = face->transform().InverseTransformPoint(worldPoint);
    engine::Vec2 min = picture->LocalPoint({0, 0}), max = picture->LocalPoint({1, 1});
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

engine::Routine PatientReaction::ShowEyes(const engine::Sprite* eyes, float seconds) {
    if (engine::SpriteRenderer* renderer = _eyes.get(); renderer && eyes) renderer->SetSprite(eyes);
    co_await engine::WaitForSeconds(seconds);
    RestoreEyes();
}

void PatientReaction::StopReaction() {
    StopCoroutine(_showing);
    RestoreEyes();
}

// Back to the eyes the patient had before, and to their size, so that a reaction cut short (the
// end of the treatment) leaves nothing behind.
void PatientReaction::RestoreEyes() {
    engine::SpriteRenderer* eyes = _eyes.get();
    if (_bounce.IsActive()) {
        _bounce.Kill();
        if (eyes) eyes->transform().SetLocalScale(_restingScale);
    }
    // An empty _restingEyes means no reaction is showing, so a repeated call leaves the eyes
    // alone.
    if (eyes && _restingEyes) eyes->SetSprite(_restingEyes);
    _restingEyes = nullptr;
}

void PatientReaction::OnDisable() { StopReaction(); }
