// The patient's side of the two procedures that place things on the teeth: implants seated in the
// sockets of pulled teeth, and brackets glued and wired on the teeth that take them.
#include "engine/core/World.h"
#include "game/teeth/ToothController.h"
#include "game/teeth/braces/Braces.h"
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

void Character::ShowAllBraces() {
    // The shapes are dealt in turn from a shuffled order, so any three teeth ask for one of each.
    std::vector<Configs::BRACES_TYPE> shapes{Configs::BRACES_TYPE::STAR, Configs::BRACES_TYPE::SQUARE, Configs::BRACES_TYPE::HEART};
    gameObject().world().random().Shuffle(shapes);
    size_t dealt = 0;
    ForEachTooth(_teeth, [&](ToothController& tooth) {
        if (tooth._isNeedBraces) tooth.ShowBraces(shapes[dealt++ % shapes.size()]);
    });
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

std::optional<std::vector<Vec3>> Character::BracesTutPos() const {
    ToothController* next = nullptr;
    ForEachTooth(_teeth, [&next](ToothController& tooth) {
        if (!next && tooth._isNeedBraces && !tooth._isHasBraces) next = &tooth;
    });
    if (!next) return std::nullopt;
    std::vector<Vec3> points;
    if (BigStep* stage = _curBigStep.get())
        for (engine::Transform* child : stage->transform().children()) {
            auto* bracket = child->gameObject().GetComponent<Braces>();
            if (bracket && bracket->GetTypeBraces() == next->_toothBracesType) {
                points = {child->position(), next->transform().position()};
                break;
            }
        }
    return points;
}
