#include "game/mouth/xray/XRayMachine.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

using engine::Vec3;

DEFINE_COMPONENT(XRayMachine) {
    t.Inherit<InstrumentsController>();
    t.Field("_mask", &XRayMachine::_mask);
    t.Field("_target", &XRayMachine::_target);
    t.Field("_pointer", &XRayMachine::_pointer);
    t.Method("NextStep", &XRayMachine::NextStep);
}

namespace {
constexpr float kShakeAngle = 20;
constexpr int kExtraShakes = 7;  // after the first: eight cycles in all
constexpr float kSettleBeside = 0.45f;
}  // namespace

void XRayMachine::Update() {
    engine::Transform* target = _target.get();
    engine::Transform* pointer = _pointer.get();
    if (!target || !pointer) return;
    Vec3 to = target->position() - pointer->position();
    if (to.Length() < 1e-5f) return;
    // The arrow's up axis along the way to the spot.
    float degrees = std::atan2(-to.x, to.y) * 180.0f / std::numbers::pi_v<float>;
    pointer->SetEulerAngles({0, 0, degrees});
}

void XRayMachine::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!isGet || !obj->CompareTag("RightMachinePos") || _isDone) return;
    AudioManager* audio = AudioManager::Instance();
    audio->StopSfxSound();
    audio->PlaySound(Configs::SOUND_INDEX::SCANNER_DETECT, 1);
    DoneThisStep();
    SceneController::Instance()->ShowDoneStepEffect(obj->transform().position(), 1);
}

void XRayMachine::DoneThisStep() {
    _isDone = true;
    _isComplete = true;
    SceneController* scene = SceneController::Instance();
    if (Character* patient = scene->_currentCharacter.get()) transform().SetParent(&patient->transform(), true);
    scene->SetCurrentInstrumentNull();
    gameObject().tag = "Untagged";
    gameObject().layer = 0;
    ResetSortingOrder();
    if (auto* look = GetComponent<engine::SpriteRenderer>()) {
        look->SetSortingLayerName("Tooth");
        look->SetSortingOrder(100);
    }
    if (ProgressBar* bar = scene->_progressBar.get()) bar->SetEffect(1, 0.8f);
    if (engine::Transform* pointer = _pointer.get()) pointer->gameObject().SetActive(false);
    Vec3 spot = _target ? _target->position() : transform().position();
    engine::DOMove(gameObject().world().System<engine::TweenManager>(), transform(), {spot.x + kSettleBeside, spot.y, 0}, 0.5f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this] { EffectShake(); });
}

void XRayMachine::EffectShake() {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    _sequence.Append(engine::DOLocalRotate(tweens, transform(), -kShakeAngle, 0.1f).SetEase(engine::Ease::InQuart));
    _sequence.Append(engine::DOLocalRotate(tweens, transform(), kShakeAngle, 0.1f).SetEase(engine::Ease::OutQuart));
    _sequence.OnComplete([this] {
        if (_timeEffect < kExtraShakes) {
            ++_timeEffect;
            EffectShake();
            return;
        }
        auto& tw = gameObject().world().System<engine::TweenManager>();
        engine::DOLocalRotate(tw, transform(), 0, 0.1f).SetEase(engine::Ease::OutQuart).OnComplete([this] {
            Invoke("NextStep", 1);
        });
    });
}

void XRayMachine::NextStep() {
    if (engine::GameObject* mask = _mask.get()) mask->SetActive(false);
    _sequence.Kill();
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    if (auto* look = GetComponent<engine::SpriteRenderer>()) _sequence.Insert(0, engine::DOFade(tweens, *look, 0, 1));
    _sequence.Insert(0, engine::DOLocalMoveY(tweens, transform(), transform().localPosition().y + 3, 1));
    _sequence.OnComplete([this] {
        if (Character* patient = SceneController::Instance()->_currentCharacter.get()) patient->DoneSmallStep();
        gameObject().SetActive(false);
    });
}

Vec3 XRayMachine::GetTargetPos() {
    engine::Transform* target = _target.get();
    return target ? target->position() : Vec3{1, 1, 1};
}
