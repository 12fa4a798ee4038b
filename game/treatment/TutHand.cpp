/*
 * Plays the finger's tap once, without looping, on track 0, and does nothing when no skeleton is
 * assigned.
 */
#include "game/treatment/TutHand.h"

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(TutHand) { t.Field("_anim", &TutHand::_anim); }

void TutHand::ShowAnim() {
    if (engine::SkeletonAnimation* anim = _anim.get()) anim->state().SetAnimation(0, "animation", false);
}
