#pragma once
// Fades and locks a whole branch of the UI: its alpha multiplies every graphic below it, and
// `interactable` / `blocksRaycasts` off make buttons below ignore the pointer or let it through.
// Nested groups multiply and combine unless one ignores its parents.
//
// JSON: {"type":"CanvasGroup","alpha":0,"interactable":false,"blocksRaycasts":false}
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
    COMPONENT_TYPE(CanvasGroup)
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
