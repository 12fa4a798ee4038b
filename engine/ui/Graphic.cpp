/*
 * Registers the colour and the raycast flag as fields, but not the tint, and finds the object's
 * RectTransform on request.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

DEFINE_COMPONENT(Graphic) {
    t.Field("color", &Graphic::color_);
    t.Field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace engine
