#pragma once
// The UI form of SkeletonAnimation, for objects on a canvas: it moves the object's own Transform
// (the one its RectTransform lays out) and sets the alpha and sprite of its Image. Offsets in the
// animation files are world units, drawn here as that many sprite pixels of the canvas, so the
// same files serve both forms. Content fields as SkeletonAnimation's.
//
//     { "type": "SkeletonGraphic", "animationSet": "guide_hand", "startAnimation": "" }
#include "engine/anim/SkeletonAnimation.h"

namespace engine {

class SkeletonGraphic final : public SkeletonAnimation {
    COMPONENT_TYPE(SkeletonGraphic)
protected:
    void BindTarget(PoseTarget& target) override;
};

}  // namespace engine
