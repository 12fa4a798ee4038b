/*
 * Registers the group's fields for content; CanvasSystem's walk and Button::IsInteractable are
 * what act on them.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/TypeBuilder.h"

namespace engine {

DEFINE_COMPONENT(CanvasGroup) {
    t.Field("alpha", &CanvasGroup::alpha_);
    t.Field("interactable", &CanvasGroup::interactable_);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

}  // namespace engine
