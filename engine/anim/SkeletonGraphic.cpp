/*
 * Reuses SkeletonAnimation's playback and fields, binding the pose to a UI picture instead.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/data/TypeBuilder.h"

namespace engine {

DEFINE_COMPONENT(SkeletonGraphic) { t.Inherit<SkeletonAnimation>(); }

void SkeletonGraphic::BindTarget(PoseTarget& target) { target.BindUi(gameObject()); }

}  // namespace engine
