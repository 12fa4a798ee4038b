/*
 * Carries an instrument through pick, drag, drop and the flight back, and shares out its work
 * among the targets it touches. Pick opens the gate in GetSensor, which records touches, passes
 * them to ReceiveSensor and lets FollowTouch choose one target. The Work coroutine then ticks on
 * that target until it is finished, gone or let go. Drop stops the work and flies the instrument
 * to its slot or, when its step is done, off to the side. The raised drawing order, the touch list
 * and the return flight are shared state, so Pick and Drop must stay in step.
 */
#include "game/procedure/InstrumentsController.h"

#include "engine/core/World.h"
#include "engine/anim/SimpleAnimator.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/procedure/ToothController.h"
#include "game/procedure/TreatmentRoom.h"

using engine::Vec3;
using SOUND = Configs::SOUND_INDEX;

DEFINE_COMPONENT(InstrumentsController) {
    t.Field("_type", &InstrumentsController::_type);
    t.Field("_angleOn", &InstrumentsController::_angleOn);
    // Held at scale 0 its sensor would touch nothing; at scale 1000 everything at once.
    t.Field("_scaleOn", &InstrumentsController::_scaleOn, +[](const float& s) { return s > 0 && s <= 10; }, "above 0 and at most 10");
    t.Field("_listSpriteLayer", &InstrumentsController::_listSpriteLayer);
    t.Field("_listAnim", &InstrumentsController::_listAnim);
    t.Field("_isMachine", &InstrumentsController::_isMachine);
    t.Field("_isNeedOrder", &InstrumentsController::_isNeedOrder);
    t.Field("_listSickTooth", &InstrumentsController::_listSickTooth);
}

namespace {
constexpr int kHeldLayerRaise = 10;
}

void InstrumentsController::Awake() {
    if (engine::Transform* glow = transform().Find("HighLight")) {
        _highLight = &glow->gameObject();
        // An instrument with no room compares itself with null here, so its glow starts off.
        glow->gameObject().SetActive(Room().CurrentInstrument() == this);
    }
    // The resting pose must be read before the first pick changes it, as Drop flies back to it.
    _defaultScale = transform().localScale();
    _defaultRotation = transform().localEulerAngles();
}

void InstrumentsController::ToggleHightLight(bool isEnable) {
    engine::GameObject* glow = _highLight.get();
    if (!glow) return;
    glow->SetActive(isEnable);
    // Show the glow's first frame now rather than next frame.
    if (isEnable)
        if (auto* animator = glow->GetComponent<engine::SimpleAnimator>()) animator->Update(0);
}

void InstrumentsController::GetSensor(engine::GameObject* obj, bool isGet) {
    TreatmentRoom& room = Room();
    if (_isOnTray || !room.IsHolding()) return;
    // With _isNeedOrder off, an instrument may report touches even when it isn't the current one.
    if (room.CurrentInstrument() != this && _isNeedOrder) return;
    // Removing the object first keeps it in the list once at most, and touching it again makes it
    // the newest. Entries whose object is gone are dropped as well.
    std::erase_if(_touched, [obj](const engine::Ref<engine::GameObject>& t) { return !t || t.get() == obj; });
    if (isGet) _touched.emplace_back(obj);
    ReceiveSensor(obj, isGet);
    // Comes after ReceiveSensor, so that CanWork sees whatever the touch has just changed.
    FollowTouch();
}

// Chooses the newest touch that CanWork accepts. After touching A and then B the work is on B;
// when B ends or is finished, it goes back to A if A is still touched. When not held, it chooses
// nothing.
void InstrumentsController::FollowTouch() {
    engine::GameObject* next = nullptr;
    for (auto it = _touched.rbegin(); _isPicking && !next && it != _touched.rend(); ++it)
        if (engine::GameObject* t = it->get(); t && CanWork(t)) next = t;
    // The same target keeps its running coroutine, so a further touch doesn't restart the wait for
    // the next tick.
    if (_isWorking && next == _worked.get()) return;
    _work.Stop();
    _work = {};
    if (_isWorking) StopWork();
    _worked = next;
    _isWorking = next != nullptr;
    if (next) {
        StartWork(next);
        _work = StartCoroutine(Work(next));
    }
}

// Waits before each tick, so a touch shorter than WorkSeconds() does no work.
engine::Routine InstrumentsController::Work(engine::Ref<engine::GameObject> target) {
    for (;;) {
        co_await engine::WaitForSeconds(WorkSeconds());
        // The target may have gone during the wait, so it is looked up again each time.
        engine::GameObject* t = target.get();
        if (!t || !_isPicking) break;
        WorkTick(t);
        if (!CanWork(t)) break;
    }
    // Finished (or gone): the work goes to the next target still touched, if any.
    _work = {};
    FollowTouch();
}

void InstrumentsController::ShowToothLight() {
    for (ToothController* tooth : SickTeeth()) tooth->ShowLight();
}

std::vector<ToothController*> InstrumentsController::SickTeeth() const {
    // A list that is present but empty lights no teeth; only a missing one falls back to the
    // targets.
    if (!_listSickTooth) return TeethAmongTargets();
    std::vector<ToothController*> teeth;
    for (const auto& tooth : *_listSickTooth)
        if (tooth) teeth.push_back(tooth.get());
    return teeth;
}

std::vector<ToothController*> InstrumentsController::TeethAmongTargets() const {
    std::vector<ToothController*> teeth;
    if (const AnyTargetList* list = Targets().list)
        for (engine::Component* target : list->Components())
            if (auto* tooth = dynamic_cast<ToothController*>(target)) teeth.push_back(tooth);
    return teeth;
}

// Shifts by a difference, so the parts keep their order among themselves. Each raise needs exactly
// one reset: a second reset would leave them 10 below their own layer.
void InstrumentsController::ShiftSortingOrder(int delta) {
    for (auto& sprite : _listSpriteLayer)
        if (sprite) sprite->SetSortingOrder(sprite->sortingOrder() + delta);
    for (auto& anim : _listAnim)
        if (anim)
            if (engine::SpriteRenderer* drawn = anim->spriteRenderer()) drawn->SetSortingOrder(drawn->sortingOrder() + delta);
}

void InstrumentsController::UpTheLayer() { ShiftSortingOrder(kHeldLayerRaise); }
void InstrumentsController::ResetSortingOrder() { ShiftSortingOrder(-kHeldLayerRaise); }

void InstrumentsController::AddToSpriteLayerArray(engine::SpriteRenderer* obj) { _listSpriteLayer.emplace_back(obj); }

void InstrumentsController::DeleteObjOnSpriteLayerArray() {
    if (!_listSpriteLayer.empty()) _listSpriteLayer.pop_back();
}

void InstrumentsController::Pick() {
    if (_isComplete) return;
    ToggleHightLight(false);
    _isPicking = true;
    AudioManager::Instance()->PlaySound(SOUND::GEAR_UP, 1);
    // Taken again on its way back: the flight stops where it is, and the slot it was flying to and
    // the raised drawing order stay as they are.
    bool returning = _sequence.IsActive();
    // The flight had to be asked about before this line, which ends it.
    _sequence.Kill();
    if (!returning) {
        _defaultPosition = transform().localPosition();
        UpTheLayer();
    }
    // Works from the resting scale, not the current one, so an instrument caught in mid-flight
    // doesn't grow with each pick.
    transform().SetLocalScale(_defaultScale * _scaleOn);
    Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, _angleOn});
    _isOnTray = false;
    // Touches from an earlier hold must not attract work in this one.
    _touched.clear();
    OnPicked();
    Room().DiscardHandTut();
}

void InstrumentsController::Moving(Vec3 pos) {
    if (_isOnTray || _isComplete) return;
    ToggleHightLight(false);
    transform().SetPosition(pos);
    OnMoved();
}

void InstrumentsController::Drop() {
    // Like a pick, a release of a finished instrument (a scanner at work in the mouth) does nothing.
    if (_isComplete) return;
    _isPicking = false;
    _touched.clear();
    // With _isPicking already false this finds no target, so it only ends the current work.
    FollowTouch();
    AudioManager* audio = AudioManager::Instance();
    audio->StopSfxSound();
    // Leaves the instrument where it was let go, with no flight and no report to the room.
    if (_isCancelDrop) return;
    audio->PlaySound(SOUND::GEAR_DOWN, 1);

    if (ParkOnDrop()) return;
    // Read before OnDropped, which may change the room's current instrument.
    engine::Ref<InstrumentsController> current(Room().CurrentInstrument());
    OnDropped();
    _isComplete = current.get() == this && IsComplete();

    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    _sequence.Insert(0, engine::DOScale(tweens, transform(), _defaultScale, 0.3f));
    _sequence.Insert(0, engine::DOLocalRotate(tweens, transform(), _defaultRotation.z, 0.3f));
    // A finished instrument moves 4 units to the right and can't be caught on the way, since Pick
    // refuses it.
    if (_isComplete)
        _sequence.Insert(0, engine::DOMove(tweens, transform(), transform().position() + Vec3{4, 0, 0}, 0.5f));
    else
        _sequence.Insert(0, engine::DOLocalMove(tweens, transform(), _defaultPosition, 0.3f));
    // Landing is where the raise is taken back and the tray state returns; a flight cut short by
    // Pick leaves both to the next landing.
    _sequence.OnComplete([this, current] {
        if (current.get() == this && !_isComplete) ToggleHightLight(true);
        TreatmentRoom& room = Room();
        room.CheckHandTut(2);
        ResetSortingOrder();
        _isOnTray = true;
        if (!onDisableEffect.Empty()) onDisableEffect.Invoke();
        // The step is reported before the instrument is switched off, and OnReturned runs in
        // between, finished or not.
        if (_isComplete) room.DoneSmallStep();
        OnReturned();
        if (_isComplete) gameObject().SetActive(false);
    });
}

void InstrumentsController::StayInMouth(engine::Transform& parent, Vec3 localPosition, int toothOrder,
                                        engine::GameObject* sensor) {
    transform().SetParent(&parent, false);
    transform().SetLocalPosition(localPosition);
    // Drawn big on the tray for small fingers; in the mouth it takes the teeth's own size.
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalEulerAngles({});
    Room().ReleaseInstrument();
    // Not held any more, so the guide hand may come back.
    _isPicking = false;
    gameObject().tag = "Untagged";
    gameObject().layer = 0;
    // Must come before the fixed order below, which the shift would otherwise lower by 10.
    ResetSortingOrder();
    if (auto* look = GetComponent<engine::SpriteRenderer>()) {
        look->SetSortingLayerName(Configs::LAYER_TOOTH);
        look->SetSortingOrder(toothOrder);
    }
    if (sensor) sensor->SetActive(false);
}

void InstrumentsController::PlayWorkingAnim(engine::SkeletonAnimation* anim, bool isAction) {
    if (!anim) return;
    if (engine::TrackEntry* entry = anim->state().GetCurrent(0)) entry->timeScale = isAction ? 1.5f : 1.0f;
    anim->state().SetAnimation(0, isAction ? "active" : "idle", true);
}

Vec3 InstrumentsController::GetTargetPos() {
    const AnyTargetList* list = Targets().list;
    // Without a list the hand gets a fixed point, so callers always have a position.
    return list ? list->LastTargetPos() : Vec3{1, 1, 1};
}

// Start first, target second: the Gesture methods read both by index, so the two entries and their
// order must stay.
std::vector<Vec3> InstrumentsController::GetTutPos() { return {transform().position(), GetTargetPos()}; }

std::optional<HandGesture> InstrumentsController::Gesture() {
    std::vector<Vec3> tut = GetTutPos();
    return HandGesture{tut[0], tut[1], HandGesture::Motion::DragAndRub};
}
