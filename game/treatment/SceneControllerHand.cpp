// The scene controller's guide hands: the room's hand that shows the next move, the home screen's hand for first-time players.
#include "game/treatment/SceneController.h"

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/UserData.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneControllerParts.h"
#include "game/treatment/TutHand.h"

using engine::Vec3;
using scene_parts::Tweens;

// Restarts the idle countdown to the guide hand. An earlier wait is stopped first, so two calls in
// a row leave one pending hint, timed from the later call. A new wait begins only when the patient
// has a current instrument that is not being picked; otherwise the countdown stays off.
void SceneController::CheckHandTut(float time) {
    _checkTut.Stop();
    _checkTut = {};
    Character* patient = _currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    if (current && !current->_isPicking) _checkTut = StartCoroutine(WaitHandTut(time));
}

// The conditions tested when the wait began may have changed by its end, so CalculateTutHand tests
// them again before showing anything.
engine::Routine SceneController::WaitHandTut(float time) {
    co_await engine::WaitForSeconds(time);
    CalculateTutHand();
}

void SceneController::CalculateTutHand() {
    Character* patient = _currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    // Another instrument of the stage may be held (implants, brackets): no hand over the child's drag.
    if (!current || current->_isPicking || _pickingInstrument) return;
    if (std::optional<HandGesture> gesture = CurrentGesture()) ShowHandTutEffect(*gesture);
}

// Empty when there is no current instrument, and also when that instrument has no gesture to
// offer; CalculateTutHand then leaves the hand as it is.
std::optional<HandGesture> SceneController::CurrentGesture() const {
    InstrumentsController* current = CurrentInstrument();
    return current ? current->Gesture() : std::nullopt;
}

void SceneController::ShowHandTutEffect(const HandGesture& gesture) {
    engine::Transform* hand = _handTut.get();
    if (!hand) return;
    hand->gameObject().SetActive(true);
    hand->SetPosition(gesture.from);
    if (auto* tut = hand->gameObject().GetComponent<TutHand>()) tut->ShowAnim();
    auto& tweens = Tweens();
    _handTutSequency = tweens.NewSequence();
    _handTutSequency.SetTarget(this);
    _handTutSequency.AppendInterval(0.7f);
    // The first leg is the drag to the target; any further leg is a stroke from there.
    bool first = true;
    for (Vec3 point : gesture.Waypoints()) {
        if (!first) _handTutSequency.AppendInterval(0.4f);
        _handTutSequency.Append(engine::DOMove(tweens, *hand, point, first ? 1 : 0.7f).SetEase(engine::Ease::OutCubic));
        first = false;
    }
    _handTutSequency.AppendInterval(1);
    // The gesture is captured by value because the caller's object may be gone when the round
    // ends. Later rounds replay this same gesture and do not ask the instrument again.
    _handTutSequency.OnComplete([this, gesture] { ShowHandTutEffect(gesture); });
}

// Ends both ways the hand can appear: the running sequence, whose completion would start another
// round, and the pending wait, which would show the hand later. Tweens on the hand itself are
// killed before it is hidden.
void SceneController::DiscardHandTut() {
    _handTutSequency.Kill();
    _checkTut.Stop();
    _checkTut = {};
    if (engine::Transform* hand = _handTut.get()) Tweens().Kill(hand);
    ShowHandTut(false);
}

// Can be called again: the previous loop is killed and the hand hidden before anything else is
// decided. Only a first open goes on to build the new loop.
void SceneController::SetupHandTutUI() {
    engine::Transform* hand = _handTutUI.get();
    _handTutUISequence.Kill();
    _handTutUISequence = {};
    if (!hand) return;
    hand->gameObject().SetActive(false);
    if (!UserData::Instance()->IsFirstOpen()) return;
    auto& tweens = Tweens();
    _handTutUISequence = tweens.NewSequence();
    _handTutUISequence.SetTarget(this);
    // The hand is still hidden during this first move, so it appears only once it has reached its
    // starting point, 1.5 seconds in (0.5 of delay and 1 of travel).
    _handTutUISequence.Append(engine::DOLocalMove(tweens, *hand, {100, -100, 0}, 1).SetDelay(0.5f).OnComplete([this] {
        if (engine::Transform* h = _handTutUI.get()) h->gameObject().SetActive(true);
    }));
    // The visible move, ending in one tap. The hand is looked up again inside the callback because
    // it may have gone since the sequence was built.
    _handTutUISequence.Append(engine::DOLocalMove(tweens, *hand, {-75, 120, 0}, 1).OnComplete([this] {
        engine::Transform* h = _handTutUI.get();
        auto* anim = h ? h->gameObject().GetComponent<engine::SkeletonAnimation>() : nullptr;
        if (!anim) return;
        if (engine::TrackEntry* tap = anim->state().SetAnimation(0, "animation", false))
            tap->complete.Add(this, &SceneController::HandTutAnimComplete);
    }));
    // A loop count of -1 repeats without end, so the sequence runs until it is killed, as the next
    // SetupHandTutUI does.
    _handTutUISequence.SetLoops(-1, engine::LoopType::Yoyo);
}

// Hides the hand once its tap has played. The handler takes itself off the entry first, as each
// tap adds it anew.
void SceneController::HandTutAnimComplete(engine::TrackEntry* entry) {
    entry->complete.Remove(this, &SceneController::HandTutAnimComplete);
    if (engine::Transform* hand = _handTutUI.get()) hand->gameObject().SetActive(false);
}

void SceneController::ShowHandTut(bool isShow) {
    if (engine::Transform* hand = _handTut.get()) hand->gameObject().SetActive(isShow);
}
