/*
 * Moves medicine from the syringe into the injection points dose by dose, and refills it off them.
 * CanWork, StartWork, WorkTick and StopWork override the base controller's hooks; this class adds
 * the dose count and the plunger animation. A finished point reports back through
 * HandleNeedlePoint and HandleToothSurgery, and once the list is complete the cutting can start.
 */
#include "game/mouth/surgery/Needle.h"

#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/mouth/surgery/NeedlePoint.h"
#include "game/mouth/surgery/ToothSurgery.h"
#include "game/procedure/TreatmentRoom.h"

using ANIM = Configs::NEEDLE_ANIM_STATE;

DEFINE_COMPONENT(Needle) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &Needle::_anim);
    t.Field("_listNeedlePoint", &Needle::_listNeedlePoint);
    t.Field("_toothSurgery", &Needle::_toothSurgery);
}

namespace {
constexpr int kFull = 100;
}  // namespace

NeedlePoint* Needle::PointOf(engine::GameObject* obj) const {
    return obj->CompareTag(WorksOn().tag) ? obj->GetComponent<NeedlePoint>() : nullptr;
}

void Needle::Awake() {
    InstrumentsController::Awake();
    ChangeAnim(ANIM::IDLE);
}

void Needle::Update() {
    // After three doses _percent is 70; the first update after leaving the point puts it back to
    // 100.
    if (!_isInjecting && _percent < kFull) CheckGetMedical();
}

void Needle::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    NeedlePoint* point = PointOf(obj);
    if (!point) return;
    // The point needs this link to report back when its last dose arrives.
    point->_needle = this;
    // On a point the syringe stays as it is, even empty; it refills once off the points.
    _isInjecting = isGet;
}

bool Needle::CanWork(engine::GameObject* target) const {
    NeedlePoint* point = PointOf(target);
    // An empty syringe cannot work, even on an unfinished point.
    return point && !point->GetNeedlePointDone() && _percent > 0;
}

void Needle::StartWork(engine::GameObject*) {
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::INJECTION_NEEDLE, 1);
    ChangeAnim(ANIM::INJECT);
}

// The plunger stops where it is.
void Needle::StopWork() { SetAnimSpeed(0); }

void Needle::WorkTick(engine::GameObject* target) {
    _percent -= NeedlePoint::kDose;
    // The target must be one CanWork accepts, since PointOf's result is used directly. A point
    // left after four doses keeps its 60, so six more finish it although the syringe has refilled.
    PointOf(target)->GetMedical();
}

void Needle::CheckGetMedical() {
    if (_percent >= kFull) return;
    _percent = kFull;
    SetAnimSpeed(1);
    ChangeAnim(ANIM::UNINJECT);
}

void Needle::HandleNeedlePoint(NeedlePoint* point) { _listNeedlePoint.Treat(point, Room(), 0.4f); }

void Needle::HandleToothSurgery() {
    ToothSurgery* surgery = _toothSurgery.get();
    // NeedlePoint::DoneNeedle calls HandleNeedlePoint first, so the last point has been passed to
    // the list before completion is asked.
    if (surgery && IsComplete()) surgery->Step1();
}

void Needle::ChangeAnim(ANIM state) {
    engine::SkeletonAnimation* anim = _anim.get();
    if (!anim) return;
    switch (state) {
        case ANIM::IDLE:
            anim->state().SetAnimation(0, "idle", false);
            break;
        case ANIM::INJECT:
            // From the top with a full syringe; a paused push goes on.
            if (_percent == kFull)
                anim->state().SetAnimation(0, "bom", false);
            else
                SetAnimSpeed(1);
            break;
        case ANIM::UNINJECT:
            anim->state().SetAnimation(0, "hut", false);
            break;
    }
}

void Needle::SetAnimSpeed(float timeScale) {
    engine::SkeletonAnimation* anim = _anim.get();
    if (!anim) return;
    // With nothing playing on track 0 there is no entry to change.
    if (engine::TrackEntry* entry = anim->state().GetCurrent(0)) entry->timeScale = timeScale;
}

void Needle::OnStepStart() {
    engine::Transform* points = Room().Part(PatientPart::NeedlePoints);
    if (!points) return;
    for (engine::Transform* child : points->children())
        if (auto* point = child->gameObject().GetComponent<NeedlePoint>()) point->ShowEffect(true);
}
