#pragma once
// The list of targets an instrument treats: counted when the instrument starts, a target leaves it
// when treated and moves the progress bar on by its share, and the guide hand points at the last one.
#include <vector>

#include "engine/core/Transform.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

// A target no longer listed was counted already and moves nothing.
template <class T>
void TreatTarget(std::vector<engine::Ref<T>>& list, const T* target, int total, float seconds) {
    if (std::erase_if(list, [target](const engine::Ref<T>& t) { return t.get() == target; }) == 0) return;
    if (ProgressBar* bar = SceneController::Instance()->_progressBar.get())
        bar->SetEffect(1.0f / static_cast<float>(total), seconds);
}

// The world position of the last target still listed; (1, 1, 1) when none is left.
template <class T>
engine::Vec3 LastTargetPos(const std::vector<engine::Ref<T>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (T* t = it->get()) return t->transform().position();
    return {1, 1, 1};
}
