// The patient's side of the two procedures that place things on the teeth: implants seated in the
// sockets of pulled teeth, and brackets glued and wired on the teeth that take them.
#include "engine/core/World.h"
#include "game/procedure/ToothController.h"
#include "game/teeth/implants/ToothHolePoint.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

using engine::Vec3;

namespace {
template <class F>
void ForEachTooth(const engine::Ref<engine::Transform>& teeth, F&& f) {
    if (engine::Transform* row = teeth.get())
        for (engine::Transform* child : row->children())
            if (auto* tooth = child->gameObject().GetComponent<ToothController>()) f(*tooth);
}
}  // namespace

void Character::CheckCeramicTooth() {
    ++_numberCeramicTooth;
    if (ProgressBar* bar = SceneController::Instance()->_progressBar.get())
        bar->SetEffect(1.0f / static_cast<float>(std::max(1, _totalToothHole)), 0.3f);
    if (_numberCeramicTooth >= _totalToothHole) Invoke("DoneSmallStep", 1);
}

Vec3 Character::GetToothHolePos(int index) const {
    if (engine::Transform* holes = _toothHole.get())
        for (engine::Transform* child : holes->children())
            if (auto* hole = child->gameObject().GetComponent<ToothHolePoint>(); hole && hole->GetIndex() == index)
                return child->position();
    return {1, 1, 1};
}

int Character::GetTotalBraces() const {
    int total = 0;
    ForEachTooth(_teeth, [&total](const ToothController& tooth) { total += tooth._isNeedBraces; });
    return total;
}

bool Character::CheckBraceTooth() const {
    bool done = true;
    ForEachTooth(_teeth, [&done](const ToothController& tooth) { done = done && (!tooth._isNeedBraces || tooth._isBraceDone); });
    return done;
}
